#include "ApoioNotas.h"
#include "core/banco/Conexao.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/RespostasNota.h"
#include "tests/apoio/DoisPCs.h"

#include <chrono>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class GravaGrupo_ : public NotasTeste {
protected:
    // Notes numbered from 1000, each with its entry on the note's date, the first on datas(0).
    void lote(int total, const std::function<QDate(int)>& datas, QList<NotaFiscal>& notas,
              QList<std::optional<Gravacao>>& lancamentos) const
    {
        for (int i = 0; i < total; ++i) {
            NotaFiscal n = nota(QString::number(1000 + i));
            n.cabecalho.dtEmissao = datas(i);
            n.cabecalho.dtEntrada = datas(i);
            notas << n;
            Gravacao g = LancamentoDaNota(n.cabecalho, 20.0, u"5102"_s, u"NF"_s);
            g.lancamento.regime = u"SS"_s;
            lancamentos << g;
        }
    }

    // A batch's entry with a note, as the entry form saves it, under another document number and
    // date.
    static Gravacao doFormulario(Gravacao g, const QString& noDoc, const QDate& data)
    {
        g.lancamento.noDoc = noDoc;
        g.lancamento.lancamento = data;
        g.nota = DadosNota{u"E1"_s, u"C1"_s, u"E1"_s, u"S"_s, data, data, u"01"_s};
        return g;
    }

    // The saved notes' codes, and their entries', go up in the order given (by one when
    // `seguidos`); each names the note given at its place.
    void codigosNaOrdemDada(const QList<NotaFiscal>& notas, const QList<ResultadoNota>& r,
                            bool seguidos = true) const
    {
        qint64 doc = 0, lancamento = 0;
        for (int i = 0; i < r.size(); ++i) {
            if (!r[i].gravada())
                continue;
            if (doc != 0 && seguidos) {
                EXPECT_EQ(r[i].cdDoc, doc + 1) << i;
                EXPECT_EQ(r[i].codLancamento, lancamento + 1) << i;
            } else if (doc != 0) {
                EXPECT_GT(r[i].cdDoc, doc) << i;
                EXPECT_GT(r[i].codLancamento, lancamento) << i;
            }
            doc = r[i].cdDoc;
            lancamento = r[i].codLancamento;
            EXPECT_EQ(valor("SELECT NrDoc FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toString(),
                      notas[i].cabecalho.nrDoc);
            EXPECT_EQ(valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {doc})
                          .toLongLong(),
                      lancamento);
            EXPECT_EQ(
                valor("SELECT lancamento FROM lancamentos WHERE codigo = ?", {lancamento}).toDate(),
                notas[i].cabecalho.dtEmissao)
                << i;
        }
    }

    // `total` notes numbered from 1000, each counting C1 and P1 once, and what `mais` adds.
    void notasComUsos(int total, QList<NotaFiscal>& notas, QList<ContagemUsos>& usos,
                      const std::function<void(int, ContagemUsos&)>& mais = {}) const
    {
        for (int i = 0; i < total; ++i) {
            notas << nota(QString::number(1000 + i));
            ContagemUsos u;
            u.pessoas[u"C1"_s] = 1;
            u.produtos[u"P1"_s] = 1;
            if (mais)
                mais(i, u);
            usos << u;
        }
    }
};

