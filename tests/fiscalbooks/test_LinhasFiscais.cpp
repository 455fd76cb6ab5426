#include "ApoioLivrosFiscais.h"
#include "core/banco/Esquema.h"
#include "core/banco/NotasSemLinhasLivro.h"
#include "core/banco/Transacao.h"
#include "core/programa/Programa.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "tests/apoio/DoisPCs.h"

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

class LinhasFiscais_ : public LivrosFiscaisTeste {};

QStringList Numeros(const LeituraFiscal& r)
{
    QStringList n;
    for (const LinhaFiscal& l : r.linhas)
        n << l.nrDoc + u':' + l.tributo;
    return n;
}

TEST_P(LinhasFiscais_, SelecaoPorEmpresaEstabelecimentoPeriodoDirecaoERegime)
{
    struct Caso {
        const char* numero;
        Nota n;
    };
    Nota base;
    std::vector<Caso> casos;
    casos.push_back({"dentro", base});
    Nota saida = base;
    saida.es = QStringLiteral("S");
    casos.push_back({"saida", saida});
    Nota ss = base;
    ss.lp = false;
    ss.ss = true;
    casos.push_back({"ss", ss});
    Nota outroEstab = base;
    outroEstab.estabelecimento = QStringLiteral("E2");
    casos.push_back({"outroestab", outroEstab});
    Nota outraEmpresa = base;
    outraEmpresa.empresa = OutraEmpresa;
    casos.push_back({"outraempresa", outraEmpresa});
    Nota entraDepois = base;
    entraDepois.entrada = QDate(2024, 4, 2);
    entraDepois.emissao = QDate(2024, 3, 5);
    casos.push_back({"entradepois", entraDepois});
    Nota emitidaAntes = base;
    emitidaAntes.emissao = QDate(2024, 2, 28);
    emitidaAntes.entrada = QDate(2024, 3, 1);
    casos.push_back({"emitidaantes", emitidaAntes});
    for (Caso& c : casos) {
        c.n.numero = QString::fromLatin1(c.numero);
        const qint64 doc = notaDeUmItem(c.n);
        tributo(doc, {.tributo = QStringLiteral("ISSQN")});
    }

    EXPECT_EQ(Numeros(LeLinhasFiscais(db(), filtro())),
              (QStringList{u"dentro:ICMS"_s, u"entradepois:ICMS"_s}));
    EXPECT_EQ(Numeros(LeLinhasFiscais(db(), filtro(u"E"_s, RegimeNotas::SS))),
              QStringList{u"ss:ICMS"_s});
    EXPECT_EQ(Numeros(LeLinhasFiscais(db(), filtro(u"S"_s))), QStringList{u"saida:ICMS"_s});
    FiltroLivroFiscal issqn = filtro();
    issqn.excluiTributos.clear();
    issqn.tributos = {u"ISSQN"_s};
    EXPECT_EQ(Numeros(LeLinhasFiscais(db(), issqn)),
              (QStringList{u"dentro:ISSQN"_s, u"entradepois:ISSQN"_s}));
}

TEST_P(LinhasFiscais_, ValorContabilRepartidoPelasMercadorias)
{
    // 1.100,00 over 2 x 300 and 1 x 400, plus an item with an ISSQN row only (100): T = 1.100.
    const qint64 doc = nota({});
    item(doc, QStringLiteral("P1"), 1, 2, 300);
    item(doc, QStringLiteral("P2"), 2, 1, 400);
    item(doc, QStringLiteral("P3"), 3, 1, 100);
    tributo(doc, {.produto = QStringLiteral("P2")});
    tributo(doc, {.produto = QStringLiteral("P1")});
    tributo(doc, {.produto = QStringLiteral("P1"), .tributo = QStringLiteral("IPI")});
    tributo(doc, {.produto = QStringLiteral("P3"), .tributo = QStringLiteral("ISSQN")});
    // Two items of one product: each row of the product with its own item, by line.
    Nota dois;
    dois.numero = QStringLiteral("2");
    dois.lancamento = 300;
    const qint64 doc2 = nota(dois);
    item(doc2, QStringLiteral("P1"), 1, 1, 100);
    item(doc2, QStringLiteral("P1"), 2, 1, 200);
    tributo(doc2, {});
    tributo(doc2, {});

    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    QStringList valores;
    for (const LinhaFiscal& l : r.linhas)
        valores << l.nrDoc + u' ' + l.produto + u' ' + l.tributo + u' ' +
                       TextoCentavos(l.valorContabil);
    // Ordered by item row, then tax row: P1's rows before P2's.
    EXPECT_EQ(valores,
              (QStringList{u"1 P1 ICMS 600,00"_s, u"1 P1 IPI 600,00"_s, u"1 P2 ICMS 400,00"_s,
                           u"2 P1 ICMS 100,00"_s, u"2 P1 ICMS 200,00"_s}));
    EXPECT_TRUE(r.incompletas.isEmpty());
}

