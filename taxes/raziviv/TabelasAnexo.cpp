/*
 * Loads the bracket tables from the database and lets through only those that are complete.
 * LeTabelasAnexo walks the known names, LeTabelaAnexo reads one table with its bounds turned into
 * cents, and TabelaAnexoValida decides whether the brackets may be used. One bad row rejects its
 * whole table, which is then absent from the result.
 */
#include "TabelasAnexo.h"

#include "core/banco/Recordset.h"
#include "core/programa/Centavos.h"

#include <QStringList>

const QStringList& NomesTabelasAnexo()
{
    static const QStringList nomes{QStringLiteral("Anexo1"), QStringLiteral("Anexo2"),
                                   QStringLiteral("Anexo3"), QStringLiteral("Anexo4"),
                                   QStringLiteral("Anexo5")};
    return nomes;
}

bool TabelaAnexoValida(const TabelaAnexo& tabela)
{
    // The empty test comes first because first() and last() need an element.
    if (tabela.isEmpty() || tabela.first().minimo != 0 ||
        tabela.last().maximo != LimiteAnualCentavos)
        return false;
    for (qsizetype i = 0; i < tabela.size(); ++i) {
        if (tabela[i].maximo < tabela[i].minimo)
            return false;
        // Both bounds are inclusive, so a bracket that ends at 1000 cents must be followed by one
        // that starts at 1001.
        if (i > 0 && tabela[i].minimo != tabela[i - 1].maximo + 1)
            return false;
    }
    return true;
}

std::optional<TabelaAnexo> LeTabelaAnexo(QSqlDatabase db, const QString& nome)
{
    // The table name comes from the chart: only the five known names reach the SQL text.
    QString tabela;
    for (const QString& conhecido : NomesTabelasAnexo())
        if (conhecido.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            tabela = conhecido;
    if (tabela.isEmpty())
        return std::nullopt;
    Recordset rs;
    // The validity check compares neighbouring rows, hence the order by lower bound. The field
    // numbers below follow this column order.
    rs.open(db, QStringLiteral("SELECT LimiteMin, LimiteMax, IRPJ, CSLL, COFINS, PIS, INSS, IPI, "
                               "ICMS, ISS FROM %1 ORDER BY LimiteMin")
                    .arg(tabela));
    TabelaAnexo faixas;
    for (; !rs.eof(); rs.moveNext()) {
        // A single null discards the table, so that a missing share cannot pass as zero percent.
        for (int c = 0; c < rs.fieldCount(); ++c)
            if (rs.field(c).isNull())
                return std::nullopt;
        FaixaAnexo f;
        f.minimo = Centavos(rs.field(0).toDouble());
        f.maximo = Centavos(rs.field(1).toDouble());
        f.irpj = rs.field(2).toDouble();
        f.csll = rs.field(3).toDouble();
        f.cofins = rs.field(4).toDouble();
        f.pis = rs.field(5).toDouble();
        f.inss = rs.field(6).toDouble();
        f.ipi = rs.field(7).toDouble();
        f.icms = rs.field(8).toDouble();
        f.iss = rs.field(9).toDouble();
        faixas << f;
    }
    if (!TabelaAnexoValida(faixas))
        return std::nullopt;
    return faixas;
}

QHash<QString, TabelaAnexo> LeTabelasAnexo(QSqlDatabase db)
{
    QHash<QString, TabelaAnexo> tabelas;
    for (const QString& nome : NomesTabelasAnexo())
        if (const auto tabela = LeTabelaAnexo(db, nome))
            tabelas.insert(nome.toUpper(), *tabela);
    return tabelas;
}
