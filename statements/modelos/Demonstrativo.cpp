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

// The revenue accounts of the chart with entries of the program's books between the dates. The
// accounts the entries touch are read once, not searched for each account.
QVector<ContaPlano> ContasReceita(QSqlDatabase db, const PedidoDemonstrativo& p,
                                  const QDate& inicio, const QDate& fim)
{
    const QString lancamentos = u" FROM lancamentos l WHERE l.codigo <> 0 AND "_s +
                                p.programa->filtroRegime(u"l"_s) +
                                u" AND l.codempresa = ? AND l.lancamento >= ? AND "
                                "l.lancamento <= ?"_s;
    return LeContas(
        db,
        u"SELECT c.codigo, c.N1, c.N2, c.N3, c.N4, c.N5, c.Descricao FROM planoLPSS c "
        "WHERE c.N1 = 3 AND c.N5 <> 0 AND (c.codempresa = 0 OR c.codempresa = ?) AND "_s +
            p.programa->filtroPlano(p.variante, u"c"_s) +
            u" AND c.codigo IN (SELECT l.codccredito"_s + lancamentos +
            u" UNION ALL SELECT l.codcdebito"_s + lancamentos + u") ORDER BY "_s +
            (p.programa->receitasPorNiveis ? u"c.N1, c.N2, c.N3, c.N4, c.N5"_s : u"c.codigo"_s),
        {p.empresa, p.empresa, inicio, fim, p.empresa, inicio, fim});
}

QList<int> Niveis(const ContaPlano& c)
{
    return {c.n[0], c.n[1], c.n[2], c.n[3], c.n[4]};
}

// The expense lines under "DESPESAS ADMINISTRATIVAS": personnel (4.2.1), the other
// administrative expenses (4.2.2) and the selling, tax and financial sub-groups 3, 4 and 5 of the
// program's detail group, which are taken out of the line of the group that holds them, so that
// every account reaches exactly one line.
struct Despesas {
    qint64 pessoal = 0, outras = 0, vendas = 0, tributarias = 0, financeiras = 0;
    qint64 total() const { return pessoal + outras + vendas + tributarias + financeiras; }
};

Despesas DespesasDoPeriodo(const FotoSaldos& periodo, const PedidoDemonstrativo& p)
{
    const QList<int>& detalhe = p.programa->grupoDetalheDespesas;
    const auto sub = [&](int n) { return periodo.saldoGrupo(QList<int>(detalhe) << n); };
    Despesas d;
    d.pessoal = periodo.saldoGrupo({4, 2, 1});
    d.outras = periodo.saldoGrupo({4, 2, 2});
    d.vendas = sub(3);
    d.tributarias = sub(4);
    d.financeiras = sub(5);
    qint64& dono = detalhe == QList<int>{4, 2, 1} ? d.pessoal : d.outras;
    dono -= d.vendas + d.tributarias + d.financeiras;
    return d;
}

QVector<LinhaDemonstrativo> LinhasDespesas(const Despesas& d, std::optional<qint64> receitas)
{
    QVector<LinhaDemonstrativo> l{
        {u"DESPESAS"_s, std::nullopt, true},
        {u"   DESPESAS ADMINISTRATIVAS"_s, std::nullopt, false},
        {u"      DESPESAS COM PESSOAL"_s, -d.pessoal, false},
        {u"      OUTRAS DESPESAS ADMINISTRATIVAS"_s, -d.outras, false},
        {u"      DESPESAS COM VENDAS"_s, -d.vendas, false},
        {u"      DESPESAS TRIBUTÁRIAS"_s, -d.tributarias, false},
    };
    if (receitas)
        l.append({u"      RECEITAS FINANCEIRAS"_s, -*receitas, false});
    l.append({u"      DESPESAS FINANCEIRAS"_s, -d.financeiras, false});
    return l;
}

