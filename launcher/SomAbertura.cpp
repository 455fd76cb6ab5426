#include "SomAbertura.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace launcher {

namespace {

const QString NomeSom = QStringLiteral("Intro2.wav");

// A RIFF file of the WAVE form: "RIFF", the size, "WAVE".
QString FormatoWav(const QByteArray& inicio)
{
    if (inicio.size() >= 12 && inicio.startsWith("RIFF") && inicio.mid(8, 4) == "WAVE")
        return {};
    return QStringLiteral("a resposta não é um arquivo de som");
}

} // namespace

QStringList LugaresSomAbertura()
{
    return {QDir(QCoreApplication::applicationDirPath()).filePath(NomeSom), CaminhoDados(NomeSom)};
}

QString ArquivoSomAbertura(const QStringList& lugares)
{
    for (const QString& lugar : lugares) {
        const QFileInfo info(lugar);
        if (info.isFile() && info.size() > 0)
            return lugar;
    }
    return lugares.value(0);
}

bool BaixaSomAbertura(const QStringList& lugares, const ControlesProgresso& progresso)
{
    for (const QString& lugar : lugares)
        if (QFileInfo::exists(lugar))
            return false;
    for (const QString& lugar : lugares) {
        const QFileInfo pasta(QFileInfo(lugar).absolutePath());
        if (!pasta.isDir() || !pasta.isWritable())
            continue;
        if (BaixaArquivo(NomeSom, lugar, 4194304, progresso, FormatoWav))
            return true;
        GravaArquivoDoUsuario(lugar, {});
        return false;
    }
    return false;
}

void TocaSom(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.isFile() || info.size() == 0)
        return;
    const QAudioDevice saida = QMediaDevices::defaultAudioOutput();
    if (saida.isNull())
        return;
    // The effect lives until it has played, or until it found the file unplayable.
    auto* som = new QSoundEffect(saida, QCoreApplication::instance());
    QObject::connect(som, &QSoundEffect::statusChanged, som, [som] {
        if (som->status() == QSoundEffect::Error)
            som->deleteLater();
        else if (som->status() == QSoundEffect::Ready)
            som->play();
    });
    QObject::connect(som, &QSoundEffect::playingChanged, som, [som] {
        if (!som->isPlaying())
            som->deleteLater();
    });
    som->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace launcher
