#include "ApoioSpedFiscal.h"
#include "TotaisSped.h"
#include "declarations/sped/fiscal/BlocosSpedFiscal.h"
#include "declarations/sped/fiscal/DocumentosSpedFiscal.h"
#include "declarations/sped/fiscal/LeiauteSpedFiscal.h"
#include "invoices/gravacao/GravaGrupo.h"

namespace {

const QString Chave55 = u"35240311111111000111550010000045671000045670"_s;
const QString Chave65 = u"35240311111111000111650010000000301000000300"_s;
const QString Chave55b = u"35240311111111000111550010000000151000000150"_s;
const QString Chave65b = u"35240311111111000111650010000000401000000400"_s;

// n empty fields, each closed by its bar.
QString Vazios(int n)
{
    return QString(n, u'|');
}

class SpedFiscalDocumentosTeste : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        produto("P3", "7208.10.00", "CHAPA");
        produto("P4", "9401.61.00", "BANCO");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
    }

    EscritorArquivo gera(Programa programa, QDate inicio = {2024, 3, 1},
                         QDate fim = {2024, 3, 31}) const
    {
        PedidoSpedFiscal p = pedido(inicio, fim, programa);
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = QStringLiteral("1490");
        EscritorArquivo e = GeraSpedFiscal(db(), p);
        EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
        return e;
    }

    // The line of a register whose field at that place holds the text.
    static QString LinhaCom(const EscritorArquivo& e, const QString& registro, int campo,
                            const QString& valor)
    {
        for (const QString& l : Linhas(e, registro))
            if (l.split(u'|').value(campo) == valor)
                return l;
        return {};
    }
};

// C100 of each kind of note in the three programs: the worked lines, cancelled notes, services
// only, model 65, an entry's PIS and COFINS, IPI of zero and of a fraction, the freight modes.
TEST_P(SpedFiscalDocumentosTeste, C100DeCadaNotaEmCadaPrograma)
{
    NotaFiscal bens = Saida(Nota(u"4567"_s, {2024, 3, 5}));
    bens.cabecalho.nrXML = Chave55;
    bens.cabecalho.totalPis = 1650;
    bens.cabecalho.totalCofins = 7600;
    bens.transporte.tipoFrete = u"1"_s;
    Item(bens, u"P1"_s, 1, 1000);
    Tributo(bens, u"P1"_s, u"ICMS"_s, 100000, 18000, u"5102"_s);
    grava(bens, 1180);

    NotaFiscal servico = Saida(Nota(u"15"_s, {2024, 3, 5}));
    servico.cabecalho.especie = u"01"_s;
    servico.cabecalho.nrXML = Chave55b; // a service line carries no key
    Item(servico, u"P2"_s, 1, 500);
    Tributo(servico, u"P2"_s, u"ISSQN"_s, 50000, 2500, u"5933"_s);
    const qint64 cdServico = grava(servico, 500);
    parcelas(cdServico, u"00"_s, {250, 250});
    sql("UPDATE LancamentoFrete SET TipoFrete = NULL WHERE CdDoc = ?", {cdServico});

    NotaFiscal entrada = Nota(u"4568"_s, {2024, 3, 3});
    entrada.cabecalho.dtEntrada = {2024, 3, 5};
    entrada.cabecalho.totalPis = 900; // an entry's PIS is not written
    Item(entrada, u"P1"_s, 1, 1500);
    Tributo(entrada, u"P1"_s, u"ICMS"_s, 150000, 18000);
    const qint64 cdEntrada = grava(entrada, 1500);
    sql("DELETE FROM LancamentoFrete WHERE CdDoc = ?", {cdEntrada});

    NotaFiscal entradaServico = Nota(u"20"_s, {2024, 3, 5});
    entradaServico.cabecalho.especie = u"01"_s;
    Item(entradaServico, u"P2"_s, 1, 300);
    Tributo(entradaServico, u"P2"_s, u"ISSQN"_s, 30000, 1500, u"1933"_s);
    grava(entradaServico, 300);

    NotaFiscal cancelada = Saida(Nota(u"30"_s, {2024, 3, 6}));
    cancelada.cabecalho.especie = u"65"_s;
    cancelada.cabecalho.nrXML = Chave65;
    cancelada.cabecalho.situacao = u"02"_s;
    cancelada.cabecalho.obs = u"Cancelada"_s;
    Item(cancelada, u"P1"_s, 1, 10);
    Tributo(cancelada, u"P1"_s, u"ICMS"_s, 1000, 180, u"5102"_s);
    grava(cancelada, 10);

    NotaFiscal canceladaEntrada = Nota(u"31"_s, {2024, 3, 6});
    canceladaEntrada.cabecalho.situacao = u"02"_s;
    Item(canceladaEntrada, u"P1"_s, 1, 10);
    Tributo(canceladaEntrada, u"P1"_s, u"ICMS"_s, 1000, 180);
    grava(canceladaEntrada, 10);

    NotaFiscal consumidor = Saida(Nota(u"40"_s, {2024, 3, 7}));
    consumidor.cabecalho.especie = u"65"_s;
    consumidor.cabecalho.nrXML = Chave65b;
    consumidor.cabecalho.destinatario = u""_s;
    consumidor.cabecalho.totalPis = 100;
    Item(consumidor, u"P1"_s, 1, 100);
    Tributo(consumidor, u"P1"_s, u"ICMS"_s, 10000, 1800, u"5102"_s);
    grava(consumidor, 100);

    NotaFiscal fracao = Saida(Nota(u"50"_s, {2024, 3, 8}));
    Item(fracao, u"P1"_s, 1, 100);
    Tributo(fracao, u"P1"_s, u"ICMS"_s, 10000, 1000, u"5102"_s).variosImpostos = true;
    Tributo(fracao, u"P1"_s, u"IPI"_s, 10000, 0, u"5102"_s).variosImpostos = true;
    const qint64 cdFracao = grava(fracao, 100);
    sql("UPDATE CLFNFItensTrib SET ValorTrib = 0.004 WHERE CdDoc = ? AND CdTributo = 'IPI'",
        {cdFracao});

    NotaFiscal soIpi = Saida(Nota(u"51"_s, {2024, 3, 8}));
    Item(soIpi, u"P1"_s, 1, 100);
    Tributo(soIpi, u"P1"_s, u"IPI"_s, 10000, 500, u"5102"_s);
    grava(soIpi, 105);

    const QString cancelada65 = u"|C100|1|0||65|02|1|30|"_s + Chave65 + u"|"_s + Vazios(20);
    const QString canceladaE = u"|C100|0|1||55|02|1|31||"_s + Vazios(20);
    struct Caso {
        const char* numero;
        QString brevant, tervano;
    };
    const QList<Caso> casos = {
        {"4567",
         u"|C100|1|0|C1|55|00|1|4567|"_s + Chave55 +
             u"|05032024|05032024|1180,00|0|0,00||1000,00|1|0,00|0,00|0,00|1000|180|0,00|0,00||"
             u"16,5|76|0,00|0,00|"_s,
         {}},
        {"15",
         u"|C100|1|0|C1|01|00|1|15||05032024|05032024|500,00|1|0,00||500,00||0,00|0,00|0,00|0|0|"
         u"0,00|0,00||0|0|0,00|0,00|"_s,
         {}},
        {"4568",
         u"|C100|0|1|F1|55|00|1|4568||03032024|05032024|1500,00|0|0,00||1500,00|9|0,00|0,00|"
         u"0,00|1500|180|0,00|0,00||0|0|0,00|0,00|"_s,
         u"|C100|0|1|F1|55|00|1|4568||03032024|05032024|1500,00|0|0,00||1500,00|9|0,00|0,00|"
         u"0,00|1500|180|0,00|0,00||||0,00|0,00|"_s},
        {"20",
         u"|C100|0|1|F1|01|00|1|20||05032024|05032024|300,00|0|0,00||300,00|9|0,00|0,00|0,00|0|"
         u"0|0,00|0,00||||0,00|0,00|"_s,
         u"|C100|0|1|F1|01|00|1|20||05032024|05032024|300,00|0|0,00||300,00|9|0,00|0,00|0,00|0|"
         u"0|0,00|0,00||0|0|0,00|0,00|"_s},
        {"30", cancelada65, {}},
        {"31", canceladaE, {}},
        {"40",
         u"|C100|1|0||65|00|1|40|"_s + Chave65b +
             u"|07032024|07032024|100,00|0|0,00||100,00|9|0,00|0,00|0,00|100|18||||||||"_s,
         {}},
        {"50",
         u"|C100|1|0|C1|55|00|1|50||08032024|08032024|100,00|0|0,00||100,00|9|0,00|0,00|0,00|"
         u"100|10|0,00|0,00|0|0|0|0,00|0,00|"_s,
         {}},
        {"51",
         u"|C100|1|0|C1|55|00|1|51||08032024|08032024|105,00|0|0,00||100,00|9|0,00|0,00|0,00|0|"
         u"0|0,00|0,00|5|0|0|0,00|0,00|"_s,
         {}},
    };
    for (Programa programa : {Programa::Brevant, Programa::Orlumo, Programa::Tervano}) {
        const EscritorArquivo e = gera(programa);
        EXPECT_EQ(e.linhas(u"C100"_s), casos.size());
        for (const Caso& c : casos) {
            const QString esperado =
                programa == Programa::Tervano && !c.tervano.isEmpty() ? c.tervano : c.brevant;
            EXPECT_EQ(LinhaCom(e, u"C100"_s, 8, QString::fromLatin1(c.numero)), esperado)
                << int(programa) << " " << c.numero;
        }
        // The cancelled notes have no children: 30 and 31 add no C190 and no C110; an IPI-only
        // note has no analytic line.
        EXPECT_EQ(e.linhas(u"C190"_s), 6);
        EXPECT_EQ(e.linhas(u"C110"_s), 0);
    }
}

