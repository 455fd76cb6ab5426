#include "RegSimplificadoTeste.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "entries/nucleo/Gravacao.h"
#include "fiscalbooks/simplificado/JanelasRegSimplificado.h"
#include "fiscalbooks/simplificado/frmLivroRegSimplificado.h"
#include "fiscalbooks/simplificado/frmLivroRegSimplificado1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class TelaReg : public FormularioTeste {
protected:
    void SetUp() override
    {
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasRegSimplificado();
        EmpresaRegistros(banco.db(), QDate(2020, 1, 1));
        RepresentanteEContadora(banco.db());
        Filial(banco.db(), CnpjMatrizReg, u"M"_s);
        Pessoa(banco.db(), u"SC1"_s, u"SC"_s);
        Pessoa(banco.db(), u"PR1"_s, u"PR"_s);
    }

    // An entry with its note posted through the entry save.
    void posta(const QDate& data, const QString& cfop, double valor, const QString& pessoa,
               const QString& filial = CnpjMatrizReg, const QString& regime = u"SS"_s)
    {
        Gravacao g;
        g.lancamento.empresa = CodEmpresaReg;
        g.lancamento.regime = regime;
        g.lancamento.debito = 5;
        g.lancamento.credito = 30;
        g.lancamento.lancamento = data;
        g.lancamento.historico = u"NOTA"_s;
        g.lancamento.fornecedor = u"PESSOA "_s + pessoa;
        g.lancamento.valor = valor;
        g.lancamento.noDoc = QString::number(100 + ++notas);
        g.lancamento.serie = u"1"_s;
        g.lancamento.cfop = cfop;
        g.lancamento.codfilial = filial;
        g.contasUsadas = {30};
        DadosNota n;
        const bool saida = cfop.startsWith(u'5');
        n.emitente = saida ? u"EU"_s : pessoa;
        n.destinatario = saida ? pessoa : u"EU"_s;
        n.cdPessoa = pessoa;
        n.indicadorES = saida ? u"S"_s : u"E"_s;
        n.dtEmissao = data;
        n.dtEntrada = data;
        n.especie = u"01"_s;
        g.nota = n;
        GravaLancamento(banco.db(), g);
    }

    std::unique_ptr<frmLivroRegSimplificado> abre(const QString& nome)
    {
        std::unique_ptr<frmLivroRegSimplificado> t(
            qobject_cast<frmLivroRegSimplificado*>(CriaJanela(nome)));
        EXPECT_TRUE(t);
        t->show();
        ProcessaEventos();
        return t;
    }

    static void escolhe(QComboBox* caixa, const QString& texto)
    {
        const int i = caixa->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        caixa->setCurrentIndex(i);
        Q_EMIT caixa->activated(i);
    }

    // Presses the print button and hands the print window to acao while it is shown.
    void imprime(frmLivroRegSimplificado& tela,
                 const std::function<void(frmLivroRegSimplificado1&)>& acao)
    {
        // Waits for the window: the register is read (events running) before it opens.
        bool aberta = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* j = qobject_cast<frmLivroRegSimplificado1*>(QApplication::activeModalWidget());
            if (!j)
                return;
            vigia.stop();
            aberta = true;
            espera(*j);
            acao(*j);
            if (j->isVisible())
                j->close();
        });
        vigia.start(10);
        tela.cmdImprimir->click();
        vigia.stop();
        EXPECT_TRUE(aberta);
    }

    // Waits for the print window's pending redraw.
    static void espera(const frmLivroRegSimplificado1& j)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !j.timAtualiza->isActive(); }, 10000));
    }

    static QStringList textos(const frmLivroRegSimplificado1& j)
    {
        return Textos(j.picRelatorio->desenho());
    }

    int notas = 0;
};

} // namespace

