#include "ApoioLivrosFiscais.h"
#include "MesesDoAno.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"
#include "tests/books/LivrosTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The fiscal books from the parameter window to the preview and the PDF, in Brevant, on a
// month with one entry note of 1.100,00 over 2 x 300 and 1 x 400.
class JanelasLivrosFiscais : public LivrosFiscaisTeste {
protected:
    void SetUp() override
    {
        LivrosFiscaisTeste::SetUp();
        RegistraJanelasDoSistema();
        DefineProgramaAtual(Programa::Brevant);
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ, "
            "CdInscEstadual) VALUES ('7000', 'LOJA CENTRAL', 'ESTA', ?, '11222333000181', "
            "'0960001234')",
            {Empresa});
        CodEstabelecimentoAtual = 7000;
        Nota n;
        n.estabelecimento = u"7000"_s;
        const qint64 doc = nota(n);
        item(doc, u"P1"_s, 1, 2, 300);
        item(doc, u"P2"_s, 2, 1, 400);
        tributo(doc, {.baseCalculo = 600, .aliquota = 17, .valor = 102});
        tributo(doc, {.produto = u"P2"_s, .base = u"2"_s});
    }
    void TearDown() override
    {
        janela_.reset();
        CodEstabelecimentoAtual = 0;
        LivrosFiscaisTeste::TearDown();
    }

    static bool Mostra(const frmImpressao* janela, const QString& texto)
    {
        return QTest::qWaitFor(
            [&] {
                for (const ItemDesenho& i : janela->picRelatorio->desenho())
                    if (i.texto == texto)
                        return true;
                return false;
            },
            5000);
    }

    // The parameter window through the registry, shown, with the period typed when given.
    frmRelParam* abre(const QString& inicio = {}, const QString& fim = {})
    {
        janela_.reset(CriaJanela(u"frmRelParam"_s));
        auto* f = qobject_cast<frmRelParam*>(janela_.get());
        f->show();
        QCoreApplication::processEvents();
        if (!inicio.isEmpty()) {
            f->txtDataIni->setText(inicio);
            f->txtDataFim->setText(fim);
        }
        return f;
    }

    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;

private:
    std::unique_ptr<QWidget> janela_;
};

// Inside the main window's area the window keeps the size it opened with: the summary button that
// the assessment books show must not cut the other buttons' texts.
TEST_P(JanelasLivrosFiscais, BotoesCabemComOResumo)
{
    QMdiArea area;
    area.resize(1366, 700);
    auto* f = qobject_cast<frmRelParam*>(CriaJanela(u"frmRelParam"_s));
    ASSERT_NE(f, nullptr);
    QMdiSubWindow* sub = area.addSubWindow(f);
    area.show();
    sub->show();
    sub->resize(sub->sizeHint());
    QCoreApplication::processEvents();
    f->optRegEntradasP9->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->cmdResumoIcms->isVisible());
    for (const QPushButton* b : {f->cmdManual, f->cmdResumoIcms, f->cmdTermos, f->cmdExibir})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
}

TEST_P(JanelasLivrosFiscais, AbreComOsValoresDeInicio)
{
    frmRelParam* f = abre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtUltimaPaginaImpressa->text(), u"0"_s);
    EXPECT_TRUE(f->optRegEntradas->isChecked());
    EXPECT_TRUE(f->opt1->isChecked());
    EXPECT_EQ(f->opt1->text(), u"P1"_s);
    EXPECT_EQ(f->opt2->text(), u"P1A"_s);
    EXPECT_TRUE(f->optP1Alternativo->isVisible());
    EXPECT_FALSE(f->cmdResumoIcms->isVisible());
    EXPECT_EQ(f->txtEstabelecimento->text(), u"7000"_s);
    EXPECT_FALSE(f->txtEstabelecimento->isEnabled());
    EXPECT_EQ(f->txtEstabelecimentoNome->text(), u"LOJA CENTRAL"_s);
    EXPECT_TRUE(f->txtDataIni->text().isEmpty());

    f->optRegSaidas->setChecked(true);
    EXPECT_EQ(f->opt1->text(), u"P2"_s);
    EXPECT_FALSE(f->optP1Alternativo->isVisible());
    f->opt2->setChecked(true);
    EXPECT_EQ(f->modeloEscolhido(), u"P2A"_s);
    f->optRegEntradasP9->setChecked(true);
    EXPECT_EQ(f->modeloEscolhido(), u"P9"_s);
    EXPECT_TRUE(f->cmdResumoIcms->isVisible());
    f->optRegEntradas->setChecked(true);
    EXPECT_TRUE(f->cmdResumoIcms->isVisible());
    f->optP1Alternativo->setChecked(true);
    EXPECT_EQ(f->modeloEscolhido(), u"P1Alt"_s);

    // A month of the current year from its first to its last day, February's by the leap-year
    // rule; typed dates get their slashes.
    ConfereMesesDoAno(*f, 4, 12);
    f->txtDataIni->clear();
    QTest::keyClicks(f->txtDataIni, u"01a/012024"_s);
    EXPECT_EQ(f->txtDataIni->text(), u"01/01/2024"_s);
    QTest::keyClicks(f->txtUltimaPaginaImpressa, u"1x2"_s);
    EXPECT_EQ(f->txtUltimaPaginaImpressa->text(), u"012"_s);
}

