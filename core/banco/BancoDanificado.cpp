/*
 * Detects damage in a database, words it for the user and mends what can be rebuilt from the data.
 * The checks grow in cost: the header alone, then quick_check over the pages, then integrity_check
 * with the indexes compared to their tables. Engine errors pass through TextoErroMotor, which
 * keeps the server's damage codes in the text so that MotorRelataDano can recognise them later.
 * Damage ends in ErroBancoDanificado, whose message names the newest daily copy and, where it
 * applies, the recovery; damage limited to indexes goes to ReconstroiIndices instead.
 */
#include "BancoDanificado.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "Transacao.h"
#include "core/backup/CopiasDiarias.h"
#include "core/config/Pastas.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <cstring>
#include <sqlite3.h>

// One pass over the folder keeps the best candidate of each kind, and the two are compared only at
// the end, so the order of the listing does not matter between kinds.
QString UltimaCopiaDiaria(QDate* diaDaCopia)
{
    const QDir pasta(CaminhoDados(QStringLiteral("Backup")));
    // The best of each kind: a day's first or final copy (the final one of the same day first),
    // and a copy kept apart (the latest made of the newest day).
    QString geracao, separada;
    QDate diaGeracao, diaSeparada;
    QDateTime feitaSeparada;
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        const std::optional<CopiaDiariaLida> c = LeNomeCopiaDiaria(nome);
        // A name that does not parse as a daily copy, or a copy without its .sha256 file beside
        // it, is passed over.
        if (!c || !QFileInfo::exists(pasta.filePath(nome) + QStringLiteral(".sha256")))
            continue;
        if (c->geracao == GeracaoCopia::Separada) {
            const QDateTime feita = QFileInfo(pasta.filePath(nome)).lastModified();
            if (separada.isEmpty() || c->dia > diaSeparada ||
                (c->dia == diaSeparada && feita > feitaSeparada)) {
                separada = pasta.filePath(nome);
                diaSeparada = c->dia;
                feitaSeparada = feita;
            }
        } else if (geracao.isEmpty() || c->dia > diaGeracao ||
                   (c->dia == diaGeracao && c->geracao == GeracaoCopia::Final)) {
            // For one day, a final copy replaces a first one, but a first never replaces a final,
            // because its day is not later. The result is the same whichever is listed first.
            geracao = pasta.filePath(nome);
            diaGeracao = c->dia;
        }
    }
    // A tie of days goes to the first or final copy: with both kinds on day 12 that one wins,
    // while a copy kept apart on day 12 beats a final copy of day 10.
    const bool daGeracao = !geracao.isEmpty() && (separada.isEmpty() || diaGeracao >= diaSeparada);
    // With no copy found this writes a null date, so callers test the returned path before using
    // the day.
    if (diaDaCopia)
        *diaDaCopia = daGeracao ? diaGeracao : diaSeparada;
    return daGeracao ? geracao : separada;
}

QString TextoRestaureUltimaCopia()
{
    const QString restaura =
        QStringLiteral("Restaure a última cópia de segurança boa: no Quillon, clique em \"Backup - "
                       "Gerar/Restaurar\", depois em \"Restaurar Backup\", e escolha ");
    QDate dia;
    const QString copia = UltimaCopiaDiaria(&dia);
    if (copia.isEmpty())
        return restaura +
               QStringLiteral("o arquivo da cópia (\"Varnel Backup\" e o dia em que foi feita).");
    return restaura +
           QStringLiteral("a cópia %1, feita em %2, ou uma cópia sua mais recente.")
               .arg(QDir::toNativeSeparators(copia), dia.toString(QStringLiteral("dd/MM/yyyy")));
}

