/*
 * Tries to save notes and entries that each carry a wrong value, and checks that the refusal names
 * the field in the user's words and that no row is left behind. Every case starts from a good note
 * and entry made by notaComLancamento, which a function of the case then spoils. The table in
 * Casos serves both the entry save and the note save, with ConfereRecusa checking the message; the
 * last two tests bring tables of their own. Several cases run in one database, so the loops clear
 * what an earlier pass stored before counting rows again.
 */
#include "ApoioNotas.h"
#include "core/banco/ErroBanco.h"
#include "core/numeros/NumeroDigitado.h"
#include "entries/nucleo/Alteracao.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/GravaNota.h"
#include "tests/apoio/ColunasNaMensagem.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

class NumerosForaDaFaixa : public NotasTeste {
protected:
    // A note with its entry (20,00) as the invoice form and the imports save them.
    std::pair<NotaFiscal, Gravacao> notaComLancamento(const QString& numero) const
    {
        // The weights and volumes start out valid, so a case that spoils one of them leaves it as
        // the only wrong value. The entry is built from the header here, before a case changes the
        // note, and does not follow later changes to it.
        NotaFiscal n = nota(numero);
        n.transporte.pesoBruto = 12.5;
        n.transporte.pesoLiquido = 11.25;
        n.transporte.volumes = 3;
        return {n, LancamentoDaNota(n.cabecalho, 20.0, u"5102"_s, u"NF"_s)};
    }
};

// The change receives both the note and its entry, but the entry form's save sees only the entry.
// doLancamento marks the cases that spoil the entry, the only ones that save can refuse.
struct Caso {
    const char* caso;
    QString campo; // as the refusal names it
    QString texto; // the value as the refusal writes it
    std::function<void(NotaFiscal&, Gravacao&)> muda;
    bool doLancamento = false;
};

// NaN compares false with every number, so a range check written as "below the minimum or above
// the maximum" would let it through. That is why it is tried apart from infinity and negative
// values.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinito = std::numeric_limits<double>::infinity();

const std::vector<Caso>& Casos()
{
    // Positions in the field names count from 1, so tributos[0] is "tributo 1". Values are
    // expected in Brazilian form, 1000 as "1.000".
    static const std::vector<Caso> casos = {
        {"lançamento NaN", u"Valor do lançamento"_s, u"NaN"_s,
         [](NotaFiscal&, Gravacao& g) { g.lancamento.valor = NaN; }, true},
        {"lançamento negativo", u"Valor do lançamento"_s, u"-20"_s,
         [](NotaFiscal&, Gravacao& g) { g.lancamento.valor = -20; }, true},
        {"parcela infinita", u"Valor da parcela (parcela 1) do lançamento"_s, u"infinito"_s,
         [](NotaFiscal&, Gravacao& g) {
             // The instalment is otherwise in order: number 1 of 1, with a credit total of 20
             // equal to the entry's value. Only the infinite valor can cause the refusal.
             Parcela p;
             p.numero = 1;
             p.total = 1;
             p.valorTotalCredito = 20;
             p.valor = Infinito;
             g.parcelas << p;
         },
         true},
        {"peso bruto NaN", u"Peso bruto"_s, u"NaN"_s,
         [](NotaFiscal& n, Gravacao&) { n.transporte.pesoBruto = NaN; }},
        {"peso bruto infinito", u"Peso bruto"_s, u"infinito"_s,
         [](NotaFiscal& n, Gravacao&) { n.transporte.pesoBruto = Infinito; }},
        {"peso líquido negativo", u"Peso líquido"_s, u"-130"_s,
         [](NotaFiscal& n, Gravacao&) { n.transporte.pesoLiquido = -130; }},
        {"volumes negativos", u"Qtd. de volumes transportados"_s, u"-5"_s,
         [](NotaFiscal& n, Gravacao&) { n.transporte.volumes = -5; }},
        {"alíquota de 1000 %", u"Alíquota (tributo 1)"_s, u"1.000"_s,
         [](NotaFiscal& n, Gravacao&) { n.tributos[0].aliquota = 1000; }},
        // More digits than the field holds: not written out.
        {"preço 1e300", u"Preço Unitário (item 1)"_s, u"maior que o campo aceita"_s,
         [](NotaFiscal& n, Gravacao&) { n.itens[0].preco = 1e300; }},
    };
    return casos;
}

