#include "frmImpAberturaEncerramento.h"

#include "TermoFiscal.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

frmImpAberturaEncerramento::frmImpAberturaEncerramento(const QString& nome, QWidget* parent)
    : frmImpressao(nome, u"Impressão - Termo de Abertura e Encerramento"_s, nullptr, parent)
{
    lblRelatorio = Rotulo(u"lblRelatorio"_s, u"Relatório"_s);
    lblRelatorio->setParent(this);
    lblRelatorio->hide();
    defineFabrica([this] { return montaTermos(); });
    // Back from the printer choice the window is activated again: fresh data, page 1.
    connect(cmdSelecionar, &QPushButton::clicked, this, [this] { aoAtivar(); });
}

void frmImpAberturaEncerramento::definePedido(const PedidoTermo& pedido)
{
    pedido_ = pedido;
    if (objectName() != u"frmImpAberturaEncerramentoInv"_s)
        lblRelatorio->setText(pedido.modelo);
}

void frmImpAberturaEncerramento::acompanhaInventario(QComboBox* cboAno, QTreeWidget* lista)
{
    lista_ = lista;
    cboAno_ = cboAno;
    if (!cboAno)
        return;
    pedido_.ano = cboAno->currentText();
    connect(cboAno, &QComboBox::currentTextChanged, this, [this](const QString& ano) {
        pedido_.ano = ano;
        if (const ModeloTermoFiscal* termos = this->termos()) {
            defineModelo(std::make_shared<ModeloTermoFiscal>(*VarianteDoModelo(u"Inv"_s),
                                                             termos->dados(), pedido_));
            pedeRedesenho();
        }
    });
}

const ModeloTermoFiscal* frmImpAberturaEncerramento::termos() const
{
    return dynamic_cast<const ModeloTermoFiscal*>(modelo());
}

std::shared_ptr<ModeloImpressao> frmImpAberturaEncerramento::montaTermos()
{
    // The inventory printer serves its one book; a register printer the models of its name.
    const bool inventario = objectName() == u"frmImpAberturaEncerramentoInv"_s;
    const VarianteTermoFiscal* variante =
        VarianteDoModelo(inventario ? u"Inv"_s : lblRelatorio->text());
    if (!variante || QString::fromUtf16(variante->janela) != objectName())
        return nullptr;
    PedidoTermo pedido = pedido_;
    pedido.modelo = QString::fromUtf16(variante->modelo);
    if (cboAno_)
        pedido.ano = pedido_.ano = cboAno_->currentText();
    if (lista_)
        pedido.linhasInventario = pedido_.linhasInventario = lista_->topLevelItemCount();
    return std::make_shared<ModeloTermoFiscal>(
        *variante, LeDadosTermoFiscal(ConexaoBanco, CodEmpresaAtual, pedido), pedido);
}

void frmImpAberturaEncerramento::imprime()
{
    if (const ModeloTermoFiscal* termos = this->termos()) {
        // The print keeps the terms it started with, whatever an activation meanwhile reads.
        const ModeloTermoFiscal copia = *termos;
        // Without a print (no printer, the file dialog cancelled) the preview stays where it was.
        if (ImprimeTermos(copia))
            vaiParaPagina(2);
    }
}
