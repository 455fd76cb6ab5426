#pragma once

#include <QString>

// Shows the help video of the subject: its local page in the help-video window when the
// program folder has it, otherwise its video page in the browser.
void MostraAjuda(const QString& assunto);
