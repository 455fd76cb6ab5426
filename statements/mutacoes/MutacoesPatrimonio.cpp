/*
 * Builds the equity statement of a year and the year before as rows of signed cents. MontaDMPL
 * takes two balance snapshots, derives the opening balances of both blocks from them and has Bloco
 * write each block, with Movimentos filling the sections from the entries. The closing row is
 * summed from the rows already written, not read from the database, so a row added or dropped
 * changes it. The sign is turned only when celula formats a cell.
 */
#include "MutacoesPatrimonio.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/nucleo/Saldos.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// coluna must be the position of grupo in GruposDMPL, which is {1, 2, 4, 3, 5}: group 3 goes to
// column 3, but group 4 to column 2.
struct SecaoDMPL {
    const char16_t* titulo;
    int grupo;  // third level of 2.4
    int coluna; // 0 to 4
};

// The sections in the order the statement lists them.
constexpr SecaoDMPL Secoes[] = {
    {u"Aumento de Capital:", 1, 0},      {u"Lucro/Prejuízo do Exercício:", 5, 4},
    {u"Reversão das Reservas:", 2, 1},   {u"Ajustes de Avaliação Patrimonial:", 3, 3},
    {u"Destinação do Exercício:", 4, 2},
};

using SaldosGrupos = std::array<qint64, 5>;

SaldosGrupos SaldosDaFoto(const FotoSaldos& foto)
{
    SaldosGrupos s{};
    for (int c = 0; c < 5; ++c)
        s[c] = foto.saldoGrupo({2, 4, GruposDMPL[c]});
    return s;
}

QString SaldoEm(const QDate& data)
{
    return u"Saldo em "_s + TextoDataLivro(data);
}

// The opening row, when any balance is not zero.
void LinhaAbertura(QVector<LinhaDMPL>& linhas, const QDate& data, const SaldosGrupos& saldos)
{
    // The total starts as 0, not empty, because the loop dereferences it.
    LinhaDMPL l{SaldoEm(data), true, {}, 0};
    for (int c = 0; c < 5; ++c) {
        l.colunas[c] = saldos[c];
        *l.total += saldos[c];
    }
    if (std::any_of(saldos.begin(), saldos.end(), [](qint64 v) { return v != 0; }))
        linhas << l;
}

