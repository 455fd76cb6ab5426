/*
 * Sorts a batch's files, before the complement is asked, into those refused, those left to import
 * and the one that ends the batch. LeAntesDoComplemento takes the files in blocks, checks each
 * block, and then settles what only the whole list can tell: notes cancelled by another file, and
 * refusals that stand after the end. The other functions work from its LeituraPrevia, whose
 * refusals name files by their place in the list it was given, so they need that same list.
 */
#include "RecusasPrevias.h"

#include "LeituraAdiantada.h"
#include "core/programa/EstadoPrograma.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/LeitorNFSe.h"
#include "xmlimport/servico/ImportaServico.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The files a message of nothing to import lists by name.
constexpr int ArquivosNoAviso = 15;

// A note left to import widens the span of the emission dates the complement shows.
void IncluiEmissao(LeituraPrevia& previa, const QDate& emissao)
{
    // A note without a valid date leaves the span alone. The first valid date sets both ends: 10,
    // then 5, then 20 March gives 5 to 20 March.
    if (!emissao.isValid())
        return;
    if (!previa.primeiraEmissao.isValid() || emissao < previa.primeiraEmissao)
        previa.primeiraEmissao = emissao;
    if (!previa.ultimaEmissao.isValid() || emissao > previa.ultimaEmissao)
        previa.ultimaEmissao = emissao;
}

// Service notes are checked as the batch imports them; a batch that asks the complement once
// reads them first for the emission dates of those its first checks leave.
std::optional<LeituraPrevia> EmissoesDosServicos(const ContextoImportacao& ctx,
                                                 const QList<ArquivoLote>& arquivos,
                                                 const std::function<bool(int, int)>& progresso)
{
    LeituraPrevia previa;
    // An empty reading, not nullopt: nullopt tells the caller that the batch was cancelled.
    if (ctx.variante->complementoPorNota)
        return previa;
    CadastrosLote cadastros(ctx.db, ctx.empresa, CodEstabelecimentoAtual);
    const int total = int(arquivos.size());
    for (int i = 0; i < total; ++i) {
        // A note that is unread or refused here only keeps its date out of the span. No refusal is
        // recorded, so the batch meets the file again and gives its row.
        const LeituraNota l = LeArquivoNFSe(arquivos[i].caminho);
        if (l.lida() && !VerificaServico(ctx, cadastros, l.nota, arquivos[i].nome,
                                         EtapaServico::AntesDoComplemento))
            IncluiEmissao(previa, l.nota.dEmi);
        if (progresso && !progresso(i + 1, total))
            return std::nullopt;
    }
    return previa;
}

} // namespace

