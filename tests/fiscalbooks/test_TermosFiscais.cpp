/*
 * Checks the opening and closing terms of the fiscal books, from the data read to the drawn page,
 * the preview window and the PDF. The plain tests draw from fixed data and need no database; those
 * on the fixture run per engine, with establishments and accountants seeded in SetUp. Drawn pages
 * are compared as text or probed at exact coordinates, so moving a field in the layout means
 * changing the positions here. The windows also share global state, the current establishment and
 * the book's order number and page count, which the fixture sets before each test.
 */
#include "ApoioLivrosFiscais.h"
#include "MesesDoAno.h"
#include "books/telas/ControlesLivro.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "fiscalbooks/termos/TermoFiscal.h"
#include "fiscalbooks/termos/frmAberturaEncerramento.h"
#include "fiscalbooks/termos/frmImpAberturaEncerramento.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/books/LivrosTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The list is positional: 0 is the order number, 1 and 3 the sheet count, 4 the address, 9 the
// state registration, 10 the CNPJ, 11 the representative's CPF and 14 the municipal registration.
// DadosDoEstabelecimentoDaEmpresa compares it with what is read from the database, so a changed
// value here must also change in the rows that SetUp inserts.
DadosTermoFiscal Dados()
{
    DadosTermoFiscal d;
    d.corpo = QStringList{u"3"_s,
                          u"50"_s,
                          u"1"_s,
                          u"50"_s,
                          u"RUA DAS FLORES, 100"_s,
                          u"LOJA CENTRAL"_s,
                          u"MARIA CONTADORA"_s,
                          u"SC"_s,
                          u"JOINVILLE"_s,
                          u"0960001234"_s,
                          u"11222333000181"_s,
                          u"55566677788"_s,
                          u"11122233344"_s,
                          u"SC-1234"_s,
                          u"4455"_s};
    d.nomeEstabelecimento = u"LOJA CENTRAL"_s;
    d.tratamentoRepresentante = u"Sócio Gerente"_s;
    d.tPaginas = 2;
    return d;
}

// The year 2015 differs on purpose of the check from the 2010 dates: a term's date line then shows
// which of the two it was drawn from.
PedidoTermo Pedido(const QString& modelo)
{
    PedidoTermo p;
    p.modelo = modelo;
    p.dataInicial = u"01/01/2010"_s;
    p.dataFinal = u"31/12/2010"_s;
    p.ano = u"2015"_s;
    return p;
}

// The variant is dereferenced unchecked, so modelo must be one that VarianteDoModelo knows.
DesenhoPagina Termo(const QString& modelo, const QString& lado,
                    const DadosTermoFiscal& dados = Dados())
{
    CanvasRelatorio c;
    DesenhaTermoFiscal(c, *VarianteDoModelo(modelo), dados, Pedido(modelo), lado);
    return c.desenho();
}

// The text drawn at (x, y), or a null text.
QString TextoEm(const DesenhoPagina& desenho, double x, double y)
{
    // The first match wins. qFuzzyCompare works on relative difference, so it suits coordinates
    // well away from zero, like those used here, and would match 0 with nothing but an exact 0.
    for (const ItemDesenho& i : desenho)
        if (i.tipo == ItemDesenho::Tipo::Texto && qFuzzyCompare(i.x, x) && qFuzzyCompare(i.y, y))
            return i.texto;
    return {};
}

} // namespace

// One table over the family: the opening and closing terms of a register, of the assessment
// books, of the ISSQN register and of the inventory register.
TEST(TermosFiscais, PaginasConferemComOOuro)
{
    for (const auto& [modelo, lado, ouro] : QList<std::tuple<QString, QString, QString>>{
             {u"P1"_s, u"E"_s, u"termo_fiscal_p1_abertura"_s},
             {u"P1"_s, u"D"_s, u"termo_fiscal_p1_encerramento"_s},
             {u"P8"_s, u"E"_s, u"termo_fiscal_p8_abertura"_s},
             {u"ISSQN"_s, u"E"_s, u"termo_fiscal_issqn_abertura"_s},
             {u"ISSQN"_s, u"D"_s, u"termo_fiscal_issqn_encerramento"_s},
             {u"Inv"_s, u"E"_s, u"termo_fiscal_inventario_abertura"_s},
             {u"Inv"_s, u"D"_s, u"termo_fiscal_inventario_encerramento"_s}})
        ComparaOuro(ouro, TextoDoDesenho(Termo(modelo, lado)));
}

