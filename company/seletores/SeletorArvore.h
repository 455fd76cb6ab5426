#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// A picker of a code from a tree, shown modally: "&Selecionar", a double click or Enter in the
// tree takes a node whose key begins with the accepted prefix (its key goes into lblSel) and
// closes the picker; another node is refused with the picker's message. "&Fechar" empties
// lblSel and closes it. The window's close box does nothing.
class SeletorArvore : public FormularioDialogo {
    Q_OBJECT
public:
    SeletorArvore(const QString& nome, const QString& legenda, const QString& titulo,
                  const QString& nomeArvore, const QString& prefixo, const QString& recusa,
                  QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QTreeWidget* arvore;
    QPushButton* cmdSelecionar;
    QPushButton* cmdFechar;
    QLabel* lblSel;

    // The chosen node (the tree's selected node), or nullptr.
    QTreeWidgetItem* noEscolhido() const;

    void cmdSelecionar_Click();
    void cmdFechar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    QVBoxLayout* corpo() const { return corpo_; }

    // Before the picker closes (the activity tree clears its search marks).
    virtual void antesDeFechar() {}

private:
    QString prefixo_;
    QString recusa_;
    QVBoxLayout* corpo_;
};

// The key of a tree node.
QString ChaveNo(const QTreeWidgetItem* no);
