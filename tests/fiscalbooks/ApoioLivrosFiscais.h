#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "tests/invoices/ApoioNotas.h"

#include <optional>

// Fixtures of the fiscal-book tests: notes written row by row (header, items, tax rows and the
// journal entry they link), so a test can leave out what a note lacks.
class LivrosFiscaisTeste : public NotasTeste {
protected:
    struct Nota {
        QString numero = QStringLiteral("1");
        QString es = QStringLiteral("E");
        QDate emissao{2024, 3, 10};
        QDate entrada{2024, 3, 11};
        double lancamento = 1100; // the entry's value; < 0 for a note without entry
        double totalContabil = 0;
        QString estabelecimento = QStringLiteral("E1");
        int empresa = EmpresaTeste;
        bool lp = true;
        bool ss = false;
        QString especie = QStringLiteral("55");
    };

    qint64 nota(const Nota& n)
    {
        const qint64 cdDoc = ++ultimoDoc_;
        QVariant codigo;
        if (n.lancamento >= 0) {
            codigo = ++ultimoLancamento_;
            sql("INSERT INTO lancamentos (codigo, codempresa, lancamento, codcdebito, codccredito, "
                "valor, SS, LP) VALUES (?, ?, ?, 5, 30, ?, ?, ?)",
                {codigo, n.empresa, n.entrada, n.lancamento, n.ss, n.lp});
        }
        sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, Emitente, Destinatario, "
            "IndicadorES, DtEmissao, DtEntrada, NrDoc, Serie, EspecieDoc, CodNotaSS_LP, SS, LP, "
            "ValorTotCont, EmitenteUf) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?, "
            "'SC')",
            {cdDoc, n.empresa, n.estabelecimento,
             n.es == QStringLiteral("E") ? QStringLiteral("F1") : n.estabelecimento,
             n.es == QStringLiteral("E") ? n.estabelecimento : QStringLiteral("C1"), n.es,
             n.emissao, n.entrada, n.numero, n.especie, codigo, n.ss, n.lp, n.totalContabil});
        return cdDoc;
    }

    void item(qint64 cdDoc, const QString& produto, int linha, double quantidade, double preco)
    {
        sql("INSERT INTO CLFNFItens (CdDoc, CdProduto, CodEmpresa, Linha, QtProduto, "
            "VlPrVeProduto) VALUES (?, ?, ?, ?, ?, ?)",
            {cdDoc, produto, Empresa, linha, quantidade, preco});
    }

    struct Tributo {
        QString produto = QStringLiteral("P1");
        QString tributo = QStringLiteral("ICMS");
        QString base = QStringLiteral("1");
        double baseCalculo = 0, aliquota = 0;
        std::optional<double> valor = std::nullopt; // the tax the row states; none: NULL
        double reducao = 0;
        double despesas = 0, frete = 0, seguro = 0, desconto = 0;
    };

    void tributo(qint64 cdDoc, const Tributo& t)
    {
        sql("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CdTributo, CdCFOP, CodEmpresa, Linha, "
            "CdIndicadorBase, VlBaseCalculo, VlAliquota, ValorTrib, VlReduce, DespAcessoriasItem, "
            "VlFreteItem, VlSeguroItem, VlDescontoItem) VALUES (?, ?, ?, '1102', ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)",
            {cdDoc, t.produto, t.tributo, Empresa, ++ultimaLinha_, t.base, t.baseCalculo,
             t.aliquota, t.valor ? QVariant(*t.valor) : QVariant(QMetaType::fromType<double>()),
             t.reducao, t.despesas, t.frete, t.seguro, t.desconto});
    }

    // No note, item or tax row: a table of cases starts each case afresh.
    void apagaNotas()
    {
        for (const char* comando :
             {"DELETE FROM CLFNFItensTrib", "DELETE FROM CLFNFItens", "DELETE FROM CLFNotasFiscais"})
            sql(comando);
    }

    // A note of one item of P1 with one ICMS row.
    qint64 notaDeUmItem(const Nota& n, double quantidade = 1, double preco = 100)
    {
        const qint64 doc = nota(n);
        item(doc, QStringLiteral("P1"), 1, quantidade, preco);
        tributo(doc, {});
        return doc;
    }

    FiltroLivroFiscal filtro(const QString& es = QStringLiteral("E"),
                             RegimeNotas regime = RegimeNotas::LP) const
    {
        FiltroLivroFiscal f;
        f.empresa = Empresa;
        f.estabelecimento = QStringLiteral("E1");
        f.inicio = QDate(2024, 3, 1);
        f.fim = QDate(2024, 3, 31);
        f.direcao = es;
        f.regime = regime;
        f.excluiTributos = {QStringLiteral("ISSQN")};
        return f;
    }

private:
    qint64 ultimoDoc_ = 0;
    qint64 ultimoLancamento_ = 1000;
    int ultimaLinha_ = 0;
};
