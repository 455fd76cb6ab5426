/*
 * Shows the referential chart as a tree and links the node chosen there to one account. The opener
 * fills the two account labels before showing the window; the first activation derives the class
 * from one of them and fills the tree, and a button refills it with the whole chart. Saving reads
 * the code back from the node's text, checks it and writes the link. The window closes as accepted
 * after a successful write, while a refusal or a database error leaves it open for another choice.
 */
#include "frmPlanoRef.h"

#include "PlanoReferencial.h"
#include "chart/apoio/JanelasApoio.h"
#include "chart/plano/MensagensPlano.h"
#include "core/banco/ErroBanco.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmPlanoRef::frmPlanoRef(QWidget* parent)
    : FormularioDialogo(parent), Frame1(new QGroupBox(QStringLiteral("Relação de contas"))),
      Label1(Rotulo(QStringLiteral("Label1"), QStringLiteral("Relação para a conta:"))),
      lblConta(Rotulo(QStringLiteral("lblConta"))),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("lblCodigo"))),
      trvPlanoRef(Nomeado(new QTreeWidget, QStringLiteral("trvPlanoRef"))),
      cmdPlanoRefOriginal(Nomeado(new QPushButton(QStringLiteral("Mostrar plano completo")),
                                  QStringLiteral("cmdPlanoRefOriginal"))),
      cmdSalvar(
          Nomeado(new QPushButton(QStringLiteral("Salvar Relação")), QStringLiteral("cmdSalvar")))
{
    setObjectName(QStringLiteral("frmPlanoRef"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setWindowTitle(QStringLiteral("Plano Referencial"));
    setMinimumSize(677, 466);
    resize(1035, 602);
    QFont grande = Label1->font();
    grande.setBold(true);
    grande.setPointSizeF(13.5);
    Label1->setFont(grande);
    lblConta->setFont(grande);
    // Hidden because it only carries the account's Codigo from the opener to salvar, which reads
    // it back as a number.
    lblCodigo->setVisible(false);
    trvPlanoRef->setHeaderHidden(true);
    cmdSalvar->setEnabled(false);
    for (QPushButton* b : {cmdPlanoRefOriginal, cmdSalvar}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    auto* quadro = new QHBoxLayout(Frame1);
    quadro->addWidget(Label1);
    quadro->addWidget(lblConta, 1);
    quadro->addWidget(lblCodigo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(trvPlanoRef, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdPlanoRefOriginal);
    botoes->addWidget(cmdSalvar);
    layout->addLayout(botoes);

    // A click on any node enables the button, the root and groups included; salvar decides whether
    // the node can be linked.
    connect(trvPlanoRef, &QTreeWidget::itemClicked, this, [this] { cmdSalvar->setEnabled(true); });
    connect(cmdPlanoRefOriginal, &QPushButton::clicked, this, &frmPlanoRef::mostraPlanoCompleto);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmPlanoRef::salvar);
}

void frmPlanoRef::aoAtivar()
{
    // A filled tree has at least its root "Contas", so a later activation doesn't put the
    // account's class back over the complete chart the user asked for.
    if (trvPlanoRef->topLevelItemCount() == 0)
        preenche(ClasseReferencial(lblConta->text()));
}

void frmPlanoRef::mostraPlanoCompleto()
{
    // A save needs a node chosen in the tree shown now.
    cmdSalvar->setEnabled(false);
    preenche({});
}

void frmPlanoRef::preenche(const QString& classe)
{
    QApplication::processEvents();
    trvPlanoRef->clear();
    auto* raiz = new QTreeWidgetItem(QStringList{QStringLiteral("Contas")});
    raiz->setData(0, PapelChaveNo, QStringLiteral("ROOT"));
    trvPlanoRef->addTopLevelItem(raiz);
    // Parents come before their children in the list, so a parent that has a row is already here
    // when its child looks it up. A node whose parent has no row goes under the root.
    QHash<QString, QTreeWidgetItem*> porChave{{QStringLiteral("ROOT"), raiz}};
    try {
        for (const NoReferencial& no : LePlanoReferencial(ConexaoBanco, classe)) {
            QTreeWidgetItem* pai = porChave.value(no.chavePai, raiz);
            auto* item = new QTreeWidgetItem(pai, QStringList{no.texto});
            item->setData(0, PapelChaveNo, no.chave);
            if (no.negrito) {
                QFont f = item->font(0);
                f.setBold(true);
                item->setFont(0, f);
            }
            porChave.insert(no.chave, item);
        }
    } catch (const ErroBanco& e) {
        // The list is read whole before the loop starts, so a failed read leaves the root alone in
        // the tree.
        MensagemErroBanco(e);
    }
    trvPlanoRef->expandAll();
    // With no current node, salvar returns at once until the user chooses one.
    trvPlanoRef->setCurrentItem(nullptr);
}

void frmPlanoRef::salvar()
{
    const QTreeWidgetItem* no = trvPlanoRef->currentItem();
    if (!no)
        return;
    // The node's text is code, " - ", name; cutting at the first hyphen leaves the code even when
    // the name has hyphens of its own. The root gives "Contas", which is too short to pass the
    // next test.
    const QString nivel = no->text(0).section(u'-', 0, 0).trimmed();
    if (!NivelReferencialAssociavel(nivel)) {
        Mensagem(QStringLiteral("Não é permitido associar a este nível de conta!"));
        return;
    }
    try {
        if (!GravaVinculoReferencial(ConexaoBanco, lblCodigo->text().toInt(), CodEmpresaAtual,
                                     nivel)) {
            // The code was in the chart when the tree was filled but has no row now; the window
            // stays open.
            MensagemContaInexistente();
            return;
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    accept();
}
