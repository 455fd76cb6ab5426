/*
 * Turns failure texts and QFileDevice errors into Portuguese messages. DizDiscoCheio recognises a
 * full disk by fragments of the text, and both TextoDoMotor and MotivoArquivo rely on it, so a new
 * wording needs adding only there.
 */
#include "FalhaDoDisco.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

// The fragments are English, so the same message in another language is not recognised and
// TextoDoMotor returns it unchanged.
bool DizDiscoCheio(const QString& texto)
{
    // SQLite's SQLITE_FULL, the system's ENOSPC (PostgreSQL's server and tools, Qt's files), and
    // PostgreSQL's disk_full state.
    for (const QString& trecho :
         {u"database or disk is full"_s, u"No space left on device"_s, u"disk full"_s})
        if (texto.contains(trecho, Qt::CaseInsensitive))
            return true;
    return false;
}

QString TextoDiscoCheio()
{
    return u"O disco está cheio: libere espaço nele e tente de novo."_s;
}

QString TextoDoMotor(const QString& texto)
{
    return DizDiscoCheio(texto) ? TextoDiscoCheio() : texto;
}

QString MotivoArquivo(const QFileDevice& arquivo)
{
    const QString sistema = arquivo.errorString();
    // The text is tested as well as the code, because a full disk may be reported under a more
    // general error such as WriteError.
    if (arquivo.error() == QFileDevice::ResourceError || DizDiscoCheio(sistema))
        return u"o disco está cheio (libere espaço nele e tente de novo)"_s;
    // These causes are read from the text before the switch, since OpenError alone would not tell
    // them apart.
    if (sistema.contains(u"Permission denied"_s, Qt::CaseInsensitive))
        return u"sem permissão de acesso ao arquivo ou à sua pasta"_s;
    // The system gives the same message for a missing file and a missing folder; looking at the
    // parent folder tells which.
    if (sistema.contains(u"No such file or directory"_s, Qt::CaseInsensitive))
        return QFileInfo(QFileInfo(arquivo.fileName()).absolutePath()).isDir()
                   ? u"o arquivo não existe"_s
                   : u"a pasta do arquivo não existe"_s;
    switch (arquivo.error()) {
    case QFileDevice::ReadError:
        return u"erro de leitura do disco"_s;
    case QFileDevice::WriteError:
        return u"erro de gravação no disco"_s;
    case QFileDevice::OpenError:
        return u"o arquivo não pôde ser aberto"_s;
    case QFileDevice::PermissionsError:
        return u"as permissões do arquivo não puderam ser ajustadas"_s;
    // All three are steps of putting a new file in the place of an old one, so the user gets one
    // message.
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        return u"o arquivo não pôde ser substituído"_s;
    default:
        return u"erro do sistema de arquivos"_s;
    }
}
