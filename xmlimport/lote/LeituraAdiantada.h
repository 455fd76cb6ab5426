#pragma once

#include "xmlimport/gravacao/ImportaNota.h"
#include "xmlimport/leitura/NotaXML.h"

#include <QHash>
#include <QStringList>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A file read, and its note worked out as far as it can be before the writes.
struct NotaLida {
    LeituraNota leitura;
    std::optional<NotaPreparada> preparada; // only for a note read
};

// Readings of files already made (a batch's first look), by path: taken in place of reading the
// file again.
using LeiturasGuardadas = QHash<QString, std::shared_ptr<const LeituraNota>>;

// The files read, each by a pointer: handed over and kept without moving the notes themselves.
using NotasLidas = std::vector<std::unique_ptr<NotaLida>>;

// Reads, parses and prepares files ahead of the one being written, on a few worker threads that
// live as long as the object: never more than `adiante` files beyond the last one taken. They
// read in bursts, until `adiante` files are ahead and again once half of them were taken: workers
// woken for every group of notes slow down the writes' round trips more than the reading itself
// costs. The files are taken in order. `prepara`, when given, runs on those threads. A file
// with a reading in `guardadas` is not read: its reading is taken, and let go once used.
class LeituraAdiantada {
public:
    LeituraAdiantada(const QStringList& caminhos, int adiante,
                     std::function<NotaPreparada(const NotaXML&)> prepara,
                     LeiturasGuardadas guardadas = {});
    // Files still being read are let go; the notes given back and not freed yet are freed by the
    // workers, each a part, before they end.
    ~LeituraAdiantada();
    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // The readings of files de to ate - 1, in order, waiting for them; they end before a file
    // whose reading threw, and what it threw is thrown when that file comes first.
    NotasLidas toma(int de, int ate);
    // Notes done with: freed on the worker threads, shared among them, away from the writes.
    void devolve(NotasLidas&& feitas);
    // Waits until the notes given back are freed.
    void esperaLiberadas();

private:
    void trabalha();
    bool podeLer() const; // under the mutex

    const QStringList caminhos_;
    const int adiante_;
    const std::function<NotaPreparada(const NotaXML&)> prepara_;
    LeiturasGuardadas guardadas_; // under the mutex
    std::mutex mutex_;
    // The workers wait on one, the taker on the other: files taken wake the workers, a file
    // read wakes the taker only when it waits for that file.
    std::condition_variable trabalho_;
    std::condition_variable pronta_;
    NotasLidas lidas_;
    std::vector<std::exception_ptr> erros_;
    std::vector<bool> prontas_; // read, or its reading threw
    std::vector<NotasLidas> devolvidas_;
    int liberando_ = 0;    // parts of devolvidas_ being freed
    int proxima_ = 0;      // the next file a worker reads
    int tomadas_ = 0;      // files taken so far
    int aguardada_ = -1;   // the file the taker waits for
    bool enchendo_ = true; // reading ahead until `adiante` files are read
    bool encerra_ = false;
    std::vector<std::thread> trabalhadores_;
};
