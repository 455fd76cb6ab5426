#include "ApoioSpedFiscal.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/LeNota.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class DocumentosSpedTeste : public NotasSpedTeste {
protected:
    // A note of three items, two of one product, each with its ICMS row.
    static NotaFiscal NotaDeTresItens(const QString& numero, const QDate& emissao)
    {
        NotaFiscal n = Nota(numero, emissao);
        Item(n, u"P1"_s, 2, 10);
        Item(n, u"P2"_s, 1, 50);
        Item(n, u"P1"_s, 3, 10);
        Tributo(n, u"P1"_s, u"ICMS"_s, 2000, 200);
        Tributo(n, u"P2"_s, u"ICMS"_s, 5000, 500);
        Tributo(n, u"P1"_s, u"ICMS"_s, 3000, 300);
        return n;
    }
};

// Two items of one product each keep their own tax rows; the instalments, the freight row and
// the journal entry come with their note; other companies' and periods' notes stay out.
TEST_P(DocumentosSpedTeste, CadaNotaDoPeriodoComSeusItensTributosParcelasEFretes)
{
    NotaFiscal a = NotaDeTresItens(u"10"_s, {2024, 3, 5});
    Tributo(a, u"P1"_s, u"IPI"_s, 3000, 150);
    a.transporte.tipoFrete = u"1"_s;
    a.transporte.placa = u"ABC-1234"_s;
    const qint64 cdA = grava(a, 130);
    parcelas(cdA, u"00"_s, {65, 65});

    NotaFiscal b = Nota(u"11"_s, {2024, 3, 31});
    Item(b, u"P2"_s, 1, 5);
    Tributo(b, u"P2"_s, u"ISSQN"_s, 500, 25);
    const qint64 cdB = grava(b);
    sql("UPDATE LancamentoFrete SET TipoFrete = NULL WHERE CdDoc = ?", {cdB});

    NotaFiscal fora = Nota(u"12"_s, {2024, 4, 1});
    Item(fora, u"P1"_s, 1, 1);
    Tributo(fora, u"P1"_s, u"ICMS"_s, 100, 10);
    grava(fora);
    pessoa("E2", "ESTA", "11222333000181", "0", "SC", OutraEmpresa);
    pessoa("F2", "FORN", "11222333000144", "0", "SC", OutraEmpresa);
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, NUso) VALUES "
        "('P9', 'DE OUTRA', 'KG', ?, 0)",
        {OutraEmpresa});
    NotaFiscal outra = Nota(u"13"_s, {2024, 3, 6}, OutraEmpresa);
    outra.cabecalho.estabelecimento = outra.cabecalho.destinatario = u"E2"_s;
    outra.cabecalho.emitente = u"F2"_s;
    Item(outra, u"P9"_s, 1, 1);
    Tributo(outra, u"P9"_s, u"ICMS"_s, 100, 10);
    grava(outra);

    const DocumentosSped d =
        LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}, std::nullopt});
    ASSERT_EQ(d.documentos.size(), 2);
    const DocumentoSped& da = d.documentos[0];
    EXPECT_EQ(da.cdDoc, cdA);
    EXPECT_EQ(d.documentos[1].cdDoc, cdB);
    ASSERT_EQ(da.itens.size(), 3);
    ASSERT_EQ(da.tributos.size(), 4);
    const auto quantidade = [&](int t) { return da.itemDe(da.tributos[t])->quantidade; };
    EXPECT_EQ(quantidade(0), 2);
    EXPECT_EQ(da.itemDe(da.tributos[1])->produto, u"P2"_s);
    EXPECT_EQ(quantidade(2), 3); // the second ICMS row of P1 goes with the second item of P1
    // The IPI row of P1, written after the second item's ICMS row, with the second item: a
    // note writes each item's rows together, and the first item of P1 has no IPI row.
    EXPECT_EQ(quantidade(3), 3);
    EXPECT_EQ(da.valorLancamento, 130);
    ASSERT_EQ(da.parcelas.size(), 2);
    EXPECT_EQ(da.parcelas[0].numero, u"1"_s);
    EXPECT_EQ(da.parcelas[1].vencimento, QDate(2024, 5, 10));
    ASSERT_EQ(da.fretes.size(), 1);
    EXPECT_EQ(da.fretes[0].tipoFrete, u"1"_s);
    EXPECT_EQ(da.fretes[0].placa, u"ABC-1234"_s);

    const DocumentoSped& db_ = d.documentos[1];
    EXPECT_FALSE(db_.valorLancamento.has_value());
    ASSERT_EQ(db_.fretes.size(), 1);
    EXPECT_FALSE(db_.fretes[0].tipoFrete.has_value());
    EXPECT_EQ(db_.tributos[0].tributo, u"ISSQN"_s);

    EXPECT_TRUE(d.produtos.contains(u"P1"_s));
    EXPECT_FALSE(d.produtos.contains(u"P9"_s));
    EXPECT_EQ(d.produtos.value(u"P1"_s).unidade, u"UN"_s);
    EXPECT_EQ(d.pessoas.value(u"F1"_s).cnpj, u"11.222.333/0001-44"_s);
    EXPECT_FALSE(d.pessoas.contains(u"F2"_s));

    const DocumentosSped so55 = LeDocumentosSped(
        db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {u"01"_s, u"04"_s}, std::nullopt});
    EXPECT_TRUE(so55.documentos.isEmpty());
}

