/*
 * Shows the instructions page and builds the list of pages for each program's wizard. Both turn on
 * ProgramaLucroPresumido(), which picks the texts, makes the page pass on by itself and selects
 * the page list. That list has to agree with the program's route table, since a route leads to a
 * page by its name.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNovaEmpresa0::frmNovaEmpresa0(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Instrucoes)),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      passaAdiante_(ProgramaLucroPresumido(programa))
{
    QVBoxLayout* layout = LayoutComTitulo(
        this, QStringLiteral("lblTitulo"), QStringLiteral("Cadastrando uma nova empresa"),
        QStringLiteral("Cadastramento de dados, enquadramento e criação de uma nova empresa"));
    layout->addWidget(Rotulo(QStringLiteral("lblLinha1"),
                             QStringLiteral("Este assistente, conduzirá você durante o processo "
                                            "de cadastramento da nova empresa. ")));
    layout->addWidget(Rotulo(QStringLiteral("txtTexto1"),
                             QStringLiteral("O processo de cadastramento de uma empresa, consiste "
                                            "nos seguintes passos:")));
    // The steps listed for presumed profit leave out the partners' holdings, because that wizard
    // is built without frmNovaEmpresa4.
    const bool lucro = ProgramaLucroPresumido(programa);
    const QString holdings =
        lucro ? QString() : QStringLiteral("Participações dos sócios em outras empresas.\n\n");
    layout->addWidget(Rotulo(
        QStringLiteral("txtTexto2"),
        QStringLiteral("Seleção da natureza jurídica e do código nacional de atividade "
                       "econômica.\n\nInformação dos dados cadastrais da empresa.\n\nDados dos "
                       "sócios, função e suas cotas de participação.\n\n") +
            holdings +
            QStringLiteral("Dados do responsável pela pessoa jurídica.\n\n"
                           "Finalização e confirmação da inclusão.\n")));
    layout->addWidget(Rotulo(
        QStringLiteral("txtTexto3"),
        lucro ? QStringLiteral("É importante notar que o preenchimento preciso destes dados, "
                               "levará ao correto enquadramento de sua \nempresa na modalidade de "
                               "BREVANT. Ainda que sua empresa não possa ser enquadrada na \n"
                               "modalidade de BREVANT, você poderá usar o sistema normalmente.")
              : QStringLiteral("É importante notar que o preenchimento preciso destes dados, "
                               "levará ao correto enquadramento de sua \nempresa na modalidade "
                               "RAZIVIV NACIONAL. Ainda que sua empresa não possa ser enquadrada "
                               "na \nmodalidade RAZIVIV NACIONAL, você poderá usar o sistema "
                               "normalmente.")));
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdAvancar, cmdFechar}));
    // Closing is not a route, so cmdFechar is made by Botao() and connected here, whereas botao()
    // has already connected cmdAvancar to the wizard's moves.
    connect(cmdFechar, &QPushButton::clicked, this, [this] { assistente()->encerra(); });
}

void frmNovaEmpresa0::aoMostrar()
{
    // The focus is asked for only when the button can take it; the click below does not depend on
    // the focus.
    if (cmdAvancar->isVisible() && cmdAvancar->isEnabled())
        cmdAvancar->setFocus();
    // The presumed-profit wizard only glimpses the instructions: the page passes on at once.
    if (passaAdiante_)
        cmdAvancar->click();
}

// The pages are created without a parent, so whoever receives the list must give them one or
// delete them.
QVector<PaginaAssistente*> CriaPaginasAssistente(Programa programa)
{
    // The number in a class name is not the page number here: frmNovaEmpresa5 serves as page 4 and
    // frmNovaEmpresa9 as page 5, the numbers the presumed-profit routes use. Each takes its name
    // from the program and its role, which is why the program is passed to the constructors.
    if (ProgramaLucroPresumido(programa))
        return {new frmNovaEmpresa0(programa), new frmNovaEmpresa1(programa),
                new frmNovaEmpresa2(programa), new frmNovaEmpresa3(programa),
                new frmNovaEmpresa5(programa), new frmNovaEmpresa9(programa)};
    // A program outside both wizards gets no pages, just as RotasAssistente() gives it an empty
    // route table.
    if (programa != Programa::Tervano)
        return {};
    return {new frmNovaEmpresa0(programa), new frmNovaEmpresa1(programa),
            new frmNovaEmpresa2(programa), new frmNovaEmpresa3(programa),
            new frmNovaEmpresa4,           new frmNovaEmpresa5(programa),
            new frmNovaEmpresa6,           new frmNovaEmpresa8,
            new frmNovaEmpresa9(programa)};
}
