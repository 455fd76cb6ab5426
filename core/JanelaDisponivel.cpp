/*
 * Asks CriaJanela for the named window and, when it gives none, tells the user and hands null to
 * the caller.
 */
#include "JanelaDisponivel.h"

#include "Mensagens.h"
#include "QuadroPrincipal.h"
#include "RegistroJanelas.h"

QWidget* CriaJanelaDisponivel(const QString& nome)
{
    if (QWidget* janela = CriaJanela(nome, QuadroPrincipal::atual()))
        return janela;
    Mensagem(QStringLiteral("Esta função não está disponível nesta versão."), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
    return nullptr;
}