TEST_P(GravaGrupo_, NotaRuimNumGrupoDe50EhRecusadaSozinha)
{
    QList<NotaFiscal> notas;
    QList<ContagemUsos> usos;
    notasComUsos(NotasPorGrupo, notas, usos);
    // The 41st repeats the 11th's key: only the group's own writes can find it.
    notas[40].cabecalho.nrDoc = notas[10].cabecalho.nrDoc;
    const QList<ResultadoNota> r = GravaNotas(db(), notas, usos);
    int gravadas = 0;
    for (const ResultadoNota& x : r)
        gravadas += x.gravada();
    EXPECT_EQ(gravadas, NotasPorGrupo - 1);
    EXPECT_EQ(r[40].recusa, RecusaNota::NotaRepetida);
    EXPECT_TRUE(r[10].gravada());
    EXPECT_EQ(conta("CLFNotasFiscais"), NotasPorGrupo - 1);
    EXPECT_EQ(conta("CLFNFItens"), NotasPorGrupo - 1);
    EXPECT_EQ(conta("CLFNFItensTrib"), NotasPorGrupo - 1);
    EXPECT_EQ(conta("LancamentoFrete"), NotasPorGrupo - 1);
    // Codes are unique and the counters count the saved notes once each.
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT CdDoc) FROM CLFNotasFiscais").toInt(),
              NotasPorGrupo - 1);
    EXPECT_EQ(valor("SELECT NUso FROM CGePessoa WHERE CdPessoa = 'C1'").toInt(),
              -(NotasPorGrupo - 1));
    EXPECT_EQ(valor("SELECT NUso FROM CInProduto WHERE CdProduto = 'P1'").toInt(),
              -(NotasPorGrupo - 1));
}

