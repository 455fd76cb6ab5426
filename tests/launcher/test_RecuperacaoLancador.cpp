#include "core/backup/BackupBanco.h"
#include "core/backup/CopiasDiarias.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/interface/Mensagens.h"
#include "launcher/EncerramentoLancador.h"
#include "launcher/RecuperacaoLancador.h"
#include "launcher/ReparoDatas.h"
#include "launcher/frmFixBanco.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DadosDoUsuario.h"
#include "tests/apoio/DanoNoArquivo.h"

#include <QDir>
#include <QPushButton>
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
    const MensagemMostrada& relato = roteiro.mostradas()[1];
    EXPECT_TRUE(relato.texto.startsWith(u"O banco de dados foi recuperado, mas 1 tabela não pôde "
                                        "ser lida inteira"_s))
        << relato.texto.toStdString();
    EXPECT_TRUE(relato.detalhes.startsWith(u"Não puderam ser lidos inteiros:\n- municípios: "_s))
        << relato.detalhes.toStdString();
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

// The user's books with the day's copy made while they were good, for the launcher's start on a
// damaged file.
class LancadorComLivros : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreencheLivros(banco.db(), 1000);
        CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
        CopiaBanco(banco.db(), copia);
    }

    BancoTeste banco{Motor::SQLite};
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    const QString copia = CaminhoDados(u"Backup/05-03-2026.Backup"_s);
    const LivrosDoArquivo todos{1000, 1000, 2};
};

// A file whose start is zeroed cannot be read at all: the launcher offers no recovery, its one box
// names the day's copy, and the file and the copies stay as they were.
TEST_F(LancadorComLivros, InicioZeradoNaoOfereceRecuperacao)
{
    Danifica(arquivo, Dano::Cabecalho);
    const QByteArray antes = Conteudo(arquivo);
    const auto somas = SomasDasCopias();
    RoteiroMensagens roteiro;
    AbreBancoDoLancador();
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    const MensagemMostrada& caixa = roteiro.mostradas().first();
    EXPECT_EQ(caixa.botoes, BotoesMensagem::Ok);
    EXPECT_TRUE(caixa.texto.contains(u"está danificado: o início do arquivo não é o de um "
                                     "banco de dados"_s))
        << caixa.texto.toStdString();
    EXPECT_TRUE(caixa.texto.contains(u"a cópia "_s + QDir::toNativeSeparators(copia)))
        << caixa.texto.toStdString();
    EXPECT_FALSE(caixa.texto.contains(u"recupera"_s)) << caixa.texto.toStdString();
    EXPECT_FALSE(ConexaoBanco.isOpen());
    EXPECT_EQ(Conteudo(arquivo), antes);
    EXPECT_EQ(SomasDasCopias(), somas);
    EXPECT_EQ(LeLivros(copia), todos);
}

// A file cut to 60 %: "Sim" finds nothing of the user's to read; the launcher says so, naming the
// day's copy, and puts nothing in the file's place.
TEST_F(LancadorComLivros, RecuperacaoSemNadaLidoDizACopia)
{
    Danifica(arquivo, Dano::CorteDosDados);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray antes = Conteudo(arquivo);
    const auto somas = SomasDasCopias();
    const QStringList arquivos = QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden);
    RoteiroMensagens roteiro({RespostaMensagem::Sim});
    AbreBancoDoLancador();
    ASSERT_EQ(roteiro.mostradas().size(), 2);
    const QString relato = roteiro.mostradas()[1].texto;
    EXPECT_TRUE(relato.startsWith(u"Não foi possível recuperar o banco de dados.\nNada dos seus "
                                  "dados pôde ser lido"_s))
        << relato.toStdString();
    EXPECT_TRUE(relato.contains(QDir::toNativeSeparators(copia))) << relato.toStdString();
    EXPECT_FALSE(ConexaoBanco.isOpen());
    EXPECT_EQ(Conteudo(arquivo), antes);
    EXPECT_EQ(QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden), arquivos);
    EXPECT_EQ(SomasDasCopias(), somas);
    EXPECT_EQ(LeLivros(copia), todos);
}

// Indexes out of step with their rows: the launcher's daily copy at its close and the date repair
// (from its window) rebuild them, do their work and say so; the file and the copy made pass the
// whole check with every row, and the copy made before stays.
TEST_F(LancadorComLivros, CopiaDiariaEReparoDeDatasReconstroemOsIndices)
{
    const QDate hoje(2026, 3, 6);
    const QString diaria = CaminhoDados(u"Backup/"_s + NomeCopiaDiaria(hoje));
    struct Caso {
        const char* nome;
        std::function<QString()> executa; // what the user reads
    };
    const std::vector<Caso> casos{
        {"Encerramento", [&] { return EncerraLancador(ConexaoBanco, hoje); }},
        {"ReparoDeDatas",
         [&] {
             RoteiroMensagens roteiro;
             frmFixBanco janela;
             janela.cmdOperacao1->click();
             return roteiro.textos().join(u'\n');
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DesalinhaIndices(arquivo, "lancamentos_debito", "lancamentos_credito");
        ASSERT_NO_THROW(AbreBancoDados());
        const auto somas = SomasDasCopias();
        const QString texto = c.executa();
        EXPECT_TRUE(texto.contains(TextoIndicesReconstruidos(ConexaoBanco))) << texto.toStdString();
        EXPECT_TRUE(ProblemasDoArquivo(ConexaoBanco).isEmpty());
        EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos WHERE codcdebito = 1 "
                                         "AND codccredito = 2"_s)
                      .toInt(),
                  1000);
        EXPECT_EQ(LeLivros(copia), todos);
        auto depois = SomasDasCopias();
        depois.remove(diaria);
        depois.remove(ArquivoSomaCopia(diaria));
        depois.remove(ArquivoContagemCopia(diaria));
        auto antes = somas;
        antes.remove(diaria);
        antes.remove(ArquivoSomaCopia(diaria));
        antes.remove(ArquivoContagemCopia(diaria));
        EXPECT_EQ(depois, antes);
    }
    EXPECT_TRUE(ArquivoInteiro(diaria));
    EXPECT_EQ(LeLivros(diaria), todos);
}

} // namespace
