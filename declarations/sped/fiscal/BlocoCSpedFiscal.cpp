#include "BlocosSpedFiscal.h"
#include "DocumentosSpedFiscal.h"
#include "core/numeros/Dinheiro.h"

#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QStringList ModelosNotas = {u"01"_s, u"1B"_s, u"04"_s, u"55"_s, u"65"_s};

QString Corta(const QString& texto, int n)
{
    return texto.left(n).trimmed();
}

bool Entrada(const DocumentoSped& d)
{
    return d.indicadorES == u"E"_s;
}

// A stored amount that the register writes as stored: an empty column is an empty field.
QVariant ComoGuardado(double valor)
{
    return std::isfinite(valor) ? QVariant(valor) : QVariant(QString());
}

// The values of a C100 line (its 28 fields), beginning with its first ones: indicators by
// direction, participant, model, situation, series and number, and the access key.
QVariantList Identificacao(const DocumentoSped& d, const QString& participante,
                           const QString& situacao, const QString& chave)
{
    QVariantList v;
    v.reserve(28);
    v << (Entrada(d) ? u"0"_s : u"1"_s) << (Entrada(d) ? u"1"_s : u"0"_s) << participante
      << d.especie << situacao << Corta(d.serie, 3) << Corta(d.nrDoc, 9) << chave;
    return v;
}

QString ChaveEletronica(const DocumentoSped& d)
{
    return d.especie == u"55"_s || d.especie == u"65"_s ? d.nrXML.trimmed() : QString();
}

// The C190 lines of a document: its ICMS groups, or without them its service groups. The C100
// line is a service line when the document has no row but ISSQN ones.
struct Analitico {
    QList<GrupoAnaliticoSped> grupos;
    bool servicos = false;
    bool linhaDeServico = false;
    bool ok = true;
};

bool LinhaIcms(const TributoDocumentoSped& t)
{
    return !ETributo(t, "ISSQN") && !ETributo(t, "IPI");
}

// The ICMS rows' part of an amount the C100 line writes from the header (the substituted ICMS
// and its base), so that its C190 and C170 lines add to it (PartesDoCabecalho, the reading the
// items' parts of the note's value take too): rows that add to the header are kept; otherwise the
// header's figure is shared again over them. Returns whether a row changed.
bool AjustaAoCabecalho(QList<TributoDocumentoSped>& tributos, double TributoDocumentoSped::*campo,
                       std::optional<qint64> cabecalho)
{
    std::vector<qsizetype> linhas;
    std::vector<qint64> proprias;
    // Read without detaching the list: it is copied only when a row changes.
    const QList<TributoDocumentoSped>& lidos = tributos;
    for (qsizetype k = 0; k < lidos.size(); ++k)
        if (LinhaIcms(lidos[k])) {
            linhas.push_back(k);
            proprias.push_back(CentavosSped(lidos[k].*campo).value_or(0));
        }
    const std::vector<qint64> partes = PartesDoCabecalho(proprias, cabecalho);
    if (partes == proprias)
        return false;
    for (size_t j = 0; j < linhas.size(); ++j)
        tributos[linhas[j]].*campo = double(partes[j]) / 100.0;
    return true;
}

