/*
 * Edits and prints the stock inventory of the current company for a chosen year, kept as one final
 * value or as a list of items. Activation fills the year box once; each year chosen passes through
 * carregaAno, which loads the value or the rows, asks whether the year is closed and then sets
 * what may be edited. The item dialog stores each row and hands it back through itemGravado, and
 * the list serves as working copy for totals and printing. fechado_ stops the editing rules and
 * the book's saving. A second small window opens either variant by its registered name.
 */
#include "frmInventario.h"

#include "company/cadastros/BarraCadastro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/inventario/impressao/ModeloInventario.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "fiscalbooks/termos/frmImpAberturaEncerramento.h"
#include "frmInventario1.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Six digits are a minimum, not a limit: 42 gives "000042", while a total of 1234567 comes out
// whole. QuantidadeDaLinha reads this text back, so the two have to change together.
QString Quantidade(qint64 q)
{
    return u"%1"_s.arg(q, 6, 10, QChar(u'0'));
}

// The quantity a row of the list shows (Quantidade).
qint64 QuantidadeDaLinha(const QTreeWidgetItem* linha)
{
    return QuantidadeListada(linha->text(1));
}

// The key sits in the first column as "C" and the item's number, so mid(1) drops the letter: "C57"
// gives 57. Text without a readable number gives 0, which the item dialog takes for a new item.
qint64 CodigoDaLinha(const QTreeWidgetItem* linha)
{
    return linha->data(0, Qt::UserRole).toString().mid(1).toLongLong();
}

QPushButton* Botao(const QString& nome, const QString& texto, QStyle::StandardPixmap figura,
                   const QString& dica, QWidget* pai)
{
    auto* b = Nomeado(new QPushButton(pai->style()->standardIcon(figura), texto, pai), nome);
    b->setToolTip(dica);
    return b;
}

} // namespace

// Serves both the rows loaded from the database and those the item dialog saved, so the two look
// alike. The list is read back by column number in alterar, somaTotais and imprimir; a column
// moved here has to move there too.
void PreencheLinhaInventario(QTreeWidgetItem* linha, const ItemInventario& item)
{
    linha->setData(0, Qt::UserRole, u"C%1"_s.arg(item.codigo));
    linha->setText(0, item.descricao);
    linha->setText(1, Quantidade(item.quantidade));
    linha->setText(2, item.unidade);
    linha->setText(3, TextoValorCentavos(CentavosInventario(item.valor)));
    // The unit value as stored, every decimal: the list shows it to the cent.
    linha->setData(3, Qt::UserRole, item.valor);
    linha->setText(4, TextoValorCentavos(item.totalCentavos()));
    // The caller sets comTipi before this point: carregaItens and itemGravado take it from the
    // variant. With it column 6 is left untouched, as the complete inventory has no such column.
    if (item.comTipi) {
        linha->setText(5, item.tipi);
    } else {
        linha->setText(5, item.codProduto);
        linha->setText(6, item.posse);
    }
}

