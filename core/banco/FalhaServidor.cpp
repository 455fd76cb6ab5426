/*
 * Turns libpq's text for a failed connection into one Portuguese sentence by searching it for
 * fixed English words, and logs the raw text through a separate function. Choosing a sentence logs
 * nothing, so a caller that wants both makes both calls. Text with none of the words, empty text
 * included, gets the general advice about server and network.
 */
#include "FalhaServidor.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(LogBanco, "quillon.banco")

bool Contem(const QString& texto, const char* trecho)
{
    return texto.contains(QLatin1String(trecho), Qt::CaseInsensitive);
}

} // namespace

void RegistraTextoMotor(const QString& contexto, const QString& textoMotor)
{
    if (!textoMotor.trimmed().isEmpty())
        qCWarning(LogBanco).noquote() << contexto << ":" << textoMotor.trimmed();
}

QString MotivoFalhaServidor(const QString& textoMotor, const QString& banco, const QString& usuario)
{
    const QString quem = usuario.isEmpty() ? QStringLiteral("deste computador") : usuario;
    if (Contem(textoMotor, "password") || Contem(textoMotor, "authentication"))
        return QStringLiteral("O servidor recusou o usuário %1 ou a sua senha: confira o arquivo "
                              "de senhas do PostgreSQL (.pgpass ou PassFile do ConfigRede.ini).")
            .arg(quem);
    // The object's word is tested along with "does not exist", which PostgreSQL says of roles and
    // databases alike.
    if (Contem(textoMotor, "role") && Contem(textoMotor, "does not exist"))
        return QStringLiteral("O usuário %1 não existe no servidor.").arg(quem);
    if (Contem(textoMotor, "database") && Contem(textoMotor, "does not exist"))
        return QStringLiteral("O banco de dados %1 não existe no servidor.").arg(banco);
    if (Contem(textoMotor, "pg_hba.conf"))
        return QStringLiteral("O servidor não aceita conexões deste computador: confira o "
                              "pg_hba.conf do servidor.");
    return QStringLiteral("Verifique se o servidor está ligado e acessível pela rede.");
}