TEST_P(LinhasFiscais_, ItemSemLinhaPareadoComoLinhaZeroNosDoisMotores)
{
    // P1 twice, one item without its row: as the files number it, it stands before the numbered
    // one and pairs with the product's first row. The goods total is 300 + 100 + 100 = 500 and
    // the entry 1.000,00: 300 + 300 of the rest.
    Nota n;
    n.lancamento = 1000;
    const qint64 doc = nota(n);
    item(doc, QStringLiteral("P1"), 9, 1, 300);
    sql("UPDATE CLFNFItens SET Linha = NULL WHERE CdDoc = ? AND Linha = 9", {doc});
    item(doc, QStringLiteral("P1"), 2, 1, 100);
    item(doc, QStringLiteral("P2"), 1, 1, 100);
    tributo(doc, {});

    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].linhaItem, 0);
    EXPECT_EQ(r.linhas[0].valorContabil, 60000);
    EXPECT_TRUE(r.incompletas.isEmpty());
}

TEST_P(LinhasFiscais_, NotasDoPeriodoEntreNotasDeOutrosSoAsSuasLinhas)
{
    // The period's notes among other notes' codes: every other code (read by one range that
    // holds the others' rows too) and one code in four (too scattered for ranges). The others
    // are another company's and this company's of February, each with its item and ICMS row.
    struct Caso {
        int passo, notas;
    };
    for (const Caso c : {Caso{2, 30}, Caso{4, 20}}) {
        SCOPED_TRACE(c.passo);
        apagaNotas();
        QStringList esperados;
        for (int i = 0; i < c.notas * c.passo; ++i) {
            Nota n;
            n.numero = QString::number(i + 1);
            if (i % c.passo == 0)
                esperados << n.numero + u":ICMS"_s;
            else if (i % 2 == 1)
                n.empresa = OutraEmpresa;
            else
                n.emissao = QDate(2024, 2, 20);
            notaDeUmItem(n);
        }
        const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
        EXPECT_EQ(Numeros(r), esperados);
        for (const LinhaFiscal& l : r.linhas)
            EXPECT_EQ(l.valorContabil, 110000) << qPrintable(l.nrDoc);
        EXPECT_TRUE(r.incompletas.isEmpty());
    }
}

TEST_P(LinhasFiscais_, EntradaDe1100Sobre2x300E1x400)
{
    const qint64 doc = nota({});
    item(doc, QStringLiteral("P1"), 1, 2, 300);
    item(doc, QStringLiteral("P2"), 2, 1, 400);
    tributo(doc, {});
    tributo(doc, {.produto = QStringLiteral("P2")});
    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].valorContabil, 66000);
    EXPECT_EQ(r.linhas[1].valorContabil, 44000);
}

