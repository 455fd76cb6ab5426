#include "DocumentosSped.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/MarcadoresSQL.h"
#include "declarations/comum/LeituraDeclaracao.h"
#include "declarations/sped/fiscal/AnaliticoSpedFiscal.h"
#include "invoices/modelo/ImpostoDaLinha.h"
#include "invoices/modelo/Referencias.h"

#include <QSqlQuery>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The condition on the period's documents (alias n) that every family's query shares.
SelecaoSql SelecaoDocumentos(const FiltroDocumentosSped& f)
{
    SelecaoSql s{u"n.CodEmpresa = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ?"_s,
                 {f.empresa, f.inicio, f.fim}};
    if (!f.modelos.isEmpty()) {
        s.condicao += u" AND n.EspecieDoc IN (%1)"_s.arg(MarcadoresSQL(f.modelos.size()));
        for (const QString& m : f.modelos)
            s.valores << m;
    }
    return s;
}

DocumentoSped LeDocumento(const LinhaLida& q, TextosRepetidos& repetido)
{
    DocumentoSped d;
    d.cdDoc = q.inteiro(0);
    d.especie = repetido(q, 1);
    d.situacao = repetido(q, 2);
    d.indicadorES = repetido(q, 3);
    d.emitente = repetido(q, 4);
    d.destinatario = repetido(q, 5);
    d.serie = repetido(q, 6);
    d.subSerie = repetido(q, 7);
    d.nrDoc = TextoLido(q, 8);
    d.nrXML = TextoLido(q, 9);
    d.obs = TextoLido(q, 10);
    d.dtEmissao = q.data(11);
    d.dtEntrada = q.data(12);
    d.desconto = ValorLido(q, 13);
    d.vlAdm = ValorLido(q, 14);
    d.frete = ValorLido(q, 15);
    d.seguro = ValorLido(q, 16);
    d.despesas = ValorLido(q, 17);
    d.baseIcmsST = ValorLido(q, 18);
    d.icmsST = ValorLido(q, 19);
    d.pis = ValorLido(q, 20);
    d.cofins = ValorLido(q, 21);
    d.pisST = ValorLido(q, 22);
    d.cofinsST = ValorLido(q, 23);
    d.baseIRRF = ValorLido(q, 24);
    d.irrf = ValorLido(q, 25);
    d.basePrev = ValorLido(q, 26);
    d.prev = ValorLido(q, 27);
    d.codLancamento = q.inteiro(28);
    if (!q.nula(29))
        d.valorLancamento = ValorLido(q, 30);
    d.valorTotal = ValorLido(q, 31);
    if (!q.nula(32)) {
        FreteSped fr;
        if (!q.nula(33))
            fr.tipoFrete = TextoLido(q, 33);
        fr.placa = TextoLido(q, 34);
        fr.ufPlaca = TextoLido(q, 35);
        fr.volumes = TextoLido(q, 36);
        fr.pesoBruto = ValorLido(q, 37);
        fr.pesoLiquido = ValorLido(q, 38);
        d.fretes << fr;
    }
    d.temParcelas = q.inteiro(39) != 0;
    return d;
}

// The columns of a tax row; its ICMS ST, PIS and COFINS of its own last, read when asked.
TributoDocumentoSped LeTributo(const LinhaLida& q, TextosRepetidos& repetido, bool contribuicoes)
{
    TributoDocumentoSped t;
    t.linha = int(q.inteiro(1));
    t.produto = repetido(q, 2);
    t.tributo = repetido(q, 3);
    t.icmsIpi = repetido(q, 4);
    t.indicadorES = repetido(q, 5);
    t.indicadorBase = repetido(q, 6).trimmed();
    t.cst = repetido(q, 7);
    if (t.tributo == u"ICMS"_s)
        t.cst = CstIcmsComOrigem(repetido(q, 20), t.cst);
    t.cfop = repetido(q, 8);
    t.base = ValorLido(q, 9);
    t.reducao = ValorLido(q, 10);
    t.aliquota = ValorLido(q, 11);
    t.valor = ImpostoDoTributoEmReais(ValorLido(q, 12), t.aliquota, t.base - t.reducao);
    t.desconto = ValorLido(q, 13);
    t.frete = ValorLido(q, 14);
    t.seguro = ValorLido(q, 15);
    t.despesas = ValorLido(q, 16);
    t.valorFinal = ValorLido(q, 17);
    t.baseIcmsST = ValorLido(q, 18);
    t.vICMSST = ValorLido(q, 19);
    if (!contribuicoes)
        return t;
    t.icmsST = ValorLido(q, 21);
    t.pisST = ValorLido(q, 22);
    t.cofinsST = ValorLido(q, 23);
    t.pis = ValorLido(q, 24);
    t.cofins = ValorLido(q, 25);
    t.cstPis = repetido(q, 26);
    t.cstCofins = repetido(q, 27);
    t.basePis = ValorLido(q, 28);
    t.baseCofins = ValorLido(q, 29);
    return t;
}

