/*
 * Shows a simplified register on screen and prepares the book for its print window. The first
 * activation fills the establishment, year and month boxes; a choice in a box reads the rows again
 * through lista, which also writes the period into the two date boxes. Those boxes then serve as a
 * source: mesEscolhido takes the period of the state list from them, and LivroImpressao the period
 * of a month book. Printing does not reuse the listed rows but reads the book again into
 * livroImpresso_ before the print window opens.
 */
#include "frmLivroRegSimplificado.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/CursorEspera.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "declarations/anuais/EntregaLivroAnual.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmLivroRegSimplificado::frmLivroRegSimplificado(DefinicaoRegSimplificado definicao,
                                                 QWidget* parent)
    : Formulario(parent), lblTitulo(Rotulo(u"lblTitulo"_s, definicao.titulo())),
      cboEstabelecimento(Nomeado(new QComboBox, u"cboEstabelecimento"_s)),
      cboAno(Nomeado(new QComboBox, u"cboAno"_s)), cboMes(Nomeado(new QComboBox, u"cboMes"_s)),
      cboEstado(Nomeado(new QComboBox, u"cboEstado"_s)),
      optPeriodo(Nomeado(new QRadioButton(u"Por Período"_s), u"optPeriodo"_s)),
      optMes(Nomeado(new QRadioButton(u"Por Mês"_s), u"optMes"_s)),
      txtDtaInicio(Nomeado(new QLineEdit, u"txtDtaInicio"_s)),
      txtDtaFinal(Nomeado(new QLineEdit, u"txtDtaFinal"_s)),
      txtNumero(Nomeado(new QLineEdit(u"1"_s), u"txtNumero"_s)),
      lvwLista(ListaLivro(u"lvwLista"_s,
                          {u"Data"_s, u"Nº Doc."_s, u"Série"_s, definicao.pessoa(), u"CFOP"_s,
                           u"Valor"_s, u"Observações"_s},
                          {2, 3, 4, 6}, this)),
      txtTotal(Nomeado(new QLineEdit, u"txtTotal"_s)),
      cmdImprimir(Nomeado(new QPushButton(u"&Imprimir"_s), u"cmdImprimir"_s)),
      cmdFechar(Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s)), definicao_(definicao)
{
    setObjectName(definicao_.nomeJanela());
    // The book's number: a whole count.
    ConfereContagem(txtNumero);
    setWindowTitle(definicao_.caption());
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    lblTitulo->setFont(negrito);
    cboEstado->setEditable(true);
    // The dates are shown but not typed: lista writes them, and the code that reads them back
    // counts on finding that format.
    for (QLineEdit* data : {txtDtaInicio, txtDtaFinal}) {
        data->setEnabled(false);
        data->setMaximumWidth(120);
    }
    txtTotal->setReadOnly(true);
    lvwLista->headerItem()->setTextAlignment(1, Qt::AlignRight);
    for (int coluna : {3, 4})
        lvwLista->headerItem()->setTextAlignment(coluna, Qt::AlignHCenter);
    for (const auto& [coluna, twips] : QList<std::pair<int, int>>{
             {0, 1559}, {1, 1376}, {2, 1244}, {3, 5292}, {4, 1764}, {5, 2619}, {6, 3572}})
        lvwLista->setColumnWidth(coluna, twips / TwipsPorPixel);

    auto* escolha = new QGridLayout;
    escolha->addWidget(Rotulo(u"lblEstabelecimento"_s, u"Estabelecimento"_s), 0, 0);
    escolha->addWidget(Rotulo(u"lblAno"_s, u"Ano"_s), 0, 1);
    escolha->addWidget(Rotulo(u"lblMes"_s, u"Até o Mês de:"_s), 0, 2);
    escolha->addWidget(cboEstabelecimento, 1, 0);
    escolha->addWidget(cboAno, 1, 1);
    escolha->addWidget(cboMes, 1, 2);
    auto* uf = Rotulo(u"lblEmpresa_EstadoLoc"_s, u"Somente da UF:"_s);
    escolha->addWidget(uf, 0, 3);
    escolha->addWidget(cboEstado, 1, 3);
    escolha->addWidget(Rotulo(u"Label1"_s, u"Data inicial"_s), 2, 0);
    escolha->addWidget(Rotulo(u"Label2"_s, u"Data final"_s), 2, 1);
    escolha->addWidget(txtDtaInicio, 3, 0);
    escolha->addWidget(txtDtaFinal, 3, 1);
    escolha->addWidget(optPeriodo, 3, 2);
    escolha->addWidget(optMes, 3, 3);
    escolha->setColumnStretch(0, 2);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Rotulo(u"lblNumeroLivro"_s, u"Informe o número deste livro:"_s));
    rodape->addWidget(txtNumero);
    rodape->addStretch();
    auto* total = Rotulo(u"Label3"_s, u"Valor Total:"_s);
    rodape->addWidget(total);
    rodape->addWidget(txtTotal);
    rodape->addWidget(cmdImprimir);
    rodape->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(Rotulo(u"lblSubTitulo"_s,
                             u"Selecione o estabelecimento, o ano e o mês do livro a ser "
                             "visualizado"_s));
    layout->addLayout(escolha);
    layout->addWidget(lvwLista, 1);
    layout->addWidget(Rotulo(u"lblInfo"_s, u"Os termos de abertura e encerramento serão "
                                           "emitidos automaticamente"_s));
    layout->addLayout(rodape);
    resize(1000, 560);

    // Brevant and Orlumo keep their registers per establishment, without state or total;
    // the annual register prints only "Por Período".
    if (definicao_.porEstabelecimento)
        for (QWidget* oculto : std::initializer_list<QWidget*>{uf, cboEstado, total, txtTotal})
            oculto->hide();
    if (definicao_.anual)
        optMes->hide();

    // A new year runs the set-up again: its months, the last one chosen, "Por Período".
    connect(cboAno, &QComboBox::activated, this, [this] {
        // Emptying the months makes preparaSelecao fill them for the new year; the establishment
        // and year boxes still have items and keep their choice.
        SemFalhaBanco([this] {
            cboMes->clear();
            preparaSelecao();
        });
    });
    // The activated signal comes from the user's choice, not from setCurrentIndex or addItem, so
    // filling the boxes in code does not start a reading.
    connect(cboMes, &QComboBox::activated, this,
            [this] { SemFalhaBanco([this] { mesEscolhido(); }); });
    for (QComboBox* caixa : {cboEstabelecimento, cboEstado})
        connect(caixa, &QComboBox::activated, this,
                [this] { SemFalhaBanco([this] { ObtemLista(); }); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmLivroRegSimplificado::cmdImprimir_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmLivroRegSimplificado::aoAtivar()
{
    // Every activation chooses "Por Período" again; the lists are set up when the window is first
    // shown, and coming back to it keeps their choices.
    optPeriodo->setChecked(true);
    if (preparada_)
        return;
    // Set before the reading, so an activation that comes while it runs returns above.
    preparada_ = true;
    SemFalhaBanco([this] { preparaSelecao(); });
}

bool frmLivroRegSimplificado::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

// The order matters: the months depend on the year chosen, and mesEscolhido needs an establishment
// and a month. A box is filled only while empty, so a caller renews one by clearing it first. The
// three boxes start on their last item, which for year and month is the latest offered.
void frmLivroRegSimplificado::preparaSelecao()
{
    optPeriodo->setChecked(true);
    if (cboEstabelecimento->count() == 0) {
        for (const EstabelecimentoReg& e : EstabelecimentosReg(ConexaoBanco, CodEmpresaAtual))
            cboEstabelecimento->addItem(e.texto, e.chave);
        cboEstabelecimento->setCurrentIndex(cboEstabelecimento->count() - 1);
    }
    if (cboAno->count() == 0) {
        const QDate inicio =
            InicioDasOfertas(LeEmpresaReg(ConexaoBanco, CodEmpresaAtual).inicioAtividade);
        for (int ano : AnosOferecidos(inicio, QDate::currentDate()))
            cboAno->addItem(QString::number(ano), ano);
        cboAno->setCurrentIndex(cboAno->count() - 1);
    }
    if (cboMes->count() == 0)
        preencheMeses();
    mesEscolhido();
}

// The month's number goes along as item data because the list need not begin in January: with a
// start of 01/07/2006, the year 2006 has Julho at index 0 with data 7. Without a year the box
// stays empty, and mesEscolhido and lista then return at once.
void frmLivroRegSimplificado::preencheMeses()
{
    cboMes->clear();
    if (cboAno->currentIndex() < 0)
        return;
    const QDate inicio =
        InicioDasOfertas(LeEmpresaReg(ConexaoBanco, CodEmpresaAtual).inicioAtividade);
    for (int mes : MesesOferecidos(anoEscolhido(), inicio, QDate::currentDate()))
        cboMes->addItem(NomeMes(mes), mes);
    cboMes->setCurrentIndex(cboMes->count() - 1);
}

// A new month lists its rows as the state box then shows them: the state list is rebuilt
// for the month's period first, with no state chosen.
void frmLivroRegSimplificado::mesEscolhido()
{
    if (cboMes->currentIndex() < 0 || cboEstabelecimento->currentText().isEmpty())
        return;
    // Cleared before ObtemLista, because ufEscolhida reads this box and the old state would still
    // filter the new month.
    cboEstado->clear();
    cboEstado->setEditText(QString());
    // Must run before PopulaEstados, as it writes the two dates that call is given.
    ObtemLista();
    if (!definicao_.porEstabelecimento)
        PopulaEstados(LeDataLivro(txtDtaInicio->text()), LeDataLivro(txtDtaFinal->text()));
}

int frmLivroRegSimplificado::anoEscolhido() const
{
    return cboAno->currentData().toInt();
}

int frmLivroRegSimplificado::mesDaLista() const
{
    return cboMes->currentData().toInt();
}

EstabelecimentoReg frmLivroRegSimplificado::estabelecimento() const
{
    return {cboEstabelecimento->currentText(), cboEstabelecimento->currentData().toString()};
}

// The text is read rather than the index because the box is editable; only its first two
// characters count, and an empty box means every state. A register kept per establishment has the
// box hidden and does not filter by state.
QString frmLivroRegSimplificado::ufEscolhida() const
{
    return definicao_.porEstabelecimento ? QString() : cboEstado->currentText().left(2);
}

void frmLivroRegSimplificado::ObtemLista()
{
    lista(definicao_.anual, true);
}

// Lists the chosen month alone, in the annual register too, and leaves txtTotal as it stands; the
// date boxes do change.
void frmLivroRegSimplificado::ObtemListaMes()
{
    lista(false, false);
}

void frmLivroRegSimplificado::lista(bool doAno, bool comTotal)
{
    if (cboMes->currentIndex() < 0 || cboEstabelecimento->currentText().isEmpty())
        return;
    const CursorEspera espera(true);
    const int ano = anoEscolhido();
    // One month on and one day back gives the last day whatever the month's length: February 2024
    // goes to 01/03/2024 and back to 29/02/2024.
    const QDate fim = QDate(ano, mesDaLista(), 1).addMonths(1).addDays(-1);
    const QDate inicio = doAno ? QDate(ano, 1, 1) : QDate(ano, mesDaLista(), 1);
    txtDtaInicio->setText(TextoDataLivro(inicio));
    txtDtaFinal->setText(TextoDataLivro(fim));
    const LivroRegSimplificado livro =
        MontaLivroRegSimplificado(ConexaoBanco, CodEmpresaAtual, definicao_, inicio, fim,
                                  ufEscolhida(), estabelecimento(), 0);
    LinhasLivro linhas;
    linhas.reserve(livro.linhas.size());
    for (const LinhaRegSimplificado& l : livro.linhas)
        linhas.append({CelulasRegSimplificado(l), l.centavos, 0});
    PreencheLista(lvwLista, linhas);
    // Item i is matched with row i, so PreencheLista must add one item per row in the same order.
    // The key is the letter L and the entry's code, such as L125.
    for (int i = 0; i < lvwLista->topLevelItemCount(); ++i)
        lvwLista->topLevelItem(i)->setData(0, Qt::UserRole, u"L%1"_s.arg(livro.linhas[i].codigo));
    if (comTotal)
        txtTotal->setText(TextoTotalTela(livro.total));
}

void frmLivroRegSimplificado::PopulaEstados(const QDate& inicio, const QDate& fim)
{
    cboEstado->clear();
    ConsultaRegSimplificado c;
    c.empresa = CodEmpresaAtual;
    c.direcao = definicao_.direcao;
    c.inicio = inicio;
    c.fim = fim;
    cboEstado->addItems(EstadosRegSimplificado(ConexaoBanco, c));
    // The blank item lets the user go back to every state; index -1 then leaves the box with none
    // chosen.
    cboEstado->addItem(QString());
    cboEstado->setCurrentIndex(-1);
    cboEstado->setEditText(QString());
}

// Reads the book afresh from the choices now on the form. Without an establishment or a month it
// returns a book that has only its number, with no rows and invalid dates.
LivroRegSimplificado frmLivroRegSimplificado::LivroImpressao() const
{
    const qint64 numero = NumeroLivro(txtNumero->text());
    if (cboEstabelecimento->currentText().isEmpty() || cboMes->currentIndex() < 0) {
        LivroRegSimplificado vazio;
        vazio.numero = numero;
        return vazio;
    }
    const int ano = anoEscolhido();
    QDate inicio, fim;
    // The month book takes the dates that lista wrote. Otherwise the book starts where
    // InicioImpressao says and ends with the chosen month: a first entry on 05/02/2023, an older
    // start of activity and Maio chosen give 05/02/2023 to 31/05/2023.
    if (optMes->isChecked() && !definicao_.anual) {
        inicio = LeDataLivro(txtDtaInicio->text());
        fim = LeDataLivro(txtDtaFinal->text());
    } else {
        inicio = InicioImpressao(PrimeiroLancamentoDoAno(ConexaoBanco, CodEmpresaAtual, ano),
                                 LeEmpresaReg(ConexaoBanco, CodEmpresaAtual).inicioAtividade, ano,
                                 QDate::currentDate());
        fim = QDate(ano, mesDaLista(), 1).addMonths(1).addDays(-1);
    }
    return MontaLivroRegSimplificado(ConexaoBanco, CodEmpresaAtual, definicao_, inicio, fim,
                                     ufEscolhida(), estabelecimento(), numero);
}

// livroImpresso_ is filled before the print window is created, and a failed reading ends the
// printing there.
void frmLivroRegSimplificado::cmdImprimir_Click()
{
    if (!SemFalhaBanco([this] {
            const CursorEspera espera(true);
            livroImpresso_ = LivroImpressao();
        }))
        return;
    // Only the annual register refuses an empty book; the others go on, and ModeloRegSimplificado
    // then has just the two terms to draw.
    if (definicao_.anual && livroImpresso_.linhas.isEmpty()) {
        Mensagem(u"Não existe lançamentos no período!"_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, u"Aviso"_s);
        return;
    }
    if (QWidget* impressao = CriaJanela(definicao_.nomeImpressao(), this))
        MostraJanela(impressao, true);
}

// Delivers both directions for the chosen year under the same book number, whichever direction
// this window shows.
void frmLivroRegSimplificado::GeraArquivosAnuais()
{
    const QString ano = QString::number(anoEscolhido());
    EntregaLivroAnual(LivroAnual::Entradas, ano, txtNumero->text());
    EntregaLivroAnual(LivroAnual::Saidas, ano, txtNumero->text());
}
