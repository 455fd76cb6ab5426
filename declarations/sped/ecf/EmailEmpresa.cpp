/*
 * Asks for the company's e-mail in a modal box, or through a replacement function kept in one
 * file-wide variable, and checks an address by its characters and the place of its "@".
 */
#include "EmailEmpresa.h"

#include <QApplication>
#include <QInputDialog>

using namespace Qt::StringLiterals;

namespace {

std::function<std::optional<QString>()> resposta;

} // namespace

std::optional<QString> PedeEmailEmpresa()
{
    if (resposta)
        return resposta();
    bool ok = false;
    const QString texto = QInputDialog::getText(
        QApplication::activeWindow(), u"E-mail da empresa"_s,
        u"Por favor, digite o e-mail da empresa logada ou de um representante legal perante a "
        u"Receita Federal."_s,
        QLineEdit::Normal, {}, &ok);
    // An empty text confirmed with OK is returned as an empty string, distinct from the nullopt of
    // a cancel.
    if (!ok)
        return std::nullopt;
    return texto;
}

void DefineRespostaEmailEmpresa(std::function<std::optional<QString>()> r)
{
    resposta = std::move(r);
}

bool EmailValido(const QString& email)
{
    for (const QChar c : email)
        if (c.category() == QChar::Other_Control || c.isSpace() || c == u'|' || c == u',' ||
            c == u';')
            return false;
    const qsizetype arroba = email.indexOf(u'@');
    // For "a@" the index 1 is not below 2 - 1, so it fails.
    return arroba > 0 && arroba < email.size() - 1 && email.count(u'@') == 1;
}
