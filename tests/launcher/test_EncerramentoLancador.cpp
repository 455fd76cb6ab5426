#include "core/backup/CopiasDiarias.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/ProgramasSuite.h"
#include "launcher/ConfiguracaoRede.h"
#include "launcher/EncerramentoLancador.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/apoio/LinhasDaCopia.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace launcher;
using namespace Qt::StringLiterals;

class Encerramento : public ::testing::TestWithParam<Motor> {};

QStringList PCsComEmpresas(QSqlDatabase db)
{
    QStringList pcs;
    QSqlQuery q = ExecutaSQL(
        db, QStringLiteral("SELECT NomePC FROM ControleEmpresaRede ORDER BY CodEmpresa"));
    while (q.next())
        pcs << q.value(0).toString();
    return pcs;
}

// Two users of this PC work in company 77 on one data folder: Tervano, and Tervano-2 started by
// the other user (whose temporary folder, and so its single-instance lock, is his own). The
// first closes Tervano, then his launcher, while Tervano-2 goes on saving and PC2 tries to take
// the company, all at once: the launcher frees only the rows no running program holds, so PC2
// is refused every time and every save of Tervano-2 goes through. Once Tervano-2 closes too, the
// launcher frees what is left and PC2 takes the company.
TEST_P(Encerramento, LancadorLiberaSoOQueNenhumProgramaSegura)
{
    BancoTeste banco(GetParam());
    const QString pc = NomeComputador();
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Programa, "
                              "Sistema) VALUES (40, ?, 'Brevant', 'LP'), (41, ?, '', 'SS')"),
               {pc, pc});
    std::optional<QLockFile> aberto[2];
    constexpr int Rodadas = 12;
    std::atomic<int> recusasPC2 = 0, gravacoes = 0;
    const QStringList erros =
        EmThreadsAoMesmoTempo(banco, 3, Rodadas, [&](QSqlDatabase db, int quem, int rodada) {
            const QString instancias[] = {QStringLiteral("Tervano"), QStringLiteral("Tervano-2")};
            // In the last round nobody acts: Tervano-2 holds the company until the others are
            // done (on PostgreSQL its lock goes with its thread's end).
            if (rodada == Rodadas - 1)
                return;
            if (rodada == 0 && quem < 2) {
                DefineInstanciaDestaThread(instancias[quem]);
                aberto[quem].emplace(ArquivoProgramaAberto(instancias[quem]));
                ASSERT_TRUE(aberto[quem]->tryLock(0));
                ASSERT_NE(OcupaEmpresaRede(db, 77, pc, QStringLiteral("SS")),
                          OcupacaoEmpresa::DeOutroPC);
            } else if (rodada == 1 && quem == 0) {
                // Tervano closes; this user's launcher runs on.
                LiberaEmpresaDestePC(db, 77);
                aberto[0].reset();
                DefineInstanciaDestaThread(QStringLiteral("Quillon"));
            } else if (rodada > 1 && quem == 0) {
                LiberaEmpresasDestePC(db);
            } else if (rodada > 0 && quem == 1) {
                ExecutaSQL(db,
                           QStringLiteral("UPDATE empresas SET numero = ? WHERE codigo_empresa = "
                                          "30"),
                           {QString::number(rodada)});
                ++gravacoes;
            } else if (rodada > 1 && quem == 2) {
                if (OcupaEmpresaRede(db, 77, QStringLiteral("PC2"), QStringLiteral("LP")) ==
                    OcupacaoEmpresa::DeOutroPC)
                    ++recusasPC2;
            }
        });
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(gravacoes, Rodadas - 2);
    EXPECT_EQ(recusasPC2, Rodadas - 3);
    // Rows no running program holds went: Brevant's and the older version's without a program.
    EXPECT_EQ(PCsComEmpresas(banco.db()), QStringList{pc});

    // Tervano-2 ends without releasing its row, as when killed: its lock file is free, and on
    // PostgreSQL its lock went with its connection.
    aberto[1].reset();
    EXPECT_EQ(LiberaEmpresasDestePC(banco.db()), 1);
    EXPECT_EQ(OcupaEmpresaRede(banco.db(), 77, QStringLiteral("PC2"), QStringLiteral("LP")),
              OcupacaoEmpresa::Tomada);
    LiberaEmpresaRede(banco.db(), 77, QStringLiteral("PC2"));
}

