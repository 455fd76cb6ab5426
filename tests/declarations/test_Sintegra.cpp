#include "ApoioDeclaracoes.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sintegra/LeiauteSintegra.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// The company's month of March 2024: an entry at 12 % and 18 %, an exit of two "ICMSIPI" items
// with freight, two consumer invoices numbered 99 and 100, a CIF and a FOB transport document;
// and rows that must stay out: a note of the next month, of another establishment and of
// another company. The inventory of 2023 serves the inventory months.
class SintegraTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        documento(
            {1, "E", "55", "1", "4521", "F1", "E1", {2024, 2, 28}, {2024, 3, 1}, 1, "1102", 1000});
        item(1, "P1", 3, 100);
        item(1, "P2", 7, 100);
        tributo({1, "P1", "ICMS", "1", 300, 12, 36, "000", "1102"});
        tributo({1, "P2", "ICMS", "1", 700, 18, 126, "000", "1102"});

        documento({2,
                   "S",
                   "55",
                   "1",
                   "1234567",
                   "E1",
                   "C1",
                   {2024, 3, 31},
                   {2024, 3, 31},
                   2,
                   "5102",
                   1100,
                   "00",
                   "",
                   "",
                   100,
                   1000});
        item(2, "P1", 2, 250);
        item(2, "P2", 1, 500);
        for (const char* p : {"P1", "P2"}) {
            tributo({2, p, "ICMS", "1", 500, 18, 90, "000", "5102", "ICMSIPI"});
            tributo({2, p, "IPI", "1", 500, 10, 50, "50", "5102", "ICMSIPI"});
        }

        documento(
            {3, "S", "02", "D", "100", "E1", "C1", {2024, 3, 5}, {2024, 3, 5}, 3, "5102", 20});
        documento({4, "S", "02", "D", "99", "E1", "C1", {2024, 3, 5}, {2024, 3, 5}, 4, "5102", 10});
        item(3, "P1", 2, 10);
        item(4, "P1", 1, 10);
        tributo({3, "P1", "ICMS", "1", 20, 17, 3.4});
        tributo({4, "P1", "ICMS", "1", 10, 17, 1.7});

        documento({5,
                   "E",
                   "08",
                   "U",
                   "555",
                   "T1",
                   "E1",
                   {2024, 3, 10},
                   {2024, 3, 10},
                   5,
                   "1353",
                   150,
                   "00",
                   "1 - CIF",
                   "4521"});
        tributo({5, "", "ICMS", "1", 150, 12, 18, "000", "1353"});
        documento({6,
                   "E",
                   "08",
                   "U",
                   "556",
                   "T1",
                   "C1",
                   {2024, 3, 11},
                   {2024, 3, 11},
                   6,
                   "1353",
                   80,
                   "00",
                   "2 - FOB",
                   "1234567"});

        documento(
            {7, "S", "55", "1", "777", "E1", "C1", {2024, 4, 1}, {2024, 4, 1}, 7, "5102", 50});
        tributo({7, "P1", "ICMS", "1", 50, 17, 8.5});
        // Exits of another establishment and of another company.
        saidaDeOutro(8, "888", "E2", Empresa);
        saidaDeOutro(9, "999", "E1", OutraEmpresa);

        inventario(2023, "P1", 3, 2.5, u"1"_s);
        inventario(2023, "P2", 2.5, 10);
    }

    void saidaDeOutro(int cdDoc, const char* numero, const char* estabelecimento, int empresa)
    {
        Documento d{cdDoc, "S",           "55",          "1",   numero, "E1",
                    "C1",  {2024, 3, 15}, {2024, 3, 15}, cdDoc, "5102", 50};
        d.estabelecimento = estabelecimento;
        d.empresa = empresa;
        documento(d);
        tributo({cdDoc, "P1", "ICMS", "1", 50, 17, 8.5});
    }

    EscritorArquivo gera(const QDate& inicio, const QDate& fim, Programa programa)
    {
        passos = 0;
        return GeraSintegra(db(),
                            {Empresa, u"E1"_s, inicio, fim, PerfilSintegraDoPrograma(programa)},
                            [this] { ++passos; });
    }
    int passos = 0; // steps of the last run
};

