/*
 * Copies the periodic journal screen's last listing into the print window and builds the data of
 * the opening and closing terms around it. The copies in linhas_, periodo_ and fim_ are what the
 * e-mail and the income statement use, so leDados has to run before either. A statement read by
 * EmiteResultado enters the printed model at the following leDados.
 */
#include "frmRelLivroDiarioNormal.h"

#include "BalancoAberto.h"
#include "books/diario/impressao/HtmlDiario.h"
#include "books/diario/impressao/ModeloDiarioPeriodico.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "books/diario/nucleo/LivroNumerado.h"
#include "books/diario/nucleo/ProgramaDiario.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/ArquivoHTML.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmLivroDiarioNormal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelLivroDiarioNormal::frmRelLivroDiarioNormal(frmLivroDiarioNormal* tela, bool paisagem)
    : frmImpressao(paisagem ? u"frmRelLivroDiarioHorizontal"_s : u"frmRelLivroDiarioVertical"_s,
                   DiarioAtual().tituloImpressao, nullptr, QuadroPrincipal::atual(),
                   DiarioAtual().emailPeriodico),
      tela_(tela), paisagem_(paisagem)
{
    connect(cmdFechar, &QPushButton::clicked, this, [this] {
        // The balance sheet is closed even when the screen is already gone; only the second step
        // depends on tela_.
        FechaBalanco();
        if (tela_)
            tela_->close();
    });
}

void frmRelLivroDiarioNormal::leDados()
{
    if (!tela_)
        return;
    const frmLivroDiarioNormal& t = *tela_;
    linhas_ = t.linhas();
    periodo_ = t.lblPeriodoV->text();
    const QDate inicio = LeDataLivro(t.lblInicial->text());
    fim_ = LeDataLivro(t.lblFinal->text());
    DadosTermo termo = LeDadosTermo(ConexaoBanco, CodEmpresaAtual, PlanoSemFins);
    termo.livro = NumeroLivro(t.txtNumero->text());
    termo.periodoInicial = t.txtDataI->text();
    termo.periodoFinal = t.txtDataF->text();
    const QDate primeiro = PrimeiroLancamento(ConexaoBanco, CodEmpresaAtual,
                                              DiarioAtual().demonstracoes().regime, inicio, fim_);
    // Without entries in the period the opening date falls back to 1 January: a period ending
    // 31/03/2010 opens on 01/01/2010.
    termo.dataAbertura = primeiro.isValid() ? primeiro : QDate(fim_.year(), 1, 1);
    // Taken from the date box, whereas fim_ and the search for the first entry use the period
    // labels.
    termo.dataEncerramento = LeDataLivro(t.txtDataF->text());
    auto modelo = std::make_shared<ModeloDiarioPeriodico>(linhas_, periodo_, termo,
                                                          NomeEmpresaAtual, paisagem_);
    if (!resultado_.isEmpty())
        modelo->defineResultado(resultado_, fim_);
    defineModelo(std::move(modelo));
}

void frmRelLivroDiarioNormal::EmiteResultado()
{
    // The year comes from fim_, which leDados fills; a null date would give year 0.
    resultado_ = ResultadoDoAno(ConexaoBanco, CodEmpresaAtual, DiarioAtual().demonstracoes(),
                                TipoPlanoAtual(), fim_.year());
}

void frmRelLivroDiarioNormal::enviaEmail()
{
    const QString html = HTMLDiario(linhas_, NomeEmpresaAtual, periodo_);
    mostraEspera(true);
    EnviaHTMLPorEmail(html, u"Livro Diário - "_s + periodo_);
    mostraEspera(false);
    close();
}
