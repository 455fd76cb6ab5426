#pragma once

#include <QDialog>
#include <QWidget>

// The life cycle every form of the suite shares:
// - aoCarregar runs once, before the form is first shown (or earlier, through carrega(), when a
//   caller fills the form's controls before showing it); the form's list views then size
//   their columns to their contents and let the user widen them (ColunasLista.h), and Enter
//   presses the button that has the focus (TeclasControle.h); a box the user cannot change
//   takes no focus (CaixasSomenteLeitura.h); a text box of several lines hands Tab on;
// - Tab and Shift+Tab follow the form's reading order (OrdemDeLeitura.h), as it stands when the
//   key is pressed; the window's focus chain takes that order each time the form is shown;
// - aoAtivar runs when the form becomes the program's current form: when its window (or its
//   MDI sub-window) becomes the active one after another form of the program, or after none,
//   as when it is first shown or a form it opened closes. A message box, a file dialog, a tool
//   tip or any other window that is not a form never changes the current form, so closing one
//   never makes aoAtivar run; nor does coming back from another program;
// - a work window shown modally, as a dialog of its own, closes on Esc as a dialog does;
// - aoDescarregar runs when the form closes (close(), a dialog's accept, reject or done, the
//   sub-window's close button); returning false keeps it open. A form closed and shown again
//   is loaded again. Before it, a form that saves asks when the user typed work it has not
//   saved (TrabalhoDigitado.h), however it is closed but by its own accept.
class CicloFormulario {
public:
    // Runs aoCarregar unless the form is loaded already.
    void carrega();
    bool carregado() const { return carregado_; }

protected:
    explicit CicloFormulario(QWidget* janela) : janela_(janela) {}
    virtual ~CicloFormulario() = default;
    CicloFormulario(const CicloFormulario&) = delete;
    CicloFormulario& operator=(const CicloFormulario&) = delete;

    virtual void aoCarregar() {}
    virtual void aoAtivar() {}
    virtual bool aoDescarregar() { return true; }

    // The steps the two bases below call from their events.
    void talvezAtivo();
    void mostrado();
    void ocultado();
    // `perguntar`: the close is the user's, which asks for typed work not saved.
    bool descarrega(bool perguntar = true);

private:
    QWidget* janela_;
    bool carregado_ = false;
    bool primeiraAtivacao_ = false;
};

// A work window, shown on its own or as an MDI sub-window.
class Formulario : public QWidget, public CicloFormulario {
    Q_OBJECT
public:
    explicit Formulario(QWidget* parent = nullptr);

    void setVisible(bool visivel) override;

protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool frente) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private Q_SLOTS:
    void estadoSubJanelaMudou(Qt::WindowStates antes, Qt::WindowStates agora);
};

// A dialog, usually run with exec().
class FormularioDialogo : public QDialog, public CicloFormulario {
    Q_OBJECT
public:
    explicit FormularioDialogo(QWidget* parent = nullptr);

    void setVisible(bool visivel) override;
    void done(int resultado) override;

protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool frente) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
