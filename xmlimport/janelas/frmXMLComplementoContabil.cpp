#include "frmXMLComplementoContabil.h"

#include "chart/seletores/CaixaConta.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/GuardaLugar.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/VerificacoesNota.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The code chosen in the lookup goes into its box; a cancelled lookup leaves the box as it was.
void TomaEscolhido(QLineEdit* caixa)
{
    if (!CodigoSelecionado.isEmpty())
        caixa->setText(CodigoSelecionado);
}

template <class T> T* Nomeado(T* w, const QString& nome)
{
    w->setObjectName(nome);
    return w;
}

// An account label holds an account's planoLPSS code; its own name, nothing or "0": none.
int CodigoDaConta(const QLabel* rotulo)
{
    const QString t = rotulo->text().trimmed();
    if (t.isEmpty() || t == u"0"_s || t == rotulo->objectName())
        return 0;
    return int(std::floor(t.toDouble()));
}

QString Regime()
{
    return SistemaPrograma(ProgramaAtual());
}

} // namespace

frmXMLComplementoContabil::frmXMLComplementoContabil(QWidget* parent)
    : frmXMLComplementoContabil(false, parent)
{
}

frmLoteXMLComplementoContabil::frmLoteXMLComplementoContabil(QWidget* parent)
    : frmXMLComplementoContabil(true, parent)
{
}

