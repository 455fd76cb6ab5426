/*
 * Collects what the opening and closing terms of a book need and opens the printer for them. One
 * frame chooses the book, escolheLivro then offers the matching models, and modeloEscolhido turns
 * both choices into a model code. Pressing cmdExibir runs exibe, which checks the boxes, packs
 * them into a PedidoTermo, finds the printer's window name in the variant table and hands the
 * request over before showing the window. The establishment's name follows its code box through
 * the textChanged signal, whoever fills that box.
 */
#include "frmAberturaEncerramento.h"

#include "TermoFiscal.h"
#include "books/telas/ControlesLivro.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    return Nomeado(new QRadioButton(texto), nome);
}

QGroupBox* Quadro(const QString& nome, const QString& titulo)
{
    return Nomeado(new QGroupBox(titulo), nome);
}

// A box of a whole number of up to nine digits, inside the 32-bit range.
QLineEdit* CaixaNumero(const QString& nome, QWidget* pai)
{
    auto* c = Nomeado(new QLineEdit, nome);
    // Nine digits reach 999,999,999 at most, below the int limit of 2,147,483,647, which lets
    // pedido() narrow the count to int. The pattern also admits an empty box, so exibe tests for
    // that itself.
    c->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), pai));
    ConfereContagem(c, 0, 999'999'999);
    return c;
}

const QString Atencao = u"Atenção"_s;

} // namespace