// Three groups, the second rolled back by a repeated key and written note by note: the counters
// count each saved note once, also when the call names more rows than one statement takes.
TEST_P(GravaGrupo_, ContadoresDeVariosGruposContamCadaNotaGravadaUmaVez)
{
    const int total = 2 * NotasPorGrupo + 10;
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES ('Z1', 'Z', ?, "
        "0)",
        {Empresa});
    QList<NotaFiscal> notas;
    QList<ContagemUsos> usos;
    notasComUsos(total, notas, usos, [](int i, ContagemUsos& u) {
        u.produtos[u"P2"_s] = 2;
        u.produtos[u"Z1"_s] = 1; // after the rows of no product, in the key order
        for (int k = 0; k < 400; ++k)
            u.produtos[u"X%1"_s.arg(i * 400 + k, 5, 10, QLatin1Char('0'))] = 1;
    });
    notas[60].cabecalho.nrDoc = notas[55].cabecalho.nrDoc;
    const QList<ResultadoNota> r = GravaNotas(db(), notas, usos);
    EXPECT_EQ(r[60].recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(conta("CLFNotasFiscais"), total - 1);
    EXPECT_EQ(valor("SELECT NUso FROM CGePessoa WHERE CdPessoa = 'C1'").toInt(), -(total - 1));
    EXPECT_EQ(valor("SELECT NUso FROM CInProduto WHERE CdProduto = 'P1'").toInt(), -(total - 1));
    EXPECT_EQ(valor("SELECT NUso FROM CInProduto WHERE CdProduto = 'P2'").toInt(),
              -2 * (total - 1));
    EXPECT_EQ(valor("SELECT NUso FROM CInProduto WHERE CdProduto = 'Z1'").toInt(), -(total - 1));
}

TEST_P(GravaGrupo_, GrupoRecusaChavesENrXMLJaGravados)
{
    // Stored notes found by the group's read ahead: a number under another key is no repeat.
    QList<NotaFiscal> gravadas{nota(u"200"_s), nota(u"201"_s)};
    gravadas[0].cabecalho.nrXML = u"35240100000000000000550010000002001000002001"_s;
    gravadas[1].cabecalho.nrXML = u"35240100000000000000550010000002011000002011"_s;
    for (const ResultadoNota& x : GravaNotas(db(), gravadas))
        ASSERT_TRUE(x.gravada()) << x.mensagem.toStdString();
    QList<NotaFiscal> notas{nota(u"200"_s), nota(u"300"_s), nota(u"200"_s), nota(u"301"_s)};
    notas[1].cabecalho.nrXML = gravadas[1].cabecalho.nrXML;
    notas[2].cabecalho.serie = u"2"_s;
    notas[3].cabecalho.nrXML = u"35240100000000000000550010000003011000003011"_s;
    const QList<ResultadoNota> r = GravaNotas(db(), notas);
    EXPECT_EQ(r[0].recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(r[1].recusa, RecusaNota::NotaRepetida);
    EXPECT_TRUE(r[2].gravada()) << r[2].mensagem.toStdString();
    EXPECT_TRUE(r[3].gravada()) << r[3].mensagem.toStdString();
    EXPECT_EQ(conta("CLFNotasFiscais"), 4);
}

// The keys are read once for the call: a stored note that the first group renumbers frees its
// old number for a later group, and takes the new one from it.
TEST_P(GravaGrupo_, ChaveMudadaNumGrupoValeParaOsSeguintes)
{
    QList<NotaFiscal> antes{nota(u"500"_s)};
    ASSERT_TRUE(GravaNotas(db(), antes)[0].gravada());
    QList<NotaFiscal> notas{antes[0]};
    notas[0].cabecalho.nrDoc = u"501"_s;
    for (int i = 1; i < NotasPorGrupo + 10; ++i)
        notas << nota(QString::number(600 + i));
    notas << nota(u"500"_s) << nota(u"501"_s);
    const QList<ResultadoNota> r = GravaNotas(db(), notas);
    EXPECT_EQ(r[0].situacao, SituacaoGravacao::Atualizada);
    EXPECT_TRUE(r[NotasPorGrupo + 10].gravada()) << r[NotasPorGrupo + 10].mensagem.toStdString();
    EXPECT_EQ(r[NotasPorGrupo + 11].recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(conta("CLFNotasFiscais"), NotasPorGrupo + 11);
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = '501' AND CdDoc = ?", {antes[0].cabecalho.cdDoc}),
              1);
}

TEST_P(GravaGrupo_, GrupoGravaAsMesmasLinhasQueANotaSozinha)
{
    QList<NotaFiscal> grupo{nota(u"1"_s), nota(u"2"_s)};
    grupo[1].tributos[0].outros = {{u"orig"_s, u"0"_s}};
    GravaNotas(db(), grupo);
    const QStringList doGrupo = linhasDaNota(grupo[1].cabecalho.cdDoc);
    sql("DELETE FROM CLFNotasFiscais");
    sql("DELETE FROM CLFNFItens");
    sql("DELETE FROM CLFNFItensTrib");
    sql("DELETE FROM LancamentoFrete");
    NotaFiscal so = nota(u"2"_s);
    so.cabecalho.cdDoc = grupo[1].cabecalho.cdDoc;
    so.tributos[0].outros = grupo[1].tributos[0].outros;
    ASSERT_TRUE(GravaNota(db(), so).gravada());
    EXPECT_EQ(linhasDaNota(so.cabecalho.cdDoc), doGrupo);
}

// The import's shape: each note with its entry, in a caller's transaction. A key repeated inside
// the group is refused alone with its entry; the others keep their entries, linked both ways.
TEST_P(GravaGrupo_, NotasComLancamentosNaTransacaoDeQuemChama)
{
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    for (int i = 0; i < 4; ++i) {
        notas << nota(QString::number(200 + i));
        Gravacao g;
        g.lancamento.empresa = Empresa;
        g.lancamento.regime = u"SS"_s;
        g.lancamento.debito = 5;
        g.lancamento.credito = 30;
        g.lancamento.lancamento = QDate(2024, 3, 10);
        g.lancamento.valor = 20.0;
        g.lancamento.noDoc = QString::number(200 + i);
        g.lancamento.cfop = u"5102"_s;
        g.contasUsadas = {5, 30};
        lancamentos << g;
    }
    notas << nota(u"300"_s); // without an entry
    lancamentos << std::nullopt;
    notas[3].cabecalho.nrDoc = notas[1].cabecalho.nrDoc;
    QList<ResultadoNota> r;
    {
        Transacao t(db());
        r = GravaNotas(db(), notas, {}, lancamentos);
        t.confirma();
    }
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[3].recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(r[3].mensagem, MensagemNotaRepetida());
    for (int i : {0, 1, 2}) {
        ASSERT_TRUE(r[i].gravada()) << i;
        EXPECT_GT(r[i].codLancamento, 0);
        EXPECT_EQ(valor("SELECT no_doc FROM lancamentos WHERE codigo = ?", {r[i].codLancamento})
                      .toString(),
                  notas[i].cabecalho.nrDoc);
        EXPECT_EQ(valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r[i].cdDoc})
                      .toLongLong(),
                  r[i].codLancamento);
        EXPECT_EQ(
            valor("SELECT CfopSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r[i].cdDoc}).toString(),
            u"5102"_s);
        EXPECT_EQ(conta("LancamentoFrete", "CdDoc = ? AND CodLancamento = ?",
                        {r[i].cdDoc, r[i].codLancamento}),
                  1);
    }
    EXPECT_TRUE(r[4].gravada());
    EXPECT_EQ(r[4].codLancamento, -1);
    EXPECT_EQ(conta("lancamentos"), 3) << "the refused note's entry went with it";
    EXPECT_EQ(conta("CLFNotasFiscais"), 4);
    EXPECT_EQ(valor("SELECT NUso FROM planoLPSS WHERE codigo = 30").toInt(), -3);
}

// The server's connection cut while the third group is written (its backend ended by a
// trigger at that note's insert): the call is one transaction, so the two groups written before
// are not kept either, as the message says, and the call repeated saves every note.
TEST_P(GravaGrupo_, ConexaoCortadaNoTerceiroGrupoNaoDeixaNadaGravado)
{
    if (MotorDe(db()) != Motor::PostgreSQL)
        GTEST_SKIP() << "only a server's connection can be cut";
    sql("CREATE FUNCTION corta_conexao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM "
        "pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$");
    sql("CREATE TRIGGER corta_conexao AFTER INSERT ON CLFNotasFiscais FOR EACH ROW WHEN "
        "(NEW.NrDoc = '1120') EXECUTE FUNCTION corta_conexao()");
    const int total = 2 * NotasPorGrupo + 30;
    QList<NotaFiscal> notas;
    for (int i = 0; i < total; ++i)
        notas << nota(QString::number(1000 + i));
    notas[5].cabecalho.dtEntrada = QDate(); // refused by the checks, in the first group
    const QList<NotaFiscal> geradas = notas;
    try {
        GravaNotas(db(), notas);
        FAIL() << "the cut was not reported";
    } catch (const ErroConexaoPerdida& e) {
        EXPECT_TRUE(e.descricao().contains(u"Nada desta operação foi gravado"_s))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    EXPECT_EQ(conta("CLFNFItens"), 0);
    sql("DROP TRIGGER corta_conexao ON CLFNotasFiscais");
    notas = geradas;
    const QList<ResultadoNota> r = GravaNotas(db(), notas);
    EXPECT_EQ(r[5].recusa, RecusaNota::DataInvalida);
    EXPECT_EQ(conta("CLFNotasFiscais"), total - 1);
}

// Dates running backwards through a call of several groups: the codes of the notes and of their
// entries still follow the order given, one by one; a refused note takes none, and of two notes
// of one key the first given is kept though the later one's date comes first.
TEST_P(GravaGrupo_, CodigosSeguemAOrdemDadaComAsDatasAoContrario)
{
    const int total = 2 * NotasPorGrupo + 10;
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    lote(
        total, [](int i) { return QDate(2024, 12, 31).addDays(-i); }, notas, lancamentos);
    notas[7].cabecalho.dtEntrada = QDate();
    notas[total - 1].cabecalho.nrDoc = notas[20].cabecalho.nrDoc;
    const QList<ResultadoNota> r = GravaNotas(db(), notas, {}, lancamentos);
    ASSERT_EQ(r.size(), total);
    EXPECT_EQ(r[7].recusa, RecusaNota::DataInvalida);
    EXPECT_EQ(r[total - 1].recusa, RecusaNota::NotaRepetida);
    EXPECT_EQ(r[total - 1].mensagem, MensagemNotaRepetida());
    for (int i : {7, total - 1}) {
        EXPECT_EQ(r[i].cdDoc, 0) << i;
        EXPECT_EQ(r[i].codLancamento, -1) << i;
        EXPECT_EQ(notas[i].cabecalho.cdDoc, 0) << i;
    }
    EXPECT_TRUE(r[20].gravada());
    codigosNaOrdemDada(notas, r);
    EXPECT_EQ(conta("CLFNotasFiscais"), total - 2);
    EXPECT_EQ(conta("lancamentos"), total - 2);
    EXPECT_EQ(conta("CLFNFItens"), total - 2);
    // The engine numbers the next entry after the codes the call took.
    EXPECT_EQ(GravaLancamento(db(), *lancamentos[0]).codigo, r[total - 2].codLancamento + 1);
}

// A block large enough to be checked and built on several threads, with refusals of every stage
// among its notes (data, company's persons, further columns' kinds, direction, codes) and rows
// of two lists of columns alternating, then a block with a repeated key that only the database
// finds (written again in groups, that one note by note): each note's result and the stored
// rows are those of saving the notes one by one.
TEST_P(GravaGrupo_, BlocoEmVariosFiosDaOQueANotaANotaDa)
{
    const int total = NotasPorBloco + 2 * NotasPorGrupo;
    QList<NotaFiscal> dados;
    for (int i = 0; i < total; ++i) {
        NotaFiscal n = nota(QString::number(1000 + i));
        if (i % 3 == 0)
            n.tributos[0].outros.insert(u"orig"_s, u"0"_s);
        dados << n;
    }
    dados[137].itens[0].quantidade = 1e20;
    dados[420].cabecalho.destinatario = u"X9"_s;
    dados[421].cabecalho.indicadorES = QString();
    dados[560].tributos[0].outros.insert(u"pCofins"_s, u"abc"_s);
    // Typed numbers of further columns past their ranges, which only the rows' writer checks.
    dados[300].tributos[0].outros.insert(u"pCofins"_s, 1e300);
    dados[700].tributos[0].outros.insert(u"vBCST"_s, -5.0);
    dados[610].tributos[0].cfop = u"0000"_s;
    dados[1077].cabecalho.nrDoc = dados[20].cabecalho.nrDoc;
    QList<NotaFiscal> notas = dados;
    const QList<ResultadoNota> r = GravaNotas(db(), notas);
    // Each list of columns' rows were written in the notes' order.
    const QString ordem = MotorDe(db()) == Motor::SQLite ? u"rowid"_s : u"ctid"_s;
    for (const QString& onde : {u"orig IS NULL"_s, u"orig IS NOT NULL"_s}) {
        QSqlQuery q = ExecutaSQL(
            db(), u"SELECT CdDoc FROM CLFNFItensTrib WHERE %1 ORDER BY %2"_s.arg(onde, ordem));
        qint64 antes = 0;
        while (q.next()) {
            EXPECT_GT(q.value(0).toLongLong(), antes) << onde.toStdString();
            antes = q.value(0).toLongLong();
        }
    }
    QList<QStringList> linhas;
    for (const ResultadoNota& x : r)
        linhas << (x.gravada() ? linhasDaNota(x.cdDoc) : QStringList());
    sql("DELETE FROM CLFNotasFiscais");
    sql("DELETE FROM CLFNFItens");
    sql("DELETE FROM CLFNFItensTrib");
    sql("DELETE FROM LancamentoFrete");
    int recusadas = 0;
    for (int i = 0; i < total; ++i) {
        NotaFiscal n = dados[i];
        const ResultadoNota so = GravaNota(db(), n);
        recusadas += !so.gravada();
        EXPECT_EQ(r[i].situacao, so.situacao) << i;
        EXPECT_EQ(r[i].recusa, so.recusa) << i;
        EXPECT_EQ(r[i].mensagem, so.mensagem) << i;
        EXPECT_EQ(r[i].campo, so.campo) << i;
        EXPECT_EQ(r[i].cdDoc, so.cdDoc) << i;
        if (so.gravada()) {
            EXPECT_EQ(linhas[i], linhasDaNota(so.cdDoc)) << i;
        }
    }
    EXPECT_EQ(recusadas, 8);
    EXPECT_EQ(r[300].recusa, RecusaNota::ValorInvalido);
    EXPECT_EQ(r[700].recusa, RecusaNota::ValorInvalido);
    EXPECT_EQ(r[1077].recusa, RecusaNota::NotaRepetida);
}

// An item's ICMS and IPI rows sharing one list of further columns, as the import builds them,
// in a block built on several threads: each row stores its own list's values, whether it still
// shares the list or was given its own after (a value changed in either row), and a number past
// its column's range or a text that is no number is refused wherever it lies, as when the notes
// are saved one by one.
TEST_P(GravaGrupo_, TributosDeUmItemComAsMesmasColunasAMaisGravamCadaUmAsSuas)
{
    const int total = NotasPorBloco + NotasPorGrupo;
    QList<NotaFiscal> dados;
    for (int i = 0; i < total; ++i) {
        NotaFiscal n = nota(QString::number(1000 + i));
        n.tributos[0].outros = {{u"orig"_s, u"0"_s},
                                {u"pCofins"_s, 7.6},
                                {u"vBCST"_s, 12.5 + i},
                                {u"infAdProd"_s, u"lote %1"_s.arg(i)}};
        TributoItem ipi = n.tributos[0];
        ipi.tributo = u"IPI"_s;
        ipi.cst = u"050"_s;
        ipi.valor = 500;
        n.tributos << ipi;
        if (i % 5 == 1)
            n.tributos[1].outros.insert(u"orig"_s, u"2"_s);
        if (i % 5 == 2)
            n.tributos[0].outros.insert(u"vBCST"_s, 0.0);
        dados << n;
    }
    // Past the range in the list both rows share, in the second row's own, in the first's.
    dados[300].tributos[0].outros.insert(u"vBCST"_s, -5.0);
    dados[300].tributos[1].outros = dados[300].tributos[0].outros;
    dados[501].tributos[1].outros.insert(u"pCofins"_s, 1e300);
    dados[702].tributos[0].outros.insert(u"vBCST"_s, -1.0);
    // A text that is no number in the second row's own list, past the first's checked list.
    dados[803].tributos[1].outros.insert(u"pCofins"_s, u"abc"_s);
    QList<NotaFiscal> notas = dados;
    const QList<ResultadoNota> r = GravaNotas(db(), notas);
    QList<QStringList> linhas;
    for (const ResultadoNota& x : r)
        linhas << (x.gravada() ? linhasDaNota(x.cdDoc) : QStringList());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNFItensTrib WHERE orig = '2'").toInt(), total / 5 - 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNFItensTrib WHERE vBCST = 0").toInt(), total / 5 - 1);
    for (const char* apaga : {"DELETE FROM CLFNotasFiscais", "DELETE FROM CLFNFItens",
                              "DELETE FROM CLFNFItensTrib", "DELETE FROM LancamentoFrete"})
        sql(apaga);
    for (int i = 0; i < total; ++i) {
        NotaFiscal n = dados[i];
        const ResultadoNota so = GravaNota(db(), n);
        EXPECT_EQ(r[i].recusa, so.recusa) << i;
        EXPECT_EQ(r[i].mensagem, so.mensagem) << i;
        EXPECT_EQ(r[i].cdDoc, so.cdDoc) << i;
        if (so.gravada()) {
            EXPECT_EQ(linhas[i], linhasDaNota(so.cdDoc)) << i;
        }
    }
    for (int i : {300, 501, 702}) {
        EXPECT_EQ(r[i].recusa, RecusaNota::ValorInvalido) << i;
        EXPECT_TRUE(r[i].mensagem.contains(u"aceito de"_s)) << r[i].mensagem.toStdString();
    }
    EXPECT_EQ(r[803].recusa, RecusaNota::ValorInvalido);
    EXPECT_EQ(r[803].campo, u"pCofins (tributo 2)"_s);
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const ResultadoNota& x) { return x.gravada(); }),
              total - 4);
}

