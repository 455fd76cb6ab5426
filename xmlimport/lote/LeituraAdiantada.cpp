#include "LeituraAdiantada.h"

#include "xmlimport/leitura/LeitorNFe.h"

#include <algorithm>

LeituraAdiantada::LeituraAdiantada(const QStringList& caminhos, int adiante,
                                   std::function<NotaMontada(const NotaXML&)> monta)
    : caminhos_(caminhos), adiante_(std::max(adiante, 1)), monta_(std::move(monta)),
      lidas_(caminhos.size()), erros_(caminhos.size())
{
    // A thread costs more than a parse when a file or two are read.
    const int threads = std::min<int>(
        {3, int(std::max(1u, std::thread::hardware_concurrency())), int(caminhos.size())});
    for (int k = 0; k < threads; ++k)
        trabalhadores_.emplace_back([this] { trabalha(); });
}

LeituraAdiantada::~LeituraAdiantada()
{
    {
        std::lock_guard trava(mutex_);
        encerra_ = true;
    }
    trabalho_.notify_all();
    for (std::thread& t : trabalhadores_)
        t.join();
}

void LeituraAdiantada::trabalha()
{
    std::unique_lock trava(mutex_);
    for (;;) {
        trabalho_.wait(trava, [this] {
            return encerra_ || !devolvidas_.isEmpty() || proxima_ >= caminhos_.size() ||
                   (enchendo_ && proxima_ < tomadas_ + adiante_);
        });
        if (!devolvidas_.isEmpty()) {
            QList<NotaLida> feitas = devolvidas_.takeFirst();
            trava.unlock();
            feitas.clear();
            trava.lock();
            continue;
        }
        if (encerra_ || proxima_ >= caminhos_.size())
            return;
        const int i = proxima_++;
        if (proxima_ >= tomadas_ + adiante_)
            enchendo_ = false;
        trava.unlock();
        // A failure is the taker's, as it would be had it read the file itself.
        std::optional<NotaLida> lida;
        std::exception_ptr erro;
        try {
            lida.emplace(NotaLida{LeArquivoNFe(caminhos_[i]), std::nullopt});
            if (lida->leitura.lida())
                lida->montada = monta_(lida->leitura.nota);
        } catch (...) {
            erro = std::current_exception();
        }
        trava.lock();
        lidas_[i] = std::move(lida);
        erros_[i] = erro;
        if (aguardada_ == i)
            pronta_.notify_one();
    }
}

QList<NotaLida> LeituraAdiantada::toma(int de, int ate)
{
    std::unique_lock trava(mutex_);
    tomadas_ = std::max(tomadas_, ate);
    // Half the files ahead taken: the workers read ahead again, all together.
    if (!enchendo_ && proxima_ <= tomadas_ + adiante_ / 2) {
        enchendo_ = true;
        trabalho_.notify_all();
    }
    QList<NotaLida> lidas;
    for (int i = de; i < ate; ++i) {
        if (!lidas_[i] && !erros_[i]) {
            aguardada_ = i;
            pronta_.wait(trava, [&] { return lidas_[i].has_value() || erros_[i]; });
            aguardada_ = -1;
        }
        if (erros_[i]) {
            if (i == de)
                std::rethrow_exception(erros_[i]);
            break;
        }
        lidas.append(std::move(*lidas_[i]));
        lidas_[i].reset();
    }
    return lidas;
}

void LeituraAdiantada::devolve(QList<NotaLida>&& feitas)
{
    {
        std::lock_guard trava(mutex_);
        devolvidas_.append(std::move(feitas));
    }
    trabalho_.notify_one();
}