frmAberturaEncerramento::frmAberturaEncerramento(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmAberturaEncerramento"_s);
    setWindowTitle(u"Termo de Abertura e Encerramento"_s);

    fraRegistros = Quadro(u"fraRegistros"_s, u"Registro"_s);
    optRegEntradas = Opcao(u"optRegEntradas"_s, u"Registro de Entradas"_s);
    optRegSaidas = Opcao(u"optRegSaidas"_s, u"Registro de Saídas"_s);
    optP9 = Opcao(u"optP9"_s, u"Registro de Apuração do ICMS"_s);
    optP8 = Opcao(u"optP8"_s, u"Registro de Apuração do IPI"_s);
    optRegISSQN = Opcao(u"optRegISSQN"_s, u"Registro de ISSQN"_s);
    fraModelos = Quadro(u"fraModelos"_s, u"Modelo"_s);
    // The captions are left empty because escolheLivro writes them for the chosen book.
    opt1 = Opcao(u"opt1"_s, QString());
    opt2 = Opcao(u"opt2"_s, QString());
    opt3 = Opcao(u"opt3"_s, QString());
    opt4 = Opcao(u"opt4"_s, QString());
    optISSQN = Opcao(u"optISSQN"_s, QString());
    // Radio buttons with the same parent exclude one another, so each frame is a group of its own:
    // one book and one model can be checked at the same time.
    auto* registros = new QVBoxLayout(fraRegistros);
    auto* modelos = new QVBoxLayout(fraModelos);
    for (QRadioButton* o : {optRegEntradas, optRegSaidas, optP9, optP8, optRegISSQN})
        registros->addWidget(o);
    for (QRadioButton* o : {opt1, opt2, opt3, opt4, optISSQN})
        modelos->addWidget(o);

    fraPeriodo = Quadro(u"fraPeriodo"_s, u"Período de Impressão"_s);
    cboMeses = CaixaMeses(u"cboMeses"_s);
    txtDataIni = CaixaData(u"txtDataIni"_s, this, u"Data Inicial"_s);
    txtDataFim = CaixaData(u"txtDataFim"_s, this, u"Data Final"_s);
    auto* periodo = new QGridLayout(fraPeriodo);
    periodo->addWidget(new QLabel(u"Pelo mês"_s), 0, 0);
    periodo->addWidget(new QLabel(u"Data Inicial"_s), 0, 1);
    periodo->addWidget(new QLabel(u"Data Final"_s), 0, 2);
    periodo->addWidget(cboMeses, 1, 0);
    periodo->addWidget(txtDataIni, 1, 1);
    periodo->addWidget(txtDataFim, 1, 2);

    fraParamRelatorios = Quadro(u"fraParamRelatorios"_s, u"Parâmetros"_s);
    txtEstabelecimento = Nomeado(new QLineEdit, u"txtEstabelecimento"_s);
    cmdBuscaEstabelecimento = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEstabelecimento"_s);
    txtEstabelecimentoNome = Nomeado(new QLineEdit, u"txtEstabelecimentoNome"_s);
    txtEstabelecimentoNome->setReadOnly(true);
    txtNumPaginas = CaixaNumero(u"txtNumPaginas"_s, this);
    txtNumOrdem = CaixaNumero(u"txtNumOrdem"_s, this);
    auto* parametros = new QGridLayout(fraParamRelatorios);
    parametros->addWidget(new QLabel(u"Estabelecimento"_s), 0, 0);
    parametros->addWidget(new QLabel(u"Nome"_s), 0, 2);
    parametros->addWidget(txtEstabelecimento, 1, 0);
    parametros->addWidget(cmdBuscaEstabelecimento, 1, 1);
    parametros->addWidget(txtEstabelecimentoNome, 1, 2);
    parametros->addWidget(new QLabel(u"Número de folhas contidas no Livro"_s), 2, 0, 1, 3);
    parametros->addWidget(txtNumPaginas, 3, 0);
    parametros->addWidget(new QLabel(u"Número de Ordem"_s), 4, 0, 1, 3);
    parametros->addWidget(txtNumOrdem, 5, 0);
    parametros->setColumnStretch(2, 1);

    cmdExibir = BotaoDaGeracao(u"cmdExibir"_s, u"Exibir"_s);
    auto* titulo = Rotulo(u"lblTitulo"_s, u"Abertura e Encerramento"_s);
    QFont fonte = titulo->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    titulo->setFont(fonte);
    auto* livros = new QHBoxLayout;
    livros->addWidget(fraRegistros);
    livros->addWidget(fraModelos);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdExibir);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(titulo);
    tudo->addLayout(livros);
    tudo->addWidget(fraPeriodo);
    tudo->addWidget(fraParamRelatorios);
    tudo->addLayout(botoes);

    // clicked comes from the user's action and not from setChecked, so code that checks a book
    // must call escolheLivro itself.
    for (QRadioButton* o : {optRegEntradas, optRegSaidas, optP9, optP8, optRegISSQN})
        connect(o, &QRadioButton::clicked, this, [this] { escolheLivro(); });
    // Choosing a month fills both dates and leaves the cursor in the final one.
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int indice) {
        PeriodoDoMes(indice, txtDataIni, txtDataFim);
        txtDataFim->setFocus();
    });
    // textChanged also fires for setText, so the name follows typing, the search and the code set
    // on loading. Each change runs a query unless the box is empty.
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            [this] { SemFalhaBanco([this] { mostraNomeEstabelecimento(); }); });
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this,
            [this] { SemFalhaBanco([this] { buscaEstabelecimento(); }); });
    connect(cmdExibir, &QPushButton::clicked, this, [this] { SemFalhaBanco([this] { exibe(); }); });
}

void frmAberturaEncerramento::aoCarregar()
{
    optRegEntradas->setChecked(true);
    // Must follow setChecked, as it reads the checked book to show and check its model.
    escolheLivro();
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

void frmAberturaEncerramento::escolheLivro()
{
    const bool entradas = optRegEntradas->isChecked();
    const bool saidas = optRegSaidas->isChecked();
    opt1->setVisible(entradas || saidas);
    opt2->setVisible(entradas || saidas);
    opt3->setVisible(optP9->isChecked());
    opt4->setVisible(optP8->isChecked());
    optISSQN->setVisible(optRegISSQN->isChecked());
    // Entries and exits share opt1 and opt2, which only change captions: P1 and P1A become P2 and
    // P2A.
    opt1->setText(saidas ? u"P2"_s : u"P1"_s);
    opt2->setText(saidas ? u"P2A"_s : u"P1A"_s);
    opt3->setText(u"Modelo - P9"_s);
    opt4->setText(u"Modelo - P8"_s);
    optISSQN->setText(u"Modelo - ISSQN"_s);
    // Each click goes back to the book's first model: with P1A chosen, clicking the exits gives
    // P2, not P2A. Checking it also unchecks the previous book's model, which may now be hidden.
    if (entradas || saidas)
        opt1->setChecked(true);
    else if (optP9->isChecked())
        opt3->setChecked(true);
    else if (optP8->isChecked())
        opt4->setChecked(true);
    else
        optISSQN->setChecked(true);
    fraModelos->setEnabled(true);
}

void frmAberturaEncerramento::mostraNomeEstabelecimento()
{
    // Cleared first, so that an empty code leaves no earlier name on screen; an unknown code gives
    // a null value, which becomes empty text below.
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    if (codigo.isEmpty())
        return;
    txtEstabelecimentoNome->setText(
        NomeEstabelecimento(ConexaoBanco, CodEmpresaAtual, codigo).toString());
}

void frmAberturaEncerramento::buscaEstabelecimento()
{
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                         u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s,
                         u"DsPessoa COLLATE portugues"_s, u"CgePessoa"_s, u"Estabelecimentos"_s, 2,
                         {CodEmpresaAtual});
    // The search leaves the chosen code in CodigoSelecionado. If it differs from the text in the
    // box, setText also triggers the name lookup.
    txtEstabelecimento->setText(CodigoSelecionado);
}

