// The first open after the update from the release whose schema ended at migration 1301: a
// database of 150,000 notes, 20,000 of them with tax rows that migration 1331 mends (10,000
// imported without product codes, their ICMS and IPI rows listed by migration 971 and left as
// they were; 10,000 whose ICMS the invoice form recomputed on the reduced base), brought up to
// date by AtualizaEsquema, against the engine's fastest way to make the same changes (1331's
// mend written as joined updates and plain inserts), in alternating rounds, each on a fresh copy
// of the old database. Both sides must leave the same rows. SQLite, and PostgreSQL when
// QUILLON_TEST_PG names a server. Prints the medians and the median ratio with the machine's
// load; the goal is 3 times the joined updates.

#include "PostgresBench.h"
#include "TurnosBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/Esquema.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/Transacao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Stops short of migration 1331, so that migration is still pending when the program's side calls
// AtualizaEsquema on a copy.
constexpr int UltimaVersaoAntiga = 1329;
constexpr int Notas = 150000;
// The first notes by position: documents 1 to 10000 have no product code, 10001 to 20000 are the
// recomputed ones, and the other 130,000 must come through both sides unchanged.
constexpr int SemProduto = 10000;
constexpr int Recalculadas = 10000;

// The old database: its schema as the release left it, the notes and their tax rows, and the
// list migration 971 made; left at rest (statistics taken, on PostgreSQL vacuumed).
void GeraBancoAntigo(QSqlDatabase db)
{
    AtualizaEsquemaAte(db, UltimaVersaoAntiga);
    QList<QVariantList> notas, tributos, listadas;
    // An invalid QVariant stands for SQL NULL. The floor's joins pick the rows without a product
    // by CdProduto IS NULL, so an empty string would not match there.
    const QVariant nulo;
    const QString nfe = QStringLiteral("NFe");
    for (int i = 0; i < Notas; ++i) {
        const int doc = i + 1;
        // The remainder keeps the dates inside one year: i % 365 is at most 364, which gives
        // 2024-12-30.
        const QString data = QDate(2024, 1, 1).addDays(i % 365).toString(Qt::ISODate);
        const bool importada = i < SemProduto + Recalculadas;
        // The imported notes get a 44-digit NrXML ("4224" and the document padded to 40 digits),
        // the others a null one; the floor's filter takes a filled NrXML or FormaImp 'NFe' as the
        // sign of an import.
        notas.append(
            {doc, 30, QString::number(doc), data,
             importada ? QStringLiteral("4224%1").arg(doc, 40, 10, QLatin1Char('0')) : QString(),
             importada ? 244.87 : 400.0});
        if (i < SemProduto) {
            // The tax here was taken on the stored base, 209.29 * 17% = 35.58, while that base
            // already lacks the reduction: 209.29 + 104.63 = 313.92, the item's final value.
            tributos.append(
                {doc, nulo, QStringLiteral("ICMS"), 30, nfe, 209.29, 104.63, 17.0, 35.58, 313.92});
            tributos.append(
                {doc, nulo, QStringLiteral("IPI"), 30, nfe, 209.29, 104.63, 5.0, 10.46, 313.92});
            // The four last values are the base and reduction before, then after: 209.29 and
            // 104.63 become 313.92 and 104.63. The "before" pair must equal the tax row's values
            // exactly, because the floor joins on them.
            listadas.append({doc, 30, QString::number(doc), data, nulo, QStringLiteral("ICMS"),
                             17.0, 35.58, 209.29, 104.63, 313.92, 104.63});
            // For IPI the mended reduction is zero, so the whole 313.92 becomes the base.
            listadas.append({doc, 30, QString::number(doc), data, nulo, QStringLiteral("IPI"), 5.0,
                             10.46, 209.29, 104.63, 313.92, 0.0});
        } else if (importada) {
            // Here the reduction was taken off twice: (209.29 - 104.63) * 17% = 17.79, against
            // 35.58 on the stored base. That difference is what the floor's filter recognises.
            tributos.append({doc, QStringLiteral("P7"), QStringLiteral("ICMS"), 30, nfe, 209.29,
                             104.63, 17.0, 17.79, 313.92});
            tributos.append({doc, QStringLiteral("P7"), QStringLiteral("IPI"), 30, nfe, 313.92, 0.0,
                             10.0, 31.39, 313.92});
        } else {
            // Its tax also fits the reduced base, (400 - 160) * 18% = 43.20, but FormaImp and
            // NrXML are both empty and base plus reduction is 560, not the final 400, so the
            // floor's filter leaves it out.
            tributos.append({doc, QStringLiteral("P1"), QStringLiteral("ICMS"), 30, nulo, 400.0,
                             160.0, 18.0, 43.20, 400.0});
            tributos.append({doc, QStringLiteral("P1"), QStringLiteral("IPI"), 30, nulo, 400.0, 0.0,
                             10.0, 40.0, 400.0});
        }
    }
    {
        // One transaction takes the 150,000 notes, their 300,000 tax rows and the 20,000 listed
        // rows.
        Transacao t(db);
        // Values are matched to columns by position, in this and the next two inserts: a column
        // added or moved here must be added or moved in the lists built above.
        InsereLinhas(db, QStringLiteral("CLFNotasFiscais"),
                     {QStringLiteral("CdDoc"), QStringLiteral("CodEmpresa"),
                      QStringLiteral("NrDoc"), QStringLiteral("DtEmissao"), QStringLiteral("NrXML"),
                      QStringLiteral("VlContabil")},
                     notas);
        InsereLinhas(db, QStringLiteral("CLFNFItensTrib"),
                     {QStringLiteral("CdDoc"), QStringLiteral("CdProduto"),
                      QStringLiteral("CdTributo"), QStringLiteral("CodEmpresa"),
                      QStringLiteral("FormaImp"), QStringLiteral("VlBaseCalculo"),
                      QStringLiteral("VlReduce"), QStringLiteral("VlAliquota"),
                      QStringLiteral("ValorTrib"), QStringLiteral("VlFinalItem")},
                     tributos);
        InsereLinhas(db, QStringLiteral("BasesReduzidasCorrigidas"),
                     {QStringLiteral("CdDoc"), QStringLiteral("CodEmpresa"),
                      QStringLiteral("NrDoc"), QStringLiteral("DtEmissao"),
                      QStringLiteral("CdProduto"), QStringLiteral("CdTributo"),
                      QStringLiteral("VlAliquota"), QStringLiteral("ValorTrib"),
                      QStringLiteral("VlBaseCalculoAnterior"), QStringLiteral("VlReduceAnterior"),
                      QStringLiteral("VlBaseCalculo"), QStringLiteral("VlReduce")},
                     listadas);
        t.confirma();
    }
    // This has to come after the transaction has ended, since PostgreSQL refuses VACUUM inside a
    // transaction block.
    if (MotorDe(db) == Motor::SQLite)
        AtualizaEstatisticas(db);
    else
        ExecutaSQL(db, QStringLiteral("VACUUM ANALYZE"));
}

