#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

// Puts a mask on a text box: each typed character reaches the key filter as its key code
// (digits 48-57, Backspace 8, "-" 45, "." 46, "," 44, other characters their code) and the box
// applies the key only when the filter hands a non-zero code back. Keys that type nothing (Tab,
// Enter, arrows, Delete, shortcuts) go to the box as usual. The box's whole text is selected
// whenever it gets the focus, unless the box is told otherwise. Date boxes may also have their
// slashes written as the text changes. An amount box (the filter MascaraValorKeyPress, or
// MascaraCaixaTexto::valor with a window's own handler) is also kept to what it shows, pasted and
// dropped text read through the one reader (ConferenciaValor). The mask belongs to the box and
// goes with it.
class MascaraCaixaTexto : public QObject {
    Q_OBJECT
public:
    // A key filter: the box and the key code in, the code to apply out (0 swallows the key).
    using Filtro = std::function<int(QLineEdit* caixa, int tecla)>;

    enum class Barras { Nao, InsereBarrasData };

    MascaraCaixaTexto(QLineEdit* caixa, Filtro filtro, Barras barras = Barras::Nao);

    // An amount box whose window also acts on each key the amount mask is handed (a flag that
    // the user changed the amount): aoDigitar runs before the mask, with the key's code.
    static MascaraCaixaTexto* valor(QLineEdit* caixa, std::function<void(int tecla)> aoDigitar);

    // Changes the filter (a box whose kind of number depends on an option); an empty filter lets
    // every key through.
    void defineFiltro(Filtro filtro);
    // Whether the box selects its whole text when it gets the focus (it does unless told).
    void defineSelecionaAoEntrar(bool seleciona);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* caixa_;
    Filtro filtro_;
    bool seleciona_ = true;
};
