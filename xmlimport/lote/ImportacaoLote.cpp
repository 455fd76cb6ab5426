#include "lote/ImportacaoLote.h"

#include "leitura/LeitorNFe.h"
#include "programa/EstadoPrograma.h"

#include <QFileInfo>
#include <deque>
#include <future>

using namespace Qt::StringLiterals;

namespace {

// How many files are read ahead of the one being written.
constexpr int LeituraAdiantada = 8;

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

ResumoLote ImportaLote(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                       const EventosLote& eventos)
{
    ResumoLote resumo;
    CadastrosLote cadastros(ctx.db, ctx.empresa, CodEstabelecimentoAtual);
    std::deque<std::future<LeituraNota>> lidas;
    int proxima = 0;
    const auto adianta = [&] {
        while (proxima < arquivos.size() && int(lidas.size()) < LeituraAdiantada)
            lidas.push_back(
                std::async(std::launch::async, LeArquivoNFe, arquivos[proxima++].caminho));
    };
    for (int i = 0; i < arquivos.size(); ++i) {
        adianta();
        const LeituraNota leitura = lidas.front().get();
        lidas.pop_front();
        adianta();
        const ArquivoLote& arquivo = arquivos[i];
        if (leitura.situacao == SituacaoLeitura::Inutilizacao) {
            eventos.aviso(AvisoNota{leitura.mensagem});
            resumo.interrompido = resumo.limpaCaminho = true;
            break;
        }
        if (!leitura.lida()) {
            eventos.aviso(AvisoNota{u"A nota "_s + arquivo.nome + u": "_s + leitura.mensagem});
            eventos.erro(arquivo, leitura.mensagem);
            ++resumo.recusadas;
        } else {
            const ResultadoImportacao r = ImportaNota(ctx, cadastros, leitura.nota, arquivo.nome);
            for (const AvisoNota& a : r.avisos)
                eventos.aviso(a);
            if (r.desfecho == DesfechoNota::Importada)
                ++resumo.importadas;
            else {
                ++resumo.recusadas;
                if (!r.linha.isEmpty())
                    eventos.erro(arquivo, r.linha);
            }
            resumo.limpaCaminho = resumo.limpaCaminho || r.limpaCaminho;
            if (r.desfecho == DesfechoNota::EncerraLote) {
                resumo.interrompido = true;
                break;
            }
        }
        if (eventos.progresso && !eventos.progresso(i + 1, int(arquivos.size())))
            break;
    }
    // Files read ahead of an interrupted batch are let go.
    for (std::future<LeituraNota>& f : lidas)
        f.wait();
    return resumo;
}
