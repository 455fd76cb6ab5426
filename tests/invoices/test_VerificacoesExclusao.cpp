/*
 * Checks, once per database engine, three things: which CFOP and CST codes are accepted, when a
 * stored note may be deleted, and how the schema update behaves on repeated notes. The deletion
 * tests first store notes through GravaNota, then call ExcluiNota and count the rows left. The
 * migration test takes the schema back by hand, so its steps depend on their order: undo, insert
 * conflicting rows, fail, repair, run again.
 */
#include "ApoioNotas.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "invoices/gravacao/ExcluiNota.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/modelo/VerificacoesNota.h"

using namespace Qt::StringLiterals;

namespace {

class Notas_ : public NotasTeste {};

TEST_P(Notas_, CfopECstPelasTabelas)
{
    // The same code can pass in one direction and fail in the other: "1102" is valid with "E" and
    // refused with "S". An empty direction is refused even with "5102", which passes with "S".
    const struct {
        const char* direcao;
        const char* cfop;
        bool valido;
    } cfops[] = {{"E", "1102", true},  {"S", "1102", false}, {"E", "1100", false},
                 {"E", "1000", false}, {"S", "5102", true},  {"S", "6102", true},
                 {"E", "5102", false}, {"E", "3999", false}, {"S", "0", false},
                 {"", "5102", false},  {"S", "51a2", false}};
    for (const auto& c : cfops)
        EXPECT_EQ(CfopValido(db(), QString::fromLatin1(c.direcao), QString::fromLatin1(c.cfop)),
                  c.valido)
            << c.direcao << " " << c.cfop;
    // The accepted form depends on the tax: "50" is refused for ICMS, while IPI takes both "50"
    // and "050". A blank inside the code is tolerated ("0 20"), and ISSQN accepts an empty one.
    const struct {
        const char* tributo;
        const char* cst;
        bool valido;
    } csts[] = {{"ICMS", "000", true}, {"ICMS", "0 20", true}, {"ICMS", "101", true},
                {"ICMS", "900", true}, {"ICMS", "999", false}, {"ICMS", "50", false},
                {"IPI", "50", true},   {"IPI", "050", true},   {"IPI", "000", true},
                {"IPI", "150", false}, {"IPI", "98", false},   {"ISSQN", "", true}};
    for (const auto& c : csts)
        EXPECT_EQ(CstValido(db(), QString::fromLatin1(c.tributo), QString::fromLatin1(c.cst)),
                  c.valido)
            << c.tributo << " " << c.cst;
}

TEST_P(Notas_, ExclusaoApagaANotaInteiraESoDaEmpresa)
{
    const qint64 entrada = lancamento(QDate(2024, 3, 10), 5, 30, 20);
    NotaFiscal n = nota();
    n.cabecalho.codLancamento = entrada;
    ASSERT_TRUE(GravaNota(db(), n).gravada());
    const qint64 doc = n.cabecalho.cdDoc;

    // The other company's attempt has to come first, while the note still exists; after the real
    // deletion it would prove nothing.
    EXPECT_FALSE(ExcluiNota(db(), OutraEmpresa, doc).excluida);
    EXPECT_EQ(conta("CLFNFItens", "CdDoc = ?", {doc}), 1);

    const ResultadoExclusaoNota r = ExcluiNota(db(), Empresa, doc);
    EXPECT_TRUE(r.excluida);
    for (const char* tabela :
         {"CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib", "LancamentoFrete"})
        EXPECT_EQ(conta(tabela, "CdDoc = ?", {doc}), 0) << tabela;
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {entrada}), 1);
}

TEST_P(Notas_, ExclusaoRecusadaEmExercicioEncerrado)
{
    const qint64 entrada = lancamento(QDate(2023, 5, 10), 5, 30, 20);
    NotaFiscal comLancamento = nota();
    comLancamento.cabecalho.codLancamento = entrada;
    // This note is tied to 2023 by its own dates, the other one by its entry's date; the closed
    // year must stop both deletions.
    NotaFiscal semLancamento = nota(u"200"_s);
    semLancamento.cabecalho.dtEmissao = QDate(2023, 7, 1);
    semLancamento.cabecalho.dtEntrada = QDate(2023, 7, 1);
    ASSERT_TRUE(GravaNota(db(), comLancamento).gravada());
    ASSERT_TRUE(GravaNota(db(), semLancamento).gravada());
    // Closed only after both saves, so that the refusal seen below is the deletion's.
    encerra(2023, true, true);
    for (const NotaFiscal* n : {&comLancamento, &semLancamento}) {
        const ResultadoExclusaoNota r = ExcluiNota(db(), Empresa, n->cabecalho.cdDoc);
        EXPECT_FALSE(r.excluida);
        EXPECT_FALSE(r.recusa.isEmpty());
        EXPECT_EQ(conta("CLFNFItens", "CdDoc = ?", {n->cabecalho.cdDoc}), 1);
    }
}

// The keys' migration over a database whose stored rows break them: undone first, then
// applied again.
TEST_P(Notas_, MigracaoDasChavesParaComNotasRepetidasSemMudarNada)
{
    for (const char* indice :
         {"lancamentofrete_nota", "clfnotasfiscais_empresa_doc",
          "clfnotasfiscais_empresa_lancamento", "clfnfitens_empresa_doc",
          "clfnfitenstrib_empresa_doc", "clfnotasfiscais_chave", "clfnotasfiscais_chave_xml"})
        sql(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(indice)).toUtf8().constData());
    sql("DELETE FROM CGeDominio WHERE CdDominio = 'CSOSN'");
    // With its version row gone, AtualizaEsquema applies 421 again.
    sql("DELETE FROM versoesesquema WHERE versao = 421");
    // The two rows differ only in CdDoc, so they repeat one note key.
    for (int doc : {1, 2})
        sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, EspecieDoc, Serie, NrDoc, "
            "Emitente) VALUES (?, ?, 'E1', '01', '1', '77', 'E1')",
            {doc, Empresa});
    const qint64 entrada = lancamento(QDate(2024, 1, 2), 5, 30, 1);
    sql("UPDATE CLFNotasFiscais SET CodNotaSS_LP = ?", {entrada});
    // Stored without a CdDoc, so a value filled in by the halted run would show in the count
    // below.
    sql("INSERT INTO LancamentoFrete (CodLancamento) VALUES (?)", {entrada});

    try {
        AtualizaEsquema(db());
        FAIL() << "a migração deveria parar";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains(u"CLFNotasFiscais"_s)) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(u"77"_s));
    }
    EXPECT_EQ(conta("CGeDominio", "CdDominio = 'CSOSN'"), 0);
    EXPECT_EQ(conta("LancamentoFrete", "CdDoc IS NULL"), 1);

    // Numbers 77 and 78 no longer clash, so the same update now runs to its end and restores the
    // ten CSOSN rows.
    sql("UPDATE CLFNotasFiscais SET NrDoc = '78' WHERE CdDoc = 2");
    AtualizaEsquema(db());
    EXPECT_EQ(conta("CGeDominio", "CdDominio = 'CSOSN'"), 10);
}

INSTANCIA_MOTORES(Notas_);

} // namespace
