/*
 * Records the partners' holdings in other companies, for the wizard's fourth step. Each holding
 * exists twice, as a row of the visible list and as an element of the draft's participacoes, and
 * both must keep the same order because removal goes by row number. aoMostrar rebuilds the list
 * from the draft, and adding or removing then changes both sides together.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmNovaEmpresa4::frmNovaEmpresa4()
    : PaginaAssistente(QStringLiteral("frmNovaEmpresa4"),
                       QStringLiteral("Raziviv Nacional - Assistente de criação de nova empresa - "
                                      "Etapa 4 - Participações dos sócios em outras empresas")),
      CaixasParticipacoes(
          {QStringLiteral("Função"), QStringLiteral("Optante pelo Raziviv Nacional")}),
      cboSocios_FuncaoSociedade(Lista(QStringLiteral("cboSocios_FuncaoSociedade"))),
      optSS_Sim(new QRadioButton(QStringLiteral("Sim"))),
      optSS_Nao(new QRadioButton(QStringLiteral("Não"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"),
                        int(BotaoAssistente::Retornar))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar)))
{
    optSS_Sim->setObjectName(QStringLiteral("optSS_Sim"));
    optSS_Nao->setObjectName(QStringLiteral("optSS_Nao"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.campo(QStringLiteral("Selecione o sócio"), cboParticipacoes_Socio);
    g.campo(QStringLiteral("Função na outra sociedade"), cboSocios_FuncaoSociedade);
    g.campo(QStringLiteral("Nome da outra empresa"), txtParticipacoes_NomeOutraEmpresa);
    auto* opcoes = new QWidget;
    auto* linha = new QHBoxLayout(opcoes);
    linha->addWidget(optSS_Sim);
    linha->addWidget(optSS_Nao);
    g.campo(QStringLiteral("É optante pelo Raziviv Nacional?"), opcoes);
    g.campo(QStringLiteral("Porcentual"), txtParticipacoes_PorcentualOutraEmpresa);
    g.campo(QStringLiteral("Faturamento"), txtParticipacoes_FaturamentoOutraEmpresa);
    layout->addWidget(campos);
    adicionaLista(layout);
    layout->addLayout(LinhaBotoes({cmdParticipacoes_Incluir, cmdRemover, cmdRetornar, cmdAvancar}));
    connect(cmdParticipacoes_Incluir, &QPushButton::clicked, this,
            &frmNovaEmpresa4::cmdParticipacoes_Incluir_Click);
    connect(cmdRemover, &QPushButton::clicked, this, [this] {
        // With no current row the index is -1 and nothing happens. Otherwise the same index serves
        // the list and the draft, which is why neither may be sorted or filtered on its own.
        const int linha = lvwParticipacoes_ListaEmpresaSocios->indexOfTopLevelItem(
            lvwParticipacoes_ListaEmpresaSocios->currentItem());
        if (linha < 0)
            return;
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
        delete lvwParticipacoes_ListaEmpresaSocios->takeTopLevelItem(linha);
        rascunho().participacoes.removeAt(linha);
        cboParticipacoes_Socio->setFocus();
    });
    SetasEscolhemResposta(optSS_Sim, optSS_Nao);
    // clicked follows the user's choice, not setChecked, so clearing the answers after an
    // inclusion does not run this. The percentage is marked as required only for "Não", in line
    // with the check made on inclusion.
    for (QRadioButton* o : {optSS_Sim, optSS_Nao})
        connect(o, &QRadioButton::clicked, this, [this] {
            PintaObrigatorio(txtParticipacoes_PorcentualOutraEmpresa, optSS_Nao->isChecked());
        });
}

// The page passes straight on to the representative page.
void frmNovaEmpresa4::aoMostrar()
{
    // The partners are read again at each showing, since the partners page may have changed them.
    // The CPF travels as the entry's data and later becomes the holding's cpfSocio, the key by
    // which removing a partner finds the holdings.
    cboParticipacoes_Socio->clear();
    for (const SocioNovaEmpresa& s : rascunho().socios)
        cboParticipacoes_Socio->addItem(s.nome, s.cpf);
    // Adding to an empty box selects its first entry, so the choice is cleared to make the user
    // pick a partner.
    cboParticipacoes_Socio->setCurrentIndex(-1);
    // The functions do not depend on the draft, so they are loaded once.
    if (cboSocios_FuncaoSociedade->count() == 0) {
        cboSocios_FuncaoSociedade->addItems(ListaFuncoesSociedade());
        cboSocios_FuncaoSociedade->setCurrentIndex(-1);
    }
    // Rebuilding from the draft drops the rows of partners removed on the partners page and brings
    // row numbers and draft positions back in step.
    lvwParticipacoes_ListaEmpresaSocios->clear();
    // The seven values follow the list's column order. cmdParticipacoes_Incluir_Click builds the
    // same row, so a change of columns has to be made in both places.
    for (const ParticipacaoNovaEmpresa& p : rascunho().participacoes)
        new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                            {p.empresa, p.socio, p.faturamento, p.percentual, p.cpfSocio, p.funcao,
                             p.optanteSS ? QStringLiteral("Sim") : QStringLiteral("Não")});
    assistente()->vai(BotaoAssistente::Avancar);
}

void frmNovaEmpresa4::cmdParticipacoes_Incluir_Click()
{
    // The checks stop at the first refusal, before the draft or the list is touched. With "Sim"
    // the percentage check is skipped but the revenue is still checked; with "Não" both have to
    // pass.
    if (!confereSocio())
        return;
    if (cboSocios_FuncaoSociedade->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, informe a função exercida por esse sócio!"),
                    cboSocios_FuncaoSociedade);
        return;
    }
    if (!confereNome())
        return;
    if (!optSS_Sim->isChecked() && !optSS_Nao->isChecked()) {
        RecusaCampo(QStringLiteral("Por favor, informe se esta empresa é optante pelo Raziviv "
                                   "Nacional!"),
                    optSS_Sim);
        return;
    }
    // A company of the simplified regime may leave its percentage out.
    if ((!optSS_Sim->isChecked() && !conferePorcentual()) || !confereFaturamento())
        return;
    // Shown for each holding that passes the checks, whatever its revenue; it informs and does not
    // stop the inclusion.
    Mensagem(QStringLiteral("Se a receita bruta global superar R$ 2.400.000,00 é vedado\r"
                            "recolher impostos e contribuições pelo Raziviv Nacional."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
    // The values are given by position, so their order must match the fields of
    // ParticipacaoNovaEmpresa. Most are strings, and swapping two of them would still compile.
    const ParticipacaoNovaEmpresa p{txtParticipacoes_NomeOutraEmpresa->text(),
                                    cboParticipacoes_Socio->currentText(),
                                    txtParticipacoes_FaturamentoOutraEmpresa->text(),
                                    txtParticipacoes_PorcentualOutraEmpresa->text(),
                                    cboParticipacoes_Socio->currentData().toString(),
                                    cboSocios_FuncaoSociedade->currentText(),
                                    optSS_Sim->isChecked()};
    rascunho().participacoes.append(p);
    new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                        {p.empresa, p.socio, p.faturamento, p.percentual, p.cpfSocio, p.funcao,
                         p.optanteSS ? QStringLiteral("Sim") : QStringLiteral("Não")});
    cboSocios_FuncaoSociedade->setCurrentIndex(-1);
    for (QRadioButton* o : {optSS_Sim, optSS_Nao}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the answer is cleared. The next holding then starts with neither option
        // chosen.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    limpa();
}
