#include "ArvoreContas.h"

#include "chart/plano/ContaPlano.h"
#include "core/interface/TeclasControle.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

QTreeWidgetItem* LinhaDaClassificacao(const QTreeWidget* arvore, const QString& digitado)
{
    if (digitado.isEmpty())
        return nullptr;
    QTreeWidgetItem* comeco = nullptr;
    QTreeWidgetItem* nome = nullptr;
    const QString procura = ChaveDeProcura(digitado);
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arvore)); *it; ++it) {
        const QString texto = (*it)->text(0);
        const PartesRotulo partes = SeparaRotulo(texto);
        if (partes.codigo.trimmed() == digitado)
            return *it;
        if (!comeco && texto.startsWith(digitado, Qt::CaseInsensitive))
            comeco = *it;
        // By name an account comes before a group of the same name (a group is never chosen).
        if (ChaveDeProcura(partes.nome.trimmed()).startsWith(procura)) {
            const bool grupo = partes.codigo.trimmed().endsWith(u".0");
            if (!nome || (!grupo && SeparaRotulo(nome->text(0)).codigo.trimmed().endsWith(u".0")))
                nome = *it;
        }
    }
    return comeco ? comeco : nome;
}

void ArvoreContas::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !relogio_.isValid() ||
        relogio_.elapsed() > QApplication::keyboardInputInterval())
        digitado_.clear();
    relogio_.start();
    // The text grows while a line begins with it; a key that no line follows starts anew.
    QTreeWidgetItem* linha = LinhaDaClassificacao(this, digitado_ + search);
    if (!linha && !digitado_.isEmpty()) {
        digitado_.clear();
        linha = LinhaDaClassificacao(this, search);
    }
    digitado_ += search;
    if (linha) {
        setCurrentItem(linha);
        scrollToItem(linha);
    }
}