// A document's value split over its items adds to it to the cent, the remainder cents to the
// largest remainders, and an item below its own base takes the cents it lacks from an item above
// its own, as far as they go.
TEST_P(LinhasFiscais_, ValorDoDocumentoRepartidoSomaAoCentavo)
{
    struct Item {
        double preco, base;
    };
    struct Caso {
        const char* nome;
        double valor;
        std::vector<Item> itens;
        QStringList partes;
    } casos[] = {
        // 100,10 over 33,33 + 33,33 + 33,34: 33,363, 33,363 and 33,373; the last takes the
        // cent left over; no base above its share.
        {"restos", 100.10, {{33.33, 0}, {33.33, 0}, {33.34, 0}}, {"33,36", "33,36", "33,38"}},
        // The same with the freight in each base: 33,37 lacks a cent, which the second item
        // holds above its 33,35.
        {"base",
         100.10,
         {{33.33, 33.37}, {33.33, 33.35}, {33.34, 33.38}},
         {"33,37", "33,35", "33,38"}},
        // Thirds of 1,00 with bases of 10,00 no share reaches: still 1,00 in all.
        {"sem folga", 1, {{0.10, 10}, {0.10, 10}, {0.10, 10}}, {"0,34", "0,33", "0,33"}},
        // 9.220,41 over goods of 6.550,405 and 2.670,005, bases 6.550,41 and 2.670,01: the
        // items' own values (their goods rounded once, and so at their bases) add to 9.220,42;
        // the cent the document lacks comes off the larger (its share of -0,01 is -0,0071).
        {"documento",
         9220.41,
         {{6550.405, 6550.41}, {2670.005, 2670.01}},
         {"6.550,40", "2.670,01"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        Nota n;
        n.lancamento = c.valor;
        const qint64 doc = nota(n);
        for (size_t i = 0; i < c.itens.size(); ++i) {
            const QString produto = u"P"_s + QString::number(i + 1);
            item(doc, produto, int(i + 1), 1, c.itens[i].preco);
            tributo(doc, {.produto = produto, .baseCalculo = c.itens[i].base, .aliquota = 17});
        }
        QStringList partes;
        qint64 soma = 0;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas) {
            partes << TextoCentavos(l.valorContabil);
            soma += l.valorContabil;
        }
        EXPECT_EQ(partes, c.partes);
        EXPECT_EQ(soma, std::llround(c.valor * 100));
    }
}

// Each line as its item states it: the goods less the discount plus the item's freight,
// expenses, insurance and IPI; only what no item states is split by the goods.
TEST_P(LinhasFiscais_, CadaLinhaComoSeuItemDeclara)
{
    struct Caso {
        const char* nome;
        double valor;
        QStringList partes;
    } casos[] = {
        // 1.000,00 + IPI 100,00 and 500,00: the note's 1.600,00 as its items state it.
        {"declarado", 1600, {"1.100,00", "1.100,00", "500,00"}},
        // 10,00 more that no item states (a freight of the header alone), by the goods of
        // 1.000,00 and 510,00: 6,6225 and 3,3775, the cent left over to the larger remainder.
        {"resto", 1610, {"1.106,62", "1.106,62", "503,38"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        Nota n;
        n.lancamento = c.valor;
        const qint64 doc = nota(n);
        item(doc, u"P1"_s, 1, 2, 500);
        item(doc, u"P2"_s, 2, 1, 510);
        // The second item's discount of 20,00, freight of 5,00, expenses of 3,00 and insurance
        // of 2,00: 500,00.
        sql("UPDATE CLFNFItens SET DescTotItem = 20, VlFreteItem = 5, DespAcessoriasItem = 3, "
            "VlSeguroItem = 2 WHERE CdDoc = ? AND Linha = 2",
            {doc});
        tributo(doc, {.produto = u"P1"_s, .baseCalculo = 1000, .aliquota = 12, .valor = 120});
        tributo(doc, {.produto = u"P1"_s,
                      .tributo = u"IPI"_s,
                      .baseCalculo = 1000,
                      .aliquota = 10,
                      .valor = 100});
        tributo(doc, {.produto = u"P2"_s, .baseCalculo = 500, .aliquota = 12});
        QStringList partes;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas)
            partes << TextoCentavos(l.valorContabil);
        EXPECT_EQ(partes, c.partes);
    }
}

// The items out of their products' order (SQLite's index holds them by product): the split goes
// by the document's line on both engines, a tied cent to the first line.
TEST_P(LinhasFiscais_, ItensForaDaOrdemDosProdutosRepartidosPelaLinha)
{
    Nota n;
    n.lancamento = 1;
    const qint64 doc = nota(n);
    int linha = 0;
    for (const QString& p : {u"P3"_s, u"P1"_s, u"P2"_s})
        item(doc, p, ++linha, 1, 0.10);
    for (const QString& p : {u"P2"_s, u"P1"_s, u"P3"_s})
        tributo(doc, {.produto = p, .baseCalculo = 0.10, .aliquota = 17});
    QStringList partes;
    for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas)
        partes << u"%1 %2 %3"_s.arg(l.linhaItem).arg(l.produto, TextoCentavos(l.valorContabil));
    EXPECT_EQ(partes, (QStringList{u"1 P3 0,34"_s, u"2 P1 0,33"_s, u"3 P2 0,33"_s}));
}

// A company that is not an IPI payer credits no IPI in the LP books: its purchase's IPI rows
// stand under code 3 without amounts, the IPI in the line's value; a payer's are as stored.
TEST_P(LinhasFiscais_, EmpresaQueNaoPagaIpiNaoCreditaOIpi)
{
    const qint64 doc = nota({});
    item(doc, u"P1"_s, 1, 1, 1000);
    tributo(doc, {.baseCalculo = 1000, .aliquota = 12, .valor = 120});
    tributo(doc, {.tributo = u"IPI"_s, .baseCalculo = 1000, .aliquota = 10, .valor = 100});
    for (const bool paga : {true, false}) {
        SCOPED_TRACE(paga);
        sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?", {paga, Empresa});
        QStringList linhas;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas)
            linhas << u"%1 %2 %3 %4 %5"_s.arg(l.tributo, l.indicadorBase)
                          .arg(l.baseCalculo)
                          .arg(l.valorTributo)
                          .arg(l.valorContabil);
        EXPECT_EQ(linhas,
                  (QStringList{u"ICMS 1 100000 12000 110000"_s,
                               paga ? u"IPI 1 100000 10000 110000"_s : u"IPI 3 0 0 110000"_s}));
        // Tervano's books keep the rows as stored.
        FiltroLivroFiscal ss = filtro(u"E"_s, RegimeNotas::Nenhum);
        EXPECT_EQ(LeLinhasFiscais(db(), ss).linhas.value(1).indicadorBase, u"1"_s);
        // Nor does the summary of the IPI's assessment in Brevant credit it.
        const Programa anterior = ProgramaAtual();
        DefineProgramaAtual(Programa::Brevant);
        ValoresResumo v;
        v.empresa = Empresa;
        v.estabelecimento = u"E1"_s;
        v.dataInicial = u"01/03/2024"_s;
        v.dataFinal = u"31/03/2024"_s;
        EXPECT_EQ(CalculaResumo(v, LeImpostosResumo(db(), v, u"IPI"_s)).l005, paga ? 10000 : 0);
        DefineProgramaAtual(anterior);
    }
}

