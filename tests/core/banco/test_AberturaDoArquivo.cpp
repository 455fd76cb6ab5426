#include "core/backup/BackupBanco.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/RecuperacaoLancador.h"
#include "programs/principal/InicioPrograma.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/ProcessoFilho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

void FechaBanco()
{
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
}

// Where the tests run as root, this process gives up root's rights over every file for good, so
// the files' permissions hold for it as for any user (a child process: it ends with its test).
void SoComAsPermissoesDosArquivos()
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0)
        return;
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dados[2]{};
    ASSERT_EQ(::syscall(SYS_capget, &cabecalho, dados), 0);
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        for (__u32* conjunto : {&dados[cap / 32].effective, &dados[cap / 32].permitted})
            *conjunto &= ~(1u << (cap % 32));
    ASSERT_EQ(::syscall(SYS_capset, &cabecalho, dados), 0);
#endif
}

struct CasoRecusa {
    const char* nome;
    // Puts the data folder's file (its database made and closed) in the case's state; returns
    // why the open must say it is refused.
    std::function<QString(const QString& pasta, const QString& arquivo)> prepara;
};

// Every refusal of the open names the file and why in Portuguese, and shows the engine's words
// only after that: a folder in the file's place, a folder without the right to write (with or
// without the file), a file without the rights to read and write, a folder that does not exist,
// and a file another program keeps locked (told after the wait of any write). Run in a child
// process, which gives up root's rights over the files.
TEST(AberturaDoArquivo, CadaRecusaDizOArquivoEPorqueEmPortugues)
{
    ProcessoFilho filho(u"ProgramaFilho.AberturasRecusadas"_s, {});
    EXPECT_TRUE(filho.termina(180000)) << filho.saida().toStdString();
}

TEST(ProgramaFilho, AberturasRecusadas)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by CadaRecusaDizOArquivoEPorqueEmPortugues";
    SoComAsPermissoesDosArquivos();
    const auto semEscrita = [](const QString& pasta) {
        QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return u"não há permissão para gravar na pasta %1, onde o banco de dados mantém os seus "
               "arquivos de controle ao lado do arquivo"_s.arg(pasta);
    };
    const QList<CasoRecusa> casos = {
        {"PastaNoLugarDoArquivo",
         [](const QString&, const QString& arquivo) {
             QFile::remove(arquivo);
             QDir().mkpath(arquivo + u"/dentro"_s);
             return u"no lugar do arquivo há uma pasta com o mesmo nome; mova ou renomeie essa "
                    "pasta"_s;
         }},
        {"PastaSemEscritaNaPrimeiraVez",
         [semEscrita](const QString& pasta, const QString& arquivo) {
             QFile::remove(arquivo);
             return semEscrita(pasta);
         }},
        {"PastaSemEscritaComOArquivo",
         [semEscrita](const QString& pasta, const QString&) { return semEscrita(pasta); }},
        {"ArquivoSemPermissao",
         [](const QString&, const QString& arquivo) {
             QFile::setPermissions(arquivo, {});
             return u"não há permissão para ler e gravar o arquivo"_s;
         }},
        {"ArquivoSoDeLeitura",
         [](const QString&, const QString& arquivo) {
             QFile::setPermissions(arquivo, QFileDevice::ReadOwner);
             return u"não há permissão para ler e gravar o arquivo"_s;
         }},
    };
    for (const CasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BancoTeste banco(Motor::SQLite);
        FechaBanco();
        const QString pasta = QDir::toNativeSeparators(banco.pasta());
        const QString arquivo = banco.arquivo(u"quillon.db"_s);
        const QString motivo = caso.prepara(pasta, arquivo);
        const auto devolve = qScopeGuard([&] {
            QFile::setPermissions(banco.pasta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
            if (QFileInfo(arquivo).isFile())
                QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        try {
            AbreBancoDados();
            ADD_FAILURE() << "the file opened";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.descricao(), u"Não foi possível abrir o banco de dados %1: %2."_s.arg(
                                         QDir::toNativeSeparators(arquivo), motivo));
        }
        EXPECT_FALSE(ConexaoBanco.isOpen());
    }
    // A folder that does not exist, named as the folder.
    try {
        AbreConexao(u"Mode=LOCAL;Dbq=/nao/existe/quillon.db"_s, u"pasta_ausente"_s);
        ADD_FAILURE() << "the file opened";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.descricao(), u"Não foi possível abrir o banco de dados /nao/existe/quillon.db: "
                                 "a pasta /nao/existe não existe."_s);
    }
    EXPECT_FALSE(QFileInfo::exists(u"/nao/existe"_s));
}

