#pragma once

#include "TotaisSped.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>

// Each record's totals against its own detail records, read from a file's text alone: what a
// validator adds. Each function returns the totals that differ from their details, naming
// the line, the field and both sums; empty when every record adds up.
namespace SomasDosRegistros {

using Linha = QStringList; // the fields as split on '|': REG is 1

inline qint64 C(const Linha& l, int n)
{
    return TotaisSped::Centavos(l.value(n));
}

inline QList<Linha> Linhas(const QByteArray& conteudo)
{
    QList<Linha> linhas;
    for (const QByteArray& bruta : conteudo.split('\n')) {
        const QString texto = QString::fromLatin1(bruta.trimmed());
        if (!texto.isEmpty())
            linhas << texto.split(u'|');
    }
    return linhas;
}

// A total and the sum of its details, in cents.
inline void Confere(QStringList& erros, const Linha& total, const char* campo, qint64 declarado,
                    qint64 somado)
{
    if (declarado != somado)
        erros << QStringLiteral("%1 %2 diz %3, os detalhes somam %4")
                     .arg(total.join(u'|'), QString::fromLatin1(campo))
                     .arg(declarado)
                     .arg(somado);
}

// The children of each parent record: the lines after it up to the next line of the parent's
// register or of a register outside `filhos`.
inline void PorPai(const QList<Linha>& linhas, const QString& pai, const QStringList& filhos,
                   const std::function<void(const Linha&, const QList<Linha>&)>& confere)
{
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i].value(1) != pai)
            continue;
        QList<Linha> detalhes;
        qsizetype j = i + 1;
        for (; j < linhas.size() && linhas[j].value(1) != pai; ++j)
            if (filhos.contains(linhas[j].value(1)))
                detalhes << linhas[j];
            else if (linhas[j].value(1).left(1) != pai.left(1) || linhas[j].value(1) < pai)
                break;
        confere(linhas[i], detalhes);
    }
}

inline qint64 Soma(const QList<Linha>& linhas, const QString& registro, int campo,
                   const std::function<bool(const Linha&)>& filtro = {})
{
    qint64 s = 0;
    for (const Linha& l : linhas)
        if (l.value(1) == registro && (!filtro || filtro(l)))
            s += C(l, campo);
    return s;
}

