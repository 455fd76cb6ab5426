#pragma once

#include "core/banco/ErroBanco.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

struct RegistroGravado;

// Steps the product, unit and person registers share.

// Runs a lookup on ConexaoBanco and returns the code chosen, or the empty text (cancelled, or a
// failure that was reported).
QString BuscaCadastro(const QString& campos, const QString& filtro, const QVariantList& valores,
                      const QString& ordem, const QString& tabela, const QString& titulo,
                      qint32 tipo);

// The code "Novo" shows: the next one over the whole table (the save allocates its own).
QString ProximoCodigoCadastro(const QString& campo, const QString& tabela);

// A failed statement, named to the user.
void AvisaFalhaCadastro(const ErroBanco& e);

void AvisaCamposChave();
// "Registro salvo com sucesso." or "Registro atualizado com sucesso.".
void AvisaGravacao(const RegistroGravado& r);
// The question before a removal; true for Yes.
bool ConfirmaExclusao();

// A read of a register's record; a failure is reported and reads as no record.
template <class Leitura> auto LeCadastro(Leitura leitura) -> decltype(leitura())
{
    try {
        return leitura();
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return std::nullopt;
    }
}

// The removal of the record shown, after the question: Tervano disables it; the other programs
// delete it unless rows still point to it (exclui answers false then). True when it is gone;
// a refusal or a failure is reported.
bool RemoveCadastro(const std::function<void()>& desativa, const std::function<bool()>& exclui);