// A file another program keeps for itself alone: the open waits as a write does, then says that
// another program holds the file, the engine's words after that.
TEST(AberturaDoArquivo, ArquivoBloqueadoPorOutroProgramaDizQuemOSegura)
{
    BancoTeste banco(Motor::SQLite);
    FechaBanco();
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    const QString outro = u"outro_programa_exclusivo"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, outro);
        db.setDatabaseName(arquivo);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
        ASSERT_TRUE(q.exec(u"BEGIN EXCLUSIVE"_s));
        ASSERT_TRUE(q.exec(u"SELECT COUNT(*) FROM empresas"_s));
        q.finish();
        try {
            AbreBancoDados();
            ADD_FAILURE() << "the locked file opened";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().startsWith(
                u"Não foi possível abrir o banco de dados %1: o arquivo está bloqueado por outro "
                "programa, que o mantém em uso exclusivo; feche os outros programas que usam esse "
                "banco de dados e tente de novo.\n\n("_s.arg(QDir::toNativeSeparators(arquivo))))
                << e.descricao().toStdString();
        }
        ASSERT_TRUE(q.exec(u"ROLLBACK"_s));
    }
    QSqlDatabase::removeDatabase(outro);
    EXPECT_NO_THROW(AbreBancoDados());
}

// The doors that open the database at a start: the launcher's and a program's.
struct Porta {
    const char* nome;
    std::function<bool()> abre; // whether the database opened
};

const QList<Porta>& Portas()
{
    static const QList<Porta> portas = {
        {"Lancador",
         [] {
             launcher::AbreBancoDoLancador();
             return ConexaoBanco.isOpen();
         }},
        {"Brevant", [] { return AbreBancoPrograma(Programa::Brevant); }},
    };
    return portas;
}

// A data folder that has held the user's work (ten entries, the day's copy made in Backup/, the
// company worked last named in quillon.ini), whose database file is then missing or empty.
class BancoAusente : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 10; ++i)
            ExecutaSQL(banco.db(),
                       u"INSERT INTO lancamentos (codigo, codempresa, historico, valor) "
                       "VALUES (?, 30, ?, ?)"_s,
                       {i, u"ANTES DA PERDA %1"_s.arg(i), i * 1.5});
        CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
        CopiaBanco(banco.db(), copia);
        bytesDaCopia = Conteudo(copia);
        FechaBanco();
    }

    void TearDown() override { FechaBanco(); }

    static int Lancamentos()
    {
        return ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos"_s).toInt();
    }

    BancoTeste banco{Motor::SQLite};
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    const QString copia = CaminhoDados(u"Backup/04-03-2026.Backup"_s);
    QByteArray bytesDaCopia;
};

// A missing or empty file is told at the open, naming it and the newest copy; "Sim" restores that
// copy, and the entries are back; the copy stays as it was.
TEST_F(BancoAusente, AusenteOuVazioEhDitoERestauraACopia)
{
    for (const bool vazio : {false, true})
        for (const Porta& porta : Portas()) {
            SCOPED_TRACE(std::string(porta.nome) + (vazio ? " vazio" : " ausente"));
            FechaBanco();
            QFile::remove(arquivo);
            if (vazio) {
                ASSERT_TRUE(GravaArquivoDoUsuario(arquivo, {}));
            }
            RoteiroMensagens roteiro({RespostaMensagem::Sim, RespostaMensagem::Ok});
            EXPECT_TRUE(porta.abre());
            ASSERT_EQ(roteiro.mostradas().size(), 2);
            EXPECT_EQ(roteiro.mostradas()[1].texto,
                      u"A cópia %1 foi restaurada: o banco de dados tem de novo os dados do dia em "
                      "que ela foi feita."_s.arg(QDir::toNativeSeparators(copia)));
            const QString texto = roteiro.mostradas()[0].texto;
            const QString nome = QDir::toNativeSeparators(arquivo);
            EXPECT_TRUE(
                texto.startsWith(vazio ? u"O banco de dados %1 está vazio (0 bytes)."_s.arg(nome)
                                       : u"O banco de dados %1 não existe."_s.arg(nome)))
                << texto.toStdString();
            EXPECT_TRUE(
                texto.contains(u"A cópia diária mais recente é %1, feita em 04/03/2026."_s.arg(
                    QDir::toNativeSeparators(copia))))
                << texto.toStdString();
            EXPECT_TRUE(texto.endsWith(
                u"Deseja restaurar agora a cópia %1?"_s.arg(QDir::toNativeSeparators(copia))));
            ASSERT_TRUE(ConexaoBanco.isOpen());
            EXPECT_EQ(Lancamentos(), 10);
            EXPECT_EQ(Conteudo(copia), bytesDaCopia);
        }
}

