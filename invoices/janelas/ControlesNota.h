#pragma once

#include "core/interface/ControlesNomeados.h"

#include <QColor>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QTreeView>

// The controls, colours and codes the invoice form's steps share.
namespace ControlesNota {

using namespace Qt::StringLiterals;

// The decimals the boxes of an item take: the quantity's column keeps 4, the price as many as
// a unit price carries.
constexpr int DecimaisQuantidade = 4;
constexpr int DecimaisPreco = 6;

inline const QColor Amarelo(255, 255, 192);
inline const QColor Verde(0, 192, 0);
inline const QColor Cinza(192, 192, 192);

inline const QStringList EspeciesTransporte{u"08"_s, u"09"_s, u"10"_s, u"11"_s,
                                            u"26"_s, u"27"_s, u"8B"_s, u"57"_s};
inline const QStringList CstsComReducao{u"020"_s, u"070"_s, u"120"_s, u"170"_s, u"220"_s, u"270"_s};

inline QLineEdit* Caixa(const QString& nome, int maximo = 0)
{
    auto* c = Nomeado(new QLineEdit, nome);
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

inline QPushButton* Botao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

// A button of a step's tool bar ("Adicionar", "Alterar"): a tool bar's button takes no focus by
// default; this one takes Tab, so items and taxes are added from the keys alone (Space or Enter
// presses it), named after its bar and caption ("tlbMenuItens_Adicionar").
inline QAction* AcaoDaBarra(QToolBar* barra, const QString& texto)
{
    QAction* acao = barra->addAction(texto);
    if (QWidget* botao = barra->widgetForAction(acao)) {
        botao->setObjectName(barra->objectName() + u'_' + texto);
        botao->setFocusPolicy(Qt::TabFocus);
    }
    return acao;
}

inline void Pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void PintaPadrao(QWidget* w)
{
    w->setPalette(QPalette());
}

// A list of the note: a view over one of its models, with the columns it does not show hidden.
inline QTreeView* Lista(const QString& nome, QAbstractItemModel* modelo, const QList<int>& ocultas)
{
    auto* l = Nomeado(new QTreeView, nome);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setModel(modelo);
    for (int c : ocultas)
        l->setColumnHidden(c, true);
    return l;
}

// The row of the list's selected current row, or -1.
inline int Selecionada(const QAbstractItemView* l)
{
    const QModelIndex i = l->currentIndex();
    return i.isValid() && l->selectionModel()->isSelected(i) ? i.row() : -1;
}

inline QString Aviso()
{
    return u"Aviso"_s;
}

} // namespace ControlesNota
