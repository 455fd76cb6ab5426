/*
 * Each test fills a database with service notes, reads the ISSQN books or the adjustment table
 * back for a month, and compares the amounts, held in whole cents, with hand-worked figures. The
 * records read are then handed to print models, whose pages are reduced to lists of texts so that
 * the printed form can be compared too. The later tests go through the parameter window instead:
 * they set the global programme, company and connection first, then create the window by name and
 * take from it the preview it opens. The suite is parameterised and runs again for each database
 * engine.
 */
#include "ApoioLivrosFiscais.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/issqn/LeituraISSQN.h"
#include "fiscalbooks/issqn/ModelosISSQN.h"
#include "fiscalbooks/issqn/frmRelParamISSQN.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/books/LivrosTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class LivrosISSQN : public LivrosFiscaisTeste {
protected:
    // A note of establishment E1 in March 2024 with one ISSQN row on item P1.
    qint64 notaISS(const char* es, double base, double aliquota, bool retida = false,
                   const char* situacao = "Ativa", QDate emissao = {2024, 3, 10})
    {
        // The launched value equals the base, so a note with this one item has an accounting value
        // equal to its base unless a test changes the entry afterwards.
        Nota n;
        n.es = QString::fromLatin1(es);
        n.emissao = emissao;
        n.lancamento = base;
        n.numero = QString::number(++numero_);
        const qint64 doc = nota(n);
        // Status and withholding are set by an update because the row is found by the CdDoc that
        // nota() has just returned.
        sql("UPDATE CLFNotasFiscais SET SituacaoNota = ?, RetencaoFonte = ? WHERE CdDoc = ?",
            {QString::fromLatin1(situacao), retida, doc});
        item(doc, u"P1"_s, 1, 1, base);
        tributo(doc, {.tributo = u"ISSQN"_s, .baseCalculo = base, .aliquota = aliquota});
        return doc;
    }
    // Incremented before use, so the notes of a test are numbered 1, 2, 3 and never share a
    // number.
    int numero_ = 0;
    // Both ends of the month count: the adjustment test relies on compensations dated 1 and 31
    // March being included and one of 1 April being left out.
    PedidoISSQN pedido() const { return {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}}; }
    static CabecalhoISSQN Folha(int primeira)
    {
        CabecalhoISSQN c;
        c.primeiraFolha = primeira;
        return c;
    }
    // Collects the text of each drawn item of a page, in drawing order. Callers search it with
    // QStringList::contains, which compares whole strings, so "200" matches an item reading
    // exactly that and not "200,00".
    static QStringList Textos(const ModeloImpressao& m, int pagina)
    {
        QStringList t;
        for (const ItemDesenho& i : DesenhaPagina(m, pagina, Destino::Papel))
            t << i.texto;
        return t;
    }
};

