#include "ImagensLancador.h"

#include "core/interface/CentralizaJanela.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace launcher {

namespace {

// The tiles' colours, replaced by the highlight's in a highlighted picture.
const QByteArray CoresTile[] = {QByteArrayLiteral("#1F3A6E"), QByteArrayLiteral("#2F6690")};
const QByteArray CorDestaqueTile = QByteArrayLiteral("#008000");

} // namespace

QPixmap ImagemLancador(const QString& nome, const QSize& tamanho, bool destacada)
{
    QFile arquivo(QStringLiteral(":/launcher/imagens/%1.svg").arg(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = arquivo.readAll();
    if (destacada)
        for (const QByteArray& cor : CoresTile)
            svg.replace(cor, CorDestaqueTile);
    QSvgRenderer desenho(svg);
    QPixmap imagem(tamanho);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    desenho.render(&pintor);
    return imagem;
}

QPixmap ImagemLancador(const QString& nome, int ladoTwips, const QWidget* referencia,
                       bool destacada)
{
    const int lado = TwipsEmPixels(ladoTwips, referencia);
    return ImagemLancador(nome, QSize(lado, lado), destacada);
}

} // namespace launcher
