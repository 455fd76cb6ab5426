#pragma once

#include "CadastrosLote.h"
#include "core/interface/Mensagens.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "xmlimport/leitura/NotaXML.h"
#include "xmlimport/mapeamento/MontaNota.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>

// What a batch knows for all its notes.
struct ContextoImportacao {
    QSqlDatabase db;
    const VarianteImportacao* variante = nullptr;
    EscolhasComplemento escolhas;
    int empresa = 0;
    QString codFilial;   // the company's state registration, the entries' establishment
    QString cnpjEmpresa; // the company's own CNPJ
    bool contribuinteIpi =
        true; // the company pays IPI (empresas.ipi): received IPI may be credited
    QDate hoje = QDate::currentDate(); // the year rules' reference
    // The access keys whose registered cancellation a file of the batch carries, with that
    // file's name: no note of those keys is booked.
    QHash<QString, QString> canceladas;
};

// The context of an import into the company: its state registration and whether it pays IPI,
// read from its record.
ContextoImportacao ContextoDaEmpresa(QSqlDatabase db, const VarianteImportacao& variante,
                                     int empresa);

enum class DesfechoNota { Importada, Recusada, EncerraLote };

struct AvisoNota {
    QString texto;
    QString titulo = QStringLiteral("Aviso");
    IconeMensagem icone = IconeMensagem::Informacao;
};

struct ResultadoImportacao {
    DesfechoNota desfecho = DesfechoNota::Recusada;
    QList<AvisoNota> avisos;   // the message boxes, in order
    QString linha;             // the file's row in the list of notes not imported
    bool limpaCaminho = false; // the refusal empties the window's path box
    qint64 codigo = 0;         // the journal entry
    qint64 cdDoc = 0;          // the invoice
};

// The notes of one write: up to this many share a transaction, as the note save writes them in
// one block (its stored keys read once).
constexpr int NotasPorTransacao = NotasPorBloco;

// What a batch works out of a note ahead of its write, on the threads that read the files: its
// rows before the registers give their codes, whether the checks of the note alone (those that
// read nothing stored) let it go, its instalments' rows and its products' keys.
struct NotaPreparada {
    NotaMontada montada;
    bool conferida = false;        // the checks of the note alone refuse nothing
    QList<QVariantList> parcelas;  // the entry's code still 0
    QStringList chavesDosProdutos; // ChaveProduto of each item's description
};
NotaPreparada PreparaNota(const ContextoImportacao& ctx, const NotaXML& nota);

struct NotaParaImportar {
    const NotaXML* nota = nullptr;
    QString arquivo;
    // Its preparation, whose rows the write takes and gives back once saved (to be freed with the
    // note); null: worked out here.
    NotaPreparada* preparada = nullptr;
};

// The checks of notes that need nothing of the complement, run before it is asked: tax
// substitution, a cancellation another file of the batch carries (ctx.canceladas), the access
// key, a key the company already stored, the instalments' amounts, the issuer and the recipient.
// One result each, in order (the refusal, or nothing); a note that ends the batch (an issued note
// taxed by CSOSN) ends them. The stored keys are read once for all the notes.
QList<std::optional<ResultadoImportacao>>
VerificaSemComplemento(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                       const QList<NotaParaImportar>& notas);

// Checks one note read from a file and writes it whole, or nothing: its journal entry (through
// the entry save), its invoice with items, tax rows and transport (through the note save), its
// instalments and the persons, units and products it registers, in one transaction. `arquivo`
// is the file's name as the messages show it.
ResultadoImportacao ImportaNota(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                const NotaXML& nota, const QString& arquivo);

// The same for many notes, one result each in order: up to NotasPorTransacao notes are written
// in one transaction; when one of them fails half-way the block is rolled back and written again
// in groups of NotasPorGrupo, each a transaction, and a group that fails note by note, so each
// note is saved whole and a refused note is refused alone. The registers' cache keeps what a
// transaction registered once it commits. The results end at a note that ends the batch.
QList<ResultadoImportacao> ImportaNotas(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                        const QList<NotaParaImportar>& notas);