TEST(TermosFiscais, LadoDataEValores)
{
    // Only "E" exactly draws the opening term.
    const QStringList encerramento = TextoDoDesenho(Termo(u"P2A"_s, u"D"_s));
    // An empty side and a lower-case "e" both fall to the closing term, so the comparison is
    // case-sensitive and closing is the default.
    for (const QString& lado : {u""_s, u"e"_s})
        EXPECT_EQ(TextoDoDesenho(Termo(u"P2A"_s, lado)), encerramento) << lado.toStdString();
    EXPECT_EQ(TextoEm(Termo(u"P2A"_s, u"E"_s), 115, 55), u"TERMO DE ABERTURA - P2A"_s);
    EXPECT_EQ(TextoEm(Termo(u"P2A"_s, u"D"_s), 115, 55), u"TERMO DE ENCERRAMENTO - P2A"_s);

    // The date line: the start date of the registers, the period of the other books, the year's
    // first and last day for the inventory.
    for (const auto& [modelo, lado, data] : QList<std::tuple<QString, QString, QString>>{
             {u"P1"_s, u"E"_s, u"01/01/2010"_s},
             {u"P9"_s, u"E"_s, u"01/01/2010 - 31/12/2010"_s},
             {u"P8"_s, u"E"_s, u"01/01/2010 - 31/12/2010"_s},
             {u"Inv"_s, u"E"_s, u"01/01/2015"_s},
             {u"Inv"_s, u"D"_s, u"31/12/2015"_s}})
        EXPECT_EQ(TextoEm(Termo(modelo, lado), 196, 138), data) << modelo.toStdString();
    // The closing term of P8 draws no text where its opening term has the period.
    EXPECT_TRUE(TextoEm(Termo(u"P8"_s, u"D"_s), 196, 138).isNull());

    // The ISSQN register: state registration at y 125, municipal registration and CNPJ at 130.
    const DesenhoPagina issqn = Termo(u"ISSQN"_s, u"E"_s);
    EXPECT_EQ(TextoEm(issqn, 79, 125), u"Inscrição Estadual:"_s);
    EXPECT_EQ(TextoEm(issqn, 110, 125), u"0960001234"_s);
    EXPECT_EQ(TextoEm(issqn, 79, 130), u"Inscrição Municipal:"_s);
    EXPECT_EQ(TextoEm(issqn, 110, 130), u"4455"_s);
    EXPECT_EQ(TextoEm(issqn, 159, 130), u"11222333000181"_s);
    // These two positions belong to the ISSQN opening term: its closing term and the P1 opening
    // must leave them blank.
    EXPECT_TRUE(TextoEm(Termo(u"ISSQN"_s, u"D"_s), 110, 130).isNull());
    EXPECT_TRUE(TextoEm(Termo(u"P1"_s, u"E"_s), 79, 130).isNull());

    // A page count of 0: the opening term without values, the closing term with its four.
    DadosTermoFiscal zero = Dados();
    zero.tPaginas = 0;
    const DesenhoPagina abertura = Termo(u"P1"_s, u"E"_s, zero);
    EXPECT_EQ(TextoEm(abertura, 90, 108), u"LOJA CENTRAL"_s);
    EXPECT_EQ(TextoEm(abertura, 196, 138), u"01/01/2010"_s);
    // The order number at (137, 68) and two other values are gone, while the name and the date
    // checked above stay.
    for (const auto& [x, y] : QList<std::pair<double, double>>{{137, 68}, {97, 114}, {159, 126}})
        EXPECT_TRUE(TextoEm(abertura, x, y).isNull()) << x << " " << y;
    // The same position in the closing term still shows the order number, so the zero count
    // affects the opening term alone.
    EXPECT_EQ(TextoEm(Termo(u"P1"_s, u"D"_s, zero), 137, 68), u"3"_s);
}

