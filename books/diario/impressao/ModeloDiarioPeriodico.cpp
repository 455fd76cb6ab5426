#include "ModeloDiarioPeriodico.h"

#include "PaginasDemonstracoes.h"

ModeloDiarioPeriodico::ModeloDiarioPeriodico(LinhasLivro linhas, QString periodo, DadosTermo termo,
                                             QString empresaPrevia, bool paisagem)
    : linhas_(std::move(linhas)), periodo_(std::move(periodo)), termo_(std::move(termo)),
      empresaPrevia_(std::move(empresaPrevia)), paisagem_(paisagem)
{
    plano_ = {int(linhas_.size()), LinhasPorPaginaDiario(formato()), true};
    termo_.folhas = plano_.total();
}

void ModeloDiarioPeriodico::defineResultado(QVector<LinhaDemonstrativo> linhas, const QDate& data)
{
    resultado_ = std::move(linhas);
    dataResultado_ = data;
}

FormatoDiario ModeloDiarioPeriodico::formato() const
{
    return paisagem_ ? FormatoDiario::Paisagem : FormatoDiario::Retrato;
}

QPageLayout::Orientation ModeloDiarioPeriodico::orientacao() const
{
    return paisagem_ ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void ModeloDiarioPeriodico::desenhaPagina(CanvasRelatorio& canvas, int pagina,
                                          Destino destino) const
{
    switch (plano_.tipo(pagina)) {
    case PlanoPaginas::Tipo::Abertura:
        DesenhaTermo(canvas, termo_, TermoDiario(true, paisagem_));
        return;
    case PlanoPaginas::Tipo::Encerramento:
        DesenhaTermo(canvas, termo_, TermoDiario(false, paisagem_));
        return;
    case PlanoPaginas::Tipo::Dados:
        break;
    }
    if (!resultado_.isEmpty() && pagina == plano_.total() - 1) {
        DesenhaPaginaResultado(canvas, termo_.empresa, dataResultado_, resultado_, 0,
                               {pagina, plano_.total()});
        return;
    }
    DesenhaMolduraDiario(canvas, formato(),
                         {destino == Destino::Previa ? empresaPrevia_ : termo_.empresa, periodo_,
                          pagina, plano_.total()});
    DesenhaLinhasDiario(canvas, formato(), linhas_, plano_.primeira(pagina), plano_.fim(pagina));
}
