#pragma once

#include "ErroBanco.h"

#include <QString>

// The open of the embedded database file told in the user's words: every refusal names the file
// and why (a folder in its place, no rights to the file or to its folder, a lock held by another
// program, a folder missing), the engine's text only after that; and a missing or empty file of a
// data folder that has held the user's work is never made anew without the user's choice.

// Why the file cannot be opened as the system answers for it (a missing folder, a folder in the
// file's place, no rights to read and write the file, or to write in its folder), to follow a
// colon; empty when nothing stands in the way.
QString ImpedimentoDoArquivo(const QString& arquivo);

// The refusal of the file: "Não foi possível abrir o banco de dados <file>: <why>." with the
// engine's text, when there is one, after it.
QString TextoAberturaRecusada(const QString& arquivo, const QString& motivo,
                              const QString& erroMotor = {});

// Whether the engine's text says that another connection holds the file (SQLite's
// "database is locked").
bool MotorDizBloqueado(const QString& erroMotor);

// A missing or empty database file of this data folder while the folder has held the user's
// work: a daily copy in its Backup folder (UltimaCopiaDiaria), or a company other than the model
// one named last in quillon.ini. The text names the file and the newest copy; copia() is that
// copy, empty when there is none.
class ErroBancoAusente : public ErroBanco {
public:
    ErroBancoAusente(const QString& descricao, const QString& arquivo, const QString& copia)
        : ErroBanco(descricao), arquivo_(arquivo), copia_(copia)
    {
    }
    const QString& arquivo() const { return arquivo_; }
    const QString& copia() const { return copia_; }

private:
    QString arquivo_;
    QString copia_;
};

// Throws ErroBancoAusente when arquivo is this data folder's database, missing or empty, the folder
// has held the user's work and the user has not chosen a new database for it (AceitaBancoNovo).
// A new installation (no copies, no company named) makes its file without a question.
void ExigeBancoDaPasta(const QString& arquivo);

// The user's choice of a new, empty database in place of the missing or empty file: the next
// open makes it.
void AceitaBancoNovo(const QString& arquivo);
