#include "ImportacaoLote.h"

#include "core/banco/CacheDePaginas.h"
#include "core/programa/EstadoPrograma.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/servico/LoteServico.h"

#include <QFileInfo>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// How many files are read ahead of the notes being written (some 40 KB each): the next block.
constexpr int LidasAdiante = NotasPorTransacao;

// Before a block that follows another: the pages the blocks before it wrote are in the
// database, and the memory their notes were freed from (on the readers' threads, where it would
// stay with each of them, the next notes rarely of the same sizes) goes back to the system. The
// block reads again the pages it needs, so the batch holds one block's pages and notes at a
// time, however many notes it has.
void EntreBlocos(const QSqlDatabase& db)
{
    LiberaCacheDePaginas(db);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

QList<ArquivoLote> ArquivosDaSelecao(const QStringList& caminhos)
{
    QList<ArquivoLote> arquivos;
    if (caminhos.size() == 1)
        arquivos.append({caminhos[0], caminhos[0], 0});
    else
        for (int i = 0; i < caminhos.size(); ++i)
            arquivos.append({caminhos[i], QFileInfo(caminhos[i]).fileName(), i + 1});
    return arquivos;
}

void ContaResultado(ResumoLote& resumo, const EventosLote& eventos, const ArquivoLote& arquivo,
                    const ResultadoImportacao& r)
{
    const QString linha = r.desfecho == DesfechoNota::Importada ? QString() : LinhaDaLista(r);
    if (linha.isEmpty() || r.desfecho == DesfechoNota::EncerraLote)
        for (const AvisoNota& a : r.avisos)
            eventos.aviso(a);
    if (r.desfecho == DesfechoNota::Importada)
        ++resumo.importadas;
    else {
        ++resumo.recusadas;
        if (!linha.isEmpty())
            eventos.erro(arquivo, linha);
    }
    resumo.limpaCaminho = resumo.limpaCaminho || r.limpaCaminho;
}

ResumoLote ImportaLote(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                       const EventosLote& eventos, LeiturasGuardadas guardadas)
{
    if (ctx.variante->servico)
        return ImportaLoteServico(ctx, arquivos, eventos);
    ResumoLote resumo;
    CadastrosLote cadastros(ctx.db, ctx.empresa, CodEstabelecimentoAtual);
    // Files are read and parsed on worker threads while the connection writes.
    QStringList caminhos;
    for (const ArquivoLote& a : arquivos)
        caminhos << a.caminho;
    LeituraAdiantada lidas(
        caminhos, LidasAdiante, [&ctx](const NotaXML& n) { return PreparaNota(ctx, n); },
        std::move(guardadas));
    int feitos = 0;
    bool continua = true;
    const auto avanca = [&] {
        ++feitos;
        if (eventos.progresso && !eventos.progresso(feitos, int(arquivos.size())))
            continua = false;
    };
    // The notes read and not written yet, with their files; written as one group.
    NotasLidas pendentes;
    pendentes.reserve(NotasPorTransacao);
    QList<const ArquivoLote*> arquivosPendentes;
    bool gravouBloco = false;
    const auto grava = [&] {
        if (!pendentes.empty() && std::exchange(gravouBloco, true)) {
            lidas.esperaLiberadas();
            EntreBlocos(ctx.db);
        }
        QList<NotaParaImportar> notas;
        notas.reserve(qsizetype(pendentes.size()));
        for (size_t k = 0; k < pendentes.size(); ++k)
            notas.append({&pendentes[k]->leitura.nota, arquivosPendentes[qsizetype(k)]->nome,
                          &*pendentes[k]->preparada});
        const QList<ResultadoImportacao> resultados = ImportaNotas(ctx, cadastros, notas);
        for (int k = 0; k < resultados.size(); ++k) {
            const ResultadoImportacao& r = resultados[k];
            ContaResultado(resumo, eventos, *arquivosPendentes[k], r);
            if (r.desfecho == DesfechoNota::EncerraLote) {
                resumo.interrompido = true;
                continua = false;
            }
            if (continua)
                avanca();
        }
        lidas.devolve(std::move(pendentes));
        pendentes.clear();
        pendentes.reserve(NotasPorTransacao);
        arquivosPendentes.clear();
    };
    // A block of files at a time from the readers, in order.
    for (int i = 0; i < arquivos.size() && continua;) {
        NotasLidas bloco =
            lidas.toma(i, std::min<int>(i + NotasPorTransacao, int(arquivos.size())));
        for (std::unique_ptr<NotaLida>& lida : bloco) {
            const ArquivoLote& arquivo = arquivos[i++];
            const LeituraNota& leitura = lida->leitura;
            if (leitura.lida()) {
                pendentes.push_back(std::move(lida));
                arquivosPendentes.append(&arquivo);
                if (pendentes.size() == NotasPorTransacao)
                    grava();
                if (!continua)
                    break;
                continue;
            }
            // The notes before it first, so the rows keep the order of the files.
            grava();
            if (!continua)
                break;
            if (leitura.situacao == SituacaoLeitura::Inutilizacao) {
                eventos.aviso(AvisoNota{leitura.mensagem});
                resumo.interrompido = resumo.limpaCaminho = true;
                continua = false;
                break;
            }
            eventos.erro(arquivo, MensagemDoCancelamento(ctx.db, ctx.empresa, leitura));
            ++resumo.recusadas;
            avanca();
            if (!continua)
                break;
        }
    }
    if (continua)
        grava();
    return resumo;
}
