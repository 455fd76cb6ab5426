/*
 * Watches a line edit through an event filter and keeps its text in one written form. Pasted,
 * middle-clicked and dropped text goes through cola, leaving the box goes through confereSaida,
 * and both ask conferido for the form to write; what it turns down, or what is longer than the
 * box's maxLength, goes on to recusa. The settings also live on the box as dynamic properties, so
 * the free functions need only the box and no pointer to the filter.
 */
#include "ConferenciaValor.h"

#include "Mensagens.h"
#include "NumeroDaCaixa.h"
#include "core/numeros/NumeroDigitado.h"
#include "mod_Formatacao.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

const char* const PropriedadeMensagem = "mensagemValor";
const char* const PropriedadeConferida = "valorConferido";
const char* const PropriedadeContagem = "contagemConferida";
const char* const PropriedadeDecimais = "decimaisConferidos";

// The text as the box writes amounts, or nothing when it is no amount. An empty box stays empty.
std::optional<QString> TextoConferido(const QString& texto, int decimais)
{
    if (texto.trimmed().isEmpty())
        return QString();
    const std::optional<qint64> valor = LeValorDigitado(texto, decimais);
    if (!valor)
        return std::nullopt;
    return TextoValorCentavos(*valor, decimais);
}

} // namespace

// The box is the QObject parent, so it owns this object and deletes it; that is why ConfereValor
// can drop the result of new.
ConferenciaValor::ConferenciaValor(QLineEdit* caixa, int decimais)
    : QObject(caixa), caixa_(caixa), decimais_(decimais)
{
    // ConfereValor and ConfereContagem both test this mark, so the first call on a box wins: a
    // later one with other decimals or limits changes nothing.
    caixa->setProperty(PropriedadeConferida, true);
    caixa->setProperty(PropriedadeDecimais, decimais);
    caixa->installEventFilter(this);
}

ConferenciaValor::ConferenciaValor(QLineEdit* caixa, qint64 minimo, qint64 maximo)
    : QObject(caixa), caixa_(caixa), decimais_(0), contagem_(true), minimo_(minimo), maximo_(maximo)
{
    caixa->setProperty(PropriedadeConferida, true);
    // PropriedadeDecimais stays unset here, which makes DecimaisConferidos answer none for a count
    // box.
    caixa->setProperty(PropriedadeContagem, true);
    caixa->installEventFilter(this);
}

// Nothing means refused, an empty string means an empty box, and other text is what to write.
// confereSaida accepts the empty string, cola refuses it.
std::optional<QString> ConferenciaValor::conferido(const QString& texto) const
{
    if (!contagem_)
        return TextoConferido(texto, decimais_);
    if (texto.trimmed().isEmpty())
        return QString();
    // A count of none or more takes no sign ("-0" is no count typed); a lone "-" is 0, as in
    // every box.
    if (const QString t = texto.trimmed(); minimo_ >= 0 && t.startsWith(u'-') && t.size() > 1)
        return std::nullopt;
    const std::optional<qint64> n = LeContagemDigitada(texto, minimo_, maximo_);
    if (!n)
        return std::nullopt;
    return QString::number(*n);
}

// Returning true stops the event, so the line edit does not also insert the text at its cursor;
// false lets it go on as usual.
bool ConferenciaValor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != caixa_)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
            cola(QApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton) {
            cola(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt delivers a drop only where the move was accepted, so a read-only box is already ruled
        // out here.
        auto* arrasto = static_cast<QDragMoveEvent*>(evento);
        if (arrasto->mimeData()->hasText() && !caixa_->isReadOnly())
            arrasto->acceptProposedAction();
        else
            arrasto->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* soltura = static_cast<QDropEvent*>(evento);
        soltura->acceptProposedAction();
        // The text is copied now because the event and its mime data are gone by the time the
        // timer fires.
        const QString texto = soltura->mimeData()->text();
        // The message waits for the drag to end.
        QTimer::singleShot(0, this, [this, texto] { cola(texto); });
        return true;
    }
    case QEvent::ContextMenu: {
        const std::unique_ptr<QMenu> menu(caixa_->createStandardContextMenu());
        for (QAction* acao : menu->actions())
            if (acao->objectName() == QLatin1String("edit-paste")) {
                // Without this the menu entry would paste twice, once by the line edit and once
                // through cola.
                disconnect(acao, &QAction::triggered, caixa_, nullptr);
                connect(acao, &QAction::triggered, this,
                        [this] { cola(QApplication::clipboard()->text(QClipboard::Clipboard)); });
            }
        menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    }
    case QEvent::FocusIn:
        // A focus that returns while a refusal's message is up must not replace the text to go
        // back to with a half-typed one.
        if (!conferindo_)
            textoEntrada_ = caixa_->text();
        return false;
    case QEvent::FocusOut: {
        // The user leaves the box by Tab, a click or a shortcut; a menu, another window, or a
        // box hidden or destroyed takes the focus without the box being left.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
            razao == Qt::MouseFocusReason || razao == Qt::ShortcutFocusReason)
            confereSaida();
        return false;
    }
    default:
        return false;
    }
}