// The book of every item lists an exit without IPI as an IPI row of nothing only for a company
// that pays IPI: registered as a payer, or stating IPI on an exit of the period.
TEST_P(LinhasFiscais_, ItemSemIpiSoNoLivroDeQuemPagaIpi)
{
    notaDeUmItem({.numero = u"10"_s, .es = u"S"_s});
    FiltroLivroFiscal f = filtro(u"S"_s);
    f.cadaItemDe = u"IPI"_s;
    const auto linhas = [&] {
        QStringList l;
        for (const LinhaFiscal& linha : LeLinhasFiscais(db(), f).linhas)
            l << linha.nrDoc + u' ' + linha.tributo + u' ' + linha.indicadorBase;
        return l;
    };
    sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?", {false, Empresa});
    EXPECT_EQ(linhas(), QStringList{u"10 ICMS 1"_s});
    sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?", {true, Empresa});
    EXPECT_EQ(linhas(), (QStringList{u"10 ICMS 1"_s, u"10 IPI 2"_s}));
    // Not registered, but an exit of the period states IPI.
    sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?", {false, Empresa});
    const qint64 comIpi = nota({.numero = u"11"_s, .es = u"S"_s});
    item(comIpi, u"P1"_s, 1, 1, 1000);
    tributo(comIpi, {.baseCalculo = 1000, .aliquota = 12, .valor = 120});
    tributo(comIpi, {.tributo = u"IPI"_s, .baseCalculo = 1000, .aliquota = 10, .valor = 100});
    EXPECT_EQ(linhas(),
              (QStringList{u"10 ICMS 1"_s, u"10 IPI 2"_s, u"11 ICMS 1"_s, u"11 IPI 1"_s}));
}

