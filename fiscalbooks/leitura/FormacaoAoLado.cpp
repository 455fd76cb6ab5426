/*
 * Copies rows into blocks on the calling thread and forms them on a second one, with a bounded
 * queue between them. le fills blocks and entrega queues them, waiting when the queue is full;
 * formaTudo takes them in order and runs each read's function. The mutex guards the queue, the
 * counters, the stop flag and the error, and one condition variable announces every change. Call
 * espera before using what the forming functions wrote.
 */
#include "FormacaoAoLado.h"

#include "core/banco/LeituraDireta.h"

#include <cmath>

namespace {

// Rows handed over at once, and blocks waiting at most: the copies a read holds stay bounded
// when the forming falls behind.
constexpr int LinhasPorBloco = 1024;
// With 1024 rows a block, at most 32768 rows wait in the queue, besides the block being filled and
// the one being formed.
constexpr size_t MaisBlocos = 32;

} // namespace

QByteArrayView LinhaCopiada::bytes(int c) const
{
    const Celula& v = celula(c);
    if (v.nula)
        return {};
    return {bytes_ + v.texto.inicio, qsizetype(v.texto.tamanho)};
}

QString LinhaCopiada::texto(int c) const
{
    const QByteArrayView v = bytes(c);
    return v.isNull() ? QString() : QString::fromUtf8(v);
}

QDate LinhaCopiada::data(int c) const
{
    const Celula& v = celula(c);
    return v.nula ? QDate() : QDate::fromJulianDay(v.inteiro);
}

// The thread starts here and uses the other members at once; forma_ is declared last so that they
// are all constructed before it.
FormacaoAoLado::FormacaoAoLado() : forma_(&FormacaoAoLado::formaTudo, this) {}

FormacaoAoLado::~FormacaoAoLado()
{
    {
        // The flag changes under the lock so that the forming thread cannot miss it between its
        // test and its wait. A block already taken is still formed to its end before the join
        // returns.
        const std::lock_guard trava(mutex_);
        encerrar_ = true;
        fila_.clear();
    }
    mudou_.notify_all();
    forma_.join();
}

void FormacaoAoLado::le(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                        std::vector<TipoColuna> tipos, Forma forma, const Forma& aqui)
{
    // A deque keeps its elements in place when it grows at the end, so blocks of earlier reads
    // still point to their functions.
    const Forma* daLeitura = &formas_.emplace_back(std::move(forma));
    const int colunas = int(tipos.size());
    const auto novo = [&] {
        Bloco b;
        b.forma = daLeitura;
        b.colunas = colunas;
        b.celulas.reserve(size_t(LinhasPorBloco) * size_t(colunas));
        b.bytes.reserve(size_t(LinhasPorBloco) * 16);
        return b;
    };
    Bloco bloco = novo();
    LinhaCopiada vista;
    PercorreLeitura(db, sql, valores, [&](const LinhaLida& q) {
        const size_t primeira = bloco.celulas.size();
        // New cells start as zero and not NULL, which is what the types that never set nula rely
        // on.
        bloco.celulas.resize(primeira + size_t(colunas));
        LinhaCopiada::Celula* v = bloco.celulas.data() + primeira;
        for (int c = 0; c < colunas; ++c, ++v) {
            switch (tipos[size_t(c)]) {
            case TipoColuna::InteiroOuNulo:
                v->nula = q.nula(c);
                // A NULL also takes its number from the read, as the plain type does.
                [[fallthrough]];
            case TipoColuna::Inteiro:
                v->inteiro = q.inteiro(c);
                break;
            case TipoColuna::RealOuNulo: {
                // One look at the column: NaN is how a NULL reads.
                const double r = q.realOuNan(c);
                v->nula = std::isnan(r);
                v->real = v->nula ? 0 : r;
                break;
            }
            case TipoColuna::Real:
                v->real = q.real(c);
                break;
            case TipoColuna::Texto: {
                const QByteArrayView t = q.bytes(c);
                v->nula = t.isNull();
                // An offset, not a pointer: appending later texts may move the block's bytes.
                v->texto = {qint32(bloco.bytes.size()), qint32(t.size())};
                bloco.bytes.append(t.data(), size_t(t.size()));
                break;
            }
            case TipoColuna::Nula:
                v->nula = true;
                break;
            case TipoColuna::Data: {
                const QDate d = q.data(c);
                v->nula = !d.isValid();
                v->inteiro = d.toJulianDay();
                break;
            }
            }
        }
        // The view is set again for each row, since the bytes may have moved while this row was
        // copied.
        if (aqui) {
            vista.celulas_ = bloco.celulas.data() + primeira;
            vista.bytes_ = bloco.bytes.data();
            aqui(vista);
        }
        if (bloco.celulas.size() >= size_t(LinhasPorBloco) * size_t(colunas)) {
            entrega(std::move(bloco));
            bloco = novo();
        }
    });
    // The last block is usually partly filled; a read without rows hands over nothing.
    if (!bloco.celulas.empty())
        entrega(std::move(bloco));
}

void FormacaoAoLado::espera()
{
    std::unique_lock trava(mutex_);
    // Compares counts instead of testing for an empty queue, because a block already taken from it
    // may still be forming.
    mudou_.wait(trava, [this] { return formados_ == entregues_; });
    // The error is cleared as it is thrown, so blocks handed over afterwards are formed again.
    if (erro_)
        std::rethrow_exception(std::exchange(erro_, nullptr));
}

void FormacaoAoLado::entrega(Bloco&& bloco)
{
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return fila_.size() < MaisBlocos; });
        fila_.push_back(std::move(bloco));
        ++entregues_;
    }
    mudou_.notify_all();
}

void FormacaoAoLado::formaTudo()
{
    for (;;) {
        Bloco bloco;
        bool falhou = false;
        {
            std::unique_lock trava(mutex_);
            mudou_.wait(trava, [this] { return encerrar_ || !fila_.empty(); });
            if (encerrar_)
                return;
            bloco = std::move(fila_.front());
            fila_.pop_front();
            // After an error, blocks are still taken and counted but not formed: otherwise entrega
            // would block on a full queue and espera would never see the counts meet.
            falhou = bool(erro_);
        }
        // Wakes a reader waiting for room before the forming starts, so both threads work at once.
        mudou_.notify_all();
        if (!falhou)
            try {
                LinhaCopiada vista;
                vista.bytes_ = bloco.bytes.data();
                for (size_t i = 0; i < bloco.celulas.size(); i += size_t(bloco.colunas)) {
                    vista.celulas_ = bloco.celulas.data() + i;
                    (*bloco.forma)(vista);
                }
            } catch (...) {
                const std::lock_guard trava(mutex_);
                erro_ = std::current_exception();
            }
        {
            const std::lock_guard trava(mutex_);
            ++formados_;
        }
        mudou_.notify_all();
    }
}
