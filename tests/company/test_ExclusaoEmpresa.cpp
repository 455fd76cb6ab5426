/*
 * Runs ExcluiEmpresa against a prepared database, once for each engine that MotoresDeTeste()
 * lists, and checks which rows go and which stay. The fixture's constructor fills the company and
 * satellite tables, and retrato() turns them into one text line per table, which a test compares
 * with literal lines or with an earlier picture. A lock has to be set before that earlier picture
 * is taken, since ControleEmpresaRede is part of it.
 */
#include "EmpresasTeste.h"
#include "company/ExclusaoEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "tests/apoio/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

// Company 7 with two establishments and rows in the satellite tables that this database has,
// company 8 (its CNPJ stored with its mask) with rows of its own, an entry of company 7 and company
// 7 in use on this PC.
class Exclusao : public ::testing::TestWithParam<Motor> {
protected:
    Exclusao() : banco(GetParam())
    {
        InsereEmpresa(db(), {7, "ALFA LTDA", "T", "F", "F", "IN", "SC", "12345678000195"});
        // Masked here but digits only ('98765432000198') in the filiais row below: the two match
        // only once the mask is taken off.
        InsereEmpresa(db(), {8, "BETA LTDA", "T", "F", "F", "IN", "SC", "98.765.432/0001-98"});
        CriaTabelasSatelites(db());
        ExecutaSQL(db(), QStringLiteral("CREATE TABLE IF NOT EXISTS complementares1 (cgcte TEXT)"));
        ExecutaSQL(db(), QStringLiteral("CREATE TABLE IF NOT EXISTS socios (codigo_empresa "
                                        "INTEGER, nome TEXT)"));
        const auto sql = [this](const char* texto) { ExecutaSQL(db(), QString::fromUtf8(texto)); };
        // filiais hangs on the company's CNPJ, not on its code, and complementares1 on cnpj_cgcte
        // alone. Company 7 is followed as 12345678000195, then 1111111111 and 2222222222, so those
        // two keys have to be used before the filiais rows are gone.
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES "
            "('12345678000195', '1111111111', 'M'), ('12345678000195', '2222222222', 'F'), "
            "('98765432000198', '3333333333', 'M')");
        sql("INSERT INTO complementares1 (cgcte) VALUES ('1111111111'), ('2222222222'), "
            "('3333333333')");
        sql("INSERT INTO representante (codigo_empresa, Tratamento) VALUES (7, 'Sr.'), (8, "
            "'Sra.')");
        sql("INSERT INTO socios (codigo_empresa, nome) VALUES (7, 'ANA'), (8, 'BIA')");
        sql("INSERT INTO CGePessoa (CdPessoa, CodEmpresa, TipoRelCom) VALUES ('1', 7, 'ESTA'), "
            "('2', 7, 'FORN'), ('3', 8, 'ESTA')");
        sql("INSERT INTO lancamentos (codempresa, valor, historico) VALUES (7, 10, 'VENDA')");
    }

    QSqlDatabase db() const { return banco.db(); }

    // Every row of the company tables, for a before-and-after comparison.
    QStringList retrato() const
    {
        QStringList r;
        // The label is cut from the statement itself: "... FROM empresas ORDER BY codigo_empresa"
        // leaves "empresas", and the joined rows make it "empresas: 8, 30". The ORDER BY keeps two
        // pictures comparable.
        for (const char* sql :
             {"SELECT codigo_empresa FROM empresas ORDER BY codigo_empresa",
              "SELECT cnpj_matriz, cnpj_cgcte FROM filiais ORDER BY cnpj_cgcte",
              "SELECT cgcte FROM complementares1 ORDER BY cgcte",
              "SELECT codigo_empresa FROM representante ORDER BY codigo_empresa",
              "SELECT codigo_empresa FROM socios ORDER BY codigo_empresa",
              "SELECT CdPessoa FROM CGePessoa ORDER BY CdPessoa",
              "SELECT codempresa, historico FROM lancamentos",
              "SELECT CodEmpresa, NomePC FROM ControleEmpresaRede ORDER BY CodEmpresa"})
            r << QString::fromLatin1(sql).section(QStringLiteral(" FROM "), 1).section(u' ', 0, 0) +
                     QStringLiteral(": ") +
                     Linhas(db(), QString::fromLatin1(sql)).join(QStringLiteral(", "));
        return r;
    }

    BancoTeste banco;
};

