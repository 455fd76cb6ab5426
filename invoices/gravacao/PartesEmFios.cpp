/*
 * Runs numbered parts on a small pool of its own, with one semaphore per part to tell when it
 * ended and a slot for what it threw.
 */
#include "PartesEmFios.h"

#include <QThreadPool>
#include <algorithm>

namespace {

// The save's threads.
constexpr int Fios = 4;

QThreadPool& Pool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(Fios);
        return p;
    }();
    return *pool;
}

} // namespace

qsizetype PartesEmFios::Partes(qsizetype itens, qsizetype minimo)
{
    // With a minimum of 100, 250 items make 2 parts, 30 make 1 and 900 make 4.
    return std::clamp<qsizetype>(itens / std::max<qsizetype>(minimo, 1), 1, Fios);
}

PartesEmFios::PartesEmFios(qsizetype partes, std::function<void(qsizetype)> faz, qsizetype aqui,
                           int prioridade)
    : estado_(std::make_shared<Estado>())
{
    estado_->faz = std::move(faz);
    for (qsizetype p = 0; p < partes; ++p)
        estado_->partes.push_back(std::make_unique<Parte>());
    const auto roda = [](Estado& e, qsizetype p) {
        Parte& parte = *e.partes[size_t(p)];
        try {
            e.faz(p);
        } catch (...) {
            parte.erro = std::current_exception();
        }
        // Released after a throw too, or the waiter would block forever.
        parte.feita.release();
    };
    aqui = std::min(aqui, partes);
    for (qsizetype p = aqui; p < partes; ++p)
        Pool().start([roda, estado = estado_, p] { roda(*estado, p); }, prioridade);
    for (qsizetype p = 0; p < aqui; ++p)
        roda(*estado_, p);
}

PartesEmFios::~PartesEmFios()
{
    // A part already waited for has used up its single release; acquiring again would never
    // return.
    for (const std::unique_ptr<Parte>& p : estado_->partes)
        if (!p->esperada)
            p->feita.acquire();
}

void PartesEmFios::espera(qsizetype parte)
{
    Parte& p = *estado_->partes[size_t(parte)];
    if (!p.esperada) {
        p.feita.acquire();
        p.esperada = true;
    }
    // The exception stays stored, so a repeated wait throws it again.
    if (p.erro)
        std::rethrow_exception(p.erro);
}

void PartesEmFios::esperaTodas()
{
    for (qsizetype p = 0; p < qsizetype(estado_->partes.size()); ++p)
        espera(p);
}
