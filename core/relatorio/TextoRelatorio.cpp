#include "TextoRelatorio.h"

#include "CanvasRelatorio.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"

#include <cmath>
#include <limits>

namespace {

// Amounts of more digits than the value mask lays out keep FormataValor's own answer.
constexpr qint64 MaiorValorDireto = 999'999'999'999'999;

// Appends n as two digits.
void DoisDigitos(QString& texto, int n)
{
    texto += QChar(u'0' + n / 10);
    texto += QChar(u'0' + n % 10);
}

} // namespace

// Books format tens of thousands of amounts and dates, so both are laid out digit by digit here;
// the result is the one FormataValor and "dd/MM/yyyy" give.
QString TextoValor(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    if (absoluto > MaiorValorDireto) {
        QString texto = QStringLiteral("%1%2.%3")
                            .arg(centavos < 0 ? QStringLiteral("-") : QString())
                            .arg(absoluto / 100)
                            .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
        return FormataValor(texto);
    }
    const QString inteiros = QString::number(absoluto / 100);
    QString texto;
    texto.reserve(inteiros.size() + inteiros.size() / 3 + 4);
    if (centavos < 0)
        texto += u'-';
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            texto += u'.';
        texto += inteiros[i];
    }
    texto += u',';
    DoisDigitos(texto, int(absoluto % 100));
    return texto;
}

QString TextoDataLivro(const QDate& data)
{
    if (!data.isValid() || data.year() < 1000 || data.year() > 9999)
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    QString texto;
    texto.reserve(10);
    DoisDigitos(texto, data.day());
    texto += u'/';
    DoisDigitos(texto, data.month());
    texto += u'/';
    DoisDigitos(texto, data.year() / 100);
    DoisDigitos(texto, data.year() % 100);
    return texto;
}

QString CortaTexto(const CanvasRelatorio& canvas, const QString& texto, double limite, double alvo)
{
    if (canvas.largura(texto) <= limite)
        return texto;
    QString cortado = texto;
    const QString reticencias = QStringLiteral("...");
    while (!cortado.isEmpty() && canvas.largura(cortado + reticencias) > alvo)
        cortado.chop(1);
    return cortado + reticencias;
}

void ImprimeNaColuna(CanvasRelatorio& canvas, const ColunaTexto& coluna, double y,
                     const QString& texto)
{
    // A text keeps this much off the column's rules.
    constexpr double Margem = 0.8;
    constexpr double PassoPontos = 0.25;
    const double inicio = coluna.esquerda + Margem;
    const double fim = coluna.direita - Margem;
    const double cabe = fim - inicio;
    const double largura = canvas.largura(texto);
    // At its place the text may only run short of the rule it runs towards.
    const double x = coluna.aDireita ? coluna.x - largura : coluna.x;
    if (coluna.aDireita ? x >= inicio : x + largura <= fim) {
        canvas.imprimeEm(x, y, texto);
        return;
    }
    if (largura <= cabe) {
        canvas.imprimeEm(coluna.aDireita ? inicio : fim - largura, y, texto);
        return;
    }
    const double tamanho = canvas.estilo().tamanho;
    const double altura = canvas.alturaLinha();
    // The width grows with the size: start from the proportional size and step down until the
    // text fits.
    double menor = std::floor(tamanho * cabe / largura / PassoPontos) * PassoPontos;
    canvas.tamanho(menor);
    while (menor > PassoPontos && canvas.largura(texto) > cabe) {
        menor -= PassoPontos;
        canvas.tamanho(menor);
    }
    // The smaller text stands on the row's line.
    canvas.imprimeEm(inicio, y + altura - canvas.alturaLinha(), texto);
    canvas.tamanho(tamanho);
}

void ImprimeAteMargem(CanvasRelatorio& canvas, double x, double y, const QString& texto,
                      double direita)
{
    ImprimeNaColuna(canvas, {x - 1, direita, x}, y, texto);
}

void ImprimeCentroEntre(CanvasRelatorio& canvas, double largura, double esquerda, double direita,
                        double y, const QString& texto)
{
    ImprimeNaColuna(canvas, {esquerda, direita, (largura - canvas.largura(texto)) / 2}, y, texto);
}

QDate LeDataLivro(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

qint64 NumeroLivro(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    if (const std::optional<qint64> n =
            LeContagemDigitada(texto, 0, std::numeric_limits<qint32>::max()))
        return *n;
    throw ErroBanco(RecusaTextoNaoNumero(QStringLiteral("Número do livro"), texto));
}