// The lines of the file counted by type, as record 90 totals them: 61R with 61, the types 10,
// 11 and 90 in the general total "99" only.
QMap<QString, int> LinhasPorTipo(const QStringList& linhas)
{
    QMap<QString, int> n;
    for (const QString& l : linhas) {
        const QString tipo = l.left(2);
        if (tipo != u"10"_s && tipo != u"11"_s && tipo != u"90"_s)
            ++n[tipo];
        ++n[u"99"_s];
    }
    return n;
}

// The pairs of type and count that the records 90 carry (positions 31 to 125).
QMap<QString, int> TotaisDoRegistro90(const QStringList& linhas)
{
    QMap<QString, int> n;
    for (const QString& l : linhas) {
        if (!l.startsWith(u"90"_s))
            continue;
        for (int i = 30; i + 10 <= 125; i += 10) {
            const QString par = l.mid(i, 10);
            if (!par.trimmed().isEmpty())
                n[par.left(2)] += par.mid(2).toInt();
        }
    }
    return n;
}

TEST_P(SintegraTeste, ArquivosDoMesDoInventarioEDeUmPeriodoVazio)
{
    const struct {
        QDate inicio, fim;
        Programa programa;
        const char* golden;
    } casos[] = {
        {{2024, 3, 1}, {2024, 3, 31}, Programa::Tervano, "sintegra_marco.txt"},
        {{2024, 2, 1}, {2024, 2, 29}, Programa::Tervano, "sintegra_fevereiro_tervano.txt"},
        {{2024, 1, 1}, {2024, 1, 31}, Programa::Brevant, "sintegra_janeiro_brevant.txt"},
        {{2023, 12, 1}, {2023, 12, 31}, Programa::Brevant, "sintegra_dezembro_brevant.txt"},
        {{2024, 6, 1}, {2024, 6, 30}, Programa::Tervano, "sintegra_vazio.txt"},
    };
    for (const auto& c : casos) {
        const EscritorArquivo e = gera(c.inicio, c.fim, c.programa);
        EXPECT_EQ(e.falhas().size(), 0)
            << c.golden << " "
            << (e.temFalhas() ? TextoFalhasArquivo(e.falhas()).toStdString() : std::string());
        ConfereComEsperado(e.leiaute(), e.conteudo(), QString::fromLatin1(c.golden));
        EXPECT_EQ(TotaisDoRegistro90(e.textoLinhas()), LinhasPorTipo(e.textoLinhas())) << c.golden;
        // The progress follows every batch and family; the inventory is one batch more.
        EXPECT_LE(passos, PassosSintegra()) << c.golden;
        EXPECT_EQ(
            passos,
            PassosSintegra() -
                (AnoInventarioSintegra(PerfilSintegraDoPrograma(c.programa), c.inicio) ? 0 : 1))
            << c.golden;
    }
}

