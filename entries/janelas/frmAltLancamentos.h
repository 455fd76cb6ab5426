#pragma once

#include "interface/Formulario.h"
#include "janelas/ListaLancamentos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
struct LinhaLancamento;

// The older entry list: by period, state of the note's person, CFOP, person, document or kind;
// the chosen entry is changed in the edit dialog or deleted.
class frmAltLancamentos : public Formulario, public ListaLancamentos {
    Q_OBJECT
public:
    explicit frmAltLancamentos(QWidget* parent = nullptr);

    QLabel* lblCodigo;
    QWidget* picFaixa;
    QWidget* picControles;
    QLineEdit* txtInicial;
    QLineEdit* txtFinal;
    QPushButton* cmdLocalizar;
    QLineEdit* txtNumeroNota;
    QPushButton* cmdExibirNumero;
    QLineEdit* txtFornClie;
    QPushButton* cmdExibirFornClie;
    QLineEdit* txtCfop;
    QPushButton* cmdExibirCFOP;
    QRadioButton* optEntrada;
    QRadioButton* optSaida;
    QRadioButton* optContabil;
    QLabel* lblPeloEstado;
    QComboBox* cboEstado;
    QPushButton* cmdExibirEstado;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdNova;
    QTreeWidget* lvwLista;
    QPushButton* cmdPlanoContas;
    QPushButton* cmdFechar;

    void PopulaEstados(const QDate& inicio, const QDate& fim);

    QString chaveEscolhida() const override;
    void reescreveLinha(const QStringList& colunas) override;
    void localizaDeNovo() override;
    void fechaLista() override;

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool periodo(QDate& inicio, QDate& fim);
    void mostraLista(const QList<LinhaLancamento>& linhas, bool limpaCaixas);
    void cmdLocalizar_Click();
    void cmdExibirEstado_Click();
    void buscaFiltrada(const QString& mensagemVazia, bool comPeriodo, int tipo);
    void cmdAlterar_Click();
};
