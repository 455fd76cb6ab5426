#include "chart/historicos/Historicos.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/manutencao/AvisoNomesRepetidos.h"
#include "core/operadores/Operadores.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/banco/SQLitePuro.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The last release's schema ended before the migrations that make login names and histories
// unique by a key column.
constexpr int UltimaVersaoDaRelease = 1380;

// A database the last release left, holding login names and histories that differ only in
// letter case, as that release let them in: a PostgreSQL database of locale C, whose UPPER
// leaves accented letters as they are, and on SQLite a file written by another tool, whose
// UPPER is ASCII's, and reindexed there. The program then opens it.
class NomesRepetidos : public ::testing::TestWithParam<Motor> {
protected:
    NomesRepetidos() : banco(GetParam()) {}
    ~NomesRepetidos() override
    {
        FechaConexao(u"anterior"_s);
        if (!nomePG.isEmpty())
            AdministraServidorPG(u"DROP DATABASE IF EXISTS "_s + nomePG);
    }

    QString conexaoAnterior()
    {
        if (GetParam() == Motor::SQLite)
            return u"Mode=LOCAL;Dbq="_s + banco.arquivo(u"anterior.db"_s);
        const ServidorPGTeste s = ServidorPGDeTeste();
        nomePG = u"quillon_release_anterior_%1"_s.arg(QCoreApplication::applicationPid());
        AdministraServidorPG(u"DROP DATABASE IF EXISTS "_s + nomePG);
        AdministraServidorPG(
            u"CREATE DATABASE %1 TEMPLATE template0 LC_COLLATE 'C' LC_CTYPE 'C' ENCODING 'UTF8'"_s
                .arg(nomePG));
        return u"Mode=LAN;Server=%1;Port=%2;Database=%3;Uid=%4"_s.arg(s.host).arg(s.porta).arg(
            nomePG, s.usuario);
    }

    // The release's database with the rows written as that release's engine took them.
    // parada: the last migration that database had.
    QString bancoDaRelease(const QStringList& linhas, int parada = UltimaVersaoDaRelease)
    {
        const QString descricao = conexaoAnterior();
        {
            QSqlDatabase db = AbreConexaoSemAtualizar(descricao, u"anterior"_s);
            AtualizaEsquemaAte(db, UltimaVersaoDaRelease);
            if (GetParam() == Motor::PostgreSQL)
                for (const QString& sql : linhas)
                    ExecutaSQL(db, sql);
        }
        FechaConexao(u"anterior"_s);
        if (GetParam() == Motor::SQLite) {
            SQLitePuro puro(banco.arquivo(u"anterior.db"_s));
            for (const QString& sql : linhas + QStringList{u"REINDEX"_s})
                EXPECT_EQ(puro.executa(sql), QStringList()) << sql.toStdString();
        }
        if (parada > UltimaVersaoDaRelease) {
            {
                QSqlDatabase db = AbreConexaoSemAtualizar(descricao, u"anterior"_s);
                AtualizaEsquemaAte(db, parada);
            }
            FechaConexao(u"anterior"_s);
        }
        return descricao;
    }

    QStringList coluna(QSqlDatabase db, const QString& sql)
    {
        QStringList valores;
        for (QSqlQuery q = ExecutaSQL(db, sql); q.next();)
            valores << q.value(0).toString();
        return valores;
    }

    BancoTeste banco;
    QString nomePG;
};

