/*
 * Takes the files in order: reads one, runs the first checks, asks for its complement if the
 * variant wants one per note, then hands it to ImportaServico. One CadastrosLote serves the whole
 * batch. Refusals and import results alike go through `conta`, which tallies them and decides
 * whether the loop continues.
 */
#include "LoteServico.h"

#include "ImportaServico.h"
#include "core/programa/EstadoPrograma.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/LeitorNFSe.h"

using namespace Qt::StringLiterals;

ResumoLote ImportaLoteServico(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                              const EventosLote& eventos)
{
    ResumoLote resumo;
    CadastrosLote cadastros(ctx.db, ctx.empresa, CodEstabelecimentoAtual);
    const auto conta = [&](const ArquivoLote& arquivo, const ResultadoImportacao& r) {
        ContaResultado(resumo, eventos, arquivo, r);
        // Overwriting is enough, since the loop stops once this turns true.
        resumo.interrompido = r.desfecho == DesfechoNota::EncerraLote;
    };
    for (int i = 0; i < arquivos.size() && !resumo.interrompido; ++i) {
        const ArquivoLote& arquivo = arquivos[i];
        LeituraNota leitura = LeArquivoNFSe(arquivo.caminho);
        if (!leitura.lida()) {
            conta(arquivo, Recusa(u"A nota "_s + arquivo.nome + u": "_s + leitura.mensagem,
                                  leitura.mensagem));
        } else if (auto r = VerificaServico(ctx, cadastros, leitura.nota, arquivo.nome,
                                            EtapaServico::AntesDoComplemento)) {
            // Refused here, a note never prompts for its complement.
            conta(arquivo, *r);
        } else {
            // A copy per note keeps one note's choices out of the next.
            ContextoImportacao daNota = ctx;
            if (ctx.variante->complementoPorNota) {
                const std::optional<EscolhasComplemento> escolhas =
                    eventos.complementoDaNota(leitura.nota, arquivo);
                // Leaves without `conta`, so this file is not tallied.
                if (!escolhas) {
                    resumo.interrompido = true;
                    break;
                }
                daNota.escolhas = *escolhas;
                // Must precede ImportaServico, which receives the note with the chosen date.
                leitura.nota.dSaiEnt = escolhas->data;
            }
            conta(arquivo, ImportaServico(daNota, cadastros, leitura.nota, arquivo.nome));
        }
        if (!resumo.interrompido && eventos.progresso &&
            !eventos.progresso(i + 1, int(arquivos.size())))
            break;
    }
    return resumo;
}
