#include "CanvasRelatorio.h"

#include "core/impressao/FontesRelatorio.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

constexpr double MmPorPonto = 25.4 / 72;
// Without the report face a character counts as wide as the word wrap estimates it.
constexpr double LarguraEstimadaCaractere = 2.3;

QString Mm(double valor)
{
    return QString::number(valor, 'f', 2);
}

} // namespace

QFont FonteDoEstilo(const EstiloTexto& estilo)
{
    QFont fonte = FonteRelatorio(estilo.nome, estilo.tamanho).value_or(QFont(estilo.nome));
    fonte.setPointSizeF(estilo.tamanho);
    fonte.setBold(estilo.negrito);
    fonte.setUnderline(estilo.sublinhado);
    fonte.setItalic(estilo.italico);
    return fonte;
}

void CanvasRelatorio::fonte(const QString& nome, double tamanho)
{
    estilo_.nome = nome;
    estilo_.tamanho = tamanho;
}

void CanvasRelatorio::tamanho(double pontos)
{
    estilo_.tamanho = pontos;
}

void CanvasRelatorio::negrito(bool sim)
{
    estilo_.negrito = sim;
}

void CanvasRelatorio::sublinhado(bool sim)
{
    estilo_.sublinhado = sim;
}

void CanvasRelatorio::italico(bool sim)
{
    estilo_.italico = sim;
}

void CanvasRelatorio::posicao(double x, double y)
{
    x_ = x;
    y_ = y;
}

QFont CanvasRelatorio::fonteAtual() const
{
    return FonteDoEstilo(estilo_);
}

double CanvasRelatorio::largura(const QString& texto) const
{
    if (!FonteRelatorio(estilo_.nome, estilo_.tamanho))
        return texto.size() * LarguraEstimadaCaractere;
    return LarguraTextoMm(texto, fonteAtual());
}

double CanvasRelatorio::alturaLinha() const
{
    if (!FonteRelatorio(estilo_.nome, estilo_.tamanho))
        return estilo_.tamanho * MmPorPonto * 1.2;
    return AlturaLinhaMm(fonteAtual());
}

void CanvasRelatorio::imprime(const QString& texto)
{
    if (!texto.isEmpty()) {
        ItemDesenho item;
        item.tipo = ItemDesenho::Tipo::Texto;
        item.x = x_;
        item.y = y_;
        item.texto = texto;
        item.estilo = estilo_;
        desenho_.append(item);
    }
    x_ = 0;
    y_ += alturaLinha();
}

void CanvasRelatorio::imprimeEm(double x, double y, const QString& texto)
{
    posicao(x, y);
    imprime(texto);
}

void CanvasRelatorio::imprimeDireita(double x, double y, const QString& texto)
{
    imprimeEm(x - largura(texto), y, texto);
}

void CanvasRelatorio::imprimeCentro(double w, double y, const QString& texto)
{
    imprimeEm((w - largura(texto)) / 2, y, texto);
}

void CanvasRelatorio::retangulo(double x1, double y1, double x2, double y2)
{
    ItemDesenho item;
    item.tipo = ItemDesenho::Tipo::Retangulo;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    desenho_.append(item);
}

void CanvasRelatorio::figura(const QRectF& areaMm, const QImage& imagem)
{
    ItemDesenho item;
    item.tipo = ItemDesenho::Tipo::Figura;
    item.x = areaMm.left();
    item.y = areaMm.top();
    item.x2 = areaMm.right();
    item.y2 = areaMm.bottom();
    item.figura = imagem;
    desenho_.append(item);
}

void CanvasRelatorio::limpa()
{
    desenho_.clear();
    x_ = y_ = 0;
}

void PintaDesenho(QPainter& pintor, const DesenhoPagina& desenho, double pixelsPorMm)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    QPen caneta(Qt::black);
    caneta.setWidthF(std::max(1.0, pixelsPorMm * 0.2));
    pintor.setPen(caneta);
    pintor.setBrush(Qt::NoBrush);
    for (const ItemDesenho& item : desenho) {
        switch (item.tipo) {
        case ItemDesenho::Tipo::Retangulo: {
            const QPointF a(item.x * pixelsPorMm, item.y * pixelsPorMm);
            const QPointF b(item.x2 * pixelsPorMm, item.y2 * pixelsPorMm);
            if (item.x == item.x2 || item.y == item.y2)
                pintor.drawLine(a, b);
            else
                pintor.drawRect(QRectF(a, b).normalized());
            break;
        }
        case ItemDesenho::Tipo::Figura:
            pintor.drawImage(QRectF(QPointF(item.x * pixelsPorMm, item.y * pixelsPorMm),
                                    QPointF(item.x2 * pixelsPorMm, item.y2 * pixelsPorMm)),
                             item.figura);
            break;
        case ItemDesenho::Tipo::Texto: {
            const QFont fonte = FonteDoEstilo(item.estilo);
            // The font is scaled from the printer's metrics to this device, so a text keeps the
            // width it was measured with.
            QFont escalada(fonte);
            const double dpi = pintor.device() ? pintor.device()->logicalDpiY() : 72.0;
            escalada.setPointSizeF(item.estilo.tamanho * pixelsPorMm * 25.4 / dpi);
            pintor.setFont(escalada);
            const double base = item.y + AscendenteMm(fonte);
            pintor.drawText(QPointF(item.x * pixelsPorMm, base * pixelsPorMm), item.texto);
            break;
        }
        }
    }
    pintor.restore();
}

QStringList TextoDoDesenho(const DesenhoPagina& desenho)
{
    QStringList linhas;
    for (const ItemDesenho& item : desenho) {
        switch (item.tipo) {
        case ItemDesenho::Tipo::Retangulo:
            linhas << QStringLiteral("R %1 %2 %3 %4")
                          .arg(Mm(item.x), Mm(item.y), Mm(item.x2), Mm(item.y2));
            break;
        case ItemDesenho::Tipo::Figura:
            linhas << QStringLiteral("F %1 %2 %3 %4")
                          .arg(Mm(item.x), Mm(item.y), Mm(item.x2), Mm(item.y2));
            break;
        case ItemDesenho::Tipo::Texto: {
            QString estilo = item.estilo.nome + u' ' + QString::number(item.estilo.tamanho);
            if (item.estilo.negrito)
                estilo += QStringLiteral(" bold");
            if (item.estilo.sublinhado)
                estilo += QStringLiteral(" underline");
            if (item.estilo.italico)
                estilo += QStringLiteral(" italic");
            linhas << QStringLiteral("T %1 %2 %3 |%4|")
                          .arg(Mm(item.x), Mm(item.y), estilo, item.texto);
            break;
        }
        }
    }
    return linhas;
}
