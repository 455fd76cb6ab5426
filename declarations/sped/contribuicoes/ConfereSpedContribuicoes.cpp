/*
 * Checks a generated file by reading its lines back and working its totals out again from the text
 * of the fields. Fields are found by name through the register layout, the detail lines are summed
 * into a fresh ApuracaoContribuicoes, and block M is compared with that sum at the end. Block
 * order, the arithmetic of single lines and the parent registers of blocks A and C are checked on
 * the way. Findings pile up as messages and nothing stops at the first one; an empty list means
 * that no check found a difference. The lines must come in file order, since children are
 * recognised by following their parent.
 */
#include "ConfereSpedContribuicoes.h"

#include "ApuracaoContribuicoes.h"
#include "LeiauteSpedContribuicoes.h"

#include <QHash>

#include <cstdlib>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// An amount of the file in cents ("1234,5" is 123450); an empty field is 0.
qint64 Centavos(const QString& texto)
{
    // Padding before the cut keeps one decimal right: "5" becomes "500" and then "50". Digits past
    // the second are dropped, not rounded.
    const QStringList partes = texto.split(u',');
    const qint64 inteiro = partes.value(0).toLongLong();
    const QString casas = (partes.value(1) + u"00"_s).left(2);
    return inteiro * 100 + casas.toLongLong();
}

// A rate of the file in ten-thousandths of a percent ("0,65" is 6500).
qint64 Aliquota(const QString& texto)
{
    // The same scale as the rate ValorNaAliquota takes, so the result goes into it unchanged; "3"
    // without decimals gives 30000.
    const QStringList partes = texto.split(u',');
    return partes.value(0).toLongLong() * 10000 +
           (partes.value(1) + u"0000"_s).left(4).toLongLong();
}

// The contribution fields of a detail register: CST, base, rate and value, by their names.
struct Detalhe {
    const char* registro;
    const char *cst, *base, *aliquota, *valor;
    bool pis;
    const char* item = "VL_ITEM"; // the value of the item or operation
    // The discount beside a value before it: the revenue is the value less the discount.
    const char* desconto = nullptr;
};

// A register that carries both contributions on one line (C170, A170, F100) has two rows here, one
// per contribution. A new detail register needs its rows here, or its amounts are missing from the
// sums compared with block M.
constexpr Detalhe Detalhes[] = {
    {"C170", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true, "VL_ITEM", "VL_DESC"},
    {"C170", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false, "VL_ITEM", "VL_DESC"},
    {"C181", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true, "VL_ITEM", "VL_DESC"},
    {"C185", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false, "VL_ITEM", "VL_DESC"},
    {"C381", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true},
    {"C385", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false},
    {"A170", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true, "VL_ITEM", "VL_DESC"},
    {"A170", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false, "VL_ITEM", "VL_DESC"},
    {"D201", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true},
    {"D205", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false},
    {"F100", "CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS", true, "VL_OPER"},
    {"F100", "CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS", false, "VL_OPER"},
};

class Campos {
public:
    explicit Campos(const QList<Registro>& registros)
    {
        // Names are kept in layout order, because a name's position in this list is the index of
        // its value in the line read.
        for (const Registro& r : registros) {
            QStringList nomes;
            for (const Campo& c : r.campos)
                nomes << c.nome;
            nomes_.insert(r.codigo, nomes);
        }
    }
    QString valor(const Leiaute::LinhaLida& l, const char* campo) const
    {
        // An unknown register or field name gives indexOf -1, and value(-1) an empty text, which
        // centavos() then reads as 0. A misspelt name in Detalhes therefore shows up as a
        // difference in amounts, not as an error of its own.
        return l.campos.value(nomes_.value(l.codigo).indexOf(QString::fromLatin1(campo)));
    }
    qint64 centavos(const Leiaute::LinhaLida& l, const char* campo) const
    {
        return Centavos(valor(l, campo));
    }

private:
    QHash<QString, QStringList> nomes_;
};

QString Reais(qint64 centavos)
{
    // The cents are padded to two digits: 123405 is "1234,05", not "1234,5".
    return u"%1,%2"_s.arg(centavos / 100).arg(centavos % 100, 2, 10, QChar(u'0'));
}

