#include "ApoioLancamentos.h"
#include "core/banco/ErroBanco.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Gravacao.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/apoio/EmpresaPerdida.h"

#include <QSet>
#include <mutex>
#include <semaphore>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class Gravacao_ : public LancamentosTeste {
protected:
    Gravacao gravacao(int debito = 5, int credito = 30) const
    {
        return VendaComNota(Empresa, debito, credito);
    }
};

TEST_P(Gravacao_, EntradaNotaContadorEParcelasNumaSoGravacao)
{
    Gravacao g = gravacao();
    g.parcelas = {{1, 2, u"00"_s, {}, u"A1"_s, 100, QDate(2024, 4, 10), 40, u"S"_s},
                  {2, 2, u"00"_s, {}, u"A2"_s, 100, QDate(2024, 5, 10), 60, u"S"_s}};
    const LancamentoGravado r = GravaLancamento(db(), g);
    EXPECT_EQ(
        valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r.cdDoc}).toLongLong(),
        r.codigo);
    EXPECT_EQ(valor("SELECT EspecieDoc || '|' || IndicadorES || '|' || SituacaoNota || '|' || "
                    "COALESCE(RespFrete, '') FROM CLFNotasFiscais WHERE CdDoc = ?",
                    {r.cdDoc})
                  .toString(),
              u"55|S|Ativa|"_s);
    EXPECT_EQ(valor("SELECT NUso FROM planoLPSS WHERE codigo = 30").toInt(), -1);
    EXPECT_EQ(conta("LancamentosParcelas", "CodLancamento = ?", {r.codigo}), 2);
}

// A batch mixing both books and two years: each save gets its own code (its row, its note, its
// counter), in order; one save in a closed year refuses the whole batch with that year's message.
TEST_P(Gravacao_, LoteGravaCadaLancamentoComSeuCodigoEUmAnoFechadoRecusaOLote)
{
    QList<Gravacao> gs;
    for (int i = 0; i < 5; ++i) {
        Gravacao g = gravacao();
        g.lancamento.regime = i % 2 ? u"LP"_s : u"SS"_s;
        g.lancamento.lancamento = QDate(i < 3 ? 2024 : 2023, 3, 10 + i);
        g.lancamento.noDoc = QString::number(500 + i);
        g.lancamento.valor = 10.0 + i;
        g.nota->dtEmissao = g.lancamento.lancamento;
        gs << g;
    }
    QList<const Gravacao*> ponteiros;
    for (const Gravacao& g : gs)
        ponteiros << &g;
    const QList<LancamentoGravado> r = GravaLancamentos(db(), ponteiros);
    ASSERT_EQ(r.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(valor("SELECT no_doc || '|' || CAST(valor AS INTEGER) || '|' || "
                        "CASE WHEN LP THEN 'LP' ELSE 'SS' END FROM lancamentos WHERE codigo = ?",
                        {r[i].codigo})
                      .toString(),
                  u"%1|%2|%3"_s.arg(500 + i).arg(10 + i).arg(gs[i].lancamento.regime));
        EXPECT_EQ(valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r[i].cdDoc})
                      .toLongLong(),
                  r[i].codigo);
    }
    EXPECT_EQ(valor("SELECT NUso FROM planoLPSS WHERE codigo = 30").toInt(), -5);

    sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, TRUE)",
        {Empresa, QDate(2023, 12, 31)});
    for (Gravacao& g : gs)
        g.nota.reset();
    try {
        GravaLancamentos(db(), ponteiros);
        FAIL() << "a save in the closed year was accepted";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.descricao(), MensagemExercicio({SituacaoExercicio::Encerrado, 0}));
    }
    EXPECT_EQ(conta("lancamentos"), 5);
}

TEST_P(Gravacao_, NotaApontaParaOProprioLancamentoMesmoComOutroMaisNovo)
{
    // Another PC's entry with a higher code does not capture the note.
    const qint64 outro = lancamento(QDate(2024, 1, 1), 5, 30, 1, OutraEmpresa);
    sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP) VALUES (7, ?, ?)",
        {OutraEmpresa, outro});
    const LancamentoGravado r = GravaLancamento(db(), gravacao());
    EXPECT_EQ(r.cdDoc, 8);
    EXPECT_GT(r.codigo, outro);
    EXPECT_EQ(valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = 8").toLongLong(),
              r.codigo);
}

