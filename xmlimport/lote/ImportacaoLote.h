#pragma once

#include "LeituraAdiantada.h"
#include "xmlimport/gravacao/ImportaNota.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One chosen file of a batch: its path, the name the messages and the list show, and its number
// in the list of notes not imported.
struct ArquivoLote {
    QString caminho;
    QString nome;
    int numero = 0;
};

// The files of a selection: one file is number 0, shown by its full path; several are numbered
// from 1 in the order chosen and shown by their names (the folder is element 0 and is never read).
QList<ArquivoLote> ArquivosDaSelecao(const QStringList& caminhos);

// What the batch tells its window as it goes.
struct EventosLote {
    std::function<void(const AvisoNota&)> aviso;
    std::function<void(const ArquivoLote&, const QString& mensagem)> erro;
    // After each file; false stops the batch before the next one.
    std::function<bool(int feitos, int total)> progresso;
    // Windows that ask the complement for each note: its choices for that note, or nothing when
    // the user closed it (the batch then ends).
    std::function<std::optional<EscolhasComplemento>(const NotaXML&, const ArquivoLote&)>
        complementoDaNota;
};

struct ResumoLote {
    int importadas = 0;
    int recusadas = 0;
    bool interrompido = false; // a voided-numbers notice or a closed year ended it
    bool limpaCaminho = false;
};

// Counts a note's result in the summary. A note refused with a row of the list of notes not
// imported is told there, after the batch's summary, not by a box of its own; the other
// messages (a closed year that ends the batch, a note's notices) are shown.
void ContaResultado(ResumoLote& resumo, const EventosLote& eventos, const ArquivoLote& arquivo,
                    const ResultadoImportacao& r);

// Imports the files one after the other, each note whole or not at all. A file that cannot be
// read, is not XML or not an NF-e, holds a bad value or fails to be written gets its row and the
// batch goes on; a notice of voided numbers (and, where the window says so, a closed year) ends
// it. The next files are read and parsed on a worker thread while a note is written; a file whose
// reading `guardadas` holds (the batch's first look) is not read again. A window of service notes
// runs the service batch.
ResumoLote ImportaLote(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                       const EventosLote& eventos, LeiturasGuardadas guardadas = {});
