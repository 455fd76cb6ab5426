#include "BackupBanco.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/FalhaDoDisco.h"
#include "core/empresa/ControleEmpresaRede.h"

#include "core/banco/BancoDanificado.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/FuncoesJet.h"
#include "core/banco/NomesDasTabelas.h"
#include "core/banco/TrocaArquivoBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/ProgramasSuite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <sqlite3.h>

namespace {

const QString NomeConexaoConferencia = QStringLiteral("conferencia_backup");

// The day, the month and the year, the first two without leading zeros: "5-3-2026".
QString DiaMesAno(const QDate& dia)
{
    return QStringLiteral("%1-%2-%3").arg(dia.day()).arg(dia.month()).arg(dia.year());
}

// Replaces destino with origem in one step (an existing destino included).
void Renomeia(const QString& origem, const QString& destino)
{
    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(origem).toStdString(),
                            QFile::encodeName(destino).toStdString(), erro);
    if (erro)
        throw ErroBackup(QStringLiteral("Não foi possível gravar %1: %2")
                             .arg(destino, QString::fromStdString(erro.message())));
}

// A SQLite database file with the files SQLite keeps beside it.
void RemoveArquivoBanco(const QString& arquivo)
{
    for (const QString& sufixo :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(arquivo + sufixo);
}

void ApagaPasta(const QString& pasta)
{
    QDir dir(pasta);
    if (dir.exists() && !dir.removeRecursively())
        throw ErroBackup(QStringLiteral("Não foi possível apagar a pasta %1.").arg(pasta));
}

// Replaces the folder with the one monta fills, never destroying the old one first: the new
// folder is built beside it ("<folder>.nova") and swapped in only when complete. At every moment
// a complete folder stands under its name or, after a stop between the two renames, under
// "<folder>.antiga", which the next run takes back. monta answers where the new folder goes:
// the folder itself, or another (free) name, the folder then left as it was.
void SubstituiPasta(const QString& pasta, const std::function<QString(const QString& nova)>& monta)
{
    const QString nova = pasta + QStringLiteral(".nova");
    const QString antiga = pasta + QStringLiteral(".antiga");
    if (!QFileInfo::exists(pasta) && QFileInfo::exists(antiga))
        Renomeia(antiga, pasta);
    ApagaPasta(nova);
    ApagaPasta(antiga);
    if (!CriaPastaDoUsuario(nova))
        throw ErroBackup(QStringLiteral("Não foi possível criar a pasta %1.").arg(nova));
    const QString alvo = monta(nova);
    if (alvo != pasta) {
        Renomeia(nova, alvo);
        return;
    }
    if (QFileInfo::exists(pasta))
        Renomeia(pasta, antiga);
    Renomeia(nova, pasta);
    QDir(antiga).removeRecursively();
}

void CopiaPasta(const QString& origem, const QString& destino)
{
    if (!CriaPastaDoUsuario(destino))
        throw ErroBackup(QStringLiteral("Não foi possível criar a pasta %1.").arg(destino));
    const QFileInfoList itens = QDir(origem).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& item : itens) {
        const QString alvo = destino + u'/' + item.fileName();
        if (item.isDir()) {
            CopiaPasta(item.filePath(), alvo);
            continue;
        }
        QFile::remove(alvo);
        if (!QFile::copy(item.filePath(), alvo) || !RestringeAoUsuario(alvo))
            throw ErroBackup(QStringLiteral("Não foi possível copiar %1.").arg(item.filePath()));
    }
}

QByteArray Sha256DoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    QCryptographicHash soma(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !soma.addData(&f))
        throw ErroBackup(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    return soma.result().toHex();
}

// Writes the checksum file of a copy, in the form sha256sum reads: "hex  name"; for the user
// only, like the copy.
void GravaSomaCopia(const QString& copia, const QByteArray& soma)
{
    QSaveFile f(ArquivoSomaCopia(copia));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(soma + "  " + QFileInfo(copia).fileName().toUtf8() + '\n') < 0 ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !f.commit())
        throw ErroBackup(
            QStringLiteral("Não foi possível gravar %1: %2.").arg(f.fileName(), MotivoArquivo(f)));
}

// Whether the copy carries its checksum file; throws ErroBackup when that file does not match
// the bytes of conferida (the copy as read).
bool ConfereSomaCopia(const QString& arquivo, const QString& conferida)
{
    QFile f(ArquivoSomaCopia(arquivo));
    if (!f.exists())
        return false;
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBackup(QStringLiteral("Não foi possível ler o arquivo %1.").arg(f.fileName()));
    const QByteArray esperada = f.readLine().left(64).toLower();
    if (esperada != Sha256DoArquivo(conferida))
        throw ErroBackup(QStringLiteral("A cópia %1 foi alterada ou está danificada: a soma de "
                                        "verificação (SHA-256) não confere. Nada foi restaurado.")
                             .arg(arquivo));
    return true;
}

