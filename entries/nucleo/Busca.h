#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The filters of the entry searches; an empty or invalid one takes no part.
struct FiltrosBusca {
    QDate inicio; // the period: dateEntrada or dateSaida in it, both ends included
    QDate fim;
    QString documento;
    QString pessoa; // fornecedor contains it, any letter case
    QString cfop;
    enum class Tipo { Todos, Contabil, Entrada, Saida } tipo = Tipo::Todos;
};

// One row of the entry lists.
struct LinhaLancamento {
    qint64 codigo = 0;
    QDate data; // dateEntrada, else dateSaida
    QDate lancamento;
    QString debito; // "1.1.1.1.1"
    QString credito;
    QString historico;
    QString documento;
    double valor = 0;
    QString cfop;
};

// The company's entries of the books that pass the filters, each with both accounts' codes (an
// entry whose account is missing from the chart is left out), newest entry date first, entries
// without one last, then by code.
QList<LinhaLancamento> BuscaLancamentos(QSqlDatabase db, int empresa, const QString& regime,
                                        const FiltrosBusca& f);

// The text of a list's "Valor" column: 1234.5 -> "1.234,50".
QString ValorDaLista(double valor);

// "%" and "_" of a typed text escaped for LIKE ... ESCAPE '\'.
QString EscapaLike(const QString& texto);

// The states (CdUF) of the persons of the notes of the company's entries dated (lancamento) in
// the period, each once in the order met, and how many entries the period has.
struct EstadosPeriodo {
    QStringList estados;
    int lancamentos = 0;
};
EstadosPeriodo EstadosDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio,
                                const QDate& fim);

// The entries of the period (as BuscaLancamentos) whose note's person is of the state, once
// each, dated by lancamento; with an empty state every entry of the period.
QList<LinhaLancamento> BuscaPorEstado(QSqlDatabase db, int empresa, const QString& regime,
                                      const QDate& inicio, const QDate& fim, const QString& uf);