// An entry into a closed year fails its group inside the database: the group is written again
// note by note, that note is refused with nothing of it left, and the others are saved whole,
// their codes in the order given.
TEST_P(GravaGrupo_, EntradaEmAnoEncerradoRecusaSoASuaNotaDoGrupo)
{
    encerra(2023, true, true);
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    lote(
        6, [](int i) { return i == 3 ? QDate(2023, 12, 20) : QDate(2024, 3, 10 + i); }, notas,
        lancamentos);
    const QList<ResultadoNota> r = GravaNotas(db(), notas, {}, lancamentos);
    ASSERT_FALSE(r[3].gravada());
    EXPECT_TRUE(r[3].mensagem.contains(u"período já encerrado"_s)) << r[3].mensagem.toStdString();
    EXPECT_EQ(r[3].cdDoc, 0);
    EXPECT_EQ(notas[3].cabecalho.cdDoc, 0);
    EXPECT_EQ(notas[3].cabecalho.codLancamento, -1);
    codigosNaOrdemDada(notas, r, false);
    for (const char* tabela :
         {"CLFNotasFiscais", "lancamentos", "CLFNFItens", "CLFNFItensTrib", "LancamentoFrete"})
        EXPECT_EQ(conta(tabela), 5) << tabela;
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = '1003'"), 0);
    EXPECT_EQ(valor("SELECT NUso FROM CGePessoa WHERE CdPessoa = 'C1'").toInt(), 0);
}

