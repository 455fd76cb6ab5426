#pragma once

#include "ColunasExtras.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// One fiscal invoice (a note) as the invoice windows and the imports hand it to the save: the
// header, the items, the tax rows of the items, the transport row and the ISS data. Amounts,
// shares, bases and tax values are whole cents; quantities, prices and rates are kept as stored.
// Each row keeps the stored columns that no window edits (the NF-e columns of an import) in
// `outros`, so a loaded note is written back whole.

using Centavos = qint64;

struct CabecalhoNota {
    qint64 cdDoc = 0; // 0: a new note, numbered by the save
    int empresa = 0;
    QString estabelecimento; // CdPessoa
    QString indicadorES;     // "E", "S"; empty is refused by the save
    QString nrDoc, serie, subSerie, especie, modelo;
    QString emitente, emitenteUf, destinatario;
    QDate dtEmissao, dtEntrada;
    Centavos desconto = 0, frete = 0, seguro = 0, despAcessorias = 0;
    Centavos baseIcmsST = 0, icmsST = 0, pisST = 0, cofinsST = 0;
    Centavos irRetido = 0, prevRetida = 0, baseIRRF = 0, basePrevRetida = 0;
    Centavos totalPis = 0, totalCofins = 0;
    Centavos totalNota = 0;                  // ValorTotCont
    bool temTotal = true;                    // false: a note stored without a total
    QString situacao = QStringLiteral("00"); // SituacaoNotaICMS_IPI
    qint64 codLancamento = -1;               // CodNotaSS_LP; -1 without an entry
    QString cfopLancamento;                  // CfopSS_LP, kept by the save
    QString respFrete, nrDocFrete, obs, nrXML;
    bool ss = false, lp = true;
    // The accounting value as stored or as a file gives it; without it the save writes the sum
    // over the tax rows.
    std::optional<Centavos> valorContabil;
    // The goods value (VlAdm) as a file gives it; without it the save writes one rounding of
    // the sum of quantity × price.
    std::optional<Centavos> valorProdutos;
    // The value the note's rows split (VlContabilRepartido), kept by the save with its tax rows
    // as the books read them and each row's part (LinhasLivro, invoices/modelo/LinhasGuardadas.h):
    // none (and a null text) where the save leaves the split to the books.
    std::optional<Centavos> valorRepartido;
    QString linhasLivro;
    // Further header columns to write (the NF-e columns of an import); a saved note keeps the
    // stored columns not written here.
    ColunasExtras outros;
};

// The ISS data of the note (the ISS dialog): situation and withholding go to the header.
struct DadosISS {
    QString situacao = QStringLiteral("Ativa");
    bool retido = false;
};

// What an item takes of the charges. The items list keeps `valor` (after its share of the
// note's discount), `desconto` and the shares of freight (by price × quantity), expenses and
// insurance (by the item's value); the list of the taxes step shares all three by price ×
// quantity (`freteBase`, `despesasBase`, `seguroBase`).
struct PartilhaItem {
    Centavos valor = 0, desconto = 0, frete = 0, despesas = 0, seguro = 0;
    Centavos freteBase = 0, despesasBase = 0, seguroBase = 0;
    bool operator==(const PartilhaItem&) const = default;
};

// What the invoice form's taxes step proposes a base from: the item's value as its items list
// shows it and the item's shares of freight, expenses and insurance with its discount, as the
// note's charges were last split over its items (a loaded item: quantity × price and its stored
// shares). The save does not write it.
struct ItemParaTributo {
    Centavos valor = 0, frete = 0, despesas = 0, seguro = 0, desconto = 0;
    // The value box and the item's own discount as typed when it was added (a loaded item:
    // quantity × price less its own discount), which the shares of the charges are worked out
    // from again as items come and go.
    Centavos digitado = 0, descontoProprio = 0;
    // A stored item's shares as it was loaded, which it keeps of each charge still as stored.
    std::optional<PartilhaItem> guardada = std::nullopt;
};

