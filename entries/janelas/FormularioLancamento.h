#pragma once

#include "core/interface/Formulario.h"
#include "entries/nucleo/Gravacao.h"
#include "entries/nucleo/Modelos.h"
#include "entries/nucleo/Verificacoes.h"

#include <functional>
#include <optional>

class PainelModelos;
class Recordset;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

// What the two entry windows (cash and general) share: the dates, history, amount, the fiscal
// fields, the instalment choice, the list of the account's entries, the fiscal completion and
// the template panel. Each window adds its accounts, persons and save.
class FormularioLancamento : public Formulario {
    Q_OBJECT
public:
    QLineEdit* txtData;
    QLabel* lblDtaEntradaSaida;
    QLineEdit* txtDtaEntradaSaida;
    QComboBox* cboHistorico;
    QLineEdit* txtValor;
    QLineEdit* txtNoDoc;
    QLineEdit* txtSerie;
    QLineEdit* txtSubSerie;
    QLineEdit* txtCfop;
    QPushButton* imgCFOP;
    QLineEdit* txtEspecie;
    QPushButton* cmdBuscaEspecie;
    QComboBox* cboSituacaoNota;
    // The access key of an NF-e saved cancelled, denied or voided: asked only for such a note.
    QLabel* lblChaveAcesso;
    QLineEdit* txtChaveAcesso;
    QComboBox* cboEstabelecimento;
    QGroupBox* fraParcelamento;
    QRadioButton* optAVista;
    QRadioButton* optAPrazo;
    QTreeWidget* lvwLancamentos;
    QLabel* lblCLFN;
    QLabel* lblOpcional;
    QLabel* lblOpcionalSubTitulo;
    QPushButton* cmdConcluirFiscal;
    QPushButton* cmdAltLancamentos;
    QPushButton* cmdFechar;
    QPushButton* cmdManual;
    QLineEdit* txtBuscaParametro;
    QLineEdit* txtDescricaoParam;
    QPushButton* cmdAbreListaParam;
    QPushButton* cmdFechaListaParam;
    QPushButton* cmdAdicionaParametro;
    PainelModelos* Frame1;
    // The fiscal completion after a save with a document: Timer2 fills the progress bar beside
    // the save button, which never waits for it; Timer1 then offers the note this save wrote,
    // timSomeBotoes withdraws the offer.
    QProgressBar* prbProgresso;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* timSomeBotoes;
    qint32 ContadorProgresso = 0;

    // CdDoc of the last note this window wrote.
    qint32 CodLF = 0;

protected:
    FormularioLancamento(const QString& nome, const QString& modalidade, QWidget* parent);

    // The grid of the form's fields, one labelled row after another.
    struct Grade {
        QGridLayout* layout;
        int linhaAtual = 0;
        Grade();
        void linha(QWidget* rotulo, QWidget* campo, QWidget* extra = nullptr);
        void linha(const QString& rotulo, QWidget* campo, QWidget* extra = nullptr);
        // A person box with its search and add buttons.
        void pessoa(QWidget* rotulo, QWidget* caixa, QPushButton* busca, QPushButton* inclui);
        // A row across the grid.
        void faixa(QLayout* l);
    };
    // The document's rows: number, series, sub-series, CFOP and kind.
    void linhasDocumento(Grade& g);
    // The access key's row, after both the kind and the situation; Tab reaches its box where
    // the row stands.
    void linhaChaveAcesso(Grade& g);
    // Whether the note takes an access key: an NF-e (kind 55) cancelled, denied or voided, whose
    // record in the files carries the key because the note has no other.
    bool exigeChaveAcesso() const;
    // The rows that end both grids (payment choice, save button and fiscal offer, template
    // recall) and the window around the grid: heading, list, what stands below the list, the
    // bottom buttons with the chart button and the footer (a caption or a button, before
    // "Fechar"), the hidden labels and the template panel.
    void montaJanela(Grade& g, QPushButton* registrar, const QString& tituloLista,
                     QLayout* abaixoDaLista, QPushButton* plano, QWidget* rodape,
                     const QList<QWidget*>& ocultos);

