#include "frmRelRazaoConta.h"

#include "ImpressaoRazao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRazao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmRelRazaoConta::frmRelRazaoConta(frmRazao* razao)
    : frmImpressao(QStringLiteral("frmRelRazaoConta"),
                   QStringLiteral("Varnel - Impressão - Razão por Conta"), nullptr, razao),
      razao_(razao)
{
    cmdImprimir->hide();
    cmdSelecionar->hide();
    cmdPrimeira->hide();
    cmdUltima->hide();
}

void frmRelRazaoConta::leDados()
{
    defineModelo(std::make_shared<ModeloRazao>(razao_->linhas(), razao_->lblPeriodoV->text(),
                                               razao_->lblContaV->text(), NomeEmpresaAtual,
                                               FolhaAtualRazao));
}

void frmRelRazaoConta::passaParaConta(int indice)
{
    IndiceContaRazao = indice;
    razao_->escolheConta(indice);
    leDados();
    vaiParaPagina(1);
}

void frmRelRazaoConta::avanca()
{
    if (pagina() < totalPaginas())
        vaiParaPagina(pagina() + 1);
    else if (IndiceContaRazao + 1 < razao_->totalContas())
        passaParaConta(IndiceContaRazao + 1);
}

void frmRelRazaoConta::retorna()
{
    if (pagina() > 1)
        vaiParaPagina(pagina() - 1);
    else if (IndiceContaRazao > 0)
        passaParaConta(IndiceContaRazao - 1);
}

bool frmRelRazaoConta::aoDescarregar()
{
    IndiceContaRazao = 0;
    razao_->escolheConta(0);
    return true;
}

void ModeloTermosRazao::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    DesenhaTermo(canvas, dados_, TermoRazao(pagina == 1));
}

DadosTermo DadosTermoRazao(const frmRazao& razao)
{
    DadosTermo dados = LeDadosTermo(ConexaoBanco, CodEmpresaAtual, PlanoSemFins);
    dados.livro = NumeroLivro(razao.txtNumOrdem->text());
    dados.folhas = TotalFolhasLivro;
    dados.dataAbertura = LeDataLivro(razao.txtDataI->text());
    dados.dataEncerramento = LeDataLivro(razao.txtDataF->text());
    return dados;
}

frmAberturaEncerramentoRazao::frmAberturaEncerramentoRazao(frmRazao* razao)
    : frmImpressao(QStringLiteral("frmAberturaEncerramentoRazao"),
                   QStringLiteral("Varnel - Impressão - Relatório Livro Razão"), nullptr, razao),
      razao_(razao)
{
    if (ProgramaAtual() == Programa::Tervano)
        for (QPushButton* b :
             {cmdPrimeira, cmdRetornar, cmdAvancar, cmdUltima, cmdImprimir, cmdSelecionar})
            b->hide();
}

void frmAberturaEncerramentoRazao::leDados()
{
    defineModelo(std::make_shared<ModeloTermosRazao>(DadosTermoRazao(*razao_)));
}