// The document as its C170 and C190 lines read it: its rows' substituted ICMS shared to the
// header's figure where they do not add to it (an NFC-e's C100 declares none: 0); none when
// they do.
std::optional<DocumentoSped> SubstituicaoDoCabecalho(const DocumentoSped& d)
{
    const bool m65 = d.especie == u"65"_s;
    // Most notes' rows add to their header, or have none of it: one look at the rows, nothing
    // formed.
    const std::optional<qint64> base = m65 ? 0 : CentavosSped(d.baseIcmsST),
                                valor = m65 ? 0 : CentavosSped(d.icmsST);
    qint64 somaBase = 0, somaValor = 0;
    bool icms = false;
    for (const TributoDocumentoSped& t : d.tributos)
        if (LinhaIcms(t)) {
            icms = true;
            somaBase += CentavosSped(t.baseIcmsST).value_or(0);
            somaValor += CentavosSped(t.vICMSST).value_or(0);
        }
    if (!icms || ((!base || somaBase == *base) && (!valor || somaValor == *valor)))
        return std::nullopt;
    QList<TributoDocumentoSped> tributos = d.tributos;
    const bool mudouBase = AjustaAoCabecalho(tributos, &TributoDocumentoSped::baseIcmsST, base);
    const bool mudouValor = AjustaAoCabecalho(tributos, &TributoDocumentoSped::vICMSST, valor);
    if (!mudouBase && !mudouValor)
        return std::nullopt;
    DocumentoSped ajustado = d;
    ajustado.tributos = std::move(tributos);
    return ajustado;
}

Analitico AnaliticoDaNota(const DocumentoSped& d, EscritorArquivo& e)
{
    Analitico a;
    a.linhaDeServico =
        std::all_of(d.tributos.cbegin(), d.tributos.cend(),
                    [](const TributoDocumentoSped& t) { return ETributo(t, "ISSQN"); });
    a.grupos = GruposAnaliticos(d, LinhaIcms, u"C190"_s, e);
    if (a.grupos.isEmpty()) {
        a.servicos = true;
        a.grupos = GruposAnaliticos(
            d, [](const TributoDocumentoSped& t) { return ETributo(t, "ISSQN"); }, u"C190"_s, e);
    }
    ReparteIpi(a.grupos, d);
    if (!a.servicos)
        a.ok = ReparteOperacao(a.grupos, d, u"C190"_s, e);
    return a;
}

QList<LinhaSped> LinhasC190(const DocumentoSped& d, const Analitico& a)
{
    QList<LinhaSped> linhas;
    // The first service line carries the document's freight, insurance and other expenses, less
    // its discount (its base is the full base already).
    qint64 extras = 0;
    for (const TributoDocumentoSped& t : d.tributos)
        extras += CentavosSped(t.frete + t.seguro + t.despesas - t.desconto).value_or(0);
    for (int i = 0; i < a.grupos.size(); ++i) {
        const GrupoAnaliticoSped& g = a.grupos[i];
        // VL_RED_BC: the part of the base the reduction leaves untaxed.
        const qint64 reduzido = g.reducao;
        if (a.servicos)
            linhas << LinhaSped{u"C190"_s,
                                {u"041"_s, g.cfop, 0.0, Reais(g.bruto + (i == 0 ? extras : 0)), 0.0,
                                 0.0, 0.0, 0.0, Reais(reduzido), Reais(g.ipi), QString()},
                                DocumentoDoArquivo(d)};
        else
            linhas << LinhaSped{u"C190"_s,
                                {g.cst, g.cfop, g.aliquota, Reais(g.operacao), Reais(g.base),
                                 Reais(g.icms), Reais(g.baseST), Reais(g.icmsST), Reais(reduzido),
                                 Reais(g.ipi), QString()},
                                DocumentoDoArquivo(d)};
    }
    return linhas;
}

// The discount of the items, once per item: the rows of one item share its discount.
std::optional<qint64> DescontoDosItens(const DocumentoSped& d)
{
    qint64 soma = 0;
    QVarLengthArray<bool, 64> vistos(d.itens.size(), false); // by the item's place in the note
    for (const TributoDocumentoSped& t : d.tributos) {
        if (t.item >= 0) {
            if (vistos[t.item])
                continue;
            vistos[t.item] = true;
        }
        const std::optional<qint64> desconto = CentavosSped(t.desconto);
        if (!desconto)
            return std::nullopt;
        soma += *desconto;
    }
    return soma;
}

