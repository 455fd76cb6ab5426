#include "ApoioDemonstracoes.h"
#include "ApoioJanelas.h"
#include "books/JanelasLivros.h"
#include "company/comum/JanelasEmpresa.h"
#include "company/editores/frmContabilista.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "core/relatorio/frmImpressao.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/janelas/frmBalancete.h"
#include "statements/janelas/frmBalanco.h"
#include "statements/janelas/frmBalancoPeriodo.h"
#include "statements/janelas/frmResultados.h"
#include "statements/nucleo/Saldos.h"
#include "tests/apoio/ServidorTeste.h"
#include "tests/apoio/Teclado.h"
#include "tests/books/LivrosTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace contas;
using namespace Qt::StringLiterals;

// The statement windows of the presumed-profit programs, reached through the registry.

namespace {

constexpr int PrestacaoServicos = 231; // 3.1.1.3.1
constexpr int Disponivel = 3;          // 1.1.1

class JanelasLucroPresumido : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        RegistraJanelasLivros();
        RegistraJanelasDemonstracoes();
        RegistraJanelasEmpresa();
        const OpcoesLancamento lp = OpcoesLancamento().lp();
        lanca(QDate(2023, 6, 1), Estoque, Caixa, 1000.00, lp);
        lanca(QDate(2023, 7, 1), Caixa, PrestacaoServicos, 3000.00, lp);
        lanca(QDate(2024, 2, 1), Caixa, PrestacaoServicos, 500.00, lp);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(10);
        DemonstracoesTeste::TearDown();
    }
    void encerra(const QDate& periodo) const
    {
        sql("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, "
            "TRUE, TRUE)",
            {Empresa, periodo, periodo});
    }
    RoteiroMensagens mensagens;
};

// Brevant's closed year: the company's names on the sheet, the notes stored with the year's
// rows and the preview opened; a database failure is said and the window stays.
TEST_P(JanelasLucroPresumido, BalancoDoAnoNoBrevant)
{
    DefineProgramaAtual(Programa::Brevant);
    encerra(QDate(2023, 12, 31));
    sql("UPDATE planoLPSS SET Modificado = TRUE WHERE codigo = ?", {Disponivel});
    sql("INSERT INTO PlanoLPSSDescricao (CodConta, CodEmpresa, NovaDescricao) VALUES (?, ?, "
        "'DISPONIBILIDADES DA EMPRESA')",
        {Disponivel, Empresa});
    QPointer<frmBalanco> tela = abre<frmBalanco>(u"frmBalanco"_s);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->cboAno->currentText(), u"2023"_s);
    QStringList ativo;
    for (int i = 0; i < tela->lvwAtivo->topLevelItemCount(); ++i)
        ativo << tela->lvwAtivo->topLevelItem(i)->text(0);
    EXPECT_TRUE(ativo.contains(u"     DISPONIBILIDADES DA EMPRESA"_s));
    EXPECT_EQ(tela->findChild<QLabel*>(u"Label4"_s)->text(),
              u"Notas Explicativas (Limite de seis linhas)"_s);

    tela->txtNotasExplicativas->setPlainText(u"Nota d'água\nsegunda"_s);
    tela->cmdImprimir->click();
    QTest::qWait(20);
    EXPECT_EQ(valor("SELECT NotaExplicativa FROM encerramentos").toString(),
              u"Nota d'água\nsegunda"_s);
    // The sheet of rows, then the page of notes.
    auto* previa = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelBalanco"_s));
    ASSERT_TRUE(previa);
    const int paginas = previa->totalPaginas();
    EXPECT_EQ(paginas,
              (tela->lvwAtivo->topLevelItemCount() + tela->lvwPassivo->topLevelItemCount() + 39) /
                      40 +
                  1);
    QStringList notas;
    for (const ItemDesenho& i : DesenhaPagina(*previa->modelo(), paginas, Destino::Previa))
        notas << i.texto;
    EXPECT_TRUE(notas.contains(u"NOTAS EXPLICATIVAS"_s));
    EXPECT_TRUE(notas.contains(u"FOLHA: %1/%1"_s.arg(paginas)));
    EXPECT_TRUE(notas.contains(u"segunda"_s));
    previa->close();

    sql("ALTER TABLE encerramentos RENAME TO encerramentos_fora");
    tela->cmdImprimir->click();
    sql("ALTER TABLE encerramentos_fora RENAME TO encerramentos");
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        u"Não foi possível imprimir o balanço patrimonial."_s));
    EXPECT_TRUE(tela->isVisible());
}

