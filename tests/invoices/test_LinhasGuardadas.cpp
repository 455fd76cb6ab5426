#include "core/numeros/LargurasTextos.h"
#include "invoices/modelo/LinhasGuardadas.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The rows a note keeps, as varied as the stored columns get: NULL and empty texts, texts of
// two-, three- and four-byte characters and of the format's own signs, amounts of every size, a
// tax stated as 0 and none stated, rates of four decimals, of 15 and 16 digits and rates no
// short decimal writes.
struct Linhas {
    std::vector<QString> textos{u"P-1:2,3"_s, u"ÁGUA MINERAL 1,5L"_s, u"€ 1"_s, u"CAFÉ 😀"_s, u""_s,
                                QString()};
    std::vector<LinhaGuardada> linhas;

    Linhas()
    {
        const double aliquotas[] = {
            18, 12.3456, 41.1765,           0.1 + 0.2,          1.0 / 3,         1e-7,
            0,  3.25,    0.123456789012345, 0.1234567890123456, 123456789012345, 1234567890123456};
        const std::optional<qint64> impostos[] = {657, 0, std::nullopt,
                                                  std::numeric_limits<qint64>::max()};
        for (int k = 0; k < int(std::size(aliquotas)); ++k) {
            LinhaGuardada l;
            l.produto = textos[size_t(k) % textos.size()];
            l.tributo = k % 3 == 0 ? QStringView() : QStringView(u"ICMS");
            l.cfop = textos[size_t(k + 2) % textos.size()];
            l.indicadorBase = textos[size_t(k + 5) % textos.size()];
            l.base = qint64(k) * 123457;
            l.reducao = k % 2 ? -3000 : 0;
            l.aliquota = aliquotas[k];
            l.imposto = impostos[k % 4];
            l.linha = k + 1;
            l.despesas = k == 7 ? std::numeric_limits<qint64>::min() : 9;
            l.frete = 10;
            l.seguro = 0;
            l.desconto = 150;
            l.parte = 31774 - k;
            l.linhaItem = k / 2 + 1;
            linhas.push_back(l);
        }
    }
};

QByteArray Utf8(QStringView v)
{
    return v.isNull() ? QByteArray() : v.toUtf8();
}

void ConfereTexto(QByteArrayView lido, QStringView escrito, int linha)
{
    EXPECT_EQ(lido.isNull(), escrito.isNull()) << "linha " << linha;
    EXPECT_EQ(lido.toByteArray(), Utf8(escrito)) << "linha " << linha;
}

} // namespace

// What the save writes reads back, from the bytes the engine stores, as the row it wrote: every
// text with its NULL apart from empty, every number, every rate the same double.
TEST(LinhasGuardadas, CadaLinhaVoltaComoFoiEscrita)
{
    const Linhas dados;
    QString texto;
    for (const LinhaGuardada& l : dados.linhas)
        EscreveLinhaGuardada(texto, l);
    const QByteArray bytes = texto.toUtf8();
    LeitorLinhasGuardadas leitor(bytes);
    LinhaGuardadaLida g;
    size_t k = 0;
    for (; leitor.proxima(g); ++k) {
        ASSERT_LT(k, dados.linhas.size());
        const LinhaGuardada& l = dados.linhas[k];
        const int n = int(k);
        ConfereTexto(g.produto, l.produto, n);
        ConfereTexto(g.tributo, l.tributo, n);
        ConfereTexto(g.cfop, l.cfop, n);
        ConfereTexto(g.indicadorBase, l.indicadorBase, n);
        EXPECT_EQ(g.base, l.base) << n;
        EXPECT_EQ(g.reducao, l.reducao) << n;
        EXPECT_EQ(g.aliquota, l.aliquota) << n;
        EXPECT_EQ(g.imposto, l.imposto) << n;
        EXPECT_EQ(g.linha, l.linha) << n;
        EXPECT_EQ(g.despesas, l.despesas) << n;
        EXPECT_EQ(g.frete, l.frete) << n;
        EXPECT_EQ(g.seguro, l.seguro) << n;
        EXPECT_EQ(g.desconto, l.desconto) << n;
        EXPECT_EQ(g.parte, l.parte) << n;
        EXPECT_EQ(g.linhaItem, l.linhaItem) << n;
    }
    EXPECT_TRUE(leitor.valido());
    EXPECT_EQ(k, dados.linhas.size());
}

// A text cut anywhere reads as whole rows only where a row ends; anywhere else it is refused,
// without a byte read past its end.
TEST(LinhasGuardadas, TextoCortadoSoLeLinhasInteiras)
{
    const Linhas dados;
    QString texto;
    std::vector<qsizetype> fins{0};
    for (const LinhaGuardada& l : dados.linhas) {
        EscreveLinhaGuardada(texto, l);
        fins.push_back(texto.toUtf8().size());
    }
    const QByteArray bytes = texto.toUtf8();
    for (qsizetype tamanho = 0; tamanho < bytes.size(); ++tamanho) {
        // A copy of its own size, so a read past the cut would be out of its bytes.
        const QByteArray cortado = bytes.left(tamanho);
        LeitorLinhasGuardadas leitor(cortado);
        LinhaGuardadaLida g;
        qsizetype lidas = 0;
        while (leitor.proxima(g))
            ++lidas;
        const auto fim = std::find(fins.begin(), fins.end(), tamanho);
        EXPECT_EQ(leitor.valido(), fim != fins.end()) << tamanho;
        if (fim != fins.end()) {
            EXPECT_EQ(lidas, fim - fins.begin()) << tamanho;
        }
    }
}

// The column the rows are kept in takes those of the largest note: each of the NF-e's 990
// items with a row of each tax, every row at its longest (a product code of the register's
// width in characters of three bytes, the longest tax, every number of the most digits a whole
// number or a real is written with).
TEST(LinhasGuardadas, ANotaMaiorCabeNaColunaDasLinhas)
{
    const QString produto(20, u'€'), tributo = u"ISSQN"_s, cfop = u"5102"_s, base = u"3"_s;
    constexpr qint64 menor = std::numeric_limits<qint64>::min();
    LinhaGuardada l;
    l.produto = produto;
    l.tributo = tributo;
    l.cfop = cfop;
    l.indicadorBase = base;
    l.base = l.reducao = l.linha = l.despesas = l.frete = l.seguro = l.desconto = l.parte =
        l.linhaItem = menor;
    l.imposto = menor;
    l.aliquota = -2.2250738585072014e-308;
    QString texto;
    EscreveLinhaGuardada(texto, l);
    EXPECT_EQ(texto.size(), TabelaLarguras::LinhaDoLivroMaisLonga);
    for (qsizetype k = 1; k < TabelaLarguras::ItensDaNFe * TabelaLarguras::TributosPorItem; ++k)
        EscreveLinhaGuardada(texto, l);
    EXPECT_EQ(texto.size(), TabelaLarguras::LinhasDoLivro);
    EXPECT_GT(TabelaLarguras::LinhasDoLivro, TabelaLarguras::DaCaixa);
}
