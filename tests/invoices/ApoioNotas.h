#pragma once

#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/NotaFiscal.h"
#include "tests/entries/ApoioLancamentos.h"

#include <QSqlRecord>

// The journal entry that the invoice form saves with a note of its header: debit account 5,
// credit 30, on the note's date and number, in the book of the note's regime flag.
inline Gravacao LancamentoDaNota(const CabecalhoNota& c, double valor, const QString& cfop,
                                 const QString& historico)
{
    Gravacao g;
    g.lancamento.empresa = c.empresa;
    g.lancamento.regime = c.ss ? QStringLiteral("SS") : QStringLiteral("LP");
    g.lancamento.debito = 5;
    g.lancamento.credito = 30;
    g.lancamento.lancamento = c.dtEmissao;
    g.lancamento.historico = historico;
    g.lancamento.valor = valor;
    g.lancamento.noDoc = c.nrDoc;
    g.lancamento.cfop = cfop;
    return g;
}

// Fixtures of the invoice tests: the entry tests' companies and accounts, an establishment "E1",
// a supplier "F1", a customer "C1" and the products "P1" and "P2" of the first company.
class NotasTeste : public LancamentosTeste {
protected:
    void SetUp() override
    {
        LancamentosTeste::SetUp();
        const struct {
            const char* codigo;
            const char* tipo;
        } pessoas[] = {{"E1", "ESTA"}, {"F1", "FORN"}, {"C1", "CLIE"}};
        for (const auto& p : pessoas)
            sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdUF, NUso) "
                "VALUES (?, ?, ?, ?, 'SC', 0)",
                {QString::fromLatin1(p.codigo), QStringLiteral("PESSOA ") + p.codigo,
                 QString::fromLatin1(p.tipo), Empresa});
        for (const char* p : {"P1", "P2"})
            sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES (?, ?, "
                "?, 0)",
                {QString::fromLatin1(p), QStringLiteral("PRODUTO ") + p, Empresa});
    }

    // An outgoing note of one item (2 × 10,00) with one ICMS row (base 100, 18 %).
    NotaFiscal nota(const QString& numero = QStringLiteral("100")) const
    {
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = Empresa;
        c.estabelecimento = QStringLiteral("E1");
        c.indicadorES = QStringLiteral("S");
        c.nrDoc = numero;
        c.serie = QStringLiteral("1");
        c.especie = QStringLiteral("01");
        c.emitente = QStringLiteral("E1");
        c.destinatario = QStringLiteral("C1");
        c.dtEmissao = QDate(2024, 3, 10);
        c.dtEntrada = QDate(2024, 3, 11);
        c.totalNota = 2000;
        ItemNota i;
        i.produto = QStringLiteral("P1");
        i.quantidade = 2;
        i.preco = 10;
        n.itens << i;
        TributoItem t;
        t.produto = QStringLiteral("P1");
        t.tributo = QStringLiteral("ICMS");
        t.cfop = QStringLiteral("5102");
        t.base = QStringLiteral("1");
        t.aliquota = 18;
        t.baseCalculo = 10000;
        t.valor = 1800;
        t.cst = QStringLiteral("000");
        n.tributos << t;
        return n;
    }

    // Every stored column of the note's rows in the four tables, as text, for comparisons.
    QStringList linhasDaNota(qint64 cdDoc) const
    {
        QStringList linhas;
        for (const char* tabela :
             {"CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib", "LancamentoFrete"}) {
            QSqlQuery q = ExecutaSQL(
                db(),
                QStringLiteral("SELECT * FROM %1 WHERE CdDoc = ?").arg(QString::fromLatin1(tabela)),
                {cdDoc});
            QStringList daTabela;
            while (q.next()) {
                QStringList campos;
                for (int i = 0; i < q.record().count(); ++i)
                    campos << q.record().fieldName(i).toLower() + u'=' + q.value(i).toString();
                campos.sort();
                daTabela << QString::fromLatin1(tabela) + QStringLiteral(": ") +
                                campos.join(QStringLiteral("; "));
            }
            daTabela.sort();
            linhas << daTabela;
        }
        return linhas;
    }
};