// The income statement of a closed year in Orlumo: two columns, the LP books.
TEST_P(JanelasLucroPresumido, ResultadoDoAnoNoOrlumo)
{
    DefineProgramaAtual(Programa::Orlumo);
    encerra(QDate(2023, 12, 31));
    QPointer<frmResultados> tela = abre<frmResultados>(u"frmResultados"_s);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->lvwTabela->columnCount(), 2);
    ASSERT_GT(tela->lvwTabela->topLevelItemCount(), 2);
    EXPECT_EQ(tela->lvwTabela->topLevelItem(0)->text(1), u"3.000,00"_s);
    EXPECT_EQ(tela->lvwTabela->topLevelItem(1)->text(1), u"3.000,00"_s)
        << "a group's lines carry the group's sign";
}

// Brevant's balance sheet at a date: the simulation leaves no row, and the print opens the
// preview with nothing stored, as no closing row of the open year exists.
TEST_P(JanelasLucroPresumido, BalancoNaDataNoBrevant)
{
    DefineProgramaAtual(Programa::Brevant);
    QPointer<frmBalancoPeriodo> tela = abre<frmBalancoPeriodo>(u"frmBalancoPeriodo"_s);
    ASSERT_TRUE(tela);
    tela->txtDataF->setText(u"15/06/2024"_s);
    tela->txtinventario->setText(u"1.500,00"_s);
    tela->cmdExibir_Click();
    EXPECT_EQ(tela->lblEstInicialV->text(), u"1.000,00 "_s);
    EXPECT_EQ(tela->lblCPVV->text(), u"-500,00 "_s);
    EXPECT_GT(tela->lvwPassivo->topLevelItemCount(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE").toInt(), 0);
    tela->txtDataF->setText(u"3"_s); // a later edit: the print keeps the displayed date
    tela->cmdImprimir_Click();
    QTest::qWait(20);
    auto* previa = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelBalancoPeriodo"_s));
    ASSERT_TRUE(previa);
    bool titulo = false;
    for (const ItemDesenho& i : DesenhaPagina(*previa->modelo(), 1, Destino::Previa))
        titulo = titulo || i.texto == u"15/06/2024"_s;
    EXPECT_TRUE(titulo);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 0);
}

// The stock box starts at 0. A stock typed for a date inside the year serves that sheet alone:
// the June balance sheet leaves the stored inventory as it was. On the year's last day the typed
// stock becomes the year's inventory, asked first where another value is stored, naming both; a
// negative stock is refused naming the box. A date of ten characters that is not a date is
// refused on leaving the box.
TEST_P(JanelasLucroPresumido, EstoqueDoBalancoNaDataSoNoUltimoDiaDoAnoEPerguntado)
{
    DefineProgramaAtual(Programa::Brevant);
    RoteiroMensagens mensagens;
    const int anoAtual = QDate::currentDate().year();
    for (const auto& [ano, valor] :
         {std::pair{2023, 800.0}, std::pair{2024, 7000.0}, std::pair{anoAtual, 900.0}})
        sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
            "valor) VALUES (?, ?, TRUE, 'Valor final do estoque', '-', 1, ?)",
            {Empresa, ano, valor});
    const auto inventario = [&](int ano) {
        return valor("SELECT valor FROM inventario WHERE codempresa = ? AND ano = ?",
                     {Empresa, ano})
            .toDouble();
    };
    const auto digita = [](QLineEdit* caixa, const QString& teclas) {
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClicks(caixa, teclas);
    };
    QPointer<frmBalancoPeriodo> tela = abre<frmBalancoPeriodo>(u"frmBalancoPeriodo"_s);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->txtinventario->text(), u"0,00"_s);

    // Not typed: the display at a date of 2024 leaves every year's inventory as it was.
    tela->txtDataF->setText(u"15/06/2024"_s);
    tela->cmdExibir_Click();
    EXPECT_EQ(tela->lblEstFinalV->text(), u"0,00 "_s);
    EXPECT_EQ(inventario(2024), 7000.0);
    EXPECT_EQ(inventario(anoAtual), 900.0);

    // A failed display writes nothing.
    tela->activateWindow();
    digita(tela->txtinventario, u"500000"_s);
    EXPECT_EQ(tela->txtinventario->text(), u"5.000,00"_s);
    sql("ALTER TABLE lancamentos RENAME TO lancamentos_fora");
    tela->cmdExibir_Click();
    EXPECT_TRUE(mensagens.textos().last().contains(u"nada foi gravado"_s))
        << mensagens.textos().last().toStdString();
    EXPECT_EQ(inventario(2024), 7000.0);
    sql("ALTER TABLE lancamentos_fora RENAME TO lancamentos");

    // Typed for 30 June: the sheet takes 5.000,00 (opening stock 1.000,00 + purchases 0,00 -
    // 5.000,00 = a cost of -4.000,00); the year's 7.000,00 stays, and nothing is asked.
    tela->txtDataF->setText(u"30/06/2024"_s);
    digita(tela->txtinventario, u"500000"_s);
    qsizetype antes = mensagens.textos().size();
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().size(), antes);
    EXPECT_EQ(tela->lblEstFinalV->text(), u"5.000,00 "_s);
    EXPECT_EQ(tela->lblCPVV->text(), u"-4.000,00 "_s);
    EXPECT_EQ(inventario(2024), 7000.0);
    EXPECT_EQ(inventario(anoAtual), 900.0);

    // 31 December: asked, naming both figures; "Não" keeps the stored one, "Sim" replaces it.
    tela->txtDataF->setText(u"31/12/2024"_s);
    for (const RespostaMensagem resposta : {RespostaMensagem::Nao, RespostaMensagem::Sim}) {
        digita(tela->txtinventario, u"500000"_s);
        mensagens.responde(resposta);
        antes = mensagens.textos().size();
        tela->cmdExibir_Click();
        ASSERT_EQ(mensagens.textos().size(), antes + 1);
        EXPECT_EQ(mensagens.textos().last(),
                  u"O inventário de 2024 já está registrado com o valor de 7.000,00. Deseja "
                  "substituí-lo pelo estoque digitado, de 5.000,00?"_s);
        EXPECT_EQ(tela->lblEstFinalV->text(), u"5.000,00 "_s);
        EXPECT_EQ(inventario(2024), resposta == RespostaMensagem::Sim ? 5000.0 : 7000.0);
    }
    // The same value again asks nothing; the box left as it is writes nothing at another date.
    digita(tela->txtinventario, u"500000"_s);
    antes = mensagens.textos().size();
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().size(), antes);
    tela->txtDataF->setText(u"31/12/2023"_s);
    tela->cmdExibir->click();
    EXPECT_EQ(mensagens.textos().size(), antes);
    EXPECT_EQ(inventario(2023), 800.0);

    // 31 December of a year without inventory: the typed stock becomes the year's, asking
    // nothing, and the closing reads it.
    tela->txtDataF->setText(u"31/12/2022"_s);
    digita(tela->txtinventario, u"300000"_s);
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().size(), antes);
    EXPECT_EQ(inventario(2022), 3000.0);
    EXPECT_EQ(ValorInventario(db(), Empresa, 2022), 300000);
    EXPECT_TRUE(tela->cmdImprimir->isEnabled());

    // A negative stock is refused naming the box, the focus on it; the sheet shown before is
    // emptied and cannot be printed.
    tela->txtDataF->setText(u"30/06/2024"_s);
    tela->txtinventario->setText(u"-1.234,56"_s);
    antes = mensagens.textos().size();
    tela->cmdExibir_Click();
    ASSERT_EQ(mensagens.textos().size(), antes + 1);
    EXPECT_EQ(mensagens.textos().last(),
              u"O estoque não pode ser negativo: corrija o valor da caixa \"Estoque\"."_s);
    EXPECT_EQ(QApplication::focusWidget(), tela->txtinventario);
    EXPECT_EQ(tela->lblEstFinalV->text(), QString());
    EXPECT_EQ(tela->lvwAtivo->topLevelItemCount(), 0);
    EXPECT_FALSE(tela->cmdImprimir->isEnabled());
    EXPECT_EQ(inventario(2024), 5000.0);

    // 31/02/2024 has ten characters and is no date.
    antes = mensagens.textos().size();
    tela->txtDataF->setFocus();
    tela->txtDataF->setText(u"31/02/2024"_s);
    tela->txtinventario->setFocus();
    ASSERT_EQ(mensagens.textos().size(), antes + 1);
    EXPECT_EQ(mensagens.textos().last(), u"Digite uma data correta"_s);
    EXPECT_FALSE(tela->cmdExibir->isEnabled());
}

