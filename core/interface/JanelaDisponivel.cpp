#include "interface/JanelaDisponivel.h"

#include "interface/Mensagens.h"
#include "interface/QuadroPrincipal.h"
#include "interface/RegistroJanelas.h"

QWidget* CriaJanelaDisponivel(const QString& nome)
{
    if (QWidget* janela = CriaJanela(nome, QuadroPrincipal::atual()))
        return janela;
    Mensagem(QStringLiteral("Esta função não está disponível nesta versão."), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
    return nullptr;
}
