#include "Demonstrativo.h"

#include "core/banco/ExecutaSQL.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "statements/nucleo/Saldos.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

struct Legendas {
    QString custo, bruto, lucro, prejuizo;
};

Legendas LegendasDaVariante(TipoPlano variante)
{
    switch (variante) {
    case TipoPlano::Servicos:
        return {u"   CUSTO DOS SERVIÇOS VENDIDOS"_s, u"LUCRO BRUTO"_s, u"LUCRO LÍQUIDO"_s,
                u"PREJUÍZO LÍQUIDO"_s};
    case TipoPlano::SemFins:
        return {u"   CUSTO DOS SERVIÇOS PRESTADOS"_s, u"SUPERÁVIT/DÉFICIT BRUTO"_s,
                u"SUPERÁVIT LÍQUIDO"_s, u"DÉFICIT LÍQUIDO"_s};
    case TipoPlano::Comum:
        break;
    }
    return {u"   CUSTO DAS MERCADORIAS VENDIDAS"_s, u"LUCRO BRUTO"_s, u"LUCRO LÍQUIDO"_s,
            u"PREJUÍZO LÍQUIDO"_s};
}

// The cost the year's closing moved out of the variant's cost-of-sales account into the result
// account, with its sign (a credit balance of the cost account is a negative cost), from the
// closing entries of the program's books dated in the period; none when the cost was not closed.
std::optional<qint64> CustoEncerrado(QSqlDatabase db, const PedidoDemonstrativo& p,
                                     const QDate& inicio, const QDate& fim)
{
    const ContasFixas contas = ContasDaVariante(p.variante);
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT COUNT(*), SUM(CASE WHEN codccredito = ? THEN centavos(valor) ELSE "
        "-centavos(valor) END) FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE AND "_s +
            p.programa->filtroRegime() +
            u" AND lancamento >= ? AND lancamento <= ? AND ((codccredito = ? AND codcdebito = ?) "
            "OR (codcdebito = ? AND codccredito = ?))"_s,
        {contas.custoVendas, p.empresa, inicio, fim, contas.custoVendas, contas.resultado,
         contas.custoVendas, contas.resultado});
    if (!q.next() || q.value(0).toLongLong() == 0)
        return std::nullopt;
    return q.value(1).toLongLong();
}

// The revenue accounts of the company's chart (whichever variant shows them) with entries of the
// program's books between the dates, each then read by its own code. The accounts the entries
// touch are read once, not searched for each account.
QVector<ContaPlano> ContasReceita(QSqlDatabase db, const PedidoDemonstrativo& p,
                                  const QDate& inicio, const QDate& fim)
{
    const QString lancamentos = u" FROM lancamentos l WHERE l.codigo <> 0 AND "_s +
                                p.programa->filtroRegime(u"l"_s) +
                                u" AND l.codempresa = ? AND l.lancamento >= ? AND "
                                "l.lancamento <= ?"_s;
    return LeContas(db,
                    u"SELECT c.codigo, c.N1, c.N2, c.N3, c.N4, c.N5, c.Descricao FROM planoLPSS c "
                    "WHERE c.N1 = 3 AND c.N5 <> 0 AND (c.codempresa = 0 OR c.codempresa = ?) "
                    "AND c.codigo IN (SELECT l.codccredito"_s +
                        lancamentos + u" UNION ALL SELECT l.codcdebito"_s + lancamentos +
                        u") ORDER BY "_s +
                        (p.programa->receitasPorNiveis ? u"c.N1, c.N2, c.N3, c.N4, c.N5, c.codigo"_s
                                                       : u"c.codigo"_s),
                    {p.empresa, p.empresa, inicio, fim, p.empresa, inicio, fim});
}

