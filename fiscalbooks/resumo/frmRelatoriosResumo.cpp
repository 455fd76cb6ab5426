/*
 * Turns the values collected by the dialogs into a printable summary. The values and the model,
 * the latter written into a hidden label, must be in place before the window is activated. The
 * first activation with a matching label reads the taxes, calculates and builds the page; later
 * ones go straight to the base class.
 */
#include "frmRelatoriosResumo.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "fiscalbooks/apuracao/LivroApuracao.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <QLabel>

using namespace Qt::StringLiterals;

frmRelatoriosResumo::frmRelatoriosResumo(const QString& nome, const QString& modelo,
                                         QWidget* parent)
    : frmImpressao(nome, u"Impressão - Relatórios"_s, nullptr, parent), modelo_(modelo)
{
    // Serves as an input, not as something to read: exibe() finds it by object name and writes the
    // model into it. Its initial text matches neither "P8" nor "P9", so nothing is built until
    // then.
    lblRelatorio = Rotulo(u"lblRelatorio"_s, u"Relatório"_s);
    lblRelatorio->setParent(this);
    lblRelatorio->hide();
}

void frmRelatoriosResumo::defineValores(const ValoresResumo& valores)
{
    // A copy is kept, so the dialogs may be deleted afterwards. Once the summary is built, a new
    // call does not recalculate it.
    valores_ = valores;
}

void frmRelatoriosResumo::aoAtivar()
{
    const DefinicaoLivroApuracao* definicao = DefinicaoApuracaoPorModelo(modelo_);
    if (!montado_ && definicao && lblRelatorio->text() == modelo_) {
        // Set before the reading, so the block runs at most once even if the database fails.
        // resumo_ can then still be null, which avisaSemLancamentos() tests for.
        montado_ = true;
        SemFalhaBanco([&] {
            CabecalhoPagina cabecalho =
                CabecalhoEstabelecimento(ConexaoBanco, valores_.empresa, valores_.estabelecimento);
            ResumoCalculado resumo = CalculaResumo(
                valores_, LeImpostosResumo(ConexaoBanco, valores_, definicao->tributo));
            resumo_ = std::make_shared<ImpressaoResumo>(definicao->titulo, valores_,
                                                        std::move(resumo), std::move(cabecalho));
        });
        defineModelo(resumo_);
        avisaSemLancamentos();
    }
    frmImpressao::aoAtivar();
}

// A period without rows is named when the sheet is first shown and again when it is printed:
// the sheet then carries no value, not even the typed ones.
void frmRelatoriosResumo::avisaSemLancamentos() const
{
    if (resumo_ && resumo_->resumo().semLancamentos)
        Mensagem(u"Não há lançamentos nesse período"_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, u"Aviso"_s);
}

void frmRelatoriosResumo::imprime()
{
    // The notice does not cancel anything; the base class prints once it is dismissed.
    avisaSemLancamentos();
    frmImpressao::imprime();
}
