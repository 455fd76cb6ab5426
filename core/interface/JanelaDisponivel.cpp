#include "interface/JanelaDisponivel.h"

#include "banco/ErroBanco.h"
#include "banco/ExisteTabela.h"
#include "interface/Mensagens.h"
#include "interface/QuadroPrincipal.h"
#include "interface/RegistroJanelas.h"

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
