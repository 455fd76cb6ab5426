#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

// TextoCentavos: amounts shown "#,##0.00" in the Brazilian notation (1.234,56; -0,50).
#include "core/numeros/TextoValor.h"
// ImpostoDoTributo and ImpostoNaAliquota: a row's tax as every book takes it.
#include "invoices/modelo/ImpostoDaLinha.h"

// The read model every fiscal book draws from: the tax rows of a company's invoices, one
// establishment and a period of issue, with their note, item and person fields and the
// accounting value of each row. The notes with their entries' values are read first; a note whose
// value is still the one the note save split over its rows (VlContabilRepartido) brings the
// book's rows with their parts in the text the save kept with it (LinhasLivro), and only the
// other notes are read with their items and tax rows (of every tax, which give the split its
// bases), each row once, and joined here by note.
// No widgets.

// Which regime flag a book selects: Tervano's books the notes marked SS, Brevant's and
// Orlumo's those marked LP; some books take both.
enum class RegimeNotas { Nenhum, SS, LP };

// The regime of the running program's books.
RegimeNotas RegimeDoPrograma();

struct FiltroLivroFiscal {
    int empresa = 0;
    QString estabelecimento; // CdPessoa of the establishment
    QDate inicio, fim;       // DtEmissao, both days included
    QString direcao;         // "E", "S", or empty for both
    RegimeNotas regime = RegimeNotas::Nenhum;
    QStringList tributos;       // only these CdTributo (empty: every one)
    QStringList excluiTributos; // none of these
    // False for a book that shows no person: the issuer's name, CNPJ and IE and the addressee's
    // state are then left empty, not read.
    bool pessoas = true;
    // False for a book that shows none of an item's extras (expenses, freight, insurance and
    // discount): they are then left at 0, not read.
    bool extras = true;
    // False for a book that shows none of the note's series, sub-series, issuer code and state,
    // observation and own accounting value (VlContabil): they are then left empty or 0, not read.
    bool documento = true;
    // A book of every document line (P8, and P2's IPI): an item with an ICMS row and no row of
    // this tax is handed as a row of it without amounts, on its ICMS row's CFOP and row, code 2
    // on an exit (not taxed) and 3 on an entry (other entries). Empty: none.
    QString cadaItemDe;
};

// One tax row of an item of a note. Amounts in cents (rounded half away from zero), the rate in
// per cent as stored.
struct LinhaFiscal {
    // The note.
    qint64 cdDoc = 0;
    QDate dtEntrada, dtEmissao;
    QString indicadorES;
    QString especie;         // "55 - Nota Fiscal Eletrônica"; the code alone without its row
    QString especieDoc;      // EspecieDoc as stored
    qint64 contabilNota = 0; // the note's own VlContabil
    QString serie, subSerie, nrDoc;
    QString emitente;
    QString emitenteUf;     // as stored with the note
    QString destinatarioUf; // the state of the note's Destinatario
    QString obs;
    // The issuer, read by its full code among the company's persons.
    QString emitenteNome, emitenteCnpj, emitenteIE;
    // The item and the tax row.
    QString produto;
    int linhaItem = 0;    // the paired item's row in its note
    int linhaTributo = 0; // the tax row's row in its note
    QString tributo, cfop, indicadorBase;
    qint64 baseCalculo = 0, reducao = 0;
    qint64 valorTributo = 0; // the row's tax (ImpostoDoTributo)
    double baseLiquida = 0;  // VlBaseCalculo - VlReduce in reais, unrounded
    double baseReais = 0;    // VlBaseCalculo as stored
    double aliquota = 0;     // per cent, with its stored decimals (3,125 % is 3.125)
    qint64 despesas = 0, frete = 0, seguro = 0, desconto = 0; // the item's extras on the row
    // The accounting value of the row: its item's part of the entry's value, the note's items
    // adding to that value.
    qint64 valorContabil = 0;

    // A row without amounts: base, reduction, tax, rate and extras zero.
    void semValores()
    {
        baseCalculo = reducao = valorTributo = 0;
        baseLiquida = baseReais = aliquota = 0;
        despesas = frete = seguro = desconto = 0;
    }
};
Q_DECLARE_TYPEINFO(LinhaFiscal, Q_RELOCATABLE_TYPE);

// A note whose accounting value could not be formed as the books form it, or whose kind of
// document has no description: its rows are in the book all the same. Or a note of the period
// without any tax row (an entry's note whose items were never given), which no book can list:
// foraDoLivro, its kind, CFOP and value in motivo.
struct NotaIncompleta {
    qint64 cdDoc = 0;
    QString nrDoc;
    QDate dtEmissao;
    QString motivo;
    bool foraDoLivro = false;
};

