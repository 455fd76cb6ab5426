/*
 * Runs the new-company wizard as a stack of pages around one draft, rascunho. The constructor
 * builds the pages for the running program; vai asks the route table for the next page's name and
 * mostra switches to it. grava hands the draft to GravaNovaEmpresa, and closing goes through
 * aoDescarregar, where the encerrando_ flag decides whether the page is asked.
 */
#include "AssistenteNovaEmpresa.h"

#include "GravaNovaEmpresa.h"
#include "PaginaAssistente.h"
#include "PaginasTervano.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/programa/EstadoPrograma.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QVBoxLayout>

AssistenteNovaEmpresa::AssistenteNovaEmpresa(QWidget* parent)
    : Formulario(parent), paginas_(new QStackedWidget)
{
    TrabalhoGuardadoPelosPassos(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas_);
    // Adding a page to the stack makes the stack its owner, so the plain pointers in porNome_ need
    // no delete. The index must be filled before mostra, which finds pages by name.
    for (PaginaAssistente* p : CriaPaginasAssistente(ProgramaAtual())) {
        p->defineAssistente(this);
        porNome_.insert(p->objectName(), p);
        paginas_->addWidget(p);
    }
    mostra(PaginaInicialAssistente(ProgramaAtual()));
    // One size for every page, and one place over the main window, whether the wizard opens
    // from the selection (a window of its own) or from the menu (a work window).
    resize(sizeHint().expandedTo(QSize(760, 560)));
    CentralizaJanela(this);
}

PaginaAssistente* AssistenteNovaEmpresa::pagina(const QString& nome) const
{
    return porNome_.value(nome);
}

PaginaAssistente* AssistenteNovaEmpresa::paginaAtual() const
{
    return static_cast<PaginaAssistente*>(paginas_->currentWidget());
}

void AssistenteNovaEmpresa::vai(BotaoAssistente botao)
{
    PaginaAssistente* atual = paginaAtual();
    if (botao == BotaoAssistente::Avancar && !atual->confere())
        return;
    // The route is worked out after confere, because the page may just have changed
    // rascunho.semFins. An empty name means the button leads nowhere, and the current page stays.
    const QString proxima =
        ProximaPagina(ProgramaAtual(), atual->objectName(), botao, rascunho.semFins);
    if (!proxima.isEmpty())
        mostra(proxima);
}

void AssistenteNovaEmpresa::mostra(const QString& nome)
{
    PaginaAssistente* p = pagina(nome);
    if (!p)
        return;
    paginas_->setCurrentWidget(p);
    setWindowTitle(p->legenda());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(p->legenda());
    // Runs last, when the page is already the current one and the titles are set.
    p->aoMostrar();
}

bool AssistenteNovaEmpresa::grava()
{
    try {
        // The code is assigned only if the save returns; on ErroBanco codigoGravado keeps its
        // earlier value.
        codigoGravado = GravaNovaEmpresa(ConexaoBanco, rascunho, ProgramaAtual());
        return true;
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return false;
    }
}

void AssistenteNovaEmpresa::encerra()
{
    // Must be set before closing, since aoDescarregar reads it to skip the page's question.
    encerrando_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool AssistenteNovaEmpresa::aoDescarregar()
{
    PaginaAssistente* atual = paginaAtual();
    if (!encerrando_ && atual && !atual->aoFecharJanela())
        return false;
    // The side bar that the wizard's command disabled.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
    return true;
}

void RegistraAssistenteNovaEmpresa()
{
    for (const QString& nome :
         {QStringLiteral("AbreAssistenteNovaEmpresaTervano"),
          QStringLiteral("AbreAssistenteNovaEmpresa"), QStringLiteral("frmNovaEmpresa0"),
          QStringLiteral("frmNovaEmpresa1")})
        RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
            // The lambda holds its own copy of nome, as the loop variable is gone by the time a
            // window is opened.
            auto* assistente = new AssistenteNovaEmpresa(pai);
            assistente->setObjectName(nome);
            return assistente;
        });
}
