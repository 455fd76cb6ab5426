#include "ApoioSpedFiscal.h"
#include "TotaisSped.h"
#include "core/numeros/Dinheiro.h"
#include "declarations/dime/GeraDime.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"
#include "entries/nucleo/Gravacao.h"
#include "fiscalbooks/apuracao/LivroApuracao.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "invoices/gravacao/GravaNota.h"
#include "tests/invoices/ApoioNotas.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// March 2024 of an industry, every note saved with its journal entry through the note save:
// an NF-e issued with an IPI item (1 000,00, ICMS 180,00, IPI 100,00, entry 1 100,00), a
// cancelled NF-e, an NFC-e of 100,00 (ICMS 18,00), two model 02 slips of 50,00 (ICMS 9,00),
// the second cancelled, a purchase of 300,00 (ICMS 36,00), a CT-e taken of 180,00 (ICMS
// 21,60) and a service of 500,00 (ISS); the issued notes carry PIS and COFINS at 0,65 % and
// 3 % of their items. The last test adds a sale whose ICMS base is reduced. Each file of the
// month in each program against figures worked by hand.
class MesDeclarado : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
        produto("P4", "", "MONTAGEM");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");

        NotaFiscal venda = Saida(Nota(u"1001"_s, {2024, 3, 4}));
        venda.cabecalho.nrXML = u"42240311222333000181550010000010011000010010"_s;
        Item(venda, u"P1"_s, 2, 500);
        IcmsEIpi(venda, 100000, 18000, 10000);
        grava(venda, 1100);

        NotaFiscal cancelada = Saida(Nota(u"1002"_s, {2024, 3, 6}));
        cancelada.cabecalho.nrXML = u"42240311222333000181550010000010021000010020"_s;
        cancelada.cabecalho.situacao = u"02"_s;
        Item(cancelada, u"P1"_s, 1, 300);
        IcmsEIpi(cancelada, 30000, 5400, 3000);
        grava(cancelada, 300);

        NotaFiscal consumidor = Saida(Nota(u"50"_s, {2024, 3, 7}));
        consumidor.cabecalho.especie = u"65"_s;
        consumidor.cabecalho.nrXML = u"42240311222333000181650010000000501000000500"_s;
        consumidor.cabecalho.destinatario = QString();
        Item(consumidor, u"P1"_s, 1, 100);
        Tributo(consumidor, u"P1"_s, u"ICMS"_s, 10000, 1800, u"5102"_s).aliquota = 18;
        grava(consumidor, 100);

        NotaFiscal compra = Nota(u"8801"_s, {2024, 3, 5});
        Item(compra, u"P2"_s, 3, 100);
        Tributo(compra, u"P2"_s, u"ICMS"_s, 30000, 3600).aliquota = 12;
        grava(compra, 300);

        NotaFiscal cte = Nota(u"4567"_s, {2024, 3, 11});
        cte.cabecalho.especie = u"57"_s;
        cte.cabecalho.emitente = u"T1"_s;
        cte.cabecalho.nrXML = u"35240322333444000155570010000045671000045670"_s;
        cte.transporte.tipoFrete = u"0"_s;
        Item(cte, u"P4"_s, 1, 180);
        Tributo(cte, u"P4"_s, u"ICMS"_s, 18000, 2160, u"1352"_s).aliquota = 12;
        grava(cte, 180);

        for (const auto& [numero, situacao] : {std::pair{"3001", "00"}, std::pair{"3002", "02"}}) {
            NotaFiscal slip = Saida(Nota(QString::fromLatin1(numero), {2024, 3, 9}));
            slip.cabecalho.especie = u"02"_s;
            slip.cabecalho.serie = u"D"_s;
            slip.cabecalho.situacao = QString::fromLatin1(situacao);
            Item(slip, u"P2"_s, 1, 50);
            Tributo(slip, u"P2"_s, u"ICMS"_s, 5000, 900, u"5102"_s).aliquota = 18;
            grava(slip, 50);
        }

        NotaFiscal servico = Saida(Nota(u"77"_s, {2024, 3, 12}));
        servico.cabecalho.especie = u"01"_s;
        Item(servico, u"P4"_s, 1, 500);
        Tributo(servico, u"P4"_s, u"ISSQN"_s, 50000, 2500, u"5933"_s).aliquota = 5;
        grava(servico, 500);
    }

    // An item P1 sold with ICMS at 18 % and IPI of CST 050 on one line (ICMSIPI).
    static void IcmsEIpi(NotaFiscal& n, Centavos base, Centavos icms, Centavos ipi)
    {
        TributoItem& i = Tributo(n, u"P1"_s, u"ICMS"_s, base, icms, u"5102"_s);
        i.variosImpostos = true;
        i.aliquota = 18;
        TributoItem& p = Tributo(n, u"P1"_s, u"IPI"_s, base, ipi, u"5102"_s);
        p.variosImpostos = true;
        p.cst = u"050"_s;
    }

    // The note and its journal entry in one save, as the invoice form writes them.
    void grava(NotaFiscal n, double valor) const
    {
        const bool saida = n.cabecalho.indicadorES == u"S"_s;
        n.cabecalho.totalNota = Centavos(std::llround(valor * 100));
        // An issued note's PIS and COFINS at 0,65 % and 3 % of each item's value, on each of
        // its rows as the imports copy them; the header counts each item once.
        if (saida && n.cabecalho.situacao == u"00"_s)
            for (TributoItem& t : n.tributos) {
                t.pis = CentavosDoProduto(double(t.valorFinalItem) / 100.0, 0.0065);
                t.cofins = CentavosDoProduto(double(t.valorFinalItem) / 100.0, 0.03);
                if (t.tributo != u"IPI"_s) {
                    n.cabecalho.totalPis += t.pis;
                    n.cabecalho.totalCofins += t.cofins;
                }
            }
        Gravacao g = LancamentoDaNota(n.cabecalho, valor, n.tributos.value(0).cfop,
                                      saida ? u"VENDA"_s : u"COMPRA"_s);
        g.lancamento.regime = u"SS"_s;
        if (!saida)
            std::swap(g.lancamento.debito, g.lancamento.credito);
        g.lancamento.lancamento = n.cabecalho.dtEntrada;
        const ResultadoNota r = GravaNota(db(), n, {}, g);
        ASSERT_TRUE(r.gravada()) << n.cabecalho.nrDoc.toStdString() << ": "
                                 << r.mensagem.toStdString();
    }

    // The sale whose ICMS base of 400,00 is reduced by 160,00 to 240,00 (ICMS 43,20 at 18 %).
    void gravaVendaComBaseReduzida() const
    {
        NotaFiscal venda = Saida(Nota(u"1003"_s, {2024, 3, 8}));
        venda.cabecalho.nrXML = u"42240311222333000181550010000010031000010030"_s;
        Item(venda, u"P2"_s, 1, 400);
        TributoItem& reduzido = Tributo(venda, u"P2"_s, u"ICMS"_s, 40000, 4320, u"5102"_s);
        reduzido.cst = u"020"_s;
        reduzido.aliquota = 18;
        reduzido.reducao = 16000;
        reduzido.valorFinalItem = 40000;
        grava(venda, 400);
    }

    EscritorArquivo spedFiscal(Programa programa) const
    {
        PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31}, programa);
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = QStringLiteral("1490");
        const EscritorArquivo e = GeraSpedFiscal(db(), p);
        ConfereEstrutura(e);
        return e;
    }

    EscritorArquivo dime() const
    {
        const EscritorArquivo e =
            GeraDime(db(), {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, {}});
        ConfereEstrutura(e);
        return e;
    }

    EscritorArquivo sintegra(Programa programa) const
    {
        const PedidoSintegra p{
            Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, PerfilSintegraDoPrograma(programa)};
        const EscritorArquivo e = GeraSintegra(db(), p);
        ConfereEstrutura(e);
        return e;
    }

    // A DIME item line: record, quadro and item, then the amount in cents.
    static QString ItemDime(const char* registroEItem, qint64 centavos)
    {
        return QString::fromLatin1(registroEItem) +
               QString::number(centavos).rightJustified(17, u'0');
    }

    // The records 50 as date, number, the five amounts, rate and situation.
    static QStringList Resumos50(const EscritorArquivo& e)
    {
        QStringList r;
        for (const QString& l : e.textoLinhas())
            if (l.startsWith(u"50"_s))
                r << l.mid(30, 8) + u' ' + l.mid(45, 6) + u' ' + l.mid(56, 65) + u' ' + l.mid(121);
        return r;
    }

    // Value, base, ICMS, exempt and other of a record 50.
    static QString Valores(qint64 valor, qint64 base, qint64 icms, qint64 isentas = 0,
                           qint64 outras = 0)
    {
        QString s;
        for (qint64 x : {valor, base, icms, isentas, outras})
            s += QString::number(x).rightJustified(13, u'0');
        return s;
    }

    EscritorArquivo contribuicoes() const
    {
        PedidoSpedContribuicoes p;
        p.empresa = Empresa;
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        const EscritorArquivo e = GeraSpedContribuicoes(db(), p);
        ConfereEstrutura(e);
        return e;
    }

    static void ConfereEstrutura(const EscritorArquivo& e)
    {
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    }
};

