#include "AplicacaoProtegida.h"

#include "SemFalhaBanco.h"
#include "core/banco/ErroBanco.h"

bool AplicacaoProtegida::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const ErroBanco& e) {
        MostraFalhaBanco(e);
        return true;
    }
}
