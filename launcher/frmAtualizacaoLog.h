#pragma once

#include "core/interface/Formulario.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace launcher {

// One entry of the update server's log.spt: the text between two "|", the version in its
// characters 2 to 15 and the date it was made available ("dd/mm/yyyy") in characters 16 to 25.
struct EntradaLog {
    QString texto;
    QString versao;
    QDate data;
};

// The entries of the log, newest first, up to the first that is not newer than ultima (an
// invalid ultima: none recorded yet) or whose date does not read.
QVector<EntradaLog> EntradasLogNovas(const QString& log, const QDate& ultima);

// The newest date recorded in logAtualizacoes; invalid when it holds none.
QDate UltimaEntradaRegistrada(QSqlDatabase db);

// Records the shown entries in logAtualizacoes, all or none.
void RegistraEntradasLog(QSqlDatabase db, const QVector<EntradaLog>& entradas);

// The log of the updates made: once shown, when the update server answers Script.spt, it lists
// the entries of log.spt not shown before and records them. Nothing in the launcher opens it.
class frmAtualizacaoLog : public Formulario {
    Q_OBJECT
public:
    explicit frmAtualizacaoLog(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QPlainTextEdit* txtLog;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    bool carregou_ = false;
};

} // namespace launcher
