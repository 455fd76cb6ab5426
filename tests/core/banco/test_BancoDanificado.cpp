#include "core/backup/BackupBanco.h"
#include "core/backup/RecuperaBanco.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DanoNoArquivo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CasoDano {
    const char* nome;
    Dano dano;
    const char* oQue; // what the message says is damaged
    bool recuperavel; // whether the way forward offers the recovery (something can be read)
};

void PrintTo(const CasoDano& c, std::ostream* os)
{
    *os << c.nome;
}

// The way forward the message must give, and none of the engine's English.
void EsperaTextoDeDano(const QString& texto, const QString& arquivo, const char* oQue,
                       const QString& copia)
{
    EXPECT_TRUE(texto.contains(u"O banco de dados "_s + QDir::toNativeSeparators(arquivo) +
                               u" está danificado: "_s + QString::fromUtf8(oQue)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"\"Backup - Gerar/Restaurar\", depois em \"Restaurar Backup\""_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(copia))) << texto.toStdString();
    for (const char* ingles :
         {"malformed", "not a database", "Unable", "journal_mode", "disk image", "error code"})
        EXPECT_FALSE(texto.contains(QLatin1String(ingles))) << texto.toStdString();
}

class ArquivoDanificado : public ::testing::TestWithParam<CasoDano> {};

// A damaged file is told at the program's open by its name, with what is damaged and the last
// good copy of the day to restore; a restore of that copy brings the database back, though the
// damaged file could never be opened.
TEST_P(ArquivoDanificado, AberturaDizODanoEACopiaRestauradaVolta)
{
    BancoTeste banco(Motor::SQLite);
    const QString copia = CaminhoDados(u"Backup/04-03-2026.Backup"_s);
    CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
    CopiaBanco(banco.db(), copia);
    const int municipios = ValorSQL(banco.db(), u"SELECT COUNT(*) FROM municipios"_s).toInt();
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    Danifica(arquivo, GetParam().dano);

    try {
        AbreBancoDados();
        ADD_FAILURE() << "the damaged file opened";
    } catch (const ErroBanco& e) {
        EsperaTextoDeDano(e.descricao(), arquivo, GetParam().oQue, copia);
        EXPECT_EQ(e.descricao().contains(u"o Quillon oferece a recuperação ao ser aberto"_s),
                  GetParam().recuperavel)
            << e.descricao().toStdString();
    }
    EXPECT_FALSE(ConexaoBanco.isOpen());

    EXPECT_TRUE(RestauraCopiaBanco(copia, [](bool verificada) { return verificada; }));
    ASSERT_TRUE(ConexaoBanco.isOpen());
    EXPECT_NO_THROW(ConfereBancoSQLite(ConexaoBanco));
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM municipios"_s).toInt(), municipios);
}