// The message must open with the field and hold the value right before the accepted range. For the
// entry of -20 that means it starts with "Valor inválido no campo Valor do lançamento" and
// contains ": -20 (aceito de ". What stands between the two, such as the note's number, is left
// free. The check for "e+" keeps a huge value like 1e300 from being shown with an exponent.
void ConfereRecusa(QSqlDatabase db, const Caso& c, const QString& mensagem)
{
    EXPECT_EQ(ColunasNaMensagem(db, mensagem), QStringList()) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.startsWith(u"Valor inválido no campo "_s + c.campo))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(u": "_s + c.texto + u" (aceito de "_s)) << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains(u"e+"_s)) << mensagem.toStdString();
}

// The entry form's save refuses an entry value or instalment outside its range before writing.
TEST_P(NumerosForaDaFaixa, GravacaoDoLancamentoRecusa)
{
    for (const Caso& c : Casos()) {
        if (!c.doLancamento)
            continue;
        SCOPED_TRACE(c.caso);
        auto [n, g] = notaComLancamento(u"1"_s);
        c.muda(n, g);
        try {
            GravaLancamento(db(), g);
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            ConfereRecusa(db(), c, e.descricao());
        }
        // Both tables are counted because an entry and its instalments are separate rows; a
        // refusal that came after the first insert would show here.
        EXPECT_EQ(conta("lancamentos"), 0);
        EXPECT_EQ(conta("LancamentosParcelas"), 0);
    }
    // The change of a stored entry, as the entry list's form saves it.
    const qint64 codigo = GravaLancamento(db(), notaComLancamento(u"1"_s).second).codigo;
    // The change is valid in all but valor, which the loop below sets. The same object serves both
    // values.
    AlteracaoLancamento a;
    a.codigo = codigo;
    a.empresa = Empresa;
    a.debito = 5;
    a.credito = 30;
    a.data = QDate(2024, 3, 10);
    for (const double v : {NaN, -20.0}) {
        a.valor = v;
        try {
            GravaAlteracao(db(), a);
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(
                e.descricao().startsWith(u"Valor inválido no campo Valor do lançamento: "_s +
                                         (std::isnan(v) ? u"NaN"_s : u"-20"_s)))
                << e.descricao().toStdString();
        }
    }
    // After both refusals the stored entry still has the 20,00 it was saved with.
    EXPECT_EQ(valor("SELECT valor FROM lancamentos WHERE codigo = ?", {codigo}).toDouble(), 20.0);
}

// The note save, alone with its entry and in a group between two good notes: the bad note is
// refused naming the field and the value, nothing of it is written, the others are.
TEST_P(NumerosForaDaFaixa, GravacaoDaNotaEDoGrupoRecusam)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.caso);
        // The group saved in the previous pass leaves two entries, which would break the count of
        // 0 below. The note's own tables are emptied at the end of each pass instead.
        sql("DELETE FROM lancamentos");
        auto [sozinha, g] = notaComLancamento(u"1"_s);
        c.muda(sozinha, g);
        // Unlike GravaLancamento, which throws ErroBanco, the note save returns its refusal in the
        // result, with a reason and a message.
        const ResultadoNota r = GravaNota(db(), sozinha, {}, g);
        EXPECT_EQ(r.recusa, RecusaNota::ValorInvalido);
        ConfereRecusa(db(), c, r.mensagem);
        EXPECT_EQ(conta("CLFNotasFiscais"), 0);
        EXPECT_EQ(conta("lancamentos"), 0);

        // The two lists run in parallel: lancamentos[i] is the entry of notas[i], and the results
        // come back in the same order.
        QList<NotaFiscal> notas;
        QList<std::optional<Gravacao>> lancamentos;
        for (const char* numero : {"10", "11", "12"}) {
            auto [n, l] = notaComLancamento(QString::fromLatin1(numero));
            notas << n;
            lancamentos << l;
        }
        // The spoilt note sits in the middle, so the test would notice both a refusal that undid
        // the note before it and one that stopped the note after it.
        c.muda(notas[1], *lancamentos[1]);
        // A rate of the layout's range that real IPI rows carry.
        notas[2].tributos[0].aliquota = 300;
        const QList<ResultadoNota> grupo = GravaNotas(db(), notas, {}, lancamentos);
        // An ASSERT, because the lines below index the results up to 2 and must not run on a
        // shorter list.
        ASSERT_EQ(grupo.size(), 3);
        EXPECT_TRUE(grupo[0].gravada() && grupo[2].gravada());
        EXPECT_EQ(grupo[1].recusa, RecusaNota::ValorInvalido);
        ConfereRecusa(db(), c, grupo[1].mensagem);
        EXPECT_EQ(conta("CLFNotasFiscais"), 2);
        EXPECT_EQ(conta("LancamentoFrete"), 2);
        EXPECT_EQ(conta("lancamentos"), 2);
        EXPECT_EQ(conta("CLFNFItensTrib", "VlAliquota = 300"), 1);
        // The next pass expects no notes after its first refusal, so these go now. Taxes, items
        // and freight are deleted before the notes they belong to.
        sql("DELETE FROM CLFNFItensTrib");
        sql("DELETE FROM CLFNFItens");
        sql("DELETE FROM LancamentoFrete");
        sql("DELETE FROM CLFNotasFiscais");
    }
}

