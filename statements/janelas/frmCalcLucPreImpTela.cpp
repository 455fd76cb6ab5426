/*
 * Puts the caller's rows into one shared model that feeds both the print preview and the HTML
 * copy, so the two show the same figures. The constructor fills in the company and hands the model
 * to the base window; enviaEmail later builds the HTML from it, sends it and closes the window.
 */
#include "frmCalcLucPreImpTela.h"

#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/ArquivoHTML.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/HtmlResultado.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<ModeloTela> Modelo(DadosTela dados)
{
    // Replaces whatever company data the caller set, so a caller needs to supply the kind, the
    // period and the rows.
    dados.empresa = NomeEmpresaAtual;
    dados.cnpj = CNPJEmpresaAtual;
    dados.endereco = EnderecoEmpresaAtual;
    return std::make_shared<ModeloTela>(std::move(dados));
}

// The heading of the HTML copy: the kind's title (the result statement's without its period,
// which follows on the next line).
QString TituloEmail(int tipo)
{
    return tipo == 5 ? u"DEMONSTRATIVO DE RESULTADOS - "_s : TituloTela(tipo, {}) + u" - "_s;
}

} // namespace

// The base starts with a null model because modelo_ does not exist yet at that point; the body
// hands it over. lblFormChamada is declared before modelo_, so dados.tipo is read before dados is
// moved from.
frmCalcLucPreImpTela::frmCalcLucPreImpTela(DadosTela dados, QWidget* parent)
    : frmImpressao(u"frmCalcLucPreImpTela"_s, NomePrograma(ProgramaAtual()) + u" - Impressão"_s,
                   nullptr, parent, true),
      lblFormChamada(Rotulo(u"lblFormChamada"_s, QString::number(dados.tipo))),
      modelo_(Modelo(std::move(dados)))
{
    lblFormChamada->setParent(this);
    lblFormChamada->hide();
    defineModelo(modelo_);
}

QString frmCalcLucPreImpTela::html() const
{
    // One document a printed sheet, in the income statement's copy style; a row is a heading by
    // its bold mark.
    const DadosTela& d = modelo_->dados();
    QString texto;
    for (int p = 1; p <= modelo_->totalPaginas(); ++p) {
        QVector<LinhaDocumentoResultado> linhas;
        const int primeira = (p - 1) * LinhasPorFolhaTela;
        // The bound stops the last sheet at the end of the rows: if a sheet held 40 rows, page 2
        // of 50 rows would take indexes 40 to 49.
        for (int i = primeira;
             i < std::min<qsizetype>(d.linhas.size(), primeira + LinhasPorFolhaTela); ++i) {
            const LinhaTela& l = d.linhas[i];
            LinhaDocumentoResultado linha{
                l.legenda, {l.valor ? TextoValor(*l.valor) : QString()}, l.negrito};
            // Kind 4 has a second amount; a row without one still gets an empty cell, which keeps
            // the columns aligned.
            if (d.tipo == 4)
                linha.valores << (l.segundo ? TextoValor(*l.segundo) : QString());
            linhas << linha;
        }
        texto += DocumentoResultadoHTML(DemonstracoesAtuais(), TituloEmail(d.tipo), d.periodo,
                                        d.empresa, linhas);
    }
    return texto;
}

void frmCalcLucPreImpTela::enviaEmail()
{
    mostraEspera(true);
    const DadosTela& d = modelo_->dados();
    EnviaHTMLPorEmail(html(), d.tipo == 5 ? u"DEMONSTRATIVO DE RESULTADOS - "_s + d.periodo
                                          : TituloEmail(d.tipo) + d.periodo);
    mostraEspera(false);
    close();
}

void MostraImpressaoTela(DadosTela dados)
{
    MostraJanela(new frmCalcLucPreImpTela(std::move(dados), JanelaPrincipal()), true);
}
