#include "NumeroDaCaixa.h"

#include "core/banco/ErroBanco.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const char* const PropriedadeNome = "nomeDaCaixa";

QString TextoDoRotulo(const QWidget* w)
{
    const auto* rotulo = qobject_cast<const QLabel*>(w);
    if (!rotulo)
        return {};
    QString t = rotulo->text();
    t.remove(QRegularExpression(u"<[^>]*>"_s));
    t.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    t = t.simplified();
    while (t.endsWith(u':') || t.endsWith(u' '))
        t.chop(1);
    return t;
}

// The label that names the box in the layout that holds it; empty when none does.
QString RotuloNoLayout(const QLayout* layout, const QWidget* caixa)
{
    if (!layout)
        return {};
    if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        if (const QString t = TextoDoRotulo(form->labelForField(const_cast<QWidget*>(caixa)));
            !t.isEmpty())
            return t;
    }
    const int indice = layout->indexOf(caixa);
    if (indice >= 0) {
        if (const auto* grade = qobject_cast<const QGridLayout*>(layout)) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
            // The nearest label to its left in its row, else the label above it.
            for (int c = coluna - 1; c >= 0; --c)
                if (const QLayoutItem* i = grade->itemAtPosition(linha, c))
                    if (const QString t = TextoDoRotulo(i->widget()); !t.isEmpty())
                        return t;
            if (linha > 0)
                if (const QLayoutItem* i = grade->itemAtPosition(linha - 1, coluna))
                    return TextoDoRotulo(i->widget());
            return {};
        }
        for (int i = indice - 1; i >= 0; --i) {
            const QWidget* w = layout->itemAt(i)->widget();
            if (!w)
                continue;
            return TextoDoRotulo(w);
        }
        return {};
    }
    for (int i = 0; i < layout->count(); ++i)
        if (const QString t = RotuloNoLayout(layout->itemAt(i)->layout(), caixa); !t.isEmpty())
            return t;
    return {};
}

[[noreturn]] void RecusaTexto(const QLineEdit* caixa)
{
    throw ErroBanco(RecusaDoTexto(NomeDaCaixa(caixa), caixa->text()));
}

} // namespace

QString RecusaDoTexto(const QString& nome, const QString& texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression digitos(u"^(-?)([\\d.]+)(,\\d*)?$"_s);
    if (const QRegularExpressionMatch m = digitos.match(t); m.hasMatch()) {
        QString inteiro = m.captured(2).remove(u'.');
        while (inteiro.startsWith(u'0'))
            inteiro.remove(0, 1);
        // More whole digits than the largest amount holds.
        if (inteiro.size() > 13)
            return *RecusaNumeroNaFaixa(TabelaFaixas::Valor, nome,
                                        m.captured(1).isEmpty() ? 1e30 : -1e30);
    }
    return RecusaTextoNaoNumero(nome, t);
}

QString NomeDaCaixa(const QWidget* caixa)
{
    if (const QVariant nome = caixa->property(PropriedadeNome); nome.isValid())
        return nome.toString();
    if (const QWidget* pai = caixa->parentWidget()) {
        if (const QString t = RotuloNoLayout(pai->layout(), caixa); !t.isEmpty())
            return t;
        for (const QLabel* rotulo : pai->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (rotulo->buddy() == caixa)
                return TextoDoRotulo(rotulo);
        // A box alone in a frame is named by the frame's title.
        if (const auto* quadro = qobject_cast<const QGroupBox*>(pai);
            quadro && !quadro->title().isEmpty()) {
            QString t = quadro->title();
            return t.remove(u'&').simplified();
        }
    }
    QString nome = caixa->objectName();
    if (nome.startsWith(u"txt"_s))
        nome.remove(0, 3);
    return nome;
}

void DefineNomeDaCaixa(QWidget* caixa, const QString& nome)
{
    caixa->setProperty(PropriedadeNome, nome);
}

qint64 UnidadesDaCaixa(const QLineEdit* caixa, int decimais)
{
    const QString texto = caixa->text();
    if (texto.trimmed().isEmpty())
        return 0;
    if (const std::optional<qint64> v = LeValorDigitado(texto, decimais))
        return *v;
    RecusaTexto(caixa);
}

double ValorDaCaixa(const QLineEdit* caixa)
{
    return double(CentavosDaCaixa(caixa)) / 100.0;
}

QString RecusaDaContagem(const QString& nome, const QString& texto, qint64 minimo, qint64 maximo)
{
    const QString t = texto.trimmed();
    // A whole number past the range is refused with the range; any other text (a sign where the
    // count takes none) as no number.
    if (LeContagemDigitada(t, std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::max()) ||
        QRegularExpression(u"^-?\\d+$"_s).match(t).hasMatch()) {
        const FaixaCampo faixa{double(minimo), double(maximo), 0};
        QString digitos = t;
        if (const std::optional<QString> fora =
                RecusaNumeroNaFaixa(faixa, nome, digitos.remove(u'.').toDouble()))
            return *fora;
    }
    return RecusaTextoNaoNumero(nome, t);
}

qint64 ContagemDaCaixa(const QLineEdit* caixa, qint64 minimo, qint64 maximo)
{
    const QString texto = caixa->text().trimmed();
    if (texto.isEmpty())
        return 0;
    if (const std::optional<qint64> n = LeContagemDigitada(texto, minimo, maximo))
        return *n;
    throw ErroBanco(RecusaDaContagem(NomeDaCaixa(caixa), texto, minimo, maximo));
}
