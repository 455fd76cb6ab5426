#include "core/backup/BackupBanco.h"
#include "core/backup/BackupTexto.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/TrocaArquivoBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/InstanciaUnica.h"
#include "core/programa/Programa.h"
#include "core/programa/ProgramasSuite.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/EmpresaPerdida.h"
#include "tests/apoio/LinhasDaCopia.h"
#include "tests/apoio/ServidorFTPTeste.h"
#include "tests/core/ProcessoFilho.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <semaphore>
#include <thread>

namespace {

const QDate Dia(2026, 3, 5);

QStringList ConteudoPasta(const QString& pasta)
{
    QStringList nomes;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomes << QDir(pasta).relativeFilePath(it.next());
    nomes.sort();
    return nomes;
}

int ContaLancamentos(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt();
}

void Lanca(QSqlDatabase db, int codigo, const QString& historico)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO lancamentos (codigo, codempresa, historico, valor) "
                              "VALUES (?, 30, ?, ?)"),
               {codigo, historico, 0.1 + 0.2});
}

TEST(BackupBanco, NomesDaCopiaDoDiaEDoEnvio)
{
    EXPECT_EQ(NomePastaDiaBackup(Dia), QStringLiteral("Backup Varnel - 5-3-2026"));
    EXPECT_EQ(NomeCopiaBanco(Dia, Motor::SQLite), QStringLiteral("Varnel Backup 5-3-2026.db"));
    EXPECT_EQ(NomeCopiaBanco(QDate(2026, 12, 16), Motor::PostgreSQL),
              QStringLiteral("Varnel Backup 16-12-2026.dump"));
    EXPECT_EQ(NomePastaFolhaBackup(Dia), QStringLiteral("Backup Pagrix - 5-3-2026"));
    EXPECT_EQ(NomeArquivoRemoto(QStringLiteral("INST01"), QDate(2026, 12, 16)),
              QStringLiteral("INST01 16-12-2026"));
    EXPECT_EQ(NomeArquivoRemoto(QStringLiteral("../a/b:c"), Dia),
              QStringLiteral(".._a_b_c 05-03-2026"));
    EXPECT_EQ(LimpaNomeArquivo(QStringLiteral("..")), QStringLiteral("_"));
    EXPECT_EQ(LimpaNomeArquivo(QStringLiteral("C:\\x\ty?")), QStringLiteral("C__x_y_"));

    const QStringList tabelas = TabelasDoEsquema(Motor::SQLite);
    for (const char* t :
         {"versoesesquema", "empresas", "lancamentos", "ControleEmpresaRede", "cnae"})
        EXPECT_TRUE(tabelas.contains(QLatin1String(t))) << t;
}

// Why a new copy does not replace the old one, in the user's words, and when it does.
TEST(BackupBanco, ComparacaoDasContagensEmPalavras)
{
    const QString hoje = QStringLiteral("a cópia de hoje");
    const struct {
        DadosDoUsuario nova;
        std::optional<DadosDoUsuario> anterior;
        bool cobre;
        QString motivo;
    } casos[] = {
        {{2760, 240, 2},
         DadosDoUsuario{3000, 240, 2},
         false,
         QStringLiteral("o banco de dados atual tem 2.760 lançamentos, e a cópia de hoje 3.000 "
                        "lançamentos")},
        {{0, 0, 1},
         DadosDoUsuario{3000, 1, 2},
         false,
         QStringLiteral("o banco de dados atual tem 0 lançamentos, 0 notas fiscais e 1 empresa, e "
                        "a cópia de hoje 3.000 lançamentos, 1 nota fiscal e 2 empresas")},
        {{1, 240, 2}, DadosDoUsuario{1, 240, 2}, true, QString()},
        {{5000, 0, 9},
         DadosDoUsuario{1, 240, 2},
         false,
         QStringLiteral("o banco de dados atual tem 0 notas fiscais, e a cópia de hoje 240 notas "
                        "fiscais")},
        {{5000, 240, 9},
         std::nullopt,
         false,
         QStringLiteral("não foi possível saber quantos lançamentos, notas fiscais e empresas tem "
                        "a cópia de hoje")},
    };
    for (const auto& c : casos) {
        ComparacaoCopia comparacao;
        comparacao.nova = c.nova;
        comparacao.anterior = c.anterior;
        EXPECT_EQ(comparacao.cobre(), c.cobre) << c.motivo.toStdString();
        EXPECT_EQ(comparacao.motivo(hoje), c.motivo);
        // A recovery after the old copy: never replaced without the yes, whatever the counts.
        comparacao.recuperacao = QDateTime(QDate(2026, 3, 5), QTime(14, 2));
        EXPECT_FALSE(comparacao.cobre());
        EXPECT_TRUE(comparacao.motivo(hoje).startsWith(
            QStringLiteral("o banco de dados foi recuperado de um arquivo danificado em 05/03/2026 "
                           "às 14:02, mais tarde que a cópia de hoje")));
    }
    EXPECT_EQ(TextoDados({1, 1, 1}), QStringLiteral("1 lançamento, 1 nota fiscal e 1 empresa"));
}

