#include "EmpresaAtual.h"
#include "SelecaoEmpresa.h"
#include "assistente/AssistenteNovaEmpresa.h"
#include "assistente/PaginasTervano.h"
#include "banco/ErroBanco.h"
#include "comum/Campos.h"
#include "comum/DadosEmpresa.h"
#include "empresa/ControleEmpresaRede.h"
#include "interface/Mensagens.h"
#include "interface/QuadroPrincipal.h"
#include "interface/RegistroJanelas.h"
#include "programa/EstadoPrograma.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The establishments register, prefilled with the new company's own establishment.
void AbreCadastroEstabelecimento(const IdentificacaoNovaEmpresa& i)
{
    QWidget* cadastro = CriaJanela(QStringLiteral("frmCadPessoa"), QuadroPrincipal::atual());
    if (!cadastro) {
        AbreJanelaDaEmpresa(QStringLiteral("frmCadPessoa"), true);
        return;
    }
    const std::pair<const char*, QString> campos[] = {
        {"lblCadastro", QStringLiteral("ESTA")},
        {"txtNome", i.nome},
        {"txtCNPJ", SemPontuacao(i.cnpj)},
        {"txtUF", i.estado},
        {"txtCidade", i.cidade},
        {"txtEndereco", i.logradouro},
        {"txtCEP", i.cep},
        {"txtInscricaoMunicipal", i.inscricaoMunicipal},
        {"txtInscEstadual", i.inscricaoEstadual},
        {"txtBairro", i.bairro},
        {"txtNumero", i.numero},
        {"txtComplemento", i.complemento},
        {"txtCodMuniIBGE", i.codMuniIbge},
    };
    for (const auto& [nome, texto] : campos)
        if (QWidget* c = cadastro->findChild<QWidget*>(QString::fromLatin1(nome)))
            c->setProperty("text", texto);
    MostraJanela(cadastro, true);
}

} // namespace

frmNovaEmpresa9::frmNovaEmpresa9()
    : PaginaAssistente(QStringLiteral("frmNovaEmpresa9"),
                       QStringLiteral(" Raziviv Nacional - Assistente de criação de nova empresa - "
                                      "Etapa 9 - Finalização geral")),
      lblCodigoEmpresa(Rotulo(QStringLiteral("lblCodigoEmpresa"))),
      lblNomeEmpresa(Rotulo(QStringLiteral("lblNomeEmpresa"))),
      chkAtivar(new QCheckBox(QStringLiteral("Quero ativar esta empresa no sistema"))),
      chkSaldos(new QCheckBox(QStringLiteral("Quero cadastrar os saldos das contas de minha "
                                             "empresa"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    chkAtivar->setObjectName(QStringLiteral("chkAtivar"));
    chkSaldos->setObjectName(QStringLiteral("chkSaldos"));
    chkAtivar->setChecked(true);
    chkAtivar->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Assistente finalizado com sucesso")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("O cadastramento da empresa foi finalizado com "
                                            "sucesso")));
    auto* texto = Rotulo(
        QStringLiteral("txtTexto1"),
        QStringLiteral("Você completou o cadastramento de sua empresa com sucesso.\n\n\nSua "
                       "empresa já está disponível para operação no sistema. Na barra de ações, "
                       "você pode definir usuários que terão acesso às operações da empresa "
                       "recém cadastrada. \n\nPara facilitar o uso do sistema, não esqueça de "
                       "definir também seu plano de contas e o histórico padrão, que serão "
                       "usados durante o processo de inclusão de lançamentos."));
    texto->setWordWrap(true);
    layout->addWidget(texto);
    layout->addWidget(lblCodigoEmpresa);
    layout->addWidget(lblNomeEmpresa);
    layout->addWidget(chkAtivar);
    layout->addWidget(chkSaldos);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdFechar}));
    connect(cmdFechar, &QPushButton::clicked, this, [this] {
        if (conclui())
            assistente()->encerra();
    });
}

void frmNovaEmpresa9::aoMostrar()
{
    if (assistente()->codigoGravado == 0)
        return;
    lblCodigoEmpresa->setText(QString::number(assistente()->codigoGravado));
    lblNomeEmpresa->setText(rascunho().identificacao.nome);
}

bool frmNovaEmpresa9::aoFecharJanela()
{
    return conclui();
}

bool frmNovaEmpresa9::conclui()
{
    // A company that needs no CNPJ comes straight from the representative page, not stored yet.
    if (assistente()->codigoGravado == 0 && !assistente()->grava())
        return false;
    aoMostrar();
    const int codigo = assistente()->codigoGravado;
    try {
        const std::optional<EmpresaSelecao> empresa = LeEmpresaSelecao(ConexaoBanco, codigo);
        if (empresa) {
            OpcoesEmpresaAtual opcoes;
            opcoes.gravaIni = chkSaldos->isChecked();
            TornaEmpresaAtual(*empresa, lblNomeEmpresa->text(), NomeComputador(), opcoes);
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    if (chkSaldos->isChecked())
        AbreJanelaDaEmpresa(QStringLiteral("frmSaldosInciais"), true);
    AbreCadastroEstabelecimento(rascunho().identificacao);
    if (rascunho().semFins)
        if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
            if (QAction* socios = quadro->itemMenu(QStringLiteral("mnuCadastros_Socios")))
                socios->setVisible(false);
    return true;
}
