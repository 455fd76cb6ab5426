#pragma once

#include "VarianteImportacao.h"
#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/NotaFiscal.h"
#include "xmlimport/leitura/NotaXML.h"

#include <QStringList>

// The accounting choices of the complement dialog that serve every note of a batch.
struct EscolhasComplemento {
    int debito = 0;
    int credito = 0;
    QString tipoItem;
    QString cfop;      // the received notes' CFOP
    QString cst;       // the received notes' ICMS CST
    QString base;      // the received notes' base indicator: "1", "2" or "3"
    QString historico; // txtComplemento
    QDate data;        // txtDtaSaiEnt; invalid when it holds no date
};

// The codes the registers gave the note's parties and items.
struct CodigosNota {
    QString estabelecimento; // CdPessoa of the current establishment
    QString emitente, emitenteUf, destinatario;
    QString contraparte;  // the entry's counterpart name
    QStringList produtos; // one per item
};

// The amount in whole cents, halves away from zero.
Centavos EmCentavos(double valor);

// The ICMS situation as the registers and the base table know it: a two-digit CST with the
// origin digit "0" before it, a CSOSN as it stands.
QString SituacaoICMS(const IcmsXML& icms);

// Whether an item's ICMS group carries tax substitution (CST 10, 30, 60, 70; CSOSN 201 to 203).
bool TemSubstituicaoTributaria(const ItemXML& item);
// The same of a situation as SituacaoICMS gives it ("060", "201").
bool SituacaoDeSubstituicao(const QString& situacao);

// The note's date as the window books it: its exit or entry date, or its emission date.
QDate DataDaNota(const NotaXML& xml, const VarianteImportacao& v);

// The complement's CFOP for one received note: its first digit follows where the note comes from
// (1 the same state, 2 another state, 3 abroad), so one CFOP typed for a batch fits each note.
QString CfopDaOrigem(const QString& cfop, const NotaXML& xml);

// The CFOP of the note's entry and header: the last item's, or the complement's for the note.
QString CfopDaNota(const NotaXML& xml, const VarianteImportacao& v, const EscolhasComplemento& e);

// Whether any item of the note gives a tax row (an ICMS or IPI row of MontaNota).
bool TemLinhasDeTributo(const NotaXML& xml, const VarianteImportacao& v,
                        const EscolhasComplemento& e);

// The note's fiscal rows before the registers give the codes of its parties and products, with
// the item each tax row is of: what a batch maps while the file is read, ahead of the writes.
struct NotaMontada {
    NotaFiscal fiscal;
    QList<int> itemDaLinha; // one per tax row
};
// contribuinteIpi: the company pays IPI (empresas.ipi), so a received note's IPI may be credited.
NotaMontada MontaLinhas(const NotaXML& xml, const VarianteImportacao& v,
                        const EscolhasComplemento& e, int empresa, bool contribuinteIpi);

// The registers' codes put into those rows.
void PoeCodigos(NotaFiscal& n, const QList<int>& itemDaLinha, const CodigosNota& codigos);

// The note's fiscal rows (header, items, tax rows, transport), ready for the note save.
NotaFiscal MontaNota(const NotaXML& xml, const VarianteImportacao& v, const EscolhasComplemento& e,
                     const CodigosNota& codigos, int empresa, qint64 codLancamento,
                     bool contribuinteIpi = true);

// The entry's history: what the user typed in the complement ("Histórico"), or, with the
// window's proposal left as it stands, the note's own (daNota: its nature of operation, a
// service's description).
QString HistoricoDoLancamento(const QString& daNota, const VarianteImportacao& v,
                              const EscolhasComplemento& e);

// Its journal entry, as the entry save takes it, with the entry's NF-e columns (without the
// window's NF-e columns, their texts NULL).
DadosLancamento MontaLancamento(const NotaXML& xml, const VarianteImportacao& v,
                                const EscolhasComplemento& e, const CodigosNota& codigos,
                                int empresa, const QString& codFilial);