TEST(TermosFiscais, ImpressoraRecebeDoisDocumentosPDFUmArquivo)
{
    const ModeloTermoFiscal modelo(*VarianteDoModelo(u"P1A"_s), Dados(), Pedido(u"P1A"_s));
    const auto documentos = DocumentosTermos(modelo, false);
    // These sizes are asserted, not just expected, because the lines below index into the lists
    // and would read past their end.
    ASSERT_EQ(documentos.size(), 2);
    ASSERT_EQ(documentos[0].size(), 1);
    ASSERT_EQ(documentos[1].size(), 1);
    EXPECT_TRUE(Textos(documentos[0][0]).contains(u"TERMO DE ABERTURA - P1A"_s));
    EXPECT_TRUE(Textos(documentos[1][0]).contains(u"TERMO DE ENCERRAMENTO - P1A"_s));
    const auto pdf = DocumentosTermos(modelo, true);
    ASSERT_EQ(pdf.size(), 1);
    ASSERT_EQ(pdf[0].size(), 2);
    // Splitting for the printer or joining for the PDF must change the grouping and not the pages.
    EXPECT_EQ(TextoDoDesenho(pdf[0][0]), TextoDoDesenho(documentos[0][0]));
    EXPECT_EQ(TextoDoDesenho(pdf[0][1]), TextoDoDesenho(documentos[1][0]));
}

TEST(TermosFiscais, FevereiroDeAnoBissexto)
{
    QLineEdit ini, fim;
    // The month counts from zero, so 1 is February: 29 days in 2024, 28 in 2026.
    PeriodoDoMes(1, &ini, &fim, 2024);
    EXPECT_EQ(ini.text(), u"01/02/2024"_s);
    EXPECT_EQ(fim.text(), u"29/02/2024"_s);
    PeriodoDoMes(1, &ini, &fim, 2026);
    EXPECT_EQ(fim.text(), u"28/02/2026"_s);
}

namespace {

// The term dialog and printers in Brevant: an establishment "7000" of the company and "8000" of
// another company.
class JanelasTermosFiscais : public LivrosFiscaisTeste {
protected:
    // The base runs first because the SQL below needs its database. The windows must be registered
    // before a test asks CriaJanela for one by name.
    void SetUp() override
    {
        LivrosFiscaisTeste::SetUp();
        RegistraJanelasDoSistema();
        DefineProgramaAtual(Programa::Brevant);
        // Codigo is 2 but CdPessoa is '7000': the tests and the global below refer to the
        // establishment by CdPessoa.
        sql("INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, "
            "CdEndereco, CdUF, DsMunicipio, CdCNPJ, CdInscEstadual, inscMunicipal) VALUES (2, "
            "'7000', 'LOJA CENTRAL', 'ESTA', ?, 'RUA DAS FLORES, 100', 'SC', 'JOINVILLE', "
            "'11222333000181', '0960001234', '4455')",
            {Empresa});
        sql("INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ) "
            "VALUES (3, '8000', 'FILIAL ALHEIA', 'ESTA', ?, '99888777000100')",
            {OutraEmpresa});
        sql("UPDATE contabilista SET nome = 'MARIA CONTADORA', cpf = '11122233344', crc = "
            "'SC-1234' WHERE codigo = 1");
        // A second accountant is there so that reading the wrong row would show: the expected data
        // names the first.
        sql("INSERT INTO contabilista (codigo, nome) VALUES (2, 'OUTRO CONTADOR')");
        sql("UPDATE empresas SET nome_empresa = 'COMERCIO EXEMPLO', logradouro = 'AV BRASIL', "
            "uf_endereco = 'SC', cidade = 'BLUMENAU', inscricaoEst = '252525', cnpj = "
            "'12345678000195' WHERE codigo_empresa = ?",
            {Empresa});
        // The dialog opens with this establishment already filled in, as DialogoModelosELookup
        // checks.
        CodEstabelecimentoAtual = 7000;
        // Starting from 0 lets ExibirVerificaNaOrdem see that a refused dialog stored no order
        // number, whatever an earlier test left.
        NumOrdemLivro = 0;
    }
    // The global outlives the fixture, so it is put back to keep 7000 from reaching the tests that
    // follow.
    void TearDown() override
    {
        CodEstabelecimentoAtual = 0;
        LivrosFiscaisTeste::TearDown();
    }

