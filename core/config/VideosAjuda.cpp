#include "VideosAjuda.h"

#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"

#include <algorithm>
#include <iterator>

namespace {

// Each subject with the setting of its video page; subjects that share a video share a key,
// and the entries' subjects have none.
struct AssuntoVideo {
    const char16_t* assunto;
    const char16_t* chave;
};

constexpr AssuntoVideo Assuntos[] = {
    {u"Contabilista", u"Video_Contabilista"},
    {u"Incluir Empresa", u"Video_IncluirEmpresa"},
    {u"Historico padrao", u"Video_SaldosContabeis"},
    {u"Plano de contas", u"Video_PlanoDeContas"},
    {u"Saldos contabeis", u"Video_SaldosContabeis"},
    {u"Dados da empresa", u"Video_DadosDaEmpresa"},
    {u"Clientes e fornecedores", u"Video_ClientesEFornecedores"},
    {u"Produtos e unidades", u"Video_ProdutosEUnidades"},
    {u"Lancamentos", u""},
    {u"Lancamentos SS", u""},
    {u"Inventario", u"Video_Inventario"},
    {u"Balancete", u"Video_Balancete"},
    {u"18 Livro Diario", u"Video_Sintegra"},
    {u"Livros fiscais geracao", u"Video_LivrosFiscaisGeracao"},
    {u"Sintegra", u"Video_Sintegra"},
    {u"Sped contabil", u"Video_SpedContabil"},
    {u"Sped fiscal", u"Video_SpedFiscal"},
    {u"23 Brevant", u"Video_SpedContabil"},
    {u"17 - Encerramento", u"Video_Encerramento"},
    {u"Livro Razao anual", u"Video_LivroRazaoAnual"},
};

const AssuntoVideo* Procura(const QString& assunto)
{
    const auto it =
        std::find_if(std::begin(Assuntos), std::end(Assuntos),
                     [&](const AssuntoVideo& a) { return assunto == QStringView(a.assunto); });
    return it == std::end(Assuntos) ? nullptr : it;
}

} // namespace

bool AssuntoVideoConhecido(const QString& assunto)
{
    return Procura(assunto) != nullptr;
}

QString PaginaLocalVideo(const QString& assunto)
{
    return PastaPrograma() + QStringLiteral("/Videos/") + assunto + QStringLiteral(".html");
}

QString EnderecoVideo(const QString& assunto)
{
    const AssuntoVideo* a = Procura(assunto);
    if (!a || !*a->chave)
        return {};
    return EnderecoWeb(QString::fromUtf16(a->chave));
}
