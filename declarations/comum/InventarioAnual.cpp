#include "comum/InventarioAnual.h"

#include "nucleo/Saldos.h"

qint64 ValorInventarioDoAno(QSqlDatabase db, int empresa, int ano)
{
    return ValorInventario(db, empresa, ano);
}
