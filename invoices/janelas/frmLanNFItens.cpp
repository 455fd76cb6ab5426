/*
 * Builds the items step of the invoice form and keeps the note's items, their shares of freight,
 * expenses, insurance and discount, and their tax rows in agreement. The product search fills the
 * boxes, each change in quantity, price or discount recomputes the item's value, and adding checks
 * the boxes before appending to nota_.itens. Altering takes a row out of the list and back into
 * the boxes, so it returns only by being added again. Both paths end in reparteEncargos, which
 * redoes the sharing and carries the new shares into nota_.tributos. The rows there point at items
 * by position, so removing an item must renumber them. Leaving the step requires at least one
 * item.
 */
#include "frmLanNF.h"

#include "ControlesNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Gravacao.h"
#include "frmISSDados.h"
#include "invoices/gravacao/ExcluiNota.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/gravacao/LeNota.h"
#include "invoices/modelo/VerificacoesNota.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeView>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ControlesNota;

// Step 2 of the invoice form: the note's items and their shares of the charges.

void frmLanNF::montaItens()
{
    fraItens = Nomeado(new QGroupBox(u"ITENS"_s), u"fraItens"_s);
    txtProduto = Caixa(u"txtProduto"_s);
    // The code, description and value boxes are disabled because code fills them: the search
    // writes the product, its textChanged handler the description, and calculaValorItem the value.
    txtProduto->setEnabled(false);
    txtProdutoDescricao = Caixa(u"txtProdutoDescricao"_s);
    txtProdutoDescricao->setEnabled(false);
    txtQuantidade = Caixa(u"txtQuantidade"_s);
    txtPreco = Caixa(u"txtPreco"_s);
    txtValorMercadoria = Caixa(u"txtValorMercadoria"_s);
    txtValorMercadoria->setEnabled(false);
    txtDescontoTotalItem = Caixa(u"txtDescontoTotalItem"_s);
    cmdBuscaProduto = Botao(u"cmdBuscaProduto"_s, u"..."_s);
    cmdEtapa2NovoItem = Botao(u"cmdEtapa2NovoItem"_s, u"Novo item"_s);
    cmdIncluirProduto = Botao(u"cmdIncluirProduto"_s, u"Incluir Produto/Serviços"_s);
    cmdRetornar2 = Botao(u"cmdRetornar2"_s, u"Retornar"_s);
    cmdAvancar2 = Botao(u"cmdAvancar2"_s, u"Avançar"_s);
    // These two helpers turn a pointer to a Centavos member into a column's text function. The
    // first reads the item's own figures, the second the parallel set in paraTributos that the tax
    // bases are proposed from.
    const auto valor = [](Centavos ItemNota::*campo) {
        return [campo](const ItemNota& i, int) { return TextoCentavos(i.*campo); };
    };
    const auto paraTributos = [](Centavos ItemParaTributo::*campo) {
        return [campo](const ItemNota& i, int) { return TextoCentavos(i.paraTributos.*campo); };
    };
    // The model works on nota_.itens itself, not on a copy, so code that edits the items directly
    // has to tell the model afterwards, as reparteEncargos does.
    itens_ = new ModeloItensNota(
        nota_.itens,
        {{u"Produto"_s, [](const ItemNota& i, int) { return i.produto; }},
         {u"Produto"_s, [this](const ItemNota& i, int) { return descricoes_.value(i.produto); }},
         {u"CST"_s, [](const ItemNota& i, int) { return i.cst; }},
         {u"CST"_s, [](const ItemNota&, int) { return QString(); }},
         {u"Quantidade"_s,
          [](const ItemNota& i, int) { return TextoDecimais(i.quantidade, DecimaisQuantidade); }},
         {u"Preço"_s, [](const ItemNota& i, int) { return TextoDecimais(i.preco, DecimaisPreco); }},
         {u"Valor Mercadoria"_s, paraTributos(&ItemParaTributo::valor)},
         {u"Desconto total no item"_s, valor(&ItemNota::desconto)},
         {u"Valor do frete"_s, valor(&ItemNota::frete)},
         {u"Valor despesas acessórias"_s, valor(&ItemNota::despesas)},
         {u"Valor do seguro"_s, valor(&ItemNota::seguro)},
         {u"Valor do Frete"_s, paraTributos(&ItemParaTributo::frete)},
         {u"Valor das despesas acessórias"_s, paraTributos(&ItemParaTributo::despesas)},
         {u"Valor do seguro"_s, paraTributos(&ItemParaTributo::seguro)},
         {u"Desconto"_s, paraTributos(&ItemParaTributo::desconto)}},
        this);
    using namespace ColunaItem;
    // Columns are hidden by the ColunaItem constants, so inserting or moving a column in the list
    // above means changing those constants too. The base figures stay hidden in every variant; the
    // item's own shares show only where colunasDosEncargos is set.
    QList<int> ocultas{Codigo, CodCST, CST, FreteBase, DespesasBase, SeguroBase, DescontoBase};
    if (!variante_.colunasDosEncargos)
        ocultas << Desconto << Frete << Despesas << Seguro;
    lvwItens = Lista(u"lvwItens"_s, itens_, ocultas);
    tlbMenuItens = Nomeado(new QToolBar, u"tlbMenuItens"_s);
    connect(AcaoDaBarra(tlbMenuItens, u"Adicionar"_s), &QAction::triggered, this,
            Protegido([this] { IncluiItem(); }));
    connect(AcaoDaBarra(tlbMenuItens, u"Alterar"_s), &QAction::triggered, this,
            Protegido([this] { CarregaItemSelecionado(); }));
    tlbMenuItens->addSeparator();

    auto* grade = new QGridLayout(fraItens);
    const QList<std::pair<QString, QWidget*>> topo{
        {u"Produto"_s, txtProduto},
        {u"Descrição"_s, txtProdutoDescricao},
        {QString(), cmdIncluirProduto},
        {u"Quantidade"_s, txtQuantidade},
        {variante_.valorMercadorias ? u"Preço"_s : u"Preço Unitário"_s, txtPreco},
        {u"Desconto Total"_s, txtDescontoTotalItem},
        {u"Valor Mercadoria"_s, txtValorMercadoria}};
    // The search button takes an extra column right after the product box, so the seven entries
    // fill columns 0 to 7 and coluna ends at 8. The toolbar and the list then span 8 columns, and
    // the last two buttons land in columns 6 and 7.
    int coluna = 0;
    for (const auto& [rotulo, w] : topo) {
        grade->addWidget(new QLabel(rotulo), 0, coluna);
        grade->addWidget(w, 1, coluna);
        if (w == txtProduto)
            grade->addWidget(cmdBuscaProduto, 1, ++coluna);
        ++coluna;
    }
    if (!variante_.descontoDoItem)
        txtDescontoTotalItem->hide();
    grade->addWidget(tlbMenuItens, 2, 0, 1, coluna);
    grade->addWidget(lvwItens, 3, 0, 1, coluna);
    grade->addWidget(cmdRetornar2, 4, 0);
    grade->addWidget(cmdEtapa2NovoItem, 4, coluna - 2);
    grade->addWidget(cmdAvancar2, 4, coluna - 1);

    connect(cmdBuscaProduto, &QPushButton::clicked, this,
            Protegido([this] { buscaProduto(variante_.itensSimples); }));
    // Unlike the search button beside the product, this always passes true: inactive shared
    // products are listed too and the focus is not sent to the quantity box. The CST left from an
    // altered item is cleared first.
    connect(cmdEtapa2NovoItem, &QPushButton::clicked, this, Protegido([this] {
                txtCST->clear();
                buscaProduto(true);
            }));
    connect(cmdIncluirProduto, &QPushButton::clicked, this, Protegido([] {
                if (QWidget* j = CriaJanelaDisponivel(u"frmCadProdutos"_s))
                    MostraJanela(j, true);
            }));
    connect(cmdRetornar2, &QPushButton::clicked, this, Protegido([this] { mostraEtapa(1); }));
    connect(cmdAvancar2, &QPushButton::clicked, this, Protegido([this] { avancaItens(); }));
    // textChanged also fires when code sets the text, so the search and CarregaItemSelecionado get
    // the description filled without asking for it. Clearing first leaves no old description
    // beside an emptied code.
    connect(txtProduto, &QLineEdit::textChanged, this, Protegido([this] {
                txtProdutoDescricao->clear();
                if (!txtProduto->text().isEmpty())
                    txtProdutoDescricao->setText(
                        ValorSQL(ConexaoBanco,
                                 u"SELECT DsProduto FROM CInProduto WHERE CdProduto = ?"_s,
                                 {txtProduto->text()})
                            .toString());
            }));
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtDescontoTotalItem})
        connect(c, &QLineEdit::textChanged, this, Protegido([this, c] {
                    // In the itensSimples variant, unreadable text in the quantity or price
                    // becomes 0 at once. That setText fires this same handler again, and the
                    // nested call does the calculation, hence the return.
                    if (variante_.itensSimples && c != txtDescontoTotalItem &&
                        !LeValorDaCaixa(c->text(),
                                        c == txtPreco ? DecimaisPreco : DecimaisQuantidade)) {
                        c->setText(u"0"_s);
                        return;
                    }
                    calculaValorItem(c);
                }));
}