TEST_P(LivrosISSQN, LinhasDoContribuinte)
{
    // 100,50 x 2,5 % is 2,5125, which rounds to 251 cents.
    EXPECT_EQ(ImpostoNaAliquota(2.5, 100.50), 251);
    notaISS("S", 1500, 5);
    notaISS("S", 200, 5, false, "Cancelada");
    // Two items, one with ISSQN: the entry of 400,00 spread by price × quantity gives 100,00.
    const qint64 doc = notaISS("S", 100, 2);
    // The items are worth 100,00 and 300,00, so P1 takes a quarter of the entry: 400,00 x 100 /
    // 400 = 100,00. Only P1 has an ISSQN row, so P2 yields no line in the book.
    item(doc, u"P2"_s, 2, 1, 300);
    sql("UPDATE lancamentos SET valor = 400 WHERE codigo = (SELECT CodNotaSS_LP FROM "
        "CLFNotasFiscais WHERE CdDoc = ?)",
        {doc});
    notaISS("E", 999, 5, true); // an entry: the substitute's book
    notaISS("S", 50, 5, false, "Ativa", {2024, 4, 1});

    // Three of the five notes belong here: the active 1.500,00, the cancelled 200,00 and the split
    // one. The withheld entry and the April note must stay out.
    const LivroISSQNLido livro = LeLivroISSQN(db(), pedido(), LivroISSQN::Contribuinte);
    ASSERT_EQ(livro.linhas.size(), 3);
    EXPECT_EQ(livro.linhas[0].iss, 7500);
    EXPECT_FALSE(livro.linhas[1].ativa);
    EXPECT_EQ(livro.linhas[1].contabil, 20000);
    EXPECT_EQ(livro.linhas[2].contabil, 10000);
    // 1.500,00 x 5 % gives 75,00 and 100,00 x 2 % gives 2,00. The cancelled note's 10,00 is not
    // added.
    EXPECT_EQ(livro.totalISS, 7500 + 200);
    EXPECT_EQ(livro.totalBase, 160000);
    // The cancelled note's 200,00 is listed but not totalled.
    EXPECT_EQ(livro.totalContabil, 150000 + 10000);

    const ModeloLivroISSQN modelo(Folha(11), livro, LivroISSQN::Contribuinte);
    const QStringList pagina = Textos(modelo, 1);
    // The page mixes two formats: a line's amount is drawn as plain 1500, while the totals carry
    // separators and cents. The last text, 11, is the folio given as first sheet.
    for (const QString& t :
         {u"1500"_s, u"5,00"_s, u"75,00"_s, u"1.600,00"_s, u"77,00"_s, u"Cancelada"_s, u"11"_s})
        EXPECT_TRUE(pagina.contains(t)) << t.toStdString();
    EXPECT_EQ(pagina.count(u"1.600,00"_s), 2) << "the value and base totals";
    // 1.800,00 is what the value total would read if the cancelled 200,00 were added to 1.600,00.
    EXPECT_FALSE(pagina.contains(u"1.800,00"_s));
    EXPECT_FALSE(pagina.contains(u"200"_s));

    // The same request for the other book finds just the withheld entry: 999,00 x 5 % = 49,95.
    const LivroISSQNLido substituto = LeLivroISSQN(db(), pedido(), LivroISSQN::Substituto);
    ASSERT_EQ(substituto.linhas.size(), 1);
    EXPECT_EQ(substituto.linhas[0].iss, 4995);
}

// The lines of a service note take the split of every book: thirds of 1,00 are 0,34, 0,33 and
// 0,33 in the order of its lines, adding to the document (each row's share alone was 0,33).
TEST_P(LivrosISSQN, LinhasDaNotaSomamODocumento)
{
    // The issue date is left at the default of Nota, and the test depends on that date falling
    // inside the March request.
    Nota n;
    n.es = u"S"_s;
    n.lancamento = 1;
    const qint64 doc = nota(n);
    for (const QString& p : {u"P1"_s, u"P2"_s, u"P3"_s}) {
        // The item number is the last digit of the product code, so P1 to P3 become items 1 to 3.
        // Equal prices make equal thirds, and the order of the items decides which one receives
        // the odd cent.
        item(doc, p, int(p.back().digitValue()), 1, 0.10);
        tributo(doc, {.produto = p, .tributo = u"ISSQN"_s, .baseCalculo = 0.10, .aliquota = 5});
    }
    sql("UPDATE CLFNotasFiscais SET SituacaoNota = 'Ativa' WHERE CdDoc = ?", {doc});
    const LivroISSQNLido livro = LeLivroISSQN(db(), pedido(), LivroISSQN::Contribuinte);
    QList<qint64> valores;
    for (const LinhaLivroISSQN& l : livro.linhas)
        valores << l.contabil;
    EXPECT_EQ(valores, (QList<qint64>{34, 33, 33}));
    EXPECT_EQ(livro.totalContabil, 100);
}