// The floor: migration 1331's changes to these rows as the engine makes them fastest, joined
// updates from the list and inserts of plain filtered reads, in one transaction.
void CorrecaoPorJuncoes(QSqlDatabase db)
{
    // The order matters. The new columns come first and the rows already listed are stamped 971,
    // then the tax rows without a product take their listed values. Next the recomputed ICMS rows
    // are listed under 1331 with their old values, which the following update needs to find them:
    // base 209.29 becomes 313.92 and tax 17.79 becomes 35.58. The notes' values come last because
    // they sum the mended rows: (313.92 - 104.63 + 35.58) + (313.92 - 0 + 31.39) = 590.18.
    static const char* const comandos[] = {
        "ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN ValorTribAnterior DOUBLE PRECISION",
        "ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN Migracao INTEGER",
        "ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN Avisada BOOLEAN DEFAULT FALSE",
        "UPDATE BasesReduzidasCorrigidas SET ValorTribAnterior = ValorTrib, Migracao = 971, "
        "Avisada = FALSE",
        "UPDATE BasesReduzidasCorrigidas SET VlBaseCalculo = centavos(VlBaseCalculoAnterior + "
        "VlReduceAnterior) / 100.0 WHERE CdTributo = 'IPI' AND CdProduto IS NULL AND CdDoc IN "
        "(SELECT CdDoc FROM CLFNFItensTrib WHERE CdProduto IS NULL AND CdTributo = 'ICMS')",
        "UPDATE CLFNFItensTrib SET VlBaseCalculo = c.VlBaseCalculo, VlReduce = c.VlReduce FROM "
        "BasesReduzidasCorrigidas c WHERE CLFNFItensTrib.CdProduto IS NULL AND c.CdDoc = "
        "CLFNFItensTrib.CdDoc AND c.CdProduto IS NULL AND c.CdTributo = CLFNFItensTrib.CdTributo "
        "AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo AND c.VlReduceAnterior = "
        "CLFNFItensTrib.VlReduce",
        "INSERT INTO BasesReduzidasCorrigidas (CdDoc, CodEmpresa, NrDoc, DtEmissao, CdProduto, "
        "CdTributo, VlAliquota, ValorTrib, VlBaseCalculoAnterior, VlReduceAnterior, "
        "VlBaseCalculo, VlReduce, ValorTribAnterior, Migracao, Avisada) SELECT t.CdDoc, "
        "n.CodEmpresa, n.NrDoc, n.DtEmissao, t.CdProduto, t.CdTributo, t.VlAliquota, "
        "centavos(t.VlBaseCalculo * t.VlAliquota / 100.0) / 100.0, t.VlBaseCalculo, t.VlReduce, "
        "centavos(t.VlBaseCalculo + t.VlReduce) / 100.0, t.VlReduce, t.ValorTrib, 1331, FALSE "
        "FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE t.CdTributo = "
        "'ICMS' AND t.VlReduce > 0 AND t.VlAliquota > 0 AND (t.FormaImp = 'NFe' OR "
        "COALESCE(n.NrXML, '') <> '') AND ABS(t.ValorTrib - (t.VlBaseCalculo - t.VlReduce) * "
        "t.VlAliquota / 100.0) <= 0.0051 AND ABS(t.ValorTrib - (t.VlBaseCalculo - t.VlReduce) * "
        "t.VlAliquota / 100.0) < ABS(t.ValorTrib - t.VlBaseCalculo * t.VlAliquota / 100.0) AND "
        "ABS(t.VlBaseCalculo + t.VlReduce - COALESCE(t.VlFinalItem, 0)) <= 0.015 AND "
        "ABS(t.VlBaseCalculo - COALESCE(t.VlFinalItem, 0)) > 0.015",
        "UPDATE CLFNFItensTrib SET VlBaseCalculo = c.VlBaseCalculo, ValorTrib = c.ValorTrib FROM "
        "BasesReduzidasCorrigidas c WHERE c.Migracao = 1331 AND c.CdDoc = CLFNFItensTrib.CdDoc "
        "AND COALESCE(c.CdProduto, '') = COALESCE(CLFNFItensTrib.CdProduto, '') AND c.CdTributo "
        "= CLFNFItensTrib.CdTributo AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo "
        "AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce AND c.ValorTribAnterior = "
        "CLFNFItensTrib.ValorTrib",
        "UPDATE CLFNotasFiscais SET VlContabil = s.valor FROM (SELECT t.CdDoc, "
        "centavos(SUM(COALESCE(t.VlBaseCalculo, 0) - COALESCE(t.VlReduce, 0) + "
        "COALESCE(t.ValorTrib, 0))) / 100.0 AS valor FROM CLFNFItensTrib t WHERE t.CdDoc IN "
        "(SELECT CdDoc FROM BasesReduzidasCorrigidas WHERE Migracao = 1331) GROUP BY t.CdDoc) s "
        "WHERE s.CdDoc = CLFNotasFiscais.CdDoc",
    };
    Transacao t(db);
    for (const char* comando : comandos)
        ExecutaSQL(db, QString::fromUtf8(comando));
    t.confirma();
}

