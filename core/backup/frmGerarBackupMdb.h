#pragma once

#include "BackupBanco.h"
#include "core/interface/Formulario.h"

#include <QElapsedTimer>
#include <QProgressDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

// A window-modal progress dialog for a copy of the database: the bar follows the work and
// pending events run a few times a second, so the windows keep painting.
class ProgressoCopiaBanco {
public:
    ProgressoCopiaBanco(QWidget* janela, const QString& texto);
    ProgressoBackup funcao();
    // Hides the box while a question is shown (it would cover it); the next step shows it again.
    void oculta();

private:
    QProgressDialog dialogo_;
    QElapsedTimer relogio_;
    bool oculta_ = false;
};

// The backup window: a copy of the database into a day folder under a folder the user chooses
// (with the payroll program's folder when it is installed), and the upload of a copy to the
// installation's FTP server.
class frmGerarBackupMdb : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmGerarBackupMdb(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QToolButton* cmdBuscaCaminho;
    QLineEdit* txtCaminho;
    QLabel* lblAvisoTempo;
    QGroupBox* Frame2;
    QLabel* Label3;
    QToolButton* cmdUploadNuvem;
    QLabel* Label2;
    QLabel* Label7;
    QLabel* lblTamanhoArquivo;
    QPushButton* cmdSair;
    QTimer* Timer1;

protected:
    bool aoDescarregar() override;

private:
    void buscaCaminho();
    void geraLocal();
    void enviaNuvem();

    QString pasta_;
    bool ocupado_ = false;
};
