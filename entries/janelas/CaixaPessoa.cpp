/*
 * Sends each request to drop the list down to the lookup given by the caller and never calls
 * QComboBox's own popup.
 */
#include "CaixaPessoa.h"

#include "core/interface/TeclasControle.h"

#include <QLineEdit>
#include <utility>

CaixaPessoa::CaixaPessoa(std::function<void()> busca, QWidget* parent)
    : QComboBox(parent), busca_(std::move(busca))
{
    setEditable(true);
    lineEdit()->setReadOnly(true);
    const auto abre = [this] { showPopup(); };
    Teclas(this).teclaAbre(abre, true).baixoAbre(abre).enterAvanca();
}

void CaixaPessoa::showPopup()
{
    if (busca_)
        busca_();
}