// Records 50 in ascending order of their date, entries and exits together; a cancelled exit
// keeps its line and situation but declares no amounts.
TEST_P(SintegraTeste, Registros50PorDataECanceladaSemValores)
{
    documento(
        {10, "S", "55", "1", "900", "E1", "C1", {2024, 3, 2}, {2024, 3, 2}, 10, "5102", 500, "02"});
    item(10, "P1", 1, 500);
    tributo({10, "P1", "ICMS", "1", 500, 17, 85, "000", "5102"});
    documento(
        {11, "E", "55", "1", "901", "F1", "E1", {2024, 3, 20}, {2024, 3, 20}, 11, "1102", 200});
    item(11, "P1", 1, 200);
    tributo({11, "P1", "ICMS", "1", 200, 12, 24, "000", "1102"});
    // IPI on the cancelled exit of 02/03 and on the entry of 20/03: records 51 by date too.
    tributo({10, "P1", "IPI", "1", 500, 10, 50, "50", "5102"});
    tributo({11, "P1", "IPI", "1", 200, 10, 20, "50", "1102"});
    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    QStringList datas, numeros;
    QString cancelada;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"50"_s)) {
            datas << l.mid(30, 8);
            numeros << l.mid(45, 6);
            if (l.mid(45, 6) == u"000900"_s)
                cancelada = l;
        }
    EXPECT_EQ(numeros,
              (QStringList{u"004521"_s, u"004521"_s, u"000900"_s, u"000901"_s, u"234567"_s}));
    QStringList ordenadas = datas;
    ordenadas.sort();
    EXPECT_EQ(datas, ordenadas);
    EXPECT_EQ(cancelada.mid(56, 65), QString(65, u'0'));
    EXPECT_EQ(cancelada.mid(121), u"1700S"_s);

    QStringList r51;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"51"_s))
            r51 << l.mid(30, 8) + u' ' + l.mid(43, 6);
    EXPECT_EQ(r51, (QStringList{u"20240302 000900"_s, u"20240320 000901"_s, u"20240331 234567"_s}));
    // The file's check refuses records 51 out of date order, and a type out of the layout's.
    const QList<QByteArray> linhas = e.conteudo().split('\n');
    QList<QByteArray> trocadas = linhas;
    const qsizetype primeira51 =
        std::find_if(trocadas.cbegin(), trocadas.cend(),
                     [](const QByteArray& l) { return l.startsWith("51"); }) -
        trocadas.cbegin();
    trocadas.swapItemsAt(primeira51, primeira51 + 1);
    EXPECT_TRUE(ConfereArquivo(e.leiaute(), trocadas.join('\n'))
                    .join(u'\n')
                    .contains(u"registro 51 de 20240302 depois de um de 20240320"_s));
    QList<QByteArray> fora = linhas;
    fora.move(primeira51, 2); // a record 51 among the records 50
    EXPECT_TRUE(ConfereArquivo(e.leiaute(), fora.join('\n'))
                    .join(u'\n')
                    .contains(u"registro 50 depois do registro 51"_s));
}

