/*
 * Builds the tree picker that concrete pickers configure through the constructor's texts, and
 * decides how it ends. The button, a double click and Enter all land in cmdSelecionar_Click, which
 * tests the current node's key against prefixo_. Both ways out set lblSel first, then call
 * antesDeFechar, then end the dialog, so a subclass can still tidy the tree before exec returns.
 */
#include "SeletorArvore.h"

#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString ChaveNo(const QTreeWidgetItem* no)
{
    // No node, or a node without a key, gives the empty text, so callers can compare the result
    // without a null test.
    return no ? no->data(0, PapelChaveNo).toString() : QString();
}

SeletorArvore::SeletorArvore(const QString& nome, const QString& legenda, const QString& titulo,
                             const QString& nomeArvore, const QString& prefixo,
                             const QString& recusa, QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(new QLabel(titulo)), arvore(new QTreeWidget),
      cmdSelecionar(new QPushButton(QStringLiteral("&Selecionar"))),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar"))), lblSel(new QLabel), prefixo_(prefixo),
      recusa_(recusa), corpo_(new QVBoxLayout)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    arvore->setObjectName(nomeArvore);
    arvore->setHeaderHidden(true);
    cmdSelecionar->setObjectName(QStringLiteral("cmdSelecionar"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    lblSel->setObjectName(QStringLiteral("lblSel"));
    lblSel->hide();
    Teclas(arvore).enter([this] { cmdSelecionar_Click(); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdSelecionar);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(arvore, 1);
    // corpo_ starts empty between the tree and the buttons; a subclass adds its own rows there
    // through corpo().
    layout->addLayout(corpo_);
    layout->addLayout(botoes);
    layout->addWidget(lblSel);
    resize(620, 520);

    connect(cmdSelecionar, &QPushButton::clicked, this, &SeletorArvore::cmdSelecionar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &SeletorArvore::cmdFechar_Click);
    connect(arvore, &QTreeWidget::itemDoubleClicked, this, &SeletorArvore::cmdSelecionar_Click);
}

QTreeWidgetItem* SeletorArvore::noEscolhido() const
{
    return arvore->currentItem();
}

void SeletorArvore::cmdSelecionar_Click()
{
    const QString chave = ChaveNo(noEscolhido());
    // The empty key needs its own test because startsWith accepts anything when the prefix is
    // empty. With the prefix "N4", a key beginning with "N2" is refused and the picker stays open.
    if (chave.isEmpty() || !chave.startsWith(prefixo_)) {
        Mensagem(recusa_, BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        return;
    }
    lblSel->setText(chave);
    antesDeFechar();
    accept();
}

void SeletorArvore::cmdFechar_Click()
{
    // Emptied so that a key from an earlier selection is not taken for a choice.
    lblSel->clear();
    antesDeFechar();
    reject();
}

void SeletorArvore::closeEvent(QCloseEvent* e)
{
    // The close box of the title bar: the picker stays.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    // A close made by the program is not spontaneous and takes the normal path.
    FormularioDialogo::closeEvent(e);
}
