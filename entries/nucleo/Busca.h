#pragma once

#include <optional>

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
    // Entries whose account is missing from the chart are listed too, that classification empty.
    bool semConta = false;
    // The period tests lancamento, rows are dated by it and ordered by it, oldest first.
    bool porLancamento = false;
};

// One row of the entry lists.
struct LinhaLancamento {
    qint64 codigo = 0;
    QDate data; // dateEntrada, else dateSaida; lancamento for the searches by lancamento
    QDate lancamento;
    QString debito; // "1.1.1.1.1"; empty when the account is missing from the chart
    QString credito;
    QString historico;
    QString documento;
    double valor = 0;
    QString cfop;
};

// The company's entries of the books that pass the filters, each with both accounts' codes (an
// entry whose account is missing from the chart is left out unless semConta), newest entry date
// first, entries without one last, then by code (porLancamento: by lancamento, then by code).
QList<LinhaLancamento> BuscaLancamentos(QSqlDatabase db, int empresa, const QString& regime,
                                        const FiltrosBusca& f);

// The year being worked: that of the company's newest entry of the books, or the first year open
// after it when that year is closed; none without entries.
std::optional<int> AnoEmTrabalho(QSqlDatabase db, int empresa, const QString& regime);

class Recordset;

// Opens one entry of the company with all its columns and the levels of its debit (N1d to N5d)
// and credit (N1c to N5c) accounts, empty where an account is missing from the chart.
void AbreLancamentoComContas(Recordset& rs, QSqlDatabase db, int empresa, qint64 codigo);

// An account's classification "1.1.1.1.1" from the levels read with that suffix ("d", "c");
// empty when the account is missing from the chart.
QString ClassificacaoLida(const Recordset& rs, const QString& lado);

// The entry/exit date an entry shows: a customer's (CLIE) dateSaida, a supplier's (FORN)
// dateEntrada, an entry of no kind dateEntrada when it has one, else dateSaida; invalid for any
// other kind.
QDate DataEntradaSaidaPeloTipo(const QString& tipo, const QDate& entrada, const QDate& saida);

// The text of a list's "Valor" column: 1234.5 -> "1.234,50".
QString ValorDaLista(double valor);

// The states (CdUF) of the persons of the notes of the company's entries dated (lancamento) in
// the period, each once in the order met, and how many entries the period has. A note's person
// is its issuer among the company's suppliers for an incoming CFOP (1, 2, 3), its recipient
// among the company's customers for an outgoing one (5, 6, 7); other CFOPs pair with nobody.
struct EstadosPeriodo {
    QStringList estados;
    int lancamentos = 0;
};
EstadosPeriodo EstadosDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio,
                                const QDate& fim);

// The entries that pass the filters (as BuscaLancamentos) whose note's person is of the state
// (the first two letters of uf), once each, dated by lancamento; with an empty state every entry
// that passes the filters.
QList<LinhaLancamento> BuscaPorEstado(QSqlDatabase db, int empresa, const QString& regime,
                                      const FiltrosBusca& f, const QString& uf);