// One product on several items, the rows numbered as a note writes them, in every record that
// names an item: the exit 2020 of 20/03 (P1 2 x 50,00 at 18 % with IPI 10,00 as a pair, P2
// 30,00 at 18 %, P1 4 x 5,00 at 12 % alone) gives a record 54 for each item with its own
// quantity, value, base and IPI, and its records 50 are their sums (13.000 at 18 %, 2.000 at
// 12 %); the slip 101 of 06/03 (P1 2 x 10,00 and 3 x 4,00 at 17 %) counts both items in 61R
// beside slips 99 and 100: P1 8 units, 62,00 gross and base.
TEST_P(SintegraTeste, UmProdutoEmVariosItensCadaItemOSeuEmCadaRegistro)
{
    const auto numerada = [this](const char* tabela, int cdDoc, int linha) {
        const QByteArray texto =
            "UPDATE " + QByteArray(tabela) + " SET Linha = ? WHERE CdDoc = ? AND Linha IS NULL";
        sql(texto.constData(), {linha, cdDoc});
    };
    documento(
        {20, "S", "55", "1", "2020", "E1", "C1", {2024, 3, 20}, {2024, 3, 20}, 20, "5102", 160});
    int linha = 0;
    for (const auto& [produto, quantidade, preco] :
         {std::tuple{"P1", 2.0, 50.0}, {"P2", 1.0, 30.0}, {"P1", 4.0, 5.0}}) {
        item(20, produto, quantidade, preco);
        numerada("CLFNFItens", 20, ++linha);
    }
    linha = 0;
    for (const Tributo& t : {Tributo{20, "P1", "ICMS", "1", 100, 18, 18, "000", "5102", "ICMSIPI"},
                             Tributo{20, "P1", "IPI", "1", 100, 10, 10, "50", "5102", "ICMSIPI"},
                             Tributo{20, "P2", "ICMS", "1", 30, 18, 5.4, "000", "5102"},
                             Tributo{20, "P1", "ICMS", "1", 20, 12, 2.4, "000", "5102"}}) {
        tributo(t);
        numerada("CLFNFItensTrib", 20, ++linha);
    }
    documento({21, "S", "02", "D", "101", "E1", "C1", {2024, 3, 6}, {2024, 3, 6}, 21, "5102", 32});
    linha = 0;
    for (const auto& [quantidade, preco] : {std::pair{2.0, 10.0}, {3.0, 4.0}}) {
        item(21, "P1", quantidade, preco);
        numerada("CLFNFItens", 21, ++linha);
        tributo({21, "P1", "ICMS", "1", quantidade * preco, 17, quantidade * preco * 0.17});
        numerada("CLFNFItensTrib", 21, linha);
    }

    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    // "record item product quantity value discount base IPI rate", and record 50's "CFOP rate
    // value base ICMS" with the sum of the bases of its records 54 of that rate.
    QStringList itens, r50;
    QMap<QString, qint64> base54;
    for (const QString& l : e.textoLinhas()) {
        if (l.startsWith(u"54"_s) && l.mid(21, 6) == u"002020"_s) {
            itens << u"54 %1 %2 %3 %4 %5 %6 %7 %8"_s.arg(l.mid(34, 3), l.mid(37, 14).right(2))
                         .arg(l.mid(51, 11).toLongLong())
                         .arg(l.mid(62, 12).toLongLong())
                         .arg(l.mid(74, 12).toLongLong())
                         .arg(l.mid(86, 12).toLongLong())
                         .arg(l.mid(110, 12).toLongLong())
                         .arg(l.mid(122, 4));
            base54[l.mid(122, 4)] += l.mid(86, 12).toLongLong();
        } else if (l.startsWith(u"61R"_s) && l.mid(9, 14).endsWith(u"P1"_s)) {
            itens << u"61R %1 %2 %3 %4"_s.arg(l.mid(23, 13).toLongLong())
                         .arg(l.mid(36, 16).toLongLong())
                         .arg(l.mid(52, 16).toLongLong())
                         .arg(l.mid(68, 4));
        } else if (l.startsWith(u"50"_s) && l.mid(45, 6) == u"002020"_s) {
            r50 << u"%1 %2 %3 %4 %5"_s.arg(l.mid(51, 4), l.mid(121, 4))
                       .arg(l.mid(56, 13).toLongLong())
                       .arg(l.mid(69, 13).toLongLong())
                       .arg(l.mid(82, 13).toLongLong());
        }
    }
    for (QString& l : r50)
        l += u' ' + QString::number(base54.value(l.section(u' ', 1, 1)));
    EXPECT_EQ(itens,
              (QStringList{u"54 001 P1 2000 10000 0 10000 1000 1800"_s,
                           u"54 002 P2 1000 3000 0 3000 0 1800"_s,
                           u"54 003 P1 4000 2000 0 2000 0 1200"_s, u"61R 8000 6200 6200 1700"_s}));
    EXPECT_EQ(r50, (QStringList{u"5102 1200 2000 2000 240 2000"_s,
                                u"5102 1800 14000 13000 2340 13000"_s}));
}

