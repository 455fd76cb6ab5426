#include "frmRelatoriosOLD.h"

#include "RegistrosAntigos.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <QLabel>
#include <QPushButton>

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

std::shared_ptr<ModeloImpressao> frmRelatoriosOLD::montaRegistro()
{
    // The model is the label's caption; any other caption builds and draws nothing.
    ParametrosLivro p = parametros_;
    p.modelo = lblRelatorio->text();
    p.empresa = CodEmpresaAtual;
    const ModeloRegistro* modelo = ModeloRegistroAntigo(p.modelo);
    if (!modelo)
        return nullptr;
    CabecalhoPagina cabecalho =
        CabecalhoEstabelecimento(ConexaoBanco, p.empresa, p.estabelecimento);
    cabecalho.periodo = p.periodo();
    return std::make_shared<ImpressaoRegistro>(p.modelo, MontaGradeAntiga(ConexaoBanco, *modelo, p),
                                               std::move(cabecalho), p.ultimaPaginaImpressa + 1,
                                               LayoutRegistroAntigo(p.modelo));
}
