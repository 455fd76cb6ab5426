/*
 * Worker threads take file indexes in order, read each file outside the lock and leave the note,
 * or the exception, in the slot of that index. One consumer collects the slots through toma, in
 * file order, and gives used notes back through devolve, so that the same workers free them. A
 * window of adiante_ files past the last one asked for bounds how many notes wait in memory. The
 * counters, slots and returned lists are shared under mutex_; trabalho_ wakes workers, pronta_ the
 * consumer.
 */
#include "LeituraAdiantada.h"

#include "xmlimport/leitura/LeitorNFe.h"

#include <algorithm>

LeituraAdiantada::LeituraAdiantada(const QStringList& caminhos, int adiante,
                                   std::function<NotaPreparada(const NotaXML&)> prepara,
                                   LeiturasGuardadas guardadas)
    : caminhos_(caminhos), adiante_(std::max(adiante, 1)), prepara_(std::move(prepara)),
      guardadas_(std::move(guardadas)), lidas_(caminhos.size()), erros_(caminhos.size()),
      prontas_(caminhos.size())
{
    // A thread costs more than a parse when a file or two are read.
    const int threads = std::min<int>(
        {3, int(std::max(1u, std::thread::hardware_concurrency())), int(caminhos.size())});
    // Started in the body, once the slots the workers write to have their full size; an empty
    // selection starts none.
    for (int k = 0; k < threads; ++k)
        trabalhadores_.emplace_back([this] { trabalha(); });
}

LeituraAdiantada::~LeituraAdiantada()
{
    {
        // Set under the lock, or a worker between its check and its wait would miss the wake-up
        // and join would hang.
        std::lock_guard trava(mutex_);
        encerra_ = true;
    }
    trabalho_.notify_all();
    for (std::thread& t : trabalhadores_)
        t.join();
}

bool LeituraAdiantada::podeLer() const
{
    return !encerra_ && enchendo_ && proxima_ < caminhos_.size() && proxima_ < tomadas_ + adiante_;
}

void LeituraAdiantada::trabalha()
{
    std::unique_lock trava(mutex_);
    for (;;) {
        trabalho_.wait(trava, [this] { return encerra_ || !devolvidas_.empty() || podeLer(); });
        // Freeing comes before the stop check and before reading, so lists given back are released
        // even at shutdown.
        if (!devolvidas_.empty()) {
            NotasLidas feitas = std::move(devolvidas_.back());
            devolvidas_.pop_back();
            // Counts a list that has left devolvidas_ but is still being freed, which
            // esperaLiberadas must also wait for.
            ++liberando_;
            trava.unlock();
            feitas.clear();
            trava.lock();
            if (--liberando_ == 0 && devolvidas_.empty())
                pronta_.notify_all();
            continue;
        }
        if (encerra_)
            return;
        if (!podeLer())
            continue;
        const int i = proxima_++;
        // With adiante_ 8 and nothing taken, reading pauses at proxima_ 8; toma(0, 4) resumes it,
        // since 8 <= 4 + 4, up to file 11.
        if (proxima_ >= tomadas_ + adiante_)
            enchendo_ = false;
        std::shared_ptr<const LeituraNota> guardada =
            guardadas_.isEmpty() ? nullptr : guardadas_.take(caminhos_[i]);
        trava.unlock();
        // A failure is the taker's, as it would be had it read the file itself.
        // A file's reading is made in its place, never copied (a note is large); one the window
        // kept is shared with it, and copied.
        std::unique_ptr<NotaLida> lida;
        std::exception_ptr erro;
        try {
            lida.reset(guardada ? new NotaLida{*guardada, {}}
                                : new NotaLida{LeArquivoNFe(caminhos_[i]), {}});
            guardada.reset();
            if (prepara_ && lida->leitura.lida())
                lida->preparada = prepara_(lida->leitura.nota);
        } catch (...) {
            // An exception leaving the thread's function would terminate the program.
            erro = std::current_exception();
            lida.reset();
        }
        trava.lock();
        lidas_[i] = std::move(lida);
        erros_[i] = erro;
        prontas_[i] = true;
        if (aguardada_ == i)
            pronta_.notify_one();
    }
}

// Needs de <= ate <= the number of files, and one calling thread, as aguardada_ holds a single
// index. Notes are moved out, so an index can be taken only once.
NotasLidas LeituraAdiantada::toma(int de, int ate)
{
    std::unique_lock trava(mutex_);
    tomadas_ = std::max(tomadas_, ate);
    // Half the files ahead taken: the workers read ahead again, all together.
    if (!enchendo_ && proxima_ <= tomadas_ + adiante_ / 2) {
        enchendo_ = true;
        trabalho_.notify_all();
    }
    NotasLidas lidas;
    lidas.reserve(size_t(ate - de));
    for (int i = de; i < ate; ++i) {
        if (!prontas_[i]) {
            aguardada_ = i;
            pronta_.wait(trava, [&] { return bool(prontas_[i]); });
            aguardada_ = -1;
        }
        if (erros_[i]) {
            // A failure further on cuts the list short: if file 3 fails, toma(0, 10) returns files
            // 0 to 2 and the next call, from 3, throws.
            if (i == de)
                std::rethrow_exception(erros_[i]);
            break;
        }
        lidas.push_back(std::move(lidas_[i]));
    }
    return lidas;
}

void LeituraAdiantada::esperaLiberadas()
{
    std::unique_lock trava(mutex_);
    pronta_.wait(trava, [this] { return devolvidas_.empty() && liberando_ == 0; });
}

void LeituraAdiantada::devolve(NotasLidas&& feitas)
{
    if (feitas.empty())
        return;
    {
        // One part for each worker, so they free the notes together.
        std::lock_guard trava(mutex_);
        const size_t partes = std::max<size_t>(1, trabalhadores_.size());
        // Rounded up: 10 notes among 3 workers go as 4, 4 and 2.
        const size_t tamanho = (feitas.size() + partes - 1) / partes;
        for (size_t de = 0; de < feitas.size(); de += tamanho) {
            const size_t ate = std::min(feitas.size(), de + tamanho);
            devolvidas_.emplace_back(std::make_move_iterator(feitas.begin() + de),
                                     std::make_move_iterator(feitas.begin() + ate));
        }
    }
    feitas.clear();
    trabalho_.notify_all();
}
