#include "programa/ProgramasSuite.h"

#include "config/Pastas.h"

#include <QFileInfo>
#include <QProcess>

QString ExecutavelSuite(const QString& nome)
{
#ifdef Q_OS_WIN
    return PastaPrograma() + u'/' + nome + QStringLiteral(".exe");
#else
    return PastaPrograma() + u'/' + nome;
#endif
}

bool ExisteProgramaSuite(const QString& nome)
{
    return QFileInfo(ExecutavelSuite(nome)).isFile();
}

bool IniciaProgramaSuite(const QString& nome)
{
    return QProcess::startDetached(ExecutavelSuite(nome), {}, PastaPrograma());
}