// An entry's items: ICMS only, ICMS with IPI on one line, IPI only (numbers 1, 2, 3, 5); its
// groups take their items' parts of the entry's 1290 as the items state them, 300 + 290 + 60 and
// 400 + 200 + 40 (the IPI-only item in the group of its CFOP), and carry each its own IPI (60 and
// 40); the discount of an item with two rows counts once; a services-only entry gets CST 041 and
// its freight on the first group.
TEST_P(SpedFiscalDocumentosTeste, ItensEAnaliticoDeUmaEntrada)
{
    NotaFiscal n = Nota(u"60"_s, {2024, 3, 5});
    Item(n, u"P1"_s, 2, 150);
    Item(n, u"P2"_s, 1, 400);
    Item(n, u"P3"_s, 2, 150);
    n.itens.last().desconto = 1000;
    Item(n, u"P4"_s, 1, 200);
    Tributo(n, u"P1"_s, u"ICMS"_s, 30000, 3000);
    TributoItem& p2 = Tributo(n, u"P2"_s, u"ICMS"_s, 40000, 4800, u"1403"_s);
    p2.aliquota = 12;
    p2.cst = u"010"_s;
    for (const char* tributo : {"ICMS", "IPI"}) {
        TributoItem& t = Tributo(n, u"P3"_s, QString::fromLatin1(tributo), 30000,
                                 tributo[1] == 'P' ? 6000 : 3000);
        t.variosImpostos = true;
        t.desconto = 1000;
        // The item's value after its discount, as the note states it on both its rows.
        t.valorFinalItem = 29000;
        if (tributo[1] == 'P')
            t.aliquota = 20;
    }
    TributoItem& p4 = Tributo(n, u"P4"_s, u"IPI"_s, 20000, 4000, u"1403"_s);
    p4.aliquota = 20;
    grava(n, 1290);

    NotaFiscal s = Nota(u"61"_s, {2024, 3, 6});
    s.cabecalho.especie = u"01"_s;
    Item(s, u"P1"_s, 1, 700);
    Item(s, u"P2"_s, 1, 300);
    Tributo(s, u"P1"_s, u"ISSQN"_s, 70000, 3500, u"1933"_s).frete = 5000;
    Tributo(s, u"P2"_s, u"ISSQN"_s, 30000, 1500, u"1949"_s);
    grava(s, 1050);

    const EscritorArquivo e = gera(Programa::Brevant);
    EXPECT_EQ(LinhaCom(e, u"C100"_s, 8, u"60"_s),
              u"|C100|0|1|F1|55|00|1|60||05032024|05032024|1290,00|0|10,00||1200,00|9|0,00|0,00|"
              u"0,00|1000|108|0,00|0,00|100|0|0|0,00|0,00|"_s);
    const QStringList c170 = Linhas(e, u"C170"_s);
    ASSERT_EQ(c170.size(), 6);
    EXPECT_EQ(c170[0],
              u"|C170|1|P1|CADEIRA|2|UN|300,00|0|0|000|1102||300,00|10|30,00|"_s + Vazios(22));
    EXPECT_EQ(c170[1].section(u'|', 2, 2), u"2"_s);
    // VL_ITEM before the item's discount (2 x 150,00), VL_DESC the discount beside it.
    EXPECT_EQ(c170[2], u"|C170|3|P3|CHAPA|2|UN|300,00|10,00|0|000|1102||300,00|10|30,00||||0|00||"
                       u"300,00|20|60,00|"_s +
                           Vazios(13));
    // Each line numbered by its item's own number: the fourth item is 4, not 5 after the item
    // with both taxes.
    EXPECT_EQ(c170[3], u"|C170|4|P4|BANCO|1|UN|200,00|0|0||1403||||||||0|00||200,00|20|40,00|"_s +
                           Vazios(13));
    EXPECT_EQ(c170[4], u"|C170|1|P1|CADEIRA|1|UN|700,00|0|0|041|1933||0,00|0|0,00|"_s + Vazios(22));
    EXPECT_EQ(LinhaCom(e, u"C190"_s, 3, u"1102"_s),
              u"|C190|000|1102|10|650,00|600,00|60|0|0|0,00|60||"_s);
    EXPECT_EQ(LinhaCom(e, u"C190"_s, 3, u"1403"_s),
              u"|C190|010|1403|12|640,00|400,00|48|0|0|0,00|40||"_s);
    EXPECT_EQ(LinhaCom(e, u"C190"_s, 3, u"1933"_s),
              u"|C190|041|1933|0|750,00|0,00|0|0|0|0,00|0||"_s);
    EXPECT_EQ(LinhaCom(e, u"C190"_s, 3, u"1949"_s),
              u"|C190|041|1949|0|300,00|0,00|0|0|0|0,00|0||"_s);
    // Block 0 lists the four items the lines use, their unit, and the supplier.
    EXPECT_EQ(e.linhas(u"0200"_s), 4);
    EXPECT_EQ(Linha(e, u"0190"_s), u"|0190|UN|UNIDADE|"_s);
    EXPECT_EQ(e.linhas(u"0150"_s), 1);
    // E110 credits the ICMS of the analytic lines.
    EXPECT_EQ(Linha(e, u"E110"_s).section(u'|', 6, 6), u"108"_s);
    // The structural check finds an analytic line that disagrees with its C100 and with E110.
    QByteArray alterado = e.conteudo();
    alterado.replace("|C190|000|1102|10|650,00|600,00|60|", "|C190|000|1102|10|650,00|600,00|61|");
    const QStringList erros = ConfereArquivo(e.leiaute(), alterado);
    ASSERT_EQ(erros.size(), 2) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros[0].contains(u"C100 60"_s)) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].startsWith(u"E110"_s)) << erros[1].toStdString();
}