// VL_MERC of a goods document: its items' values before their discounts, each item once, as
// its C170 lines write them; none when a value is not stored.
std::optional<qint64> MercadoriasDosItens(const DocumentoSped& d)
{
    qint64 soma = 0;
    QVarLengthArray<bool, 64> vistos(d.itens.size(), false);
    for (const TributoDocumentoSped& t : d.tributos) {
        if (ETributo(t, "ISSQN") || !d.itemDe(t) || vistos[t.item])
            continue;
        vistos[t.item] = true;
        const std::optional<qint64> valor = d.valorDoItem(t);
        if (!valor)
            return std::nullopt;
        soma += *valor;
    }
    return soma;
}

// The IPI of the rows with a taxed base, as stored: a sum of 0,004 is IPI, written "0".
std::optional<double> IpiDaNota(const DocumentoSped& d)
{
    double soma = 0;
    for (const TributoDocumentoSped& t : d.tributos)
        if (ETributo(t, "IPI") && t.indicadorBase == u"1"_s) {
            if (!std::isfinite(t.valor))
                return std::nullopt;
            soma += t.valor;
        }
    return soma;
}

// Appends VL_PIS and VL_COFINS: an exit's stored amounts; an entry's the program's text for
// its kind.
void PisCofins(const DocumentoSped& d, bool servicos, const PerfilSpedFiscal& perfil,
               QVariantList& v)
{
    if (d.especie == u"65"_s) {
        v << QString() << QString();
        return;
    }
    if (d.indicadorES == u"S"_s) {
        v << d.pis << d.cofins;
        return;
    }
    const QString& entrada = servicos ? perfil.pisEntradaServicos : perfil.pisEntradaBens;
    v << entrada << entrada;
}

LinhaSped LinhaC100(const ContextoDocumentosSped& c, const DocumentoSped& d, const Analitico& a,
                    qint64 valor)
{
    const bool m65 = d.especie == u"65"_s;
    const QString participante = m65 ? QString() : ParticipanteDocumento(d);
    c.coletor.usaParticipante(participante);
    qint64 base = 0, icms = 0;
    if (!a.servicos)
        for (const GrupoAnaliticoSped& g : a.grupos) {
            base += g.base;
            icms += g.icms;
        }
    const bool servico = a.linhaDeServico;
    QVariant desconto = d.desconto;
    if (!servico) {
        const std::optional<qint64> itens = DescontoDosItens(d);
        desconto = itens ? Reais(*itens) : QVariant(std::nan(""));
    }
    QVariant mercadorias = d.vlAdm;
    if (!servico) {
        const std::optional<qint64> itens = MercadoriasDosItens(d);
        mercadorias = itens ? Reais(*itens) : QVariant(std::nan(""));
    }
    QVariant ipi;
    if (!m65 && !servico) {
        const std::optional<double> soma = IpiDaNota(d);
        ipi = !soma ? QVariant(std::nan("")) : *soma == 0 ? QVariant(QString()) : QVariant(*soma);
    } else
        ipi = QString();
    QVariantList v =
        Identificacao(d, participante, d.situacao, servico ? QString() : ChaveEletronica(d));
    v << d.dtEmissao << d.dtEntrada << Reais(valor) << d.indicadorPagamento() << desconto
      << QString() << mercadorias << IndicadorFrete(d) << d.frete << d.seguro << d.despesas
      << Reais(base) << Reais(icms);
    if (m65)
        v << QString() << QString();
    else
        v << d.baseIcmsST << d.icmsST;
    v << ipi;
    PisCofins(d, servico, c.perfil, v);
    if (m65)
        v << QString() << QString();
    else
        v << d.pisST << d.cofinsST;
    return {u"C100"_s, std::move(v), DocumentoDoArquivo(d)};
}

} // namespace

// C110: the observation, under the document's code, which 0450 lists.
void LinhaC110(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    if (d.obs.trimmed().isEmpty())
        return;
    const QString codigo = QString::number(d.cdDoc), texto = d.obs.left(c.perfil.larguraObservacao);
    c.coletor.usaObservacao(codigo, texto);
    linhas << LinhaSped{u"C110"_s, {codigo, texto}, DocumentoDoArquivo(d)};
}

