/*
 * Builds the controls for entering a holding and checks them one box at a time. Only the list is
 * laid out here; the other controls have no parent until a window places them. Each check is true
 * when its box is filled and otherwise returns what RecusaCampo answers, so the order in which a
 * window calls the checks decides which gap is reported first.
 */
#include "CaixasParticipacoes.h"

#include "Campos.h"
#include "RecusaCampo.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CaixasParticipacoes::CaixasParticipacoes(const QStringList& colunasProprias)
    : cboParticipacoes_Socio(Lista(QStringLiteral("cboParticipacoes_Socio"))),
      txtParticipacoes_NomeOutraEmpresa(
          CaixaTexto(QStringLiteral("txtParticipacoes_NomeOutraEmpresa"))),
      txtParticipacoes_PorcentualOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_PorcentualOutraEmpresa"), 20, MascaraValorKeyPress)),
      txtParticipacoes_FaturamentoOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_FaturamentoOutraEmpresa"), 20, MascaraValorKeyPress)),
      lvwParticipacoes_ListaEmpresaSocios(new QTreeWidget),
      cmdParticipacoes_Incluir(
          Botao(QStringLiteral("cmdParticipacoes_Incluir"), QStringLiteral("&Incluir >>"))),
      cmdRemover(Botao(QStringLiteral("cmdRemover"), QStringLiteral("&Remover")))
{
    QTreeWidget* lista = lvwParticipacoes_ListaEmpresaSocios;
    lista->setObjectName(QStringLiteral("lvwParticipacoes_ListaEmpresaSocios"));
    lista->setRootIsDecorated(false);
    // The shared columns keep the indexes 0 to 4 whatever the window appends; two columns of its
    // own would be 5 and 6.
    lista->setHeaderLabels(QStringList{QStringLiteral("Nome Empresa"), QStringLiteral("Nome sócio"),
                                       QStringLiteral("Faturamento"), QStringLiteral("Porcentual"),
                                       QStringLiteral("CPF")} +
                           colunasProprias);
}

void CaixasParticipacoes::adicionaLista(QVBoxLayout* layout) const
{
    layout->addWidget(RotuloListaParticipacoes());
    layout->addWidget(lvwParticipacoes_ListaEmpresaSocios, 1);
}

bool CaixasParticipacoes::confereSocio() const
{
    // The index is -1 while nothing is chosen, so 0, the first partner, already passes.
    return cboParticipacoes_Socio->currentIndex() >= 0 ||
           RecusaCampo(QStringLiteral("Por favor, selecione o sócio!"), cboParticipacoes_Socio);
}

bool CaixasParticipacoes::confereNome() const
{
    return !txtParticipacoes_NomeOutraEmpresa->text().isEmpty() ||
           RecusaCampo(
               QStringLiteral("Por favor, informe o nome da empresa da qual o sócio participa."),
               txtParticipacoes_NomeOutraEmpresa);
}

bool CaixasParticipacoes::conferePorcentual() const
{
    // Only an empty box is refused. The text is not read as a number here, so "0" passes.
    return !txtParticipacoes_PorcentualOutraEmpresa->text().isEmpty() ||
           RecusaCampo(QStringLiteral("Por favor, informe o porcentual de participação com o "
                                      "qual o sócio participa."),
                       txtParticipacoes_PorcentualOutraEmpresa);
}

bool CaixasParticipacoes::confereFaturamento() const
{
    return !txtParticipacoes_FaturamentoOutraEmpresa->text().isEmpty() ||
           RecusaCampo(QStringLiteral("Por favor, informe o faturamento da empresa da qual o "
                                      "sócio participa."),
                       txtParticipacoes_FaturamentoOutraEmpresa);
}

// Touches the entry boxes alone; the holdings already in the list stay. The method can be const
// because the struct holds pointers and the widgets behind them are what changes.
void CaixasParticipacoes::limpa() const
{
    for (QLineEdit* c : {txtParticipacoes_NomeOutraEmpresa, txtParticipacoes_PorcentualOutraEmpresa,
                         txtParticipacoes_FaturamentoOutraEmpresa})
        c->clear();
    // Index -1 makes confereSocio refuse again until a partner is picked for the next holding.
    cboParticipacoes_Socio->setCurrentIndex(-1);
    cboParticipacoes_Socio->setFocus();
}