const QString CopiaNaoFeita = QStringLiteral("A cópia de segurança não foi feita, e as cópias "
                                             "anteriores foram mantidas como estavam.\n\n");

// The refusal of a copy of a damaged database: the recovery is offered as a way only where the
// launcher's open will find the damage.
QString CopiaDeBancoDanificado(QSqlDatabase db, const QString& dano)
{
    return CopiaNaoFeita + TextoBancoDanificado(db, dano,
                                                MotorDe(db) == Motor::SQLite
                                                    ? OfertaAoAbrir(db)
                                                    : OfertaRecuperacao::Nenhuma);
}

sqlite3* Manipulador(QSqlDatabase db)
{
    const QVariant h = db.driver()->handle();
    sqlite3* banco = h.isValid() ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!banco)
        throw ErroBackup(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return banco;
}

// SQLite's online backup of the open database into arquivo, a batch of pages at a time.
void CopiaSQLite(QSqlDatabase db, const QString& arquivo, const ProgressoBackup& progresso)
{
    sqlite3* origem = Manipulador(db);
    sqlite3* destino = nullptr;
    const auto fecha = qScopeGuard([&] { sqlite3_close(destino); });
    if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &destino,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw ErroBackup(QStringLiteral("Não foi possível criar %1: %2")
                             .arg(arquivo, QString::fromUtf8(sqlite3_errmsg(destino))));
    sqlite3_backup* copia = sqlite3_backup_init(destino, "main", origem, "main");
    if (!copia)
        throw ErroBackup(QStringLiteral("Não foi possível copiar o banco de dados: %1")
                             .arg(QString::fromUtf8(sqlite3_errmsg(destino))));
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(copia, 256);
        if (progresso) {
            const int total = sqlite3_backup_pagecount(copia);
            progresso(total - sqlite3_backup_remaining(copia), total);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(copia);
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB)
        throw ErroBackup(
            CopiaDeBancoDanificado(db, QStringLiteral("páginas do arquivo estão corrompidas")));
    if (rc != SQLITE_DONE)
        throw ErroBackup(QStringLiteral("Não foi possível copiar o banco de dados: %1")
                             .arg(TextoDoMotor(QString::fromUtf8(sqlite3_errstr(rc)))));
}

// The new copy read whole (every page, row and index) before it replaces anything: what its check
// reports, empty when it is whole.
QStringList ProblemasDaCopia(QSqlDatabase db, const QString& copia)
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoConferencia); });
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeConexaoConferencia);
    c.setDatabaseName(copia);
    if (!c.open())
        throw ErroBackup(CopiaDeBancoDanificado(db, QStringLiteral("a cópia não abre")));
    RegistraFuncoesJet(c);
    try {
        return ProblemasDoArquivo(c);
    } catch (const ErroBanco&) {
        throw ErroBackup(
            CopiaDeBancoDanificado(db, QStringLiteral("páginas do arquivo estão corrompidas")));
    }
}

// The copy of the open SQLite database into parcial, read whole. Index damage alone is mended in
// the live database and the copy made again from it; any other damage refuses the copy.
bool CopiaSQLiteConferida(QSqlDatabase db, const QString& parcial, const ProgressoBackup& progresso)
{
    CopiaSQLite(db, parcial, progresso);
    QStringList problemas = ProblemasDaCopia(db, parcial);
    const bool reconstruidos = SoIndicesDanificados(problemas);
    if (reconstruidos) {
        try {
            ReconstroiIndices(db);
        } catch (const ErroBanco& e) {
            throw ErroBackup(CopiaNaoFeita + e.descricao());
        }
        RemoveArquivoBanco(parcial);
        CopiaSQLite(db, parcial, progresso);
        problemas = ProblemasDaCopia(db, parcial);
    }
    if (!problemas.isEmpty())
        throw ErroBackup(CopiaDeBancoDanificado(
            db, QStringLiteral("a verificação da cópia encontrou %1 nas páginas, linhas e "
                               "índices")
                    .arg(Problemas(int(problemas.size())))));
    return reconstruidos;
}

// A client tool that ran and failed, with its own messages.
class ErroFerramenta : public ErroBackup {
public:
    ErroFerramenta(const QString& descricao, const QString& mensagens)
        : ErroBackup(descricao), mensagens_(mensagens)
    {
    }
    const QString& mensagens() const { return mensagens_; }

private:
    QString mensagens_;
};

QString Ferramenta(const QString& nome)
{
    const QString programa = QStandardPaths::findExecutable(nome);
    if (programa.isEmpty())
        throw ErroBackup(
            QStringLiteral("O programa %1 (cliente do PostgreSQL) não foi encontrado.").arg(nome));
    return programa;
}