    // A consumer document kind ("65", "02") makes the company's "Consumidor" the entry's customer.
    virtual void defineConsumidor(qint64 codigo) = 0;

    void aoCarregar() override;
    // The mouse reaching the add-template button opens the templates' panel before the click.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Reads the establishments (once) and, when the history box is empty, the histories.
    void carregaListas();
    // The CFOP lookup, on the code typed: a code whose description has capitals among its
    // characters 2 to 5 (a heading) is not taken; the code the box then holds counts one use.
    void escolheCfop();
    // The CFOP typed in its box, on leaving it: a code the table lacks or a heading is refused
    // with a message naming it (false); a new code counts one use.
    bool tomaCfopDigitado();
    // Puts the instalments of the entry about to be saved into g (none when "À vista"). False
    // when the user cancelled the entry in the instalments dialog: the save stops, writing
    // nothing, and the form keeps what was typed, the focus on the payment choice.
    bool pedeParcelas(Gravacao& g, const QString& tipoLancamento);
    // Grava, then offers the fiscal completion when a note was written.
    std::optional<LancamentoGravado> grava(const Gravacao& g);
    // Refills the list with the company's entries of the account from the date on.
    void atualizaLista(const QDate& desde, int conta, bool soDebito, int contaOculta);
    // Refills the list with every entry of the company in the month of that day, in date order
    // (empty for no day).
    void listaDoMes(const QDate& dia);
    // Whether the entry passes the save's checks (LancamentoConferido).
    bool conferido(const std::function<QList<Verificacao>()>& verificacoes);
    void avisaDocumentoRepetido(const QString& documento);
    // The values of the fiscal fields common to both saves.
    void preencheLancamento(DadosLancamento& l) const;

    // The person of the entry chosen in a register of persons (its code and name).
    struct Pessoa {
        qint64 codigo = 0;
        QString nome;
    };
    std::optional<Pessoa> cadastroPessoa(const QString& janela, const QString& tipo, bool busca,
                                         QComboBox* caixaNome = nullptr);

    virtual void aplicaModelo(const ModeloLancamento& m, bool duploClique) = 0;
    // The template of that personal code applied; a code no template has changes no field.
    void recuperaModelo(const QString& codigo);
    virtual ModeloLancamento modeloDaJanela() const = 0;

    void abrePainel(bool abre);
    // The next entry as the first one: its document, amount and person emptied (IniciaDocumento).
    void iniciaDocumento();
    // The window's person boxes, emptied with the document.
    virtual QList<QComboBox*> caixasPessoa() const = 0;
    // Ends the progress and the offer: everything hidden, the timers stopped, the save button
    // enabled again.
    void encerraOferta();
    // A progress or an offer under way, which a new document being typed withdraws.
    bool ofertaEmCurso() const;
    // The window's arrow after the offer: hidden on a click on the offer, put back at the end.
    virtual void devolveSeta(bool oculta) { Q_UNUSED(oculta); }

    // What montaJanela places in the payment row and in the progress row; a window may wrap the
    // frame and the bar in its own strips.
    QWidget* linhaParcelamento_ = nullptr;
    QWidget* linhaProgresso_ = nullptr;
    // Lines shown with the progress bar and hidden with it.
    QList<QWidget*> linhasGuia_;
    // Where Enter in the history goes in every program (past its "Incluir Hist." button); none:
    // Brevant and Orlumo go to the next control.
    QWidget* aposHistorico_ = nullptr;

    qint64 ultimoLancamento_ = 0;

private:
    // The list's rows, one per entry the read holds.
    void preencheLista(Recordset& rs);
    bool estabelecimentosLidos_ = false;
    // The CFOP the box took last (typed or chosen), so leaving it again counts no further use.
    QString cfopTomado_;
    // The CFOP of the note the offer completes (the box starts the next entry at "0000").
    QString cfopDaNota_;
    QPushButton* registrar_ = nullptr;
    void mostraChaveAcesso();
};