// Brevant's children of an exit: the observation (listed in 0450), the ISSQN withheld, the title
// and instalments of a model 01 sale, the volumes of its freight row.
TEST_P(SpedFiscalDocumentosTeste, FilhosDeUmaSaidaModelo01)
{
    NotaFiscal n = Saida(Nota(u"70"_s, {2024, 3, 5}));
    n.cabecalho.especie = u"01"_s;
    n.cabecalho.obs = u"Pedido 88/2024"_s;
    n.cabecalho.irRetido = 750;
    n.cabecalho.baseIRRF = 50000;
    n.transporte.tipoFrete = u"0"_s;
    n.transporte.placa = u"ABC-1234"_s;
    n.transporte.ufPlaca = u" SP "_s;
    n.transporte.volumes = 12;
    n.transporte.pesoBruto = 1500.75;
    n.transporte.pesoLiquido = 1450;
    Item(n, u"P1"_s, 1, 300);
    Item(n, u"P2"_s, 1, 200);
    Tributo(n, u"P1"_s, u"ISSQN"_s, 30000, 1500, u"5933"_s);
    Tributo(n, u"P2"_s, u"ISSQN"_s, 20000, 1000, u"5933"_s);
    const qint64 cd = grava(n, 500);
    parcelas(cd, u"99"_s, {250.25, 250.25});

    const EscritorArquivo e = gera(Programa::Brevant);
    const QString codigo = QString::number(cd);
    EXPECT_EQ(Linha(e, u"C110"_s), u"|C110|%1|Pedido 88/2024|"_s.arg(codigo));
    EXPECT_EQ(Linha(e, u"0450"_s), u"|0450|%1|Pedido 88/2024|"_s.arg(codigo));
    EXPECT_EQ(Linha(e, u"C130"_s), u"|C130|500|500|25,00|500|7,5|0|0|"_s);
    EXPECT_EQ(Linha(e, u"C140"_s), u"|C140|0|99|CONTRATO|NF123|2|500,5|"_s);
    EXPECT_EQ(Linhas(e, u"C141"_s),
              QStringList({u"|C141|1|10042024|250,25|"_s, u"|C141|2|10052024|250,25|"_s}));
    EXPECT_EQ(Linha(e, u"C160"_s), u"|C160||ABC1234|12|1500,75|1450|SP|"_s);
    EXPECT_EQ(e.linhas(u"C170"_s), 0);
    // Tervano writes the same note with its C190 only.
    const EscritorArquivo t = gera(Programa::Tervano);
    EXPECT_EQ(t.linhas(u"C100"_s), 1);
    EXPECT_EQ(t.linhas(u"C190"_s), 1);
    EXPECT_EQ(t.linhasDoBloco(u"C"_s), 4);
    EXPECT_EQ(t.linhas(u"0450"_s), 0);
}

// Model 02 slips: Tervano's day summaries over the month (series apart, numbers
// in numeric order, cancelled slips out of the value and listed in C310, C320 from that day's
// slips only) and Brevant's slip by slip.
// The volumes of model 04 notes: an exit's freight row gives C160, an entry's none (the layout
// has C160 under exits only), and a row of mode "9" none either.
TEST_P(SpedFiscalDocumentosTeste, VolumesSoDasSaidasModelo04)
{
    const auto nota = [this](const QString& numero, bool saida, const QString& modo) {
        NotaFiscal n = Nota(numero, {2024, 3, 7});
        if (saida)
            n = Saida(n);
        n.cabecalho.especie = u"04"_s;
        n.transporte.tipoFrete = modo;
        n.transporte.placa = u"XYZ-9A87"_s;
        n.transporte.ufPlaca = u"PR"_s;
        n.transporte.volumes = 3;
        n.transporte.pesoBruto = 10.5;
        n.transporte.pesoLiquido = 9;
        Item(n, u"P1"_s, 2, 50);
        Tributo(n, u"P1"_s, u"ICMS"_s, 10000, 1200, saida ? u"5102"_s : u"1102"_s);
        grava(n, 100);
    };
    nota(u"81"_s, false, u"0"_s);
    nota(u"82"_s, true, u"1"_s);
    nota(u"83"_s, true, u"9"_s);

    const EscritorArquivo e = gera(Programa::Brevant);
    EXPECT_EQ(e.linhas(u"C100"_s), 3);
    EXPECT_EQ(Linhas(e, u"C160"_s), QStringList({u"|C160||XYZ9A87|3|10,5|9|PR|"_s}));
}

