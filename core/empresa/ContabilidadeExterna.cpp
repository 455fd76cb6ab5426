#include "empresa/ContabilidadeExterna.h"

#include "banco/mod_FuncsSQL.h"

bool ExisteEmpresaNaContabilidadeExterna(QSqlDatabase db)
{
    return ExisteRegistro(db, QStringLiteral("empresas"),
                          QStringLiteral("Vurozididavad = TRUE AND Orlumo = FALSE"));
}
