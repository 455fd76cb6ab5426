#include "CaixasSomenteLeitura.h"

#include "TeclasControle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVariant>

namespace {

const char* const FocoDeAntes = "quillon_focoAntesDeSomenteLeitura";
const char* const Seguida = "quillon_somenteLeituraSeguida";

// A text, line or number box of its own (not the editor inside a combo box or a number box).
bool Caixa(const QWidget* controle)
{
    const QWidget* pai = controle->parentWidget();
    if (pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai)))
        return false;
    return qobject_cast<const QLineEdit*>(controle) ||
           qobject_cast<const QPlainTextEdit*>(controle) ||
           (qobject_cast<const QTextEdit*>(controle) &&
            !qobject_cast<const QTextBrowser*>(controle)) ||
           qobject_cast<const QAbstractSpinBox*>(controle);
}

// A box that the user cannot change: read-only, with no key that opens a lookup.
bool CaixaSoMostra(const QWidget* controle)
{
    return CaixaSomenteLeitura(controle) && !EscolhePorTeclas(controle);
}

void AplicaRegra(QWidget* caixa)
{
    if (CaixaSoMostra(caixa)) {
        if (caixa->focusPolicy() == Qt::NoFocus)
            return;
        caixa->setProperty(FocoDeAntes, static_cast<int>(caixa->focusPolicy()));
        caixa->setFocusPolicy(Qt::NoFocus);
    } else if (const QVariant antes = caixa->property(FocoDeAntes); antes.isValid()) {
        caixa->setFocusPolicy(static_cast<Qt::FocusPolicy>(antes.toInt()));
        caixa->setProperty(FocoDeAntes, QVariant());
    }
}

// A read-only line box the focus is not in shows its text from its start: the caret QLineEdit
// leaves at the end of a text set would scroll a long name's start out of a narrow box.
void MostraInicio(QLineEdit* linha)
{
    if (linha->isReadOnly() && !linha->hasFocus())
        linha->setCursorPosition(0);
}

// Follows a box's read-only state for as long as the box lives.
class SegueSomenteLeitura : public QObject {
public:
    explicit SegueSomenteLeitura(QWidget* caixa) : QObject(caixa)
    {
        caixa->installEventFilter(this);
        if (auto* linha = qobject_cast<QLineEdit*>(caixa)) {
            MostraInicio(linha);
            connect(linha, &QLineEdit::textChanged, this, [linha] { MostraInicio(linha); });
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::ReadOnlyChange && objeto == parent()) {
            AplicaRegra(static_cast<QWidget*>(objeto));
            if (auto* linha = qobject_cast<QLineEdit*>(objeto))
                MostraInicio(linha);
        }
        return false;
    }
};

} // namespace

bool CaixaSomenteLeitura(const QWidget* controle)
{
    if (!Caixa(controle))
        return false;
    if (const auto* linha = qobject_cast<const QLineEdit*>(controle))
        return linha->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(controle))
        return texto->isReadOnly();
    if (const auto* rico = qobject_cast<const QTextEdit*>(controle))
        return rico->isReadOnly();
    return static_cast<const QAbstractSpinBox*>(controle)->isReadOnly();
}

void CaixasSomenteLeituraSemFoco(QWidget* janela)
{
    for (QWidget* controle : janela->findChildren<QWidget*>()) {
        if (!Caixa(controle) || controle->property(Seguida).toBool())
            continue;
        controle->setProperty(Seguida, true);
        new SegueSomenteLeitura(controle);
        AplicaRegra(controle);
    }
}