namespace {

// A quantity or price box's figure: the stored one while the box keeps the text "Alterar" wrote.
template <class Carregado>
std::optional<double> ValorDaCaixa(const QLineEdit* caixa, int decimais,
                                   const std::optional<Carregado>& carregado)
{
    // Text is compared, not numbers: a figure stored with more decimals than the box shows is
    // still used in full while its text is untouched. Any other text is read as typed. The
    // template needs only the members texto and valor.
    if (carregado && caixa->text() == carregado->texto)
        return carregado->valor;
    return LeValorDaCaixa(caixa->text(), decimais);
}

} // namespace

// The flag widens only the shared products, those with CodEmpresa 0, to include the ones whose
// Situacao is not true. The company's own products are listed whatever their Situacao.
void frmLanNF::buscaProduto(bool compartilhadosInativos)
{
    CarregaBuscaGenerica(ConexaoBanco, u"CdProduto, DsProduto"_s,
                         compartilhadosInativos
                             ? u"CodEmpresa = ? OR CodEmpresa = 0"_s
                             : u"CodEmpresa = ? OR (CodEmpresa = 0 AND Situacao = TRUE)"_s,
                         u"NUso, DsProduto COLLATE portugues"_s, u"CInProduto"_s, u"Produtos"_s, 6,
                         {CodEmpresaAtual});
    // The search hands its result back through the global CodigoSelecionado, and writing it to the
    // box triggers the description lookup.
    txtProduto->setText(CodigoSelecionado);
    if (!compartilhadosInativos)
        txtQuantidade->setFocus();
    // Use is counted only when a code is present; NUso is also the first sort key of the search
    // above.
    if (!txtProduto->text().isEmpty())
        contaUso(u"CInProduto"_s, u"CdProduto"_s, txtProduto->text());
}

