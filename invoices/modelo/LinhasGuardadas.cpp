#include "LinhasGuardadas.h"

#include "core/numeros/TextoReal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

// A text: "-" for NULL, else its length in bytes, ":" and its bytes. A number: its digits (a
// real by a text that reads back the same double), then ","; no digits for NULL.

namespace {

// The bytes of a text in UTF-8, as the engines store it (an unpaired surrogate as U+FFFD).
qsizetype BytesUtf8(QStringView v)
{
    qsizetype n = 0;
    const char16_t* u = v.utf16();
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = u[i];
        if (c < 0x80)
            n += 1;
        else if (c < 0x800)
            n += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < v.size() && QChar::isLowSurrogate(u[i + 1])) {
            n += 4;
            ++i;
        } else
            n += 3;
    }
    return n;
}

// The characters written at `de`, widened at `p`.
char16_t* Largos(char16_t* p, const char* de, const char* ate)
{
    for (const char* c = de; c != ate; ++c)
        *p++ = char16_t(*c);
    return p;
}

// A whole number's digits; most are a single one (a zero amount, a line).
char16_t* Digitos(char16_t* p, qint64 v)
{
    if (v >= 0 && v < 10) {
        *p++ = char16_t(u'0' + v);
        return p;
    }
    char buffer[24];
    return Largos(p, buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// A real by the text the engines' rows take it in, which reads back the same double.
char16_t* Digitos(char16_t* p, double v)
{
    char buffer[32];
    return Largos(p, buffer, EscreveReal(buffer, v));
}

char16_t* EscreveTexto(char16_t* p, QStringView v)
{
    if (v.isNull()) {
        *p++ = u'-';
        return p;
    }
    p = Digitos(p, BytesUtf8(v));
    *p++ = u':';
    std::copy_n(v.utf16(), v.size(), p);
    return p + v.size();
}

template <typename T> char16_t* EscreveNumero(char16_t* p, T v)
{
    p = Digitos(p, v);
    *p++ = u',';
    return p;
}

// A whole number at `p` ended by `separador`: the place after the separator, or null. Most are a
// digit or a few: read here; a longer one (past 18 digits) or any other text by from_chars, whose
// answer is the same.
const char* LeInteiro(const char* p, const char* fim, char separador, qint64& v)
{
    const char* c = p;
    const bool negativo = c != fim && *c == '-';
    if (negativo)
        ++c;
    const char* const digitos = c;
    std::uint64_t n = 0;
    while (c != fim && unsigned(*c - '0') < 10 && c - digitos < 18) {
        n = n * 10 + std::uint64_t(*c - '0');
        ++c;
    }
    if (c != digitos && c != fim && *c == separador) {
        v = negativo ? -qint64(n) : qint64(n);
        return c + 1;
    }
    const auto r = std::from_chars(p, fim, v);
    if (r.ec != std::errc() || r.ptr == fim || *r.ptr != separador)
        return nullptr;
    return r.ptr + 1;
}

} // namespace

void EscreveLinhaGuardada(QString& t, const LinhaGuardada& l)
{
    // Room for the texts, their lengths and every number at its longest; the rest given back.
    constexpr qsizetype MaisNumero = 33;
    const qsizetype antes = t.size();
    const qsizetype maximo = antes + l.produto.size() + l.tributo.size() + l.cfop.size() +
                             l.indicadorBase.size() + 16 * MaisNumero;
    if (t.capacity() < maximo)
        t.reserve(std::max(maximo, 2 * t.capacity()));
    t.resize(maximo);
    char16_t* const inicio = reinterpret_cast<char16_t*>(t.data());
    char16_t* p = inicio + antes;
    p = EscreveTexto(p, l.produto);
    p = EscreveTexto(p, l.tributo);
    p = EscreveTexto(p, l.cfop);
    p = EscreveTexto(p, l.indicadorBase);
    p = EscreveNumero(p, l.base);
    p = EscreveNumero(p, l.reducao);
    p = EscreveNumero(p, l.aliquota);
    if (l.imposto)
        p = EscreveNumero(p, *l.imposto);
    else
        *p++ = u',';
    for (const qint64 v :
         {l.linha, l.despesas, l.frete, l.seguro, l.desconto, l.parte, l.linhaItem})
        p = EscreveNumero(p, v);
    t.resize(p - inicio);
}

bool LeitorLinhasGuardadas::texto(QByteArrayView& v)
{
    if (p_ == fim_)
        return false;
    if (*p_ == '-') {
        ++p_;
        v = QByteArrayView();
        return true;
    }
    qint64 tamanho = 0;
    const char* const inicio = LeInteiro(p_, fim_, ':', tamanho);
    if (!inicio || tamanho < 0 || tamanho > fim_ - inicio)
        return false;
    // An empty text keeps a pointer of its own, so it is not taken for NULL.
    v = QByteArrayView(inicio, qsizetype(tamanho));
    p_ = inicio + tamanho;
    return true;
}

bool LeitorLinhasGuardadas::inteiro(qint64& v)
{
    const char* const depois = LeInteiro(p_, fim_, ',', v);
    if (!depois)
        return false;
    p_ = depois;
    return true;
}

bool LeitorLinhasGuardadas::inteiroOuNulo(std::optional<qint64>& v)
{
    if (p_ != fim_ && *p_ == ',') {
        ++p_;
        v.reset();
        return true;
    }
    qint64 n = 0;
    if (!inteiro(n))
        return false;
    v = n;
    return true;
}

bool LeitorLinhasGuardadas::real(double& v)
{
    // Most rates have a few decimals ("17.5", "12.3456"): their digits as a whole number below
    // 2^53 over a power of ten up to 10^22, both exact doubles, is the correctly rounded double
    // from_chars reads. Any other text is read by from_chars.
    static constexpr double Potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    {
        const char* c = p_;
        std::uint64_t digitos = 0;
        int decimais = -1, quantos = 0;
        for (; c != fim_ && quantos <= 15; ++c) {
            if (*c >= '0' && *c <= '9') {
                digitos = digitos * 10 + std::uint64_t(*c - '0');
                ++quantos;
                if (decimais >= 0)
                    ++decimais;
            } else if (*c == '.' && decimais < 0 && quantos > 0)
                decimais = 0;
            else
                break;
        }
        if (c != fim_ && *c == ',' && quantos > 0 && quantos <= 15 && decimais != 0) {
            v = double(digitos) / Potencias[std::max(decimais, 0)];
            p_ = c + 1;
            return true;
        }
    }
    const auto r = std::from_chars(p_, fim_, v);
    if (r.ec != std::errc() || r.ptr == fim_ || *r.ptr != ',')
        return false;
    p_ = r.ptr + 1;
    return true;
}

bool LeitorLinhasGuardadas::proxima(LinhaGuardadaLida& l)
{
    if (p_ == fim_ || !valido_)
        return false;
    valido_ = texto(l.produto) && texto(l.tributo) && texto(l.cfop) && texto(l.indicadorBase) &&
              inteiro(l.base) && inteiro(l.reducao) && real(l.aliquota) &&
              inteiroOuNulo(l.imposto) && inteiro(l.linha) && inteiro(l.despesas) &&
              inteiro(l.frete) && inteiro(l.seguro) && inteiro(l.desconto) && inteiro(l.parte) &&
              inteiro(l.linhaItem);
    return valido_;
}
