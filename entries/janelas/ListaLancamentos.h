#pragma once

#include "core/interface/Formulario.h"

#include <QString>
#include <QStringList>

class QLabel;
class QTreeWidget;

// An entry list that opens the edit dialog: the chosen entry's key in its hidden lblCodigo, the
// rows in lvwLista. After the dialog's save the chosen row is rewritten and the list's search
// runs again, the changed entry staying the chosen row, in sight, wherever the search now places
// it; each where the list allows it.
class ListaLancamentos : public Formulario {
    Q_OBJECT
public:
    QLabel* lblCodigo;
    QTreeWidget* lvwLista = nullptr;

    // The key of the chosen row ("C" and the entry's code), as lblCodigo holds it.
    QString chaveEscolhida() const;
    // Date, debit, credit, history, document and amount of the chosen row.
    void reescreveLinha(const QStringList& colunas);
    void localizaDeNovo();
    void fechaLista();

protected:
    explicit ListaLancamentos(QWidget* parent);

    // The list's search, run again after a save.
    virtual void localiza() = 0;
    // Whether a save rewrites the chosen row, and whether the search runs again.
    virtual bool reescreveAposSalvar() const { return true; }
    virtual bool localizaAposSalvar() const { return true; }
};