class BackupBancoMotor : public ::testing::TestWithParam<Motor> {
protected:
    BackupBancoMotor() : banco(GetParam()) {}

    void SetUp() override { Lanca(banco.db(), 700, QStringLiteral("ANTES DO BACKUP ÇÃ")); }

    QString Copia() { return GeraBackupLocal(banco.db(), destino.path(), Dia, QString()).arquivo; }

    BancoTeste banco;
    QTemporaryDir destino;
};

// The system's table list, read from the migrations (tables created, dropped and renamed), is the
// list a new database holds: a restored copy is checked against it.
TEST_P(BackupBancoMotor, TabelasDoEsquemaSaoAsDoBancoNovo)
{
    QStringList doBanco;
    for (const QString& t : banco.db().tables(QSql::Tables))
        if (!t.startsWith(QLatin1String("sqlite_")))
            doBanco << t.toLower();
    QStringList doEsquema;
    for (const QString& t : TabelasDoEsquema(GetParam()))
        doEsquema << t.toLower();
    doBanco.sort();
    doEsquema.sort();
    EXPECT_EQ(doEsquema.join(u' ').toStdString(), doBanco.join(u' ').toStdString());
}

TEST_P(BackupBancoMotor, CopiaLocalRefazAPastaDoDiaELevaAFolha)
{
    const QString pastaDia = destino.filePath(NomePastaDiaBackup(Dia));
    const QString pastaFolha = destino.filePath(NomePastaFolhaBackup(Dia));
    Escreve(pastaDia + QStringLiteral("/antigo.txt"), "x");
    QTemporaryDir raiz;
    Escreve(raiz.filePath(QStringLiteral("Pagrix/a.txt")), "a");
    Escreve(raiz.filePath(QStringLiteral("Pagrix10/sub/b.txt")), "b");

    const QString copia = GeraBackupLocal(banco.db(), destino.path(), Dia, raiz.path()).arquivo;
    EXPECT_EQ(copia, pastaDia + u'/' + NomeCopiaBanco(Dia, GetParam()));
    EXPECT_EQ(ConteudoPasta(pastaDia),
              (QStringList{NomeCopiaBanco(Dia, GetParam()),
                           QFileInfo(ArquivoContagemCopia(copia)).fileName(),
                           QFileInfo(ArquivoSomaCopia(copia)).fileName()}));
    EXPECT_GT(QFileInfo(copia).size(), 0);
    EXPECT_EQ(ConteudoPasta(pastaFolha),
              (QStringList{QStringLiteral("Pagrix10"), QStringLiteral("Pagrix10/sub"),
                           QStringLiteral("Pagrix10/sub/b.txt"), MarcaPastaFolha}));

    QTemporaryDir semFolha;
    GeraBackupLocal(banco.db(), semFolha.path(), Dia, raiz.filePath(QStringLiteral("nada")));
    EXPECT_EQ(ConteudoPasta(semFolha.path()),
              (QStringList{NomePastaDiaBackup(Dia),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()) +
                               QStringLiteral(".contagem"),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()) +
                               QStringLiteral(".sha256")}));

    EXPECT_THROW(GeraBackupLocal(banco.db(), destino.filePath(QStringLiteral("falta")), Dia, {}),
                 ErroBackup);
}

// A same-day backup with less of the user's data than the day's (or after a recovery of the live
// file) replaces it only on the user's yes, the question told both counts; on a no, or with no
// one to ask, the new one goes apart. Every copy read row by row, the day's with its SHA-256.
class BackupDoDia : public ::testing::TestWithParam<Motor> {};

