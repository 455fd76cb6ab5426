#include "MascaraCaixaTexto.h"

#include "ConferenciaValor.h"
#include "mod_Formatacao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// The code a typed key hands to the filter, or 0 for a key that types nothing.
int CodigoDaTecla(const QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Backspace)
        return CodigoTecla::Backspace;
    // Shortcuts (copy, select all...) type nothing; Ctrl+Alt is AltGr on some keyboards.
    const Qt::KeyboardModifiers modificadores = evento->modifiers();
    if ((modificadores & (Qt::ControlModifier | Qt::MetaModifier)) &&
        !(modificadores & Qt::AltModifier))
        return 0;
    const QString texto = evento->text();
    if (texto.size() != 1 || !texto.front().isPrint())
        return 0;
    return texto.front().unicode();
}

// An amount box is also kept to what it shows (pastes and leaving the box checked).
bool FiltroDeValor(const MascaraCaixaTexto::Filtro& filtro)
{
    const auto* funcao = filtro.target<int (*)(QLineEdit*, int)>();
    return funcao && *funcao == &MascaraValorKeyPress;
}

} // namespace

MascaraCaixaTexto::MascaraCaixaTexto(QLineEdit* caixa, Filtro filtro, Barras barras)
    : QObject(caixa), caixa_(caixa), filtro_(std::move(filtro))
{
    caixa->installEventFilter(this);
    if (FiltroDeValor(filtro_))
        ConfereValor(caixa);
    if (barras == Barras::InsereBarrasData)
        connect(caixa, &QLineEdit::textChanged, this,
                [caixa] { caixa->setText(InsereBarrasData(caixa)); });
}

MascaraCaixaTexto* MascaraCaixaTexto::valor(QLineEdit* caixa,
                                            std::function<void(int tecla)> aoDigitar)
{
    auto* mascara = new MascaraCaixaTexto(caixa, MascaraValorKeyPress);
    mascara->defineFiltro([aoDigitar = std::move(aoDigitar)](QLineEdit* c, int tecla) {
        aoDigitar(tecla);
        return MascaraValorKeyPress(c, tecla);
    });
    return mascara;
}

void MascaraCaixaTexto::defineFiltro(Filtro filtro)
{
    filtro_ = std::move(filtro);
    if (FiltroDeValor(filtro_))
        ConfereValor(caixa_);
}

void MascaraCaixaTexto::defineSelecionaAoEntrar(bool seleciona)
{
    seleciona_ = seleciona;
}

bool MascaraCaixaTexto::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != caixa_)
        return false;
    if (evento->type() == QEvent::KeyPress && filtro_) {
        const int tecla = CodigoDaTecla(static_cast<QKeyEvent*>(evento));
        return tecla != 0 && filtro_(caixa_, tecla) == 0;
    }
    if (evento->type() == QEvent::FocusIn && seleciona_) {
        SelecionaTexto(caixa_);
        // A click that gives the focus places the caret after this event: select again then.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, caixa_, [this] { SelecionaTexto(caixa_); });
    }
    return false;
}
