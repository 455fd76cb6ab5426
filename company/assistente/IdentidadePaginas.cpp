#include "IdentidadePaginas.h"

namespace {

struct Pagina {
    PapelPagina papel;
    int tervano; // number in Tervano's wizard
    int lucro;   // number in the presumed-profit wizard
    const char* etapa;
    bool prefixoOrlumo; // Orlumo's page keeps the program's name before the title
};

constexpr Pagina Paginas[] = {
    {PapelPagina::Instrucoes, 0, 0, "Instruções iniciais", false},
    {PapelPagina::Classificacao, 1, 1, "Etapa %1 - Enquadramento da empresa", true},
    {PapelPagina::Identificacao, 2, 2, "Etapa %1 - Identificação e endereço", false},
    {PapelPagina::Socios, 3, 3, "Etapa %1 - Cadastro de sócios ou titular", false},
    {PapelPagina::Responsavel, 5, 4, "Etapa %1 - Dados do responsável", true},
    {PapelPagina::Finalizacao, 9, 5, "Etapa %1 - Finalização geral", false},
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
    QString legenda;
    if (!lucro)
        legenda = QStringLiteral(" Raziviv Nacional - ") + assistente;
    else if (programa == Programa::Orlumo && !p->prefixoOrlumo)
        legenda = assistente;
    else if (papel == PapelPagina::Instrucoes)
        legenda = u' ' + NomePrograma(programa) + QStringLiteral("- ") + assistente;
    else
        legenda = NomePrograma(programa) + QStringLiteral(" - ") + assistente;
    return {QStringLiteral("frmNovaEmpresa%1").arg(numero), legenda};
}
