/*
 * Shows a small frameless dialog with four links, each opening its own web page in AbreEndereco,
 * and a picture that closes it. The constructor pairs every link with its address and connects
 * them in one loop. Highlighting goes through destaca, which recolours all four links together, so
 * at most one is green at a time.
 */
#include "frmSuporte.h"

#include "Tela.h"

#include "core/config/EnderecosWeb.h"
#include "core/programa/AbreEndereco.h"

#include <QStyle>
#include <QVBoxLayout>

namespace launcher {

frmSuporte::frmSuporte(QWidget* parent)
    : FormularioDialogo(parent), Image1(new ImagemClicavel(QStringLiteral("Image1"), {})),
      imgClose(new ImagemClicavel(QStringLiteral("imgClose"), {})),
      lblSuporteVarnel(new ImagemClicavel(QStringLiteral("lblSuporteVarnel"),
                                          QStringLiteral(" -Suporte Contábil e Fiscal"))),
      lblSuporteFolha(new ImagemClicavel(QStringLiteral("lblSuporteFolha"),
                                         QStringLiteral(" -Suporte Folha On Line"))),
      lblManuaisVideos(new ImagemClicavel(QStringLiteral("lblManuaisVideos"),
                                          QStringLiteral(" -Manuais/Vídeos - Folha"))),
      lblContabilFiscal(new ImagemClicavel(QStringLiteral("lblContabilFiscal"),
                                           QStringLiteral(" -Manuais/Vídeos - Cont. e Fiscal")))
{
    setObjectName(QStringLiteral("frmSuporte"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    imgClose->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(24, 24));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgClose, 0, Qt::AlignRight);
    // The addresses are worked out once, when the window is built; a setting changed later shows
    // only in a new window.
    const QList<std::pair<ImagemClicavel*, QString>> links = {
        {lblSuporteVarnel, PaginaSite(QStringLiteral("suportecontab.asp"))},
        {lblSuporteFolha, EnderecoWeb(QStringLiteral("SiteFolha"))},
        {lblManuaisVideos, PaginaSite(QStringLiteral("videos.asp"))},
        {lblContabilFiscal, PaginaSite(QStringLiteral("videos2.asp"))}};
    // Each link and the close button are buttons of the keyboard: Tab reaches them, shown as
    // under the pointer, and Enter or the space bar opens the page (or closes).
    imgClose->tomaFoco();
    for (const auto& [link, endereco] : links) {
        link->tomaFoco();
        link->setAlignment(Qt::AlignLeft);
        link->defineCor(QStringLiteral("black"));
        layout->addWidget(link);
        // The address is copied into the lambda because the links list ends with the constructor.
        // The captures name a new variable, since C++17 does not let a lambda capture a structured
        // binding directly.
        connect(link, &ImagemClicavel::clicado, this,
                [endereco = endereco] { AbreEndereco(endereco); });
        connect(link, &ImagemClicavel::passou, this, [this, link = link] { destaca(link); });
    }
    layout->addWidget(Image1);
    // Image1 has no text and serves as neutral ground: passing over it turns the highlight off.
    connect(Image1, &ImagemClicavel::passou, this, [this] { destaca(nullptr); });
    connect(imgClose, &ImagemClicavel::clicado, this, &QDialog::accept);
    resize(249, 150);
}

void frmSuporte::destaca(ImagemClicavel* link)
{
    // The comparison is by pointer, so nullptr matches no link and turns all four black. A link
    // added to the constructor must be added here too, or its colour will not be reset.
    for (ImagemClicavel* l :
         {lblSuporteVarnel, lblSuporteFolha, lblManuaisVideos, lblContabilFiscal})
        l->defineCor(l == link ? QStringLiteral("#00C000") : QStringLiteral("black"));
}

} // namespace launcher
