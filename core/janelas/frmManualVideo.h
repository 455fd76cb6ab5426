#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QTextBrowser;

// Help subjects, named exactly as the callers write them ("Plano de contas").
bool AssuntoVideoConhecido(const QString& assunto);
// The subject's local help page: "Videos/<assunto>.html" in the program folder.
QString PaginaLocalVideo(const QString& assunto);
// The address of the subject's video page, a setting of the installation (Video_<name> in
// [ENDERECOS] of quillon.ini); empty for a subject without a video page or an unknown one.
QString EnderecoVideo(const QString& assunto);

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