// ValorTrib is what the row states, a stated 0 included (an item fully deferred); only a row
// that states none (NULL) takes its rate on its taxed base.
TEST_P(LinhasFiscais_, ZeroDeclaradoEImpostoPelaAliquotaSoSemValor)
{
    const qint64 doc = nota({});
    item(doc, u"P1"_s, 1, 1, 1000);
    item(doc, u"P2"_s, 2, 1, 100);
    tributo(doc, {.produto = u"P1"_s, .baseCalculo = 1000, .aliquota = 18, .valor = 0});
    tributo(doc, {.produto = u"P2"_s, .baseCalculo = 100, .aliquota = 18});
    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].valorTributo, 0);
    EXPECT_EQ(r.linhas[1].valorTributo, 1800);
    EXPECT_EQ(ImpostoDoTributo(QVariant(0.0), 18, 1000), 0);
    EXPECT_EQ(ImpostoDoTributo(QVariant(QMetaType::fromType<double>()), 18, 1000), 18000);
    EXPECT_DOUBLE_EQ(ImpostoDoTributoEmReais(0, 18, 1000), 0);
    EXPECT_DOUBLE_EQ(ImpostoDoTributoEmReais(std::nan(""), 3.125, 1000), 31.25);
    EXPECT_TRUE(std::isnan(ImpostoDoTributoEmReais(std::nan(""), std::nan(""), 1000)));
}

TEST_P(LinhasFiscais_, NotasSemValorFormadoEntramNoLivroENomeadas)
{
    Nota semLancamento;
    semLancamento.numero = QStringLiteral("10");
    semLancamento.lancamento = -1;
    semLancamento.totalContabil = 500;
    const qint64 a = nota(semLancamento);
    item(a, QStringLiteral("P1"), 1, 1, 300);
    item(a, QStringLiteral("P2"), 2, 1, 200);
    tributo(a, {});
    Nota semItem;
    semItem.numero = QStringLiteral("11");
    semItem.especie = QStringLiteral("1"); // found as "01"
    const qint64 b = nota(semItem);
    tributo(b, {.produto = QStringLiteral("P9")});
    tributo(b, {.produto = QStringLiteral("P8")});
    Nota zero;
    zero.numero = QStringLiteral("12");
    zero.especie = QStringLiteral("ZZ");
    const qint64 c = nota(zero);
    item(c, QStringLiteral("P1"), 1, 0, 100);
    tributo(c, {});

    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_EQ(r.linhas[0].valorContabil, 30000); // 300 / 500 of ValorTotCont 500
    EXPECT_EQ(r.linhas[1].valorContabil, 0);
    EXPECT_EQ(r.linhas[3].valorContabil, 0);
    EXPECT_EQ(r.linhas[3].especie, u"ZZ"_s);
    EXPECT_EQ(r.linhas[0].especie, u"55 - Nota Fiscal Eletrônica"_s);
    EXPECT_EQ(r.linhas[1].especie, u"01 - Nota Fiscal"_s);
    // Named in the books' order, each note's reasons in one order whatever order the engine
    // gives the rows in.
    ASSERT_EQ(r.incompletas.size(), 3);
    EXPECT_EQ(r.incompletas[0].cdDoc, a);
    EXPECT_EQ(r.incompletas[1].cdDoc, b);
    EXPECT_EQ(r.incompletas[2].cdDoc, c);
    const QString m = MensagemNotasIncompletas(r.incompletas);
    EXPECT_TRUE(m.contains(u"Nota 10 de 10/03/2024: sem lançamento contábil"_s)) << m.toStdString();
    EXPECT_TRUE(
        m.contains(u"Nota 11 de 10/03/2024: sem o item do produto P8; sem o item do produto P9"_s))
        << m.toStdString();
    EXPECT_TRUE(m.contains(u"Nota 12 de 10/03/2024: espécie de documento ZZ sem descrição; total "
                           u"das mercadorias igual a zero"_s));
}

