#include "Produtos.h"

#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/mod_Formatacao.h"

namespace {

const QString Tabela = QStringLiteral("CInProduto");
const QString Chave = QStringLiteral("CdProduto = ? AND CodEmpresa = ?");

// A rate as a plain number in the Brazilian form (17 shows as 17, 4.5 as 4,5).
QString Taxa(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    return QString::number(valor.toDouble(), 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

std::optional<Produto> LeProduto(QSqlDatabase db, const QString& codigo, int empresa)
{
    Recordset rs;
    AbreRecordset(db, rs, Tabela, QStringLiteral("*"), Chave, QString(), QString(),
                  {codigo, empresa});
    if (rs.eof())
        return std::nullopt;
    Produto p;
    p.codigo = rs.text(QStringLiteral("CdProduto"));
    p.descricao = rs.text(QStringLiteral("DsProduto"));
    p.unidade = rs.text(QStringLiteral("CdUnidade"));
    p.classificacaoFiscal = rs.text(QStringLiteral("CdClassFiscal"));
    p.tipoItem = rs.text(QStringLiteral("codtipoitem"));
    p.aliquotaICMS = Taxa(rs.field(QStringLiteral("AliquotaICMS")));
    p.aliquotaIPI = Taxa(rs.field(QStringLiteral("AliquotaIPI")));
    p.reducaoBaseICMS = Taxa(rs.field(QStringLiteral("ReducaoBaseICMS")));
    return p;
}

RegistroGravado GravaProduto(QSqlDatabase db, const Produto& p, int empresa)
{
    const QString texto = QStringLiteral("string");
    const QString numero = QStringLiteral("double");
    return GravaRegistro(
        db, Tabela, QStringLiteral("CdProduto"), p.codigo, Chave, {p.codigo, empresa},
        {QStringLiteral("DsProduto"), QStringLiteral("CdUnidade"), QStringLiteral("CdClassFiscal"),
         QStringLiteral("CdNBM"), QStringLiteral("ReduceBase"), QStringLiteral("CodEmpresa"),
         QStringLiteral("NUso"), QStringLiteral("codtipoitem"), QStringLiteral("AliquotaICMS"),
         QStringLiteral("AliquotaIPI"), QStringLiteral("ReducaoBaseICMS"),
         QStringLiteral("Situacao")},
        {p.descricao, p.unidade, p.classificacaoFiscal, QStringLiteral("0"), QStringLiteral("0"),
         QString::number(empresa), QStringLiteral("0"), p.tipoItem, p.aliquotaICMS, p.aliquotaIPI,
         p.reducaoBaseICMS, QStringLiteral("-1")},
        {texto, texto, texto, texto, QStringLiteral("long"), QStringLiteral("long"),
         QStringLiteral("long"), texto, numero, numero, numero, QStringLiteral("boolean")});
}

void DesativaProduto(QSqlDatabase db, const QString& codigo, int empresa)
{
    DesativaRegistro(db, Tabela, Chave, {codigo, empresa});
}

bool ExcluiProduto(QSqlDatabase db, const QString& codigo, int empresa)
{
    return ExcluiRegistroSemUso(db, Tabela, Chave, {codigo, empresa}, ReferenciasProduto(), codigo);
}
