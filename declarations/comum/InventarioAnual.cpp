/*
 * Hands the request, unchanged, to the inventory service's own function.
 */
#include "InventarioAnual.h"

#include "fiscalbooks/inventario/servico/ServicoInventario.h"

qint64 ValorInventarioDoAno(QSqlDatabase db, int empresa, int ano)
{
    return ValorInventarioAno(db, empresa, ano);
}