TEST_P(SpedFiscalDocumentosTeste, NotasModelo02PorDiaOuUmaAUma)
{
    const auto slip = [this](const char* numero, QDate dia, const char* serie = "1",
                             const char* situacao = "00", const char* es = "S") {
        const bool saida = es[0] == 'S';
        NotaFiscal n = Nota(QString::fromLatin1(numero), dia);
        if (saida)
            n = Saida(n);
        n.cabecalho.especie = u"02"_s;
        n.cabecalho.serie = QString::fromLatin1(serie);
        n.cabecalho.situacao = QString::fromLatin1(situacao);
        n.cabecalho.totalNota = 10000;
        Item(n, u"P1"_s, 1, 100);
        Tributo(n, u"P1"_s, u"ICMS"_s, 10000, 1800, saida ? u"5102"_s : u"1102"_s).aliquota = 18;
        grava(n, 100);
    };
    slip("998", {2024, 3, 1});
    slip("1000", {2024, 3, 5});
    slip("999", {2024, 3, 5});
    slip("1001", {2024, 3, 5}, "1", "02");
    slip("7", {2024, 3, 5}, "2");
    slip("5000", {2024, 3, 5}, "1", "00", "E");
    NotaFiscal outra = Saida(Nota(u"80"_s, {2024, 3, 5}));
    Item(outra, u"P1"_s, 1, 100);
    Tributo(outra, u"P1"_s, u"ICMS"_s, 10000, 1800, u"5102"_s).aliquota = 18;
    grava(outra, 100);

    const EscritorArquivo t = gera(Programa::Tervano);
    EXPECT_EQ(Linhas(t, u"C300"_s), QStringList({u"|C300|02|1||998|998|01032024|100||||"_s,
                                                 u"|C300|02|1||999|1001|05032024|200||||"_s,
                                                 u"|C300|02|2||7|7|05032024|100||||"_s}));
    EXPECT_EQ(Linhas(t, u"C310"_s), QStringList({u"|C310|1001|"_s}));
    EXPECT_EQ(Linhas(t, u"C320"_s).value(1), u"|C320|000|5102|18|200|200|36|0||"_s);
    EXPECT_EQ(t.linhas(u"C320"_s), 3);
    EXPECT_EQ(t.linhas(u"C350"_s), 0);

    // Brevant and Orlumo write each slip but the cancelled one, which declares nothing.
    const EscritorArquivo b = gera(Programa::Brevant);
    EXPECT_EQ(b.linhas(u"C350"_s), 4);
    EXPECT_EQ(b.linhas(u"C370"_s), 4);
    EXPECT_EQ(b.linhas(u"C390"_s), 4);
    EXPECT_EQ(b.linhas(u"C300"_s), 0);
    EXPECT_EQ(LinhaCom(b, u"C350"_s, 4, u"1001"_s), QString());
    EXPECT_EQ(LinhaCom(b, u"C350"_s, 4, u"999"_s), u"|C350|1||999|05032024||100|100|0|0|0||"_s);
    EXPECT_EQ(Linha(b, u"C370"_s), u"|C370|1|P1|1|UN|100|0|"_s);
    EXPECT_EQ(Linha(b, u"C390"_s), u"|C390|000|5102|18|100,00|100,00|18,00|0,00||"_s);

    // E110's debits by hand: four valid exit slips of 18 and the model 55 exit of 18, in every
    // program; the cancelled slip adds nothing.
    for (const EscritorArquivo* e : {&t, &b})
        EXPECT_EQ(Linha(*e, u"E110"_s).section(u'|', 2, 2), u"90"_s);
}

// Transport and communication documents: a CT-e keeps model 57 and its key, cancelled or not;
// a model 07 exit has its items and municipalities; an 8B exit its freight complement (an 8B
// entry none); a model 22 entry's groups take their items' parts of its value (each item its
// value as its row states it: 100 and 200, where their goods make 100 each). D100 has the
// municipalities from layout 12.
TEST_P(SpedFiscalDocumentosTeste, DocumentosDeTransporteEComunicacao)
{
    const QString k57 = u"35240322333444000155570010000045671000045670"_s;
    const QString k57b = u"35240322333444000155570010000045681000045680"_s;
    const auto documento = [this](const char* numero, const char* modelo, bool saida,
                                  const QString& chave = {}) {
        NotaFiscal n = Nota(QString::fromLatin1(numero), {2024, 3, 5});
        if (saida)
            n = Saida(n);
        else
            n.cabecalho.emitente = u"T1"_s;
        n.cabecalho.especie = QString::fromLatin1(modelo);
        n.cabecalho.nrXML = chave;
        return n;
    };
    NotaFiscal cte = documento("4567", "57", false, k57);
    cte.transporte.tipoFrete = u"0"_s;
    Item(cte, u"P1"_s, 1, 1500);
    Tributo(cte, u"P1"_s, u"ICMS"_s, 150000, 18000, u"1352"_s).aliquota = 12;
    grava(cte, 1500);
    NotaFiscal cancelado = documento("4568", "57", false, k57b);
    cancelado.cabecalho.situacao = u"02"_s;
    Item(cancelado, u"P1"_s, 1, 10);
    Tributo(cancelado, u"P1"_s, u"ICMS"_s, 1000, 120, u"1352"_s);
    grava(cancelado, 10);
    NotaFiscal m07 = documento("90", "07", true);
    Item(m07, u"P1"_s, 1, 100);
    Item(m07, u"P2"_s, 2, 100);
    Tributo(m07, u"P1"_s, u"ICMS"_s, 10000, 1000, u"5353"_s);
    Tributo(m07, u"P2"_s, u"ICMS"_s, 20000, 2000, u"5353"_s);
    grava(m07, 300);
    for (bool saida : {true, false}) {
        NotaFiscal m8b = documento(saida ? "91" : "92", "8B", saida);
        Item(m8b, u"P1"_s, 1, 300);
        Tributo(m8b, u"P1"_s, u"ICMS"_s, 30000, 3000, saida ? u"5353"_s : u"1353"_s);
        grava(m8b, 300);
    }
    NotaFiscal m22 = documento("93", "22", false);
    Item(m22, u"P1"_s, 1, 100);
    Item(m22, u"P2"_s, 1, 100);
    Tributo(m22, u"P1"_s, u"ICMS"_s, 10000, 1000, u"1303"_s).valorFinalItem = 10000;
    TributoItem& segundo = Tributo(m22, u"P2"_s, u"ICMS"_s, 10000, 1000, u"1303"_s);
    segundo.cst = u"020"_s;
    segundo.valorFinalItem = 20000;
    grava(m22, 300);

    const EscritorArquivo e = gera(Programa::Brevant);
    EXPECT_EQ(LinhaCom(e, u"D100"_s, 9, u"4567"_s),
              u"|D100|0|1|T1|57|00|1||4567|"_s + k57 +
                  u"|05032024|05032024|||1500|0|0|1500|1500|180|0|||4205407|4205407|"_s);
    EXPECT_EQ(LinhaCom(e, u"D100"_s, 9, u"4568"_s),
              u"|D100|0|1||57|02|||4568|"_s + k57b + u"|"_s + Vazios(15));
    EXPECT_EQ(LinhaCom(e, u"D190"_s, 3, u"1352"_s), u"|D190|000|1352|12|1500|1500|180|0||"_s);
    EXPECT_EQ(Linhas(e, u"D110"_s),
              QStringList({u"|D110|1|P1|100,00|0|"_s, u"|D110|2|P2|200,00|0|"_s}));
    EXPECT_EQ(Linhas(e, u"D120"_s), QStringList({u"|D120|4205407|4205407|||"_s}));
    EXPECT_EQ(Linhas(e, u"D130"_s), QStringList({u"|D130|||9|4205407|4205407||300|||||300||"_s}));
    EXPECT_EQ(Linha(e, u"D500"_s),
              u"|D500|0|1|T1|22|00|1||93|05032024|05032024|300|0|200|0|0|0|200|20||0|0||1|"_s);
    EXPECT_EQ(Linhas(e, u"D590"_s), QStringList({u"|D590|000|1303|10|100|100|10|0|0|0||"_s,
                                                 u"|D590|020|1303|10|200|100|10|0|0|0||"_s}));
    EXPECT_EQ(e.linhas(u"D190"_s), 4);
    EXPECT_EQ(e.linhas(u"0200"_s), 2); // the items of D110
    EXPECT_EQ(LinhaCom(e, u"0150"_s, 2, u"T1"_s).isEmpty(), false);

    // Tervano: D100 and D190 without children. Layout 11: D100 without the municipalities.
    const EscritorArquivo t = gera(Programa::Tervano);
    EXPECT_EQ(t.linhas(u"D110"_s) + t.linhas(u"D120"_s) + t.linhas(u"D130"_s), 0);
    EXPECT_EQ(t.linhas(u"D100"_s), 5);
    PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31});
    p.hoje = {2025, 1, 10};
    p.vencimento = {2024, 4, 10};
    p.codigoReceita = QStringLiteral("1490");
    const EscritorArquivo v11 = GeraSpedFiscal(db(), p);
    EXPECT_EQ(LinhaCom(v11, u"D100"_s, 9, u"4567"_s).count(u'|'), 24);
}

