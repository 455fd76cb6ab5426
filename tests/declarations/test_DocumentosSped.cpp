#include "ApoioDeclaracoes.h"
#include "gravacao/GravaNota.h"
#include "sped/documentos/DocumentosSped.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class DocumentosSpedTeste : public DeclaracoesTeste {
protected:
    // A note of the declaration fixtures saved through the note save, with its journal entry.
    qint64 grava(NotaFiscal n, double valorLancamento = 0) const
    {
        if (valorLancamento > 0)
            n.cabecalho.codLancamento =
                lancamento(n.cabecalho.dtEntrada, 1, 2, valorLancamento, n.cabecalho.empresa);
        const ResultadoNota r = GravaNota(db(), n);
        EXPECT_TRUE(r.gravada()) << r.mensagem.toStdString();
        return r.cdDoc;
    }

    static NotaFiscal Nota(const QString& numero, QDate emissao, int empresa = EmpresaTeste)
    {
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = empresa;
        c.estabelecimento = u"E1"_s;
        c.indicadorES = u"E"_s;
        c.nrDoc = numero;
        c.serie = u"1"_s;
        c.especie = u"55"_s;
        c.emitente = u"F1"_s;
        c.destinatario = u"E1"_s;
        c.dtEmissao = emissao;
        c.dtEntrada = emissao;
        return n;
    }

    static void Item(NotaFiscal& n, const QString& produto, double quantidade, double preco)
    {
        ItemNota i;
        i.produto = produto;
        i.quantidade = quantidade;
        i.preco = preco;
        n.itens << i;
    }

    static void Tributo(NotaFiscal& n, const QString& produto, const QString& tributo,
                        Centavos base, Centavos valor)
    {
        TributoItem t;
        t.produto = produto;
        t.tributo = tributo;
        t.cfop = u"1102"_s;
        t.base = u"1"_s;
        t.aliquota = 10;
        t.baseCalculo = base;
        t.valor = valor;
        t.cst = u"000"_s;
        n.tributos << t;
    }
};

// Two items of one product each keep their own tax rows; the instalments, the freight row and
// the journal entry come with their note; other companies' and periods' notes stay out.
TEST_P(DocumentosSpedTeste, CadaNotaDoPeriodoComSeusItensTributosParcelasEFretes)
{
    NotaFiscal a = Nota(u"10"_s, {2024, 3, 5});
    Item(a, u"P1"_s, 2, 10);
    Item(a, u"P2"_s, 1, 50);
    Item(a, u"P1"_s, 3, 10);
    Tributo(a, u"P1"_s, u"ICMS"_s, 2000, 200);
    Tributo(a, u"P2"_s, u"ICMS"_s, 5000, 500);
    Tributo(a, u"P1"_s, u"ICMS"_s, 3000, 300);
    Tributo(a, u"P1"_s, u"IPI"_s, 3000, 150);
    a.transporte.tipoFrete = u"1"_s;
    a.transporte.placa = u"ABC-1234"_s;
    const qint64 cdA = grava(a, 130);
    sql("INSERT INTO LancamentosParcelas (CodLancamento, NParcela, TotalParcelas, "
        "IndicadorCredito, CodCredito, ValorTotCredito, DtVencimentoParcela, ValorParcela) "
        "SELECT CodNotaSS_LP, ?, 2, '00', 'NF10', 130, ?, 65 FROM CLFNotasFiscais WHERE CdDoc = ?",
        {2, QDate(2024, 5, 5), cdA});
    sql("INSERT INTO LancamentosParcelas (CodLancamento, NParcela, TotalParcelas, "
        "IndicadorCredito, CodCredito, ValorTotCredito, DtVencimentoParcela, ValorParcela) "
        "SELECT CodNotaSS_LP, ?, 2, '00', 'NF10', 130, ?, 65 FROM CLFNotasFiscais WHERE CdDoc = ?",
        {1, QDate(2024, 4, 5), cdA});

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

    const DocumentosSped d = LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}});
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
    EXPECT_EQ(quantidade(3), 2); // the first IPI row of P1 with the first item
    EXPECT_EQ(da.valorLancamento, 130);
    ASSERT_EQ(da.parcelas.size(), 2);
    EXPECT_EQ(da.parcelas[0].numero, u"1"_s);
    EXPECT_EQ(da.parcelas[1].vencimento, QDate(2024, 5, 5));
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

    const DocumentosSped so55 =
        LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {u"01"_s, u"04"_s}});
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
    const DocumentosSped d = LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}});
    ASSERT_EQ(d.documentos.size(), 1);
    EXPECT_EQ(d.documentos[0].itemDe(d.documentos[0].tributos[0]), nullptr);
    EXPECT_TRUE(std::isnan(d.documentos[0].seguro));
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosSpedTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
