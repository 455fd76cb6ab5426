#pragma once

// Registers the print windows of other windows' lists: the chart of accounts
// (frmPlanoImpressao), the unused accounts (frmRelContasInutilizadas), the standard histories
// (frmRelHistorico), the referential links (frmPlanoRefImpressao) and the notice plate
// (frmRelPlaca). The rows come as a snapshot in the opener's property PropriedadeLinhasImpressao.
void RegistraJanelasListas();
