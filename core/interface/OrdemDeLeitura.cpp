#include "OrdemDeLeitura.h"

#include "TeclasControle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The whole of what the form's Tab walks: the form and the forms it holds, up to the window or
// the MDI sub-window they stand in.
QWidget* Raiz(QWidget* forma)
{
    QWidget* raiz = forma;
    while (!raiz->isWindow() && raiz->parentWidget() &&
           !qobject_cast<QMdiSubWindow*>(raiz->parentWidget()))
        raiz = raiz->parentWidget();
    return raiz;
}

QRect Lugar(const QWidget* w, const QWidget* raiz)
{
    return {w->mapTo(raiz, QPoint(0, 0)), w->size()};
}

// Two controls share a row when they start within the lower one's height of each other and
// overlap by half of it: a list that begins a row stands in it, the boxes beside it lower down
// stand in rows of their own.
bool MesmaLinha(const QRect& a, const QRect& b)
{
    const int menor = std::min(a.height(), b.height());
    const int cobre = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return std::abs(a.top() - b.top()) < menor && cobre * 2 >= menor;
}

// The options a radio button excludes: its button group's when exclusive, else the auto-exclusive
// buttons beside it.
QList<QAbstractButton*> Exclusivas(QRadioButton* opcao)
{
    if (QButtonGroup* grupo = opcao->group(); grupo && grupo->exclusive())
        return grupo->buttons();
    QList<QAbstractButton*> vizinhas;
    if (opcao->autoExclusive() && opcao->parentWidget())
        for (QRadioButton* r :
             opcao->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive() && !r->group())
                vizinhas << r;
    return vizinhas;
}

// A control Tab stops at. Qt takes Tab away from the options beside a chosen or focused one,
// and from every option inside the same widget besides; an option keeps its stop while it
// takes the focus at all, the group's rule below choosing the one.
bool Parada(const QWidget* w, const QWidget* raiz)
{
    const Qt::FocusPolicy politica = qobject_cast<const QRadioButton*>(w)
                                         ? Qt::FocusPolicy(Qt::TabFocus | Qt::ClickFocus)
                                         : Qt::TabFocus;
    return w->window() == raiz->window() && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & politica) && !w->focusProxy();
}

// The stop that holds the control with the focus (itself, or the stop it stands inside or that
// it is the focus proxy of).
qsizetype OndeEsta(const QList<QWidget*>& paradas, QWidget* foco)
{
    for (QWidget* w = foco; w; w = w->parentWidget())
        if (const qsizetype i = paradas.indexOf(w); i >= 0)
            return i;
    for (qsizetype i = 0; i < paradas.size(); ++i)
        for (QWidget* p = foco; p; p = p->focusProxy())
            if (p == paradas[i] || p->focusProxy() == paradas[i])
                return i;
    return -1;
}

// Ctrl+Tab types a tab in a box of several lines, whose Tab goes to the next control.
// Ctrl+Tab in a text box of several lines that hands Tab on types a tab character there. It acts
// before the work area's own use of Ctrl+Tab (going to the next sub-window), so it watches the
// whole program and puts itself first again whenever such a box takes the focus.
class TabulacaoComCtrl : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && CaixaDeLinhas(objeto)) {
            QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
            return false;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride &&
            e->type() != QEvent::KeyRelease)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Tab || k->modifiers() != Qt::ControlModifier ||
            !CaixaDeLinhas(objeto))
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            if (auto* simples = qobject_cast<QPlainTextEdit*>(objeto))
                simples->insertPlainText(QStringLiteral("\t"));
            else if (auto* rica = qobject_cast<QTextEdit*>(objeto))
                rica->insertPlainText(QStringLiteral("\t"));
        }
        return true;
    }