// The item's value: quantity × price − the item's own discount (an empty discount is 0). Boxes
// that hold no amount leave the value as it was; a value beyond the largest amount empties it.
void frmLanNF::calculaValorItem(QLineEdit*)
{
    // For example, quantity 3, price 10.00 and discount 5.00 give 25.00. The sender argument is
    // ignored, since all three boxes are read each time.
    const auto q = ValorDaCaixa(txtQuantidade, DecimaisQuantidade, quantidadeCarregada_);
    const auto p = ValorDaCaixa(txtPreco, DecimaisPreco, precoCarregado_);
    const QString d = txtDescontoTotalItem->text();
    const auto desconto = d.isEmpty() ? std::optional<double>(0) : LeValorDaCaixa(d, 2);
    if (!q || !p || !desconto)
        return;
    // The limit is tested in floating point, before anything is converted to whole centavos: 2.5 ×
    // 10.00 is compared as 2500. The test uses the amount before the discount. The emptied value
    // box then makes IncluiItem refuse the item.
    if (std::abs(*q * *p) * 100 > double(MaiorValorCentavos)) {
        txtValorMercadoria->clear();
        return;
    }
    txtValorMercadoria->setText(TextoCentavos(ValorFinalItem(*q, *p, CentavosDoValor(*desconto))));
}