// Runs one of PostgreSQL's client tools with an argument list; with a server, the connection
// goes in the environment and the password comes from the password file only. Returns the
// tool's output; throws ErroBackup with its messages when it fails.
QByteArray RodaFerramentaPostgres(const QString& ferramenta, QStringList argumentos,
                                  const ParametrosConexao* servidor,
                                  const ProgressoBackup& progresso,
                                  const QString& arquivoCrescendo = {})
{
    const QString programa = Ferramenta(ferramenta);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    if (servidor) {
        ambiente.insert(QStringLiteral("PGHOST"), servidor->servidor);
        ambiente.insert(QStringLiteral("PGPORT"), QString::number(servidor->porta));
        ambiente.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
        // A restore waits a while for other sessions' locks, then gives up instead of hanging.
        ambiente.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=30000"));
        if (!servidor->usuario.isEmpty())
            ambiente.insert(QStringLiteral("PGUSER"), servidor->usuario);
        if (!servidor->arquivoSenha.isEmpty())
            ambiente.insert(QStringLiteral("PGPASSFILE"), servidor->arquivoSenha);
        argumentos.prepend(QStringLiteral("--dbname=dbname=") + ValorConninfo(servidor->banco));
    }
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    TerminaComOPrograma(processo);
    processo.start(programa, argumentos);
    if (!processo.waitForStarted())
        throw ErroBackup(QStringLiteral("Não foi possível executar %1: %2")
                             .arg(ferramenta, processo.errorString()));
    do {
        if (progresso)
            progresso(arquivoCrescendo.isEmpty() ? 0 : QFileInfo(arquivoCrescendo).size(), 0);
    } while (!processo.waitForFinished(100) && processo.state() != QProcess::NotRunning);
    const QByteArray saida = processo.readAllStandardOutput();
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        const QString mensagens = QString::fromLocal8Bit(processo.readAllStandardError().trimmed());
        throw ErroFerramenta(
            QStringLiteral("%1 falhou: %2").arg(ferramenta, TextoDoMotor(mensagens)), mensagens);
    }
    return saida;
}