frmInventario::frmInventario(QWidget* parent, VarianteInventario variante)
    : Formulario(parent),
      lblEmpresa_TituloIdLoc(Rotulo(u"lblEmpresa_TituloIdLoc"_s, u"Registro de Inventário"_s)),
      lblSubTitulo(Rotulo(u"lblSubTitulo"_s)), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lblValorEstoque(Rotulo(u"lblValorEstoque"_s, u"Valor do estoque final em XXXX"_s)),
      txtValorEstoque(Nomeado(new QLineEdit, u"txtValorEstoque"_s)),
      txtInfo(Rotulo(u"txtInfo"_s,
                     u"Se sua empresa possui algum sistema de controle de estoques e que gere o "
                     "\"Livro de Registro de Inventário\", apenas informe o valor do estoque "
                     "final.\n"_s)),
      cmdIncluir(Botao(u"cmdIncluir"_s, u"&Incluir"_s, QStyle::SP_FileDialogNewFolder,
                       u"Cria novo registro"_s, this)),
      cmdAlterar(Botao(u"cmdAlterar"_s, u"&Alterar"_s, QStyle::SP_FileDialogDetailedView,
                       u"Altera registro selecionado"_s, this)),
      cmdExcluir(Botao(u"cmdExcluir"_s, u"&Excluir"_s, QStyle::SP_TrashIcon,
                       u"Exclui registro selecionado"_s, this)),
      lvwInventario(Nomeado(new QTreeWidget, u"lvwInventario"_s)),
      txtTQ(Nomeado(new QLineEdit, u"txtTQ"_s)), txtTV(Nomeado(new QLineEdit, u"txtTV"_s)),
      lblInfo(Rotulo(u"lblInfo"_s, u"O custo do produto vendido já foi apurado. Não é possível "
                                   "realizar alterações no inventário deste exercício."_s)),
      cmdFechar(Nomeado(new QPushButton(u"&Salvar"_s), u"cmdFechar"_s)),
      cmdImprimir(Nomeado(new QPushButton(u"I&mprimir"_s), u"cmdImprimir"_s)),
      cmdAberturaEncerramento(
          Nomeado(new QPushButton(u"Termo de Abert. e Enc."_s), u"cmdAberturaEncerramento"_s)),
      cmdManual(Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s)), variante_(variante)
{
    const bool completo = variante == VarianteInventario::Completo;
    setObjectName(completo ? u"frmInventarioCompleto"_s : u"frmInventario"_s);
    setWindowTitle(completo ? u"Quillon - Registro de Inventário"_s
                            : u"Varnel - Registro de Inventário"_s);
    lvwInventario->setRootIsDecorated(false);
    QStringList colunas{u"Discriminação"_s, u"Quantidade"_s, u"Unidade"_s, u"Valor unitário"_s,
                        u"Valor total"_s};
    colunas << (completo ? QStringList{u"Tipi"_s}
                         : QStringList{u"Código do produto"_s, u"Código de posse"_s});
    lvwInventario->setHeaderLabels(colunas);
    txtTQ->setReadOnly(true);
    txtTV->setReadOnly(true);
    txtInfo->setWordWrap(true);
    txtInfo->setStyleSheet(u"background-color: #E0E0E0"_s);
    lblInfo->setWordWrap(true);
    lblInfo->hide();
    Teclas(txtValorEstoque).filtro(MascaraValorKeyPress);

    auto* ano = new QHBoxLayout;
    ano->addWidget(Rotulo(u"lblAno"_s, u"Ano do inventário"_s));
    ano->addWidget(cboAno);
    ano->addWidget(lblValorEstoque);
    ano->addWidget(txtValorEstoque);
    auto* itens = new QHBoxLayout;
    for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
        itens->addWidget(b);
    itens->addStretch();
    auto* totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(Rotulo(u"lblTotais"_s, u"Totais"_s));
    totais->addWidget(txtTQ);
    totais->addWidget(txtTV);
    auto* botoes = new QHBoxLayout;
    // Every program asks for the book's order number, so the terms never print another book's.
    Label1 = Rotulo(u"Label1"_s, u"Informe o número deste livro"_s);
    txtNOrdem = Nomeado(new QLineEdit, u"txtNOrdem"_s);
    Teclas(txtNOrdem).filtro(MascaraNumeroKeyPress);
    ConfereContagem(txtNOrdem);
    botoes->addWidget(Label1);
    botoes->addWidget(txtNOrdem);
    botoes->addStretch();
    for (QPushButton* b : {cmdManual, cmdAberturaEncerramento, cmdImprimir, cmdFechar})
        botoes->addWidget(b);
    // The complete inventory stores its value as it is typed: it closes instead of saving and
    // has no terms, no order number and no help video.
    if (completo) {
        cmdFechar->setText(u"&Fechar"_s);
        for (QWidget* w :
             std::initializer_list<QWidget*>{cmdManual, cmdAberturaEncerramento, Label1, txtNOrdem})
            w->hide();
        Teclas(txtValorEstoque).selecionaAoEntrar();
        // textChanged fires for setText as well as for typing, and carregaAno relies on that to
        // set the mode. The book has no such connection, so its value waits for salvar.
        connect(txtValorEstoque, &QLineEdit::textChanged, this, [this] { valorDigitado(); });
    }
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(lblEmpresa_TituloIdLoc);
    corpo->addWidget(lblSubTitulo);
    corpo->addLayout(ano);
    corpo->addWidget(txtInfo);
    corpo->addLayout(itens);
    corpo->addWidget(lvwInventario);
    corpo->addLayout(totais);
    corpo->addWidget(lblInfo);
    corpo->addLayout(botoes);

    connect(cboAno, &QComboBox::currentIndexChanged, this, [this] { carregaAno(); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { incluir(); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { alterar(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { excluir(); });
    connect(lvwInventario, &QTreeWidget::itemClicked, this, [this] { regraDaLista(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] {
        if (variante_ == VarianteInventario::Completo)
            close();
        else
            salvar();
    });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(cmdAberturaEncerramento, &QPushButton::clicked, this, [this] { termos(); });
    connect(cmdManual, &QPushButton::clicked, this, [] { MostraAjudaCadastro(u"Inventario"_s); });
}

int frmInventario::anoSelecionado() const
{
    return cboAno->currentData().toInt();
}

void frmInventario::aoAtivar()
{
    if (cboAno->count() == 0) {
        const QDate inicio =
            ValorSQL(ConexaoBanco,
                     u"SELECT inicio_atividade FROM empresas WHERE codigo_empresa = ?"_s,
                     {CodEmpresaAtual})
                .toDate();
        const int atual = QDate::currentDate().year();
        // An empty combo selects the first entry added to it, which would run carregaAno in the
        // middle of the filling; signals stay blocked until all the years are there.
        QSignalBlocker bloqueio(cboAno);
        // A start in 2019 with 2022 as the current year gives 2019 to 2022, with the last one
        // selected. Without a valid start date the current year is the only entry; a start in a
        // later year gives none, and carregaAno then stops after clearing.
        for (int a = inicio.isValid() ? inicio.year() : atual; a <= atual; ++a)
            cboAno->addItem(QString::number(a), a);
        bloqueio.unblock();
        if (cboAno->count() > 0)
            cboAno->setCurrentIndex(cboAno->count() - 1);
        // Needed when the box has a single year: its index is 0 already, so setCurrentIndex
        // changes nothing and sends no signal.
        carregaAno();
        // The window opens on the year it asks for first.
        cboAno->setFocus();
    }
    if (!fechado_)
        regraDaLista();
    // The complete inventory has no texts for service firms.
    const bool saldos = variante_ == VarianteInventario::Livro && (PlanoServicos || PlanoSemFins);
    txtInfo->setVisible(!saldos);
    lblEmpresa_TituloIdLoc->setText(!saldos        ? u"Registro de Inventário"_s
                                    : PlanoSemFins ? u"Registro de saldos"_s
                                                   : u"Registro de saldos de serviços"_s);
    lblSubTitulo->setText(saldos ? u"Defina os itens e suas quantidades a partir de seus saldos, "
                                   "usadas na formação de seu registro de inventário"_s
                                 : u"Defina os itens e suas quantidades a partir de seus "
                                   "estoques, usadas na formação de seu registro de inventário"_s);
}

void frmInventario::carregaAno()
{
    lvwInventario->clear();
    // A year of a single value, or of no rows, shows empty totals.
    somaTotais();
    const bool completo = variante_ == VarianteInventario::Completo;
    if (!completo)
        txtValorEstoque->clear();
    if (cboAno->currentIndex() < 0)
        return;
    const int ano = anoSelecionado();
    const bool saldos = !completo && (PlanoServicos || PlanoSemFins);
    lblValorEstoque->setText((!saldos        ? u"Valor do estoque final em "_s
                              : PlanoSemFins ? u"Saldo final em "_s
                                             : u"Saldo final dos serviços em andamento "_s) +
                             cboAno->currentText());
    // Whether a value is stored matters, not only how much: for the book a stored zero fills the
    // box and skips the item list, while nullopt leaves the box empty and loads the items.
    const std::optional<double> unico = ValorUnicoInventario(ConexaoBanco, CodEmpresaAtual, ano);
    const QString valor = unico ? TextoValorCentavos(CentavosInventario(*unico)) : QString();
    if (completo) {
        // Setting the box runs the value's storing and its mode, as typing does.
        txtValorEstoque->setEnabled(true);
        txtValorEstoque->setStyleSheet(QString());
        // setText sends no textChanged when the text stays the same, as between two years without
        // a value, so the mode is then set by a direct call; otherwise the rows of the new year
        // would not be loaded.
        if (txtValorEstoque->text() != valor)
            txtValorEstoque->setText(valor);
        else
            modoDoValor();
    } else if (unico) {
        txtValorEstoque->setText(valor);
    } else {
        carregaItens();
    }
    if (unico)
        for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
            b->setEnabled(false);
    // fechado_ is set only here. Until this line it still speaks of the year shown before, so
    // nothing above may rely on it.
    fechado_ = InventarioFechado(ConexaoBanco, CodEmpresaAtual, ano);
    lblInfo->setVisible(fechado_);
    if (fechado_)
        return mostraFechado();
    // modoDoValor has already settled the list of the complete inventory; enabling it here would
    // reopen a list that a positive value had closed.
    if (!completo)
        lvwInventario->setEnabled(true);
    txtValorEstoque->setStyleSheet(QString());
    if (LeValorDigitado(txtValorEstoque->text()).value_or(0) == 0)
        cmdIncluir->setEnabled(true);
    regraDaLista();
    if (lvwInventario->isEnabled())
        lvwInventario->setFocus();
}

void frmInventario::carregaItens()
{
    lvwInventario->clear();
    for (const ItemInventario& item :
         ItensInventario(ConexaoBanco, CodEmpresaAtual, anoSelecionado())) {
        ItemInventario linha = item;
        linha.comTipi = variante_ == VarianteInventario::Completo;
        PreencheLinhaInventario(new QTreeWidgetItem(lvwInventario), linha);
    }
    if (lvwInventario->topLevelItemCount() > 0)
        lvwInventario->setCurrentItem(lvwInventario->topLevelItem(0));
    somaTotais();
}

// Only locks the controls and leaves fechado_ alone, as modoDoValor calls it too. The grey
// background stays until carregaAno or modoDoValor resets the style.
void frmInventario::mostraFechado()
{
    lblInfo->show();
    txtValorEstoque->setEnabled(false);
    txtValorEstoque->setStyleSheet(u"background-color: #E0E0E0"_s);
    for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
        b->setEnabled(false);
    lvwInventario->setEnabled(false);
}

// The complete inventory stores the final value on every change of its box.
void frmInventario::valorDigitado()
{
    if (cboAno->currentIndex() < 0)
        return;
    // An emptied box, or text that is no amount, goes to the service as 0, and modoDoValor then
    // lists the items again.
    GravaValorFinalEstoque(ConexaoBanco, CodEmpresaAtual, anoSelecionado(),
                           LeValorDigitado(txtValorEstoque->text()).value_or(0));
    modoDoValor();
}

// A positive final value hides the items; otherwise they are listed and can be kept.
void frmInventario::modoDoValor()
{
    lvwInventario->setEnabled(true);
    txtValorEstoque->setEnabled(true);
    txtValorEstoque->setStyleSheet(QString());
    const bool total = LeValorDigitado(txtValorEstoque->text()).value_or(0) > 0;
    for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
        b->setEnabled(!total);
    if (total) {
        lvwInventario->clear();
        lvwInventario->setEnabled(false);
        somaTotais();
    } else {
        carregaItens();
    }
    // The service is asked again instead of reading fechado_, because carregaAno comes through
    // here before it has set fechado_ for the new year. The lock goes last, over the controls
    // opened above.
    if (InventarioFechado(ConexaoBanco, CodEmpresaAtual, anoSelecionado()))
        mostraFechado();
}

// Keeps the book to one form at a time: with a row in the list the value box is closed, and it
// opens again once the last row is deleted. A closed year returns at once, so the lock of
// mostraFechado stands.
void frmInventario::regraDaLista()
{
    if (fechado_)
        return;
    const bool linhas = lvwInventario->topLevelItemCount() > 0;
    cmdAlterar->setEnabled(linhas);
    cmdExcluir->setEnabled(linhas);
    // The complete inventory's value box stays open beside its items.
    if (variante_ == VarianteInventario::Livro)
        txtValorEstoque->setEnabled(!linhas);
}

// Adds up what the rows show rather than asking the database, so the totals agree with the list to
// the cent. Quantities 000003 and 000012 with totals of 1050 and 200 cents give 000015 and 1250
// cents. It has to run after a change to the rows.
void frmInventario::somaTotais()
{
    qint64 quantidades = 0;
    qint64 centavos = 0;
    for (int i = 0; i < lvwInventario->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = lvwInventario->topLevelItem(i);
        quantidades += QuantidadeDaLinha(l);
        centavos += LeValorDigitado(l->text(4)).value_or(0);
    }
    txtTQ->setText(Quantidade(quantidades));
    txtTV->setText(TextoValorCentavos(centavos));
}

// The item dialog calls this while it is still open, once per item saved. The row is found by
// code, not by selection; a new item already has the code the save returned, so it matches no row
// and is appended.
void frmInventario::itemGravado(const ItemInventario& gravado)
{
    ItemInventario item = gravado;
    item.comTipi = variante_ == VarianteInventario::Completo;
    QTreeWidgetItem* linha = nullptr;
    for (int i = 0; i < lvwInventario->topLevelItemCount() && !linha; ++i)
        if (CodigoDaLinha(lvwInventario->topLevelItem(i)) == item.codigo)
            linha = lvwInventario->topLevelItem(i);
    if (!linha)
        linha = new QTreeWidgetItem(lvwInventario);
    PreencheLinhaInventario(linha, item);
    lvwInventario->setCurrentItem(linha);
    somaTotais();
}

// Code 0 marks a new item. The dialog stays open after saving one, so a single call can add
// several rows through itemGravado before exec returns.
void frmInventario::incluir()
{
    frmInventario1 dialogo(this, this);
    dialogo.defineItem(0, QString(), QString());
    dialogo.exec();
    // With rows in the book the single value no longer holds; the emptied box makes salvar pass no
    // value instead of an old amount.
    if (variante_ == VarianteInventario::Livro && lvwInventario->topLevelItemCount() > 0)
        txtValorEstoque->clear();
    regraDaLista();
}

void frmInventario::alterar()
{
    const QTreeWidgetItem* linha = lvwInventario->currentItem();
    if (!linha)
        return;
    frmInventario1 dialogo(this, this);
    dialogo.carrega();
    dialogo.txtDescricao->setText(linha->text(0));
    dialogo.txtQuantidade->setText(QString::number(QuantidadeDaLinha(linha)));
    // Column 5 is the product code of the book and the IPI table code of the complete inventory.
    const bool livro = variante_ == VarianteInventario::Livro;
    (livro ? dialogo.txtCodigo : dialogo.txtTipi)->setText(linha->text(5));
    dialogo.defineValor(linha->data(3, Qt::UserRole).toDouble());
    // Comes after the product code, because filling that box looks the product up and writes the
    // product's unit; the row's own unit, when not empty, then replaces it.
    dialogo.defineItem(CodigoDaLinha(linha), linha->text(2), livro ? linha->text(6) : QString());
    dialogo.exec();
    lvwInventario->setFocus();
}

void frmInventario::excluir()
{
    QTreeWidgetItem* linha = lvwInventario->currentItem();
    if (!linha)
        return;
    // The code has to be read before the delete below destroys the row. Deleting a QTreeWidgetItem
    // also takes it out of the tree, so the totals and rules that follow see the list without it.
    ExcluiItemInventario(ConexaoBanco, CodEmpresaAtual, CodigoDaLinha(linha));
    delete linha;
    somaTotais();
    if (QTreeWidgetItem* atual = lvwInventario->currentItem())
        atual->setSelected(true);
    regraDaLista();
}

// Stores only the single value, as the dialog has already stored the items one by one. For a
// closed year the storing is skipped and the window just closes.
void frmInventario::salvar()
{
    if (txtValorEstoque->text().isEmpty() && lvwInventario->topLevelItemCount() == 0) {
        Mensagem(u"Você deve informar algum valor ou adicionar algum item."_s);
        return;
    }
    if (!fechado_) {
        // nullopt and 0 are different answers: an empty box passes no value, which is the case of
        // a year kept as items, while a typed 0 passes a value of zero.
        const std::optional<qint64> valor =
            txtValorEstoque->text().isEmpty()
                ? std::nullopt
                : std::optional<qint64>(LeValorDigitado(txtValorEstoque->text()).value_or(0));
        GravaValorUnicoInventario(ConexaoBanco, CodEmpresaAtual, anoSelecionado(), valor);
    }
    close();
}

// Hands over the texts of the list as they stand, in screen order, so the print model gets the
// same rounded amounts the user sees. The possession code in column 6 of the book is not passed
// on.
void frmInventario::imprimir()
{
    QVector<ModeloInventario::Linha> linhas;
    for (int i = 0; i < lvwInventario->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = lvwInventario->topLevelItem(i);
        linhas << ModeloInventario::Linha{l->text(0), l->text(1), l->text(2),
                                          l->text(3), l->text(4), l->text(5)};
    }
    const bool completo = variante_ == VarianteInventario::Completo;
    auto modelo = std::make_shared<ModeloInventario>(
        CabecalhoInventario(ConexaoBanco, CodEmpresaAtual, anoSelecionado(), completo), linhas);
    MostraJanela(new frmImpressao(completo ? u"frmInventarioCompleto2"_s : u"frmInventario2"_s,
                                  completo ? u"Quillon - Impressão - Registro de Inventário"_s
                                           : u"Varnel - Impressão - Registro de Inventário"_s,
                                  modelo, this),
                 true);
}

// The order number is tested before the window is created, so a refusal leaves nothing to dispose
// of.
void frmInventario::termos()
{
    if (txtNOrdem->text().isEmpty()) {
        Mensagem(u"Informe o número de ordem"_s);
        return;
    }
    QWidget* janela = CriaJanelaDisponivel(u"frmImpAberturaEncerramentoInv"_s);
    if (!janela)
        return;
    // The terms take this form's order number, year and rows, and follow its year and rows while
    // open.
    PedidoTermo pedido;
    pedido.modelo = u"Inv"_s;
    pedido.numeroOrdem = int(ContagemDaCaixa(txtNOrdem));
    pedido.ano = cboAno->currentText();
    pedido.linhasInventario = lvwInventario->topLevelItemCount();
    if (auto* termos = qobject_cast<frmImpAberturaEncerramento*>(janela)) {
        termos->definePedido(pedido);
        termos->acompanhaInventario(cboAno, lvwInventario);
    }
    MostraJanela(janela, false);
}

frmEscolhaInventario::frmEscolhaInventario(QWidget* parent)
    : Formulario(parent),
      cmdCompleto(Nomeado(new QPushButton(u"Completo com TIPI"_s), u"cmdCompleto"_s)),
      cmdSimplificado(Nomeado(new QPushButton(u"Simplificado"_s), u"cmdSimplificado"_s))
{
    setObjectName(u"frmEscolhaInventario"_s);
    setWindowTitle(u"Inventário"_s);
    auto* corpo = new QHBoxLayout(this);
    corpo->addWidget(cmdCompleto);
    corpo->addWidget(cmdSimplificado);
    // Closes this window first, then opens the chosen one by its registered name; when no window
    // comes back for that name, nothing opens. The connections below copy this lambda, as the
    // local one is gone when the constructor ends.
    const auto escolhe = [this](const QString& janela) {
        close();
        if (QWidget* inventario = CriaJanelaDisponivel(janela))
            MostraJanela(inventario, false);
    };
    connect(cmdCompleto, &QPushButton::clicked, this,
            [escolhe] { escolhe(u"frmInventarioCompleto"_s); });
    connect(cmdSimplificado, &QPushButton::clicked, this,
            [escolhe] { escolhe(u"frmInventario"_s); });
}
