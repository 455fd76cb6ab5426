#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/interface/AvisoMigracoes.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/InstanciaUnica.h"
#include "core/programa/Programa.h"
#include "tests/core/ProcessoFilho.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_UNIX
// The process that holds the engine's shared lock on the database file, the hold by which every
// connection tells the others that the file is in use (the engine's bytes from 2^30 + 2, 510 of
// them); 0 when no process holds it. Asked of the system without taking any lock.
qint64 ProcessoComATravaCompartilhada(const QString& arquivo)
{
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDWR);
    if (fd < 0)
        return -1;
    struct flock trava {};
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = 0x40000002;
    trava.l_len = 510;
    const int r = ::fcntl(fd, F_GETLK, &trava);
    ::close(fd);
    return r == 0 && trava.l_type != F_UNLCK ? trava.l_pid : 0;
}
#endif

// The entries the first program typed, read by a third program.
int LancamentosLidosDeFora(const QString& arquivo)
{
    const QString nome = u"leitura_de_fora"_s;
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nome);
        db.setDatabaseName(arquivo);
        if (db.open())
            n = ValorSQL(db, u"SELECT COUNT(*) FROM lancamentos WHERE historico LIKE "
                             "'PRIMEIRO ACESSO%'"_s)
                    .toInt();
    }
    QSqlDatabase::removeDatabase(nome);
    return n;
}

void Lanca(int de, int ate)
{
    for (int i = de; i <= ate; ++i)
        ExecutaSQL(ConexaoBanco,
                   u"INSERT INTO lancamentos (codigo, codempresa, historico, valor) "
                   "VALUES (?, 30, ?, ?)"_s,
                   {i, u"PRIMEIRO ACESSO %1"_s.arg(i), i * 10.5});
}

// A program's start as the programs make it: its single-instance lock, the migrations' window
// (the migrations on a connection of their own on another thread), quillon.ini, the database.
void AbreComoOPrograma(Programa programa, const InstanciaUnica& instancia)
{
    ASSERT_TRUE(instancia.obtida());
    DefineProgramaAtual(programa);
    InstalaAvisoMigracoes();
    LeConfiguracoes();
    AbreBancoDados();
}

// A new installation's first session: Brevant makes the database at its first access and types
// entries; the launcher, opened and closed beside it, leaves Brevant's hold on the file and its
// write-ahead log alone, so what Brevant types afterwards is read by any other program at once,
// and still after Brevant's own close.
TEST(ArquivoDoBanco, FechoDeOutroProgramaDeixaOLogDoQueContinuaAberto)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(GravaIni(u"CONFIG"_s, u"Mode"_s, u"LOCAL"_s, pasta.filePath(u"ConfigRede.ini"_s)));
    const QString arquivo = pasta.filePath(u"quillon.db"_s);
    QProcessEnvironment ambiente;
    ambiente.insert(u"QUILLON_DIR"_s, pasta.path());

    ProcessoFilho brevant(u"ProgramaFilho.PrimeiroAcessoLancaAtePedirem"_s, ambiente);
    ASSERT_TRUE(brevant.esperaLinha(u"LANCADO"_s, 180000)) << brevant.saida().toStdString();
    {
        ProcessoFilho lancador(u"ProgramaFilho.LancadorAbreEFecha"_s, ambiente);
        ASSERT_TRUE(lancador.termina(180000)) << lancador.saida().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(arquivo + u"-wal"_s));
    EXPECT_TRUE(QFileInfo::exists(arquivo + u"-shm"_s));
#ifdef Q_OS_UNIX
    EXPECT_EQ(ProcessoComATravaCompartilhada(arquivo), brevant.pid());
#endif

    brevant.escreveLinha("lanca");
    ASSERT_TRUE(brevant.esperaLinha(u"LANCADO_DE_NOVO"_s)) << brevant.saida().toStdString();
    EXPECT_EQ(LancamentosLidosDeFora(arquivo), 6);
    brevant.escreveLinha("fecha");
    ASSERT_TRUE(brevant.termina()) << brevant.saida().toStdString();
    EXPECT_EQ(LancamentosLidosDeFora(arquivo), 6);
}