// A day's model 02 slips declare in C320 their items' parts of their values, as C190 shares a
// note's (an item's freight in its own part, beyond the rows' final values), and a CT-e stored
// with its tax rows alone shares its value in D190 by those rows' values: the file is written.
// By hand: slip 500 of 160,00: P1 100,00 + freight 10,00 = 110,00 at 18 % (19,80), P2 2 x 25,00
// exempt; CT-e 4600 of 1.100,00, rows of 600,00 (12 %: 72,00) and 400,00 exempt: 660,00 and
// 440,00.
TEST_P(SpedFiscalDocumentosTeste, C320PelasPartesDosItensED190DeCteSemItens)
{
    NotaFiscal slip = Saida(Nota(u"500"_s, {2024, 3, 5}));
    slip.cabecalho.especie = u"02"_s;
    slip.cabecalho.totalNota = 16000;
    Item(slip, u"P1"_s, 1, 100);
    slip.itens.last().frete = 1000;
    Item(slip, u"P2"_s, 2, 25);
    TributoItem& tributada = Tributo(slip, u"P1"_s, u"ICMS"_s, 11000, 1980, u"5102"_s);
    tributada.aliquota = 18;
    tributada.valorFinalItem = 10000;
    TributoItem& isenta = Tributo(slip, u"P2"_s, u"ICMS"_s, 0, 0, u"5102"_s);
    isenta.cst = u"040"_s;
    isenta.base = u"2"_s;
    isenta.aliquota = 0;
    isenta.valorFinalItem = 5000;
    grava(slip, 160);

    NotaFiscal cte = Nota(u"4600"_s, {2024, 3, 6});
    cte.cabecalho.especie = u"57"_s;
    cte.cabecalho.emitente = u"T1"_s;
    cte.cabecalho.nrXML = u"35240322333444000155570010000046001000046000"_s;
    Tributo(cte, u"P1"_s, u"ICMS"_s, 60000, 7200, u"1352"_s).aliquota = 12;
    TributoItem& semCredito = Tributo(cte, u"P1"_s, u"ICMS"_s, 40000, 0, u"1352"_s);
    semCredito.cst = u"040"_s;
    semCredito.base = u"2"_s;
    semCredito.aliquota = 0;
    const qint64 cdCte = grava(cte, 1100);
    ASSERT_EQ(conta("CLFNFItens", "CdDoc = ?", {cdCte}), 0);

    const EscritorArquivo t = gera(Programa::Tervano);
    EXPECT_EQ(Linhas(t, u"C300"_s), QStringList{u"|C300|02|1||500|500|05032024|160||||"_s});
    EXPECT_EQ(Linhas(t, u"C320"_s), (QStringList{u"|C320|000|5102|18|110|110|19,8|0||"_s,
                                                 u"|C320|040|5102|0|50|0|0|0||"_s}));
    EXPECT_EQ(Linhas(t, u"D190"_s), (QStringList{u"|D190|000|1352|12|660|600|72|0||"_s,
                                                 u"|D190|040|1352|0|440|0|0|0||"_s}));
    EXPECT_EQ(LinhaCom(t, u"D100"_s, 9, u"4600"_s).section(u'|', 15, 15), u"1100"_s);
    const EscritorArquivo b = gera(Programa::Brevant);
    EXPECT_EQ(Linhas(b, u"D190"_s), Linhas(t, u"D190"_s));
}

// What a line needs and does not find is a failure naming the document: the journal entry, the
// product of an item, an empty amount, items whose goods add up to zero.
TEST_P(SpedFiscalDocumentosTeste, DadoQueFaltaEFalhaQueNomeiaANota)
{
    const auto entrada = [this](const char* numero, double lancamento) {
        NotaFiscal n = Nota(QString::fromLatin1(numero), {2024, 3, 5});
        Item(n, u"P1"_s, 1, 100);
        Tributo(n, u"P1"_s, u"ICMS"_s, 10000, 1000);
        return grava(n, lancamento);
    };
    entrada("101", 0);
    sql("DELETE FROM CInProduto WHERE CdProduto = 'P1' AND CodEmpresa = ?", {Empresa});
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, NUso) VALUES "
        "('P1', 'DE OUTRA', 'UN', ?, 0)",
        {OutraEmpresa});
    entrada("102", 100);
    const qint64 vazio = entrada("103", 100);
    sql("UPDATE CLFNotasFiscais SET VlFrete = NULL WHERE CdDoc = ?", {vazio});
    const qint64 zero = entrada("104", 100);
    sql("UPDATE CLFNFItens SET QtProduto = 0 WHERE CdDoc = ?", {zero});

    PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31});
    p.vencimento = {2024, 4, 10};
    p.codigoReceita = QStringLiteral("1490");
    const EscritorArquivo e = GeraSpedFiscal(db(), p);
    QStringList falhas;
    for (const FalhaArquivo& f : e.falhas())
        falhas << f.registro + u' ' + f.campo + u' ' + f.documento.texto() + u' ' + f.motivo;
    const QStringList esperadas = {
        u"C100 VL_DOC 55/1/101 nota sem lançamento contábil"_s,
        u"C170 COD_ITEM 55/1/102 produto sem cadastro na empresa"_s,
        u"C170 COD_ITEM 55/1/103 produto sem cadastro na empresa"_s,
        u"C190 VL_OPR 55/1/104 total das mercadorias igual a zero"_s,
    };
    for (const QString& f : esperadas)
        EXPECT_TRUE(falhas.contains(f)) << f.toStdString() << "\n"
                                        << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(falhas.contains(u"C100 VL_FRT 55/1/103 valor vazio"_s))
        << falhas.join(u'\n').toStdString();
}

