/*
 * Counts the user's rows in a database or in a copy and judges whether a new copy may take an
 * older one's place. ComparaComCopia gathers the two sides: the counts it is given, those
 * DadosDaCopia finds for the old copy, and the time of a later recovery. cobre and motivo then
 * work on that result alone, without reading files again. The kinds go by index 0, 1, 2, and that
 * order must be the same in Chaves, Campo, Valor, Quantidade and the columns of Conta's SELECT.
 */
#include "DadosDaCopia.h"

#include "BackupBanco.h"
#include "core/config/ArquivosDoUsuario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

namespace {

const QString NomeConexaoContagem = QStringLiteral("contagem_copia");
// RecuperaBancoDanificado puts this same mark in the name of the file it sets aside; with a
// different one UltimaRecuperacao would find no recovery.
const QString MarcaDanificado = QStringLiteral(".danificado-");

// These are the keys of the counts file. With a key renamed, LeContagem would take the files
// already written as incomplete.
const char* const Chaves[] = {"lancamentos", "notas", "empresas"};

qint64* Campo(DadosDoUsuario& d, int i)
{
    return i == 0 ? &d.lancamentos : i == 1 ? &d.notas : &d.empresas;
}

qint64 Valor(const DadosDoUsuario& d, int i)
{
    return i == 0 ? d.lancamentos : i == 1 ? d.notas : d.empresas;
}

// Only 1 takes the singular, so zero gives "0 lançamentos"; the Brazilian locale groups thousands,
// 2760 as "2.760".
QString Quantos(qint64 n, const char* um, const char* varios)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n) + u' ' +
           QString::fromUtf8(n == 1 ? um : varios);
}

QString Quantidade(const DadosDoUsuario& d, int i)
{
    switch (i) {
    case 0:
        return Quantos(d.lancamentos, "lançamento", "lançamentos");
    case 1:
        return Quantos(d.notas, "nota fiscal", "notas fiscais");
    default:
        return Quantos(d.empresas, "empresa", "empresas");
    }
}

// "a", "a e b", "a, b e c".
QString Lista(const QStringList& itens)
{
    QString lista;
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (i > 0)
            lista += i + 1 < itens.size() ? QStringLiteral(", ") : QStringLiteral(" e ");
        lista += itens[i];
    }
    return lista;
}

std::optional<DadosDoUsuario> Conta(QSqlDatabase db)
{
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery q(db);
    // One statement reads the three counts from the same state of the database. If one of the
    // tables is missing the statement fails, and the result is empty rather than partly filled.
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM lancamentos), (SELECT COUNT(*) FROM "
                               "CLFNotasFiscais), (SELECT COUNT(*) FROM empresas)")) ||
        !q.next())
        return std::nullopt;
    DadosDoUsuario d;
    for (int i = 0; i < 3; ++i)
        *Campo(d, i) = q.value(i).toLongLong();
    return d;
}

std::optional<DadosDoUsuario> LeContagem(const QString& copia)
{
    QFile f(ArquivoContagemCopia(copia));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    DadosDoUsuario d;
    // One bit for each key found: 1, 2 and 4, together 7. A file cut short after two keys ends at
    // 3 and gives nothing, so a missing count is never taken for zero. Lines that are not
    // "key=number" and unknown keys are passed over, and a repeated key keeps its last number.
    int lidos = 0;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> partes = linha.trimmed().split('=');
        bool ok = false;
        const qint64 n = partes.value(1).toLongLong(&ok);
        for (int i = 0; ok && partes.size() == 2 && i < 3; ++i)
            if (partes[0] == Chaves[i]) {
                *Campo(d, i) = n;
                lidos |= 1 << i;
            }
    }
    return lidos == 7 ? std::optional(d) : std::nullopt;
}

// An SQLite copy opened read-only as an unchanging file: nothing is written beside it.
std::optional<DadosDoUsuario> ContaArquivoSQLite(const QString& copia)
{
    QFile f(copia);
    // The first bytes are checked before SQLite is involved, so a file of another kind, such as a
    // PostgreSQL archive, ends here with no counts.
    if (!f.open(QIODevice::ReadOnly) ||
        !f.read(16).startsWith(QByteArrayLiteral("SQLite format 3")))
        return std::nullopt;
    f.close();
    // Declared before the inner block, so it runs after db is gone: Qt wants no handle left on a
    // connection when it is removed. It also covers a failed open.
    const auto fecha = qScopeGuard([] {
        QSqlDatabase::database(NomeConexaoContagem, false).close();
        QSqlDatabase::removeDatabase(NomeConexaoContagem);
    });
    std::optional<DadosDoUsuario> d;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeConexaoContagem);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        // The path goes as an encoded file URI, so that a space, "#" or "?" in a folder's name is
        // not read as part of the URI's syntax and "?immutable=1" stays its only parameter.
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(copia).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?immutable=1"));
        if (db.open())
            d = Conta(db);
    }
    return d;
}

} // namespace