// C130: the ISSQN and the withholdings of an exit with service rows.
void LinhaC130(const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    if (d.indicadorES != u"S"_s)
        return;
    double base = 0, issqn = 0;
    bool temServico = false;
    for (const TributoDocumentoSped& t : d.tributos)
        if (ETributo(t, "ISSQN")) {
            temServico = true;
            base += t.base - t.reducao;
            issqn += t.valor;
        }
    if (temServico)
        linhas << LinhaSped{u"C130"_s,
                            {d.vlAdm, base, issqn, ComoGuardado(d.baseIRRF), ComoGuardado(d.irrf),
                             ComoGuardado(d.basePrev), ComoGuardado(d.prev)},
                            DocumentoDoArquivo(d)};
}

// C140: the title of a document bought or sold on credit, from its first instalment.
void LinhaC140(const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    if (d.parcelas.isEmpty())
        return;
    const ParcelaSped& p = d.parcelas.first();
    linhas << LinhaSped{u"C140"_s,
                        {d.indicadorES == u"S"_s ? u"0"_s : u"1"_s, p.indicadorCredito,
                         p.indicadorCredito == u"99"_s ? p.descricao : QString(), p.codCredito,
                         p.totalParcelas, p.valorTotal},
                        DocumentoDoArquivo(d)};
}

// C141: its instalments.
void LinhasC141(const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    for (const ParcelaSped& parcela : d.parcelas)
        linhas << LinhaSped{
            u"C141"_s, {parcela.numero, parcela.vencimento, parcela.valor}, DocumentoDoArquivo(d)};
}

// C160: the volumes of one freight row.
void LinhaC160(const DocumentoSped& d, const FreteSped& f, QList<LinhaSped>& linhas)
{
    linhas << LinhaSped{u"C160"_s,
                        {QString(), QString(f.placa).remove(u'-'), f.volumes, f.pesoBruto,
                         f.pesoLiquido, f.ufPlaca.trimmed()},
                        DocumentoDoArquivo(d)};
}

namespace {

struct ItemC170 {
    const ItemDocumentoSped* item = nullptr;
    const ProdutoSped* produto = nullptr;
};

std::optional<ItemC170> ItemDaLinha(const ContextoDocumentosSped& c, const DocumentoSped& d,
                                    const TributoDocumentoSped& t)
{
    ItemC170 r{d.itemDe(t), nullptr};
    const auto p = c.dados.produtos.constFind(t.produto);
    if (!r.item) {
        c.e.falha(u"C170"_s, u"COD_ITEM"_s, t.produto, u"tributo sem o item na nota"_s,
                  DocumentoDoArquivo(d));
        return std::nullopt;
    }
    if (p == c.dados.produtos.cend()) {
        c.e.falha(u"C170"_s, u"COD_ITEM"_s, t.produto, u"produto sem cadastro na empresa"_s,
                  DocumentoDoArquivo(d));
        return std::nullopt;
    }
    r.produto = &*p;
    c.coletor.usaItem(t.produto);
    return r;
}

QVariant DescontoC170(qint64 centavos)
{
    return centavos > 0 ? ReaisComCasas(centavos) : QVariant(0.0);
}

// Appends the ICMS fields of a C170 line (CST to VL_ICMS) from an ICMS row, or for an IPI row
// its CFOP alone.
void CamposIcms(const TributoDocumentoSped* icms, const QString& cfop, QVariantList& v)
{
    if (!icms) {
        v << QString() << cfop;
        v.insert(v.size(), 4, QString());
        return;
    }
    const bool tributada = icms->indicadorBase == u"1"_s;
    v << icms->cst << icms->cfop << QString()
      << (tributada ? QVariant(icms->base - icms->reducao) : QVariant(0.0))
      << (tributada ? QVariant(icms->aliquota) : QVariant(0.0))
      << (tributada ? QVariant(icms->valor) : QVariant(0.0));
}

// Appends VL_BC_ICMS_ST, ALIQ_ST and VL_ICMS_ST of a C170 line: the ICMS row's part of the
// note's substituted ICMS, which its C190 adds; empty on a row without it.
void CamposSubstituicao(const TributoDocumentoSped* icms, QVariantList& v)
{
    const qint64 base = icms ? CentavosSped(icms->baseIcmsST).value_or(0) : 0,
                 valor = icms ? CentavosSped(icms->vICMSST).value_or(0) : 0;
    if (base == 0 && valor == 0) {
        v.insert(v.size(), 3, QString());
        return;
    }
    v << Reais(base)
      << (std::isfinite(icms->aliquotaST) && icms->aliquotaST != 0 ? QVariant(icms->aliquotaST)
                                                                   : QVariant(QString()))
      << Reais(valor);
}

} // namespace