private:
    // An editable box of several lines that hands Tab on.
    static bool CaixaDeLinhas(QObject* objeto)
    {
        if (auto* simples = qobject_cast<QPlainTextEdit*>(objeto))
            return simples->tabChangesFocus() && !simples->isReadOnly();
        if (auto* rica = qobject_cast<QTextEdit*>(objeto))
            return rica->tabChangesFocus() && !rica->isReadOnly();
        return false;
    }
};

// What a button beside a box does, by its caption: a lookup ("...", "Buscar", "Localizar...")
// or an add button that opens a register ("Incluir Hist.", "Incluir Clie.").
enum class Papel { Nenhum, Busca, Inclusao };

Papel PapelDoBotao(const QAbstractButton* botao)
{
    const QString texto = botao->text().remove(u'&').trimmed();
    if (texto == QLatin1String("...") || texto == QLatin1String("Buscar") ||
        texto.startsWith(QLatin1String("Localizar")))
        return Papel::Busca;
    if (texto.startsWith(QLatin1String("Incluir ")))
        return Papel::Inclusao;
    return Papel::Nenhum;
}

// A box a user types in or chooses from now, so that its key reaches the button beside it (a
// button beside a box not yet enabled keeps its stop until the box is).
bool Caixa(const QWidget* w)
{
    return (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w)) &&
           (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
}

// The box the button stands beside: the nearest control on its left in its row, close to it,
// passing over the other buttons beside the same box ("Cliente", "Buscar", "Incluir Clie.").
QWidget* CaixaAoLado(QAbstractButton* botao, QWidget* raiz)
{
    QRect lugar = Lugar(botao, raiz);
    for (int passos = 0; passos < 3; ++passos) {
        QWidget* vizinho = nullptr;
        int distancia = 0;
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            if (w == botao || !w->isVisible() || w->window() != raiz->window() ||
                (!Caixa(w) && !qobject_cast<QAbstractButton*>(w)))
                continue;
            const QRect l = Lugar(w, raiz);
            const int folga = lugar.left() - l.right();
            if (folga < 0 || folga > 24 || !MesmaLinha(l, lugar))
                continue;
            if (!vizinho || folga < distancia) {
                vizinho = w;
                distancia = folga;
            }
        }
        if (!vizinho)
            return nullptr;
        if (Caixa(vizinho))
            return vizinho;
        auto* outro = qobject_cast<QAbstractButton*>(vizinho);
        if (!outro || PapelDoBotao(outro) == Papel::Nenhum)
            return nullptr;
        lugar = Lugar(outro, raiz);
    }
    return nullptr;
}

} // namespace

int TeclaDoBotaoAoLado(const QWidget* botao)
{
    return botao->property("quillon_teclaAoLado").toInt();
}

void BotoesAoLadoForaDaLeitura(QWidget* forma)
{
    QWidget* raiz = Raiz(forma);
    for (QAbstractButton* botao : raiz->findChildren<QAbstractButton*>()) {
        const Papel papel = PapelDoBotao(botao);
        if (papel == Papel::Nenhum || botao->property("quillon_teclaAoLado").isValid() ||
            !botao->isVisible() || !(botao->focusPolicy() & Qt::TabFocus) ||
            botao->window() != raiz->window())
            continue;
        QWidget* caixa = CaixaAoLado(botao, raiz);
        if (!caixa)
            continue;
        const int tecla = papel == Papel::Busca ? Qt::Key_F4 : Qt::Key_F2;
        botao->setProperty("quillon_teclaAoLado", tecla);
        botao->setFocusPolicy(Qt::NoFocus);
        if (auto* empurrado = qobject_cast<QPushButton*>(botao))
            empurrado->setAutoDefault(false);
        const QString nome = papel == Papel::Busca ? QStringLiteral("F4") : QStringLiteral("F2");
        const QString dica = botao->toolTip().isEmpty()
                                 ? (papel == Papel::Busca ? QStringLiteral("Localizar")
                                                          : botao->text().remove(u'&').trimmed())
                                 : botao->toolTip();
        botao->setToolTip(dica + QStringLiteral(" (") + nome + u')');
        Teclas(caixa).teclaPressiona(tecla, botao);
    }
}