TEST(CopiasDiarias, RetencaoDezDiasPorNomeDeDataEmCadaGeracao)
{
    QTemporaryDir pasta;
    const QDate hoje(2025, 12, 16);
    const QTime hora(14, 30, 15);
    QStringList nomes = {QStringLiteral("notes.Backup"), QStringLiteral("01-03-2014.Backup"),
                         QStringLiteral("16-12-2025.txt"),
                         QStringLiteral("06-12-2025 outra.Backup")};
    // Every generation of the day ten days back, of the day after it, of a day long gone and of
    // today, with the files beside each copy.
    for (const QDate& dia : {hoje.addDays(-10), hoje.addDays(-9), hoje.addDays(-400), hoje})
        for (const QString& copia :
             {NomeCopiaDiaria(dia), NomeCopiaDiaria(dia, GeracaoCopia::Final),
              NomeCopiaDiaria(dia, GeracaoCopia::Separada, hora)})
            for (const char* junto : {"", ".sha256", ".contagem", ".parcial", ".parcial-journal"})
                nomes << copia + QLatin1String(junto);
    nomes << QStringLiteral("06-12-2025 separada 14h30m15-2.Backup");
    for (const QString& nome : nomes)
        Escreve(pasta.filePath(nome), "x");
    EXPECT_EQ(NomeCopiaDiaria(hoje), QStringLiteral("16-12-2025.Backup"));
    EXPECT_EQ(NomeCopiaDiaria(hoje, GeracaoCopia::Final),
              QStringLiteral("16-12-2025 final.Backup"));
    EXPECT_EQ(NomeCopiaDiaria(hoje, GeracaoCopia::Separada, hora),
              QStringLiteral("16-12-2025 separada 14h30m15.Backup"));
    ApagaCopiasAntigas(pasta.path(), hoje);
    QStringList ficam;
    for (const QString& nome : nomes)
        if (!nome.startsWith(QLatin1String("06-12-2025")) &&
            !nome.startsWith(QLatin1String("11-11-2024")))
            ficam << nome;
    ficam << QStringLiteral("06-12-2025 outra.Backup");
    ficam.sort();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name), ficam);
}

// The daily copies of the day, each read row by row (entries, notes, companies) with its
// SHA-256, through the launcher's closes: a first close, a change, then two more closes. The
// day's first copy never changes; a later close replaces the day's final copy only with a
// database holding at least as much, and otherwise keeps its copy apart and says so.
class CopiaDoDia : public ::testing::TestWithParam<Motor> {};

struct CasoFechamento {
    const char* nome;
    std::optional<Motor> soNoMotor;
    std::function<void(QSqlDatabase db)> muda;
    bool aParte;
    // A part of what the close says of why, when it keeps its copy apart.
    QString motivo;
};

QString NomeRecuperacao(const QDateTime& quando)
{
    return u"quillon.db.danificado-"_s + quando.toString(u"yyyyMMdd-HHmmss"_s);
}

void TiraContagemDaPrimeira(QSqlDatabase db)
{
    QFile::remove(CaminhoDados(u"Backup/"_s + NomeCopiaDiaria(QDate::currentDate())) +
                  u".contagem"_s);
    PoeLinhasDoUsuario(db, 10, 0);
}