// What both sides must leave alike: the tax rows, the notes' accounting values and the list.
QString Resultado(QSqlDatabase db)
{
    // Counts and totals are compared, not single rows. The totals go through centavos because a
    // sum of doubles can differ in its last bits with the order in which the rows are read.
    QStringList partes;
    for (const char* sql :
         {"SELECT COUNT(*), centavos(SUM(VlBaseCalculo)), centavos(SUM(VlReduce)), "
          "centavos(SUM(ValorTrib)) FROM CLFNFItensTrib",
          "SELECT COUNT(*), centavos(SUM(VlContabil)) FROM CLFNotasFiscais",
          "SELECT COUNT(*), centavos(SUM(VlBaseCalculo)), centavos(SUM(ValorTrib)) FROM "
          "BasesReduzidasCorrigidas WHERE Migracao = 1331"}) {
        QSqlQuery q = ExecutaSQL(db, QString::fromUtf8(sql));
        // An aggregate without GROUP BY gives exactly one row, so a single step forward is enough.
        q.next();
        for (int i = 0; i < q.record().count(); ++i)
            partes << q.value(i).toString();
    }
    return partes.join(u' ');
}

// A fresh copy of the old database for each round, and the work timed on it.
struct Copias {
    // The copies share one name, so a copy must be discarded before the next is asked for.
    std::function<QString()> nova;  // a connection string of a new copy
    std::function<void()> descarta; // removes it
};

