#pragma once

#include "core/interface/Formulario.h"

class QFrame;
class QLabel;
class QTextBrowser;

// The dashboard's tutorial, shown at its first opening: two paragraphs and the tutorial video.
// The video plays in the browser: the window shows its address (setting Dash_VideoTutorial of
// [ENDERECOS]) as a link, and "Clique aqui para ver o vídeo no site" opens the video's own page
// (Dash_VideoTutorialPagina).
class frmDashTutorial : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmDashTutorial(QWidget* parent = nullptr);

    QLabel* Image1;
    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QTextBrowser* wbsTutorialDash;
    QLabel* lblVerSite;
    QLabel* Label3;

protected:
    void aoCarregar() override;
};
