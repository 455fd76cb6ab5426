/*
 * Keeps the e-mail as a function plus a subject, so the HTML copy is built when the user sends it
 * and not when the window opens.
 */
#include "frmRelDemonstracao.h"

#include "books/telas/ControlesLivro.h"
#include "core/relatorio/ArquivoHTML.h"

using namespace Qt::StringLiterals;

frmRelDemonstracao::frmRelDemonstracao(const QString& nome, const QString& titulo,
                                       std::shared_ptr<ModeloImpressao> modelo, Email email,
                                       QWidget* parent)
    : frmImpressao(nome, titulo, std::move(modelo), parent, true), email_(std::move(email))
{
}

void frmRelDemonstracao::enviaEmail()
{
    // The wait state also covers building the HTML, which happens inside the call below.
    mostraEspera(true);
    EnviaHTMLPorEmail(email_.html(), email_.assunto);
    mostraEspera(false);
    close();
}

QString TituloImpressao(const QString& texto)
{
    return MarcaPrograma() + u" - "_s + texto;
}
