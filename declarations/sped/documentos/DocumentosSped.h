#pragma once

#include "invoices/modelo/SituacaoDocumento.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cmath>
#include <memory>
#include <optional>

class PartesDaNota;

// The fiscal documents of a company and period as the SPED files read them: one query per family
// of rows (documents, their journal entries, items, tax rows, instalments, freight rows, the
// company's persons and products), joined here by CdDoc and put in each note's order, never one
// query per document.
// Amounts are the stored values; an amount stored as Null is NaN, so a field that writes it fails.

struct FiltroDocumentosSped {
    int empresa = 0;
    QDate inicio, fim;   // DtEmissao, both days included
    QStringList modelos; // EspecieDoc; empty: every model
    // The models whose instalments' rows are read (none when empty), or all of them; whether a
    // note has instalments is read for every note (DocumentoSped::temParcelas).
    std::optional<QStringList> modelosComParcelas;
    // Whether the tax rows' ICMS ST, PIS and COFINS of their own (icmsST, pisST, cofinsST, pis,
    // cofins, cstPis, cstCofins) are read; left empty otherwise, for a file that writes none.
    bool contribuicoesDosTributos = true;
    // Whether the products every item and tax row names are read (DocumentosSped::produtos); a
    // file whose lines name those of some rows alone reads them itself (LeProdutosSped).
    bool produtos = true;
};

// The rows' members move as bytes (Q_RELOCATABLE_TYPE): the lists of a period's rows grow
// without copying them one by one.
struct ItemDocumentoSped {
    int linha = 0; // its place in the note
    QString produto;
    double quantidade = 0, preco = 0, desconto = 0; // QtProduto, VlPrVeProduto, DescTotItem
    double frete = 0, despesas = 0, seguro = 0;     // VlFreteItem, DespAcessoriasItem, VlSeguroItem
    bool semLinha = false;                          // Linha stored NULL
};
Q_DECLARE_TYPEINFO(ItemDocumentoSped, Q_RELOCATABLE_TYPE);

struct TributoDocumentoSped {
    int linha = 0; // its place in the note
    // cst: an ICMS row's with the item's origin in front (CstIcmsComOrigem).
    QString produto, tributo, icmsIpi, indicadorES, indicadorBase, cst, cfop;
    double base = 0, reducao = 0, aliquota = 0, valor = 0; // VlBaseCalculo, VlReduce, ...
    double desconto = 0, frete = 0, seguro = 0, despesas = 0, valorFinal = 0;
    double baseIcmsST = 0, icmsST = 0, vICMSST = 0, pisST = 0, cofinsST = 0;
    double aliquotaST = 0;      // pICMSST
    double pis = 0, cofins = 0; // ValorPisTrib, ValorCofinsTrib
    // vBCPIS, vBCCOFINS: the bases the item's NF-e states; NaN where it states none.
    double basePis = std::nan(""), baseCofins = std::nan("");
    QString cstPis, cstCofins;
    // Its item's line in the note (LinhaDoItem); none when stored NULL.
    std::optional<qint64> linhaDoItem;
    // The item row this tax row belongs to, in the document's itens; -1 when the note has none
    // of its product: the item of its product on its item's line, else the n-th row of a tax of
    // a product with the n-th item of that product, a row past them with the first
    // (PartesDaNota, as the books pair them).
    int item = -1;
};
Q_DECLARE_TYPEINFO(TributoDocumentoSped, Q_RELOCATABLE_TYPE);

// One instalment of the document's journal entry, with the title's data repeated on it.
struct ParcelaSped {
    QString indicadorCredito, descricao, codCredito;
    QString totalParcelas, numero; // as stored
    double valorTotal = 0, valor = 0;
    QDate vencimento;
};
Q_DECLARE_TYPEINFO(ParcelaSped, Q_RELOCATABLE_TYPE);

struct FreteSped {
    std::optional<QString> tipoFrete; // none when stored as Null
    QString placa, ufPlaca, volumes;  // volumes as stored
    double pesoBruto = 0, pesoLiquido = 0;
};
Q_DECLARE_TYPEINFO(FreteSped, Q_RELOCATABLE_TYPE);