namespace {

// The restore advice is given in both cases; the recovery sentence is added only for SQLite and
// only when the caller offers it.
QString CaminhoParaFrente(Motor motor, OfertaRecuperacao oferta)
{
    if (motor != Motor::SQLite || oferta == OfertaRecuperacao::Nenhuma)
        return TextoRestaureUltimaCopia();
    return TextoRestaureUltimaCopia() +
           QStringLiteral(" Ou recupere o que ainda pode ser lido do arquivo: o Quillon oferece "
                          "a recuperação ao ser aberto.");
}

// The first 100 bytes of the file and its size, read through the engine's own file layer; false
// when the file cannot be opened. A handle of the program's own, opened and closed while a
// connection of this process has the file, would drop every lock the process holds on it (the
// system's record locks belong to the process and go with the close of any of its handles), and
// another program closing the database would then remove the log this one still writes to. The
// engine's layer keeps such a handle open until its connections let the file go.
bool LeInicioDoArquivo(const QString& arquivo, QByteArray& inicio, qint64& tamanho)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        return false;
    const QByteArray caminho = QFile::encodeName(QFileInfo(arquivo).absoluteFilePath());
    // SQLite's file layer may look for URI parameters stored behind the name, so it needs a name
    // built by this function; a plain C string has no such data after its end.
    sqlite3_filename nome = sqlite3_create_filename(caminho.constData(), "", "", 0, nullptr);
    // Each layer extends sqlite3_file with fields of its own, so the size must come from the layer
    // and not from sizeof.
    auto* f = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    const auto libera = qScopeGuard([&] {
        if (f && f->pMethods)
            f->pMethods->xClose(f);
        sqlite3_free(f);
        sqlite3_free_filename(nome);
    });
    if (!nome || !f)
        return false;
    // Clears pMethods before xOpen. The layer sets it when there is something to close, and after
    // a failed open a set pMethods still calls for xClose.
    std::memset(f, 0, size_t(vfs->szOsFile));
    int aberto = 0;
    // Opened read-only and without the create flag, so looking at a missing file fails instead of
    // making it.
    if (vfs->xOpen(vfs, nome, f, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &aberto) !=
            SQLITE_OK ||
        !f->pMethods)
        return false;
    sqlite3_int64 bytes = 0;
    if (f->pMethods->xFileSize(f, &bytes) != SQLITE_OK)
        return false;
    tamanho = bytes;
    inicio = QByteArray(100, '\0');
    const int lido = f->pMethods->xRead(f, inicio.data(), 100, 0);
    // A short read is not a failure here: SQLite fills the rest of the buffer with zeros, and the
    // cut leaves just the real bytes. A file of 40 bytes gives 40, which the caller can tell from
    // a full header.
    if (lido == SQLITE_IOERR_SHORT_READ)
        inicio.truncate(qMin<qint64>(bytes, 100));
    else if (lido != SQLITE_OK)
        return false;
    return true;
}

} // namespace