// The codes must match those of the variant table letter for letter. opt2 matters only for entries
// and exits; the other books have a single model, so the book alone decides.
QString frmAberturaEncerramento::modeloEscolhido() const
{
    if (optRegEntradas->isChecked())
        return opt2->isChecked() ? u"P1A"_s : u"P1"_s;
    if (optRegSaidas->isChecked())
        return opt2->isChecked() ? u"P2A"_s : u"P2"_s;
    if (optP9->isChecked())
        return u"P9"_s;
    if (optP8->isChecked())
        return u"P8"_s;
    return u"ISSQN"_s;
}

PedidoTermo frmAberturaEncerramento::pedido() const
{
    // ano and linhasInventario keep their defaults, as this dialog offers no inventory register.
    PedidoTermo p;
    p.modelo = modeloEscolhido();
    p.estabelecimento = txtEstabelecimento->text();
    p.dataInicial = txtDataIni->text();
    p.dataFinal = txtDataFim->text();
    p.numeroOrdem = int(ContagemDaCaixa(txtNumOrdem));
    p.folhas = int(ContagemDaCaixa(txtNumPaginas));
    return p;
}

void frmAberturaEncerramento::exibe()
{
    // The checks stop at the first refusal, so one message is shown at a time and no request is
    // built before all have passed.
    const auto recusa = [](const QString& texto) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Atencao);
    };
    // The establishment must be one of the current company's: the terms print its
    // registrations.
    if (txtEstabelecimento->text().isEmpty() ||
        !NomeEstabelecimento(ConexaoBanco, CodEmpresaAtual, txtEstabelecimento->text()).isValid())
        return recusa(u"Escolha um Estabelecimento"_s);
    // For a date the focus also moves to the refused box; the other refusals show only the
    // message.
    for (const auto& [caixa, texto] : {std::pair{txtDataIni, u"Informe a data de início"_s},
                                       std::pair{txtDataFim, u"Informe a data de fim"_s}})
        if (!LeDataLivro(caixa->text()).isValid()) {
            recusa(texto);
            caixa->setFocus();
            return;
        }
    if (txtNumPaginas->text().isEmpty())
        return recusa(u"Informe o número de folhas"_s);
    if (txtNumOrdem->text().isEmpty())
        return recusa(u"Informe o número de ordem"_s);

    const PedidoTermo p = pedido();
    NumOrdemLivro = p.numeroOrdem;
    NumPaginasLivro = p.folhas;
    // Not nullptr here, because each code modeloEscolhido can return has a row in the table. A new
    // model needs its row first, or the next line would dereference null.
    const VarianteTermoFiscal* variante = VarianteDoModelo(p.modelo);
    QWidget* janela = CriaJanelaDisponivel(QString::fromUtf16(variante->janela));
    if (!janela)
        return;
    // The printer is known here only as a QWidget, so the cast finds its request interface. P1,
    // P1A, P2 and P2A open the same window, which learns the model from this request, so it is
    // handed over before the window is shown.
    if (auto* termo = dynamic_cast<JanelaTermoFiscal*>(janela))
        termo->definePedido(p);
    MostraJanela(janela, true);
}
