/*
 * Builds the middle dialog of the chain, for the credit lines and the earlier balance, and ties
 * its neighbours together: it keeps the debit page it was opened from and owns the period page it
 * opens. Going on nests another exec() inside this one, while going back ends this dialog's loop
 * with a result of its own and leaves the boxes filled. When values are collected, the call
 * travels backwards through preenche(), to the debit page first and then to the boxes here.
 */
#include "frmRelParamResumo02.h"

#include "ResumoApuracao.h"
#include "frmRelParamResumo01.h"
#include "frmRelParamResumosP9.h"

#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/NumeroDaCaixa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The debit page is both the parent and a source of values. As the parent it outlives this dialog,
// so a plain pointer is enough; it must not be null, because preenche() dereferences it.
frmRelParamResumo02::frmRelParamResumo02(frmRelParamResumo01* debito)
    : FormularioDialogo(debito), debito_(debito)
{
    setObjectName(u"frmRelParamResumo02"_s);
    // The chain's pages open one over the other, centred over the main window.
    CentralizaJanela(this);
    setWindowTitle(u"Resumo P9 - Crédito do Imposto"_s);
    const LinhasDescritas creditos = QuadroDescrito(
        u"Outros Créditos ( Discriminar)"_s,
        {u"Outros Créditos Obs1:"_s, u"Outros Créditos Obs2:"_s, u"Outros Créditos Obs3:"_s},
        u"txtOutrosCreditos%1Resumo02"_s, u"txtOutrosCreditosValor%1Resumo02"_s);
    creditos.quadro->setObjectName(u"Frame1"_s);
    txtOutrosCreditosResumo02 = creditos.descricao;
    txtOutrosCreditosValorResumo02 = creditos.valor;
    const LinhasDescritas estornos =
        QuadroDescrito(u"Estorno de Débitos ( Discriminar)"_s,
                       {u"Estorno de Débitos Obs1:"_s, u"Estorno de Débitos Obs2:"_s,
                        u"Estorno de Débitos Obs3:"_s},
                       u"txtEstornoDebitos%1Resumo02"_s, u"txtEstornoDebitosValor%1Resumo02"_s);
    estornos.quadro->setObjectName(u"Frame2"_s);
    txtEstornoDebitosResumo02 = estornos.descricao;
    txtEstornoDebitosValorResumo02 = estornos.valor;
    auto* saldo = new QGroupBox(u"Saldo Credor do Período Anterior"_s);
    saldo->setObjectName(u"Frame3"_s);
    txt009SaldoCredorRes2 = CaixaValorResumo(u"txt009SaldoCredorRes2"_s);
    // The label beside the box says just "Saldo", so the group's title is used to name it more
    // fully.
    DefineNomeDaCaixa(txt009SaldoCredorRes2, saldo->title());
    auto* linhaSaldo = new QHBoxLayout(saldo);
    linhaSaldo->addWidget(new QLabel(u"Saldo"_s));
    linhaSaldo->addWidget(txt009SaldoCredorRes2);
    linhaSaldo->addStretch();
    // Alt+V goes back, Alt+P on.
    cmdVoltar = Nomeado(new QPushButton(u"<< &Voltar"_s), u"cmdVoltar"_s);
    cmdProximo = Nomeado(new QPushButton(u"&Próximo>>"_s), u"cmdProximo"_s);
    // Enter goes on, not back.
    cmdProximo->setDefault(true);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdVoltar);
    botoes->addWidget(cmdProximo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloResumo(u"Relatório Resumo P8/P9 - Crédito do imposto"_s));
    layout->addWidget(creditos.quadro);
    layout->addWidget(estornos.quadro);
    layout->addWidget(saldo);
    layout->addLayout(botoes);
    // done() hides the dialog and ends its exec() with 2, which is neither Rejected (0) nor
    // Accepted (1): the debit page stays open and the handler below does not delete this one.
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { done(Voltou); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { proximo(); });
    // Closed by its window's button it is unloaded; "<< Voltar" keeps it.
    connect(this, &QDialog::finished, this, [this](int resultado) {
        // Accepted passes here too. deleteLater() waits for the event loop; a direct delete would
        // destroy the dialog inside its own signal, before exec() has returned to the debit page.
        if (resultado != Voltou)
            deleteLater();
    });
}

void frmRelParamResumo02::preenche(ValoresResumo& v) const
{
    // One call from the period page thus brings the fields of both earlier pages.
    debito_->preenche(v);
    v.outrosCreditos = TextosDasCaixas(txtOutrosCreditosResumo02);
    v.valorOutrosCreditos = CentavosDasCaixas(txtOutrosCreditosValorResumo02);
    v.estornoDebitos = TextosDasCaixas(txtEstornoDebitosResumo02);
    v.valorEstornoDebitos = CentavosDasCaixas(txtEstornoDebitosValorResumo02);
    v.saldoCredorAnterior = CentavosDigitados(txt009SaldoCredorRes2);
}

void frmRelParamResumo02::proximo()
{
    // Reused between visits, so going back and on again finds the period page as it was left; null
    // again once that page has deleted itself.
    if (!periodo_)
        periodo_ = new frmRelParamResumosP9(this);
    // The period page accepts after it has shown the summary. Accepting here in turn makes the
    // debit page's exec() return Accepted, so the chain closes from the last page to the first.
    if (periodo_->exec() == QDialog::Accepted)
        accept();
}

frmRelParamResumosP9* frmRelParamResumo02::periodo() const
{
    // Null while no period page exists, both before the first visit and after it was unloaded.
    return periodo_;
}
