#include "ArvoreContas.h"

#include "chart/plano/ContaPlano.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

QTreeWidgetItem* LinhaDaClassificacao(const QTreeWidget* arvore, const QString& digitado)
{
    if (digitado.isEmpty())
        return nullptr;
    QTreeWidgetItem* comeco = nullptr;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arvore)); *it; ++it) {
        const QString texto = (*it)->text(0);
        if (SeparaRotulo(texto).codigo.trimmed() == digitado)
            return *it;
        if (!comeco && texto.startsWith(digitado, Qt::CaseInsensitive))
            comeco = *it;
    }
    return comeco;
}

void ArvoreContas::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !relogio_.isValid() ||
        relogio_.elapsed() > QApplication::keyboardInputInterval())
        digitado_.clear();
    relogio_.start();
    digitado_ += search;
    if (QTreeWidgetItem* linha = LinhaDaClassificacao(this, digitado_)) {
        setCurrentItem(linha);
        scrollToItem(linha);
    }
}