// The writers the run does not call, each in its own selection over the period.
TEST_P(SpedFiscalDocumentosTeste, EscritoresAvulsosDoBlocoC)
{
    NotaFiscal servico = Saida(Nota(u"110"_s, {2024, 3, 5}));
    servico.cabecalho.especie = u"01"_s;
    Item(servico, u"P1"_s, 1, 300);
    Item(servico, u"P2"_s, 1, 200);
    Tributo(servico, u"P1"_s, u"ISSQN"_s, 30000, 1500, u"5933"_s).aliquota = 5;
    Tributo(servico, u"P2"_s, u"ISSQN"_s, 20000, 400, u"5933"_s).aliquota = 2;
    grava(servico, 500);
    NotaFiscal aPrazo = Saida(Nota(u"111"_s, {2024, 3, 6}));
    Item(aPrazo, u"P1"_s, 1, 1000);
    // A base of 1.000,00 reduced by 200,00: 800,00 taxed at 18 %.
    TributoItem& icms = Tributo(aPrazo, u"P1"_s, u"ICMS"_s, 100000, 14400, u"5102"_s);
    icms.aliquota = 18;
    icms.reducao = 20000;
    icms.frete = 5000;
    icms.desconto = 2000;
    const qint64 cdPrazo = grava(aPrazo, 1030);
    parcelas(cdPrazo, u"00"_s, {300, 300, 430});
    NotaFiscal entrada = Nota(u"112"_s, {2024, 3, 7});
    entrada.cabecalho.especie = u"01"_s;
    entrada.transporte.tipoFrete = u"9"_s;
    Item(entrada, u"P1"_s, 1, 10);
    Tributo(entrada, u"P1"_s, u"ICMS"_s, 1000, 100);
    const qint64 cdEntrada = grava(entrada, 10);
    sql("UPDATE LancamentoFrete SET Placa = 'ABC-1234', SiglaUfPlaca = ' SP ' WHERE CdDoc = ?",
        {cdEntrada});

    const DocumentosSped dados =
        LeDocumentosSped(db(), {Empresa, {2024, 3, 1}, {2024, 3, 31}, {}, std::nullopt});
    const PerfilSpedFiscal perfil = PerfilSpedFiscalDoPrograma(Programa::Brevant);
    ColetorBloco0 coletor;
    TotaisDocumentosSped totais;
    EscritorArquivo e(LeiauteSpedFiscal(12));
    const ContextoDocumentosSped c{dados, perfil, 12, coletor, totais, e};
    const auto linhas = [&](const char* registro) {
        EscritorArquivo escritor(LeiauteSpedFiscal(12));
        for (const LinhaSped& l : LinhasAvulsasSpedFiscal(c, QString::fromLatin1(registro)))
            escritor.escreve(l.registro, l.valores, l.documento);
        EXPECT_FALSE(escritor.temFalhas()) << TextoFalhasArquivo(escritor.falhas()).toStdString();
        return escritor.textoLinhas();
    };
    EXPECT_EQ(linhas("C172"), QStringList({u"|C172|500|3,5|19|"_s}));
    EXPECT_EQ(linhas("C130"), QStringList({u"|C130|500|500|19,00|0|0|0|0|"_s}));
    EXPECT_EQ(linhas("C140"), QStringList({u"|C140|0|00||NF123|3|1030|"_s}));
    EXPECT_EQ(linhas("C141").size(), 3);
    EXPECT_EQ(linhas("C160"), QStringList({u"|C160|||0|0|0||"_s, u"|C160||ABC1234|0|0|0|SP|"_s}));
    EXPECT_EQ(linhas("C190"),
              QStringList({u"|C190|000|1102|10|10,00|10,00|1|0|0|0,00|||"_s,
                           u"|C190|000|5102|18|1030,00|800,00|144|0|0|200,00|||"_s}));
    EXPECT_EQ(linhas("C170").size(), 4);

    // The units and items of the products the entries move (the exits' only without entries).
    const QList<LinhaSped> itens = Linhas0200Notas(db(), Empresa, {2024, 3, 1}, {2024, 3, 31}, e);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].valores.value(0), u"P1"_s);
    const QList<LinhaSped> unidades =
        Linhas0190Notas(db(), Empresa, {2024, 3, 1}, {2024, 3, 31}, e);
    ASSERT_EQ(unidades.size(), 1);
    EXPECT_EQ(unidades[0].valores.value(0), u"UN"_s);
    EXPECT_EQ(
        Linhas0200Notas(db(), Empresa, {2024, 3, 6}, {2024, 3, 6}, e).value(0).valores.value(0),
        u"P1"_s); // the exit of that day
}

// Every IPI row of the month's notes, whatever its base indicator, in E510: the sale's taxed
// item (100,00 + IPI 10,00) and its exempt one (CST 52, 200,00, no base nor IPI), the purchase's
// credit (300,00 + IPI 15,00). E520 sums its debits and credits from them: 10,00 against
// 15,00, a credit of 5,00 to carry.
TEST_P(SpedFiscalDocumentosTeste, E510TemCadaLinhaDeIpiEE520SomaDelas)
{
    sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
    NotaFiscal venda = Saida(Nota(u"601"_s, {2024, 3, 4}));
    venda.cabecalho.nrXML = Chave55;
    for (const auto& [produto, preco, cst, ipi] :
         {std::tuple{u"P1"_s, 100, u"050"_s, 1000}, std::tuple{u"P2"_s, 200, u"052"_s, 0}}) {
        Item(venda, produto, 1, preco);
        Tributo(venda, produto, u"ICMS"_s, preco * 100, preco * 18, u"5102"_s).variosImpostos =
            true;
        TributoItem& t = Tributo(venda, produto, u"IPI"_s, preco * 100, ipi, u"5102"_s);
        t.variosImpostos = true;
        t.cst = cst;
        if (ipi == 0) {
            t.base = u"2"_s;
            t.aliquota = 0;
        }
    }
    grava(venda, 310);
    NotaFiscal compra = Nota(u"602"_s, {2024, 3, 5});
    Item(compra, u"P3"_s, 2, 150);
    Tributo(compra, u"P3"_s, u"ICMS"_s, 30000, 3000).variosImpostos = true;
    TributoItem& credito = Tributo(compra, u"P3"_s, u"IPI"_s, 30000, 1500);
    credito.variosImpostos = true;
    credito.aliquota = 5;
    grava(compra, 315);

    const EscritorArquivo e = gera(Programa::Brevant);
    EXPECT_EQ(Linhas(e, u"E510"_s),
              (QStringList{u"|E510|1102|00|315|300|15|"_s, u"|E510|5102|50|110|100|10|"_s,
                           u"|E510|5102|52|200|0|0|"_s}));
    EXPECT_EQ(Linha(e, u"E520"_s), u"|E520|0,00|10|15|0,00|0,00|5|0,00|"_s);
}

