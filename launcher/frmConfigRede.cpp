#include "frmConfigRede.h"

#include "ConfiguracaoRede.h"
#include "Tela.h"

#include "core/config/Pastas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/VersaoPrograma.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace launcher {

namespace {

QPushButton* Botao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

QWidget* Pagina(const QString& nome, const QStringList& textos)
{
    auto* pagina = Nomeado(new QWidget, nome);
    auto* layout = new QVBoxLayout(pagina);
    for (const QString& texto : textos) {
        auto* rotulo = new QLabel(texto);
        rotulo->setWordWrap(true);
        layout->addWidget(rotulo);
    }
    return pagina;
}

// Adds a row of widgets (stretch first) to the page's layout.
void Linha(QWidget* pagina, const QList<QWidget*>& widgets)
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    for (QWidget* w : widgets)
        linha->addWidget(w);
    static_cast<QVBoxLayout*>(pagina->layout())->addStretch();
    static_cast<QVBoxLayout*>(pagina->layout())->addLayout(linha);
}

} // namespace

frmConfigRede::frmConfigRede(QWidget* parent)
    : FormularioDialogo(parent), lblVersao(Rotulo(QStringLiteral("lblVersao"))),
      lblNomePC(Rotulo(QStringLiteral("lblNomePC"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("Fechar"))),
      cmdOK(Botao(QStringLiteral("cmdOK"), QStringLiteral("OK"))), paginas(new QStackedWidget),
      picPasso1(Pagina(QStringLiteral("picPasso1"), {QStringLiteral("Bem-vindo.")})),
      picPasso2(Pagina(
          QStringLiteral("picPasso2"),
          {QStringLiteral(" Configure seu aplicativo:"),
           QStringLiteral("Você deseja trabalhar em rede (duas ou mais máquinas usando um só "
                          "servidor) ou usará cada máquina separadamente?"),
           QStringLiteral("Para trabalhar em rede marque \"Sim\" e clique em Prosseguir."),
           QStringLiteral("Para trabalhar sozinho marque \"Não\" e clique em OK.")})),
      picPasso3(Pagina(QStringLiteral("picPasso3"),
                       {QStringLiteral("Este computador será o servidor de banco de dados da sua "
                                       "rede?")})),
      picPasso4(Pagina(
          QStringLiteral("picPasso4"),
          {QStringLiteral("Por favor, antes de prosseguir com a configuração nesta máquina "
                          "certifique-se de que Quillon já está instalado e configurado no seu "
                          "servidor (outra máquina)."),
           QStringLiteral("Para que o seu sistema seja corretamente configurado é extremamente "
                          "recomendado que o servidor já tenha sido devidamente instalado e "
                          "configurado.")})),
      picPasso5(Pagina(QStringLiteral("picPasso5"),
                       {QStringLiteral("Por favor, informe o nome do computador escolhido para ser "
                                       "o servidor, e a pasta onde foi instalado o banco de "
                                       "dados.")})),
      picPasso6(Pagina(
          QStringLiteral("picPasso6"),
          {QStringLiteral("Pronto. Seu computador já está configurado para usar Quillon."),
           QStringLiteral("Para o correto funcionamento do seu sistema, certifique-se de que "
                          "todos os computadores que usarão Quillon sejam corretamente "
                          "configurados.")})),
      picHelp1(
          Pagina(QStringLiteral("picHelp1"),
                 {QStringLiteral("O servidor é o computador onde todos os seus dados ficarão "
                                 "armazenados."),
                  QStringLiteral("Todos os seus registros continuarão sendo acessíveis de qualquer "
                                 "computador, porém, ficarão salvos em um só lugar."),
                  QStringLiteral("Se você não trabalha em rede, ou este computador será o único a "
                                 "utilizar Quillon ele mesmo será o seu servidor."),
                  QStringLiteral("O ideal é que o seu servidor seja o primeiro computador a ser "
                                 "configurado.")})),
      picHelp2(Pagina(
          QStringLiteral("picHelp2"),
          {QStringLiteral("Alguns passos simples mostram o nome do servidor:"),
           QStringLiteral("Vá até o computador que será o servidor."),
           QStringLiteral("Abra as configurações do sistema, na parte \"Sobre\" ou \"Sistema\"."),
           QStringLiteral("O nome do computador aparece na linha \"Nome do dispositivo\" ou "
                          "\"Nome do computador\".")})),
      picHelp3(Pagina(QStringLiteral("picHelp3"),
                      {QStringLiteral("O caminho do seu banco de dados é a pasta onde você "
                                      "instalou o sistema Quillon no seu servidor."),
                       QStringLiteral("Por exemplo: ") + PastaDados()})),
      cmdProsseguir1(Botao(QStringLiteral("cmdProsseguir1"), QStringLiteral("Prosseguir"))),
      optUsarRedeSim(
          Nomeado(new QRadioButton(QStringLiteral("Sim")), QStringLiteral("optUsarRedeSim"))),
      optUsarRedeNao(
          Nomeado(new QRadioButton(QStringLiteral("Não")), QStringLiteral("optUsarRedeNao"))),
      cmdProsseguir2(Botao(QStringLiteral("cmdProsseguir2"), QStringLiteral("Prosseguir"))),
      cmdVoltar2(Botao(QStringLiteral("cmdVoltar2"), QStringLiteral("Voltar"))),
      optServerSim(
          Nomeado(new QRadioButton(QStringLiteral("Sim")), QStringLiteral("optServerSim"))),
      optServerNao(
          Nomeado(new QRadioButton(QStringLiteral("Não")), QStringLiteral("optServerNao"))),
      cmdHelp1(Botao(QStringLiteral("cmdHelp1"), QStringLiteral("O que é um servidor?"))),
      cmdVoltar3(Botao(QStringLiteral("cmdVoltar3"), QStringLiteral("Voltar"))),
      cmdProsseguir3(Botao(QStringLiteral("cmdProsseguir3"), QStringLiteral("Prosseguir"))),
      cmdVoltar4(Botao(QStringLiteral("cmdVoltar4"), QStringLiteral("Voltar"))),
      cmdProsseguir4(Botao(QStringLiteral("cmdProsseguir4"), QStringLiteral("Prosseguir"))),
      txtNomeServer(Nomeado(new QLineEdit, QStringLiteral("txtNomeServer"))),
      txtPath(Nomeado(new QLineEdit, QStringLiteral("txtPath"))),
      cmdHelp2(
          Botao(QStringLiteral("cmdHelp2"), QStringLiteral("Como eu sei o nome do servidor?"))),
      cmdHelp3(Botao(QStringLiteral("cmdHelp3"), QStringLiteral("Onde está meu banco de dados?"))),
      cmdVoltar5(Botao(QStringLiteral("cmdVoltar5"), QStringLiteral("Voltar"))),
      cmdProsseguir5(Botao(QStringLiteral("cmdProsseguir5"), QStringLiteral("Prosseguir"))),
      cmdVoltarHelp1(Botao(QStringLiteral("cmdVoltarHelp1"), QStringLiteral("Voltar"))),
      cmdVoltarHelp2(Botao(QStringLiteral("cmdVoltarHelp2"), QStringLiteral("Voltar"))),
      cmdVoltarHelp3(Botao(QStringLiteral("cmdVoltarHelp3"), QStringLiteral("Voltar")))
{
    setObjectName(QStringLiteral("frmConfigRede"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    lblNomePC->hide();
    picPasso1->setEnabled(false);
    cmdProsseguir1->hide();
    cmdVoltar2->hide();
    optUsarRedeNao->setChecked(true);
    cmdProsseguir2->setEnabled(false);
    cmdProsseguir3->setEnabled(false);
    cmdProsseguir5->setEnabled(false);

    Linha(picPasso1, {cmdProsseguir1});
    auto* modo = new QHBoxLayout;
    modo->addWidget(optUsarRedeSim);
    modo->addWidget(optUsarRedeNao);
    static_cast<QVBoxLayout*>(picPasso2->layout())->addLayout(modo);
    Linha(picPasso2, {cmdVoltar2, cmdProsseguir2});
    auto* servidor = new QHBoxLayout;
    servidor->addWidget(optServerSim);
    servidor->addWidget(optServerNao);
    static_cast<QVBoxLayout*>(picPasso3->layout())->addLayout(servidor);
    Linha(picPasso3, {cmdHelp1, cmdVoltar3, cmdProsseguir3});
    Linha(picPasso4, {cmdVoltar4, cmdProsseguir4});
    auto* dados = new QGridLayout;
    dados->addWidget(new QLabel(QStringLiteral("Nome do servidor")), 0, 0);
    dados->addWidget(txtNomeServer, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Caminho do banco")), 1, 0);
    dados->addWidget(txtPath, 1, 1);
    static_cast<QVBoxLayout*>(picPasso5->layout())->addLayout(dados);
    Linha(picPasso5, {cmdHelp2, cmdHelp3, cmdVoltar5, cmdProsseguir5});
    Linha(picHelp1, {cmdVoltarHelp1});
    Linha(picHelp2, {cmdVoltarHelp2});
    Linha(picHelp3, {cmdVoltarHelp3});
    for (QWidget* p : {picPasso1, picPasso2, picPasso3, picPasso4, picPasso5, picPasso6, picHelp1,
                       picHelp2, picHelp3})
        paginas->addWidget(p);
    paginas->setCurrentWidget(picPasso2);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblVersao);
    rodape->addWidget(lblNomePC);
    rodape->addStretch();
    rodape->addWidget(cmdOK);
    rodape->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas);
    layout->addLayout(rodape);
    setMinimumSize(560, 320);

    const QList<std::pair<QPushButton*, int>> passos = {
        {cmdProsseguir2, 3}, {cmdProsseguir3, 4}, {cmdProsseguir4, 5}, {cmdProsseguir5, 6},
        {cmdVoltar3, 2},     {cmdVoltar4, 3},     {cmdVoltar5, 4},     {cmdVoltarHelp1, 3},
        {cmdVoltarHelp2, 5}, {cmdVoltarHelp3, 5}};
    for (const auto& [botao, passo] : passos)
        connect(botao, &QPushButton::clicked, this, [this, passo = passo] { MostraPasso(passo); });
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { mostraAjuda(picHelp1); });
    connect(cmdHelp2, &QPushButton::clicked, this, [this] { mostraAjuda(picHelp2); });
    connect(cmdHelp3, &QPushButton::clicked, this, [this] { mostraAjuda(picHelp3); });
    connect(optUsarRedeSim, &QRadioButton::clicked, this, [this] {
        cmdProsseguir2->setEnabled(true);
        cmdOK->setEnabled(false);
    });
    connect(optUsarRedeNao, &QRadioButton::clicked, this, [this] {
        cmdProsseguir2->setEnabled(false);
        cmdOK->setEnabled(true);
    });
    connect(optServerSim, &QRadioButton::clicked, this, &frmConfigRede::optServerSim_Click);
    connect(optServerNao, &QRadioButton::clicked, this, &frmConfigRede::optServerNao_Click);
    for (QLineEdit* caixa : {txtNomeServer, txtPath})
        Teclas(caixa).aoSoltar([this](int) {
            cmdProsseguir5->setEnabled(!txtNomeServer->text().isEmpty() &&
                                       !txtPath->text().isEmpty());
            cmdOK->setEnabled(false);
        });
    connect(cmdOK, &QPushButton::clicked, this, &frmConfigRede::cmdOK_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &frmConfigRede::cmdFechar_Click);
    CentralizaNaTela(this);
}

void frmConfigRede::limpaModo()
{
    for (QRadioButton* opcao : {optUsarRedeSim, optUsarRedeNao}) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
}

void frmConfigRede::aoAtivar()
{
    // Centred on the screen each time it becomes active.
    ColocaJaMostrada(this);
    lblVersao->setText(TextoVersao());
    optServerSim->setChecked(true);
    optServerSim_Click();
    cmdOK->setEnabled(false);
    if (optUsarRedeNao->isChecked())
        cmdOK_Click();
}

void frmConfigRede::MostraPasso(int passo)
{
    const QList<QWidget*> passos = {picPasso1, picPasso2, picPasso3,
                                    picPasso4, picPasso5, picPasso6};
    paginas->setCurrentWidget(passos.value(passo - 1, picPasso2));
    cmdOK->setEnabled(passo == 6);
    if (passo == 3) {
        if (optServerSim->isChecked()) {
            cmdOK->setEnabled(true);
            cmdProsseguir3->setEnabled(false);
        } else if (optServerNao->isChecked()) {
            cmdProsseguir3->setEnabled(true);
        }
    }
}

void frmConfigRede::mostraAjuda(QWidget* pagina)
{
    paginas->setCurrentWidget(pagina);
    cmdOK->setEnabled(false);
}

void frmConfigRede::optServerSim_Click()
{
    txtNomeServer->setText(ServidorDestePC());
    txtPath->setText(PastaDados());
    cmdProsseguir3->setEnabled(false);
    cmdOK->setEnabled(true);
}

void frmConfigRede::optServerNao_Click()
{
    txtNomeServer->clear();
    txtPath->clear();
    cmdProsseguir3->setEnabled(true);
    cmdOK->setEnabled(false);
}

void frmConfigRede::mousePressEvent(QMouseEvent* e)
{
    arrasto_.pressiona(this, e);
}

void frmConfigRede::mouseMoveEvent(QMouseEvent* e)
{
    arrasto_.move(this, e);
}

void frmConfigRede::cmdOK_Click()
{
    if (txtNomeServer->text().isEmpty())
        return;
    bool gravado = false;
    if (optUsarRedeNao->isChecked()) {
        gravado = GravaConfigRede(txtNomeServer->text(), txtPath->text(), QStringLiteral("LOCAL"));
        if (!gravado)
            Mensagem(
                QStringLiteral("Não foi possível gravar o arquivo %1.").arg(ArquivoConfigRede()),
                BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
    } else {
        gravado = ConfiguraRede(txtNomeServer->text(), txtPath->text(), optServerSim->isChecked());
    }
    if (gravado)
        ReabreBancoNoModo();
    accept();
}

void frmConfigRede::cmdFechar_Click()
{
    if (Mensagem(QStringLiteral("O assistente ainda não terminou de configurar a sua rede.\r\n"
                                "Se você fechá-lo agora Quillon não funcionará corretamente. Tem "
                                "certeza que deseja fechá-lo?"),
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 QStringLiteral("Aviso")) != RespostaMensagem::Sim)
        return;
    abandonado_ = true;
    reject();
}

} // namespace launcher