TEST_P(BackupDoDia, ComMenosDadosSoSubstituiComOSim)
{
    struct Caso {
        const char* nome;
        std::optional<Motor> soNoMotor;
        std::function<void(QSqlDatabase db)> muda;
        std::optional<bool> resposta; // the question's answer; empty: no one to ask
        bool pergunta;                // the question is asked
        bool substitui;               // the day's backup is replaced
    };
    const auto apaga40 = [](QSqlDatabase db) {
        ExecutaSQL(db, QStringLiteral("DELETE FROM lancamentos WHERE codigo IN (SELECT codigo FROM "
                                      "lancamentos ORDER BY codigo LIMIT 40)"));
    };
    const Caso casos[] = {
        {"mais dados",
         {},
         [](QSqlDatabase db) { PoeLinhasDoUsuario(db, 10, 2); },
         false,
         false,
         true},
        {"menos dados, Sim", {}, apaga40, true, true, true},
        {"menos dados, Não", {}, apaga40, false, true, false},
        {"menos dados, sem pergunta", {}, apaga40, std::nullopt, false, false},
        {"notas apagadas, Não",
         {},
         [](QSqlDatabase db) { ExecutaSQL(db, QStringLiteral("DELETE FROM CLFNotasFiscais")); },
         false,
         true,
         false},
        {"recuperado depois, Não", Motor::SQLite,
         [](QSqlDatabase db) {
             Escreve(db.databaseName() + QStringLiteral(".danificado-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                     "x");
         },
         false, true, false},
    };
    for (const Caso& c : casos) {
        if (c.soNoMotor && *c.soNoMotor != GetParam())
            continue;
        SCOPED_TRACE(c.nome);
        BancoTeste banco(GetParam());
        QTemporaryDir destino;
        PoeLinhasDoUsuario(banco.db(), 300, 20);
        const LinhasUsuario antes = LinhasDoBanco(banco.db());
        const QString doDia = GeraBackupLocal(banco.db(), destino.path(), Dia, {}).arquivo;
        ASSERT_EQ(LinhasDaCopia(doDia), antes);
        const QByteArray soma = Sha256(doDia);

        c.muda(banco.db());
        const LinhasUsuario agora = LinhasDoBanco(banco.db());
        QList<ComparacaoCopia> perguntas;
        ConfirmaSubstituicao confirma;
        if (c.resposta)
            confirma = [&](const ComparacaoCopia& comparacao) {
                perguntas << comparacao;
                return *c.resposta;
            };
        const QString feita =
            GeraBackupLocal(banco.db(), destino.path(), Dia, {}, {}, confirma).arquivo;
        EXPECT_EQ(LinhasDaCopia(feita), agora);
        EXPECT_EQ(Conteudo(ArquivoSomaCopia(feita)).left(64), Sha256(feita));
        ASSERT_EQ(perguntas.size(), c.pergunta ? 1 : 0);
        if (c.pergunta) {
            const ComparacaoCopia& p = perguntas[0];
            EXPECT_EQ(p.copia, doDia);
            ASSERT_TRUE(p.anterior);
            EXPECT_EQ(
                (LinhasUsuario{p.anterior->lancamentos, p.anterior->notas, p.anterior->empresas}),
                antes);
            EXPECT_EQ((LinhasUsuario{p.nova.lancamentos, p.nova.notas, p.nova.empresas}), agora);
            EXPECT_EQ(p.recuperacao.isValid(), QByteArray(c.nome).startsWith("recuperado"));
            if (!c.substitui) {
                EXPECT_EQ(p.separada, QFileInfo(feita).path());
            }
        }
        const QStringList pastas =
            QDir(destino.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (c.substitui) {
            EXPECT_EQ(feita, doDia);
            EXPECT_EQ(pastas, QStringList{NomePastaDiaBackup(Dia)});
            continue;
        }
        // The day's backup as it was; the new one apart, in a folder of its own.
        EXPECT_EQ(Sha256(doDia), soma);
        EXPECT_EQ(LinhasDaCopia(doDia), antes);
        ASSERT_EQ(pastas.size(), 2) << pastas.join(u' ').toStdString();
        EXPECT_TRUE(pastas[1].startsWith(NomePastaDiaBackup(Dia) + QStringLiteral(" separado ")))
            << pastas[1].toStdString();
        EXPECT_EQ(feita, destino.filePath(pastas[1] + u'/' + NomeCopiaBanco(Dia, GetParam())));
    }
}

// Every file a backup writes (the copy, its checksum, the payroll folder's copy) and a text
// dump are for their user only, and so are the folders the backup creates.
TEST_P(BackupBancoMotor, ArquivosGravadosSoDoUsuario)
{
    QTemporaryDir raiz;
    Escreve(raiz.filePath(QStringLiteral("Pagrix10/sub/b.txt")), "b");
    ASSERT_TRUE(QFile::setPermissions(raiz.filePath(QStringLiteral("Pagrix10/sub/b.txt")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));
    GeraBackupLocal(banco.db(), destino.path(), Dia, raiz.path());
    GravaBackupTexto(destino.filePath(QStringLiteral("dump.txt")),
                     GeraBackupTexto(banco.db()).texto);
    int arquivos = 0;
    for (QDirIterator it(destino.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        const auto dono =
            info.isDir() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        EXPECT_EQ(info.permissions() & 0x7077, dono) << info.filePath().toStdString();
        arquivos += info.isFile();
    }
    EXPECT_GE(arquivos, 4);
}

// A second backup of the day killed half-way leaves the first whole, and so does one that fails
// after a stop between its two renames; the next backup replaces it whole.
TEST_P(BackupBancoMotor, SegundaCopiaDoDiaInterrompidaMantemAPrimeira)
{
    const QString primeira = Copia();
    const QString pastaDia = QFileInfo(primeira).path();
    const QByteArray bytes = Conteudo(primeira);
    Lanca(banco.db(), 701, QStringLiteral("DEPOIS DO PRIMEIRO BACKUP"));

    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("QUILLON_DIR"), banco.pasta());
    ambiente.insert(QStringLiteral("QUILLON_TESTE_DESTINO"), destino.path());
    ProcessoFilho filho(QStringLiteral("ProgramaFilho.BackupMortoNoMeioDaCopia"), ambiente);
    ASSERT_TRUE(filho.esperaLinha(QStringLiteral("COPIANDO"))) << filho.saida().toStdString();
    filho.mata();
    EXPECT_EQ(Conteudo(primeira), bytes);

    ASSERT_TRUE(QDir().rename(pastaDia, pastaDia + QStringLiteral(".antiga")));
    EXPECT_THROW(GeraBackupLocal(QSqlDatabase(), destino.path(), Dia, {}), ErroBackup);
    EXPECT_EQ(Conteudo(primeira), bytes);

    EXPECT_EQ(Copia(), primeira);
    EXPECT_NE(Conteudo(primeira), bytes);
    EXPECT_EQ(ConteudoPasta(destino.path()),
              (QStringList{NomePastaDiaBackup(Dia),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()) +
                               QStringLiteral(".contagem"),
                           NomePastaDiaBackup(Dia) + u'/' + NomeCopiaBanco(Dia, GetParam()) +
                               QStringLiteral(".sha256")}));
    EXPECT_EQ(QFile::permissions(primeira) & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_P(BackupBancoMotor, CopiaRestauradaSubstituiOBancoVivo)
{
    const QString copia = Copia();
    Lanca(ConexaoBanco, 701, QStringLiteral("DEPOIS DO BACKUP"));
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM lancamentos WHERE codigo = 700"));

    int perguntas = 0;
    EXPECT_TRUE(RestauraCopiaBanco(copia, [&](bool verificada) {
        EXPECT_TRUE(verificada);
        return ++perguntas > 0;
    }));
    EXPECT_EQ(perguntas, 1);
    ASSERT_TRUE(ConexaoBanco.isOpen());
    QSqlQuery q = ExecutaSQL(ConexaoBanco,
                             QStringLiteral("SELECT codigo, historico, valor FROM lancamentos"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 700);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("ANTES DO BACKUP ÇÃ"));
    EXPECT_EQ(q.value(2).toDouble(), 0.1 + 0.2);
    EXPECT_FALSE(q.next());
    Lanca(ConexaoBanco, 702, QStringLiteral("DEPOIS DA RESTAURAÇÃO"));
    EXPECT_EQ(ConteudoPasta(banco.pasta()).filter(QStringLiteral(".restaurando")), QStringList());
}

TEST_P(BackupBancoMotor, CopiaRecusadaDeixaOBancoVivoComoEstava)
{
    const QString copia = Copia();
    Lanca(ConexaoBanco, 701, QStringLiteral("DEPOIS DO BACKUP"));
    const bool sqlite = GetParam() == Motor::SQLite;

    // A copy without one of the schema's tables.
    const QString incompleta = destino.filePath(QStringLiteral("incompleta"));
    if (sqlite) {
        QFile::copy(copia, incompleta);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("x"));
            db.setDatabaseName(incompleta);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE lancamentos"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("x"));
    } else {
        const ParametrosConexao p = ParametrosConfigRede();
        QProcess pgDump;
        pgDump.start(
            QStringLiteral("pg_dump"),
            {QStringLiteral("--format=custom"), QStringLiteral("--exclude-table=lancamentos"),
             QStringLiteral("--file=") + incompleta, QStringLiteral("--host=") + p.servidor,
             QStringLiteral("--port=%1").arg(p.porta), QStringLiteral("--username=") + p.usuario,
             p.banco});
        ASSERT_TRUE(pgDump.waitForFinished(60000));
        ASSERT_EQ(pgDump.exitCode(), 0) << pgDump.readAllStandardError().toStdString();
    }
    // A database of another system (SQLite), or a file of another engine.
    const QString outroBanco = destino.filePath(QStringLiteral("outro.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("y"));
        db.setDatabaseName(outroBanco);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE clientes (nome TEXT)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("y"));
    const QString texto = destino.filePath(QStringLiteral("texto.db"));
    Escreve(texto, "isto não é um banco de dados");
    const QString vazio = destino.filePath(QStringLiteral("vazio.db"));
    Escreve(vazio, QByteArray());

    struct Caso {
        const char* nome;
        QString arquivo;
        const char* mensagem;
    };
    QList<Caso> casos = {
        {"sem uma tabela", incompleta, "não tem as tabelas do sistema: lancamentos"},
        {"outro sistema", outroBanco, "não é uma cópia do banco de dados"},
        {"texto", texto, "não é uma cópia do banco de dados"},
        {"vazio", vazio, "não é uma cópia do banco de dados"},
        {"ausente", destino.filePath(QStringLiteral("nada.db")), "não existe"},
    };
    if (sqlite)
        casos.append({"o próprio banco", ConexaoBanco.databaseName(), "próprio banco de dados"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool perguntou = false;
        try {
            RestauraCopiaBanco(c.arquivo, [&](bool) { return perguntou = true; });
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.mensagem)))
                << e.descricao().toStdString();
        }
        EXPECT_FALSE(perguntou);
        ASSERT_TRUE(ConexaoBanco.isOpen());
        EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);
    }

    // Refused while another program of this PC has the database file open.
    if (sqlite) {
        QSqlDatabase outra = banco.outraConexao(QStringLiteral("outro_programa"));
        try {
            RestauraCopiaBanco(copia, [](bool) { return true; });
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().contains(QStringLiteral("aberto em outro programa")));
        }
        ASSERT_TRUE(ConexaoBanco.isOpen());
        EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);
        outra.close();
    }

    // Refused by the user, or while another PC holds a company.
    EXPECT_FALSE(RestauraCopiaBanco(copia, [](bool) { return false; }));
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);
    {
        const OutroPCSegura outro(banco, 30, QStringLiteral("OUTRO-PC"));
        ASSERT_TRUE(outro.tomada());
        try {
            RestauraCopiaBanco(copia, [](bool) { return true; });
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().contains(QStringLiteral("OUTRO-PC")));
        }
    }
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);
    EXPECT_EQ(ConteudoPasta(banco.pasta()).filter(QStringLiteral(".restaurando")), QStringList());
}