QString DanoNoCabecalhoSQLite(const QString& arquivo)
{
    QByteArray cabecalho;
    qint64 tamanho = 0;
    // A file that cannot be read and one of zero bytes both give an empty text: neither is
    // evidence of damage.
    if (!LeInicioDoArquivo(arquivo, cabecalho, tamanho) || tamanho == 0)
        return {};
    // The signature is 16 bytes long with its closing zero, which QByteArrayLiteral keeps as part
    // of the data.
    if (cabecalho.size() < 100 || !cabecalho.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return DanoNoInicio;
    // SQLite stores header numbers big-endian. The page size field has 16 bits, so 65536 does not
    // fit and is written as 1.
    const auto* b = reinterpret_cast<const uchar*>(cabecalho.constData());
    const quint32 tamanhoPagina =
        qFromBigEndian<quint16>(b + 16) == 1 ? 65536u : qFromBigEndian<quint16>(b + 16);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992 and is refused.
    if (tamanhoPagina < 512 || (tamanhoPagina & (tamanhoPagina - 1)) != 0)
        return DanoNoInicio;
    // The page count is the header's own only when written by the same change as the header.
    const quint32 paginas = qFromBigEndian<quint32>(b + 28);
    // When the two counters differ, or the count is zero, the page count cannot be relied on and
    // the file's length is not judged.
    if (qFromBigEndian<quint32>(b + 92) != qFromBigEndian<quint32>(b + 24) || paginas == 0)
        return {};
    // Widened before multiplying: 2,000,000 pages of 4096 bytes make 8,192,000,000, beyond 32
    // bits.
    const qint64 esperado = qint64(paginas) * tamanhoPagina;
    // Only a file that is too short counts as damaged. Ten pages of 4096 bytes need 40,960 bytes,
    // so 40,000 is reported and 45,000 passes.
    if (tamanho < esperado)
        return QStringLiteral("o arquivo termina antes do fim: tem %L1 bytes, e as suas páginas "
                              "somam %L2 bytes")
            .arg(tamanho)
            .arg(esperado);
    return {};
}

// The server's codes are matched with their parentheses, exactly as TextoErroMotor appends them. A
// change to that format has to be made in both places.
bool MotorRelataDano(const QString& erroMotor)
{
    return erroMotor.contains(QLatin1String("database disk image is malformed")) ||
           erroMotor.contains(QLatin1String("file is not a database")) ||
           erroMotor.contains(QLatin1String("(XX001)")) ||
           erroMotor.contains(QLatin1String("(XX002)"));
}

QString TextoArquivoDanificado(const QString& arquivo, const QString& dano,
                               OfertaRecuperacao oferta)
{
    // Nothing of a file whose start is gone can be read: no recovery is offered for it.
    if (dano == DanoNoInicio)
        oferta = OfertaRecuperacao::Nenhuma;
    return QStringLiteral("O banco de dados %1 está danificado: %2.\n\n")
               .arg(QDir::toNativeSeparators(arquivo), dano) +
           CaminhoParaFrente(Motor::SQLite, oferta);
}

QString TextoBancoDanificado(const QSqlDatabase& db, const QString& dano, OfertaRecuperacao oferta)
{
    // For SQLite the connection's database name is the file path, which is what the file version
    // of the message expects.
    if (MotorDe(db) == Motor::SQLite)
        return TextoArquivoDanificado(db.databaseName(), dano, oferta);
    return QStringLiteral("O banco de dados %1 do servidor %2 está danificado: %3.\n\nPeça ao "
                          "responsável pelo servidor que verifique o disco dele. ")
               .arg(db.databaseName(), db.hostName(), dano) +
           CaminhoParaFrente(Motor::PostgreSQL, OfertaRecuperacao::Nenhuma);
}

// Only the two damage codes are appended; with any other state the text comes back unchanged.
QString TextoErroMotor(const QString& texto, const QString& estado)
{
    if (estado == QLatin1String("XX001") || estado == QLatin1String("XX002"))
        return texto + QStringLiteral(" (%1)").arg(estado);
    return texto;
}

QString TextoErroMotor(const QSqlError& erro)
{
    return TextoErroMotor(erro.text(), erro.nativeErrorCode());
}

// The more specific reports are tested first, and what remains is SQLite's malformed image. The
// first case passes DanoNoInicio itself, which makes TextoArquivoDanificado withdraw the recovery
// offer.
QString DescricaoErroBanco(const QSqlDatabase& db, const QString& sql, const QString& erroMotor)
{
    if (!MotorRelataDano(erroMotor))
        return DescricaoErroSQL(sql, erroMotor);
    if (erroMotor.contains(QLatin1String("file is not a database")))
        return TextoBancoDanificado(db, DanoNoInicio);
    if (erroMotor.contains(QLatin1String("(XX002)")))
        return TextoBancoDanificado(db,
                                    QStringLiteral("o servidor encontrou um índice corrompido"));
    if (erroMotor.contains(QLatin1String("(XX001)")))
        return TextoBancoDanificado(db, QStringLiteral("o servidor encontrou dados corrompidos"));
    return TextoBancoDanificado(db, QStringLiteral("páginas do arquivo estão corrompidas"));
}

QString Problemas(int quantos)
{
    return quantos == 1 ? QStringLiteral("1 problema")
                        : QStringLiteral("%1 problemas").arg(quantos);
}

namespace {

// The engine's failure of a check, told as damage when the engine reports damage.
[[noreturn]] void FalhaDaConferencia(QSqlDatabase db, const QString& pragma, const QSqlError& e)
{
    const QString erro = TextoErroMotor(e);
    // The exception type matters as well as the text: OfertaAoAbrir catches ErroBancoDanificado
    // and lets a plain ErroBanco go on to its caller.
    if (MotorRelataDano(erro))
        throw ErroBancoDanificado(DescricaoErroBanco(db, pragma, erro));
    throw ErroBanco(DescricaoErroBanco(db, pragma, erro));
}

QStringList ProblemasDoPragma(QSqlDatabase db, const QString& pragma)
{
    QSqlQuery q(db);
    if (!q.exec(pragma))
        FalhaDaConferencia(db, pragma, q.lastError());
    QStringList problemas;
    while (q.next())
        if (q.value(0).toString() != QLatin1String("ok"))
            problemas << q.value(0).toString();
    return problemas;
}

} // namespace

// Runs the quick check afresh. It does not compare index contents with the tables, so a file whose
// only fault is an index out of step yields Nenhuma. An engine that stops on damage counts the
// same as a list of problems.
OfertaRecuperacao OfertaAoAbrir(QSqlDatabase db)
{
    try {
        return ProblemasDoPragma(db, QStringLiteral("PRAGMA quick_check")).isEmpty()
                   ? OfertaRecuperacao::Nenhuma
                   : OfertaRecuperacao::AoAbrir;
    } catch (const ErroBancoDanificado&) {
        return OfertaRecuperacao::AoAbrir;
    }
}

namespace {

// The offer is worked out before the throw, at the cost of another quick check, so that the
// message promises a recovery only when that check fails.
[[noreturn]] void RecusaDanificado(QSqlDatabase db, const QString& dano)
{
    throw ErroBancoDanificado(TextoBancoDanificado(db, dano, OfertaAoAbrir(db)));
}

} // namespace

void ConfereBancoSQLite(QSqlDatabase db)
{
    // The default offer is enough here: the quick check that has just failed is the one
    // OfertaAoAbrir would run.
    if (const QStringList p = ProblemasDoPragma(db, QStringLiteral("PRAGMA quick_check"));
        !p.isEmpty())
        throw ErroBancoDanificado(TextoBancoDanificado(
            db, QStringLiteral("a verificação encontrou %1 nas páginas do arquivo")
                    .arg(Problemas(int(p.size())))));
}

// Given no limit, SQLite stops this check after 100 errors, so a count built from the list does
// not measure all the damage in a badly hurt file.
QStringList ProblemasDoArquivo(QSqlDatabase db)
{
    return ProblemasDoPragma(db, QStringLiteral("PRAGMA integrity_check"));
}

// One line of another kind turns the answer to false. "row 5 missing from index x" with "wrong #
// of entries in index x" gives true; adding "non-unique entry in index x" gives false. An empty
// list is also false, since there is nothing to rebuild.
bool SoIndicesDanificados(const QStringList& problemas)
{
    static const QRegularExpression indice(
        QStringLiteral("^(row \\d+ missing from index \\S+|wrong # of entries in index \\S+)$"));
    if (problemas.isEmpty())
        return false;
    for (const QString& p : problemas)
        if (!indice.match(p).hasMatch())
            return false;
    return true;
}

void ReconstroiIndices(QSqlDatabase db)
{
    {
        // The block ends the transaction before the second check, which therefore reads the
        // rebuilt indexes as committed.
        Transacao reconstrucao(db);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("REINDEX"))) {
            const QString erro = TextoErroMotor(q.lastError());
            // Both refusals throw, so a failed REINDEX leaves the block without reaching confirma.
            if (MotorRelataDano(erro))
                RecusaDanificado(db, QStringLiteral("páginas do arquivo estão corrompidas"));
            // Rows that repeat a unique key the damaged index let in: no rebuild holds them.
            RecusaDanificado(db, QStringLiteral("os índices estão danificados e não puderam ser "
                                                "reconstruídos"));
        }
        reconstrucao.confirma();
    }
    // A rebuild that ran without error is not taken as proof: the full check has to come back
    // empty before the method returns.
    if (const QStringList p = ProblemasDoArquivo(db); !p.isEmpty())
        RecusaDanificado(
            db, QStringLiteral("depois da reconstrução dos índices, a verificação ainda encontrou "
                               "%1 nas páginas, linhas e índices")
                    .arg(Problemas(int(p.size()))));
}

QString TextoIndicesReconstruidos(const QSqlDatabase& db)
{
    return QStringLiteral("Os índices do banco de dados %1 estavam danificados e foram "
                          "reconstruídos a partir dos dados; o arquivo foi conferido inteiro "
                          "de novo e está sem danos.")
        .arg(QDir::toNativeSeparators(db.databaseName()));
}

// False covers both a server database, which is not checked here, and a file found whole. Damage
// beyond the indexes is refused before any rebuild, so REINDEX runs only when the index messages
// are the whole list.
bool ConfereBancoInteiro(QSqlDatabase db)
{
    if (MotorDe(db) != Motor::SQLite)
        return false;
    const QStringList problemas = ProblemasDoArquivo(db);
    if (problemas.isEmpty())
        return false;
    if (!SoIndicesDanificados(problemas))
        RecusaDanificado(db, QStringLiteral("a verificação encontrou %1 nas páginas do arquivo")
                                 .arg(Problemas(int(problemas.size()))));
    ReconstroiIndices(db);
    return true;
}
