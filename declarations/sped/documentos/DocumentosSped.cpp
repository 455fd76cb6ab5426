#include "sped/documentos/DocumentosSped.h"

#include "banco/ExecutaSQL.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString Texto(const QSqlQuery& q, int i)
{
    return q.value(i).toString();
}

double Valor(const QSqlQuery& q, int i)
{
    const QVariant v = q.value(i);
    return v.isNull() ? std::nan("") : v.toDouble();
}

// Runs a query and hands each row to porLinha; the query is done before the next one starts
// (a server connection keeps one result at a time).
template <class F>
void ParaCadaLinha(QSqlDatabase db, const QString& sql, const QVariantList& valores, F porLinha)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    q.setForwardOnly(true);
    while (q.next())
        porLinha(q);
}

// The condition on the period's documents (alias n) that every family's query shares.
struct Selecao {
    QString condicao;
    QVariantList valores;
};

Selecao SelecaoDocumentos(const FiltroDocumentosSped& f)
{
    Selecao s{u"n.CodEmpresa = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ?"_s,
              {f.empresa, f.inicio, f.fim}};
    if (!f.modelos.isEmpty()) {
        s.condicao +=
            u" AND n.EspecieDoc IN (%1)"_s.arg(QStringList(f.modelos.size(), u"?"_s).join(u", "_s));
        for (const QString& m : f.modelos)
            s.valores << m;
    }
    return s;
}

DocumentoSped LeDocumento(const QSqlQuery& q)
{
    DocumentoSped d;
    d.cdDoc = q.value(0).toLongLong();
    d.especie = Texto(q, 1);
    d.situacao = Texto(q, 2);
    d.indicadorES = Texto(q, 3);
    d.emitente = Texto(q, 4);
    d.destinatario = Texto(q, 5);
    d.serie = Texto(q, 6);
    d.subSerie = Texto(q, 7);
    d.nrDoc = Texto(q, 8);
    d.nrXML = Texto(q, 9);
    d.obs = Texto(q, 10);
    d.dtEmissao = q.value(11).toDate();
    d.dtEntrada = q.value(12).toDate();
    d.desconto = Valor(q, 13);
    d.vlAdm = Valor(q, 14);
    d.frete = Valor(q, 15);
    d.seguro = Valor(q, 16);
    d.despesas = Valor(q, 17);
    d.baseIcmsST = Valor(q, 18);
    d.icmsST = Valor(q, 19);
    d.pis = Valor(q, 20);
    d.cofins = Valor(q, 21);
    d.pisST = Valor(q, 22);
    d.cofinsST = Valor(q, 23);
    d.baseIRRF = Valor(q, 24);
    d.irrf = Valor(q, 25);
    d.basePrev = Valor(q, 26);
    d.prev = Valor(q, 27);
    d.codLancamento = q.value(28).toLongLong();
    if (!q.value(29).isNull())
        d.valorLancamento = Valor(q, 30);
    d.valorTotal = Valor(q, 31);
    return d;
}

TributoDocumentoSped LeTributo(const QSqlQuery& q)
{
    TributoDocumentoSped t;
    t.linha = q.value(1).toInt();
    t.produto = Texto(q, 2);
    t.tributo = Texto(q, 3);
    t.icmsIpi = Texto(q, 4);
    t.indicadorES = Texto(q, 5);
    t.indicadorBase = Texto(q, 6).trimmed();
    t.cst = Texto(q, 7);
    t.cfop = Texto(q, 8);
    t.base = Valor(q, 9);
    t.reducao = Valor(q, 10);
    t.aliquota = Valor(q, 11);
    t.valor = Valor(q, 12);
    t.desconto = Valor(q, 13);
    t.frete = Valor(q, 14);
    t.seguro = Valor(q, 15);
    t.despesas = Valor(q, 16);
    t.valorFinal = Valor(q, 17);
    t.baseIcmsST = Valor(q, 18);
    t.icmsST = Valor(q, 19);
    t.vICMSST = Valor(q, 20);
    t.pisST = Valor(q, 21);
    t.cofinsST = Valor(q, 22);
    t.pis = Valor(q, 23);
    t.cofins = Valor(q, 24);
    t.cstPis = Texto(q, 25);
    t.cstCofins = Texto(q, 26);
    return t;
}

