#include "IdentidadePaginas.h"

namespace {

struct Pagina {
    PapelPagina papel;
    int tervano;      // number in Tervano's wizard
    int lucro;        // number in the presumed-profit wizard
    int etapaTervano; // the step it shows in Tervano's walk (1, 2, 5, 8, 9)
    int etapaLucro;   // the step it shows in the presumed-profit walk (1, 2, 4, 5)
    const char* etapa;
};

// The pages' numbers name their forms; the steps they show count the pages as the user walks
// them, one after the other (the partners page, which no page leads to, keeps its number).
constexpr Pagina Paginas[] = {
    {PapelPagina::Instrucoes, 0, 0, 0, 0, "Instruções iniciais"},
    {PapelPagina::Classificacao, 1, 1, 1, 1, "Etapa %1 - Enquadramento da empresa"},
    {PapelPagina::Identificacao, 2, 2, 2, 2, "Etapa %1 - Identificação e endereço"},
    {PapelPagina::Socios, 3, 3, 3, 3, "Etapa %1 - Cadastro de sócios ou titular"},
    {PapelPagina::Responsavel, 5, 4, 3, 3, "Etapa %1 - Dados do responsável"},
    {PapelPagina::Finalizacao, 9, 5, 5, 4, "Etapa %1 - Finalização geral"},
};

} // namespace

IdentidadePagina IdentidadeDaPagina(Programa programa, PapelPagina papel)
{
    const Pagina* p = Paginas;
    while (p->papel != papel)
        ++p;
    const bool lucro = ProgramaLucroPresumido(programa);
    const int numero = lucro ? p->lucro : p->tervano;
    QString etapa = QString::fromUtf8(p->etapa);
    if (etapa.contains(QLatin1String("%1")))
        etapa = etapa.arg(lucro ? p->etapaLucro : p->etapaTervano);
    const QString assistente = QStringLiteral("Assistente de criação de nova empresa - ") + etapa;
    // Every page names the running program (Tervano's wizard names its regime, on every page).
    const QString legenda = lucro ? NomePrograma(programa) + QStringLiteral(" - ") + assistente
                                  : QStringLiteral("Raziviv Nacional - ") + assistente;
    return {QStringLiteral("frmNovaEmpresa%1").arg(numero), legenda};
}
