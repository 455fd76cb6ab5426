#include "frmContasInutilizadas.h"

#include "ContasSemLancamentos.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

frmContasInutilizadas::frmContasInutilizadas(QWidget* parent)
    : FormularioDialogo(parent), lvwContas(Nomeado(new QTreeWidget, QStringLiteral("lvwContas"))),
      cmdImprimir(
          Nomeado(new QPushButton(QStringLiteral("Imprimir")), QStringLiteral("cmdImprimir")))
{
    setObjectName(QStringLiteral("frmContasInutilizadas"));
    setWindowTitle(QStringLiteral("Contas Inutilizadas"));
    lvwContas->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Conta")});
    lvwContas->setRootIsDecorated(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwContas, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    layout->addLayout(botoes);
    resize(560, 480);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        QList<QStringList> linhas;
        for (int i = 0; i < lvwContas->topLevelItemCount(); ++i)
            linhas.append(
                {lvwContas->topLevelItem(i)->text(0), lvwContas->topLevelItem(i)->text(1)});
        AbreImpressao(QStringLiteral("frmRelContasInutilizadas"), this, linhas, true);
    });
}

void frmContasInutilizadas::aoCarregar()
{
    preencheLista();
    recemCarregada_ = true;
}

// Coming back to the window (after its print) reads the list again; the first activation
// follows the load that has just read it.
void frmContasInutilizadas::aoAtivar()
{
    if (!std::exchange(recemCarregada_, false))
        preencheLista();
}

void frmContasInutilizadas::preencheLista()
{
    lvwContas->clear();
    try {
        for (const ContaSemLancamentos& c : LeContasSemLancamentos(ConexaoBanco)) {
            auto* item = new QTreeWidgetItem(QStringList{QString::number(c.codigo), c.descricao});
            item->setData(0, PapelChaveNo, QStringLiteral("C%1").arg(c.posicao));
            lvwContas->addTopLevelItem(item);
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
}