// Every row is kept and the database opens: of each group of names that differ only in letter
// case, the first keeps its text and each other one takes its code at the end; each renamed row
// is listed once for the administrator's notice; the operators log in by their names, and the
// keys refuse a repetition from then on.
TEST_P(NomesRepetidos, BancoDaReleaseAbreComOsRepetidosRenomeados)
{
    const QString descricao = bancoDaRelease({
        u"INSERT INTO operadores (codigo, identificacao, nome, senha) VALUES "
        "(2, 'érico', 'Érico Souza', 'um'), (3, 'ÉRICO', 'Érico Lima', 'dois'), "
        "(4, 'joão', 'João', 'tres'), (5, 'ação', 'Ação A', 'quatro'), "
        "(6, 'AÇÃO', 'Ação B', 'cinco'), (7, 'AÇãO', 'Ação C', 'seis')"_s,
        u"INSERT INTO historico (codigo, identificacao, descricao) VALUES "
        "(10, 'água', 'água mineral'), (11, 'ÁGUA', 'ÁGUA MINERAL'), "
        "(12, 'pão', 'Pão do café'), (13, 'ônibus', 'Passagem de ônibus')"_s,
    });
    QSqlDatabase db;
    ASSERT_NO_THROW(db = AbreConexao(descricao, u"anterior"_s));

    EXPECT_EQ(coluna(db, u"SELECT identificacao FROM operadores ORDER BY codigo"_s),
              (QStringList{u"admin"_s, u"érico"_s, u"ÉRICO-3"_s, u"joão"_s, u"ação"_s, u"AÇÃO-6"_s,
                           u"AÇãO-7"_s}));
    EXPECT_EQ(coluna(db, u"SELECT identificacao || '|' || descricao FROM historico WHERE codigo "
                         ">= 10 ORDER BY codigo"_s),
              (QStringList{u"água|água mineral"_s, u"ÁGUA-11|ÁGUA MINERAL-11"_s,
                           u"pão|Pão do café"_s, u"ônibus|Passagem de ônibus"_s}));

    const QList<NomeRepetido> nomes = NomesRepetidosAAvisar(db);
    EXPECT_EQ(TextoNomesRepetidos(nomes),
              u"A atualização do banco de dados encontrou nomes que repetiam outros, diferentes "
              "só nas letras maiúsculas e minúsculas, e deu a cada repetição um nome novo, com o "
              "seu código no fim:\n\n"
              "Operador \"ÉRICO\" (código 3): agora \"ÉRICO-3\"\n"
              "Operador \"AÇÃO\" (código 6): agora \"AÇÃO-6\"\n"
              "Operador \"AÇãO\" (código 7): agora \"AÇãO-7\"\n"
              "Histórico padrão (identificação) \"ÁGUA\" (código 11): agora \"ÁGUA-11\"\n"
              "Histórico padrão (descrição) \"ÁGUA MINERAL\" (código 11): agora \"ÁGUA "
              "MINERAL-11\"\n\n"
              "Se quiser outros nomes, renomeie os operadores em Cadastros > Operadores e os "
              "históricos em Lançamentos > Histórico Padrão."_s);

    for (const auto& [nome, senha, codigo] :
         {std::tuple{u"ÉRICO"_s, u"um"_s, 2}, std::tuple{u"érico-3"_s, u"dois"_s, 3},
          std::tuple{u"AÇÃO"_s, u"quatro"_s, 5}, std::tuple{u"ação-7"_s, u"seis"_s, 7}}) {
        const Login l = VerificaLogin(db, nome, senha);
        EXPECT_EQ(l.resultado, ResultadoLogin::Conectado) << nome.toStdString();
        EXPECT_EQ(l.operador.codigo, codigo) << nome.toStdString();
    }
    EXPECT_TRUE(IdentificacaoEmUso(db, u"Érico"_s, 0));
    EXPECT_EQ(GravaHistorico(db, 0, u"PÃO"_s, u"Outro pão"_s), ConflitoHistorico::Abreviacao);
    EXPECT_EQ(GravaHistorico(db, 0, u"agua2"_s, u"água mineral-11"_s),
              ConflitoHistorico::Descricao);

    // A database already past the keys takes the migration without a change.
    ExecutaSQL(db, u"DELETE FROM nomesrepetidos"_s);
    ExecutaSQL(db, u"DELETE FROM versoesesquema WHERE versao = 1390"_s);
    ExecutaSQL(db, u"DROP TABLE nomesrepetidos"_s);
    db = QSqlDatabase();
    FechaConexao(u"anterior"_s);
    ASSERT_NO_THROW(db = AbreConexao(descricao, u"anterior"_s));
    EXPECT_EQ(NomesRepetidosAAvisar(db).size(), 0);
    EXPECT_EQ(coluna(db, u"SELECT identificacao FROM operadores WHERE codigo = 3"_s),
              QStringList{u"ÉRICO-3"_s});
}