const Programa Programas[] = {Programa::Tervano, Programa::Brevant, Programa::Orlumo};

// ICMS: debits 180,00 + 18,00 + 9,00 = 207,00, the cancelled note and slip and the service
// out (Tervano sums the slips by day, Brevant and Orlumo write them one by one); credits
// 36,00 + 21,60 = 57,60; 149,40 due. IPI: the operation of 1 000,00 with its IPI is 1 100,00.
TEST_P(MesDeclarado, SpedFiscalDoMesPelasContasAMao)
{
    for (const Programa programa : Programas) {
        const EscritorArquivo e = spedFiscal(programa);
        const TotaisSped t(e.conteudo());
        EXPECT_EQ(t.divergencias(), QStringList());
        EXPECT_EQ(t.soma(u"E110"_s, 2), 20700);
        EXPECT_EQ(t.soma(u"E110"_s, 6), 5760);
        EXPECT_EQ(t.soma(u"E110"_s, 13), 14940);
        EXPECT_EQ(t.soma(u"E116"_s, 3), 14940);
        // E510 has every line of the notes, as P8: the purchase without IPI among the other
        // entries (49), the NFC-e's item without IPI among the exits not taxed (53).
        EXPECT_EQ(t.linhasDe(u"E510"_s),
                  (QStringList{u"|E510|1102|49|300|0|0|"_s, u"|E510|5102|50|1100|1000|100|"_s,
                               u"|E510|5102|53|100|0|0|"_s}));
        EXPECT_EQ(t.soma(u"E520"_s, 3), 10000);
        EXPECT_EQ(t.soma(u"D190"_s, 7), 2160); // the CT-e's credit
        EXPECT_EQ(t.linhas(u"C350"_s) + t.linhas(u"C300"_s), 1);
    }
}