// A note whose entry code names another company's entry has no entry of its own: its value is its
// ValorTotCont's part, and it is named.
TEST_P(LinhasFiscais_, LancamentoDeOutraEmpresaNaoValeANota)
{
    Nota outra;
    outra.empresa = OutraEmpresa;
    outra.lancamento = 9000;
    nota(outra);
    Nota propria;
    propria.lancamento = -1;
    propria.totalContabil = 500;
    const qint64 doc = nota(propria);
    sql("UPDATE CLFNotasFiscais SET CodNotaSS_LP = (SELECT MAX(codigo) FROM lancamentos) WHERE "
        "CdDoc = ?",
        {doc});
    item(doc, QStringLiteral("P1"), 1, 1, 500);
    tributo(doc, {});

    const LeituraFiscal r = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].valorContabil, 50000);
    ASSERT_EQ(r.incompletas.size(), 1);
    EXPECT_TRUE(r.incompletas[0].motivo.startsWith(u"sem lançamento contábil"_s));
}

TEST_P(LinhasFiscais_, EmitentePeloCodigoInteiroEUfDoDestinatario)
{
    sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodEmpresa, CdUF) "
        "VALUES ('12345', 'FORNECEDOR LONGO', '11222333000181', '123456', ?, 'PR'), "
        "('2345', 'OUTRO', '', '', ?, 'RJ')",
        {Empresa, Empresa});
    sql("UPDATE CGePessoa SET CdUF = 'MG' WHERE CdPessoa = 'C1'");
    const qint64 doc = notaDeUmItem({});
    sql("UPDATE CLFNotasFiscais SET Emitente = '12345' WHERE CdDoc = ?", {doc});
    Nota saida;
    saida.numero = QStringLiteral("2");
    saida.es = QStringLiteral("S");
    notaDeUmItem(saida);

    const LeituraFiscal e = LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(e.linhas.size(), 1);
    EXPECT_EQ(e.linhas[0].emitenteNome, u"FORNECEDOR LONGO"_s);
    EXPECT_EQ(e.linhas[0].emitenteCnpj, u"11222333000181"_s);
    const LeituraFiscal r = LeLinhasFiscais(db(), filtro(u"S"_s));
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].destinatarioUf, u"MG"_s);
}

TEST(CentavosDeReais, MeioCentavoSeAfastaDoZero)
{
    EXPECT_EQ(CentavosDeReais(1.005), 101);
    EXPECT_EQ(CentavosDeReais(-1.005), -101);
    EXPECT_EQ(CentavosDeReais(33.333), 3333);
    EXPECT_EQ(TextoCentavos(123456789), u"1.234.567,89"_s);
    EXPECT_EQ(TextoCentavos(-50), u"-0,50"_s);
    EXPECT_EQ(TextoCentavos(0), u"0,00"_s);
}

