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
      cboParticipacoes_Socio(Lista(QStringLiteral("cboParticipacoes_Socio"))),
      cboSocios_FuncaoSociedade(Lista(QStringLiteral("cboSocios_FuncaoSociedade"))),
      txtParticipacoes_NomeOutraEmpresa(
          CaixaTexto(QStringLiteral("txtParticipacoes_NomeOutraEmpresa"))),
      optSS_Sim(new QRadioButton(QStringLiteral("Sim"))),
      optSS_Nao(new QRadioButton(QStringLiteral("Não"))),
      txtParticipacoes_PorcentualOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_PorcentualOutraEmpresa"), 20, MascaraValorKeyPress)),
      txtParticipacoes_FaturamentoOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_FaturamentoOutraEmpresa"), 20, MascaraValorKeyPress)),
      lvwParticipacoes_ListaEmpresaSocios(new QTreeWidget),
      cmdParticipacoes_Incluir(
          Botao(QStringLiteral("cmdParticipacoes_Incluir"), QStringLiteral("&Incluir >>"))),
      cmdRemover(Botao(QStringLiteral("cmdRemover"), QStringLiteral("&Remover"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"),
                        int(BotaoAssistente::Retornar))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar)))
{
    optSS_Sim->setObjectName(QStringLiteral("optSS_Sim"));
    optSS_Nao->setObjectName(QStringLiteral("optSS_Nao"));
    lvwParticipacoes_ListaEmpresaSocios->setObjectName(
        QStringLiteral("lvwParticipacoes_ListaEmpresaSocios"));
    lvwParticipacoes_ListaEmpresaSocios->setRootIsDecorated(false);
    lvwParticipacoes_ListaEmpresaSocios->setHeaderLabels(
        {QStringLiteral("Nome Empresa"), QStringLiteral("Nome sócio"),
         QStringLiteral("Faturamento"), QStringLiteral("Porcentual"), QStringLiteral("CPF"),
         QStringLiteral("Função"), QStringLiteral("Optante pelo Raziviv Nacional")});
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
    layout->addWidget(RotuloListaParticipacoes());
    layout->addWidget(lvwParticipacoes_ListaEmpresaSocios, 1);
    layout->addLayout(LinhaBotoes({cmdParticipacoes_Incluir, cmdRemover, cmdRetornar, cmdAvancar}));
    connect(cmdParticipacoes_Incluir, &QPushButton::clicked, this,
            &frmNovaEmpresa4::cmdParticipacoes_Incluir_Click);
    connect(cmdRemover, &QPushButton::clicked, this, [this] {
        const int linha = lvwParticipacoes_ListaEmpresaSocios->indexOfTopLevelItem(
            lvwParticipacoes_ListaEmpresaSocios->currentItem());
        if (linha < 0)
            return;
        delete lvwParticipacoes_ListaEmpresaSocios->takeTopLevelItem(linha);
        rascunho().participacoes.removeAt(linha);
        cboParticipacoes_Socio->setFocus();
    });
    SetasEscolhemResposta(optSS_Sim, optSS_Nao);
    for (QRadioButton* o : {optSS_Sim, optSS_Nao})
        connect(o, &QRadioButton::clicked, this, [this] {
            PintaObrigatorio(txtParticipacoes_PorcentualOutraEmpresa, optSS_Nao->isChecked());
        });
}

// The page passes straight on to the representative page.
void frmNovaEmpresa4::aoMostrar()
{
    cboParticipacoes_Socio->clear();
    for (const SocioNovaEmpresa& s : rascunho().socios)
        cboParticipacoes_Socio->addItem(s.nome, s.cpf);
    cboParticipacoes_Socio->setCurrentIndex(-1);
    if (cboSocios_FuncaoSociedade->count() == 0) {
        cboSocios_FuncaoSociedade->addItems(ListaFuncoesSociedade());
        cboSocios_FuncaoSociedade->setCurrentIndex(-1);
    }
    lvwParticipacoes_ListaEmpresaSocios->clear();
    for (const ParticipacaoNovaEmpresa& p : rascunho().participacoes)
        new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                            {p.empresa, p.socio, p.faturamento, p.percentual, p.cpfSocio, p.funcao,
                             p.optanteSS ? QStringLiteral("Sim") : QStringLiteral("Não")});
    assistente()->vai(BotaoAssistente::Avancar);
}

void frmNovaEmpresa4::cmdParticipacoes_Incluir_Click()
{
    if (cboParticipacoes_Socio->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, selecione o sócio!"), cboParticipacoes_Socio);
        return;
    }
    if (cboSocios_FuncaoSociedade->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, informe a função exercida por esse sócio!"),
                    cboSocios_FuncaoSociedade);
        return;
    }
    if (txtParticipacoes_NomeOutraEmpresa->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Por favor, informe o nome da empresa da qual o sócio participa."),
            txtParticipacoes_NomeOutraEmpresa);
        return;
    }
    if (!optSS_Sim->isChecked() && !optSS_Nao->isChecked()) {
        RecusaCampo(QStringLiteral("Por favor, informe se esta empresa é optante pelo Raziviv "
                                   "Nacional!"),
                    optSS_Sim);
        return;
    }
    if (!optSS_Sim->isChecked() && txtParticipacoes_PorcentualOutraEmpresa->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Por favor, informe o porcentual de participação com o qual o sócio "
                           "participa."),
            txtParticipacoes_PorcentualOutraEmpresa);
        return;
    }
    if (txtParticipacoes_FaturamentoOutraEmpresa->text().isEmpty()) {
        RecusaCampo(QStringLiteral("Por favor, informe o faturamento da empresa da qual o sócio "
                                   "participa."),
                    txtParticipacoes_FaturamentoOutraEmpresa);
        return;
    }
    Mensagem(QStringLiteral("Se a receita bruta global superar R$ 2.400.000,00 é vedado\r"
                            "recolher impostos e contribuições pelo Raziviv Nacional."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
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
    for (QLineEdit* c : {txtParticipacoes_NomeOutraEmpresa, txtParticipacoes_PorcentualOutraEmpresa,
                         txtParticipacoes_FaturamentoOutraEmpresa})
        c->clear();
    cboParticipacoes_Socio->setCurrentIndex(-1);
    cboSocios_FuncaoSociedade->setCurrentIndex(-1);
    for (QRadioButton* o : {optSS_Sim, optSS_Nao}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    cboParticipacoes_Socio->setFocus();
}
