/*
 * Shows the equity statement of a chosen year in two lists, the year before above and the year
 * below, and opens its print preview. Activating the window fills the year box, and a choice there
 * runs cboAno_Click, which rebuilds the statement into dmpl_ and refills both lists from it.
 * Printing reuses dmpl_ without calculating again, so what is printed is what the lists show. A
 * dmpl_ whose ano is 0 means that there is nothing to print.
 */
#include "frmDMPL.h"

#include "ImpressaoDMPL.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "frmRelatoriosDMLP.h"
#include "statements/janelas/AnosEncerradosTela.h"
#include "statements/janelas/ApoioTelas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QTreeWidget* ListaDMPL(const QString& nome, QWidget* pai)
{
    QTreeWidget* l = ListaDemonstracao(
        nome,
        {u"Descrição"_s, u"Capital Social"_s, u"Reservas de Capital"_s, u"Reservas de Lucros"_s,
         u"Reservas de Reavaliações"_s, u"Lucros/Prejuízos Acumulados"_s, u"Totais"_s},
        pai);
    l->setColumnWidth(0, 280);
    // Columns 1 to 6 match the cell numbers LinhaDMPL::celula takes; column 0 holds the row's
    // text.
    for (int c = 1; c <= 6; ++c)
        l->setColumnWidth(c, 100);
    return l;
}

// The grey band over a list, with the year label on it.
QLabel* Faixa(const QString& nome, QLabel* ano)
{
    QLabel* faixa = Rotulo(nome);
    // The selector names this one label, so the grey background does not spread to the year label
    // placed inside it.
    faixa->setStyleSheet(u"QLabel#%1 { background: rgb(128, 128, 128); }"_s.arg(nome));
    ano->setStyleSheet(u"color: white; font-weight: bold;"_s);
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(8, 2, 8, 2);
    linha->addWidget(ano);
    linha->addStretch();
    return faixa;
}

void PreencheDMPL(QTreeWidget* lista, const QVector<LinhaDMPL>& linhas)
{
    // clear() deletes the old items; the new ones pass to the list's ownership when they are added
    // together at the end.
    lista->clear();
    QList<QTreeWidgetItem*> itens;
    for (const LinhaDMPL& l : linhas) {
        QStringList textos{l.texto};
        for (int c = 1; c <= 6; ++c)
            textos << l.celula(c);
        auto* item = new QTreeWidgetItem(textos);
        for (int c = 1; c <= 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        QFont f = item->font(0);
        // Only the text in column 0 turns bold; the figures keep the normal weight.
        f.setBold(l.negrito);
        item->setFont(0, f);
        itens << item;
    }
    lista->addTopLevelItems(itens);
}

} // namespace

frmDMPL::frmDMPL(QWidget* parent)
    : Formulario(parent), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lblAnoAnterior(Rotulo(u"lblAnoAnterior"_s, u"20XX"_s)),
      lvwPassado(ListaDMPL(u"lvwPassado"_s, this)),
      lblAnoAtual(Rotulo(u"lblAnoAtual"_s, u"20XX"_s)), lvwAtual(ListaDMPL(u"lvwAtual"_s, this)),
      cmdImprimir(Botao(u"cmdImprimir"_s, DemonstracoesAtuais().legendaImprimirDMPL))
{
    setObjectName(u"frmDMPL"_s);
    setWindowTitle(u"Demonstrativo das Mutações do Patrimônio Líquido"_s);
    auto* ano = LinhaRotulo(Rotulo(u"Label2"_s, u"Selecione o exercício:"_s), cboAno);
    ano->insertWidget(2, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        TituloTela(u"lblTitulo"_s, u"Demonstrativo das Mutações do Patrimônio Líquido"_s));
    layout->addLayout(ano);
    layout->addWidget(Faixa(u"lblPassado"_s, lblAnoAnterior));
    layout->setSpacing(2);
    // Both lists have stretch 1, so they share the spare height equally.
    layout->addWidget(lvwPassado, 1);
    layout->addWidget(Faixa(u"lblAtual"_s, lblAnoAtual));
    layout->addWidget(lvwAtual, 1);
    // Wide enough for its seven columns, each figure whole, at 1366 x 768.
    resize(1040, 600);

    connect(cboAno, &QComboBox::currentIndexChanged, this, &frmDMPL::cboAno_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmDMPL::cmdImprimir_Click);
}

void frmDMPL::aoCarregar()
{
    CentralizaJanela(this);
    // The side bar slides back and stays disabled while the statement is open.
    if (QuadroPrincipal* principal = QuadroPrincipal::atual()) {
        // One timer starts and the other stops, so that the two slides do not run at the same
        // time.
        principal->timDeslizaVolta->start();
        principal->timDesliza->stop();
        principal->clbSideIcon->setEnabled(false);
    }
}

bool frmDMPL::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

void frmDMPL::aoAtivar()
{
    // The combo box signals only a change of index, so the direct call builds the statement even
    // when filling the box leaves the index as it was.
    if (PreencheAnosEncerrados(cboAno, this,
                               u"a Demonstração das Mutações do Patrimônio Líquido"_s))
        cboAno_Click();
}

void frmDMPL::cboAno_Click()
{
    // Empty or non-numeric text converts to 0, as when the box is cleared; the statement on screen
    // then stays untouched.
    const int ano = cboAno->currentText().toInt();
    if (ano <= 0)
        return;
    lblAnoAnterior->setText(QString::number(ano - 1));
    lblAnoAtual->setText(QString::number(ano));
    const PedidoDemonstrativo pedido{CodEmpresaAtual, &DemonstracoesAtuais(), TipoPlanoAtual(), 0};
    try {
        dmpl_ = MontaDMPL(ConexaoBanco, pedido, ano);
    } catch (const ErroBanco& e) {
        // The reset drops the previous year's figures: both lists come out empty, the upper year
        // label is hidden, and ano 0 makes cmdImprimir_Click return at once.
        dmpl_ = DMPL{};
        AvisaFalhaBanco(
            u"Não foi possível calcular o demonstrativo das mutações do patrimônio líquido."_s, e);
    }
    lblAnoAnterior->setVisible(dmpl_.passadoComLancamentos);
    PreencheDMPL(lvwPassado, dmpl_.passado);
    PreencheDMPL(lvwAtual, dmpl_.atual);
    // After a successful build the last row is the closing balance; after a failure the list is
    // empty and nothing is selected.
    if (lvwAtual->topLevelItemCount() > 0)
        lvwAtual->setCurrentItem(lvwAtual->topLevelItem(lvwAtual->topLevelItemCount() - 1));
}

void frmDMPL::cmdImprimir_Click()
{
    if (dmpl_.ano == 0)
        return;
    // Without signatures the print is given up before any model is made.
    const std::optional<AssinaturasBalanco> assinaturas = LeAssinaturasImpressao();
    if (!assinaturas)
        return;
    auto modelo =
        std::make_shared<ModeloDMPL>(DemonstracoesAtuais(), dmpl_, NomeEmpresaAtual, *assinaturas);
    MostraJanela(new frmRelatoriosDMLP(modelo, JanelaPrincipal()), true);
}