// Two PCs save the same batch over two years, each in a transaction of its own, while a third
// saves entries with notes from the entry form in those years: each note is stored once, by
// one of them, with its codes in that PC's order, and no PC meets an error (a lock taken in
// another order than the entry form's would end one of them).
TEST_P(GravaGrupo_, DoisPCsGravamOMesmoLoteAoMesmoTempo)
{
    const int total = NotasPorGrupo + 20;
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    lote(
        total, [](int i) { return QDate(2023, 11, 1).addDays(i * 37 % 120); }, notas, lancamentos);
    QList<ResultadoNota> resultados[2];
    QList<NotaFiscal> gravadas[2];
    const QStringList erros = EmThreadsAoMesmoTempo(*banco, 3, 1, [&](QSqlDatabase c, int pc, int) {
        if (pc == 2) {
            for (int k = 0; k < 10; ++k) {
                GravaLancamento(c, doFormulario(*lancamentos[k], QString::number(9000 + k),
                                                QDate(2023 + k % 2, 12, 20)));
            }
            return;
        }
        gravadas[pc] = notas;
        Transacao t(c);
        resultados[pc] = GravaNotas(c, gravadas[pc], {}, lancamentos);
        t.confirma();
    });
    ASSERT_EQ(erros, QStringList());
    for (int i = 0; i < total; ++i)
        EXPECT_EQ(int(resultados[0][i].gravada()) + int(resultados[1][i].gravada()), 1) << i;
    for (int pc : {0, 1}) {
        SCOPED_TRACE(pc);
        codigosNaOrdemDada(gravadas[pc], resultados[pc], false);
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), total + 10);
    EXPECT_EQ(conta("lancamentos"), total + 10);
    EXPECT_EQ(conta("CLFNFItens"), total);
}