bool TemLancamentos(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano)
{
    // Closing entries count here too, since nothing filters on encerramento; one matching row is
    // enough.
    return ExecutaSQL(db,
                      u"SELECT 1 FROM lancamentos l WHERE l.codempresa = ? AND l.lancamento >= ? "
                      "AND l.lancamento <= ? AND "_s +
                          pedido.programa->filtroRegime(u"l"_s) + u" LIMIT 1"_s,
                      {pedido.empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
        .next();
}

// The movement rows of one group: each entry of the year on an account of the group, once for
// each side it takes there (an entry with the account on both sides once, as a credit).
void Movimentos(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano, const SecaoDMPL& s,
                QVector<LinhaDMPL>& linhas)
{
    // This text goes into both halves of the UNION ALL, so its five placeholders are bound twice,
    // in the order of valores.
    const QString filtro = u" WHERE a.N1 = 2 AND a.N2 = 4 AND a.N3 = ? AND a.N5 <> 0 AND "_s +
                           pedido.programa->filtroPlano(pedido.variante, u"a"_s) +
                           u" AND (a.codempresa = 0 OR a.codempresa = ?) AND l.codempresa = ? AND "
                           "l.encerramento = FALSE AND "_s +
                           pedido.programa->filtroRegime(u"l"_s) +
                           u" AND l.lancamento >= ? AND l.lancamento <= ?"_s;
    const QVariantList valores{s.grupo, pedido.empresa, pedido.empresa, QDate(ano, 1, 1),
                               QDate(ano, 12, 31)};
    // ORDER BY and q.value read these columns by position, so a change to the list must be carried
    // into both.
    const QString lado = u"SELECT a.N4, a.N5, a.codigo, l.lancamento, l.codigo, %1 AS sinal, "
                         "l.valor, l.historico FROM lancamentos l JOIN planoLPSS a ON a.codigo = "
                         "l.%2"_s;
    QSqlQuery q = ExecutaSQL(db,
                             lado.arg(u"-1"_s, u"codccredito"_s) + filtro + u" UNION ALL "_s +
                                 lado.arg(u"1"_s, u"codcdebito"_s) + filtro +
                                 u" AND l.codccredito <> l.codcdebito ORDER BY 1, 2, 3, 4, 5"_s,
                             valores + valores);
    while (q.next()) {
        // A credit of 150.00 has sinal -1 and becomes -15000, which celula later shows as an
        // increase of 150.00.
        const qint64 valor = CentavosDoDecimal(q.value(6).toDouble()) * q.value(5).toInt();
        LinhaDMPL l{u"   "_s + q.value(7).toString(), false, {}, valor};
        l.colunas[s.coluna] = valor;
        linhas << l;
    }
}

// One year's block: opening row, and the sections when the year has entries.
bool Bloco(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano,
           const SaldosGrupos& abertura, QVector<LinhaDMPL>& linhas)
{
    LinhaAbertura(linhas, QDate(ano - 1, 12, 31), abertura);
    if (!TemLancamentos(db, pedido, ano))
        return false;
    for (const SecaoDMPL& s : Secoes) {
        // A title row holds no amounts: its cells stay blank and it adds nothing to the closing
        // row.
        linhas << LinhaDMPL{QString::fromUtf16(s.titulo), true, {}, {}};
        if (s.grupo == 5) {
            // Movimentos leaves closing entries out, so the year's result comes in through this
            // computed row.
            const qint64 r = CalculaResultadoExercicio(db, pedido, ano);
            LinhaDMPL l{u"   Lucro/Prejuízo do Exercício:"_s, false, {}, r};
            l.colunas[4] = r;
            linhas << l;
        }
        Movimentos(db, pedido, ano, s, linhas);
    }
    return true;
}

} // namespace

QString LinhaDMPL::celula(int coluna) const
{
    // coluna must be 1 to 6: 1 reads colunas[0], 5 reads colunas[4] and 6 reads the total; any
    // other number would index outside the array.
    const std::optional<qint64>& v = coluna == 6 ? total : colunas[coluna - 1];
    if (!v)
        return {};
    return TextoValor(-*v);
}

DMPL MontaDMPL(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano)
{
    DMPL d;
    d.ano = ano;
    // Balances at the end of Y - 2, then the year Y - 1 added for the end of Y - 1.
    const PlanoEmpresa plano = LePlanoEmpresa(db, pedido.empresa);
    // For 2023 this covers the entries up to 31/12/2021 and inicio those of 2022; added together
    // they give the balance at 31/12/2022.
    const SaldosGrupos antes =
        SaldosDaFoto(FotoSaldos::Le(db, pedido.empresa, *pedido.programa,
                                    PeriodoSaldos(std::nullopt, QDate(ano - 2, 12, 31)), plano));
    SaldosGrupos inicio = SaldosDaFoto(
        FotoSaldos::Le(db, pedido.empresa, *pedido.programa,
                       PeriodoSaldos(QDate(ano - 1, 1, 1), QDate(ano - 1, 12, 31)), plano));
    for (int c = 0; c < 5; ++c)
        inicio[c] += antes[c];

    d.passadoComLancamentos = Bloco(db, pedido, ano - 1, antes, d.passado);
    Bloco(db, pedido, ano, inicio, d.atual);

    // The sums must be taken before fim is appended to d.atual, or the row would count itself;
    // empty cells count as 0.
    LinhaDMPL fim{SaldoEm(QDate(ano, 12, 31)), true, {}, 0};
    for (int c = 0; c < 5; ++c) {
        qint64 soma = 0;
        for (const LinhaDMPL& l : d.atual)
            soma += l.colunas[c].value_or(0);
        fim.colunas[c] = soma;
        *fim.total += soma;
    }
    d.atual << fim;
    return d;
}
