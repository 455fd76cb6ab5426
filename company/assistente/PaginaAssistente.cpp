/*
 * Ties a wizard page to the wizard that holds it. A page keeps only its caption and a pointer to
 * the wizard, and both its navigation buttons and its access to the draft go through that pointer.
 * So defineAssistente() must run before a button is clicked or rascunho() is called.
 */
#include "PaginaAssistente.h"

#include "AssistenteNovaEmpresa.h"
#include "company/comum/Campos.h"
#include "core/interface/Mensagens.h"

#include <QPushButton>

PaginaAssistente::PaginaAssistente(const QString& nome, const QString& legenda) : legenda_(legenda)
{
    setObjectName(nome);
}

bool PaginaAssistente::aoFecharJanela()
{
    return ConfirmaFechamentoAssistente();
}

RascunhoNovaEmpresa& PaginaAssistente::rascunho() const
{
    return assistente_->rascunho;
}

QPushButton* PaginaAssistente::botao(const QString& nome, const QString& texto, int botaoAssistente)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    // The pointer is read at the click, not here, so a page's constructor may make its buttons
    // before the wizard is set.
    connect(b, &QPushButton::clicked, this,
            [this, botaoAssistente] { assistente_->vai(BotaoAssistente(botaoAssistente)); });
    return b;
}

bool ConfirmaFechamentoAssistente()
{
    return Mensagem(QStringLiteral("Você solicitou o fechamento do assistente de cadastramento de "
                                   "empresa.\rSe confirmar o fechamento, os dados não salvos "
                                   "serão perdidos.\rConfirma o fechamento deste assistente?\r"),
                    BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                    QStringLiteral("Confirmação")) == RespostaMensagem::Sim;
}

bool TelefoneSoDigitos(Programa programa)
{
    return programa == Programa::Brevant;
}