std::optional<LeituraPrevia> LeAntesDoComplemento(const ContextoImportacao& ctx,
                                                  const QList<ArquivoLote>& arquivos,
                                                  const std::function<bool(int, int)>& progresso)
{
    const VarianteImportacao& v = *ctx.variante;
    if (v.servico)
        return EmissoesDosServicos(ctx, arquivos, progresso);
    LeituraPrevia previa;
    const int total = int(arquivos.size());
    QStringList caminhos;
    for (const ArquivoLote& a : arquivos)
        caminhos << a.caminho;
    // No preparation is passed, as it would need the complement's choices: the workers only read
    // and parse, at most one block ahead.
    LeituraAdiantada lidas(caminhos, NotasPorTransacao, {});
    CadastrosLote cadastros(ctx.db, ctx.empresa, CodEstabelecimentoAtual);
    // The cancellations other files carry are matched once every file was looked at.
    ContextoImportacao semCanceladas = ctx;
    // Cleared in a copy, so that the checks below judge each note apart from the cancellations ctx
    // already holds.
    semCanceladas.canceladas.clear();
    struct Aceita {
        int indice;
        QString chave, nNF;
        QDate emissao;
    };
    // Holds copies of the few fields needed after the loop, since each block is given back, or its
    // readings moved out, before then.
    QList<Aceita> aceitas;
    for (int i = 0; i < total && !previa.encerramento;) {
        NotasLidas bloco;
        try {
            bloco = lidas.toma(i, std::min(i + NotasPorTransacao, total));
        } catch (...) {
            break; // a file that cannot be read is the batch's to refuse, with its row
        }
        // Without files i would not advance and the loop would not end.
        if (bloco.empty())
            break;
        QList<NotaParaImportar> notas;
        QList<int> indices;
        for (size_t k = 0; k < bloco.size(); ++k) {
            const int indice = i + int(k);
            const LeituraNota& l = bloco[k]->leitura;
            if (l.situacao == SituacaoLeitura::Inutilizacao) {
                ResultadoImportacao r;
                r.desfecho = DesfechoNota::EncerraLote;
                r.avisos << AvisoNota{l.mensagem};
                r.limpaCaminho = true;
                // The break leaves only this block's loop: the notes before this file are still
                // checked below, and one of them may end the batch earlier.
                previa.encerramento = RecusaPrevia{indice, r};
                break;
            }
            if (!l.lida()) {
                // The first file to carry a key's cancellation gives its name. The file itself is
                // refused as well, since it holds no note to import.
                if (TrazCancelamento(l) && !previa.canceladas.contains(l.nota.chave))
                    previa.canceladas.insert(l.nota.chave, arquivos[indice].nome);
                previa.recusas.append(
                    {indice, Recusa(QString(), MensagemDoCancelamento(ctx.db, ctx.empresa, l))});
                continue;
            }
            if (auto r = RecusaSubstituicao(l.nota, v, arquivos[indice].nome)) {
                previa.recusas.append({indice, *r, true});
                continue;
            }
            // Points into bloco, which must stay whole until the results below were used.
            notas.append({&l.nota, arquivos[indice].nome});
            indices << indice;
        }
        // One result for each entry of notas, in its order: resultados[j], notas[j] and indices[j]
        // speak of the same file.
        const QList<std::optional<ResultadoImportacao>> resultados =
            VerificaSemComplemento(semCanceladas, cadastros, notas);
        for (int j = 0; j < resultados.size(); ++j) {
            const std::optional<ResultadoImportacao>& r = resultados[j];
            if (!r) {
                // The fields are copied before the reading is moved out, as notas[j].nota points
                // into it. The file's place in the block is its index less i: with i at 40, file
                // 43 is bloco[3].
                aceitas.append(
                    {indices[j], notas[j].nota->chave, notas[j].nota->nNF, notas[j].nota->dEmi});
                // Kept as read, for the import; a reading holds the note's texts, not its file.
                if (previa.lidas.size() < NotasPorTransacao)
                    previa.lidas.insert(arquivos[indices[j]].caminho,
                                        std::make_shared<const LeituraNota>(
                                            std::move(bloco[size_t(indices[j] - i)]->leitura)));
            } else if (r->desfecho == DesfechoNota::EncerraLote) {
                // The earliest ending wins: a notice at file 8 gives way to a note at file 5 that
                // ends the batch.
                if (!previa.encerramento || previa.encerramento->indice > indices[j])
                    previa.encerramento = RecusaPrevia{indices[j], *r};
            } else
                previa.recusas.append({indices[j], *r});
        }
        // Counted before the block is moved away.
        const int lidasNoBloco = int(bloco.size());
        lidas.devolve(std::move(bloco));
        for (int k = 0; k < lidasNoBloco; ++k)
            if (progresso && !progresso(i + k + 1, total))
                return std::nullopt;
        // Advances by what came, which may be less than was asked: the next call then starts at
        // the file whose reading threw, and throws.
        i += lidasNoBloco;
    }
    // Done after every block, because the cancellation may stand before or after its note in the
    // list.
    for (const Aceita& a : std::as_const(aceitas))
        if (const auto c = previa.canceladas.constFind(a.chave); c != previa.canceladas.cend()) {
            NotaXML n;
            n.nNF = a.nNF;
            previa.recusas.append({a.indice, RecusaCanceladaNoLote(*c, n)});
        }
    // What stands after the file that ends the batch is the batch's: it ends before them.
    if (previa.encerramento) {
        // A block is checked whole, so it may hold refusals past its end: with the end at 5, a
        // refusal at 7 goes and one at 2 stays.
        const int fim = previa.encerramento->indice;
        previa.recusas.removeIf([fim](const RecusaPrevia& r) { return r.indice > fim; });
    }
    // Within a block the reader's refusals were added before those of the checks, and the
    // cancelled notes came last of all.
    std::stable_sort(
        previa.recusas.begin(), previa.recusas.end(),
        [](const RecusaPrevia& a, const RecusaPrevia& b) { return a.indice < b.indice; });
    // A note kept as accepted may since have been refused as cancelled.
    for (const RecusaPrevia& r : std::as_const(previa.recusas))
        previa.lidas.remove(arquivos[r.indice].caminho);
    if (previa.encerramento)
        for (int k = previa.encerramento->indice; k < total; ++k)
            previa.lidas.remove(arquivos[k].caminho);
    QSet<int> recusados;
    for (const RecusaPrevia& r : std::as_const(previa.recusas))
        recusados.insert(r.indice);
    // The span can only widen, so the dates wait until no accepted note can still be refused.
    for (const Aceita& a : std::as_const(aceitas))
        if (!recusados.contains(a.indice) &&
            !(previa.encerramento && a.indice >= previa.encerramento->indice))
            IncluiEmissao(previa, a.emissao);
    return previa;
}

