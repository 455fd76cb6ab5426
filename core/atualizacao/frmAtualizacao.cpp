/*
 * Shows the update window, runs one piece of work in it and closes it. Loading and activation both
 * lead to atualizaEFecha, where the atualizou_ flag lets just the first arrival through. The work
 * is the function given to DefineTrabalhoAtualizacao, which therefore has to be set before the
 * window's events run, or else Atualizar. The table refreshes run their database step through
 * Executa, which turns an exception into a message.
 */
#include "frmAtualizacao.h"
#include "core/interface/ControlesNomeados.h"

#include "AtualizacaoSelic.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>
#include <exception>

namespace {

// The running version as major.minor.revision, without leading zeros.
QString VersaoAtual()
{
    // A part that the version string lacks counts as zero: "4.02" gives "4.2.0".
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}

// Holds the one shared work function, empty until DefineTrabalhoAtualizacao fills it. As a local
// static it is built at the first call, whatever the order in which other static objects start.
TrabalhoAtualizacao& Trabalho()
{
    static TrabalhoAtualizacao trabalho;
    return trabalho;
}

} // namespace

void DefineTrabalhoAtualizacao(TrabalhoAtualizacao trabalho)
{
    Trabalho() = std::move(trabalho);
}

frmAtualizacao::frmAtualizacao(QWidget* parent)
    : Formulario(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                           QStringLiteral("Atualização eletrônica do sistema"))),
      lblSubTitulo(
          Rotulo(QStringLiteral("lblSubTitulo"),
                 QStringLiteral("Aguarde enquanto o sistema executa a atualização eletrônica"))),
      lblProgresso(Rotulo(QStringLiteral("lblProgresso"),
                          QStringLiteral("Localizando atualização do sistema"))),
      lblProgresso1(Rotulo(QStringLiteral("lblProgresso1"))),
      lblEmpresa(Rotulo(QStringLiteral("lblEmpresa"))), prbProgresso(new QProgressBar),
      Label1(Rotulo(QStringLiteral("Label1"), QStringLiteral("Atualizações Disponíveis"))),
      lblAtualizacoes(Rotulo(QStringLiteral("lblAtualizacoes")))
{
    setObjectName(QStringLiteral("frmAtualizacao"));
    setWindowTitle(QStringLiteral("Atualização eletrônica do sistema"));
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    Label1->setFont(negrito);
    prbProgresso->setObjectName(QStringLiteral("prbProgresso"));

    // The bar is created without a parent; the layout set on this window makes it a child, so the
    // window deletes it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblSubTitulo);
    layout->addSpacing(12);
    layout->addWidget(lblProgresso);
    layout->addWidget(lblProgresso1);
    layout->addWidget(lblEmpresa);
    layout->addWidget(prbProgresso);
    layout->addWidget(Label1);
    layout->addWidget(lblAtualizacoes);
    Label1->hide();
    lblAtualizacoes->hide();
}

ControlesAtualizacao frmAtualizacao::controles() const
{
    return {{lblProgresso, lblProgresso1, prbProgresso}, lblEmpresa};
}

void frmAtualizacao::aoCarregar()
{
    // A window opened right after this one (company selection) may take the activation first:
    // the refresh then runs once the window is shown, without waiting to be activated.
    QTimer::singleShot(0, this, &frmAtualizacao::atualizaEFecha);
}

void frmAtualizacao::aoAtivar()
{
    atualizaEFecha();
}

void frmAtualizacao::atualizaEFecha()
{
    // Only once: the download lets events run, and the window may be activated meanwhile.
    if (atualizou_)
        return;
    // Set before the work, not after: an activation that arrives during processEvents would
    // otherwise start a second run inside the first.
    atualizou_ = true;
    if (Trabalho())
        Trabalho()(*this);
    else
        Atualizar();
    close();
}

void frmAtualizacao::Atualizar()
{
    AtualizaTaxaSELIC();
}

// A failure caught here does not reach the caller, so atualizaEFecha still gets to close(). The
// template can stay in this source because its callers are all here.
template <class Passo> void frmAtualizacao::Executa(const QString& falha, Passo passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        Mensagem(falha + QStringLiteral("\n\n") + QString::fromStdString(e.what()),
                 BotoesMensagem::Ok, IconeMensagem::Critico, windowTitle().trimmed());
    }
}

void frmAtualizacao::AtualizaTaxaSELIC()
{
    lblProgresso->setText(QStringLiteral("Atualizando taxa SELIC..."));
    lblProgresso1->clear();
    prbProgresso->setValue(prbProgresso->minimum());
    // Paints the new text and the emptied bar before the download starts.
    QCoreApplication::processEvents();
    if (!BaixaAtualizaIni())
        return;
    // The step reads TextoBaixado, so it must follow a successful BaixaAtualizaIni.
    Executa(QStringLiteral("Não foi possível atualizar a tabela SELIC."),
            [] { AtualizaTabelaSelic(ConexaoBanco, TextoBaixado); });
}

void frmAtualizacao::AtualizaEXE()
{
    // The leading :: picks the free function, which the member of the same name would hide. With
    // no main window, atual() gives null and nothing is closed.
    if (::AtualizaEXE(VersaoAtual(), controles().progresso))
        if (QuadroPrincipal* principal = QuadroPrincipal::atual())
            principal->close();
}

void frmAtualizacao::AtualizaCNAE()
{
    Executa(QStringLiteral("Não foi possível atualizar a tabela CNAE."),
            [this] { ::AtualizaCNAE(ConexaoBanco, controles()); });
}

void frmAtualizacao::AtualizaUPF()
{
    Executa(QStringLiteral("Não foi possível atualizar a tabela UPF."),
            [] { ::AtualizaUPF(ConexaoBanco); });
}
