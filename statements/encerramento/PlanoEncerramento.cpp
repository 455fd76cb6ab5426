/*
 * Works out a year's closing entries, writes them under a lock and reports the outcome, and also
 * finds earlier closings that left result accounts open. The plan is a pure calculation over
 * balance snapshots; it is shown first, then calculated again inside the transaction and written
 * only if both agree. Amounts are whole cents, positive for a debit balance and negative for a
 * credit one, until they are divided by 100 for the database. Inventory and cost entries come
 * before the result lines, since they change the balances those lines carry.
 */
#include "PlanoEncerramento.h"

#include "Encerramentos.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/relatorio/TextoRelatorio.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "statements/nucleo/Saldos.h"

using namespace Qt::StringLiterals;

namespace {

const QString HistoricoSaldo = u"SALDO DA CONTA: "_s;

// The company's chart rows that meet the condition, by their levels and then their code, as the
// closing window lists them on both engines. Every row the company has is read, whichever chart
// variant shows it: a row with entries is closed by its own balance even where the company's
// variant no longer shows it, so no result account keeps a balance.
QVector<ContaPlano> ContasDoPlano(QSqlDatabase db, const PedidoEncerramento& p,
                                  const QString& condicao)
{
    // The condition is pasted in front of an AND, so one containing OR must bring its own
    // parentheses. Rows with codempresa 0 belong to the chart of every company and are read along
    // with the company's own.
    return LeContas(db,
                    u"SELECT codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE "_s +
                        condicao +
                        u" AND (codempresa = 0 OR codempresa = ?) "
                        "ORDER BY N1, N2, N3, N4, N5, codigo"_s,
                    {p.empresa});
}

// A balance moved against a fixed account: a debit balance is credited to the account.
LancamentoEncerramento Move(int conta, int contrapartida, qint64 saldo, const QString& historico)
{
    // The amount written is never negative; the sign only picks the side. A saldo of 15000 debits
    // contrapartida and credits conta with 15000, while -15000 debits conta and credits
    // contrapartida with the same 15000. Either way conta ends at zero.
    return saldo > 0 ? LancamentoEncerramento{contrapartida, conta, saldo, historico}
                     : LancamentoEncerramento{conta, contrapartida, -saldo, historico};
}

} // namespace

qint64 PlanoEncerramento::total() const
{
    qint64 t = 0;
    for (const LinhaResultado& l : resultado)
        t += l.saldo;
    return t;
}

QVector<LancamentoEncerramento> PlanoEncerramento::lancamentosResultado(int contaResultado) const
{
    // Entries are derived from the result lines on demand, one per line, so the plan holds just
    // the balances and the caller supplies the account that receives them.
    QVector<LancamentoEncerramento> l;
    for (const LinhaResultado& r : resultado)
        l << Move(r.codigo, contaResultado, r.saldo, HistoricoSaldo + r.descricao);
    return l;
}

