#include "mod_Formatacao.h"

#include "core/numeros/NumeroDigitado.h"

#include <QLineEdit>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace {

// A pattern holds "&" for each character of the value; every other character is written as it
// stands. Pattern n of a list serves a value of n characters.
using Padroes = std::span<const QStringView>;

constexpr QStringView PadroesCNPJ[] = {u"&",
                                       u"&&",
                                       u"&&.&",
                                       u"&&.&&",
                                       u"&&.&&&",
                                       u"&&.&&&.&",
                                       u"&&.&&&.&&",
                                       u"&&.&&&.&&&",
                                       u"&&.&&&.&&&/&",
                                       u"&&.&&&.&&&/&&",
                                       u"&&.&&&.&&&/&&&",
                                       u"&&.&&&.&&&/&&&&",
                                       u"&&.&&&.&&&/&&&&-&",
                                       u"&&.&&&.&&&/&&&&-&&"};
constexpr QStringView PadroesCPF[] = {
    u"&",         u"&&",         u"&&&",         u"&&&.&",         u"&&&.&&",        u"&&&.&&&",
    u"&&&.&&&.&", u"&&&.&&&.&&", u"&&&.&&&.&&&", u"&&&.&&&.&&&-&", u"&&&.&&&.&&&-&&"};
constexpr QStringView PadroesInscricaoEstadual[] = {
    u"&",       u"&&",       u"&&&",       u"&&&/&",      u"&&&/&&",
    u"&&&/&&&", u"&&&/&&&&", u"&&&/&&&&&", u"&&&/&&&&&&", u"&&&/&&&&&&&"};
constexpr QStringView PadroesCEP[] = {u"&",     u"&&",      u"&&&",      u"&&&&",
                                      u"&&&&&", u"&&&&&-&", u"&&&&&-&&", u"&&&&&-&&&"};
constexpr QStringView PadroesData[] = {u"&",       u"&&",       u"&&/&",      u"&&/&&",
                                       u"&&/&&/&", u"&&/&&/&&", u"&&/&&/&&&", u"&&/&&/&&&&"};
constexpr QStringView PadroesNaturezaJuridica[] = {u"&", u"&&", u"&&&", u"&&&-&", u"&&&-&&"};
constexpr QStringView PadroesCNAE[] = {u"&",      u"&&",       u"&&&",      u"&&&&",
                                       u"&&&&-&", u"&&&&-&/&", u"&&&&-&/&&"};
// The first two leave their first "&" empty, so one or two digits show as cents.
constexpr QStringView PadroesValor[] = {u"&0,0&",
                                        u"&0,&&",
                                        u"&,&&",
                                        u"&&,&&",
                                        u"&&&,&&",
                                        u"&.&&&,&&",
                                        u"&&.&&&,&&",
                                        u"&&&.&&&,&&",
                                        u"&.&&&.&&&,&&",
                                        u"&&.&&&.&&&,&&",
                                        u"&&&.&&&.&&&,&&",
                                        u"&.&&&.&&&.&&&,&&",
                                        u"&&.&&&.&&&.&&&,&&",
                                        u"&&&.&&&.&&&.&&&,&&",
                                        u"&.&&&.&&&.&&&.&&&,&&"};

constexpr qsizetype LimiteValor = 20;

// Lays the value into the pattern from the right; "&" places left over at the left stay empty.
QString Encaixa(QStringView valor, QStringView padrao)
{
    QString invertido;
    invertido.reserve(padrao.size());
    qsizetype j = valor.size() - 1;
    for (qsizetype i = padrao.size() - 1; i >= 0; --i) {
        if (padrao[i] != u'&')
            invertido.append(padrao[i]);
        else if (j >= 0)
            invertido.append(valor[j--]);
    }
    std::reverse(invertido.begin(), invertido.end());
    return invertido;
}

QString SemCaracteres(QString texto, QStringView removidos)
{
    for (const QChar c : removidos)
        texto.remove(c);
    return texto;
}

QString AplicaPadrao(QString& texto, qsizetype limite, QStringView removidos, Padroes padroes)
{
    if (texto.size() > limite)
        return texto;
    const QString limpo = SemCaracteres(texto, removidos);
    if (limpo.size() > qsizetype(padroes.size()))
        return texto;
    texto = limpo;
    if (texto.isEmpty())
        return {};
    return Encaixa(texto, padroes[texto.size() - 1]);
}

bool SoTemDigitos(QStringView texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool EDigito(int tecla)
{
    return tecla >= CodigoTecla::Digito0 && tecla <= CodigoTecla::Digito9;
}

using Formatador = QString (*)(QString&);

// The steps every key filter shares; formata is null for plain numbers.
int FiltraTecla(QLineEdit* caixa, int tecla, std::initializer_list<int> liberadas,
                Formatador formata)
{
    if (caixa->selectionLength() == caixa->text().size() && tecla != CodigoTecla::Tab &&
        tecla != CodigoTecla::Enter)
        caixa->setText(QString());
    if (std::find(liberadas.begin(), liberadas.end(), tecla) != liberadas.end())
        return tecla;
    if (!EDigito(tecla))
        return 0;
    QString texto = caixa->text() + QChar(tecla);
    if (formata)
        texto = formata(texto);
    caixa->setText(texto);
    caixa->setCursorPosition(caixa->text().size());
    return 0;
}

int FiltraDocumento(QLineEdit* caixa, int tecla, Formatador formata)
{
    return FiltraTecla(caixa, tecla, {CodigoTecla::Backspace, CodigoTecla::Ponto}, formata);
}

} // namespace