// A name given to a repeated one that another row already had ("érico-3") takes the first free
// number after it, among the names of its column and the ones given before it, whether the
// database comes from the last release or stopped after the renaming; every row is kept and each
// operator logs in by his name.
TEST_P(NomesRepetidos, NomeNovoQueJaExistiaTomaONumeroLivre)
{
    for (const int parada : {UltimaVersaoDaRelease, 1390}) {
        SCOPED_TRACE(parada);
        const QString descricao = bancoDaRelease(
            {
                u"INSERT INTO operadores (codigo, identificacao, nome, senha) VALUES "
                "(2, 'érico', 'Érico Souza', 'um'), (3, 'ÉRICO', 'Érico Lima', 'dois'), "
                "(9, 'érico-3', 'Érico Reis', 'tres'), (10, 'ÉRICO-3-2', 'Érico Dias', 'quatro')"_s,
                u"INSERT INTO historico (codigo, identificacao, descricao) VALUES "
                "(10, 'ágabcdefghijklmno', 'x'), (11, 'ÁGABCDEFGHIJKLMNO', 'y'), "
                "(12, 'ágabcdefghijklmno-11', 'z'), (13, 'ÁGABCDEFGHIJKLM-11-2', 'w')"_s,
            },
            parada);
        QSqlDatabase db;
        ASSERT_NO_THROW(db = AbreConexao(descricao, u"anterior"_s));
        EXPECT_EQ(
            coluna(db, u"SELECT identificacao FROM operadores ORDER BY codigo"_s),
            (QStringList{u"admin"_s, u"érico"_s, u"ÉRICO-3-3"_s, u"érico-3"_s, u"ÉRICO-3-2"_s}));
        // Cut to the column's twenty letters, the former name gives way to the code and number.
        EXPECT_EQ(coluna(db, u"SELECT identificacao FROM historico WHERE codigo >= 10 ORDER BY "
                             "codigo"_s),
                  (QStringList{u"ágabcdefghijklmno"_s, u"ÁGABCDEFGHIJKLM-11-3"_s,
                               u"ágabcdefghijklmno-11"_s, u"ÁGABCDEFGHIJKLM-11-2"_s}));
        const QString texto = TextoNomesRepetidos(NomesRepetidosAAvisar(db));
        EXPECT_TRUE(texto.contains(u"Operador \"ÉRICO\" (código 3): agora \"ÉRICO-3-3\""_s))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"\"ÁGABCDEFGHIJKLMNO\" (código 11): agora "
                                   "\"ÁGABCDEFGHIJKLM-11-3\""_s))
            << texto.toStdString();
        for (const auto& [nome, senha, codigo] :
             {std::tuple{u"Érico"_s, u"um"_s, 2}, std::tuple{u"érico-3-3"_s, u"dois"_s, 3},
              std::tuple{u"ÉRICO-3"_s, u"tres"_s, 9},
              std::tuple{u"érico-3-2"_s, u"quatro"_s, 10}}) {
            const Login l = VerificaLogin(db, nome, senha);
            EXPECT_EQ(l.resultado, ResultadoLogin::Conectado) << nome.toStdString();
            EXPECT_EQ(l.operador.codigo, codigo) << nome.toStdString();
        }
        // A database already past the keys takes the migration without a change.
        ExecutaSQL(db, u"DELETE FROM versoesesquema WHERE versao = 1395"_s);
        db = QSqlDatabase();
        FechaConexao(u"anterior"_s);
        ASSERT_NO_THROW(db = AbreConexao(descricao, u"anterior"_s));
        EXPECT_EQ(coluna(db, u"SELECT identificacao FROM operadores WHERE codigo = 3"_s),
                  QStringList{u"ÉRICO-3-3"_s});
        db = QSqlDatabase();
        FechaConexao(u"anterior"_s);
        if (GetParam() == Motor::PostgreSQL)
            AdministraServidorPG(u"DROP DATABASE IF EXISTS "_s + nomePG);
        else
            QFile::remove(banco.arquivo(u"anterior.db"_s));
    }
}

// The steps of an upgrade are named as Portuguese writes them.
TEST_P(NomesRepetidos, PassosComOsNomesAcentuados)
{
    ExecutaSQL(banco.db(), u"DELETE FROM versoesesquema WHERE versao IN (1390, 1480)"_s);
    ExecutaSQL(banco.db(), u"DROP TABLE nomesrepetidos"_s);
    QStringList nomes;
    AtualizaEsquema(banco.db(), [&](const ProgressoEsquema& p) {
        if (p.versao != 0 && !nomes.contains(p.nome))
            nomes << p.nome;
    });
    EXPECT_EQ(nomes,
              (QStringList{u"nomes repetidos em maiúsculas"_s, u"tratamento sem espaço final"_s}));
}

INSTANTIATE_TEST_SUITE_P(Motores, NomesRepetidos, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
