#include "ModeloDiarioNumerado.h"

#include "PaginaDiario.h"
#include "PaginaPlano.h"
#include "PaginasDemonstracoes.h"
#include "statements/impressao/NotasExplicativas.h"

namespace {

void Acrescenta(QVector<ModeloDiarioNumerado::Pagina>& paginas, ModeloDiarioNumerado::Tipo tipo,
                int quantas)
{
    for (int i = 0; i < quantas; ++i)
        paginas.append({tipo, i});
}

} // namespace

ModeloDiarioNumerado::ModeloDiarioNumerado(LivroNumerado livro, bool colunasBalancoAteBase)
    : livro_(std::move(livro)), colunasBalancoAteBase_(colunasBalancoAteBase)
{
    const int porPagina = LinhasPorPaginaDiario(FormatoDiario::Numerado);
    const int linhas = int(livro_.tela.linhas.size());
    Acrescenta(paginas_, Tipo::Abertura, 1);
    Acrescenta(paginas_, Tipo::Diario, (linhas + porPagina - 1) / porPagina);
    if (livro_.demonstracoes) {
        linhasBalanco_ = LinhasBalancoImpressas(livro_.demonstracoes->balanco);
        linhasNotas_ = LinhasNotas(livro_.demonstracoes->notas, CaracteresNotasDiario);
        Acrescenta(paginas_, Tipo::Balanco,
                   PaginasPara(int(linhasBalanco_.size()), LinhasBalancoPorPagina));
        Acrescenta(paginas_, Tipo::Notas,
                   PaginasPara(int(linhasNotas_.size()), LinhasNotasPorPagina));
        Acrescenta(
            paginas_, Tipo::Resultado,
            PaginasPara(int(livro_.demonstracoes->resultado.size()), LinhasResultadoPorPagina));
    }
    Acrescenta(
        paginas_, Tipo::Plano,
        livro_.plano.isEmpty() ? 0 : PaginasPara(int(livro_.plano.size()), LinhasPlanoPorPagina));
    Acrescenta(paginas_, Tipo::Encerramento, 1);
    livro_.termo.folhas = int(paginas_.size());
}

void ModeloDiarioNumerado::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    if (pagina < 1 || pagina > paginas_.size())
        return;
    const Pagina p = paginas_[pagina - 1];
    const FolioPagina folio{pagina, totalPaginas()};
    const DadosTermo& termo = livro_.termo;
    const bool semMovimento = livro_.tela.linhas.isEmpty();
    switch (p.tipo) {
    case Tipo::Abertura:
        DesenhaTermo(c, termo, TermoDiario(true, false, semMovimento));
        return;
    case Tipo::Encerramento:
        DesenhaTermo(c, termo, TermoDiario(false, false, semMovimento));
        return;
    case Tipo::Diario: {
        const int porPagina = LinhasPorPaginaDiario(FormatoDiario::Numerado);
        DesenhaMolduraDiario(c, FormatoDiario::Numerado,
                             {livro_.empresaPrevia, livro_.tela.periodo, pagina, totalPaginas()});
        DesenhaLinhasDiario(c, FormatoDiario::Numerado, livro_.tela.linhas, p.indice * porPagina,
                            (p.indice + 1) * porPagina);
        return;
    }
    case Tipo::Balanco:
        DesenhaPaginaBalanco(c,
                             {livro_.empresaPrevia, termo.cnpj, livro_.tela.fim,
                              livro_.demonstracoes->ano, colunasBalancoAteBase_},
                             linhasBalanco_, p.indice, folio);
        return;
    case Tipo::Notas:
        DesenhaPaginaNotas(c, termo.empresa, linhasNotas_, p.indice, folio);
        return;
    case Tipo::Resultado:
        DesenhaPaginaResultado(c, termo.empresa, livro_.tela.fim, livro_.demonstracoes->resultado,
                               p.indice, folio);
        return;
    case Tipo::Plano:
        DesenhaPaginaPlano(c, termo.empresa, termo.cnpj, livro_.plano, p.indice, folio);
        return;
    }
}
