/*
 * Runs the monthly tax window: the user picks a period, completes the payroll history and reads
 * the revenue and amounts due on the third tab. Choosing a period fills the two history lists, and
 * entering the third tab turns those lists and the month's database entries into entrada_.
 * CalculaValoresDevidos adds the fixed amount to that kept input and passes it to the calculation,
 * so typing an amount needs no new reading. mostraResultado writes the result to the lists and to
 * the statement shared with the print window. Set-up must come first, since it supplies inicio_
 * and the years.
 */
#include "frmCalcSS.h"

#include "DadosCalculo.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "core/relatorio/frmImpressao.h"
#include "taxes/comum/Calendario.h"
#include "taxes/comum/TituloJanela.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Calendar order matters: the position is the month number minus one, in the month boxes as well
// as in PreencheMeses.
const QStringList NomesMeses{
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

QPushButton* Botao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

QComboBox* ListaMeses(const QString& nome)
{
    auto* lista = Nomeado(new QComboBox, nome);
    lista->addItems(NomesMeses);
    // Nothing is selected at first, so that a month has to be chosen; adicionaSalario refuses the
    // index -1.
    lista->setCurrentIndex(-1);
    return lista;
}

// A list view in report mode; the columns named in direita are right-aligned.
QTreeWidget* Lista(const QString& nome, const QStringList& colunas, const QList<int>& direita)
{
    auto* lista = Nomeado(new QTreeWidget, nome);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setHeaderLabels(colunas);
    for (int c : direita)
        lista->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return lista;
}

QLabel* Titulo(const QString& texto)
{
    auto* rotulo = new QLabel(texto);
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    return rotulo;
}

// Rows of month, year and amount; the hidden fourth column of the form is kept empty.
void PreencheMeses(QTreeWidget* lista, const QVector<MesHistorico>& meses)
{
    lista->clear();
    for (const MesHistorico& m : meses) {
        // Passing the list as parent appends the row and gives it to the list. value() yields an
        // empty text for a month outside 1 to 12 instead of failing.
        auto* item = new QTreeWidgetItem(
            lista, {NomesMeses.value(m.mes - 1), QString::number(m.ano), TextoValor(m.valor)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The months a list shows, its amounts read back as they are displayed.
QVector<MesHistorico> MesesDaLista(const QTreeWidget* lista)
{
    QVector<MesHistorico> meses;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lista->topLevelItem(i);
        // Text that does not read as an amount counts as 0, so the result keeps one entry per row
        // and the positions stay aligned with the list.
        meses << MesHistorico{NumeroMes(item->text(0)), item->text(1).toInt(),
                              LeValorDigitado(item->text(2)).value_or(0)};
    }
    return meses;
}

// Heads an establishment's column with its kind and the four digits that number the branch within
// a CNPJ. They are taken by position, 8 to 11, which fits a number held as bare digits: "0002"
// there gives "Filial 0002". A type other than "M" counts as a branch.
QString Coluna(const Estabelecimento& e)
{
    return (e.tipo == QLatin1String("M") ? QStringLiteral("Matriz ") : QStringLiteral("Filial ")) +
           e.cnpj.mid(8, 4);
}

// Empties the list and lays out its columns anew. Columns 0 and 1 are fixed and establishment i
// gets column i + 2, the same offset mostraResultado uses to place the amounts.
void ColunasEstabelecimentos(QTreeWidget* lista, const QVector<Estabelecimento>& estabelecimentos)
{
    QStringList colunas{QStringLiteral("Atividade Econômica"), QStringLiteral("Soma")};
    for (const Estabelecimento& e : estabelecimentos)
        colunas << Coluna(e);
    lista->clear();
    lista->setColumnCount(int(colunas.size()));
    lista->setHeaderLabels(colunas);
    for (int c = 1; c < colunas.size(); ++c) {
        lista->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (c >= 2)
            lista->setColumnWidth(c, TwipsEmPixels(1300, lista));
    }
}

} // namespace

// Builds the widgets, layouts and connections, while the company's data wait for aoAtivar. The
// statement object is created here once and lives as long as the window, so that a print window
// can hold the same one.
frmCalcSS::frmCalcSS(QWidget* parent)
    : Formulario(parent),
      lblTitulo(TituloJanela(QStringLiteral("Demonstrativo de Receitas visando DAS"))),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Selecione o período para obter o demonstrativo de "
                                         "resultados."))),
      TabStrip1(Nomeado(new QTabBar, QStringLiteral("TabStrip1"))), paginas(new QStackedWidget),
      Frame1(Nomeado(new QWidget, QStringLiteral("Frame1"))),
      Frame2(Nomeado(new QWidget, QStringLiteral("Frame2"))),
      Frame3(Nomeado(new QWidget, QStringLiteral("Frame3"))),
      lblEmpresa(Rotulo(QStringLiteral("lblEmpresa"), QStringLiteral("Empresa:"))),
      lblEmpresaV(Rotulo(QStringLiteral("lblEmpresaV"))),
      lblMesReferencia(Rotulo(QStringLiteral("lblMesReferencia"),
                              QStringLiteral("Selecione o período de referência:"))),
      cboMes(ListaMeses(QStringLiteral("cboMes"))),
      cboAno(Nomeado(new QComboBox, QStringLiteral("cboAno"))),
      lvwHistFat(Lista(QStringLiteral("lvwHistFat"),
                       {QStringLiteral("Mês"), QStringLiteral("Ano"),
                        QStringLiteral("Receita Bruta"), QStringLiteral("Nº do mês")},
                       {2})),
      cboMesSalarios(ListaMeses(QStringLiteral("cboMesSalarios"))),
      cboAnoSalarios(Nomeado(new QComboBox, QStringLiteral("cboAnoSalarios"))),
      txtSalario(Nomeado(new QLineEdit, QStringLiteral("txtSalario"))),
      cmdAdicionarSalario(
          Botao(QStringLiteral("cmdAdicionarSalario"), QStringLiteral("A&dicionar >>"))),
      cmdRemoverSalario(Botao(QStringLiteral("cmdRemoverSalario"), QStringLiteral("&Remover"))),
      lvwSalarios(Lista(QStringLiteral("lvwSalarios"),
                        {QStringLiteral("Mês"), QStringLiteral("Ano"),
                         QStringLiteral("Valor Total"), QStringLiteral("Nº do mês")},
                        {2})),
      optICMS(Nomeado(new QRadioButton(QStringLiteral("ICMS")), QStringLiteral("optICMS"))),
      optISS(Nomeado(new QRadioButton(QStringLiteral("ISS")), QStringLiteral("optISS"))),
      optNenhum(Nomeado(new QRadioButton(QStringLiteral("Nenhum")), QStringLiteral("optNenhum"))),
      txtVlrFixo(Nomeado(new QLineEdit, QStringLiteral("txtVlrFixo"))),
      lvwRecs(Lista(QStringLiteral("lvwRecs"),
                    {QStringLiteral("Atividade Econômica"), QStringLiteral("Soma")}, {1})),
      lvwVlrDevidos(Lista(QStringLiteral("lvwVlrDevidos"),
                          {QStringLiteral("Atividade Econômica"), QStringLiteral("Soma")}, {1})),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir tela"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      extrato_(std::make_shared<Extrato>())
{
    setObjectName(QStringLiteral("frmCalcSS"));
    setWindowTitle(QStringLiteral("Raziviv Nacional"));
    lvwHistFat->setColumnHidden(3, true);
    lvwSalarios->setColumnHidden(3, true);
    new MascaraCaixaTexto(txtSalario, MascaraValorKeyPress);
    txtVlrFixo->setAlignment(Qt::AlignRight);
    // Lets eventFilter see the keys released in this box and compute again while the user types.
    txtVlrFixo->installEventFilter(this);
    // Pasted, dropped and left text read as an amount, written as "1.234,50"; other text refused.
    ConfereValor(txtVlrFixo);

    // The controls were created without a parent; adding them to a layout installed on a frame
    // makes that frame their owner.
    auto* periodo = new QGridLayout(Frame1);
    periodo->addWidget(Titulo(QStringLiteral("Período de Apuração")), 0, 0, 1, 3);
    periodo->addWidget(lblEmpresa, 1, 0);
    periodo->addWidget(lblEmpresaV, 1, 1, 1, 2);
    periodo->addWidget(lblMesReferencia, 2, 0);
    periodo->addWidget(cboMes, 2, 1);
    periodo->addWidget(cboAno, 2, 2);
    periodo->addWidget(Titulo(QStringLiteral("Receitas Brutas")), 3, 0, 1, 3);
    periodo->addWidget(lvwHistFat, 4, 0, 1, 3);
    periodo->setColumnStretch(1, 1);

    auto* folha = new QGridLayout(Frame2);
    folha->addWidget(Titulo(QStringLiteral("Folha de Salários")), 0, 0, 1, 4);
    folha->addWidget(new QLabel(QStringLiteral("Mês")), 1, 0);
    folha->addWidget(new QLabel(QStringLiteral("Ano")), 1, 1);
    folha->addWidget(new QLabel(QStringLiteral("ValorTotal")), 1, 2);
    folha->addWidget(cboMesSalarios, 2, 0);
    folha->addWidget(cboAnoSalarios, 2, 1);
    folha->addWidget(txtSalario, 2, 2);
    folha->addWidget(cmdAdicionarSalario, 2, 3);
    folha->addWidget(lvwSalarios, 3, 0, 1, 4);
    folha->addWidget(cmdRemoverSalario, 4, 3);

    auto* fixo = new QGroupBox(QStringLiteral("Tributo com valor fixo a recolher"));
    auto* opcoes = new QHBoxLayout(fixo);
    opcoes->addWidget(optICMS);
    opcoes->addWidget(optISS);
    opcoes->addWidget(optNenhum);
    auto* valor = new QGroupBox(QStringLiteral("Valor a recolher"));
    (new QHBoxLayout(valor))->addWidget(txtVlrFixo);
    auto* linhaFixo = new QHBoxLayout;
    linhaFixo->addWidget(fixo);
    linhaFixo->addWidget(valor);
    auto* resultados = new QVBoxLayout(Frame3);
    resultados->addWidget(new QLabel(
        QStringLiteral("Caso você recolha valor fixo de ICMS ou ISS, preencha os campos abaixo")));
    resultados->addLayout(linhaFixo);
    resultados->addWidget(
        Titulo(QStringLiteral("Receitas No Período de Apuração por Atividade Econômica")));
    resultados->addWidget(lvwRecs);
    resultados->addWidget(Titulo(QStringLiteral("Valores Devidos")));
    resultados->addWidget(lvwVlrDevidos);

    // Tabs and pages must be added in the same order, because escolheAba uses the tab's index as
    // the page's index. Index 1 is the payroll and 2 the results, numbers that the code also uses
    // directly.
    TabStrip1->addTab(QStringLiteral("Período de Apuração"));
    TabStrip1->addTab(QStringLiteral("Folha de Salários"));
    TabStrip1->addTab(QStringLiteral("Receitas no Período de Apuração"));
    paginas->addWidget(Frame1);
    paginas->addWidget(Frame2);
    paginas->addWidget(Frame3);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdManual);
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblSubTitulo);
    layout->addWidget(TabStrip1);
    layout->addWidget(paginas, 1);
    layout->addLayout(botoes);
    resize(760, 560);

    // activated is emitted for a choice by the user, not for setCurrentIndex, so preparaJanela can
    // fill the boxes without starting a reading at each step.
    connect(cboMes, &QComboBox::activated, this, &frmCalcSS::escolheMes);
    // A new year reloads the histories but, unlike a new month, does not bring up the payroll
    // reminder.
    connect(cboAno, &QComboBox::activated, this, &frmCalcSS::carregaHistoricos);
    // currentChanged also fires when the code changes the tab, which is how avisaFolhaSalarios
    // gets its page shown.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmCalcSS::escolheAba);
    connect(cmdAdicionarSalario, &QPushButton::clicked, this, &frmCalcSS::adicionaSalario);
    connect(cmdRemoverSalario, &QPushButton::clicked, this, &frmCalcSS::removeSalario);
    connect(cmdManual, &QPushButton::clicked, this,
            [this] { AbreAjudaVideo(QStringLiteral("SS DAS"), this); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmCalcSS::imprime);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    CentralizaJanela(this);
}