// A call whose second group enters a further year, while another PC saves an entry of that
// year from the entry form: the call locks every year it enters before it takes the notes'
// table, as the entry form does, so the other PC waits for it instead of the two waiting on
// each other (the server would end one of them and its notes would be refused).
TEST_P(GravaGrupo_, SegundoGrupoNoutroAnoNaoTravaComOFormularioDeOutroPC)
{
    if (MotorDe(db()) != Motor::PostgreSQL)
        GTEST_SKIP() << "only a server's sessions wait for each other's locks";
    // The first group's last note holds the call inside it, the notes' table locked.
    sql("CREATE FUNCTION segura_grupo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM "
        "pg_sleep(2); RETURN NEW; END $$");
    sql("CREATE TRIGGER segura_grupo AFTER INSERT ON CLFNotasFiscais FOR EACH ROW WHEN "
        "(NEW.NrDoc = '1049') EXECUTE FUNCTION segura_grupo()");
    const int total = NotasPorGrupo + 10;
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    lote(
        total,
        [](int i) { return i < NotasPorGrupo ? QDate(2024, 12, 1 + i % 28) : QDate(2025, 1, 10); },
        notas, lancamentos);
    QList<ResultadoNota> r;
    const QStringList erros = EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase c, int pc, int) {
        if (pc == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            GravaLancamento(c, doFormulario(*lancamentos[0], u"9000"_s, QDate(2025, 1, 20)));
            return;
        }
        Transacao t(c);
        r = GravaNotas(c, notas, {}, lancamentos);
        t.confirma();
    });
    ASSERT_EQ(erros, QStringList());
    for (int i = 0; i < total; ++i)
        EXPECT_TRUE(r[i].gravada()) << i << ": " << r[i].mensagem.toStdString();
    EXPECT_EQ(conta("CLFNotasFiscais"), total + 1);
    EXPECT_EQ(conta("lancamentos"), total + 1);
}

