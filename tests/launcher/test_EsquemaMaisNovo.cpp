#include "core/backup/BackupBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/RecuperacaoLancador.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A database brought up by a release with one migration more than this program has: a PC of the
// network not yet updated, or a copy from an updated office.
class BancoDeVersaoMaisNova : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codigo, codempresa, historico, valor) VALUES (900, "
                   "30, 'VENDA DO DIA', 125.4)"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO versoesesquema (versao, nome, aplicada) VALUES (?, ?, ?)"_s,
                   {versaoNova, u"colunas_da_reforma"_s, QDateTime::currentDateTime()});
    }

    // Read on a connection that brings nothing up to date: the refused opens leave none.
    QVariant le(const QString& sql)
    {
        return ValorSQL(AbreConexaoSemAtualizar(StringConexao, u"leitura"_s), sql);
    }
    int conta(const QString& tabela) { return le(u"SELECT COUNT(*) FROM "_s + tabela).toInt(); }
    void TearDown() override { FechaConexao(u"leitura"_s); }

    void esperaRecusa(const QString& texto)
    {
        EXPECT_TRUE(texto.contains(u"versão mais nova do Quillon"_s)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"esquema %1"_s.arg(versaoNova))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"atualize o Quillon deste computador"_s))
            << texto.toStdString();
    }

    BancoTeste banco{GetParam()};
    const int versaoNova = UltimaVersaoDoEsquema() + 7;
};

// Every door that opens the database refuses it before writing, naming the version and the way
// forward: the launcher's start, the programs' open, and a second connection.
TEST_P(BancoDeVersaoMaisNova, AberturaRecusadaSemGravarNada)
{
    const int versoes = conta(u"versoesesquema"_s);
    const int travas = conta(u"ControleEmpresaRede"_s);
    const QString nomeDoBanco =
        banco.motor() == Motor::SQLite
            ? banco.arquivo(u"quillon.db"_s)
            : banco.db().databaseName() + u" do servidor "_s + banco.db().hostName();
    {
        RoteiroMensagens roteiro;
        launcher::AbreBancoDoLancador();
        ASSERT_EQ(roteiro.mostradas().size(), 1);
        esperaRecusa(roteiro.mostradas()[0].texto);
        EXPECT_TRUE(roteiro.mostradas()[0].texto.contains(nomeDoBanco))
            << roteiro.mostradas()[0].texto.toStdString();
        EXPECT_FALSE(ConexaoBanco.isOpen());
    }
    try {
        AbreBancoDados();
        ADD_FAILURE() << "a database of a newer release was opened";
    } catch (const ErroEsquemaMaisNovo& e) {
        EXPECT_EQ(e.versao(), versaoNova);
        esperaRecusa(e.descricao());
    }
    EXPECT_THROW(banco.outraConexao(u"segundo_pc"_s), ErroEsquemaMaisNovo);
    EXPECT_THROW(AtualizaEsquema(AbreConexaoSemAtualizar(StringConexao, u"leitura"_s)),
                 ErroEsquemaMaisNovo);
    EXPECT_EQ(conta(u"versoesesquema"_s), versoes);
    EXPECT_EQ(conta(u"ControleEmpresaRede"_s), travas);
    EXPECT_EQ(le(u"SELECT historico FROM lancamentos WHERE codigo = 900"_s).toString(),
              u"VENDA DO DIA"_s);
}

// A copy made by the newer release is refused before the question, and the database in use stays.
TEST_P(BancoDeVersaoMaisNova, CopiaDaVersaoMaisNovaNaoERestaurada)
{
    QTemporaryDir destino;
    const QString copia =
        GeraBackupLocal(banco.db(), destino.path(), QDate(2026, 3, 5), {}).arquivo;
    ExecutaSQL(banco.db(), u"DELETE FROM versoesesquema WHERE versao = ?"_s, {versaoNova});
    AbreBancoDados();
    ExecutaSQL(ConexaoBanco,
               u"INSERT INTO lancamentos (codigo, codempresa, historico, valor) VALUES (901, 30, "
               "'DEPOIS DA COPIA', 9)"_s);
    bool perguntou = false;
    try {
        RestauraCopiaBanco(copia, [&](bool) { return perguntou = true; });
        ADD_FAILURE() << "a copy of a newer release was restored";
    } catch (const ErroBackup& e) {
        esperaRecusa(e.descricao());
        EXPECT_TRUE(e.descricao().contains(u"Nada foi restaurado"_s))
            << e.descricao().toStdString();
    }
    EXPECT_FALSE(perguntou);
    ASSERT_TRUE(ConexaoBanco.isOpen());
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos WHERE codigo IN (900, "
                                     "901)"_s)
                  .toInt(),
              2);
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT MAX(versao) FROM versoesesquema"_s).toInt(),
              UltimaVersaoDoEsquema());
}

INSTANTIATE_TEST_SUITE_P(Motores, BancoDeVersaoMaisNova, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
