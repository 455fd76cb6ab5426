#include "relatorio/TextoRelatorio.h"

#include "atualizacao/AtualizacaoSelic.h"
#include "interface/mod_Formatacao.h"
#include "relatorio/CanvasRelatorio.h"

QString TextoValor(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString texto = QStringLiteral("%1%2.%3")
                        .arg(centavos < 0 ? QStringLiteral("-") : QString())
                        .arg(absoluto / 100)
                        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
    return FormataValor(texto);
}

QString TextoDataLivro(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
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

QDate LeDataLivro(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

qint64 NumeroLivro(const QString& texto)
{
    return qRound64(NumeroInicial(texto));
}
