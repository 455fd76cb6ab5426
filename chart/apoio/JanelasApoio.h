#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ErroBanco;
class QWidget;

// What the chart's windows share: their prints, their help videos and the report of a failed
// database statement.

// The property through which a print window receives its rows: a snapshot of the list it prints,
// one QStringList per row (the chart: key and text; the lists: text and first sub-item).
inline constexpr char PropriedadeLinhasImpressao[] = "linhasImpressao";

// Opens the print window of that name through the registry, parented by the window that
// prints, with the rows set; the placeholder when the window is not built yet. A preset caption
// of its label lblTipoImpressao is written when given.
void AbreImpressao(const QString& nome, QWidget* origem, const QList<QStringList>& linhas,
                   bool modal, const QString& tipoImpressao = {});

// The help video of the subject: its local page in the help-video window when the page exists,
// otherwise its video page in the user's browser (semVideo for a subject without one).
void AbreAjudaVideo(const QString& assunto, QWidget* origem, const QString& semVideo = {});

// "Erro no banco de dados" with the database's description.
void MensagemErroBanco(const ErroBanco& erro);