// Entries posted through the entry save; the month's list, its total and its state filter as
// the window shows them, against the sums worked by hand.
TEST_F(TelaReg, TotalEEstadosDoMesDasEntradasPostadas)
{
    posta(QDate(2024, 3, 5), u"1102"_s, 1234.50, u"SC1"_s);
    posta(QDate(2024, 3, 20), u"2102"_s, 10.25, u"PR1"_s);
    posta(QDate(2024, 3, 31), u"1102"_s, 0.10, u"SC1"_s);
    posta(QDate(2024, 3, 10), u"5102"_s, 999, u"PR1"_s); // an exit
    posta(QDate(2024, 4, 1), u"1102"_s, 7, u"SC1"_s);    // next month

    auto tela = abre(u"frmLivroRegSimplificado"_s);
    EXPECT_EQ(tela->windowTitle(), u"Livro Registro de Entradas"_s);
    EXPECT_EQ(tela->cboEstabelecimento->currentText(), u"12.345.678/0001-95 (matriz)"_s);
    EXPECT_EQ(tela->cboAno->itemText(0), u"2020"_s);
    escolhe(tela->cboAno, u"2024"_s);
    EXPECT_EQ(tela->cboMes->currentText(), u"Dezembro"_s);
    escolhe(tela->cboMes, u"Março"_s);
    EXPECT_EQ(tela->txtDtaInicio->text(), u"01/03/2024"_s);
    EXPECT_EQ(tela->txtDtaFinal->text(), u"31/03/2024"_s);
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 3);
    EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(5), u"1.234,50"_s);
    // 1234,50 + 10,25 + 0,10
    EXPECT_EQ(tela->txtTotal->text(), u"1244,85"_s);
    ASSERT_EQ(tela->cboEstado->count(), 3);
    EXPECT_EQ(tela->cboEstado->itemText(0), u"SC"_s);
    EXPECT_EQ(tela->cboEstado->itemText(1), u"PR"_s);

    escolhe(tela->cboEstado, u"PR"_s);
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 1);
    EXPECT_EQ(tela->txtTotal->text(), u"10,25"_s);
    // A new month lists as the emptied state box shows.
    escolhe(tela->cboMes, u"Abril"_s);
    EXPECT_EQ(tela->cboEstado->currentText(), QString());
    EXPECT_EQ(tela->txtTotal->text(), u"7"_s);
    escolhe(tela->cboMes, u"Março"_s);
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 3);

    // "Por Mês" prints the month; coming back from the print window chooses "Por Período" again,
    // as every activation does, and keeps the list.
    tela->optMes->setChecked(true);
    tela->txtNumero->setText(u"7"_s);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"entradas.pdf"_s);
    QStringList previa;
    imprime(*tela, [&](frmLivroRegSimplificado1& j) {
        EXPECT_EQ(j.windowTitle(), u"Varnel - ICMS - Registros de Entrada"_s);
        EXPECT_EQ(j.totalPaginas(), 3);
        EXPECT_TRUE(textos(j).contains(u"LIVRO REGISTRO DE ENTRADAS Nº 0007"_s));
        EXPECT_TRUE(textos(j).contains(u"FOLHA: 1/3"_s));
        QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
        espera(j);
        previa = textos(j);
        EXPECT_TRUE(previa.contains(u"1244,85"_s));
        EXPECT_TRUE(previa.contains(u"01/03/2024 a 31/03/2024"_s));
        EXPECT_TRUE(previa.contains(u"12.345.678/0001-95 (matriz)"_s));
        // Back from the printer choice on the same page.
        QTimer::singleShot(0, [] {
            if (QWidget* escolha = QApplication::activeModalWidget())
                escolha->close();
        });
        QTest::mouseClick(j.cmdSelecionar, Qt::LeftButton);
        ProcessaEventos();
        EXPECT_EQ(j.pagina(), 2);

        DefineImpressaoEmPDF();
        dialogos.responde(pdf);
        QTest::mouseClick(j.cmdImprimir, Qt::LeftButton);
    });
    // The activation comes back as the window manager gives it.
    tela->activateWindow();
    ProcessaEventos();
    EXPECT_TRUE(tela->optPeriodo->isChecked());
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 3);

    const QString texto = TextoPDF(pdf);
    EXPECT_EQ(texto.count(u'\f'), 3);
    for (const QString& t :
         {u"FOLHA: 1/3"_s, u"FOLHA: 2/3"_s, u"FOLHA: 3/3"_s, u"01/03/2024 a 31/03/2024"_s,
          u"1244,85"_s, u"TERMO DE ENCERRAMENTO"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString();
}

// February runs to its last day: 29 in a leap year, 28 otherwise; the first of March is out.
TEST_F(TelaReg, FevereiroAteSeuUltimoDia)
{
    posta(QDate(2024, 2, 29), u"1102"_s, 29, u"SC1"_s);
    posta(QDate(2024, 3, 1), u"1102"_s, 1, u"SC1"_s);
    posta(QDate(2023, 2, 28), u"1102"_s, 28, u"SC1"_s);
    auto tela = abre(u"frmLivroRegSimplificado"_s);
    for (const auto& [ano, fim, total] : {std::tuple{u"2024"_s, u"29/02/2024"_s, u"29"_s},
                                          std::tuple{u"2023"_s, u"28/02/2023"_s, u"28"_s}}) {
        escolhe(tela->cboAno, ano);
        escolhe(tela->cboMes, u"Fevereiro"_s);
        EXPECT_EQ(tela->txtDtaFinal->text(), fim);
        EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 1) << ano.toStdString();
        EXPECT_EQ(tela->txtTotal->text(), total);
    }
}

