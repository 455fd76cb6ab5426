/*
 * Builds the tax step of the invoice form and turns what the user enters there into tax rows of
 * the note. Choosing an item, a tribute, a base or a CST sends text into the boxes, and their
 * textChanged signals drive the mudaX methods, which propose a calculation base and work the tax
 * out again. IncluiTributo then checks the boxes and adds a row, while CarregaTributoSelecionado
 * takes a row back into the boxes for editing. Three fields carry the state between these calls:
 * itemDosTributos_ is the item row being worked on, impostoDigitado_ protects a tax typed by hand,
 * and codItem_ remembers a product marked as having several taxes. montaTributos has to run before
 * montaTeclasTributos, which puts key filters on the boxes it creates.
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
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace ControlesNota;

// Step 3 of the invoice form: the taxes of each item.

void frmLanNF::montaTributos()
{
    fraTribs = Nomeado(new QGroupBox(u"Tributos"_s), u"fraTribs"_s);
    {
        using namespace ColunaItem;
        // Hidden columns stay in the model, so code can still address them by position; variants
        // without charge columns hide the four charge bases as well.
        QList<int> ocultas{Codigo, CodCST, CST, Desconto, Frete, Despesas, Seguro};
        if (!variante_.colunasDosEncargos)
            ocultas << FreteBase << DespesasBase << SeguroBase << DescontoBase;
        lvwTribsItens = Lista(u"lvwTribsItens"_s, itens_, ocultas);
    }
    const auto texto = [](QString TributoItem::*campo) {
        return [campo](const TributoItem& t, int) { return t.*campo; };
    };
    const auto valor = [](Centavos TributoItem::*campo) {
        return [campo](const TributoItem& t, int) { return TextoCentavos(t.*campo); };
    };
    // Column order matters: the hidden columns below are picked by their ColunaTributo positions,
    // so a column inserted here needs the same place there. The first Produto column holds the
    // product code and the second the description looked up from it. Codigo is not stored
    // anywhere; it is the row position plus one, so it changes when an earlier row is removed.
    tributos_ = new ModeloTributosNota(
        nota_.tributos,
        {{u"Codigo"_s, [](const TributoItem&, int linha) { return QString::number(linha + 1); }},
         {u"Produto"_s, texto(&TributoItem::produto)},
         {u"Produto"_s, [this](const TributoItem& t, int) { return descricoes_.value(t.produto); }},
         {u"Tributo"_s, texto(&TributoItem::tributo)},
         {u"CFOP"_s, texto(&TributoItem::cfop)},
         {u"Base"_s, texto(&TributoItem::base)},
         {u"Alíquota"_s, [](const TributoItem& t, int) { return TextoNumero(t.aliquota); }},
         {u"Redução Base"_s, valor(&TributoItem::reducao)},
         {u"Base Cálculo"_s, valor(&TributoItem::baseCalculo)},
         // The tax the row states, a stated 0 included; empty where it states none.
         {u"Valor Tributo"_s,
          [](const TributoItem& t, int) {
              return t.valorDeclarado ? TextoCentavos(t.valor) : QString();
          }},
         {u"CST- ISS"_s, texto(&TributoItem::cstISS)},
         {u"CFPS"_s, texto(&TributoItem::cfps)},
         {u"CST - ICMS/IPI"_s, texto(&TributoItem::cst)},
         {u"ICMS_IPI"_s,
          [](const TributoItem& t, int) { return t.variosImpostos ? u"2"_s : u"1"_s; }},
         {u"Valor do item com desconto"_s, valor(&TributoItem::valorFinalItem)},
         {u"Valor do Frete"_s, valor(&TributoItem::frete)},
         {u"Valor das despesas acessórias"_s, valor(&TributoItem::despesas)},
         {u"Valor do seguro"_s, valor(&TributoItem::seguro)},
         {u"Valor do desconto"_s, valor(&TributoItem::desconto)}},
        this);
    {
        using namespace ColunaTributo;
        QList<int> ocultas{Numero, Produto, VariosImpostos};
        if (!variante_.colunasDosEncargos)
            ocultas << ValorFinal << Frete << Despesas << Seguro << Desconto;
        lvwTribs = Lista(u"lvwTribs"_s, tributos_, ocultas);
    }
    txtTributo = Caixa(u"txtTributo"_s, 5);
    txtBase = Caixa(u"txtBase"_s, 1);
    txtAliquota = Caixa(u"txtAliquota"_s);
    txtReducaoBase = Caixa(u"txtReducaoBase"_s);
    txtReducaoBase->setText(u"0"_s);
    txtReducaoBase->setEnabled(false);
    txtBaseCalculo = Caixa(u"txtBaseCalculo"_s);
    // The tax the row states: worked out on its base and rate (0 under a CST that owes none)
    // until the user types it; left empty, the row states no tax.
    txtValorTributo = Caixa(u"txtValorTributo"_s);
    txtCST = Caixa(u"txtCST"_s, 3);
    // The CST box opens when mudaTributo sees ICMS or IPI, the two tributes that take one here.
    txtCST->setEnabled(false);
    cmdBuscaTributo = Botao(u"cmdBuscaTributo"_s, u"..."_s);
    cmdBuscaCFOP = Botao(u"cmdBuscaCFOP"_s, u"..."_s);
    cmdBase1 = Botao(u"cmdBase1"_s, u"1"_s);
    cmdBase2 = Botao(u"cmdBase2"_s, u"2"_s);
    cmdBase3 = Botao(u"cmdBase3"_s, u"3"_s);
    cmdBuscaBase = Botao(u"cmdBuscaBase"_s, u"..."_s);
    cmdBuscaCST = Botao(u"cmdBuscaCST"_s, u"..."_s);
    cmdRetornar3 = Botao(u"cmdRetornar3"_s, u" Retornar"_s);
    cmdNovoItem = Botao(u"cmdNovoItem"_s, u"Novo item"_s);
    cmdSalvar = Botao(u"cmdSalvar"_s, variante_.botaoSalvar);
    lblBase1 = Rotulo(u"lblBase1"_s, u"Base 1"_s);
    lblBase2 = Rotulo(u"lblBase2"_s, u"Base 2"_s);
    lblBase3 = Rotulo(u"lblBase3"_s, u"Base 3"_s);
    lblCST = Rotulo(u"lblCST"_s, u"CST"_s);
    lblValorTotItem = Rotulo(u"lblValorTotItem"_s, u"Valor total do item com desconto"_s);
    opt1 = Nomeado(new QRadioButton(u"1"_s), u"opt1"_s);
    opt2 = Nomeado(new QRadioButton(u"2"_s), u"opt2"_s);
    opt1->setChecked(true);
    tlbMenuTribs = Nomeado(new QToolBar, u"tlbMenuTribs"_s);
    connect(AcaoDaBarra(tlbMenuTribs, u"Adicionar"_s), &QAction::triggered, this,
            Protegido([this] { IncluiTributo(); }));
    connect(AcaoDaBarra(tlbMenuTribs, u"Alterar"_s), &QAction::triggered, this,
            Protegido([this] { CarregaTributoSelecionado(); }));
    tlbMenuTribs->addSeparator();

    auto* grade = new QGridLayout(fraTribs);
    grade->addWidget(new QLabel(u"Itens"_s), 0, 0);
    grade->addWidget(lvwTribsItens, 1, 0, 1, 8);
    const QList<std::pair<QString, QWidget*>> caixas{
        {u"Tributo"_s, txtTributo},          {u"Base"_s, txtBase},
        {u"Alíquota"_s, txtAliquota},        {u"Redução Base"_s, txtReducaoBase},
        {u"Base Cálculo"_s, txtBaseCalculo}, {u"Valor Tributo"_s, txtValorTributo}};
    int coluna = 0;
    for (const auto& [rotulo, w] : caixas) {
        grade->addWidget(new QLabel(rotulo), 2, coluna);
        grade->addWidget(w, 3, coluna++);
    }
    // The six boxes above leave coluna at 6, so the CST goes in column 6 and its search button in
    // column 7, the last of the eight columns the tables span. A seventh box in the list would
    // push the button outside that span.
    grade->addWidget(lblCST, 2, coluna);
    grade->addWidget(txtCST, 3, coluna);
    grade->addWidget(cmdBuscaCST, 3, coluna + 1);
    auto* botoes = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdBuscaTributo, cmdBuscaBase, cmdBase1, lblBase1,
                                         cmdBase2, lblBase2, cmdBase3, lblBase3})
        botoes->addWidget(w);
    if (variante_.valorMercadorias) {
        botoes->addWidget(new QLabel(u"CFOP"_s));
        botoes->addWidget(txtCfop);
        botoes->addWidget(cmdBuscaCFOP);
        // Typing is blocked here, so the user picks the CFOP through cmdBuscaCFOP. The base
        // shortcuts are hidden in this variant, but txtBase still accepts 1, 2 or 3.
        // lblValorTotItem joins the grid further down and still stays hidden, because Qt keeps an
        // explicit hide() when a widget is put into a layout.
        txtCfop->setReadOnly(true);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdBase1, cmdBase2, cmdBase3, lblBase1,
                                                          lblBase2, lblBase3, lblValorTotItem})
            w->hide();
    } else {
        cmdBuscaCFOP->hide();
    }
    grade->addLayout(botoes, 4, 0, 1, 8);
    auto* pergunta = Nomeado(new QGroupBox(u"Este item possui mais de um imposto?"_s), u"Frame2"_s);
    auto* lp = new QHBoxLayout(pergunta);
    lp->addWidget(opt1);
    lp->addWidget(opt2);
    grade->addWidget(pergunta, 5, 0, 1, 3);
    grade->addWidget(lblValorTotItem, 5, 3, 1, 3);
    grade->addWidget(tlbMenuTribs, 6, 0, 1, 8);
    grade->addWidget(lvwTribs, 7, 0, 1, 8);
    if (!variante_.valorMercadorias)
        grade->addWidget(
            new QLabel(u" - Serão incluídos AUTOMATICAMENTE no valor do imposto "
                       u"calculado: Frete, Seguros e Despesas acessórias, se houver."_s),
            8, 0, 1, 8);
    grade->addWidget(cmdRetornar3, 9, 0);
    grade->addWidget(cmdNovoItem, 9, 6);
    grade->addWidget(cmdSalvar, 9, 7);

    // The item whose tax is being formed, clicked again, keeps what the user typed for it.
    connect(lvwTribsItens, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (i.row() != itemDosTributos_)
            escolheItemDosTributos(i.row());
    });
    // Enter chooses the item the arrows reached, as a click does, so taxes are worked from the
    // keys alone.
    Teclas(lvwTribsItens).tecla(Qt::Key_Return, [this] {
        const int linha = lvwTribsItens->currentIndex().row();
        if (linha >= 0 && linha != itemDosTributos_)
            escolheItemDosTributos(linha);
    });
    // The shortcuts only write the digit; mudaBase does the rest through textChanged. QLineEdit
    // emits that signal only when the text differs, so pressing the button of the current base
    // leaves the other boxes as they are.
    connect(cmdBase1, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"1"_s); }));
    connect(cmdBase2, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"2"_s); }));
    connect(cmdBase3, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"3"_s); }));
    connect(cmdBuscaBase, &QPushButton::clicked, this, Protegido([this] {
                // The list of bases depends on the direction: index 0 searches BASE and index 1
                // searches BASEDEB. With no direction chosen the index is -1 and there is no list
                // to offer.
                const int d = cboEntradaSaida->currentIndex();
                if (d != 0 && d != 1)
                    return;
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"SqDominio"_s, u"CGeDominio"_s, u"Base"_s, 11,
                                     {d == 0 ? u"BASE"_s : u"BASEDEB"_s});
                txtBase->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaTributo, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"DsEscolha COLLATE portugues"_s, u"CGeDominio"_s,
                                     u"Tributos"_s, 11, {u"TRIBUTOS"_s});
                txtTributo->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaCST, &QPushButton::clicked, this, Protegido([this] {
                const QString t = txtTributo->text();
                if (t != u"ICMS"_s && t != u"IPI"_s)
                    return;
                const bool icms = t == u"ICMS"_s;
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"CdEscolha"_s, u"CGeDominio"_s,
                                     icms ? u"CST - ICMS"_s : u"CST - IPI"_s, 11,
                                     {icms ? u"CST"_s : u"CST_IPI"_s});
                txtCST->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaCFOP, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"codigo, descricao, NUso"_s, QString(),
                                     u"NUso, codigo"_s, u"cfop"_s, u"CFOP"_s, 12);
                txtCfop->setText(CodigoSelecionado);
                // An empty or non-numeric code fails the conversion and counts no use.
                bool ok = false;
                const int cfop = CodigoSelecionado.toInt(&ok);
                if (ok)
                    ContaUso(ConexaoBanco, u"cfop"_s, cfop);
            }));
    connect(txtCfop, &QLineEdit::textChanged, this, Protegido([this] {
                // A lone 0 expands to 0000 at once. The setText call fires this handler again, but
                // the second run sees 0000 and stops.
                if (txtCfop->text() == u"0"_s)
                    txtCfop->setText(u"0000"_s);
            }));
    // This runs at each letter, and also when a search or a loaded row fills the box. While the
    // user types I, IC, ICM nothing happens; at ICMS mudaTributo acts.
    connect(txtTributo, &QLineEdit::textChanged, this, Protegido([this] { mudaTributo(); }));
    // A partial name is legitimate while typing, so the check waits until the box is left. Simple
    // variants accept other tribute names and skip it.
    connect(txtTributo, &QLineEdit::editingFinished, this, Protegido([this] {
                const QString t = txtTributo->text();
                if (variante_.tributosSimples)
                    return;
                if (!t.isEmpty() && t != u"ICMS"_s && t != u"IPI"_s && t != u"ISSQN"_s) {
                    Mensagem(u"Informe um tributo corretamente"_s, BotoesMensagem::Ok,
                             IconeMensagem::Informacao, u"Aviso!"_s);
                    txtTributo->clear();
                }
            }));
    connect(txtBase, &QLineEdit::textChanged, this, Protegido([this] { mudaBase(); }));
    connect(txtCST, &QLineEdit::textChanged, this, Protegido([this] { mudaCST(); }));
    for (QLineEdit* c : {txtAliquota, txtBaseCalculo, txtReducaoBase})
        connect(c, &QLineEdit::textChanged, this, Protegido([this, c] {
                    // Unreadable text becomes 0, and that setText runs the handler again with a
                    // readable value, so the calculation happens in the nested run and this one
                    // can return.
                    if (!LeNumero(c->text())) {
                        c->setText(u"0"_s);
                        return;
                    }
                    if (variante_.tributosSimples || !nota_.itens.isEmpty())
                        calculaValorTributo();
                    // The base is rewritten in cents format on each change. The nested runs end
                    // once the formatted text equals what is already in the box, since an
                    // unchanged text emits no signal.
                    if (variante_.tributosSimples && c == txtBaseCalculo)
                        c->setText(TextoCentavos(LeValorDigitado(c->text()).value_or(0)));
                }));
    connect(txtReducaoBase, &QLineEdit::editingFinished, this, Protegido([this] {
                if (!LeNumero(txtReducaoBase->text()))
                    txtReducaoBase->setText(u"0"_s);
                calculaValorTributo();
            }));
    connect(txtAliquota, &QLineEdit::editingFinished, this, Protegido([this] {
                // The rate is read as an amount in cents and written back in the same format, so
                // it shows two decimals once the user leaves the box.
                if (const std::optional<qint64> v = LeValorDigitado(txtAliquota->text()))
                    txtAliquota->setText(TextoCentavos(*v));
            }));
    connect(txtValorTributo, &QLineEdit::textChanged, this, Protegido([this] {
                // Empty is allowed here, unlike in the boxes above, because it means that the row
                // states no tax; turning it into 0 would state a tax of zero.
                if (!txtValorTributo->text().isEmpty() && !LeNumero(txtValorTributo->text()))
                    txtValorTributo->setText(u"0"_s);
            }));
    connect(cmdRetornar3, &QPushButton::clicked, this, Protegido([this] { mostraEtapa(2); }));
    connect(cmdNovoItem, &QPushButton::clicked, this, Protegido([this] {
                mostraEtapa(2);
                // Saving is switched off while the user goes back for another item;
                // escolheItemDosTributos switches it on again once an item is chosen for its
                // taxes.
                cmdSalvar->setEnabled(false);
            }));
    connect(cmdSalvar, &QPushButton::clicked, this, Protegido([this] { salvaPeloBotao(); }));
}

// Installs the key filters. Each filter receives the key code and returns the code to accept,
// possibly changed, or 0 to drop the key. They act on keys only: text written with setText passes
// by them and is handled by the textChanged handlers.
void frmLanNF::montaTeclasTributos()
{
    new MascaraCaixaTexto(txtAliquota, MascaraValorKeyPress);
    new MascaraCaixaTexto(txtBaseCalculo, MascaraValorKeyPress);
    // Any key other than Tab or Enter marks the tax as typed, and calculaValorTributo then leaves
    // it alone. Tab and Enter merely pass through the box. A tax written by the program does not
    // come through here, so it remains open to recalculation.
    MascaraCaixaTexto::valor(txtValorTributo, [this](int tecla) {
        if (tecla != CodigoTecla::Tab && tecla != CodigoTecla::Enter)
            impostoDigitado_ = true;
    });
    new MascaraCaixaTexto(txtBase, [](QLineEdit*, int tecla) {
        return (tecla >= '1' && tecla <= '3') || tecla == 8 ? tecla : 0;
    });
    for (QLineEdit* c : {txtCST, txtCfop})
        new MascaraCaixaTexto(c, [](QLineEdit*, int tecla) {
            return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
        });
    // Letters are turned into capitals as they are typed, because the tribute is compared exactly
    // with ICMS, IPI and ISSQN: "icms" typed by the user arrives as "ICMS".
    new MascaraCaixaTexto(txtTributo, [](QLineEdit*, int tecla) {
        const int maiuscula = QChar(tecla).toUpper().unicode();
        return (maiuscula >= 'A' && maiuscula <= 'Z') || tecla == 8 ? maiuscula : 0;
    });
}

// Adapts the base labels and defaults to the direction of the note: index 0 speaks of credit and
// starts at base 3, index 1 speaks of debit and starts at the variant's own base. With no
// direction chosen nothing changes.
void frmLanNF::mostraBasesDaDirecao()
{
    const int d = cboEntradaSaida->currentIndex();
    if (d != 0 && d != 1)
        return;
    const QString tipo = d == 0 ? u"Crédito"_s : u"Débito"_s;
    lblBase1->setText(u"C/%1 de imposto"_s.arg(tipo));
    lblBase2->setText(u"S/%1 de imposto - Isentas ou não trib."_s.arg(tipo));
    lblBase3->setText(u"S/%1 de imposto - Outras"_s.arg(tipo));
    // The base goes first because a new text runs mudaBase, which may recalculate the tax and
    // enable or disable boxes. The lines below then have the last word on the tax, the rate and
    // the reduction.
    txtBase->setText(d == 0 ? u"3"_s : variante_.baseSaida);
    txtValorTributo->setText(u"0,00"_s);
    txtAliquota->setEnabled(d == 1);
    txtReducaoBase->setEnabled(d == 1);
}

// Starts the tax entry for one item, from a click or from Enter. A row outside the item list is
// ignored, so the caller need not check it.
void frmLanNF::escolheItemDosTributos(int linha)
{
    if (linha < 0 || linha >= nota_.itens.size())
        return;
    lvwTribsItens->setCurrentIndex(itens_->index(linha, ColunaItem::Descricao));
    itemDosTributos_ = linha;
    // This must be cleared before a base is proposed below; otherwise a tax typed for the previous
    // item would block the calculation for this one.
    impostoDigitado_ = false;
    const ItemNota& item = nota_.itens[linha];
    // After product 105 is added with option 2, codItem_ is 105, and choosing any item row of
    // product 105 ticks option 2 and locks option 1. Zero means no such product; the test against
    // it keeps non-numeric codes, which also convert to 0, from matching.
    const bool varios = item.produto.toLongLong() == codItem_ && codItem_ != 0;
    (varios ? opt2 : opt1)->setChecked(true);
    opt1->setEnabled(!varios);
    const QString t = txtTributo->text();
    // Simple variants take the item's value as the calculation base whatever the tribute is. The
    // others propose a base only once a known tribute is in the box; until then mudaTributo will
    // do it.
    if (variante_.tributosSimples)
        txtBaseCalculo->setText(TextoCentavos(item.paraTributos.valor));
    else if (t == u"ICMS"_s || t == u"IPI"_s || t == u"ISSQN"_s)
        propoeBase(false);
    cmdSalvar->setEnabled(true);
}

// Fills the calculation base from the selected item, its tribute and its base code, and shows the
// item's discounted total beside it. It replaces whatever the calculation base held, and does
// nothing without a selected item.
void frmLanNF::propoeBase(bool)
{
    const int linha = Selecionada(lvwTribsItens);
    if (linha < 0)
        return;
    const ItemNota& item = nota_.itens[linha];
    const Centavos base = BaseProposta(txtTributo->text(), txtBase->text(), item.paraTributos);
    // Amounts are kept in whole cents, so 12345 is divided by 100 and shown as the number 123.45.
    txtBaseCalculo->setText(TextoNumero(double(base) / 100));
    lblValorTotItem->setText(
        TextoNumero(double(ValorFinalItem(item.quantidade, item.preco, item.desconto)) / 100));
    // The call is needed even though a new base already triggers the calculation: when the
    // proposed base equals the text in the box no signal is sent, yet the tribute or CST may have
    // changed.
    calculaValorTributo();
}

void frmLanNF::calculaValorTributo()
{
    // A tax the user typed (an empty box included) stays as typed.
    if (impostoDigitado_)
        return;
    const Centavos base = CentavosDaCaixa(txtBaseCalculo);
    const Centavos reducao = CentavosDaCaixa(txtReducaoBase);
    // A rate that cannot be read counts as 0.
    const double aliquota = LeNumero(txtAliquota->text()).value_or(0);
    txtValorTributo->setText(TextoCentavos(CstSemImposto(txtTributo->text(), txtCST->text())
                                               ? 0
                                               : ValorDoTributo(base, reducao, aliquota)));
}

// Reacts to a complete tribute name by setting up the CST and ISS inputs and then, outside the
// simple variants, proposing a base. Any other text, such as a half-typed name, leaves the form
// untouched.
void frmLanNF::mudaTributo()
{
    const QString t = txtTributo->text();
    if (t == u"ISSQN"_s) {
        // The ISS window is modal, so it opens only for a user at the visible form, not while a
        // note is being loaded into it.
        if (!carregando_ && isVisible())
            issDados()->exec();
    } else if (t == u"ICMS"_s || t == u"IPI"_s) {
        delete iss_;
    }
    if (t == u"ICMS"_s || t == u"IPI"_s) {
        txtCST->setEnabled(true);
        cmdBuscaCST->setEnabled(true);
        lblCST->setText(t == u"ICMS"_s ? u"CST - ICMS"_s : u"CST - IPI"_s);
        // ICMS and IPI take their CST from different lists, so the old code cannot be kept.
        // mudaCST is called directly because clearing an already empty box sends no signal, and
        // the reduction box must still follow the new tribute.
        txtCST->clear();
        mudaCST();
    } else if (t == u"ISSQN"_s) {
        txtCST->setEnabled(false);
        cmdBuscaCST->setEnabled(false);
        lblCST->setText(u"CST"_s);
        txtCST->clear();
    } else {
        return;
    }
    if (!variante_.tributosSimples)
        propoeBase(true);
}

// Opens or closes the value boxes according to the base. In simple variants only the reduction is
// affected; in the others base 1 opens reduction, rate and calculation base, while 2 and 3 set
// them to 0 and lock them. An empty base changes none of these locks.
void frmLanNF::mudaBase()
{
    if (variante_.tributosSimples) {
        const QString b = txtBase->text();
        if (b == u"1"_s) {
            txtReducaoBase->setEnabled(true);
        } else if (b == u"2"_s || b == u"3"_s) {
            txtReducaoBase->setText(u"0"_s);
            txtReducaoBase->setEnabled(false);
        }
        return;
    }
    const QString t = txtTributo->text();
    // The proposal comes before the zeroing below, so that under base 2 or 3 the zeros win; in the
    // reverse order the item's value would reappear in a locked box.
    if (t == u"ICMS"_s || t == u"IPI"_s || t == u"ISSQN"_s)
        propoeBase(false);
    const QString b = txtBase->text();
    if (b == u"1"_s) {
        for (QLineEdit* c : {txtReducaoBase, txtAliquota, txtBaseCalculo})
            c->setEnabled(true);
    } else if (b == u"2"_s || b == u"3"_s) {
        for (QLineEdit* c : {txtReducaoBase, txtAliquota, txtBaseCalculo}) {
            c->setText(u"0"_s);
            c->setEnabled(false);
        }
        // If the three boxes already held 0, the loop sent no signal, so the tax is worked out
        // here.
        calculaValorTributo();
    }
}

void frmLanNF::mudaCST()
{
    if (txtTributo->text() == u"ICMS"_s) {
        // Only CSTs in CstsComReducao open the reduction under ICMS, and they also force base 1,
        // which runs mudaBase. With another CST a simple variant empties the base so that the user
        // has to choose it again, while the other variants keep the current one. Under IPI the
        // reduction is open for every CST.
        const bool reduz = CstsComReducao.contains(txtCST->text());
        txtReducaoBase->setEnabled(reduz);
        if (reduz)
            txtBase->setText(u"1"_s);
        else if (variante_.tributosSimples)
            txtBase->clear();
    } else if (txtTributo->text() == u"IPI"_s) {
        txtReducaoBase->setEnabled(true);
    }
    calculaValorTributo();
}

// Checks the boxes in order, stopping with a message at the first one missing, then builds the row
// and adds it. A refusal at any point leaves the tax list unchanged and the entered data in place
// for correction.
void frmLanNF::IncluiTributo()
{
    const auto aviso = [](const QString& texto) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso());
    };
    const int linha = Selecionada(lvwTribsItens);
    if (linha < 0)
        return aviso(u"É necessário selecionar um item!"_s);
    if (txtTributo->text().isEmpty())
        return aviso(u"O tributo deve ser informado!"_s);
    if (txtCfop->text().isEmpty())
        return aviso(u"O CFOP deve ser informado!"_s);
    if (txtBase->text().isEmpty())
        return aviso(u"A Base deve ser informada!"_s);
    if (variante_.tributosSimples) {
        // The twin works the tax value out before its CST check.
        if (!LeNumero(txtReducaoBase->text()))
            txtReducaoBase->setText(u"0"_s);
        if (LeNumero(txtBaseCalculo->text()) && LeNumero(txtAliquota->text()))
            calculaValorTributo();
    }
    if (txtTributo->text() != u"ISSQN"_s && txtCST->text().isEmpty())
        return aviso(u"O CST deve ser informado!"_s);
    const ItemNota& item = nota_.itens[linha];
    const ItemParaTributo& base = item.paraTributos;
    TributoItem t;
    t.produto = item.produto;
    // The item is recorded by its position in nota_.itens, alongside the product code, since two
    // items may carry the same product.
    t.item = linha;
    t.tributo = txtTributo->text();
    t.cfop = txtCfop->text();
    t.base = txtBase->text();
    t.aliquota = LeNumero(txtAliquota->text()).value_or(0);
    t.reducao = CentavosDaCaixa(txtReducaoBase);
    t.baseCalculo = CentavosDaCaixa(txtBaseCalculo);
    // Keeps "no tax stated" apart from "a tax of zero": an empty box gives valorDeclarado false
    // and valor 0, while 0,00 gives true and 0. The table and the reload of the row both rely on
    // this flag.
    t.valorDeclarado = !txtValorTributo->text().trimmed().isEmpty();
    t.valor = t.valorDeclarado ? CentavosDaCaixa(txtValorTributo) : 0;
    t.cstISS = issDados()->txtCSTISS->text();
    t.cfps = issDados()->txtCFPS->text();
    t.cst = txtCST->text();
    t.variosImpostos = opt2->isChecked();
    t.valorFinalItem = ValorFinalItem(item.quantidade, item.preco, item.desconto);
    t.frete = base.frete;
    t.despesas = base.despesas;
    t.seguro = base.seguro;
    t.desconto = base.desconto;
    // The number passed is the position the row would take, counted from 1: with three taxes in
    // the list, the new one is number 4. An empty answer means the row is accepted.
    const QString recusa =
        RecusaTributo(ConexaoBanco, direcao(), t, int(nota_.tributos.size()) + 1);
    if (!recusa.isEmpty())
        return aviso(recusa);
    tributos_->acrescenta(t);
    if (opt2->isChecked())
        codItem_ = item.produto.toLongLong();
    // Outside the simple variants tribute, base and rate stay filled in, so the same tax can be
    // added to the next item without typing them again.
    if (variante_.tributosSimples)
        for (QLineEdit* c : {txtTributo, txtBase, txtAliquota})
            c->clear();
    // txtValorTributo is cleared last on purpose: emptying the other two can run the calculation,
    // which would write a tax into it again.
    for (QLineEdit* c : {txtReducaoBase, txtBaseCalculo, txtValorTributo})
        c->clear();
    impostoDigitado_ = false;
    // With no item in progress, a click on the same item row counts as a new choice and fills the
    // boxes again.
    itemDosTributos_ = -1;
    issDados()->txtCSTISS->setText(u"0"_s);
    issDados()->txtCFPS->setText(u"0"_s);
}

// Editing moves the row: its values go to the boxes and the row leaves the list, to be put back
// through IncluiTributo when the user presses Adicionar.
void frmLanNF::CarregaTributoSelecionado()
{
    const int linha = Selecionada(lvwTribs);
    if (linha < 0) {
        Mensagem(u"É necessário selecionar um item na lista!"_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso());
        return;
    }
    // This is a copy, not a reference, because its values must not depend on the list, from which
    // the row is removed at the end.
    const TributoItem t = nota_.tributos[linha];
    txtCfop->setText(t.cfop);
    // The base precedes the rate, the reduction and the calculation base, since mudaBase may set
    // all three to 0 under base 2 or 3 and would wipe the row's figures if it ran after them.
    txtBase->setText(t.base);
    txtAliquota->setText(TextoNumero(t.aliquota));
    txtReducaoBase->setText(TextoCentavos(t.reducao));
    txtBaseCalculo->setText(TextoCentavos(t.baseCalculo));
    issDados()->txtCSTISS->setText(t.cstISS);
    issDados()->txtCFPS->setText(t.cfps);
    // The ISS codes are already set at this point because a change to ISSQN may open the ISS
    // window at once, and it should show the row's codes. The CST follows the tribute because
    // mudaTributo clears it.
    txtTributo->setText(t.tributo);
    txtCST->setText(t.cst);
    // The tax the row states (empty: none), after what proposes a base and works a tax out; a
    // change of base or rate works it out again.
    impostoDigitado_ = false;
    txtValorTributo->setText(t.valorDeclarado ? TextoCentavos(t.valor) : QString());
    tributos_->remove(linha);
}
