#pragma once

#include "core/config/VideosAjuda.h"
#include "core/interface/Formulario.h"

class QLabel;
class QTextBrowser;

// The help-video window, shown modally. The caller writes a subject into lblNomeVideo; the
// window shows the subject's local page and its video page's address as a link that opens in
// the user's browser.
class frmManualVideo : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmManualVideo(QWidget* parent = nullptr);

    QLabel* lblNomeVideo;
    QTextBrowser* wbsYouTube;
    QLabel* Label1;
    QLabel* lblLink;

protected:
    void aoAtivar() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void pintaLink(const QColor& cor);
};
