#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A report page is drawn in millimetres from the top-left corner of the sheet, y downwards, on
// a CanvasRelatorio. The canvas records what is drawn (the page's drawing), measuring every
// text with the report fonts; the preview, the printer and the PDF paint that drawing, and
// tests read it. So every back end places each text where the page procedure measured it.

// The font of a text as the report names it.
struct EstiloTexto {
    QString nome = QStringLiteral("Arial");
    double tamanho = 10;
    bool negrito = false;
    bool sublinhado = false;
    bool italico = false;

    bool operator==(const EstiloTexto&) const = default;
};

// One element of a page: a text placed by its top-left corner, the outline of a rectangle
// (a line when both corners share x or y) or a picture in a rectangle.
struct ItemDesenho {
    enum class Tipo { Texto, Retangulo, Figura };
    Tipo tipo = Tipo::Texto;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString texto;
    EstiloTexto estilo;
    QImage figura;
};

using DesenhoPagina = QList<ItemDesenho>;

class CanvasRelatorio {
public:
    // Font of the texts that follow.
    void fonte(const QString& nome, double tamanho);
    void tamanho(double pontos);
    void negrito(bool sim);
    void sublinhado(bool sim);
    void italico(bool sim);
    const EstiloTexto& estilo() const { return estilo_; }

    // Current position, in millimetres.
    double x() const { return x_; }
    double y() const { return y_; }
    void posicao(double x, double y);
    void defineX(double x) { x_ = x; }
    void defineY(double y) { y_ = y; }

    // Width of a text and height of one line in the current font, in millimetres.
    double largura(const QString& texto) const;
    double alturaLinha() const;

    // Writes the text at the current position; then x returns to 0 and y moves down one line.
    void imprime(const QString& texto);
    // Writes at (x, y); the same move afterwards.
    void imprimeEm(double x, double y, const QString& texto);
    // Writes so that the text ends at x.
    void imprimeDireita(double x, double y, const QString& texto);
    // Writes centred on the width w from 0.
    void imprimeCentro(double w, double y, const QString& texto);
    // An empty line.
    void pulaLinha() { imprime(QString()); }

    void retangulo(double x1, double y1, double x2, double y2);
    void figura(const QRectF& areaMm, const QImage& imagem);

    // Erases everything drawn and returns to (0, 0).
    void limpa();
    const DesenhoPagina& desenho() const { return desenho_; }

private:
    QFont fonteAtual() const;

    EstiloTexto estilo_;
    double x_ = 0, y_ = 0;
    DesenhoPagina desenho_;
};

// The font a report text is drawn with (the registered report face, or the name itself when
// the face is missing).
QFont FonteDoEstilo(const EstiloTexto& estilo);

// Paints a page's drawing on a painter whose origin is the sheet's top-left corner, at the
// given number of device pixels per millimetre.
void PintaDesenho(QPainter& pintor, const DesenhoPagina& desenho, double pixelsPorMm);

// The drawing as text lines, one per element, for golden files: texts as
// "T x y font size[ bold][ underline][ italic] |text|", rectangles as "R x1 y1 x2 y2",
// coordinates in millimetres with two decimals.
QStringList TextoDoDesenho(const DesenhoPagina& desenho);
