/*
 * Builds the opening dialog of a modal chain, where debit lines are described and valued, and
 * reads those boxes back on request. Going on runs the next page with exec() inside the click
 * handler, so an Accepted result from further along comes back through proximo() and closes this
 * dialog too. The line edits are the storage: nothing is copied until preenche() writes their
 * content into a ValoresResumo.
 */
#include "frmRelParamResumo01.h"

#include "ResumoApuracao.h"
#include "frmRelParamResumo02.h"

#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmRelParamResumo01::frmRelParamResumo01(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmRelParamResumo01"_s);
    // The chain's pages open one over the other, centred over the main window.
    CentralizaJanela(this);
    setWindowTitle(u"Resumo P9 - Débito do Imposto"_s);
    const LinhasDescritas debitos = QuadroDescrito(
        u"Outros Débitos ( Discriminar)"_s,
        {u"Outros Débitos Obs1:"_s, u"Outros Débitos Obs2:"_s, u"Outros Débitos Obs3:"_s},
        u"txtOutrosDebitos%1Resumo01"_s, u"txtOutrosDebitosValor%1Resumo01"_s);
    debitos.quadro->setObjectName(u"Frame1"_s);
    txtOutrosDebitosResumo01 = debitos.descricao;
    txtOutrosDebitosValorResumo01 = debitos.valor;
    const LinhasDescritas estornos =
        QuadroDescrito(u"Estorno de Créditos ( Discriminar)"_s,
                       {u"Estorno de Créditos Obs1:"_s, u"Estorno de Créditos Obs2:"_s,
                        u"Estorno de Créditos Obs3:"_s},
                       u"txtEstornoCreditos%1Resumo01"_s, u"txtEstornoCreditosValor%1Resumo01"_s);
    estornos.quadro->setObjectName(u"Frame2"_s);
    txtEstornoCreditosResumo01 = estornos.descricao;
    txtEstornoCreditosValorResumo01 = estornos.valor;
    // Alt+P goes on.
    cmdProximo = Nomeado(new QPushButton(u"&Próximo>>"_s), u"cmdProximo"_s);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdProximo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloResumo(u"Relatório Resumo P8/P9 - Débito do imposto"_s));
    layout->addWidget(debitos.quadro);
    layout->addWidget(estornos.quadro);
    layout->addLayout(botoes);
    connect(cmdProximo, &QPushButton::clicked, this, [this] { proximo(); });
}

void frmRelParamResumo01::preenche(ValoresResumo& v) const
{
    // Just these four fields are written; the rest of v is left as it came, so later pages can add
    // theirs to the same object.
    v.outrosDebitos = TextosDasCaixas(txtOutrosDebitosResumo01);
    v.valorOutrosDebitos = CentavosDasCaixas(txtOutrosDebitosValorResumo01);
    v.estornoCreditos = TextosDasCaixas(txtEstornoCreditosResumo01);
    v.valorEstornoCreditos = CentavosDasCaixas(txtEstornoCreditosValorResumo01);
}

void frmRelParamResumo01::proximo()
{
    // The page is built on the first click and reused afterwards. The QPointer turns null when the
    // page deletes itself on closing, and the next click then builds a new one.
    if (!credito_)
        credito_ = new frmRelParamResumo02(this);
    // exec() blocks until the credit page ends. Voltou (2) and Rejected (0) leave this dialog
    // open; Accepted (1) closes it as well.
    if (credito_->exec() == QDialog::Accepted)
        accept();
}

frmRelParamResumo02* frmRelParamResumo01::credito() const
{
    // Null before the first click and after the credit page was unloaded, so callers must test it.
    return credito_;
}
