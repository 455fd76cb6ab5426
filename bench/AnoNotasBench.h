/*
 * Fills a database with a reproducible year of invoices through GeraAnoNotas, so that a
 * fiscal-book benchmark has the same notes to read on each run. It writes the people first, then
 * draws one note at a time from a seeded generator, builds its items and taxes in a NotaFiscal in
 * memory, has GuardaPartesDaNota complete that model, and inserts the journal entry, the note, the
 * items and the tax rows. Prepara and Executa carry each insert and turn a database error into an
 * exception. The constants are shared with AnoDoLivro, which asks for the same company,
 * establishment and year.
 */
#pragma once

// A year of fiscal invoices for the fiscal-book benchmarks: 100,000 invoice items of 2024 in
// notes of one to seven items, entries and exits of one establishment, each item with its ICMS
// row (and every third one an IPI row, every twentieth an ISSQN one), and each note its journal
// entry linked by CodNotaSS_LP. Written by plain prepared INSERTs in one transaction; entry and
// note codes follow the highest ones already stored.

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/numeros/Dinheiro.h"
#include "invoices/gravacao/PartesGuardadas.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bench {

// Differs from Empresa (901), the company GeraEmpresa fills, so the two sets of entries stay apart
// when both are in one database.
constexpr int EmpresaNotas = 902;
// QUILLON_BENCH_ITENS may ask for fewer items (a quick profile).
inline const int ItensAno = qEnvironmentVariableIntValue("QUILLON_BENCH_ITENS") > 0
                                ? qEnvironmentVariableIntValue("QUILLON_BENCH_ITENS")
                                : 100000;
// AnoDoLivro builds its period from this too, so the generated emission dates and the requested
// year move together.
constexpr int AnoDasNotas = 2024;
// The establishment's person code and the first of the 200 counterparties' codes.
inline const QString EstabelecimentoNotas = QStringLiteral("7000");
// The codes run from 7001 to 7200 and must stay clear of the establishment's 7000, which goes into
// the same table.
constexpr int PrimeiraContraparte = 7001;

// Running totals that also steer the generation: notas gives the next codes and itens decides when
// the year is full.
struct AnoNotas {
    int notas = 0;
    int itens = 0;
    int tributos = 0;
};

namespace detalhe {

// Builds one placeholder per column, so three columns give "?,?,?". Names go into the text as they
// are, and only the values are bound. The order of colunas is the order in which Executa must
// receive its values.
inline QSqlQuery Prepara(QSqlDatabase db, const QString& tabela, const QStringList& colunas)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabela, colunas.join(u','),
                            QStringList(colunas.size(), QStringLiteral("?")).join(u','))))
        throw std::runtime_error(q.lastError().text().toStdString());
    return q;
}

// Binds by position and runs the statement once; the same prepared query serves row after row.
// valores needs one value per column, in the order given to Prepara.
inline void Executa(QSqlQuery& q, const QVariantList& valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

} // namespace detalhe

