#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class QAbstractButton;
class QAction;
class QWidget;

// What the user typed in a form that saves (one with a "Salvar" or "Gravar" control) since the
// form was loaded or last saved: the boxes he typed in or picked from whose value differs from
// what they held then. A box the program fills (a record loaded, a lookup's choice) is not typed
// work by itself. The form layer attaches one to each form when it loads (CicloFormulario) and
// asks before every close a user makes while work is pending (PodeFechar): "Sim" presses the
// form's save and closes only if it passed, "Não" closes dropping the work, "Cancelar" keeps the
// window with the focus back in the box.
class TrabalhoDigitado : public QObject {
public:
    // The form's, or nullptr when the form has none (it saves nothing).
    static TrabalhoDigitado* da(const QWidget* janela);
    // Attaches one to a form that has a save control, its boxes as they stand now the base.
    static void acompanha(QWidget* janela);

    bool pendente() const;
    // The boxes' values as they stand now are what is stored: nothing is pending.
    void marcaGravado();
    // The box typed in last, still shown.
    QWidget* ultimaCaixa() const;

    // Presses the form's save control; whether the save passed (the form marked its work saved,
    // closed itself, or nothing typed is left pending).
    bool grava();
    // While the form's save runs, a close the form makes itself (after its save) asks nothing;
    // within the question's own save, it is kept for the close that asked (pedidoDeFechar).
    bool gravando() const { return gravando_ > 0; }
    bool emPergunta() const { return emPergunta_; }
    void pedeFechar(int resultado) { pedido_ = resultado; }
    // The result a close asked during the question's last save gave (-1: none asked), once.
    int tomaPedidoDeFechar() { return std::exchange(pedido_, -1); }

private:
    explicit TrabalhoDigitado(QWidget* janela);
    void liga(QWidget* caixa);
    void tocada(QWidget* caixa);

    QWidget* janela_;
    QPointer<QAbstractButton> botao_;
    QPointer<QAction> acao_;
    QHash<const QWidget*, QString> base_;
    QList<QPointer<QWidget>> tocadas_;
    quint64 geracao_ = 0;
    int gravando_ = 0;
    bool emPergunta_ = false;
    int pedido_ = -1;

    friend bool PodeFechar(QWidget* janela);
};

// A form whose work is kept by its own steps, not by one save (the new-company wizard, whose
// pages save on the way and at the end): it is not asked for. Called before the form loads.
void TrabalhoGuardadoPelosPassos(QWidget* janela);

// Called by a form once its save passed (the boxes then hold what is stored), and once it loaded
// a record into its boxes.
void TrabalhoGravado(QWidget* janela);

// Asked before a form closes by the user's act: true when the close may go on (nothing typed is
// pending, or the user answered "Sim" and the save passed, or "Não").
bool PodeFechar(QWidget* janela);

// The program's end: every shown form with typed work asks, one after the other; false when the
// user kept one (Cancelar, or a save that did not pass).
bool PodeEncerrarPrograma();

// While alive, forms close without asking: the program closes them itself (the company changed,
// the program ends after its own question).
class FechamentoSemPergunta {
public:
    FechamentoSemPergunta();
    ~FechamentoSemPergunta();
    FechamentoSemPergunta(const FechamentoSemPergunta&) = delete;
    FechamentoSemPergunta& operator=(const FechamentoSemPergunta&) = delete;
};
