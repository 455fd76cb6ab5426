#include "MensagensPlano.h"

#include "core/interface/Mensagens.h"

void MensagemContaInexistente()
{
    Mensagem(QStringLiteral("Esta conta não existe mais no plano de contas. Ela pode ter sido "
                            "excluída por outro usuário."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

void MensagemExclusao(MotivoExclusao motivo)
{
    switch (motivo) {
    case MotivoExclusao::Permitida:
        return;
    case MotivoExclusao::Inexistente:
        MensagemContaInexistente();
        return;
    case MotivoExclusao::BlocoPadrao:
        Mensagem(QStringLiteral("Não é possível excluir contas padrão deste bloco."),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso!"));
        return;
    case MotivoExclusao::CaixaGeral:
        Mensagem(QStringLiteral("Não é possível excluir a conta CAIXA GERAL."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Aviso!"));
        return;
    case MotivoExclusao::GrupoComContas:
        Mensagem(QStringLiteral("Por favor, exclua todas as contas deste sub-nível antes."));
        return;
    case MotivoExclusao::GrupoPadrao:
        Mensagem(QStringLiteral("Esta conta não pode ser excluída."));
        return;
    case MotivoExclusao::ComLancamentos:
        Mensagem(QStringLiteral("Não é possível excluir uma conta onde já foram feitos "
                                "lançamentos por alguma de suas empresas.\r"),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        return;
    }
}

bool PerguntaCriaNivel(const NiveisConta& n)
{
    return Mensagem(QStringLiteral("O nível %1.%2.%3.%4.0 onde se encontra a conta que deseja "
                                   "copiar não existe na outra empresa. Deseja criar este nível?")
                        .arg(n[0])
                        .arg(n[1])
                        .arg(n[2])
                        .arg(n[3]),
                    BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                    QStringLiteral("Confirmação")) == RespostaMensagem::Sim;
}

void MensagemNivel3Ausente(const NiveisConta& n)
{
    Mensagem(QStringLiteral("O nível %1.%2.%3.0.0 não existe no plano de contas de destino. A "
                            "conta não foi copiada.")
                 .arg(n[0])
                 .arg(n[1])
                 .arg(n[2]),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}
