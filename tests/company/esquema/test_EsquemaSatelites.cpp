/*
 * Runs the same schema checks against each engine that MotoresDeTeste returns, with SetUp building
 * a BancoTeste for every test. One test only reads, pinning rows that must exist before it writes
 * anything; the other inserts rows and checks a refused duplicate and the codes the database
 * assigns.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/BancoTeste.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class EsquemaSatelites : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { banco_ = std::make_unique<BancoTeste>(GetParam()); }
    QVariant valor(const char* sql) { return ValorSQL(banco_->db(), QString::fromUtf8(sql)); }
    void executa(const char* sql) { ExecutaSQL(banco_->db(), QString::fromUtf8(sql)); }

    std::unique_ptr<BancoTeste> banco_;
};

TEST_P(EsquemaSatelites, ContabilistaUnicoEMarcasDoRegimeNoCnae)
{
    EXPECT_EQ(valor("SELECT COUNT(*) FROM contabilista WHERE codigo = 1").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM contabilista").toInt(), 1);
    EXPECT_EQ(valor("SELECT tervano FROM cnae WHERE subclasse = '6422-1/00'").toString(), "I");
    EXPECT_EQ(valor("SELECT tervano FROM cnae WHERE subclasse = '1113-5/02'").toString(), "A");
    // An activity with neither mark must read back as null, not as an empty string.
    EXPECT_TRUE(valor("SELECT tervano FROM cnae WHERE subclasse = '6201-5/01'").isNull());
    // The totals catch extra or missing marks that the single-code checks above would not notice.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM cnae WHERE tervano = 'I'").toInt(), 100)
        << "9900-8/00 of the list is not in the shipped activity table";
    EXPECT_EQ(valor("SELECT COUNT(*) FROM cnae WHERE tervano = 'A'").toInt(), 22);
}

TEST_P(EsquemaSatelites, UmRepresentantePorEmpresaECodigosDoBanco)
{
    executa("INSERT INTO representante (codigo_empresa, nome) VALUES (30, 'A')");
    // Company 30 already has its row, so a different name does not help: the repeat must surface
    // as ErroBanco.
    EXPECT_THROW(executa("INSERT INTO representante (codigo_empresa, nome) VALUES (30, 'B')"),
                 ErroBanco);

    // A restore writes its own codes; the next row numbered by the database follows them.
    executa(
        "INSERT INTO socios (codigo_socio, codigo_empresa, nome) VALUES (40, 30, 'RESTAURADO')");
    // Omitting codigo_socio makes the database choose: after the explicit 40 it must give 41, not
    // restart its own count.
    executa("INSERT INTO socios (codigo_empresa, nome) VALUES (30, 'NOVO')");
    EXPECT_EQ(valor("SELECT codigo_socio FROM socios WHERE nome = 'NOVO'").toInt(), 41);
    executa("INSERT INTO filiais (codigo, cnpj_matriz) VALUES (9, '1')");
    executa("INSERT INTO filiais (cnpj_matriz) VALUES ('2')");
    EXPECT_EQ(valor("SELECT codigo FROM filiais WHERE cnpj_matriz = '2'").toInt(), 10);
}

// GoogleTest requires these suffixes to be unique and made only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Motores, EsquemaSatelites, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