// Makes one side's step for EmTurnos. The step keeps references to copias and resultado, so both
// must outlive it; each round overwrites resultado, which ends up holding the last round's totals.
bench::Passo Rodada(const Copias& copias, const std::function<void(QSqlDatabase)>& trabalho,
                    QString& resultado)
{
    return [&copias, trabalho, &resultado] {
        const QString conexao = QStringLiteral("bench_rodada");
        double ms = 0;
        {
            // Copying and opening stay outside the clock. The schema must still be the old one
            // here, or the program's migrations would run untimed.
            QSqlDatabase db = AbreConexaoSemAtualizar(copias.nova(), conexao);
            QElapsedTimer relogio;
            relogio.start();
            trabalho(db);
            // The time is taken before Resultado, whose full scans belong to neither side's work.
            ms = relogio.nsecsElapsed() / 1e6;
            resultado = Resultado(db);
        }
        // The connection is closed first because PostgreSQL will not drop a database that is in
        // use; db's block has ended by then, so no handle to it remains.
        FechaConexao(conexao);
        copias.descarta();
        // A time of its own with no CPU marked through CpuDoTrecho: EmTurnos records the CPU as
        // NaN and ImprimeTurnos leaves out its CPU line.
        return ms;
    };
}

void Mede(const QString& motor, const Copias& copias)
{
    QString doPiso, doPrograma;
    const bench::Turnos t =
        bench::EmTurnos(Rodada(copias, CorrecaoPorJuncoes, doPiso),
                        Rodada(
                            copias, [](QSqlDatabase db) { AtualizaEsquema(db); }, doPrograma));
    // Timings of sides that did different work mean nothing, so a mismatch ends the run before any
    // are printed.
    if (doPiso != doPrograma)
        throw std::runtime_error(
            QStringLiteral("resultados diferentes: %1 / %2").arg(doPiso, doPrograma).toStdString());
    std::printf("%s: %d notas, %d com linhas que a migração 1331 corrige (%s)\n", qPrintable(motor),
                Notas, SemProduto + Recalculadas, qPrintable(doPrograma));
    bench::ImprimeTurnos(motor, "primeira abertura após a atualização (todas as migrações)",
                         "correção por junções", t, "3");
}

void MedeSQLite()
{
    // Deletes the folder and the old database when it goes out of scope, so it must live until
    // Mede returns.
    QTemporaryDir pasta;
    const QString antigo = pasta.filePath(QStringLiteral("antigo.db"));
    const QString copia = pasta.filePath(QStringLiteral("copia.db"));
    {
        const QString conexao = QStringLiteral("bench_antigo");
        GeraBancoAntigo(
            AbreConexaoSemAtualizar(QStringLiteral("Mode=LOCAL;Dbq=") + antigo, conexao));
        // Closing the last connection makes SQLite fold any write-ahead log into the main file,
        // the only file that the rounds copy.
        FechaConexao(conexao);
    }
    const Copias copias{[&] {
                            // QFile::copy does not overwrite: it fails if the target exists.
                            QFile::remove(copia);
                            if (!QFile::copy(antigo, copia))
                                throw std::runtime_error("cópia do banco antigo");
                            return QStringLiteral("Mode=LOCAL;Dbq=") + copia;
                        },
                        [&] {
                            // The empty suffix is the database itself. A log left behind would sit
                            // beside the next round's copy under the name SQLite looks for.
                            for (const char* sufixo : {"", "-wal", "-shm"})
                                QFile::remove(copia + QLatin1String(sufixo));
                        }};
    Mede(QStringLiteral("SQLite"), copias);
}

void MedePostgreSQL(const QString& stringConexao)
{
    {
        const QString conexao = QStringLiteral("bench_antigo");
        GeraBancoAntigo(AbreConexaoSemAtualizar(stringConexao, conexao));
        // PostgreSQL cannot use a database as a template while another session is connected to it.
        FechaConexao(conexao);
    }
    ParametrosConexao p = InterpretaStringConexao(stringConexao);
    const QString antigo = p.banco;
    // For process 4321 the copy is quillon_bench_atualizacao_4321_copia. The name goes unquoted
    // into the commands, which PostgreSQL folds to lower case, so it must stay in lower case.
    p.banco = antigo + QStringLiteral("_copia");
    const QString copia = MontaStringConexao(p);
    const Copias copias{
        [antigo, p, copia] {
            // Runs on the administration connection, not on the old database, which must have no
            // sessions. The copy brings along the statistics that ANALYZE stored in it.
            bench::AdministraPostgreSQLDeTeste(
                QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(p.banco, antigo));
            return copia;
        },
        [p] {
            // Drops the copy alone; NoPostgreSQLDeTeste, which created the old database, drops
            // that one.
            bench::AdministraPostgreSQLDeTeste(QStringLiteral("DROP DATABASE IF EXISTS ") +
                                               p.banco);
        }};
    Mede(QStringLiteral("PostgreSQL"), copias);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        MedeSQLite();
        // Returns without measuring when QUILLON_TEST_PG is empty. It is not reached if the SQLite
        // half throws.
        bench::NoPostgreSQLDeTeste(QStringLiteral("quillon_bench_atualizacao_"), MedePostgreSQL);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
