/*
 * Turns an ErroBanco thrown by a step into a message and a false result.
 */
#include "SemFalhaBanco.h"

#include "Mensagens.h"
#include "core/banco/ErroBanco.h"

void MostraFalhaBanco(const ErroBanco& erro)
{
    Mensagem(erro.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}

bool SemFalhaBanco(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const ErroBanco& e) {
        // Only ErroBanco stops here; other exceptions reach the caller.
        MostraFalhaBanco(e);
        return false;
    }
}
