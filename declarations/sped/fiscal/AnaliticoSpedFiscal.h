#pragma once

#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "invoices/modelo/PartesDaNota.h"

#include <functional>
#include <vector>

// The analytic summary of a document (C190, C390, D190, D590): its tax rows grouped by CST,
// CFOP and rate, in ascending order of the three. Amounts in cents. The base and the ICMS count
// the rows with a taxed base (indicator "1") only, so the document's own totals are the sums of
// its groups; the reduction and the final value count every row of the group.
struct GrupoAnaliticoSped {
    QString cst, cfop;
    double aliquota = 0;
    qint64 base = 0, icms = 0, reducao = 0, baseST = 0, icmsST = 0, valorFinal = 0;
    qint64 bruto = 0;    // VlBaseCalculo of every row
    qint64 ipi = 0;      // the IPI of the group's items
    qint64 operacao = 0; // VL_OPR: its share of the document's value
    QList<int> itens;    // the items of its rows
};

using FiltroTributoSped = std::function<bool(const TributoDocumentoSped&)>;

// The groups of the rows that pass the filter; a row with an empty amount is a failure of the
// register naming the document, and the groups are then empty.
QList<GrupoAnaliticoSped> GruposAnaliticos(const DocumentoSped& d, const FiltroTributoSped& filtro,
                                           const QString& registro, EscritorArquivo& e);

// The document's items and tax rows as the books' split and pairing take them (PartesDaNota),
// indexed as d.itens and d.tributos: those its read formed (DocumentoSped::partes), else formed
// here.
std::shared_ptr<PartesDaNota> PartesDoDocumento(const DocumentoSped& d);
// The same formed from the items and rows as they stand.
PartesDaNota FormaPartesDoDocumento(const DocumentoSped& d);

// The parts of `valor` (cents) that the document's items take, as the fiscal books split a
// note's value (PartesDaNota), indexed as d.itens; empty when the items' goods add up to zero.
std::vector<qint64> PartesDosItensSped(const DocumentoSped& d, qint64 valor);

// Shares the document's journal value among the groups by their items' parts (each item in the
// first group of its rows, an item without one in the first group of its CFOP or else the first
// group), in cents, so the shares add up to the value and each CFOP carries what the books give
// it. A document stored without items shares it by its rows' final values. A document without
// its entry or whose items' goods add up to zero is a failure of the register.
bool ReparteOperacao(QList<GrupoAnaliticoSped>& grupos, const DocumentoSped& d,
                     const QString& registro, EscritorArquivo& e);

// Gives each group the IPI of its items (rows "IPI" with a taxed base); an IPI row whose item has
// no group goes to the first group of its CFOP, or else to the first group.
void ReparteIpi(QList<GrupoAnaliticoSped>& grupos, const DocumentoSped& d);

// The document of a file's failures and lines.
DocumentoArquivo DocumentoDoArquivo(const DocumentoSped& d);

// Cents of a stored amount; NaN (an empty column) answers none.
std::optional<qint64> CentavosSped(double valor);

bool ETributo(const TributoDocumentoSped& t, const char* tributo);