// A row's place in its note: its line (0 when stored NULL), among the items of line 0 those
// stored without one first; rows of one place by what they hold, so every engine's order of
// the read gives one order (rows alike in all of it write the same).
auto OrdemNaNota(const ItemDocumentoSped& i)
{
    return std::make_tuple(i.linha, !i.semLinha, std::cref(i.produto), ValorNaOrdem(i.quantidade),
                           ValorNaOrdem(i.preco), ValorNaOrdem(i.desconto), ValorNaOrdem(i.frete),
                           ValorNaOrdem(i.despesas), ValorNaOrdem(i.seguro));
}

auto OrdemNaNota(const TributoDocumentoSped& t)
{
    return std::make_tuple(
        t.linha, std::cref(t.produto), std::cref(t.tributo), std::cref(t.cst), std::cref(t.cfop),
        std::cref(t.indicadorBase), std::cref(t.icmsIpi), std::cref(t.indicadorES),
        std::cref(t.cstPis), std::cref(t.cstCofins),
        std::array<double, 18>{
            ValorNaOrdem(t.base), ValorNaOrdem(t.reducao), ValorNaOrdem(t.aliquota),
            ValorNaOrdem(t.valor), ValorNaOrdem(t.desconto), ValorNaOrdem(t.frete),
            ValorNaOrdem(t.seguro), ValorNaOrdem(t.despesas), ValorNaOrdem(t.valorFinal),
            ValorNaOrdem(t.baseIcmsST), ValorNaOrdem(t.icmsST), ValorNaOrdem(t.vICMSST),
            ValorNaOrdem(t.pisST), ValorNaOrdem(t.cofinsST), ValorNaOrdem(t.pis),
            ValorNaOrdem(t.cofins), ValorNaOrdem(t.basePis), ValorNaOrdem(t.baseCofins)});
}

// Pairs each tax row with its own item as the books pair it (PartesDaNota): the n-th row of a
// tax of a product with the n-th item of that product, in the note's order.
void LigaItens(DocumentoSped& d)
{
    PartesDaNota partes = PartesDoDocumento(d);
    for (qsizetype k = 0; k < d.tributos.size(); ++k) {
        const ItemPar* par = partes.par(k);
        d.tributos[k].item = par ? int(par->indice) : -1;
    }
}

} // namespace

const ItemDocumentoSped* DocumentoSped::itemDe(const TributoDocumentoSped& t) const
{
    return t.item >= 0 && t.item < itens.size() ? &itens[t.item] : nullptr;
}

int DocumentoSped::numeroDoItem(const ItemDocumentoSped& item) const
{
    return item.linha > 0 ? item.linha : int(&item - itens.constData()) + 1;
}