frmXMLComplementoContabil::frmXMLComplementoContabil(bool layoutLote, QWidget* parent)
    : FormularioDialogo(parent), lote_(layoutLote)
{
    setObjectName(lote_ ? u"frmLoteXMLComplementoContabil"_s : u"frmXMLComplementoContabil"_s);
    setWindowTitle(u"Complemento de importação"_s);
    lblTitulo = Nomeado(new QLabel(u"Dados Complementares"_s), u"lblTitulo"_s);
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    lblIdNota = Nomeado(new QLabel(u"IdNota"_s), u"lblIdNota"_s);
    lblIdNota->hide();
    lblEntSai = Nomeado(new QLabel(u"Entrada ou saída"_s), u"lblEntSai"_s);
    lblEntSai->hide();
    lblDtaSaiEnt = Nomeado(new QLabel(u"Data de Saída ou Entrada"_s), u"lblDtaSaiEnt"_s);
    txtDtaSaiEnt = Nomeado(new QLineEdit, u"txtDtaSaiEnt"_s);
    new MascaraCaixaTexto(txtDtaSaiEnt, MascaraDataKeyPress,
                          MascaraCaixaTexto::Barras::InsereBarrasData);
    lblDtaIni = Nomeado(new QLabel(u"Data de Emissão"_s), u"lblDtaIni"_s);
    txtDataEmissao = Nomeado(new QLineEdit, u"txtDataEmissao"_s);
    // The note's own date, written by the import: shown, never typed (Tab passes over it). A
    // batch asked once shows the span of its notes' dates.
    txtDataEmissao->setReadOnly(true);
    LarguraPara(txtDataEmissao, u"00/00/0000 a 00/00/0000"_s);
    lblCFOP = Nomeado(new QLabel(u"CFOP"_s), u"lblCFOP"_s);
    txtCfop = Nomeado(new QLineEdit, u"txtCfop"_s);
    imgCFOP = Nomeado(new QToolButton, u"imgCFOP"_s);
    imgCFOP->setText(u"..."_s);
    lblCST = Nomeado(new QLabel(u"CST"_s), u"lblCST"_s);
    txtCST = Nomeado(new QLineEdit, u"txtCST"_s);
    cmdCST = Nomeado(new QPushButton(u"..."_s), u"cmdCST"_s);
    Label3 = Nomeado(new QLabel(u"Tipo do Item"_s), u"Label3"_s);
    txtCodTipoItem = Nomeado(new QLineEdit, u"txtCodTipoItem"_s);
    cmdBuscaTipoItem = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaTipoItem"_s);
    txtTipoItemDescricao = Nomeado(new QLineEdit, u"txtTipoItemDescricao"_s);
    txtTipoItemDescricao->setReadOnly(true);
    // The longest description of the item types, shown whole.
    LarguraPara(txtTipoItemDescricao, u"Material de Uso e Consumo"_s);
    lblBase = Nomeado(new QLabel(u"Base"_s), u"lblBase"_s);
    cboBase = Nomeado(new QComboBox, u"cboBase"_s);
    cboBase->addItems({u"1 - OPER. C/CRÉDITO DO IMPOSTO"_s,
                       u"2 - OPER. S/CRÉDITO DO IMPOSTO -ISENTAS OU NÃO TRIB."_s,
                       u"3 - OPER. S/CRÉDITO DO IMPOSTO - OUTRAS"_s});
    cboBase->setCurrentIndex(-1);
    lblComplemento = Nomeado(new QLabel(u"Histórico"_s), u"lblComplemento"_s);
    txtComplemento = Nomeado(new QLineEdit, u"txtComplemento"_s);
    lblConta = Nomeado(new QLabel(u"Debitar"_s), u"lblConta"_s);
    txtContaD = Nomeado(new QLineEdit, u"txtContaD"_s);
    imgMaisD = Nomeado(new QToolButton, u"imgMaisD"_s);
    imgMaisD->setText(u"+"_s);
    lblCodContaD = Nomeado(new QLabel(u"lblCodContaD"_s), u"lblCodContaD"_s);
    lblCodContaD->hide();
    Label2 = Nomeado(new QLabel(u"Creditar"_s), u"Label2"_s);
    txtContaC = Nomeado(new QLineEdit, u"txtContaC"_s);
    imgMaisC = Nomeado(new QToolButton, u"imgMaisC"_s);
    imgMaisC->setText(u"+"_s);
    lblCodContaC = Nomeado(new QLabel(u"lblCodContaC"_s), u"lblCodContaC"_s);
    lblCodContaC->hide();
    fraCreditoImposto =
        Nomeado(new QGroupBox(u"A empresa tem crédito de imposto"_s), u"fraCreditoImposto"_s);
    optSim = Nomeado(new QRadioButton(u"&Sim"_s), u"optSim"_s);
    optNao = Nomeado(new QRadioButton(u"&Não"_s), u"optNao"_s);
    auto* credito = new QHBoxLayout(fraCreditoImposto);
    credito->addWidget(optSim);
    credito->addWidget(optNao);
    Frame1 = Nomeado(new QGroupBox(u"Parametrização"_s), u"Frame1"_s);
    lvwParametros = Nomeado(new QTreeWidget, u"lvwParametros"_s);
    lvwParametros->setRootIsDecorated(false);
    QStringList colunas{u"Código Pessoal"_s,
                        u"Data de Entrada/Saída"_s,
                        u"Débito"_s,
                        u"Crédito"_s,
                        u"Tipo do item"_s,
                        u"CFOP"_s,
                        u"CST"_s,
                        u"Codigo"_s};
    if (!lote_)
        colunas << u"Complemento"_s << u"Base"_s;
    lvwParametros->setHeaderLabels(colunas);
    Label6 = Nomeado(new QLabel(u"Digite seu código"_s), u"Label6"_s);
    txtCodPessoalParam = Nomeado(new QLineEdit, u"txtCodPessoalParam"_s);
    cmdAdicionarParametroSegundo =
        Nomeado(new QPushButton(u"Gravar"_s), u"cmdAdicionarParametroSegundo"_s);
    cmdExcluirParam = Nomeado(new QPushButton(u"Excluir"_s), u"cmdExcluirParam"_s);
    auto* parametros = new QGridLayout(Frame1);
    parametros->addWidget(lvwParametros, 0, 0, 1, 4);
    parametros->addWidget(Label6, 1, 0);
    parametros->addWidget(txtCodPessoalParam, 1, 1);
    parametros->addWidget(cmdAdicionarParametroSegundo, 1, 2);
    parametros->addWidget(cmdExcluirParam, 1, 3);
    cmdAvancar = Nomeado(new QPushButton(u"&Avançar"_s), u"cmdAvancar"_s);

    auto* campos = new QGridLayout;
    int linha = 0;
    const auto poe = [&](QWidget* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        campos->addWidget(rotulo, linha, 0);
        campos->addWidget(a, linha, 1);
        if (b)
            campos->addWidget(b, linha, 2);
        if (c)
            campos->addWidget(c, linha, 3);
        ++linha;
    };
    poe(lblDtaIni, txtDataEmissao);
    poe(lblDtaSaiEnt, txtDtaSaiEnt);
    poe(lblCFOP, txtCfop, imgCFOP);
    poe(lblCST, txtCST, cmdCST);
    poe(Label3, txtCodTipoItem, cmdBuscaTipoItem, txtTipoItemDescricao);
    poe(lblBase, cboBase);
    poe(lblComplemento, txtComplemento);
    poe(lblConta, txtContaD, imgMaisD);
    poe(Label2, txtContaC, imgMaisC);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(lblTitulo);
    esquerda->addWidget(lblIdNota);
    esquerda->addLayout(campos);
    esquerda->addWidget(fraCreditoImposto);
    esquerda->addStretch();
    esquerda->addWidget(cmdAvancar, 0, Qt::AlignRight);
    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(esquerda);
    raiz->addWidget(Frame1);
    // Enter goes from box to box and, after the last, to "Avançar", the dialog's default: no key
    // in a box opens a lookup.
    cmdAvancar->setDefault(true);
    caixas_ = {txtDataEmissao, txtDtaSaiEnt,   txtCfop,   txtCST,   txtCodTipoItem,
               cboBase,        txtComplemento, txtContaD, txtContaC};

    connect(cmdAvancar, &QPushButton::clicked, this, [this] { cmdAvancar_Click(); });
    connect(imgMaisD, &QToolButton::clicked, this, [this] { imgMaisD_Click(); });
    connect(imgMaisC, &QToolButton::clicked, this, [this] { imgMaisC_Click(); });
    connect(lvwParametros, &QTreeWidget::itemClicked, this, [this] { lvwParametros_Click(); });
    connect(cmdAdicionarParametroSegundo, &QPushButton::clicked, this,
            [this] { cmdAdicionarParametroSegundo_Click(); });
    connect(cmdExcluirParam, &QPushButton::clicked, this, [this] { cmdExcluirParam_Click(); });
    // The CST row comes and goes whole, its lookup button too; the dialog keeps the size it
    // took when it was shown.
    for (auto [opcao, mostra] : {std::pair{optSim, true}, {optNao, false}})
        connect(opcao, &QRadioButton::clicked, this, [this, mostra] {
            for (QWidget* w : std::initializer_list<QWidget*>{txtCST, lblCST, cmdCST})
                w->setVisible(mostra);
        });
    // Tab reaches the options on the one chosen, however it was chosen (the arrows go to the
    // other), so Space there never changes the answer.
    const auto focoNaEscolhida = [this] {
        for (QRadioButton* o : {optSim, optNao})
            o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* opcao : {optSim, optNao})
        connect(opcao, &QRadioButton::toggled, this, focoNaEscolhida);
    // The CST that "Sim" shows and "Não" hides keeps its place: no box moves while the user
    // types.
    GuardaLugar({lblCST, txtCST, cmdCST});
    // A code typed in an account box replaces the account its picker gave.
    for (auto [caixa, codigo] : {std::pair{txtContaD, lblCodContaD}, {txtContaC, lblCodContaC}})
        connect(caixa, &QLineEdit::textEdited, this, [caixa, codigo] {
            codigo->setText(codigo->objectName());
            caixa->setToolTip(QString());
        });
    // A typed account is looked up when Tab or Enter leaves its box, as in the entry windows: a
    // code the chart lacks keeps the focus there, so the next text typed is not lost elsewhere.
    for (auto [caixa, codigo, seletor] : {std::tuple{txtContaD, lblCodContaD, u"frmXMLPlanoD"_s},
                                          std::tuple{txtContaC, lblCodContaC, u"frmXMLPlanoC"_s}})
        Teclas(caixa).saiSe(
            [caixa, codigo, seletor] { return TomaContaDigitada(caixa, codigo, seletor); });
    // Tab goes from box to box and on to the credit options, never back up to a lookup button:
    // the Down arrow in a box opens its lookup, as the button beside it does.
    for (auto [caixa, botao] : {std::pair<QWidget*, QAbstractButton*>{txtCfop, imgCFOP},
                                {txtCST, cmdCST},
                                {txtCodTipoItem, cmdBuscaTipoItem},
                                {txtContaD, imgMaisD},
                                {txtContaC, imgMaisC}}) {
        botao->setFocusPolicy(Qt::NoFocus);
        Teclas(caixa).baixoAbre([botao] { botao->click(); });
    }
    for (QWidget* caixa : caixas_)
        Teclas(caixa).tecla(Qt::Key_Return,
                            [this, caixa] { caixaDepois(caixa)->setFocus(Qt::TabFocusReason); });
    // Every change of the CFOP counts one use of the code it names.
    connect(txtCfop, &QLineEdit::textChanged, this, [](const QString& texto) {
        bool ok = false;
        const int codigo = texto.trimmed().toInt(&ok);
        if (!texto.isEmpty() && ok)
            ContaUso(ConexaoBanco, u"cfop"_s, codigo);
    });
    connect(txtCodTipoItem, &QLineEdit::textChanged, this, [this](const QString& codigo) {
        txtTipoItemDescricao->clear();
        if (codigo.isEmpty() || codigo == u"0"_s)
            return;
        Recordset rs;
        AbreRecordset(ConexaoBanco, rs, u"CGeDominio"_s, u"DsEscolha"_s,
                      u"CdDominio = 'TIPOITEM' AND CdEscolha = ?"_s, QString(), QString(),
                      {codigo});
        if (!rs.eof())
            txtTipoItemDescricao->setText(rs.text(u"DsEscolha"_s));
    });
    connect(imgCFOP, &QToolButton::clicked, this, [this] {
        CarregaBuscaGenerica(ConexaoBanco, u"codigo, descricao, NUso"_s, QString(),
                             u"NUso, codigo"_s, u"cfop"_s, u"CFOP"_s, 12);
        TomaEscolhido(txtCfop);
    });
    connect(cmdCST, &QPushButton::clicked, this,
            [this] { procuraEmDominio(u"CST"_s, u"CST - ICMS"_s, txtCST); });
    connect(cmdBuscaTipoItem, &QPushButton::clicked, this,
            [this] { procuraEmDominio(u"TIPOITEM"_s, u"Tipo do item"_s, txtCodTipoItem); });
}

