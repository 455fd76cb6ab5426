#include "ContribuicoesDoPeriodo.h"

#include "BlocosContribuicoes.h"
#include "LeiauteSpedContribuicoes.h"
#include "core/banco/LeituraInstantanea.h"

namespace {

// What block M declares of one contribution's revenue without it: each CST's sum above zero.
qint64 Declarada(const SomaContribuicao& s)
{
    qint64 total = 0;
    for (const qint64 valor : s.semContribuicao)
        if (valor > 0)
            total += valor;
    return total;
}

} // namespace

ContribuicoesDocumentos ContribuicoesDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio,
                                               const QDate& fim)
{
    PedidoSpedContribuicoes p;
    p.empresa = empresa;
    p.inicio = inicio;
    p.fim = fim;
    // The lines are not written: a failure that would stop the file leaves the sums as read.
    EscritorArquivo e(LeiauteSpedContribuicoes(fim));
    const LeituraInstantanea instantaneo(db);
    const BlocosDocumentosContribuicoes b = BlocosDocumentos(db, p, e);
    // Block M's bases hold the F100 lines too: the documents' part is what remains.
    return {b.apuracao.pis.base - b.f.receita, b.apuracao.cofins.base - b.f.receita,
            Declarada(b.apuracao.pis), Declarada(b.apuracao.cofins), b.f.receita};
}