// Brevant of the test above: the first access, three entries, three more when told, then its
// close.
TEST(ProgramaFilho, PrimeiroAcessoLancaAtePedirem)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by FechoDeOutroProgramaDeixaOLogDoQueContinuaAberto";
    const InstanciaUnica instancia(Programa::Brevant);
    const auto fecha = qScopeGuard([] {
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        DefineExecucaoMigracoes({});
    });
    AbreComoOPrograma(Programa::Brevant, instancia);
    Lanca(1, 3);
    AvisaPai("LANCADO");
    ASSERT_TRUE(AguardaPai("lanca"));
    Lanca(4, 6);
    AvisaPai("LANCADO_DE_NOVO");
    ASSERT_TRUE(AguardaPai("fecha"));
}

// The launcher of the test above: its start and its close.
TEST(ProgramaFilho, LancadorAbreEFecha)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by FechoDeOutroProgramaDeixaOLogDoQueContinuaAberto";
    const InstanciaUnica instancia(Programa::Quillon);
    const auto fecha = qScopeGuard([] {
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        DefineExecucaoMigracoes({});
    });
    AbreComoOPrograma(Programa::Quillon, instancia);
}

// A new installation's first start, six opens at once (the launcher and the three programs, and
// two more launchers as other sessions of the PC would start them): the first makes the database,
// the others wait for it and open what it made; none is refused. Before, one of them was now and
// then told "database is locked".
TEST(ArquivoDoBanco, ProgramasAbertosJuntosNoPrimeiroAcessoEsperamUmAoOutro)
{
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        QTemporaryDir pasta;
        ASSERT_TRUE(
            GravaIni(u"CONFIG"_s, u"Mode"_s, u"LOCAL"_s, pasta.filePath(u"ConfigRede.ini"_s)));
        std::vector<std::unique_ptr<ProcessoFilho>> programas;
        for (const char* programa :
             {"Quillon", "Brevant", "Tervano", "Orlumo", "Quillon-2", "Quillon-3"}) {
            QProcessEnvironment ambiente;
            ambiente.insert(u"QUILLON_DIR"_s, pasta.path());
            ambiente.insert(u"QUILLON_TESTE_PROGRAMA"_s, QString::fromLatin1(programa));
            programas.push_back(
                std::make_unique<ProcessoFilho>(u"ProgramaFilho.AbreNoPrimeiroAcesso"_s, ambiente));
        }
        for (auto& p : programas)
            ASSERT_TRUE(p->esperaLinha(u"PRONTO"_s)) << p->saida().toStdString();
        for (auto& p : programas)
            p->escreveLinha("abre");
        for (auto& p : programas)
            EXPECT_TRUE(p->termina(180000)) << p->saida().toStdString();
    }
}

// A program of the test above: its start, a read, its close. The further launchers take no
// single-instance lock (theirs would be another session's).
TEST(ProgramaFilho, AbreNoPrimeiroAcesso)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by ProgramasAbertosJuntosNoPrimeiroAcessoEsperamUmAoOutro";
    const QString nome = qEnvironmentVariable("QUILLON_TESTE_PROGRAMA");
    const Programa programa = nome == u"Brevant"_s   ? Programa::Brevant
                              : nome == u"Tervano"_s ? Programa::Tervano
                              : nome == u"Orlumo"_s  ? Programa::Orlumo
                                                     : Programa::Quillon;
    const auto fecha = qScopeGuard([] {
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        DefineExecucaoMigracoes({});
    });
    std::optional<InstanciaUnica> instancia;
    if (!nome.contains(u'-'))
        instancia.emplace(programa);
    AvisaPai("PRONTO");
    ASSERT_TRUE(AguardaPai("abre"));
    if (instancia) {
        ASSERT_TRUE(instancia->obtida());
    }
    DefineProgramaAtual(programa);
    InstalaAvisoMigracoes();
    LeConfiguracoes();
    AbreBancoDados();
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT nome_empresa FROM empresas WHERE codigo_empresa = "
                                     "30"_s)
                  .toString(),
              u"EMPRESA MODELO LTDA"_s);
}

} // namespace
