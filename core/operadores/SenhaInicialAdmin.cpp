/*
 * Gives operator 1 a first password, taken from the installation's settings or handed in by a
 * caller. AplicaSenhaInicialAdmin makes sure the row exists, looks for a configured password while
 * the stored one is empty, and clears the key in the file afterwards. The UPDATE repeats the
 * empty-password test in its WHERE clause, so testing and storing are a single statement.
 */
#include "SenhaInicialAdmin.h"

#include "SenhaOperador.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"

namespace {

const QString Secao = QStringLiteral("INSTALACAO");
const QString Chave = QStringLiteral("SenhaAdmin");

QString ArquivoInstalacao()
{
    return CaminhoDados(QStringLiteral("instalacao.ini"));
}

QString SenhaDaInstalacao()
{
    const QString doAmbiente = qEnvironmentVariable("QUILLON_SENHA_ADMIN");
    return doAmbiente.isEmpty() ? LeIni(Secao, Chave, ArquivoInstalacao()) : doAmbiente;
}

} // namespace

bool AdministradorSemSenha(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM operadores WHERE codigo = 1 AND "
                                       "(senha IS NULL OR senha = '')"))
               .toInt() > 0;
}

bool DefineSenhaInicialAdmin(QSqlDatabase db, const QString& senha)
{
    // A second PC setting it at the same moment keeps the first one's password.
    return ExecutaSQL(db,
                      QStringLiteral("UPDATE operadores SET senha = ? WHERE codigo = 1 AND "
                                     "(senha IS NULL OR senha = '')"),
                      {GeraHashSenha(senha)})
               .numRowsAffected() > 0;
}

void AplicaSenhaInicialAdmin(QSqlDatabase db)
{
    // No row for the administrator: nothing to do.
    if (ValorSQL(db, QStringLiteral("SELECT codigo FROM operadores WHERE codigo = 1")).isNull())
        return;
    if (AdministradorSemSenha(db)) {
        const QString senha = SenhaDaInstalacao();
        // Both sources were empty, so there is no key in the file to clear either.
        if (senha.isEmpty())
            return;
        DefineSenhaInicialAdmin(db, senha);
    }
    // Also reached when he already had a password, so a key typed in later is cleared too.
    if (!LeIni(Secao, Chave, ArquivoInstalacao()).isEmpty())
        GravaIni(Secao, Chave, QString(), ArquivoInstalacao());
}
