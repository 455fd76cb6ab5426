#pragma once

#include "ApuracaoContribuicoes.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/sped/documentos/DocumentosSped.h"

#include <QList>

#include <optional>

// The items of a document as the contribution lines see them: each item once, with its tax
// rows. An item taxed by ICMS and IPI has both rows, and the imports copy its PIS and COFINS
// onto both: the item's values are read from one row only (ICMS, else IPI, else any other, else
// the first ISSQN row).
struct ItemContribuicoes {
    const ItemDocumentoSped* item = nullptr;
    const TributoDocumentoSped *icms = nullptr, *ipi = nullptr, *outro = nullptr;
    QList<const TributoDocumentoSped*> issqn;

    const TributoDocumentoSped& valores() const;
    bool mercadoria() const { return icms || ipi || outro; }
};

// The document's items that have tax rows, in the items' order. A tax row without its item is a
// failure of the register, naming the document.
QList<ItemContribuicoes> ItensContribuicoes(const DocumentoSped& d, const QString& registro,
                                            EscritorArquivo& e);

// The document a line or a failure names.
DocumentoArquivo DocumentoDe(const DocumentoSped& d);

// An amount of a document in cents; a stored Null is a failure of that register and field.
qint64 CentavosDe(double valor, const QString& registro, const QString& campo,
                  const DocumentoSped& d, EscritorArquivo& e);

// The value of a tax row's item as the contribution lines declare it: its value after its
// discount (VlFinalItem), whatever the ICMS base or its reduction; a stored Null is a failure
// of that register and field.
qint64 ValorItemContribuicao(const TributoDocumentoSped& t, const QString& registro,
                             const QString& campo, const DocumentoSped& d, EscritorArquivo& e);

enum class QualContribuicao { Pis, Cofins };

// The PIS or COFINS base of a tax row's item: the base its NF-e states for that contribution
// (vBC of its group), else the item's value (ValorItemContribuicao) with the item's own shares
// of freight, insurance and other charges. IPI and ICMS-ST are never in the value; a stated
// base is taken as the note declares it.
qint64 BaseContribuicao(const TributoDocumentoSped& t, QualContribuicao c, const QString& registro,
                        const QString& campo, const DocumentoSped& d, EscritorArquivo& e);

// The CST of a contribution on a line of an issued document: the one the note states for the
// item where the cumulative file can hold it (taxed 01, or an exit without contribution), else
// "01" with the note's contribution and "07" without it. A service note states no contribution
// of its own (`contribuicao` empty: its PIS and COFINS are amounts the taker withheld), so its
// line is taxed (01) at the company's rates unless its CST says otherwise. A received
// document's lines are "70" (no credit in the cumulative regime): the CST its note states is
// the supplier's.
QString CstContribuicao(const DocumentoSped& d, const QString& cstDaNota,
                        std::optional<double> contribuicao);

// The document's journal entry value; a document without its entry is a failure.
qint64 ValorDoLancamento(const DocumentoSped& d, const QString& registro, EscritorArquivo& e);

// Notes in the order of their numbers (numeric, not as text).
void OrdenaPorNumero(QList<const DocumentoSped*>& notas);
