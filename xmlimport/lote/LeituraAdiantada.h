#pragma once

#include "xmlimport/leitura/NotaXML.h"
#include "xmlimport/mapeamento/MontaNota.h"

#include <QList>
#include <QStringList>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A file read, and its note's rows as far as they can be mapped before the writes.
struct NotaLida {
    LeituraNota leitura;
    std::optional<NotaMontada> montada; // only for a note read
};

// Reads, parses and maps files ahead of the one being written, on a few worker threads that live
// as long as the object: never more than `adiante` files beyond the last one taken. They read in
// bursts, until `adiante` files are ahead and again once half of them were taken: workers woken
// for every group of notes slow down the writes' round trips more than the reading itself costs.
// The files are taken in order. `monta` runs on those threads.
class LeituraAdiantada {
public:
    LeituraAdiantada(const QStringList& caminhos, int adiante,
                     std::function<NotaMontada(const NotaXML&)> monta);
    ~LeituraAdiantada(); // files still being read are let go
    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // The readings of files de to ate - 1, in order, waiting for them; they end before a file
    // whose reading threw, and what it threw is thrown when that file comes first.
    QList<NotaLida> toma(int de, int ate);
    // Notes done with: freed on the worker threads, away from the writes.
    void devolve(QList<NotaLida>&& feitas);

private:
    void trabalha();

    const QStringList caminhos_;
    const int adiante_;
    const std::function<NotaMontada(const NotaXML&)> monta_;
    std::mutex mutex_;
    // The workers wait on one, the taker on the other: files taken wake the workers, a file
    // read wakes the taker only when it waits for that file.
    std::condition_variable trabalho_;
    std::condition_variable pronta_;
    std::vector<std::optional<NotaLida>> lidas_;
    std::vector<std::exception_ptr> erros_;
    QList<QList<NotaLida>> devolvidas_;
    int proxima_ = 0;      // the next file a worker reads
    int tomadas_ = 0;      // files taken so far
    int aguardada_ = -1;   // the file the taker waits for
    bool enchendo_ = true; // reading ahead until `adiante` files are read
    bool encerra_ = false;
    std::vector<std::thread> trabalhadores_;
};
