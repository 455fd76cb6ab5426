#pragma once

#include <QComboBox>
#include <functional>

// The box of an entry's customer or supplier: it holds the name of a person chosen in the
// register, never a list of its own. Its drop-down button and the keys that drop a list down
// (Alt+Down, F4, Down) open the lookup of the box's own people, the same as its search button,
// and so does a character typed there (the start of the lookup's search), so a name always comes
// with its person; Delete and Backspace empty it, Enter moves on.
class CaixaPessoa : public QComboBox {
    Q_OBJECT
public:
    explicit CaixaPessoa(std::function<void()> busca, QWidget* parent = nullptr);

    void showPopup() override;

private:
    std::function<void()> busca_;
};
