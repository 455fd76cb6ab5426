#pragma once

#include "gravacao/CadastrosLote.h"
#include "interface/Mensagens.h"
#include "leitura/NotaXML.h"
#include "mapeamento/MontaNota.h"
#include "mapeamento/VarianteImportacao.h"

#include <QList>
#include <QSqlDatabase>

// What a batch knows for all its notes.
struct ContextoImportacao {
    QSqlDatabase db;
    const VarianteImportacao* variante = nullptr;
    EscolhasComplemento escolhas;
    int empresa = 0;
    QString codFilial; // the company's state registration, the entries' establishment
};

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

// Whether the access key is 44 digits with a valid check digit.
bool ChaveValida(const QString& chave);

// Checks one note read from a file and writes it whole, or nothing: its journal entry (through
// the entry save), its invoice with items, tax rows and transport (through the note save), its
// instalments and the persons, units and products it registers, in one transaction. `arquivo`
// is the file's name as the messages show it.
ResultadoImportacao ImportaNota(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                const NotaXML& nota, const QString& arquivo);
