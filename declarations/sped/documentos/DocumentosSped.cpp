#include "DocumentosSped.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraPorCodigos.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/numeros/Dinheiro.h"
#include "declarations/comum/LeituraDeclaracao.h"
#include "declarations/sped/fiscal/AnaliticoSpedFiscal.h"
#include "invoices/modelo/ImpostoDaLinha.h"
#include "invoices/modelo/Referencias.h"

#include <QSet>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <ranges>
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

// The persons' and the products' columns the files write, the code first; a person's code is its
// key, its company told by its row.
const auto SelecaoPessoas = u"SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodMuniIBGE, "
                            u"CdEndereco, Numero, Complemento, Bairro, TipoRelCom, CodEmpresa "
                            u"FROM CGePessoa WHERE "_s;
const auto SelecaoProdutos = u"SELECT CdProduto, DsProduto, CdUnidade, codtipoitem, "
                             u"CdClassFiscal, AliquotaICMS FROM CInProduto WHERE "_s;

// A code looked up by its key costs some four rows walked in the company's order: up to this many
// codes are looked up, more are taken walking the company's rows.
constexpr qsizetype CodigosPorBusca = 100;

// Hands `linha` the rows of `selecao` (up to its WHERE) of the codes, its first column: looked up
// by the codes when few (`porCodigos`, whose "%1" stands for their markers, `antes` bound before
// them), or walking the company's rows and leaving out those of other codes.
void LeDosCodigos(QSqlDatabase db, const QString& selecao, const QString& porCodigos,
                  const QVariantList& antes, int empresa, const QStringList& codigos,
                  const std::function<void(const LinhaLida&)>& linha)
{
    if (codigos.size() <= CodigosPorBusca) {
        PercorreLeituraDosCodigos(db, selecao + porCodigos, antes, codigos, linha);
        return;
    }
    QSet<QByteArray> pedidos;
    pedidos.reserve(codigos.size());
    for (const QString& codigo : codigos)
        pedidos.insert(codigo.toUtf8());
    PercorreLeitura(db, selecao + u"CodEmpresa = ?"_s, {empresa}, [&](const LinhaLida& q) {
        const QByteArrayView bytes = q.bytes(0);
        if (!bytes.isNull() &&
            pedidos.contains(QByteArray::fromRawData(bytes.data(), bytes.size())))
            linha(q);
    });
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
    d.valorTotal = ValorLido(q, 29);
    return d;
}

// Fills a new tax row with its columns; its ICMS ST, PIS and COFINS of its own last, read when
// asked.
void LeTributo(const LinhaLida& q, TextosRepetidos& repetido, bool contribuicoes,
               TributoDocumentoSped& t)
{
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
    t.aliquotaST = ValorLido(q, 21);
    if (!q.nula(22))
        t.linhaDoItem = q.inteiro(22);
    if (!contribuicoes)
        return;
    t.icmsST = ValorLido(q, 23);
    t.pisST = ValorLido(q, 24);
    t.cofinsST = ValorLido(q, 25);
    t.pis = ValorLido(q, 26);
    t.cofins = ValorLido(q, 27);
    t.cstPis = repetido(q, 28);
    t.cstCofins = repetido(q, 29);
    t.basePis = ValorLido(q, 30);
    t.baseCofins = ValorLido(q, 31);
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
        std::array<double, 19>{
            ValorNaOrdem(t.base), ValorNaOrdem(t.reducao), ValorNaOrdem(t.aliquota),
            ValorNaOrdem(t.valor), ValorNaOrdem(t.desconto), ValorNaOrdem(t.frete),
            ValorNaOrdem(t.seguro), ValorNaOrdem(t.despesas), ValorNaOrdem(t.valorFinal),
            ValorNaOrdem(t.baseIcmsST), ValorNaOrdem(t.icmsST), ValorNaOrdem(t.vICMSST),
            ValorNaOrdem(t.aliquotaST), ValorNaOrdem(t.pisST), ValorNaOrdem(t.cofinsST),
            ValorNaOrdem(t.pis), ValorNaOrdem(t.cofins), ValorNaOrdem(t.basePis),
            ValorNaOrdem(t.baseCofins)});
}

