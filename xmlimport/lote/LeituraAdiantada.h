#pragma once

#include "leitura/NotaXML.h"

#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads and parses files ahead of the one being written, on a few worker threads that live as
// long as the object: never more than `adiante` files beyond the last one taken. The files are
// taken in order.
class LeituraAdiantada {
public:
    LeituraAdiantada(const QStringList& caminhos, int adiante);
    ~LeituraAdiantada(); // files still being read are let go
    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // The reading of file i, waiting for it when it is not done yet.
    LeituraNota toma(int i);

private:
    void trabalha();

    const QStringList caminhos_;
    const int adiante_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::vector<std::optional<LeituraNota>> lidas_;
    int proxima_ = 0; // the next file a worker reads
    int tomadas_ = 0; // files taken so far
    bool encerra_ = false;
    std::vector<std::thread> trabalhadores_;
};
