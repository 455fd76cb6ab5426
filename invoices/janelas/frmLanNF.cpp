/*
 * Carries an invoice through three steps and loads, saves and deletes it. The note lives in nota_,
 * its lists are changed through the models itens_ and tributos_, and variante_ decides which rules
 * apply. The hidden txtCodigo drives the window: a change of its text loads that note or clears
 * the form, with carregando_ holding off nested loads. A save reports success by leaving that box
 * empty, which its callers test. What was stored at loading is remembered, so that the save can
 * tell a total the user has upset from one that never matched.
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
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ControlesNota;

// The invoice form's frame: steps, modes, toolbar, the load of a note and its save.

frmLanNF::frmLanNF(const VarianteNotaFiscal& variante, QWidget* parent)
    : FormularioDialogo(parent), variante_(variante)
{
    setObjectName(variante.janela);
    setWindowTitle(u"Lançamentos Fiscais"_s);
    // These calls make the boxes that the layouts and connections below use; montaTeclas() comes
    // last of them because it attaches rules to boxes of the other three.
    montaCabecalho();
    montaItens();
    montaTributos();
    montaTeclas();

    auto* etapas = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* marca = Nomeado(new QFrame, u"shpEtapa%1"_s.arg(i + 1));
        marca->setFixedSize(16, 16);
        Pinta(marca, Cinza);
        (i == 0 ? shpEtapa1 : i == 1 ? shpEtapa2 : shpEtapa3) = marca;
        etapas->addWidget(marca);
        etapas->addWidget(new QLabel(u"Etapa %1"_s.arg(i + 1)));
    }
    etapas->addStretch();

    // The tool bar's buttons take Tab, as the steps' do: a note is saved from the keys alone.
    tlbMenu = Nomeado(new QToolBar, u"tlbMenu"_s);
    actNovo = AcaoDaBarra(tlbMenu, u"Novo"_s);
    actNovo->setCheckable(true);
    actExcluir = AcaoDaBarra(tlbMenu, u"Excluir"_s);
    tlbMenu->addSeparator();
    actSalvar = AcaoDaBarra(tlbMenu, u"Salvar"_s);
    actCancelar = AcaoDaBarra(tlbMenu, u"Cancelar"_s);
    tlbMenu->addSeparator();
    tlbMenu->addAction(u"Pesquisar"_s);
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(false);
    tlbMenu->setVisible(variante.barraPrincipal);
    // triggered comes from the user's click, not from setChecked(), so code can change the
    // button's state without clearing the note.
    connect(actNovo, &QAction::triggered, this, &frmLanNF::novoPelaBarra);
    connect(actExcluir, &QAction::triggered, this, Protegido([this] {
                if (Mensagem(u"Tem certeza que deseja excluir o registro?"_s,
                             BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                             u"Livros Fiscais"_s) != RespostaMensagem::Sim)
                    return;
                ExcluiNotaDaJanela();
            }));
    connect(actSalvar, &QAction::triggered, this, Protegido([this] {
                if (!CamposChavePreenchidos()) {
                    Mensagem(u"Os campos chave devem ser informados."_s, BotoesMensagem::Ok,
                             IconeMensagem::Exclamacao, Aviso());
                    return;
                }
                GravaNotaDaJanela();
                // The save returns nothing; an empty code box is the sign that it went through.
                // After a refusal, an error or a "Não" the code is still there, and so are the
                // note and the buttons.
                if (txtCodigo->text().isEmpty())
                    estadoOcioso();
            }));
    connect(actCancelar, &QAction::triggered, this, Protegido([this] { estadoOcioso(); }));

    auto* chave = Nomeado(new QGroupBox(u"INVISÍVEL (TEMPORARIAMENTE?)"_s), u"fraNota"_s);
    auto* gradeChave = new QGridLayout(chave);
    int linha = 0;
    const auto poe = [&](const QString& rotulo, QWidget* a, QWidget* b = nullptr,
                         QWidget* c = nullptr) {
        gradeChave->addWidget(new QLabel(rotulo), linha, 0);
        gradeChave->addWidget(a, linha, 1);
        if (b)
            gradeChave->addWidget(b, linha, 2);
        if (c)
            gradeChave->addWidget(c, linha, 3);
        ++linha;
    };
    poe(u"Código"_s, txtCodigo, cmdBuscaCodigo);
    poe(u"Entrada/Saída"_s, cboEntradaSaida);
    poe(u"Data de Emissão"_s, txtDtaEmissao);
    poe(u"Data de Entrega"_s, txtDtaEntrega);
    poe(u"Estabelecimento"_s, txtEstabelecimento, cmdBuscaEstabelecimento, txtEstabelecimentoNome);
    poe(u"Emitente"_s, txtEminente, cmdBuscaEmitente, txtEmitenteNome);
    poe(u"UF"_s, txtEmitenteUf);
    poe(u"Destinatário"_s, txtDestinatario, cmdBuscaDestinatario, txtDestinatarioNome);
    poe(u"Número"_s, txtNumero);
    poe(u"Série"_s, txtSerie);
    poe(u"Sub Série"_s, txtSubSerie);
    poe(u"Modelo"_s, txtModelo);
    // Hidden but in full use: the load writes these boxes, and CamposChavePreenchidos() reads
    // several of them before a save. The labels in the footer below hold state in the same way,
    // such as the change flag in lblVlAlterado.
    chave->hide();

    auto* rodape = new QWidget;
    auto* linhaRodape = new QHBoxLayout(rodape);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCodLan, lblCodLancamentoSS_LP,
                                                      lblTotalNota, lblOperacao, lblVlAlterado})
        linhaRodape->addWidget(w);
    rodape->hide();

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(tlbMenu);
    principal->addLayout(etapas);
    principal->addWidget(chave);
    principal->addWidget(fraNotaComplemento);
    principal->addWidget(fraItens);
    principal->addWidget(fraTribs);
    principal->addWidget(rodape);
    principal->addWidget(cmdCancelar, 0, Qt::AlignRight);
    fraItens->hide();
    fraTribs->hide();

    // This runs for a code set by the program too. "Novo" depends on it: the next number goes into
    // the box and the load, finding no stored note, prepares an empty one under that code.
    connect(txtCodigo, &QLineEdit::textChanged, this, Protegido([this] {
                carrega();
                carregaNota();
            }));
    estadoOcioso();
}

// The lists' models go before the note they show, which the dialog's own end outlives.
frmLanNF::~frmLanNF()
{
    // Members such as nota_ end right after this body, while child objects end later, in the base
    // class. Deleted here, the models cannot refer to a note that is gone.
    delete tributos_;
    delete itens_;
}

// The typing rules: amounts through the amount mask (Enter moves on when above zero, an empty
// box left reads "0,00"), weights through the mask, counts and dates by their characters.
void frmLanNF::montaTeclas()
{
    // Kept apart from the other amounts because only these four can set the change flag, and only
    // in a variant with marcaAlteracao.
    const QList<QLineEdit*> encargos{txtValorFrete, txtValorSeguro, txtDespAcessorias,
                                     txtValorDescontos};
    QList<QLineEdit*> valores{txtValorTotalPis,
                              txtValorTotalCofins,
                              txtBaseCalcICMSST,
                              txtICMSST,
                              txtPISST,
                              txtCOFINSST,
                              txtImpRetidoFonte,
                              txtPrevidenciaRetidaFonte,
                              txtBaseCalcIRRF,
                              txtBaseCalcPrevRetidoFonte,
                              txtPisRetFonte,
                              txtCofinsRetFonte,
                              txtValorMercadoriasServicos};
    for (QLineEdit* c : encargos + valores) {
        const bool marca = variante_.marcaAlteracao && encargos.contains(c);
        MascaraCaixaTexto::valor(c, [this, marca](int) {
            if (marca)
                lblVlAlterado->setText(u"Sim"_s);
        });
        // Enter is a key of the box too: it marks the charges changed as any other key does.
        connect(c, &QLineEdit::returnPressed, this, Protegido([this, c, marca] {
                    if (marca)
                        lblVlAlterado->setText(u"Sim"_s);
                    // A text that cannot be read counts as 0, so Enter on it, or on "0,00", keeps
                    // the focus where it is.
                    if (LeValorDigitado(c->text()).value_or(0) > 0)
                        focusNextChild();
                }));
        // editingFinished comes on Enter as well as on leaving, so both ways fill an empty box.
        connect(c, &QLineEdit::editingFinished, this, Protegido([c] {
                    if (c->text().isEmpty())
                        c->setText(u"0,00"_s);
                }));
    }
    // A discount on the whole note and one typed for an item exclude each other: "10,00" here
    // disables the item's box, "0,00" or an unreadable text enables it.
    if (variante_.descontoDoItem)
        connect(txtValorDescontos, &QLineEdit::editingFinished, this, Protegido([this] {
                    txtDescontoTotalItem->setEnabled(
                        LeValorDigitado(txtValorDescontos->text()).value_or(0) <= 0);
                }));
    for (QLineEdit* c : {txtPesoBruto, txtPesoLiquido, txtDescontoTotalItem})
        new MascaraCaixaTexto(c, MascaraValorKeyPress);
    // 8 is Backspace. The mask takes the returned key, and 0 drops it.
    new MascaraCaixaTexto(txtQtdVolumesTransportados, [](QLineEdit*, int tecla) {
        return (tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == 8 ? tecla : 0;
    });
    ConfereContagem(txtQtdVolumesTransportados);
    // Only digits and Backspace get through; the slashes are put in by the mask itself.
    for (QLineEdit* c : {txtDtaEmissao, txtDtaEntrega})
        new MascaraCaixaTexto(
            c,
            [](QLineEdit*, int tecla) {
                return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
            },
            MascaraCaixaTexto::Barras::InsereBarrasData);
    // The user can only pick from the list, while setEditText() can still show a stored text that
    // is not in it.
    cboCifFob->lineEdit()->setReadOnly(true);
    if (variante_.tributosSimples) {
        for (QLineEdit* c : {txtTributo, txtCfop, txtBase})
            c->setReadOnly(true);
        txtBaseCalculo->setEnabled(false);
        // 32767 is the usual limit of a QLineEdit, so this lifts any shorter one set before.
        txtCST->setMaxLength(32767);
    } else {
        montaTeclasTributos();
    }
    // Entering a typed box of the items step empties it; leaving it writes it as an amount.
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtDescontoTotalItem})
        c->installEventFilter(this);
    // Quantity and price follow the amount boxes' rule, with the decimals their columns keep;
    // a refused text brings the box's value back.
    new ConferenciaValor(txtQuantidade, DecimaisQuantidade);
    new ConferenciaValor(txtPreco, DecimaisPreco);
}

bool frmLanNF::eventFilter(QObject* objeto, QEvent* evento)
{
    // The filter sees events of the boxes it was installed on; the cast gives null for an object
    // that is no line edit, and the list of names keeps other boxes out.
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (c && (c == txtQuantidade || c == txtPreco || c == txtDescontoTotalItem)) {
        // The user entering the box empties it; the focus given back after a refused text
        // keeps the value brought back.
        if (evento->type() == QEvent::FocusIn && !variante_.itensSimples &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::OtherFocusReason)
            c->clear();
        else if (evento->type() == QEvent::FocusOut && c == txtDescontoTotalItem)
            if (const std::optional<qint64> v = LeValorDigitado(c->text()))
                c->setText(TextoCentavos(*v));
    }
    // The event goes on to the box, which still handles its own focus change. On leaving, a
    // discount typed as "1234,5" has by now become "1.234,50"; one that cannot be read stays as
    // typed.
    return FormularioDialogo::eventFilter(objeto, evento);
}

void frmLanNF::aoCarregar()
{
    Pinta(shpEtapa1, Verde);
    if (variante_.cifFobAoCarregar)
        cboCifFob->setEditText(cboCifFob->itemText(0));
    // valorMercadorias is set only for the update twin and serves as its mark in this class. Its
    // boxes keep the texts they were built with.
    if (variante_.valorMercadorias)
        return;
    for (QLineEdit* c :
         {txtValorFrete, txtValorSeguro, txtValorDescontos, txtDespAcessorias, txtBaseCalcICMSST,
          txtICMSST, txtPISST, txtCOFINSST, txtImpRetidoFonte, txtPrevidenciaRetidaFonte,
          txtBaseCalcIRRF, txtBaseCalcPrevRetidoFonte, txtPisRetFonte, txtCofinsRetFonte,
          txtDescontoTotalItem, txtValorTotalPis, txtValorTotalCofins})
        c->setText(u"0,00"_s);
    txtReducaoBase->setText(u"0,00"_s);
    cboSituacaoNota->setCurrentIndex(0);
}

bool frmLanNF::aoDescarregar()
{
    delete iss_;
    if (variante_.valorMercadorias)
        cboSituacaoNota->setCurrentIndex(0);
    return true;
}

frmISSDados* frmLanNF::issDados()
{
    // Made on first use, as a child of this form. LimpaNota() resets it only if it exists, so
    // clearing a form does not create it.
    if (!iss_)
        iss_ = new frmISSDados(this);
    return iss_;
}

void frmLanNF::mostraEtapa(int etapa)
{
    // One step shows at a time. A number outside 1 to 3 would hide all three and leave every mark
    // grey.
    fraNotaComplemento->setVisible(etapa == 1);
    fraItens->setVisible(etapa == 2);
    fraTribs->setVisible(etapa == 3);
    Pinta(shpEtapa1, etapa == 1 ? Verde : Cinza);
    Pinta(shpEtapa2, etapa == 2 ? Verde : Cinza);
    Pinta(shpEtapa3, etapa == 3 ? Verde : Cinza);
}

void frmLanNF::defineModo(int modo)
{
    // The widgets that change colour with the mode: yellow while a note is new or loaded, the
    // standard look when idle.
    const QList<QWidget*> chaves{txtCodigo,           txtDtaEmissao,      cboEntradaSaida,
                                 txtDtaEntrega,       txtEstabelecimento, txtEstabelecimentoNome,
                                 txtEminente,         txtEmitenteNome,    txtDestinatario,
                                 txtDestinatarioNome, lvwItens,           lvwTribs,
                                 cboSituacaoNota};
    // Mode 1 is a new note, 2 idle and 3 a loaded one; another number returns before any colour
    // changes. In mode 1 setText() runs the whole load, which itself calls mode 3, before this
    // method goes on to the colours.
    if (modo == 1) {
        txtCodigo->setText(
            QString::number(ProximoCodigoInteiro(ConexaoBanco, u"CdDoc"_s, u"CLFNotasFiscais"_s)));
    } else if (modo == 2) {
        // Emptying a filled box runs carregaNota(), which clears the note and calls mode 2 again.
        // The box is empty by then and raises no second signal, so the recursion stops there.
        txtCodigo->clear();
    } else if (modo != 3) {
        return;
    }
    for (QWidget* w : chaves)
        modo == 2 ? PintaPadrao(w) : Pinta(w, Amarelo);
}

void frmLanNF::habilitaBuscas(bool trabalho)
{
    // The lookup of notes works opposite to the others: another note can be searched only while
    // none is being worked on, and products, taxes or parties only while one is.
    cmdBuscaCodigo->setEnabled(!trabalho);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdBuscaEstabelecimento, cmdBuscaEmitente,
                                                      cmdBuscaDestinatario, cmdBuscaProduto,
                                                      cmdBuscaCST, cmdBuscaTributo, cmdBuscaCFOP,
                                                      cmdBuscaBase, cmdBuscaEspecie, tlbMenuTribs})
        w->setEnabled(trabalho);
}

void frmLanNF::estadoOcioso()
{
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(false);
    habilitaBuscas(false);
    // Clearing the code here also clears the note if one was loaded, through the load of an empty
    // code. It comes last, so the buttons are already off.
    defineModo(2);
}

void frmLanNF::novoPelaBarra(bool pressionado)
{
    actSalvar->setEnabled(pressionado);
    actCancelar->setEnabled(pressionado);
    habilitaBuscas(pressionado);
    // Must come before the proposals below, since it empties the same boxes.
    LimpaNota();
    if (!pressionado) {
        defineModo(2);
        return;
    }
    txtEspecie->setText(u"01"_s);
    txtCST->setText(u"000"_s);
    txtAliquota->setText(u"0,00"_s);
    txtTributo->setText(u"ICMS"_s);
    // Last, because the new code starts a load. For a code without a note, that load leaves the
    // kind and the tax proposed above in place.
    defineModo(1);
}

QString frmLanNF::direcao() const
{
    const int d = cboEntradaSaida->currentIndex();
    // Any other index, such as the 2 that LimpaNota() sets, has no direction and gives an empty
    // text.
    return d == 0 ? u"E"_s : d == 1 ? u"S"_s : QString();
}

// Clears the note from the form. The code box is emptied without running its load; a form
// that held a code returns to the idle colours, as that load of an empty code would.
void frmLanNF::LimpaNota()
{
    // Read before the box is emptied, as the decision at the end depends on it.
    const bool tinhaCodigo = !txtCodigo->text().isEmpty();
    {
        const QSignalBlocker semCarga(txtCodigo);
        txtCodigo->clear();
    }
    defineNota(NotaFiscal{});
    // A cleared form has no stored charges and no stored gap, so the next save does not compare
    // its total with those of an earlier note.
    encargosGuardados_.reset();
    faltaGuardada_.reset();
    for (QLineEdit* c :
         {txtDtaEmissao, txtEstabelecimento, txtEminente, txtSerie, txtNumero, txtSubSerie,
          txtEspecie, txtModelo, txtDestinatario, txtDestinatarioNome, txtDtaEntrega})
        c->clear();
    // Neither incoming nor outgoing: direcao() answers an empty text for this entry.
    cboEntradaSaida->setCurrentIndex(2);
    lblCodLancamentoSS_LP->setText(u"-1"_s);
    txtNrXML->clear();
    txtCST->clear();
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtValorMercadoria})
        c->setText(u"0"_s);
    txtTributo->clear();
    txtCfop->clear();
    txtBase->clear();
    for (QLineEdit* c : {txtAliquota, txtReducaoBase, txtBaseCalculo, txtValorTributo})
        c->setText(u"0"_s);
    cboSituacaoNota->setCurrentIndex(0);
    if (iss_)
        iss_->padroes();
    // The blocked signal would have set the idle mode; here it is done by hand, and only when
    // there was a code to drop.
    if (tinhaCodigo)
        defineModo(2);
}

// The note the window holds replaced, its lists through their models.
void frmLanNF::defineNota(NotaFiscal nota)
{
    // The lists are taken out of the new note first, so assigning it to nota_ puts empty lists
    // over lists the models have just emptied. Rows then appear and vanish only through
    // substitui(), where the views are told.
    QList<ItemNota> itens = std::exchange(nota.itens, {});
    QList<TributoItem> tributos = std::exchange(nota.tributos, {});
    // Taxes are emptied before the items and filled after them, so the tax list is never shown
    // against the items of another note.
    tributos_->substitui({});
    itens_->substitui({});
    nota_ = std::move(nota);
    itens_->substitui(std::move(itens));
    tributos_->substitui(std::move(tributos));
}

bool frmLanNF::CamposChavePreenchidos() const
{
    const auto data = [](QLineEdit* c) {
        // A strict reading: an empty text or "31/02/2020" gives an invalid date and the note
        // counts as incomplete.
        return QDate::fromString(c->text(), u"dd/MM/yyyy"_s).isValid();
    };
    // Besides the boxes, the note needs at least one item and one tax row.
    return !txtCodigo->text().isEmpty() && data(txtDtaEmissao) &&
           cboEntradaSaida->currentIndex() >= 0 && data(txtDtaEntrega) &&
           !txtEstabelecimento->text().isEmpty() && !txtEminente->text().isEmpty() &&
           !txtDestinatario->text().isEmpty() && itens_->rowCount() > 0 &&
           tributos_->rowCount() > 0 && !cboSituacaoNota->currentText().isEmpty();
}

// The load of the code in txtCodigo: the company's stored note, or a cleared form for a code
// without one. The stored establishment stays (the direction is shown without its reset).
void frmLanNF::carregaNota()
{
    // An emptied code clears the form, except during a load, where it would wipe the note being
    // shown. LimpaNota() finds the box already empty and so does not set the idle mode, which is
    // why it is set here.
    if (txtCodigo->text().isEmpty()) {
        if (!carregando_) {
            LimpaNota();
            defineModo(2);
        }
        return;
    }
    if (carregando_)
        return;
    // Up to the end of this method the boxes are filled by code. The flag keeps a change of the
    // code during that time from starting another load inside this one.
    carregando_ = true;
    defineModo(3);
    const qint64 codigo = txtCodigo->text().toLongLong();
    std::optional<NotaFiscal> lida;
    try {
        lida = CarregaNota(ConexaoBanco, CodEmpresaAtual, codigo);
    } catch (const ErroBanco& e) {
        Mensagem(u"Não foi possível ler a nota: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
    }
    if (lida) {
        // A loaded item proposes its bases from quantity × price and its stored shares, which
        // it keeps of each charge left as stored; its own discount is the one it stores where
        // the note has none.
        const CabecalhoNota& guardado = lida->cabecalho;
        // A set, so a product found in several items and tax rows has its description read once.
        QSet<QString> produtos;
        for (ItemNota& i : lida->itens) {
            const Centavos valor = ValorProdutos(i.quantidade, i.preco);
            // The item's discount counts as its own only when the note has no discount; otherwise
            // it is a share of the note's. With 2 × 50,00 and a stored item discount of 5,00,
            // digitado is 95,00 and descontoProprio 5,00 if the note has none, but 100,00 and 0 if
            // it has one.
            const Centavos proprio = guardado.desconto > 0 ? 0 : i.desconto;
            i.paraTributos = {valor, i.frete, i.despesas, i.seguro, i.desconto};
            i.paraTributos.digitado = valor - proprio;
            i.paraTributos.descontoProprio = proprio;
            i.paraTributos.guardada = PartilhaItem{valor,    i.desconto, i.frete,    i.despesas,
                                                   i.seguro, i.frete,    i.despesas, i.seguro};
            produtos.insert(i.produto);
        }
        // The charges as stored, kept next to each item's guardada shares, so that a charge the
        // user leaves alone can be told from one typed over.
        encargosGuardados_ = EncargosNota{guardado.desconto, guardado.frete,
                                          guardado.despAcessorias, guardado.seguro, std::nullopt};
        // The gap between the stored total and what items and charges make, measured before the
        // user changes anything. A note without items has none, and totalConferido() then asks
        // nothing.
        faltaGuardada_ = lida->itens.isEmpty() ? std::nullopt : FaltaParaOTotal(*lida);
        for (const TributoItem& t : std::as_const(lida->tributos))
            produtos.insert(t.produto);
        // The descriptions are read before defineNota() puts the rows into the lists.
        for (const QString& p : std::as_const(produtos))
            leDescricao(p);
        defineNota(*lida);
        // Refers to the copy now held in nota_, not to lida, so nota_ must not be replaced while
        // the boxes below are filled.
        const CabecalhoNota& c = nota_.cabecalho;
        txtEstabelecimento->setText(c.estabelecimento);
        // Anything but "E" is shown as outgoing.
        cboEntradaSaida->setCurrentIndex(c.indicadorES == u"E"_s ? 0 : 1);
        // The direction's rule proposes ICMS; the stored establishment stays.
        txtTributo->setText(u"ICMS"_s);
        txtNumero->setText(c.nrDoc);
        txtSerie->setText(c.serie);
        txtSubSerie->setText(c.subSerie);
        txtEspecie->setText(c.especie);
        txtModelo->setText(c.modelo);
        txtEminente->setText(c.emitente);
        txtDtaEmissao->setText(c.dtEmissao.toString(u"dd/MM/yyyy"_s));
        txtDestinatario->setText(c.destinatario);
        txtDtaEntrega->setText(c.dtEntrada.toString(u"dd/MM/yyyy"_s));
        issDados()->cboSituacaoNota->setCurrentText(nota_.iss.situacao);
        issDados()->chkRetencaoFonte->setChecked(nota_.iss.retido);
        lblCodLancamentoSS_LP->setText(QString::number(c.codLancamento));
        txtCfop->setText(c.cfopLancamento);
        // A note stored without a total shows an empty label, which differs from a total of 0.
        lblTotalNota->setText(c.temTotal ? TextoNumero(double(c.totalNota) / 100) : QString());
        const QList<std::pair<QLineEdit*, Centavos>> valores{
            {txtValorFrete, c.frete},
            {txtValorDescontos, c.desconto},
            {txtDespAcessorias, c.despAcessorias},
            {txtValorSeguro, c.seguro},
            {txtBaseCalcIRRF, c.baseIRRF},
            {txtImpRetidoFonte, c.irRetido},
            {txtBaseCalcPrevRetidoFonte, c.basePrevRetida},
            {txtPrevidenciaRetidaFonte, c.prevRetida},
            {txtValorTotalPis, c.totalPis},
            {txtValorTotalCofins, c.totalCofins}};
        // The stored figure as it stands; an amount of none reads "0,00", as a box left empty
        // does.
        for (const auto& [caixa, v] : valores)
            caixa->setText(v == 0 ? u"0,00"_s : TextoNumero(double(v) / 100));
        // The twin's goods value: 0 for a note still to complete, "0,00" when none is stored.
        if (variante_.valorMercadorias) {
            const std::optional<Centavos> adm = valorAdmGravado(codigo);
            txtValorMercadoriasServicos->setText(adm ? TextoNumero(double(*adm) / 100) : u"0,00"_s);
        }
        if (!variante_.valorMercadorias) {
            // The invoice form shows the stored substituted taxes, so its save keeps them (the
            // update twin leaves its design texts).
            for (const auto& [caixa, v] :
                 {std::pair{txtBaseCalcICMSST, c.baseIcmsST}, std::pair{txtICMSST, c.icmsST},
                  std::pair{txtPISST, c.pisST}, std::pair{txtCOFINSST, c.cofinsST}})
                caixa->setText(v == 0 ? u"0,00"_s : TextoNumero(double(v) / 100));
            txtPisRetFonte->setText(u"0,00"_s);
            txtCofinsRetFonte->setText(u"0,00"_s);
        }
        cboCifFob->setEditText(c.respFrete);
        txtNrDocFrete->setText(c.nrDocFrete);
        txtObs->setText(c.obs);
        txtNrXML->setText(c.nrXML);
        // The entries begin with the code, a blank and a dash. With the dash in the search, "1"
        // finds "1 -" and not an entry beginning with "10 -".
        const int situacao = cboSituacaoNota->findText(c.situacao + u" -"_s, Qt::MatchStartsWith);
        // The twin selects the matching entry. The invoice form, or a code that is not in the
        // list, gets the stored code as plain text.
        if (variante_.valorMercadorias && situacao >= 0)
            cboSituacaoNota->setCurrentIndex(situacao);
        else
            cboSituacaoNota->setEditText(c.situacao);
        // A note without a transport row leaves the transport boxes as they were.
        const TransporteNota& t = nota_.transporte;
        if (t.gravado) {
            txtPlaca->setText(t.placa);
            txtQtdVolumesTransportados->setText(QString::number(t.volumes));
            txtPesoBruto->setText(TextoNumero(t.pesoBruto));
            txtPesoLiquido->setText(TextoNumero(t.pesoLiquido));
            txtSiglaUfPlaca->setText(t.ufPlaca);
        }
        // An empty text is the start of every entry and would match the first one, so a note
        // without a freight type is tested for below and left without a choice.
        const int frete = cboTipoFrete->findText(t.tipoFrete, Qt::MatchStartsWith);
        cboTipoFrete->setCurrentIndex(t.tipoFrete.isEmpty() ? -1 : frete);
        if (!variante_.valorMercadorias)
            mudaEspecie();
    } else {
        // The empty note carries the code that was asked for, and whatever an earlier note left in
        // the lists and the remembered figures goes.
        NotaFiscal nova;
        nova.cabecalho.cdDoc = codigo;
        defineNota(nova);
        encargosGuardados_.reset();
        faltaGuardada_.reset();
    }
    lblOperacao->setText(nota_.itens.isEmpty() ? u"Concluir"_s : u"Alterar"_s);
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(true);
    habilitaBuscas(true);
    // Resets the boxes for typing the next tax, for a stored note and a new one alike.
    txtCST->setText(u"000"_s);
    txtAliquota->setText(u"0,00"_s);
    if (variante_.basesDaDirecao)
        mostraBasesDaDirecao();
    // Cleared only after the last box is set, so signals raised by the lines above still fall
    // under it.
    carregando_ = false;
}

// The stored goods value (VlAdm), none when the column is empty.
std::optional<Centavos> frmLanNF::valorAdmGravado(qint64 codigo) const
{
    const QVariant v = ValorSQL(ConexaoBanco,
                                u"SELECT VlAdm FROM CLFNotasFiscais WHERE CdDoc = ? AND "
                                u"CodEmpresa = ?"_s,
                                {codigo, CodEmpresaAtual});
    // An empty column is kept apart from a stored 0, as the caller shows the two differently.
    if (v.isNull())
        return std::nullopt;
    // Rounded, not cut: 19.99 × 100 is slightly below 1999 as a double, and cutting it would lose
    // a cent.
    return std::llround(v.toDouble() * 100.0);
}

void frmLanNF::contaUso(const QString& tabela, const QString& chave, const QString& codigo)
{
    // Table and key column go into the SQL text, since a placeholder can only stand for a value;
    // callers must pass fixed names there. The code itself is bound. Each call takes NUso down by
    // 1, an empty one counting as 0 and becoming -1.
    ExecutaComando(ConexaoBanco,
                   u"UPDATE %1 SET NUso = COALESCE(NUso, 0) - 1 WHERE %2 = ?"_s.arg(tabela, chave),
                   {codigo});
}

void frmLanNF::GravaNotaDaJanela()
{
    // First, because both the check of the total and the save work on nota_ and not on the boxes.
    juntaCabecalho();
    if (!totalConferido())
        return;
    ResultadoNota r;
    try {
        r = GravaNota(ConexaoBanco, nota_);
    } catch (const ErroBanco& e) {
        Mensagem(u"A nota não foi gravada: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
        // This exit, the declined total and the refusal below leave the form and its code
        // untouched; callers read the filled code box as "not saved".
        return;
    }
    // A refusal comes back as a result with its own message, not as an exception.
    if (!r.gravada()) {
        Mensagem(r.mensagem, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso());
        return;
    }
    // The update twin clears the form before the message, the invoice form after it.
    if (variante_.valorMercadorias)
        LimpaNota();
    Mensagem(r.mensagem, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso());
    if (!variante_.valorMercadorias)
        LimpaNota();
}

// A stored note whose items and charges no longer make its total (a price or a charge typed
// over) is told before the save; "Não" leaves it in the form, to be corrected.
bool frmLanNF::totalConferido()
{
    // Set only by loading a note with items, so a new note is not questioned.
    if (!faltaGuardada_)
        return true;
    const std::optional<Centavos> falta = FaltaParaOTotal(nota_);
    // Silent when no gap can be worked out, when the sum now meets the total, or when the gap is
    // the one the note was stored with. A note stored with total 100,00 and sum 98,00 has a gap of
    // 2,00: saved unchanged it raises no question, but with a price up by 1,00 the gap is 1,00 and
    // the user is asked.
    if (!falta || *falta == 0 || *falta == *faltaGuardada_)
        return true;
    const Centavos total = nota_.cabecalho.totalNota;
    // The sum is worked back from the gap: total 100,00 less a gap of 1,00 shows 99,00.
    return Mensagem(u"Os itens e os encargos da nota somam %1, mas o total da nota é %2. Deseja "
                    u"gravar a nota assim mesmo? Responda Não para voltar à nota e corrigir os "
                    u"valores."_s.arg(TextoCentavos(total - *falta), TextoCentavos(total)),
                    BotoesMensagem::SimNao, IconeMensagem::Exclamacao,
                    Aviso()) == RespostaMensagem::Sim;
}

void frmLanNF::salvaPeloBotao()
{
    // The key check below also fails without taxes, but only with its general message; testing
    // this first tells the user what is missing.
    if (nota_.tributos.isEmpty()) {
        Mensagem(u"Você deve ao menos adicionar um produto/serviço no cálculo"_s,
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso());
        return;
    }
    if (!CamposChavePreenchidos()) {
        Mensagem(u"Os campos chave devem ser informados."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso());
        return;
    }
    if (variante_.valorMercadorias) {
        // Summed and compared in whole cents, so there is no tolerance: three items of 33,33 make
        // 99,99 and do not match 100,00.
        Centavos soma = 0;
        for (const ItemNota& i : std::as_const(nota_.itens))
            soma += i.paraTributos.valor;
        if (soma != CentavosDaCaixa(txtValorMercadoriasServicos)) {
            Mensagem(u"A soma dos valores dos itens não é igual ao valor informado no campo "
                     u"mercadorias (Etapa 1). "_s,
                     BotoesMensagem::Ok, IconeMensagem::Nenhum, QString());
            return;
        }
    }
    GravaNotaDaJanela();
    // The code is still there, so the save did not happen; the window stays open with the note.
    if (!txtCodigo->text().isEmpty())
        return;
    codItem_ = 0;
    accept();
}

void frmLanNF::ExcluiNotaDaJanela()
{
    ResultadoExclusaoNota r;
    try {
        r = ExcluiNota(ConexaoBanco, CodEmpresaAtual, txtCodigo->text().toLongLong());
    } catch (const ErroBanco& e) {
        Mensagem(u"A nota não foi excluída: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
        return;
    }
    // A refused deletion arrives as a text in the result, without an exception. The form is
    // cleared only once neither kind of failure has occurred.
    if (!r.recusa.isEmpty()) {
        Mensagem(r.recusa, BotoesMensagem::Ok, IconeMensagem::Critico, Aviso());
        return;
    }
    // Empties the code with its signal blocked, so the clear inside estadoOcioso() finds nothing
    // to change and starts no load.
    LimpaNota();
    estadoOcioso();
}