// SPED Fiscal and EFD Contribuições share C100 and C170. C100 against its C170 (VL_MERC and
// VL_DESC the items' values and discounts; in EFD Contribuições VL_PIS, VL_COFINS and the goods'
// VL_BC_ICMS and VL_ICMS too) and against its C190 (bases, ICMS, ICMS-ST, IPI, and VL_DOC the
// groups' VL_OPR); each C190 of an entry against its C170 lines of the same CST, CFOP and rate
// (bases, ICMS and ICMS-ST); E110's debits and credits against the analytic lines (C190, the
// model 02 slips' C320 and C390, D190 and D590) of exits and entries (by the CFOP's first digit).
inline QStringList SpedFiscal(const QByteArray& conteudo, bool contribuicoes = false)
{
    const QList<Linha> linhas = Linhas(conteudo);
    QStringList erros;
    PorPai(
        linhas, QStringLiteral("C100"), {QStringLiteral("C170"), QStringLiteral("C190")},
        [&](const Linha& c100, const QList<Linha>& d) {
            if (c100.size() < 25 || !c100.value(12).size())
                return; // a cancelled document's short line
            const bool temC170 = std::any_of(d.cbegin(), d.cend(), [](const Linha& l) {
                return l.value(1) == QStringLiteral("C170");
            });
            const bool servico = std::any_of(d.cbegin(), d.cend(), [](const Linha& l) {
                return l.value(1) == QStringLiteral("C170") && l.value(10) == QStringLiteral("041");
            });
            if (temC170) {
                if (!servico)
                    Confere(erros, c100, "VL_MERC", C(c100, 16),
                            Soma(d, QStringLiteral("C170"), 7));
                Confere(erros, c100, "VL_DESC", C(c100, 14), Soma(d, QStringLiteral("C170"), 8));
                if (contribuicoes) {
                    Confere(erros, c100, "VL_PIS", C(c100, 26),
                            Soma(d, QStringLiteral("C170"), 30));
                    Confere(erros, c100, "VL_COFINS", C(c100, 27),
                            Soma(d, QStringLiteral("C170"), 36));
                    // Without C190, the goods lines carry the document's ICMS base and tax.
                    if (!servico) {
                        Confere(erros, c100, "VL_BC_ICMS", C(c100, 21),
                                Soma(d, QStringLiteral("C170"), 13));
                        Confere(erros, c100, "VL_ICMS", C(c100, 22),
                                Soma(d, QStringLiteral("C170"), 15));
                    }
                }
            }
            const bool temC190 = std::any_of(d.cbegin(), d.cend(), [](const Linha& l) {
                return l.value(1) == QStringLiteral("C190");
            });
            if (contribuicoes || !temC190)
                return;
            const auto c190 = [&](int campo) { return Soma(d, QStringLiteral("C190"), campo); };
            Confere(erros, c100, "VL_DOC", C(c100, 12), c190(5));
            if (!servico) {
                Confere(erros, c100, "VL_BC_ICMS", C(c100, 21), c190(6));
                Confere(erros, c100, "VL_ICMS", C(c100, 22), c190(7));
                Confere(erros, c100, "VL_IPI", C(c100, 25), c190(11));
            }
            Confere(erros, c100, "VL_BC_ICMS_ST", C(c100, 23), c190(8));
            Confere(erros, c100, "VL_ICMS_ST", C(c100, 24), c190(9));
            if (servico)
                return;
            for (const Linha& g : d) {
                if (g.value(1) != QStringLiteral("C190"))
                    continue;
                const auto doGrupo = [&g](const Linha& l) {
                    return l.value(10) == g.value(2) && l.value(11) == g.value(3) &&
                           (l.value(14).isEmpty() ? QStringLiteral("0") : l.value(14)) ==
                               g.value(4);
                };
                if (!std::any_of(d.cbegin(), d.cend(), [&](const Linha& l) {
                        return l.value(1) == QStringLiteral("C170") && doGrupo(l);
                    }))
                    continue;
                Confere(erros, g, "VL_BC_ICMS", C(g, 6),
                        Soma(d, QStringLiteral("C170"), 13, doGrupo));
                Confere(erros, g, "VL_ICMS", C(g, 7), Soma(d, QStringLiteral("C170"), 15, doGrupo));
                Confere(erros, g, "VL_BC_ICMS_ST", C(g, 8),
                        Soma(d, QStringLiteral("C170"), 16, doGrupo));
                Confere(erros, g, "VL_ICMS_ST", C(g, 9),
                        Soma(d, QStringLiteral("C170"), 18, doGrupo));
            }
        });
    if (contribuicoes)
        return erros;
    const auto saida = [](const Linha& l) {
        return QStringLiteral("567").contains(l.value(3).left(1));
    };
    const auto entrada = [](const Linha& l) {
        return QStringLiteral("123").contains(l.value(3).left(1));
    };
    for (const Linha& e110 : linhas)
        if (e110.value(1) == QStringLiteral("E110")) {
            qint64 debitos = 0, creditos = 0;
            for (const char* analitico : {"C190", "C320", "C390", "D190", "D590"}) {
                debitos += Soma(linhas, QString::fromLatin1(analitico), 7, saida);
                creditos += Soma(linhas, QString::fromLatin1(analitico), 7, entrada);
            }
            Confere(erros, e110, "VL_TOT_DEBITOS", C(e110, 2), debitos);
            Confere(erros, e110, "VL_TOT_CREDITOS", C(e110, 6), creditos);
        }
    return erros;
}

