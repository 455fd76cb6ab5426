#include "RecusasPrevias.h"

#include "LeituraAdiantada.h"
#include "xmlimport/gravacao/RecusasNota.h"

#include <QSet>

std::optional<QList<RecusaPrevia>>
RecusasAntesDoComplemento(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                          const std::function<bool(int, int)>& progresso)
{
    QList<RecusaPrevia> recusas;
    if (v.mensagemSubstituicao.isEmpty() || v.servico)
        return recusas;
    QStringList caminhos;
    for (const ArquivoLote& a : arquivos)
        caminhos << a.caminho;
    // Only the note is needed here: nothing of it is mapped.
    LeituraAdiantada lidas(caminhos, 20 * NotasPorTransacao,
                           [](const NotaXML&) { return NotaMontada{}; });
    const int total = int(arquivos.size());
    for (int i = 0; i < total;) {
        QList<NotaLida> bloco = lidas.toma(i, std::min(i + NotasPorTransacao, total));
        for (const NotaLida& lida : bloco) {
            const int indice = i++;
            if (lida.leitura.lida())
                if (auto r = RecusaSubstituicao(lida.leitura.nota, v, arquivos[indice].nome))
                    recusas.append({indice, *r});
            if (progresso && !progresso(i, total))
                return std::nullopt;
        }
        lidas.devolve(std::move(bloco));
    }
    return recusas;
}

QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas)
{
    QSet<int> recusados;
    for (const RecusaPrevia& r : recusas)
        recusados.insert(r.indice);
    QList<ArquivoLote> restantes;
    for (int i = 0; i < arquivos.size(); ++i)
        if (!recusados.contains(i))
            restantes.append(arquivos[i]);
    return restantes;
}
