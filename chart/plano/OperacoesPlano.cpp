#include "OperacoesPlano.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The rows of the company's chart with the first k numbers of n.
CondicaoPlano RamoPlano(const ChartEmpresa& p, const NiveisConta& n, int k)
{
    CondicaoPlano c = CondicaoPlanoEmpresa(p.regime, p.variante, p.empresa);
    for (int i = 0; i < k; ++i) {
        c.sql += QStringLiteral(" AND N%1 = ?").arg(i + 1);
        c.valores << n[i];
    }
    return c;
}

// The rows of the company a new row of the chart would stand beside: those that share one of its
// visibility flags, so that one program and variant show both. A new row's numbers are free of
// them.
CondicaoPlano RamoOcupado(const ChartEmpresa& p, const NiveisConta& n, int k)
{
    const MarcasNovaConta m = MarcasNovaLinha(p.regime, p.variante, p.importacao);
    QStringList marcas;
    for (qsizetype i = 0; i < m.colunas.size(); ++i)
        if (m.valores[i].toBool())
            marcas << m.colunas[i] + QStringLiteral(" = TRUE");
    CondicaoPlano c{QStringLiteral("(") + marcas.join(QStringLiteral(" OR ")) +
                        QStringLiteral(") AND (codempresa = ? OR codempresa = 0)"),
                    {p.empresa}};
    for (int i = 0; i < k; ++i) {
        c.sql += QStringLiteral(" AND N%1 = ?").arg(i + 1);
        c.valores << n[i];
    }
    return c;
}

std::optional<int> Maximo(QSqlDatabase db, const QString& coluna, const CondicaoPlano& c)
{
    const QVariant v = ValorSQL(
        db, QStringLiteral("SELECT MAX(%1) FROM planoLPSS WHERE ").arg(coluna) + c.sql, c.valores);
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

int ProximaContaLivre(QSqlDatabase db, const ChartEmpresa& p, const NiveisConta& grupo)
{
    const CondicaoPlano c = RamoOcupado(p, grupo, 4);
    QSet<int> usados;
    QSqlQuery q =
        ExecutaSQL(db, QStringLiteral("SELECT N5 FROM planoLPSS WHERE ") + c.sql, c.valores);
    while (q.next())
        usados.insert(q.value(0).toInt());
    int n5 = 1;
    while (usados.contains(n5))
        ++n5;
    return n5;
}

QString MensagemMesmosNiveis(const NiveisConta& n, const QString& descricao, int codigo,
                             const QString& descricaoExistente)
{
    return QStringLiteral("A conta \"%1\" não foi incluída: a classificação %2 já é da conta %3 - "
                          "%4 do plano de contas desta empresa, e duas contas não podem ter a "
                          "mesma classificação.")
        .arg(descricao, CodigoConta(n), QString::number(codigo), descricaoExistente);
}

// Every new row of the chart is written here: a row at the levels another row of the company
// already holds where one program and variant show both is refused, naming that row.
int InsereLinha(QSqlDatabase db, const ChartEmpresa& p, const NiveisConta& n,
                const QString& descricao, const TributosConta& t)
{
    const CondicaoPlano ocupado = RamoOcupado(p, n, 5);
    QSqlQuery existente =
        ExecutaSQL(db,
                   QStringLiteral("SELECT Codigo, Descricao FROM planoLPSS WHERE ") + ocupado.sql +
                       QStringLiteral(" ORDER BY Codigo LIMIT 1"),
                   ocupado.valores);
    if (existente.next())
        throw ContaDeMesmosNiveis(MensagemMesmosNiveis(n, descricao, existente.value(0).toInt(),
                                                       existente.value(1).toString()));
    const MarcasNovaConta m = MarcasNovaLinha(p.regime, p.variante, p.importacao);
    QStringList colunas{
        QStringLiteral("codempresa"), QStringLiteral("N1"),     QStringLiteral("N2"),
        QStringLiteral("N3"),         QStringLiteral("N4"),     QStringLiteral("N5"),
        QStringLiteral("Descricao"),  QStringLiteral("Anexo"),  QStringLiteral("IRPJ"),
        QStringLiteral("CSSL"),       QStringLiteral("COFINS"), QStringLiteral("PIS"),
        QStringLiteral("INSS"),       QStringLiteral("ICMS"),   QStringLiteral("IPI"),
        QStringLiteral("ISS"),        QStringLiteral("NUso")};
    QVariantList valores{p.empresa, n[0],    n[1],   n[2],   n[3],     n[4],
                         descricao, t.anexo, t.irpj, t.cssl, t.cofins, t.pis,
                         t.inss,    t.icms,  t.ipi,  t.iss,  -1};
    colunas << m.colunas;
    valores << m.valores;
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    QSqlQuery q =
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO planoLPSS (%1) VALUES (%2) RETURNING Codigo")
                       .arg(colunas.join(u','), marcas.join(u',')),
                   valores);
    q.next();
    return q.value(0).toInt();
}

} // namespace

