#pragma once

// Registers the dashboard's windows: frmDashboard (which nothing opens), its tutorial
// frmDashTutorial and its information window frmDashInformacoes.
void RegistraJanelasDashboard();