// Without a closed year the balance sheet and the income statement give one box, "Não existe..."
// first, under the title of the window's program, and close.
TEST_P(JanelasLucroPresumido, SemExercicioEncerradoAvisaEFecha)
{
    const struct {
        Programa programa;
        QString janela, demonstracao;
    } casos[] = {
        {Programa::Brevant, u"frmBalanco"_s, u"O Balanço Patrimonial só pode ser calculado"_s},
        {Programa::Brevant, u"frmResultados"_s,
         u"A Demonstração do Resultado do Exercício só pode ser calculada"_s},
        {Programa::Orlumo, u"frmResultados"_s,
         u"A Demonstração do Resultado do Exercício só pode ser calculada"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela.toStdString());
        DefineProgramaAtual(c.programa);
        const int antes = mensagens.mostradas().size();
        QPointer<QWidget> tela = CriaJanela(c.janela);
        ASSERT_TRUE(tela);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tela; }, 5000));
        ASSERT_EQ(mensagens.mostradas().size(), antes + 1);
        EXPECT_EQ(mensagens.mostradas().last().texto,
                  u"Não existe nenhum exercício encerrado.\r"_s + c.demonstracao +
                      u" após o encerramento do exercício."_s);
        EXPECT_EQ(mensagens.mostradas().last().titulo, u"Lucro Presumido"_s);
    }
}

