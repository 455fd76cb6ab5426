#include "core/numeros/Dinheiro.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A decimal value: digitos x 10^expoente, the sign apart.
struct Decimal {
    __int128 digitos = 0;
    int expoente = 0;
    bool negativo = false;
};

using DinheiroInterno::CentesimosExatos;

// The double's decimal of fifteen significant digits, as PostgreSQL turns a double into NUMERIC.
Decimal DecimalDe(double valor)
{
    Decimal d;
    if (!std::isfinite(valor) || valor == 0)
        return d;
    // A value of few decimals is the nearest double to its short decimal: that decimal is the
    // one of fifteen digits, found without printing it.
    const double absoluto = std::fabs(valor);
    d.negativo = valor < 0;
    // Most values have two decimals or fewer: the decimal of fewest places the search below
    // would find is their hundredths with the trailing zeros taken off.
    if (const std::optional<qint64> centesimos = CentesimosExatos(absoluto)) {
        qint64 digitos = *centesimos;
        d.expoente = -2;
        for (; d.expoente < 0 && digitos % 10 == 0; ++d.expoente)
            digitos /= 10;
        d.digitos = digitos;
        return d;
    }
    double escala = 1;
    for (int casas = 0; casas <= 8; ++casas, escala *= 10) {
        const double inteiro = std::nearbyint(absoluto * escala);
        if (inteiro >= 1e15)
            break;
        if (inteiro / escala == absoluto) {
            d.digitos = qint64(inteiro); // below 10^15: exact as a 64-bit integer
            d.expoente = -casas;
            d.negativo = valor < 0;
            return d;
        }
    }
    // The fifteen digits as "%.14e" prints them (correctly rounded), and the exponent after 'e'.
    char texto[32];
    const char* fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                    std::chars_format::scientific, 14)
                          .ptr;
    const char* p = texto;
    for (; p != fim && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digitos = d.digitos * 10 + (*p - '0');
    int expoente = 0;
    if (p != fim)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), fim, expoente);
    d.expoente = expoente - 14;
    d.negativo = valor < 0;
    return d;
}

// The decimal in whole cents, an exact half away from zero.
qint64 Centavos(const Decimal& d)
{
    constexpr __int128 maximo = std::numeric_limits<qint64>::max();
    __int128 centavos = d.digitos;
    const int casas = d.expoente + 2;
    if (casas >= 0) {
        for (int i = 0; i < casas && centavos <= maximo; ++i)
            centavos *= 10;
        centavos = std::min(centavos, maximo);
    } else if (casas >= -38) {
        __int128 divisor = 1;
        for (int i = 0; i < -casas; ++i)
            divisor *= 10;
        centavos = centavos / divisor + (2 * (centavos % divisor) >= divisor ? 1 : 0);
    } else {
        centavos = 0;
    }
    return qint64(d.negativo ? -centavos : centavos);
}

Decimal Produto(double a, double b)
{
    const Decimal x = DecimalDe(a), y = DecimalDe(b);
    return {x.digitos * y.digitos, x.expoente + y.expoente, x.negativo != y.negativo};
}

constexpr int Casas = 10; // the decimals of ProdutoExato

} // namespace

qint64 DinheiroInterno::CentavosDeOutroDecimal(double valor)
{
    return Centavos(DecimalDe(valor));
}

qint64 CentavosDoProduto(double a, double b)
{
    return Centavos(Produto(a, b));
}

namespace {

// A product's exact decimal in units of 10^-10, an exact half away from zero.
__int128 EmUnidades(const Decimal& p)
{
    __int128 v = p.digitos;
    for (int e = p.expoente; e > -Casas; --e)
        v *= 10;
    if (p.expoente < -Casas) {
        __int128 divisor = 1;
        for (int e = p.expoente; e < -Casas && divisor < __int128(1) << 120; ++e)
            divisor *= 10;
        v = v / divisor + (2 * (v % divisor) >= divisor ? 1 : 0);
    }
    return p.negativo ? -v : v;
}

} // namespace

__int128 ProdutoExato(double a, double b)
{
    return EmUnidades(Produto(a, b));
}

ProdutoFormado ProdutoExatoECentavos(double a, double b)
{
    const Decimal p = Produto(a, b);
    return {EmUnidades(p), Centavos(p)};
}

qint64 CentavosDaSomaDeProdutos(const QVector<std::pair<double, double>>& produtos)
{
    __int128 soma = 0;
    for (const auto& [a, b] : produtos)
        soma += ProdutoExato(a, b);
    return Centavos({soma < 0 ? -soma : soma, -Casas, soma < 0});
}