// Pairs each tax row with its own item: the n-th row of a tax of a product with the n-th item
// of that product, both in the note's order.
void LigaItens(DocumentoSped& d)
{
    QHash<QString, QList<int>> itensDoProduto;
    for (int i = 0; i < d.itens.size(); ++i)
        itensDoProduto[d.itens[i].produto] << i;
    QHash<QPair<QString, QString>, int> vistos;
    for (TributoDocumentoSped& t : d.tributos) {
        const int n = vistos[{t.produto, t.tributo}]++;
        const QList<int> itens = itensDoProduto.value(t.produto);
        t.item = n < itens.size() ? itens[n] : -1;
    }
}

} // namespace

const ItemDocumentoSped* DocumentoSped::itemDe(const TributoDocumentoSped& t) const
{
    return t.item >= 0 && t.item < itens.size() ? &itens[t.item] : nullptr;
}

DocumentosSped LeDocumentosSped(QSqlDatabase db, const FiltroDocumentosSped& f)
{
    DocumentosSped r;
    const Selecao s = SelecaoDocumentos(f);
    QHash<qint64, int> indice; // CdDoc -> its place in r.documentos
    ParaCadaLinha(
        db,
        u"SELECT n.CdDoc, n.EspecieDoc, n.SituacaoNotaICMS_IPI, n.IndicadorES, n.Emitente, "
        u"n.Destinatario, n.Serie, n.SubSerie, n.NrDoc, n.NrXML, n.Obs, n.DtEmissao, "
        u"n.DtEntrada, n.VlDesconto, n.VlAdm, n.VlFrete, n.VlSeguro, n.DespAcessorias, "
        u"n.BaseCalculoIcmsST, n.ValorIcmsST, n.ValorPis, n.ValorCofins, n.ValorPisST, "
        u"n.ValorCofinsST, n.BaseCalculoIRRF, n.ImpRendaRetFonte, n.BaseCalculoPrevRetFonte, "
        u"n.PrevRetFonte, n.CodNotaSS_LP, l.codigo, l.valor, n.ValorTotCont FROM CLFNotasFiscais n "
        u"LEFT JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP AND l.codempresa = n.CodEmpresa "
        u"WHERE "_s +
            s.condicao + u" ORDER BY n.CdDoc"_s,
        s.valores, [&](const QSqlQuery& q) {
            indice.insert(q.value(0).toLongLong(), int(r.documentos.size()));
            r.documentos << LeDocumento(q);
        });
    const auto documento = [&](const QSqlQuery& q) -> DocumentoSped* {
        const auto it = indice.constFind(q.value(0).toLongLong());
        return it == indice.cend() ? nullptr : &r.documentos[*it];
    };

    ParaCadaLinha(db,
                  u"SELECT i.CdDoc, i.Linha, i.CdProduto, i.QtProduto, i.VlPrVeProduto, "
                  u"i.DescTotItem FROM CLFNFItens i JOIN CLFNotasFiscais n ON n.CdDoc = i.CdDoc "
                  u"WHERE "_s +
                      s.condicao + u" ORDER BY i.CdDoc, i.Linha"_s,
                  s.valores, [&](const QSqlQuery& q) {
                      if (DocumentoSped* d = documento(q))
                          d->itens << ItemDocumentoSped{q.value(1).toInt(), Texto(q, 2),
                                                        Valor(q, 3), Valor(q, 4), Valor(q, 5)};
                  });

    ParaCadaLinha(
        db,
        u"SELECT t.CdDoc, t.Linha, t.CdProduto, t.CdTributo, t.ICMS_IPI, t.IndicadorESTrib, "
        u"t.CdIndicadorBase, t.CST, t.CdCFOP, t.VlBaseCalculo, t.VlReduce, t.VlAliquota, "
        u"t.ValorTrib, t.VlDescontoItem, t.VlFreteItem, t.VlSeguroItem, t.DespAcessoriasItem, "
        u"t.VlFinalItem, t.BaseCalculoIcmsST, t.ValorIcmsST, t.vICMSST, t.ValorPisST, "
        u"t.ValorCofinsST, t.ValorPisTrib, t.ValorCofinsTrib, t.CSTPis, t.CSTCofins "
        u"FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE "_s +
            s.condicao,
        s.valores, [&](const QSqlQuery& q) {
            if (DocumentoSped* d = documento(q))
                d->tributos << LeTributo(q);
        });

    ParaCadaLinha(
        db,
        u"SELECT n.CdDoc, p.IndicadorCredito, p.DescricaoComplementar, p.CodCredito, "
        u"p.TotalParcelas, p.NParcela, p.ValorTotCredito, p.ValorParcela, p.DtVencimentoParcela "
        u"FROM LancamentosParcelas p JOIN CLFNotasFiscais n ON p.CodLancamento = n.CodNotaSS_LP "
        u"WHERE "_s +
            s.condicao + u" ORDER BY n.CdDoc, p.NParcela"_s,
        s.valores, [&](const QSqlQuery& q) {
            if (DocumentoSped* d = documento(q))
                d->parcelas << ParcelaSped{Texto(q, 1), Texto(q, 2),        Texto(q, 3),
                                           Texto(q, 4), Texto(q, 5),        Valor(q, 6),
                                           Valor(q, 7), q.value(8).toDate()};
        });

    ParaCadaLinha(db,
                  u"SELECT n.CdDoc, f.TipoFrete, f.Placa, f.SiglaUfPlaca, f.QuantidadeVolumes, "
                  u"f.PesoBruto, f.PesoLiquido FROM LancamentoFrete f JOIN CLFNotasFiscais n "
                  u"ON f.CdDoc = n.CdDoc AND f.CodEmpresa = n.CodEmpresa WHERE "_s +
                      s.condicao,
                  s.valores, [&](const QSqlQuery& q) {
                      DocumentoSped* d = documento(q);
                      if (!d)
                          return;
                      FreteSped fr;
                      if (!q.value(1).isNull())
                          fr.tipoFrete = Texto(q, 1);
                      fr.placa = Texto(q, 2);
                      fr.ufPlaca = Texto(q, 3);
                      fr.volumes = Texto(q, 4);
                      fr.pesoBruto = Valor(q, 5);
                      fr.pesoLiquido = Valor(q, 6);
                      d->fretes << fr;
                  });

    // Each family in its note's order, sorted here: the engine's sort of these wide rows costs
    // more than their read.
    const auto porLinha = [](const auto& a, const auto& b) { return a.linha < b.linha; };
    for (DocumentoSped& d : r.documentos) {
        std::stable_sort(d.itens.begin(), d.itens.end(), porLinha);
        std::stable_sort(d.tributos.begin(), d.tributos.end(), porLinha);
        std::stable_sort(d.parcelas.begin(), d.parcelas.end(),
                         [](const ParcelaSped& a, const ParcelaSped& b) {
                             return a.numero.toInt() < b.numero.toInt();
                         });
        LigaItens(d);
    }

    ParaCadaLinha(
        db,
        u"SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodMuniIBGE FROM CGePessoa "
        u"WHERE CodEmpresa = ? ORDER BY CdPessoa, TipoRelCom"_s,
        {f.empresa}, [&r](const QSqlQuery& q) {
            if (!r.pessoas.contains(Texto(q, 0)))
                r.pessoas.insert(Texto(q, 0), {Texto(q, 1), Texto(q, 2), Texto(q, 3), Texto(q, 4)});
        });
    ParaCadaLinha(db,
                  u"SELECT CdProduto, DsProduto, CdUnidade, codtipoitem, CdClassFiscal "
                  u"FROM CInProduto WHERE CodEmpresa = ? ORDER BY CdProduto"_s,
                  {f.empresa}, [&r](const QSqlQuery& q) {
                      if (!r.produtos.contains(Texto(q, 0)))
                          r.produtos.insert(Texto(q, 0),
                                            {Texto(q, 1), Texto(q, 2), Texto(q, 3), Texto(q, 4)});
                  });
    return r;
}