void frmXMLComplementoContabil::procuraEmDominio(const QString& dominio, const QString& titulo,
                                                 QLineEdit* caixa)
{
    CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                         u"CdEscolha"_s, u"CGeDominio"_s, titulo, 11, {dominio});
    TomaEscolhido(caixa);
}

void frmXMLComplementoContabil::aoCarregar()
{
    Recordset empresa;
    empresa.open(ConexaoBanco, u"SELECT tipoatividade FROM empresas WHERE codigo_empresa = ?"_s,
                 {CodEmpresaAtual});
    const QString atividade = empresa.eof() ? QString() : empresa.text(u"tipoatividade"_s);
    if (atividade == u"CO"_s)
        tipoItemDaEmpresa_ = u"00"_s;
    else if (atividade == u"IN"_s)
        tipoItemDaEmpresa_ = u"04"_s;
    else if (atividade == u"SE"_s || atividade == u"SF"_s)
        tipoItemDaEmpresa_ = u"09"_s;
    txtCodTipoItem->setText(tipoItemDaEmpresa_);
}

void frmXMLComplementoContabil::aoAtivar()
{
    BuscaParametro();
}

void frmXMLComplementoContabil::iniciaLote(const VarianteImportacao& v)
{
    // Each batch's complement starts clean: what its own kind and the company's saved choices
    // give, nothing of the last batch's (its accounts, credit option, CST, base, CFOP or item
    // type).
    const bool credito =
        ValorSQL(ConexaoBanco, u"SELECT CreditoIcms FROM empresas WHERE codigo_empresa = ?"_s,
                 {CodEmpresaAtual})
            .toString() == u"Sim"_s;
    (credito ? optSim : optNao)->setChecked(true);
    for (auto [caixa, codigo] : {std::pair{txtContaD, lblCodContaD}, {txtContaC, lblCodContaC}}) {
        caixa->clear();
        caixa->setToolTip(QString());
        codigo->setText(codigo->objectName());
    }
    txtCfop->clear();
    txtCST->clear();
    cboBase->setCurrentIndex(-1);
    txtCodTipoItem->setText(tipoItemDaEmpresa_);
    txtCodPessoalParam->clear();
    lvwParametros->clearSelection();
    lvwParametros->setCurrentItem(nullptr);
    if (v.pedeCfopCst) {
        if (v.pedeCfop)
            txtCfop->setText(v.cfopInicial);
        // A purchase of a company with credit (the option on "Sim") is proposed with its credit;
        // one without ("Não"), the operation without credit.
        const bool comCredito = !v.cstComCredito.isEmpty() && optSim->isChecked();
        txtCST->setText(comCredito ? v.cstComCredito : v.cstInicial);
        cboBase->setCurrentIndex(comCredito ? v.baseComCredito : v.baseInicial);
    }
}

