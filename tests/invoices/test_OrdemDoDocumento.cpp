#include "ApoioNotas.h"
#include "invoices/conferencia/ConferenciaNota.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/gravacao/LeNota.h"

using namespace Qt::StringLiterals;

namespace {

// A note of an older file, its items and tax rows stored without line numbers: the items a2
// (5,00) and P1 (2 x 10,00, a discount of 2,00) as the note save wrote them, then a second P1
// item that ties with the first on its product, quantity and price and differs in its discount
// of 1,00. The document's order is the same on every engine and whatever order the engine reads
// in: P1 before a2 by their characters' codes (a collation may put "a2" first), the P1 of the
// smaller discount first, though stored last.
class OrdemDoDocumento_ : public NotasTeste {
protected:
    void SetUp() override
    {
        NotasTeste::SetUp();
        sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES ('a2', "
            "'PRODUTO a2', ?, 0)",
            {Empresa});
        NotaFiscal n = nota();
        ItemNota a2 = n.itens[0];
        a2.produto = u"a2"_s;
        a2.quantidade = 1;
        a2.preco = 5;
        n.itens.prepend(a2);
        TributoItem t = n.tributos[0];
        t.produto = u"a2"_s;
        t.baseCalculo = 500;
        t.valor = 90;
        n.tributos.prepend(t);
        n.cabecalho.totalNota = 2500;
        const ResultadoNota r =
            GravaNota(db(), n, {}, LancamentoDaNota(n.cabecalho, 25, u"5102"_s, u"VENDA"_s));
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
        cdDoc_ = r.cdDoc;
        lancamento_ = valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {cdDoc_})
                          .toLongLong();
        sql("UPDATE CLFNFItens SET Linha = NULL, DescTotItem = CASE WHEN CdProduto = 'P1' THEN "
            "2 ELSE 0 END WHERE CdDoc = ?",
            {cdDoc_});
        sql("UPDATE CLFNFItensTrib SET Linha = NULL WHERE CdDoc = ?", {cdDoc_});
        sql("INSERT INTO CLFNFItens (CdDoc, CdProduto, CdCST, CodEmpresa, QtProduto, "
            "VlPrVeProduto, DescTotItem, VlFreteItem, DespAcessoriasItem, VlSeguroItem) VALUES "
            "(?, 'P1', ' ', ?, 2, 10, 1, 0, 0, 0)",
            {cdDoc_, Empresa});
    }

    // The engine's reads in its own order, then (on SQLite) in the reverse of it.
    void emCadaOrdem(const std::function<void()>& confere) const
    {
        confere();
        if (banco->motor() != Motor::SQLite)
            return;
        SCOPED_TRACE("reverse_unordered_selects");
        sql("PRAGMA reverse_unordered_selects = ON");
        confere();
        sql("PRAGMA reverse_unordered_selects = OFF");
    }

    qint64 cdDoc_ = 0, lancamento_ = 0;
};

// The invoice form's reload of the note.
TEST_P(OrdemDoDocumento_, RecargaDaNotaNaOrdemDoDocumento)
{
    emCadaOrdem([&] {
        const std::optional<NotaFiscal> lida = CarregaNota(db(), Empresa, cdDoc_);
        ASSERT_TRUE(lida);
        QStringList itens, tributos;
        for (const ItemNota& i : lida->itens)
            itens << u"%1 %2"_s.arg(i.produto).arg(i.desconto);
        for (const TributoItem& t : lida->tributos)
            tributos << t.produto;
        EXPECT_EQ(itens, (QStringList{u"P1 100"_s, u"P1 200"_s, u"a2 0"_s}));
        EXPECT_EQ(tributos, (QStringList{u"P1"_s, u"a2"_s}));
    });
}

// The note's check sheet: its tax rows in the document's order, each with its product's first
// item.
TEST_P(OrdemDoDocumento_, FolhaDeConferenciaNaOrdemDoDocumento)
{
    emCadaOrdem([&] {
        const ConferenciaNota c = LeConferencia(db(), Empresa, lancamento_, DataConferida::Saida);
        EXPECT_EQ(c.faltas, QStringList());
        QStringList blocos;
        for (const BlocoTributo& b : c.blocos)
            blocos << b.produto + u' ' + b.descontoItem;
        EXPECT_EQ(blocos, (QStringList{u"PRODUTO P1 1"_s, u"PRODUTO a2 0"_s}));
    });
}

INSTANCIA_MOTORES(OrdemDoDocumento_);

} // namespace