void ConfereOrdemDosBlocos(const QList<Leiaute::LinhaLida>& linhas, QStringList& erros)
{
    const QStringList ordem = BlocosSpedContribuicoes();
    // One entry per run of lines of the same block, so a block that comes back is entered again
    // and the next one is compared with it.
    QStringList vistos;
    for (const Leiaute::LinhaLida& l : linhas) {
        const QString bloco = l.codigo.left(1);
        if (!vistos.isEmpty() && vistos.last() == bloco)
            continue;
        if (vistos.contains(bloco))
            erros << u"bloco %1 em duas partes do arquivo"_s.arg(bloco);
        else if (!vistos.isEmpty() && ordem.indexOf(bloco) < ordem.indexOf(vistos.last()))
            erros << u"bloco %1 depois do bloco %2"_s.arg(bloco, vistos.last());
        vistos << bloco;
    }
    // A block without movement still needs at least one line in the file, or it counts as absent.
    for (const QString& b : ordem)
        if (!vistos.contains(b))
            erros << u"bloco %1 ausente"_s.arg(b);
}

} // namespace

QStringList ConfereSpedContribuicoes(const QList<Registro>& registros,
                                     const QList<Leiaute::LinhaLida>& linhas)
{
    QStringList erros;
    ConfereOrdemDosBlocos(linhas, erros);
    const Campos campos(registros);

    ApuracaoContribuicoes soma;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const Leiaute::LinhaLida& l = linhas.at(n);
        // No break after a match: the second row of the same register has to be reached for
        // COFINS.
        for (const Detalhe& d : Detalhes) {
            if (l.codigo != QLatin1String(d.registro))
                continue;
            const qint64 base = campos.centavos(l, d.base), valor = campos.centavos(l, d.valor);
            const qint64 aliquota = Aliquota(campos.valor(l, d.aliquota));
            // A line's value is its own base times the rate, rounded alone.
            if (ValorNaAliquota(base, aliquota) != valor)
                erros << u"linha %1: %2 %3 x %4 não dá %5"_s.arg(n + 1).arg(
                    l.codigo, campos.valor(l, d.base), campos.valor(l, d.aliquota),
                    campos.valor(l, d.valor));
            // Revenue after the discount, the amount M400 and M800 are built on: VL_ITEM 100,00
            // with VL_DESC 10,00 enters the sum as 9000.
            const qint64 item =
                campos.centavos(l, d.item) - (d.desconto ? campos.centavos(l, d.desconto) : 0);
            (d.pis ? soma.pis : soma.cofins).soma({campos.valor(l, d.cst), item, base, valor});
        }
    }

    // Each A100 and the A170 lines that follow it.
    static const char* const somasA[] = {"VL_DESC", "VL_BC_PIS", "VL_PIS", "VL_BC_COFINS",
                                         "VL_COFINS"};
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        if (linhas.at(n).codigo != u"A100"_s)
            continue;
        for (const char* campo : somasA) {
            qint64 total = 0;
            // The run ends at the first line that is not A170. An A100 with none after it must
            // state zero or leave these fields empty.
            for (qsizetype i = n + 1; i < linhas.size() && linhas.at(i).codigo == u"A170"_s; ++i)
                total += campos.centavos(linhas.at(i), campo);
            if (total != campos.centavos(linhas.at(n), campo))
                erros << u"linha %1: A100 %2 %3, as A170 somam %4"_s.arg(n + 1).arg(
                    QString::fromLatin1(campo), campos.valor(linhas.at(n), campo), Reais(total));
        }
    }

    // Each C180 against its C181 and its C185 lines: VL_TOT_ITEM adds the items' VL_ITEM.
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        if (linhas.at(n).codigo != u"C180"_s)
            continue;
        // Each item is counted once under PIS and once under COFINS, so the two sums must reach
        // the C180 total separately, not together.
        qint64 pis = 0, cofins = 0;
        for (qsizetype i = n + 1; i < linhas.size() && (linhas.at(i).codigo == u"C181"_s ||
                                                        linhas.at(i).codigo == u"C185"_s);
             ++i)
            (linhas.at(i).codigo == u"C181"_s ? pis : cofins) +=
                campos.centavos(linhas.at(i), "VL_ITEM");
        const qint64 total = campos.centavos(linhas.at(n), "VL_TOT_ITEM");
        // Inside this loop soma is the sum in cents and hides the ApuracaoContribuicoes of the
        // same name.
        for (const auto& [registro, soma] : {std::pair{u"C181"_s, pis}, {u"C185"_s, cofins}})
            if (soma != total)
                erros << u"linha %1: C180 VL_TOT_ITEM %2, as %3 somam %4"_s.arg(n + 1).arg(
                    campos.valor(linhas.at(n), "VL_TOT_ITEM"), registro, Reais(soma));
    }

    // Block M against the detail lines.
    QHash<QString, qint64> m;
    // M200, M210 and their COFINS pairs are assigned, as block M writes one of each; M400 and M800
    // come once per CST and are added up. Bases go under their own key, such as "M210base".
    for (const Leiaute::LinhaLida& l : linhas) {
        if (l.codigo == u"M200"_s || l.codigo == u"M600"_s)
            m[l.codigo] = campos.centavos(l, "VL_TOT_CONT_CUM_PER");
        else if (l.codigo == u"M210"_s || l.codigo == u"M610"_s) {
            const qint64 base = campos.centavos(l, "VL_BC_CONT");
            const char* aliquota = l.codigo == u"M210"_s ? "ALIQ_PIS" : "ALIQ_COFINS";
            m[l.codigo + u"base"_s] = base;
            m[l.codigo] = campos.centavos(l, "VL_CONT_PER");
            // The contribution is the base times the rate, rounded once.
            if (ValorNaAliquota(base, Aliquota(campos.valor(l, aliquota))) != m[l.codigo] ||
                campos.centavos(l, "VL_CONT_APUR") != m[l.codigo])
                erros << u"%1: base %2 x %3 não dá %4"_s.arg(
                    l.codigo, campos.valor(l, "VL_BC_CONT"), campos.valor(l, aliquota),
                    campos.valor(l, "VL_CONT_PER"));
        } else if (l.codigo == u"M400"_s || l.codigo == u"M800"_s)
            m[l.codigo] += campos.centavos(l, "VL_TOT_REC");
    }
    // Exact comparison, for sums of whole cents that no rate has touched. A register the file
    // lacks reads as 0, which agrees with details that sum to nothing.
    const auto confere = [&erros, &m](const QString& chave, qint64 detalhes) {
        if (m.value(chave) != detalhes)
            erros << u"%1 diz %2, as linhas de detalhe somam %3"_s.arg(chave, Reais(m.value(chave)),
                                                                       Reais(detalhes));
    };
    // The totals of the period are their details' contribution.
    for (const auto& [total, detalhe] : {std::pair{u"M200"_s, u"M210"_s}, {u"M600"_s, u"M610"_s}})
        if (m.value(total) != m.value(detalhe))
            erros << u"%1 diz %2, o %3 dá %4"_s.arg(total, Reais(m.value(total)), detalhe,
                                                    Reais(m.value(detalhe)));
    const auto semContribuicao = [](const SomaContribuicao& s) {
        // The start value is a qint64 because accumulate sums in its type; a plain 0 would add the
        // cents up in an int.
        return std::accumulate(s.semContribuicao.cbegin(), s.semContribuicao.cend(), qint64{0});
    };
    // The lines' contributions, each rounded alone, add to the period's base times the rate
    // within their roundings: half a cent a line, and half a cent of the period's own.
    const auto confereArredondado = [&erros, &m](const QString& chave, const SomaContribuicao& s) {
        // Both sides are doubled to keep half cents in integers. Three lines of 1,00 at 0,65 %
        // round to 1 cent each, 3 in all, while 3,00 gives 2: twice the difference is 2, within 3
        // + 1. A difference of 3 cents would be reported.
        if (2 * std::abs(m.value(chave) - s.valor) > s.linhas + 1)
            erros << u"%1 diz %2, as %3 linhas de detalhe somam %4, além dos seus "
                     u"arredondamentos"_s.arg(chave, Reais(m.value(chave)))
                         .arg(s.linhas)
                         .arg(Reais(s.valor));
    };
    // Base first, then contribution: a wrong base is reported exactly, while the contribution has
    // only its rounding margin.
    confere(u"M210base"_s, soma.pis.base);
    confereArredondado(u"M210"_s, soma.pis);
    confere(u"M400"_s, semContribuicao(soma.pis));
    confere(u"M610base"_s, soma.cofins.base);
    confereArredondado(u"M610"_s, soma.cofins);
    confere(u"M800"_s, semContribuicao(soma.cofins));
    return erros;
}