TEST_P(CopiaDoDia, NenhumaCopiaMaisCheiaESubstituidaSemAviso)
{
    const CasoFechamento casos[] = {
        {"mais lançamentos", {}, [](QSqlDatabase db) { PoeLinhasDoUsuario(db, 10, 1); }, false, {}},
        {"lançamentos apagados",
         {},
         [](QSqlDatabase db) {
             ExecutaSQL(db, u"DELETE FROM lancamentos WHERE codigo IN (SELECT codigo FROM "
                            "lancamentos ORDER BY codigo LIMIT 40)"_s);
         },
         true,
         u"porque o banco de dados atual tem 260 lançamentos, e a cópia de hoje 300 "
         "lançamentos. "_s},
        {"banco novo e vazio",
         {},
         [](QSqlDatabase db) {
             ExecutaSQL(db, u"DELETE FROM lancamentos"_s);
             ExecutaSQL(db, u"DELETE FROM CLFNotasFiscais"_s);
         },
         true,
         u"o banco de dados atual tem 0 lançamentos e 0 notas fiscais, e a cópia de hoje 300 "
         "lançamentos e 20 notas fiscais. "_s},
        {"recuperado depois da cópia", Motor::SQLite,
         [](QSqlDatabase db) {
             Escreve(QFileInfo(db.databaseName())
                         .dir()
                         .filePath(NomeRecuperacao(QDateTime::currentDateTime())),
                     "danificado");
         },
         true, u"porque o banco de dados foi recuperado de um arquivo danificado em "_s},
        {"recuperado antes da cópia",
         Motor::SQLite,
         [](QSqlDatabase db) {
             Escreve(QFileInfo(db.databaseName())
                         .dir()
                         .filePath(NomeRecuperacao(QDateTime::currentDateTime().addSecs(-3600))),
                     "danificado");
             PoeLinhasDoUsuario(db, 1, 0);
         },
         false,
         {}},
        // A copy of an older version, without its counts: an SQLite file is counted, an archive
        // of the server cannot be.
        {"cópia sem contagem (arquivo)", Motor::SQLite, TiraContagemDaPrimeira, false, {}},
        {"cópia sem contagem (servidor)", Motor::PostgreSQL, TiraContagemDaPrimeira, true,
         u"porque não foi possível saber quantos lançamentos, notas fiscais e empresas tem a "
         "cópia de hoje. "_s},
    };
    for (const CasoFechamento& c : casos) {
        if (c.soNoMotor && *c.soNoMotor != GetParam())
            continue;
        SCOPED_TRACE(c.nome);
        BancoTeste banco(GetParam());
        QSqlDatabase db = banco.db();
        PoeLinhasDoUsuario(db, 300, 20);
        const QDate hoje = QDate::currentDate();
        const QDir pasta(CaminhoDados(u"Backup"_s));
        const QString primeira = pasta.filePath(NomeCopiaDiaria(hoje));
        const QString final = pasta.filePath(NomeCopiaDiaria(hoje, GeracaoCopia::Final));
        ASSERT_EQ(EncerraLancador(db, hoje), QString());
        const LinhasUsuario cheio = LinhasDoBanco(db);
        ASSERT_EQ(cheio.lancamentos, 300);
        ASSERT_EQ(LinhasDaCopia(primeira), cheio);
        const QByteArray somaPrimeira = Sha256(primeira);
        EXPECT_EQ(Conteudo(primeira + u".sha256"_s).left(64), somaPrimeira);

        c.muda(db);
        QMap<QString, QByteArray> separadas; // each copy kept apart, with its SHA-256
        for (int fechamento = 2; fechamento <= 3; ++fechamento) {
            SCOPED_TRACE(fechamento);
            if (fechamento == 3)
                PoeLinhasDoUsuario(db, 5, 0);
            const LinhasUsuario vivo = LinhasDoBanco(db);
            const QByteArray somaFinal = Sha256(final);
            const QString texto = EncerraLancador(db, hoje);
            EXPECT_EQ(Sha256(primeira), somaPrimeira);
            EXPECT_EQ(LinhasDaCopia(primeira), cheio);
            for (auto it = separadas.cbegin(); it != separadas.cend(); ++it)
                EXPECT_EQ(Sha256(it.key()), it.value()) << it.key().toStdString();
            if (!c.aParte) {
                EXPECT_EQ(texto, QString());
                EXPECT_EQ(LinhasDaCopia(final), vivo);
                EXPECT_EQ(Conteudo(final + u".sha256"_s).left(64), Sha256(final));
                EXPECT_EQ(UltimaCopiaDiaria(), final);
                continue;
            }
            EXPECT_EQ(Sha256(final), somaFinal) << "a final copy made over the day's first";
            const QRegularExpressionMatch m =
                QRegularExpression(u"^A cópia diária de hoje, (.+), foi mantida como estava, "
                                   "porque .+\\. A cópia do banco de dados atual foi gravada à "
                                   "parte, em (.+)\\.$"_s)
                    .match(texto);
            ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
            EXPECT_EQ(m.captured(1), QDir::toNativeSeparators(primeira));
            if (fechamento == 2) {
                EXPECT_TRUE(texto.contains(c.motivo)) << texto.toStdString();
            }
            const QString aParte = QDir::fromNativeSeparators(m.captured(2));
            EXPECT_FALSE(separadas.contains(aParte));
            const std::optional<CopiaDiariaLida> nome =
                LeNomeCopiaDiaria(QFileInfo(aParte).fileName());
            ASSERT_TRUE(nome);
            EXPECT_EQ(nome->dia, hoje);
            EXPECT_EQ(nome->geracao, GeracaoCopia::Separada);
            EXPECT_EQ(LinhasDaCopia(aParte), vivo);
            EXPECT_EQ(Conteudo(aParte + u".sha256"_s).left(64), Sha256(aParte));
            separadas.insert(aParte, Sha256(aParte));
            // The damage box names the fuller copy.
            EXPECT_EQ(UltimaCopiaDiaria(), primeira);
        }
    }
}

