#include "frmCalcLucPreDLD.h"

#include "ControlesApuracao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ColunasLista.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "statements/impressao/ImpressaoTela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void MostraLinha(QTreeWidget* lista, const QStringList& textos, bool negrito, int colunasNegrito)
{
    auto* item = new QTreeWidgetItem(lista, textos);
    for (int c = 1; c < textos.size(); ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (!negrito)
        return;
    QFont fonte = item->font(0);
    fonte.setBold(true);
    for (int c = 0; c < colunasNegrito; ++c)
        item->setFont(c, fonte);
}

} // namespace

frmCalcLucPreDLD::frmCalcLucPreDLD(QWidget* parent)
    : FormularioApuracao(parent),
      lblRodape(
          Negrito(Rotulo(u"lblRodape"_s, u"Brevant - Demonstrativo do Lucro a Distribuir"_s), 1.3)),
      lblSubTitulo(
          Rotulo(u"lblSubTitulo"_s, u"Selecione o período para apuração do Lucro a Distribuir"_s)),
      Label3(Negrito(Rotulo(u"Label3"_s, u"Período de Apuração"_s))),
      lblEmpresa(Rotulo(u"lblEmpresa"_s, u"Empresa:"_s)),
      lblMesReferencia(Rotulo(u"lblMesReferencia"_s, u"Selecione o período de referência:"_s)),
      cboMes(Nomeado(new QComboBox, u"cboMes"_s)),
      Label8(Rotulo(u"Label8"_s, u"Já Distribuído: "_s)),
      txtVlrJaDistribuido(CaixaValorApuracao(u"txtVlrJaDistribuido"_s)),
      Label4(Rotulo(u"Label4"_s, u"(Por conta do lucro do ano em curso)"_s)),
      Label2(Rotulo(u"Label2"_s)), Label1(Negrito(Rotulo(u"Label1"_s, u"Presumido   "_s))),
      lblValores(Negrito(Rotulo(u"lblValores"_s, u"Contábil   "_s))),
      lvwTabela(Nomeado(new QTreeWidget, u"lvwTabela"_s)),
      cmdFechar(BotaoApuracao(u"cmdFechar"_s, u"&Fechar"_s)),
      cmdCalculo(BotaoApuracao(u"cmdCalculo"_s, u"&Imprimir tela"_s))
{
    setObjectName(u"frmCalcLucPreDLD"_s);
    setWindowTitle(u"Brevant"_s);
    for (int m = 0; m < MesesApuracao().size(); ++m)
        cboMes->addItem(MesesApuracao()[m], m + 1);
    cboMes->setCurrentIndex(-1);
    txtVlrJaDistribuido->setMaxLength(20);
    lvwTabela->setRootIsDecorated(false);
    lvwTabela->setUniformRowHeights(true);
    lvwTabela->setHeaderLabels({u"Descrição"_s, u"Presumido"_s, u"Contábil"_s});
    for (int c : {1, 2})
        lvwTabela->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // The three columns in view: the captions take the room the amounts leave.
    ColunasComRegraPropria(lvwTabela);
    lvwTabela->header()->setStretchLastSection(false);
    lvwTabela->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c : {1, 2}) {
        lvwTabela->header()->setSectionResizeMode(c, QHeaderView::Fixed);
        lvwTabela->setColumnWidth(c, 130);
    }
    lvwTabela->setMinimumWidth(620);
    cmdCalculo->setEnabled(false);

    auto* periodo = new QGridLayout;
    periodo->addWidget(Label3, 0, 0, 1, 3);
    periodo->addWidget(lblEmpresa, 1, 0);
    periodo->addWidget(lblEmpresaV, 1, 1, 1, 2);
    periodo->addWidget(lblMesReferencia, 2, 0);
    periodo->addWidget(cboMes, 2, 1);
    periodo->addWidget(cboAno, 2, 2);
    // The amount and, over the list's amount columns, their titles share a line, and the
    // footer stands beside the buttons, so the whole statement fits a small work area.
    auto* distribuido = new QHBoxLayout;
    distribuido->addWidget(Label8);
    distribuido->addWidget(txtVlrJaDistribuido);
    distribuido->addWidget(Label4);
    distribuido->addWidget(Label2);
    distribuido->addStretch();
    distribuido->addWidget(Label1);
    distribuido->addSpacing(40);
    distribuido->addWidget(lblValores);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblRodape);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    botoes->addWidget(cmdCalculo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSubTitulo);
    layout->addLayout(periodo);
    layout->addLayout(distribuido);
    layout->addWidget(lvwTabela, 1);
    layout->addLayout(botoes);
    resize(760, 520);

    cmdFechar->setShortcut(Qt::Key_Escape);
    connect(cboAno, &QComboBox::activated, this, &frmCalcLucPreDLD::escolhePeriodo);
    connect(cboMes, &QComboBox::activated, this, &frmCalcLucPreDLD::escolhePeriodo);
    connect(txtVlrJaDistribuido, &QLineEdit::textChanged, this, &frmCalcLucPreDLD::AtualizaValores);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCalculo, &QPushButton::clicked, this, &frmCalcLucPreDLD::imprimeTela);
}

