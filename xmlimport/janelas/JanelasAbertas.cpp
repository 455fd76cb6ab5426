/*
 * Finds a program window by object name and uses that search to reuse the portal window rather
 * than open a second one.
 */
#include "janelas/JanelasAbertas.h"

#include "interface/QuadroPrincipal.h"
#include "interface/RegistroJanelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

QWidget* JanelaAberta(const QString& nome)
{
    if (QuadroPrincipal* q = QuadroPrincipal::atual())
        for (QMdiSubWindow* sub : q->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == nome)
                return sub->widget();
    // Windows outside the main area count only while visible; sub-windows above match even when
    // hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nome)
            return w;
    return nullptr;
}

void AbrePortalNFe(bool paginaNFe)
{
    QWidget* portal = JanelaAberta(u"frmPortalWeb"_s);
    const bool nova = !portal;
    if (nova)
        portal = CriaJanela(u"frmPortalWeb"_s, QuadroPrincipal::atual());
    if (!portal)
        return;
    // Set before a new portal is shown; in one already open, only this option changes.
    if (auto* opcao = portal->findChild<QAbstractButton*>(u"optNfe"_s); opcao && paginaNFe)
        opcao->setChecked(true);
    if (nova)
        MostraJanela(portal, false);
}
