#include "InscricaoEstadual.h"

#include "core/banco/ExecutaSQL.h"

using namespace Qt::StringLiterals;

QString LeInscricaoEstadual(QSqlDatabase db, int empresa)
{
    return ValorSQL(db, u"SELECT inscricaoEst FROM empresas WHERE codigo_empresa = ?"_s, {empresa})
        .toString();
}

QString InscricaoParaGravar(const QString& digitada, Programa programa)
{
    return programa == Programa::Tervano ? QString(digitada).remove(u'.') : digitada;
}

void ConfirmaInscricaoEstadual(QSqlDatabase db, int empresa, const QString& inscricao)
{
    ExecutaComando(db,
                   u"UPDATE empresas SET inscricaoEst = ?, AbreTela = ? WHERE codigo_empresa = ?"_s,
                   {inscricao, u"Não"_s, empresa});
}