// One product on two items, each with its ICMS and IPI rows as an import writes them (ICMS,
// IPI, ICMS, IPI), the second with 20,00 of freight: each row goes with its own item in the IPI
// book and in E510 (110,00 and 240,00 of the entry's 350,00), the freight within the second's
// line. E510's 5102/50: 1.100,00 + 110,00 + 240,00; base 1.000,00 + 100,00 + 200,00; IPI
// 100,00 + 10,00 + 20,00.
TEST_P(MesDeclarado, UmProdutoEmDoisItensCadaLinhaComSeuItemNoLivroENoArquivo)
{
    NotaFiscal venda = Saida(Nota(u"1009"_s, {2024, 3, 14}));
    venda.cabecalho.nrXML = u"42240311222333000181550010000010091000010090"_s;
    Item(venda, u"P1"_s, 1, 100);
    Item(venda, u"P1"_s, 1, 200);
    venda.itens[1].frete = 2000;
    for (const auto& [base, icms, ipi] : {std::tuple{10000, 1800, 1000}, {20000, 3600, 2000}})
        IcmsEIpi(venda, base, icms, ipi);
    grava(venda, 350);

    ParametrosLivro p;
    p.modelo = u"P8"_s;
    p.empresa = Empresa;
    p.estabelecimento = u"E1"_s;
    p.dataInicial = u"14/03/2024"_s;
    p.dataFinal = u"14/03/2024"_s;
    const LeituraApuracao p8 =
        LeApuracao(db(), *DefinicaoApuracaoPorModelo(u"P8"_s), p, RegimeNotas::Nenhum);
    QStringList linhas;
    for (const LinhaLivroApuracao& l : p8.livro.linhas)
        linhas << u"%1 %2 %3 %4 %5 %6"_s.arg(l.cfop, l.indicadorBase)
                      .arg(l.valor)
                      .arg(l.base)
                      .arg(l.imposto)
                      .arg(l.outras);
    EXPECT_EQ(linhas,
              (QStringList{u"5102 1 11000 10000 1000 0"_s, u"5102 1 24000 20000 2000 2000"_s}));

    for (const Programa programa : Programas) {
        const TotaisSped t(spedFiscal(programa).conteudo());
        EXPECT_EQ(t.linhasDe(u"E510"_s),
                  (QStringList{u"|E510|1102|49|300|0|0|"_s, u"|E510|5102|50|1450|1300|130|"_s,
                               u"|E510|5102|53|100|0|0|"_s}));
    }
}