// The fixed 21-line frame of a period: operating revenue 3.1 + 3.5, financial and non-operating
// revenues in rows of their own and in the net result.
Demonstrativo QuadroFixo(const FotoSaldos& periodo, const PedidoDemonstrativo& p, qint64 custo)
{
    const auto saldo = [&](const QList<int>& grupo) { return periodo.saldoGrupo(grupo); };
    const Legendas legendas = LegendasDaVariante(p.variante);
    const Despesas despesas = DespesasDoPeriodo(periodo, p);
    const qint64 financeiras = saldo({3, 3});
    const qint64 receitasNaoOperacionais = saldo({3, 4});
    const qint64 naoOperacionais = saldo({5, 1, 1});
    const qint64 provisoes = saldo({7, 1});
    const qint64 bruto = saldo({3, 1}) + saldo({3, 5}) + custo;
    Demonstrativo d;
    d.resultado = despesas.total() + financeiras + receitasNaoOperacionais + naoOperacionais +
                  provisoes + bruto;
    d.linhas = {
        {u"RECEITAS"_s, std::nullopt, true},
        {u"   RECEITAS OPERACIONAIS"_s, -(bruto - custo), false},
        {QString(), std::nullopt, false},
        {u"CUSTOS"_s, std::nullopt, true},
        {legendas.custo, -custo, false},
        {QString(), std::nullopt, false},
        {legendas.bruto, -bruto, true},
        {QString(), std::nullopt, false},
    };
    d.linhas += LinhasDespesas(despesas, financeiras);
    d.linhas += QVector<LinhaDemonstrativo>{
        {u"RECEITAS NÃO OPERACIONAIS"_s, -receitasNaoOperacionais, true},
        {u"DESPESAS NÃO OPERACIONAIS"_s, -naoOperacionais, false},
        {u"PROVISÕES"_s, -provisoes, true},
        {QString(), std::nullopt, false},
        {d.resultado <= 0 ? legendas.lucro : legendas.prejuizo, -d.resultado, true},
    };
    return d;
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
    const qint64 receitas = periodo.saldoGrupo({3});
    const qint64 compras = periodo.saldoGrupo({4, 1, 1});

    // Cost of goods sold: the closing entry when the year's cost was closed; otherwise the
    // opening stock (the stock before the year, as the closing takes it) plus purchases less
    // the closing stock.
    qint64 custo = 0;
    if (const auto encerrado = CustoEncerrado(db, p, inicio, fim)) {
        custo = *encerrado;
    } else if (abertura == Abertura::Ano && compras + periodo.saldoGrupo({1, 1, 4}) == 0 &&
               p.programa->custoComEncerramentos) {
        custo = fotos[1].saldoGrupo({4, 1, 1}) + fotos[1].saldoGrupo({1, 1, 4});
    } else {
        const qint64 inicial = EstoqueInicial(db, p.empresa, *p.programa, fim.year());
        const qint64 final = abertura == Abertura::Ano && p.variante != TipoPlano::Comum
                                 ? ValorInventario(db, p.empresa, fim.year())
                                 : p.estoqueFinal;
        custo = inicial + compras - final;
    }

    const Despesas despesas = DespesasDoPeriodo(periodo, p);
    const qint64 naoOperacionais = periodo.saldoGrupo({5, 1, 1});
    const qint64 provisoes = periodo.saldoGrupo({7, 1});
    if (abertura == Abertura::Periodo && p.programa->layoutPeriodo == LayoutPeriodo::QuadroFixo)
        return QuadroFixo(periodo, p, custo);
    const qint64 total = receitas + custo + despesas.total() + naoOperacionais + provisoes;

    const QDate existeAte = abertura == Abertura::Ano ? QDate(fim.year(), 12, 31) : fim;
    const Legendas legendas = LegendasDaVariante(p.variante);
    Demonstrativo d;
    d.resultado = total;
    auto& l = d.linhas;
    // The revenue lines carry the group's sign.
    l.append({u"RECEITAS"_s, -receitas, true});
    for (const ContaPlano& c : ContasReceita(db, p, inicio, existeAte))
        l.append({u"   "_s + c.descricao, -periodo.saldoGrupo(Niveis(c)), false});
    l.append({u"CUSTOS"_s, std::nullopt, true});
    l.append({legendas.custo, -custo, false});
    l.append({QString(), std::nullopt, false});
    l.append({legendas.bruto, -(receitas + custo), true});
    l.append({QString(), std::nullopt, false});
    l += LinhasDespesas(despesas, std::nullopt);
    l.append({u"DESPESAS NÃO OPERACIONAIS"_s, -naoOperacionais, false});
    l.append({u"PROVISÕES"_s, -provisoes, true});
    l.append({QString(), std::nullopt, false});
    l.append({total <= 0 ? legendas.lucro : legendas.prejuizo, -total, true});
    return d;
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
    const int dias =
        pedido.programa->fevereiroBissexto ? DiasDoMes(mes, ano) : DiasDoMesSemBissexto(mes);
    return Monta(db, pedido, QDate(ano, mes, dias), Abertura::Ano);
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
    struct Item {
        const char16_t* legenda;
        bool negrito;
        bool comValor;
    };
    static constexpr Item itens[] = {
        {u"RECEITAS", true, false},
        {u"   RECEITAS OPERACIONAIS", false, true},
        {u"", false, false},
        {u"CUSTOS", true, false},
        {nullptr, false, true},
        {u"", false, false},
        {u"LUCRO BRUTO", true, true},
        {u"", false, false},
        {u"DESPESAS", true, false},
        {u"   DESPESAS ADMINISTRATIVAS", false, true},
        {u"      DESPESAS COM PESSOAL", false, true},
        {u"      OUTRAS DESPESAS ADMINISTRATIVAS", false, true},
        {u"      DESPESAS COM VENDAS", false, true},
        {u"      DESPESAS TRIBUTÁRIAS", false, true},
        {u"      RECEITAS FINANCEIRAS", false, true},
        {u"      DESPESAS FINANCEIRAS", false, true},
        {u"RECEITAS NÃO OPERACIONAIS", true, true},
        {u"DESPESAS NÃO OPERACIONAIS", true, true},
        {u"PROVISÕES", true, true},
        {u"", false, false},
        {u"LUCRO LÍQUIDO", true, true},
    };
    QVector<LinhaDemonstrativo> l;
    for (const Item& i : itens) {
        const QString legenda = i.legenda       ? QString::fromUtf16(i.legenda)
                                : custoServicos ? u"   CUSTO DOS SERVIÇOS VENDIDOS"_s
                                                : u"   CUSTO DAS MERCADORIAS VENDIDAS"_s;
        l.append({legenda, i.comValor ? std::optional<qint64>(0) : std::nullopt, i.negrito});
    }
    return l;
}
