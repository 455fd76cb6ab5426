/*
 * Saves notes through GravaNota against a real database and checks both the result it returns and
 * the rows left in the tables. Tests start from nota(), a note that saves as it stands, and change
 * just the fields under test, so a refusal or a different row can be traced to that change.
 * Refusals come back inside ResultadoNota, while a failing database statement is thrown as
 * ErroBanco, and in both cases the tests count or compare rows to prove that nothing half-written
 * stays. Amounts held as integers are in cents and are read back from the database in whole
 * currency units, so 1000 is stored as 10. Other tests load a saved note with CarregaNota and save
 * it again, race two connections for one key, or save inside a transaction that the caller commits
 * or abandons.
 */
#include "ApoioNotas.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/gravacao/LeNota.h"
#include "invoices/gravacao/LimitesNota.h"
#include "invoices/modelo/CalculosNota.h"
#include "tests/apoio/ColunasNaMensagem.h"
#include "tests/apoio/DoisPCs.h"

#include <QThread>
#include <barrier>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The empty subclass gives these tests a suite name of their own. Helpers such as nota() and
// valor() are members of the base, which is why lambdas that call them must capture this.
class GravaNota_ : public NotasTeste {};

// Builds three tax rows for one note: ICMS and IPI flagged as sharing an item, and a second ICMS
// row without the flag. The expected rows depend on that order, as they are read back by Linha.
TEST_P(GravaNota_, NovaNotaEAtualizacaoEscrevemAsColunasDaJanela)
{
    NotaFiscal n = nota();
    n.cabecalho.cfopLancamento = u"5102"_s;
    n.cabecalho.icmsST = 1000;
    n.cabecalho.totalPis = 100;
    n.tributos[0].valorFinalItem = 10000;
    // The copy is taken before variosImpostos is set on row 0, so the flag has to be set on both
    // rows separately.
    TributoItem ipi = n.tributos[0];
    ipi.tributo = u"IPI"_s;
    ipi.cst = u"050"_s;
    ipi.valor = 1000;
    ipi.variosImpostos = true;
    n.tributos[0].variosImpostos = true;
    n.tributos << ipi;
    // This copy is taken after row 0 got its flag, so the flag must be cleared again; otherwise
    // the third row would be stored as ICMSIPI instead of ICMS.
    TributoItem segundo = n.tributos[0];
    segundo.variosImpostos = false;
    n.tributos << segundo;
    // Runs once all three rows are in the list, because the shares depend on which rows exist:
    // 1000 cents of ICMS-ST over two ICMS rows gives 500 each, read back as 5.
    RepartePorLinha(n);
    const ResultadoNota r = GravaNota(db(), n);
    ASSERT_EQ(r.situacao, SituacaoGravacao::Salva) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, u"Registro salvo com sucesso."_s);
    EXPECT_GT(r.cdDoc, 0);
    QSqlQuery cab = sql("SELECT VlAdm, VlContabil, CfopSS_LP, SituacaoNota, CodNotaSS_LP FROM "
                        "CLFNotasFiscais WHERE CdDoc = ?",
                        {r.cdDoc});
    ASSERT_TRUE(cab.next());
    EXPECT_DOUBLE_EQ(cab.value(0).toDouble(), 20);
    EXPECT_DOUBLE_EQ(cab.value(1).toDouble(), 346);
    // Three columns are checked in one string: CFOP 5102, situation Ativa and CodNotaSS_LP -1.
    EXPECT_EQ(cab.value(2).toString() + cab.value(3).toString() + cab.value(4).toString(),
              u"5102Ativa-1"_s);
    QSqlQuery q = sql("SELECT ICMS_IPI, ValorIcmsST, vICMSST, ValorPisTrib, ValorCofinsTrib, "
                      "EspecieDoc, IndicadorESTrib FROM CLFNFItensTrib WHERE CdDoc = ? ORDER BY "
                      "Linha",
                      {r.cdDoc});
    QStringList linhas;
    while (q.next())
        linhas << QStringList{q.value(0).toString(),
                              QString::number(q.value(1).toDouble()),
                              QString::number(q.value(2).toDouble()),
                              QString::number(q.value(3).toDouble()),
                              QString::number(q.value(4).toDouble()),
                              q.value(5).toString(),
                              q.value(6).toString()}
                      .join(u'|');
    // The ICMS-ST of 10,00 goes to the two ICMS rows, the item's IPI row taking none.
    EXPECT_EQ(linhas, (QStringList{u"ICMSIPI|5|5|0.65|0|01|S"_s, u"ICMSIPI|0|0|0.65|0|01|S"_s,
                                   u"ICMS|5|5|0.65|0|01|S"_s}));
    EXPECT_EQ(valor("SELECT TipoFrete FROM LancamentoFrete WHERE CdDoc = ?", {r.cdDoc}).toString(),
              u"9"_s);

    // Saving again replaces the rows (one transport row stays) and keeps the entry's CFOP.
    n.tributos.removeLast();
    // The same object is saved again: the first save put the new CdDoc into its header, which is
    // what turns this call into an update and keeps it from being refused as a repeated note.
    const ResultadoNota deNovo = GravaNota(db(), n);
    EXPECT_EQ(deNovo.situacao, SituacaoGravacao::Atualizada);
    EXPECT_EQ(deNovo.mensagem, u"Registro atualizado com sucesso."_s);
    EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ?", {r.cdDoc}), 2);
    EXPECT_EQ(conta("LancamentoFrete", "CdDoc = ?", {r.cdDoc}), 1);
    EXPECT_EQ(valor("SELECT CfopSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r.cdDoc}).toString(),
              u"5102"_s);
}

