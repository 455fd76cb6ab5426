#include "frmDashTutorial.h"

#include "ControlesPainel.h"
#include "core/config/EnderecosWeb.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/AbreEndereco.h"

#include <QFrame>
#include <QTextBrowser>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QLabel* Negrito(const QString& nome, const QString& texto, QWidget* pai, int pontos = 0)
{
    QLabel* l = Rotulo(nome, texto);
    l->setParent(pai);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    if (pontos > 0)
        f.setPointSize(pontos);
    l->setFont(f);
    return l;
}

} // namespace

frmDashTutorial::frmDashTutorial(QWidget* parent)
    : FormularioDialogo(parent), Image1(Rotulo(u"Image1"_s)),
      Frame1(Nomeado(new QFrame(this), u"Frame1"_s))
{
    setObjectName(u"frmDashTutorial"_s);
    UsaFontePainel(this);
    setWindowTitle(u"Tutorial"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedSize(PixelsDeTwips(this, 11685), PixelsDeTwips(this, 9660));
    Image1->setParent(this);
    Image1->setAutoFillBackground(true);
    Image1->setStyleSheet(u"background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                          "stop:0 #1f4e8c, stop:1 #8fb4e3); color: white;"_s);
    Image1->setText(u"  Meu Varnel"_s);
    Image1->setFont(QFont(u"Century Gothic"_s, 24, QFont::Bold));
    ColocaEmTwips(Image1, {0, 0, 11655, 2205});
    Frame1->setFrameShape(QFrame::Box);
    ColocaEmTwips(Frame1, {0, 2280, 11655, 7335});

    Label1 = Negrito(
        u"Label1"_s,
        u"Meu Varnel é uma nova forma de interação com o sistema, uma maneira mais fácil e "
        "visível de localizar as ferramentas que o programa possuí, dando a possibilidade de você "
        "personalizar ao seu gosto a tela inicial. Também é uma forma de o programa trazer para "
        "você as informações e caminhos essenciais para o seu dia de trabalho, mostrando "
        "informações importantes do dia-a-dia."_s,
        Frame1);
    ColocaEmTwips(Label1, {120, 240, 11295, 855});
    Label2 = Negrito(
        u"Label2"_s,
        u"Essa nova forma de interação está em sua fase inicial, mas com o passar do tempo novas "
        "possibilidades serão implementadas no \"Meu Varnel\". Para entender melhor o "
        "funcionamento desse novo método, aconselho a você assistir o vídeo tutorial explicando "
        "como personalizar e deixar do seu jeito o Varnel."_s,
        Frame1);
    ColocaEmTwips(Label2, {120, 840, 11175, 615});
    // The paragraphs fill three lines of the design's narrower system font.
    for (QLabel* paragrafo : {Label1, Label2}) {
        paragrafo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f = paragrafo->font();
        f.setLetterSpacing(QFont::PercentageSpacing, 88);
        paragrafo->setFont(f);
    }
    wbsTutorialDash = Nomeado(new QTextBrowser(Frame1), u"wbsTutorialDash"_s);
    wbsTutorialDash->setOpenLinks(false);
    connect(wbsTutorialDash, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { AbreEndereco(url.toString()); });
    ColocaEmTwips(wbsTutorialDash, {120, 1440, 11415, 5535});
    lblVerSite = Negrito(u"lblVerSite"_s, u"Clique aqui para ver o vídeo no site"_s, Frame1, 12);
    lblVerSite->setCursor(Qt::PointingHandCursor);
    ColocaEmTwips(lblVerSite, {120, 6960, 5535, 255});
    AoClicar(lblVerSite, [] { AbreEndereco(EnderecoWeb(u"Dash_VideoTutorialPagina"_s)); });
    Label3 = Negrito(u"Label3"_s, u"*Para ver em tela cheia, clique no botão YouTube"_s, Frame1);
    ColocaEmTwips(Label3, {6960, 6960, 4335, 255});
}

void frmDashTutorial::aoCarregar()
{
    const QString video = EnderecoWeb(u"Dash_VideoTutorial"_s);
    if (video.isEmpty()) {
        wbsTutorialDash->clear();
        return;
    }
    wbsTutorialDash->setHtml(
        u"<p align=\"center\"><a href=\"%1\">%1</a></p>"_s.arg(video.toHtmlEscaped()));
}
