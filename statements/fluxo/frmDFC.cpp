/*
 * Lets the user choose a closed year, calculates its cash-flow statement, lists it and prints it.
 * Activation fills the years and choosing one recalculates. The result stays in dfc_ with its year
 * in ano_, and printing uses that pair without reading the entries again, so the two must change
 * together.
 */
#include "frmDFC.h"

#include "ImpressaoDFC.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "frmRelatoriosDFC.h"
#include "statements/janelas/AnosEncerradosTela.h"
#include "statements/janelas/ApoioTelas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmDFC::frmDFC(QWidget* parent)
    : Formulario(parent), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lvwDFC(ListaDemonstracao(u"lvwDFC"_s, {u"Descrição"_s, u"VALORES"_s}, this)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"Imprimir"_s))
{
    setObjectName(u"frmDFC"_s);
    setWindowTitle(u"Demonstrativo dos Fluxos de Caixa"_s);
    lvwDFC->setColumnWidth(0, 470);
    lvwDFC->setColumnWidth(1, 110);
    auto* ano = LinhaRotulo(Rotulo(u"Label2"_s, u"Selecione o exercício:"_s), cboAno);
    ano->insertWidget(2, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Demonstração dos Fluxos de Caixa"_s));
    layout->addLayout(ano);
    layout->addWidget(lvwDFC, 1);
    resize(640, 680);

    connect(cboAno, &QComboBox::currentIndexChanged, this, &frmDFC::cboAno_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmDFC::cmdImprimir_Click);
    CentralizaJanela(this);
}

void frmDFC::aoAtivar()
{
    if (PreencheAnosEncerrados(cboAno, this, u"a Demonstração dos Fluxos de Caixa"_s))
        cboAno_Click();
}

void frmDFC::cboAno_Click()
{
    // An empty box or a text that is no number converts to 0, which stops here, and also stops
    // cmdImprimir_Click later.
    ano_ = cboAno->currentText().toInt();
    if (ano_ <= 0)
        return;
    const PedidoDemonstrativo pedido{CodEmpresaAtual, &DemonstracoesAtuais(), TipoPlanoAtual(), 0};
    try {
        dfc_ = MontaDFC(ConexaoBanco, pedido, ano_);
    } catch (const ErroBanco& e) {
        // ano_ already holds the new year, so keeping the old result would list and print another
        // year's rows under it. The emptied result leaves an empty list instead.
        dfc_ = DFC{};
        AvisaFalhaBanco(u"Não foi possível calcular o demonstrativo dos fluxos de caixa."_s, e);
    }
    // clear deletes the old items, and addTopLevelItems below gives the new ones to the list,
    // which then owns them.
    lvwDFC->clear();
    QList<QTreeWidgetItem*> itens;
    for (const LinhaDFC& l : dfc_.linhas) {
        auto* item = new QTreeWidgetItem(QStringList{l.texto, l.celula()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QFont f = item->font(0);
        f.setBold(l.negrito);
        item->setFont(0, f);
        item->setFont(1, f);
        itens << item;
    }
    lvwDFC->addTopLevelItems(itens);
    // Comes after the list is filled, so the statement is already in place when the entries left
    // out are named.
    if (!dfc_.semConta.isEmpty())
        Mensagem(MensagemSemConta(dfc_.semConta), BotoesMensagem::Ok, IconeMensagem::Exclamacao,
                 u"Aviso"_s);
}

void frmDFC::cmdImprimir_Click()
{
    if (ano_ <= 0)
        return;
    // No signatures means no printing, and a print window already open keeps what it shows.
    const std::optional<AssinaturasBalanco> assinaturas = LeAssinaturasImpressao();
    if (!assinaturas)
        return;
    // The model gets its own copy of the rows, so choosing another year later does not alter a
    // sheet already shown.
    auto modelo = std::make_shared<ModeloDFC>(DemonstracoesAtuais(), ano_, dfc_.linhas,
                                              NomeEmpresaAtual, *assinaturas);
    // An existing print window is given the new model; otherwise one is created with the main
    // window, not this form, as its parent.
    if (relatorio_) {
        relatorio_->mostra(modelo);
    } else {
        relatorio_ = new frmRelatoriosDFC(modelo, JanelaPrincipal());
        MostraJanela(relatorio_, false);
    }
    // In front and active, so that it sets its sheet up, also where no window manager does it.
    relatorio_->raise();
    relatorio_->activateWindow();
}