// Reads the database but writes nothing, so it can run once for display and again for the
// comparison before saving. The order of the steps is part of the calculation: each one sees the
// balances left by the ones before it.
PlanoEncerramento PlanejaEncerramento(QSqlDatabase db, const PedidoEncerramento& p)
{
    PlanoEncerramento plano;
    const ContasFixas fixas = ContasDaVariante(p.variante);
    const PlanoEmpresa contas = LePlanoEmpresa(db, p.empresa);
    const auto foto = [&](std::optional<QDate> de, const QDate& ate) {
        return FotoSaldos::Le(db, p.empresa, *p.programa, {de, ate}, contas);
    };
    FotoSaldos ano = foto(QDate(p.data.year(), 1, 1), p.data);
    // Posts to the plan and to the in-memory snapshot together. Adding to plano.inventario
    // directly would leave ano out of date, and the cost and result steps below would use wrong
    // balances.
    const auto lanca = [&](const LancamentoEncerramento& l) {
        plano.inventario << l;
        ano.lanca(l.debito, l.credito, l.valor);
    };

    if (!p.simulado && p.semEstoque) {
        // The zero row is looked for in the year it is written to, so a year closed again
        // after a reopening keeps its one row.
        plano.anoInventarioZero =
            p.programa->inventarioZeroDoAnoEncerrado ? p.data.year() : p.dataProposta.year();
        // True only when the company has no inventory row at all for that year, so an existing
        // inventory is never joined by a zero one.
        plano.linhaInventarioZero =
            ValorSQL(db, u"SELECT codigo FROM inventario WHERE ano = ? AND codempresa = ?"_s,
                     {plano.anoInventarioZero, p.empresa})
                .isNull();
    }

    // The opening stock (each stock account's balance before the year) leaves the stock
    // accounts for the cost group; what was bought into stock inside the year stays there.
    if (p.estoqueInicial != 0) {
        // Without a start date the snapshot covers everything up to the previous 31 December: a
        // closing dated in 2023 takes the stock as it stood on 31/12/2022. It stays separate from
        // ano, which holds movements of the closing year only.
        const FotoSaldos estoque = foto(std::nullopt, QDate(p.data.year() - 1, 12, 31));
        for (const ContaPlano& c :
             ContasDoPlano(db, p, u"N1 = 1 AND N2 = 1 AND N3 = 4 AND N5 <> 0"_s))
            if (const qint64 b = estoque.saldoDaLinha(c.codigo); b != 0)
                lanca(Move(c.codigo, fixas.estoqueInicial, b, HistoricoSaldo + c.descricao));
    }
    // The closing inventory goes into stock.
    if (p.estoqueFinal != 0)
        lanca({fixas.estoque, fixas.estoqueFinal, qAbs(p.estoqueFinal), u"SALDO DE INVENTÁRIO"_s});
    // Every cost account, the entries above included, into the cost of goods sold.
    for (const ContaPlano& c :
         ContasDoPlano(db, p, u"N1 = 4 AND N2 = 1 AND N3 = 1 AND N4 <> 0 AND N5 <> 0"_s)) {
        // These three codes get no transfer here. Whatever balance they have remains on them and
        // is picked up by the result step, whose condition also covers N1 = 4.
        if (c.codigo == 378 || c.codigo == 3010 || c.codigo == 3233)
            continue;
        // Debit and credit balances offset each other in the target: cost accounts at 100000 and
        // -30000 debit custoVendas with 100000 and credit it with 30000, a net debit of 70000.
        if (const qint64 b = ano.saldoDaLinha(c.codigo); b != 0)
            lanca(Move(c.codigo, fixas.custoVendas, b, HistoricoSaldo + c.descricao));
    }
    // The result accounts with a balance once the inventory entries are in.
    for (const ContaPlano& c :
         ContasDoPlano(db, p, u"(N1 = 3 OR N1 = 4 OR N1 = 5 OR N1 = 7) AND N5 <> 0"_s))
        if (const qint64 b = ano.saldoDaLinha(c.codigo); b != 0)
            plano.resultado.append({c.codigo, c.classificacao(), c.descricao, b});
    return plano;
}