// PC A saves its notes again, the notes' accounting value and their tax rows' bases together in
// each transaction, while PC B reads the book: each read shows one save, its notes and tax rows
// agreeing on every row.
TEST_P(LinhasFiscais_, DoisPCsLivroLidoDeUmSoEstado)
{
    constexpr int Notas = 150;
    for (int i = 0; i < Notas; ++i) {
        Nota n;
        n.numero = QString::number(i + 1);
        notaDeUmItem(n);
    }
    sql("UPDATE CLFNFItensTrib SET VlBaseCalculo = 1");
    sql("UPDATE CLFNotasFiscais SET VlContabil = 1");
    std::atomic<bool> lido = false;
    std::atomic<int> desencontros = 0, leituras = 0;
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase conexao, int pc, int) {
            if (pc == 0) {
                for (int vez = 2; !lido && vez < 5000; ++vez) {
                    Transacao t(conexao);
                    ExecutaSQL(conexao, "UPDATE CLFNotasFiscais SET VlContabil = ?", {vez});
                    ExecutaSQL(conexao, "UPDATE CLFNFItensTrib SET VlBaseCalculo = ?", {vez});
                    t.confirma();
                }
                return;
            }
            for (int vez = 0; vez < 40; ++vez) {
                const LeituraFiscal r = LeLinhasFiscais(conexao, filtro());
                ++leituras;
                if (r.linhas.size() != Notas)
                    ++desencontros;
                for (const LinhaFiscal& l : r.linhas)
                    if (l.contabilNota != CentavosDeReais(l.baseReais) ||
                        l.contabilNota != r.linhas[0].contabilNota) {
                        ++desencontros;
                        break;
                    }
            }
            lido = true;
        });
    ASSERT_EQ(erros, QStringList());
    EXPECT_EQ(leituras, 40);
    EXPECT_EQ(desencontros, 0);
}

// A purchase of 300,00 and 150,00 under ST (35,40 and 17,70 on their ICMS rows) and 50,00
// without, 553,10 in all, whose book lines an older release kept with the ST spread by the goods
// (331,86, 165,93 and 55,31): the update drops them and the next read keeps each item's own
// value with its ST, 335,40, 167,70 and 50,00.
TEST_P(LinhasFiscais_, LinhasGuardadasComASubstituicaoPeloValorFormadasDeNovo)
{
    Nota n;
    n.lancamento = 553.10;
    const qint64 doc = nota(n);
    item(doc, u"P1"_s, 1, 1, 300);
    item(doc, u"P2"_s, 2, 1, 150);
    item(doc, u"P1"_s, 3, 1, 50);
    for (const auto& [produto, base] :
         {std::pair{u"P1"_s, 300.0}, {u"P2"_s, 150.0}, {u"P1"_s, 50.0}})
        tributo(doc,
                {.produto = produto, .baseCalculo = base, .aliquota = 12, .valor = base * 0.12});
    const auto partes = [this] {
        QStringList p;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas)
            p << TextoCentavos(l.valorContabil);
        return p;
    };
    // The lines the older release kept: its split saw no item's ST.
    sql("INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) VALUES (?, ?)", {doc, Empresa});
    const QStringList antigas{u"331,86"_s, u"165,93"_s, u"55,31"_s};
    EXPECT_EQ(partes(), antigas);
    ASSERT_FALSE(valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).isNull());
    sql("UPDATE CLFNotasFiscais SET ValorIcmsST = 53.10, BaseCalculoIcmsST = 630 WHERE CdDoc = ?",
        {doc});
    sql("UPDATE CLFNFItensTrib SET vICMSST = CASE Linha WHEN 1 THEN 35.40 WHEN 2 THEN 17.70 "
        "ELSE 0 END WHERE CdDoc = ?",
        {doc});
    EXPECT_EQ(partes(), antigas);

    sql("DELETE FROM versoesesquema WHERE versao = 1800");
    AtualizaEsquema(db());
    EXPECT_EQ(partes(), (QStringList{u"335,40"_s, u"167,70"_s, u"50,00"_s}));
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
    EXPECT_FALSE(valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).isNull());
    // The header's ST where its rows hold none: shared over the ICMS rows alike, as the files
    // read them.
    sql("UPDATE CLFNFItensTrib SET vICMSST = 0 WHERE CdDoc = ?", {doc});
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    ListaNotasSemLinhasLivro(db());
    EXPECT_EQ(partes(), (QStringList{u"317,70"_s, u"167,70"_s, u"67,70"_s}));
}