void LinhasC170(const ContextoDocumentosSped& c, const DocumentoSped& d,
                const FiltroTributoSped& filtro, QList<LinhaSped>& linhas)
{
    QList<const TributoDocumentoSped*> bens, servicos;
    for (const TributoDocumentoSped& t : d.tributos)
        if (filtro(t))
            (ETributo(t, "ISSQN") ? servicos : bens) << &t;
    // In the order of the document's items, each line numbered with its item's own number.
    const auto numeroDoItem = [&d](const TributoDocumentoSped& t) {
        const ItemDocumentoSped* i = d.itemDe(t);
        return i ? d.numeroDoItem(*i) : std::numeric_limits<int>::max();
    };
    std::stable_sort(bens.begin(), bens.end(),
                     [&numeroDoItem](const TributoDocumentoSped* a, const TributoDocumentoSped* b) {
                         return std::pair(numeroDoItem(*a), a->icmsIpi) <
                                std::pair(numeroDoItem(*b), b->icmsIpi);
                     });
    // One line per item: an item's ICMS and IPI rows make one line, however its rows are
    // marked, so no item number repeats.
    const auto parDoItem = [&d](const TributoDocumentoSped& t, const char* tributo) {
        for (const TributoDocumentoSped& o : d.tributos)
            if (&o != &t && o.item == t.item && t.item >= 0 && ETributo(o, tributo))
                return &o;
        return static_cast<const TributoDocumentoSped*>(nullptr);
    };
    for (const TributoDocumentoSped* t : bens) {
        if (ETributo(*t, "IPI") && parDoItem(*t, "ICMS"))
            continue; // the line of its ICMS row carries it
        const std::optional<ItemC170> i = ItemDaLinha(c, d, *t);
        if (!i)
            continue;
        const TributoDocumentoSped* icms = ETributo(*t, "IPI") ? nullptr : t;
        const TributoDocumentoSped* ipi = ETributo(*t, "IPI") ? t : parDoItem(*t, "IPI");
        const std::optional<qint64> desconto = CentavosSped(i->item->desconto);
        const std::optional<qint64> valor = d.valorDoItem(*t);
        QVariantList v;
        v.reserve(36);
        v << d.numeroDoItem(*i->item) << t->produto << i->produto->descricao.trimmed()
          << i->item->quantidade << i->produto->unidade
          << (valor ? Reais(*valor) : QVariant(std::nan("")))
          << (desconto ? DescontoC170(*desconto) : QVariant(std::nan(""))) << u"0"_s;
        CamposIcms(icms, t->cfop, v);
        CamposSubstituicao(icms, v);
        if (ipi)
            v << u"0"_s << ipi->cst.right(2) << QString() << ipi->base - ipi->reducao
              << ipi->aliquota << ipi->valor;
        else
            v.insert(v.size(), 6, QString());
        v.insert(v.size(), 13, QString()); // PIS, COFINS and COD_CTA
        linhas << LinhaSped{u"C170"_s, std::move(v), DocumentoDoArquivo(d)};
    }
    if (!bens.isEmpty())
        return;
    // The note's discount shared over its service lines by their values, the parts adding to it.
    const std::optional<qint64> descontoNota = CentavosSped(d.desconto);
    const std::vector<qint64> descontos = d.partesDoDesconto(descontoNota.value_or(0), servicos);
    for (qsizetype k = 0; k < servicos.size(); ++k) {
        const TributoDocumentoSped* t = servicos[k];
        const std::optional<ItemC170> i = ItemDaLinha(c, d, *t);
        if (!i)
            continue;
        const QVariant desconto =
            descontoNota ? DescontoC170(descontos[size_t(k)]) : QVariant(std::nan(""));
        QVariantList v{d.numeroDoItem(*i->item),
                       t->produto,
                       i->produto->descricao.trimmed(),
                       i->item->quantidade,
                       i->produto->unidade,
                       t->base,
                       desconto,
                       u"0"_s,
                       u"041"_s,
                       t->cfop,
                       QString(),
                       0.0,
                       0.0,
                       0.0};
        v.insert(v.size(), 22, QString());
        linhas << LinhaSped{u"C170"_s, std::move(v), DocumentoDoArquivo(d)};
    }
}