// The ISS situation and retention count for the header only when some row carries the tax ISSQN.
// Both notes state Cancelada and retained; only the second has such a row.
TEST_P(GravaNota_, IssContaSoComLinhaDeIssqn)
{
    NotaFiscal n = nota();
    n.iss.situacao = u"Cancelada"_s;
    n.iss.retido = true;
    const qint64 semIss = GravaNota(db(), n).cdDoc;
    // A fresh note under another number, since the first one is already stored and its key would
    // be refused as repeated.
    n = nota(u"101"_s);
    n.iss = {u"Cancelada"_s, true};
    n.tributos[0].tributo = u"ISSQN"_s;
    n.tributos[0].cst.clear();
    const qint64 comIss = GravaNota(db(), n).cdDoc;
    // Folds both header columns into one text, so a note that is cancelled but not marked as
    // retained gives "Cancelada" and fails against "Cancelada+retida".
    const auto situacao = [this](qint64 doc) {
        return valor("SELECT SituacaoNota FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toString() +
               (valor("SELECT RetencaoFonte FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toBool()
                    ? u"+retida"_s
                    : QString());
    };
    EXPECT_EQ(situacao(semIss), u"Ativa"_s);
    EXPECT_EQ(situacao(comIss), u"Cancelada+retida"_s);
}

TEST_P(GravaNota_, RecusasNaoGravamNada)
{
    // Each case holds a change that spoils a valid note, the refusal it must cause and a piece of
    // the message, which has to quote the offending code where there is one.
    const struct {
        const char* caso;
        std::function<void(NotaFiscal&)> estraga;
        RecusaNota recusa;
        QString trecho;
    } casos[] = {
        {"direção em branco", [](NotaFiscal& n) { n.cabecalho.indicadorES.clear(); },
         RecusaNota::DirecaoEmBranco, u"entrada ou de saída"_s},
        {"CFOP de entrada numa saída", [](NotaFiscal& n) { n.tributos[0].cfop = u"1102"_s; },
         RecusaNota::CodigoInvalido, u"CFOP \"1102\""_s},
        {"CST fora da lista", [](NotaFiscal& n) { n.tributos[0].cst = u"999"_s; },
         RecusaNota::CodigoInvalido, u"CST \"999\""_s},
    };
    for (const auto& c : casos) {
        // The note is rebuilt for each case, so one case's damage cannot cause the refusal
        // expected of the next.
        NotaFiscal n = nota();
        c.estraga(n);
        const ResultadoNota r = GravaNota(db(), n);
        EXPECT_EQ(r.recusa, c.recusa) << c.caso;
        EXPECT_TRUE(r.mensagem.contains(c.trecho)) << r.mensagem.toStdString();
    }
    // Counted after the loop, so a row left by any of the cases shows here. The transport table is
    // checked too because a save writes to it as well.
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    EXPECT_EQ(conta("LancamentoFrete"), 0);
}

// The IPI codes of entries are 00 to 49, those of exits 50 to 99: a note with its item's IPI under
// a code of the other direction is refused naming the item and the code, by the single save and by
// the batch save of the imports alike, and nothing of it is written; the code of its own
// direction saves.
TEST_P(GravaNota_, CstDoIpiDaOutraDirecaoRecusadoEmCadaGravacao)
{
    // Builds a note that is consistent for its direction except, possibly, for the IPI code. An
    // entry goes from F1 to E1 under CFOP 1102, an exit from E1 to C1 under 5102. Were the parties
    // or the CFOP left unmatched, the note could be refused for them and the IPI check would not
    // be reached.
    const auto notaComIpi = [this](const QString& direcao, const QString& cst, int numero) {
        NotaFiscal n = nota(QString::number(numero));
        const bool entrada = direcao == u"E"_s;
        n.cabecalho.indicadorES = direcao;
        n.cabecalho.emitente = entrada ? u"F1"_s : u"E1"_s;
        n.cabecalho.destinatario = entrada ? u"E1"_s : u"C1"_s;
        n.tributos[0].cfop = entrada ? u"1102"_s : u"5102"_s;
        TributoItem ipi = n.tributos[0];
        ipi.tributo = u"IPI"_s;
        ipi.cst = cst;
        ipi.aliquota = 5;
        ipi.valor = 500;
        n.tributos << ipi;
        return n;
    };
    const struct {
        const char* direcao;
        const char* cst;
        const char* recusa; // none: saved
    } casos[] = {
        {"E", "050", "o CST do IPI \"050\" é de saída (50 a 99), e a nota é de entrada"},
        {"E", "99", "o CST do IPI \"99\" é de saída"},
        {"S", "000", "o CST do IPI \"000\" é de entrada (00 a 49), e a nota é de saída"},
        {"S", "49", "o CST do IPI \"49\" é de entrada"},
        {"E", "049", nullptr},
        {"S", "050", nullptr},
    };
    // Raised before each note is built, so the twelve runs use numbers 201 to 212 and no saved
    // note makes a later one a repeat.
    int numero = 200;
    for (const bool emGrupo : {false, true})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(emGrupo ? "em grupo " : "uma nota ") + c.direcao + " " +
                         c.cst);
            QList<NotaFiscal> notas{
                notaComIpi(QString::fromLatin1(c.direcao), QString::fromLatin1(c.cst), ++numero)};
            // Both paths are reduced to one ResultadoNota, so the checks below hold the single and
            // the batch save to the same wording and the same effect.
            const ResultadoNota r = emGrupo ? GravaNotas(db(), notas).value(0)
                                            : GravaNota(db(), notas.front());
            // Counted by number, because notes saved in earlier rounds are still in the table and
            // a refused note has no stored row to look up by CdDoc.
            const int gravadas =
                conta("CLFNotasFiscais", "NrDoc = ?", {QString::number(numero)});
            if (c.recusa) {
                EXPECT_EQ(r.recusa, RecusaNota::CodigoInvalido);
                // Positions in messages count from 1: the ICMS row of the base note is 1 and the
                // appended IPI row is 2.
                EXPECT_TRUE(r.mensagem.startsWith(u"Tributo 2 da nota (produto P1): "_s) &&
                            r.mensagem.contains(QString::fromUtf8(c.recusa)))
                    << r.mensagem.toStdString();
                EXPECT_EQ(gravadas, 0);
            } else {
                EXPECT_TRUE(r.gravada()) << r.mensagem.toStdString();
                EXPECT_EQ(gravadas, 1);
            }
        }
}

