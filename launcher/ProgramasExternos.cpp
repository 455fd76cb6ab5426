#include "ProgramasExternos.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Configuracoes.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/rede/Rede.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace launcher {

QString ProgramaExterno(const QString& chave)
{
    return LeIni(QStringLiteral("PROGRAMAS"), chave, ArquivoQuillonIni());
}

bool ExisteProgramaExterno(const QString& chave)
{
    const QString caminho = ProgramaExterno(chave);
    return !caminho.isEmpty() && QFileInfo(caminho).isFile();
}

bool IniciaProgramaExterno(const QString& chave)
{
    if (!ExisteProgramaExterno(chave))
        return false;
    const QFileInfo programa(ProgramaExterno(chave));
    return QProcess::startDetached(programa.absoluteFilePath(), {}, programa.absolutePath());
}

QString CodigoCliente()
{
    return LeIni(QStringLiteral("CLIENTE"), QStringLiteral("CodCliente"), ArquivoQuillonIni());
}

void EnviaArquivoClienteFTP()
{
    const QString nome = CodigoCliente() + QStringLiteral(".txt");
    const QString local = CaminhoDados(QStringLiteral("temporario/") + nome);
    if (!CriaPastaDoUsuario(CaminhoDados(QStringLiteral("temporario"))) ||
        !GravaArquivoDoUsuario(local, {}))
        return;
    EnviaArquivoFTP(LeServicoFTP(), local, nome);
    QFile::remove(local);
}

} // namespace launcher