QString FormataCNPJ(QString& texto)
{
    return AplicaPadrao(texto, 18, u"-./", PadroesCNPJ);
}

QString FormataCPF(QString& texto)
{
    return AplicaPadrao(texto, 14, u".-", PadroesCPF);
}

QString FormataInscricaoEstadual(QString& texto)
{
    return AplicaPadrao(texto, 10, u"/", PadroesInscricaoEstadual);
}

QString InscricaoEstadualMostrada(QString ie)
{
    if (std::any_of(ie.cbegin(), ie.cend(), [](QChar c) { return c.isLetter(); }))
        return ie;
    return FormataInscricaoEstadual(ie);
}

QString FormataCEP(QString& texto)
{
    return AplicaPadrao(texto, 9, u"-", PadroesCEP);
}

QString FormataData(QString& texto)
{
    return AplicaPadrao(texto, 9, u"/", PadroesData);
}

QString FormataNaturezaJuridica(QString& texto)
{
    return AplicaPadrao(texto, 6, u"-", PadroesNaturezaJuridica);
}

QString FormataCNAE(QString& texto)
{
    return AplicaPadrao(texto, 9, u"/-", PadroesCNAE);
}

QString FormataValor(QString& texto)
{
    if (texto.isEmpty())
        texto = QStringLiteral("0");
    if (texto.size() > LimiteValor)
        return texto;
    QString limpo = SemCaracteres(texto, u",.");
    const bool comSinal = limpo.startsWith(u'-');
    QStringView digitos = QStringView(limpo).sliced(comSinal ? 1 : 0);
    if (!SoTemDigitos(digitos))
        return texto;
    while (digitos.size() > 1 && digitos.front() == u'0')
        digitos = digitos.sliced(1);
    if (digitos.size() > qsizetype(std::size(PadroesValor)))
        return texto;
    // "-0" is no negative amount: its sign is dropped from the result only.
    const bool negativo = comSinal && digitos != u"0";
    const QString formatado = Encaixa(digitos, PadroesValor[digitos.size() - 1]);
    if (negativo)
        limpo.remove(u'-');
    texto = limpo;
    return negativo ? QStringLiteral("-") + formatado : formatado;
}

int MascaraValorKeyPress(QLineEdit* caixa, int tecla)
{
    const QString antes = caixa->text();
    const int resultado =
        FiltraTecla(caixa, tecla, {CodigoTecla::Backspace, CodigoTecla::Hifen, CodigoTecla::Ponto},
                    FormataValor);
    // A digit that takes the amount past the largest one is not taken.
    if (EDigito(tecla) && !LeValorDigitado(caixa->text()) && LeValorDigitado(antes)) {
        caixa->setText(antes);
        caixa->setCursorPosition(antes.size());
    }
    return resultado;
}

int MascaraNumeroKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraTecla(caixa, tecla,
                       {CodigoTecla::Backspace, CodigoTecla::Hifen, CodigoTecla::Ponto}, nullptr);
}

int MascaraCNPJKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataCNPJ);
}

int MascaraCPFKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataCPF);
}

int MascaraInscricaoEstadualKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataInscricaoEstadual);
}

int MascaraCEPKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataCEP);
}

int MascaraDataKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataData);
}

int MascaraNaturezaJuridicaKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataNaturezaJuridica);
}

int MascaraCNAEKeyPress(QLineEdit* caixa, int tecla)
{
    return FiltraDocumento(caixa, tecla, FormataCNAE);
}

void SelecionaTexto(QLineEdit* caixa)
{
    caixa->setSelection(0, caixa->text().size());
}

QString InsereBarrasData(QLineEdit* caixa)
{
    QString t = caixa->text();
    if (!t.isEmpty() && !t.endsWith(u'/')) {
        if (EDigito(t.back().unicode())) {
            if (t.size() == 3 || t.size() == 6)
                t.insert(t.size() - 1, u'/');
        } else {
            t.chop(1);
        }
        // Setting the text raises the change event again, which removes further characters.
        caixa->setText(t);
    }
    caixa->setCursorPosition(caixa->text().size());
    return caixa->text();
}

bool AnoBissexto(double ano)
{
    const auto inteiro = static_cast<long long>(std::nearbyint(ano));
    if (inteiro % 4 != 0)
        return false;
    return inteiro % 100 != 0 || inteiro % 400 == 0;
}

QString SoDigitos(const QString& texto)
{
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype digitos = std::count_if(texto.cbegin(), texto.cend(), digito);
    // Most texts (documents stored as digits) are handed back as they stand.
    if (digitos == texto.size() && digitos > 0)
        return texto;
    QString d;
    if (digitos == 0)
        return d;
    d.resize(digitos);
    std::copy_if(texto.cbegin(), texto.cend(), d.begin(), digito);
    return d;
}