// The ECD: each I200 against its I250 lines (debits and credits each the entry's value), and
// each month's I155 against the I250 lines of that month's entries (an account's debits and
// credits), its final balance its opening one moved by them.
inline QStringList Ecd(const QByteArray& conteudo)
{
    const QList<Linha> linhas = Linhas(conteudo);
    QStringList erros;
    struct Mov {
        qint64 debito = 0, credito = 0;
    };
    QMap<QString, QMap<QString, Mov>> porMes; // by yyyyMM and account
    PorPai(linhas, QStringLiteral("I200"), {QStringLiteral("I250")},
           [&](const Linha& i200, const QList<Linha>& d) {
               const auto lado = [](const char* dc) {
                   return [dc](const Linha& l) { return l.value(5) == QLatin1String(dc); };
               };
               Confere(erros, i200, "VL_LCTO (D)", C(i200, 4),
                       Soma(d, QStringLiteral("I250"), 4, lado("D")));
               Confere(erros, i200, "VL_LCTO (C)", C(i200, 4),
                       Soma(d, QStringLiteral("I250"), 4, lado("C")));
               const QString data = i200.value(3); // ddMMyyyy
               const QString mes = data.mid(4, 4) + data.mid(2, 2);
               for (const Linha& l : d)
                   (l.value(5) == QStringLiteral("D") ? porMes[mes][l.value(2)].debito
                                                      : porMes[mes][l.value(2)].credito) += C(l, 4);
           });
    PorPai(linhas, QStringLiteral("I150"), {QStringLiteral("I155")},
           [&](const Linha& i150, const QList<Linha>& d) {
               const QString inicio = i150.value(2);
               const QMap<QString, Mov> contas = porMes.value(inicio.mid(4, 4) + inicio.mid(2, 2));
               for (const Linha& i155 : d) {
                   const Mov m = contas.value(i155.value(2));
                   Confere(erros, i155, "VL_DEB", C(i155, 6), m.debito);
                   Confere(erros, i155, "VL_CRED", C(i155, 7), m.credito);
                   const auto comSinal = [&i155](int valor, int dc) {
                       return i155.value(dc) == QStringLiteral("C") ? -C(i155, valor)
                                                                    : C(i155, valor);
                   };
                   Confere(erros, i155, "VL_SLD_FIN", comSinal(8, 9),
                           comSinal(4, 5) + C(i155, 6) - C(i155, 7));
               }
           });
    return erros;
}

// An exact amount n / d of cents, positive or not, rounded to the cent, an exact half to the even
// cent.
inline qint64 AoCentavo(qint64 n, qint64 d)
{
    const bool negativo = n < 0;
    const qint64 a = negativo ? -n : n;
    qint64 q = a / d;
    const qint64 r = a % d;
    if (2 * r > d || (2 * r == d && q % 2 == 1))
        ++q;
    return negativo ? -q : q;
}

// The ECF's block P, quarter by quarter (each P030 to the next): the presumed base the revenue
// lines give at their codes' rates (P200: 2 at 1,6 %, 4 at 8 %, 6 at 16 %, 8 at 32 %; P400: 2 at
// 12 %, 4 at 32 %; code 9, the financial and other income, whole), P300 code 3 the IRPJ at 15 %
// of it and code 4 the additional of 10 % on what passes R$ 60.000,00 (a quarter of a company
// active all of it; no line when nothing passes), P500 the CSLL at 9 % of its own base; and
// block 9's counts.
inline QStringList Ecf(const QByteArray& conteudo)
{
    const QList<Linha> linhas = Linhas(conteudo);
    QStringList erros = TotaisSped(conteudo).divergencias();
    // Rates in thousandths by the line's code.
    const QMap<QString, qint64> taxasIrpj{{QStringLiteral("2"), 16},
                                          {QStringLiteral("4"), 80},
                                          {QStringLiteral("6"), 160},
                                          {QStringLiteral("8"), 320},
                                          {QStringLiteral("9"), 1000}};
    const QMap<QString, qint64> taxasCsll{
        {QStringLiteral("2"), 120}, {QStringLiteral("4"), 320}, {QStringLiteral("9"), 1000}};
    constexpr qint64 Limite = 6000000;
    PorPai(linhas, QStringLiteral("P030"),
           {QStringLiteral("P200"), QStringLiteral("P300"), QStringLiteral("P400"),
            QStringLiteral("P500")},
           [&](const Linha& p030, const QList<Linha>& d) {
               // The base in thousandths of a cent, and the tax lines by code.
               const auto base = [&](const QString& registro, const QMap<QString, qint64>& taxas) {
                   qint64 milesimos = 0;
                   for (const Linha& l : d)
                       if (l.value(1) == registro) {
                           if (!taxas.contains(l.value(2)))
                               erros
                                   << QStringLiteral("%1 código sem percentual").arg(l.join(u'|'));
                           milesimos += C(l, 4) * taxas.value(l.value(2));
                       }
                   return milesimos;
               };
               const auto codigo = [&d](const QString& registro, const char* c) {
                   return Soma(d, registro, 4,
                               [c](const Linha& l) { return l.value(2) == QLatin1String(c); });
               };
               const qint64 irpj = base(QStringLiteral("P200"), taxasIrpj);
               Confere(erros, p030, "P300 3 (15 %)", codigo(QStringLiteral("P300"), "3"),
                       AoCentavo(irpj * 15, 100000));
               Confere(erros, p030, "P300 4 (adicional)", codigo(QStringLiteral("P300"), "4"),
                       irpj > Limite * 1000 ? AoCentavo((irpj - Limite * 1000) * 10, 100000) : 0);
               Confere(erros, p030, "P500 2 (9 %)", codigo(QStringLiteral("P500"), "2"),
                       AoCentavo(base(QStringLiteral("P400"), taxasCsll) * 9, 100000));
           });
    return erros;
}

