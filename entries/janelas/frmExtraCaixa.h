#pragma once

#include "FormularioLancamento.h"

#include <QDate>

// The general double-entry window: any debit and credit account, with an optional customer or
// supplier and fiscal side. Filled by the edit dialog, it posts an entry anew in place of the
// one named in lblCodAntigo.
class QFrame;
class QTimer;

class frmExtraCaixa : public FormularioLancamento {
    Q_OBJECT
public:
    explicit frmExtraCaixa(QWidget* parent = nullptr);

    QLineEdit* txtContaD;
    QPushButton* imgMaisD;
    QLabel* lblCodContaD;
    QLineEdit* txtContaC;
    QPushButton* imgMaisC;
    QLabel* lblCodContaC;
    QComboBox* cboFornecedor; // supplier
    QComboBox* cboCliente;    // customer ("cboFornecedorFORN" in Tervano)
    QPushButton* cmdBuscaCodigo;
    QPushButton* cmdBuscaCodClie; // "cmdBuscaForn" in Tervano
    QPushButton* cmdAdicionaClienteFornecedor;
    QPushButton* cmdAdicionaCliente;
    QPushButton* cmdAdicionar;
    QPushButton* cmdPlanoContas;
    QPushButton* cmdIncluirHistorico;
    QPushButton* cmdAbreListaParamInferior; // "Código Reduzido >>": opens the template panel
    QLabel* lblCodAntigo;
    QLabel* lblCodLan;
    QLabel* lblCodLF;
    // The arrow that slides towards the payment choice once a person is set (Timer3), in a strip
    // of its own where its left edge runs from 464 to its resting place.
    QWidget* imgSeta;
    QTimer* Timer3;
    // Guide lines around the progress bar; lne4 in Tervano only.
    QList<QFrame*> lne;

    // The person handed over by the edit dialog.
    // The person box of the kind: suppliers' or customers'.
    QComboBox* caixaPessoa(const QString& tipo) const;
    void definePessoa(const QString& tipo, const QString& nome, qint64 codigo);

protected:
    void aoAtivar() override;
    void devolveSeta(bool oculta) override;
    void aplicaModelo(const ModeloLancamento& m, bool duploClique) override;
    QList<QComboBox*> caixasPessoa() const override;
    ModeloLancamento modeloDaJanela() const override;
    void defineConsumidor(qint64 codigo) override;

private:
    void cmdAdicionar_Click();
    void buscaPessoa(const QString& tipo);
    void adicionaPessoa(const QString& tipo);
    void escolheConta(bool debito);
    void mostraContas();
    // A person box's text changed: a person set slides the arrow in anew, the boxes emptied
    // withdraw arrow and payment choice.
    void pessoaMudou(const QString& texto);
    void passoSeta();
    // The arrow's left edge at rest: further right on a screen exactly 1600 pixels wide.
    int repousoSeta() const;

    // The list shows every entry of the month of that day (none for no day).
    void mostraMes(const QDate& dia);
    // The month the list shows: of the last entry saved, or of the date typed.
    QDate mesDaLista_;
    qint64 pessoa_ = 0;
    bool pessoaEscolhida_ = false;
};
