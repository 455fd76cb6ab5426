/*
 * Builds a small closed ledger for 2024 and the request that asks for its bookkeeping file. SetUp
 * completes the registration data, replaces the presumed-profit chart with its own and posts a
 * handful of entries whose balances can be followed by hand. Tests extend it with more accounts
 * and entries, either as raw rows or through the program's own save. Accounts are referred to by
 * their code throughout, while their five levels give the place in the chart.
 */
#pragma once

#include "ApoioDeclaracoes.h"
#include "declarations/sped/contabil/GeraEcd.h"
#include "entries/nucleo/Gravacao.h"

#include <initializer_list>

// A company of the presumed-profit books with a small chart of its own variant, linked to the
// referential chart, its accountant and legal representative, and the year 2024 closed: an
// opening balance, a sale with a "|" and a line break in its history, a cost on 29 February
// and the December closing entries of the two result accounts.
class EcdTeste : public DeclaracoesTeste {
protected:
    // Codes of the accounts the entries use. SaldosIniciais is the counterpart of the opening
    // entry and is not among the accounts SetUp adds.
    static constexpr int Caixa = 5, Estoque = 35, Fornecedores = 60, Capital = 70, Lucros = 179,
                         Vendas = 30, Custos = 40, SaldosIniciais = 445;

    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        sql("UPDATE empresas SET codmuniibge = '4205407', nire = '42200012345', "
            "inscricao = '12.34-5', data_registro = ? WHERE codigo_empresa = ?",
            {QDate(2015, 3, 10), Empresa});
        // Replaces the punctuated telephone of the base fixture with bare digits and a separate
        // area code. The CRC is valid until 30/06/2025, after the day pedido() takes as today.
        sql("UPDATE contabilista SET crc = 'SC012345', crcuf = 'SC', email = 'c@c.com', "
            "ddd = '48', telefone = '32221111', ValidadeCrc = ?",
            {QDate(2025, 6, 30)});
        sql("INSERT INTO representante (codigo_empresa, nome, CertDigital, RespLegal) VALUES "
            "(?, 'ANA SOCIA', '98765432100', 1)",
            {Empresa});
        // Empties the presumed-profit chart so that it holds just the accounts below; accounts
        // with LP false stay.
        sql("DELETE FROM planoLPSS WHERE LP = TRUE");
        struct Linha {
            int codigo;
            int n[5];
            const char* nome;
        };
        // Trailing zeros mark a summary account. Each analytic account has its four parents in the
        // table: CAIXA GERAL at 1.1.1.1.1 hangs from 1004, 1003, 1002 and 1001. A new account
        // needs its parents listed too.
        const Linha plano[] = {
            {1001, {1, 0, 0, 0, 0}, "ATIVO"},
            {1002, {1, 1, 0, 0, 0}, "ATIVO CIRCULANTE"},
            {1003, {1, 1, 1, 0, 0}, "DISPONIVEL"},
            {1004, {1, 1, 1, 1, 0}, "CAIXA"},
            {Caixa, {1, 1, 1, 1, 1}, "CAIXA GERAL"},
            {1005, {1, 1, 4, 0, 0}, "ESTOQUES"},
            {1006, {1, 1, 4, 1, 0}, "MERCADORIAS"},
            {Estoque, {1, 1, 4, 1, 1}, "ESTOQUE DE MERCADORIAS"},
            {1007, {2, 0, 0, 0, 0}, "PASSIVO"},
            {1008, {2, 1, 0, 0, 0}, "PASSIVO CIRCULANTE"},
            {1009, {2, 1, 1, 0, 0}, "OBRIGACOES"},
            {1010, {2, 1, 1, 1, 0}, "FORNECEDORES"},
            {Fornecedores, {2, 1, 1, 1, 1}, "FORNECEDORES NACIONAIS"},
            {1011, {2, 4, 0, 0, 0}, "PATRIMONIO LIQUIDO"},
            {1012, {2, 4, 1, 0, 0}, "CAPITAL"},
            {1013, {2, 4, 1, 1, 0}, "CAPITAL SOCIAL"},
            {Capital, {2, 4, 1, 1, 1}, "CAPITAL SUBSCRITO"},
            {1014, {2, 4, 5, 0, 0}, "RESULTADOS"},
            {1015, {2, 4, 5, 1, 0}, "LUCROS"},
            {Lucros, {2, 4, 5, 1, 1}, "LUCROS OU PREJUIZOS ACUMULADOS"},
            {1016, {3, 0, 0, 0, 0}, "RECEITAS"},
            {1017, {3, 1, 0, 0, 0}, "RECEITA BRUTA"},
            {1018, {3, 1, 1, 0, 0}, "VENDAS"},
            {1019, {3, 1, 1, 1, 0}, "VENDAS DE MERCADORIAS"},
            {Vendas, {3, 1, 1, 1, 1}, "VENDAS A VISTA"},
            {1020, {4, 0, 0, 0, 0}, "CUSTOS E DESPESAS"},
            {1021, {4, 2, 0, 0, 0}, "DESPESAS"},
            {1022, {4, 2, 1, 0, 0}, "DESPESAS OPERACIONAIS"},
            {1023, {4, 2, 1, 1, 0}, "DESPESAS GERAIS"},
            {Custos, {4, 2, 1, 1, 1}, "ALUGUEIS"},
        };
        for (const Linha& l : plano)
            contaLP(l.codigo, {l.n[0], l.n[1], l.n[2], l.n[3], l.n[4]}, l.nome);
        encerra(2024, true, true);
        // The 2023 entry lies before the period requested by default. Within 2024 cash moves by
        // 1000 - 200.5 + 1500 = 2299.5, or 2599.5 with the earlier 300. The two closing entries
        // bring Vendas and Custos to zero and leave Lucros with 1500 - 200.5 = 1299.5 on the
        // credit side. Changing one amount means changing its closing entry as well.
        lancaLP({2023, 6, 1}, Caixa, Capital, 300, "CAPITAL INTEGRALIZADO");
        lancaLP({2024, 1, 2}, Caixa, SaldosIniciais, 1000, "SALDO DE ABERTURA");
        lancaLP({2024, 2, 29}, Custos, Caixa, 200.5, "ALUGUEL DE FEVEREIRO");
        lancaLP({2024, 3, 15}, Caixa, Vendas, 1500, "VENDA | A VISTA\r\nNF 12");
        lancaLP({2024, 12, 31}, Vendas, Lucros, 1500, "SALDO DA CONTA: VENDAS A VISTA", true);
        lancaLP({2024, 12, 31}, Lucros, Custos, 200.5, "SALDO DA CONTA: ALUGUEIS", true);
    }

    // A standard account of the presumed-profit chart; an analytic one linked to the referential
    // chart.
    void contaLP(int codigo, const QList<int>& n, const char* nome) const
    {
        // Any account with this code goes first, whichever chart it belongs to, so a test can
        // redefine a code SetUp already used.
        sql("DELETE FROM planoLPSS WHERE codigo = ?", {codigo});
        sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, LP, NUso) "
            "VALUES (?, 0, ?, ?, ?, ?, ?, ?, TRUE, 0)",
            {codigo, QString::fromLatin1(nome), n[0], n[1], n[2], n[3], n[4]});
        // A fifth level other than zero makes the account analytic. Its referential level is
        // derived from the code, so account 5 gets "9.99.5" and no two codes share one.
        if (n[4])
            referencia(codigo, "9.99." + QByteArray::number(codigo));
    }

    struct ContaTeste {
        int codigo;
        QList<int> n;
        const char* nome;
    };
    // Parents are not created on the way: an account at 1.1.4.1.5 relies on the stock accounts of
    // SetUp, while a new branch must bring its own summary accounts.
    void contasLP(std::initializer_list<ContaTeste> contas) const
    {
        for (const ContaTeste& c : contas)
            contaLP(c.codigo, c.n, c.nome);
    }

    // An entry of the presumed-profit books (or of the regime given) posted through the entry
    // save, with its document's number when given.
    void gravaLP(const QDate& data, int debito, int credito, double valor,
                 const QString& documento = {}, const QString& regime = QStringLiteral("LP")) const
    {
        // Takes the program's own save, unlike lancaLP, which writes the row directly. The history
        // is fixed, so tests tell these entries apart by date, accounts, value or document.
        Gravacao g;
        g.lancamento.empresa = Empresa;
        g.lancamento.regime = regime;
        g.lancamento.debito = debito;
        g.lancamento.credito = credito;
        g.lancamento.lancamento = data;
        g.lancamento.historico = QStringLiteral("LANCAMENTO");
        g.lancamento.valor = valor;
        g.lancamento.noDoc = documento;
        GravaLancamento(db(), g);
    }

    // Company 0 is the default because the standard accounts of contaLP are stored under 0 as
    // well.
    void referencia(int conta, const QByteArray& nivel, int empresa = 0) const
    {
        sql("INSERT INTO RefPlanos (CodPlanoLPSS, NivelRef, CodEmpresa) VALUES (?, ?, ?)",
            {conta, QString::fromLatin1(nivel), empresa});
    }

    // Inserts the row as it stands, with one date for both the entry and its input, and returns
    // the code the database gave it. encerramento marks a closing entry of the result accounts.
    qint64 lancaLP(const QDate& data, int debito, int credito, double valor, const char* historico,
                   bool encerramento = false, int empresa = EmpresaTeste) const
    {
        QSqlQuery q = sql("INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, "
                          "codcdebito, codccredito, valor, historico, LP, SS, encerramento, cfop) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, TRUE, FALSE, ?, '0000') RETURNING codigo",
                          {empresa, data, data, debito, credito, valor,
                           QString::fromUtf8(historico), encerramento});
        // The query starts before its first row, so the returned code can be read only after
        // next().
        q.next();
        return q.value(0).toLongLong();
    }

    // Asks for the whole closed year by default. Today is fixed at 10/04/2025, so the request does
    // not vary with the day the tests run.
    PedidoEcd pedido(QDate inicio = {2024, 1, 1}, QDate fim = {2024, 12, 31}) const
    {
        PedidoEcd p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = fim;
        p.numeroLivro = u"12"_qs;
        p.hoje = {2025, 4, 10};
        return p;
    }
};
