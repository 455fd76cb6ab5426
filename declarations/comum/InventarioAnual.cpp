#include "comum/InventarioAnual.h"

#include "ServicoInventario.h"

qint64 ValorInventarioDoAno(QSqlDatabase db, int empresa, int ano)
{
    return ValorInventarioAno(db, empresa, ano);
}
