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
