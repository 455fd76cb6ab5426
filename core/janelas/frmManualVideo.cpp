#include "frmManualVideo.h"

#include "core/programa/AbreEndereco.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QColor CorLinkSobMouse(0, 192, 0);

} // namespace

frmManualVideo::frmManualVideo(QWidget* parent)
    : FormularioDialogo(parent), lblNomeVideo(new QLabel(QStringLiteral("Nome do Vídeo"))),
      wbsYouTube(new QTextBrowser), Label1(new QLabel(QStringLiteral("Link do vídeo:"))),
      lblLink(new QLabel(QStringLiteral("Label2")))
{
    setObjectName(QStringLiteral("frmManualVideo"));
    setWindowTitle(QStringLiteral("Manual"));
    setModal(true);

    lblNomeVideo->setObjectName(QStringLiteral("lblNomeVideo"));
    wbsYouTube->setObjectName(QStringLiteral("wbsYouTube"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);
    pintaLink(Qt::black);

    auto* link = new QHBoxLayout;
    link->addWidget(Label1);
    link->addWidget(lblLink, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNomeVideo);
    layout->addWidget(wbsYouTube, 1);
    layout->addLayout(link);
    resize(720, 540);
}

void frmManualVideo::aoAtivar()
{
    const QString assunto = lblNomeVideo->text();
    if (!AssuntoVideoConhecido(assunto))
        return;
    wbsYouTube->setSource(QUrl::fromLocalFile(PaginaLocalVideo(assunto)));
    lblLink->setText(EnderecoVideo(assunto));
}

bool frmManualVideo::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == lblLink) {
        switch (e->type()) {
        case QEvent::Enter:
            pintaLink(CorLinkSobMouse);
            break;
        case QEvent::Leave:
            pintaLink(Qt::black);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                AbreEndereco(lblLink->text());
            break;
        default:
            break;
        }
    }
    return FormularioDialogo::eventFilter(objeto, e);
}

void frmManualVideo::pintaLink(const QColor& cor)
{
    QPalette paleta = lblLink->palette();
    paleta.setColor(QPalette::WindowText, cor);
    lblLink->setPalette(paleta);
}