QStringList ContasDeMesmosNiveis(QSqlDatabase db, const RegimePlano& regime, VariantePlano variante,
                                 int empresa)
{
    const CondicaoPlano c = CondicaoPlanoEmpresa(regime, variante, empresa);
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT Codigo, N1, N2, N3, N4, N5, Descricao FROM "
                                            "planoLPSS WHERE ") +
                                 c.sql + QStringLiteral(" ORDER BY N1, N2, N3, N4, N5, Codigo"),
                             c.valores);
    QStringList linhas;
    NiveisConta anterior{-1, -1, -1, -1, -1};
    QStringList contas;
    const auto fecha = [&] {
        if (contas.size() > 1)
            linhas << CodigoConta(anterior) + QStringLiteral(": ") +
                          contas.join(QStringLiteral(" e "));
        contas.clear();
    };
    while (q.next()) {
        NiveisConta n{};
        for (int i = 0; i < 5; ++i)
            n[i] = q.value(1 + i).toInt();
        if (n != anterior)
            fecha();
        anterior = n;
        contas << q.value(0).toString() + QStringLiteral(" - ") + q.value(6).toString();
    }
    fecha();
    return linhas;
}

std::optional<LinhaPlano> LeLinhaPlano(QSqlDatabase db, int codigo)
{
    QSqlQuery q =
        ExecutaSQL(db,
                   QStringLiteral("SELECT Codigo, codempresa, N1, N2, N3, N4, N5, "
                                  "Descricao, Modificado FROM planoLPSS WHERE Codigo = ?"),
                   {codigo});
    if (!q.next())
        return std::nullopt;
    LinhaPlano l;
    l.codigo = q.value(0).toInt();
    l.empresa = q.value(1).toInt();
    for (int i = 0; i < 5; ++i)
        l.niveis[i] = q.value(2 + i).toInt();
    l.descricao = q.value(7).toString();
    l.modificado = q.value(8).toBool();
    return l;
}

LinhaPlano IncluiContaPlano(QSqlDatabase db, const ChartEmpresa& plano, const NiveisConta& pai,
                            const QString& descricao)
{
    Transacao t(db);
    BloqueiaTabelaParaCodigo(db, QStringLiteral("planoLPSS"));
    NiveisConta n = pai;
    if (n[3] != 0)
        n[4] = ProximaContaLivre(db, plano, n);
    else
        n[3] = Maximo(db, QStringLiteral("N4"), RamoOcupado(plano, n, 3)).value_or(0) + 1;
    TributosConta tributos;
    if (!plano.regime.presumido && n[0] == 3 && n[1] == 2)
        tributos = DefineAnexoTributosConta(n[2], n[3]);
    LinhaPlano linha;
    linha.codigo = InsereLinha(db, plano, n, descricao, tributos);
    linha.empresa = plano.empresa;
    linha.niveis = n;
    linha.descricao = descricao;
    t.confirma();
    return linha;
}

bool ExisteGrupoPlano(QSqlDatabase db, const ChartEmpresa& plano, const NiveisConta& n)
{
    CondicaoPlano c = RamoPlano(plano, n, 4);
    return ExisteRegistro(db, QStringLiteral("planoLPSS"), c.sql + QStringLiteral(" AND N5 = 0"),
                          c.valores);
}

int CopiaContaNoGrupo(QSqlDatabase db, const ChartEmpresa& destino, const NiveisConta& n,
                      const QString& descricao)
{
    Transacao t(db);
    BloqueiaTabelaParaCodigo(db, QStringLiteral("planoLPSS"));
    NiveisConta nova = n;
    nova[4] = Maximo(db, QStringLiteral("N5"), RamoOcupado(destino, n, 4)).value_or(0) + 1;
    const int codigo = InsereLinha(db, destino, nova, descricao, {});
    t.confirma();
    return codigo;
}

std::optional<GrupoCriado> CopiaContaComGrupoNovo(QSqlDatabase db, const ChartEmpresa& destino,
                                                  const NiveisConta& n, const QString& descricao)
{
    Transacao t(db);
    BloqueiaTabelaParaCodigo(db, QStringLiteral("planoLPSS"));
    const std::optional<int> maximo = Maximo(db, QStringLiteral("N4"), RamoOcupado(destino, n, 3));
    if (!maximo)
        return std::nullopt;
    GrupoCriado g;
    g.n4 = *maximo + 1;
    InsereLinha(db, destino, {n[0], n[1], n[2], g.n4, 0}, descricao, {});
    g.codigoConta = InsereLinha(db, destino, {n[0], n[1], n[2], g.n4, 1}, descricao, {});
    t.confirma();
    return g;
}
