/*
 * Builds the tool bar shared by the registers and gives them small helpers for highlighting,
 * trimming, help and the refusal of a removal. A register creates the bar, ties its handlers
 * through liga, and from then on drives the buttons with mostraNovo and habilitaRegistro. "Novo"
 * reports by its toggled signal, the other handled buttons by triggered, so a change of its state
 * from code counts as a press unless the signal is held back.
 */
#include "BarraCadastro.h"

#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/janelas/frmManualVideo.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUrl>

namespace {

// A tool bar's button takes no focus by default: this one takes Tab, so the register is worked
// from the keys alone (Space or Enter presses it), and carries the action's name. Its caption
// carries its access key (the button shows the action's icon text, which keeps the "&").
QAction* Botao(QToolBar* barra, const QString& nome, const QString& texto)
{
    QAction* acao = barra->addAction(texto);
    acao->setIconText(texto);
    acao->setObjectName(nome);
    // The action and its button carry the same name, so a search by name finds either one,
    // depending on the type asked for.
    if (QWidget* botao = barra->widgetForAction(acao)) {
        botao->setObjectName(nome);
        botao->setFocusPolicy(Qt::TabFocus);
    }
    return acao;
}

} // namespace

BarraCadastro::BarraCadastro(QWidget* dono) : tlbMenu(new QToolBar(dono))
{
    tlbMenu->setObjectName(QStringLiteral("tlbMenu"));
    tlbMenu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    novo = Botao(tlbMenu, QStringLiteral("Novo"), QStringLiteral("&Novo"));
    novo->setCheckable(true);
    excluir = Botao(tlbMenu, QStringLiteral("Excluir"), QStringLiteral("&Excluir"));
    tlbMenu->addSeparator();
    salvar = Botao(tlbMenu, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    cancelar = Botao(tlbMenu, QStringLiteral("Cancelar"), QStringLiteral("&Cancelar"));
    tlbMenu->addSeparator();
    pesquisar = Botao(tlbMenu, QStringLiteral("Pesquisar"), QStringLiteral("&Pesquisar"));
    novo->setToolTip(QStringLiteral("Novo"));
    excluir->setToolTip(QStringLiteral("Excluir"));
    salvar->setToolTip(QStringLiteral("Salva (Ctrl+S)"));
    cancelar->setToolTip(QStringLiteral("Cancela"));
}

void BarraCadastro::ligaCancelar(QWidget* janela, std::function<void()> aoCancelar)
{
    // The window is the context of the connection, so the connection ends with it and the captured
    // pointer is not used after its destruction.
    QObject::connect(cancelar, &QAction::triggered, janela,
                     [janela, aoCancelar = std::move(aoCancelar)] {
                         // A refusal in PodeFechar leaves the record and the typed text as they
                         // are, since aoCancelar is what clears them.
                         if (PodeFechar(janela))
                             aoCancelar();
                     });
}

void BarraCadastro::mostraNovo(bool pressionado)
{
    // Without the blocker setChecked would emit toggled and run the register's "Novo" handler,
    // which in CadastroPessoa clears the boxes. The signals come back when the function ends.
    const QSignalBlocker bloqueio(novo);
    novo->setChecked(pressionado);
}

void BarraCadastro::habilitaRegistro(bool habilitados)
{
    for (QAction* acao : {excluir, salvar, cancelar})
        acao->setEnabled(habilitados);
}

void DestacaCaixas(const QList<QLineEdit*>& caixas, bool destacadas)
{
    // An empty style sheet takes the box's own colour away and brings back the inherited look.
    for (QLineEdit* caixa : caixas)
        caixa->setStyleSheet(destacadas ? QStringLiteral("QLineEdit { background: #FFFFC0; }")
                                        : QString());
}

void DestacaListas(const QList<QComboBox*>& listas, bool destacadas)
{
    for (QComboBox* lista : listas)
        lista->setStyleSheet(destacadas ? QStringLiteral("QComboBox { background: #FFFFC0; }")
                                        : QString());
}

void AparaAoSairDoFoco(QLineEdit* caixa)
{
    Teclas(caixa).aoSair([caixa] {
        // The text is written back only when trimming changes it, because setText also moves the
        // cursor and drops the undo history.
        if (caixa->text() != caixa->text().trimmed())
            caixa->setText(caixa->text().trimmed());
    });
}

void MostraAjudaCadastro(const QString& assunto)
{
    // Without a local page the browser is the whole help; a subject with no address either ends
    // here silently.
    if (!QFile::exists(PaginaLocalVideo(assunto))) {
        const QString endereco = EnderecoVideo(assunto);
        if (!endereco.isEmpty())
            QDesktopServices::openUrl(QUrl(endereco));
        return;
    }
    QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmManualVideo"));
    if (!janela)
        return;
    // The subject is handed over through the label before the window is shown.
    if (auto* video = qobject_cast<frmManualVideo*>(janela))
        video->lblNomeVideo->setText(assunto);
    MostraJanela(janela, true);
}

void AvisaRegistroEmUso()
{
    Mensagem(QStringLiteral("Este registro está em uso e não pode ser excluído."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}
