/*
 * Turns a list of checks into one yes or no for the window, reporting a refusal or a failed read
 * itself.
 */
#include "ConferenciaLancamento.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"

#include <QWidget>

bool LancamentoConferido(QWidget* janela, const std::function<QList<Verificacao>()>& verificacoes,
                         const QString& falha)
{
    try {
        // The list is built inside the try, so a read failing there is caught too.
        const std::optional<Verificacao> recusa = PrimeiraRecusa(verificacoes());
        if (!recusa)
            return true;
        MostraRecusa(*recusa);
        if (QWidget* w =
                recusa->foco.isEmpty() ? nullptr : janela->findChild<QWidget*>(recusa->foco))
            w->setFocus();
    } catch (const ErroBanco& erro) {
        AvisaFalha(falha, erro.descricao());
    }
    return false;
}
