#include "assistente/AssistenteNovaEmpresa.h"
#include "assistente/PaginasTervano.h"
#include "comum/Campos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNovaEmpresa0::frmNovaEmpresa0()
    : PaginaAssistente(QStringLiteral("frmNovaEmpresa0"),
                       QStringLiteral(" Raziviv Nacional - Assistente de criação de nova empresa - "
                                      "Instruções iniciais")),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Cadastrando uma nova empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Cadastramento de dados, enquadramento e criação de "
                                            "uma nova empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblLinha1"),
                             QStringLiteral("Este assistente, conduzirá você durante o processo "
                                            "de cadastramento da nova empresa. ")));
    layout->addWidget(Rotulo(QStringLiteral("txtTexto1"),
                             QStringLiteral("O processo de cadastramento de uma empresa, consiste "
                                            "nos seguintes passos:")));
    layout->addWidget(Rotulo(
        QStringLiteral("txtTexto2"),
        QStringLiteral("Seleção da natureza jurídica e do código nacional de atividade "
                       "econômica.\n\nInformação dos dados cadastrais da empresa.\n\nDados dos "
                       "sócios, função e suas cotas de participação.\n\nParticipações dos sócios "
                       "em outras empresas.\n\nDados do responsável pela pessoa jurídica.\n\n"
                       "Finalização e confirmação da inclusão.\n")));
    layout->addWidget(Rotulo(
        QStringLiteral("txtTexto3"),
        QStringLiteral("É importante notar que o preenchimento preciso destes dados, leverá ao "
                       "correto enquadramento de sua \nempresa na  modalidade RAZIVIV NACIONAL. "
                       "Ainda que sua empresa não possa ser enquadrada na \nmodalidade RAZIVIV "
                       "NACIONAL, você poderá usar o sistema normalmente.")));
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdAvancar, cmdFechar}));
    connect(cmdFechar, &QPushButton::clicked, this, [this] { assistente()->encerra(); });
}

void frmNovaEmpresa0::aoMostrar()
{
    if (cmdAvancar->isVisible() && cmdAvancar->isEnabled())
        cmdAvancar->setFocus();
}

QVector<PaginaAssistente*> CriaPaginasAssistente(Programa programa)
{
    if (programa != Programa::Tervano)
        return {};
    return {new frmNovaEmpresa0, new frmNovaEmpresa1, new frmNovaEmpresa2,
            new frmNovaEmpresa3, new frmNovaEmpresa4, new frmNovaEmpresa5,
            new frmNovaEmpresa6, new frmNovaEmpresa8, new frmNovaEmpresa9};
}
