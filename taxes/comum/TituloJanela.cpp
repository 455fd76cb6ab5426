/*
 * Builds the title label by scaling the label's own font by 1.3, so the title follows the font the
 * label starts with.
 */
#include "TituloJanela.h"

#include "core/interface/ControlesNomeados.h"

QLabel* TituloJanela(const QString& texto)
{
    QLabel* titulo = Rotulo(QStringLiteral("lblTitulo"), texto);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);
    return titulo;
}