void frmXMLComplementoContabil::prepara(const VarianteImportacao& v, const QString& arquivo,
                                        bool pasta, bool mesmoLote)
{
    carrega();
    if (!mesmoLote)
        iniciaLote(v);
    lblDtaSaiEnt->setText(v.rotuloData);
    // The dates are the note's, set after the presets.
    txtDataEmissao->clear();
    txtDtaSaiEnt->clear();
    txtDtaSaiEnt->setEnabled(v.dataHabilitada);
    txtDtaSaiEnt->setVisible(v.dataVisivel);
    lblDtaSaiEnt->setVisible(v.dataVisivel);
    lblEntSai->setText(v.entSai);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCFOP, txtCfop, imgCFOP})
        w->setVisible(v.pedeCfopCst && v.pedeCfop);
    for (QWidget* w : std::initializer_list<QWidget*>{lblBase, cboBase})
        w->setVisible(v.pedeCfopCst);
    // The CST row as the company's credit option stands.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCST, txtCST, cmdCST})
        w->setVisible(v.pedeCfopCst && optSim->isChecked());
    const bool tipoFixo = !v.tipoItemFixo.isEmpty();
    if (tipoFixo)
        txtCodTipoItem->setText(v.tipoItemFixo);
    txtCodTipoItem->setEnabled(!tipoFixo);
    cmdBuscaTipoItem->setEnabled(!tipoFixo);
    cmdCST->setEnabled(!tipoFixo);
    imgMaisD->setEnabled(true);
    imgMaisC->setEnabled(true);
    lblIdNota->setVisible(true);
    lblIdNota->setText((pasta ? u"Pasta: "_s : u"Nota: "_s) + arquivo);
    // A batch's next note starts from everything typed for the one before, its history too.
    if (!mesmoLote)
        txtComplemento->setText(v.complemento);
    // The windows of one file offer the saved sets; the batches keep none.
    Frame1->setVisible(v.conjuntosGravados);
    // Measured before it has ever laid the boxes out, the layout asks for more room than it
    // then takes: it lays them out first, so the dialog opens at one size, the first time too.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    // Each showing starts in the first box the user fills, not where the last one ended.
    caixaDepois(nullptr)->setFocus(Qt::OtherFocusReason);
}

