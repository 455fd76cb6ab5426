#pragma once

// The company the benchmarks share: ten years and 50,000 entries (SQLite), 200 accounts of the
// company, the cash account 5 and the busiest account 90001 taking most entries.

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"

#include <QDate>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace bench {

constexpr int Empresa = 901;
constexpr int Lancamentos = 50000;
inline const QDate Inicio(2015, 1, 1);
inline const QDate Fim(2024, 12, 31);

// 200 accounts of the company; account 5 (cash) and 90001 (the busiest) take most entries.
inline void GeraEmpresa(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM planoLPSS WHERE codigo = 5"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO planoLPSS (codigo, codempresa, descricao, N1, N2, "
                                  "N3, N4, N5, SS) VALUES (5, 0, 'CAIXA', 1, 1, 1, 1, 1, TRUE)"));
    Transacao t(db);
    for (int i = 1; i <= 200; ++i)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO planoLPSS (codigo, codempresa, descricao, N1, N2, "
                                  "N3, N4, N5, SS) VALUES (?, ?, ?, 9, 1, 1, ?, ?, TRUE)"),
                   {90000 + i, Empresa, QStringLiteral("CONTA %1").arg(i), 1 + i / 50, i % 50 + 1});
    QRandomGenerator gerador(17);
    const int dias = int(Inicio.daysTo(Fim));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                             "codccredito, valor, historico, fornecedor, no_doc, SS) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    for (int i = 0; i < Lancamentos; ++i) {
        const int outra = 90002 + int(gerador.bounded(199));
        const int principal = gerador.bounded(10) < 4 ? 5 : 90001;
        const bool debito = gerador.bounded(2) == 0;
        q.addBindValue(Empresa);
        q.addBindValue(Inicio.addDays(gerador.bounded(dias + 1)).toString(Qt::ISODate));
        q.addBindValue(debito ? principal : outra);
        q.addBindValue(debito ? outra : principal);
        q.addBindValue(double(gerador.bounded(100000)) / 100.0);
        q.addBindValue(QStringLiteral("HISTORICO DO LANCAMENTO %1").arg(i));
        q.addBindValue(QStringLiteral("FORNECEDOR"));
        q.addBindValue(QString::number(i));
        q.exec();
    }
    t.confirma();
}

// The company's entries in the presumed-profit books; its first hundred accounts assets, the
// others liabilities, seen by the plain presumed-profit chart.
inline void PassaParaLucroPresumido(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET LP = TRUE, SS = FALSE"));
    ExecutaSQL(db, QStringLiteral("UPDATE planoLPSS SET LP = TRUE WHERE codigo = 5"));
    ExecutaSQL(db,
               QStringLiteral("UPDATE planoLPSS SET LP = TRUE, N1 = CASE WHEN codigo <= 90100 "
                              "THEN 1 ELSE 2 END WHERE codempresa = ?"),
               {Empresa});
}

// The mean time of one step, in nanoseconds, kept under its name.
inline QMap<QString, double> tempos;
inline void Mede(benchmark::State& state, const QString& nome, const std::function<void()>& passo)
{
    QElapsedTimer relogio;
    qint64 total = 0;
    for (auto _ : state) {
        relogio.start();
        passo();
        total += relogio.nsecsElapsed();
    }
    tempos[nome] = double(total) / double(state.iterations());
}

// Prints each report's time against its bare read (kept as the name followed by " bruto").
inline void ImprimeRazoes(const QStringList& nomes)
{
    for (const QString& nome : nomes) {
        const double modelo = tempos.value(nome);
        const double bruto = tempos.value(nome + QStringLiteral(" bruto"));
        if (bruto > 0)
            std::printf("%s: primeira página em %.0f ms, %.1f vezes a leitura SQL (%.0f ms)%s\n",
                        qPrintable(nome), modelo / 1e6, modelo / bruto, bruto / 1e6,
                        modelo < 1e9 ? "" : "  ACIMA DE 1 s");
    }
}

} // namespace bench