// Two notes built alike have the same key, so the second must be refused with its own message and
// not as a database error.
TEST_P(GravaNota_, MesmaChaveDeNotaEhRecusada)
{
    NotaFiscal primeira = nota();
    ASSERT_TRUE(GravaNota(db(), primeira).gravada());
    NotaFiscal segunda = nota();
    const ResultadoNota r = GravaNota(db(), segunda);
    EXPECT_EQ(r.recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(r.mensagem, u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s);
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
    // Without a number a note is not identified yet and may repeat.
    NotaFiscal a = nota(u"0"_s), b = nota(u"0"_s);
    EXPECT_TRUE(GravaNota(db(), a).gravada());
    EXPECT_TRUE(GravaNota(db(), b).gravada());
}

// Two threads save the same new note over separate connections. Whatever the timing, one must save
// and the other must get the ordinary repeated-note refusal.
TEST_P(GravaNota_, DuasConexoesAoMesmoTempoComAMesmaChaveUmaSoGrava)
{
    // The barrier releases both threads only when each has its connection open and its note built,
    // so the saves overlap as closely as possible.
    std::barrier inicio(2);
    // Each thread writes only its own index and the test reads the arrays after wait(), so no lock
    // is needed.
    ResultadoNota resultados[2];
    QString falhas[2];
    const QString descricao = StringConexao;
    const auto trabalho = [&, descricao](int i) {
        // Qt allows a connection to be used only from the thread that created it, so each thread
        // opens its own under a distinct name.
        const QString nome = u"pc%1"_s.arg(i);
        {
            // Declared in an inner block so that this handle is gone before FechaConexao runs; Qt
            // expects no QSqlDatabase copy to be in use when a connection is removed.
            QSqlDatabase conexao = AbreConexao(descricao, nome);
            NotaFiscal n = nota();
            inicio.arrive_and_wait();
            // An exception must not leave a thread's function, as that would end the whole
            // program. Its text is kept and checked on the main thread instead.
            try {
                resultados[i] = GravaNota(conexao, n);
            } catch (const ErroBanco& e) {
                falhas[i] = e.descricao();
            }
        }
        FechaConexao(nome);
    };
    std::unique_ptr<QThread> pcs[2] = {std::unique_ptr<QThread>(QThread::create(trabalho, 0)),
                                       std::unique_ptr<QThread>(QThread::create(trabalho, 1))};
    // Both threads are started before either is waited for. Starting and waiting one at a time
    // would hang, with the first thread stuck at the barrier for a second that never starts.
    for (auto& pc : pcs)
        pc->start();
    for (auto& pc : pcs)
        pc->wait();
    EXPECT_EQ(falhas[0] + falhas[1], QString());
    EXPECT_EQ(int(resultados[0].gravada()) + int(resultados[1].gravada()), 1);
    // The loser must be refused as a repeat; a database error would have shown in falhas, and two
    // successes would fail the check above.
    EXPECT_EQ(int(resultados[0].recusa == RecusaNota::NotaRepetida) +
                  int(resultados[1].recusa == RecusaNota::NotaRepetida),
              1);
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
}

TEST_P(GravaNota_, IdaEVoltaMantemCadaColunaGuardada)
{
    // A note as an import writes it: NF-e columns in every table, a quantity of four decimals,
    // its own shares and accounting value, one transport row.
    NotaFiscal n = nota();
    n.cabecalho.especie = u"55"_s;
    n.cabecalho.nrXML = QString(44, u'1');
    n.cabecalho.valorContabil = 12345;
    n.cabecalho.outros = {
        {u"tpNF"_s, u"1"_s}, {u"vTotTrib"_s, 4.56}, {u"dhCont"_s, QDate(2024, 3, 9)}};
    // Four decimals show that the quantity is neither rounded on the way into its column nor on
    // the way back.
    n.itens[0].quantidade = 1.2345;
    n.itens[0].outros = {};
    n.tributos[0].icmsST = 777;
    n.tributos[0].outros = {{u"pPIS"_s, 1.65}, {u"orig"_s, u"0"_s}, {u"infAdProd"_s, u"X"_s}};
    n.transporte = {u"ABC1234"_s, u"SC"_s, u"1"_s, 3, 10.5, 9.25, {{u"xNome"_s, u"TRANSP"_s}}};
    ASSERT_TRUE(GravaNota(db(), n).gravada());
    // Taken after the first save as the reference. Saving the loaded note must reproduce exactly
    // these rows, so a column that CarregaNota skipped would turn up as a difference.
    const QStringList antes = linhasDaNota(n.cabecalho.cdDoc);
    std::optional<NotaFiscal> lida = CarregaNota(db(), Empresa, n.cabecalho.cdDoc);
    ASSERT_TRUE(lida);
    EXPECT_DOUBLE_EQ(lida->itens[0].quantidade, 1.2345);
    ASSERT_TRUE(GravaNota(db(), *lida).gravada());
    EXPECT_EQ(linhasDaNota(n.cabecalho.cdDoc), antes);
    // Guards the comparison itself: if linhasDaNota left out the further columns, both sides could
    // agree while those values were lost.
    EXPECT_NE(antes.join(u'\n').indexOf(u"infadprod=X"_s), -1);
    // A note is loaded only for its own company; the same CdDoc asked for by another gives an
    // empty optional.
    EXPECT_FALSE(CarregaNota(db(), OutraEmpresa, n.cabecalho.cdDoc));
}

// A row's stated tax of 0 is stored as 0 and a row that states none as NULL; both come back so
// and are saved again so.
TEST_P(GravaNota_, ZeroDeclaradoENenhumImpostoIdaEVolta)
{
    NotaFiscal n = nota();
    ASSERT_FALSE(n.tributos.isEmpty());
    n.tributos[0].valor = 0;
    // The copy takes over the value 0, so the two rows differ in valorDeclarado and not in the
    // amount. That flag alone decides between 0 and NULL.
    TributoItem semValor = n.tributos[0];
    semValor.tributo = u"IPI"_s;
    semValor.cst = u"053"_s; // an issued note's IPI: an exit code, untaxed
    semValor.valorDeclarado = false;
    n.tributos << semValor;
    ASSERT_TRUE(GravaNota(db(), n).gravada());
    // Queries anew at each call, so the same check serves after the first save and after saving
    // the loaded note.
    const auto guardados = [&] {
        QStringList v;
        QSqlQuery q = ExecutaSQL(db(),
                                 u"SELECT CdTributo, ValorTrib FROM CLFNFItensTrib WHERE CdDoc = ? "
                                 "ORDER BY Linha"_s,
                                 {n.cabecalho.cdDoc});
        while (q.next())
            v << q.value(0).toString() + u' ' +
                     (q.value(1).isNull() ? u"NULL"_s : QString::number(q.value(1).toDouble()));
        return v;
    };
    EXPECT_EQ(guardados(), (QStringList{u"ICMS 0"_s, u"IPI NULL"_s}));
    std::optional<NotaFiscal> lida = CarregaNota(db(), Empresa, n.cabecalho.cdDoc);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->tributos.size(), 2);
    EXPECT_TRUE(lida->tributos[0].valorDeclarado);
    EXPECT_FALSE(lida->tributos[1].valorDeclarado);
    ASSERT_TRUE(GravaNota(db(), *lida).gravada());
    EXPECT_EQ(guardados(), (QStringList{u"ICMS 0"_s, u"IPI NULL"_s}));
}