// "&Imprimir" before the first "Exibir" has no line to print: the three programs say so and
// neither print, save a PDF nor open a preview; once shown, Brevant's preview heads the sheet
// with the date the user typed.
TEST_P(JanelasLucroPresumido, BalancoNaDataSemLinhasDizQueNaoHaOQueImprimir)
{
    QTemporaryDir pasta;
    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
    DefineImpressaoEmPDF();
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        QPointer<frmBalancoPeriodo> tela = abre<frmBalancoPeriodo>(u"frmBalancoPeriodo"_s);
        ASSERT_TRUE(tela);
        ASSERT_TRUE(tela->cmdImprimir->isEnabled());
        tela->txtDataF->setText(u"28/12/2024"_s);
        const QString pdf = pasta.filePath(NomePrograma(programa) + u".pdf"_s);
        dialogos.responde(pdf);
        const qsizetype antes = mensagens.textos().size();
        tela->cmdImprimir_Click();
        // The preview tells the user when it becomes the active window, then closes.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return mensagens.textos().size() > antes &&
                       !JanelaAberta(u"frmRelBalancoPeriodo"_s);
            },
            5000));
        EXPECT_EQ(mensagens.textos().mid(antes),
                  QStringList{u"Não há movimento no período escolhido: não há o que imprimir."_s});
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_FALSE(JanelaAberta(u"frmRelBalancoPeriodo"_s));
        if (programa == Programa::Brevant) {
            tela->cmdExibir_Click();
            tela->cmdImprimir_Click();
            EXPECT_TRUE(
                QTest::qWaitFor([] { return JanelaAberta(u"frmRelBalancoPeriodo"_s); }, 5000));
            auto* previa = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelBalancoPeriodo"_s));
            ASSERT_TRUE(previa);
            QStringList textos;
            for (const ItemDesenho& i : DesenhaPagina(*previa->modelo(), 1, Destino::Previa))
                textos << i.texto;
            EXPECT_TRUE(textos.contains(u"BALANÇO PATRIMONIAL EM 28/12/2024"_s));
            previa->close();
        }
        tela->close();
        QTest::qWait(20);
    }
}

