/*
 * Builds a balance sheet for a date by writing a simulated closing inside a transaction, reading
 * the sheet back and letting the transaction roll back. The stock figures come first, because the
 * closing is planned with the opening stock found here. The other two functions read and store a
 * year's closing stock as a total row of inventario, kept in cents here and as a decimal in the
 * table.
 */
#include "BalancoNaData.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/FaixasCampos.h"
#include "statements/nucleo/Saldos.h"

#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

BalancoNaData MontaBalancoNaData(QSqlDatabase db, const PedidoEncerramento& pedido,
                                 const std::function<void()>& duranteSimulacao)
{
    BalancoNaData b;
    const QDate fimAnterior(pedido.data.year() - 1, 12, 31);
    b.estoqueInicial = EstoqueInicial(db, pedido.empresa, *pedido.programa, pedido.data.year());
    // Closing entries are filtered out, so the sum is the purchases themselves and not what a
    // closing left of them.
    b.compras = SaldoGrupoContas(
        db, pedido.empresa, *pedido.programa,
        {QDate(pedido.data.year(), 1, 1), pedido.data, FiltroEncerramento::SemEncerramento},
        {4, 1, 1});
    b.estoqueFinal = pedido.estoqueFinal;
    // In cents: opening stock 1000, purchases 500 and closing stock 300 give a cost of 1200.
    b.custo = b.estoqueInicial + b.compras - b.estoqueFinal;

    PedidoEncerramento p = pedido;
    p.simulado = true;
    p.estoqueInicial = b.estoqueInicial;
    Transacao simulacao(db); // never confirmed: the closing is rolled back when it ends
    b.plano = PlanejaEncerramento(db, p);
    GravaEncerramento(db, p, b.plano, QDate::currentDate());
    // Has to come after the closing is written and before the function returns, since the
    // simulated entries exist only while the transaction is open.
    b.balanco = MontaBalanco(db, p.empresa, *p.programa, p.variante, p.data, fimAnterior,
                             p.programa->nomesBalancoNaData);
    if (duranteSimulacao)
        duranteSimulacao();
    return b;
}

std::optional<qint64> EstoqueGuardado(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT valor FROM inventario WHERE codempresa = ? AND ano = ? AND "
                             "unico = TRUE"_s,
                             {empresa, ano});
    std::optional<qint64> valor;
    int linhas = 0;
    while (q.next()) {
        ++linhas;
        valor = CentavosDoDecimal(q.value(0).toDouble());
    }
    // With two total rows the loop leaves the last one's value, so the count decides and neither
    // amount is returned.
    if (linhas != 1)
        return std::nullopt;
    return valor;
}

bool GravaEstoqueDigitado(QSqlDatabase db, int empresa, int ano, qint64 centavos)
{
    // The inventory's range, whatever called: nothing is written for an amount it refuses.
    ExigeLinhasNaFaixa(u"inventario"_s, {u"valor"_s}, {{double(centavos) / 100.0}});
    // Covers the read and the write together; the early return below leaves it unconfirmed.
    Transacao t(db);
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codigo, unico FROM inventario WHERE codempresa = ? AND "
                             "ano = ?"_s,
                             {empresa, ano});
    QVariantList codigos;
    bool soTotal = true;
    while (q.next()) {
        codigos << q.value(0);
        soTotal = soTotal && q.value(1).toBool();
    }
    // One row flagged unico is updated or deleted; a single item row, or two rows of whatever
    // kind, is refused.
    if (codigos.isEmpty())
        ExecutaComando(db,
                       u"INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, "
                       "quantidade, valor) VALUES (?, ?, TRUE, 'Valor final do estoque', '-', 1, "
                       "?)"_s,
                       {empresa, ano, double(centavos) / 100.0});
    else if (codigos.size() != 1 || !soTotal)
        return false;
    else if (centavos == 0)
        ExecutaComando(db, u"DELETE FROM inventario WHERE codigo = ?"_s, {codigos[0]});
    else
        ExecutaComando(db, u"UPDATE inventario SET valor = ? WHERE codigo = ?"_s,
                       {double(centavos) / 100.0, codigos[0]});
    t.confirma();
    return true;
}
