#pragma once

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/FuncoesJet.h"
#include "core/config/Pastas.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

// The user's books as the tests of damage and recovery need them: a company of the user's with its
// entries, each with its note (two items, their taxes) and its instalment, and its customers; what
// a file holds of them; and the SHA-256 of every copy in the data folder.

// Company 31, n entries (codes 1..n, debit 1, credit 2) of n notes (codes 10001.., pointing to
// their entry), one instalment each, two items each with their taxes, and n customers.
inline void PreencheLivros(QSqlDatabase db, int n)
{
    ExecutaSQL(db, QStringLiteral("BEGIN"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa) VALUES (31, "
                                  "'PADARIA BOM PÃO LTDA')"));
    for (int i = 1; i <= n; ++i) {
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO lancamentos (codigo, codempresa, historico, valor, "
                                  "lancamento, codcdebito, codccredito) VALUES (?, 31, ?, ?, ?, "
                                  "1, 2)"),
                   {i, QStringLiteral("VENDA CONFORME NF %1").arg(i), i * 1.25,
                    QDate(2026, 3, 1).addDays(i % 28)});
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, "
                                  "NrDoc, Serie, VlContabil) VALUES (?, 31, ?, ?, '1', ?)"),
                   {10000 + i, i, QString::number(i), i * 1.25});
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO LancamentosParcelas (CodLancamento, NParcela, "
                                  "TotalParcelas, ValorParcela) VALUES (?, 1, 1, ?)"),
                   {i, i * 1.25});
        for (const char* produto : {"PAO", "LEITE"}) {
            ExecutaSQL(db,
                       QStringLiteral("INSERT INTO CLFNFItens (CdDoc, CdProduto, CodEmpresa) "
                                      "VALUES (?, ?, 31)"),
                       {10000 + i, QLatin1String(produto)});
            ExecutaSQL(db,
                       QStringLiteral("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CdTributo, "
                                      "CodEmpresa) VALUES (?, ?, 'ICMS', 31)"),
                       {10000 + i, QLatin1String(produto)});
        }
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CodEmpresa, "
                                  "TipoRelCom) VALUES (?, ?, 31, 'C')"),
                   {QString::number(i), QStringLiteral("CLIENTE %1").arg(i)});
    }
    ExecutaSQL(db, QStringLiteral("COMMIT"));
}

// A connection of its own that reads the file as it stands, leaving nothing beside it (a reading
// connection would leave a copy's log files there).
inline QSqlDatabase AbreSoLeitura(const QString& arquivo, const QString& nome)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(QStringLiteral("file:") + arquivo + QStringLiteral("?immutable=1"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    db.open();
    return db;
}

// What a database file holds of the user's books, read by a connection of its own.
struct LivrosDoArquivo {
    int lancamentos = -1, notas = -1, empresas = -1;
    bool operator==(const LivrosDoArquivo&) const = default;
};

inline void PrintTo(const LivrosDoArquivo& l, std::ostream* os)
{
    *os << l.lancamentos << " lançamentos, " << l.notas << " notas, " << l.empresas << " empresas";
}

inline LivrosDoArquivo LeLivros(const QString& arquivo)
{
    LivrosDoArquivo l;
    {
        QSqlDatabase db = AbreSoLeitura(arquivo, QStringLiteral("livros_do_arquivo"));
        if (db.isOpen()) {
            const auto conta = [&db](const char* tabela) {
                QSqlQuery q(db);
                return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)) &&
                               q.next()
                           ? q.value(0).toInt()
                           : -1;
            };
            l = {conta("lancamentos"), conta("CLFNotasFiscais"), conta("empresas")};
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("livros_do_arquivo"));
    return l;
}

// The SHA-256 of every file under the data folder's Backup folder (the daily copies and their
// checksums) and of every file under extra, by path.
inline QMap<QString, QByteArray> SomasDasCopias(const QString& extra = {})
{
    QMap<QString, QByteArray> somas;
    for (const QString& pasta : {CaminhoDados(QStringLiteral("Backup")), extra}) {
        if (pasta.isEmpty())
            continue;
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QCryptographicHash soma(QCryptographicHash::Sha256);
            if (f.open(QIODevice::ReadOnly))
                soma.addData(&f);
            somas.insert(f.fileName(), soma.result().toHex());
        }
    }
    return somas;
}

// Whether the whole check of an SQLite file passes, on a connection of its own.
inline bool ArquivoInteiro(const QString& arquivo)
{
    bool inteiro = false;
    {
        QSqlDatabase db = AbreSoLeitura(arquivo, QStringLiteral("arquivo_inteiro"));
        if (db.isOpen()) {
            RegistraFuncoesJet(db);
            QSqlQuery q(db);
            inteiro = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() &&
                      q.value(0).toString() == QLatin1String("ok");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("arquivo_inteiro"));
    return inteiro;
}
