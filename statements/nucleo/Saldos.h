#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

struct ProgramaDemonstracoes;

// Balances of the statements, in whole cents. A balance is the sum of the entries that debit an
// account (or a group of accounts) minus the sum of those that credit it: revenues come out
// negative, costs and expenses positive. Only the entries of the program's books count.

// Which closing entries count.
enum class FiltroEncerramento { Todos, SemEncerramento, SoEncerramento };

// A row of the chart: its code, its five levels (a group has level 5 at 0) and its name.
struct ContaPlano {
    int codigo = 0;
    int n[5] = {0, 0, 0, 0, 0};
    QString descricao;

    // True when the leading levels are the given ones (group 4.2.1 is {4, 2, 1}).
    bool noGrupo(const QList<int>& niveis) const;
    // "4.2.1.1.3".
    QString classificacao() const;
};

// The rows of a chart query whose columns are codigo, N1 to N5 and Descricao, in that order.
QVector<ContaPlano> LeContas(QSqlDatabase db, const QString& sql, const QVariantList& valores);

// The chart rows the company sees: the shared rows (company 0) and its own.
using PlanoEmpresa = std::shared_ptr<const QVector<ContaPlano>>;
PlanoEmpresa LePlanoEmpresa(QSqlDatabase db, int empresa);

// The period and filters of a snapshot: from its first day (none: every entry up to the last
// day) to its last day. A date given that is no date is refused (ErroBanco), never read as an
// open bound.
struct PeriodoSaldos {
    PeriodoSaldos(std::optional<QDate> de, const QDate& ate,
                  FiltroEncerramento filtro = FiltroEncerramento::Todos,
                  const QString& filial = {});
    std::optional<QDate> inicio;
    QDate fim;
    FiltroEncerramento encerramento;
    QString codfilial; // empty: every establishment
};

// The debits and credits of every account of the company over a period, read by one grouped
// query. Group balances are summed in memory over the chart rows of the company, so a statement
// asks the database once per period instead of twice per group.
class FotoSaldos {
public:
    FotoSaldos() = default;
    static FotoSaldos Le(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                         const PeriodoSaldos& periodo, PlanoEmpresa plano);
    // Snapshots of several periods of the same establishment, each with its own dates and
    // closing filter, read together in one pass.
    static QVector<FotoSaldos> LeJuntas(QSqlDatabase db, int empresa,
                                        const ProgramaDemonstracoes& programa,
                                        const QVector<PeriodoSaldos>& periodos, PlanoEmpresa plano);

    // One account's balance; an entry with the account on both sides counts once, as a debit.
    qint64 saldoConta(int codigo) const;
    // One chart row's own share of its groups' balances, by its code: an entry with the account
    // on both sides moves nothing. Two rows of the same levels each keep their own entries.
    qint64 saldoDaLinha(int codigo) const;
    // A group's balance over the chart rows of the company whose leading levels are the given
    // ones (all rows when none is given); an entry inside the group counts on both sides.
    qint64 saldoGrupo(const QList<int>& niveis) const;
    // Adds an entry that is planned but not written.
    void lanca(int debito, int credito, qint64 centavos);

    const PlanoEmpresa& plano() const { return plano_; }

private:
    struct Movimento {
        qint64 debito = 0;
        qint64 credito = 0; // credits of entries whose debit is another account
        qint64 mesma = 0;   // entries with the account on both sides
    };
    QHash<int, Movimento> movimentos_;
    PlanoEmpresa plano_;
};

// The balance of one group over a period read straight from the database, two aggregate queries:
// the reference the snapshot is held to, and the reader of a single group.
qint64 SaldoGrupoContas(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                        const PeriodoSaldos& periodo, const QList<int>& niveis);

// Days of a month: February has 29 in years divisible by 4; month 0 has 31; a month outside 0..12
// has none.
int DiasDoMes(int mes, int ano);
// The same with February always of 28 days.
int DiasDoMesSemBissexto(int mes);

// The company's closing inventory of a year in cents: the value of its single one-total row when
// there is exactly one, otherwise the sum of value times quantity over the year's rows.
qint64 ValorInventario(QSqlDatabase db, int empresa, int ano);

// The opening stock of a year: the stock accounts' balance (group 1.1.4) before 1 January, every
// entry counted (the closing of the year before leaves its inventory there). A stock bought
// inside the year is not part of it. Every window and the closing take it from here.
qint64 EstoqueInicial(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa, int ano);
