#include "frmRelatoriosOLD.h"

#include "RegistrosAntigos.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

frmRelatoriosOLD::frmRelatoriosOLD(QWidget* parent)
    : frmImpressao(u"frmRelatoriosOLD"_s, u"Impressão - Relatórios"_s, nullptr, parent)
{
    lblRelatorio = Rotulo(u"lblRelatorio"_s, u"Relatório"_s);
    lblRelatorio->setParent(this);
    lblRelatorio->hide();
    defineFabrica([this] { return montaRegistro(); });
    // Back from the printer choice the window is activated again: the register read anew, page 1.
    connect(cmdSelecionar, &QPushButton::clicked, this, [this] { aoAtivar(); });
}

void frmRelatoriosOLD::defineParametros(const ParametrosLivro& parametros)
{
    parametros_ = parametros;
    lblRelatorio->setText(parametros.modelo);
}

bool frmRelatoriosOLD::event(QEvent* e)
{
    if (e->type() != QEvent::WindowActivate)
        return frmImpressao::event(e);
    ativou_ = false;
    const bool tratado = frmImpressao::event(e);
    // The form cycle reads only when another form of the program was the current one: the
    // window coming back from a message box or another program reads here. After a read that
    // failed, the closing of its message reads no more, or the same failure would come back
    // without end.
    if (!ativou_ && isVisible() && !std::exchange(falhou_, false))
        aoAtivar();
    return tratado;
}

void frmRelatoriosOLD::aoAtivar()
{
    ativou_ = true;
    frmImpressao::aoAtivar();
}

std::shared_ptr<ModeloImpressao> frmRelatoriosOLD::montaRegistro()
{
    // The model is the label's caption; any other caption builds and draws nothing.
    ParametrosLivro p = parametros_;
    p.modelo = lblRelatorio->text();
    p.empresa = CodEmpresaAtual;
    const ModeloRegistro* modelo = ModeloRegistroAntigo(p.modelo);
    if (!modelo)
        return nullptr;
    // Cleared once the register is read: a failing read leaves it set.
    falhou_ = true;
    CabecalhoPagina cabecalho =
        CabecalhoEstabelecimento(ConexaoBanco, p.empresa, p.estabelecimento);
    cabecalho.periodo = p.periodo();
    auto registro = std::make_shared<ImpressaoRegistro>(
        p.modelo, MontaGradeAntiga(ConexaoBanco, *modelo, p), std::move(cabecalho),
        p.ultimaPaginaImpressa + 1, LayoutRegistroAntigo(p.modelo));
    falhou_ = false;
    return registro;
}