void frmCalcLucPreDLD::selecionaPeriodoAtual(const QDate& hoje)
{
    cboMes->setCurrentIndex(hoje.month() - 1);
}

void frmCalcLucPreDLD::escolhePeriodo()
{
    PedidoLucroDistribuir pedido;
    pedido.empresa = CodEmpresaAtual;
    pedido.ano = cboAno->currentText().toInt();
    pedido.mes = cboMes->currentIndex() + 1;
    pedido.inicioAtividade = inicio();
    pedido.hoje = QDate::currentDate();
    pedido.programa = &DemonstracoesAtuais();
    pedido.variante = TipoPlanoAtual();
    entradas_.reset();
    SemFalhaBanco([&] { entradas_ = LeEntradasLucroDistribuir(ConexaoBanco, pedido); });
    AtualizaValores();
}

void frmCalcLucPreDLD::AtualizaValores()
{
    cmdCalculo->setEnabled(entradas_.has_value());
    if (!entradas_) {
        MontaTabela();
        return;
    }
    tabela_ = MontaLucroDistribuir(*entradas_, CentavosDaCaixa(txtVlrJaDistribuido));
    lvwTabela->clear();
    for (const LinhaLucroDistribuir& l : tabela_)
        MostraLinha(lvwTabela, {l.legenda, TextoApuracao(l.presumido), TextoApuracao(l.contabil)},
                    l.negrito, 3);
}

void frmCalcLucPreDLD::MontaTabela()
{
    // The statement of no inputs without its blank second row, "--" in the cells a statement
    // leaves empty; only the captions of the two rows to distribute are bold.
    tabela_.clear();
    lvwTabela->clear();
    const TabelaLucroDistribuir zeros = MontaLucroDistribuir({}, 0);
    const auto texto = [](const std::optional<Milionesimos>& v) {
        return v ? TextoApuracao(v) : u"--"_s;
    };
    for (int i = 0; i < zeros.size(); ++i) {
        if (i == 1)
            continue;
        const LinhaLucroDistribuir& l = zeros[i];
        MostraLinha(lvwTabela, {l.legenda, texto(l.presumido), texto(l.contabil)},
                    i == LinhaADistribuir || i == LinhaSaldosADistribuir, 1);
    }
}

void frmCalcLucPreDLD::imprimeTela()
{
    DadosTela dados;
    dados.tipo = 4;
    dados.periodo = cboMes->currentText() + u" de "_s + cboAno->currentText();
    const auto centavos = [](const std::optional<Milionesimos>& v) {
        return v ? std::optional<qint64>(EmCentavos(*v)) : std::nullopt;
    };
    for (const LinhaLucroDistribuir& l : tabela_)
        dados.linhas << LinhaTela{l.legenda, centavos(l.presumido), centavos(l.contabil),
                                  l.negrito};
    MostraImpressaoTela(std::move(dados));
}