// An exit of 1.060,00 with P1 600,00 taxed by IPI (60,00) and P2 400,00 exempt of it: record 51's
// exempt field is P2's part of the note's value and records 50 add to the note's value, each
// part as the fiscal books' read model gives it.
TEST_P(SintegraTeste, IsentaDoRegistro51PelaParteDoItemNosLivros)
{
    documento(
        {20, "S", "55", "1", "950", "E1", "C1", {2024, 3, 10}, {2024, 3, 10}, 20, "5102", 1060});
    item(20, "P1", 1, 600);
    item(20, "P2", 1, 400);
    tributo({20, "P1", "ICMS", "1", 600, 18, 108, "000", "5102", "ICMSIPI"});
    tributo({20, "P1", "IPI", "1", 600, 10, 60, "50", "5102", "ICMSIPI"});
    tributo({20, "P2", "ICMS", "1", 400, 18, 72, "000", "5102", "ICMSIPI"});
    tributo({20, "P2", "IPI", "2", 0, 0, 0, "51", "5102", "ICMSIPI"});
    FiltroLivroFiscal f;
    f.empresa = Empresa;
    f.estabelecimento = u"E1"_s;
    f.inicio = f.fim = {2024, 3, 10};
    f.tributos = {u"IPI"_s};
    qint64 parteP2 = -1;
    for (const LinhaFiscal& l : LeLinhasFiscais(db(), f).linhas)
        if (l.produto == u"P2"_s)
            parteP2 = l.valorContabil;
    ASSERT_GT(parteP2, 0);
    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Brevant);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    qint64 valor50 = 0;
    QString r51;
    for (const QString& l : e.textoLinhas()) {
        if (l.startsWith(u"50"_s) && l.mid(45, 6) == u"000950"_s)
            valor50 += l.mid(56, 13).toLongLong();
        if (l.startsWith(u"51"_s) && l.mid(43, 6) == u"000950"_s)
            r51 = l;
    }
    EXPECT_EQ(valor50, 106000);
    EXPECT_EQ(r51.mid(53, 13).toLongLong(), 106000);
    EXPECT_EQ(r51.mid(66, 13).toLongLong(), 6000);
    EXPECT_EQ(r51.mid(79, 13).toLongLong(), parteP2);
    EXPECT_EQ(r51.mid(92, 13).toLongLong(), 0);
}

// An entry of 1.160,00: P1 1.000,00 with IPI 10 % of 100,00 and P2 60,00 exempt of IPI. Record
// 51's exempt field is P2's line as P8 shows it, 60,00, not the note's whole value.
TEST_P(SintegraTeste, IsentaDoRegistro51DaEntradaComoOLivro)
{
    documento(
        {30, "E", "55", "1", "960", "F1", "E1", {2024, 3, 14}, {2024, 3, 14}, 30, "1102", 1160});
    item(30, "P1", 1, 1000);
    item(30, "P2", 1, 60);
    tributo({30, "P1", "ICMS", "1", 1000, 12, 120, "000", "1102", "ICMSIPI"});
    tributo({30, "P1", "IPI", "1", 1000, 10, 100, "50", "1102", "ICMSIPI"});
    tributo({30, "P2", "ICMS", "1", 60, 12, 7.2, "000", "1102", "ICMSIPI"});
    tributo({30, "P2", "IPI", "2", 0, 0, 0, "03", "1102", "ICMSIPI"});
    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Brevant);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    QStringList r51;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"51"_s) && l.mid(43, 6) == u"000960"_s)
            r51 << l.mid(53, 52);
    EXPECT_EQ(r51, QStringList{u"0000000116000000000001000000000000060000000000000000"_s});
}

