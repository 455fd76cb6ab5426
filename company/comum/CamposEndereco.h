#pragma once

class GradeCampos;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class QVBoxLayout;
class QWidget;

// Groups of controls that the new-company wizard and the company editors lay out alike.

// The company's address, in the order the windows show it.
struct ControlesEndereco {
    QComboBox* tipoLogradouro;
    QLineEdit* logradouro;
    QLineEdit* numero;
    QLineEdit* complemento;
    QLineEdit* bairro;
    QComboBox* estado;
    QComboBox* municipio;
    QLineEdit* cep;
    QLineEdit* codMuniIbge;
    QPushButton* buscaIbge;
};

// A new state lists its municipalities; a new municipality needs its own IBGE code, which the
// button looks up.
void LigaEndereco(QWidget* janela, const ControlesEndereco& c);
// A click in the IBGE box starts its lookup, as the button does (the wizard's address page).
void CliqueNoIbgeBusca(const ControlesEndereco& c);

// The company's contacts.
struct ControlesContato {
    QLineEdit* ddd1;
    QLineEdit* telefone1;
    QLineEdit* ddd2;
    QLineEdit* telefone2;
    QLineEdit* caixaPostal;
    QComboBox* estadoCaixaPostal;
    QLineEdit* cepCaixaPostal;
    QLineEdit* email;
    QLineEdit* site;
};

// The company's address and contact boxes and the IBGE lookup button, named as the company
// windows name them: the wizard's identification page and the company data editor hold them
// alike. Brevant's wizard takes only digits in the phone boxes.
struct CaixasEnderecoEmpresa {
    explicit CaixasEnderecoEmpresa(bool telefoneSoDigitos = false);
    QComboBox* cboTipoLogradouro;
    QLineEdit* txtEmpresa_Logradouro;
    QLineEdit* txtEmpresa_Numero;
    QLineEdit* txtEmpresa_Complemento;
    QLineEdit* txtEmpresa_Bairro;
    QComboBox* cboEmpresa_EstadoLoc;
    QComboBox* cboMunicipio;
    QLineEdit* txtEmpresa_Cep;
    QLineEdit* txtCodMuniIBGE;
    QLineEdit* txtEmpresa_ddd1;
    QLineEdit* txtEmpresa_Telefone1;
    QLineEdit* txtEmpresa_ddd2;
    QLineEdit* txtEmpresa_Telefone2;
    QLineEdit* txtEmpresa_CxPostal;
    QComboBox* cboEmpresa_EstadoCP;
    QLineEdit* txtEmpresa_CepCP;
    QLineEdit* txtEmpresa_Email;
    QLineEdit* txtEmpresa_Website;
    QPushButton* cmdCodMuniIBGE;

    ControlesEndereco endereco() const;
    ControlesContato contato() const;
    // The address rows close the identification's grid, which goes into the window's layout;
    // the contacts follow under their heading.
    void adicionaEnderecoEContato(QVBoxLayout* layout, GradeCampos& grade,
                                  const QString& rotuloMunicipio, bool comSite) const;
};

// The three contributor questions of the presumed-profit programs, each a "Sim"/"Não" pair in a
// container of its own so that each answer stands alone.
struct RespostasContribuinte {
    RespostasContribuinte();
    QRadioButton* optIPI_Sim;
    QRadioButton* optIPI_Nao;
    QRadioButton* optICMS_Sim;
    QRadioButton* optICMS_Nao;
    QRadioButton* optISS_Sim;
    QRadioButton* optISS_Nao;

    void adiciona(GradeCampos& grade) const;
    // Each pair shows the stored answer ("Não" for false or none).
    void mostra(bool ipi, bool icms, bool iss) const;
};