// Every refusal of the note save speaks the user's words: no message names a column of the
// schema.
TEST_P(NumerosForaDaFaixa, RecusasDaNotaSemNomesDeColunas)
{
    const std::pair<const char*, std::function<void(NotaFiscal&)>> casos[] = {
        {"sem data de emissão", [](NotaFiscal& n) { n.cabecalho.dtEmissao = QDate(); }},
        {"data de 1800", [](NotaFiscal& n) { n.cabecalho.dtEntrada = QDate(1800, 1, 1); }},
        {"entrada antes da emissão",
         [](NotaFiscal& n) { n.cabecalho.dtEntrada = n.cabecalho.dtEmissao.addDays(-1); }},
        {"número longo", [](NotaFiscal& n) { n.cabecalho.nrDoc = QString(200, u'9'); }},
        {"sem tributos", [](NotaFiscal& n) { n.tributos.clear(); }},
        {"empresa inexistente", [](NotaFiscal& n) { n.cabecalho.empresa = 987654; }},
        {"emitente inexistente", [](NotaFiscal& n) { n.cabecalho.emitente = u"ZZZ9"_s; }},
        {"redução acima da base",
         [](NotaFiscal& n) { n.tributos[0].reducao = n.tributos[0].baseCalculo + 100; }},
        {"quantidade vezes preço acima do campo",
         [](NotaFiscal& n) {
             // The product is 1e18, or 1e20 counted in hundredths, more than a 64-bit integer can
             // hold. The case is about the computed total, not either factor alone.
             n.itens[0].quantidade = 1e9;
             n.itens[0].preco = 1e9;
         }},
        {"frete negativo", [](NotaFiscal& n) { n.cabecalho.frete = -100; }},
        {"valor contábil acima do campo",
         [](NotaFiscal& n) { n.cabecalho.valorContabil = MaiorValorCentavos + 1; }},
        {"desconto do item negativo", [](NotaFiscal& n) { n.itens[0].desconto = -1; }},
        {"valor do tributo negativo", [](NotaFiscal& n) { n.tributos[0].valor = -1; }},
    };
    // The entry was built from the untouched header and stays good, so the refusal has to come
    // from the note. The cases fail for different reasons, which is why no particular RecusaNota
    // is expected.
    for (const auto& [caso, muda] : casos) {
        SCOPED_TRACE(caso);
        auto [n, g] = notaComLancamento(u"1"_s);
        muda(n);
        const ResultadoNota r = GravaNota(db(), n, {}, g);
        EXPECT_FALSE(r.gravada());
        // An empty message would pass the search for column names below without telling the user
        // anything, so it is ruled out first.
        EXPECT_FALSE(r.mensagem.isEmpty());
        EXPECT_EQ(ColunasNaMensagem(db(), r.mensagem), QStringList()) << r.mensagem.toStdString();
        EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    }
}