// An instalment's place: its number, instalments of one number by what they hold, so every
// engine's order of the read gives one order.
auto OrdemDaParcela(const ParcelaSped& p)
{
    return std::make_tuple(p.numero.toInt(), std::cref(p.numero), p.vencimento,
                           ValorNaOrdem(p.valor), ValorNaOrdem(p.valorTotal),
                           std::cref(p.indicadorCredito), std::cref(p.codCredito),
                           std::cref(p.totalParcelas), std::cref(p.descricao));
}

// Pairs each tax row with its own item as the books pair it (PartesDaNota): the n-th row of a
// tax of a product with the n-th item of that product, in the note's order.
void LigaItens(DocumentoSped& d)
{
    d.partes = std::make_shared<PartesDaNota>(FormaPartesDoDocumento(d));
    for (qsizetype k = 0; k < d.tributos.size(); ++k) {
        const ItemPar* par = d.partes->par(k);
        d.tributos[k].item = par ? int(par->indice) : -1;
    }
}

// A header charge (discount, freight, insurance, other expenses) whose items' stored shares do
// not add to it (a note saved when each share was rounded alone: 10,00 over three items stored
// as 3,33 each) is shared again over the items by the one split, weighted by their stored shares:
// 3,34 3,33 3,33. Each item's tax rows take its new share; a
// discount also moves their value after it by what the share moved, so the item's value before
// its discount (VL_ITEM) stays as stored.
bool EncargoDoCabecalho(DocumentoSped& d, double DocumentoSped::*cabecalho,
                        double ItemDocumentoSped::*item, double TributoDocumentoSped::*linha,
                        bool desconto)
{
    const std::optional<qint64> total = CentavosSped(d.*cabecalho);
    // A header without the charge leaves the items' own (an NF-e's discount stated by item).
    if (!total || *total <= 0 || d.itens.isEmpty())
        return false;
    std::vector<qint64> guardadas;
    std::vector<__int128> pesos;
    qint64 soma = 0;
    for (const ItemDocumentoSped& i : std::as_const(d.itens)) {
        const std::optional<qint64> parte = CentavosSped(i.*item);
        if (!parte)
            return false;
        guardadas.push_back(*parte);
        pesos.push_back(std::max<qint64>(0, *parte));
        soma += *parte;
    }
    // A discount no item of a note holds (an older note's 0,01) goes to the items by their values
    // before it, as the invoice form and the NF-e share it; other charges no item holds, and the
    // discount of a transport document or an NFS-e, are left to the files, which share the
    // header's amount over their lines themselves.
    const auto temPartes = [&pesos] {
        return std::any_of(pesos.cbegin(), pesos.cend(), [](__int128 p) { return p != 0; });
    };
    if (soma == *total)
        return false;
    if (!temPartes()) {
        static const QStringList ModelosDeNotas = {u"01"_s, u"1B"_s, u"02"_s,
                                                   u"04"_s, u"55"_s, u"65"_s};
        const bool nota = ModelosDeNotas.contains(d.especie);
        // Rows that hold a discount their items do not keep it as it stands.
        const bool linhasComParte = std::any_of(d.tributos.cbegin(), d.tributos.cend(),
                                                [linha](const TributoDocumentoSped& t) {
                                                    return CentavosSped(t.*linha).value_or(0) != 0;
                                                });
        if (!desconto || !nota || linhasComParte)
            return false;
        for (qsizetype k = 0; k < d.itens.size(); ++k)
            pesos[size_t(k)] = std::max<qint64>(0, d.valorDoItem(std::as_const(d.itens)[k]));
        if (!temPartes())
            return false;
    }
    const std::vector<qint64> partes = CentavosRepartidos(*total, pesos, {});
    for (qsizetype k = 0; k < d.itens.size(); ++k)
        d.itens[k].*item = double(partes[size_t(k)]) / 100.0;
    for (TributoDocumentoSped& t : d.tributos) {
        if (t.item < 0)
            continue;
        const qint64 mudou = partes[size_t(t.item)] - guardadas[size_t(t.item)];
        t.*linha = double(CentavosSped(t.*linha).value_or(0) + mudou) / 100.0;
        if (desconto && std::isfinite(t.valorFinal))
            t.valorFinal = double(CentavosSped(t.valorFinal).value_or(0) - mudou) / 100.0;
    }
    return true;
}

