#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTreeWidget>

// A chart tree whose type-ahead takes a typed classification: the keys typed within the
// keyboard interval make one text, and the line whose account code is that text whole is chosen
// first ("4.2.2.1.1" is 4.2.2.1.1, not 4.2.2.1.10), then the first line that begins with it,
// then the first account whose name begins with it (accents and case passed over: "caix" finds
// "CAIXA"; an account before a group of that name). An empty search, or a key no line follows,
// starts the typing anew.
class ArvoreContas : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    void keyboardSearch(const QString& search) override;

private:
    QString digitado_;
    QElapsedTimer relogio_;
};

// The line of the tree that a typed text selects by the rule above; none when no line matches.
QTreeWidgetItem* LinhaDaClassificacao(const QTreeWidget* arvore, const QString& digitado);
