#include "interface/SemFalhaBanco.h"

#include "banco/ErroBanco.h"
#include "interface/Mensagens.h"

bool SemFalhaBanco(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return false;
    }
}