// The expense lines under "DESPESAS ADMINISTRATIVAS": personnel (4.2.1), the other
// administrative expenses (4.2.2) and the selling, tax and financial expenses, the sub-groups 3,
// 4 and 5 of 4.2.2 that the shipped charts name so, which are taken out of the line of 4.2.2 so
// that every account reaches exactly one line.
struct Despesas {
    qint64 pessoal = 0, outras = 0, vendas = 0, tributarias = 0, financeiras = 0;
    qint64 total() const { return pessoal + outras + vendas + tributarias + financeiras; }
};

Despesas DespesasDoPeriodo(const FotoSaldos& periodo)
{
    Despesas d;
    d.pessoal = periodo.saldoGrupo({4, 2, 1});
    d.outras = periodo.saldoGrupo({4, 2, 2});
    d.vendas = periodo.saldoGrupo({4, 2, 2, 3});
    d.tributarias = periodo.saldoGrupo({4, 2, 2, 4});
    d.financeiras = periodo.saldoGrupo({4, 2, 2, 5});
    d.outras -= d.vendas + d.tributarias + d.financeiras;
    return d;
}

// The sums of a statement, by the balance rule.
struct Somas {
    qint64 receitas = 0, custo = 0;
    Despesas despesas;
    qint64 naoOperacionais = 0, provisoes = 0;
    qint64 total() const
    {
        return receitas + custo + despesas.total() + naoOperacionais + provisoes;
    }
};

// Every statement's lines in one order: "RECEITAS" with its total over the revenue lines the
// caller lists (revenues, financial and non-operating ones among them, all above the gross line),
// the cost, the gross line, the expenses, the non-operating expenses, the provisions and the net
// line.
Demonstrativo Linhas(const Somas& s, const Legendas& legendas,
                     const QVector<LinhaDemonstrativo>& receitas)
{
    const Despesas& d = s.despesas;
    Demonstrativo r;
    r.resultado = s.total();
    r.linhas.append({u"RECEITAS"_s, -s.receitas, true});
    r.linhas += receitas;
    r.linhas += QVector<LinhaDemonstrativo>{
        {u"CUSTOS"_s, std::nullopt, true},
        {legendas.custo, -s.custo, false},
        {QString(), std::nullopt, false},
        {legendas.bruto, -(s.receitas + s.custo), true},
        {QString(), std::nullopt, false},
        {u"DESPESAS"_s, std::nullopt, true},
        {u"   DESPESAS ADMINISTRATIVAS"_s, std::nullopt, false},
        {u"      DESPESAS COM PESSOAL"_s, -d.pessoal, false},
        {u"      OUTRAS DESPESAS ADMINISTRATIVAS"_s, -d.outras, false},
        {u"      DESPESAS COM VENDAS"_s, -d.vendas, false},
        {u"      DESPESAS TRIBUTÁRIAS"_s, -d.tributarias, false},
        {u"      DESPESAS FINANCEIRAS"_s, -d.financeiras, false},
        {u"DESPESAS NÃO OPERACIONAIS"_s, -s.naoOperacionais, false},
        {u"PROVISÕES"_s, -s.provisoes, true},
        {QString(), std::nullopt, false},
        {r.resultado <= 0 ? legendas.lucro : legendas.prejuizo, -r.resultado, true},
    };
    return r;
}

// The fixed revenue lines of a period: operating revenue (the group less its financial and
// non-operating parts), financial revenue 3.3 and non-operating revenue 3.4.
QVector<LinhaDemonstrativo> ReceitasFixas(qint64 receitas, qint64 financeiras,
                                          qint64 naoOperacionais)
{
    return {{u"   RECEITAS OPERACIONAIS"_s, -(receitas - financeiras - naoOperacionais), false},
            {u"   RECEITAS FINANCEIRAS"_s, -financeiras, false},
            {u"   RECEITAS NÃO OPERACIONAIS"_s, -naoOperacionais, false}};
}

enum class Abertura { Ano, Periodo };