// A note kept its lines before its rows kept their items: P1 on items 1 and 3, the IPI on item 3
// only, its lines kept with that IPI on item 1. The update forms them again by the rows' order.
TEST_P(LinhasFiscais_, LinhasGuardadasDeUmProdutoEmVariosItensFormadasDeNovo)
{
    Nota n;
    n.lancamento = 440;
    const qint64 doc = nota(n);
    item(doc, u"P1"_s, 1, 1, 200);
    item(doc, u"P2"_s, 2, 1, 100);
    item(doc, u"P1"_s, 3, 1, 100);
    tributo(doc, {.produto = u"P1"_s, .baseCalculo = 200, .aliquota = 12, .valor = 24});
    tributo(doc, {.produto = u"P2"_s, .baseCalculo = 100, .aliquota = 12, .valor = 12});
    tributo(doc, {.produto = u"P1"_s, .baseCalculo = 100, .aliquota = 12, .valor = 12});
    tributo(
        doc,
        {.produto = u"P1"_s, .tributo = u"IPI"_s, .baseCalculo = 100, .aliquota = 40, .valor = 40});
    // Each row's item and accounting value, as the books read them.
    const auto partes = [this] {
        QStringList p;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro()).linhas)
            p << u"%1 %2 %3"_s.arg(l.produto, l.tributo.trimmed(), TextoCentavos(l.valorContabil));
        return p;
    };
    // The lines as the older release kept them: the IPI row on the product's first item.
    sql("UPDATE CLFNFItensTrib SET LinhaDoItem = 1 WHERE CdDoc = ? AND CdTributo = 'IPI'", {doc});
    sql("INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) VALUES (?, ?)", {doc, Empresa});
    const QStringList antigas = partes();
    ASSERT_FALSE(valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).isNull());
    sql("UPDATE CLFNFItensTrib SET LinhaDoItem = NULL WHERE CdDoc = ?", {doc});
    EXPECT_EQ(partes(), antigas);

    sql("DELETE FROM versoesesquema WHERE versao = 1820");
    AtualizaEsquema(db());
    // 200,00 for item 1; 100,00 for P2; item 3 its 100,00 and its IPI of 40,00.
    const QStringList novas = partes();
    EXPECT_NE(novas, antigas);
    EXPECT_EQ(novas, (QStringList{u"P1 ICMS 200,00"_s, u"P2 ICMS 100,00"_s, u"P1 ICMS 140,00"_s,
                                  u"P1 IPI 140,00"_s}));
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
}

// Notes that kept their lines before an item's part started from its stated value: the update
// lists a note with an item whose quantity x price is no whole cent (3 x 33,3367) and drops its
// lines, and leaves a note of whole cents as it was.
TEST_P(LinhasFiscais_, LinhasGuardadasDeItemSemCentavosInteirosListadasDeNovo)
{
    Nota n;
    n.lancamento = 100;
    const qint64 fracionada = nota(n);
    item(fracionada, u"P1"_s, 1, 3, 33.3367);
    tributo(fracionada, {.baseCalculo = 100, .aliquota = 12, .valor = 12});
    n.numero = u"2"_s;
    const qint64 inteira = notaDeUmItem(n);
    for (const qint64 doc : {fracionada, inteira})
        sql("INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) VALUES (?, ?)", {doc, Empresa});
    LeLinhasFiscais(db(), filtro());
    ASSERT_EQ(conta("NotasSemLinhasLivro"), 0);

    sql("DELETE FROM versoesesquema WHERE versao = 1830");
    AtualizaEsquema(db());
    EXPECT_EQ(conta("NotasSemLinhasLivro", "CdDoc = ?", {fracionada}), 1);
    EXPECT_EQ(conta("NotasSemLinhasLivro", "CdDoc = ?", {inteira}), 0);
    EXPECT_TRUE(
        valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?", {fracionada}).isNull());
    EXPECT_FALSE(
        valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?", {inteira}).isNull());
}

INSTANCIA_MOTORES(LinhasFiscais_);

} // namespace