// Callers take 0 to mean that no month is chosen and stop there.
int frmCalcSS::mes() const
{
    return NumeroMes(cboMes->currentText());
}

int frmCalcSS::ano() const
{
    // With no year selected the result is 0, which callers treat like a missing month.
    return cboAno->currentIndex() < 0 ? 0 : cboAno->currentText().toInt();
}

void frmCalcSS::aoAtivar()
{
    // The set-up runs once: coming back from the print window keeps the period and results.
    if (preparada_)
        return;
    // Set before the set-up runs, because a message shown during it can make this window active
    // again and lead back here.
    preparada_ = true;
    if (!preparaJanela())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Returns false, which closes the window, when the company has no start of activity. A database
// error returns true instead: the window stays open with empty year boxes, so ano() gives 0 and no
// period can be read.
bool frmCalcSS::preparaJanela()
{
    TabStrip1->setCurrentIndex(0);
    paginas->setCurrentIndex(0);
    optNenhum->setChecked(true);
    try {
        // CarregaEstabelecimentos does not catch ErroBanco itself; the handler below does it for
        // the three readings.
        CarregaEstabelecimentos();
        const auto inicio = InicioAtividade(ConexaoBanco, CodEmpresaAtual);
        if (!inicio) {
            Mensagem(QStringLiteral("A data de início de atividade da empresa não está "
                                    "cadastrada; o cálculo não pode ser feito."),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return false;
        }
        // Kept for the whole life of the window: it limits the years offered and goes into the
        // revenue history and the calculation.
        inicio_ = *inicio;
        const QString nome =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT nome_empresa FROM empresas WHERE codigo_empresa = ?"),
                     {CodEmpresaAtual})
                .toString();
        lblEmpresaV->setText(nome.size() > 80 ? nome.left(80) + QStringLiteral(" ...") : nome);
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return true;
    }
    const int hoje = QDate::currentDate().year();
    // A company that started in 2001 gets years from 2007 here and from 2006 in the payroll box;
    // one that started in 2015 gets 2015 in both.
    for (int a = std::max(2007, inicio_.year()); a <= hoje; ++a)
        cboAno->addItem(QString::number(a), a);
    // Selects the newest year. A start after the current year adds no item, and 0 - 1 = -1 then
    // means no selection.
    cboAno->setCurrentIndex(cboAno->count() - 1);
    cboAnoSalarios->clear();
    for (int a = std::max(2006, inicio_.year()); a <= hoje; ++a)
        cboAnoSalarios->addItem(QString::number(a), a);
    cboAnoSalarios->setCurrentIndex(cboAnoSalarios->count() > 0 ? 0 : -1);
    // False when the year box is empty. Otherwise the current month is preselected, and escolheMes
    // is called by hand because setCurrentIndex does not emit activated.
    if (cboAno->currentText() == QString::number(hoje)) {
        cboMes->setCurrentIndex(QDate::currentDate().month() - 1);
        escolheMes();
    }
    return true;
}

void frmCalcSS::escolheMes()
{
    if (mes() == 0 || ano() == 0)
        return;
    // The lists are filled before the reminder appears, since its text refers to the months
    // listed.
    carregaHistoricos();
    avisaFolhaSalarios();
}

void frmCalcSS::carregaHistoricos()
{
    if (mes() == 0 || ano() == 0)
        return;
    // The two readings handle their errors separately, so a failure in one does not keep the other
    // from running.
    CarregaHistoricoFaturamento();
    CarregaHistoricoSalarios();
}

// Sends the user to the payroll tab when the month has annex V revenue and VerificaFolhaSalarios
// reports false. After a database error neither the message nor the tab change happens, as the
// answer is unknown.
void frmCalcSS::avisaFolhaSalarios()
{
    try {
        const bool folha = VerificaFolhaSalarios(ConexaoBanco, CodEmpresaAtual, mes(), ano());
        const bool anexoV = ExisteReceitaAnexoV(ConexaoBanco, CodEmpresaAtual, mes(), ano());
        if (!anexoV || folha)
            return;
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return;
    }
    Mensagem(QStringLiteral("Ocorreram registros de receitas sujeitas ao anexo V.\rInforme os "
                            "valores de pró-labore, salário e encargos, para os meses listados."
                            "\rDeixe 'zero' caso não tenham ocorrido."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Folha de Salários"));
    // The tab's signal runs escolheAba, which turns the page; no separate call is needed.
    TabStrip1->setCurrentIndex(1);
}

void frmCalcSS::escolheAba(int aba)
{
    paginas->setCurrentIndex(aba);
    // Each entry to the results tab reads and computes afresh, so payroll rows added or removed on
    // the second tab are taken into account.
    if (aba == 2)
        calculaDoBanco();
}

void frmCalcSS::CarregaEstabelecimentos()
{
    const QVector<Estabelecimento> lista = Estabelecimentos(ConexaoBanco, CodEmpresaAtual);
    ColunasEstabelecimentos(lvwRecs, lista);
    ColunasEstabelecimentos(lvwVlrDevidos, lista);
}

void frmCalcSS::CarregaHistoricoFaturamento()
{
    try {
        // The history is read before PreencheMeses clears the list, so an error leaves the rows
        // shown earlier in place.
        PreencheMeses(lvwHistFat,
                      HistoricoFaturamento(ConexaoBanco, CodEmpresaAtual, mes(), ano(), inicio_));
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
    }
}

void frmCalcSS::CarregaHistoricoSalarios()
{
    try {
        PreencheMeses(lvwSalarios, HistoricoSalarios(ConexaoBanco, CodEmpresaAtual, mes(), ano()));
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
    }
}

// Gathers the input in a local object and stores it in entrada_ after the database reading has
// succeeded. If LeDadosMes throws, the input of the previous computation stays whole.
void frmCalcSS::calculaDoBanco()
{
    if (mes() == 0 || ano() == 0)
        return;
    EntradaCalculo e;
    e.mes = mes();
    e.ano = ano();
    e.inicioAtividade = inicio_;
    // Both histories come from the lists on screen, so the calculation uses the amounts the user
    // sees.
    e.historico = MesesDaLista(lvwHistFat);
    // Month and year are dropped here: the payroll amounts are known by their position alone, and
    // the order of the list must be kept.
    for (const MesHistorico& m : MesesDaLista(lvwSalarios))
        e.folha << m.valor;
    try {
        LeDadosMes(ConexaoBanco, CodEmpresaAtual, e);
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return;
    }
    entrada_ = e;
    CalculaValoresDevidos();
}

void frmCalcSS::CalculaValoresDevidos()
{
    // Nothing has been read yet, for instance when a key is released in the box while no period is
    // chosen.
    if (!entrada_)
        return;
    // With "Nenhum" checked both flags are false.
    entrada_->icmsValorFixo = optICMS->isChecked();
    entrada_->issValorFixo = optISS->isChecked();
    // A text that is not yet an amount computes nothing; leaving the box refuses it.
    const QString fixo = txtVlrFixo->text();
    // An empty or blank box stands for 0, which still computes. That differs from unreadable text,
    // for which LeValorDigitado gives no value.
    const std::optional<qint64> valorFixo =
        fixo.trimmed().isEmpty() ? std::optional<qint64>(0) : LeValorDigitado(fixo);
    if (!valorFixo)
        return;
    entrada_->valorFixo = *valorFixo;
    // The leading :: selects the free function; without it the member of the same name would hide
    // it and the call would not compile.
    mostraResultado(::CalculaValoresDevidos(*entrada_));
}

// Shows a result in both lists and copies its sums to the statement. A failed result first shows
// its message; with listasMantidas the earlier rows and statement stay, otherwise they are
// replaced by the lines the result carries.
void frmCalcSS::mostraResultado(const ResultadoCalculo& r)
{
    if (!r.ok()) {
        Mensagem(r.mensagem, BotoesMensagem::Ok,
                 r.exclamacao ? IconeMensagem::Exclamacao : IconeMensagem::Informacao);
        if (r.listasMantidas)
            return;
    }
    // The columns are rebuilt from the establishments of this very input, so that they match the
    // positions in receitas and devidos. The call also removes the old rows.
    ColunasEstabelecimentos(lvwRecs, entrada_->estabelecimentos);
    ColunasEstabelecimentos(lvwVlrDevidos, entrada_->estabelecimentos);
    // The statement is changed in place and never replaced, because the print window holds a
    // pointer to this same object.
    extrato_->empresa = NomeEmpresaAtual;
    // February 2024 gives 29/02/2024.
    extrato_->periodo =
        QDate(entrada_->ano, entrada_->mes, DiasDoMes(entrada_->mes, entrada_->ano));
    extrato_->linhas.clear();
    for (const LinhaCalculo& linha : r.linhas) {
        auto* receita =
            new QTreeWidgetItem(lvwRecs, {linha.descricao, TextoValor(linha.somaReceitas)});
        auto* devido =
            new QTreeWidgetItem(lvwVlrDevidos, {linha.descricao, TextoValor(linha.somaDevidos)});
        // An establishment without a value keeps a blank cell, which sets it apart from a written
        // zero. Entry 0 goes to column 2, after the description and the sum. The loop runs over
        // receitas but also indexes devidos, which must therefore be at least as long.
        for (qsizetype l = 0; l < linha.receitas.size(); ++l) {
            if (linha.receitas[l])
                receita->setText(int(l) + 2, TextoValor(*linha.receitas[l]));
            if (linha.devidos[l])
                devido->setText(int(l) + 2, TextoValor(*linha.devidos[l]));
        }
        // One column count serves both rows, since both lists were just given the same columns.
        for (int c = 1; c < lvwRecs->columnCount(); ++c) {
            receita->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            devido->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        // Copies the texts of the sum column, so that paper and screen agree to the character; the
        // amounts per establishment are not part of the statement.
        extrato_->linhas << Extrato::Linha{linha.descricao, receita->text(1), devido->text(1)};
    }
    // The pointer is null until the print window is opened and again once it is destroyed. An open
    // one goes back to page 1, which exists for any statement, whereas a later page may be gone
    // after fewer rows.
    if (auto* impressao = qobject_cast<frmImpressao*>(impressao_.data()))
        impressao->vaiParaPagina(1);
}

// Waits for the release of a key because the box then already holds the new character. The event
// still goes to the base class, so the box handles it as usual.
bool frmCalcSS::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtVlrFixo) {
        if (evento->type() == QEvent::KeyRelease)
            CalculaValoresDevidos();
    }
    return Formulario::eventFilter(objeto, evento);
}

void frmCalcSS::adicionaSalario()
{
    // Shows the reason and puts the cursor where the input is missing. It returns nothing, so
    // "return recusa(...)" can leave this void method in one statement.
    const auto recusa = [](const QString& texto, QWidget* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao);
        foco->setFocus();
    };
    if (cboAnoSalarios->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor, selecione o ano a ser inserido."), cboAnoSalarios);
    if (cboMesSalarios->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor, selecione o mês a ser inserido."), cboMesSalarios);
    const auto valor = LeValorDigitado(txtSalario->text());
    // Tests whether there is an amount, not whether it differs from zero: 0 is accepted, as the
    // payroll reminder asks for months without wages.
    if (!valor)
        return recusa(QStringLiteral("Por favor, informe o valor total de salários."), txtSalario);
    const int m = cboMesSalarios->currentIndex() + 1;
    const int a = cboAnoSalarios->currentText().toInt();
    try {
        // The month is identified by its last day, for example 31/03/2023 for March 2023.
        // removeSalario builds the same date, and the two must stay alike for a removal to find
        // its entry.
        GravaSalario(ConexaoBanco, CodEmpresaAtual, QDate(a, m, DiasDoMes(m, a)), *valor);
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return;
    }
    // Reads the list again for the period chosen on the first tab, so it shows what the database
    // now holds.
    CarregaHistoricoSalarios();
}

void frmCalcSS::removeSalario()
{
    // An empty list ends silently, as there is nothing to ask the user to select.
    if (lvwSalarios->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* item = lvwSalarios->currentItem();
    if (!item) {
        Mensagem(QStringLiteral("Por favor, selecione o mês a ser removido."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        return;
    }
    // The row stores no key of its own; month and year are recovered from its displayed texts.
    const int m = NumeroMes(item->text(0));
    const int a = item->text(1).toInt();
    try {
        RemoveSalario(ConexaoBanco, CodEmpresaAtual, QDate(a, m, DiasDoMes(m, a)));
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return;
    }
    CarregaHistoricoSalarios();
}

void frmCalcSS::imprime()
{
    // The print window is created at the first request and reused afterwards. QPointer turns null
    // when it is destroyed, so the next request creates a new one.
    if (!impressao_)
        impressao_ = CriaJanela(QStringLiteral("frmCalcSSImprimir"), this);
    // Tested again because CriaJanela may have given no window.
    if (impressao_)
        MostraJanela(impressao_, false);
}

QWidget* CriaImpressaoCalcSS(QWidget* pai)
{
    // Null for a missing parent or one of another class; the window then gets an empty statement,
    // which still has one page.
    const auto* calculo = qobject_cast<frmCalcSS*>(pai);
    auto extrato = calculo ? calculo->extrato() : std::make_shared<const Extrato>();
    // The model receives the form's own statement, so later computations reach the open print
    // window without handing anything over again.
    return new frmImpressao(QStringLiteral("frmCalcSSImprimir"),
                            QStringLiteral("Raziviv Nacional - Demonstrativo de Resultados"),
                            std::make_shared<ModeloExtrato>(extrato), pai);
}
