/*
 * Builds the statement's rows for one year from the entries and the balances in the database. Each
 * section reads the entries on its accounts with LeMovimentos, keeps those that Classifica puts in
 * the section and whose other side is cash, and sums them per account. The sections run in the
 * order in which their rows appear and append to one shared result, which also gathers the entries
 * left out. The closing cash rows come from balance snapshots and not from the section totals, and
 * nothing here compares the two.
 */
#include "FluxoCaixa.h"

#include "core/banco/ExecutaSQL.h"
#include "core/numeros/Dinheiro.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/nucleo/Saldos.h"

#include <QSet>
#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Where an analytic account's entries go.
enum class Classe { Nenhuma, Receita, Fornecedores, Operacional, Investimento, Financiamento };

Classe Classifica(const int n[5])
{
    const int a = n[0], b = n[1], c = n[2], d = n[3];
    // A zero fifth level marks a group of the chart and not an account that takes entries.
    if (n[4] == 0)
        return Classe::Nenhuma;
    // The sale of fixed assets (3.4.1.1) is cash from investing, not an operating revenue.
    if (a == 3 && b == 4 && c == 1 && d == 1)
        return Classe::Investimento;
    if (a == 3)
        return Classe::Receita;
    if ((a == 2 && b == 2 && c == 1 && d == 1) || (a == 4 && b == 1 && c == 1 && d == 1))
        return Classe::Fornecedores;
    if ((a == 1 && b == 2 && (c == 2 || c == 3)) ||
        (a == 1 && b == 3 && (c == 1 || c == 2 || c == 4)))
        return Classe::Investimento;
    if ((a == 2 && (b == 1 || b == 2) && c == 1 && d == 2) || (a == 2 && b == 4))
        return Classe::Financiamento;
    // Reached only by what the tests above let through, so a == 4 here means group 4 without
    // 4.1.1.1.
    if ((a == 1 && b == 1 && c >= 2 && c <= 5) || (a == 1 && b == 2 && c == 1) ||
        (a == 1 && b == 3 && c == 3) || (a == 2 && (b == 1 || b == 2)) || a == 4)
        return Classe::Operacional;
    return Classe::Nenhuma;
}

// One entry of the year on a section's account, with the chart row of its other side.
struct Movimento {
    int conta = 0;
    int n[5] = {0, 0, 0, 0, 0};
    QString descricao;
    bool credito = false; // the entry credits the account
    int lancamento = 0;
    qint64 valor = 0;
    int outra = 0;
    bool outraNoPlano = false;
    bool caixa = false; // the other side is in 1.1.1
};

// A walk of one side of the accounts the condition finds.
struct Lado {
    bool credito;
    const char16_t* contas; // the accounts' condition on the chart row a, the program's own text
};

// Reads one SELECT per side and joins them with UNION ALL. An entry whose two accounts both meet
// the conditions comes back twice, once seen from each account.
QVector<Movimento> LeMovimentos(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano,
                                std::initializer_list<Lado> lados)
{
    QStringList partes;
    QVariantList valores;
    for (const Lado& lado : lados) {
        const QString conta = lado.credito ? u"codccredito"_s : u"codcdebito"_s;
        const QString outra = lado.credito ? u"codcdebito"_s : u"codccredito"_s;
        // Column names and conditions cannot be bound, so they are spliced in as the program's own
        // text, while company and dates are bound. The LEFT JOIN keeps entries whose other account
        // has no chart row; an inner join would drop them before they could be named.
        partes << u"SELECT a.N1, a.N2, a.N3, a.N4, a.N5, a.codigo, a.Descricao, %1, l.codigo, "
                  "l.valor, l.%3, o.codigo, o.N1, o.N2, o.N3 FROM lancamentos l JOIN planoLPSS a "
                  "ON a.codigo = l.%2 LEFT JOIN planoLPSS o ON o.codigo = l.%3 WHERE "
                  "l.codempresa = ? AND l.encerramento = FALSE AND %4 AND l.lancamento >= ? AND "
                  "l.lancamento <= ? AND (%5) AND a.N5 <> 0 AND %6 AND (a.codempresa = 0 "
                  "OR a.codempresa = ?)"_s.arg(
                      lado.credito ? u"1"_s : u"0"_s, conta, outra,
                      pedido.programa->filtroRegime(u"l"_s), QString::fromUtf16(lado.contas),
                      pedido.programa->filtroPlano(pedido.variante, u"a"_s));
        // Four values per SELECT, in the order of its question marks; a new placeholder needs its
        // value at the same place here.
        valores << pedido.empresa << QDate(ano, 1, 1) << QDate(ano, 12, 31) << pedido.empresa;
    }
    // The numbers are column positions, so a change to the select list must be carried over.
    // Levels and then code bring all movements of an account together, which Acumula depends on.
    QSqlQuery q = ExecutaSQL(
        db, partes.join(u" UNION ALL "_s) + u" ORDER BY 1, 2, 3, 4, 5, 6, 9, 8"_s, valores);
    QVector<Movimento> movimentos;
    while (q.next()) {
        Movimento m;
        for (int i = 0; i < 5; ++i)
            m.n[i] = q.value(i).toInt();
        m.conta = q.value(5).toInt();
        m.descricao = q.value(6).toString();
        m.credito = q.value(7).toInt() == 1;
        m.lancamento = q.value(8).toInt();
        // Amounts become whole cents here, so the sums that follow are exact integers.
        m.valor = CentavosDoDecimal(q.value(9).toDouble());
        m.outra = q.value(10).toInt();
        m.outraNoPlano = !q.value(11).isNull();
        // Cash is the whole group 1.1.1, whatever the fourth and fifth levels of the account.
        m.caixa = m.outraNoPlano && q.value(12).toInt() == 1 && q.value(13).toInt() == 1 &&
                  q.value(14).toInt() == 1;
        movimentos << m;
    }
    return movimentos;
}