QWidget* frmXMLComplementoContabil::caixaDepois(const QWidget* caixa) const
{
    for (qsizetype i = caixas_.indexOf(caixa) + 1; i < caixas_.size(); ++i) {
        QWidget* proxima = caixas_[i];
        if (proxima->isVisibleTo(this) && proxima->isEnabled() &&
            (proxima->focusPolicy() & Qt::TabFocus))
            return proxima;
    }
    return cmdAvancar;
}

void frmXMLComplementoContabil::defineDatas(const QDate& emissao, const QDate& saida)
{
    txtDataEmissao->setText(emissao.toString(u"dd/MM/yyyy"_s));
    txtDtaSaiEnt->setText((saida.isValid() ? saida : emissao).toString(u"dd/MM/yyyy"_s));
}

void frmXMLComplementoContabil::mostraEmissoes(const QDate& primeira, const QDate& ultima)
{
    const QString de = primeira.toString(u"dd/MM/yyyy"_s);
    txtDataEmissao->setText(!ultima.isValid() || ultima == primeira
                                ? de
                                : de + u" a "_s + ultima.toString(u"dd/MM/yyyy"_s));
    txtDataEmissao->setCursorPosition(0);
}

std::optional<EscolhasComplemento> frmXMLComplementoContabil::pede()
{
    avancou_ = false;
    exec();
    if (!avancou_)
        return std::nullopt;
    return escolhas();
}

EscolhasComplemento frmXMLComplementoContabil::escolhas() const
{
    EscolhasComplemento e;
    e.debito = CodigoDaConta(lblCodContaD);
    e.credito = CodigoDaConta(lblCodContaC);
    e.tipoItem = txtCodTipoItem->text();
    e.cfop = txtCfop->text().trimmed();
    e.cst = txtCST->text().trimmed();
    e.base = cboBase->currentText().left(1);
    e.historico = txtComplemento->text();
    e.data = QDate::fromString(txtDtaSaiEnt->text().trimmed(), u"dd/MM/yyyy"_s);
    return e;
}