// An update that fails part-way must leave the earlier version of the note complete, not a mix of
// old and new rows.
TEST_P(GravaNota_, FalhaDepoisDosItensDeixaANotaComoEstava)
{
    NotaFiscal n = nota();
    ASSERT_TRUE(GravaNota(db(), n).gravada());
    const QStringList antes = linhasDaNota(n.cabecalho.cdDoc);
    // Gives the failed save something visible to undo: an item row that kept the quantity 5 would
    // differ from the rows taken before.
    n.itens[0].quantidade = 5;
    // A column name the table lacks passes as data and fails only when the database runs the
    // statement, hence an ErroBanco instead of a refusal in the result.
    n.tributos[0].outros = {{u"ColunaQueNaoExiste"_s, 1}};
    EXPECT_THROW(GravaNota(db(), n), ErroBanco);
    EXPECT_EQ(linhasDaNota(n.cabecalho.cdDoc), antes);
}

// Inside a caller's transaction GravaNota must not commit by itself, even when it reports the note
// as saved.
TEST_P(GravaNota_, JuntaSeATransacaoDeQuemChama)
{
    {
        // The block ends without confirma(), so the destructor of t rolls back everything done in
        // it.
        Transacao t(db());
        NotaFiscal n = nota();
        ContagemUsos usos;
        // Asks for C1's use counter to be raised along with the note, so the test can see that the
        // counter is undone too.
        usos.pessoas[u"C1"_s] = 2;
        ASSERT_TRUE(GravaNota(db(), n, usos).gravada());
        // The caller gives up: the note and its counters go with its transaction.
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    EXPECT_EQ(valor("SELECT NUso FROM CGePessoa WHERE CdPessoa = 'C1'").toInt(), 0);
}

TEST_P(GravaNota_, ChaveDeXMLRepetidaEhRecusada)
{
    NotaFiscal primeira = nota(u"1"_s);
    primeira.cabecalho.nrXML = QString(44, u'4');
    ASSERT_TRUE(GravaNota(db(), primeira).gravada());
    // The number differs from the first note's, so only the shared 44-character key can cause this
    // refusal.
    NotaFiscal segunda = nota(u"2"_s);
    segunda.cabecalho.nrXML = primeira.cabecalho.nrXML;
    const ResultadoNota r = GravaNota(db(), segunda);
    EXPECT_EQ(r.recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(r.mensagem, MensagemNotaRepetida());
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
    // The note itself keeps its key when saved again.
    EXPECT_TRUE(GravaNota(db(), primeira).gravada());
}

// Inside a caller's transaction a note the database refuses half-way rolls back to its own
// savepoint: the caller's earlier note and entry stay and its commit keeps them.
TEST_P(GravaNota_, RecusaNaTransacaoDeQuemChamaMantemOQueVeioAntes)
{
    {
        Transacao t(db());
        const qint64 entrada = lancamento(QDate(2024, 3, 10), 5, 30, 20.0);
        NotaFiscal x = nota(u"1"_s);
        ASSERT_EQ(GravaNota(db(), x).mensagem, u"Registro salvo com sucesso."_s);
        NotaFiscal y = nota(u"2"_s);
        y.tributos[0].outros = {{u"ColunaQueNaoExiste"_s, 1}}; // fails after its bare header
        // The exception is caught here while t stays open, which is the case under test: the
        // caller goes on using its transaction after the failure.
        EXPECT_THROW(GravaNota(db(), y), ErroBanco);
        NotaFiscal z = nota(u"1"_s); // refused by the check, before anything is written
        EXPECT_EQ(GravaNota(db(), z).recusa, RecusaNota::NotaRepetida);
        // Commits what is left, namely the entry and note x. Note y was undone and z never
        // written, so the counts below are all 1.
        t.confirma();
        EXPECT_EQ(conta("lancamentos", "codigo = ?", {entrada}), 1);
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 1) << "no bare header of the refused note";
    EXPECT_EQ(conta("CLFNFItens"), 1);
    EXPECT_EQ(conta("CLFNFItensTrib"), 1);
    EXPECT_EQ(conta("LancamentoFrete"), 1);
}

// Two PCs save notes of one electronic key inside transactions of their own: one wins, the
// other is told, and nothing of it is written.
TEST_P(GravaNota_, DoisPCsComOMesmoXMLUmGanha)
{
    const QString chave = QString(44, u'7');
    ResultadoNota resultados[2];
    // The numbers 10 and 11 differ, leaving the electronic key as the only thing the two notes
    // share.
    const QStringList erros = EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase c, int pc, int) {
        Transacao t(c);
        NotaFiscal n = nota(QString::number(10 + pc));
        n.cabecalho.nrXML = chave;
        resultados[pc] = GravaNota(c, n);
        // Reached by the refused side as well: a refusal is a normal result that leaves the
        // transaction usable, and its commit adds no row, as the counts below check.
        t.confirma();
    });
    // No thread may end in a database error; the one that loses has to learn it from its result.
    ASSERT_EQ(erros, QStringList());
    EXPECT_EQ(int(resultados[0].gravada()) + int(resultados[1].gravada()), 1);
    for (const ResultadoNota& r : resultados)
        EXPECT_TRUE(r.gravada() || r.mensagem == MensagemNotaRepetida())
            << r.mensagem.toStdString();
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
    EXPECT_EQ(conta("CLFNFItens"), 1);
    EXPECT_EQ(conta("CLFNFItensTrib"), 1);
    EXPECT_EQ(conta("LancamentoFrete"), 1);
}

