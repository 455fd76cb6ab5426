#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How a column of a read is copied out of the engine's row: a number alone (a NULL copied as
// 0, which is all its readers ask of it) or with whether it is NULL, a text with its NULL, a
// date; or a column the read always gives as NULL, copied without a look.
enum class TipoColuna : char { Inteiro, InteiroOuNulo, Real, RealOuNulo, Texto, Data, Nula };

// A row of a read copied out of the engine's buffers: the columns as LinhaLida answered them
// (nula() is false for a number copied alone).
class LinhaCopiada {
public:
    // Each as the column's type was copied.
    bool nula(int c) const { return celula(c).nula; }
    qint64 inteiro(int c) const { return celula(c).inteiro; }
    double real(int c) const { return celula(c).real; }
    // The text's bytes, valid while the row is handed over (a null view for NULL).
    QByteArrayView bytes(int c) const;
    QString texto(int c) const;
    QDate data(int c) const;

    struct Celula {
        union {
            qint64 inteiro = 0; // an integer, or a date's Julian day
            double real;
            struct {
                qint32 inicio, tamanho; // a text's place in its block's bytes
            } texto;
        };
        bool nula = false;
    };

private:
    friend class FormacaoAoLado;
    const Celula& celula(int c) const { return celulas_[c]; }
    const Celula* celulas_ = nullptr;
    const char* bytes_ = nullptr;
};

// The rows of a book's reads formed on a second thread while the engine steps the next ones on
// the calling thread, which holds the connection: each row's columns are copied out as they
// come and handed, in the order read, to the read's forming function on the forming thread. The
// reads run one after the other on the one connection, so they keep its snapshot.
class FormacaoAoLado {
public:
    using Forma = std::function<void(const LinhaCopiada&)>;
    FormacaoAoLado();
    // Stops the forming thread: rows still waiting are dropped (a read that failed).
    ~FormacaoAoLado();
    FormacaoAoLado(const FormacaoAoLado&) = delete;
    FormacaoAoLado& operator=(const FormacaoAoLado&) = delete;

    // Runs the read (as PercorreLeitura takes it) on the calling thread, its columns copied as
    // `tipos` names them; `forma` takes each row on the forming thread and `aqui`, when given,
    // on the calling thread as it is copied (what the next read needs of it).
    void le(QSqlDatabase db, const QString& sql, const QVariantList& valores,
            std::vector<TipoColuna> tipos, Forma forma, const Forma& aqui = {});
    // Returns once every row handed over is formed; rethrows what a forming function threw.
    void espera();

private:
    struct Bloco {
        const Forma* forma = nullptr;
        int colunas = 0;
        std::vector<LinhaCopiada::Celula> celulas;
        std::string bytes;
    };
    void entrega(Bloco&& bloco);
    void formaTudo();

    std::deque<Forma> formas_; // each read's, where its blocks point
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<Bloco> fila_;
    bool encerrar_ = false;
    qint64 entregues_ = 0, formados_ = 0;
    std::exception_ptr erro_;
    std::thread forma_;
};
