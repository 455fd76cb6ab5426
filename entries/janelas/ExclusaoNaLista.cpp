#include "ExclusaoNaLista.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Exercicio.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

bool ExcluiLancamentoDaLista(QTreeWidget* lista)
{
    const qint64 codigo = CodigoSelecionadoNaLista(lista);
    if (!codigo) {
        lista->setFocus();
        return false;
    }
    if (Mensagem(u"Confirma a exclusão deste lançamento?"_s, BotoesMensagem::SimNao,
                 IconeMensagem::Pergunta, u"Confirmação"_s) != RespostaMensagem::Sim) {
        lista->setFocus();
        return false;
    }
    try {
        if (!AvisaExercicio(VerificaExercicioLancamento(ConexaoBanco, CodEmpresaAtual, codigo)))
            return false;
        ExcluiLancamento(ConexaoBanco, CodEmpresaAtual, codigo);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"O lançamento não foi excluído."_s, e.descricao());
        return false;
    }
    delete lista->currentItem();
    if (QTreeWidgetItem* atual = lista->currentItem())
        atual->setSelected(true);
    lista->setFocus();
    return true;
}