// A copy carries its SHA-256 beside it: one changed byte is refused before the question. A copy
// without it (older versions) is checked whole and the question says it was not verified.
TEST_P(BackupBancoMotor, CopiaAlteradaEhRecusadaAntesDaPergunta)
{
    const QString copia = Copia();
    EXPECT_TRUE(
        Conteudo(ArquivoSomaCopia(copia))
            .startsWith(
                QCryptographicHash::hash(Conteudo(copia), QCryptographicHash::Sha256).toHex() +
                "  " + QFileInfo(copia).fileName().toUtf8()));
    Lanca(ConexaoBanco, 701, QStringLiteral("DEPOIS DO BACKUP"));
    const QString alterada = destino.filePath(QStringLiteral("alterada"));
    QByteArray bytes = Conteudo(copia);
    // Inside a stored text where the file holds it plainly, else in the middle.
    qsizetype posicao = bytes.indexOf("ANTES DO BACKUP");
    if (posicao < 0)
        posicao = bytes.size() / 2;
    bytes[posicao + 1] = char(bytes[posicao + 1] ^ 0x20);
    Escreve(alterada, bytes);
    QFile::copy(ArquivoSomaCopia(copia), ArquivoSomaCopia(alterada));

    bool perguntou = false;
    try {
        RestauraCopiaBanco(alterada, [&](bool) { return perguntou = true; });
        ADD_FAILURE() << "restored";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("A cópia %1 foi alterada ou está "
                                                          "danificada: a soma de verificação "
                                                          "(SHA-256) não confere")
                                               .arg(alterada)))
            << e.descricao().toStdString();
    }
    EXPECT_FALSE(perguntou);
    ASSERT_TRUE(ConexaoBanco.isOpen());
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);

    ASSERT_TRUE(QFile::remove(ArquivoSomaCopia(copia)));
    std::optional<bool> verificada;
    EXPECT_TRUE(RestauraCopiaBanco(copia, [&](bool v) {
        verificada = v;
        return true;
    }));
    EXPECT_EQ(verificada, false);
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 1);
}

