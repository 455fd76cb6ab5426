#pragma once

#include "ApuracaoContribuicoes.h"
#include "GeraSpedContribuicoes.h"
#include "declarations/sped/familia/LeiauteSped.h"
#include "declarations/sped/fiscal/ColetorBloco0.h"

#include <QVariant>

// The builders of the blocks of the EFD PIS/COFINS file: each answers the lines of its block
// (opener and closer left to the frame) and reports the rows it misses to the writer. The
// document blocks feed the block 0 codes they use and the contributions of their detail lines.

// An amount in cents as a field value.
QVariant ReaisContribuicoes(qint64 centavos);

// The company's CNPJ, 14 digits; a failure of the register otherwise (empty answer).
QString CnpjEmpresaContribuicoes(QSqlDatabase db, int empresa, const QString& registro,
                                 EscritorArquivo& e);

// 0000, which stands before the opener of block 0.
LinhaSped Linha0000Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                 EscritorArquivo& e);
// 0100, 0110, 0140, the codes the other blocks use (0150, 0190, 0200), 0450 and 0500.
QList<LinhaSped> Bloco0Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                     ColetorBloco0& coletor, EscritorArquivo& e);
// The chart of accounts the company sees in its variant.
QList<LinhaSped> Linhas0500Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                         EscritorArquivo& e);

// M200/M205, M210, M400/M410, M600/M605, M610, M800/M810 from the detail lines' sums; M200 and
// M600 always, with "0" when the file has no contribution.
QList<LinhaSped> BlocoMContribuicoes(const ApuracaoContribuicoes& a, const QDate& fim);

struct DocumentosSped;

// The documents of the period the file reads: services (00), goods (01, 1B, 04), electronic
// invoices (55), consumer notes (02, 2D) and transport notes (07).
DocumentosSped DocumentosContribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p);

// A100/A170 of the service documents.
QList<LinhaSped> BlocoAContribuicoes(const DocumentosSped& d, ColetorBloco0& coletor,
                                     ApuracaoContribuicoes& a, EscritorArquivo& e);
// C100/C170 of the goods invoices, C180/C181/C185 of the electronic invoices issued and
// C380/C381/C385 of the consumer notes issued.
QList<LinhaSped> BlocoCContribuicoes(const DocumentosSped& d, const PedidoSpedContribuicoes& p,
                                     ColetorBloco0& coletor, ApuracaoContribuicoes& a,
                                     EscritorArquivo& e);
// D200/D201/D205 of each day's transport notes issued.
QList<LinhaSped> BlocoDContribuicoes(const DocumentosSped& d, ApuracaoContribuicoes& a,
                                     EscritorArquivo& e);

// F100 of the revenue booked without a document (entries typed in "Lançamentos" to a revenue
// account that no note names, LeReceitasSemDocumento): one line per account whose credits less
// debits of the period are above zero, taxed at both rates on that revenue; receita is their sum
// in cents.
struct BlocoFContribuicoes {
    QList<LinhaSped> linhas;
    qint64 receita = 0;
};
BlocoFContribuicoes LinhasF100(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                               ApuracaoContribuicoes& a);

// The period's documents through blocks A, C and D and the revenue without a document through
// block F: their lines, the block 0 codes they use and the contributions of their detail lines,
// which block M sums (the file and the PIS/COFINS computation read them so).
struct BlocosDocumentosContribuicoes {
    QList<LinhaSped> a, c, d;
    BlocoFContribuicoes f;
    ColetorBloco0 coletor;
    ApuracaoContribuicoes apuracao;
};
BlocosDocumentosContribuicoes BlocosDocumentos(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                               EscritorArquivo& e);

// A writer the run does not call: F550, one line with the period's item tax rows of CST "07"
// (exempt): the sums of their administered revenue, PIS and COFINS at 0,65 % and 3 %; none when
// the period has no such row.
QList<LinhaSped> LinhasF550(QSqlDatabase db, const PedidoSpedContribuicoes& p);

// A writer the run does not call: 1900, the period's invoices of models 01, 1B, 04 and 55 that
// are not cancelled, per model, with their count and the sum of their VlAdm.
QList<LinhaSped> Linhas1900(QSqlDatabase db, const PedidoSpedContribuicoes& p, const QString& cnpj);