// The base total adds the bases as stored and is rounded once: 3 x 33,335 is 100,01 (not
// 3 x 33,34); each ISS is rate x its exact base, 33,335 x 5 % = 1,67.
TEST_P(LivrosISSQN, TotalDaBaseSomaAsBasesExatas)
{
    for (int i = 0; i < 3; ++i)
        notaISS("S", 33.335, 5);
    const LivroISSQNLido livro = LeLivroISSQN(db(), pedido(), LivroISSQN::Contribuinte);
    ASSERT_EQ(livro.linhas.size(), 3);
    EXPECT_EQ(livro.totalBase, 10001);
    EXPECT_EQ(livro.linhas[0].iss, 167);
    // The ISS total, unlike the base total, adds amounts already rounded: 3 x 1,67 = 5,01. The
    // exact sum, 5,00025, would print 5,00.
    EXPECT_EQ(livro.totalISS, 501);
}

TEST_P(LivrosISSQN, PaginasEFolhas)
{
    // The book is built by hand, with no notes in the database, since only the paging matters
    // here.
    LivroISSQNLido livro;
    livro.totalISS = 12345;
    for (int i = 0; i < 45; ++i) {
        LinhaLivroISSQN l;
        l.numero = u"N%1"_s.arg(i);
        livro.linhas << l;
    }
    // A page holds 30 lines: 30 still fit on one and the 31st opens a second. Zero lines still
    // make one page.
    const struct {
        int linhas, paginas;
    } casos[] = {{0, 1}, {30, 1}, {31, 2}, {45, 2}};
    for (const auto& c : casos) {
        LivroISSQNLido parte = livro;
        parte.linhas.resize(c.linhas);
        EXPECT_EQ(ModeloLivroISSQN({}, parte, LivroISSQN::Contribuinte).totalPaginas(), c.paginas);
    }
    // With 45 lines, page 1 holds N0 to N29 and page 2 starts at N30. The total 123,45 belongs to
    // the last page only, and the folio advances with the page, from 11 to 12.
    const ModeloLivroISSQN modelo(Folha(11), livro, LivroISSQN::Substituto);
    EXPECT_FALSE(Textos(modelo, 1).contains(u"123,45"_s));
    EXPECT_TRUE(Textos(modelo, 2).contains(u"123,45"_s));
    EXPECT_TRUE(Textos(modelo, 2).contains(u"12"_s));
    EXPECT_TRUE(Textos(modelo, 2).contains(u"N30"_s));
    // A print from the page shown: page 2 alone, sheet 12.
    const std::shared_ptr<const ModeloImpressao> todo(&modelo, [](const ModeloImpressao*) {});
    // The shared pointer has a deleter that does nothing, because modelo lives on the stack and
    // would otherwise be destroyed twice. It must therefore not be used after modelo goes out of
    // scope.
    const PaginasDoModelo daSegunda(todo, 2, 2);
    EXPECT_EQ(daSegunda.totalPaginas(), 1);
    EXPECT_TRUE(Textos(daSegunda, 1).contains(u"12"_s));
}

// A period without services prints the book's sheet, heading and folio, and no total, the
// taxpayer's and the substitute's alike, read from a month without notes.
TEST_P(LivrosISSQN, MesSemServicosImprimeSuaFolha)
{
    // A March note is stored so that the April book is empty because of its dates and not because
    // the database has no notes.
    notaISS("S", 1500, 5);
    const PedidoISSQN abril{Empresa, u"E1"_s, {2024, 4, 1}, {2024, 4, 30}};
    for (const auto& [tipo, titulo] :
         {std::pair{LivroISSQN::Contribuinte,
                    u"LIVRO REGISTRO DE APURAÇÃO DO ISS – CONTRIBUINTE"_s},
          std::pair{LivroISSQN::Substituto,
                    u"LIVRO REGISTRO DE APURAÇÃO DO ISS – SUBSTITUTO TRIBUTÁRIO"_s}}) {
        const ModeloLivroISSQN modelo(Folha(8), LeLivroISSQN(db(), abril, tipo), tipo);
        // temLinhas() answers true even for a book without lines, because the empty sheet itself
        // has to be printed.
        ASSERT_TRUE(modelo.temLinhas());
        ASSERT_EQ(modelo.totalPaginas(), 1);
        const QStringList textos = Textos(modelo, 1);
        EXPECT_TRUE(textos.contains(titulo)) << textos.join(u" | "_s).toStdString();
        EXPECT_TRUE(textos.contains(u"8"_s));
        // The word TOTAL remains as part of the sheet, while the amount beside it is left blank
        // instead of showing 0,00.
        EXPECT_TRUE(textos.contains(u"TOTAL"_s));
        EXPECT_FALSE(textos.contains(u"0,00"_s)) << "no line and no total";
    }
}