// Another program holds company 31 at the same time, on its own connection and thread: another
// program of this PC, a second copy of this same program on this data folder, or a program of
// PC2. The restore is refused before its question, naming the company by its name, and nothing
// is replaced. Once that program let the company go, the restore goes on: the lock rows of the
// copy's day do not come back, this program's company is held again and no two PCs hold one
// company.
TEST_P(BackupBancoMotor, RestauracaoComEmpresaEmOutroProgramaRecusadaAntesDaPergunta)
{
    DefineProgramaAtual(Programa::Brevant);
    const auto programa = qScopeGuard([] { DefineProgramaAtual(Programa::Quillon); });
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa) VALUES (31, "
                              "'INDUSTRIA DO OUTRO PROGRAMA LTDA')"));
    // The day of the copy, PC2 worked in company 31.
    ExecutaSQL(ConexaoBanco, QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, "
                                            "Programa, Sistema) VALUES (31, 'PC2', 'Orlumo', "
                                            "'LP')"));
    const QString copia = Copia();
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    Lanca(ConexaoBanco, 701, QStringLiteral("DEPOIS DO BACKUP"));
    CodEmpresaAtual = 30;
    ASSERT_EQ(OcupaEmpresaRede(ConexaoBanco, 30, NomeComputador(), QStringLiteral("LP")),
              OcupacaoEmpresa::Tomada);
    const bool sqlite = GetParam() == Motor::SQLite;
    const struct {
        QString pc;
        QString instancia;
    } outros[] = {{NomeComputador(), QStringLiteral("Orlumo")},
                  {NomeComputador(), QStringLiteral("Brevant-2")},
                  {QStringLiteral("PC2"), QStringLiteral("Orlumo")}};
    for (const auto& o : outros) {
        SCOPED_TRACE((o.pc + u' ' + o.instancia).toStdString());
        // The other program: takes company 31, waits while this one restores, lets it go.
        std::binary_semaphore tomou(0), larga(0), largou(0);
        std::thread outro([&] {
            DefineInstanciaDestaThread(o.instancia);
            {
                const QSqlDatabase db = banco.outraConexao(QStringLiteral("outro_programa"));
                EXPECT_NE(OcupaEmpresaRede(db, 31, o.pc, QStringLiteral("LP")),
                          OcupacaoEmpresa::DeOutroPC);
                tomou.release();
                larga.acquire();
                LiberaEmpresaRede(db, 31, o.pc);
            }
            FechaConexao(QStringLiteral("outro_programa"));
            largou.release();
        });
        tomou.acquire();
        // On SQLite a program of this data folder is known by the lock file of its copy.
        std::optional<QLockFile> aberto;
        if (sqlite && MesmoPC(o.pc, NomeComputador())) {
            aberto.emplace(ArquivoProgramaAberto(o.instancia));
            ASSERT_TRUE(aberto->tryLock(0));
        }
        bool perguntou = false;
        try {
            RestauraCopiaBanco(copia, [&](bool) { return perguntou = true; });
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            const QString esperado =
                MesmoPC(o.pc, NomeComputador())
                    ? QStringLiteral("A empresa INDUSTRIA DO OUTRO PROGRAMA LTDA (código 31) "
                                     "está aberta em outro programa deste computador.")
                    : QStringLiteral("A empresa INDUSTRIA DO OUTRO PROGRAMA LTDA (código 31) "
                                     "está aberta no computador PC2.");
            EXPECT_TRUE(e.descricao().startsWith(esperado)) << e.descricao().toStdString();
        }
        EXPECT_FALSE(perguntou);
        ASSERT_TRUE(ConexaoBanco.isOpen());
        EXPECT_EQ(ContaLancamentos(ConexaoBanco), 2);
        aberto.reset();
        larga.release();
        largou.acquire();
        outro.join();
    }

    EXPECT_TRUE(RestauraCopiaBanco(copia, [](bool) { return true; }));
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 1);
    // This program alone holds its company again; another program of PC2 cannot take it, and
    // takes the free company 31 alone.
    QSqlQuery linhas =
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("SELECT CodEmpresa, NomePC, Programa FROM ControleEmpresaRede"));
    ASSERT_TRUE(linhas.next());
    EXPECT_EQ(QStringLiteral("%1 %2 %3")
                  .arg(linhas.value(0).toString(), linhas.value(1).toString(),
                       linhas.value(2).toString()),
              QStringLiteral("30 %1 Brevant").arg(NomeComputador()));
    EXPECT_FALSE(linhas.next());
    linhas = QSqlQuery();
    std::thread pc2([&] {
        {
            const QSqlDatabase db = banco.outraConexao(QStringLiteral("pc2"));
            EXPECT_EQ(OcupaEmpresaRede(db, 30, QStringLiteral("PC2"), QStringLiteral("LP")),
                      OcupacaoEmpresa::DeOutroPC);
            EXPECT_EQ(OcupaEmpresaRede(db, 31, QStringLiteral("PC2"), QStringLiteral("LP")),
                      OcupacaoEmpresa::Tomada);
            LiberaEmpresaRede(db, 31, QStringLiteral("PC2"));
        }
        FechaConexao(QStringLiteral("pc2"));
    });
    pc2.join();
    LiberaEmpresaDestePC(ConexaoBanco, 30);
    CodEmpresaAtual = 0;
}

