#pragma once

#include "AnaliticoSpedFiscal.h"
#include "ColetorBloco0.h"
#include "GeraSpedFiscal.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

// The document registers of blocks C and D. Each builder takes the period's documents and the
// program's profile (which child registers it writes), feeds the codes it writes to the block 0
// collector and the ICMS and IPI of its analytic lines to the totals of block E, and reports what
// it misses to the writer.
struct ContextoDocumentosSped {
    const DocumentosSped& dados;
    const PerfilSpedFiscal& perfil;
    int versao;
    ColetorBloco0& coletor;
    TotaisDocumentosSped& totais;
    EscritorArquivo& e;

    bool escreve(const QString& registro) const { return perfil.registros.contains(registro); }
};

// The invoices (models 01, 1B, 04, 55, 65): C100 and its children.
QList<LinhaSped> LinhasC100(const ContextoDocumentosSped& c);
// The model 02 slips: C350/C370/C390 or the daily C300/C310/C320, as the profile writes.
QList<LinhaSped> LinhasModelo02(const ContextoDocumentosSped& c, const QDate& inicio,
                                const QDate& fim);
// Transport (D100 and its children) and communication services (D500, D590).
QList<LinhaSped> LinhasBlocoD(const ContextoDocumentosSped& c);

// The row builders the writers share. The lines of one document, appended to linhas:
void LinhaC110(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas);
void LinhaC130(const DocumentoSped& d, QList<LinhaSped>& linhas); // an exit with ISSQN rows
void LinhaC140(const DocumentoSped& d, QList<LinhaSped>& linhas); // with instalments
void LinhasC141(const DocumentoSped& d, QList<LinhaSped>& linhas);
void LinhaC160(const DocumentoSped& d, const FreteSped& f, QList<LinhaSped>& linhas);
// One C170 per goods row that passes the filter (an item with ICMS and IPI on one line), or
// without goods rows one per service row that passes it.
void LinhasC170(const ContextoDocumentosSped& c, const DocumentoSped& d,
                const FiltroTributoSped& filtro, QList<LinhaSped>& linhas);
// A tax row of an entry, whose item the file lists (C170 of the invoices of block C).
bool TributoDeEntrada(const TributoDocumentoSped& t);
// A model 02 slip of an exit, whose items the file lists (C370) under the profile that writes
// them one by one.
bool SaidaModelo02(const DocumentoSped& d);
// The products the file's item lines may name (C170, C370), for the file's read of the products
// (FiltroDocumentosSped::produtos): those of the entries' tax rows and of the model 02 slips'
// items.
QStringList ProdutosDasLinhasDeItens(const DocumentosSped& d);
// C370 of each item of a model 02 slip, and its C390 (false when the slip lacks its entry value).
void LinhasC370(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas);
bool LinhasC390(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas);

// Writers the run does not call, each over the whole period in its own selection, on the same
// row builders: C172 (the ISSQN of model 01 exits), C130 (exits with ISSQN), C140 and C141
// (every document with instalments), C160 (every freight row of models 01 and 04), C170 (the
// rows of every invoice, either direction), C190 (the period's ICMS rows of models 01, 1B, 04
// and 55 by CST, CFOP and rate), C370 and C390 (the model 02 slips).
QList<LinhaSped> LinhasAvulsasSpedFiscal(const ContextoDocumentosSped& c, const QString& registro);

// The lines of one document's analytic summary in a register of the C190 form; the totals of
// block E take their ICMS (and IPI) by the document's direction.
void SomaAnaliticoSped(TotaisDocumentosSped& t, const DocumentoSped& d,
                       const QList<GrupoAnaliticoSped>& grupos);
// Every document line into the E510 groups (by CFOP and CST of IPI), as the IPI book takes it:
// each IPI row, whatever its base indicator, and an item with an ICMS row and no IPI row on its
// ICMS row's CFOP under CST 53 (an exit not taxed) or 49 (another entry); each line's value is
// its item's part of the document's value `valor` in cents (freight and IPI within it). E520
// sums its debits and credits from these groups.
void SomaIpiSped(TotaisDocumentosSped& t, const DocumentoSped& d, qint64 valor);

// The freight indicator: the note's freight row's mode, empty when stored empty, "9" without one.
QString IndicadorFrete(const DocumentoSped& d);
// The participant of a document: its issuer for an entry, else its recipient.
QString ParticipanteDocumento(const DocumentoSped& d);
