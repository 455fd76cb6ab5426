#include "interface/AplicacaoProtegida.h"

#include "banco/ErroBanco.h"
#include "interface/Mensagens.h"

bool AplicacaoProtegida::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return true;
    }
}