bool NadaAImportar(const LeituraPrevia& previa, int arquivos)
{
    // With five files and the end at 3, refusals at 0, 1 and 2 give true; without the one at 1,
    // false. A list of no files gives true.
    const int ate = previa.encerramento ? previa.encerramento->indice : arquivos;
    QSet<int> recusados;
    for (const RecusaPrevia& r : previa.recusas)
        recusados.insert(r.indice);
    for (int i = 0; i < ate; ++i)
        if (!recusados.contains(i))
            return false;
    return true;
}

QString AvisoDasRecusasPrevias(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                               const QList<RecusaPrevia>& recusas)
{
    QStringList nomes;
    for (const RecusaPrevia& r : recusas)
        if (r.substituicao)
            nomes << arquivos[r.indice].nome;
    if (nomes.isEmpty())
        return {};
    // The names fill only the second sentence: arg binds before the +, so the variant's own
    // message is left as it is.
    return v.mensagemSubstituicao +
           (nomes.size() == 1
                ? u" Esta nota não será importada; anote o seu nome e lance-a manualmente: %1."_s
                : u" Estas notas não serão importadas; anote os seus nomes e lance-as "
                  "manualmente: %1."_s)
               .arg(nomes.join(u", "_s));
}

QString AvisoDeNadaAImportar(const QList<ArquivoLote>& arquivos, const QList<RecusaPrevia>& recusas)
{
    QStringList linhas{recusas.size() == 1
                           ? u"A nota do lote não pode ser importada; nada foi perguntado nem "
                             "gravado:\n"_s
                           : u"Nenhuma nota do lote pode ser importada; nada foi perguntado nem "
                             "gravado:\n"_s};
    // Of 18 refusals, 15 are listed and the last line counts the other 3.
    for (int k = 0; k < recusas.size() && k < ArquivosNoAviso; ++k)
        linhas << arquivos[recusas[k].indice].nome + u": "_s + LinhaDaLista(recusas[k].resultado);
    if (recusas.size() > ArquivosNoAviso)
        linhas << u"... e mais %1 (veja a lista das notas não importadas)."_s.arg(recusas.size() -
                                                                                  ArquivosNoAviso);
    return linhas.join(u"\n"_s);
}

QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas)
{
    // The indices fit the list received, not the shorter one returned, where the files after a
    // refused one move up.
    QSet<int> recusados;
    for (const RecusaPrevia& r : recusas)
        recusados.insert(r.indice);
    QList<ArquivoLote> restantes;
    for (int i = 0; i < arquivos.size(); ++i)
        if (!recusados.contains(i))
            restantes.append(arquivos[i]);
    return restantes;
}
