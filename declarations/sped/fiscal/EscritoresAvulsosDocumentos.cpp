#include "BlocosSpedFiscal.h"
#include "DocumentosSpedFiscal.h"

#include <cmath>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QStringList ModelosNotas = {u"01"_s, u"1B"_s, u"04"_s, u"55"_s, u"65"_s};

bool Saida(const DocumentoSped& d)
{
    return d.indicadorES == u"S"_s;
}

bool TemServicos(const DocumentoSped& d)
{
    for (const TributoDocumentoSped& t : d.tributos)
        if (ETributo(t, "ISSQN"))
            return true;
    return false;
}

// C172: one line per model 01 exit with ISSQN rows: their base, their average rate, their tax.
void LinhaC172(const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    double base = 0, aliquotas = 0, valor = 0;
    int n = 0;
    for (const TributoDocumentoSped& t : d.tributos)
        if (ETributo(t, "ISSQN")) {
            base += t.base;
            aliquotas += t.aliquota;
            valor += t.valor;
            ++n;
        }
    if (n > 0)
        linhas << LinhaSped{u"C172"_s, {base, aliquotas / n, valor}, DocumentoDoArquivo(d)};
}

// C190 over the period: the ICMS rows of the invoices (model 65 aside) by CST, CFOP and rate, as
// one summary; its operation value is the sum of each document's groups' (ReparteOperacao), and
// its ICMS base the taxed base (the full base less the reduction).
QList<LinhaSped> LinhasC190DoPeriodo(const ContextoDocumentosSped& c)
{
    DocumentoSped periodo;
    std::map<std::tuple<QString, QString, double>, qint64> operacoes; // by CST, CFOP and rate
    const auto icms = [](const TributoDocumentoSped& t) { return ETributo(t, "ICMS"); };
    for (const DocumentoSped& d : c.dados.documentos) {
        if (!ModelosNotas.contains(d.especie) || d.especie == u"65"_s)
            continue;
        for (TributoDocumentoSped t : d.tributos)
            if (icms(t)) {
                t.item = -1;
                t.indicadorBase = u"1"_s;
                periodo.tributos << t;
            }
        QList<GrupoAnaliticoSped> grupos = GruposAnaliticos(d, icms, u"C190"_s, c.e);
        if (ReparteOperacao(grupos, d, u"C190"_s, c.e))
            for (const GrupoAnaliticoSped& g : grupos)
                operacoes[{g.cst, g.cfop, g.aliquota}] += g.operacao;
    }
    QList<LinhaSped> linhas;
    const QList<GrupoAnaliticoSped> grupos = GruposAnaliticos(
        periodo, [](const TributoDocumentoSped&) { return true; }, u"C190"_s, c.e);
    for (const GrupoAnaliticoSped& g : grupos) {
        const auto operacao = operacoes.find({g.cst, g.cfop, g.aliquota});
        linhas << LinhaSped{u"C190"_s,
                            {g.cst, g.cfop, g.aliquota,
                             Reais(operacao == operacoes.end() ? 0 : operacao->second),
                             Reais(g.base), Reais(g.icms), Reais(g.baseST), Reais(g.icmsST),
                             Reais(g.reducao), QString(), QString()}};
    }
    return linhas;
}

} // namespace

QList<LinhaSped> LinhasAvulsasSpedFiscal(const ContextoDocumentosSped& c, const QString& registro)
{
    QList<LinhaSped> linhas;
    if (registro == u"C190"_s)
        return LinhasC190DoPeriodo(c);
    for (const DocumentoSped& d : c.dados.documentos) {
        const bool nota = ModelosNotas.contains(d.especie);
        if (registro == u"C172"_s && d.especie == u"01"_s && Saida(d))
            LinhaC172(d, linhas);
        else if (registro == u"C130"_s && Saida(d) && TemServicos(d))
            LinhaC130(d, linhas);
        else if (registro == u"C140"_s)
            LinhaC140(d, linhas);
        else if (registro == u"C141"_s)
            LinhasC141(d, linhas);
        else if (registro == u"C160"_s && (d.especie == u"01"_s || d.especie == u"04"_s))
            for (const FreteSped& f : d.fretes)
                LinhaC160(d, f, linhas);
        else if (registro == u"C170"_s && nota)
            LinhasC170(
                c, d, [](const TributoDocumentoSped&) { return true; }, linhas);
        else if (registro == u"C370"_s && d.especie == u"02"_s && Saida(d))
            LinhasC370(c, d, linhas);
        else if (registro == u"C390"_s && d.especie == u"02"_s && Saida(d))
            LinhasC390(c, d, linhas);
    }
    return linhas;
}