bool DepoisNaLeitura(const QRect& a, const QRect& b)
{
    return MesmaLinha(a, b) ? b.left() > a.left() : b.top() > a.top();
}

QList<QWidget*> OrdemDeLeitura(QWidget* forma)
{
    BotoesAoLadoForaDaLeitura(forma);
    QWidget* raiz = Raiz(forma);
    QList<QWidget*> controles;
    QList<QAbstractButton*> grupoVisto;
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (Parada(w, raiz))
            controles << w;
    // Top to bottom; a row begins with its highest control and takes those whose tops lie
    // within half their heights of it, left to right.
    std::stable_sort(controles.begin(), controles.end(), [raiz](QWidget* a, QWidget* b) {
        const QRect la = Lugar(a, raiz), lb = Lugar(b, raiz);
        return std::pair(la.top(), la.left()) < std::pair(lb.top(), lb.left());
    });
    QList<QWidget*> ordem;
    for (qsizetype inicio = 0; inicio < controles.size();) {
        const QRect cabeca = Lugar(controles[inicio], raiz);
        qsizetype fim = inicio + 1;
        while (fim < controles.size() && MesmaLinha(cabeca, Lugar(controles[fim], raiz)))
            ++fim;
        QList<QWidget*> linha = controles.mid(inicio, fim - inicio);
        std::stable_sort(linha.begin(), linha.end(), [raiz](QWidget* a, QWidget* b) {
            return Lugar(a, raiz).left() < Lugar(b, raiz).left();
        });
        ordem += linha;
        inicio = fim;
    }
    // One stop for each group of options: the chosen one, or the first.
    QList<QWidget*> paradas;
    for (QWidget* w : std::as_const(ordem)) {
        auto* opcao = qobject_cast<QRadioButton*>(w);
        const QList<QAbstractButton*> grupo = opcao ? Exclusivas(opcao) : QList<QAbstractButton*>();
        if (grupo.size() < 2) {
            paradas << w;
            continue;
        }
        if (std::any_of(grupo.cbegin(), grupo.cend(),
                        [&](QAbstractButton* b) { return grupoVisto.contains(b); }))
            continue;
        const auto escolhida = std::find_if(grupo.cbegin(), grupo.cend(), [&](QAbstractButton* b) {
            return b->isChecked() && Parada(b, raiz);
        });
        grupoVisto << grupo;
        paradas << (escolhida != grupo.cend() ? *escolhida : w);
    }
    return paradas;
}

bool PassaNaLeitura(QWidget* forma, bool frente)
{
    const QList<QWidget*> paradas = OrdemDeLeitura(forma);
    if (paradas.isEmpty())
        return false;
    const qsizetype aqui = OndeEsta(paradas, forma->window()->focusWidget());
    const qsizetype n = paradas.size();
    const qsizetype proxima = aqui < 0 ? (frente ? 0 : n - 1) : (aqui + (frente ? 1 : n - 1)) % n;

    paradas[proxima]->setFocus(frente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QWidget* PrimeiroNaLeitura(QWidget* forma)
{
    const QList<QWidget*> paradas = OrdemDeLeitura(forma);
    return paradas.isEmpty() ? nullptr : paradas.front();
}

void CaixasDeVariasLinhasPassamOTab(QWidget* forma)
{
    static QPointer<TabulacaoComCtrl> tabulacao;
    if (!tabulacao && qApp) {
        tabulacao = new TabulacaoComCtrl(qApp);
        qApp->installEventFilter(tabulacao);
    }
    for (QPlainTextEdit* caixa : forma->findChildren<QPlainTextEdit*>())
        caixa->setTabChangesFocus(true);
    for (QTextEdit* caixa : forma->findChildren<QTextEdit*>())
        caixa->setTabChangesFocus(true);
}
