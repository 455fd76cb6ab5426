#pragma once

#include "core/interface/Formulario.h"
#include "core/programa/Programa.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The pages of the web portal.
enum class PaginaPortal { NFe, Social, Suporte, Canal };

// The address of a portal page in the given program (empty when its setting is missing).
// Brevant's channel page is the channel's list of videos; the others open its main page.
QString EnderecoPaginaPortal(PaginaPortal pagina, Programa programa);

// The web portal, shown not modal. Setting one of the option buttons checked opens its page in
// the user's browser and shows the page's address in lblSite; "Ir ao Site" opens that address
// again. Orlumo has no NF-e page: optNfe stays hidden there.
class frmPortalWeb : public Formulario {
    Q_OBJECT
public:
    explicit frmPortalWeb(QWidget* parent = nullptr);

    QFrame* shpTitulo;
    QRadioButton* optNfe;
    QRadioButton* optFacebook;
    QRadioButton* optSuporte;
    QRadioButton* optYouTube;
    QPushButton* cmdAbrirSite;
    QLabel* lblSite;
    QPushButton* itcFechar;

Q_SIGNALS:
    // The window was resized: the main window narrows its side bar and stops its slide.
    void recolheBarraLateral();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostraPagina(PaginaPortal pagina);
};
