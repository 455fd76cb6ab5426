#include "operadores/SenhaInicialAdmin.h"

#include "banco/ExecutaSQL.h"
#include "config/Ini.h"
#include "config/Pastas.h"
#include "operadores/SenhaOperador.h"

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

void AplicaSenhaInicialAdmin(QSqlDatabase db)
{
    // Null without the operator's row, 0 while he has no password, 1 once he has one.
    const QVariant temSenha = ValorSQL(
        db, QStringLiteral("SELECT CASE WHEN senha IS NULL THEN 0 ELSE 1 END FROM operadores "
                           "WHERE codigo = 1"));
    if (temSenha.isNull())
        return;
    if (temSenha.toInt() == 0) {
        const QString senha = SenhaDaInstalacao();
        if (senha.isEmpty())
            return;
        // A second PC opening the database at the same moment keeps the first one's password.
        ExecutaSQL(
            db,
            QStringLiteral("UPDATE operadores SET senha = ? WHERE codigo = 1 AND senha IS NULL"),
            {GeraHashSenha(senha)});
    }
    if (!LeIni(Secao, Chave, ArquivoInstalacao()).isEmpty())
        GravaIni(Secao, Chave, QString(), ArquivoInstalacao());
}
