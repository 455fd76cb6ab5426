#pragma once

#include <QLockFile>
#include <QString>

// The restore of a copy of the embedded database swaps the file in under a lock file beside it
// ("quillon.db.troca"): taken before the restore makes sure that no other program has the file
// open, held until it has opened the new file. A program that opens the file meanwhile is
// refused with TextoRestauracaoEmAndamento (AbreConexao) and never meets a file being replaced:
// it took its own lock file in the data folder before it looked (InstanciaUnica), so a restore
// that takes the lock after that look finds it running and refuses. The process that holds the
// lock opens the file as usual.
class TrocaArquivoBanco {
public:
    explicit TrocaArquivoBanco(const QString& arquivo);
    ~TrocaArquivoBanco();
    TrocaArquivoBanco(const TrocaArquivoBanco&) = delete;
    TrocaArquivoBanco& operator=(const TrocaArquivoBanco&) = delete;
    // False when another process swaps the file in (another restore).
    bool obtida() const { return obtida_; }

private:
    QString arquivo_;
    QLockFile trava_;
    bool obtida_;
};

// Whether a process other than this one swaps the file in now.
bool ArquivoBancoEmTroca(const QString& arquivo);

// That a restore is under way and to open the program again once it ends.
QString TextoRestauracaoEmAndamento();