// An exit of a company that pays IPI: P1 (5101) 10 x 100,00 with IPI 10 % of 100,00, P2 (5102)
// 100 x 1,2345 = 123,45 and P3 (5102, ICMS 40, IPI CST 53) 3 x 25,00 = 75,00, neither with an IPI
// row. Record 51 is the note's one line on its entry's CFOP, value 1.298,45, IPI 100,00 and the
// items without IPI as exempt, 123,45 + 75,00 = 198,45, as the IPI book lists them.
TEST_P(SintegraTeste, Registro51TomaItensSemIpiComoIsentosComoOLivro)
{
    produto("P3", "73181500", "PARAFUSO");
    documento(
        {21, "S", "55", "1", "101", "E1", "C1", {2024, 3, 12}, {2024, 3, 12}, 21, "5101", 1298.45});
    item(21, "P1", 10, 100);
    item(21, "P2", 100, 1.2345);
    item(21, "P3", 3, 25);
    tributo({21, "P1", "ICMS", "1", 1000, 17, 170, "000", "5101", "ICMSIPI"});
    tributo({21, "P1", "IPI", "1", 1000, 10, 100, "50", "5101", "ICMSIPI"});
    tributo({21, "P2", "ICMS", "1", 123.45, 12, 14.81, "000", "5102", "ICMS"});
    tributo({21, "P3", "ICMS", "2", 0, 0, 0, "040", "5102", "ICMS"});

    FiltroLivroFiscal f;
    f.empresa = Empresa;
    f.estabelecimento = u"E1"_s;
    f.inicio = f.fim = {2024, 3, 12};
    f.tributos = {u"IPI"_s};
    f.cadaItemDe = u"IPI"_s;
    qint64 isentasLivro = 0;
    for (const LinhaFiscal& l : LeLinhasFiscais(db(), f).linhas)
        if (l.cdDoc == 21 && l.indicadorBase == u"2"_s)
            isentasLivro += l.valorContabil;
    EXPECT_EQ(isentasLivro, 19845);

    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Brevant);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    QStringList r51;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"51"_s) && l.mid(43, 6) == u"000101"_s)
            r51 << l;
    ASSERT_EQ(r51.size(), 1);
    EXPECT_EQ(r51[0].mid(49, 4), u"5101"_s);
    EXPECT_EQ(r51[0].mid(53, 13).toLongLong(), 129845);
    EXPECT_EQ(r51[0].mid(66, 13).toLongLong(), 10000);
    EXPECT_EQ(r51[0].mid(79, 13).toLongLong(), 19845);
    EXPECT_EQ(r51[0].mid(92, 13).toLongLong(), 0);
}

// The year's single-value rows name no product (the closing's "no stock" and a total typed
// for the year): record 74 declares goods product by product, so they are left out with a
// notice, and the file is written with the product rows.
TEST_P(SintegraTeste, InventarioDeValorUnicoSemProdutoFicaForaComAviso)
{
    sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, valor) "
        "VALUES (?, 2023, TRUE, 'Valor final do estoque', '-', 1, 0)",
        {Empresa});
    sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, valor) "
        "VALUES (?, 2023, TRUE, 'Mercadorias', 'UND', 1, 12345.6)",
        {Empresa});
    const EscritorArquivo e = gera({2024, 2, 1}, {2024, 2, 29}, Programa::Tervano);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    EXPECT_EQ(e.linhas(u"74"_s), 2); // P1 and P2
    const QString aviso = u"O inventário de 2023 tem um valor único, sem produto (R$ %1), que o "
                          u"registro 74 não declara: o arquivo foi gerado sem ele. Para declarar "
                          u"o estoque, lance o inventário por produto."_s;
    EXPECT_EQ(e.avisos(), (QStringList{aviso.arg(u"0,00"_s), aviso.arg(u"12.345,60"_s)}));
}

// Record 74 lists the goods by the bytes of their codes on both engines, a server whose locale
// puts "a1" before "P1" (an ICU collation on the column) included.
TEST_P(SintegraTeste, Registro74PelosCodigosEmQualquerColacao)
{
    produto("a1", "94036000", "BANCO");
    inventario(2023, "a1", 1, 4);
    if (banco->motor() == Motor::PostgreSQL)
        sql("ALTER TABLE inventario ALTER COLUMN CodProduto TYPE TEXT COLLATE \"und-x-icu\"");
    const EscritorArquivo e = gera({2024, 2, 1}, {2024, 2, 29}, Programa::Tervano);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    QStringList produtos;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"74"_s))
            produtos << l.mid(10, 14);
    EXPECT_EQ(produtos,
              (QStringList{u"000000000000P1"_s, u"000000000000P2"_s, u"000000000000a1"_s}));
}

