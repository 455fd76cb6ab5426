/*
 * Checks that the highest code in each code table can be found, checked and written to without any
 * SQL function the program registers on its own connection. The first test fills the tables
 * through the program's connection, then writes to the same file through a bare one, and expects
 * both the integrity check and the next codes to agree with those writes. The second test asks
 * SQLite for its query plan, so a lookup that turns into a scan fails even while its result stays
 * right.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/banco/SQLitePuro.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The tables whose new codes are the highest code plus one, and their code columns.
struct TabelaCodigo {
    const char* tabela;
    const char* campo;
    // Must equal the index's name in the database, since the plan's text is matched against it to
    // the end.
    const char* indice;
};
constexpr TabelaCodigo TabelasCodigo[] = {
    {"CGePessoa", "CdPessoa", "cgepessoa_codigonumerico"},
    {"CInUnidades", "CdUnidade", "cinunidades_codigonumerico"},
    {"CInProduto", "CdProduto", "cinproduto_codigonumerico"},
    {"Compensacao", "CodCompensacao", "compensacao_codigonumerico"},
    {"socios", "codigo_socio", "socios_codigonumerico"},
};

// A database past every migration, with codes in each code table, passes the bare engine's
// integrity check; rows written there by the bare engine keep the file sound and count for the
// program's next code.
TEST(BancoSemFuncoes, SQLiteSemAsFuncoesDoProgramaVerificaEGravaOArquivo)
{
    BancoTeste banco(Motor::SQLite);
    QSqlDatabase db = banco.db();
    // Codes here are text: '  41 ' has to count as 41 despite its spaces, and 'A7' must not
    // disturb the maximum, so the next code is 42.
    ExecutaSQL(db, "INSERT INTO CGePessoa (CdPessoa, CodEmpresa, DsPessoa) VALUES ('  41 ', 30, "
                   "'JOSÉ'), ('A7', 30, 'ÁGUA'), ('9', 30, 'IRMÃOS')");
    ExecutaSQL(db, "INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('12', "
                   "'UN', 30), ('x', 'CX', 30)");
    ExecutaSQL(db, "INSERT INTO CInProduto (CdProduto, CodEmpresa, DsProduto) VALUES ('003', 30, "
                   "'AÇÚCAR')");
    ExecutaSQL(db, "INSERT INTO Compensacao (CodEmpresa, CodCompensacao, DtEmissao, DtEntrada) "
                   "VALUES (30, 5, '2024-01-02', '2024-01-02')");
    ExecutaSQL(db, "INSERT INTO socios (codigo_socio, codigo_empresa, nome) VALUES (8, 30, "
                   "'SÓCIO')");
    EXPECT_EQ(ProximoCodigo(db, "CdPessoa", "CGePessoa", QString()), 42);

    // Opened while the program's connection is still open, so both work on one file.
    SQLitePuro puro(banco.arquivo("quillon.db"));
    EXPECT_EQ(puro.executa("PRAGMA integrity_check"), QStringList{"ok"});
    // These rows make the bare engine maintain the code indexes itself; the UPDATE also replaces
    // an existing key without changing the maximum.
    const char* escritas[] = {
        "INSERT INTO CGePessoa (CdPessoa, CodEmpresa, DsPessoa) VALUES ('57', 30, 'PELA "
        "FERRAMENTA')",
        "INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('20', 'KG', 30)",
        "INSERT INTO CInProduto (CdProduto, CodEmpresa, DsProduto) VALUES ('4', 30, 'SAL')",
        "INSERT INTO Compensacao (CodEmpresa, CodCompensacao, DtEmissao, DtEntrada) VALUES (30, "
        "6, '2024-01-03', '2024-01-03')",
        "INSERT INTO socios (codigo_empresa, nome) VALUES (30, 'OUTRO')",
        "UPDATE CGePessoa SET CdPessoa = '9 ' WHERE CdPessoa = '9'",
    };
    for (const char* sql : escritas)
        EXPECT_EQ(puro.executa(QString::fromUtf8(sql)), QStringList()) << sql;
    EXPECT_EQ(puro.executa("PRAGMA integrity_check"), QStringList{"ok"});

    EXPECT_EQ(ProximoCodigo(db, "CdPessoa", "CGePessoa", QString()), 58);
    EXPECT_EQ(ProximoCodigo(db, "CdUnidade", "CInUnidades", QString()), 21);
    EXPECT_EQ(ProximoCodigo(db, "CdProduto", "CInProduto", QString()), 5);
    EXPECT_EQ(ProximoCodigo(db, "CodCompensacao", "Compensacao", QString()), 7);
    // The bare INSERT gave no codigo_socio, so the engine assigned 9 after the 8 above, and the
    // next is 10.
    EXPECT_EQ(ProximoCodigo(db, "codigo_socio", "socios", QString()), 10);
}

// The highest code of each table is one search of its index, however many rows the table holds.
TEST(BancoSemFuncoes, CodigoNovoLidoPeloIndice)
{
    BancoTeste banco(Motor::SQLite);
    for (const TabelaCodigo& t : TabelasCodigo) {
        SCOPED_TRACE(t.tabela);
        QSqlQuery q =
            ExecutaSQL(banco.db(), QStringLiteral("EXPLAIN QUERY PLAN SELECT MAX(%1) FROM %2")
                                       .arg(CodigoNumericoSQL(Motor::SQLite, t.campo), t.tabela));
        QStringList plano;
        // Column 3 of EXPLAIN QUERY PLAN holds the step's description.
        while (q.next())
            plano << q.value(3).toString();
        // One step only, and a SEARCH: a SCAN would read more as the table grows.
        EXPECT_TRUE(
            plano.size() == 1 &&
            QRegularExpression(
                QStringLiteral("^SEARCH %1 USING (COVERING )?INDEX %2$").arg(t.tabela, t.indice))
                .match(plano[0])
                .hasMatch())
            << plano.join(u'\n').toStdString();
    }
}

} // namespace
