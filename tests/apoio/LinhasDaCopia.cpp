/*
 * Counts the user's rows in a database copy, whichever of two formats it has, and gives tests the
 * means to add rows and to fingerprint a file. The first bytes of the copy decide the path: a
 * PostgreSQL archive is counted from the text pg_restore prints, and other files are opened as
 * SQLite and counted by query. Both paths, and the count of an open database, give the same
 * LinhasUsuario, so a copy compares directly with its source.
 */
#include "LinhasDaCopia.h"

#include "core/banco/ExecutaSQL.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The order is that of LinhasUsuario's fields, which both counting paths rely on. The names are in
// lower case because pg_restore matches them exactly, and PostgreSQL stores unquoted names that
// way.
const char* const Tabelas[] = {"lancamentos", "clfnotasfiscais", "empresas"};

LinhasUsuario Conta(QSqlDatabase db)
{
    // A table whose count fails keeps its -1, so a missing table differs from an empty one, which
    // gives 0.
    LinhasUsuario l;
    qint64* campos[] = {&l.lancamentos, &l.notas, &l.empresas};
    for (int i = 0; i < 3; ++i) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabelas[i]))) &&
            q.next())
            *campos[i] = q.value(0).toLongLong();
    }
    return l;
}

// The rows of a table in the archive: the lines of its COPY block.
qint64 LinhasNoArquivo(const QString& copia, const char* tabela)
{
    QProcess p;
    p.start(QStringLiteral("pg_restore"),
            {QStringLiteral("--data-only"), QStringLiteral("--table=") + QLatin1String(tabela),
             QStringLiteral("--file=-"), copia});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    // The count starts at the COPY line and ends at the "\." line: a block of two rows goes from
    // -1 to 0, 1, 2. An archive with no block for the table leaves -1.
    qint64 linhas = -1;
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n')) {
        if (linha.startsWith("COPY "))
            linhas = 0;
        else if (linha == "\\.")
            break;
        else if (linhas >= 0)
            ++linhas;
    }
    return linhas;
}

} // namespace

LinhasUsuario LinhasDaCopia(const QString& copia)
{
    QFile f(copia);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A pg_dump archive in custom format begins with these five bytes.
    if (f.read(5) == "PGDMP")
        return {LinhasNoArquivo(copia, Tabelas[0]), LinhasNoArquivo(copia, Tabelas[1]),
                LinhasNoArquivo(copia, Tabelas[2])};
    f.close();
    // SQLite works on a duplicate, so opening it writes nothing beside or into the copy under
    // test.
    QTemporaryDir pasta;
    const QString lida = pasta.filePath(QStringLiteral("lida.db"));
    if (!QFile::copy(copia, lida))
        return {};
    const QString nome = QStringLiteral("linhas_da_copia");
    LinhasUsuario l;
    {
        // The inner block ends the handle's life before removeDatabase, which needs the connection
        // to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(lida);
        if (db.open())
            l = Conta(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return l;
}

LinhasUsuario LinhasDoBanco(QSqlDatabase db)
{
    return Conta(db);
}

void PoeLinhasDoUsuario(QSqlDatabase db, int lancamentos, int notas)
{
    db.transaction();
    // New keys go on from the highest one present: with a maximum of 7, two notes get CdDoc 8 and
    // 9 and NrDoc 1007 and 1008. An empty table starts at 1.
    const int base =
        ValorSQL(db, QStringLiteral("SELECT COALESCE(MAX(CdDoc), 0) FROM CLFNotasFiscais")).toInt();
    QSqlQuery lanca(db), nota(db);
    lanca.prepare(QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, historico, "
                                 "valor) VALUES (30, '2026-03-05', ?, ?)"));
    nota.prepare(QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, NrDoc, "
                                "IndicadorES) VALUES (?, 30, ?, 'E')"));
    for (int i = 0; i < lancamentos; ++i) {
        lanca.addBindValue(QStringLiteral("VENDA A PRAZO NF %1").arg(i + 1));
        // The amounts differ from row to row: 100.00, 100.37, 100.74.
        lanca.addBindValue(100.0 + i * 0.37);
        if (!lanca.exec())
            ADD_FAILURE() << lanca.lastError().text().toStdString();
    }
    for (int i = 0; i < notas; ++i) {
        nota.addBindValue(base + i + 1);
        nota.addBindValue(QString::number(1000 + base + i));
        if (!nota.exec())
            ADD_FAILURE() << nota.lastError().text().toStdString();
    }
    db.commit();
}

QByteArray Sha256(const QString& arquivo)
{
    QFile f(arquivo);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // A file that opens but fails while being read gives "<ausente>" too.
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return "<ausente>";
    return h.result().toHex();
}
