/*
 * Gathers from the database, into one DadosSintegra, what the Sintegra file is written from. A
 * single selection of documents drives the reads of documents, items and tax rows, and also the
 * search for the goods notes that freight documents refer to. Items and tax rows are then sorted
 * in memory and paired, and the fiscal books' reading adds each document's split values. People,
 * products and, when a year is given, the inventory complete the set. The order matters: pairing
 * relies on both sorts and stores positions in the item list, and the books' reading takes its
 * dates from the documents already read.
 */
#include "DadosSintegra.h"

#include "core/banco/ExecutaSQL.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "declarations/comum/LeituraDeclaracao.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "invoices/modelo/ImpostoDaLinha.h"
#include "invoices/modelo/PartesDaNota.h"
#include "invoices/modelo/Referencias.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The condition and values that select the file's documents (alias n), shared by the
// documents, items and tax rows queries.
SelecaoSql SelecaoDocumentos(int empresa, const QString& estabelecimento, const QDate& inicio,
                             const QDate& fim)
{
    // Model 02 documents are chosen by issue date, the others by entry date. The period is bound
    // twice, so the six values must keep the order of the markers. Every query that uses this
    // condition must give CLFNotasFiscais the alias n.
    return {u"n.CodEmpresa = ? AND n.CdPessoa = ? AND ((n.EspecieDoc <> '02' AND n.DtEntrada "
            u"BETWEEN ? AND ?) OR (n.EspecieDoc = '02' AND n.DtEmissao BETWEEN ? AND ?))"_s,
            {empresa, estabelecimento, inicio, fim, inicio, fim}};
}

// The positions follow the column order of the SELECT in LeDadosSintegra, and both must change
// together. The street is not among them: the caller fills it in afterwards.
EmpresaSintegra LeEmpresa(const QSqlQuery& q)
{
    EmpresaSintegra e;
    e.cnpj = TextoLido(q, 0);
    e.inscricao = TextoLido(q, 1);
    e.nome = TextoLido(q, 2);
    e.cidade = TextoLido(q, 3);
    e.uf = TextoLido(q, 4);
    e.ddd = TextoLido(q, 5);
    e.telefone = TextoLido(q, 6);
    e.numero = TextoLido(q, 7);
    e.complemento = TextoLido(q, 8);
    e.bairro = TextoLido(q, 9);
    e.cep = TextoLido(q, 10);
    return e;
}

// The connection a file's reading uses, with the step that follows each of its queries.
struct Leitura {
    QSqlDatabase db;
    // A reference, so a Leitura must not outlive the passo it was made with.
    const PassoArquivo& passo;
};

// Runs the shared function of the same name with the connection, then the step once, after the
// last row has been handled and not once per row.
template <class F>
void ParaCadaLinha(const Leitura& leitura, const QString& sql, const QVariantList& valores,
                   F porLinha)
{
    ::ParaCadaLinha(leitura.db, sql, valores, porLinha);
    // The step is optional: an empty one is skipped.
    if (leitura.passo)
        leitura.passo();
}

// Each tax row's item, as the books pair them: a product on several items of a note has each
// of its rows on its own item, never on the product's first.
void PareiaTributos(DadosSintegra& d)
{
    // The readings mark a Null column as NaN. For the pairing, a Null quantity or price becomes
    // "no value" instead of zero, while a Null amount in cents counts as 0.
    const auto medida = [](double v) {
        return std::isnan(v) ? std::nullopt : std::optional<double>(v);
    };
    const auto centavos = [](double v) { return std::isnan(v) ? 0 : CentavosDeReais(v); };
    // Walks both lists side by side, one document per round, which works only because both are
    // sorted by cdDoc. With items of documents 5, 5, 7 and tax rows of 5 and 6, the rounds are 5,
    // 6 and 7: document 6 has tax rows and no items, document 7 the reverse. Each round consumes
    // at least one row, so the loop ends.
    qsizetype i = 0, t = 0;
    while (i < d.itens.size() || t < d.tributos.size()) {
        // The lower of the two next document numbers; once one list is used up, the other one
        // alone decides.
        const qint64 doc =
            t < d.tributos.size() && (i == d.itens.size() || d.tributos[t].cdDoc < d.itens[i].cdDoc)
                ? d.tributos[t].cdDoc
                : d.itens[i].cdDoc;
        PartesDaNota nota;
        const qsizetype primeiro = i;
        for (; i < d.itens.size() && d.itens[i].cdDoc == doc; ++i) {
            const ItemSintegra& x = d.itens[i];
            nota.item(x.produto, x.linhaNula ? std::nullopt : std::optional<qint64>(x.linha),
                      medida(x.quantidade), medida(x.preco),
                      {centavos(x.desconto), centavos(x.frete), centavos(x.despesas),
                       centavos(x.seguro)});
        }
        for (; t < d.tributos.size() && d.tributos[t].cdDoc == doc; ++t) {
            TributoSintegra& x = d.tributos[t];
            // The pairing alone is asked of the note here: no amounts.
            const ItemPar* par = nota.par(
                nota.tributo(x.produto, x.cdTributo, x.linha, 0, 0, {}, 0, std::nullopt,
                             x.linhaDoItem ? std::optional<qint64>(*x.linhaDoItem) : std::nullopt));
            // The pair's index counts within the note, so the note's first position is added: in a
            // note whose items start at 3, index 1 becomes item 4. A row without a pair gets -1,
            // which must be tested before it is used as a position.
            x.item = par ? primeiro + par->indice : -1;
        }
    }
}

} // namespace

