#include "ApoioApuracao.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "tests/apoio/JanelaModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The assessment books from the parameter window to the preview and the PDF.
class JanelasApuracao : public JanelasApuracaoTeste {
protected:
    // A note of the establishment: its items (product, quantity, price), each with its ICMS row
    // of the CFOP; the entry's value is the goods' sum, so each line's value is its goods.
    struct Item {
        QString produto;
        double quantidade, preco;
        Tributo icms;
    };
    void notaDeItens(const QString& es, const QString& numero, const QString& cfop,
                     const QList<Item>& itens)
    {
        double valor = 0;
        for (const Item& i : itens)
            valor += i.quantidade * i.preco;
        const qint64 doc =
            nota({.numero = numero, .es = es, .lancamento = valor, .estabelecimento = u"7000"_s});
        int linha = 0;
        for (Item i : itens) {
            item(doc, i.produto, ++linha, i.quantidade, i.preco);
            i.icms.produto = i.produto;
            tributo(doc, i.icms);
        }
        sql("UPDATE CLFNFItensTrib SET CdCFOP = ? WHERE CdDoc = ?", {cfop, doc});
    }

    // The texts drawn at the height y, left to right, joined by a blank.
    static QString NaAltura(const DesenhoPagina& desenho, double y)
    {
        QList<const ItemDesenho*> itens;
        for (const ItemDesenho& i : desenho)
            if (i.tipo == ItemDesenho::Tipo::Texto && qAbs(i.y - y) < 0.01)
                itens << &i;
        std::stable_sort(itens.begin(), itens.end(),
                         [](const ItemDesenho* a, const ItemDesenho* b) { return a->x < b->x; });
        QStringList textos;
        for (const ItemDesenho* i : itens)
            textos << i->texto;
        return textos.join(u' ');
    }

