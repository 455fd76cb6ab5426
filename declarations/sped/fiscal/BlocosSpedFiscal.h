#pragma once

#include "ColetorBloco0.h"
#include "GeraSpedFiscal.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

#include <QVariant>
#include <array>

// The builders of the blocks of the EFD ICMS/IPI file: each answers the lines of its block
// (opener and closer left to the frame) and reports the rows it misses to the writer.

// An amount in cents as a field value, and the same amount written with all its decimals.
QVariant Reais(qint64 centavos);
QVariant ReaisComCasas(qint64 centavos);

// The company's row that 0000, 0005 and block E read, one read a file.
struct EmpresaSpedFiscal {
    bool registrada = false;
    // nome_empresa, cnpj, uf_endereco, inscricaoEst, codmuniibge, inscricao, tipoatividade,
    // cep_endereco, numero, complemento, bairro, ddd1, telefone1, email, as text
    std::array<QString, 14> campos;
    QString logradouro; // with its type (LogradouroDoTipo)

    bool industria() const { return campos[6] == QStringLiteral("IN"); }
};
EmpresaSpedFiscal LeEmpresaSpedFiscal(QSqlDatabase db, int empresa);

// 0000, which stands before the opener of block 0.
LinhaSped Linha0000(const EmpresaSpedFiscal& empresa, const PedidoSpedFiscal& p,
                    EscritorArquivo& e);
// 0005, 0100 and the codes the other blocks use (0150, 0190, 0200, 0450); the participants and
// items from the company's persons and products as the documents' read took them, any other
// read by its code.
QList<LinhaSped> Bloco0SpedFiscal(QSqlDatabase db, const PedidoSpedFiscal& p,
                                  const EmpresaSpedFiscal& empresa,
                                  const DocumentosSped& documentos, ColetorBloco0& coletor,
                                  EscritorArquivo& e);

// 0200 of the company's products of those codes (their units go to the collector) and 0190 of
// the units.
QList<LinhaSped> Linhas0200(const QHash<QString, ProdutoSped>& produtos, const QStringList& codigos,
                            ColetorBloco0& coletor, EscritorArquivo& e);
QList<LinhaSped> Linhas0190(QSqlDatabase db, int empresa, const QStringList& unidades,
                            EscritorArquivo& e);

// E100, E110, E116 and, for an industry, E500, E510 and E520.
QList<LinhaSped> BlocoESpedFiscal(const PedidoSpedFiscal& p, const TotaisDocumentosSped& t,
                                  bool industria);
LinhaSped LinhaE110(const TotaisDocumentosSped& t, const ApuracaoIcmsDigitada& d);
// Only when there is ICMS to pay.
std::optional<LinhaSped> LinhaE116(const PedidoSpedFiscal& p, const TotaisDocumentosSped& t);
LinhaSped LinhaE520(const TotaisDocumentosSped& t, const ApuracaoIpiDigitada& d);

// H005 and H010 of the inventory of that year.
QList<LinhaSped> BlocoHInventario(QSqlDatabase db, int empresa, int ano, ColetorBloco0& coletor,
                                  EscritorArquivo& e);

// Writers the run does not call, on the same tables: the adjustments E111 of the typed boxes
// (a box at zero has none) and the chart of accounts 0500 of the company with the shared rows of
// the program's chart variant.
QList<LinhaSped> LinhasE111(const QString& uf, const ApuracaoIcmsDigitada& d);
// The units (0190) and items (0200) of the products the period's invoices move: those of the
// entry invoices, or without them those of the exits.
QList<LinhaSped> Linhas0190Notas(QSqlDatabase db, int empresa, const QDate& inicio,
                                 const QDate& fim, EscritorArquivo& e);
QList<LinhaSped> Linhas0200Notas(QSqlDatabase db, int empresa, const QDate& inicio,
                                 const QDate& fim, EscritorArquivo& e);
QList<LinhaSped> Linhas0500(QSqlDatabase db, int empresa, const QDate& inicio, Programa programa,
                            bool servicos, bool semFins);
