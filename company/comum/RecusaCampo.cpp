/*
 * Shows a refusal's message, moves the focus to the field and returns false, so that a check can
 * refuse and leave in one return statement.
 */
#include "RecusaCampo.h"

#include <QLineEdit>
#include <QWidget>

bool RecusaCampo(const QString& texto, IconeMensagem icone, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, icone, QStringLiteral("Aviso"));
    if (foco)
        foco->setFocus();
    return false;
}

bool RecusaCampo(const QString& texto, QWidget* foco)
{
    return RecusaCampo(texto, IconeMensagem::Exclamacao, foco);
}

// Selecting the text lets typing replace it. Unlike foco above, caixa must not be null.
bool RecusaCaixa(const QString& texto, IconeMensagem icone, QLineEdit* caixa)
{
    RecusaCampo(texto, icone, caixa);
    caixa->selectAll();
    return false;
}

bool ConfereDocumento(QLineEdit* caixa, Documento tipo, const QString& mensagem,
                      IconeMensagem icone)
{
    return DocumentoValido(caixa->text(), tipo) || RecusaCampo(mensagem, icone, caixa);
}

// The certificate's document is optional: an empty box passes without a message.
bool ConfereCertificado(QLineEdit* caixa)
{
    return caixa->text().isEmpty() ||
           ConfereDocumento(caixa, Documento::CPFOuCNPJ,
                            QStringLiteral("Informe corretamente o CPF ou o CNPJ do certificado "
                                           "digital."));
}