struct ItemNota {
    QString produto;
    QString cst; // CdCST
    double quantidade = 0;
    double preco = 0;
    Centavos desconto = 0, frete = 0, despesas = 0, seguro = 0;
    ItemParaTributo paraTributos;
    ColunasExtras outros;
};

// One tax row of an item (CLFNFItensTrib). Its amounts mean the same whoever writes the row (the
// invoice form or any XML import) and whoever reads it (books, assessment, summaries,
// declarations):
// - `baseCalculo` (VlBaseCalculo): the full base, before any reduction;
// - `reducao` (VlReduce): what the base was reduced by; the taxed base is always
//   VlBaseCalculo − VlReduce, never below zero. An imported ICMS row stores the file's reduced
//   base <vBC> plus the reduction (pRedBC × vBC ÷ (100 − pRedBC)) in VlBaseCalculo; an IPI row
//   carries no ICMS reduction (0);
// - `aliquota` (VlAliquota): the rate in per cent, as stored;
// - `valor` (ValorTrib): the tax, worked out on the taxed base (or as the file gives it), a
//   stated 0 included; `valorDeclarado` false is a row that states no tax (stored NULL), whose
//   books take the rate on the taxed base (invoices/modelo/ImpostoDaLinha.h).
struct TributoItem {
    QString produto, tributo, cfop, base;
    double aliquota = 0;
    Centavos reducao = 0, baseCalculo = 0, valor = 0;
    bool valorDeclarado = true;
    QString cstISS = QStringLiteral("0"), cfps = QStringLiteral("0"), cst;
    bool variosImpostos = false; // the item bears ICMS and IPI ("ICMSIPI")
    Centavos valorFinalItem = 0, frete = 0, despesas = 0, seguro = 0, desconto = 0;
    // The row's part of the header's substituted and withheld amounts and its PIS and COFINS
    // (RepartePorLinha fills them from the header; an import sets its own).
    Centavos baseIcmsST = 0, icmsST = 0, pisST = 0, cofinsST = 0;
    Centavos irRetido = 0, prevRetida = 0, baseIRRF = 0, basePrevRetida = 0;
    Centavos vICMSST = 0, vPISST = 0, vCOFINSST = 0;
    Centavos pis = 0, cofins = 0;
    // The item the row taxes: its place in the note's itens (saved as its line, LinhaDoItem); -1
    // for none known (a row read from a note saved before the rows kept it).
    int item = -1;
    ColunasExtras outros;

    // Whether the row taxes the item at place `indice` of product `doProduto`: its own item where
    // known, else any item of its product.
    bool doItem(int indice, const QString& doProduto) const
    {
        return item >= 0 ? item == indice : produto == doProduto;
    }
};

struct TransporteNota {
    QString placa, ufPlaca;
    QString tipoFrete; // "0", "1", "2", "9"; empty becomes "9"
    qint64 volumes = 0;
    double pesoBruto = 0, pesoLiquido = 0;
    ColunasExtras outros;
    bool gravado = false; // read from the note's stored transport row
};

struct NotaFiscal {
    CabecalhoNota cabecalho;
    QList<ItemNota> itens;
    QList<TributoItem> tributos; // the tax rows of all items, each naming its product
    TransporteNota transporte;
    DadosISS iss;

    QList<TributoItem> tributosDoItem(const QString& produto) const;
    // ISS situation and withholding count only when the note has an ISSQN row.
    bool temISS() const;
    // The line a tax row's item is saved with (its place + 1, as every save numbers the items);
    // none where the row names no item of its own product.
    std::optional<qint64> linhaDoItem(const TributoItem& t) const;
};

// Uses (NUso) that a save counts with the note, summed per row: accounts by code, persons and
// products by their text code. The imports count them; a group of notes writes each row once.
struct ContagemUsos {
    QMap<int, int> contas;
    QMap<QString, int> pessoas;
    QMap<QString, int> produtos;
    void soma(const ContagemUsos& outra);
    bool vazia() const { return contas.isEmpty() && pessoas.isEmpty() && produtos.isEmpty(); }
};
