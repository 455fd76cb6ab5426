/*
 * Takes one yearly book from the request to the saved file. The line is built in memory first, and
 * a notice or a data failure ends the run there, so the save dialog opens only for content that
 * can be written. The company name is read last, as it serves only the proposed file name.
 */
#include "EntregaLivroAnual.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"

using namespace Qt::StringLiterals;

bool EntregaLivroAnual(LivroAnual livro, const QString& ano, const QString& numeroLivro)
{
    const PerfilLivrosAnuais perfil = PerfilLivrosAnuaisDoPrograma(ProgramaAtual());
    try {
        const ResultadoLivroAnual r =
            GeraLivroAnual(ConexaoBanco, {CodEmpresaAtual, livro, ano, numeroLivro, perfil});
        if (!r.aviso.isEmpty()) {
            Mensagem(r.aviso, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
            return false;
        }
        if (r.arquivo.temFalhas()) {
            // The empty path is never opened: with failures present, EntregaDeclaracao shows them
            // and returns before it writes.
            EntregaDeclaracao(r.arquivo, {});
            return false;
        }
        const QString empresa =
            ValorSQL(ConexaoBanco, u"SELECT nome_empresa FROM empresas WHERE codigo_empresa = ?"_s,
                     {CodEmpresaAtual})
                .toString();
        const QString caminho =
            PedeCaminhoDeclaracao(NomeArquivoLivroAnual(livro, empresa, perfil));
        // A cancelled dialog ends without a message; a failed write has already been shown by
        // EntregaDeclaracao.
        if (caminho.isEmpty() || !EntregaDeclaracao(r.arquivo, caminho))
            return false;
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return false;
    }
    Mensagem(u"Arquivo gerado com sucesso!"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
             u"Aviso"_s);
    return true;
}
