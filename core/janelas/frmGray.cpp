#include "frmGray.h"

#include "core/interface/CentralizaJanela.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/Transparencia.h"

#include <QColor>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString Fechar = QStringLiteral("Fechar");
// The fade runs in steps of 10 up to 130 (about half opaque), one step a tick.
constexpr int PassoOpacidade = 10;
constexpr int OpacidadeFinal = 130;
constexpr int IntervaloMs = 10;
// How much the picture of the main window is darkened (0 to 255).
constexpr int EscurecimentoPrincipal = 128;

// Shows the window modally and returns when it has closed.
void MostraModal(QWidget* janela)
{
    // Centred over the main window, as every window the menus open.
    CentralizaJanela(janela);
    if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
        dialogo->exec();
        return;
    }
    if (!janela->isWindow())
        janela->setWindowFlag(Qt::Window);
    janela->setWindowModality(Qt::ApplicationModal);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop espera;
    QObject::connect(janela, &QObject::destroyed, &espera, &QEventLoop::quit);
    janela->show();
    espera.exec();
}

} // namespace

frmGray::frmGray(QWidget* parent)
    : FormularioDialogo(parent), lblNomeForm(new QLabel), Timer1(new QTimer(this)),
      retrato_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmGray"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::black);
    setPalette(fundo);
    setAutoFillBackground(true);

    lblNomeForm->setObjectName(QStringLiteral("lblNomeForm"));
    lblNomeForm->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNomeForm);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmGray::Timer1_Timer);
    retrato_->setInterval(1000);
    connect(retrato_, &QTimer::timeout, this, &frmGray::retrataPrincipal);

    // Nothing of it may be seen when it first shows.
    DefineTransparencia(this, 0);
}

frmGray* frmGray::Padrao()
{
    static QPointer<frmGray> padrao;
    if (!padrao)
        padrao = new frmGray(JanelaPrincipal());
    return padrao;
}

void frmGray::AbreAtrasDoFundo(const QString& nomeJanela)
{
    frmGray* fundo = Padrao();
    fundo->lblNomeForm->setText(nomeJanela);
    fundo->exec();
    // As the window and the backdrop close, the window manager may give the focus to another of
    // the process's windows (the launcher behind the program): the keys go back to the main
    // window the backdrop covered.
    if (QWidget* principal = JanelaPrincipal(); principal && principal->isVisible())
        principal->activateWindow();
}

void frmGray::PedeFechamento()
{
    frmGray* fundo = Padrao();
    fundo->carrega();
    fundo->lblNomeForm->setText(Fechar);
    fundo->Timer1->start();
}

void frmGray::Fecha()
{
    descarregaFundo();
}

void frmGray::AplicaOpacidade192()
{
    DefineTransparencia(this, 192);
}

void frmGray::aoCarregar()
{
    // The object lives through the run: every use starts transparent, from the first step.
    Opacidade = 0;
    DefineTransparencia(this, 0);
    Timer1->setInterval(IntervaloMs);
    Timer1->start();
}

bool frmGray::aoDescarregar()
{
    Timer1->stop();
    retrato_->stop();
    return true;
}

void frmGray::showEvent(QShowEvent* e)
{
    cobrePrincipal();
    principal_ = QPixmap();
    retrataPrincipal();
    retrato_->start();
    FormularioDialogo::showEvent(e);
}

// The main window as it is now: its clock and whatever else changes under the backdrop.
void frmGray::retrataPrincipal()
{
    if (QWidget* principal = JanelaPrincipal(); principal && principal->isVisible()) {
        principal_ = principal->grab();
        update();
    }
}

void frmGray::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    if (!principal_.isNull()) {
        pintor.drawPixmap(0, 0, principal_);
        pintor.fillRect(rect(), QColor(0, 0, 0, EscurecimentoPrincipal));
    }
}

void frmGray::resizeEvent(QResizeEvent* e)
{
    FormularioDialogo::resizeEvent(e);
    cobrePrincipal();
}

void frmGray::cobrePrincipal()
{
    const QWidget* principal = JanelaPrincipal();
    if (principal && geometry() != principal->geometry())
        setGeometry(principal->geometry());
}

void frmGray::Timer1_Timer()
{
    Opacidade += PassoOpacidade;
    if (Opacidade > OpacidadeFinal) {
        Timer1->stop();
        Opacidade = 0;
        abreJanelaNomeada();
    } else {
        DefineTransparencia(this, Opacidade);
    }
    if (lblNomeForm->text() == Fechar) {
        lblNomeForm->clear();
        descarregaFundo();
    }
}

void frmGray::abreJanelaNomeada()
{
    QPointer<QWidget> janela;
    try {
        janela = CriaJanela(lblNomeForm->text(), this);
    } catch (const std::exception&) {
        janela = nullptr;
    }
    // A window that cannot be created would never send "Fechar": the backdrop closes at once
    // instead of staying over the main window.
    if (!janela) {
        descarregaFundo();
        return;
    }
    MostraModal(janela);
    if (janela)
        janela->deleteLater();
}

void frmGray::descarregaFundo()
{
    retrato_->stop();
    // Shown, it ends its modal run; loaded hidden, it only unloads.
    if (isVisible())
        done(QDialog::Rejected);
    else
        descarrega();
}