// A tax row whose product has no item in its note has no item; an amount stored as Null is NaN.
TEST_P(DocumentosSpedTeste, TributoSemItemEValorNulo)
{
    NotaFiscal a = Nota(u"20"_s, {2024, 3, 5});
    Item(a, u"P1"_s, 1, 10);
    Tributo(a, u"P1"_s, u"ICMS"_s, 1000, 100);
    const qint64 cd = grava(a, 10);
    sql("UPDATE CLFNFItensTrib SET CdProduto = 'P2' WHERE CdDoc = ?", {cd});
    sql("UPDATE CLFNotasFiscais SET VlSeguro = NULL WHERE CdDoc = ?", {cd});
    const DocumentosSped d =
        LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}, std::nullopt});
    ASSERT_EQ(d.documentos.size(), 1);
    EXPECT_EQ(d.documentos[0].itemDe(d.documentos[0].tributos[0]), nullptr);
    EXPECT_TRUE(std::isnan(d.documentos[0].seguro));
}

// The items come in their note's order whatever order the engine reads them in: an item stored
// without its line before the others, each tax row with its own item.
TEST_P(DocumentosSpedTeste, ItensNaOrdemDaNotaOsSemLinhaPrimeiro)
{
    const qint64 cd = grava(NotaDeTresItens(u"30"_s, {2024, 3, 7}), 100);
    sql("UPDATE CLFNFItens SET Linha = NULL WHERE CdDoc = ? AND Linha = 1", {cd});
    const DocumentosSped d =
        LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}, std::nullopt});
    ASSERT_EQ(d.documentos.size(), 1);
    const DocumentoSped& n = d.documentos[0];
    ASSERT_EQ(n.itens.size(), 3);
    EXPECT_TRUE(n.itens[0].semLinha);
    EXPECT_EQ(n.itens[0].quantidade, 2);
    EXPECT_EQ(n.itens[1].linha, 2);
    EXPECT_EQ(n.itens[2].linha, 3);
    for (const TributoDocumentoSped& t : n.tributos)
        EXPECT_EQ(n.itemDe(t)->quantidade * n.itemDe(t)->preco, t.base) << t.linha;
}

// A product on two items of which only the second bears IPI: its row keeps its own item's line
// (LinhaDoItem) through the single save and the group save, and the note's load and the files'
// read pair it with that item; a row stored without it (a note saved before the rows kept it)
// is paired as before, with the first item of its product.
TEST_P(DocumentosSpedTeste, CadaTributoComOItemQueGuardou)
{
    const auto nota = [](const QString& numero) {
        NotaFiscal n = NotaDeTresItens(numero, {2024, 3, 8});
        Tributo(n, u"P1"_s, u"IPI"_s, 3000, 150).item = 2;
        for (qsizetype k = 0; k < 3; ++k)
            n.tributos[k].item = int(k);
        return n;
    };
    const qint64 sozinha = grava(nota(u"40"_s), 130);
    QList<NotaFiscal> grupo{nota(u"41"_s)};
    grupo[0].cabecalho.codLancamento = lancamento({2024, 3, 8}, 1, 2, 130, Empresa);
    const QList<ResultadoNota> r = GravaNotas(db(), grupo);
    ASSERT_EQ(r.size(), 1);
    ASSERT_TRUE(r[0].gravada()) << r[0].mensagem.toStdString();
    const qint64 doGrupo = r[0].cdDoc;
    const qint64 antiga = grava(nota(u"42"_s), 130);
    sql("UPDATE CLFNFItensTrib SET LinhaDoItem = NULL WHERE CdDoc = ?", {antiga});

    // The quantity of the item the IPI row pairs with, by each reader.
    const auto peloArquivo = [this](qint64 cd) {
        const DocumentosSped d =
            LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}, std::nullopt});
        for (const DocumentoSped& n : d.documentos)
            if (n.cdDoc == cd)
                for (const TributoDocumentoSped& t : n.tributos)
                    if (t.tributo == u"IPI"_s)
                        return n.itemDe(t) ? n.itemDe(t)->quantidade : -1.0;
        return -2.0;
    };
    const auto pelaCarga = [this](qint64 cd) {
        const std::optional<NotaFiscal> n = CarregaNota(db(), Empresa, cd);
        if (!n)
            return -2.0;
        for (const TributoItem& t : n->tributos)
            if (t.tributo == u"IPI"_s)
                return t.item >= 0 ? n->itens[t.item].quantidade : -1.0;
        return -2.0;
    };
    const struct {
        const char* caso;
        qint64 cdDoc;
        double quantidade, carregada;
    } casos[] = {{"the single save", sozinha, 3, 3},
                 {"the group save", doGrupo, 3, 3},
                 {"a row saved before, paired by the order its note wrote its rows in: the "
                  "IPI row after the last P1 item's ICMS row goes with that item",
                  antiga, 3, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(peloArquivo(c.cdDoc), c.quantidade);
        EXPECT_EQ(pelaCarga(c.cdDoc), c.carregada);
        EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ? AND CdTributo = 'IPI' AND LinhaDoItem = 3",
                        {c.cdDoc}),
                  c.carregada > 0 ? 1 : 0);
    }
    // A note loaded and saved again keeps its rows' items.
    std::optional<NotaFiscal> editada = CarregaNota(db(), Empresa, sozinha);
    ASSERT_TRUE(editada);
    ASSERT_TRUE(GravaNota(db(), *editada).gravada());
    EXPECT_EQ(peloArquivo(sozinha), 3);
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosSpedTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
