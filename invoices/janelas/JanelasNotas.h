#pragma once

// Registers the invoice windows: frmLanNF, its update twin frmLanNFAtualiza and frmISSDados.
void RegistraJanelasNotas();
