#include "ControlesPainel.h"

#include "core/interface/ControlesNomeados.h"
#include "dashboard/modelo/TabelaBlocos.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

class FiltroClique : public QObject {
public:
    FiltroClique(QWidget* controle, QEvent::Type tipo, std::function<void()> acao)
        : QObject(controle), tipo_(tipo), acao_(std::move(acao))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != tipo_ || objeto != parent())
            return false;
        auto* m = static_cast<QMouseEvent*>(evento);
        const auto* w = static_cast<QWidget*>(objeto);
        if (m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint()))
            return false;
        acao_();
        return true;
    }

private:
    QEvent::Type tipo_;
    std::function<void()> acao_;
};

} // namespace

void AoClicar(QWidget* controle, std::function<void()> acao)
{
    new FiltroClique(controle, QEvent::MouseButtonRelease, std::move(acao));
}

void AoClicarDuasVezes(QWidget* controle, std::function<void()> acao)
{
    new FiltroClique(controle, QEvent::MouseButtonDblClick, std::move(acao));
}

float TwipsDePixels(const QWidget* janela, qreal pixels)
{
    return float(pixels * 15 * 96 / janela->logicalDpiX());
}

int PixelsDeTwips(const QWidget* janela, float twips)
{
    return qRound(twips / 15 * janela->logicalDpiX() / 96);
}

void ColocaEmTwips(QWidget* controle, const RetanguloTwips& r)
{
    const int largura = PixelsDeTwips(controle, r.width);
    int altura = PixelsDeTwips(controle, r.height);
    // A caption wider than the design's font wraps onto the lines it needs below.
    if (auto* rotulo = qobject_cast<QLabel*>(controle); rotulo && rotulo->wordWrap())
        altura = qMax(altura, rotulo->heightForWidth(largura));
    controle->setGeometry(PixelsDeTwips(controle, r.left), PixelsDeTwips(controle, r.top), largura,
                          altura);
}

void UsaFontePainel(QWidget* janela)
{
    QFont fonte = janela->font();
    fonte.setPointSizeF(8.25);
    janela->setFont(fonte);
}

void FundoPadraoPainel(QWidget* janela)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, QColor(214, 228, 242));
    g.setColorAt(1, QColor(160, 190, 222));
    QPalette p = janela->palette();
    p.setBrush(QPalette::Window, g);
    janela->setPalette(p);
    janela->setAutoFillBackground(true);
}

QLabel* FiguraPainel(const QString& nome, QStyle::StandardPixmap icone, QWidget* pai)
{
    QLabel* l = Rotulo(nome);
    l->setParent(pai);
    l->setPixmap(pai->style()->standardIcon(icone).pixmap(64));
    l->setScaledContents(true);
    l->setCursor(Qt::PointingHandCursor);
    l->setAttribute(Qt::WA_NoMousePropagation);
    return l;
}