// The accountant's data sheet shows the accountant window's texts, unsaved edits included, and
// keeps the last ones once that window is closed.
TEST_P(JanelasLucroPresumido, FichaDoContabilista)
{
    DefineProgramaAtual(Programa::Orlumo);
    QPointer<frmContabilista> contabilista = abre<frmContabilista>(u"frmContabilista"_s);
    ASSERT_TRUE(contabilista);
    contabilista->txtNome->setText(u"MARIA CONTADORA"_s);
    contabilista->cmdImprimir->click();
    QTest::qWait(20);
    auto* ficha = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelContabilista"_s));
    ASSERT_TRUE(ficha);
    // Shown, it sets its sheet up and draws the page without being clicked first.
    EXPECT_TRUE(EsperaTexto(*ficha, u"DADOS DO CONTABILISTA"_s));
    const auto textos = [&] {
        QStringList t;
        for (const ItemDesenho& i : DesenhaPagina(*ficha->modelo(), 1, Destino::Previa))
            if (i.tipo == ItemDesenho::Tipo::Texto)
                t << i.texto;
        return t;
    };
    EXPECT_EQ(textos().mid(0, 3), (QStringList{u"DADOS DO CONTABILISTA"_s,
                                               u"Nome ou denominação: "_s, u"MARIA CONTADORA"_s}));
    contabilista->txtNome->setText(u"MARIA EDITADA"_s);
    EXPECT_EQ(textos()[2], u"MARIA EDITADA"_s);
    contabilista->close();
    QTest::qWait(20);
    EXPECT_EQ(textos()[2], u"MARIA EDITADA"_s);
}

// In Brevant and Orlumo the trial balance and the closed year's income statement are shown,
// printed to PDF from their print windows and e-mailed to the company through the SMTP server.
TEST_P(JanelasLucroPresumido, BalanceteEResultadoImpressosEEnviados)
{
    PastaTemporariaEm configuracao("XDG_CONFIG_HOME");
    QTemporaryDir gravadas, pasta;
    ServidorTeste smtp(u"servidor_smtp.py"_s,
                       {u"--pasta"_s, gravadas.path(), u"--usuario"_s, u"cx@escritorio.com.br"_s,
                        u"--senha"_s, u"s3nha"_s});
    ASSERT_GT(smtp.porta(), 0) << smtp.erro().toStdString();
    ServicoSMTP servico;
    servico.servidor = u"127.0.0.1"_s;
    servico.porta = smtp.porta();
    servico.caixa = u"cx@escritorio.com.br"_s;
    servico.senha = u"s3nha"_s;
    servico.permiteSemTLS = true;
    ASSERT_TRUE(GravaServicoSMTP(servico));
    encerra(QDate(2023, 12, 31));
    DefineImpressaoEmPDF();
    RoteiroDialogos dialogos;
    int enviadas = 0;
    // Prints the shown print window to the PDF file, then e-mails it (from the window opened
    // again when the print closes it); the subject received.
    const auto imprimeEEnvia = [&](const QString& janela, const QString& pdf,
                                   const std::function<void()>& abre, bool impressaoFecha = false) {
        bool impresso = false, enviado = false;
        const auto envia = [&](frmImpressao* impressao) {
            ASSERT_TRUE(impressao && impressao->cmdEmail);
            impressao->cmdEmail->click();
            enviado = true;
            if (impressao->isVisible())
                impressao->close();
        };
        QTimer::singleShot(0, [&] {
            auto* impressao = qobject_cast<frmImpressao*>(JanelaAberta(janela));
            ASSERT_TRUE(impressao);
            dialogos.responde(pdf);
            impressao->cmdImprimir->click();
            impresso = true;
            EXPECT_EQ(impressao->isVisible(), !impressaoFecha);
            if (!impressaoFecha)
                envia(impressao);
        });
        abre();
        if (impressaoFecha) {
            QTimer::singleShot(0,
                               [&] { envia(qobject_cast<frmImpressao*>(JanelaAberta(janela))); });
            abre();
        }
        EXPECT_TRUE(impresso && enviado) << janela.toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
        EXPECT_EQ(mensagens.textos().last(), u"E-mail enviado com sucesso"_s);
        QFile json(QDir(gravadas.path()).filePath(u"mensagem-%1.json"_s.arg(++enviadas)));
        EXPECT_TRUE(json.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(json.readAll())
            .object()[u"cabecalhos"_s]
            .toObject()[u"Subject"_s]
            .toString();
    };
    for (Programa p : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(p).toStdString());
        DefineProgramaAtual(p);
        QPointer<frmBalancete> balancete = abre<frmBalancete>(u"frmBalancete"_s);
        ASSERT_TRUE(balancete);
        balancete->txtData->setText(u"31/12/2023"_s);
        balancete->cmdExibir_Click();
        EXPECT_GT(balancete->lvwLista->topLevelItemCount(), 2);
        EXPECT_EQ(imprimeEEnvia(u"frmRelBalancete"_s,
                                pasta.filePath(NomePrograma(p) + u"-balancete.pdf"_s),
                                [&] { balancete->cmdImprimir_Click(); }),
                  u"Balancete - 31/12/2023"_s);
        balancete->close();

        QPointer<frmResultados> resultado = abre<frmResultados>(u"frmResultados"_s);
        ASSERT_TRUE(resultado);
        ASSERT_EQ(resultado->cboAno->currentText(), u"2023"_s);
        EXPECT_GT(resultado->lvwTabela->topLevelItemCount(), 2);
        EXPECT_FALSE(imprimeEEnvia(
                         u"frmRelResultado"_s,
                         pasta.filePath(NomePrograma(p) + u"-resultado.pdf"_s),
                         [&] { resultado->cmdImprimir_Click(); }, true)
                         .isEmpty());
        resultado->close();
    }
}