struct DocumentoSped {
    qint64 cdDoc = 0;
    QString especie, situacao, indicadorES, emitente, destinatario;
    QString serie, subSerie, nrDoc, nrXML, obs;
    QDate dtEmissao, dtEntrada;
    double desconto = 0, vlAdm = 0, frete = 0, seguro = 0, despesas = 0; // header amounts
    double baseIcmsST = 0, icmsST = 0, pis = 0, cofins = 0, pisST = 0, cofinsST = 0;
    double baseIRRF = 0, irrf = 0, basePrev = 0, prev = 0;
    double valorTotal = 0; // ValorTotCont
    qint64 codLancamento = 0;
    std::optional<double> valorLancamento; // the journal entry's valor; none without the entry
    QList<ItemDocumentoSped> itens;        // by Linha, those stored without one first
    QList<TributoDocumentoSped> tributos;  // by Linha
    bool temParcelas = false;              // its journal entry has instalments
    QString indPag;                        // the payment its NF-e states (the entry's indPag)
    QList<ParcelaSped> parcelas;           // by instalment number (FiltroDocumentosSped)
    QList<FreteSped> fretes;               // the note's LancamentoFrete row, when it has one
    // Its items and tax rows as the books' split and pairing take them (PartesDaNota), formed
    // once by the read after the header's charges are shared, for the pairing, the analytic
    // lines and the IPI alike; none for a document made otherwise (PartesDoDocumento).
    std::shared_ptr<PartesDaNota> partes;

    // Cancelled, denied or voided (DocumentoSemValores): listed with its situation, no amounts.
    bool cancelado() const { return DocumentoSemValores(situacao); }
    // The item row of a tax row, or none.
    const ItemDocumentoSped* itemDe(const TributoDocumentoSped& t) const;
    // An item's own number in the document (NUM_ITEM): its stored line, or its place among the
    // items where none was stored.
    int numeroDoItem(const ItemDocumentoSped& item) const;
    // A tax row's item value before its discount (VL_ITEM of both SPED files, in cents): its
    // value after the discount as the note states it (VlFinalItem: an NF-e's vProd less vDesc, a
    // typed item's quantity x price less its discount) plus that discount; none when the row has
    // no item or no VlFinalItem stored.
    std::optional<qint64> valorDoItem(const TributoDocumentoSped& t) const;
    // The same of an item: from its first tax row that states it, else its quantity x price
    // rounded once (an item without a row, or a row without VlFinalItem).
    qint64 valorDoItem(const ItemDocumentoSped& item) const;
    // `total` (the header's discount, in cents) over a service document's lines, the one split
    // weighted by their values before it (valorDoItem; equal parts where none has a value), so
    // the lines add to it: 10,00 over lines of 100,00, 200,00 and 700,00 is 1,00, 2,00 and 7,00.
    // The service lines of both SPED files (C170, A170) take it.
    std::vector<qint64> partesDoDesconto(qint64 total,
                                         const QList<const TributoDocumentoSped*>& linhas) const;
    // IND_PGTO of C100 in both SPED files: "1" (a prazo) when the entry has instalments, else the
    // payment the NF-e states ("0" à vista, "1" a prazo, "2" outros), else "0".
    QString indicadorPagamento() const;
};
Q_DECLARE_TYPEINFO(DocumentoSped, Q_RELOCATABLE_TYPE);

struct PessoaSped {
    QString nome, cnpj, inscricao, municipio; // CodMuniIBGE as stored
    QString endereco, numero, complemento, bairro;
    QString relacao; // TipoRelCom; null when stored NULL
};

struct ProdutoSped {
    QString descricao, unidade, tipoItem, ncm;
    double aliquotaIcms = 0; // AliquotaICMS; NaN when stored NULL
};

struct DocumentosSped {
    QList<DocumentoSped> documentos; // ascending CdDoc
    // The company's persons the documents name (Emitente, Destinatario), by CdPessoa, and its
    // products their items and tax rows name, by CdProduto (the first row of a code).
    QHash<QString, PessoaSped> pessoas;
    QHash<QString, ProdutoSped> produtos;
};

DocumentosSped LeDocumentosSped(QSqlDatabase db, const FiltroDocumentosSped& filtro);

// Add to `pessoas` or `produtos` the company's persons or products of the codes it does not hold
// yet, read by their codes: a code without a row of the company stays out.
void LePessoasSped(QSqlDatabase db, int empresa, const QStringList& codigos,
                   QHash<QString, PessoaSped>& pessoas);
void LeProdutosSped(QSqlDatabase db, int empresa, const QStringList& codigos,
                    QHash<QString, ProdutoSped>& produtos);

// The queries LeDocumentosSped runs: the documents' SQL, with valores; the SELECT and FROM of the
// rows read by the documents' codes (transport rows, items, tax rows) and by their entries' codes
// (the entries and their instalments), to which the read adds the codes (PercorrePorCodigos);
// the persons and products are read by their codes (LePessoasSped, LeProdutosSped).
struct ConsultasDocumentosSped {
    QString documentos, lancamentos, fretes, itens, tributos, parcelas;
    QVariantList valores;

    static ConsultasDocumentosSped DoFiltro(const FiltroDocumentosSped& filtro);
};