const QStringList& ModelosTransporteSintegra()
{
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const QStringList modelos = {u"08"_s, u"09"_s, u"10"_s, u"11"_s, u"26"_s, u"27"_s};
    return modelos;
}

// Without anoInventario the inventory list stays empty. A missing company does not stop the
// reading: d.empresa stays unset and the remaining queries still run.
DadosSintegra LeDadosSintegra(QSqlDatabase banco, int empresa, const QString& estabelecimento,
                              const QDate& inicio, const QDate& fim,
                              std::optional<int> anoInventario, const PassoArquivo& passo)
{
    const Leitura db{banco, passo};
    DadosSintegra d;
    ParaCadaLinha(db,
                  u"SELECT cnpj, inscricaoEst, nome_empresa, cidade, uf_endereco, ddd1, telefone1, "
                  u"numero, complemento, bairro, cep_endereco FROM empresas "
                  u"WHERE codigo_empresa = ?"_s,
                  {empresa}, [&d](const QSqlQuery& q) { d.empresa = LeEmpresa(q); });
    if (d.empresa) {
        EmpresaSintegra& em = *d.empresa;
        em.logradouro = LogradouroEmpresa(banco, empresa);
        // Both joins keep the company's row when there is no representative or accountant. The
        // condition 1 = 1 attaches the accountant with the lowest code, since that table is not
        // tied to a company here.
        ParaCadaLinha(db,
                      u"SELECT r.nome, r.ddd1, r.telefone1, c.nome, c.ddd, c.telefone "
                      u"FROM empresas e "
                      u"LEFT JOIN representante r ON r.codigo_empresa = e.codigo_empresa "
                      u"LEFT JOIN (SELECT nome, ddd, telefone FROM contabilista ORDER BY codigo "
                      u"LIMIT 1) c ON 1 = 1 WHERE e.codigo_empresa = ?"_s,
                      {empresa}, [&em](const QSqlQuery& q) {
                          // The responsible person, else the accountant; the contact's phone,
                          // else the company's.
                          const bool responsavel = !TextoLido(q, 0).trimmed().isEmpty();
                          // The offset selects one person's three columns: 0 to 2 for the
                          // representative, 3 to 5 for the accountant. Name, area code and phone
                          // thus come from the same person. When that person has no phone, the
                          // area code is dropped too and the company's pair is used.
                          const int c = responsavel ? 0 : 3;
                          em.contato = TextoLido(q, c).trimmed();
                          const QString telefone = TextoLido(q, c + 2).trimmed();
                          em.telefoneContato = telefone.isEmpty()
                                                   ? em.ddd.trimmed() + em.telefone.trimmed()
                                                   : TextoLido(q, c + 1).trimmed() + telefone;
                      });
    }

    const SelecaoSql s = SelecaoDocumentos(empresa, estabelecimento, inicio, fim);
    // The left join keeps a document without a posting.
    ParaCadaLinha(
        db,
        u"SELECT n.CdDoc, n.IndicadorES, n.EspecieDoc, n.Serie, n.SubSerie, n.NrDoc, "
        u"n.Emitente, n.Destinatario, n.SituacaoNotaICMS_IPI, n.RespFrete, n.NrDocFrete, "
        u"n.DtEmissao, n.DtEntrada, n.VlFrete, n.VlSeguro, n.DespAcessorias, n.VlAdm, l.codigo, "
        u"l.cfop, l.valor FROM CLFNotasFiscais n LEFT JOIN lancamentos l ON l.codigo = "
        u"n.CodNotaSS_LP AND l.codempresa = n.CodEmpresa WHERE "_s +
            s.condicao + u" ORDER BY n.DtEntrada, n.CdDoc"_s,
        s.valores, [&d](const QSqlQuery& q) {
            // A Null amount is stored as NaN and a Null date as an invalid QDate, so neither
            // passes for a real value.
            DocumentoSintegra doc;
            doc.cdDoc = q.value(0).toLongLong();
            doc.indicadorES = TextoLido(q, 1);
            doc.especie = TextoLido(q, 2);
            doc.serie = TextoLido(q, 3);
            doc.subSerie = TextoLido(q, 4);
            doc.nrDoc = TextoLido(q, 5);
            doc.emitente = TextoLido(q, 6);
            doc.destinatario = TextoLido(q, 7);
            doc.situacao = TextoLido(q, 8);
            doc.respFrete = TextoLido(q, 9);
            doc.nrDocFrete = TextoLido(q, 10);
            doc.dtEmissao = q.value(11).toDate();
            doc.dtEntrada = q.value(12).toDate();
            doc.frete = ValorLido(q, 13);
            doc.seguro = ValorLido(q, 14);
            doc.despesas = ValorLido(q, 15);
            doc.vlAdm = ValorLido(q, 16);
            // The posting's own key is Null only when the join found nothing. Then cfop is empty
            // and valor is NaN.
            doc.temLancamento = !q.value(17).isNull();
            doc.cfop = TextoLido(q, 18);
            doc.valor = ValorLido(q, 19);
            d.documentos << doc;
        });

    ParaCadaLinha(db,
                  u"SELECT i.CdDoc, i.CdProduto, i.QtProduto, i.VlPrVeProduto, i.VlFreteItem, "
                  u"i.VlSeguroItem, i.DespAcessoriasItem, i.DescTotItem, i.Linha FROM CLFNFItens i "
                  u"JOIN CLFNotasFiscais n ON n.CdDoc = i.CdDoc WHERE "_s +
                      s.condicao,
                  s.valores, [&d](const QSqlQuery& q) {
                      // Filled by position: the columns must follow the order of ItemSintegra's
                      // members. Column 8 is read twice because toInt turns Null into 0.
                      d.itens << ItemSintegra{q.value(0).toLongLong(), TextoLido(q, 1),
                                              ValorLido(q, 2),         ValorLido(q, 3),
                                              ValorLido(q, 4),         ValorLido(q, 5),
                                              ValorLido(q, 6),         ValorLido(q, 7),
                                              q.value(8).toInt(),      q.value(8).isNull()};
                  });

    ParaCadaLinha(
        db,
        u"SELECT t.CdDoc, t.CdProduto, t.CdTributo, t.ICMS_IPI, t.CdCFOP, t.CST, "
        u"t.CdIndicadorBase, t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.ValorTrib, "
        u"t.VlFinalItem, t.VlDescontoItem, t.VlFreteItem, t.VlSeguroItem, t.DespAcessoriasItem, "
        u"t.orig, t.Linha, t.LinhaDoItem FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE "_s +
            s.condicao,
        s.valores, [&d](const QSqlQuery& q) {
            TributoSintegra t;
            t.cdDoc = q.value(0).toLongLong();
            t.produto = TextoLido(q, 1);
            t.cdTributo = TextoLido(q, 2);
            // The normalised name serves the comparisons and the sort, so " icms " counts as ICMS;
            // cdTributo keeps the stored text, which the pairing receives.
            t.tributo = t.cdTributo.trimmed().toUpper();
            t.icmsIpi = TextoLido(q, 3);
            t.cfop = TextoLido(q, 4);
            t.cst = TextoLido(q, 5);
            // Only ICMS rows take the origin column into their CST; the other taxes keep the code
            // as stored.
            if (t.tributo == u"ICMS"_s)
                t.cst = CstIcmsComOrigem(TextoLido(q, 16), t.cst);
            t.indicadorBase = TextoLido(q, 6).trimmed();
            t.base = ValorLido(q, 7);
            t.reducao = ValorLido(q, 8);
            t.aliquota = ValorLido(q, 9);
            // Needs the rate, base and reduction read above. A base of 1000 with a reduction of
            // 200 passes 800; if either column is Null, the difference is NaN.
            t.valor = ImpostoDoTributoEmReais(ValorLido(q, 10), t.aliquota, t.base - t.reducao);
            t.valorFinal = ValorLido(q, 11);
            t.desconto = ValorLido(q, 12);
            t.frete = ValorLido(q, 13);
            t.seguro = ValorLido(q, 14);
            t.despesas = ValorLido(q, 15);
            t.linha = q.value(17).toInt();
            if (!q.value(18).isNull())
                t.linhaDoItem = q.value(18).toInt();
            d.tributos << t;
        });

    // Items by note and line (a line stored NULL as 0), tax rows by note, product, tax and
    // line; rows of one place by what they hold: one order on every engine, sorted here.
    std::stable_sort(
        d.itens.begin(), d.itens.end(), [](const ItemSintegra& a, const ItemSintegra& b) {
            // cref compares the strings without copying them. ValorNaOrdem is needed because NaN
            // is neither less nor greater than any number, which would break the consistent order
            // the sort requires.
            const auto chave = [](const ItemSintegra& i) {
                return std::make_tuple(i.cdDoc, i.linha, std::cref(i.produto),
                                       ValorNaOrdem(i.quantidade), ValorNaOrdem(i.preco),
                                       ValorNaOrdem(i.frete), ValorNaOrdem(i.seguro),
                                       ValorNaOrdem(i.despesas), ValorNaOrdem(i.desconto));
            };
            return chave(a) < chave(b);
        });
    // The document number leads this key as it does the items' key, which the side-by-side walk in
    // PareiaTributos depends on.
    std::stable_sort(
        d.tributos.begin(), d.tributos.end(),
        [](const TributoSintegra& a, const TributoSintegra& b) {
            const auto chave = [](const TributoSintegra& t) {
                return std::make_tuple(
                    t.cdDoc, std::cref(t.produto), std::cref(t.tributo), t.linha,
                    std::cref(t.icmsIpi), std::cref(t.cfop), std::cref(t.cst),
                    std::cref(t.indicadorBase),
                    std::array<double, 9>{
                        ValorNaOrdem(t.base), ValorNaOrdem(t.reducao), ValorNaOrdem(t.aliquota),
                        ValorNaOrdem(t.valor), ValorNaOrdem(t.valorFinal), ValorNaOrdem(t.desconto),
                        ValorNaOrdem(t.frete), ValorNaOrdem(t.seguro), ValorNaOrdem(t.despesas)});
            };
            return chave(a) < chave(b);
        });

    // Runs after both sorts, since it stores positions in d.itens; reordering that list later
    // would point tax rows at the wrong items.
    PareiaTributos(d);

    // Each ICMS and IPI row's part of its document's value, as the fiscal books split it, with
    // the books' IPI row of nothing for an item without IPI of a company that pays it (exempt on
    // an exit). The books select by the date of issue, the file by the date of entry: the read
    // spans the issue dates of the file's documents and keeps theirs.
    if (!d.documentos.isEmpty()) {
        FiltroLivroFiscal f;
        f.empresa = empresa;
        f.estabelecimento = estabelecimento;
        // Starts from the first document, which the test above guarantees, and the loop widens the
        // range. Documents entered in March but issued on 26 February, 3 March and 14 March give a
        // read from 26 February to 14 March.
        f.inicio = f.fim = d.documentos.first().dtEmissao;
        QSet<qint64> docs;
        for (const DocumentoSintegra& doc : std::as_const(d.documentos)) {
            docs.insert(doc.cdDoc);
            f.inicio = std::min(f.inicio, doc.dtEmissao);
            f.fim = std::max(f.fim, doc.dtEmissao);
        }
        f.tributos = {u"ICMS"_s, u"IPI"_s};
        f.cadaItemDe = u"IPI"_s;
        f.pessoas = false;
        f.extras = false;
        // The books' line of a cancelled number without ICMS rows names no product: the file
        // writes such a number from its own rows.
        PercorreLinhasFiscais(banco, f, [&](const LinhaFiscal& l) {
            // The widened range also brings documents outside the file, such as one both issued
            // and entered on 27 February; the set drops them. A document with no row kept gets no
            // entry in d.partes.
            if (docs.contains(l.cdDoc) && !l.produto.isEmpty())
                d.partes[l.cdDoc] << ParteSintegra{
                    l.tributo,  l.cfop.trimmed(), l.indicadorBase.trimmed(),
                    l.aliquota, l.valorContabil,  ColunasDaLinha(l)};
        });
    }
    // The books' reading does not go through Leitura, so its step is called by hand, even when
    // there were no documents to read.
    if (passo)
        passo();

    // A person kept both as customer and as supplier has two rows: the first one serves.
    ParaCadaLinha(db,
                  u"SELECT CdPessoa, CdCNPJ, CdInscEstadual, CdUF FROM CGePessoa "
                  u"WHERE CodEmpresa = ? ORDER BY CdPessoa COLLATE \"C\", TipoRelCom"_s,
                  {empresa}, [&d](const QSqlQuery& q) {
                      // insert would replace the earlier entry, so the test is what makes the
                      // first row win, here the one with the lowest TipoRelCom. Collation "C"
                      // sorts by byte value, independent of the database's language settings.
                      if (!d.pessoas.contains(TextoLido(q, 0)))
                          d.pessoas.insert(TextoLido(q, 0),
                                           {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3)});
                  });

    ParaCadaLinha(db,
                  u"SELECT p.CdProduto, p.CdClassFiscal, p.DsProduto, u.DsUnidade, "
                  u"p.AliquotaIPI, p.AliquotaICMS, p.ReducaoBaseICMS FROM CInProduto p "
                  u"LEFT JOIN CInUnidades u ON u.CdUnidade = p.CdUnidade "
                  u"WHERE p.CodEmpresa = ?"_s,
                  {empresa}, [&d](const QSqlQuery& q) {
                      // Null rates become 0 here, not the NaN that ValorLido gives for the
                      // documents' amounts.
                      d.produtos.insert(TextoLido(q, 0),
                                        {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3),
                                         q.value(4).toDouble(), q.value(5).toDouble(),
                                         q.value(6).toDouble()});
                  });

    // Builds '08', '09', '10', '11', '26', '27' as text for the NOT IN list. The codes are
    // constants of this program, so they take no markers and leave the bound values unchanged.
    QString modelos;
    for (const QString& m : ModelosTransporteSintegra())
        modelos += (modelos.isEmpty() ? u"'"_s : u", '"_s) + m + u'\'';
    // The company comes first, for the outer query, followed by the six values of the inner
    // selection, in the order their markers appear.
    QVariantList valores{empresa};
    valores << s.valores;
    // Finds the goods notes whose numbers the selected documents carry in NrDocFrete. The outer
    // notes are limited to the company and not to the period, so a goods note entered in an
    // earlier month is still found.
    ParaCadaLinha(
        db,
        u"SELECT c.NrDoc, c.EspecieDoc, c.Serie, c.DtEntrada, l.codigo, l.valor "
        u"FROM CLFNotasFiscais c LEFT JOIN lancamentos l ON l.codigo = c.CodNotaSS_LP "
        u"AND l.codempresa = c.CodEmpresa WHERE c.CodEmpresa = ? AND c.EspecieDoc NOT "
        u"IN (%1) AND c.NrDoc IN (SELECT n.NrDocFrete FROM CLFNotasFiscais n WHERE "_s.arg(
            modelos) +
            s.condicao + u") ORDER BY c.CdDoc"_s,
        valores, [&d](const QSqlQuery& q) {
            // The key is the number alone. When several notes share it, the one with the lowest
            // CdDoc stays.
            if (!d.notasCarga.contains(TextoLido(q, 0)))
                d.notasCarga.insert(TextoLido(q, 0),
                                    {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 0),
                                     q.value(3).toDate(), !q.value(4).isNull(), ValorLido(q, 5)});
        });

    // The rows come by product in byte order and then by codigo, which fixes their order in the
    // list. Null quantities and values stay NaN.
    if (anoInventario)
        ParaCadaLinha(
            db,
            u"SELECT CodProduto, CodPosseMerc, quantidade, valor FROM inventario "
            u"WHERE codempresa = ? AND ano = ? ORDER BY CodProduto COLLATE \"C\", codigo"_s,
            {empresa, *anoInventario}, [&d](const QSqlQuery& q) {
                d.inventario << InventarioSintegra{TextoLido(q, 0), TextoLido(q, 1),
                                                   ValorLido(q, 2), ValorLido(q, 3)};
            });
    return d;
}
