#pragma once

#include "BackupTexto.h"
#include "core/interface/Formulario.h"

#include <QElapsedTimer>
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;

// The progress of a text dump or of its restore: the overall bar and, for the dump, the bar of
// the table being saved. While it exists the window that started the work (with the main
// window around it) is disabled; the bars are moved and pending events run a few times a
// second, so the windows keep painting.
class frmBackupProgresso : public Formulario {
    Q_OBJECT
public:
    // soGeral: only the overall bar (the restore).
    frmBackupProgresso(QWidget* janela, bool soGeral);
    ~frmBackupProgresso() override;

    AcompanhamentoBackupTexto acompanhamento();

    QFrame* shpControle;
    QLabel* Label1;
    QProgressBar* prbProgressoGeral;
    QLabel* lblStatus;
    QProgressBar* prbProgresso;

private:
    void pinta();

    QPointer<QWidget> bloqueada_;
    QElapsedTimer relogio_;
};