// What the server said of its damage through pg_dump ("invalid page in block 7 of relation ...",
// "could not read block", "missing chunk number"...): the damage in the user's words, or empty
// when the failure is not damage.
QString DanoRelatadoPeloServidor(const QString& mensagens)
{
    static const auto indice = QRegularExpression(QStringLiteral("index \"[^\"]*\" contains|"
                                                                 "index \"[^\"]*\" is corrupt"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const auto dados = QRegularExpression(
        QStringLiteral("invalid page in block|could not read block|missing chunk number|"
                       "unexpected chunk number|invalid memory alloc request size|"
                       "could not access status of transaction|uncommitted xmin|"
                       "found xmin .* from before relfrozenxid|data corrupted|"
                       "compressed data is corrupt|page verification failed|\\(XX001\\)|"
                       "\\(XX002\\)"),
        QRegularExpression::CaseInsensitiveOption);
    if (indice.match(mensagens).hasMatch() || mensagens.contains(QLatin1String("(XX002)")))
        return QStringLiteral("o servidor encontrou um índice corrompido");
    if (dados.match(mensagens).hasMatch())
        return QStringLiteral("o servidor encontrou dados corrompidos");
    return {};
}

// The tool's messages as a detail after the user's text: the server's own error lines, never the
// statement it ran (a COPY with the table's column list).
QString DetalheDaFerramenta(const QString& mensagens)
{
    static const auto comando = QRegularExpression(QStringLiteral("(command was|the command was):"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QStringList linhas;
    for (const QString& linha : mensagens.split(u'\n'))
        if (!comando.match(linha).hasMatch() && !linha.trimmed().isEmpty())
            linhas << linha.trimmed();
    return linhas.join(u'\n');
}

void CopiaPostgres(QSqlDatabase db, const QString& arquivo, const ProgressoBackup& progresso)
{
    const ParametrosConexao p = ParametrosConfigRede();
    try {
        RodaFerramentaPostgres(QStringLiteral("pg_dump"),
                               {QStringLiteral("--format=custom"), QStringLiteral("--no-owner"),
                                QStringLiteral("--no-privileges"),
                                QStringLiteral("--file=") + arquivo},
                               &p, progresso, arquivo);
    } catch (const ErroFerramenta& e) {
        const QString detalhe = DetalheDaFerramenta(e.mensagens());
        const QString dano = DanoRelatadoPeloServidor(e.mensagens());
        if (dano.isEmpty())
            throw ErroBackup(QStringLiteral("pg_dump falhou: ") + TextoDoMotor(detalhe));
        static const auto tabela =
            QRegularExpression(QStringLiteral("contents of table \"(?:[^\".]*\\.)?([^\"]+)\""));
        const QString nome = NomeDaTabela(tabela.match(e.mensagens()).captured(1));
        const QString lida =
            nome.isEmpty()
                ? QString()
                : QStringLiteral("A tabela de %1 não pôde ser lida do servidor. ").arg(nome);
        throw ErroBackup(CopiaNaoFeita + lida + TextoBancoDanificado(db, dano) +
                         QStringLiteral("\n\nMensagem do pg_dump:\n") + detalhe);
    }
}

QStringList TabelasAusentes(const QStringList& presentes, Motor motor)
{
    QSet<QString> tem;
    for (const QString& t : presentes)
        tem.insert(t.section(u'.', -1).toLower());
    QStringList ausentes;
    for (const QString& t : TabelasDoEsquema(motor))
        if (!tem.contains(t.toLower()))
            ausentes << t;
    return ausentes;
}

void ExigeEsquema(const QStringList& presentes, Motor motor, const QString& arquivo)
{
    const QStringList ausentes = TabelasAusentes(presentes, motor);
    if (!ausentes.isEmpty())
        throw ErroBackup(QStringLiteral("O arquivo %1 não tem as tabelas do sistema: %2.")
                             .arg(arquivo, ausentes.join(QStringLiteral(", "))));
}

ErroBackup NaoEhCopia(const QString& arquivo)
{
    return ErroBackup(
        QStringLiteral("O arquivo %1 não é uma cópia do banco de dados do sistema.").arg(arquivo));
}

// The refusal of a copy that a newer release made: restored, it would be refused at every open.
ErroBackup CopiaDeVersaoMaisNova(const QString& arquivo, int versao)
{
    return ErroBackup(QStringLiteral("A cópia %1 foi feita por uma versão mais nova do Quillon "
                                     "(esquema %2; a versão deste computador vai até o esquema "
                                     "%3). Nada foi restaurado: atualize o Quillon deste "
                                     "computador e restaure a cópia depois.")
                          .arg(arquivo)
                          .arg(versao)
                          .arg(UltimaVersaoDoEsquema()));
}

// Checks the copy at caminho (a file of our own beside the live one) and brings its schema up
// to date, as the program does at each open.
void ConfereCopiaSQLite(const QString& caminho, const QString& arquivo, bool verificada)
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoConferencia); });
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeConexaoConferencia);
    db.setDatabaseName(caminho);
    if (!db.open())
        throw NaoEhCopia(arquivo);
    // The check reads the indexes on the layer's functions.
    RegistraFuncoesJet(db);
    QSqlQuery q(db);
    // A copy without its checksum gets the full check of every page and index.
    if (!q.exec(verificada ? QStringLiteral("PRAGMA quick_check")
                           : QStringLiteral("PRAGMA integrity_check")) ||
        !q.next() || q.value(0).toString() != QLatin1String("ok"))
        throw NaoEhCopia(arquivo);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM versoesesquema")) || !q.next() ||
        q.value(0).toInt() == 0)
        throw NaoEhCopia(arquivo);
    q.finish();
    try {
        AtualizaEsquema(db);
    } catch (const ErroEsquemaMaisNovo& e) {
        throw CopiaDeVersaoMaisNova(arquivo, e.versao());
    } catch (const ErroBanco& e) {
        throw ErroBackup(
            QStringLiteral("O arquivo %1 não pôde ser atualizado: %2").arg(arquivo, e.descricao()));
    }
    ExigeEsquema(db.tables(), Motor::SQLite, arquivo);
    // The copy's company locks belong to the programs of its day, not to this database; this
    // program's company is held in the copy already, so no other PC takes it once it is in place.
    EscreveTravaDestePrograma(db, ConexaoBanco, CodEmpresaAtual);
}

void FechaConexaoBanco()
{
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
}

void ReabreConexaoBanco()
{
    try {
        AbreBancoDados();
    } catch (const ErroBanco& e) {
        throw ErroBackup(e.descricao());
    }
}

