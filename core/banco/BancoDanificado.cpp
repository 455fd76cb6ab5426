#include "BancoDanificado.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "Transacao.h"
#include "core/config/Pastas.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

namespace {

// The copies of the day the launcher keeps in the data folder: "dd-MM-yyyy.Backup".
const QString FormatoDiaCopia = QStringLiteral("dd-MM-yyyy");
const QString SufixoCopiaDiaria = QStringLiteral(".Backup");

} // namespace

QString UltimaCopiaDiaria(QDate* diaDaCopia)
{
    const QDir pasta(CaminhoDados(QStringLiteral("Backup")));
    QString ultima;
    QDate dia;
    for (const QString& nome :
         pasta.entryList({QStringLiteral("*") + SufixoCopiaDiaria}, QDir::Files)) {
        const QDate d = QDate::fromString(nome.chopped(SufixoCopiaDiaria.size()), FormatoDiaCopia);
        if (d.isValid() && (ultima.isEmpty() || d > dia) &&
            QFileInfo::exists(pasta.filePath(nome) + QStringLiteral(".sha256"))) {
            ultima = pasta.filePath(nome);
            dia = d;
        }
    }
    if (diaDaCopia)
        *diaDaCopia = dia;
    return ultima;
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

QString CaminhoParaFrente(Motor motor, OfertaRecuperacao oferta)
{
    if (motor != Motor::SQLite || oferta == OfertaRecuperacao::Nenhuma)
        return TextoRestaureUltimaCopia();
    return TextoRestaureUltimaCopia() +
           QStringLiteral(" Ou recupere o que ainda pode ser lido do arquivo: o Quillon oferece "
                          "a recuperação ao ser aberto.");
}

} // namespace

QString DanoNoCabecalhoSQLite(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return {};
    const QByteArray cabecalho = f.read(100);
    if (cabecalho.size() < 100 || !cabecalho.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return DanoNoInicio;
    const auto* b = reinterpret_cast<const uchar*>(cabecalho.constData());
    const quint32 tamanhoPagina =
        qFromBigEndian<quint16>(b + 16) == 1 ? 65536u : qFromBigEndian<quint16>(b + 16);
    if (tamanhoPagina < 512 || (tamanhoPagina & (tamanhoPagina - 1)) != 0)
        return DanoNoInicio;
    // The page count is the header's own only when written by the same change as the header.
    const quint32 paginas = qFromBigEndian<quint32>(b + 28);
    if (qFromBigEndian<quint32>(b + 92) != qFromBigEndian<quint32>(b + 24) || paginas == 0)
        return {};
    const qint64 esperado = qint64(paginas) * tamanhoPagina;
    if (f.size() < esperado)
        return QStringLiteral("o arquivo termina antes do fim: tem %L1 bytes, e as suas páginas "
                              "somam %L2 bytes")
            .arg(f.size())
            .arg(esperado);
    return {};
}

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
    if (MotorDe(db) == Motor::SQLite)
        return TextoArquivoDanificado(db.databaseName(), dano, oferta);
    return QStringLiteral("O banco de dados %1 do servidor %2 está danificado: %3.\n\nPeça ao "
                          "responsável pelo servidor que verifique o disco dele. ")
               .arg(db.databaseName(), db.hostName(), dano) +
           CaminhoParaFrente(Motor::PostgreSQL, OfertaRecuperacao::Nenhuma);
}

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

[[noreturn]] void RecusaDanificado(QSqlDatabase db, const QString& dano)
{
    throw ErroBancoDanificado(TextoBancoDanificado(db, dano, OfertaAoAbrir(db)));
}

} // namespace

void ConfereBancoSQLite(QSqlDatabase db)
{
    if (const QStringList p = ProblemasDoPragma(db, QStringLiteral("PRAGMA quick_check"));
        !p.isEmpty())
        throw ErroBancoDanificado(TextoBancoDanificado(
            db, QStringLiteral("a verificação encontrou %1 nas páginas do arquivo")
                    .arg(Problemas(int(p.size())))));
}

QStringList ProblemasDoArquivo(QSqlDatabase db)
{
    return ProblemasDoPragma(db, QStringLiteral("PRAGMA integrity_check"));
}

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
        Transacao reconstrucao(db);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("REINDEX"))) {
            const QString erro = TextoErroMotor(q.lastError());
            if (MotorRelataDano(erro))
                RecusaDanificado(db, QStringLiteral("páginas do arquivo estão corrompidas"));
            // Rows that repeat a unique key the damaged index let in: no rebuild holds them.
            RecusaDanificado(db, QStringLiteral("os índices estão danificados e não puderam ser "
                                                "reconstruídos"));
        }
        reconstrucao.confirma();
    }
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