// The sum of one account's cash movements, kept in the order the accounts come.
struct SomaConta {
    int conta = 0;
    QString descricao;
    qint64 valor = 0;
};

// Compares with the last sum only, so movements must arrive grouped by account: codes 7, 7, 9 give
// two sums, while 7, 9, 7 would give three. Accounts with equal levels but different codes stay
// apart.
void Acumula(QVector<SomaConta>& somas, const Movimento& m, qint64 valor)
{
    if (somas.isEmpty() || somas.last().conta != m.conta)
        somas << SomaConta{m.conta, m.descricao, 0};
    somas.last().valor += valor;
}

// Serves a single statement: monta moves the result out, and nomeados_ is not reset. It holds a
// reference to the request, which must live until monta returns.
class Montagem {
public:
    Montagem(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano)
        : db_(db), pedido_(pedido), ano_(ano)
    {
    }

    DFC monta()
    {
        operacional();
        secao(u"ATIVIDADES DE INVESTIMENTO:"_s,
              u"Caixa líquido resultante das atividades de investimento    ------>"_s,
              Classe::Investimento,
              u"a.N1 = 1 OR (a.N1 = 3 AND a.N2 = 4 AND a.N3 = 1 AND a.N4 = 1)");
        secao(u"ATIVIDADES DE FINANCIAMENTO:"_s,
              u"Caixa líquido resultante das atividades de financiamento    ------>"_s,
              Classe::Financiamento, u"a.N1 = 2");
        caixa();
        return std::move(dfc_);
    }

private:
    void linha(const QString& texto, std::optional<qint64> valor = {}, bool negrito = false,
               bool deduzido = false)
    {
        dfc_.linhas << LinhaDFC{texto, valor, deduzido, negrito};
    }

    // Whether the movement counts: an entry whose other account is not in the chart is named.
    bool conta(const Movimento& m)
    {
        if (m.outraNoPlano)
            return true;
        // The same entry can arrive from both of its sides or in more than one section. The set
        // lets it be named once, yet it is refused each time.
        if (!nomeados_.contains(m.lancamento)) {
            nomeados_.insert(m.lancamento);
            dfc_.semConta << LancamentoSemConta{m.lancamento, m.outra};
        }
        return false;
    }

    // Cash received against revenue accounts, less cash paid against the debited accounts of
    // the suppliers and purchases and of the other operating groups.
    void operacional()
    {
        linha(u"ATIVIDADES OPERACIONAIS:"_s, {}, true);
        qint64 receitas = 0, fornecedores = 0;
        QVector<SomaConta> outras;
        for (const Movimento& m : LeMovimentos(
                 db_, pedido_, ano_, {{true, u"a.N1 = 3"}, {false, u"a.N1 IN (1, 2, 4)"}})) {
            const Classe c = Classifica(m.n);
            const bool doPasso = m.credito ? c == Classe::Receita
                                           : c == Classe::Fornecedores || c == Classe::Operacional;
            // The order matters. The class is tested first, so that entries of other sections are
            // not named here, and conta comes before caixa because an entry without a chart row
            // has caixa false and would vanish unnamed.
            if (!doPasso || !conta(m) || !m.caixa)
                continue;
            if (c == Classe::Receita)
                receitas += m.valor;
            else if (c == Classe::Fornecedores)
                fornecedores += m.valor;
            else
                Acumula(outras, m, m.valor);
        }
        // With receipts of 100000, suppliers of 40000 and one other account of 5000 cents, the
        // total is 60000 here and 55000 after the loop below.
        qint64 total = receitas - fornecedores;
        if (receitas != 0)
            linha(u"   RECEITAS"_s, receitas);
        // Stands even at zero, unlike the revenue row and the other accounts' rows.
        linha(u"   FORNECEDORES/COMPRAS"_s, fornecedores, false, true);
        for (const SomaConta& s : outras) {
            total -= s.valor;
            if (s.valor != 0)
                linha(u"   "_s + s.descricao, s.valor, false, true);
        }
        linha(u"Caixa líquido resultante das atividades operacionais    ------>"_s, total);
        linha(QString());
    }

