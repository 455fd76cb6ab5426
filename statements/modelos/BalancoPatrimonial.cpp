/*
 * Turns the chart of accounts and two balance snapshots into the text rows of both sides of a
 * balance sheet. MontaBalanco reads the snapshots once and hands them to Lado for class 1 and then
 * class 2. Lado walks the chart rows that ContasDoLado returns in level order, and the depth of
 * each row decides its caption, its amounts and whether it appears.
 */
#include "BalancoPatrimonial.h"

#include "core/banco/ExecutaSQL.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/nucleo/Saldos.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString Seta = u"---->  "_s;

// A chart row of one side with the company's own name of it, when it gave the standard
// account one (`Modificado` set and a name stored for the company), else empty.
struct ContaBalanco {
    ContaPlano conta;
    QString nomeEmpresa;
};

// Reads the headings and accounts of one class, both the standard ones (codempresa 0) and the
// company's own. The order by N1 to N5 matters: unused levels are zero, so a group's row comes
// before the rows under it and Lado can write in a single pass. The left join keeps accounts that
// have no stored name; their null reads as an empty text.
QVector<ContaBalanco> ContasDoLado(QSqlDatabase db, int empresa,
                                   const ProgramaDemonstracoes& programa, TipoPlano variante,
                                   int classe)
{
    // The bound values follow the order of the question marks: company for the names, class,
    // company for the chart's owner.
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT p.codigo, p.N1, p.N2, p.N3, p.N4, p.N5, p.Descricao, CASE WHEN p.Modificado = "
        "TRUE THEN d.NovaDescricao END FROM planoLPSS p LEFT JOIN PlanoLPSSDescricao d ON "
        "d.CodConta = p.codigo AND d.CodEmpresa = ? WHERE p.N1 = ? AND "_s +
            programa.filtroPlano(variante, u"p"_s) +
            u" AND (p.codempresa = 0 OR p.codempresa = ?) ORDER BY p.N1, p.N2, p.N3, p.N4, "
            "p.N5"_s,
        {empresa, classe, empresa});
    QVector<ContaBalanco> contas;
    while (q.next()) {
        ContaBalanco c;
        c.conta.codigo = q.value(0).toInt();
        for (int i = 0; i < 5; ++i)
            c.conta.n[i] = q.value(i + 1).toInt();
        c.conta.descricao = q.value(6).toString();
        c.nomeEmpresa = q.value(7).toString();
        contas << c;
    }
    return contas;
}

QVector<LinhaBalanco> Lado(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                           TipoPlano variante, int classe, const FotoSaldos& a, const FotoSaldos& b,
                           const NomesBalanco& nomes)
{
    QVector<LinhaBalanco> linhas;
    // Assets show the balance rule's debit positive, liabilities and equity their credit
    // positive, so every line of a side carries the sign of its total and the lines add to it (a
    // debit balance among the liabilities shows negative).
    const int sinal = classe == 1 ? 1 : -1;
    // A liability with a credit balance of -50000 cents is written as 50000; an asset keeps its
    // sign.
    const auto valor = [&](qint64 saldo) { return TextoValor(sinal * saldo); };
    const bool nivel3 = classe == 1 ? nomes.ativoNivel3 : nomes.passivoNivel3;
    const bool nivel4 = classe == 1 ? nomes.ativoNivel4 : nomes.passivoNivel4;
    const QString cinco(5, u' ');
    const QString dez(10, u' ');
    for (const ContaBalanco& linha : ContasDoLado(db, empresa, programa, variante, classe)) {
        const ContaPlano& c = linha.conta;
        // A fifth level other than zero marks an analytic account, read by its own code instead of
        // by group. Its balance at the sheet's date alone decides whether it gets a row.
        if (c.n[4] != 0) {
            const qint64 va = a.saldoConta(c.codigo);
            if (va != 0)
                linhas.append(LinhaBalanco{dez + u"  -------  "_s + c.descricao, Seta + valor(va),
                                           Seta + valor(b.saldoConta(c.codigo)),
                                           EstiloBalanco::Conta});
            continue;
        }
        int nivel = 4;
        if (c.n[1] == 0)
            nivel = 1;
        else if (c.n[2] == 0)
            nivel = 2;
        else if (c.n[3] == 0)
            nivel = 3;
        const QList<int> grupo = QList<int>{c.n[0], c.n[1], c.n[2], c.n[3]}.mid(0, nivel);
        // The company's name replaces the standard one at levels 3 and 4 only, and only where the
        // rule for this side allows it.
        const bool proprio =
            !linha.nomeEmpresa.isEmpty() && ((nivel == 3 && nivel3) || (nivel == 4 && nivel4));
        const QString nome = proprio ? linha.nomeEmpresa : c.descricao;
        const qint64 g = a.saldoGrupo(grupo);
        const qint64 h = b.saldoGrupo(grupo);
        // Levels 1 and 2 appear even with zero amounts, so the sheet's frame stays; deeper groups
        // need a balance.
        if (nivel <= 2) {
            linhas.append(LinhaBalanco{c.descricao, valor(g), valor(h), EstiloBalanco::Negrito});
        } else if (nivel == 3) {
            if (g != 0 || h != 0)
                linhas.append(LinhaBalanco{cinco + nome, valor(g), valor(h)});
        } else if (classe == 1) {
            // On the assets side a level 4 group is a bare heading, its amounts being those of the
            // accounts listed below it. The other side writes the group's amounts on the row
            // itself.
            if (g != 0)
                linhas.append(LinhaBalanco{dez + nome, QString(), QString()});
        } else if (g != 0 || h != 0) {
            linhas.append(LinhaBalanco{cinco + nome, valor(g), valor(h)});
        }
    }
    linhas.append(LinhaBalanco{});
    return linhas;
}

} // namespace

BalancoPatrimonial MontaBalanco(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                                TipoPlano variante, const QDate& data, const QDate& dataAnterior)
{
    return MontaBalanco(db, empresa, programa, variante, data, dataAnterior, programa.nomesBalanco);
}

BalancoPatrimonial MontaBalanco(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                                TipoPlano variante, const QDate& data, const QDate& dataAnterior,
                                const NomesBalanco& nomes)
{
    const PlanoEmpresa plano = LePlanoEmpresa(db, empresa);
    // The order of the two periods is relied on below: fotos[0] is the sheet's date and fotos[1]
    // the earlier one. Neither has a start date, so the balances accumulate from the first entry.
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(
        db, empresa, programa, {{std::nullopt, data}, {std::nullopt, dataAnterior}}, plano);
    return {Lado(db, empresa, programa, variante, 1, fotos[0], fotos[1], nomes),
            Lado(db, empresa, programa, variante, 2, fotos[0], fotos[1], nomes)};
}