qint64 CentavosDaParte(double valor, __int128 parte, __int128 total)
{
    if (total == 0 || parte == 0)
        return 0;
    const Decimal v = DecimalDe(valor);
    const bool negativo = (v.negativo != (parte < 0)) != (total < 0);
    const __int128 absoluta = parte < 0 ? -parte : parte;
    __int128 denominador = total < 0 ? -total : total;
    // Beyond what an exact product holds (values no book meets), the double's share.
    constexpr __int128 limite = __int128(1) << 120;
    if (v.digitos != 0 && absoluta > limite / v.digitos)
        return qint64(std::llround(valor * double(parte) / double(total) * 100));
    __int128 numerador = v.digitos * absoluta;
    // Cents: valor's digits × 10^(expoente + 2).
    for (int e = v.expoente + 2; e > 0; --e) {
        if (numerador > limite / 10)
            return qint64(std::llround(valor * double(parte) / double(total) * 100));
        numerador *= 10;
    }
    for (int e = v.expoente + 2; e < 0; ++e) {
        if (denominador > limite / 10)
            return qint64(std::llround(valor * double(parte) / double(total) * 100));
        denominador *= 10;
    }
    const __int128 quociente = numerador / denominador;
    const __int128 resto = numerador - quociente * denominador;
    const __int128 centavos = quociente + (2 * resto >= denominador ? 1 : 0);
    return qint64(negativo ? -centavos : centavos);
}

std::vector<qint64> CentavosRepartidos(qint64 total, const std::vector<__int128>& partes,
                                       const std::vector<qint64>& minimos)
{
    const size_t n = partes.size();
    std::vector<qint64> r(n, 0);
    __int128 soma = 0;
    for (const __int128 p : partes)
        soma += p;
    if (soma == 0 || n == 0)
        return r;
    const int sinal = soma < 0 ? -1 : 1;
    const __int128 denominador = soma * sinal;
    // Each share's floor and remainder; the remainders order the cents left over.
    std::vector<__int128> restos(n, 0);
    qint64 repartido = 0;
    for (size_t i = 0; i < n; ++i) {
        const __int128 parte = partes[i] * sinal;
        const __int128 numerador = __int128(total) * parte;
        __int128 q = numerador / denominador, resto = numerador % denominador;
        if (resto < 0) {
            --q;
            resto += denominador;
        }
        r[i] = qint64(q);
        restos[i] = resto;
        repartido += r[i];
    }
    std::vector<size_t> ordem(n);
    for (size_t i = 0; i < n; ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](size_t a, size_t b) { return restos[a] > restos[b]; });
    for (qint64 sobra = total - repartido, k = 0; sobra > 0; --sobra, ++k)
        ++r[ordem[size_t(k) % n]];

    const auto minimo = [&](size_t i) { return i < minimos.size() ? minimos[i] : 0; };
    for (size_t i = 0; i < n; ++i) {
        qint64 falta = minimo(i) - r[i];
        while (falta > 0) {
            size_t doador = n;
            qint64 maior = 0;
            for (size_t j = 0; j < n; ++j)
                if (j != i && r[j] - minimo(j) > maior) {
                    maior = r[j] - minimo(j);
                    doador = j;
                }
            if (doador == n)
                break;
            const qint64 passa = std::min(falta, maior);
            r[doador] -= passa;
            r[i] += passa;
            falta -= passa;
        }
    }
    return r;
}

std::vector<qint64> CentavosEmPartesIguais(qint64 total, size_t n)
{
    return CentavosRepartidos(total, std::vector<__int128>(n, 1), {});
}

namespace {

// CentavosDoTexto of UTF-16 or Latin-1 text: the whole digits in one pass, then the decimals,
// of which only the first three count (two cents and the one that rounds them).
template <typename Letra> std::optional<qint64> CentavosDe(const Letra* p, const Letra* fim)
{
    const auto digito = [](Letra c) { return unsigned(c) - unsigned('0'); };
    const bool negativo = p != fim && *p == Letra('-');
    if (p != fim && (*p == Letra('-') || *p == Letra('+')))
        ++p;
    const Letra* const inicio = p;
    qint64 inteiros = 0;
    for (; p != fim && digito(*p) <= 9; ++p) {
        if (p - inicio == DigitosInteirosMaximos)
            return std::nullopt;
        inteiros = inteiros * 10 + digito(*p);
    }
    if (p == inicio)
        return std::nullopt;
    qint64 fracao = 0;
    bool sobe = false; // the first decimal past the cent is 5 or more
    if (p != fim) {
        if (*p != Letra('.'))
            return std::nullopt;
        const Letra* const decimais = ++p;
        for (; p != fim && digito(*p) <= 9; ++p)
            ;
        if (p != fim || p == decimais)
            return std::nullopt;
        fracao = digito(decimais[0]) * 10;
        if (p - decimais >= 2)
            fracao += digito(decimais[1]);
        sobe = p - decimais >= 3 && digito(decimais[2]) >= 5;
    }
    const qint64 centavos = inteiros * 100 + fracao + (sobe ? 1 : 0);
    return negativo ? -centavos : centavos;
}

} // namespace

std::optional<qint64> CentavosDoTexto(QStringView texto)
{
    return CentavosDe(texto.utf16(), texto.utf16() + texto.size());
}

std::optional<qint64> CentavosDoTexto(QLatin1StringView texto)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(texto.data());
    return CentavosDe(bytes, bytes + texto.size());
}

qint64 CentavosDasUnidades(qint64 unidades, qint64 porCentavo)
{
    qint64 centavos = unidades / porCentavo;
    const qint64 resto = unidades % porCentavo;
    const qint64 dobro = 2 * (resto < 0 ? -resto : resto);
    if (dobro > porCentavo || (dobro == porCentavo && centavos % 2 != 0))
        centavos += unidades < 0 ? -1 : 1;
    return centavos;
}