ConsultasDocumentosSped ConsultasDocumentosSped::DoFiltro(const FiltroDocumentosSped& f)
{
    ConsultasDocumentosSped c;
    const SelecaoSql s = SelecaoDocumentos(f);
    c.valores = s.valores;
    c.documentos =
        u"SELECT n.CdDoc, n.EspecieDoc, n.SituacaoNotaICMS_IPI, n.IndicadorES, n.Emitente, "
        u"n.Destinatario, n.Serie, n.SubSerie, n.NrDoc, n.NrXML, n.Obs, n.DtEmissao, "
        u"n.DtEntrada, n.VlDesconto, n.VlAdm, n.VlFrete, n.VlSeguro, n.DespAcessorias, "
        u"n.BaseCalculoIcmsST, n.ValorIcmsST, n.ValorPis, n.ValorCofins, n.ValorPisST, "
        u"n.ValorCofinsST, n.BaseCalculoIRRF, n.ImpRendaRetFonte, n.BaseCalculoPrevRetFonte, "
        u"n.PrevRetFonte, n.CodNotaSS_LP, l.codigo, l.valor, n.ValorTotCont, f.CdDoc, f.TipoFrete, "
        u"f.Placa, f.SiglaUfPlaca, f.QuantidadeVolumes, f.PesoBruto, f.PesoLiquido, CASE WHEN "
        u"EXISTS (SELECT 1 FROM LancamentosParcelas p WHERE p.CodLancamento = n.CodNotaSS_LP) "
        u"THEN 1 ELSE 0 END FROM CLFNotasFiscais n "
        u"LEFT JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP AND l.codempresa = n.CodEmpresa "
        u"LEFT JOIN LancamentoFrete f ON f.CdDoc = n.CdDoc AND f.CodEmpresa = n.CodEmpresa "
        u"WHERE "_s +
        s.condicao + u" ORDER BY n.CdDoc"_s;
    c.itens = u"SELECT i.CdDoc, i.Linha, i.CdProduto, i.QtProduto, i.VlPrVeProduto, "
              u"i.DescTotItem, i.VlFreteItem, i.DespAcessoriasItem, i.VlSeguroItem FROM CLFNFItens "
              u"i JOIN CLFNotasFiscais n ON n.CdDoc = i.CdDoc "
              u"WHERE "_s +
              s.condicao;
    c.tributos =
        u"SELECT t.CdDoc, t.Linha, t.CdProduto, t.CdTributo, t.ICMS_IPI, t.IndicadorESTrib, "
        u"t.CdIndicadorBase, t.CST, t.CdCFOP, t.VlBaseCalculo, t.VlReduce, t.VlAliquota, "
        u"t.ValorTrib, t.VlDescontoItem, t.VlFreteItem, t.VlSeguroItem, t.DespAcessoriasItem, "
        u"t.VlFinalItem, t.BaseCalculoIcmsST, t.vICMSST, t.orig"_s +
        (f.contribuicoesDosTributos ? u", t.ValorIcmsST, t.ValorPisST, t.ValorCofinsST, "
                                      u"t.ValorPisTrib, t.ValorCofinsTrib, t.CSTPis, t.CSTCofins, "
                                      u"t.vBCPIS, t.vBCCOFINS"_s
                                    : QString()) +
        u" FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE "_s + s.condicao;
    c.parcelas =
        u"SELECT n.CdDoc, p.IndicadorCredito, p.DescricaoComplementar, p.CodCredito, "
        u"p.TotalParcelas, p.NParcela, p.ValorTotCredito, p.ValorParcela, p.DtVencimentoParcela "
        u"FROM LancamentosParcelas p JOIN CLFNotasFiscais n ON p.CodLancamento = n.CodNotaSS_LP "
        u"WHERE "_s +
        s.condicao + u"%1 ORDER BY n.CdDoc, p.NParcela"_s;
    c.valoresParcelas = c.valores;
    QString modelosComParcelas;
    if (f.modelosComParcelas && !f.modelosComParcelas->isEmpty()) {
        modelosComParcelas =
            u" AND n.EspecieDoc IN (%1)"_s.arg(MarcadoresSQL(f.modelosComParcelas->size()));
        for (const QString& m : *f.modelosComParcelas)
            c.valoresParcelas << m;
    }
    c.parcelas = c.parcelas.arg(modelosComParcelas);
    c.pessoas = u"SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodMuniIBGE FROM CGePessoa "
                u"WHERE CodEmpresa = ? ORDER BY CdPessoa COLLATE \"C\", TipoRelCom"_s;
    c.produtos =
        u"SELECT CdProduto, DsProduto, CdUnidade, codtipoitem, CdClassFiscal, "
        u"AliquotaICMS FROM CInProduto WHERE CodEmpresa = ? ORDER BY CdProduto COLLATE \"C\""_s;
    return c;
}

