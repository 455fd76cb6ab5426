#include "interface/AplicacaoProtegida.h"

#include "banco/ErroBanco.h"
#include "interface/SemFalhaBanco.h"

bool AplicacaoProtegida::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const ErroBanco& e) {
        MostraFalhaBanco(e);
        return true;
    }
}