// Opens no transaction of its own; the caller must hold one, or a failure midway would leave a
// closing with part of its entries.
qint64 GravaEncerramento(QSqlDatabase db, const PedidoEncerramento& p,
                         const PlanoEncerramento& plano, const QDate& hoje)
{
    // The closing row goes in first because every entry carries its codigo in codencerramento,
    // which ties the entries to this closing.
    const qint64 codigo =
        ValorSQL(db,
                 u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES "
                 "(?, ?, ?, TRUE, TRUE) RETURNING codigo"_s,
                 {p.empresa, p.data, hoje})
            .toLongLong();
    // The regime becomes a column name inside the SQL text, which cannot be a bound value, so it
    // is reduced to one of two literals; anything other than LP is written as SS.
    const QString regime = p.programa->regime == u"LP"_s ? u"LP"_s : u"SS"_s;
    const QString sql =
        u"INSERT INTO lancamentos (codempresa, codcdebito, codccredito, lancamento, historico, "
        "fornecedor, valor, no_doc, inclusao, cgc_te, uf, cfop, encerramento, "_s +
        regime +
        u", codencerramento) VALUES (?, ?, ?, ?, ?, '', ?, '', ?, '', '', ?, TRUE, TRUE, ?)"_s;
    const QString cfop = p.simulado ? QString() : u"0000"_s;
    const auto grava = [&](const LancamentoEncerramento& l) {
        // The values follow the order of the nine placeholders in sql, so a column added there
        // needs its value at the same position here. Cents become currency units: 12345 is stored
        // as 123.45.
        ExecutaComando(db, sql,
                       {p.empresa, l.debito, l.credito, p.data, l.historico,
                        double(l.valor) / 100.0, hoje, cfop, codigo});
    };
    for (const LancamentoEncerramento& l : plano.inventario)
        grava(l);
    for (const LancamentoEncerramento& l :
         plano.lancamentosResultado(ContasDaVariante(p.variante).resultado))
        grava(l);
    if (plano.linhaInventarioZero)
        GravaInventarioZero(db, p.empresa, plano.anoInventarioZero);
    return codigo;
}

// Both refusals return before anything is written and carry 0 as the code, so a caller must look
// at the situation before using the code.
ResultadoEncerramento ExecutaEncerramento(QSqlDatabase db, const PedidoEncerramento& p,
                                          const PlanoEncerramento& mostrado, const QDate& hoje)
{
    Transacao t(db);
    // Two closings of one company wait for each other here.
    BloqueiaTabelaParaCodigo(db, u"encerramentos"_s);
    // This check has to come after the lock. Done earlier, two closings could both find the year
    // open and both write it.
    if (ExercicioEncerrado(db, p.empresa, p.data.year()))
        return {SituacaoEncerramento::JaEncerrado, 0};
    // An entry posted since the plan was shown can change a balance, and then the new plan no
    // longer equals the displayed one. Comparing whole plans ensures that what is saved is exactly
    // what the user saw.
    if (!(PlanejaEncerramento(db, p) == mostrado))
        return {SituacaoEncerramento::Divergente, 0};
    const qint64 codigo = GravaEncerramento(db, p, mostrado, hoje);
    t.confirma();
    return {SituacaoEncerramento::Encerrado, codigo};
}

QString MensagemEncerramento(SituacaoEncerramento situacao)
{
    switch (situacao) {
    case SituacaoEncerramento::JaEncerrado:
        return u"Este exercício já foi encerrado. Nada foi registrado."_s;
    case SituacaoEncerramento::Divergente:
        return u"Os saldos mudaram desde que a demonstração foi apurada. Nada foi registrado; "
               "abra o encerramento novamente."_s;
    case SituacaoEncerramento::Encerrado:
        // Success gives an empty text here; its message needs the figures of the plan and comes
        // from MensagemEncerrado.
        break;
    }
    return {};
}

QString MensagemEncerrado(const PedidoEncerramento& pedido, const PlanoEncerramento& plano)
{
    // Each result line becomes exactly one entry, so the two sizes add up to the entries written.
    // The zero inventory row is not an entry and is mentioned separately.
    const qsizetype entradas = plano.inventario.size() + plano.resultado.size();
    // Balances are debits less credits: a result below zero is a profit.
    const qint64 total = plano.total();
    const QString resultado = total < 0   ? u"lucro de R$ "_s + TextoValor(-total)
                              : total > 0 ? u"prejuízo de R$ "_s + TextoValor(total)
                                          : u"nulo"_s;
    QString texto = u"Encerramento de %1 registrado: %2 lançamento(s) de encerramento gravado(s), "
                    "%3 de estoques e custo e %4 das contas de resultado. Resultado do exercício: "
                    "%5."_s.arg(TextoDataLivro(pedido.data))
                        .arg(entradas)
                        .arg(plano.inventario.size())
                        .arg(plano.resultado.size())
                        .arg(resultado);
    if (plano.linhaInventarioZero)
        texto +=
            u" O inventário de %1 foi registrado com valor zero."_s.arg(plano.anoInventarioZero);
    return texto;
}