// "Exibir" with a start or end date missing or wrong opens nothing and names the box, which takes
// the focus. A whole start date typed stays in its box: Tab goes on to the end date.
TEST_P(JanelasLivrosFiscais, ExibirSemDataValidaNomeiaACaixa)
{
    frmRelParam* f = abre();
    f->activateWindow();
    f->txtDataIni->setFocus();
    teclado::Digita(u"01012024"_s);
    EXPECT_EQ(teclado::NomeFoco(), u"txtDataIni"_s);
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"txtDataFim"_s);

    // A book window that opened would be closed by this watcher, which ends with the test.
    bool abriu = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            abriu = true;
            modal->close();
        }
    });
    vigia.start();
    struct Caso {
        QString inicio, fim, mensagem;
        const char* caixa;
    };
    for (const Caso& c :
         {Caso{u"01/01/2024"_s, QString(), u"Informe corretamente a Data Final."_s, "txtDataFim"},
          Caso{u"31/02/2024"_s, u"31/03/2024"_s, u"Informe corretamente a Data Inicial."_s,
               "txtDataIni"}}) {
        SCOPED_TRACE(c.mensagem.toStdString());
        f->txtDataIni->setText(c.inicio);
        f->txtDataFim->setText(c.fim);
        f->cmdExibir->setFocus();
        teclado::Tecla(Qt::Key_Return);
        QTest::qWait(100);
        EXPECT_FALSE(abriu);
        EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1), c.mensagem);
        EXPECT_EQ(teclado::NomeFoco(), QString::fromLatin1(c.caixa));
    }
}

TEST_P(JanelasLivrosFiscais, RegistroP1DoMesNaPreviaENoPDFComPaginasContinuadas)
{
    frmRelParam* f = abre(u"01/03/2024"_s, u"31/03/2024"_s);
    f->txtUltimaPaginaImpressa->setText(u"10"_s);

    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    const QString pdf = banco->arquivo(u"registro.pdf"_s);
    bool visto = false;
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmRelatorios*>(modal);
        ASSERT_NE(r, nullptr);
        visto = true;
        EXPECT_EQ(r->lblRelatorio->text(), u"P1"_s);
        EXPECT_TRUE(Mostra(r, u" 11"_s));
        EXPECT_TRUE(Mostra(r, u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s));
        EXPECT_TRUE(Mostra(r, u"LOJA CENTRAL"_s));
        QTest::mouseClick(r->cmdAvancar, Qt::LeftButton);
        // The right half: 1.100,00 x 600 / 1.000 on the first item's line, 440,00 on the
        // second's, the ICMS base 600,00 and tax 102,00, and the totals under the last line.
        EXPECT_TRUE(Mostra(r, u"660,00"_s));
        EXPECT_TRUE(Mostra(r, u"440,00"_s));
        EXPECT_TRUE(Mostra(r, u"102,00"_s));
        EXPECT_TRUE(Mostra(r, u"TOTAIS"_s));
        // The sheet's second half: the same folio, the whole title again.
        EXPECT_TRUE(Mostra(r, u" 11"_s));
        EXPECT_TRUE(Mostra(r, u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s));
        // Coming back from the printer choice keeps the page and the register.
        const TabelaRegistro* antes = &r->registro()->tabela();
        QuandoModal([](QWidget* escolha) { escolha->close(); });
        QTest::mouseClick(r->cmdSelecionar, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(r->pagina(), 2);
        EXPECT_EQ(&r->registro()->tabela(), antes);
        dialogos.responde(pdf);
        QTest::mouseClick(r->cmdImprimir, Qt::LeftButton);
        EXPECT_EQ(r->pagina(), 2);
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    EXPECT_TRUE(visto);
    const QString texto = TextoPDF(pdf);
    EXPECT_TRUE(texto.contains(u"660,00"_s)) << texto.toStdString();
    // The whole title on both half-pages of the sheet.
    EXPECT_EQ(texto.count(u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s), 2)
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"TOTAIS"_s));
    EXPECT_EQ(texto.count(u'\f'), 2) << "two half-pages";
}

