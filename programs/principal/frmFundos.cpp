#include "frmFundos.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace {

// A picture control holding the background of that name, at the size it was drawn for.
QLabel* Fundo(const char* nome, QWidget* pai)
{
    auto* imagem = new QLabel(pai);
    imagem->setObjectName(QString::fromLatin1(nome));
    QSvgRenderer desenho(QStringLiteral(":/principal/imagens/%1.svg").arg(QLatin1String(nome)));
    QPixmap quadro(desenho.defaultSize());
    quadro.fill(Qt::transparent);
    QPainter pintor(&quadro);
    desenho.render(&pintor);
    imagem->setPixmap(quadro);
    return imagem;
}

} // namespace

frmFundos::frmFundos(QWidget* parent)
    : QWidget(parent), img600(Fundo("img600", this)), img800(Fundo("img800", this)),
      img1024(Fundo("img1024", this)), img1280(Fundo("img1280", this)),
      img1920(Fundo("img1920", this))
{
    setObjectName(QStringLiteral("frmFundos"));
}

frmFundos& Fundos()
{
    // A window of the program, so one that unloading every window deleted is made again.
    static QPointer<frmFundos> fundos;
    if (!fundos)
        fundos = new frmFundos;
    return *fundos;
}

QLabel* FundoPorLargura(const frmFundos& fundos, int largura)
{
    const std::pair<int, QLabel*> classes[] = {{640, fundos.img600},
                                               {800, fundos.img800},
                                               {1024, fundos.img1024},
                                               {1280, fundos.img1280},
                                               {1920, fundos.img1920}};
    QLabel* escolhido = nullptr;
    for (const auto& [minima, imagem] : classes)
        if (largura >= minima)
            escolhido = imagem;
    return escolhido;
}