struct LeituraFiscal {
    QList<LinhaFiscal> linhas;
    QList<NotaIncompleta> incompletas;
};

// The rows in the order of the books: DtEntrada, CdDoc, item row, tax row.
//
// The accounting value: the value of the note's journal entry (CodNotaSS_LP) over the note's
// items, so that they add to it to the cent. Each item takes what it states itself: its goods
// (quantity × price, rounded once) less its discount plus its freight, expenses and insurance
// (the item row's DescTotItem, VlFreteItem, DespAcessoriasItem, VlSeguroItem) and the IPI of its
// product's IPI rows (ImpostoDoTributo). Only the part of the value no item states is split
// over the items by their goods (CentavosRepartidos), in the document's order: by line, NULL
// lines last, then product, quantity and price, so that both engines give one result; an item
// stands below the largest base of its product's tax rows only where the value does not reach
// it. A row takes the part of its paired item (PartesDaNota::par: a product's rows by line in
// runs of one row of a tax each, the n-th run with the n-th item of that product). A note without
// its entry splits its ValorTotCont alike; without the paired item or with a goods total of 0 the
// value is 0,00. Each of these notes is named once in incompletas, and after them, by DtEntrada and
// CdDoc, each note of the period that is not cancelled and has no tax row at all, left out of every
// book (foraDoLivro). A cancelled, denied or voided note (situation 02 to 05) is listed with every
// amount at 0,00. In the LP books of a company that is not an IPI payer (empresas.ipi false), an
// entry's IPI row is code 3 without amounts: no credit, the IPI staying in the line's value.
LeituraFiscal LeLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& filtro);

// The same rows in the engine's order, each handed to `linha` once (the row is reused for the
// next one), for a book that keeps less of a row than the row; the incomplete notes are returned.
QList<NotaIncompleta> PercorreLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& filtro,
                                            const std::function<void(const LinhaFiscal&)>& linha);

// A row's place in the books' order: DtEntrada, CdDoc, item row and tax row, which every note
// this program saves numbers; rows of an older file stored without those numbers then by what
// they hold, texts by their characters' codes whatever the engine's collation, so that the
// order never rests on the engine's.
using ChaveLinhaFiscal = std::tuple<QDate, qint64, int, int, QString, QString, QString, QString,
                                    qint64, qint64, qint64, double, qint64, QString>;
inline ChaveLinhaFiscal ChaveDaLinha(const LinhaFiscal& l)
{
    return {l.dtEntrada,    l.cdDoc,    l.linhaItem,     l.linhaTributo, l.tributo,
            l.produto,      l.cfop,     l.indicadorBase, l.baseCalculo,  l.reducao,
            l.valorTributo, l.aliquota, l.valorContabil, l.especie};
}

// `itens` (what a book kept of each row, with the rows' keys at the same places) in the books'
// order; rows equal in every part of the key stay in the order read, which they show alike.
// Rows read in that order already are left as they are; otherwise their places are sorted by
// the keys where they lie, and the items put in place along the cycles of that order, each
// moved once, without a second list.
template <typename T>
QList<T> NaOrdemDosLivros(QList<T> itens, const std::vector<ChaveLinhaFiscal>& chaves)
{
    if (std::is_sorted(chaves.cbegin(), chaves.cend()))
        return itens;
    // ordem[k] is the item that goes to place k; a place filled is marked -1.
    std::vector<qsizetype> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), qsizetype(0));
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&chaves](qsizetype a, qsizetype b) { return chaves[a] < chaves[b]; });
    for (qsizetype inicio = 0; inicio < qsizetype(ordem.size()); ++inicio) {
        if (ordem[inicio] < 0)
            continue;
        T guardado = std::move(itens[inicio]);
        qsizetype lugar = inicio;
        for (;;) {
            const qsizetype origem = std::exchange(ordem[lugar], -1);
            if (origem == inicio) {
                itens[lugar] = std::move(guardado);
                break;
            }
            itens[lugar] = std::move(itens[origem]);
            lugar = origem;
        }
    }
    return itens;
}

// Whether the books of the regime credit no IPI for the company: an LP book of a company that is
// not an IPI payer (empresas.ipi false).
bool SemCreditoDeIpi(QSqlDatabase db, int empresa, RegimeNotas regime);

// The whole cents of a stored value in reais: its decimal rounded once, half away from zero.
qint64 CentavosDeReais(double reais);

// The message that names the incomplete notes and those left out of the book, or the empty text
// when there is none.
QString MensagemNotasIncompletas(const QList<NotaIncompleta>& notas);