// A fiscal register of a period without movement prints its sheet, heading and folio, as the
// book needs it: P1 of a month without notes, P2 of a month with entry notes only, and the
// assessment books P8 and P9 of the month without notes. Nothing says there is nothing to print.
TEST_P(JanelasLivrosFiscais, RegistroDoMesSemMovimentoImprimeSuaFolha)
{
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    struct Caso {
        const char* livro;
        QRadioButton* frmRelParam::*opcao;
        QString inicio, fim, titulo;
        int meiasPaginas;
    };
    const Caso casos[] = {
        {"P1", &frmRelParam::optRegEntradas, u"01/04/2024"_s, u"30/04/2024"_s,
         u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s, 2},
        {"P2", &frmRelParam::optRegSaidas, u"01/03/2024"_s, u"31/03/2024"_s,
         u"LIVRO REGISTRO DE SAÍDAS - RS - MODELO P2"_s, 2},
        {"P8", &frmRelParam::optRegEntradasSaidasP8, u"01/04/2024"_s, u"30/04/2024"_s,
         u"LIVRO REGISTRO DE APURAÇÃO DO IPI - MODELO P8"_s, 1},
        {"P9", &frmRelParam::optRegEntradasP9, u"01/04/2024"_s, u"30/04/2024"_s,
         u"LIVRO REGISTRO DE APURAÇÃO DO ICMS - RAICMS - MODELO P9"_s, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.livro);
        RoteiroMensagens vez;
        frmRelParam* f = abre(c.inicio, c.fim);
        f->txtUltimaPaginaImpressa->setText(u"41"_s);
        (f->*c.opcao)->setChecked(true);
        const QString pdf = banco->arquivo(u"vazio_%1.pdf"_s.arg(QLatin1String(c.livro)));
        bool visto = false;
        QuandoModal([&](QWidget* modal) {
            auto* r = qobject_cast<frmImpressao*>(modal);
            ASSERT_NE(r, nullptr);
            visto = true;
            EXPECT_TRUE(Mostra(r, c.titulo));
            EXPECT_TRUE(Mostra(r, u" 42"_s)) << "the folio after the last printed page";
            dialogos.responde(pdf);
            r->findChild<QPushButton*>(u"cmdImprimir"_s)->click();
            r->close();
        });
        QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(vez.textos().isEmpty() || vez.textos() == QStringList{MensagemSemImpressora})
            << vez.textos().join(u" | "_s).toStdString();
        const QString texto = TextoPDF(pdf);
        EXPECT_EQ(texto.count(c.titulo), c.meiasPaginas) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"42"_s)) << texto.toStdString();
        EXPECT_EQ(texto.count(u'\f'), c.meiasPaginas);
    }
}

// A note without its entry is in the register by its share of ValorTotCont and named once,
// after the register is read; without a printer the print says it goes to a PDF file and asks
// for it, and a cancelled file keeps the page.
TEST_P(JanelasLivrosFiscais, NotaSemLancamentoNomeadaESemImpressoraAvisa)
{
    Nota semLancamento;
    semLancamento.numero = u"77"_s;
    semLancamento.estabelecimento = u"7000"_s;
    semLancamento.lancamento = -1;
    semLancamento.totalContabil = 250;
    notaDeUmItem(semLancamento);
    frmRelParam* f = abre(u"01/03/2024"_s, u"31/03/2024"_s);
    ImpressorasSimuladas nenhuma({});
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmRelatorios*>(modal);
        ASSERT_NE(r, nullptr);
        QTest::mouseClick(r->cmdAvancar, Qt::LeftButton);
        EXPECT_TRUE(Mostra(r, u"250,00"_s));
        QTest::mouseClick(r->cmdImprimir, Qt::LeftButton);
        EXPECT_EQ(r->pagina(), 2);
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    ASSERT_EQ(mensagens.textos().size(), 2) << mensagens.textos().join(u" | "_s).toStdString();
    EXPECT_TRUE(mensagens.textos()[0].contains(
        u"Nota 77 de 10/03/2024: sem lançamento contábil (valor pela parte do total da nota)"_s));
    EXPECT_EQ(mensagens.textos()[1], MensagemSemImpressora);
    EXPECT_EQ(dialogos.pedidos().size(), 1);
}

// A year an older release saved: "Exibir" keeps its listed notes' lines before the book opens,
// under the window-modal progress over the parameters, shown only once the work has taken a
// second, and the book then shows the values its items give.
TEST_P(JanelasLivrosFiscais, ExibirGuardaAntesAsLinhasDasNotasListadasComSeuProgresso)
{
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    sql("INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) SELECT CdDoc, CodEmpresa FROM "
        "CLFNotasFiscais");
    frmRelParam* f = abre(u"01/03/2024"_s, u"31/03/2024"_s);
    int espera = -1, passos = -1;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (const auto* p = f->findChild<QProgressDialog*>(); p && espera < 0) {
            espera = p->minimumDuration();
            passos = p->maximum();
        }
    });
    vigia.start(0);
    bool visto = false;
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmRelatorios*>(modal);
        ASSERT_NE(r, nullptr);
        visto = true;
        EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
        EXPECT_EQ(f->findChild<QProgressDialog*>(), nullptr);
        QTest::mouseClick(r->cmdAvancar, Qt::LeftButton);
        EXPECT_TRUE(Mostra(r, u"660,00"_s));
        EXPECT_TRUE(Mostra(r, u"440,00"_s));
        r->close();
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    vigia.stop();
    EXPECT_TRUE(visto);
    EXPECT_EQ(espera, 1000);
    EXPECT_EQ(passos, 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNotasFiscais WHERE LinhasLivro IS NOT NULL").toInt(),
              1);
}

INSTANCIA_MOTORES(JanelasLivrosFiscais);

} // namespace
