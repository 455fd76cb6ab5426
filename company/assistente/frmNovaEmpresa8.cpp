/*
 * Builds the finishing page of the company wizard and, as soon as it is shown, grades the draft,
 * marks the requirements, writes the verdict and tries to store the company. The showing and the
 * "Salvar" button both end in cmdSalvar_Click, so the storing has one path: grava() first, then
 * the move to the next page if it succeeded. The draft and the page changes belong to the wizard
 * reached through assistente().
 */
#include "AssistenteNovaEmpresa.h"
#include "GravaNovaEmpresa.h"
#include "PaginasTervano.h"
#include "RequisitosNovaEmpresa.h"
#include "company/comum/Campos.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNovaEmpresa8::frmNovaEmpresa8()
    : PaginaAssistente(QStringLiteral("frmNovaEmpresa8"),
                       QStringLiteral("Raziviv Nacional - Assistente de criação de nova empresa - "
                                      "Etapa 4 - Finalização geral")),
      imgAtividade(Rotulo(QStringLiteral("imgAtividade"))),
      imgLimiteSocios(Rotulo(QStringLiteral("imgLimiteSocios"))),
      imgLimiteME_EPP(Rotulo(QStringLiteral("imgLimiteME_EPP"))),
      imgFat(Rotulo(QStringLiteral("imgFat"))), imgRAZIVIV(Rotulo(QStringLiteral("imgRAZIVIV"))),
      txtResultado(new QPlainTextEdit),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("Salvar"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< Retornar"),
                        int(BotaoAssistente::Retornar)))
{
    txtResultado->setObjectName(QStringLiteral("txtResultado"));
    txtResultado->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblTitulo"),
                             QStringLiteral("Classificação e finalização do cadastramento")));
    layout->addWidget(
        Rotulo(QStringLiteral("lblSubTitulo"),
               QStringLiteral("Situação de enquadramento e configuração da inclusão")));
    AdicionaTextoRequisitos(layout, QStringLiteral("Receita Federal"));
    auto* requisitos = new QGridLayout;
    // The captions are plain char literals with accented letters, hence the fromUtf8 where they
    // become QString.
    const std::pair<QLabel*, const char*> linhas[] = {
        {imgAtividade, "Atividade exercida pela empresa segundo código CNAE"},
        {imgLimiteSocios,
         "Limite geral de faturamento das empresas das quais os sócios participam"},
        {imgLimiteME_EPP, "Enquadramento como Microempresa (ME) ou Empresa de Pequeno Porte (EPP)"},
        {imgFat, "Faturamento dos meses anteriores"},
        {imgRAZIVIV, "Possibilidade de enquadramento no programa RAZIVIV NACIONAL"},
    };
    int linha = 0;
    // The row number rises in the second addWidget, once both widgets of the pair have used it:
    // imgAtividade and its text stand in row 0, imgRAZIVIV and its text in row 4.
    for (const auto& [imagem, texto] : linhas) {
        requisitos->addWidget(imagem, linha, 0);
        requisitos->addWidget(new QLabel(QString::fromUtf8(texto)), linha++, 1);
    }
    layout->addLayout(requisitos);
    layout->addWidget(txtResultado);
    layout->addLayout(LinhaBotoes({cmdRetornar, cmdSalvar}));
    connect(cmdSalvar, &QPushButton::clicked, this, &frmNovaEmpresa8::cmdSalvar_Click);
}

// Shows the requirements and stores the company at once, whatever the verdict.
void frmNovaEmpresa8::aoMostrar()
{
    const AvaliacaoNovaEmpresa r = AvaliaRequisitos(rascunho());
    MarcaRequisito(imgAtividade, r.atividadePermitida);
    MarcaRequisito(imgLimiteSocios, r.limiteSocios);
    // Whatever size is not "OUTRA" counts as met, so this mark does not tell ME from EPP.
    MarcaRequisito(imgLimiteME_EPP, r.porte != QLatin1String("OUTRA"));
    MarcaRequisito(imgFat, r.faturamento);
    MarcaRequisito(imgRAZIVIV, r.apta());
    txtResultado->setPlainText(
        QStringLiteral("Resultado final:\r\n") +
        (r.apta() ? QStringLiteral("A empresa está apta a participar do programa RAZIVIV "
                                   "NACIONAL, pois enquadra-se positivamente em todos os "
                                   "requisitos mostrados na lista acima.")
                  : QStringLiteral("A empresa não pode participar do programa RAZIVIV NACIONAL "
                                   "em virtude dos impedimentos marcados acima em vermelho.\r\n")));
    // Comes last, so that the marks and the text are already in place if the storing fails and the
    // page stays on show.
    cmdSalvar_Click();
}

void frmNovaEmpresa8::cmdSalvar_Click()
{
    // When grava() gives false no move is asked for: the page stays and the button offers another
    // try.
    if (assistente()->grava())
        assistente()->vai(BotaoAssistente::Salvar);
}
