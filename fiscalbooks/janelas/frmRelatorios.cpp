/*
 * Builds a register from the parameters handed over and leaves its display to the base preview
 * window, which receives it through defineModelo. defineParametros has to come before the first
 * activation, because the register is built there once and later activations only put the page
 * back. Without a register, paging stops at page 1 and printing does nothing.
 */
#include "frmRelatorios.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelatorios::frmRelatorios(QWidget* parent)
    : frmImpressao(u"frmRelatorios"_s, u"Impressão - Relatórios"_s, nullptr, parent)
{
    lblRelatorio = Rotulo(u"lblRelatorio"_s, QString());
    lblRelatorio->setParent(this);
    lblRelatorio->hide();
    // A register without lines previews one empty sheet: its two half-pages.
    disconnect(cmdUltima, &QPushButton::clicked, this, nullptr);
    connect(cmdUltima, &QPushButton::clicked, this,
            [this] { vaiParaPagina(registro_ ? registro_->ultimaPaginaPrevia() : 1); });
}

void frmRelatorios::defineParametros(const ParametrosLivro& parametros)
{
    parametros_ = parametros;
    lblRelatorio->setText(parametros.modelo);
}

void frmRelatorios::aoAtivar()
{
    // Read before frmImpressao::aoAtivar() runs, so that the page shown can be put back after it.
    const int pagina = montado_ ? this->pagina() : 1;
    if (!montado_) {
        // Set before the read and the message, so that an activation arriving during either does
        // not build the register again.
        montado_ = true;
        QList<NotaIncompleta> incompletas;
        SemFalhaBanco([&] {
            LivroRegistro livro = MontaLivroRegistro(ConexaoBanco, parametros_, RegimeDoPrograma());
            registro_ = std::move(livro.impressao);
            incompletas = std::move(livro.incompletas);
        });
        defineModelo(registro_);
        if (!incompletas.isEmpty())
            Mensagem(MensagemNotasIncompletas(incompletas), BotoesMensagem::Ok,
                     IconeMensagem::Informacao, u"Aviso"_s);
    }
    frmImpressao::aoAtivar();
    if (pagina > 1)
        vaiParaPagina(pagina);
}

void frmRelatorios::avanca()
{
    vaiParaPagina(std::min(pagina() + 1, registro_ ? registro_->ultimaPaginaPrevia() : 1));
}

void frmRelatorios::imprime()
{
    if (registro_ && ImprimeModelo(*registro_))
        vaiParaPagina(pagina());
}
