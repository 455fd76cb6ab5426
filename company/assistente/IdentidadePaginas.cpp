#include "IdentidadePaginas.h"

namespace {

struct Pagina {
    PapelPagina papel;
    int tervano; // number in Tervano's wizard
    int lucro;   // number in the presumed-profit wizard
    const char* etapa;
};

constexpr Pagina Paginas[] = {
    {PapelPagina::Instrucoes, 0, 0, "Instruções iniciais"},
    {PapelPagina::Classificacao, 1, 1, "Etapa %1 - Enquadramento da empresa"},
    {PapelPagina::Identificacao, 2, 2, "Etapa %1 - Identificação e endereço"},
    {PapelPagina::Socios, 3, 3, "Etapa %1 - Cadastro de sócios ou titular"},
    {PapelPagina::Responsavel, 5, 4, "Etapa %1 - Dados do responsável"},
    {PapelPagina::Finalizacao, 9, 5, "Etapa %1 - Finalização geral"},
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
        etapa = etapa.arg(numero);
    const QString assistente = QStringLiteral("Assistente de criação de nova empresa - ") + etapa;
    // Every page names the running program (Tervano's wizard names its regime, on every page).
    const QString legenda = lucro ? NomePrograma(programa) + QStringLiteral(" - ") + assistente
                                  : QStringLiteral("Raziviv Nacional - ") + assistente;
    return {QStringLiteral("frmNovaEmpresa%1").arg(numero), legenda};
}
