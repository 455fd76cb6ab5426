#include "BlocosSpedFiscal.h"
#include "DocumentosSpedFiscal.h"
#include "core/numeros/Dinheiro.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

bool SaidaModelo02(const DocumentoSped& d)
{
    return d.especie == u"02"_s && d.indicadorES == u"S"_s;
}

namespace {

bool Icms(const TributoDocumentoSped& t)
{
    return ETributo(t, "ICMS");
}

} // namespace

void LinhasC370(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    int numero = 0;
    for (const ItemDocumentoSped& i : d.itens) {
        const auto p = c.dados.produtos.constFind(i.produto);
        if (p == c.dados.produtos.cend()) {
            c.e.falha(u"C370"_s, u"COD_ITEM"_s, i.produto, u"produto sem cadastro na empresa"_s,
                      DocumentoDoArquivo(d));
            continue;
        }
        c.coletor.usaItem(i.produto);
        linhas << LinhaSped{
            u"C370"_s,
            {++numero, i.produto, i.quantidade, p->unidade, Reais(d.valorDoItem(i)), i.desconto},
            DocumentoDoArquivo(d)};
    }
}

bool LinhasC390(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    QList<GrupoAnaliticoSped> grupos = GruposAnaliticos(d, Icms, u"C390"_s, c.e);
    if (!ReparteOperacao(grupos, d, u"C390"_s, c.e))
        return false;
    for (const GrupoAnaliticoSped& g : grupos)
        linhas << LinhaSped{u"C390"_s,
                            {g.cst, g.cfop, g.aliquota, Reais(g.operacao), Reais(g.base),
                             Reais(g.icms), Reais(g.reducao), QString()},
                            DocumentoDoArquivo(d)};
    SomaAnaliticoSped(c.totais, d, grupos);
    return true;
}

namespace {

// C350, C370 and C390 of one slip. A cancelled slip declares nothing: the register has no
// situation field, so it is left out with its items and its ICMS.
void LinhasC350(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    if (!d.valorLancamento) {
        c.e.falha(u"C350"_s, u"VL_DOC"_s, QString::number(d.cdDoc),
                  u"nota sem lançamento contábil"_s, DocumentoDoArquivo(d));
        return;
    }
    QList<LinhaSped> filhos;
    LinhasC370(c, d, filhos);
    if (!LinhasC390(c, d, filhos))
        return;
    linhas << LinhaSped{u"C350"_s,
                        {d.serie.left(3).trimmed(), d.subSerie.left(3).trimmed(),
                         d.nrDoc.left(6).trimmed(), d.dtEmissao, QString(), d.vlAdm,
                         *d.valorLancamento, d.desconto, d.pis, d.cofins, QString()},
                        DocumentoDoArquivo(d)}
           << filhos;
}

// The number of a slip for its order: by its value when it is a number.
bool AntesNaOrdem(const DocumentoSped* a, const DocumentoSped* b)
{
    bool na = false, nb = false;
    const qlonglong va = a->nrDoc.trimmed().toLongLong(&na),
                    vb = b->nrDoc.trimmed().toLongLong(&nb);
    if (na && nb && va != vb)
        return va < vb;
    if (na != nb)
        return na;
    return a->nrDoc < b->nrDoc;
}

// The groups of one slip, with its value shared by its items' parts as C190 shares a note's,
// added into the day's groups of the same CST, CFOP and rate.
bool SomaGruposDoDia(const ContextoDocumentosSped& c, const DocumentoSped& d,
                     QList<GrupoAnaliticoSped>& dia)
{
    QList<GrupoAnaliticoSped> grupos = GruposAnaliticos(d, Icms, u"C320"_s, c.e);
    if (!ReparteOperacao(grupos, d, u"C320"_s, c.e))
        return false;
    for (const GrupoAnaliticoSped& g : std::as_const(grupos)) {
        auto s = std::find_if(dia.begin(), dia.end(), [&g](const GrupoAnaliticoSped& s) {
            return s.cst == g.cst && s.cfop == g.cfop && s.aliquota == g.aliquota;
        });
        if (s == dia.end()) {
            GrupoAnaliticoSped novo;
            novo.cst = g.cst;
            novo.cfop = g.cfop;
            novo.aliquota = g.aliquota;
            dia.append(novo);
            s = dia.end() - 1;
        }
        s->base += g.base;
        s->icms += g.icms;
        s->reducao += g.reducao;
        s->bruto += g.bruto;
        s->baseST += g.baseST;
        s->icmsST += g.icmsST;
        s->valorFinal += g.valorFinal;
        s->operacao += g.operacao;
    }
    return true;
}

// C300, C310 and C320 of one day and series: the range of the slips, their value less the
// cancelled ones, the cancelled slips, and the ICMS of the others by CST, CFOP and rate, each
// with its slips' shares of their values.
void LinhasC300(const ContextoDocumentosSped& c, QList<const DocumentoSped*> notas,
                QList<LinhaSped>& linhas)
{
    std::sort(notas.begin(), notas.end(), AntesNaOrdem);
    const DocumentoSped& primeira = *notas.first();
    double valor = 0;
    QList<GrupoAnaliticoSped> grupos;
    for (const DocumentoSped* d : notas)
        if (!d->cancelado()) {
            valor += d->valorTotal;
            if (!SomaGruposDoDia(c, *d, grupos))
                return;
        }
    std::sort(grupos.begin(), grupos.end(),
              [](const GrupoAnaliticoSped& a, const GrupoAnaliticoSped& b) {
                  return std::tie(a.cst, a.cfop, a.aliquota) < std::tie(b.cst, b.cfop, b.aliquota);
              });
    DocumentoSped validas; // the day's slips as one document, for the month's ICMS
    validas.indicadorES = u"S"_s;
    const DocumentoArquivo doc = DocumentoDoArquivo(primeira);
    linhas << LinhaSped{u"C300"_s,
                        {u"02"_s, primeira.serie, QString(), primeira.nrDoc, notas.last()->nrDoc,
                         primeira.dtEmissao, valor, QString(), QString(), QString()},
                        doc};
    for (const DocumentoSped* d : notas)
        if (d->cancelado())
            linhas << LinhaSped{u"C310"_s, {d->nrDoc}, DocumentoDoArquivo(*d)};
    for (const GrupoAnaliticoSped& g : std::as_const(grupos))
        linhas << LinhaSped{u"C320"_s,
                            {g.cst, g.cfop, g.aliquota, Reais(g.operacao), Reais(g.base),
                             Reais(g.icms), Reais(g.reducao), QString()},
                            doc};
    SomaAnaliticoSped(c.totais, validas, grupos);
}

} // namespace

QList<LinhaSped> LinhasModelo02(const ContextoDocumentosSped& c, const QDate& inicio,
                                const QDate& fim)
{
    QList<LinhaSped> linhas;
    if (c.escreve(u"C350"_s)) {
        for (const DocumentoSped& d : c.dados.documentos)
            if (SaidaModelo02(d) && !d.cancelado())
                LinhasC350(c, d, linhas);
        return linhas;
    }
    if (!c.escreve(u"C300"_s))
        return linhas;
    // One summary per day of the period and series, the days in order.
    QMap<std::pair<QDate, QString>, QList<const DocumentoSped*>> porDia;
    for (const DocumentoSped& d : c.dados.documentos)
        if (SaidaModelo02(d) && d.dtEmissao >= inicio && d.dtEmissao <= fim)
            porDia[{d.dtEmissao, d.serie.trimmed()}] << &d;
    for (const auto& notas : std::as_const(porDia))
        LinhasC300(c, notas, linhas);
    return linhas;
}
