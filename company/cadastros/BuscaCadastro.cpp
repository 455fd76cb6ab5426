/*
 * Wraps the database steps the registers share, so that a failure ends in a message and a plain
 * result instead of an exception. Lookups and new codes answer with an empty text on failure, and
 * RemoveCadastro answers false. The chosen code travels through the global CodigoSelecionado,
 * which the lookup window fills and BuscaCadastro returns.
 */
#include "BuscaCadastro.h"

#include "BarraCadastro.h"
#include "RegistrosCadastro.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QFrame>

namespace {

const QString Aviso = QStringLiteral("Aviso");

} // namespace

QString BuscaCadastro(const QString& campos, const QString& filtro, const QVariantList& valores,
                      const QString& ordem, const QString& tabela, const QString& titulo,
                      qint32 tipo)
{
    try {
        CarregaBuscaGenerica(ConexaoBanco, campos, filtro, ordem, tabela, titulo, tipo, valores);
    } catch (const ErroBanco& e) {
        // The global may still hold the choice of an earlier lookup; uncleared, a failed search
        // would return that old code as if just chosen.
        CodigoSelecionado.clear();
        AvisaFalhaCadastro(e);
    }
    return CodigoSelecionado;
}

QString ProximoCodigoCadastro(const QString& campo, const QString& tabela)
{
    try {
        return QString::number(ProximoCodigo(ConexaoBanco, campo, tabela, QString()));
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return QString();
    }
}

void AvisaFalhaCadastro(const ErroBanco& e)
{
    Mensagem(QStringLiteral("Não foi possível concluir a operação no banco de dados:\n") +
                 e.descricao(),
             BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

void AvisaCamposChave()
{
    Mensagem(QStringLiteral("Os campos chave devem ser informados."), BotoesMensagem::Ok,
             IconeMensagem::Exclamacao, Aviso);
}

void AvisaGravacao(const RegistroGravado& r)
{
    Mensagem(r.atualizado ? QStringLiteral("Registro atualizado com sucesso.")
                          : QStringLiteral("Registro salvo com sucesso."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
}

bool ConfirmaExclusao()
{
    // Any answer other than Yes, such as closing the message, counts as a refusal.
    return Mensagem(QStringLiteral("Tem certeza que deseja excluir o registro?"),
                    BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                    QStringLiteral("Livros Fiscais")) == RespostaMensagem::Sim;
}

// False covers three cases: the user declined, rows still use the record, or the statement failed.
// The caller should then keep the record on show.
bool RemoveCadastro(const std::function<void()>& desativa, const std::function<bool()>& exclui)
{
    if (!ConfirmaExclusao())
        return false;
    try {
        // Disabling gives no "in use" answer: under Tervano, a failure reaches the user through
        // the exception alone.
        if (ProgramaAtual() == Programa::Tervano) {
            desativa();
        } else if (!exclui()) {
            AvisaRegistroEmUso();
            return false;
        }
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return false;
    }
    return true;
}
