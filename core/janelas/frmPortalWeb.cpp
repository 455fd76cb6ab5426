#include "frmPortalWeb.h"

#include "core/config/EnderecosWeb.h"
#include "core/programa/AbreEndereco.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString EnderecoPaginaPortal(PaginaPortal pagina, Programa programa)
{
    switch (pagina) {
    case PaginaPortal::NFe:
        return EnderecoConsultaNFe();
    case PaginaPortal::Social:
        return EnderecoPaginaSocial();
    case PaginaPortal::Suporte:
        return EnderecoFaleConosco();
    case PaginaPortal::Canal:
        return programa == Programa::Brevant ? EnderecoVideosCanal() : EnderecoCanal();
    }
    return {};
}

frmPortalWeb::frmPortalWeb(QWidget* parent)
    : Formulario(parent), shpTitulo(new QFrame),
      optNfe(new QRadioButton(QStringLiteral("Portal NF-e"))),
      optFacebook(new QRadioButton(QStringLiteral("Rede social"))),
      optSuporte(new QRadioButton(QStringLiteral("Suporte"))),
      optYouTube(new QRadioButton(QStringLiteral("Canal de vídeos"))),
      cmdAbrirSite(new QPushButton(QStringLiteral("Ir ao Site"))),
      lblSite(new QLabel(QStringLiteral("Site"))),
      itcFechar(new QPushButton(QStringLiteral("Fechar")))
{
    setObjectName(QStringLiteral("frmPortalWeb"));
    setWindowTitle(QStringLiteral("Varnel - Social"));

    shpTitulo->setObjectName(QStringLiteral("shpTitulo"));
    shpTitulo->setFrameShape(QFrame::StyledPanel);
    cmdAbrirSite->setObjectName(QStringLiteral("cmdAbrirSite"));
    lblSite->setObjectName(QStringLiteral("lblSite"));
    lblSite->setTextInteractionFlags(Qt::TextSelectableByMouse);
    itcFechar->setObjectName(QStringLiteral("itcFechar"));

    auto* titulo = new QHBoxLayout(shpTitulo);
    const std::pair<QRadioButton*, PaginaPortal> opcoes[] = {{optNfe, PaginaPortal::NFe},
                                                             {optFacebook, PaginaPortal::Social},
                                                             {optSuporte, PaginaPortal::Suporte},
                                                             {optYouTube, PaginaPortal::Canal}};
    for (const auto& [opcao, pagina] : opcoes) {
        titulo->addWidget(opcao);
        connect(opcao, &QRadioButton::toggled, this, [this, pagina = pagina](bool marcada) {
            if (marcada)
                mostraPagina(pagina);
        });
    }
    optNfe->setObjectName(QStringLiteral("optNfe"));
    optFacebook->setObjectName(QStringLiteral("optFacebook"));
    optSuporte->setObjectName(QStringLiteral("optSuporte"));
    optYouTube->setObjectName(QStringLiteral("optYouTube"));
    titulo->addStretch();
    titulo->addWidget(cmdAbrirSite);
    optNfe->setVisible(ProgramaAtual() != Programa::Orlumo);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblSite, 1);
    rodape->addWidget(itcFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpTitulo);
    layout->addStretch();
    layout->addLayout(rodape);

    connect(cmdAbrirSite, &QPushButton::clicked, this, [this] { AbreEndereco(lblSite->text()); });
    connect(itcFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmPortalWeb::mostraPagina(PaginaPortal pagina)
{
    const QString endereco = EnderecoPaginaPortal(pagina, ProgramaAtual());
    lblSite->setText(endereco);
    AbreEndereco(endereco);
}

void frmPortalWeb::resizeEvent(QResizeEvent* e)
{
    Formulario::resizeEvent(e);
    Q_EMIT recolheBarraLateral();
}
