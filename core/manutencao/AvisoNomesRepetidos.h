#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The login names and standard histories that an upgrade renamed because they repeated another
// one but for letter case (nomesrepetidos): each keeps its code and takes "-" and the code at
// the end.
struct NomeRepetido {
    QString tabela; // "operadores" or "historico"
    QString coluna; // "identificacao" or "descricao"
    qint64 codigo = 0;
    QString anterior;
    QString novo;
};

// The renamed ones not yet shown, operators first, each in code order.
QList<NomeRepetido> NomesRepetidosAAvisar(QSqlDatabase db);

// The notice of those names: which repeated, what each is called now, and where to rename them.
QString TextoNomesRepetidos(const QList<NomeRepetido>& nomes);

// Once, to the administrator, after his login: the notice, and the names are then marked as
// shown. Another operator sees nothing and the notice waits for the administrator.
void AvisaNomesRepetidos();