    // Cash received (credits) and cash paid (debits) per account, each gross: an account with
    // both stands on two rows, its receipts and then its payments; the total is their sum.
    // contas: the condition that finds the section's accounts in the chart.
    void secao(const QString& titulo, const QString& rotuloTotal, Classe classe,
               const char16_t* contas)
    {
        linha(titulo, {}, true);
        QVector<SomaConta> recebido, pago;
        for (const Movimento& m :
             LeMovimentos(db_, pedido_, ano_, {{false, contas}, {true, contas}}))
            if (Classifica(m.n) == classe && conta(m) && m.caixa) {
                // Both lists keep every account, in the accounts' order, so they pair by index.
                Acumula(recebido, m, m.credito ? m.valor : 0);
                Acumula(pago, m, m.credito ? 0 : m.valor);
            }
        qint64 total = 0;
        for (qsizetype i = 0; i < recebido.size(); ++i) {
            const SomaConta &r = recebido[i], &p = pago[i];
            // The suffixes appear only when an account needs two rows. Received 30000 and paid
            // 12000 give rows of 30000 and -12000 and add 18000 to the total; an account with
            // neither gives no row.
            const bool ambos = r.valor != 0 && p.valor != 0;
            if (r.valor != 0)
                linha(u"   "_s + r.descricao + (ambos ? u" - RECEBIMENTOS"_s : QString()), r.valor);
            if (p.valor != 0)
                linha(u"   "_s + p.descricao + (ambos ? u" - PAGAMENTOS"_s : QString()), -p.valor);
            total += r.valor - p.valor;
        }
        linha(rotuloTotal, total);
        linha(QString());
    }

    void caixa()
    {
        const PlanoEmpresa plano = LePlanoEmpresa(db_, pedido_.empresa);
        // Without a first date the snapshot gives the balance up to ate; with one, the movement of
        // the period.
        const auto saldo = [&](std::optional<QDate> de, const QDate& ate) {
            return FotoSaldos::Le(db_, pedido_.empresa, *pedido_.programa, PeriodoSaldos(de, ate),
                                  plano)
                .saldoGrupo({1, 1, 1});
        };
        const qint64 inicio = saldo(std::nullopt, QDate(ano_ - 1, 12, 31));
        // Opening 5000 plus a movement of 1500 gives a closing balance of 6500, and the change
        // shown is the 1500.
        const qint64 fim = inicio + saldo(QDate(ano_, 1, 1), QDate(ano_, 12, 31));
        linha(u"AUMENTO/DIMINUIÇÃO LÍQUIDO DE CAIXA E EQUIVALENTES DE CAIXA"_s, fim - inicio, true);
        linha(QString());
        linha(u"CAIXA E EQUIVALENTES DE CAIXA - NO INÍCIO DO ANO"_s, inicio, true);
        linha(u"CAIXA E EQUIVALENTES DE CAIXA - NO FINAL DO ANO"_s, fim, true);
    }

    QSqlDatabase db_;
    const PedidoDemonstrativo& pedido_;
    int ano_;
    DFC dfc_;
    QSet<int> nomeados_;
};

} // namespace

// Operating outflows hold a positive amount with deduzido set, so the minus is added here.
// Investing and financing payments are already negative and leave it unset, or the sign would
// double.
QString LinhaDFC::celula() const
{
    if (!valor)
        return {};
    // A deduction of nothing reads as nothing, "0,00".
    return deduzido && *valor != 0 ? u"-"_s + TextoValor(*valor) : TextoValor(*valor);
}

DFC MontaDFC(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano)
{
    return Montagem(db, pedido, ano).monta();
}

QString MensagemSemConta(const QVector<LancamentoSemConta>& semConta)
{
    if (semConta.isEmpty())
        return {};
    // Caps the message's length: 23 entries give 20 lines and then "... e mais 3."
    constexpr int Nomeados = 20;
    QString texto = u"Os lançamentos abaixo ficaram fora da demonstração: a conta da outra "
                    "partida não existe no plano de contas."_s;
    for (int i = 0; i < std::min<qsizetype>(semConta.size(), Nomeados); ++i)
        texto += u"\nLançamento %1: conta %2"_s.arg(semConta[i].lancamento).arg(semConta[i].conta);
    if (semConta.size() > Nomeados)
        texto += u"\n... e mais %1."_s.arg(semConta.size() - Nomeados);
    return texto;
}