// The note's parts are formed again when a charge was shared again: the items' charges are
// part of them.
void EncargosDoCabecalho(DocumentoSped& d)
{
    bool mudou = EncargoDoCabecalho(d, &DocumentoSped::desconto, &ItemDocumentoSped::desconto,
                                    &TributoDocumentoSped::desconto, true);
    mudou |= EncargoDoCabecalho(d, &DocumentoSped::frete, &ItemDocumentoSped::frete,
                                &TributoDocumentoSped::frete, false);
    mudou |= EncargoDoCabecalho(d, &DocumentoSped::seguro, &ItemDocumentoSped::seguro,
                                &TributoDocumentoSped::seguro, false);
    mudou |= EncargoDoCabecalho(d, &DocumentoSped::despesas, &ItemDocumentoSped::despesas,
                                &TributoDocumentoSped::despesas, false);
    if (mudou)
        d.partes = std::make_shared<PartesDaNota>(FormaPartesDoDocumento(d));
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

std::optional<qint64> DocumentoSped::valorDoItem(const TributoDocumentoSped& t) const
{
    const ItemDocumentoSped* i = itemDe(t);
    if (!i)
        return std::nullopt;
    // An empty discount is none.
    const std::optional<qint64> depois = CentavosSped(t.valorFinal);
    if (!depois)
        return std::nullopt;
    return *depois + CentavosSped(i->desconto).value_or(0);
}

qint64 DocumentoSped::valorDoItem(const ItemDocumentoSped& item) const
{
    const int indice = int(&item - itens.constData());
    const qint64 formado = CentavosDoProduto(item.quantidade, item.preco);
    for (const TributoDocumentoSped& t : tributos)
        if (t.item == indice)
            // A row stored with 0 after the discount of an item that is worth more than it states
            // no value (a row written before the value was kept).
            if (const std::optional<qint64> valor = valorDoItem(t);
                valor && (CentavosSped(t.valorFinal) != 0 || *valor == formado))
                return *valor;
    return formado;
}

std::vector<qint64>
DocumentoSped::partesDoDesconto(qint64 total,
                                const QList<const TributoDocumentoSped*>& linhas) const
{
    std::vector<__int128> pesos;
    for (const TributoDocumentoSped* t : linhas)
        pesos.push_back(
            std::max<qint64>(0, valorDoItem(*t).value_or(CentavosSped(t->valorFinal).value_or(0))));
    if (std::all_of(pesos.cbegin(), pesos.cend(), [](__int128 p) { return p == 0; }))
        return CentavosEmPartesIguais(total, size_t(linhas.size()));
    return CentavosRepartidos(total, pesos, {});
}

QString DocumentoSped::indicadorPagamento() const
{
    if (temParcelas)
        return u"1"_s;
    const QString estado = indPag.trimmed();
    return estado == u"1"_s || estado == u"2"_s ? estado : u"0"_s;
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
        u"n.PrevRetFonte, n.CodNotaSS_LP, n.ValorTotCont FROM CLFNotasFiscais n WHERE "_s +
        s.condicao;
    c.lancamentos = u"SELECT l.codigo, l.codempresa, l.valor, l.indPag FROM lancamentos l"_s;
    c.fretes = u"SELECT f.CdDoc, f.CodEmpresa, f.TipoFrete, f.Placa, f.SiglaUfPlaca, "
               u"f.QuantidadeVolumes, f.PesoBruto, f.PesoLiquido FROM LancamentoFrete f"_s;
    c.itens = u"SELECT i.CdDoc, i.Linha, i.CdProduto, i.QtProduto, i.VlPrVeProduto, "
              u"i.DescTotItem, i.VlFreteItem, i.DespAcessoriasItem, i.VlSeguroItem FROM CLFNFItens "
              u"i"_s;
    c.tributos =
        u"SELECT t.CdDoc, t.Linha, t.CdProduto, t.CdTributo, t.ICMS_IPI, t.IndicadorESTrib, "
        u"t.CdIndicadorBase, t.CST, t.CdCFOP, t.VlBaseCalculo, t.VlReduce, t.VlAliquota, "
        u"t.ValorTrib, t.VlDescontoItem, t.VlFreteItem, t.VlSeguroItem, t.DespAcessoriasItem, "
        u"t.VlFinalItem, t.BaseCalculoIcmsST, t.vICMSST, t.orig, t.pICMSST, t.LinhaDoItem"_s +
        (f.contribuicoesDosTributos ? u", t.ValorIcmsST, t.ValorPisST, t.ValorCofinsST, "
                                      u"t.ValorPisTrib, t.ValorCofinsTrib, t.CSTPis, t.CSTCofins, "
                                      u"t.vBCPIS, t.vBCCOFINS"_s
                                    : QString()) +
        u" FROM CLFNFItensTrib t"_s;
    c.parcelas = u"SELECT p.CodLancamento, p.IndicadorCredito, p.DescricaoComplementar, "
                 u"p.CodCredito, p.TotalParcelas, p.NParcela, p.ValorTotCredito, p.ValorParcela, "
                 u"p.DtVencimentoParcela FROM LancamentosParcelas p"_s;
    return c;
}

DocumentosSped LeDocumentosSped(QSqlDatabase db, const FiltroDocumentosSped& f)
{
    DocumentosSped r;
    const ConsultasDocumentosSped c = ConsultasDocumentosSped::DoFiltro(f);
    TextosRepetidos repetido;
    // The notes from their own table, by the company's and the period's condition alone; the
    // rows of their other tables by the notes' codes and their entries' codes, through those
    // tables' keys: no read joins two tables, so no plan the server chooses reads other
    // companies' or other months' rows.
    std::vector<qint64> documentos, lancamentos;
    std::vector<std::pair<qint64, qint64>> comLancamento; // CdDoc, its entry's code
    PercorreLeitura(db, c.documentos, c.valores, [&](const LinhaLida& q) {
        const DocumentoSped& d = r.documentos.emplaceBack(LeDocumento(q, repetido));
        documentos.push_back(d.cdDoc);
        if (!q.nula(28)) {
            lancamentos.push_back(d.codLancamento);
            comLancamento.emplace_back(d.cdDoc, d.codLancamento);
        }
    });
    std::sort(r.documentos.begin(), r.documentos.end(),
              [](const DocumentoSped& a, const DocumentoSped& b) { return a.cdDoc < b.cdDoc; });
    QHash<qint64, int> indice; // CdDoc -> its place in r.documentos
    indice.reserve(r.documentos.size());
    for (int k = 0; k < r.documentos.size(); ++k)
        indice.insert(r.documentos[k].cdDoc, k);
    // An entry's code and a note that names it, by code: the notes of an entry are a run.
    std::vector<std::pair<qint64, int>> doLancamento;
    doLancamento.reserve(comLancamento.size());
    for (const auto& [cdDoc, codigo] : comLancamento)
        doLancamento.emplace_back(codigo, indice.value(cdDoc));
    std::sort(doLancamento.begin(), doLancamento.end());
    const auto notasDo = [&doLancamento](qint64 codigo) {
        const auto inicio = std::lower_bound(doLancamento.cbegin(), doLancamento.cend(),
                                             std::pair<qint64, int>(codigo, INT_MIN));
        auto fim = inicio;
        while (fim != doLancamento.cend() && fim->first == codigo)
            ++fim;
        return std::ranges::subrange(inicio, fim) | std::views::values;
    };

    // The notes' entries of the company: a note takes its entry's value and stated payment.
    PercorrePorCodigos(db, c.lancamentos, u"l.codigo"_s, lancamentos, [&](const LinhaLida& q) {
        if (q.nula(1) || q.inteiro(1) != f.empresa)
            return;
        for (const int k : notasDo(q.inteiro(0))) {
            r.documentos[k].valorLancamento = ValorLido(q, 2);
            r.documentos[k].indPag = TextoLido(q, 3);
        }
    });
    // A note's transport row, of the note's company.
    PercorrePorCodigos(db, c.fretes, u"f.CdDoc"_s, documentos, [&](const LinhaLida& q) {
        const auto it = indice.constFind(q.inteiro(0));
        if (it == indice.cend() || q.nula(1) || q.inteiro(1) != f.empresa)
            return;
        FreteSped fr;
        if (!q.nula(2))
            fr.tipoFrete = TextoLido(q, 2);
        fr.placa = TextoLido(q, 3);
        fr.ufPlaca = TextoLido(q, 4);
        fr.volumes = TextoLido(q, 5);
        fr.pesoBruto = ValorLido(q, 6);
        fr.pesoLiquido = ValorLido(q, 7);
        r.documentos[*it].fretes << fr;
    });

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
    PercorrePorCodigos(db, c.itens, u"i.CdDoc"_s, documentos, [&](const LinhaLida& q) {
        if (DocumentoSped* d = doDocumento(q))
            d->itens << ItemDocumentoSped{int(q.inteiro(1)), repetido(q, 2),  ValorLido(q, 3),
                                          ValorLido(q, 4),   ValorLido(q, 5), ValorLido(q, 6),
                                          ValorLido(q, 7),   ValorLido(q, 8), q.nula(1)};
    });
    // Each item has a tax row at least: a note's rows take one allocation.
    for (DocumentoSped& d : r.documentos)
        d.tributos.reserve(d.itens.size());
    ultimo = nullptr;
    PercorrePorCodigos(db, c.tributos, u"t.CdDoc"_s, documentos, [&](const LinhaLida& q) {
        if (DocumentoSped* d = doDocumento(q))
            LeTributo(q, repetido, f.contribuicoesDosTributos, d->tributos.emplaceBack());
    });

    // The entries' instalments: every note of an entry that has any has instalments; their rows
    // go only to the notes of the models asked.
    PercorrePorCodigos(
        db, c.parcelas, u"p.CodLancamento"_s, std::move(lancamentos), [&](const LinhaLida& q) {
            for (const int k : notasDo(q.inteiro(0))) {
                DocumentoSped& d = r.documentos[k];
                d.temParcelas = true;
                if (!f.modelosComParcelas || f.modelosComParcelas->contains(d.especie))
                    d.parcelas << ParcelaSped{TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3),
                                              TextoLido(q, 4), TextoLido(q, 5), ValorLido(q, 6),
                                              ValorLido(q, 7), q.data(8)};
            }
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
                                 return OrdemDaParcela(a) < OrdemDaParcela(b);
                             });
        LigaItens(d);
        EncargosDoCabecalho(d);
    }

    // The company's persons and products the documents name, read by their codes.
    QSet<QString> pessoas, produtos;
    for (const DocumentoSped& d : std::as_const(r.documentos)) {
        pessoas.insert(d.emitente);
        pessoas.insert(d.destinatario);
        if (!f.produtos)
            continue;
        for (const ItemDocumentoSped& i : d.itens)
            produtos.insert(i.produto);
        for (const TributoDocumentoSped& t : d.tributos)
            if (t.item < 0)
                produtos.insert(t.produto);
    }
    pessoas.remove(QString());
    LePessoasSped(db, f.empresa, QStringList(pessoas.cbegin(), pessoas.cend()), r.pessoas);
    if (f.produtos)
        LeProdutosSped(db, f.empresa, QStringList(produtos.cbegin(), produtos.cend()), r.produtos);
    return r;
}