DadosDoUsuario ContaDadosDoUsuario(QSqlDatabase db)
{
    const std::optional<DadosDoUsuario> d = Conta(db);
    if (!d)
        throw ErroBackup(QStringLiteral("Não foi possível contar os lançamentos, as notas fiscais "
                                        "e as empresas do banco de dados."));
    return *d;
}

QString TextoDados(const DadosDoUsuario& dados)
{
    return Lista({Quantidade(dados, 0), Quantidade(dados, 1), Quantidade(dados, 2)});
}

QString ArquivoContagemCopia(const QString& copia)
{
    return copia + QStringLiteral(".contagem");
}

void GravaContagemCopia(const QString& copia, const DadosDoUsuario& dados)
{
    QByteArray texto;
    for (int i = 0; i < 3; ++i)
        texto += QByteArray(Chaves[i]) + '=' + QByteArray::number(Valor(dados, i)) + '\n';
    if (!GravaArquivoDoUsuario(ArquivoContagemCopia(copia), texto))
        throw ErroBackup(
            QStringLiteral("Não foi possível gravar %1.").arg(ArquivoContagemCopia(copia)));
}

std::optional<DadosDoUsuario> DadosDaCopia(const QString& copia)
{
    // A complete counts file settles it and the copy itself is not opened.
    if (std::optional<DadosDoUsuario> d = LeContagem(copia))
        return d;
    return ContaArquivoSQLite(copia);
}

QDateTime UltimaRecuperacao(const QString& banco)
{
    const QFileInfo vivo(banco);
    const QString prefixo = vivo.fileName() + MarcaDanificado;
    QDateTime ultima;
    // The filter also finds the "-wal" and "-shm" files kept with a damaged one. They do no harm:
    // the 15 characters after the mark, "20251216-143015", give the same time.
    for (const QString& nome : vivo.dir().entryList({prefixo + u'*'}, QDir::Files)) {
        // The recovery's name carries its time as yyyyMMdd-HHmmss, 15 characters.
        const QDateTime quando =
            QDateTime::fromString(nome.mid(prefixo.size(), 15), QStringLiteral("yyyyMMdd-HHmmss"));
        if (quando.isValid() && (ultima.isNull() || quando > ultima))
            ultima = quando;
    }
    return ultima;
}

bool ComparacaoCopia::cobre() const
{
    if (!anterior || recuperacao.isValid())
        return false;
    // One smaller count is enough to refuse: 2760 entries against 3000 do not cover the old copy
    // even if the notes grew. Equal counts do cover it.
    for (int i = 0; i < 3; ++i)
        if (Valor(nova, i) < Valor(*anterior, i))
            return false;
    return true;
}

QString ComparacaoCopia::motivo(const QString& quem) const
{
    // Follows the same tests as cobre, so the text is empty exactly when cobre is true. A recovery
    // and smaller counts can both apply and are then joined by "; ".
    QStringList motivos;
    if (recuperacao.isValid())
        motivos << QStringLiteral("o banco de dados foi recuperado de um arquivo danificado em %1, "
                                  "mais tarde que %2")
                       .arg(recuperacao.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm")), quem);
    if (!anterior) {
        motivos << QStringLiteral("não foi possível saber quantos lançamentos, notas fiscais e "
                                  "empresas tem %1")
                       .arg(quem);
    } else {
        // Only the kinds that shrank are named, the same ones in both lists.
        QStringList atual, antes;
        for (int i = 0; i < 3; ++i)
            if (Valor(nova, i) < Valor(*anterior, i)) {
                atual << Quantidade(nova, i);
                antes << Quantidade(*anterior, i);
            }
        if (!atual.isEmpty())
            motivos << QStringLiteral("o banco de dados atual tem %1, e %2 %3")
                           .arg(Lista(atual), quem, Lista(antes));
    }
    return motivos.join(QStringLiteral("; "));
}

ComparacaoCopia ComparaComCopia(const DadosDoUsuario& nova, const QString& copia,
                                const QString& banco, const QString& separada)
{
    ComparacaoCopia c;
    c.copia = copia;
    c.separada = separada;
    c.nova = nova;
    c.anterior = DadosDaCopia(copia);
    if (!banco.isEmpty()) {
        // The name tells the second; a recovery within the copy's second counts as after it.
        const QDateTime feita = QFileInfo(copia).lastModified();
        const QDateTime recuperacao = UltimaRecuperacao(banco);
        // A recovery named 14:30:15 against a copy modified at 14:30:15.400: 14:30:16 is later, so
        // it counts. Against a copy of 14:30:16.000 it does not.
        if (recuperacao.isValid() && recuperacao.addSecs(1) > feita)
            c.recuperacao = recuperacao;
    }
    return c;
}