    // The caller owns the window. It is shown and its events are handled before it is returned,
    // because the tests click on it and ask which buttons are visible, and isVisible is false for
    // the children of a hidden window.
    std::unique_ptr<frmAberturaEncerramento> dialogo()
    {
        std::unique_ptr<frmAberturaEncerramento> f(
            qobject_cast<frmAberturaEncerramento*>(CriaJanela(u"frmAberturaEncerramento"_s)));
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
};

} // namespace

TEST_P(JanelasTermosFiscais, DadosDoEstabelecimentoDaEmpresa)
{
    PedidoTermo p = Pedido(u"ISSQN"_s);
    p.estabelecimento = u"7000"_s;
    p.numeroOrdem = 3;
    p.folhas = 50;
    const DadosTermoFiscal d = LeDadosTermoFiscal(ConexaoBanco, Empresa, p);
    QStringList esperado = Dados().corpo;
    // The representative is not inserted until further down in this test, so its CPF is the one
    // entry that must come back empty.
    esperado[11].clear(); // no representative row
    EXPECT_EQ(d.corpo, esperado);
    EXPECT_EQ(d.nomeEstabelecimento, u"LOJA CENTRAL"_s);
    EXPECT_EQ(d.tPaginas, 2);
    EXPECT_TRUE(d.tratamentoRepresentante.isEmpty()) << "no representative row";

    // Another client's establishment reaches no term.
    p.estabelecimento = u"8000"_s;
    const DadosTermoFiscal alheio = LeDadosTermoFiscal(ConexaoBanco, Empresa, p);
    // A page count of 0 is how the refusal shows: 8000 exists, but belongs to OutraEmpresa. The
    // list still has its places, just with no CNPJ in them.
    EXPECT_EQ(alheio.tPaginas, 0);
    EXPECT_TRUE(alheio.nomeEstabelecimento.isEmpty());
    EXPECT_TRUE(alheio.corpo[10].isEmpty());

    // The inventory register: the company's data and its sheets from the rows at 55 a page.
    PedidoTermo inv = Pedido(u"Inv"_s);
    inv.numeroOrdem = 7;
    // The CPF is NULL, so entry 11 must be empty while the form of address is still read from the
    // same row.
    sql("INSERT INTO representante (codigo_empresa, cpf, Tratamento) VALUES (?, NULL, 'Sr.')",
        {Empresa});
    // The count is the rows divided by 55, rounded up, plus 2: 0 rows give 2, 55 give 1 + 2 = 3,
    // and 56 give 2 + 2 = 4.
    for (const auto& [linhas, folhas] :
         QList<std::pair<int, QString>>{{0, u"2"_s}, {55, u"3"_s}, {56, u"4"_s}}) {
        inv.linhasInventario = linhas;
        const DadosTermoFiscal di = LeDadosTermoFiscal(ConexaoBanco, Empresa, inv);
        EXPECT_EQ(di.corpo[1], folhas) << linhas;
        EXPECT_EQ(di.corpo[3], folhas) << linhas;
        EXPECT_EQ(di.corpo[0], u"7"_s);
        EXPECT_EQ(di.nomeEstabelecimento, u"COMERCIO EXEMPLO"_s);
        EXPECT_EQ(di.corpo[4], u"AV BRASIL"_s);
        EXPECT_EQ(di.corpo[9], u"252525"_s);
        EXPECT_EQ(di.corpo[10], u"12345678000195"_s);
        EXPECT_TRUE(di.corpo[11].isEmpty());
        EXPECT_EQ(di.tratamentoRepresentante, u"Sr."_s);
    }
}

TEST_P(JanelasTermosFiscais, DialogoModelosELookup)
{
    auto f = dialogo();
    EXPECT_TRUE(f->optRegEntradas->isChecked());
    EXPECT_EQ(f->txtEstabelecimento->text(), u"7000"_s);
    EXPECT_EQ(f->txtEstabelecimentoNome->text(), u"LOJA CENTRAL"_s);
    // The order matters at the end: the last case goes back to the entries register, so that opt2
    // below stands for P1A.
    for (const auto& [livro, visiveis, modelo] :
         QList<std::tuple<QRadioButton*, QStringList, QString>>{
             {f->optP8, {u"Modelo - P8"_s}, u"P8"_s},
             {f->optRegSaidas, {u"P2"_s, u"P2A"_s}, u"P2"_s},
             {f->optP9, {u"Modelo - P9"_s}, u"P9"_s},
             {f->optRegISSQN, {u"Modelo - ISSQN"_s}, u"ISSQN"_s},
             {f->optRegEntradas, {u"P1"_s, u"P1A"_s}, u"P1"_s}}) {
        // The click lands near the left edge because a radio button reacts on its indicator and
        // label, which the centre of a wide one can miss.
        QTest::mouseClick(livro, Qt::LeftButton, {}, QPoint(5, livro->height() / 2));
        QStringList mostrados;
        for (QRadioButton* o : {f->opt1, f->opt2, f->opt3, f->opt4, f->optISSQN})
            if (o->isVisible())
                mostrados << o->text();
        EXPECT_EQ(mostrados, visiveis) << modelo.toStdString();
        // Changing the book also chooses the first of its models, without a click on the model
        // itself.
        EXPECT_EQ(f->modeloEscolhido(), modelo);
    }
    f->opt2->setChecked(true);
    EXPECT_EQ(f->modeloEscolhido(), u"P1A"_s);

    // Letters do not reach the number boxes; a month fills both dates.
    QTest::keyClicks(f->txtNumOrdem, u"1a2"_s);
    EXPECT_EQ(f->txtNumOrdem->text(), u"12"_s);
    ConfereMesesDoAno(*f, 9, 1);

    // A cancelled lookup empties the code and the name.
    QuandoModal([](QWidget* busca) { busca->close(); });
    QTest::mouseClick(f->cmdBuscaEstabelecimento, Qt::LeftButton);
    EXPECT_TRUE(f->txtEstabelecimento->text().isEmpty());
    EXPECT_TRUE(f->txtEstabelecimentoNome->text().isEmpty());
}

TEST_P(JanelasTermosFiscais, ExibirVerificaNaOrdem)
{
    auto f = dialogo();
    struct Caso {
        QString estabelecimento, ini, fim, folhas, ordem, mensagem;
    };
    // Each case is filled just far enough to reach the next check. 31/02/2026 is no calendar date
    // and counts as missing, as does a bare "2026". "0" is accepted as a sheet count, so the last
    // case goes on to ask for the order number.
    for (const Caso& c : QList<Caso>{
             {u""_s, u""_s, u""_s, u""_s, u""_s, u"Escolha um Estabelecimento"_s},
             {u"8000"_s, u"01/01/2026"_s, u"31/01/2026"_s, u"5"_s, u"1"_s,
              u"Escolha um Estabelecimento"_s},
             {u"7000"_s, u"31/02/2026"_s, u""_s, u""_s, u""_s, u"Informe a data de início"_s},
             {u"7000"_s, u"01/02/2026"_s, u"2026"_s, u""_s, u""_s, u"Informe a data de fim"_s},
             {u"7000"_s, u"01/02/2026"_s, u"01/01/2026"_s, u""_s, u""_s,
              u"Informe o número de folhas"_s},
             {u"7000"_s, u"01/02/2026"_s, u"01/01/2026"_s, u"0"_s, u""_s,
              u"Informe o número de ordem"_s}}) {
        f->txtEstabelecimento->setText(c.estabelecimento);
        f->txtDataIni->setText(c.ini);
        f->txtDataFim->setText(c.fim);
        f->txtNumPaginas->setText(c.folhas);
        f->txtNumOrdem->setText(c.ordem);
        // Comparing with the count before the click proves that one message appears per attempt,
        // and not one for each empty field.
        const qsizetype antes = mensagens.mostradas().size();
        QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
        ASSERT_EQ(mensagens.mostradas().size(), antes + 1) << c.mensagem.toStdString();
        const MensagemMostrada& m = mensagens.mostradas().last();
        EXPECT_EQ(m.texto, c.mensagem);
        EXPECT_EQ(m.titulo, u"Atenção"_s);
        EXPECT_EQ(m.icone, IconeMensagem::Exclamacao);
        EXPECT_EQ(NumOrdemLivro, 0) << "nothing is stored";
    }
}

// From the dialog to the printer of model P9 by Alt+E, its two pages and the PDF of both terms.
TEST_P(JanelasTermosFiscais, TermosDoP9NaPreviaENoPDF)
{
    auto f = dialogo();
    QTest::mouseClick(f->optP9, Qt::LeftButton, {}, QPoint(5, f->optP9->height() / 2));
    f->txtDataIni->setText(u"01/01/2010"_s);
    f->txtDataFim->setText(u"31/12/2010"_s);
    f->txtNumPaginas->setText(u"50"_s);
    f->txtNumOrdem->setText(u"3"_s);
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    const QString pdf = banco->arquivo(u"termos.pdf"_s);
    bool visto = false;
    // Set before Alt+E, since this runs while the preview is open and the key press is still being
    // handled.
    QuandoModal([&](QWidget* modal) {
        auto* t = qobject_cast<frmImpAberturaEncerramento*>(modal);
        // A failed assertion leaves only this lambda. visto then stays false, and the check after
        // the key press is what stops the test.
        ASSERT_NE(t, nullptr);
        visto = true;
        EXPECT_EQ(t->objectName(), u"frmImpAberturaEncerramentoP9"_s);
        EXPECT_EQ(t->lblRelatorio->text(), u"P9"_s);
        EXPECT_TRUE(EsperaTexto(*t, u"TERMO DE ABERTURA - P9"_s));
        EXPECT_TRUE(EsperaTexto(*t, u"01/01/2010 - 31/12/2010"_s));
        EXPECT_TRUE(EsperaTexto(*t, u"0960001234"_s));
        QTest::mouseClick(t->cmdAvancar, Qt::LeftButton);
        // A second click on the last page must stay there; the back button on page 1 is tried the
        // same way below.
        QTest::mouseClick(t->cmdAvancar, Qt::LeftButton);
        EXPECT_EQ(t->pagina(), 2);
        EXPECT_TRUE(EsperaTexto(*t, u"TERMO DE ENCERRAMENTO - P9"_s));
        QTest::mouseClick(t->cmdPrimeira, Qt::LeftButton);
        QTest::mouseClick(t->cmdRetornar, Qt::LeftButton);
        EXPECT_EQ(t->pagina(), 1);
        // Back from the printer choice on page 1 with the data read again.
        QTest::mouseClick(t->cmdUltima, Qt::LeftButton);
        EXPECT_EQ(t->pagina(), 2);
        // Changed while the preview is open, so finding 777 afterwards shows that the data was
        // read again and not kept from the first load.
        sql("UPDATE CGePessoa SET CdInscEstadual = '777' WHERE CdPessoa = '7000'");
        QuandoModal([](QWidget* escolha) { escolha->close(); });
        QTest::mouseClick(t->cmdSelecionar, Qt::LeftButton);
        EXPECT_EQ(t->pagina(), 1);
        EXPECT_TRUE(EsperaTexto(*t, u"777"_s));
        // The answer for the file dialog must be queued before the click, because printing opens
        // that dialog at once.
        dialogos.responde(pdf);
        QTest::mouseClick(t->cmdImprimir, Qt::LeftButton);
        // After a print that went through, the preview stands on the last page, unlike the
        // cancelled prints in SemImpressoraUmAvisoEUmPDF, which stay on page 1.
        EXPECT_EQ(t->pagina(), 2);
    });
    // Alt+E, the underlined letter of "&Exibir", from the box last typed in.
    f->activateWindow();
    f->txtNumOrdem->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(f->txtNumOrdem, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(visto);
    EXPECT_EQ(NumOrdemLivro, 3);
    EXPECT_EQ(NumPaginasLivro, 50);
    const QString texto = TextoPDF(pdf);
    // The extracted text has one form feed per page, so two of them mean that both terms are in
    // this file.
    EXPECT_EQ(texto.count(u'\f'), 2) << "one file of two pages";
    EXPECT_LT(texto.indexOf(u"TERMO DE ABERTURA - P9"_s),
              texto.indexOf(u"TERMO DE ENCERRAMENTO"_s));
    // The dialog stays with its values for another pair of terms.
    EXPECT_EQ(f->txtNumOrdem->text(), u"3"_s);
}

// Without a printer both terms go to one PDF file, after one message; a print that did not
// happen (the PDF's file dialog cancelled) keeps the page.
TEST_P(JanelasTermosFiscais, SemImpressoraUmAvisoEUmPDF)
{
    std::unique_ptr<frmImpAberturaEncerramento> t(
        qobject_cast<frmImpAberturaEncerramento*>(CriaJanela(u"frmImpAberturaEncerramento"_s)));
    PedidoTermo p = Pedido(u"P2"_s);
    p.estabelecimento = u"7000"_s;
    t->definePedido(p);
    t->show();
    ASSERT_TRUE(EsperaTexto(*t, u"TERMO DE ABERTURA - P2"_s));
    ImpressorasSimuladas nenhuma({});
    // Cancelling is queued first, so the print gets as far as the file dialog and no further.
    dialogos.cancela();
    QTest::mouseClick(t->cmdImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens.textos(), QStringList{MensagemSemImpressora});
    EXPECT_EQ(dialogos.pedidos().size(), 1);
    EXPECT_EQ(t->pagina(), 1);
    EXPECT_TRUE(EsperaTexto(*t, u"TERMO DE ABERTURA - P2"_s));
    DefineImpressaoEmPDF();
    dialogos.cancela();
    QTest::mouseClick(t->cmdImprimir, Qt::LeftButton);
    EXPECT_EQ(dialogos.pedidos().size(), 2);
    // With PDF output chosen beforehand the notice about the missing printer is not repeated: the
    // count stays at 1 while the file dialogs go to 2.
    EXPECT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(t->pagina(), 1);
    EXPECT_TRUE(EsperaTexto(*t, u"TERMO DE ABERTURA - P2"_s));

    // A register printer draws nothing for a model it does not serve.
    std::unique_ptr<frmImpAberturaEncerramento> p8(
        qobject_cast<frmImpAberturaEncerramento*>(CriaJanela(u"frmImpAberturaEncerramentoP8"_s)));
    // The request still asks for P2, which the P8 window does not serve.
    p8->definePedido(p);
    p8->show();
    // A page that must not appear gives nothing to wait for, so the test allows a fixed time
    // before checking that none came.
    QTest::qWait(100);
    EXPECT_EQ(p8->totalPaginas(), 0);
    EXPECT_TRUE(p8->picRelatorio->desenho().isEmpty());
}

// The inventory terms as the inventory form opens them: its order number, year and rows; the
// year followed while the form's box lives, the last kept afterwards.
TEST_P(JanelasTermosFiscais, TermosDoInventarioSeguemOAno)
{
    // Has no parent and is deleted by hand below, because the test needs the box to go away while
    // the preview is still open.
    auto* cboAno = new QComboBox;
    cboAno->addItems({u"2014"_s, u"2015"_s});
    cboAno->setCurrentIndex(1);
    std::unique_ptr<frmImpAberturaEncerramento> t(
        qobject_cast<frmImpAberturaEncerramento*>(CriaJanela(u"frmImpAberturaEncerramentoInv"_s)));
    ASSERT_NE(t, nullptr);
    PedidoTermo p;
    p.modelo = u"Inv"_s;
    p.numeroOrdem = 7;
    p.linhasInventario = 56;
    t->definePedido(p);
    // The request carries no year or dates, so the year can come only from this box.
    t->acompanhaInventario(cboAno, nullptr);
    t->show();
    ASSERT_TRUE(EsperaTexto(*t, u"01/01/2015"_s));
    EXPECT_TRUE(EsperaTexto(*t, u"COMERCIO EXEMPLO"_s));
    // 56 rows need 2 sheets at 55 a page, plus 2, which gives the 4 drawn here.
    EXPECT_EQ(TextoEm(t->picRelatorio->desenho(), 146, 86), u"4"_s);
    EXPECT_EQ(TextoEm(t->picRelatorio->desenho(), 137, 68), u"7"_s);
    // Changing the box must redraw the open preview without a new request; the wait below allows
    // for a redraw that is not immediate.
    cboAno->setCurrentIndex(0);
    EXPECT_TRUE(EsperaTexto(*t, u"01/01/2014"_s));
    QTest::mouseClick(t->cmdUltima, Qt::LeftButton);
    EXPECT_TRUE(EsperaTexto(*t, u"31/12/2014"_s));
    delete cboAno;
    // Going back to page 1 after the box is gone shows that the preview keeps its own copy of the
    // year and no longer reads the box.
    QTest::mouseClick(t->cmdPrimeira, Qt::LeftButton);
    EXPECT_TRUE(EsperaTexto(*t, u"01/01/2014"_s));
}

INSTANCIA_MOTORES(JanelasTermosFiscais);