// Listing a month and reading the register to print show the wait cursor before the entries
// are read (the cursor is up when the events pending at the choice run) and take it away when
// the rows are read.
TEST_F(TelaReg, ListarEImprimirMostramOCursorDeEspera)
{
    posta(QDate(2024, 3, 5), u"1102"_s, 12.5, u"SC1"_s);
    auto tela = abre(u"frmLivroRegSimplificado"_s);
    escolhe(tela->cboAno, u"2024"_s);
    std::optional<Qt::CursorShape> durante;
    const auto anota = [&] {
        durante.reset();
        QTimer::singleShot(0, [&] {
            if (const QCursor* c = QGuiApplication::overrideCursor())
                durante = c->shape();
        });
    };
    anota();
    escolhe(tela->cboMes, u"Março"_s);
    EXPECT_EQ(durante, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(tela->txtTotal->text(), u"12,5"_s);

    anota();
    std::optional<Qt::CursorShape> naJanela = Qt::WaitCursor;
    imprime(*tela, [&](frmLivroRegSimplificado1&) {
        const QCursor* c = QGuiApplication::overrideCursor();
        naJanela = c ? std::optional(c->shape()) : std::nullopt;
    });
    EXPECT_EQ(durante, Qt::WaitCursor);
    EXPECT_EQ(naJanela, std::nullopt);
}

// The annual register of exits: an empty stretch refused with its message; otherwise each month
// from a new sheet with its total, and after printing both windows close.
TEST_F(TelaReg, AnualDeSaidasMesAMes)
{
    auto tela = abre(u"frmLivroRegSaidaSimplificadoAnoMes"_s);
    EXPECT_EQ(tela->windowTitle(), u"Livro Registro de Saídas Anual"_s);
    EXPECT_FALSE(tela->optMes->isVisible());
    escolhe(tela->cboAno, u"2024"_s);
    escolhe(tela->cboMes, u"Março"_s);
    tela->cmdImprimir->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Não existe lançamentos no período!"_s});

    posta(QDate(2024, 1, 15), u"5102"_s, 100, u"SC1"_s);
    posta(QDate(2024, 3, 2), u"6102"_s, 20, u"PR1"_s);
    posta(QDate(2024, 3, 3), u"5102"_s, 30.5, u"PR1"_s);
    posta(QDate(2024, 4, 3), u"5102"_s, 1, u"PR1"_s);
    escolhe(tela->cboMes, u"Março"_s);
    EXPECT_EQ(tela->txtDtaInicio->text(), u"01/01/2024"_s);
    EXPECT_EQ(tela->txtTotal->text(), u"150,5"_s);
    EXPECT_EQ(tela->cboEstado->itemText(0), u"SC"_s);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"saidas.pdf"_s);
    imprime(*tela, [&](frmLivroRegSimplificado1& j) {
        EXPECT_EQ(j.totalPaginas(), 4);
        EXPECT_FALSE(j.cmdRetornar->isVisible());
        QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
        espera(j);
        EXPECT_TRUE(textos(j).contains(u"Janeiro"_s));
        EXPECT_TRUE(textos(j).contains(u"100,00"_s));
        EXPECT_TRUE(textos(j).contains(u"254123456"_s)); // the state registration
        QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
        espera(j);
        EXPECT_TRUE(textos(j).contains(u"Março"_s));
        EXPECT_TRUE(textos(j).contains(u"50,50"_s));
        QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
        espera(j);
        EXPECT_FALSE(j.cmdAvancar->isEnabled());
        DefineImpressaoEmPDF();
        dialogos.responde(pdf);
        QTest::mouseClick(j.cmdImprimir, Qt::LeftButton);
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_FALSE(tela->isVisible());
    const QString texto = TextoPDF(pdf);
    EXPECT_EQ(texto.count(u'\f'), 4);
    EXPECT_TRUE(texto.contains(u"01/01/2024 a 31/03/2024"_s));
    EXPECT_TRUE(texto.contains(u"referente ao período de 01/01/2024 a 31/03/2024."_s));
}

// Brevant keeps one register per establishment: the chosen one's rows, no state and no total.
TEST_F(TelaReg, BrevantListaOEstabelecimentoEscolhido)
{
    DefineProgramaAtual(Programa::Brevant);
    Filial(banco.db(), u"12345678000276"_s, u"F"_s, u"RUA DA FILIAL"_s);
    posta(QDate(2024, 3, 5), u"1102"_s, 10, u"SC1"_s, CnpjMatrizReg, u"LP"_s);
    posta(QDate(2024, 3, 6), u"1102"_s, 20, u"SC1"_s, u"12345678000276"_s, u"LP"_s);
    auto tela = abre(u"frmLivroRegSimplificado"_s);
    EXPECT_FALSE(tela->cboEstado->isVisible());
    EXPECT_FALSE(tela->txtTotal->isVisible());
    EXPECT_EQ(tela->cboEstabelecimento->currentText(), u"12.345.678/0002-76 (filial)"_s);
    escolhe(tela->cboAno, u"2024"_s);
    escolhe(tela->cboMes, u"Março"_s);
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 1);
    EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(5), u"20,00"_s);
    imprime(*tela, [&](frmLivroRegSimplificado1& j) {
        EXPECT_EQ(j.totalPaginas(), 3);
        EXPECT_TRUE(j.cmdRetornar->isVisible());
        const QString termo = textos(j).join(u' ');
        EXPECT_TRUE(termo.contains(u"ENDEREÇO: RUA DA FILIAL - SC"_s));
        EXPECT_TRUE(termo.contains(u"12.345.678/0002-76 (filial)"_s));
    });
}

// A new year runs the set-up again in the monthly registers of entries and exits: its last
// month, "Por Período" chosen again, the new year's list.
TEST_F(TelaReg, NovoAnoRefazAEscolhaPorPeriodo)
{
    posta(QDate(2023, 12, 5), u"1102"_s, 40, u"SC1"_s);
    posta(QDate(2023, 12, 6), u"5102"_s, 50, u"SC1"_s);
    const struct {
        const char* janela;
        const char* valor;
    } casos[] = {{"frmLivroRegSimplificado", "40,00"}, {"frmLivroRegSaidaSimplificado", "50,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        auto tela = abre(QString::fromLatin1(c.janela));
        escolhe(tela->cboAno, u"2024"_s);
        escolhe(tela->cboMes, u"Março"_s);
        tela->optMes->setChecked(true);
        escolhe(tela->cboAno, u"2023"_s);
        EXPECT_TRUE(tela->optPeriodo->isChecked());
        EXPECT_FALSE(tela->optMes->isChecked());
        EXPECT_EQ(tela->cboMes->currentText(), u"Dezembro"_s);
        EXPECT_EQ(tela->cboMes->count(), 12);
        ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 1);
        EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(5), QString::fromLatin1(c.valor));
    }
}
