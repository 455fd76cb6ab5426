#include "Compensacoes.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

using namespace Qt::StringLiterals;

namespace {

const QString Chave = u"CodCompensacao = ? AND CodEmpresa = ?"_s;

const QStringList Campos{u"CodEmpresa"_s, u"Descricao"_s, u"Compensacao"_s, u"DtEmissao"_s,
                         u"DtEntrada"_s,  u"CST"_s,       u"CFPS"_s,        u"NumeroDoc"_s,
                         u"Serie"_s,      u"SubSerie"_s};
const QStringList Tipos{u"long"_s,   u"string"_s, u"double"_s, u"date"_s,   u"date"_s,
                        u"string"_s, u"string"_s, u"string"_s, u"string"_s, u"string"_s};

// The columns as the type words read them: the amount with a decimal comma, the dates
// day/month/year.
QStringList Textos(int empresa, const Compensacao& c)
{
    const auto data = [](const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); };
    return {QString::number(empresa),
            c.descricao,
            QString::number(double(c.valor) / 100.0, 'f', 2).replace(u'.', u','),
            data(c.emissao),
            data(c.entrada),
            c.cst,
            c.cfps,
            c.numeroDoc,
            c.serie,
            c.subSerie};
}

} // namespace

std::optional<Compensacao> LeCompensacao(QSqlDatabase db, int empresa, qint64 codigo)
{
    Recordset rs;
    AbreRecordset(db, rs, u"Compensacao"_s, u"*"_s, Chave, QString(), QString(), {codigo, empresa});
    if (rs.eof())
        return std::nullopt;
    Compensacao c;
    c.codigo = codigo;
    c.descricao = rs.text(u"Descricao"_s);
    c.valor = CentavosDoValor(rs.field(u"Compensacao"_s).toDouble());
    c.emissao = rs.field(u"DtEmissao"_s).toDate();
    c.entrada = rs.field(u"DtEntrada"_s).toDate();
    c.cst = rs.text(u"CST"_s);
    c.cfps = rs.text(u"CFPS"_s);
    c.numeroDoc = rs.text(u"NumeroDoc"_s);
    c.serie = rs.text(u"Serie"_s);
    c.subSerie = rs.text(u"SubSerie"_s);
    return c;
}

CompensacaoGravada GravaCompensacao(QSqlDatabase db, int empresa, const Compensacao& c)
{
    Transacao t(db);
    CompensacaoGravada g;
    if (c.codigo != 0 && ExisteRegistro(db, u"Compensacao"_s, Chave, {c.codigo, empresa})) {
        AtualizaRegistro(db, u"Compensacao"_s, Chave, Campos, Textos(empresa, c), Tipos,
                         {c.codigo, empresa});
        g.codigo = c.codigo;
        g.atualizada = true;
    } else {
        g.codigo = InsereRegistroComCodigo(db, u"Compensacao"_s, u"CodCompensacao"_s, QString(), {},
                                           Campos, Textos(empresa, c), Tipos);
    }
    t.confirma();
    return g;
}

void ExcluiCompensacao(QSqlDatabase db, int empresa, qint64 codigo)
{
    ExcluiRegistros(db, u"Compensacao"_s, Chave, {codigo, empresa});
}