// The launcher works in no company: after its restore no company is held, the model company of
// quillon.ini included, so another PC may take it.
TEST_P(BackupBancoMotor, LancadorNaoFicaComEmpresaAposRestaurar)
{
    const QString copia = Copia();
    CodEmpresaAtual = 30;
    const auto atual = qScopeGuard([] { CodEmpresaAtual = 0; });
    EXPECT_TRUE(RestauraCopiaBanco(copia, [](bool) { return true; }));
    EXPECT_EQ(
        ValorSQL(ConexaoBanco, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede")).toInt(),
        0);
    const OutroPCSegura pc2(banco, 30, QStringLiteral("PC2"));
    EXPECT_TRUE(pc2.tomada());
}

// A lock that this program keeps while the rows are replaced (a restore between its commit and
// its program's row written again) holds the company: no other PC takes it.
TEST_P(BackupBancoMotor, TravaDoProgramaSemLinhaSeguraAEmpresa)
{
    if (GetParam() != Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite writes the row into the copy before it replaces the database";
    ASSERT_EQ(OcupaEmpresaRede(ConexaoBanco, 30, NomeComputador(), QStringLiteral("LP")),
              OcupacaoEmpresa::Tomada);
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    {
        const OutroPCSegura pc2(banco, 30, QStringLiteral("PC2"));
        EXPECT_FALSE(pc2.tomada());
    }
    LiberaEmpresaDestePC(ConexaoBanco, 30);
    const OutroPCSegura pc2(banco, 30, QStringLiteral("PC2"));
    EXPECT_TRUE(pc2.tomada());
}

TEST_P(BackupBancoMotor, EnvioFTPLevaUmaCopiaComONomeDoDia)
{
    QTemporaryDir raiz;
    ServidorFTPTeste servidor(raiz.path(), QStringLiteral("backup"), QStringLiteral("s3nha"));
    ASSERT_GT(servidor.porta(), 0) << servidor.erro().toStdString();
    ServicoFTP servico;
    servico.servidor = QStringLiteral("127.0.0.1");
    servico.porta = servidor.porta();
    servico.usuario = QStringLiteral("backup");
    servico.senha = QStringLiteral("s3nha");
    servico.identificacao = QStringLiteral("INST/01");
    servico.permiteSemTLS = true;

    const ResultadoRede r = EnviaBackupFTP(banco.db(), servico, QDate(2026, 12, 16));
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    const QString remoto = raiz.filePath(QStringLiteral("INST_01 16-12-2026"));
    EXPECT_EQ(QFileInfo(remoto).size(), r.bytes);
    EXPECT_GT(r.bytes, 0);
    EXPECT_EQ(QDir(CaminhoDados(QStringLiteral("temporario"))).entryList(QDir::Files),
              QStringList());
    // What arrived is a whole copy: it restores.
    EXPECT_TRUE(RestauraCopiaBanco(remoto, [](bool) { return true; }));
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 1);

    ServicoFTP semIdentificacao = servico;
    semIdentificacao.identificacao.clear();
    EXPECT_EQ(EnviaBackupFTP(banco.db(), semIdentificacao, Dia).falha, FalhaRede::Configuracao);
    ServicoFTP senhaErrada = servico;
    senhaErrada.senha = QStringLiteral("errada");
    EXPECT_EQ(EnviaBackupFTP(banco.db(), senhaErrada, Dia).falha, FalhaRede::Autenticacao);
}

// A program started while a restore swaps the copy of the embedded file in says that a restore is
// under way and opens nothing; once the restore has ended it opens the restored file. The server's
// database is restored in one transaction, never swapped as a file.
TEST_P(BackupBancoMotor, ProgramaIniciadoDuranteATrocaDizQueHaRestauracao)
{
    if (GetParam() != Motor::SQLite)
        GTEST_SKIP() << "no file is swapped on the server";
    const QString copia = Copia();
    Lanca(ConexaoBanco, 701, QStringLiteral("DEPOIS DO BACKUP"));
    QTemporaryDir temporaria;
    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("QUILLON_DIR"), banco.pasta());
    ambiente.insert(QStringLiteral("TMPDIR"), temporaria.path());
    const auto inicia = [&ambiente] {
        ProcessoFilho programa(QStringLiteral("ProgramaFilho.IniciaDuranteARestauracao"), ambiente);
        EXPECT_TRUE(programa.termina()) << programa.saida().toStdString();
        return programa.saida();
    };
    const QString troca = ConexaoBanco.databaseName() + QStringLiteral(".troca");
    QString durante;
    EXPECT_TRUE(RestauraCopiaBanco(
        copia, [](bool) { return true; },
        [&](qint64, qint64) {
            if (durante.isEmpty() && QFileInfo::exists(troca))
                durante = inicia();
        }));
    EXPECT_TRUE(durante.contains(QStringLiteral("\nMENSAGEM ") + TextoRestauracaoEmAndamento() +
                                 QStringLiteral("\n")))
        << durante.toStdString();
    EXPECT_FALSE(durante.contains(QStringLiteral("\nABERTO")));
    EXPECT_EQ(ContaLancamentos(ConexaoBanco), 1);
    EXPECT_FALSE(QFileInfo::exists(troca));
    const QString depois = inicia();
    EXPECT_TRUE(depois.contains(QStringLiteral("\nABERTO 1\n"))) << depois.toStdString();
}