QString IndicadorFrete(const DocumentoSped& d)
{
    if (d.fretes.isEmpty())
        return u"9"_s;
    return d.fretes.first().tipoFrete.value_or(QString());
}

QString ParticipanteDocumento(const DocumentoSped& d)
{
    return Entrada(d) ? d.emitente : d.destinatario;
}

void SomaAnaliticoSped(TotaisDocumentosSped& t, const DocumentoSped& d,
                       const QList<GrupoAnaliticoSped>& grupos)
{
    for (const GrupoAnaliticoSped& g : grupos)
        (d.indicadorES == u"S"_s ? t.debitoIcms : t.creditoIcms) += g.icms;
}

void SomaIpiSped(TotaisDocumentosSped& t, const DocumentoSped& d, qint64 valor)
{
    // The groups stay in order of their CFOP and CST: sorted again only when one is added.
    bool novo = false;
    const auto grupo = [&t, &novo](const QString& cfop, const QString& cst) {
        auto g = std::find_if(t.ipi.begin(), t.ipi.end(), [&](const GrupoIpiSped& g) {
            return g.cfop == cfop && g.cst == cst;
        });
        if (g == t.ipi.end()) {
            t.ipi.append({cfop, cst});
            g = t.ipi.end() - 1;
            novo = true;
        }
        return g;
    };
    const std::shared_ptr<PartesDaNota> formadas = PartesDoDocumento(d);
    PartesDaNota& partes = *formadas;
    // The items' parts of the value, as the books form them; none when the goods add to zero.
    const bool repartida = partes.totalItens() != 0;
    if (repartida)
        partes.partes(valor);
    QVarLengthArray<bool, 32> contado(d.itens.size());
    std::fill(contado.begin(), contado.end(), false);
    for (const TributoDocumentoSped& r : d.tributos) {
        if (!ETributo(r, "IPI"))
            continue;
        auto g = grupo(r.cfop, r.cst.right(2));
        // The line's value once per item: its part, which holds its freight and IPI.
        if (!repartida || r.item < 0)
            g->contabil += CentavosSped(r.valorFinal + r.valor).value_or(0);
        else if (!contado[r.item]) {
            contado[r.item] = true;
            g->contabil += partes.partes()[size_t(r.item)];
        }
        // Base and tax only on a taxed (credited) row, as the IPI book takes them: a row of
        // another code holds its IPI in the line's value alone.
        if (r.indicadorBase == u"1"_s) {
            g->base += CentavosSped(r.base - r.reducao).value_or(0);
            g->ipi += CentavosSped(r.valor).value_or(0);
        }
    }
    if (repartida)
        for (const ItemSemTributo& i : partes.itensSem(u"IPI"_s))
            grupo(i.cfopIcms, d.indicadorES == u"S"_s ? u"53"_s : u"49"_s)->contabil +=
                partes.partes()[size_t(i.item)];
    if (novo)
        std::sort(t.ipi.begin(), t.ipi.end(), [](const GrupoIpiSped& a, const GrupoIpiSped& b) {
            return std::tie(a.cfop, a.cst) < std::tie(b.cfop, b.cst);
        });
}