// The restored database starts with no lock rows but this program's company, taken again.
void ReabreBancoRestaurado()
{
    ReabreConexaoBanco();
    try {
        RecomecaTravasEmpresa(ConexaoBanco, CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        throw ErroBackup(e.descricao());
    }
}

// Before the live file is replaced: no other program may hold it. With the live file open, no
// company may be held (ExigeEmpresasLivres); with a file that could not be opened (damaged), no
// other program may have this data folder open.
void ExigeArquivoLivre(bool vivoAberto)
{
    if (vivoAberto) {
        ExigeEmpresasLivres(ConexaoBanco);
        return;
    }
    if (const QStringList abertas = InstanciasAbertasNestaPasta(); !abertas.isEmpty())
        throw ErroBackup(QStringLiteral("O programa %1 está aberto neste computador. Feche-o "
                                        "antes de restaurar o backup.")
                             .arg(ProgramaDaInstancia(abertas.first())));
}

bool RestauraSQLite(const QString& arquivo, const ConfirmaRestauracao& confirma,
                    const ProgressoBackup& progresso)
{
    // A damaged database never opened: its file is replaced all the same.
    const bool vivoAberto = ConexaoBanco.isOpen();
    const QString vivo = vivoAberto ? ConexaoBanco.databaseName() : ParametrosConfigRede().arquivo;
    if (QFileInfo(arquivo).canonicalFilePath() == QFileInfo(vivo).canonicalFilePath())
        throw ErroBackup(
            QStringLiteral("O arquivo %1 é o próprio banco de dados em uso.").arg(arquivo));
    const QString conferida = vivo + QStringLiteral(".restaurando");
    RemoveArquivoBanco(conferida);
    const auto limpa = qScopeGuard([&] { RemoveArquivoBanco(conferida); });
    if (!QFile::copy(arquivo, conferida))
        throw ErroBackup(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    if (progresso)
        progresso(0, 0);
    const bool verificada = ConfereSomaCopia(arquivo, conferida);
    ConfereCopiaSQLite(conferida, arquivo, verificada);
    ExigeArquivoLivre(vivoAberto);
    if (!confirma(verificada))
        return false;
    // From here until the new file is open no other program opens the file; one that took its
    // lock file before is found by the look that follows.
    const TrocaArquivoBanco troca(vivo);
    if (!troca.obtida())
        throw ErroBackup(QStringLiteral("Outra restauração de cópia de segurança está em andamento "
                                        "neste banco de dados. Aguarde o fim dela e tente de "
                                        "novo."));
    if (progresso)
        progresso(0, 0);
    // A program may have taken a company while the question waited.
    ExigeArquivoLivre(vivoAberto);
    FechaConexaoBanco();
    // The log of a file that no connection could open belongs to the damaged file, never to the
    // copy that replaces it.
    if (!vivoAberto)
        for (const QString& sufixo : {QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(vivo + sufixo);
    // Once the last connection closes, SQLite folds its log into the file and removes it; a log
    // still there means another program has the database open, and replacing it would harm it.
    if (QFile::exists(vivo + QStringLiteral("-wal"))) {
        ReabreConexaoBanco();
        throw ErroBackup(QStringLiteral("O banco de dados está aberto em outro programa do "
                                        "sistema. Feche-o e tente novamente."));
    }
    try {
        RestringeAoUsuario(conferida);
        Renomeia(conferida, vivo);
    } catch (const ErroBackup&) {
        ReabreConexaoBanco();
        throw;
    }
    ReabreBancoRestaurado();
    return true;
}

// The highest migration the archive's versoesesquema records, read from its data as pg_restore
// writes it (COPY's text lines, the version first).
int UltimaVersaoDaCopiaPostgres(const QString& arquivo, const ProgressoBackup& progresso)
{
    const QByteArray dados = RodaFerramentaPostgres(QStringLiteral("pg_restore"),
                                                    {QStringLiteral("--data-only"),
                                                     QStringLiteral("--table=versoesesquema"),
                                                     QStringLiteral("--file=-"), arquivo},
                                                    nullptr, progresso);
    int ultima = 0;
    bool nasLinhas = false;
    for (const QByteArray& linha : dados.split('\n')) {
        if (!nasLinhas) {
            nasLinhas = linha.startsWith("COPY ");
            continue;
        }
        if (linha == "\\.")
            break;
        ultima = std::max(ultima, linha.left(linha.indexOf('\t')).toInt());
    }
    return ultima;
}

bool RestauraPostgres(const QString& arquivo, const ConfirmaRestauracao& confirma,
                      const ProgressoBackup& progresso)
{
    const ParametrosConexao p = ParametrosConfigRede();
    Ferramenta(QStringLiteral("pg_restore"));
    const bool verificada = ConfereSomaCopia(arquivo, arquivo);
    QByteArray lista;
    try {
        lista = RodaFerramentaPostgres(QStringLiteral("pg_restore"),
                                       {QStringLiteral("--list"), arquivo}, nullptr, progresso);
    } catch (const ErroBackup&) {
        throw NaoEhCopia(arquivo);
    }
    static const QRegularExpression tabela(QStringLiteral("^\\d+; \\d+ \\d+ TABLE (\\S+) (\\S+) "),
                                           QRegularExpression::MultilineOption);
    QStringList tabelas;
    for (auto it = tabela.globalMatch(QString::fromUtf8(lista)); it.hasNext();)
        tabelas << it.next().captured(2);
    if (!tabelas.contains(QStringLiteral("versoesesquema")))
        throw NaoEhCopia(arquivo);
    ExigeEsquema(tabelas, Motor::PostgreSQL, arquivo);
    if (const int versao = UltimaVersaoDaCopiaPostgres(arquivo, progresso);
        versao > UltimaVersaoDoEsquema())
        throw CopiaDeVersaoMaisNova(arquivo, versao);
    ExigeEmpresasLivres(ConexaoBanco);
    if (!confirma(verificada))
        return false;
    // A program may have taken a company while the question waited.
    ExigeEmpresasLivres(ConexaoBanco);
    // The copy's company locks belong to the programs of its day: they are not restored, so the
    // only holder of a company until this program writes its row again is the advisory lock it
    // keeps meanwhile.
    static const QRegularExpression travas(
        QStringLiteral("^(\\d+; \\d+ \\d+ TABLE DATA \\S+ controleempresarede )"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QTemporaryDir pastaLista;
    const QString arquivoLista = pastaLista.filePath(QStringLiteral("lista"));
    if (!GravaArquivoDoUsuario(
            arquivoLista,
            QString::fromUtf8(lista).replace(travas, QStringLiteral(";\\1")).toUtf8()))
        throw ErroBackup(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivoLista));
    FechaConexaoBanco();
    try {
        RodaFerramentaPostgres(QStringLiteral("pg_restore"),
                               {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                QStringLiteral("--single-transaction"),
                                QStringLiteral("--exit-on-error"), QStringLiteral("--no-owner"),
                                QStringLiteral("--no-privileges"),
                                QStringLiteral("--use-list=") + arquivoLista, arquivo},
                               &p, progresso);
    } catch (const ErroBackup& e) {
        ReabreConexaoBanco();
        throw ErroBackup(QStringLiteral("O arquivo %1 não pôde ser restaurado; o banco de dados "
                                        "ficou como estava.\r\n%2")
                             .arg(arquivo, e.descricao()));
    }
    ReabreBancoRestaurado();
    return true;
}

} // namespace

QStringList TabelasDoEsquema(Motor motor)
{
    // Tables created, dropped and renamed, in the order the migrations run them.
    static const QRegularExpression comando(
        QStringLiteral("\\b(?:(CREATE|DROP)\\s+TABLE\\s+(?:IF\\s+(?:NOT\\s+)?EXISTS\\s+)?(\\w+)|"
                       "ALTER\\s+TABLE\\s+(?:IF\\s+EXISTS\\s+)?(\\w+)\\s+RENAME\\s+TO\\s+(\\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString outroMotor =
        motor == Motor::SQLite ? QStringLiteral(".postgres.sql") : QStringLiteral(".sqlite.sql");
    QStringList tabelas{QStringLiteral("versoesesquema")};
    const QDir dir(QStringLiteral(":/esquema"));
    for (const QString& nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        if (nome.endsWith(outroMotor))
            continue;
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression comentario(QStringLiteral("--[^\n]*"));
        const QString texto = QString::fromUtf8(f.readAll()).remove(comentario);
        const auto tira = [&tabelas](const QString& tabela) {
            tabelas.removeIf(
                [&](const QString& t) { return t.compare(tabela, Qt::CaseInsensitive) == 0; });
        };
        const auto poe = [&tabelas](const QString& tabela) {
            if (!tabelas.contains(tabela, Qt::CaseInsensitive))
                tabelas << tabela;
        };
        for (auto it = comando.globalMatch(texto); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).isEmpty()) {
                tira(m.captured(3));
                poe(m.captured(4));
            } else if (m.captured(1).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0) {
                poe(m.captured(2));
            } else {
                tira(m.captured(2));
            }
        }
    }
    return tabelas;
}

void ExigeEmpresasLivres(QSqlDatabase db)
{
    const QList<EmpresaEmOutroPC> emUso = EmpresasDeOutrosProgramas(db);
    if (emUso.isEmpty()) {
        // A program of this data folder with no company has the database file open all the same.
        if (MotorDe(db) == Motor::SQLite)
            if (const QStringList abertas = InstanciasAbertasNestaPasta(); !abertas.isEmpty())
                throw ErroBackup(QStringLiteral("O programa %1 está aberto neste computador. "
                                                "Feche-o antes de restaurar o backup.")
                                     .arg(ProgramaDaInstancia(abertas.first())));
        return;
    }
    const EmpresaEmOutroPC& e = emUso.first();
    const QString nome =
        ValorSQL(db, QStringLiteral("SELECT nome_empresa FROM empresas WHERE codigo_empresa = ?"),
                 {e.codEmpresa})
            .toString()
            .trimmed();
    const QString empresa = nome.isEmpty()
                                ? QStringLiteral("de código %1").arg(e.codEmpresa)
                                : QStringLiteral("%1 (código %2)").arg(nome).arg(e.codEmpresa);
    if (e.nomePC.isEmpty())
        throw ErroBackup(QStringLiteral("A empresa %1 está aberta em outro programa. Feche-a "
                                        "nesse programa antes de restaurar o backup.")
                             .arg(empresa));
    if (MesmoPC(e.nomePC, NomeComputador()))
        throw ErroBackup(QStringLiteral("A empresa %1 está aberta em outro programa deste "
                                        "computador. Feche-a nesse programa antes de restaurar o "
                                        "backup.")
                             .arg(empresa));
    throw ErroBackup(QStringLiteral("A empresa %1 está aberta no computador %2. Feche-a nesse "
                                    "computador antes de restaurar o backup.")
                         .arg(empresa, e.nomePC));
}

QString LimpaNomeArquivo(const QString& nome)
{
    QString limpo;
    for (const QChar c : nome)
        limpo += c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c) ? u'_' : c;
    limpo = limpo.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String(".") || limpo == QLatin1String(".."))
        return QStringLiteral("_");
    return limpo;
}

QString NomePastaDiaBackup(const QDate& dia)
{
    return QStringLiteral("Backup Varnel - ") + DiaMesAno(dia);
}

QString NomeCopiaBanco(const QDate& dia, Motor motor)
{
    return QStringLiteral("Varnel Backup ") + DiaMesAno(dia) +
           (motor == Motor::SQLite ? QStringLiteral(".db") : QStringLiteral(".dump"));
}

QString NomePastaFolhaBackup(const QDate& dia)
{
    return QStringLiteral("Backup Pagrix - ") + DiaMesAno(dia);
}

QString ArquivoSomaCopia(const QString& copia)
{
    return copia + QStringLiteral(".sha256");
}

QString CaminhoLivre(const QString& antes, const QString& depois)
{
    QString caminho = antes + depois;
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = antes + u'-' + QString::number(n) + depois;
    return caminho;
}

CopiaFeita CopiaBanco(QSqlDatabase db, const QString& arquivo, const ProgressoBackup& progresso,
                      const DestinoCopia& destino)
{
    CopiaFeita feita{arquivo};
    const QString parcial = arquivo + QStringLiteral(".parcial");
    RemoveArquivoBanco(parcial);
    const auto limpa = qScopeGuard([&] { RemoveArquivoBanco(parcial); });
    if (MotorDe(db) == Motor::SQLite) {
        feita.indicesReconstruidos = CopiaSQLiteConferida(db, parcial, progresso);
        const std::optional<DadosDoUsuario> daCopia = DadosDaCopia(parcial);
        if (!daCopia)
            throw ErroBackup(QStringLiteral("Não foi possível contar os lançamentos, as notas "
                                            "fiscais e as empresas da cópia %1.")
                                 .arg(parcial));
        feita.dados = *daCopia;
    } else {
        CopiaPostgres(db, parcial, progresso);
        feita.dados = ContaDadosDoUsuario(db);
    }
    if (destino)
        feita.arquivo = destino(feita.dados);
    RestringeAoUsuario(parcial);
    const QByteArray soma = Sha256DoArquivo(parcial);
    // The old checksum and counts go first, so that no stop leaves them beside the new copy.
    QFile::remove(ArquivoSomaCopia(feita.arquivo));
    QFile::remove(ArquivoContagemCopia(feita.arquivo));
    Renomeia(parcial, feita.arquivo);
    GravaSomaCopia(feita.arquivo, soma);
    GravaContagemCopia(feita.arquivo, feita.dados);
    return feita;
}

QString NomePastaDiaSeparada(const QDate& dia, const QTime& hora)
{
    return NomePastaDiaBackup(dia) + QStringLiteral(" separado ") +
           hora.toString(QStringLiteral("HH'h'mm'm'ss"));
}

CopiaFeita GeraBackupLocal(QSqlDatabase db, const QString& pasta, const QDate& dia,
                           const QString& raizFolha, const ProgressoBackup& progresso,
                           const ConfirmaSubstituicao& confirma)
{
    const QDir base(pasta);
    if (pasta.isEmpty() || !base.exists())
        throw ErroBackup(QStringLiteral("A pasta %1 não existe.").arg(pasta));
    const QString pastaDia = base.filePath(NomePastaDiaBackup(dia));
    const QString nomeCopia = NomeCopiaBanco(dia, MotorDe(db));
    const QString banco = MotorDe(db) == Motor::SQLite ? db.databaseName() : QString();
    CopiaFeita feita;
    QString pastaFeita = pastaDia;
    SubstituiPasta(pastaDia, [&](const QString& nova) {
        feita = CopiaBanco(db, nova + u'/' + nomeCopia, progresso);
        const QString anterior = pastaDia + u'/' + nomeCopia;
        if (!QFileInfo::exists(anterior))
            return pastaDia;
        const ComparacaoCopia c = ComparaComCopia(
            feita.dados, anterior, banco,
            CaminhoLivre(base.filePath(NomePastaDiaSeparada(dia, QTime::currentTime())), {}));
        if (!c.cobre() && !(confirma && confirma(c)))
            pastaFeita = c.separada;
        return pastaFeita;
    });
    for (const QString& folha : {QStringLiteral("Pagrix"), QStringLiteral("Pagrix10")}) {
        const QString origem = QDir(raizFolha).filePath(folha);
        if (raizFolha.isEmpty() || !QFileInfo(origem).isDir())
            continue;
        const QString pastaFolha = base.filePath(NomePastaFolhaBackup(dia));
        SubstituiPasta(pastaFolha, [&](const QString& nova) {
            CopiaPasta(origem, nova + u'/' + folha);
            const QString marca = nova + u'/' + MarcaPastaFolha;
            if (!GravaArquivoDoUsuario(marca, {}))
                throw ErroBackup(QStringLiteral("Não foi possível criar %1.").arg(marca));
            return pastaFolha;
        });
    }
    feita.arquivo = pastaFeita + u'/' + nomeCopia;
    return feita;
}

QString PastaRaizFolha()
{
    return LeIni(QStringLiteral("PROGRAMAS"), QStringLiteral("RaizFolha"),
                 CaminhoDados(QStringLiteral("quillon.ini")));
}

QString RestauraPastaFolha(const QString& marcador, const QString& raizFolha)
{
    for (const QString& folha : {QStringLiteral("Pagrix10"), QStringLiteral("Pagrix")}) {
        const QString alvo = QDir(raizFolha).filePath(folha);
        if (raizFolha.isEmpty() || !QFileInfo(alvo).isDir())
            continue;
        const QString origem = QFileInfo(marcador).dir().filePath(folha);
        if (!QFileInfo(origem).isDir())
            throw ErroBackup(QStringLiteral("A cópia %1 não foi encontrada.").arg(origem));
        CopiaPasta(origem, alvo);
        return alvo;
    }
    return {};
}

QString NomeArquivoRemoto(const QString& identificacao, const QDate& dia)
{
    return LimpaNomeArquivo(identificacao) + u' ' + dia.toString(QStringLiteral("dd-MM-yyyy"));
}

EnvioBackup EnviaBackupFTP(QSqlDatabase db, const ServicoFTP& servico, const QDate& dia,
                           const OpcoesTransferencia& opcoes)
{
    EnvioBackup r;
    if (servico.servidor.trimmed().isEmpty() || servico.usuario.isEmpty() ||
        servico.identificacao.trimmed().isEmpty()) {
        r.falha = FalhaRede::Configuracao;
        r.erro = QStringLiteral("servidor, usuário ou identificação da instalação não configurado");
        return r;
    }
    const QString pasta = CaminhoDados(QStringLiteral("temporario"));
    const QString copia = pasta + u'/' + NomeCopiaBanco(dia, MotorDe(db));
    const auto limpa = qScopeGuard([&] {
        QFile::remove(copia);
        QFile::remove(ArquivoSomaCopia(copia));
        QFile::remove(ArquivoContagemCopia(copia));
    });
    try {
        if (!CriaPastaDoUsuario(pasta))
            throw ErroBackup(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));
        r.indicesReconstruidos = CopiaBanco(db, copia).indicesReconstruidos;
    } catch (const ErroBackup& e) {
        r.falha = FalhaRede::ArquivoLocal;
        r.erro = e.descricao();
        return r;
    }
    static_cast<ResultadoRede&>(r) =
        EnviaArquivoFTP(servico, copia, NomeArquivoRemoto(servico.identificacao, dia), opcoes);
    return r;
}

bool RestauraCopiaBanco(const QString& arquivo, const ConfirmaRestauracao& confirma,
                        const ProgressoBackup& progresso)
{
    if (!QFileInfo(arquivo).isFile())
        throw ErroBackup(QStringLiteral("O arquivo %1 não existe.").arg(arquivo));
    // Without its connection (a damaged file that could not be opened) the engine is the set one.
    const Motor motor =
        ConexaoBanco.isOpen() ? MotorDe(ConexaoBanco) : ParametrosConfigRede().motor;
    if (motor == Motor::SQLite)
        return RestauraSQLite(arquivo, confirma, progresso);
    return RestauraPostgres(arquivo, confirma, progresso);
}