TEST_P(Gravacao_, ContaApagadaDesfazTudo)
{
    Gravacao g = gravacao(5, 999);
    g.contasUsadas = {999};
    g.parcelas = {{1, 1, u"00"_s, {}, u"A"_s, 100, QDate(2024, 4, 10), 100, u"S"_s}};
    EXPECT_THROW(GravaLancamento(db(), g), ErroBanco);
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    EXPECT_EQ(conta("LancamentosParcelas"), 0);
}

TEST_P(Gravacao_, SubstituicaoQueFalhaDepoisDaInclusaoDeixaOAntigoIntacto)
{
    const qint64 antigo = lancamento(QDate(2024, 1, 5), 5, 30, 10);
    sql("INSERT INTO LancamentosParcelas (CodLancamento, NParcela, ValorParcela) VALUES (?, 1, 10)",
        {antigo});
    Gravacao g = gravacao(5, 999);
    g.lancamento.regime = u"LP"_s;
    g.contasUsadas = {999};
    g.codigoAntigo = antigo;
    EXPECT_THROW(GravaLancamento(db(), g), ErroBanco);
    EXPECT_EQ(conta("lancamentos"), 1);
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {antigo}), 1);
    EXPECT_EQ(conta("LancamentosParcelas", "CodLancamento = ?", {antigo}), 1);
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
}

TEST_P(Gravacao_, SubstituicaoLevaParcelasEFreteEApagaOAntigo)
{
    const qint64 antigo = lancamento(QDate(2024, 3, 1), 5, 30, 100);
    sql("INSERT INTO LancamentosParcelas (CodLancamento, NParcela) VALUES (?, 1)", {antigo});
    sql("INSERT INTO LancamentoFrete (CodLancamento) VALUES (?)", {antigo});
    Gravacao g = gravacao();
    g.codigoAntigo = antigo;
    const LancamentoGravado r = GravaLancamento(db(), g);
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {antigo}), 0);
    EXPECT_EQ(conta("LancamentosParcelas", "CodLancamento = ?", {r.codigo}), 1);
    EXPECT_EQ(conta("LancamentoFrete", "CodLancamento = ?", {r.codigo}), 1);

    // A save that records its own instalments replaces the old ones.
    Gravacao g2 = gravacao();
    g2.codigoAntigo = r.codigo;
    g2.parcelas = {{1, 1, u"01"_s, {}, u"X"_s, 100, QDate(2024, 4, 1), 100, u"S"_s}};
    const LancamentoGravado r2 = GravaLancamento(db(), g2);
    EXPECT_EQ(conta("LancamentosParcelas"), 1);
    EXPECT_EQ(valor("SELECT IndicadorCredito FROM LancamentosParcelas WHERE CodLancamento = ?",
                    {r2.codigo})
                  .toString(),
              u"01"_s);
}

TEST_P(Gravacao_, ExclusaoLevaNotaItensImpostosFreteEParcelasSoDaEmpresa)
{
    const LancamentoGravado r = GravaLancamento(db(), gravacao());
    for (const char* t : {"CLFNFItens", "CLFNFItensTrib"})
        sql(QStringLiteral("INSERT INTO %1 (CdDoc, CodEmpresa) VALUES (?, ?)")
                .arg(QLatin1String(t))
                .toUtf8()
                .constData(),
            {r.cdDoc, Empresa});
    sql("INSERT INTO LancamentoFrete (CodLancamento) VALUES (?)", {r.codigo});
    sql("INSERT INTO LancamentosParcelas (CodLancamento) VALUES (?)", {r.codigo});

    EXPECT_FALSE(ExcluiLancamento(db(), OutraEmpresa, r.codigo));
    EXPECT_EQ(conta("lancamentos"), 1);

    EXPECT_TRUE(ExcluiLancamento(db(), Empresa, r.codigo));
    for (const char* t : {"lancamentos", "CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib",
                          "LancamentoFrete", "LancamentosParcelas"})
        EXPECT_EQ(conta(t), 0) << t;
}