// One month of a trading company with every family of documents, in each program's record.
TEST_P(SpedFiscalDocumentosTeste, MesComCadaFamiliaDeDocumentosConfereComOEsperado)
{
    NotaFiscal venda = Saida(Nota(u"501"_s, {2024, 3, 4}));
    venda.cabecalho.nrXML = Chave55;
    venda.cabecalho.totalPis = 1650;
    venda.cabecalho.totalCofins = 7600;
    Item(venda, u"P1"_s, 2, 500);
    Tributo(venda, u"P1"_s, u"ICMS"_s, 100000, 18000, u"5102"_s).variosImpostos = true;
    TributoItem& ipiVenda = Tributo(venda, u"P1"_s, u"IPI"_s, 100000, 5000, u"5102"_s);
    ipiVenda.variosImpostos = true;
    ipiVenda.cst = u"050"_s;
    grava(venda, 1050);

    NotaFiscal compra = Nota(u"8801"_s, {2024, 3, 5});
    Item(compra, u"P2"_s, 3, 100);
    Item(compra, u"P3"_s, 1, 200);
    Tributo(compra, u"P2"_s, u"ICMS"_s, 30000, 3600).aliquota = 12;
    Tributo(compra, u"P3"_s, u"IPI"_s, 20000, 1000);
    grava(compra, 510);

    NotaFiscal servico = Saida(Nota(u"77"_s, {2024, 3, 6}));
    servico.cabecalho.especie = u"01"_s;
    servico.transporte.tipoFrete = u"1"_s;
    servico.transporte.placa = u"XYZ-9876"_s;
    servico.transporte.ufPlaca = u"SC"_s;
    servico.transporte.volumes = 2;
    Item(servico, u"P4"_s, 1, 400);
    Tributo(servico, u"P4"_s, u"ISSQN"_s, 40000, 2000, u"5933"_s);
    parcelas(grava(servico, 400), u"00"_s, {200, 200});

    NotaFiscal cancelada = Saida(Nota(u"502"_s, {2024, 3, 7}));
    cancelada.cabecalho.nrXML = Chave55b;
    cancelada.cabecalho.situacao = u"02"_s;
    Item(cancelada, u"P1"_s, 1, 10);
    Tributo(cancelada, u"P1"_s, u"ICMS"_s, 1000, 180, u"5102"_s);
    grava(cancelada, 10);

    for (const char* numero : {"3001", "3002"}) {
        NotaFiscal slip = Saida(Nota(QString::fromLatin1(numero), {2024, 3, 8}));
        slip.cabecalho.especie = u"02"_s;
        slip.cabecalho.totalNota = 5000;
        Item(slip, u"P2"_s, 1, 50);
        Tributo(slip, u"P2"_s, u"ICMS"_s, 5000, 850, u"5102"_s).aliquota = 17;
        grava(slip, 50);
    }

    NotaFiscal cte = Nota(u"4567"_s, {2024, 3, 11});
    cte.cabecalho.especie = u"57"_s;
    cte.cabecalho.emitente = u"T1"_s;
    cte.cabecalho.nrXML = u"35240322333444000155570010000045671000045670"_s;
    Item(cte, u"P4"_s, 1, 150);
    Tributo(cte, u"P4"_s, u"ICMS"_s, 15000, 1800, u"1352"_s).aliquota = 12;
    grava(cte, 150);

    NotaFiscal transporte = Saida(Nota(u"90"_s, {2024, 3, 12}));
    transporte.cabecalho.especie = u"07"_s;
    Item(transporte, u"P4"_s, 1, 300);
    Tributo(transporte, u"P4"_s, u"ICMS"_s, 30000, 3600, u"5353"_s).aliquota = 12;
    grava(transporte, 300);

    NotaFiscal telefone = Nota(u"93"_s, {2024, 3, 13});
    telefone.cabecalho.especie = u"22"_s;
    telefone.cabecalho.emitente = u"T1"_s;
    Item(telefone, u"P4"_s, 1, 120);
    Tributo(telefone, u"P4"_s, u"ICMS"_s, 12000, 3000, u"1303"_s).aliquota = 25;
    grava(telefone, 120);

    struct Caso {
        Programa programa;
        const char* golden;
    };
    for (const Caso& c : {Caso{Programa::Brevant, "sped_fiscal_marco_brevant.txt"},
                          Caso{Programa::Orlumo, "sped_fiscal_marco_brevant.txt"},
                          Caso{Programa::Tervano, "sped_fiscal_marco_tervano.txt"}}) {
        const EscritorArquivo e = gera(c.programa);
        ConfereComEsperado(e.leiaute(), e.conteudo(), QString::fromLatin1(c.golden));
        // By hand: debits 180,00 (501) + 2 x 8,50 (the slips) + 36,00 (the model 07 exit), the
        // cancelled 502 and the service out; credits 36,00 (8801) + 18,00 (the CT-e) + 30,00
        // (the model 22 entry); 149,00 to pay.
        const TotaisSped t(e.conteudo());
        EXPECT_EQ(t.divergencias(), QStringList()) << c.golden;
        EXPECT_EQ(t.soma(u"E110"_s, 2), 23300) << c.golden;
        EXPECT_EQ(t.soma(u"E110"_s, 6), 8400) << c.golden;
        EXPECT_EQ(t.soma(u"E110"_s, 13), 14900) << c.golden;
    }
}