// Sintegra: each record 50 (a note, a CFOP and a rate) against the records 54 of the same note,
// CFOP and rate, its ICMS base their bases.
inline QStringList Sintegra(const QByteArray& conteudo)
{
    QStringList erros;
    QMap<QString, qint64> base50, base54;
    QMap<QString, QString> linha50;
    for (const QByteArray& bruta : conteudo.split('\n')) {
        const QString l = QString::fromLatin1(bruta).trimmed();
        const auto n = [&l](int de, int ate) { return l.mid(de - 1, ate - de + 1); };
        if (l.startsWith(QStringLiteral("50"))) {
            const QString chave = n(3, 16) + n(41, 51) + n(52, 55) + n(122, 125);
            base50[chave] += n(70, 82).toLongLong();
            linha50[chave] = l;
        } else if (l.startsWith(QStringLiteral("54")) && n(35, 37).toInt() < 991) {
            base54[n(3, 16) + n(17, 27) + n(28, 31) + n(123, 126)] += n(87, 98).toLongLong();
        }
    }
    for (auto i = base50.cbegin(); i != base50.cend(); ++i)
        if (base54.contains(i.key()) && base54.value(i.key()) != i.value())
            erros << QStringLiteral("%1 base diz %2, os registros 54 somam %3")
                         .arg(linha50.value(i.key()))
                         .arg(i.value())
                         .arg(base54.value(i.key()));
    return erros;
}

// DIME: quadro 03 against quadros 01 and 02 (value, base, tax, exempt and other of the entries
// and the exits), quadros 04 and 05 against quadro 03 (the debits of the exits, the credits of
// the entries) and their totals (990) against their items, quadro 09's debits and credits
// against those totals.
inline QStringList Dime(const QByteArray& conteudo)
{
    QStringList erros;
    qint64 entradas[5] = {}, saidas[5] = {};
    QMap<QString, qint64> itens; // by quadro and item ("03010")
    for (const QByteArray& bruta : conteudo.split('\n')) {
        const QString l = QString::fromLatin1(bruta).trimmed();
        if (l.startsWith(QStringLiteral("22")) || l.startsWith(QStringLiteral("23")))
            for (int k = 0; k < 5; ++k)
                (l.startsWith(QStringLiteral("22")) ? entradas : saidas)[k] +=
                    l.mid(9 + 17 * k, 17).toLongLong();
        else if (QStringList{QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
                             QStringLiteral("30")}
                     .contains(l.left(2)))
            itens[l.mid(2, 5)] += l.mid(7, 17).toLongLong();
    }
    const auto confere = [&](const QString& item, qint64 somado) {
        if (itens.value(item) != somado)
            erros << QStringLiteral("DIME quadro %1 item %2 diz %3, os detalhes somam %4")
                         .arg(item.left(2), item.mid(2))
                         .arg(itens.value(item))
                         .arg(somado);
    };
    for (int k = 0; k < 5; ++k) {
        confere(QStringLiteral("03%1").arg(10 * (k + 1), 3, 10, QChar(u'0')), entradas[k]);
        confere(QStringLiteral("03%1").arg(10 * (k + 6), 3, 10, QChar(u'0')), saidas[k]);
    }
    confere(QStringLiteral("04010"), itens.value(QStringLiteral("03080")));
    confere(QStringLiteral("05020"), itens.value(QStringLiteral("03030")));
    for (const QString& quadro : {QStringLiteral("04"), QStringLiteral("05")}) {
        qint64 soma = 0;
        for (auto i = itens.cbegin(); i != itens.cend(); ++i)
            if (i.key().startsWith(quadro) && i.key() != quadro + QStringLiteral("990"))
                soma += i.value();
        confere(quadro + QStringLiteral("990"), soma);
    }
    confere(QStringLiteral("09010"), itens.value(QStringLiteral("04990")));
    confere(QStringLiteral("09050"), itens.value(QStringLiteral("05990")));
    return erros;
}

} // namespace SomasDosRegistros