// The printed income statement's second sheet is the next older closed year of the list: with
// 2024 chosen and 2022 and 2023 not closed, 2021, where the preview's second sheet is 2023, the
// calendar year before. The screen then stays on the printed year.
TEST_P(JanelasLucroPresumido, ResultadoImpressoTomaOAnoEncerradoAnteriorDaLista)
{
    QTemporaryDir pasta;
    RoteiroDialogos dialogos;
    DefineImpressaoEmPDF();
    lanca(QDate(2021, 5, 3), Caixa, PrestacaoServicos, 1234.56, OpcoesLancamento().lp());
    for (const int ano : {2021, 2024})
        encerra(QDate(ano, 12, 31));
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        QPointer<frmResultados> tela = abre<frmResultados>(u"frmResultados"_s);
        ASSERT_TRUE(tela);
        ASSERT_EQ(tela->cboAno->currentText(), u"2024"_s);
        const QString pdf = pasta.filePath(NomePrograma(programa) + u".pdf"_s);
        bool impresso = false;
        QTimer::singleShot(0, [&] {
            auto* impressao = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelResultado"_s));
            ASSERT_TRUE(impressao);
            QTest::qWait(20);
            impressao->cmdAvancar->click();
            EXPECT_EQ(tela->cboAno->currentText(), u"2024"_s) << "2023 is not listed";
            impressao->cmdRetornar->click();
            dialogos.responde(pdf);
            impressao->cmdImprimir->click();
            impresso = true;
        });
        tela->cmdImprimir_Click();
        ASSERT_TRUE(impresso);
        const QStringList folhas = TextoPDF(pdf).split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(folhas.size(), 2) << TextoPDF(pdf).toStdString();
        EXPECT_TRUE(folhas[0].contains(u"31/12/2024"_s)) << folhas[0].toStdString();
        EXPECT_TRUE(folhas[1].contains(u"31/12/2021"_s)) << folhas[1].toStdString();
        // The entries are of the presumed-profit books, which Tervano does not read.
        if (programa != Programa::Tervano) {
            EXPECT_TRUE(folhas[0].contains(u"500,00"_s));
            EXPECT_TRUE(folhas[1].contains(u"1.234,56"_s));
            EXPECT_FALSE(folhas[1].contains(u"3.000,00"_s)) << "not 2023";
        }
        EXPECT_EQ(tela->cboAno->currentText(), u"2021"_s);
        tela->close();
    }
}

// Brevant's trial balance by keys: the date typed stays in its box, Enter moves on to "Exibir"
// and Enter there shows the list.
TEST_P(JanelasLucroPresumido, BalanceteDoBrevantPeloTeclado)
{
    DefineProgramaAtual(Programa::Brevant);
    QPointer<frmBalancete> tela = abre<frmBalancete>(u"frmBalancete"_s);
    ASSERT_TRUE(tela);
    tela->activateWindow();
    tela->txtData->setFocus();
    teclado::Assenta();
    teclado::Digita(u"31122023"_s);
    EXPECT_EQ(teclado::NomeFoco(), u"txtData"_s);
    teclado::Tecla(Qt::Key_Return);
    EXPECT_EQ(teclado::NomeFoco(), u"cmdExibir"_s);
    teclado::Tecla(Qt::Key_Return);
    EXPECT_GT(tela->lvwLista->topLevelItemCount(), 0);
}

