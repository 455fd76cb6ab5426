#include "frmTesteInternet.h"

#include "TesteDesenvolvedor.h"
#include "core/banco/ErroBanco.h"
#include "core/config/Pastas.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

QPushButton* Botao(const QString& nome, const QString& texto)
{
    auto* botao = new QPushButton(texto);
    botao->setObjectName(nome);
    return botao;
}

void LiberaEventos()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Saves a capture in the data folder; says so when it cannot.
void GravaCaptura(const QPixmap& figura, const QString& nome)
{
    const QString caminho = CaminhoDados(nome);
    if (!figura.save(caminho))
        Mensagem(QStringLiteral("Não foi possível gravar %1.").arg(caminho), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso);
}

void AvisaErroBanco(const ErroBanco& e)
{
    Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

} // namespace

frmTesteInternet::frmTesteInternet(QWidget* parent)
    : Formulario(parent),
      Command1(Botao(QStringLiteral("Command1"), QStringLiteral("Envio por email"))),
      Command2(Botao(QStringLiteral("Command2"), QStringLiteral("Print arquivo grande"))),
      Command3(Botao(QStringLiteral("Command3"), QStringLiteral("Print tamanho menor"))),
      Command4(Botao(QStringLiteral("Command4"), QStringLiteral("Command4"))),
      Command5(Botao(QStringLiteral("Command5"), QStringLiteral("SQL"))), Picture1(new QLabel)
{
    setObjectName(QStringLiteral("frmTesteInternet"));
    setWindowTitle(QStringLiteral("teste internet"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(200, 150);
    Picture1->setScaledContents(true);
    Picture1->setFrameShape(QFrame::Box);

    auto* botoes = new QGridLayout;
    botoes->addWidget(Command1, 0, 0);
    botoes->addWidget(Command2, 0, 1);
    botoes->addWidget(Command3, 0, 2);
    botoes->addWidget(Command4, 1, 0);
    botoes->addWidget(Command5, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(Picture1, 1);

    connect(Command1, &QPushButton::clicked, this, &frmTesteInternet::enviaEmail);
    connect(Command2, &QPushButton::clicked, this, &frmTesteInternet::capturaTela);
    connect(Command3, &QPushButton::clicked, this, &frmTesteInternet::capturaJanela);
    connect(Command4, &QPushButton::clicked, this, &frmTesteInternet::conferePlano);
    connect(Command5, &QPushButton::clicked, this, &frmTesteInternet::alteraUnidades);
}

QPixmap frmTesteInternet::CaptureClient()
{
    return grab(rect());
}

void frmTesteInternet::enviaEmail()
{
    const QString erro = EnviaEmailTeste();
    if (erro.isEmpty())
        Mensagem(QStringLiteral("E-mail enviado com sucesso"), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso);
    else
        Mensagem(erro, BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

void frmTesteInternet::capturaTela()
{
    LiberaEventos();
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPixmap figura = tela ? tela->grabWindow(0) : QPixmap();
    LiberaEventos();
    GravaCaptura(figura, QStringLiteral("Tela.jpg"));
}

void frmTesteInternet::capturaJanela()
{
    const QPixmap figura = CaptureClient();
    Picture1->setPixmap(figura);
    GravaCaptura(figura, QStringLiteral("Teste2.jpg"));
}

void frmTesteInternet::conferePlano()
{
    try {
        ContasComNiveisRepetidos(ConexaoBanco);
    } catch (const ErroBanco& e) {
        AvisaErroBanco(e);
    }
}

void frmTesteInternet::alteraUnidades()
{
    try {
        AmpliaCodigoUnidade(ConexaoBanco);
    } catch (const ErroBanco& e) {
        AvisaErroBanco(e);
    }
}