TEST_P(LivrosISSQN, QuadroDeAjuste)
{
    // The tax is rounded per note: 3 x 2,51 = 7,53, where the exact sum of 7,5375 would give 7,54.
    for (int i = 0; i < 3; ++i)
        notaISS("S", 100.50, 2.5); // 2,51 each: 7,53
    // Withheld tax enters both the period's ISS and the retentions, so it cancels itself out in
    // the amount due.
    notaISS("S", 1000, 5, true);   // withheld 50,00
    notaISS("S", 400, 5, true, "Cancelada");
    // The same day goes into both date columns, so these cases hold whichever of the two the
    // reading filters by.
    const auto compensacao = [&](int codigo, int empresa, QDate dia, double valor) {
        sql("INSERT INTO Compensacao (CodEmpresa, CodCompensacao, Compensacao, DtEmissao, "
            "DtEntrada) VALUES (?, ?, ?, ?, ?)",
            {empresa, codigo, valor, dia, dia});
    };
    compensacao(1, Empresa, {2024, 3, 31}, 10);
    compensacao(2, Empresa, {2024, 4, 1}, 1000);      // a day late
    compensacao(3, OutraEmpresa, {2024, 3, 5}, 1000); // another company
    QuadroAjusteISSQN q = LeQuadroAjusteISSQN(db(), pedido());
    EXPECT_EQ(q.issPeriodo, 753 + 5000);
    EXPECT_EQ(q.compensacoes, 1000);
    EXPECT_EQ(q.retencoes, 5000);
    // 57,53 - 10,00 - 50,00 = -2,47: the amount due keeps its sign and is not cut at zero.
    EXPECT_EQ(q.devido, 753 + 5000 - 1000 - 5000);
    // Four active notes fold into two lines, the three at 2,5 % sharing the first. That line has
    // no withheld amount at all, which is kept distinct from a zero.
    ASSERT_EQ(q.linhas.size(), 2);
    EXPECT_FALSE(q.linhas[1].retido.has_value());

    // A compensation on the first day of the period counts as well and takes the due from -2,47 to
    // -1.002,47. The table is a snapshot, so it has to be read again.
    compensacao(4, Empresa, {2024, 3, 1}, 1000);
    q = LeQuadroAjusteISSQN(db(), pedido());
    const ModeloQuadroAjusteISSQN modelo({}, q);
    EXPECT_EQ(modelo.totalPaginas(), 1);
    EXPECT_TRUE(Textos(modelo, 1).contains(u"-1.002,47"_s));
}

