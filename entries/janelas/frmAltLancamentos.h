#pragma once

#include "ListaLancamentos.h"
#include "entries/nucleo/Busca.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

// The older entry list: by period, state of the note's person, CFOP, person, document or kind;
// the chosen entry is changed in the edit dialog or deleted. In the presumed-profit books an
// entry without a note is changed in the general entry window, Enter deletes, the period and
// state searches also list entries whose account left the chart, and a change refreshes the list
// (AtualizaLista) instead of the dialog rewriting it.
class frmAltLancamentos : public ListaLancamentos {
    Q_OBJECT
public:
    explicit frmAltLancamentos(QWidget* parent = nullptr);

    QWidget* picFaixa;
    QWidget* picControles;
    QLineEdit* txtInicial;
    QLineEdit* txtFinal;
    QPushButton* cmdLocalizar;
    QLineEdit* txtNumeroNota;
    QPushButton* cmdExibirNumero;
    QLineEdit* txtFornClie;
    QPushButton* cmdExibirFornClie;
    QLineEdit* txtCFOP;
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
    QPushButton* cmdPlanoContas;
    QPushButton* cmdFechar;

    void PopulaEstados(const QDate& inicio, const QDate& fim);
    // The entries dated (lancamento) in the period of the boxes that pass the filled filters, or,
    // when the boxes hold no period, the last search again; no message, no change of mode.
    void AtualizaLista();

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    void localiza() override;
    bool reescreveAposSalvar() const override;
    bool localizaAposSalvar() const override;

private:
    bool periodo(QDate& inicio, QDate& fim);
    bool periodoDaBusca(FiltrosBusca& f, QRadioButton* opcao = nullptr);
    void mostraLista(const QList<LinhaLancamento>& linhas, bool limpaCaixas);
    void cmdLocalizar_Click();
    void cmdExibirEstado_Click();
    void buscaFiltrada(const QString& mensagemVazia, FiltrosBusca f);
    void cmdAlterar_Click();
    void alteraNoGeral(qint64 codigo);

    // The last search that filled the list, with its state (empty: none).
    struct Busca {
        FiltrosBusca filtros;
        QString uf;
    };
    std::optional<Busca> ultimaBusca_;
    const bool presumido_; // Brevant's and Orlumo's list
};