// Caches the description for the list's second column, which reads descricoes_ and shows blank for
// a code not in it. Calling again for the same product replaces the entry.
void frmLanNF::leDescricao(const QString& produto)
{
    descricoes_[produto] =
        ValorSQL(ConexaoBanco, u"SELECT DsProduto FROM CInProduto WHERE CdProduto = ?"_s, {produto})
            .toString();
}

// All refusals come before the first change to the note, so a refused item leaves the list, the
// shares and the boxes as they were.
void frmLanNF::IncluiItem()
{
    const auto aviso = [](const QString& texto, IconeMensagem icone = IconeMensagem::Exclamacao) {
        Mensagem(texto, BotoesMensagem::Ok, icone, Aviso());
    };
    const QString produto = txtProduto->text();
    if (produto.isEmpty())
        return aviso(u"O produto deve ser informado!"_s);
    // The update twin, whose value is its item's alone, refuses any value that reads zero.
    if (txtValorMercadoria->text().isEmpty() || txtValorMercadoria->text() == u"0"_s ||
        (variante_.itensSimples && CentavosDaCaixa(txtValorMercadoria) == 0))
        return aviso(u"O valor da mercadoria deve ser informado!"_s);
    // Unreadable text counts as 0 here and is refused together with zero and negative quantities;
    // the price below gets separate messages for empty, unreadable and negative.
    const double quantidade =
        ValorDaCaixa(txtQuantidade, DecimaisQuantidade, quantidadeCarregada_).value_or(0);
    if (quantidade <= 0)
        return aviso(u"A quantidade da mercadoria deve ser informada!"_s);
    if (txtPreco->text().trimmed().isEmpty())
        return aviso(u"O preço da mercadoria deve ser informado!"_s);
    const std::optional<double> precoLido = ValorDaCaixa(txtPreco, DecimaisPreco, precoCarregado_);
    if (!precoLido)
        return aviso(u"O preço da mercadoria não é um valor válido!"_s);
    if (*precoLido < 0)
        return aviso(u"O preço da mercadoria não pode ser negativo!"_s);
    // A product may appear only once in the note. An item being altered passes because
    // CarregaItemSelecionado has already taken its row out.
    for (const ItemNota& i : std::as_const(nota_.itens))
        if (i.produto == produto)
            return aviso(u"Você já adicionou este item"_s, IconeMensagem::Informacao);
    const double preco = *precoLido;
    const Centavos descontoItem =
        variante_.descontoDoItem ? CentavosDaCaixa(txtDescontoTotalItem) : 0;
    const Centavos valor = CentavosDaCaixa(txtValorMercadoria);
    // The charges are tested before the item is appended, and only in variants that share them as
    // items are added. reparteEncargos repeats the test but gives up silently, so the message has
    // to come from here.
    if (variante_.partilhaEncargos)
        if (const std::optional<RecusaPartilha> recusa = RecusaDosEncargos(encargos()))
            return aviso(*recusa == RecusaPartilha::EncargoNegativo
                             ? u"Frete, descontos, despesas acessórias e seguro não podem ser "
                               u"negativos."_s
                             : u"Não é possível repartir frete, despesas, seguro e descontos "
                               u"pelos itens: o total da nota, menos esses valores, não é maior "
                               u"que zero."_s);
    ItemNota item;
    item.produto = produto;
    item.quantidade = quantidade;
    item.preco = preco;
    item.desconto = descontoItem;
    // The value and the discount are each kept twice. Sharing overwrites valor and desconto but
    // always starts from digitado and descontoProprio; without that second copy, each new item
    // would pile shares on top of earlier shares.
    item.paraTributos.valor = item.paraTributos.digitado = valor;
    item.paraTributos.desconto = item.paraTributos.descontoProprio = descontoItem;
    leDescricao(produto);
    itens_->acrescenta(item);
    reparteEncargos();
    txtCST->clear();
    // The loaded figures must be dropped, or a later item whose typed text happened to match would
    // silently take the old item's hidden decimals.
    quantidadeCarregada_.reset();
    precoCarregado_.reset();
    // Clearing the quantity and the price fires calculaValorItem, so the value box comes last and
    // ends up empty whatever that calculation did.
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtValorMercadoria})
        c->clear();
    if (variante_.descontoDoItem)
        txtDescontoTotalItem->setText(u"0"_s);
    // The next item starts at its product's lookup, which Enter opens.
    if (cmdBuscaProduto->isEnabled())
        cmdBuscaProduto->setFocus(Qt::TabFocusReason);
}