Demonstrativo Monta(QSqlDatabase db, const PedidoDemonstrativo& p, const QDate& fim,
                    Abertura abertura)
{
    const QDate inicio(fim.year(), 1, 1);
    const PlanoEmpresa plano = LePlanoEmpresa(db, p.empresa);
    // The period without its closing entries and, read in the same pass, with them (the cost
    // may need the latter).
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(
        db, p.empresa, *p.programa,
        {{inicio, fim, FiltroEncerramento::SemEncerramento}, {inicio, fim}}, plano);
    const FotoSaldos& periodo = fotos[0];
    Somas s;
    s.receitas = periodo.saldoGrupo({3});
    const qint64 compras = periodo.saldoGrupo({4, 1, 1});

    // Cost of goods sold: the closing entry when the year's cost was closed; otherwise the
    // opening stock (the stock before the year, as the closing takes it) plus purchases less
    // the closing stock.
    if (const auto encerrado = CustoEncerrado(db, p, inicio, fim)) {
        s.custo = *encerrado;
    } else if (abertura == Abertura::Ano && compras + periodo.saldoGrupo({1, 1, 4}) == 0 &&
               p.programa->custoComEncerramentos) {
        s.custo = fotos[1].saldoGrupo({4, 1, 1}) + fotos[1].saldoGrupo({1, 1, 4});
    } else {
        const qint64 inicial = EstoqueInicial(db, p.empresa, *p.programa, fim.year());
        const qint64 final = abertura == Abertura::Ano && p.variante != TipoPlano::Comum
                                 ? ValorInventario(db, p.empresa, fim.year())
                                 : p.estoqueFinal;
        s.custo = inicial + compras - final;
    }
    s.despesas = DespesasDoPeriodo(periodo);
    s.naoOperacionais = periodo.saldoGrupo({5, 1, 1});
    s.provisoes = periodo.saldoGrupo({7, 1});

    const Legendas legendas = LegendasDaVariante(p.variante);
    if (abertura == Abertura::Periodo && p.programa->layoutPeriodo == LayoutPeriodo::QuadroFixo)
        return Linhas(
            s, legendas,
            ReceitasFixas(s.receitas, periodo.saldoGrupo({3, 3}), periodo.saldoGrupo({3, 4})));
    // The revenue accounts one by one, with the group's sign.
    const QDate existeAte = abertura == Abertura::Ano ? QDate(fim.year(), 12, 31) : fim;
    QVector<LinhaDemonstrativo> receitas;
    for (const ContaPlano& c : ContasReceita(db, p, inicio, existeAte))
        receitas.append({u"   "_s + c.descricao, -periodo.saldoDaLinha(c.codigo), false});
    return Linhas(s, legendas, receitas);
}

} // namespace

QVector<LinhaDemonstrativo> Demonstrativo::visiveis() const
{
    QVector<LinhaDemonstrativo> v;
    for (const LinhaDemonstrativo& l : linhas)
        if (!l.valor || *l.valor != 0)
            v << l;
    return v;
}

Demonstrativo MontaDemonstrativoResultado(QSqlDatabase db, const PedidoDemonstrativo& pedido,
                                          int ano, int mes)
{
    // The month to its last day: 29 February counts in a leap year.
    return Monta(db, pedido, QDate(ano, mes, DiasDoMes(mes, ano)), Abertura::Ano);
}

Demonstrativo MontaDemonstrativoResultadoPeriodo(QSqlDatabase db, const PedidoDemonstrativo& pedido,
                                                 const QDate& fim)
{
    return Monta(db, pedido, fim, Abertura::Periodo);
}

qint64 CalculaResultadoExercicio(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano)
{
    PedidoDemonstrativo p = pedido;
    p.estoqueFinal = ValorInventario(db, pedido.empresa, ano);
    return MontaDemonstrativoResultado(db, p, ano, 12).resultado;
}

QVector<LinhaDemonstrativo> DemonstrativoVazio(bool custoServicos)
{
    return Linhas({}, LegendasDaVariante(custoServicos ? TipoPlano::Servicos : TipoPlano::Comum),
                  ReceitasFixas(0, 0, 0))
        .linhas;
}