// "Não" to the copy, then "Não" to a new database: nothing is made, the file stays as it was and
// the copy too; "Sim" to the new database makes it, empty, only then.
TEST_F(BancoAusente, BancoNovoSoPelaEscolhaDoUsuario)
{
    for (const Porta& porta : Portas()) {
        SCOPED_TRACE(porta.nome);
        QFile::remove(arquivo);
        {
            RoteiroMensagens roteiro({RespostaMensagem::Nao, RespostaMensagem::Nao});
            EXPECT_FALSE(porta.abre());
            ASSERT_EQ(roteiro.mostradas().size(), 2);
            EXPECT_TRUE(roteiro.mostradas()[1].texto.startsWith(
                u"Deseja criar um banco de dados novo, vazio, em %1?"_s.arg(
                    QDir::toNativeSeparators(arquivo))))
                << roteiro.mostradas()[1].texto.toStdString();
            EXPECT_FALSE(ConexaoBanco.isOpen());
            EXPECT_FALSE(QFileInfo::exists(arquivo));
            EXPECT_EQ(Conteudo(copia), bytesDaCopia);
        }
        {
            RoteiroMensagens roteiro({RespostaMensagem::Nao, RespostaMensagem::Sim});
            EXPECT_TRUE(porta.abre());
            ASSERT_TRUE(ConexaoBanco.isOpen());
            EXPECT_EQ(Lancamentos(), 0);
            EXPECT_EQ(Conteudo(copia), bytesDaCopia);
        }
        FechaBanco();
    }
}

// Without a daily copy, a company named in quillon.ini is enough: the file is told with the way
// to a copy of the user's own, and the only question is the new database.
TEST_F(BancoAusente, SemCopiaAEmpresaDoIniBasta)
{
    QFile::remove(copia);
    QFile::remove(ArquivoSomaCopia(copia));
    QFile::remove(arquivo);
    const QString ini = CaminhoDados(u"quillon.ini"_s);
    ASSERT_TRUE(GravaIni(u"EMPRESA"_s, u"CodEmpresa"_s, u"31"_s, ini));
    ASSERT_TRUE(GravaIni(u"EMPRESA"_s, u"NomeEmpresa"_s, u"PADARIA AURORA LTDA"_s, ini));
    RoteiroMensagens roteiro({RespostaMensagem::Nao});
    EXPECT_FALSE(AbreBancoPrograma(Programa::Tervano));
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    const QString texto = roteiro.mostradas()[0].texto;
    EXPECT_TRUE(texto.contains(u"a última aberta foi a empresa PADARIA AURORA LTDA (código 31)"_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Não há cópia diária em "_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Deseja criar um banco de dados novo, vazio, em "_s));
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// A new installation (no copy, quillon.ini naming only the model company) starts as ever: its
// database is made without a question, at either door.
TEST(BancoNovo, InstalacaoNovaComecaSemPergunta)
{
    for (const Porta& porta : Portas()) {
        SCOPED_TRACE(porta.nome);
        QTemporaryDir pasta;
        const QByteArray antes = qgetenv("QUILLON_DIR");
        qputenv("QUILLON_DIR", pasta.path().toUtf8());
        const auto volta = qScopeGuard([&] {
            FechaBanco();
            qputenv("QUILLON_DIR", antes);
        });
        ASSERT_TRUE(
            GravaIni(u"CONFIG"_s, u"Mode"_s, u"LOCAL"_s, CaminhoDados(u"ConfigRede.ini"_s)));
        RoteiroMensagens roteiro;
        EXPECT_TRUE(porta.abre());
        EXPECT_TRUE(roteiro.mostradas().isEmpty()) << roteiro.textos().join(u'\n').toStdString();
        ASSERT_TRUE(ConexaoBanco.isOpen());
        EXPECT_EQ(
            ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM empresas WHERE codigo_empresa = 30"_s)
                .toInt(),
            1);
    }
}

} // namespace
