#pragma once

#include "ApoioDeclaracoes.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sped/fiscal/GeraSpedFiscal.h"
#include "invoices/gravacao/GravaNota.h"

using namespace Qt::StringLiterals;

// Fixtures of the SPED files: notes of the declaration fixtures' company saved through the note
// save, and the company completed for an EFD ICMS/IPI file.
class NotasSpedTeste : public DeclaracoesTeste {
protected:
    // A note of the declaration fixtures saved through the note save, with its journal entry.
    qint64 grava(NotaFiscal n, double valorLancamento = 0) const
    {
        if (valorLancamento > 0)
            n.cabecalho.codLancamento =
                lancamento(n.cabecalho.dtEntrada, 1, 2, valorLancamento, n.cabecalho.empresa);
        const ResultadoNota r = GravaNota(db(), n);
        EXPECT_TRUE(r.gravada()) << n.cabecalho.nrDoc.toStdString() << ": "
                                 << r.mensagem.toStdString();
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

    // The same note issued by the company to the customer C1.
    static NotaFiscal Saida(NotaFiscal n)
    {
        n.cabecalho.indicadorES = u"S"_s;
        n.cabecalho.emitente = u"E1"_s;
        n.cabecalho.destinatario = u"C1"_s;
        return n;
    }

    // The instalments of a note's journal entry, as the instalment window writes them.
    void parcelas(qint64 cdDoc, const QString& tipo, const QList<double>& valores) const
    {
        double total = 0;
        for (double v : valores)
            total += v;
        for (int i = 0; i < valores.size(); ++i)
            sql("INSERT INTO LancamentosParcelas (CodLancamento, NParcela, TotalParcelas, "
                "IndicadorCredito, DescricaoComplementar, CodCredito, ValorTotCredito, "
                "DtVencimentoParcela, ValorParcela) SELECT CodNotaSS_LP, ?, ?, ?, 'CONTRATO', "
                "'NF123', ?, ?, ? FROM CLFNotasFiscais WHERE CdDoc = ?",
                {i + 1, int(valores.size()), tipo, total, QDate(2024, 4 + i, 10), valores[i],
                 cdDoc});
    }

    static void Item(NotaFiscal& n, const QString& produto, double quantidade, double preco)
    {
        ItemNota i;
        i.produto = produto;
        i.quantidade = quantidade;
        i.preco = preco;
        n.itens << i;
    }

    // A tax row with a taxed base and CST "000"; its final value is its base.
    static TributoItem& Tributo(NotaFiscal& n, const QString& produto, const QString& tributo,
                                Centavos base, Centavos valor, const QString& cfop = u"1102"_s)
    {
        TributoItem t;
        t.produto = produto;
        t.tributo = tributo;
        t.cfop = cfop;
        t.base = u"1"_s;
        t.aliquota = 10;
        t.baseCalculo = base;
        t.valorFinalItem = base;
        t.valor = valor;
        // An IPI row under a code of its note's direction: taxed exit 50, taxed entry 00.
        t.cst = tributo == u"IPI"_s && u"567"_s.contains(cfop.left(1)) ? u"050"_s : u"000"_s;
        n.tributos << t;
        return n.tributos.last();
    }
};

// The company of the declaration fixtures with its municipality and accountant, and a month
// without documents unless a test adds them.
class SpedFiscalTeste : public NotasSpedTeste {
protected:
    void SetUp() override
    {
        NotasSpedTeste::SetUp();
        sql("UPDATE empresas SET codmuniibge = '4205407', tipoatividade = 'CO', "
            "inscricao = '12.34-5', email = ' fiscal@empresa.com.br ' WHERE codigo_empresa = ?",
            {Empresa});
        sql("UPDATE contabilista SET crc = 'SC-012345/O', cnpj = '', cep = '88010-000', "
            "codmuniibge = 4205407");
    }

    // The company with its establishment (900) alone: an import numbers the persons, units and
    // products it registers.
    void soOEstabelecimento()
    {
        sql("DELETE FROM CGePessoa");
        sql("DELETE FROM CInProduto");
        sql("DELETE FROM CInUnidades");
        pessoa("900", "ESTA", "11.222.333/0001-81", "123.456.789", "SC");
        sql("UPDATE CGePessoa SET Situacao = TRUE");
        CodEstabelecimentoAtual = 900;
    }

    PedidoSpedFiscal pedido(QDate inicio, QDate fim, Programa programa = Programa::Brevant) const
    {
        PedidoSpedFiscal p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = fim;
        p.perfil = PerfilSpedFiscalDoPrograma(programa);
        p.hoje = {2024, 4, 10};
        return p;
    }
};