INSTANTIATE_TEST_SUITE_P(Danos, ArquivoDanificado,
                         ::testing::Values(CasoDano{"CabecalhoZerado", Dano::Cabecalho,
                                                    "o início do arquivo não é o de um banco",
                                                    false},
                                           CasoDano{"ArquivoCortado", Dano::Corte,
                                                    "o arquivo termina antes do fim: tem ", true},
                                           CasoDano{"PaginasSobrescritas", Dano::Paginas,
                                                    "a verificação encontrou ", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Damage that appears after the open (a connection that looked only at the header) is told by the
// first read that meets it, in the same words.
TEST(ArquivoDanificadoNaLeitura, LeituraDizODano)
{
    BancoTeste banco(Motor::SQLite);
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    Danifica(arquivo, Dano::Paginas);
    QSqlDatabase db = AbreConexao(StringConexao, u"leitura_danificada"_s);
    try {
        Recordset rs;
        rs.open(db, u"SELECT * FROM municipios"_s);
        ADD_FAILURE() << "the damaged rows were read";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains(u"está danificado: páginas do arquivo estão "
                                           "corrompidas"_s))
            << e.descricao().toStdString();
        EXPECT_FALSE(e.descricao().contains(u"malformed"_s)) << e.descricao().toStdString();
    }
}

// The backup of a database damaged since the program opened it is refused, and the copy made
// earlier that day stays as it was, with its checksum.
TEST(ArquivoDanificadoNaCopia, CopiaDoDiaBoaFicaEADanificadaEhRecusada)
{
    BancoTeste banco(Motor::SQLite);
    QTemporaryDir destino;
    const QDate dia(2026, 3, 5);
    const QString boa = GeraBackupLocal(banco.db(), destino.path(), dia, {}).arquivo;
    const QByteArray bytes = Conteudo(boa), soma = Conteudo(ArquivoSomaCopia(boa));
    const QString diaria = CaminhoDados(u"Backup/05-03-2026.Backup"_s);
    CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
    CopiaBanco(banco.db(), diaria);
    const QByteArray diariaAntes = Conteudo(diaria);

    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    Danifica(arquivo, Dano::Paginas);
    ConexaoBanco = AbreConexao(StringConexao, u"principal"_s);
    for (const auto& copia : std::initializer_list<std::function<void()>>{
             [&] { GeraBackupLocal(ConexaoBanco, destino.path(), dia, {}); },
             [&] { CopiaBanco(ConexaoBanco, diaria); }}) {
        try {
            copia();
            ADD_FAILURE() << "the damaged database was copied";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().startsWith(u"A cópia de segurança não foi feita, e as "
                                                 "cópias anteriores foram mantidas"_s))
                << e.descricao().toStdString();
            EXPECT_TRUE(e.descricao().contains(
                u"O banco de dados "_s + QDir::toNativeSeparators(arquivo) + u" está danificado"_s))
                << e.descricao().toStdString();
            // Damaged pages are found by the launcher's open, which offers the recovery.
            EXPECT_TRUE(e.descricao().contains(u"o Quillon oferece a recuperação ao ser aberto"_s))
                << e.descricao().toStdString();
        }
    }
    EXPECT_EQ(Conteudo(boa), bytes);
    EXPECT_EQ(Conteudo(ArquivoSomaCopia(boa)), soma);
    EXPECT_EQ(Conteudo(diaria), diariaAntes);
    QDirIterator parciais(destino.path(), {u"*.parcial*"_s}, QDir::Files,
                          QDirIterator::Subdirectories);
    EXPECT_FALSE(parciais.hasNext()) << parciais.next().toStdString();
}

// The recovery carries every row the engine can still read into a new file that takes the damaged
// one's place (kept beside it): the entries written since the last copy come back whole, the
// table whose pages were overwritten comes back on both sides of the damage, and the account says
// which rows could not be read. A file whose start is gone is refused, left as it was.
TEST(RecuperacaoDoBanco, TrazOQueSeLeEDizOQueNao)
{
    BancoTeste banco(Motor::SQLite);
    for (int i = 1; i <= 300; ++i)
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codigo, codempresa, historico, valor) "
                   "VALUES (?, 30, ?, ?)"_s,
                   {i, u"DEPOIS DA CÓPIA %1"_s.arg(i), i * 1.25});
    const int municipios = ValorSQL(banco.db(), u"SELECT COUNT(*) FROM municipios"_s).toInt();
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    Danifica(arquivo, Dano::Paginas);
    ASSERT_THROW(AbreBancoDados(), ErroBanco);

    const ResultadoRecuperacao r = RecuperaBancoDanificado();
    ASSERT_TRUE(ConexaoBanco.isOpen());
    EXPECT_NO_THROW(ConfereBancoInteiro(ConexaoBanco));
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos"_s).toInt(), 300);
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT SUM(valor) FROM lancamentos"_s).toDouble(),
              1.25 * 300 * 301 / 2);
    const int recuperados = ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM municipios"_s).toInt();
    EXPECT_GT(recuperados, 0);
    EXPECT_LT(recuperados, municipios);
    EXPECT_TRUE(QFile::exists(r.guardado)) << r.guardado.toStdString();
    const QString texto = TextoRecuperacao(r), detalhes = DetalhesRecuperacao(r);
    EXPECT_TRUE(detalhes.contains(
        u"- municípios: %L1 registros recuperados; os de número entre "_s.arg(recuperados)))
        << detalhes.toStdString();
    EXPECT_FALSE(detalhes.contains(u"lançamentos"_s)) << detalhes.toStdString();
    EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(r.guardado))) << texto.toStdString();

    Danifica(arquivo, Dano::Cabecalho);
    const QByteArray antes = Conteudo(arquivo);
    try {
        RecuperaBancoDanificado();
        ADD_FAILURE() << "a file without its start was recovered";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().startsWith(u"Nada pôde ser recuperado do banco de dados "_s))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(Conteudo(arquivo), antes);
}

// What the server reports damaged (its SQLSTATEs of data and index corruption) is told in the same
// words, naming the database and its server, through the layer's reads and its direct ones.
TEST(ServidorDanificado, EstadosDeDanoDoServidorSaoDitosComoDano)
{
    const std::vector<Motor> motores = MotoresDeTeste();
    if (std::find(motores.begin(), motores.end(), Motor::PostgreSQL) == motores.end())
        GTEST_SKIP() << "no PostgreSQL server";
    BancoTeste banco(Motor::PostgreSQL);
    struct Caso {
        const char* estado;
        const char* oQue;
    };
    for (const Caso& c : {Caso{"XX001", "o servidor encontrou dados corrompidos"},
                          Caso{"XX002", "o servidor encontrou um índice corrompido"}}) {
        // The server's own report of a damaged page, raised where a read meets it.
        ExecutaSQL(banco.db(),
                   u"CREATE OR REPLACE FUNCTION pagina_lida(c INTEGER) RETURNS INTEGER "
                   "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'invalid page in block 7 of "
                   "relation base/16384/2619' USING ERRCODE = '%1'; END $$"_s.arg(
                       QLatin1String(c.estado)));
        const QString esperado = u"O banco de dados "_s + banco.db().databaseName() +
                                 u" do servidor "_s + banco.db().hostName() +
                                 u" está danificado: "_s + QString::fromUtf8(c.oQue);
        const QString sql = u"SELECT pagina_lida(codigo_empresa) FROM empresas"_s;
        ExecutaSQL(banco.db(), u"INSERT INTO empresas (codigo_empresa, nome_empresa) "
                               "VALUES (991, 'DANO')"_s);
        for (const auto& le : std::initializer_list<std::function<void()>>{
                 [&] { ValorSQL(banco.db(), sql); },
                 [&] { PercorreLeitura(banco.db(), sql, {}, [](const LinhaLida&) {}); }}) {
            try {
                le();
                ADD_FAILURE() << c.estado << ": the read ran";
            } catch (const ErroBanco& e) {
                EXPECT_TRUE(e.descricao().startsWith(esperado)) << e.descricao().toStdString();
                EXPECT_TRUE(e.descricao().contains(u"\"Restaurar Backup\""_s));
                EXPECT_FALSE(e.descricao().contains(u"invalid page"_s));
            }
        }
        ExecutaSQL(banco.db(), u"DELETE FROM empresas WHERE codigo_empresa = 991"_s);
    }
}

} // namespace