    // Brevant's main window, the fiscal books chosen from its menu by the keys, "Apuração do
    // ICMS" and March typed, and Alt+E: the book's window handed to olha.
    void p9PeloMenu(const std::function<void(frmRelatoriosApuracao*)>& olha)
    {
        DefineProgramaAtual(Programa::Brevant);
        ASSERT_NE(icmsPeloMenu(), nullptr);
        teclado::TabAte(u"txtDataIni"_s);
        teclado::Digita(u"01032024"_s);
        teclado::Tecla(Qt::Key_Tab);
        teclado::Digita(u"31032024"_s);
        bool visto = false;
        teclado::NoModal([&](QWidget* janela) {
            visto = true;
            auto* r = qobject_cast<frmRelatoriosApuracao*>(janela);
            EXPECT_NE(r, nullptr) << janela->objectName().toStdString();
            if (r)
                olha(r);
            janela->close();
        });
        teclado::Tecla(Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(visto);
    }

    // An entry note of the establishment: one item of 100,00 and its row of the tax.
    void notaDe(const QString& imposto, bool ss, const QString& numero)
    {
        const qint64 doc = nota({.numero = numero,
                                 .lancamento = 100,
                                 .estabelecimento = u"7000"_s,
                                 .lp = !ss,
                                 .ss = ss});
        item(doc, u"P1"_s, 1, 1, 100);
        tributo(doc, {.tributo = imposto, .baseCalculo = 100, .aliquota = 12});
    }

    frmRelParam* abre(QRadioButton* frmRelParam::*registro)
    {
        QWidget* janela = CriaJanela(u"frmRelParam"_s);
        guarda(janela);
        auto* f = qobject_cast<frmRelParam*>(janela);
        f->show();
        QCoreApplication::processEvents();
        f->txtDataIni->setText(u"01/03/2024"_s);
        f->txtDataFim->setText(u"31/03/2024"_s);
        (f->*registro)->setChecked(true);
        return f;
    }
};

// Brevant's ICMS book of twelve notes: two sheets numbered from the last printed page + 1, the
// totals on the second; printing from the second page prints that page only, and the preview
// keeps it.
TEST_P(JanelasApuracao, P9DoMesEmDuasFolhasImpressaDaPaginaMostrada)
{
    DefineProgramaAtual(Programa::Brevant);
    for (int i = 1; i <= 12; ++i)
        notaDe(u"ICMS"_s, false, QString::number(i));
    notaDe(u"ICMS"_s, true, u"99"_s); // Tervano's note: not in Brevant's book
    frmRelParam* f = abre(&frmRelParam::optRegEntradasP9);
    f->txtUltimaPaginaImpressa->setText(u"10"_s);
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    const QString pdf = banco->arquivo(u"p9.pdf"_s);
    bool visto = false;
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmRelatoriosApuracao*>(modal);
        ASSERT_NE(r, nullptr);
        visto = true;
        EXPECT_EQ(r->objectName(), u"frmRelatoriosP9"_s);
        EXPECT_EQ(r->lblRelatorio->text(), u"P9"_s);
        EXPECT_EQ(r->totalPaginas(), 2);
        EXPECT_TRUE(Mostra(r, u" 11"_s));
        EXPECT_TRUE(Mostra(r, u"LOJA CENTRAL"_s));
        EXPECT_TRUE(Mostra(r, u"100,00"_s));
        QTest::mouseClick(r->cmdAvancar, Qt::LeftButton);
        EXPECT_TRUE(Mostra(r, u" 12"_s));
        // 12 x 100,00 and 12 x 12,00, in the entries' lines of totals.
        EXPECT_TRUE(Mostra(r, u"1.200,00"_s));
        EXPECT_TRUE(Mostra(r, u"144,00"_s));
        dialogos.responde(pdf);
        QTest::mouseClick(r->cmdImprimir, Qt::LeftButton);
        EXPECT_EQ(r->pagina(), 2);
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    EXPECT_TRUE(visto);
    const QString texto = TextoPDF(pdf);
    EXPECT_TRUE(texto.contains(u"RAICMS - MODELO P9"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"1.200,00"_s));
    EXPECT_EQ(texto.count(u'\f'), 1) << "the page shown to the last";
}

// A month of two entries and two exits, several items of one CFOP and of two: each ICMS row of
// an item is a line of its own (three lines of 1102, not one), each half by CFOP, a reduced
// base's untaxed part under "ISENTAS OU NÃO TRIBUTADAS", a rate of four decimals on its base
// rounded once; the lines of totals against the hand sums, under the headings of the sheet.
TEST_P(JanelasApuracao, P9PeloMenuUmaLinhaPorItemCadaMetadePorCfop)
{
    // Entered first, the other state's note still follows the state's in its half.
    notaDeItens(u"E"_s, u"202"_s, u"2102"_s,
                {{u"P1"_s, 1, 400, {.baseCalculo = 400, .aliquota = 12}}});
    // 2 x 150,00 at 17 % = 51,00; 200,00 with 50,00 of its base reduced: 150,00 at 17 % = 25,50,
    // 50,00 exempt; 4 x 25,00 exempt (code 2).
    notaDeItens(u"E"_s, u"201"_s, u"1102"_s,
                {{u"P1"_s, 2, 150, {.baseCalculo = 300, .aliquota = 17}},
                 {u"P2"_s, 1, 200, {.baseCalculo = 200, .aliquota = 17, .reducao = 50}},
                 {u"P3"_s, 4, 25, {.base = u"2"_s}}});
    // 3 x 100,00 and 2 x 50,00 at 18 %: 54,00 and 18,00.
    notaDeItens(u"S"_s, u"301"_s, u"5102"_s,
                {{u"P1"_s, 3, 100, {.baseCalculo = 300, .aliquota = 18}},
                 {u"P2"_s, 2, 50, {.baseCalculo = 100, .aliquota = 18}}});
    // 250,00 at 7,1234 % = 17,8085: 17,81.
    notaDeItens(u"S"_s, u"302"_s, u"6102"_s,
                {{u"P1"_s, 1, 250, {.baseCalculo = 250, .aliquota = 7.1234}}});
    p9PeloMenu([&](frmRelatoriosApuracao* r) {
        ASSERT_NE(r->apuracao(), nullptr);
        EXPECT_EQ(r->apuracao()->livro().linhas.size(), 7);
        EXPECT_EQ(r->apuracao()->totalPaginas(), 1);
        const DesenhoPagina folha = DesenhaPagina(*r->apuracao(), 1, Destino::Papel);
        const QList<std::pair<double, QString>> esperadas{
            {16, u"REGISTRO DE ENTRADAS"_s},
            {48, u"IMPOSTO"_s},
            {52, u"VALOR CONT. CONT. FISCAL BC/VO CREDITADO ISENTAS OU NÃO TRIBUTADAS OUTRAS"_s},
            {56, u"300,00 1102 300,00 51,00"_s},
            {60, u"200,00 1102 150,00 25,50 50,00"_s},
            {64, u"100,00 1102 100,00"_s},
            {68, u"400,00 2102 400,00 48,00"_s},
            {72, {}},
            {106, u"SUBTOTAIS DO ESTADO: 600,00 450,00 76,50 150,00 0,00"_s},
            {110, u"ENTRADAS DE OUTROS ESTADOS: 400,00 400,00 48,00 0,00 0,00"_s},
            {114, u"TOTAIS: 1.000,00 850,00 124,50 150,00 0,00"_s},
            {127, u"REGISTRO DE SAÍDAS IMPOSTO DEBITADO"_s},
            {136, u"300,00 5102 300,00 54,00"_s},
            {140, u"100,00 5102 100,00 18,00"_s},
            {144, u"250,00 6102 250,00 17,81"_s},
            {148, {}},
            {176, u"SUBTOTAIS DO ESTADO: 400,00 400,00 72,00 0,00 0,00"_s},
            {180, u"SAÍDAS DE OUTROS ESTADOS: 250,00 250,00 17,81 0,00 0,00"_s},
            {184, u"TOTAIS: 650,00 650,00 89,81 0,00 0,00"_s}};
        for (const auto& [y, texto] : esperadas)
            EXPECT_EQ(NaAltura(folha, y), texto) << "y " << y;
        // The preview shows the sheet the paper gets.
        EXPECT_TRUE(Mostra(r, u"124,50"_s));
        EXPECT_TRUE(Mostra(r, u"89,81"_s));
    });
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// Tervano's IPI book takes the notes marked SS; a month without them is one empty sheet.
TEST_P(JanelasApuracao, P8DeTervanoPelasNotasSS)
{
    DefineProgramaAtual(Programa::Tervano);
    notaDe(u"IPI"_s, true, u"1"_s);
    notaDe(u"IPI"_s, false, u"2"_s);
    frmRelParam* f = abre(&frmRelParam::optRegEntradasSaidasP8);
    bool visto = false;
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmRelatoriosApuracao*>(modal);
        ASSERT_NE(r, nullptr);
        visto = true;
        EXPECT_EQ(r->objectName(), u"frmRelatoriosP8"_s);
        EXPECT_TRUE(Mostra(r, u"LIVRO REGISTRO DE APURAÇÃO DO IPI - MODELO P8"_s));
        ASSERT_NE(r->apuracao(), nullptr);
        EXPECT_EQ(r->apuracao()->livro().linhas.size(), 1);
        EXPECT_EQ(r->apuracao()->livro().totais[TotalEntradas].imposto, 1200);
        r->close();
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    EXPECT_TRUE(visto);
}

INSTANCIA_MOTORES(JanelasApuracao);

} // namespace