// The processes of this user's whose command line holds every one of the parts.
QList<qint64> ProcessosCom(const QList<QByteArray>& partes)
{
    QList<qint64> pids;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numero = false;
        const qint64 n = pid.toLongLong(&numero);
        if (!numero)
            continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray linha = f.readAll();
        if (std::all_of(partes.begin(), partes.end(),
                        [&linha](const QByteArray& p) { return linha.contains(p); }))
            pids << n;
    }
    return pids;
}

// A program killed during a restore on the server takes its pg_restore with it: the restore,
// held on a lock this test keeps, is never finished by a tool left running, and the database
// stays as it was. The embedded file runs no tool.
TEST_P(BackupBancoMotor, RestauracaoMortaNaoDeixaOPgRestoreRodando)
{
    if (GetParam() != Motor::PostgreSQL)
        GTEST_SKIP() << "no tool restores the embedded file";
    const QString copia = Copia();
    Lanca(banco.db(), 701, QStringLiteral("DEPOIS DO BACKUP"));
    const QString nome = QStringLiteral("segura_lancamentos");
    {
        // An open transaction that read the entries: the restore's DROP waits for it. The
        // server's activity is read on the test's own connection, outside that transaction, which
        // would see it as it was at its first read.
        QSqlDatabase outra = banco.outraConexao(nome);
        QSqlQuery q(outra);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM lancamentos")));
        q.finish();

        QProcessEnvironment ambiente;
        ambiente.insert(QStringLiteral("QUILLON_DIR"), banco.pasta());
        ambiente.insert(QStringLiteral("QUILLON_TESTE_COPIA"), copia);
        ProcessoFilho filho(QStringLiteral("ProgramaFilho.RestauracaoMortaNoMeio"), ambiente);
        ASSERT_TRUE(filho.esperaLinha(QStringLiteral("RESTAURANDO")))
            << filho.saida().toStdString();
        const QString esperando =
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                           "current_database() AND application_name = 'pg_restore' AND "
                           "wait_event_type = 'Lock'");
        const QDeadlineTimer prazo(30000);
        while (ValorSQL(banco.db(), esperando).toInt() == 0 && !prazo.hasExpired())
            QThread::msleep(20);
        ASSERT_EQ(ValorSQL(banco.db(), esperando).toInt(), 1);
        const QList<QByteArray> ferramenta{"pg_restore", "--single-transaction",
                                           QFile::encodeName(copia)};
        const QList<qint64> restauradores = ProcessosCom(ferramenta);
        ASSERT_EQ(restauradores.size(), 1);

        filho.mata();
        const QDeadlineTimer fim(15000);
        while (!ProcessosCom(ferramenta).isEmpty() && !fim.hasExpired())
            QThread::msleep(20);
        EXPECT_EQ(ProcessosCom(ferramenta), QList<qint64>());
        // A tool left over ends here, before it can finish the restore.
        for (const qint64 pid : ProcessosCom(ferramenta))
            ::kill(pid_t(pid), SIGKILL);
        q.exec(QStringLiteral("ROLLBACK"));
        const QDeadlineTimer sessao(30000);
        while (ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                                   "application_name = 'pg_restore' AND datname = "
                                                   "current_database()"))
                       .toInt() > 0 &&
               !sessao.hasExpired())
            QThread::msleep(20);
    }
    FechaConexao(nome);
    EXPECT_EQ(ContaLancamentos(banco.db()), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, BackupDoDia, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Motores, BackupBancoMotor, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The program of the test above: its backup of the day stops in the middle of the copy, where
// its parent kills it.
TEST(ProgramaFilho, BackupMortoNoMeioDaCopia)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by SegundaCopiaDoDiaInterrompidaMantemAPrimeira";
    AbreBancoDados();
    GeraBackupLocal(ConexaoBanco, qEnvironmentVariable("QUILLON_TESTE_DESTINO"), Dia, {},
                    [](qint64, qint64) {
                        AvisaPai("COPIANDO");
                        QThread::sleep(120);
                    });
}

