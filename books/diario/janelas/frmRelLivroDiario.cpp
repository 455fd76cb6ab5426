/*
 * Builds the numbered journal's print model from the screen's values on the first activation and
 * hands it to the base window; the HTML copy is then made from that model, not from the screen.
 */
#include "frmRelLivroDiario.h"

#include "books/diario/impressao/HtmlDiario.h"
#include "books/diario/impressao/ModeloDiarioNumerado.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "frmLivroDiario.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelLivroDiario::frmRelLivroDiario(frmLivroDiario* tela)
    : frmImpressao(u"frmRelLivroDiario"_s, DiarioAtual().tituloImpressao, nullptr,
                   QuadroPrincipal::atual()),
      tela_(tela)
{
    connect(cmdFechar, &QPushButton::clicked, this, [this] {
        if (tela_)
            tela_->close();
    });
}

void frmRelLivroDiario::leDados()
{
    // A closed screen or a book already read leaves the current model in place, so later
    // activations run no queries.
    if (!tela_ || livroLido_)
        return;
    const ProgramaDiario& programa = DiarioAtual();
    defineModelo(std::make_shared<ModeloDiarioNumerado>(
        LeLivroNumerado(ConexaoBanco, CodEmpresaAtual, programa, TipoPlanoAtual(),
                        tela_->valores()),
        programa.colunasBalancoAteBase));
    livroLido_ = true;
}

QString frmRelLivroDiario::EmitirHTML() const
{
    // With no model set yet the cast gives null and the result is an empty string.
    const auto* numerado = dynamic_cast<const ModeloDiarioNumerado*>(modelo());
    if (!numerado)
        return {};
    const TelaDiario& tela = numerado->livro().tela;
    return HTMLDiario(tela.linhas, NomeEmpresaAtual, tela.periodo);
}
