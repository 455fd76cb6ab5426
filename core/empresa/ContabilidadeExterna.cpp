#include "ContabilidadeExterna.h"

#include "core/banco/mod_FuncsSQL.h"

bool ExisteEmpresaNaContabilidadeExterna(QSqlDatabase db)
{
    return ExisteRegistro(db, QStringLiteral("empresas"),
                          QStringLiteral("Vurozididavad = TRUE AND Orlumo = FALSE"));
}
