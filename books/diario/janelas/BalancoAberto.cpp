/*
 * Finds, opens, questions and closes the balance-sheet screen through its class name and control
 * names alone. No pointer is kept between calls: each one searches again, so a screen the user has
 * closed is simply not found.
 */
#include "BalancoAberto.h"

#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

const auto Balanco = u"frmBalanco"_s;

} // namespace

QWidget* BalancoAberto()
{
    // allWidgets also covers windows nested in the main window's area, which a search of top-level
    // widgets would miss.
    for (QWidget* janela : QApplication::allWidgets())
        if (janela->inherits("frmBalanco") && janela->isVisible())
            return janela;
    return nullptr;
}

QWidget* MostraBalanco(QWidget* tela)
{
    QWidget* balanco = BalancoAberto();
    if (!balanco) {
        balanco = CriaJanela(Balanco, QuadroPrincipal::atual());
        if (balanco)
            MostraJanela(balanco, false);
    }
    // Inside the main window the screen's parent is its subwindow, and that is what must be
    // activated.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        tela->activateWindow();
    return balanco;
}

void SelecionaAnoBalanco(QWidget& balanco, int ano)
{
    auto* anos = balanco.findChild<QComboBox*>(u"cboAno"_s);
    if (!anos)
        return;
    // The search expects the newest year first: with 2023, 2021 and 2020 listed, 2022 picks 2021
    // and 2019 stays on 2020. An empty list gives -1 and selects nothing.
    int escolhido = anos->count() - 1;
    for (int i = 0; i < anos->count(); ++i)
        if (anos->itemText(i).toInt() <= ano) {
            escolhido = i;
            break;
        }
    if (escolhido >= 0 && escolhido != anos->currentIndex())
        anos->setCurrentIndex(escolhido);
}

QString NotasDoBalanco(const QWidget& balanco)
{
    const auto* notas = balanco.findChild<QPlainTextEdit*>(u"txtNotasExplicativas"_s);
    return notas ? notas->toPlainText() : QString();
}

void FechaBalanco()
{
    if (QWidget* balanco = BalancoAberto())
        balanco->close();
}