// Data the columns cannot take are refused before anything is written, naming the field, the
// same on both engines.
TEST_P(GravaNota_, DadosForaDosLimitesSaoRecusados)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each case changes one aspect of a valid note and names the refusal and the field expected.
    // Fields of a list carry their position counted from 1, as in "QtProduto (item 1)", while
    // header and transport fields stand alone.
    const struct {
        const char* caso;
        std::function<void(NotaFiscal&)> muda;
        RecusaNota recusa;
        QString campo;
    } casos[] = {
        {"desconto negativo", [](NotaFiscal& n) { n.cabecalho.desconto = -1; },
         RecusaNota::ValorInvalido, u"VlDesconto"_s},
        {"total de 2^63 centavos",
         [](NotaFiscal& n) { n.cabecalho.totalNota = std::numeric_limits<qint64>::max(); },
         RecusaNota::ValorInvalido, u"ValorTotCont"_s},
        {"acima do maior valor", [](NotaFiscal& n) { n.cabecalho.frete = 1'000'000'000'000'000; },
         RecusaNota::ValorInvalido, u"VlFrete"_s},
        // The further columns an import stores pass the same table.
        {"IPI do cabeçalho negativo",
         [](NotaFiscal& n) { n.cabecalho.outros.insert(u"ValorTotalIpi"_s, -182.25); },
         RecusaNota::ValorInvalido, u"ValorTotalIpi"_s},
        {"MVA de 5.000 %", [](NotaFiscal& n) { n.tributos[0].outros.insert(u"pMVAST"_s, 5000.0); },
         RecusaNota::ValorInvalido, u"pMVAST (tributo 1)"_s},
        {"retenção do transporte negativa",
         [](NotaFiscal& n) { n.transporte.outros.insert(u"vICMSRet"_s, -6.0); },
         RecusaNota::ValorInvalido, u"vICMSRet"_s},
        {"quantidade NaN", [](NotaFiscal& n) { n.itens[0].quantidade = std::nan(""); },
         RecusaNota::ValorInvalido, u"QtProduto (item 1)"_s},
        {"preço infinito", [inf](NotaFiscal& n) { n.itens[0].preco = inf; },
         RecusaNota::ValorInvalido, u"VlPrVeProduto (item 1)"_s},
        {"quantidade negativa", [](NotaFiscal& n) { n.itens[0].quantidade = -2; },
         RecusaNota::ValorInvalido, u"QtProduto (item 1)"_s},
        {"quantidade × preço acima do maior valor",
         [](NotaFiscal& n) {
             // Either factor is accepted alone, but the product of 1e14 is above the largest
             // amount, so the field reported names both columns.
             n.itens[0].quantidade = 1e7;
             n.itens[0].preco = 1e7;
         },
         RecusaNota::ValorInvalido, u"QtProduto × VlPrVeProduto (item 1)"_s},
        {"alíquota negativa", [](NotaFiscal& n) { n.tributos[0].aliquota = -18; },
         RecusaNota::ValorInvalido, u"VlAliquota (tributo 1)"_s},
        {"base negativa", [](NotaFiscal& n) { n.tributos[0].baseCalculo = -100; },
         RecusaNota::ValorInvalido, u"VlBaseCalculo (tributo 1)"_s},
        {"redução maior que a base",
         [](NotaFiscal& n) {
             // The reduction exceeds the base by 116 cents: 10000 - 10116 = -116, which would
             // leave a negative taxed base.
             n.tributos[0].baseCalculo = 10000;
             n.tributos[0].reducao = 10116;
         },
         RecusaNota::ValorInvalido, u"VlBaseCalculo − VlReduce (tributo 1)"_s},
        {"ano 1", [](NotaFiscal& n) { n.cabecalho.dtEmissao = QDate(1, 1, 1); },
         RecusaNota::DataInvalida, u"DtEmissao"_s},
        {"ano -50", [](NotaFiscal& n) { n.cabecalho.dtEntrada = QDate(-50, 1, 1); },
         RecusaNota::DataInvalida, u"DtEntrada"_s},
        {"ano 9999", [](NotaFiscal& n) { n.cabecalho.dtEmissao = QDate(9999, 12, 31); },
         RecusaNota::DataInvalida, u"DtEmissao"_s},
        {"entrada antes da emissão",
         [](NotaFiscal& n) {
             // Both dates are valid by themselves and one day apart in the wrong order, so the
             // refusal comes from comparing them and is put on the entry date.
             n.cabecalho.dtEmissao = QDate(2024, 3, 5);
             n.cabecalho.dtEntrada = QDate(2024, 3, 4);
         },
         RecusaNota::DataInvalida, u"DtEntrada"_s},
        {"sem data de emissão", [](NotaFiscal& n) { n.cabecalho.dtEmissao = QDate(); },
         RecusaNota::DataInvalida, u"DtEmissao"_s},
        {"sem data de entrada", [](NotaFiscal& n) { n.cabecalho.dtEntrada = QDate(); },
         RecusaNota::DataInvalida, u"DtEntrada"_s},
        {"número de 300 caracteres", [](NotaFiscal& n) { n.cabecalho.nrDoc = QString(300, u'7'); },
         RecusaNota::ValorInvalido, u"NrDoc"_s},
        {"empresa inexistente", [](NotaFiscal& n) { n.cabecalho.empresa = 999; },
         RecusaNota::EmpresaInexistente, u"CodEmpresa"_s},
        {"emitente de outra empresa", [](NotaFiscal& n) { n.cabecalho.emitente = u"ZZ"_s; },
         RecusaNota::PessoaInexistente, u"Emitente"_s},
        {"sem tributos", [](NotaFiscal& n) { n.tributos.clear(); }, RecusaNota::SemTributos,
         u"CdCFOP"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NotaFiscal n = nota();
        c.muda(n);
        const ResultadoNota r = GravaNota(db(), n);
        EXPECT_EQ(r.recusa, c.recusa);
        EXPECT_EQ(r.campo, c.campo);
        // The message names the field as the form shows it, never by its column.
        EXPECT_EQ(ColunasNaMensagem(db(), r.mensagem), QStringList()) << r.mensagem.toStdString();
        // Cuts the position off before looking up the label: "VlAliquota (tributo 1)" becomes
        // "VlAliquota", and the message must hold the form's name for it in any letter case.
        // Refusals for company, person or missing taxes are left out.
        if (c.recusa == RecusaNota::ValorInvalido || c.recusa == RecusaNota::DataInvalida) {
            EXPECT_TRUE(r.mensagem.contains(NomeDoCampo(c.campo.section(u" ("_s, 0, 0)),
                                            Qt::CaseInsensitive))
                << r.mensagem.toStdString();
        }
        // A wrong value, a missing date and a long number name the note (its number cut to
        // the column's width).
        if (c.recusa == RecusaNota::ValorInvalido ||
            std::string_view(c.caso).starts_with("sem data")) {
            // For the number of 300 digits the message must show just the first LarguraNrDoc of
            // them; for shorter numbers left() changes nothing.
            EXPECT_TRUE(r.mensagem.contains(u"da nota "_s + n.cabecalho.nrDoc.left(LarguraNrDoc)))
                << r.mensagem.toStdString();
        }
        // Checked inside the loop, so a row left behind is reported under the case that wrote it.
        EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    }
    // Repeats the reduction case to check the amount in the message: -116 cents must read as
    // -1,16.
    NotaFiscal reduzida = nota();
    reduzida.tributos[0].baseCalculo = 10000;
    reduzida.tributos[0].reducao = 10116;
    EXPECT_TRUE(GravaNota(db(), reduzida).mensagem.contains(u"a base tributada seria -1,16"_s));
    // A CFOP with blanks is trimmed, checked and stored trimmed.
    NotaFiscal n = nota();
    n.tributos[0].cfop = u" 5102 "_s;
    ASSERT_TRUE(GravaNota(db(), n).gravada());
    // Needs no condition, since the notes before this one were all refused and the table holds a
    // single row.
    EXPECT_EQ(valor("SELECT CdCFOP FROM CLFNFItensTrib").toString(), u"5102"_s);
}

// The bodies above are parameterised and run only once instantiated; this line supplies the
// database engines, so each test runs per engine.
INSTANCIA_MOTORES(GravaNota_);

} // namespace
