#include "core/banco/BancoDanificado.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "launcher/RecuperacaoLancador.h"
#include "launcher/ReparoDatas.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DanoNoArquivo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace launcher;

// A database with the entries of the day, then eight pages of its rows overwritten.
class LancadorComBancoDanificado : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 50; ++i)
            ExecutaSQL(banco.db(),
                       u"INSERT INTO lancamentos (codigo, codempresa, historico, valor, "
                       "lancamento, dateEntrada) VALUES (?, 30, 'VENDA', 10, ?, ?)"_s,
                       {i, QDate(2026, 3, 5), QDate(2026, 3, 1)});
        Danifica(arquivo, Dano::Paginas);
    }

    BancoTeste banco{Motor::SQLite};
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
};

// At its start the launcher names the damaged file and asks whether to recover it; "Sim" brings
// the entries back and tells which rows could not be read.
TEST_F(LancadorComBancoDanificado, InicioOfereceARecuperacaoEDizOQueNaoVoltou)
{
    RoteiroMensagens roteiro({RespostaMensagem::Sim});
    AbreBancoDoLancador();
    ASSERT_EQ(roteiro.mostradas().size(), 2);
    const QString pergunta = roteiro.mostradas()[0].texto;
    EXPECT_TRUE(pergunta.startsWith(u"O banco de dados "_s + arquivo + u" está danificado"_s))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains(u"Deseja recuperar agora o que ainda pode ser lido"_s));
    const QString relato = roteiro.mostradas()[1].texto;
    EXPECT_TRUE(relato.startsWith(u"O banco de dados foi recuperado, exceto o que segue:\n- "
                                  "municipios: "_s))
        << relato.toStdString();
    ASSERT_TRUE(ConexaoBanco.isOpen());
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos"_s).toInt(), 50);
}

// "Não" leaves the file as it was and the launcher without its database.
TEST_F(LancadorComBancoDanificado, NaoDeixaOArquivoComoEstava)
{
    const QByteArray antes = Conteudo(arquivo);
    RoteiroMensagens roteiro({RespostaMensagem::Nao});
    AbreBancoDoLancador();
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    EXPECT_FALSE(ConexaoBanco.isOpen());
    EXPECT_EQ(Conteudo(arquivo), antes);
}

// The date repair reads the whole database before it changes every company: a damaged one is told
// and nothing is changed.
TEST_F(LancadorComBancoDanificado, ReparoDeDatasRecusaOBancoDanificado)
{
    QSqlDatabase db = AbreConexao(StringConexao, u"reparo_danificado"_s);
    try {
        ReparaDatasLancamentos(db, u"PC1"_s);
        ADD_FAILURE() << "the repair ran on a damaged database";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(
            e.descricao().startsWith(u"O banco de dados "_s + arquivo + u" está danificado"_s))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(ValorSQL(db, u"SELECT COUNT(*) FROM lancamentos WHERE dateEntrada = ?"_s,
                       {QDate(2026, 3, 1)})
                  .toInt(),
              50);
}

} // namespace