// The DIME of the establishment: the debits and credits of E110, the NFC-e and the slip among
// the exits (their accounting value 1 100,00 + 100,00 + 50,00, the sale's IPI of 100,00 under
// other), the CT-e among the entries, the
// cancelled note and slip out; 149,40 due, as E110 and E116.
TEST_P(MesDeclarado, DimeDoMesPelasContasAMao)
{
    const QStringList linhas = dime().textoLinhas();
    for (const QString& l :
         {ItemDime("2504990", 20700), ItemDime("2605990", 5760), ItemDime("2403080", 20700),
          ItemDime("2403030", 5760), ItemDime("2403060", 125000), ItemDime("2403100", 10000),
          ItemDime("3009120", 14940), ItemDime("3009998", 14940)})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
}

// Sintegra: record 50 in date order, the sale's value its entry's 1 100,00 with its base and
// ICMS, its IPI of 100,00 (outside the ICMS base) under other, the cancelled note without amounts
// nor items (54); record 51 the sale's IPI and the cancelled note's line without amounts; record 61
// the day's slips 3001 to 3002 with the amounts of the first alone.
TEST_P(MesDeclarado, SintegraDoMesPelasContasAMao)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        const EscritorArquivo e = sintegra(programa);
        EXPECT_EQ(Resumos50(e),
                  (QStringList{u"20240304 001001 "_s + Valores(110000, 100000, 18000, 0, 10000) +
                                   u" 1800N"_s,
                               u"20240305 008801 "_s + Valores(30000, 30000, 3600) + u" 1200N"_s,
                               u"20240306 001002 "_s + Valores(0, 0, 0) + u" 1800S"_s}));
        QStringList ipi;
        QString slips;
        for (const QString& l : e.textoLinhas()) {
            if (l.startsWith(u"51"_s))
                ipi << l.mid(43, 6) + u' ' + l.mid(53, 26) + l.mid(125);
            EXPECT_FALSE(l.startsWith(u"54"_s) && l.mid(21, 6) == u"001002"_s)
                << "the cancelled note has no items: " << l.toStdString();
            if (l.startsWith(u"61"_s) && !l.startsWith(u"61R"_s))
                slips = l;
        }
        // Number, total and IPI, situation.
        EXPECT_EQ(ipi, (QStringList{u"001001 "_s + u"0000000110000"_s + u"0000000010000N"_s,
                                    u"001002 "_s + QString(26, u'0') + u"S"_s}));
        // Numbers, then total, base and ICMS (12 digits).
        EXPECT_EQ(slips.mid(45, 12) + u' ' + slips.mid(57, 38),
                  u"003001003002 "_s + u"0000000005000"_s + u"0000000005000"_s + u"000000000900"_s)
            << slips.toStdString();
    }
}

// A sale cancelled and saved through the entry window (its note without items, its value 0) is
// listed in each file with its situation and no amount: record 50 at no rate, C100 with COD_SIT
// 02, and the month's figures stay as they were.
TEST_P(MesDeclarado, CanceladaPeloLancamentoEmCadaArquivo)
{
    Gravacao g;
    g.lancamento.empresa = Empresa;
    g.lancamento.regime = u"SS"_s;
    g.lancamento.debito = 5;
    g.lancamento.credito = 30;
    g.lancamento.lancamento = QDate(2024, 3, 8);
    g.lancamento.historico = u"VENDA CANCELADA"_s;
    g.lancamento.valor = 0;
    g.lancamento.noDoc = u"1003"_s;
    g.lancamento.serie = u"1"_s;
    g.lancamento.situacaoNota = u"02"_s;
    g.lancamento.cfop = u"5102"_s;
    g.lancamento.codfilial = u"E1"_s;
    g.contasUsadas = {30};
    DadosNota n;
    n.emitente = u"E1"_s;
    n.destinatario = u"C1"_s;
    n.cdPessoa = u"E1"_s;
    n.indicadorES = u"S"_s;
    n.dtEmissao = n.dtEntrada = QDate(2024, 3, 8);
    n.especie = u"01"_s;
    g.nota = n;
    GravaLancamento(db(), g);

    // The books' rows (P1, P2, P9): the number on its CFOP, every amount 0.
    FiltroLivroFiscal f;
    f.empresa = Empresa;
    f.estabelecimento = u"E1"_s;
    f.inicio = {2024, 3, 1};
    f.fim = {2024, 3, 31};
    f.direcao = u"S"_s;
    f.tributos = {u"ICMS"_s};
    QStringList livros;
    for (const LinhaFiscal& l : LeLinhasFiscais(db(), f).linhas)
        if (l.nrDoc == u"1003"_s)
            livros << u"%1 %2 %3 %4 %5"_s.arg(l.cfop)
                          .arg(l.valorContabil)
                          .arg(l.baseCalculo)
                          .arg(l.valorTributo)
                          .arg(l.contabilNota);
    EXPECT_EQ(livros, QStringList{u"5102 0 0 0 0"_s});

    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        const EscritorArquivo e = sintegra(programa);
        EXPECT_TRUE(Resumos50(e).contains(u"20240308 001003 "_s + Valores(0, 0, 0) + u" 0000S"_s))
            << Resumos50(e).join(u'\n').toStdString();
        EXPECT_EQ(e.avisos(), QStringList());
    }
    for (const Programa programa : Programas) {
        const EscritorArquivo e = spedFiscal(programa);
        QStringList c100;
        for (const QString& l : e.textoLinhas())
            if (l.startsWith(u"|C100|"_s) && l.contains(u"|1003|"_s))
                c100 << l.section(u'|', 2, 8);
        EXPECT_EQ(c100, QStringList{u"1|0||01|02|1|1003"_s}) << int(programa);
        EXPECT_EQ(TotaisSped(e.conteudo()).soma(u"E110"_s, 2), 20700) << int(programa);
    }
}

