#include "frmCalcRaziviv1.h"

#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmCalcRaziviv1::frmCalcRaziviv1(const QDate& hoje, QWidget* parent)
    : FormularioDialogo(parent),
      lblSubTitulo(Rotulo(u"lblSubTitulo"_s, u"Definição da data de pagamento da obrigação"_s)),
      Label1(Rotulo(u"Label1"_s, u"Data para pagamento"_s)),
      txtData(Nomeado(new QLineEdit, u"txtData"_s)),
      cmdImprimir(Nomeado(new QPushButton(u"&OK"_s), u"cmdImprimir"_s)),
      cmdFechar(Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s)),
      lblRodape(Rotulo(u"lblRodape"_s, u"Data de pagamento"_s)), hoje_(hoje)
{
    setObjectName(u"frmCalcRaziviv1"_s);
    setWindowTitle(u"Data de pagamento"_s);
    QFont negrito = lblSubTitulo->font();
    negrito.setBold(true);
    lblSubTitulo->setFont(negrito);
    txtData->setMaxLength(10);
    new MascaraCaixaTexto(txtData, MascaraDataKeyPress);
    Teclas(txtData).enterAvanca(DataValida(txtData));

    auto* linha = new QHBoxLayout;
    linha->addWidget(Label1);
    linha->addWidget(txtData);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSubTitulo);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    layout->addWidget(lblRodape);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmCalcRaziviv1::confirma);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCalcRaziviv1::aoAtivar()
{
    if (!LeDataLivro(txtData->text()).isValid())
        txtData->setFocus();
}

void frmCalcRaziviv1::confirma()
{
    const QDate data = LeDataLivro(txtData->text());
    QString recusa;
    if (!data.isValid())
        recusa = u"A data fornecida não é válida."_s;
    else if (data < hoje_)
        recusa = u"A data fornecida não deve ser inferior à data atual."_s;
    else if (data > QDate(hoje_.year(), hoje_.month(), hoje_.daysInMonth()))
        recusa = u"A data fornecida não deve ser superior ao último dia do mês atual."_s;
    if (!recusa.isEmpty()) {
        Mensagem(recusa, BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
        txtData->setFocus();
        return;
    }
    data_ = data;
    accept();
}

std::optional<QDate> PedeDataPagamento(QWidget* origem)
{
    frmCalcRaziviv1 prompt(QDate::currentDate(), origem);
    prompt.exec();
    return prompt.data();
}