// Orlumo's balance sheet at a date: it opens on today's date; a date of eight digits typed takes
// its slashes and keeps the focus until Tab, which leads to the stock box and from it to
// "Exibir"; the print goes to the printer at once, with no preview left open.
TEST_P(JanelasLucroPresumido, BalancoNaDataNoOrlumoImprimeDireto)
{
    DefineProgramaAtual(Programa::Orlumo);
    QTemporaryDir pasta;
    RoteiroDialogos dialogos;
    DefineImpressaoEmPDF();
    QPointer<frmBalancoPeriodo> tela = abre<frmBalancoPeriodo>(u"frmBalancoPeriodo"_s);
    ASSERT_TRUE(tela);
    tela->activateWindow();
    teclado::Assenta();
    EXPECT_EQ(tela->txtDataF->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    tela->txtDataF->setFocus();
    tela->txtDataF->clear();
    teclado::Digita(u"30062024"_s);
    EXPECT_EQ(tela->txtDataF->text(), u"30/06/2024"_s);
    EXPECT_EQ(teclado::NomeFoco(), u"txtDataF"_s) << "after the date's last digit";
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"txtinventario"_s) << "Tab from the date";
    EXPECT_EQ(tela->txtinventario->text(), u"0,00"_s);
    // As the window reads: the notes below the date and stock, then "Exibir" at their right.
    tela->txtinventario->setFocus();
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"txtNotasExplicativas"_s) << "Tab from the stock box";
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"cmdExibir"_s) << "Tab from the notes";
    tela->cmdExibir_Click();
    ASSERT_GT(tela->lvwAtivo->topLevelItemCount(), 1);
    const QString pdf = pasta.filePath(u"balanco.pdf"_s);
    dialogos.responde(pdf);
    tela->cmdImprimir_Click();
    QTest::qWait(20);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_FALSE(JanelaAberta(u"frmRelBalancoPeriodo"_s));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 0);
}

// Orlumo's closed year goes to the printer at once: sheets of 40 rows, then the notes alone on
// the last page; nothing stored, no preview left open.
TEST_P(JanelasLucroPresumido, BalancoDoAnoNoOrlumoImprimeDireto)
{
    DefineProgramaAtual(Programa::Orlumo);
    for (int k = 1; k <= 30; ++k)
        lanca(QDate(2023, 3, 1), contaLP({1, 1, 1, 1, 50 + k}, "CAIXA DA FILIAL"),
              PrestacaoServicos, 10.00, OpcoesLancamento().lp());
    encerra(QDate(2023, 12, 31));
    QTemporaryDir pasta;
    RoteiroDialogos dialogos;
    DefineImpressaoEmPDF();
    QPointer<frmBalanco> tela = abre<frmBalanco>(u"frmBalanco"_s);
    ASSERT_TRUE(tela);
    const int linhas = tela->lvwAtivo->topLevelItemCount() + tela->lvwPassivo->topLevelItemCount();
    ASSERT_GT(linhas, 40);
    tela->txtNotasExplicativas->setPlainText(u"Nota do Orlumo\nSegunda linha"_s);
    const QString pdf = pasta.filePath(u"balanco.pdf"_s);
    dialogos.responde(pdf);
    tela->cmdImprimir->click();
    QTest::qWait(20);

    QProcess texto;
    texto.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QStringList paginas =
        QString::fromUtf8(texto.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    const int total = (linhas + 39) / 40 + 1;
    ASSERT_EQ(paginas.size(), total);
    EXPECT_TRUE(paginas.first().contains(u"BALANÇO PATRIMONIAL EM 31/12/2023"_s));
    EXPECT_FALSE(paginas.first().contains(u"Nota do Orlumo"_s));
    EXPECT_TRUE(paginas.last().contains(u"NOTA EXPLICATIVA"_s));
    EXPECT_TRUE(paginas.last().contains(u"FOLHA: %1/%1"_s.arg(total)));
    EXPECT_TRUE(paginas.last().contains(u"Segunda linha"_s));
    EXPECT_FALSE(JanelaAberta(u"frmRelBalanco"_s));
    EXPECT_TRUE(valor("SELECT NotaExplicativa FROM encerramentos").isNull());
}

INSTANCIA_MOTORES(JanelasLucroPresumido);

} // namespace
