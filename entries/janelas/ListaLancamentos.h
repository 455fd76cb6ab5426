#pragma once

#include <QString>
#include <QStringList>

// What the entry edit dialog needs of the list that opened it: the chosen entry, its row to
// rewrite after a save, the list's search to run again, and closing it.
class ListaLancamentos {
public:
    virtual ~ListaLancamentos() = default;
    // The key of the chosen row ("C" and the entry's code), as the list's lblCodigo holds it.
    virtual QString chaveEscolhida() const = 0;
    // Date, debit, credit, history, document and amount of the chosen row.
    virtual void reescreveLinha(const QStringList& colunas) = 0;
    virtual void localizaDeNovo() = 0;
    virtual void fechaLista() = 0;
};
