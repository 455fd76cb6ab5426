/*
 * Tries the local page first, in a window that blocks until closed; a subject with neither page
 * nor address ends silently.
 */
#include "Ajuda.h"

#include "core/janelas/frmManualVideo.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QUrl>

void MostraAjuda(const QString& assunto)
{
    if (QFile::exists(PaginaLocalVideo(assunto))) {
        frmManualVideo video;
        video.lblNomeVideo->setText(assunto);
        video.exec();
        return;
    }
    const QString endereco = EnderecoVideo(assunto);
    if (!endereco.isEmpty())
        QDesktopServices::openUrl(QUrl(endereco));
}
