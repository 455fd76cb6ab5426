/*
 * Checks that a window or a set of tables exists before a command goes on; success is silent,
 * while failure shows one message box and gives nullptr or false, so the caller needs no message
 * of its own.
 */
#include "JanelaDisponivel.h"

#include "Mensagens.h"
#include "QuadroPrincipal.h"
#include "RegistroJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExisteTabela.h"

void AvisaFuncaoIndisponivel()
{
    Mensagem(QStringLiteral("Esta função não está disponível nesta versão."), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
}

QWidget* CriaJanelaDisponivel(const QString& nome)
{
    if (QWidget* janela = CriaJanela(nome, QuadroPrincipal::atual()))
        return janela;
    AvisaFuncaoIndisponivel();
    return nullptr;
}

bool TabelasDisponiveis(QSqlDatabase db, const QStringList& tabelas)
{
    try {
        // The first missing table ends the loop, so several missing ones still give one box.
        for (const QString& tabela : tabelas)
            if (!ExisteTabela(db, tabela)) {
                AvisaFuncaoIndisponivel();
                return false;
            }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return false;
    }
    return true;
}
