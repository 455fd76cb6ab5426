#include "banco/ExisteTabela.h"

#include <QStringList>

bool ExisteTabela(QSqlDatabase db, const QString& tabela)
{
    return db.tables().contains(tabela, Qt::CaseInsensitive);
}