QList<LinhaSped> LinhasC100(const ContextoDocumentosSped& c)
{
    QList<LinhaSped> linhas;
    for (const DocumentoSped& documento : c.dados.documentos) {
        if (!ModelosNotas.contains(documento.especie))
            continue;
        if (documento.cancelado()) {
            QVariantList v =
                Identificacao(documento, QString(), documento.situacao, ChaveEletronica(documento));
            v.insert(v.size(), 20, QString());
            linhas << LinhaSped{u"C100"_s, std::move(v), DocumentoDoArquivo(documento)};
            continue;
        }
        if (documento.tributos.isEmpty()) {
            c.e.aviso(AvisoDocumentoSemItens(DocumentoDoArquivo(documento)));
            continue;
        }
        const std::optional<qint64> valor =
            documento.valorLancamento ? CentavosSped(*documento.valorLancamento) : std::nullopt;
        if (!valor) {
            c.e.falha(u"C100"_s, u"VL_DOC"_s, QString::number(documento.cdDoc),
                      documento.valorLancamento ? u"lançamento contábil sem valor"_s
                                                : u"nota sem lançamento contábil"_s,
                      DocumentoDoArquivo(documento));
            continue;
        }
        const std::optional<DocumentoSped> ajustado = SubstituicaoDoCabecalho(documento);
        const DocumentoSped& d = ajustado ? *ajustado : documento;
        const Analitico a = AnaliticoDaNota(d, c.e);
        if (!a.ok)
            continue;
        linhas << LinhaC100(c, d, a, *valor);
        if (c.escreve(u"C110"_s))
            LinhaC110(c, d, linhas);
        if (c.escreve(u"C130"_s))
            LinhaC130(d, linhas);
        if (d.especie == u"01"_s && c.escreve(u"C140"_s)) {
            LinhaC140(d, linhas);
            LinhasC141(d, linhas);
        }
        // Volumes of exits only: the layout allows no C160 under an entry.
        if (c.escreve(u"C160"_s) && d.indicadorES == u"S"_s &&
            (d.especie == u"04"_s || d.especie == u"01"_s))
            for (const FreteSped& f : d.fretes)
                if (f.tipoFrete && *f.tipoFrete != u"9"_s)
                    LinhaC160(d, f, linhas);
        // The items of entries.
        if (c.escreve(u"C170"_s))
            LinhasC170(c, d, TributoDeEntrada, linhas);
        linhas << LinhasC190(d, a);
        if (!a.servicos)
            SomaAnaliticoSped(c.totais, d, a.grupos);
        SomaIpiSped(c.totais, d, *valor);
    }
    return linhas;
}

bool TributoDeEntrada(const TributoDocumentoSped& t)
{
    return !t.indicadorES.isEmpty() && t.indicadorES != u"S"_s;
}

QStringList ProdutosDasLinhasDeItens(const DocumentosSped& d)
{
    QSet<QString> produtos;
    for (const DocumentoSped& doc : d.documentos) {
        for (const TributoDocumentoSped& t : doc.tributos)
            if (TributoDeEntrada(t))
                produtos.insert(t.produto);
        if (SaidaModelo02(doc))
            for (const ItemDocumentoSped& i : doc.itens)
                produtos.insert(i.produto);
    }
    produtos.remove(QString());
    return QStringList(produtos.cbegin(), produtos.cend());
}