QVector<EncerramentoComSaldos> EncerramentosComSaldos(QSqlDatabase db, int empresa,
                                                      const ProgramaDemonstracoes& programa)
{
    // The two lists grow together: periodos[i] is the period of anos[i], and the snapshots read
    // from periodos are later matched by the same index.
    QVector<EncerramentoComSaldos> anos;
    QVector<PeriodoSaldos> periodos;
    for (const int ano : AnosEncerrados(db, empresa)) {
        // Years arrive latest first, so repeats are neighbours and comparing with the last one
        // kept is enough: 2023, 2023, 2022 gives 2023 and 2022.
        if (!periodos.isEmpty() && periodos.constLast().fim.year() == ano)
            continue;
        const QDate data = DataEncerramentoDoAno(db, empresa, ano);
        // Only the years the program's own books were closed in.
        if (ValorSQL(db,
                     u"SELECT codigo FROM lancamentos WHERE codempresa = ? AND encerramento = "
                     "TRUE AND lancamento >= ? AND lancamento <= ? AND "_s +
                         programa.filtroRegime() + u" LIMIT 1"_s,
                     {empresa, QDate(ano, 1, 1), data})
                .isNull())
            continue;
        anos.append({ano, data, {}});
        periodos.append({QDate(ano, 1, 1), data});
    }
    if (anos.isEmpty())
        return {};
    const PlanoEmpresa plano = LePlanoEmpresa(db, empresa);
    // All periods are read in one call, and only after the check above has ruled out an empty
    // list.
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(db, empresa, programa, periodos, plano);
    QVector<EncerramentoComSaldos> comSaldos;
    for (qsizetype i = 0; i < anos.size(); ++i) {
        // The same choice of accounts as the result step of the plan, with n[0] as N1 and n[4] as
        // N5. A balance still there at the closing date was not cleared by that closing.
        for (const ContaPlano& c : *plano)
            if (c.n[4] != 0 && (c.n[0] == 3 || c.n[0] == 4 || c.n[0] == 5 || c.n[0] == 7))
                if (const qint64 b = fotos[i].saldoDaLinha(c.codigo); b != 0)
                    anos[i].contas.append({c.codigo, c.classificacao(), c.descricao, b});
        if (!anos[i].contas.isEmpty())
            comSaldos << anos[i];
    }
    return comSaldos;
}

QString AvisoEncerramentosComSaldos(const QVector<EncerramentoComSaldos>& encerramentos)
{
    QStringList textos;
    for (const EncerramentoComSaldos& e : encerramentos) {
        QStringList contas;
        // The amount is printed without its sign and the side as a letter: a saldo of -2500 shows
        // the text of 2500 followed by C. The internal code is included because two accounts can
        // share a classification.
        for (const LinhaResultado& c : e.contas)
            contas << u"   %1 - %2 (%3): %4 %5"_s.arg(c.conta, c.descricao)
                          .arg(c.codigo)
                          .arg(TextoValor(qAbs(c.saldo)), c.saldo > 0 ? u"D"_s : u"C"_s);
        textos << u"O encerramento de %1 deixou saldo em contas de resultado:\n"_s.arg(
                      TextoDataLivro(e.data)) +
                      contas.join(u'\n');
    }
    // An empty result means there is nothing to warn about, so the explanation below never appears
    // without at least one closing listed above it.
    if (textos.isEmpty())
        return {};
    return textos.join(u"\n"_s) +
           u"\nOs encerramentos feitos antes desta versão davam a duas contas da mesma "
           "classificação o saldo das duas, e os demonstrativos desse exercício e do seguinte "
           "leem esses lançamentos. Para refazer o encerramento, reabra o exercício em "
           "\"Reabertura de Exercícios\" e encerre-o de novo em \"Encerramento do "
           "Exercício\"."_s;
}