// With statistics taken while the notes table held one company's notes, the save's lookup of a
// stored number or access key of another company (one the planner takes for empty) goes through
// an index of the company and the value (on PostgreSQL one of the key's expression indexes), not
// through one led by the company alone, which would walk all of that company's notes per value.
TEST_P(GravaGrupo_, ChaveDeEmpresaNovaLidaPeloIndiceDaChaveComEstatisticasAntigas)
{
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    lote(
        300, [](int i) { return QDate(2024, 1, 1).addDays(i); }, notas, lancamentos);
    for (int i = 0; i < notas.size(); ++i)
        notas[i].cabecalho.nrXML = QString::number(i).rightJustified(44, u'0');
    const QList<ResultadoNota> r = GravaNotas(db(), notas, {}, lancamentos);
    ASSERT_TRUE(r.last().gravada()) << r.last().mensagem.toStdString();
    sql("ANALYZE");
    const bool pg = MotorDe(db()) == Motor::PostgreSQL;
    for (const auto& [coluna, indice, condicao] :
         {std::tuple{u"NrDoc"_s, u"clfnotasfiscais_empresa_numero_texto"_s, QString()},
          std::tuple{u"NrXML"_s, u"clfnotasfiscais_empresa_xml_texto"_s, u"NrXML <> '' AND "_s}}) {
        // PostgreSQL prepares no EXPLAIN: its one value goes in as a literal.
        QVariantList parametros;
        const QString procura =
            CondicaoValorDaEmpresa(db(), coluna, OutraEmpresa, u"1010"_s, parametros,
                                   pg ? u"'%1/1010'"_s.arg(OutraEmpresa) : u"?"_s);
        if (pg)
            parametros.clear();
        QSqlQuery q =
            ExecutaSQL(db(),
                       (pg ? u"EXPLAIN "_s : u"EXPLAIN QUERY PLAN "_s) +
                           u"SELECT CdDoc FROM CLFNotasFiscais WHERE "_s + condicao + procura,
                       parametros);
        QString plano;
        while (q.next())
            plano += q.value(pg ? 0 : 3).toString() + u'\n';
        EXPECT_TRUE(pg ? plano.contains(indice) : plano.contains(u"(CodEmpresa=? AND "_s + coluna))
            << plano.toStdString();
    }
}

INSTANCIA_MOTORES(GravaGrupo_);

} // namespace