TEST_P(SintegraTeste, DocumentoSemPessoaOuLancamentoImpedeOArquivo)
{
    sql("DELETE FROM CGePessoa WHERE CdPessoa = 'F1'");
    sql("DELETE FROM lancamentos WHERE codigo = 2");
    const EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    QStringList falhas;
    for (const FalhaArquivo& f : e.falhas())
        falhas << f.registro + u' ' + f.campo + u' ' + f.documento.texto();
    falhas.removeDuplicates();
    EXPECT_EQ(falhas.join(u" | "_s).toStdString(),
              u"50 Participante 55/1/4521 | 50 Lançamento 55/1/1234567 | 51 Lançamento "
              u"55/1/1234567 | 54 Participante 55/1/4521 | 71 Lançamento da nota da carga "
              u"08/U/556"_s.toStdString());
}

// Record 75 keeps the start of a long description, which names the product; an NCM that does
// not fit its 8 positions is a failure of the file, never a code cut to other digits.
TEST_P(SintegraTeste, Registro75CortaADescricaoERecusaONcmLongo)
{
    const QString descricao = u"CADEIRA GIRATORIA COM BRACOS REGULAVEIS E ENCOSTO EM TELA PRETA"_s;
    sql("UPDATE CInProduto SET DsProduto = ? WHERE CdProduto = 'P1'", {descricao});
    EscritorArquivo e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    QStringList registros75;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u"75"_s) && l.mid(18, 14).endsWith(u"P1"_s))
            registros75 << l;
    ASSERT_EQ(registros75.size(), 1);
    EXPECT_EQ(registros75.first().mid(40, 53), descricao.left(53));

    sql("UPDATE CInProduto SET CdClassFiscal = '8471.30.12.99' WHERE CdProduto = 'P1'");
    e = gera({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    QStringList falhas;
    for (const FalhaArquivo& f : e.falhas())
        falhas << f.registro + u' ' + f.campo + u' ' + f.valor;
    EXPECT_EQ(falhas, QStringList{u"75 NCM 8471301299"_s});
}

TEST_P(SintegraTeste, NomeDoArquivoPorPrograma)
{
    const QDateTime agora({2024, 12, 16}, {13, 5, 1});
    EXPECT_EQ(NomeArquivoSintegra(u"EMPRESA MODELO LTDA"_s, agora,
                                  PerfilSintegraDoPrograma(Programa::Tervano)),
              u"Sintegra-EMPRESAMODELOLTDA16-12-2024130501.txt"_s);
    EXPECT_EQ(NomeArquivoSintegra(u"A/B"_s, agora, PerfilSintegraDoPrograma(Programa::Brevant)),
              u"Sintegra - A-B 16-12-2024 130501.txt"_s);
}

// The file of records 50 alone: the same records 50 as the month's file, closed by a record 90
// whose pairs 50 and 99 count the file's own lines.
TEST_P(SintegraTeste, ArquivoDosRegistros50ComSeuRegistro90)
{
    const PedidoSintegra pedido{
        Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, PerfilSintegraDoPrograma(Programa::Tervano)};
    const EscritorArquivo so50 = GeraSintegra50(db(), pedido);
    ASSERT_FALSE(so50.temFalhas());
    EXPECT_EQ(ConfereArquivo(so50.leiaute(), so50.conteudo()), QStringList());
    QList<QByteArray> linhas = so50.conteudo().trimmed().split('\n');
    QList<QByteArray> todas50;
    for (const QByteArray& l : GeraSintegra(db(), pedido).conteudo().split('\n'))
        if (l.startsWith("50"))
            todas50 << l;
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_TRUE(linhas[0].startsWith("10"));
    EXPECT_TRUE(linhas[1].startsWith("11"));
    EXPECT_EQ(linhas.mid(2, 3), todas50);
    EXPECT_EQ(linhas[5].mid(30, 20), QByteArray("50000000039900000006"));
    EXPECT_EQ(linhas[5].mid(50).trimmed(), QByteArray("1"));
    EXPECT_EQ(NomeArquivoSintegra50(u"COMERCIO ABC"_s), u"Sintegra50 - COMERCIO ABC.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Motores, SintegraTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
