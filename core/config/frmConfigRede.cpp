#include "frmConfigRede.h"

#include "Ini.h"
#include "Pastas.h"
#include "core/banco/Conexao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString Secao = QStringLiteral("CONFIG");
const QString Chave = QStringLiteral("Mode");

constexpr int LarguraTwips = 6735;
constexpr int AlturaTwips = 4020;

QString ArquivoConfigRede()
{
    return CaminhoDados(QStringLiteral("ConfigRede.ini"));
}

} // namespace

bool GravaModoRede(bool rede)
{
    const QString modo = rede ? QStringLiteral("LAN") : QStringLiteral("LOCAL");
    if (!GravaIni(Secao, Chave, modo, ArquivoConfigRede()))
        return false;
    StringConexao = MontaStringConexao(ParametrosConfigRede());
    return true;
}

frmConfigRede::frmConfigRede(QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(new QLabel(QStringLiteral("Configurações de Rede"))),
      optLocal(new QRadioButton(QStringLiteral("Trabalhar local"))),
      optRede(new QRadioButton(QStringLiteral("Trabalhar em rede"))),
      cmdOk(new QPushButton(QStringLiteral("OK"))),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar")))
{
    setObjectName(QStringLiteral("frmConfigRede"));
    setWindowTitle(QStringLiteral("Rede"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    optLocal->setObjectName(QStringLiteral("optLocal"));
    optRede->setObjectName(QStringLiteral("optRede"));
    // Brevant and Orlumo name the button cmdOK.
    cmdOk->setObjectName(ProgramaAtual() == Programa::Tervano ? QStringLiteral("cmdOk")
                                                              : QStringLiteral("cmdOK"));
    cmdOk->setDefault(true);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(optLocal);
    layout->addWidget(optRede);
    layout->addStretch();
    layout->addLayout(botoes);

    connect(cmdOk, &QPushButton::clicked, this, &frmConfigRede::cmdOk_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmConfigRede::aoAtivar()
{
    if (LeIni(Secao, Chave, ArquivoConfigRede()) == QLatin1String("LAN"))
        optRede->setChecked(true);
    else
        optLocal->setChecked(true);
    resize(TwipsEmPixels(LarguraTwips, this), TwipsEmPixels(AlturaTwips, this));
    // Centred across the main window, and as high again as itself above the middle.
    PosicionaNaPrincipal(this, frameGeometry().height());
}

void frmConfigRede::cmdOk_Click()
{
    if (!GravaModoRede(optRede->isChecked())) {
        Mensagem(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(ArquivoConfigRede()),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    accept();
}