// Which copy the damage box names, by the names and checksums in the folder.
TEST(CopiasDiarias, UltimaCopiaNomeiaAMaisCheia)
{
    BancoTeste banco(Motor::SQLite);
    const QDate dia(2026, 3, 5);
    const QTime hora(9, 0, 0);
    const QString primeira = NomeCopiaDiaria(dia),
                  final = NomeCopiaDiaria(dia, GeracaoCopia::Final),
                  aParte = NomeCopiaDiaria(dia, GeracaoCopia::Separada, hora),
                  aParteDepois = NomeCopiaDiaria(dia.addDays(1), GeracaoCopia::Separada, hora),
                  anterior = NomeCopiaDiaria(dia.addDays(-1), GeracaoCopia::Final);
    const struct {
        QStringList copias; // with their checksums
        QStringList semSoma;
        QString nomeada;
    } casos[] = {
        {{primeira, aParte}, {}, primeira},
        {{primeira, final, aParte}, {}, final},
        {{final, primeira}, {}, final},
        {{anterior, aParte}, {}, aParte},
        {{anterior, primeira, aParteDepois}, {}, aParteDepois},
        {{anterior}, {primeira}, anterior},
        {{primeira, anterior}, {final}, primeira},
        {{}, {primeira}, QString()},
    };
    QDir pasta(PastaCopiasDiarias());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.copias.join(u", "_s).toStdString());
        pasta.removeRecursively();
        PastaCopiasDiarias();
        for (const QString& nome : c.copias) {
            Escreve(pasta.filePath(nome), "x");
            Escreve(pasta.filePath(nome) + u".sha256"_s, "x");
        }
        for (const QString& nome : c.semSoma)
            Escreve(pasta.filePath(nome), "x");
        EXPECT_EQ(UltimaCopiaDiaria(), c.nomeada.isEmpty() ? QString() : pasta.filePath(c.nomeada));
    }
}

TEST(CopiasDiarias, SaidaGravaACopiaDoDiaSemAsTravasDestePC)
{
    BancoTeste banco(Motor::SQLite);
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, "
                              "Sistema) VALUES (30, ?, 'SS')"),
               {NomeComputador()});
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(EncerraLancador(banco.db(), hoje), QString());
    const QString copia = CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(hoje));
    ASSERT_TRUE(QFile::exists(copia));
    ParametrosConexao p;
    p.arquivo = copia;
    {
        const QSqlDatabase db = AbreConexao(MontaStringConexao(p), QStringLiteral("copia_diaria"));
        EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede")).toInt(),
                  0);
    }
    FechaConexao(QStringLiteral("copia_diaria"));
}

TEST(CopiasDiarias, SoOServidorCopiaComparandoONomeSemCaixa)
{
    BancoTeste banco(Motor::SQLite);
    qputenv("QUILLON_NOME_PC", "Caixa-01");
    const auto restaura = qScopeGuard([] { qunsetenv("QUILLON_NOME_PC"); });
    const struct {
        QByteArray ini;
        bool copia;
    } casos[] = {
        {"[CONFIG]\r\nMode = LAN\r\nServer = CAIXA-01\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = caixa-01\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = CAIXA-02\r\n", false},
        {"[CONFIG]\r\nMode = LOCAL\r\nServer = CAIXA-02\r\n", true},
        // The server PC set up with its loopback address, or named by one of its addresses.
        {"[CONFIG]\r\nMode = LAN\r\nServer = 127.0.0.1\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = ::1\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = localhost\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = " + QSysInfo::machineHostName().toUtf8() + "\r\n",
         true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = 192.0.2.7\r\n", false},
        {"[CONFIG]\r\nMode = LAN\r\nServer = 192.0.2.7\r\nEsteServidor = 1\r\n", true},
    };
    for (const auto& c : casos) {
        Escreve(ArquivoConfigRede(), c.ini);
        EXPECT_EQ(FazCopiaDiaria(), c.copia) << c.ini.constData();
    }
    // "Este computador será o servidor" leaves the flag; a set-up as a client takes it away.
    ASSERT_TRUE(GravaConfigRede(u"192.0.2.7"_s, u"/dados"_s, u"LAN"_s, true));
    EXPECT_TRUE(FazCopiaDiaria());
    ASSERT_TRUE(GravaConfigRede(u"192.0.2.7"_s, u"/dados"_s, u"LAN"_s));
    EXPECT_FALSE(FazCopiaDiaria());
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiaDoDia, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Motores, Encerramento, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