void frmLanNF::CarregaItemSelecionado()
{
    const int linha = Selecionada(lvwItens);
    if (linha < 0)
        return;
    // A copy is needed, not a reference: the row is removed below while the product code is still
    // used to find its tax rows.
    const ItemNota item = nota_.itens[linha];
    txtProduto->setText(item.produto);
    txtCST->setText(item.cst);
    // The boxes take the stored figures, never a list's rounded text; left as written, they
    // keep the stored figures' every decimal.
    quantidadeCarregada_ =
        ValorCarregado{TextoDaCaixa(item.quantidade, DecimaisQuantidade), item.quantidade};
    // Both loaded figures are set before either box is written, because each setText runs
    // calculaValorItem, which looks them up.
    precoCarregado_ = ValorCarregado{TextoDaCaixa(item.preco, DecimaisPreco), item.preco};
    txtQuantidade->setText(quantidadeCarregada_->texto);
    txtPreco->setText(precoCarregado_->texto);
    itens_->remove(linha);
    // The item's taxes go with it; they are entered again for the item added back. The other
    // rows keep their own items, now one place up past it.
    tributos_->removeSe([&](const TributoItem& t) { return t.doItem(linha, item.produto); });
    // Removing row 1 of four turns tax rows of items 2 and 3 into 1 and 2. This must follow the
    // removal above, which still matches on the old position.
    for (TributoItem& t : nota_.tributos)
        if (t.item > linha)
            --t.item;
    reparteEncargos();
}

