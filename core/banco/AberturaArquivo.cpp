/*
 * Decides whether a database file may be opened or made, and words the refusal when it may not.
 * ImpedimentoDoArquivo asks the file system, while ExigeBancoDaPasta looks for traces of earlier
 * work before a missing or empty file is replaced. The user's consent travels through a
 * mutex-guarded set in memory: AceitaBancoNovo puts a path in, and the next ExigeBancoDaPasta for
 * that path takes it out, so the consent must come before the open it is meant for.
 */
#include "AberturaArquivo.h"

#include "BancoDanificado.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

using namespace Qt::StringLiterals;

// The tests run from the outside in, and the first that fails gives the reason. A file that does
// not exist yet passes the middle tests, so only its folder's rights decide.
QString ImpedimentoDoArquivo(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    const QFileInfo pasta(info.absolutePath());
    const QString nomePasta = QDir::toNativeSeparators(pasta.absoluteFilePath());
    if (!pasta.isDir())
        return u"a pasta %1 não existe"_s.arg(nomePasta);
    if (info.isDir())
        return u"no lugar do arquivo há uma pasta com o mesmo nome; mova ou renomeie essa pasta"_s;
    // Without the exists test, a missing file would be told as a lack of permission, since Qt
    // reports it as neither readable nor writable.
    if (info.exists() && (!info.isReadable() || !info.isWritable()))
        return u"não há permissão para ler e gravar o arquivo"_s;
    // The engine writes its log and its shared index beside the file (-wal, -shm).
    if (!pasta.isWritable())
        return u"não há permissão para gravar na pasta %1, onde o banco de dados mantém os seus "
               "arquivos de controle ao lado do arquivo"_s.arg(nomePasta);
    return {};
}

// Neither text contains the other, so both are searched for.
bool MotorDizBloqueado(const QString& erroMotor)
{
    return erroMotor.contains(u"database is locked"_s) ||
           erroMotor.contains(u"database table is locked"_s);
}

QString TextoAberturaRecusada(const QString& arquivo, const QString& motivo,
                              const QString& erroMotor)
{
    // Both values go into a single arg call, which fills the places in one pass: a path that
    // itself contains "%2" is not altered by the reason.
    QString texto = u"Não foi possível abrir o banco de dados %1: %2."_s.arg(
        QDir::toNativeSeparators(arquivo), motivo);
    if (!erroMotor.trimmed().isEmpty())
        texto += u"\n\n(%1)"_s.arg(erroMotor.trimmed());
    return texto;
}

namespace {

QMutex& GuardaAceitos()
{
    static QMutex guarda;
    return guarda;
}

// Read or change it only while holding GuardaAceitos.
QSet<QString>& Aceitos()
{
    static QSet<QString> aceitos;
    return aceitos;
}

// Gives relative and absolute spellings of one path the same key for the set and for the
// comparison with quillon.db.
QString Absoluto(const QString& arquivo)
{
    return QFileInfo(arquivo).absoluteFilePath();
}

// The company named last in quillon.ini when it is not the model one a new database ships with
// (code 30, which a new installation's quillon.ini names): its code and name, or empty.
QString EmpresaNomeadaNoIni()
{
    const QString ini = CaminhoDados(u"quillon.ini"_s);
    bool ok = false;
    const int codigo = LeIni(u"EMPRESA"_s, u"CodEmpresa"_s, ini).trimmed().toInt(&ok);
    // A missing or non-numeric code fails the conversion and counts as no company. Code 7 with the
    // name "Alfa" gives "Alfa (código 7)"; code 30 gives an empty text.
    if (!ok || codigo <= 0 || codigo == 30)
        return {};
    const QString nome = LeIni(u"EMPRESA"_s, u"NomeEmpresa"_s, ini).trimmed();
    return nome.isEmpty() ? u"de código %1"_s.arg(codigo)
                          : u"%1 (código %2)"_s.arg(nome).arg(codigo);
}

} // namespace

void AceitaBancoNovo(const QString& arquivo)
{
    const QMutexLocker guarda(&GuardaAceitos());
    Aceitos().insert(Absoluto(arquivo));
}

void ExigeBancoDaPasta(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    const QString absoluto = Absoluto(arquivo);
    // Content in the file, a folder in its place or any path other than this data folder's
    // quillon.db ends the check here.
    if ((info.exists() && info.size() > 0) || info.isDir() ||
        absoluto != Absoluto(CaminhoDados(u"quillon.db"_s)))
        return;
    // The choice makes one file: the open that follows makes it (the engine writes its first
    // page as it sets the log mode).
    {
        // The inner block frees the mutex before the slower folder listing and ini reading below.
        const QMutexLocker guarda(&GuardaAceitos());
        // Removing the path uses the consent up: if the file is still missing at a later open, the
        // question comes back.
        if (Aceitos().remove(absoluto))
            return;
    }
    QDate dia;
    const QString copia = UltimaCopiaDiaria(&dia);
    const QString empresa = EmpresaNomeadaNoIni();
    if (copia.isEmpty() && empresa.isEmpty())
        return;
    const QString nome = QDir::toNativeSeparators(arquivo);
    // An existing file reaches this point only with size zero, so the "0 bytes" in the text is
    // exact.
    QString texto = info.exists() ? u"O banco de dados %1 está vazio (0 bytes)."_s.arg(nome)
                                  : u"O banco de dados %1 não existe."_s.arg(nome);
    texto += u"\n\nEsta pasta de dados já guardou o trabalho de empresas"_s;
    if (!empresa.isEmpty())
        texto += u" (a última aberta foi a empresa %1)"_s.arg(empresa);
    texto += u", e um banco de dados novo começaria vazio, sem elas e sem os seus lançamentos. "_s;
    if (!copia.isEmpty())
        texto += u"A cópia diária mais recente é %1, feita em %2."_s.arg(
            QDir::toNativeSeparators(copia), dia.toString(u"dd/MM/yyyy"_s));
    else
        texto += u"Não há cópia diária em %1: restaure uma cópia de segurança sua (no Quillon, "
                 "clique em \"Backup - Gerar/Restaurar\", depois em \"Restaurar Backup\")."_s.arg(
                     QDir::toNativeSeparators(CaminhoDados(u"Backup"_s)));
    throw ErroBancoAusente(texto, arquivo, copia);
}