// The program of the test above: a restore of its parent's copy, which the parent kills while
// pg_restore waits.
TEST(ProgramaFilho, RestauracaoMortaNoMeio)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by RestauracaoMortaNaoDeixaOPgRestoreRodando";
    AbreBancoDados();
    bool confirmada = false;
    RestauraCopiaBanco(
        qEnvironmentVariable("QUILLON_TESTE_COPIA"),
        [&confirmada](bool) { return confirmada = true; },
        [&confirmada](qint64, qint64) {
            if (confirmada)
                AvisaPai("RESTAURANDO");
            confirmada = false;
        });
}

// The program of the test above: starts as a program does (its single-instance locks first) and
// opens the database, printing what it opened or the message it shows.
TEST(ProgramaFilho, IniciaDuranteARestauracao)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by ProgramaIniciadoDuranteATrocaDizQueHaRestauracao";
    DefineProgramaAtual(Programa::Tervano);
    const InstanciaUnica instancia(Programa::Tervano);
    ASSERT_TRUE(instancia.obtida());
    try {
        AbreBancoDados();
        std::printf("\nABERTO %d\n", ContaLancamentos(ConexaoBanco));
    } catch (const ErroBanco& e) {
        std::printf("\nMENSAGEM %s\n", e.descricao().toUtf8().constData());
    }
    std::fflush(stdout);
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
}

} // namespace