// The note's charges shared again over the items listed, so that each charge's parts add to
// it: stored items keep their shares of a charge left as stored, and a charge typed over since
// the load is shared again over them all (the update twin's items, which take no shares as they
// are added, too). An item's tax rows follow its shares: a base that was the one proposed from
// the old shares becomes the one proposed from the new, and a tax worked out from it is worked
// out again.
void frmLanNF::reparteEncargos()
{
    const EncargosNota e = encargos();
    // Without stored charges mudou is false, and the sharing then depends on the variant and on
    // the charges being accepted.
    const bool mudou =
        encargosGuardados_ &&
        (e.desconto != encargosGuardados_->desconto || e.frete != encargosGuardados_->frete ||
         e.despesas != encargosGuardados_->despesas || e.seguro != encargosGuardados_->seguro);
    // The split goes by the items' weights alone: a charge typed over is shared whatever the
    // base the adding of items asks for.
    if (nota_.itens.isEmpty() || (!mudou && (!variante_.partilhaEncargos || RecusaDosEncargos(e))))
        return;
    // Each item enters with its typed value and its own discount, not with the results of the
    // previous sharing, so repeated runs do not accumulate.
    QList<ItemAPartilhar> aPartilhar;
    for (const ItemNota& i : std::as_const(nota_.itens)) {
        const ItemParaTributo& t = i.paraTributos;
        aPartilhar << ItemAPartilhar{i.quantidade, i.preco, t.digitado, t.descontoProprio,
                                     t.guardada};
    }
    const QList<PartilhaItem> partes = PartilhaEncargos(e, aPartilhar, encargosGuardados_);
    // The parts come back in the items' order, so index k links the item, its part and, through
    // doItem, its tax rows.
    for (qsizetype k = 0; k < nota_.itens.size(); ++k) {
        ItemNota& i = nota_.itens[k];
        PartilhaItem p = partes[k];
        // In this variant the item's own expenses and insurance take the shares worked out for the
        // tax bases; freight keeps its separate figure. It must happen before the comparison
        // below, which is made against the stored, already replaced figures.
        if (variante_.encargosPorQuantidade) {
            p.despesas = p.despesasBase;
            p.seguro = p.seguroBase;
        }
        ItemParaTributo& agora = i.paraTributos;
        // An item whose shares did not move is skipped, which leaves its tax rows untouched as
        // well.
        if (p == PartilhaItem{agora.valor, i.desconto, i.frete, i.despesas, i.seguro, agora.frete,
                              agora.despesas, agora.seguro})
            continue;
        i.desconto = p.desconto;
        i.frete = p.frete;
        i.despesas = p.despesas;
        i.seguro = p.seguro;
        // The update twin's tax rows take their parts of the charges at its save; the item's
        // value after its discount follows the discount.
        if (!variante_.partilhaEncargos) {
            for (TributoItem& t : nota_.tributos)
                if (t.doItem(int(k), i.produto))
                    t.valorFinalItem = ValorFinalItem(i.quantidade, i.preco, i.desconto);
            continue;
        }
        // The old figures are kept because the test below must know what base would have been
        // proposed before this change.
        const ItemParaTributo antes = agora;
        agora.valor = p.valor;
        agora.frete = p.freteBase;
        agora.despesas = p.despesasBase;
        agora.seguro = p.seguroBase;
        agora.desconto = p.desconto;
        for (TributoItem& t : nota_.tributos) {
            if (!t.doItem(int(k), i.produto))
                continue;
            const Centavos proposta = BaseProposta(t.tributo, t.base, agora);
            // If the old shares proposed 100.00 and the new ones propose 110.00, a base of 100.00
            // becomes 110.00, while a typed 90.00 stays.
            if (t.baseCalculo == BaseProposta(t.tributo, t.base, antes) &&
                t.baseCalculo != proposta) {
                // A tax the user typed stays as typed.
                const auto imposto = [&t](Centavos base) {
                    return CstSemImposto(t.tributo, t.cst)
                               ? 0
                               : ValorDoTributo(base, t.reducao, t.aliquota);
                };
                // With a rate of 18% and no reduction, a tax of 18.00 on 100.00 becomes 19.80 on
                // 110.00, but a typed 17.50 is kept. The comparison needs the old base, so
                // baseCalculo is replaced only afterwards.
                if (t.valorDeclarado && t.valor == imposto(t.baseCalculo))
                    t.valor = imposto(proposta);
                t.baseCalculo = proposta;
            }
            // These copies follow the item even when the base was typed by the user and stays.
            t.valorFinalItem = ValorFinalItem(i.quantidade, i.preco, i.desconto);
            t.frete = agora.frete;
            t.despesas = agora.despesas;
            t.seguro = agora.seguro;
            t.desconto = agora.desconto;
        }
    }
    // The loop wrote to the items and tax rows directly, so both lists are told once, after
    // everything agrees.
    itens_->mudouTudo();
    tributos_->mudouTudo();
}

void frmLanNF::avancaItens()
{
    if (nota_.itens.isEmpty()) {
        Mensagem(u"Você deve ao menos adicionar um produto/serviço na nota"_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso());
        return;
    }
    mostraEtapa(3);
    // -1 means no item is chosen for the taxes, so a choice from an earlier visit does not carry
    // over to a list that may have changed.
    itemDosTributos_ = -1;
    // A single item is chosen for the user. With several, none is chosen yet and saving is
    // switched off.
    if (nota_.itens.size() == 1) {
        escolheItemDosTributos(0);
    } else {
        cmdSalvar->setEnabled(false);
    }
}
