#include "LinhasGuardadas.h"

#include <charconv>

// A text: "-" for NULL, else its length in bytes, ":" and its bytes. A number: its digits (a
// real as to_chars writes it, which reads back the same double), then ","; no digits for NULL.

namespace {

void EscreveTexto(QByteArray& t, const QString& v)
{
    if (v.isNull()) {
        t += '-';
        return;
    }
    const QByteArray bytes = v.toUtf8();
    t += QByteArray::number(bytes.size());
    t += ':';
    t += bytes;
}

void EscreveInteiro(QByteArray& t, qint64 v)
{
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    t.append(buffer, r.ptr - buffer);
    t += ',';
}

void EscreveReal(QByteArray& t, double v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    t.append(buffer, r.ptr - buffer);
    t += ',';
}

} // namespace

void EscreveLinhaGuardada(QByteArray& t, const LinhaGuardada& l)
{
    EscreveTexto(t, l.produto);
    EscreveTexto(t, l.tributo);
    EscreveTexto(t, l.cfop);
    EscreveTexto(t, l.indicadorBase);
    EscreveInteiro(t, l.base);
    EscreveInteiro(t, l.reducao);
    EscreveReal(t, l.aliquota);
    if (l.imposto)
        EscreveInteiro(t, *l.imposto);
    else
        t += ',';
    for (const qint64 v :
         {l.linha, l.despesas, l.frete, l.seguro, l.desconto, l.parte, l.linhaItem})
        EscreveInteiro(t, v);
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
    qsizetype tamanho = 0;
    const auto r = std::from_chars(p_, fim_, tamanho);
    if (r.ec != std::errc() || r.ptr == fim_ || *r.ptr != ':' || tamanho < 0 ||
        tamanho > fim_ - r.ptr - 1)
        return false;
    // An empty text keeps a pointer of its own, so it is not taken for NULL.
    v = QByteArrayView(r.ptr + 1, tamanho);
    p_ = r.ptr + 1 + tamanho;
    return true;
}

bool LeitorLinhasGuardadas::inteiro(qint64& v)
{
    const auto r = std::from_chars(p_, fim_, v);
    if (r.ec != std::errc() || r.ptr == fim_ || *r.ptr != ',')
        return false;
    p_ = r.ptr + 1;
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
