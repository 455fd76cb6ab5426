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
#include <memory>

namespace {

const char* const PropriedadeMensagem = "mensagemValor";
const char* const PropriedadeConferida = "valorConferido";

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

ConferenciaValor::ConferenciaValor(QLineEdit* caixa, int decimais)
    : QObject(caixa), caixa_(caixa), decimais_(decimais)
{
    caixa->setProperty(PropriedadeConferida, true);
    caixa->installEventFilter(this);
}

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
        const QString texto = soltura->mimeData()->text();
        // The message waits for the drag to end.
        QTimer::singleShot(0, caixa_, [this, texto] { cola(texto); });
        return true;
    }
    case QEvent::ContextMenu: {
        const std::unique_ptr<QMenu> menu(caixa_->createStandardContextMenu());
        for (QAction* acao : menu->actions())
            if (acao->objectName() == QLatin1String("edit-paste")) {
                disconnect(acao, &QAction::triggered, caixa_, nullptr);
                connect(acao, &QAction::triggered, this,
                        [this] { cola(QApplication::clipboard()->text(QClipboard::Clipboard)); });
            }
        menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    }
    case QEvent::FocusIn:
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
    const std::optional<QString> texto = TextoConferido(colado, decimais_);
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
    const std::optional<QString> texto = TextoConferido(caixa_->text(), decimais_);
    if (texto && texto->size() <= caixa_->maxLength()) {
        if (*texto != caixa_->text())
            caixa_->setText(*texto);
        return;
    }
    const QString recusado = caixa_->text();
    const std::optional<QString> entrada = TextoConferido(textoEntrada_, decimais_);
    caixa_->setText(entrada.value_or(QString()));
    recusa(recusado);
    QTimer::singleShot(0, caixa_, [caixa = caixa_] {
        caixa->setFocus(Qt::OtherFocusReason);
        SelecionaTexto(caixa);
    });
}

void ConferenciaValor::recusa(const QString& texto)
{
    conferindo_ = true;
    const QVariant propria = caixa_->property(PropriedadeMensagem);
    Mensagem(propria.isValid() ? propria.toString() : RecusaDoTexto(NomeDaCaixa(caixa_), texto),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    conferindo_ = false;
}

void ConfereValor(QLineEdit* caixa, int decimais)
{
    if (!caixa->property(PropriedadeConferida).toBool())
        new ConferenciaValor(caixa, decimais);
}

void DefineMensagemValor(QLineEdit* caixa, const QString& mensagem)
{
    caixa->setProperty(PropriedadeMensagem, mensagem);
}
