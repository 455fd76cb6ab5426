#pragma once

#include "invoices/modelo/NotaFiscal.h"

#include <QStringList>
#include <QVariantList>

// The columns and values of each stored row of a note, in the order the tables list them; the
// single save and the group save write the same rows. The rows of the same columns share one
// list of them, so a group's save sorts its rows into statements by the list's identity.
// The own columns of one kind of row (the ones its function always writes, in its order): named
// by the first row built and shared by the later ones, which then carry their values alone.
struct ColunasProprias {
    QStringList nomes;
    bool prontas = false;
};

struct LinhaTabela {
    // Room for that many columns: a group's rows are built by the thousand.
    explicit LinhaTabela(qsizetype reserva = 0)
    {
        colunas.reserve(reserva);
        valores.reserve(reserva);
    }
    // A row of a kind whose own columns are kept in `proprias`.
    LinhaTabela(ColunasProprias& proprias, qsizetype reserva);
    QStringList colunas;
    QVariantList valores;
    void poe(const QString& coluna, QVariant valor);
    // The further stored columns of the row after its own, a name it has already (in any case)
    // left out; the row then takes the shared list of its columns.
    void poeOutros(const ColunasExtras& outros);

private:
    ColunasProprias* proprias_ = nullptr;
};

// The header columns the save writes (CdDoc, CodEmpresa and CfopSS_LP not among them).
LinhaTabela LinhaCabecalho(const NotaFiscal& nota);
// The header row of a new note: its code, company and entry CFOP before those columns.
LinhaTabela LinhaCabecalhoNova(const NotaFiscal& nota);
LinhaTabela LinhaItem(const NotaFiscal& nota, int indice);
LinhaTabela LinhaTributo(const NotaFiscal& nota, int indice);
LinhaTabela LinhaTransporte(const NotaFiscal& nota);

// Values of the typed columns, as the model reads them back.
QVariant ValorDinheiro(Centavos c);
QVariant ValorData(const QDate& d);
