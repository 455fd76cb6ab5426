#include "CaixaPessoa.h"

#include <QLineEdit>
#include <utility>

CaixaPessoa::CaixaPessoa(std::function<void()> busca, QWidget* parent)
    : QComboBox(parent), busca_(std::move(busca))
{
    setEditable(true);
    lineEdit()->setReadOnly(true);
}

void CaixaPessoa::showPopup()
{
    if (busca_)
        busca_();
}