namespace {

// The codes `lidos` does not hold yet, without repeats.
template <class T> QStringList Faltam(const QStringList& codigos, const QHash<QString, T>& lidos)
{
    QStringList faltam;
    for (const QString& codigo : codigos)
        if (!codigo.isNull() && !lidos.contains(codigo))
            faltam << codigo;
    faltam.removeDuplicates();
    return faltam;
}

} // namespace

void LePessoasSped(QSqlDatabase db, int empresa, const QStringList& codigos,
                   QHash<QString, PessoaSped>& pessoas)
{
    TextosRepetidos repetido; // municipalities, numbers, districts, relations
    LeDosCodigos(db, SelecaoPessoas, u"CdPessoa IN (%1)"_s, {}, empresa, Faltam(codigos, pessoas),
                 [&](const LinhaLida& q) {
                     if (q.nula(10) || q.inteiro(10) != empresa)
                         return;
                     const QString codigo = TextoLido(q, 0);
                     if (!pessoas.contains(codigo))
                         pessoas.insert(codigo, {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3),
                                                 repetido(q, 4), TextoLido(q, 5), repetido(q, 6),
                                                 repetido(q, 7), repetido(q, 8), repetido(q, 9)});
                 });
}

void LeProdutosSped(QSqlDatabase db, int empresa, const QStringList& codigos,
                    QHash<QString, ProdutoSped>& produtos)
{
    TextosRepetidos repetido; // units, kinds of item, NCMs
    LeDosCodigos(db, SelecaoProdutos, u"CodEmpresa = ? AND CdProduto IN (%1)"_s, {empresa}, empresa,
                 Faltam(codigos, produtos), [&](const LinhaLida& q) {
                     const QString codigo = TextoLido(q, 0);
                     if (!produtos.contains(codigo))
                         produtos.insert(codigo, {TextoLido(q, 1), repetido(q, 2), repetido(q, 3),
                                                  repetido(q, 4), ValorLido(q, 5)});
                 });
}
