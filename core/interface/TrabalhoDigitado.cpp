/*
 * Decides whether closing a form must ask first, by comparing the boxes the user touched with a
 * snapshot of their values. acompanha finds the save control, connects the boxes and takes the
 * first snapshot; edit signals then fill tocadas_, and marcaGravado empties it and renews the
 * snapshot. PodeFechar reads that state, asks, and on "Sim" runs grava, which triggers the save
 * control and judges the result by its effects. The tracker is a child object of its form, found
 * by object name, so it is destroyed with the form.
 */
#include "TrabalhoDigitado.h"

#include "Mensagens.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// A count rather than a flag, so FechamentoSemPergunta objects may overlap: questions return when
// the last one is destroyed.
int semPergunta = 0;

const char* const NomeDoObjeto = "trabalhoDigitado";

// Whether the control belongs to the form itself, not to a window of its own the form holds.
bool DaJanela(const QWidget* controle, const QWidget* janela)
{
    // The form is compared before isWindow() is tested, because a top-level form is a window
    // itself and would otherwise reject its own controls. A box inside a dialog parented to the
    // form stops at that dialog and gives false.
    for (const QWidget* w = controle; w; w = w->parentWidget()) {
        if (w == janela)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// How surely the control saves the form's work (lower first), or -1: "Salvar", then in a work
// window "Registrar", the entry windows' save (in a dialog it adds a row to the dialog's list),
// then "Gravar" (in the entry windows, a template's).
int Gravacao(const QString& nome, QString texto, bool janelaDeTrabalho)
{
    // Drops the access-key mark, so "&Salvar" compares as "Salvar".
    texto.remove(u'&');
    if (nome == QLatin1String("cmdSalvar") || nome == QLatin1String("Salvar") ||
        texto == QLatin1String("Salvar"))
        return 0;
    if (janelaDeTrabalho && texto == QLatin1String("Registrar"))
        return 1;
    if (nome == QLatin1String("cmdGravar") || texto == QLatin1String("Gravar"))
        return 2;
    return -1;
}

QString Valor(const QWidget* caixa)
{
    if (const auto* linha = qobject_cast<const QLineEdit*>(caixa))
        return linha->text();
    // The index is part of the value, so two items with the same text still differ: "2|Ana" is not
    // "5|Ana".
    if (const auto* lista = qobject_cast<const QComboBox*>(caixa))
        return QString::number(lista->currentIndex()) + u'|' + lista->currentText();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(caixa))
        return texto->toPlainText();
    if (const auto* texto = qobject_cast<const QTextEdit*>(caixa))
        return texto->toPlainText();
    return {};
}

QString TituloDa(const QWidget* janela)
{
    const QString titulo = janela->window()->windowTitle().trimmed();
    return titulo.isEmpty() ? QStringLiteral("Aviso") : titulo;
}

} // namespace

TrabalhoDigitado::TrabalhoDigitado(QWidget* janela) : QObject(janela), janela_(janela)
{
    setObjectName(QLatin1String(NomeDoObjeto));
}