void frmXMLComplementoContabil::BuscaParametro()
{
    lvwParametros->clear();
    // In the order they were recorded.
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT CodigoPessoal, DtaSaiEnt, Debito, Credito, TipoItem, CFOP, CST, "
            "CodigoDescricao, Complemento, Base FROM ParamNfe WHERE CodEmpresa = ? AND Regime = "
            "? AND Modalidade = ? ORDER BY CodigoDescricao"_s,
            {CodEmpresaAtual, Regime(), lblEntSai->text()});
    const int colunas = lvwParametros->columnCount();
    for (; !rs.eof(); rs.moveNext()) {
        QStringList valores;
        for (const char* c : {"CodigoPessoal", "DtaSaiEnt", "Debito", "Credito", "TipoItem", "CFOP",
                              "CST", "CodigoDescricao", "Complemento", "Base"})
            if (valores.size() < colunas)
                valores << rs.text(QString::fromLatin1(c));
        lvwParametros->addTopLevelItem(new QTreeWidgetItem(valores));
    }
    // The batch layout, and the presumed-profit dialog where it shows them, widen to show their
    // saved sets.
    if ((lote_ || (Regime() == u"LP"_s && !Frame1->isHidden())) &&
        lvwParametros->topLevelItemCount() > 0)
        resize(TwipsEmPixels(14520, this), height());
}

void frmXMLComplementoContabil::lvwParametros_Click()
{
    lblCodContaD->clear();
    lblCodContaC->clear();
    txtContaD->clear();
    txtContaC->clear();
    const QTreeWidgetItem* item = lvwParametros->currentItem();
    if (!item)
        return;
    txtDtaSaiEnt->setText(item->text(1));
    lblCodContaD->setText(item->text(2));
    lblCodContaC->setText(item->text(3));
    txtCodTipoItem->setText(item->text(4));
    txtCfop->setText(item->text(5));
    txtCST->setText(item->text(6));
    if (!lote_) {
        txtComplemento->setText(item->text(8));
        const QString base = item->text(9);
        if (base == u"1"_s || base == u"2"_s || base == u"3"_s)
            cboBase->setCurrentIndex(base.toInt() - 1);
    }
    for (auto [rotulo, texto] : {std::pair{lblCodContaD, txtContaD}, {lblCodContaC, txtContaC}}) {
        const int codigo = CodigoDaConta(rotulo);
        if (!codigo)
            continue;
        Recordset rs;
        rs.open(ConexaoBanco,
                u"SELECT N1, N2, N3, N4, N5 FROM planoLPSS WHERE codigo = ? AND (codEmpresa = ? "
                "OR codEmpresa = 0)"_s,
                {codigo, CodEmpresaAtual});
        if (!rs.eof())
            texto->setText(QStringList{rs.text(u"N1"_s), rs.text(u"N2"_s), rs.text(u"N3"_s),
                                       rs.text(u"N4"_s), rs.text(u"N5"_s)}
                               .join(u'.'));
    }
}

void frmXMLComplementoContabil::cmdAdicionarParametroSegundo_Click()
{
    const QString base = cboBase->currentIndex() < 0 ? QString() : cboBase->currentText().left(1);
    const QString modalidade = lblEntSai->text() == u"Ent"_s ? u"Ent"_s : u"Sai"_s;
    // The batch layout records no history and no base.
    const QString complemento = lote_ ? QString() : txtComplemento->text();
    const QString baseGravada = lote_ ? QString() : base;
    const QVariant codigo = ValorSQL(
        ConexaoBanco,
        u"INSERT INTO ParamNfe (CodigoPessoal, DtaSaiEnt, Debito, Credito, TipoItem, CFOP, CST, "
        "Regime, Modalidade, Complemento, Base, CodEmpresa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?) RETURNING CodigoDescricao"_s,
        {txtCodPessoalParam->text(), txtDtaSaiEnt->text(), lblCodContaD->text(),
         lblCodContaC->text(), txtCodTipoItem->text(), txtCfop->text(), txtCST->text(), Regime(),
         modalidade, complemento, baseGravada, CodEmpresaAtual});
    QStringList linha{txtCodPessoalParam->text(),
                      txtDtaSaiEnt->text(),
                      lblCodContaD->text(),
                      lblCodContaC->text(),
                      txtCodTipoItem->text(),
                      txtCfop->text(),
                      txtCST->text(),
                      codigo.toString()};
    if (!lote_)
        linha << complemento << baseGravada;
    lvwParametros->addTopLevelItem(new QTreeWidgetItem(linha));
}

