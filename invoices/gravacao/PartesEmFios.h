#pragma once

#include <QSemaphore>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// Work of a call of the note save split in parts that read nothing from the database (the rows
// of a group's notes, the checks of a call's notes), run on the save's own threads, in the
// parts' order: a pool that another task fills (an import's reading of files) would keep them
// waiting. Part p is faz(p); the first `aqui` parts run on the calling thread before the
// constructor returns (a small call's, all of them). The threads take the parts of a higher
// `prioridade` first (a group's rows, which its writes wait for, before the checks of the call's
// later notes). espera(p) waits for part p and throws what it threw; the destructor waits for
// every part.
class PartesEmFios {
public:
    PartesEmFios(qsizetype partes, std::function<void(qsizetype)> faz, qsizetype aqui,
                 int prioridade = 0);
    ~PartesEmFios();
    PartesEmFios(const PartesEmFios&) = delete;
    PartesEmFios& operator=(const PartesEmFios&) = delete;
    void espera(qsizetype parte);
    void esperaTodas();

    // How many parts `itens` items make, of at least `minimo` items each, at most as many as
    // the save's threads.
    static qsizetype Partes(qsizetype itens, qsizetype minimo);

private:
    struct Parte {
        QSemaphore feita;
        std::exception_ptr erro;
        bool esperada = false;
    };
    // Held by each part's task too: a task may still be inside its semaphore's release when
    // the part's waiter goes on (and this object ends).
    struct Estado {
        std::function<void(qsizetype)> faz;
        std::vector<std::unique_ptr<Parte>> partes;
    };
    std::shared_ptr<Estado> estado_;
};