// Writes the year for `empresa`, its notes and entries flagged with the regime `regime` ("SS"
// for Tervano's books, "LP" for Brevant's and Orlumo's).
inline AnoNotas GeraAnoNotas(QSqlDatabase db, const QString& regime, int empresa = EmpresaNotas)
{
    using detalhe::Executa;
    using detalhe::Prepara;
    // Any regime other than "SS" counts as LP. Entries and notes store ss and its negation, so
    // exactly one of the two flags is set.
    const bool ss = regime == QStringLiteral("SS");
    AnoNotas ano;
    // Opened before the first insert and confirmed after the last note; an exception on the way
    // leaves the function before confirma is reached.
    Transacao t(db);
    QSqlQuery pessoa =
        Prepara(db, QStringLiteral("CGePessoa"),
                {QStringLiteral("CdPessoa"), QStringLiteral("DsPessoa"), QStringLiteral("CdUF"),
                 QStringLiteral("CdCNPJ"), QStringLiteral("CdInscEstadual"),
                 QStringLiteral("TipoRelCom"), QStringLiteral("CodEmpresa")});
    Executa(pessoa, {EstabelecimentoNotas, QStringLiteral("ESTABELECIMENTO DO ANO DE NOTAS"),
                     QStringLiteral("RS"), QStringLiteral("11222333000181"),
                     QStringLiteral("0960001234"), QStringLiteral("ESTA"), empresa});
    const QStringList ufs = {QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("PR"),
                             QStringLiteral("SP")};
    // State, name and kind all derive from i: i = 2 gives code 7003, "CONTRAPARTE 2", PR and FORN.
    // The entry and note inserts recompute name and state from the code with the same formulas, so
    // a change here must be made there too.
    for (int i = 0; i < 200; ++i)
        Executa(pessoa,
                {QString::number(PrimeiraContraparte + i), QStringLiteral("CONTRAPARTE %1").arg(i),
                 ufs[i % ufs.size()],
                 QStringLiteral("%1").arg(10000000000000LL + i * 7919LL, 14, 10, QLatin1Char('0')),
                 QString::number(100000 + i),
                 i % 2 ? QStringLiteral("CLIE") : QStringLiteral("FORN"), empresa});

    QSqlQuery lancamento = Prepara(
        db, QStringLiteral("lancamentos"),
        {QStringLiteral("codigo"), QStringLiteral("codempresa"), QStringLiteral("lancamento"),
         QStringLiteral("codcdebito"), QStringLiteral("codccredito"), QStringLiteral("valor"),
         QStringLiteral("historico"), QStringLiteral("fornecedor"), QStringLiteral("no_doc"),
         QStringLiteral("serie"), QStringLiteral("cfop"), QStringLiteral("dateEntrada"),
         QStringLiteral("uf"), QStringLiteral("SS"), QStringLiteral("LP")});
    QSqlQuery nota = Prepara(db, QStringLiteral("CLFNotasFiscais"),
                             {QStringLiteral("CdDoc"),
                              QStringLiteral("CodEmpresa"),
                              QStringLiteral("CdPessoa"),
                              QStringLiteral("Emitente"),
                              QStringLiteral("Destinatario"),
                              QStringLiteral("IndicadorES"),
                              QStringLiteral("DtEmissao"),
                              QStringLiteral("DtEntrada"),
                              QStringLiteral("NrDoc"),
                              QStringLiteral("Serie"),
                              QStringLiteral("SubSerie"),
                              QStringLiteral("EspecieDoc"),
                              QStringLiteral("CodNotaSS_LP"),
                              QStringLiteral("SS"),
                              QStringLiteral("LP"),
                              QStringLiteral("ValorTotCont"),
                              QStringLiteral("EmitenteUf"),
                              QStringLiteral("Obs"),
                              QStringLiteral("VlContabilRepartido"),
                              QStringLiteral("LinhasLivro")});
    QSqlQuery item = Prepara(db, QStringLiteral("CLFNFItens"),
                             {QStringLiteral("CdDoc"), QStringLiteral("CdProduto"),
                              QStringLiteral("CodEmpresa"), QStringLiteral("Linha"),
                              QStringLiteral("QtProduto"), QStringLiteral("VlPrVeProduto")});
    QSqlQuery tributo = Prepara(
        db, QStringLiteral("CLFNFItensTrib"),
        {QStringLiteral("CdDoc"), QStringLiteral("CdProduto"), QStringLiteral("CdTributo"),
         QStringLiteral("CdCFOP"), QStringLiteral("EspecieDoc"), QStringLiteral("DtLancamento"),
         QStringLiteral("CodEmpresa"), QStringLiteral("Linha"), QStringLiteral("CdIndicadorBase"),
         QStringLiteral("VlBaseCalculo"), QStringLiteral("VlAliquota"), QStringLiteral("ValorTrib"),
         QStringLiteral("VlReduce"), QStringLiteral("DespAcessoriasItem"),
         QStringLiteral("VlFreteItem")});

    // An empty table yields 0, so the first code is 1. The maximum is read once and later codes
    // are counted in memory, which lets the note carry its entry's code without reading it back.
    const qint64 lancamentosAntes =
        ValorSQL(db, QStringLiteral("SELECT COALESCE(MAX(codigo), 0) FROM lancamentos"))
            .toLongLong();
    const qint64 notasAntes =
        ValorSQL(db, QStringLiteral("SELECT COALESCE(MAX(CdDoc), 0) FROM CLFNotasFiscais"))
            .toLongLong();
    // The fixed seed repeats the same year on each run. Adding, removing or reordering a draw
    // changes all the notes after it.
    QRandomGenerator gerador(41);
    const QDate inicio(AnoDasNotas, 1, 1);
    // 366 for 2024, so the offsets 0 to 365 reach from 1 January to 31 December.
    const int dias = inicio.daysInYear();
    const int itensAno = ItensAno;
    while (ano.itens < itensAno) {
        const int ordem = ano.notas + 1;
        const qint64 codigoLancamento = lancamentosAntes + ordem;
        const qint64 cdDoc = notasAntes + ordem;
        const bool entrada = gerador.bounded(2) == 0;
        const int contraparte = PrimeiraContraparte + int(gerador.bounded(200));
        const QString outra = QString::number(contraparte);
        const QDate emissao = inicio.addDays(gerador.bounded(dias));
        // Only entries make this draw. One issued on 31 December can be dated as late as 4 January
        // of the next year.
        const QDate entradaData =
            entrada ? emissao.addDays(gerador.bounded(5)) : emissao; // entered up to 4 days later
        // The last note is cut to what is left: with 3 items missing and 6 drawn it gets 3, so the
        // total lands exactly on itensAno. The draw comes before the cut, so a smaller year holds
        // the same notes as a larger one up to its last.
        const int itens = std::min(1 + int(gerador.bounded(7)), itensAno - ano.itens);
        const QString cfop = entrada ? QStringLiteral("1102") : QStringLiteral("5102");
        double mercadorias = 0;
        struct Item {
            double quantidade;
            double preco;
        };
        QList<Item> linhas;
        for (int i = 0; i < itens; ++i) {
            // Quantity 1 to 10 and price 1.00 to 999.99. Braces evaluate left to right, which
            // fixes the order of the two draws.
            const Item x{double(1 + gerador.bounded(10)),
                         double(100 + gerador.bounded(99900)) / 100.0};
            mercadorias += x.quantidade * x.preco;
            linhas << x;
        }
        // Adds 5% and rounds to cents: goods of 200.00 give round(21000) / 100 = 210.00.
        const double valorNota = std::round(mercadorias * 105.0) / 100.0; // with charges
        const QString numero = QString::number(100000 + ordem);
        // The note's tax rows, kept by the note save with the parts of its value as it writes
        // them.
        struct Tributo {
            int item;
            QString imposto, base;
            double aliquota;
        };
        NotaFiscal modelo;
        QList<Tributo> tributos;
        for (int i = 0; i < itens; ++i) {
            // The item's index in the whole year, since ano.itens moves on only after the note is
            // written. Consecutive indexes keep the products of a note distinct, as it has at most
            // seven items and the codes repeat after 500.
            const int n = ano.itens + i;
            const QString produto = QStringLiteral("P%1").arg(n % 500);
            ItemNota& it = modelo.itens.emplaceBack();
            it.produto = produto;
            it.quantidade = linhas[i].quantidade;
            it.preco = linhas[i].preco;
            // The ICMS base cycles through "1", "2" and "3". Item 20 gets ICMS with base "3" and
            // an ISSQN row; item 60 gets base "1" and all three taxes.
            tributos << Tributo{i, QStringLiteral("ICMS"), QString::number(1 + n % 3), 18};
            if (n % 3 == 0)
                tributos << Tributo{i, QStringLiteral("IPI"), QStringLiteral("1"), 10};
            if (n % 20 == 0)
                tributos << Tributo{i, QStringLiteral("ISSQN"), QStringLiteral("1"), 5};
        }
        // Fills modelo.tributos in the order of tributos, because the insert loop below walks both
        // by one index.
        for (const Tributo& x : tributos) {
            const double total = linhas[x.item].quantidade * linhas[x.item].preco;
            TributoItem& t = modelo.tributos.emplaceBack();
            t.produto = modelo.itens[x.item].produto;
            t.tributo = x.imposto;
            t.cfop = cfop;
            t.base = x.base;
            t.aliquota = x.aliquota;
            t.baseCalculo = CentavosDoDecimal(total);
            // The tax is rounded to cents before conversion: 2 x 50.25 = 100.50 at 18% gives
            // round(1809) / 100 = 18.09. The insert divides the stored cents by 100 again.
            t.valor = CentavosDoDecimal(std::round(total * x.aliquota) / 100.0);
        }
        // Must run after items and taxes are in the model and before the note is inserted, which
        // reads valorRepartido and linhasLivro from its header.
        GuardaPartesDaNota(modelo, valorNota);
        // An absent value becomes a typed null, so the column is not given a 0 that would read as
        // a real amount.
        const auto guardado = [](std::optional<qint64> v) {
            return v ? QVariant(qlonglong(*v)) : QVariant(QMetaType::fromType<qlonglong>());
        };
        // An entry debits 90001 and credits 5, an exit the reverse, both for the note's full value
        // and on the entry date.
        Executa(lancamento,
                {codigoLancamento, empresa, entradaData.toString(Qt::ISODate), entrada ? 90001 : 5,
                 entrada ? 5 : 90001, valorNota, QStringLiteral("NOTA FISCAL %1").arg(numero),
                 QStringLiteral("CONTRAPARTE %1").arg(contraparte - PrimeiraContraparte), numero,
                 QStringLiteral("1"), cfop, entradaData.toString(Qt::ISODate),
                 ufs[(contraparte - PrimeiraContraparte) % ufs.size()], ss, !ss});
        // The establishment is CdPessoa in both directions; only issuer and recipient swap.
        // EmitenteUf follows the issuer, so it is the counterparty's state on entries and RS on
        // exits.
        Executa(nota, {cdDoc,
                       empresa,
                       EstabelecimentoNotas,
                       entrada ? outra : EstabelecimentoNotas,
                       entrada ? EstabelecimentoNotas : outra,
                       entrada ? QStringLiteral("E") : QStringLiteral("S"),
                       emissao.toString(Qt::ISODate),
                       entradaData.toString(Qt::ISODate),
                       numero,
                       QStringLiteral("1"),
                       QString(),
                       QStringLiteral("55"),
                       codigoLancamento,
                       ss,
                       !ss,
                       valorNota,
                       entrada ? ufs[(contraparte - PrimeiraContraparte) % ufs.size()]
                               : QStringLiteral("RS"),
                       ordem % 10 == 0 ? QStringLiteral("OBSERVAÇÃO DA NOTA") : QString(),
                       guardado(modelo.cabecalho.valorRepartido),
                       modelo.cabecalho.linhasLivro});
        for (int i = 0; i < itens; ++i)
            Executa(item, {cdDoc, modelo.itens[i].produto, empresa, i + 1, linhas[i].quantidade,
                           linhas[i].preco});
        // Linha here numbers the note's tax rows, not its items: if the first item has ICMS and
        // IPI, they take 1 and 2 and the second item's ICMS takes 3.
        for (qsizetype k = 0; k < tributos.size(); ++k) {
            const TributoItem& t = modelo.tributos[k];
            // As the save writes a row (LinhaTributo).
            Executa(tributo, {cdDoc, t.produto, t.tributo, t.cfop, QStringLiteral("55"),
                              entradaData.toString(Qt::ISODate), empresa, int(k + 1), t.base,
                              double(t.baseCalculo) / 100.0, t.aliquota, double(t.valor) / 100.0,
                              0.0, 0.0, 0.0});
            ++ano.tributos;
        }
        // Advanced only now, because the item indexes and the cut of the last note rely on the
        // count before this note.
        ano.itens += itens;
        ++ano.notas;
    }
    t.confirma();
    return ano;
}

} // namespace bench
