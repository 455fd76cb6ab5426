/*
 * Tests whether opening balances cancel out and posts them as entries against one counter-account.
 * GravaSaldosIniciais does not run that test itself, so a caller that needs balanced lines calls
 * SaldosSomamZero first.
 */
#include "SaldosIniciais.h"

#include "Centavos.h"
#include "Exercicio.h"
#include "Regime.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"

#include <QDateTime>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

bool SaldosSomamZero(const QList<SaldoInicial>& saldos)
{
    // Summing cents keeps binary fractions out: 0.10 + 0.20 - 0.30 in doubles is not exactly zero.
    qint64 soma = 0;
    for (const SaldoInicial& s : saldos)
        soma += EmCentavos(s.valor);
    return soma == 0;
}

void GravaSaldosIniciais(QSqlDatabase db, int empresa, const QString& regime, const QDate& data,
                         const QList<SaldoInicial>& saldos)
{
    // Called only for its exception: regime is later placed in the INSERT as a column name, so an
    // unknown word must stop here.
    FiltroRegime(regime);
    // Each balance is stored as an entry's value, without its sign.
    for (const SaldoInicial& s : saldos)
        if (std::optional<QString> m = RecusaNumeroCampo(u"valor"_s, std::fabs(s.valor),
                                                         u" do saldo da conta %1"_s.arg(s.conta)))
            throw ErroBanco(*m);
    Transacao t(db);
    // The closed-year rule of every entry, under the year's lock, inside this transaction.
    QList<int> contas{ContaContrapartidaSaldos};
    // The counter-account and every listed account go into the year check, since each entry
    // touches both.
    for (const SaldoInicial& s : saldos)
        contas << s.conta;
    RecusaExercicioFechado(VerificaExercicio(db, empresa, {data}, contas));
    for (const SaldoInicial& s : saldos) {
        // The sign picks the side: -250.00 on account 12 debits 445 and credits 12 with 250.00. A
        // zero balance is still posted, with the account on the debit side.
        const bool devedor = s.valor >= 0;
        ExecutaComando(
            db,
            u"INSERT INTO lancamentos (codcdebito, codccredito, codempresa, lancamento, "
            "historico, fornecedor, valor, no_doc, serie, subserie, inclusao, cgc_te, uf, cfop, "
            "codfilial, encerramento, dateEntrada, dateSaida, %1) VALUES (?, ?, ?, ?, "
            "'Saldo da conta', '', ?, '', '', '', ?, '', '', '0000', '', FALSE, ?, ?, TRUE)"_s.arg(
                regime),
            {devedor ? s.conta : ContaContrapartidaSaldos,
             devedor ? ContaContrapartidaSaldos : s.conta, empresa, data, std::fabs(s.valor),
             QDateTime::currentDateTime(), data, data});
    }
    t.confirma();
}
