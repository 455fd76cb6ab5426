#include "mod_Inicializacao.h"

#include "EstadoPrograma.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/impressao/FontesRelatorio.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <array>
#include <optional>

namespace {

int ValorDigito(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// Check digit by the modulo-11 rule shared by CNPJ and CPF: 0 when the remainder is below 2.
int DigitoModulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

template <size_t N> int SomaPonderada(QStringView texto, const std::array<int, N>& pesos)
{
    int soma = 0;
    for (size_t i = 0; i < N; ++i)
        soma += ValorDigito(texto[qsizetype(i)]) * pesos[i];
    return soma;
}

// Width in millimetres with no font to measure with: 2.3 mm a character, to the nearest whole
// millimetre, halves to even (computed in tenths, so 11.5 stays a half).
double LarguraEstimadaMm(qsizetype caracteres)
{
    const qint64 decimos = caracteres * 23;
    qint64 inteiro = decimos / 10;
    const qint64 resto = decimos % 10;
    if (resto > 5 || (resto == 5 && inteiro % 2 != 0))
        ++inteiro;
    return double(inteiro);
}

} // namespace

QString FormataDataSQL(const QDate& data)
{
    if (!data.isValid())
        return QStringLiteral("NULL");
    return u'\'' + data.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
}

QString FormataDataHoraSQL(const QDateTime& dataHora)
{
    const QDate data = dataHora.date();
    if (!data.isValid())
        return QStringLiteral("NULL");
    const QTime hora = dataHora.time().isValid() ? dataHora.time() : QTime(0, 0);
    return u'\'' + data.toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
           hora.toString(QStringLiteral("HH:mm:ss")) + u'\'';
}

bool ValidaCNPJ(QString& texto)
{
    texto.remove(u'.').remove(u'/').remove(u'-');
    static const QRegularExpression catorzeDigitos(QStringLiteral("^[0-9]{14}$"));
    if (!catorzeDigitos.match(texto).hasMatch())
        return false;
    const int primeiro =
        DigitoModulo11(SomaPonderada(texto, std::array{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int segundo = DigitoModulo11(
        SomaPonderada(texto, std::array{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3}) + primeiro * 2);
    return texto.right(2) == QString::number(primeiro) + QString::number(segundo);
}

bool ValidaCPF(QString& texto)
{
    texto.remove(u'.').remove(u'-');
    if (texto.size() != 11)
        return false;
    const auto digito = [](int soma) {
        const int d = 11 - soma % 11;
        return d >= 10 ? 0 : d;
    };
    const int primeiro = digito(SomaPonderada(texto, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (texto[9] != QChar(u'0' + primeiro))
        return false;
    const int segundo = digito(SomaPonderada(texto, std::array{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return texto[10] == QChar(u'0' + segundo);
}

double ConverteValor(const QString& texto, const QString& campo, const QString& onde)
{
    const QString semPorcento = QString(texto).remove(u'%');
    if (semPorcento.trimmed().isEmpty())
        return 0;
    if (const std::optional<qint64> centavos = LeValorDigitado(semPorcento))
        return double(*centavos) / 100.0;
    throw ErroBanco(RecusaDoTexto(NomeDoCampo(campo) + onde, semPorcento));
}

int NumeroMes(const QString& texto)
{
    static const QStringList meses{
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    return int(meses.indexOf(texto.toUpper())) + 1;
}

QString QuebraTextoLinhas(QString& texto, int larguraMaxima_mm, const QString& fonte, int tamanho)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const std::optional<QFont> fonteRelatorio = FonteRelatorio(fonte, tamanho);
    const auto cabe = [&](QStringView candidato) {
        const double largura = fonteRelatorio
                                   ? LarguraTextoMm(candidato.toString(), *fonteRelatorio)
                                   : LarguraEstimadaMm(candidato.size());
        return largura <= larguraMaxima_mm;
    };

    QString resultado;
    qsizetype inicioLinha = 0;
    qsizetype posicao = 0;
    while (true) {
        const qsizetype branco = texto.indexOf(u' ', posicao);
        const qsizetype fim = branco < 0 ? texto.size() : branco;
        if (cabe(QStringView(texto).sliced(inicioLinha, fim - inicioLinha))) {
            if (branco < 0)
                break;
            posicao = branco + 1;
            continue;
        }
        // Break at the blank before the last word; a first word that is too wide alone stays
        // alone on its line.
        qsizetype quebra = fim > inicioLinha ? texto.lastIndexOf(u' ', fim - 1) : -1;
        if (quebra < inicioLinha) {
            if (branco < 0)
                break;
            quebra = branco;
        }
        resultado += texto.sliced(inicioLinha, quebra - inicioLinha) + QStringLiteral("\r\n");
        inicioLinha = quebra + 1;
        posicao = inicioLinha;
    }
    return resultado + texto.sliced(inicioLinha);
}

bool ExistemLancamentosApos(const QDate& inicio, const QDate& fim, bool semLimite)
{
    if (inicio.month() == 12 && inicio.day() == 31)
        return false;
    QString sql = QStringLiteral("SELECT count(lancamentos.codigo) AS total FROM lancamentos "
                                 "WHERE lancamento>=?");
    QVariantList valores{inicio.addDays(1)};
    if (!semLimite) {
        sql += QStringLiteral(" AND lancamento<=?");
        valores << QDate(fim.year(), 12, 31);
    }
    sql += QStringLiteral(" AND codempresa=?");
    valores << CodEmpresaAtual;
    return ValorSQL(ConexaoBanco, sql, valores).toLongLong() > 0;
}

void DescarregaFormularios()
{
    QList<QPointer<QWidget>> janelas;
    for (QWidget* janela : QApplication::topLevelWidgets())
        janelas << janela;
    for (const QPointer<QWidget>& janela : janelas) {
        if (!janela)
            continue;
        janela->close();
        if (janela)
            janela->deleteLater();
    }
}
