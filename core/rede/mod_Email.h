#pragma once

#include "core/config/ConfiguracoesServicos.h"

#include <QString>
#include <QStringList>
#include <functional>

// E-mails the report in arquivoHtml (an HTML file, sent with the pictures and style sheets it
// refers to as related parts of one message) to the current company's address, from the
// installation's reports mailbox in the accountant's name, through the SMTP server of the
// settings. Tells the user the outcome in a message box; a company without an e-mail address
// gets a message and the company address editor instead. Never throws.
void EnviaRelatorioEmail(const QString& assunto, const QString& arquivoHtml);

// Sends the page in arquivoHtml, with the files it refers to, from the service's mailbox under
// the display name nomeRemetente to the addresses given. The empty text once sent, otherwise
// what failed. Shows nothing.
QString EnviaPaginaEmail(const ServicoSMTP& servico, const QString& nomeRemetente,
                         const QStringList& destinatarios, const QString& assunto,
                         const QString& arquivoHtml);

// Installs what opens the company address editor modally (the window that offers it sets this
// at start-up); without it the message alone is shown.
void DefineEditorEnderecoEmpresa(std::function<void()> abreEditor);
