/*
 * Covers the last stage of a declaration: asking for the path, writing the bytes and showing what
 * went wrong. EntregaDeclaracao refuses a writer with failures before anything reaches the disk
 * and stays silent on success, leaving the final message to its caller.
 */
#include "EntregaArquivo.h"

#include "EscritorArquivo.h"
#include "core/backup/BackupBanco.h"
#include "core/config/FalhaDoDisco.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString PedeCaminhoDeclaracao(const QString& nomeProposto)
{
    return PedeArquivoParaSalvar(u"Salvar arquivo"_s, u"Arquivos de texto (*.txt)"_s,
                                 LimpaNomeArquivo(nomeProposto));
}

QString GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    // The chain stops at the first failure, so commit, which replaces the target, runs only after
    // every byte was accepted. Without it QSaveFile discards its temporary file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit())
        return MotivoArquivo(arquivo);
    return {};
}

bool EntregaDeclaracao(const EscritorArquivo& escritor, const QString& caminho)
{
    // Tested before the path is used, so a caller that knows of failures may pass an empty one.
    if (escritor.temFalhas()) {
        Mensagem(TextoFalhasArquivo(escritor.falhas()), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, u"Aviso"_s);
        return false;
    }
    const QString erro = GravaArquivoInteiro(caminho, escritor.conteudo());
    if (!erro.isEmpty()) {
        Mensagem(u"Não foi possível gravar o arquivo %1:\n%2"_s.arg(
                     QDir::toNativeSeparators(caminho), erro),
                 BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
        return false;
    }
    return true;
}

QString ComAvisosDoArquivo(QString texto, const QStringList& avisos)
{
    // With no notices the text comes back unchanged.
    for (const QString& aviso : avisos)
        texto += QStringLiteral("\n\n") + aviso;
    return texto;
}
