#include "ArquivoHTML.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"
#include "core/interface/Mensagens.h"
#include "core/rede/mod_Email.h"

#include <QDir>

QString EscapaHTML(const QString& texto)
{
    return texto.toHtmlEscaped();
}

QByteArray TextoLatin1(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 256)
            bytes.append(char(c.unicode()));
        else
            bytes.append("&#" + QByteArray::number(c.unicode()) + ';');
    }
    return bytes;
}

QString GravaHTMLTemporario(const QString& conteudo, const QDateTime& momento)
{
    const QString pasta = CaminhoDados(QStringLiteral("temporario"));
    CriaPastaDoUsuario(pasta);
    const QString caminho = QDir(pasta).filePath(
        momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".html"));
    if (!GravaArquivoDoUsuario(caminho, TextoLatin1(conteudo + QStringLiteral("\r\n")))) {
        Mensagem(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return {};
    }
    return caminho;
}

bool EnviaHTMLPorEmail(const QString& conteudo, const QString& assunto)
{
    const QString caminho = GravaHTMLTemporario(conteudo);
    if (caminho.isEmpty())
        return false;
    EnviaRelatorioEmail(assunto, caminho);
    return true;
}
