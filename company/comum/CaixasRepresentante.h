#pragma once

class QComboBox;
class QLineEdit;
class QRadioButton;
class QString;
class QVBoxLayout;
class QWidget;

// The boxes of the company's legal representative, named as the company windows name them: the
// wizard's representative page and the representative editor hold and lay them out alike.
// Brevant's wizard takes only digits in the phone boxes.
struct CaixasRepresentante {
    explicit CaixasRepresentante(bool telefoneSoDigitos = false);
    // Where the form of address stands: under the name and CPF (the editor) or after the
    // contacts (the wizard).
    enum class Tratamento { ComONome, AposOContato };
    // The window's layout headed by the representative's titles, then the boxes' grid (the
    // certificate's box last, when given) and the legal responsible's answer, "Sim" at first.
    // The answer has a box of its own, so that other options of the window do not clear it.
    QVBoxLayout* monta(QWidget* janela, const QString& nomeTitulo, Tratamento tratamento,
                       QLineEdit* certificado = nullptr) const;
    // The box of the first telephone still empty, DDD before number; none when both are filled.
    QWidget* telefoneQueFalta() const;
    // The representative's CPF by the one check of documents; a refusal says so as the
    // representative editor does and leaves the focus in the box.
    bool confereCPF() const;
    QLineEdit* txtRepresentante_Nome;
    QLineEdit* txtRepresentante_CPF;
    QLineEdit* txtRepresentante_DDD1;
    QLineEdit* txtRepresentante_Telefone1;
    QLineEdit* txtRepresentante_Ramal1;
    QLineEdit* txtRepresentante_DDD2;
    QLineEdit* txtRepresentante_Telefone2;
    QLineEdit* txtRepresentante_Ramal2;
    QLineEdit* txtRepresentante_Email;
    QComboBox* cboTratamento;
    QRadioButton* optResponsavelSim;
    QRadioButton* optResponsavelNao;
};
