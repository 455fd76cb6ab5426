/*
 * Opens the database and, when its file is missing, leads the user through at most two questions:
 * restore the daily copy, then create an empty database. A "Sim" to the first ends with the result
 * of the restore, without falling through to the second.
 */
#include "AberturaBanco.h"

#include "BackupBanco.h"

#include "core/banco/AberturaArquivo.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/Mensagens.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The user has already agreed, so the confirmation passed on accepts at once, and
// RestauraCopiaBanco either returns true, with the connection open again, or throws.
bool RestauraCopiaDoDia(const QString& copia, const QString& titulo)
{
    try {
        if (!RestauraCopiaBanco(copia, [](bool) { return true; }))
            return false;
        Mensagem(u"A cópia %1 foi restaurada: o banco de dados tem de novo os dados do dia em que "
                 "ela foi feita."_s.arg(QDir::toNativeSeparators(copia)),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, titulo);
        return true;
    } catch (const ErroBackup& e) {
        Mensagem(
            u"Não foi possível restaurar a cópia %1.\n\n"_s.arg(QDir::toNativeSeparators(copia)) +
                e.descricao(),
            BotoesMensagem::Ok, IconeMensagem::Critico, titulo);
        return false;
    }
}

} // namespace

bool AbreBancoDadosPerguntando(const QString& titulo)
{
    try {
        AbreBancoDados();
        return true;
    } catch (const ErroBancoAusente& e) {
        if (!e.copia().isEmpty() &&
            Mensagem(e.descricao() + u"\n\nDeseja restaurar agora a cópia %1?"_s.arg(
                                         QDir::toNativeSeparators(e.copia())),
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     titulo) == RespostaMensagem::Sim)
            return RestauraCopiaDoDia(e.copia(), titulo);
        // The description is added only when no copy was offered; otherwise the first question has
        // already shown it.
        const QString pergunta =
            (e.copia().isEmpty() ? e.descricao() + u"\n\n"_s : QString()) +
            u"Deseja criar um banco de dados novo, vazio, em %1? As empresas e os lançamentos que "
            "esta pasta de dados guardava não estarão nele."_s.arg(
                QDir::toNativeSeparators(e.arquivo()));
        if (Mensagem(pergunta, BotoesMensagem::SimNao, IconeMensagem::Exclamacao, titulo) !=
            RespostaMensagem::Sim)
            return false;
        AceitaBancoNovo(e.arquivo());
    }
    // This open stands outside the try, so a second refusal goes to the caller instead of asking
    // again.
    AbreBancoDados();
    return true;
}
