#pragma once

#include "Parcelas.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <utility>

// The NF-e columns of an imported note's entry: with them the entry's party and tax columns
// are written blank (tiporeceita "NE"); a null text is NULL.
struct ColunasNFeLancamento {
    QString indPag, tpNF, formaImp;
};

// The row of lancamentos that an entry form writes.
struct DadosLancamento {
    int empresa = 0;
    QString regime; // "SS" or "LP"
    int debito = 0;
    int credito = 0;
    QDate lancamento;
    QString historico;
    QString fornecedor;
    double valor = 0;
    QString noDoc;
    QString serie;
    QString subserie;
    QDate dateEntrada; // invalid: not written
    QDate dateSaida;
    QString tipo; // "CLIE", "FORN" or empty
    QString codfilial;
    QString situacaoNota;
    int codPessoa = 0;
    QString cfop;
    std::optional<ColunasNFeLancamento> nfe; // none: those columns are not written
};

// The skeleton note of an entry with a fiscal side: the header the invoice form completes.
struct DadosNota {
    QString emitente;
    QString destinatario;
    QString cdPessoa;
    QString indicadorES; // "E" or "S"
    QDate dtEmissao;
    QDate dtEntrada;
    QString especie;
    QString chaveAcesso = {}; // NrXML: an electronic invoice's access key, typed or none
};

// One save of an entry form: the entry, its note, the use counters of its accounts, its
// instalments and, in the replacement path, the entry it replaces.
struct Gravacao {
    DadosLancamento lancamento;
    std::optional<DadosNota> nota;
    QList<int> contasUsadas;
    QList<Parcela> parcelas;
    qint64 codigoAntigo = 0; // 0: nothing replaced
};

struct LancamentoGravado {
    qint64 codigo = 0;
    qint64 cdDoc = 0; // 0: no note written
};

// The refusal of a save whose entry value or instalment amounts fall outside their fields'
// ranges or are no number (FaixaDoCampo), naming the field and the value; none when they fit.
std::optional<QString> RecusaNumerosLancamento(const Gravacao& g);

// Writes everything in one transaction: the entry (its code by RETURNING), the note (CdDoc
// allocated under the table's lock, linked to that entry), the use counters (an account that no
// longer exists rolls everything back), the instalments and, when an entry is replaced, its
// instalments (unless the save records its own) and freight moved to the new entry and the old
// entry deleted with whatever hangs on it. Throws ErroBanco, naming what failed, after rolling
// back; a number RecusaNumerosLancamento refuses throws its message before anything is written.
LancamentoGravado GravaLancamento(QSqlDatabase db, const Gravacao& g);

// Many saves in one transaction (an import's batch), each as GravaLancamento writes it: the years
// of the batch are locked and read once, and the entries' rows go in one multi-row insert per
// book and set of columns. One result per save, in order; a refused save throws and rolls back the
// whole batch.
QList<LancamentoGravado> GravaLancamentos(QSqlDatabase db, const QList<const Gravacao*>& gs);
// The same inside the caller's transaction, which undoes what it wrote when it throws.
QList<LancamentoGravado> EscreveLancamentos(QSqlDatabase db, const QList<const Gravacao*>& gs);

// The company and dates whose years a save of the entry locks (its date, entry and exit dates),
// added to datas: a caller that locks them ahead takes them in the same order as the save.
void DatasDoExercicio(const DadosLancamento& l, QList<std::pair<int, QDate>>& datas);

// The columns of lancamentos that an entry's row writes (its book's flag among them), and the
// row's values in their order, `inclusao` the moment as the engine stores it.
QStringList ColunasLancamento(const DadosLancamento& l);
QVariantList ValoresLancamento(const DadosLancamento& l, const QVariant& inclusao);

// Lowers the use counter of a row by one in one statement; false when the row does not exist.
bool ContaUso(QSqlDatabase db, const QString& tabela, int codigo);

// Number of the company's entries of the books with that document number (the new one
// included); more than one gives the duplicate warning.
int ContaDocumentos(QSqlDatabase db, int empresa, const QString& regime, const QString& noDoc);

// The digits of an establishment item "12.345.678/0001-90 (matriz)": the part before "(",
// trimmed, without "-", "." and "/".
QString CodigoFilial(const QString& itemEstabelecimento);
