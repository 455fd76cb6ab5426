/*
 * Ties a book's month choice to its two period dates and stops printing while the list is empty.
 * ligaLivro must run before the first activation, since aoAtivar uses the list and button it
 * stores.
 */
#include "LivroDoPeriodo.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/QuadroPrincipal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>

void LivroDoPeriodo::ligaLivro(QComboBox* meses, QLineEdit* inicio, QLineEdit* fim,
                               QTreeWidget* lista, QPushButton* imprimir)
{
    lista_ = lista;
    imprimir_ = imprimir;
    imprimir_->setEnabled(false);
    LigaMesAoPeriodo(meses, inicio, fim,
                     [inicio, fim](int mes) { PeriodoDoMes(mes, inicio, fim); });
}

void LivroDoPeriodo::BotoesDoRodape(QHBoxLayout* rodape, QPushButton* imprimir, QPushButton* manual,
                                    QPushButton* fechar)
{
    rodape->addStretch();
    rodape->addWidget(imprimir);
    rodape->addWidget(manual);
    rodape->addWidget(fechar);
}

void LivroDoPeriodo::aoAtivar()
{
    // This only switches the button off; whatever fills the list has to enable it.
    if (lista_->topLevelItemCount() == 0)
        imprimir_->setEnabled(false);
}

bool LivroDoPeriodo::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}
