#include "ImagemFundo.h"

#include "core/config/Pastas.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QString CopiaJpg()
{
    return CaminhoDados(u"ImagemCliente.jpg"_s);
}

QString CopiaPng()
{
    return CaminhoDados(u"ImagemCliente.png"_s);
}

// Removes the file, read-only or not.
void Remove(const QString& arquivo)
{
    if (!QFile::exists(arquivo))
        return;
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFileDevice::WriteOwner);
    QFile::remove(arquivo);
}

} // namespace

QString ImagemFundoGuardada()
{
    if (QFile::exists(CopiaJpg()))
        return CopiaJpg();
    if (QFile::exists(CopiaPng()))
        return CopiaPng();
    return {};
}

bool GuardaImagemFundo(const QString& escolhido)
{
    const bool jpg = escolhido.endsWith(u"jpg"_s, Qt::CaseSensitive);
    const QString destino = jpg ? CopiaJpg() : CopiaPng();
    const QString temporario = destino + u".novo"_s;
    QFile::remove(temporario);
    if (!QFile::copy(escolhido, temporario))
        return false;
    Remove(destino);
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        return false;
    }
    Remove(jpg ? CopiaPng() : CopiaJpg());
    return true;
}

void RemoveImagemFundo()
{
    Remove(CopiaJpg());
    Remove(CopiaPng());
}