TEST_P(Exclusao, ApagaAEmpresaESeusSatelitesEMantemLancamentosETravas)
{
    // The lock belongs to the PC that deletes, so it does not stand in the way, and its row is
    // still expected afterwards.
    OcupaEmpresaRede(db(), 7, QStringLiteral("PC-A"), QStringLiteral("SS"));
    EXPECT_EQ(ExcluiEmpresa(db(), 7, QStringLiteral("PC-A")), ResultadoExclusao::Excluida);
    // Company 30 is not inserted by the fixture: it is the model company, already in the database.
    EXPECT_EQ(retrato(), (QStringList{
                             QStringLiteral("empresas: 8, 30"),
                             QStringLiteral("filiais: 98765432000198 3333333333"),
                             QStringLiteral("complementares1: 3333333333"),
                             QStringLiteral("representante: 8"),
                             QStringLiteral("socios: 8"),
                             QStringLiteral("CGePessoa: 3"),
                             QStringLiteral("lancamentos: 7 VENDA"),
                             QStringLiteral("ControleEmpresaRede: 7 PC-A"),
                         }));
}

TEST_P(Exclusao, SemTravaNaoDeixaTrava)
{
    EXPECT_EQ(ExcluiEmpresa(db(), 8, QStringLiteral("PC-A")), ResultadoExclusao::Excluida);
    // The whole table is read, so a lock row left behind for any company fails the test.
    EXPECT_TRUE(Linhas(db(), QStringLiteral("SELECT * FROM ControleEmpresaRede")).isEmpty());
    EXPECT_TRUE(
        Linhas(db(), QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = 8")).isEmpty());
}

TEST_P(Exclusao, EmpresaDeOutroPCEEmpresaModeloNaoSaoApagadas)
{
    OcupaEmpresaRede(db(), 7, QStringLiteral("PC-B"), QStringLiteral("LP"));
    const QStringList antes = retrato();
    EXPECT_EQ(ExcluiEmpresa(db(), 7, QStringLiteral("PC-A")), ResultadoExclusao::EmUsoOutroPC);
    EXPECT_EQ(ExcluiEmpresa(db(), 30, QStringLiteral("PC-A")), ResultadoExclusao::EmpresaModelo);
    EXPECT_EQ(retrato(), antes);
}

TEST_P(Exclusao, FalhaNoMeioNaoApagaNada)
{
    // The last statement, on empresas, is refused.
    if (banco.motor() == Motor::SQLite) {
        // SQLite takes the trigger's body inline; the other engine needs a function created first,
        // in a statement of its own.
        ExecutaSQL(db(), QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON empresas BEGIN "
                                        "SELECT RAISE(ABORT, 'recusada'); END"));
    } else {
        ExecutaSQL(db(), QStringLiteral("CREATE FUNCTION recusa() RETURNS trigger LANGUAGE plpgsql "
                                        "AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$"));
        ExecutaSQL(db(), QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON empresas FOR EACH "
                                        "ROW EXECUTE FUNCTION recusa()"));
    }
    const QStringList antes = retrato();
    // The rows of the other tables are deleted before the trigger refuses the one in empresas, so
    // an unchanged picture shows that those deletes were rolled back too.
    EXPECT_THROW(ExcluiEmpresa(db(), 7, QStringLiteral("PC-A")), ErroBanco);
    EXPECT_EQ(retrato(), antes);
}

// The engine's name becomes the suffix of each test name; GoogleTest accepts only letters, digits
// and underscores there, and no repeats.
INSTANTIATE_TEST_SUITE_P(Motores, Exclusao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
