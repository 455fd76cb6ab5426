#include "frmRelLivroCaixa.h"

#include "HtmlLivroCaixa.h"
#include "ImpressaoLivroCaixa.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/ArquivoHTML.h"

namespace {

QString Titulo()
{
    return ProgramaAtual() == Programa::Tervano
               ? QStringLiteral("Raziviv Nacional - Impressão - Relatório Livro Caixa")
               : QStringLiteral("Varnel - Impressão - Relatório Livro Caixa");
}

} // namespace

frmRelLivroCaixa::frmRelLivroCaixa(Livro livro, bool paisagem, QWidget* parent)
    : frmImpressao(paisagem ? QStringLiteral("frmRelLivroCaixaHorizontal")
                            : QStringLiteral("frmRelLivroCaixa"),
                   Titulo(), nullptr, parent, true),
      livro_(std::move(livro)), paisagem_(paisagem)
{
}

void frmRelLivroCaixa::leDados()
{
    DadosTermo termo = LeDadosTermo(ConexaoBanco, CodEmpresaAtual, PlanoSemFins);
    termo.livro = livro_.numero;
    termo.periodoInicial = livro_.textoInicio;
    termo.periodoFinal = livro_.textoFim;
    termo.dataAbertura = DataAberturaCaixa(termo, livro_.inicio);
    termo.dataEncerramento = livro_.fim;
    defineModelo(std::make_shared<ModeloLivroCaixa>(livro_.caixa, livro_.periodo, termo,
                                                    NomeEmpresaAtual, paisagem_));
}

void frmRelLivroCaixa::enviaEmail()
{
    const QString html = HTMLLivroCaixa(livro_.caixa, NomeEmpresaAtual, livro_.periodo);
    mostraEspera(true);
    const bool gravado = EnviaHTMLPorEmail(html, QStringLiteral("Balancete - ") + livro_.periodo);
    mostraEspera(false);
    if (gravado)
        close();
}