// On a server whose statistics were taken before the company had any note (as they stay until
// autovacuum finds a tenth of a table changed), and again with statistics of the notes, a month's
// file reads from the items', tax rows', entries', transport rows' and instalments' tables no more
// than twice that month's rows in them, for a cursor planned for its first rows or for all of
// them, and is the same file each time: no plan reads the other months' rows.
TEST_P(SpedFiscalDocumentosTeste, MesComEstatisticasDeAntesDasNotasLeSoSuasLinhas)
{
    if (MotorDe(db()) != Motor::PostgreSQL)
        GTEST_SKIP() << "o SQLite atualiza as estatísticas ao fechar a conexão";
    const QStringList tabelas{u"clfnotasfiscais"_s, u"clfnfitens"_s,      u"clfnfitenstrib"_s,
                              u"lancamentos"_s,     u"lancamentofrete"_s, u"lancamentosparcelas"_s};
    sql("ANALYZE");
    for (const QString& tabela : tabelas)
        sql(qPrintable(u"ALTER TABLE %1 SET (autovacuum_enabled = false)"_s.arg(tabela)));
    // The month's notes among many more of the months around it, their codes interleaved: each
    // with two items, their ICMS and an IPI; March's with their entries, every fifth with its
    // instalments.
    constexpr int NoMes = 40, Outras = 2000, Blocos = 4;
    const auto notaDe = [](int i, QDate emissao) {
        NotaFiscal n = Nota(QString::number(7000 + i), emissao);
        const bool saida = i % 2 == 0;
        if (saida)
            n = Saida(n);
        const QString cfop = saida ? u"5102"_s : u"1102"_s;
        Item(n, u"P1"_s, 2, 100 + i % 100);
        Item(n, u"P3"_s, 1, 50);
        Tributo(n, u"P1"_s, u"ICMS"_s, 200 * (100 + i % 100), 36 * (100 + i % 100), cfop)
            .variosImpostos = true;
        Tributo(n, u"P1"_s, u"IPI"_s, 200 * (100 + i % 100), 10 * (100 + i % 100), cfop)
            .variosImpostos = true;
        Tributo(n, u"P3"_s, u"ICMS"_s, 5000, 900, cfop);
        return n;
    };
    int numero = 0;
    for (int b = 0; b < Blocos; ++b) {
        for (int i = 0; i < NoMes / Blocos; ++i, ++numero) {
            const qint64 cdDoc =
                grava(notaDe(numero, QDate(2024, 3, 1 + numero % 28)), 2 * (100 + numero) + 50);
            if (numero % 5 == 0)
                parcelas(cdDoc, u"00"_s, {double(100 + numero), double(100 + numero) + 50});
        }
        QList<NotaFiscal> outras;
        for (int i = 0; i < Outras / Blocos; ++i, ++numero) {
            constexpr int Meses[] = {1, 2, 4, 5};
            outras << notaDe(numero, QDate(2024, Meses[numero % 4], 1 + numero % 28));
        }
        for (const ResultadoNota& r : GravaNotas(db(), outras))
            ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    }
    // Another company's 20,000 notes' items, tax rows and transport rows, as a server of several
    // companies holds (a table of a few pages is read whole where that costs less than its index).
    sql("INSERT INTO CLFNFItens (CdDoc, CodEmpresa, CdProduto, Linha) SELECT 1000000 + g / 2, "
        "9999, 'P1', g % 2 + 1 FROM generate_series(0, 39999) g");
    sql("INSERT INTO CLFNFItensTrib (CdDoc, CodEmpresa, CdProduto, CdTributo, Linha) SELECT "
        "1000000 + g / 3, 9999, 'P1', 'ICMS', g % 3 + 1 FROM generate_series(0, 59999) g");
    sql("INSERT INTO LancamentoFrete (CdDoc, CodEmpresa, TipoFrete) SELECT 1000000 + g, 9999, "
        "'1' FROM generate_series(0, 19999) g");
    const auto doMes = [this](const char* tabela) {
        return valor(
                   qPrintable(u"SELECT COUNT(*) FROM %1 x WHERE EXISTS (SELECT 1 FROM "
                              u"CLFNotasFiscais n WHERE n.DtEmissao >= '2024-03-01' AND "
                              u"n.DtEmissao <= '2024-03-31' AND %2)"_s.arg(
                                  QString::fromLatin1(tabela),
                                  QString::fromLatin1(QByteArray(tabela) == "lancamentos"
                                                          ? "n.CodNotaSS_LP = x.codigo"
                                                      : QByteArray(tabela) == "LancamentosParcelas"
                                                          ? "n.CodNotaSS_LP = x.CodLancamento"
                                                          : "n.CdDoc = x.CdDoc"))))
            .toLongLong();
    };
    const QHash<QString, qint64> doMarco{{u"clfnfitens"_s, doMes("CLFNFItens")},
                                         {u"clfnfitenstrib"_s, doMes("CLFNFItensTrib")},
                                         {u"lancamentos"_s, doMes("lancamentos")},
                                         {u"lancamentofrete"_s, doMes("LancamentoFrete")},
                                         {u"lancamentosparcelas"_s, doMes("LancamentosParcelas")}};
    ASSERT_EQ(doMarco[u"clfnfitens"_s], 2 * NoMes);
    ASSERT_GT(doMarco[u"lancamentosparcelas"_s], 0);
    // The rows the server has fetched from each table so far, by any scan.
    const auto lidas = [&] {
        sql("SELECT pg_stat_force_next_flush()");
        QHash<QString, qint64> n;
        for (const QString& tabela : tabelas)
            n[tabela] = valor("SELECT COALESCE(seq_tup_read, 0) + COALESCE(idx_tup_fetch, 0) "
                              "FROM pg_stat_user_tables WHERE relname = ?",
                              {tabela})
                            .toLongLong();
        return n;
    };
    QByteArray primeiro;
    for (const char* estatisticas : {"de antes das notas", "das notas"}) {
        if (primeiro.size() > 0)
            sql("ANALYZE");
        for (const char* fracao : {"0.1", "1"}) {
            sql(qPrintable(u"SET cursor_tuple_fraction = %1"_s.arg(QLatin1StringView(fracao))));
            const QHash<QString, qint64> antes = lidas();
            const QByteArray arquivo = gera(Programa::Brevant).conteudo();
            const QHash<QString, qint64> depois = lidas();
            if (primeiro.isEmpty())
                primeiro = arquivo;
            EXPECT_EQ(arquivo, primeiro) << estatisticas << " " << fracao;
            for (auto it = doMarco.cbegin(); it != doMarco.cend(); ++it)
                EXPECT_LE(depois[it.key()] - antes[it.key()], 2 * *it)
                    << it.key().toStdString() << ", estatísticas " << estatisticas << ", "
                    << fracao;
            // The notes once, by the company's notes or the table's.
            EXPECT_LE(depois[u"clfnotasfiscais"_s] - antes[u"clfnotasfiscais"_s],
                      NoMes + Outras + 10)
                << estatisticas << " " << fracao;
        }
    }
    sql("RESET cursor_tuple_fraction");
    EXPECT_EQ(Linhas(gera(Programa::Brevant), u"C100"_s).size(), NoMes);
}

INSTANTIATE_TEST_SUITE_P(Motores, SpedFiscalDocumentosTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