// The parameter window through the registry opens the chosen book with its model.
TEST_P(LivrosISSQN, JanelaDeParametrosAbreOLivro)
{
    // CriaJanela receives only a name, so the company and the connection reach the window through
    // these globals, which must be set before it is created.
    RegistraJanelasDoSistema();
    DefineProgramaAtual(Programa::Brevant);
    CodEmpresaAtual = Empresa;
    ConexaoBanco = db();
    sql("UPDATE CGePessoa SET inscMunicipal = '4455' WHERE CdPessoa = 'E1'");
    notaISS("S", 1500, 5);
    // Declared before the windows, the message script is destroyed after them and so still stands
    // while they close.
    RoteiroMensagens mensagens;
    std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
    auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
    ASSERT_TRUE(f);
    f->show();
    EXPECT_TRUE(f->cmdBuscaEstabelecimento->isVisibleTo(f));
    EXPECT_EQ(f->txtUltimaPaginaImpressa->text(), u"0"_s);
    // Setting the text is enough to load the name and municipal registration. Both must already be
    // in the database at this point.
    f->txtEstabelecimento->setText(u"E1"_s);
    EXPECT_EQ(f->txtEstabelecimentoNome->text(), u"PESSOA E1"_s);
    EXPECT_EQ(f->txtInscMunic->text(), u"4455"_s);
    f->txtDataIni->setText(u"01/03/2024"_s);
    f->txtDataFim->setText(u"31/03/2024"_s);
    // Without an option the window returns null, and the empty message list at the end of the test
    // shows that it does so silently.
    EXPECT_EQ(f->janelaEscolhida(), nullptr); // no option chosen
    f->optRegISSQNContribuinte->setChecked(true);
    // The caller owns the returned window, hence the unique_ptr. previa is only a typed view of
    // the same object.
    std::unique_ptr<QWidget> livro(f->janelaEscolhida());
    auto* previa = qobject_cast<frmImpressao*>(livro.get());
    ASSERT_TRUE(previa);
    EXPECT_EQ(previa->objectName(), u"frmRelatoriosISSQN"_s);
    EXPECT_TRUE(Textos(*previa->modelo(), 1).contains(u"75,00"_s));
    EXPECT_TRUE(Textos(*previa->modelo(), 1).contains(u"4455"_s));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// A negative ISS due is told when the table opens and again when it is printed, and printed.
TEST_P(LivrosISSQN, QuadroComDevidoNegativoAvisaAoAbrirEAoImprimir)
{
    RegistraJanelasDoSistema();
    DefineProgramaAtual(Programa::Brevant);
    CodEmpresaAtual = Empresa;
    ConexaoBanco = db();
    sql("UPDATE CGePessoa SET inscMunicipal = '4455' WHERE CdPessoa = 'E1'");
    notaISS("S", 1000, 5); // 50,00
    // 80,25 of compensation against 50,00 of tax leaves -30,25 due, the amount looked for in the
    // PDF at the end.
    sql("INSERT INTO Compensacao (CodEmpresa, CodCompensacao, Compensacao, DtEmissao, DtEntrada) "
        "VALUES (?, 1, 80.25, ?, ?)",
        {Empresa, QDate(2024, 3, 15), QDate(2024, 3, 15)});
    const QString aviso = u"O valor do ISS Devido não pode ser negativo, reveja os lançamentos."_s;
    RoteiroMensagens mensagens;
    std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
    auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
    ASSERT_TRUE(f);
    f->show();
    f->txtEstabelecimento->setText(u"E1"_s);
    f->txtDataIni->setText(u"01/03/2024"_s);
    f->txtDataFim->setText(u"31/03/2024"_s);
    f->optQuadroAjuste->setChecked(true);
    std::unique_ptr<QWidget> quadro(f->janelaEscolhida());
    auto* previa = qobject_cast<frmImpressao*>(quadro.get());
    ASSERT_TRUE(previa);
    EXPECT_EQ(previa->objectName(), u"frmRelatoriosResumoISSQN"_s);
    // The first notice comes from janelaEscolhida() itself, before the preview is shown.
    EXPECT_EQ(mensagens.textos(), QStringList{aviso});
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Informacao);

    previa->show();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"quadro.pdf"_s);
    // PDF output and the answer to the file dialog are both prepared before the click, because
    // click() runs the whole print before it returns.
    DefineImpressaoEmPDF();
    RoteiroDialogos dialogos;
    dialogos.responde(pdf);
    previa->cmdImprimir->click();
    EXPECT_EQ(mensagens.textos(), (QStringList{aviso, aviso}));
    const QString texto = TextoPDF(pdf);
    // A single form feed in the extracted text stands for a single printed page.
    EXPECT_EQ(texto.count(u'\f'), 1);
    EXPECT_TRUE(texto.contains(u"-30,25"_s)) << texto.toStdString();
}

// The engine's name becomes the test's suffix, so it must be unique among the engines and made of
// characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Motores, LivrosISSQN, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