void ConferenciaValor::cola(const QString& colado)
{
    if (caixa_->isReadOnly())
        return;
    const std::optional<QString> texto = conferido(colado);
    // The length is tested first because setText cuts silently: with a maxLength of 3, "12345"
    // would become "123", another number.
    if (!texto || texto->isEmpty() || texto->size() > caixa_->maxLength()) {
        recusa(colado);
        return;
    }
    caixa_->setText(*texto);
    caixa_->setCursorPosition(texto->size());
}

void ConferenciaValor::confereSaida()
{
    if (conferindo_)
        return;
    const std::optional<QString> texto = conferido(caixa_->text());
    if (texto && texto->size() <= caixa_->maxLength()) {
        // Rewriting an equal text would still move the cursor and clear the undo history.
        if (*texto != caixa_->text())
            caixa_->setText(*texto);
        return;
    }
    const QString recusado = caixa_->text();
    // The entry text is checked too, since the program may have put something unreadable in the
    // box; in that case the box is emptied. It is restored before the message, so code that runs
    // meanwhile reads the restored text.
    const std::optional<QString> entrada = conferido(textoEntrada_);
    caixa_->setText(entrada.value_or(QString()));
    recusa(recusado);
    // The focus change is still under way inside FocusOut, so taking the focus back waits for the
    // event loop. With the box as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, caixa_, [caixa = caixa_] {
        caixa->setFocus(Qt::OtherFocusReason);
        SelecionaTexto(caixa);
    });
}

void ConferenciaValor::recusa(const QString& texto)
{
    conferindo_ = true;
    const QVariant propria = caixa_->property(PropriedadeMensagem);
    const QString nome = NomeDaCaixa(caixa_);
    // A count takes no more digits than the box holds.
    qint64 maximo = maximo_;
    // Only the limit quoted in the message is lowered: a maxLength of 4 gives cabe = 10000 and a
    // maximum of 9999. Staying below 18 digits keeps the product within qint64.
    if (caixa_->maxLength() < 18) {
        qint64 cabe = 1;
        for (int n = 0; n < caixa_->maxLength(); ++n)
            cabe *= 10;
        maximo = std::min(maximo_, cabe - 1);
    }
    // isValid tells a message that was set from none, so even an empty one replaces the built
    // text.
    Mensagem(propria.isValid() ? propria.toString()
             : contagem_       ? RecusaDaContagem(nome, texto, minimo_, maximo)
                               : RecusaDoTexto(nome, texto),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    conferindo_ = false;
}

void ConfereValor(QLineEdit* caixa, int decimais)
{
    if (!caixa->property(PropriedadeConferida).toBool())
        new ConferenciaValor(caixa, decimais);
}

void ConfereContagem(QLineEdit* caixa, qint64 minimo, qint64 maximo)
{
    if (!caixa->property(PropriedadeConferida).toBool())
        new ConferenciaValor(caixa, minimo, maximo);
}

bool CaixaDeContagem(const QLineEdit* caixa)
{
    return caixa->property(PropriedadeContagem).toBool();
}

std::optional<int> DecimaisConferidos(const QLineEdit* caixa)
{
    const QVariant d = caixa->property(PropriedadeDecimais);
    return d.isValid() ? std::optional<int>(d.toInt()) : std::nullopt;
}

void DefineMensagemValor(QLineEdit* caixa, const QString& mensagem)
{
    // Read only when a text is refused, so it may be set before or after ConfereValor and changed
    // later.
    caixa->setProperty(PropriedadeMensagem, mensagem);
}
