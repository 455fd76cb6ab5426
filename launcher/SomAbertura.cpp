#include "SomAbertura.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace launcher {

QString ArquivoSomAbertura()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Intro2.wav"));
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
