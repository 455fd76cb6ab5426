#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One instalment of an entry paid on credit (a row of LancamentosParcelas).
struct Parcela {
    int numero = 0;
    int total = 0;
    QString indicadorCredito; // "00" duplicata ... "99" others
    QString descricaoComplementar;
    QString codCredito;
    double valorTotalCredito = 0;
    QDate vencimento;
    double valor = 0;
    QString tipoLancamento; // "E", "S" or empty
};

// The instalment rules, in cents: one instalment not above the entry's value, all of them
// adding up to it.
bool ParcelaAcimaDoTotal(double valorParcela, double valorTotal);
bool SomaDasParcelasConfere(const QList<Parcela>& parcelas, double valorTotal);

// Inserts the instalments of an entry (inside the caller's transaction).
void InsereParcelas(QSqlDatabase db, qint64 codLancamento, const QList<Parcela>& parcelas);