DocumentosSped LeDocumentosSped(QSqlDatabase db, const FiltroDocumentosSped& f)
{
    DocumentosSped r;
    const ConsultasDocumentosSped c = ConsultasDocumentosSped::DoFiltro(f);
    QHash<qint64, int> indice; // CdDoc -> its place in r.documentos
    TextosRepetidos repetido;
    PercorreLeitura(db, c.documentos, c.valores, [&](const LinhaLida& q) {
        indice.insert(q.inteiro(0), int(r.documentos.size()));
        r.documentos << LeDocumento(q, repetido);
    });
    const auto documento = [&](const QSqlQuery& q) -> DocumentoSped* {
        const auto it = indice.constFind(q.value(0).toLongLong());
        return it == indice.cend() ? nullptr : &r.documentos[*it];
    };

    // The rows of one note come together: the note of the row before answers most rows.
    DocumentoSped* ultimo = nullptr;
    const auto doDocumento = [&](const LinhaLida& q) -> DocumentoSped* {
        const qint64 cdDoc = q.inteiro(0);
        if (!ultimo || ultimo->cdDoc != cdDoc) {
            const auto it = indice.constFind(cdDoc);
            ultimo = it == indice.cend() ? nullptr : &r.documentos[*it];
        }
        return ultimo;
    };
    PercorreLeitura(db, c.itens, c.valores, [&](const LinhaLida& q) {
        if (DocumentoSped* d = doDocumento(q))
            d->itens << ItemDocumentoSped{int(q.inteiro(1)), repetido(q, 2),  ValorLido(q, 3),
                                          ValorLido(q, 4),   ValorLido(q, 5), ValorLido(q, 6),
                                          ValorLido(q, 7),   ValorLido(q, 8), q.nula(1)};
    });
    ultimo = nullptr;
    PercorreLeitura(db, c.tributos, c.valores, [&](const LinhaLida& q) {
        if (DocumentoSped* d = doDocumento(q))
            d->tributos << LeTributo(q, repetido, f.contribuicoesDosTributos);
    });

    // The instalments' rows only of the models asked, and only when one of their notes has any.
    if (std::any_of(r.documentos.cbegin(), r.documentos.cend(), [&f](const DocumentoSped& d) {
            return d.temParcelas &&
                   (!f.modelosComParcelas || f.modelosComParcelas->contains(d.especie));
        }))
        ParaCadaLinha(db, c.parcelas, c.valoresParcelas, [&](const QSqlQuery& q) {
            if (DocumentoSped* d = documento(q))
                d->parcelas << ParcelaSped{TextoLido(q, 1), TextoLido(q, 2),    TextoLido(q, 3),
                                           TextoLido(q, 4), TextoLido(q, 5),    ValorLido(q, 6),
                                           ValorLido(q, 7), q.value(8).toDate()};
        });

    // Each family in its note's order, sorted here: the engine's sort of these wide rows costs
    // more than their read.
    const auto porLinha = [](const auto& a, const auto& b) {
        return OrdemNaNota(a) < OrdemNaNota(b);
    };
    const auto ordena = [&porLinha](auto& linhas) {
        if (!std::is_sorted(linhas.cbegin(), linhas.cend(), porLinha))
            std::stable_sort(linhas.begin(), linhas.end(), porLinha);
    };
    for (DocumentoSped& d : r.documentos) {
        ordena(d.itens);
        ordena(d.tributos);
        if (d.parcelas.size() > 1) // an empty list is not made to hold none
            std::stable_sort(d.parcelas.begin(), d.parcelas.end(),
                             [](const ParcelaSped& a, const ParcelaSped& b) {
                                 return a.numero.toInt() < b.numero.toInt();
                             });
        LigaItens(d);
    }

    // The company's persons and products, the first row of a code.
    PercorreLeitura(db, c.pessoas, {f.empresa}, [&r](const LinhaLida& q) {
        const QString codigo = TextoLido(q, 0);
        if (!r.pessoas.contains(codigo))
            r.pessoas.insert(codigo,
                             {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3), TextoLido(q, 4)});
    });
    PercorreLeitura(db, c.produtos, {f.empresa}, [&r](const LinhaLida& q) {
        const QString codigo = TextoLido(q, 0);
        if (!r.produtos.contains(codigo))
            r.produtos.insert(codigo, {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3),
                                       TextoLido(q, 4), ValorLido(q, 5)});
    });
    return r;
}
