#pragma once

#include "ImagemClicavel.h"

#include "core/interface/Formulario.h"

namespace launcher {

// Links to the maker's support and video-manual pages.
class frmSuporte : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSuporte(QWidget* parent = nullptr);

    ImagemClicavel* Image1;
    ImagemClicavel* imgClose;
    ImagemClicavel* lblSuporteVarnel;
    ImagemClicavel* lblSuporteFolha;
    ImagemClicavel* lblManuaisVideos;
    ImagemClicavel* lblContabilFiscal;

private:
    void destaca(ImagemClicavel* link);
};

} // namespace launcher
