#pragma once

#include "core/banco/MotorNativo.h"
#include "invoices/modelo/NotaFiscal.h"

#include <QStringList>
#include <QVariantList>
#include <optional>

// The columns and values of each stored row of a note, in the order the tables list them; the
// single save and the group save write the same rows. The rows of the same columns share one
// list of them, so a group's save sorts its rows into statements by the list's identity.
// The own columns of one kind of row (the ones its function always writes, in its order): named
// by the first row built and shared by the later ones, which then carry their values alone.
struct ColunasProprias {
    QStringList nomes;
    bool prontas = false;
};

// Values of the typed columns, as the model reads them back.
inline double EmReais(Centavos c)
{
    return double(c) / 100.0;
}
QVariant ValorData(const QDate& d);

// The names of a row's columns, as its function puts them one after another: a row of a kind
// with own columns takes their shared list (and names no column again), then the shared list of
// its own and further columns.
class NomesDaLinha {
public:
    QStringList colunas;
    // A new row of a kind whose own columns are kept in `proprias`, room for that many columns.
    void comeca(ColunasProprias& proprias, qsizetype reserva);

protected:
    void nomeia(const QString& coluna)
    {
        if (!proprias_ || !proprias_->prontas)
            colunas << coluna;
    }
    // The row's further stored columns after its own, a name it has already (in any case) left
    // out: the row takes the shared list of its columns; returns the places in `outros` of the
    // further columns written.
    const QList<qsizetype>& juntaOutros(const ColunasExtras& outros);

private:
    ColunasProprias* proprias_ = nullptr;
};

// A row as names and values, for a statement of the suite's SQL.
struct LinhaTabela : NomesDaLinha {
    // Room for that many columns: a group's rows are built by the thousand.
    explicit LinhaTabela(qsizetype reserva = 0)
    {
        colunas.reserve(reserva);
        valores.reserve(reserva);
    }
    void comeca(ColunasProprias& proprias, qsizetype reserva);
    QVariantList valores;
    void poe(const QString& coluna, QVariant valor);
    // The row functions' values by their own types, as LinhaNoMotor takes them.
    void poe(const QString& coluna, const QString& v) { poe(coluna, QVariant(v)); }
    void poe(const QString& coluna, int v) { poe(coluna, QVariant(v)); }
    void poe(const QString& coluna, qint64 v) { poe(coluna, QVariant(qlonglong(v))); }
    void poe(const QString& coluna, double v) { poe(coluna, QVariant(v)); }
    void poe(const QString& coluna, bool v) { poe(coluna, QVariant(v)); }
    void poe(const QString& coluna, const QDate& d) { poe(coluna, ValorData(d)); }
    // A number that may be absent (NULL).
    void poe(const QString& coluna, std::optional<double> v);
    void poe(const QString& coluna, std::optional<qint64> v);
    void poeOutros(const ColunasExtras& outros);
};

// A row written straight into the engine's form (LinhaMotor), for the group's bulk write: the
// same values as LinhaTabela's, by their own types.
struct LinhaNoMotor : NomesDaLinha {
    explicit LinhaNoMotor(bool sqlite) : escrita(sqlite) {}
    void comeca(ColunasProprias& proprias, qsizetype reserva);
    LinhaMotor escrita;
    void poe(const QString& coluna, const QString& v)
    {
        nomeia(coluna);
        escrita.texto(v);
    }
    void poe(const QString& coluna, int v)
    {
        nomeia(coluna);
        escrita.inteiro(v);
    }
    void poe(const QString& coluna, qint64 v)
    {
        nomeia(coluna);
        escrita.inteiro(v);
    }
    void poe(const QString& coluna, double v)
    {
        nomeia(coluna);
        escrita.real(v);
    }
    void poe(const QString& coluna, bool v)
    {
        nomeia(coluna);
        escrita.logico(v);
    }
    void poe(const QString& coluna, const QDate& d)
    {
        nomeia(coluna);
        escrita.data(d);
    }
    void poe(const QString& coluna, std::optional<double> v)
    {
        nomeia(coluna);
        v ? escrita.real(*v) : escrita.nulo();
    }
    void poe(const QString& coluna, std::optional<qint64> v)
    {
        nomeia(coluna);
        v ? escrita.inteiro(*v) : escrita.nulo();
    }
    void poeOutros(const ColunasExtras& outros);

private:
    // The further columns written last, held (so their storage names them while kept) with
    // the row's columns and what they wrote: an item's tax rows share one list of values, so
    // the next row writes the same bytes again instead of converting each value (its numbers
    // passed their ranges with the row before, in the same columns).
    struct OutrosEscritos {
        QVariantList valores;
        QStringList colunas;
        LinhaMotor::Trecho trecho;
    };
    OutrosEscritos ultimos_;
};

// The header columns the save writes (CdDoc, CodEmpresa and CfopSS_LP not among them).
LinhaTabela LinhaCabecalho(const NotaFiscal& nota);
// The header row of a new note: its code, company and entry CFOP before those columns.
LinhaTabela LinhaCabecalhoNova(const NotaFiscal& nota);
LinhaTabela LinhaItem(const NotaFiscal& nota, int indice);
LinhaTabela LinhaTributo(const NotaFiscal& nota, int indice);
LinhaTabela LinhaTransporte(const NotaFiscal& nota);
// The same rows of a new note written into the engine's form.
void PoeCabecalhoNovo(LinhaNoMotor& l, const NotaFiscal& nota);
void PoeItem(LinhaNoMotor& l, const NotaFiscal& nota, int indice);
void PoeTributo(LinhaNoMotor& l, const NotaFiscal& nota, int indice);
void PoeTransporte(LinhaNoMotor& l, const NotaFiscal& nota);