TrabalhoDigitado* TrabalhoDigitado::da(const QWidget* janela)
{
    // Direct children only: a form nested inside this one may have its own tracker, which must not
    // be taken for this one's.
    return janela ? janela->findChild<TrabalhoDigitado*>(QLatin1String(NomeDoObjeto),
                                                         Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void TrabalhoGuardadoPelosPassos(QWidget* janela)
{
    // acompanha reads this property once; set after a tracker exists, it changes nothing.
    janela->setProperty("trabalhoPelosPassos", true);
}

void TrabalhoDigitado::acompanha(QWidget* janela)
{
    if (da(janela) || janela->property("trabalhoPelosPassos").toBool())
        return;
    const bool deTrabalho = !qobject_cast<QDialog*>(janela);
    QAbstractButton* botao = nullptr;
    int melhor = -1;
    // The strict comparison keeps the first control found among equals: a "Gravar" (2) gives way
    // to a "Salvar" (0), but a second "Salvar" replaces nothing.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (const int g = Gravacao(b->objectName(), b->text(), deTrabalho);
            g >= 0 && (melhor < 0 || g < melhor) && DaJanela(b, janela)) {
            botao = b;
            melhor = g;
        }
    QAction* acao = nullptr;
    // Actions are searched only when no button saves, so a button wins even over an action of
    // better rank.
    if (!botao)
        for (QAction* a : janela->findChildren<QAction*>())
            if (const int g = Gravacao(a->objectName(), a->text(), deTrabalho);
                g >= 0 && (melhor < 0 || g < melhor)) {
                acao = a;
                melhor = g;
            }
    if (!botao && !acao)
        return;
    auto* t = new TrabalhoDigitado(janela);
    t->botao_ = botao;
    t->acao_ = acao;
    // The save's own handlers were connected with the form: these run around them, so a close
    // the form makes after its save asks nothing.
    if (botao) {
        connect(botao, &QAbstractButton::pressed, t, [t] { t->gravando_ = 1; });
        connect(botao, &QAbstractButton::clicked, t, [t] { t->gravando_ = 0; });
    }
    for (QWidget* caixa : janela->findChildren<QWidget*>())
        if (DaJanela(caixa, janela))
            t->liga(caixa);
    t->marcaGravado();
}

void TrabalhoDigitado::liga(QWidget* caixa)
{
    if (auto* linha = qobject_cast<QLineEdit*>(caixa)) {
        // A combo box's own line counts as the combo box.
        QWidget* dono = linha;
        if (auto* lista = qobject_cast<QComboBox*>(linha->parentWidget()))
            dono = lista;
        // textEdited, unlike textChanged, is not emitted by setText, so values the program fills
        // in do not count as typed.
        connect(linha, &QLineEdit::textEdited, this, [this, dono] { tocada(dono); });
    } else if (auto* lista = qobject_cast<QComboBox*>(caixa)) {
        connect(lista, &QComboBox::activated, this, [this, lista] { tocada(lista); });
    } else if (auto* texto = qobject_cast<QPlainTextEdit*>(caixa)) {
        connect(texto, &QPlainTextEdit::textChanged, this, [this, texto] {
            // These editors have no signal for user edits alone, so having the focus stands in for
            // it.
            if (texto->hasFocus())
                tocada(texto);
        });
    } else if (auto* texto = qobject_cast<QTextEdit*>(caixa)) {
        connect(texto, &QTextEdit::textChanged, this, [this, texto] {
            if (texto->hasFocus())
                tocada(texto);
        });
    }
}

void TrabalhoDigitado::tocada(QWidget* caixa)
{
    // Removing before appending keeps each box once, ordered by last touch: A, B, A leaves B, A.
    tocadas_.removeAll(caixa);
    tocadas_.append(caixa);
}

bool TrabalhoDigitado::pendente() const
{
    // Values are compared, not touches: "10" changed to "105" and back to "10" is not pending.
    for (const QPointer<QWidget>& caixa : tocadas_)
        if (caixa && Valor(caixa) != base_.value(caixa.data()))
            return true;
    return false;
}

void TrabalhoDigitado::marcaGravado()
{
    // Lets grava tell that the form marked itself saved during the click, even if something is
    // pending again afterwards.
    ++geracao_;
    tocadas_.clear();
    base_.clear();
    for (QWidget* caixa : janela_->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(caixa) || qobject_cast<QComboBox*>(caixa) ||
            qobject_cast<QPlainTextEdit*>(caixa) || qobject_cast<QTextEdit*>(caixa))
            base_.insert(caixa, Valor(caixa));
}

QWidget* TrabalhoDigitado::ultimaCaixa() const
{
    for (auto it = tocadas_.crbegin(); it != tocadas_.crend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->isEnabled())
            return it->data();
    return nullptr;
}

bool TrabalhoDigitado::grava()
{
    const quint64 antes = geracao_;
    // The save may close and delete the form, and this tracker with it, so the pointer is checked
    // before any member is read again.
    const QPointer<QWidget> janela = janela_;
    ++gravando_;
    // A save the user could not press now (disabled, or on a page not shown) saves nothing.
    if (botao_ && botao_->isEnabled() && botao_->isVisible())
        botao_->click();
    else if (acao_ && acao_->isEnabled())
        acao_->trigger();
    else
        --gravando_;
    if (!janela)
        return true;
    // Set to zero rather than decremented, because the button's clicked handler may have zeroed it
    // already.
    gravando_ = 0;
    // Any one sign is enough. A requested result of 0 counts too, since only -1 means no request;
    // a save that refuses and leaves the form shown, unmarked and still pending gives false.
    return pedido_ >= 0 || geracao_ != antes || !janela->isVisible() || !pendente();
}

void TrabalhoGravado(QWidget* janela)
{
    if (TrabalhoDigitado* t = TrabalhoDigitado::da(janela))
        t->marcaGravado();
}

bool PodeFechar(QWidget* janela)
{
    TrabalhoDigitado* t = TrabalhoDigitado::da(janela);
    // emPergunta_ lets a close that arrives during the question or its save through without a
    // second question.
    if (!t || semPergunta > 0 || t->gravando() || t->emPergunta_ || !janela->isVisible() ||
        !t->pendente())
        return true;
    t->emPergunta_ = true;
    // Clears a request left from an earlier question, which grava would take for a passed save.
    t->pedido_ = -1;
    const QPointer<TrabalhoDigitado> vivo = t;
    const RespostaMensagem resposta =
        Mensagem(QStringLiteral("Os dados digitados nesta janela não foram salvos. Deseja "
                                "salvá-los antes de fechar?"),
                 BotoesMensagem::SimNaoCancelar, IconeMensagem::Pergunta, TituloDa(janela));
    bool fecha = false;
    if (resposta == RespostaMensagem::Sim)
        fecha = t->grava();
    else if (resposta == RespostaMensagem::Nao)
        fecha = true;
    // With the form gone there is nothing to keep open, and t no longer points to a live object.
    if (!vivo)
        return true;
    t->emPergunta_ = false;
    if (fecha) {
        // After "Não" too, the dropped values become the base, so a repeated close does not ask
        // about them again.
        t->marcaGravado();
        return true;
    }
    // Kept open: the focus goes back to the box typed in last, unless a refused save put it in
    // the box its message named.
    if (resposta != RespostaMensagem::Sim)
        if (QWidget* caixa = t->ultimaCaixa()) {
            caixa->setFocus(Qt::OtherFocusReason);
            GuardaFocoDepoisDaCaixa(janela->window());
        }
    return false;
}

bool PodeEncerrarPrograma()
{
    QList<QPointer<QWidget>> formularios;
    // The forms are gathered before any question, since answering one can destroy widgets; the
    // QPointers skip those gone by their turn.
    for (QWidget* w : QApplication::allWidgets())
        if (TrabalhoDigitado* t = TrabalhoDigitado::da(w); t && w->isVisible() && t->pendente())
            formularios << w;
    // PodeFechar closes nothing itself, so a "Cancelar" on the second form leaves the first one
    // open, with its answer already applied.
    for (const QPointer<QWidget>& janela : formularios)
        if (janela && !PodeFechar(janela))
            return false;
    return true;
}

FechamentoSemPergunta::FechamentoSemPergunta()
{
    ++semPergunta;
}

FechamentoSemPergunta::~FechamentoSemPergunta()
{
    --semPergunta;
}
