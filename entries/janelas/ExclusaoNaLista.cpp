/*
 * Deletes the selected entry of a list in a fixed order: name it, ask, test its year, delete it in
 * the database, then drop its row. Each step that fails or is refused returns false before the row
 * is touched, so the list keeps showing what is stored.
 */
#include "ExclusaoNaLista.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Exercicio.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The entry the question names, as the user knows it: its date, its accounts and its value.
QString LancamentoNomeado(qint64 codigo)
{
    Recordset rs;
    AbreLancamentoComContas(rs, ConexaoBanco, CodEmpresaAtual, codigo);
    // An entry no longer stored has no name, and the question is then asked without the details.
    if (rs.eof())
        return {};
    return u"%1, débito %2, crédito %3, valor %4"_s.arg(
        TextoData(rs.field(u"lancamento"_s).toDate()), ClassificacaoLida(rs, u"d"_s),
        ClassificacaoLida(rs, u"c"_s), ValorDaLista(rs.field(u"valor"_s).toDouble()));
}

} // namespace

bool ExcluiLancamentoDaLista(QTreeWidget* lista)
{
    const qint64 codigo = CodigoSelecionadoNaLista(lista);
    if (!codigo) {
        lista->setFocus();
        return false;
    }
    QString nomeado;
    try {
        nomeado = LancamentoNomeado(codigo);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o lançamento."_s, e.descricao());
        return false;
    }
    const QString pergunta = u"Confirma a exclusão deste lançamento?"_s;
    if (Mensagem(nomeado.isEmpty() ? pergunta : pergunta + u"\r\r"_s + nomeado + u"."_s,
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                 u"Confirmação"_s) != RespostaMensagem::Sim) {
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
    // Deleting the item takes it out of the tree, which moves its current row to a neighbour;
    // selecting that one lets the next deletion find a code.
    delete lista->currentItem();
    if (QTreeWidgetItem* atual = lista->currentItem())
        atual->setSelected(true);
    lista->setFocus();
    return true;
}