void frmXMLComplementoContabil::cmdExcluirParam_Click()
{
    QTreeWidgetItem* item = lvwParametros->currentItem();
    if (!item) {
        Mensagem(u"Selecione um parâmetro para excluir."_s);
        return;
    }
    ExecutaComando(ConexaoBanco,
                   u"DELETE FROM ParamNfe WHERE CodigoDescricao = ? AND CodEmpresa = ?"_s,
                   {item->text(7).toLongLong(), CodEmpresaAtual});
    delete item;
}

void frmXMLComplementoContabil::cmdAvancar_Click()
{
    // A refusal leaves the focus on the box it names, its text selected, to be typed again.
    if (txtContaC->text().isEmpty()) {
        RecusaCaixa(u"Selecione uma conta de Crédito!"_s, IconeMensagem::Informacao, txtContaC);
        return;
    }
    if (txtContaD->text().isEmpty()) {
        RecusaCaixa(u"Selecione uma conta de Débito"_s, IconeMensagem::Informacao, txtContaD);
        return;
    }
    // A typed code is taken as its picker takes a row: a group or an account that takes no
    // entries is named and refused.
    if (!TomaContaDigitada(txtContaC, lblCodContaC, u"frmXMLPlanoC"_s) ||
        !TomaContaDigitada(txtContaD, lblCodContaD, u"frmXMLPlanoD"_s))
        return;
    if (txtCodTipoItem->text().isEmpty()) {
        RecusaCaixa(u"Informe o tipo do item!"_s, IconeMensagem::Informacao, txtCodTipoItem);
        return;
    }
    if (lote_) {
        if (!QDate::fromString(txtDtaSaiEnt->text(), u"dd/MM/yyyy"_s).isValid()) {
            RecusaCaixa(u"Informe a data corretamente"_s, IconeMensagem::Informacao, txtDtaSaiEnt);
            return;
        }
        avancou_ = true;
        hide();
        return;
    }
    const bool entrada = lblEntSai->text() == u"Ent"_s;
    // The presumed-profit books take an empty history.
    if (entrada && Regime() == u"SS"_s && txtComplemento->text().isEmpty()) {
        RecusaCaixa(u"Informe o Histórico!"_s, IconeMensagem::Informacao, txtComplemento);
        return;
    }
    // The received notes' entries take this CFOP: it must be an entry operation.
    if (entrada && !txtCfop->isHidden() && !CfopValido(ConexaoBanco, u"E"_s, txtCfop->text())) {
        RecusaCaixa(u"Informe um CFOP de entrada!"_s, IconeMensagem::Informacao, txtCfop);
        return;
    }
    // A date the note takes from here must be one.
    if (txtDtaSaiEnt->isEnabled() && !txtDtaSaiEnt->isHidden() && !escolhas().data.isValid()) {
        RecusaCaixa(u"Informe uma data válida!"_s, IconeMensagem::Informacao, txtDtaSaiEnt);
        return;
    }
    avancou_ = true;
    hide();
}

void frmXMLComplementoContabil::escolheConta(const QString& seletor, QLineEdit* texto,
                                             QLabel* codigo)
{
    const std::optional<ContaEscolhida> escolha = EscolheConta(seletor, this);
    if (!escolha)
        return;
    texto->setText(escolha->conta);
    texto->setToolTip(escolha->nome);
    codigo->setText(QString::number(escolha->codigo));
}

void frmXMLComplementoContabil::imgMaisD_Click()
{
    escolheConta(u"frmXMLPlanoD"_s, txtContaD, lblCodContaD);
    // The batch layout goes on to the other account while it is still empty.
    if (lote_ && txtContaC->text().isEmpty())
        escolheConta(u"frmXMLPlanoC"_s, txtContaC, lblCodContaC);
}

void frmXMLComplementoContabil::imgMaisC_Click()
{
    escolheConta(u"frmXMLPlanoC"_s, txtContaC, lblCodContaC);
    if (lote_ && txtContaD->text().isEmpty())
        escolheConta(u"frmXMLPlanoD"_s, txtContaD, lblCodContaD);
}

frmXMLComplementoContabil& FormXMLComplementoContabil()
{
    static QPointer<frmXMLComplementoContabil> instancia;
    // In front of the main window, inside its area.
    if (!instancia)
        instancia = new frmXMLComplementoContabil(QuadroPrincipal::atual());
    return *instancia;
}