// Brevant's and Orlumo's contributions: the PIS and COFINS base is each item's value, the
// NF-e's 1 000,00, the NFC-e's 100,00, the slip's 50,00 and the service's 500,00 (1 650,00),
// the cancelled documents and the purchases out; PIS 1 650,00 x 0,65 % = 10,73 (10,725),
// COFINS 49,50.
TEST_P(MesDeclarado, ContribuicoesDoMesPelasContasAMao)
{
    const TotaisSped t(contribuicoes().conteudo());
    EXPECT_EQ(t.divergencias(), QStringList());
    EXPECT_EQ(t.soma(u"M210"_s, 4), 165000);
    EXPECT_EQ(t.soma(u"M210"_s, 16), 1073);
    EXPECT_EQ(t.soma(u"M200"_s, 9), 1073);
    EXPECT_EQ(t.soma(u"M610"_s, 4), 165000);
    EXPECT_EQ(t.soma(u"M610"_s, 16), 4950);
    EXPECT_EQ(t.soma(u"M600"_s, 9), 4950);
    EXPECT_EQ(t.soma(u"C380"_s, 7), 5000); // the slips' value, the cancelled one apart
    EXPECT_EQ(t.soma(u"C380"_s, 8), 5000);
}

// The sale of 400,00 whose ICMS base is reduced to 240,00: the tax row's base is the reduced
// base, read once, with its reduction of 160,00 beside it. 43,20 more debits in every file,
// the base of 240,00 where a file shows it, the accounting value of 400,00, the reduced part of
// 160,00 untaxed (C190's VL_RED_BC, record 50's exempt: 240,00 + 160,00 = 400,00); its PIS base
// is its value of 400,00.
TEST_P(MesDeclarado, VendaComBaseReduzidaEmCadaArquivo)
{
    gravaVendaComBaseReduzida();
    for (const Programa programa : Programas) {
        const TotaisSped t(spedFiscal(programa).conteudo());
        EXPECT_EQ(t.soma(u"E110"_s, 2), 20700 + 4320);
        EXPECT_EQ(t.soma(u"E110"_s, 13), 14940 + 4320);
        QString reduzida;
        for (const QString& l : t.linhasDe(u"C190"_s))
            if (l.startsWith(u"|C190|020|"_s))
                reduzida = l;
        EXPECT_EQ(reduzida.section(u'|', 5, 7), u"400,00|240,00|43,2"_s) << reduzida.toStdString();
        EXPECT_EQ(reduzida.section(u'|', 10, 10), u"160,00"_s) << reduzida.toStdString();
    }

    const QStringList linhas = dime().textoLinhas();
    for (const QString& l : {ItemDime("2504990", 20700 + 4320), ItemDime("2403060", 165000),
                             ItemDime("2403070", 139000), ItemDime("3009998", 14940 + 4320)})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();

    EXPECT_EQ(Resumos50(sintegra(Programa::Tervano)).value(3),
              u"20240308 001003 "_s + Valores(40000, 24000, 4320, 16000) + u" 1800N"_s);

    EXPECT_EQ(TotaisSped(contribuicoes().conteudo()).soma(u"M210"_s, 4), 165000 + 40000);
}

INSTANTIATE_TEST_SUITE_P(Motores, MesDeclarado, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
