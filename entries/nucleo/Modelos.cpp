/*
 * Reads, stores and deletes the templates in ParamLancamentos, and turns a chart account's number
 * into its dotted code. Both template reads go through Le, which takes a condition with its values
 * and builds one ModeloLancamento per row. No function here opens a transaction, so grouping
 * several calls is up to the caller.
 */
#include "Modelos.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Values bound to this text must start with company, regime and modality, in that order; further
// conditions are appended after it with their values.
const QString Filtro = u"CodEmpresa = ? AND Regime = ? AND Modalidade = ?"_s;

QList<ModeloLancamento> Le(QSqlDatabase db, const QString& condicao, const QVariantList& valores)
{
    Recordset rs;
    rs.open(db, u"SELECT * FROM ParamLancamentos WHERE "_s + condicao + u" ORDER BY Codigo"_s,
            valores);
    QList<ModeloLancamento> modelos;
    // The braces fill ModeloLancamento by position, so these reads must keep the order of the
    // struct's fields: swapping two text fields would still compile and mix up their contents.
    for (; !rs.eof(); rs.moveNext())
        modelos << ModeloLancamento{rs.field(u"Codigo"_s).toLongLong(),
                                    rs.text(u"CodigoPessoal"_s),
                                    rs.text(u"Historico"_s),
                                    rs.text(u"Debito"_s),
                                    rs.text(u"Credito"_s),
                                    rs.text(u"Serie"_s),
                                    rs.text(u"SubSerie"_s),
                                    rs.text(u"Cfop"_s),
                                    rs.text(u"Fornecedor"_s),
                                    rs.text(u"Cliente"_s),
                                    rs.field(u"CodEmitente"_s).toInt(),
                                    rs.field(u"CodDestinatario"_s).toInt(),
                                    rs.text(u"ES"_s)};
    return modelos;
}

} // namespace

QList<ModeloLancamento> LeModelos(QSqlDatabase db, const ChaveModelos& chave)
{
    return Le(db, Filtro, {chave.empresa, chave.regime, chave.modalidade});
}

ModeloLancamento BuscaModelo(QSqlDatabase db, const ChaveModelos& chave,
                             const QString& codigoPessoal)
{
    const QList<ModeloLancamento> m =
        Le(db, Filtro + u" AND UPPER(CodigoPessoal) = UPPER(?)"_s,
           {chave.empresa, chave.regime, chave.modalidade, codigoPessoal});
    // If several templates share the code, the one with the lowest Codigo wins, because Le sorts
    // by it.
    return m.isEmpty() ? ModeloLancamento() : m.first();
}

qint64 GravaModelo(QSqlDatabase db, const ChaveModelos& chave, const ModeloLancamento& m)
{
    // m.codigo is not written: the database numbers the row and RETURNING hands that number back,
    // so storing a template that was read before adds a second row.
    QSqlQuery q = ExecutaSQL(
        db,
        u"INSERT INTO ParamLancamentos (CodigoPessoal, Historico, Debito, Credito, Serie, "
        "SubSerie, Cfop, Fornecedor, Cliente, CodEmitente, CodDestinatario, CodEmpresa, Regime, "
        "Modalidade, ES) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING Codigo"_s,
        {m.codigoPessoal, m.historico, m.debito, m.credito, m.serie, m.subserie, m.cfop,
         m.fornecedor, m.cliente, m.codEmitente, m.codDestinatario, chave.empresa, chave.regime,
         chave.modalidade, m.es});
    // The query stands before its first row until next() is called; without it value(0) would be
    // invalid and the answer 0.
    q.next();
    return q.value(0).toLongLong();
}

void ExcluiModelo(QSqlDatabase db, int empresa, qint64 codigo)
{
    // With the company in the condition, a code belonging to another company deletes nothing.
    ExecutaComando(db, u"DELETE FROM ParamLancamentos WHERE Codigo = ? AND CodEmpresa = ?"_s,
                   {codigo, empresa});
}

QString CodigoContaPlano(QSqlDatabase db, int empresa, int conta, QString* descricao)
{
    Recordset rs;
    // Accounts stored under company 0 are visible to every company.
    rs.open(db,
            u"SELECT N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE codigo = ? AND "
            "(codEmpresa = ? OR codEmpresa = 0)"_s,
            {conta, empresa});
    if (rs.eof())
        return {};
    // Set only when the account was found; otherwise the caller's text keeps its former content.
    if (descricao)
        *descricao = rs.text(u"Descricao"_s);
    QStringList n;
    // All five levels are always written, a NULL one as 0: levels 1, 2, 0, 0, 0 give "1.2.0.0.0".
    for (const char* c : {"N1", "N2", "N3", "N4", "N5"})
        n << QString::number(rs.field(QString::fromLatin1(c)).toInt());
    return n.join(u'.');
}
