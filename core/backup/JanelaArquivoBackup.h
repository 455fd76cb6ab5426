#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the text-dump windows (dump and restore) share: their controls' layout and the folder
// they propose.

struct ControlesArquivoBackup {
    QLabel* lblTitulo;
    QLabel* lblSubtitulo; // none in the dump window
    QLabel* lblCaminho;
    QLineEdit* txtCaminho;
    QPushButton* cmdExibir;
    QPushButton* cmdAcao;
    QPushButton* cmdFechar;
};

// Titles the window "Backup", names the shared controls, lays them out (title, subtitle, path
// label, path box with its "..." button, then the action button and "&Fechar") and makes
// "&Fechar" close the window.
void MontaJanelaArquivoBackup(QWidget* janela, const ControlesArquivoBackup& c);

// The data folder's "Backup" folder, created when missing.
QString PastaBackupTexto();
