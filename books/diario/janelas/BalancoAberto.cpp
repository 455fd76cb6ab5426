#include "BalancoAberto.h"

#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "statements/janelas/frmBalanco.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

frmBalanco* BalancoAberto()
{
    for (QWidget* janela : QApplication::allWidgets())
        if (auto* balanco = qobject_cast<frmBalanco*>(janela); balanco && balanco->isVisible())
            return balanco;
    return nullptr;
}

frmBalanco* MostraBalanco(QWidget* tela)
{
    frmBalanco* balanco = BalancoAberto();
    if (!balanco) {
        balanco = qobject_cast<frmBalanco*>(CriaJanela(u"frmBalanco"_s, QuadroPrincipal::atual()));
        if (balanco)
            MostraJanela(balanco, false);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        tela->activateWindow();
    return balanco;
}

void SelecionaAnoBalanco(frmBalanco& balanco, int ano)
{
    QComboBox* anos = balanco.cboAno;
    int escolhido = anos->count() - 1;
    for (int i = 0; i < anos->count(); ++i)
        if (anos->itemText(i).toInt() <= ano) {
            escolhido = i;
            break;
        }
    if (escolhido >= 0 && escolhido != anos->currentIndex())
        anos->setCurrentIndex(escolhido);
}

void FechaBalanco()
{
    if (frmBalanco* balanco = BalancoAberto())
        balanco->close();
}
