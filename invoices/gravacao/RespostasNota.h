#pragma once

#include "TiposNota.h"
#include "invoices/modelo/NotaFiscal.h"
#include "invoices/modelo/Referencias.h"

#include <QHash>
#include <QList>
#include <QSet>

// The condition that finds the company's notes with one value of coluna (NrDoc or NrXML) through
// an index of the company and that column, whatever the statistics say, with its parameters
// appended; `marcador` stands for the value in the SQL.
QString CondicaoValorDaEmpresa(QSqlDatabase db, const QString& coluna, int empresa,
                               const QString& valor, QVariantList& parametros,
                               const QString& marcador = QStringLiteral("?"));

// The answers the note save's checks read (the company, its persons, the reference codes and
// the note keys already stored), for one note or for a call: antecipa reads what the notes ask
// and was not read yet, with one read per table (and per thousand values). Companies, persons
// and codes are remembered for the whole call; the stored keys until esqueceChaves, which the
// save calls when its transaction ends, and the save adds the notes it writes with guarda. A
// caller that checks the access keys before the save (an import) reads them with antecipaXmls
// and hands the answers on to the save. A question not read ahead is read alone.
class RespostasNota {
public:
    explicit RespostasNota(QSqlDatabase db) : db_(db), referencias_(db) {}

    QSqlDatabase db() const { return db_; }
    Referencias& referencias() { return referencias_; }
    // The kinds of the note tables' columns, read at the first call.
    const TiposDasTabelas& tipos();
    void antecipa(const QList<const NotaFiscal*>& notas);
    void antecipaXmls(int empresa, const QSet<QString>& xmls);
    void esqueceChaves();
    // A note the transaction has just stored (new, or with its key changed): its key and NrXML
    // are now its own, and the ones the reads found under its code no longer.
    void guarda(const CabecalhoNota& c);

    bool empresaExiste(int empresa);
    bool pessoaExiste(int empresa, const QString& pessoa);
    // Another stored note of the company has the note's key, or its NrXML.
    bool chaveEmUso(const CabecalhoNota& c);
    bool xmlEmUso(const CabecalhoNota& c);
    bool xmlEmUso(int empresa, const QString& nrXML, qint64 cdDoc = 0);

private:
    // A value of a company's (a person's code, a note's NrDoc or NrXML), and a note's key as the
    // unique index holds it (blank for a missing column): kept and looked up without forming a
    // text of their parts.
    struct DaEmpresa {
        int empresa = 0;
        QString valor;
        bool operator==(const DaEmpresa&) const = default;
        friend size_t qHash(const DaEmpresa& k, size_t semente = 0)
        {
            return qHashMulti(semente, k.empresa, k.valor);
        }
    };
    struct ChaveNota {
        int empresa = 0;
        QString pessoa, especie, serie, nrDoc, emitente;
        bool operator==(const ChaveNota&) const = default;
        friend size_t qHash(const ChaveNota& k, size_t semente = 0)
        {
            return qHashMulti(semente, k.empresa, k.pessoa, k.especie, k.serie, k.nrDoc,
                              k.emitente);
        }
    };
    using CodigoNota = std::pair<int, qint64>; // company, CdDoc
    static ChaveNota ChaveDe(const CabecalhoNota& c);

    QSqlDatabase db_;
    Referencias referencias_;
    std::optional<TiposDasTabelas> tipos_;
    QHash<int, bool> empresas_;
    QHash<DaEmpresa, bool> pessoas_;
    // Read ahead: the numbers and NrXML asked and the stored notes that have them (their code
    // under the key), and each stored note's entry under its code.
    QSet<DaEmpresa> numerosLidos_, xmlsLidos_;
    QMultiHash<ChaveNota, qint64> chaves_;
    QMultiHash<DaEmpresa, qint64> xmls_;
    QHash<CodigoNota, ChaveNota> chaveDoCodigo_;
    QHash<CodigoNota, DaEmpresa> xmlDoCodigo_;
};
