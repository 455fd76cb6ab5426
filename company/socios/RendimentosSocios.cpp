/*
 * Stores and reads partners' yearly income, turning cents into reais on the way to the database
 * and back into cents on the way out. Partner, company and 31 December of the year together find a
 * row, so every query must build its date with FimDoAno. The order of Colunas ties the SQL to the
 * positions in ValoresRendimentos.
 */
#include "RendimentosSocios.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"

namespace {

// The text is also split and rewritten at its commas, so it must stay a plain list of names. A new
// column also needs a larger ValoresRendimentos and another placeholder in the INSERT.
const QString Colunas = QStringLiteral(
    "RemuneracaoTrabalho, LucrosDividendos, JurosCapital, DemaisRendimentos, IRRetidoFonte");

QDate FimDoAno(int ano)
{
    return QDate(ano, 12, 31);
}

QVariantList Reais(const ValoresRendimentos& centavos)
{
    QVariantList valores;
    // For example, 12345 cents are written as 123.45.
    for (qint64 c : centavos)
        valores << double(c) / 100.0;
    return valores;
}

} // namespace

int AnoRendimentos(const QDate& hoje)
{
    return hoje.year() - 1;
}

bool AnoEncerrado(QSqlDatabase db, int empresa, int ano)
{
    // The query selects the constant 1, not a column that might be null, so a null answer means
    // that no closing was found.
    return !ValorSQL(db,
                     QStringLiteral("SELECT 1 FROM encerramentos WHERE codempresa = ? AND "
                                    "periodo >= ? AND periodo <= ? AND ecr = TRUE"),
                     {empresa, QDate(ano, 1, 1), FimDoAno(ano)})
                .isNull();
}

std::optional<RendimentosSocio> LeRendimentos(QSqlDatabase db, qint64 socio, int empresa, int ano)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT Codigo, ") + Colunas +
                QStringLiteral(" FROM RendimentosSocios WHERE CodSocio = ? AND CodEmpresa = ? "
                               "AND Data = ?"),
            {socio, empresa, FimDoAno(ano)});
    if (rs.eof())
        return std::nullopt;
    RendimentosSocio r;
    r.codigo = rs.field(0).toLongLong();
    // Field 0 is Codigo, so amount i comes from field i + 1.
    for (int i = 0; i < int(r.centavos.size()); ++i)
        r.centavos[i] = Centavos(rs.field(i + 1).toDouble());
    return r;
}

bool GravaRendimentos(QSqlDatabase db, qint64 socio, int empresa, int ano,
                      const ValoresRendimentos& centavos)
{
    const QVariantList reais = Reais(centavos);
    // Each amount is checked under its own column name before the transaction begins.
    for (qsizetype i = 0; i < reais.size(); ++i)
        ExigeNumerosNosCampos({{Colunas.split(u',')[i].trimmed(), reais[i].toDouble()}},
                              QStringLiteral(" dos rendimentos do sócio"));
    Transacao t(db);
    const QVariantList chave{socio, empresa, FimDoAno(ano)};
    QString atribuicoes = Colunas;
    // Gives "RemuneracaoTrabalho = ?, LucrosDividendos = ?, ..."; the last column has no comma and
    // gets its " = ?" from the text that follows.
    atribuicoes.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
    const bool atualizado =
        ExecutaComando(db,
                       QStringLiteral("UPDATE RendimentosSocios SET ") + atribuicoes +
                           QStringLiteral(" = ? WHERE CodSocio = ? AND CodEmpresa = ? AND "
                                          "Data = ?"),
                       Reais(centavos) + chave) > 0;
    // No row changed means there is none yet. The key is bound first here but last in the UPDATE,
    // following the placeholders.
    if (!atualizado)
        ExecutaComando(
            db,
            QStringLiteral("INSERT INTO RendimentosSocios (CodSocio, CodEmpresa, Data, ") +
                Colunas + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            chave + Reais(centavos));
    t.confirma();
    return atualizado;
}
