#include "interface/CaixasSomenteLeitura.h"

#include "interface/TeclasControle.h"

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

// Whether the control is a box that can be read-only, and is.
bool SomenteLeitura(const QWidget* controle, bool* caixa = nullptr)
{
    // The editor inside a combo box or a number box is its owner's.
    const QWidget* pai = controle->parentWidget();
    const bool interna =
        pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai));
    bool ehCaixa = !interna;
    bool leitura = false;
    if (const auto* linha = qobject_cast<const QLineEdit*>(controle))
        leitura = linha->isReadOnly();
    else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(controle))
        leitura = texto->isReadOnly();
    else if (const auto* rico = qobject_cast<const QTextEdit*>(controle);
             rico && !qobject_cast<const QTextBrowser*>(controle))
        leitura = rico->isReadOnly();
    else if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(controle))
        leitura = numero->isReadOnly();
    else
        ehCaixa = false;
    if (caixa)
        *caixa = ehCaixa;
    return ehCaixa && leitura;
}

// A box that the user cannot change, by the rule above.
bool CaixaSoMostra(const QWidget* controle)
{
    return SomenteLeitura(controle) && !EscolhePorTeclas(controle);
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

// Follows a box's read-only state for as long as the box lives.
class SegueSomenteLeitura : public QObject {
public:
    explicit SegueSomenteLeitura(QWidget* caixa) : QObject(caixa)
    {
        caixa->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::ReadOnlyChange && objeto == parent())
            AplicaRegra(static_cast<QWidget*>(objeto));
        return false;
    }
};

} // namespace

void CaixasSomenteLeituraSemFoco(QWidget* janela)
{
    for (QWidget* controle : janela->findChildren<QWidget*>()) {
        bool caixa = false;
        SomenteLeitura(controle, &caixa);
        if (!caixa || controle->property(Seguida).toBool())
            continue;
        controle->setProperty(Seguida, true);
        new SegueSomenteLeitura(controle);
        AplicaRegra(controle);
    }
}
