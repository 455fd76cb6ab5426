#include "RecuperacaoLancador.h"

#include "core/backup/AberturaBanco.h"
#include "core/backup/RecuperaBanco.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/Mensagens.h"

namespace launcher {

void AbreBancoDoLancador()
{
    try {
        AbreBancoDadosPerguntando(QStringLiteral("Quillon"));
        return;
    } catch (const ErroBancoDanificado& e) {
        // Nothing of a file whose start is gone can be read: its box names the last good copy.
        if (DanoNoCabecalhoSQLite(ParametrosConfigRede().arquivo) == DanoNoInicio) {
            Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                     QStringLiteral("Quillon"));
            return;
        }
        if (Mensagem(e.descricao() +
                         QStringLiteral("\n\nDeseja recuperar agora o que ainda pode ser lido do "
                                        "banco de dados? O arquivo danificado será guardado ao "
                                        "lado do novo."),
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     QStringLiteral("Quillon")) != RespostaMensagem::Sim)
            return;
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Quillon"));
        return;
    }
    try {
        const ResultadoRecuperacao r = RecuperaBancoDanificado();
        MensagemComDetalhes(TextoRecuperacao(r), DetalhesRecuperacao(r), BotoesMensagem::Ok,
                            IconeMensagem::Informacao, QStringLiteral("Quillon"));
    } catch (const ErroBackup& e) {
        Mensagem(QStringLiteral("Não foi possível recuperar o banco de dados.\n") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Quillon"));
    }
}

} // namespace launcher