TEST_P(Gravacao_, DocumentoRepetidoContadoSoNosLivrosDoPrograma)
{
    GravaLancamento(db(), gravacao());
    EXPECT_EQ(ContaDocumentos(db(), Empresa, u"SS"_s, u"123"_s), 1);
    // The same note again is refused whole; an entry of that number without a note is kept.
    try {
        GravaLancamento(db(), gravacao());
        ADD_FAILURE() << "a mesma nota foi gravada duas vezes";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.descricao(), u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s);
    }
    EXPECT_EQ(ContaDocumentos(db(), Empresa, u"SS"_s, u"123"_s), 1);
    Gravacao semNota = gravacao();
    semNota.nota.reset();
    GravaLancamento(db(), semNota);
    EXPECT_EQ(ContaDocumentos(db(), Empresa, u"SS"_s, u"123"_s), 2);
    EXPECT_EQ(ContaDocumentos(db(), Empresa, u"LP"_s, u"123"_s), 0);
    EXPECT_EQ(ContaDocumentos(db(), Empresa, u"SS"_s, QString()), 0);
}

// Two PCs save entries with notes at the same moment: every note gets its own code, tied to its
// entry, and none is lost.
TEST_P(Gravacao_, DuasConexoesGravamAoMesmoTempoSemRepetirNota)
{
    constexpr int Rodadas = 8;
    std::mutex guarda;
    QList<qint64> docs;
    ThreadsDosPCs threads;
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, Rodadas, [&](QSqlDatabase db, int pc, int rodada) {
            threads.anota(std::this_thread::get_id());
            Gravacao g = gravacao();
            // Each round a note of its own: the note key refuses the same document twice.
            g.lancamento.noDoc = QString::number(200 + rodada);
            if (pc == 1)
                g.lancamento.empresa = OutraEmpresa;
            const qint64 doc = GravaLancamento(db, g).cdDoc;
            const std::lock_guard trava(guarda);
            docs << doc;
        });
    ASSERT_EQ(erros, QStringList());
    EXPECT_EQ(QSet<qint64>(docs.begin(), docs.end()).size(), 2 * Rodadas);
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    EXPECT_EQ(conta("CLFNotasFiscais n JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP AND "
                    "l.codempresa = n.CodEmpresa"),
              2 * Rodadas);
}

TEST(CodigoFilial, SoOsDigitosAntesDoParentese)
{
    EXPECT_EQ(CodigoFilial(u"12.345.678/0001-90 (matriz)"_s), u"12345678000190"_s);
    EXPECT_EQ(CodigoFilial(u"123/4567890 (filial)"_s), u"1234567890"_s);
    EXPECT_EQ(CodigoFilial(QString()), QString());
}

// This program holds its company and loses it (its row gone, on PostgreSQL the connections that
// hold it too) while PC2 takes it on its own connection: this program's save writes nothing while PC2
// holds it, naming PC2, and once the company is free again the save takes it back for this
// program and is written.
TEST_P(Gravacao_, EmpresaPerdidaNaoRecebeLancamentoAteSerRetomada)
{
    ASSERT_EQ(OcupaEmpresaRede(db(), Empresa, NomeComputador(), u"SS"_s), OcupacaoEmpresa::Tomada);
    PerdeEmpresa(*banco, Empresa);
    {
        const OutroPCSegura pc2(*banco, Empresa, u"PC2"_s);
        ASSERT_TRUE(pc2.tomada());
        try {
            GravaLancamento(db(), gravacao());
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().contains(u"está aberta no computador PC2"_s))
                << e.descricao().toStdString();
        }
        EXPECT_EQ(conta("lancamentos"), 0);
    }
    GravaLancamento(db(), gravacao());
    EXPECT_EQ(conta("lancamentos"), 1);
    EXPECT_EQ(
        valor("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ?", {Empresa}).toString(),
        NomeComputador());
    LiberaEmpresaRede(db(), Empresa, NomeComputador());
}

INSTANCIA_MOTORES(Gravacao_);

} // namespace
