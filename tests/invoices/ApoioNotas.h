#pragma once

#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/NotaFiscal.h"
#include "tests/entries/ApoioLancamentos.h"

#include <QSqlRecord>
#include <QTest>
#include <QTreeView>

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

// An entry saved as the entry window saves one of an accrual with its note, to be completed in
// the invoice form: debit account 5, credit 30, its value, date, number and CFOP, the note's
// persons and direction (kind of document 01, series 1, entered the day after its issue). The
// note's CdDoc.
struct NotaDoLancamento {
    int empresa = 0;
    QString regime = QStringLiteral("LP");
    QString direcao = QStringLiteral("S");
    QString numero, cfop, estabelecimento, emitente, destinatario;
    QString tipo = QStringLiteral("CLIE"); // the kind of person of the entry
    QDate data;
    double valor = 0;
    int credito = 30; // the account credited (the cash, 5, debited)
};

inline qint64 GravaNotaDoLancamento(QSqlDatabase db, const NotaDoLancamento& d)
{
    const bool saida = d.direcao == QStringLiteral("S");
    Gravacao g;
    g.lancamento.empresa = d.empresa;
    g.lancamento.regime = d.regime;
    g.lancamento.debito = 5;
    g.lancamento.credito = d.credito;
    g.lancamento.lancamento = d.data;
    g.lancamento.historico = saida ? QStringLiteral("VENDA") : QStringLiteral("COMPRA");
    g.lancamento.valor = d.valor;
    g.lancamento.noDoc = d.numero; // each note its own key
    g.lancamento.serie = QStringLiteral("1");
    g.lancamento.situacaoNota = QStringLiteral("00");
    g.lancamento.cfop = d.cfop;
    g.lancamento.tipo = d.tipo;
    g.contasUsadas = {d.credito};
    DadosNota n;
    n.emitente = d.emitente;
    n.destinatario = d.destinatario;
    n.cdPessoa = d.estabelecimento;
    n.indicadorES = d.direcao;
    n.dtEmissao = d.data;
    n.dtEntrada = d.data.addDays(1);
    n.especie = QStringLiteral("01");
    g.nota = n;
    const qint64 codigo = GravaLancamento(db, g).codigo;
    return ValorSQL(db, QStringLiteral("SELECT CdDoc FROM CLFNotasFiscais WHERE CodNotaSS_LP = ?"),
                    {codigo})
        .toLongLong();
}

// A click on a row of a list, as the user chooses it (on its first column shown).
inline void ClicaLinha(QTreeView* lista, int linha)
{
    int c = 0;
    while (lista->isColumnHidden(c))
        ++c;
    const QRect r = lista->visualRect(lista->model()->index(linha, c));
    ASSERT_TRUE(r.isValid()) << lista->objectName().toStdString() << " " << linha;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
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