// A further column's value is checked against its column's type before either engine sees it:
// SQLite would keep the text "abc" in a numeric column where PostgreSQL refuses the note. A text
// that reads whole as a number is taken on both, as that number.
TEST_P(NumerosForaDaFaixa, TipoDasColunasExtrasConferidoAntesDoMotor)
{
    struct CasoTipo {
        const char* caso;
        std::function<void(NotaFiscal&)> muda;
        QString mensagem; // empty: the note is stored
    };
    const CasoTipo casos[] = {
        {"texto num número do cabeçalho",
         [](NotaFiscal& n) { n.cabecalho.outros.insert(u"vBC"_s, u"abc"_s); },
         u"Valor inválido no campo Base de cálculo do ICMS da NF-e da nota 1: \"abc\" não é um número."_s},
        {"vírgula decimal num número do tributo",
         [](NotaFiscal& n) { n.tributos[0].outros.insert(u"pCofins"_s, u"7,6"_s); },
         u"Valor inválido no campo Alíquota da COFINS (tributo 1) da nota 1: \"7,6\" não é um número."_s},
        {"NaN em texto no transporte",
         [](NotaFiscal& n) { n.transporte.outros.insert(u"vServ"_s, u"nan"_s); },
         u"Valor inválido no campo Valor do serviço de transporte (transporte) da nota 1: \"nan\" não é um número."_s},
        {"1e300 em texto num número do cabeçalho",
         [](NotaFiscal& n) { n.cabecalho.outros.insert(u"vBC"_s, u"1e300"_s); },
         u"Valor inválido no campo Base de cálculo do ICMS da NF-e da nota 1: maior que o campo "
         u"aceita (aceito de 0,00 a "
         "9.999.999.999.999,99)."_s},
        {"texto numa data do cabeçalho",
         [](NotaFiscal& n) { n.cabecalho.outros.insert(u"dhCont"_s, u"31/02/2024"_s); },
         u"Valor inválido no campo Data da contingência da nota 1: \"31/02/2024\" não é uma data."_s},
        // Of a note's many rows, the first value refused is the one named, with its row.
        {"o primeiro recusado de muitos tributos",
         [](NotaFiscal& n) {
             // Three copies make four taxes. The first two hold 7.6, as text and as a number, and
             // pass. The third is out of range and the fourth is no number at all, so checking the
             // types of all rows before their ranges would wrongly name tax 4 instead of tax 3.
             for (const QString& tributo : {u"IPI"_s, u"PIS"_s, u"COFINS"_s}) {
                 TributoItem t = n.tributos[0];
                 t.tributo = tributo;
                 n.tributos << t;
             }
             n.tributos[0].outros.insert(u"pCofins"_s, u"7.6"_s);
             n.tributos[1].outros.insert(u"pCofins"_s, 7.6);
             n.tributos[2].outros.insert(u"pCofins"_s, u"1000"_s);
             n.tributos[3].outros.insert(u"pCofins"_s, u"abc"_s);
         },
         u"Valor inválido no campo Alíquota da COFINS (tributo 3) da nota 1: 1.000 (aceito de "
         u"0,0000 a "
         "999,9999)."_s},
        {"número em texto e nulo",
         [](NotaFiscal& n) {
             // Three forms that must be accepted together: a number as text, a null that still
             // carries the type double, and a plain real.
             n.cabecalho.outros.insert(u"vBC"_s, u"12.5"_s);
             n.tributos[0].outros.insert(u"pCofins"_s, QVariant(QMetaType::fromType<double>()));
             n.transporte.outros.insert(u"vServ"_s, 3.25);
         },
         {}},
    };
    for (const CasoTipo& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM lancamentos");
        auto [n, g] = notaComLancamento(u"1"_s);
        c.muda(n);
        const ResultadoNota r = GravaNota(db(), n, {}, g);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(r.gravada()) << r.mensagem.toStdString();
            // The queries need no WHERE, as the refused cases before this one stored nothing. The
            // accepted case has to stay last: its note is not deleted, and a refused case placed
            // after it would count 1 in CLFNotasFiscais instead of 0.
            EXPECT_EQ(valor("SELECT vBC FROM CLFNotasFiscais").toDouble(), 12.5);
            EXPECT_EQ(valor("SELECT vServ FROM LancamentoFrete").toDouble(), 3.25);
            continue;
        }
        EXPECT_EQ(r.recusa, RecusaNota::ValorInvalido);
        // The whole sentence is compared, so the field's name, the row, the note's number and the
        // limits are all fixed here, unlike in ConfereRecusa.
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(ColunasNaMensagem(db(), r.mensagem), QStringList()) << r.mensagem.toStdString();
        EXPECT_EQ(conta("CLFNotasFiscais"), 0);
        EXPECT_EQ(conta("lancamentos"), 0);
    }
}

// The TEST_P cases above get their parameter, the database engine, from this line and would not
// run without it.
INSTANCIA_MOTORES(NumerosForaDaFaixa);

} // namespace
