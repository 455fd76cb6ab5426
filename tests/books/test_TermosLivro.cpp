/*
 * Checks the opening and closing terms drawn for the cash book and the ledger. A test starts from
 * the sample in Dados(), changes the fields it is about, draws the term on a new canvas and looks
 * at its texts, or compares the whole drawing with a stored reference. The variant chooses the
 * book and whether the term opens or closes it. Results also depend on the current program, a
 * global setting that the fixture resets before each test.
 */
#include "LivrosTeste.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/TextoRelatorio.h"

namespace {

DadosTermo Dados()
{
    // dataEncerramento (05/03/2024) and periodoFinal (31/12/2024) differ, so a test can tell which
    // of the two a text was made from.
    DadosTermo d;
    d.livro = 2;
    d.empresa = QStringLiteral("Comércio Exemplo Ltda");
    d.endereco = QStringLiteral("Rua das Flores, 100 - Joinville - SC");
    d.nire = QStringLiteral("42200012345");
    d.dataRegistro = QDate(2010, 3, 15);
    d.cnpj = QStringLiteral("12.345.678/0001-95");
    d.cidade = QStringLiteral("JOINVILLE");
    d.contador = QStringLiteral("MARIA CONTADORA");
    d.cpfContador = QStringLiteral("111.222.333-44");
    d.crcContador = QStringLiteral("SC-012345/O-6");
    d.responsavel = QStringLiteral("JOÃO SÓCIO");
    d.cpfResponsavel = QStringLiteral("555.666.777-88");
    d.tratamento = QStringLiteral("Sócio Administrador");
    d.folhas = 14;
    d.periodoInicial = QStringLiteral("01/01/2024");
    d.periodoFinal = QStringLiteral("31/12/2024");
    d.dataAbertura = QDate(2024, 1, 1);
    d.dataEncerramento = QDate(2024, 3, 5);
    return d;
}

// The drawing's texts come back as separate items, so contains() on the list matches a whole item;
// callers that look for part of one join the list first.
QStringList Termo(const DadosTermo& d, const VarianteTermo& v)
{
    CanvasRelatorio c;
    DesenhaTermo(c, d, v);
    return Textos(c.desenho());
}

class Termos : public ::testing::Test {
protected:
    // Some tests switch to another program and do not switch back, so the setting has to be made
    // again before each one.
    void SetUp() override { DefineProgramaAtual(Programa::Tervano); }
};

} // namespace

TEST_F(Termos, PaginasCompletasConferemComOOuro)
{
    // The lambda is called on the spot by the trailing (), so ComparaOuro gets a text, not a
    // function. In TermoCaixa the first flag chooses the opening term and the second the landscape
    // page.
    ComparaOuro(QStringLiteral("termo_caixa_abertura_retrato"), [] {
        CanvasRelatorio c;
        DesenhaTermo(c, Dados(), TermoCaixa(true, false));
        return TextoDoDesenho(c.desenho());
    }());
    ComparaOuro(QStringLiteral("termo_caixa_encerramento_paisagem"), [] {
        CanvasRelatorio c;
        DesenhaTermo(c, Dados(), TermoCaixa(false, true));
        return TextoDoDesenho(c.desenho());
    }());
    DadosTermo razao = Dados();
    razao.folhas = 6;
    ComparaOuro(QStringLiteral("termo_razao_encerramento"), [&] {
        CanvasRelatorio c;
        DesenhaTermo(c, razao, TermoRazao(false));
        return TextoDoDesenho(c.desenho());
    }());
}

TEST_F(Termos, FolhasLivroEDataPorExtenso)
{
    // The opening term takes sheet 1 and the closing one the last sheet, 14. Book 2 is padded to
    // 0002, while 12345 below is printed as it is.
    const QStringList abertura = Termo(Dados(), TermoCaixa(true, false));
    EXPECT_TRUE(abertura.contains(QStringLiteral("FOLHA: 1/14")));
    EXPECT_TRUE(abertura.contains(QStringLiteral("LIVRO CAIXA Nº 0002")));
    EXPECT_TRUE(abertura.contains(QStringLiteral("JOINVILLE, 01 DE JANEIRO DE 2024")));
    const QStringList encerramento = Termo(Dados(), TermoCaixa(false, false));
    EXPECT_TRUE(encerramento.contains(QStringLiteral("FOLHA: 14/14")));
    EXPECT_TRUE(encerramento.contains(QStringLiteral("JOINVILLE, 05 DE MARÇO DE 2024")));

    DadosTermo d = Dados();
    d.livro = 12345;
    d.folhas = 6;
    // The ledger prints the sheet number without the total: FOLHA: 1, against FOLHA: 1/14 in the
    // cash book.
    const QStringList razao = Termo(d, TermoRazao(true));
    EXPECT_TRUE(razao.contains(QStringLiteral("FOLHA: 1")));
    EXPECT_TRUE(razao.contains(QStringLiteral("LIVRO RAZÃO Nº 12345")));
    EXPECT_TRUE(Termo(d, TermoRazao(false)).contains(QStringLiteral("FOLHA: 6")));
    // The verb follows the kind of term, servirá on opening and serviu on closing. The ledger's
    // opening text stops at the CNPJ, while the cash book's closing text goes on with the period.
    EXPECT_EQ(ParagrafoTermo(d, TermoRazao(true)),
              QStringLiteral("Contém este livro 6 folhas numeradas de 1 a 6, e servirá de LIVRO "
                             "RAZÃO da Comércio Exemplo Ltda, inscrita no CNPJ sob número "
                             "12.345.678/0001-95."));
    EXPECT_EQ(ParagrafoTermo(Dados(), TermoCaixa(false, false)),
              QStringLiteral("Contém este livro 14 folhas numeradas de 1 a 14, e serviu de LIVRO "
                             "CAIXA da Comércio Exemplo Ltda, inscrita no CNPJ sob número "
                             "12.345.678/0001-95, referente ao período de 01/01/2024 a "
                             "31/12/2024."));
}

// The standard-history print's closing term is the cash book's, with the journal's period.
TEST_F(Termos, EncerramentoDoHistoricoComOPeriodoDoDiario)
{
    DefineProgramaAtual(Programa::Brevant);
    CanvasRelatorio c;
    // The two dates given here take the place of the period in Dados(), which is why 31/12/2024
    // must not appear.
    DesenhaTermoEncerramentoHistorico(c, Dados(), QStringLiteral("01/07/2024"),
                                      QStringLiteral("30/09/2024"));
    const QStringList t = Textos(c.desenho());
    EXPECT_TRUE(t.contains(QStringLiteral("TERMO DE ENCERRAMENTO")));
    EXPECT_TRUE(t.contains(QStringLiteral("LIVRO CAIXA Nº 0002")));
    // Joined into one string because a date may be part of a longer item.
    const QString texto = t.join(u' ');
    EXPECT_TRUE(texto.contains(QStringLiteral("01/07/2024"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("30/09/2024")));
    EXPECT_FALSE(texto.contains(QStringLiteral("31/12/2024")));
}

TEST_F(Termos, RegistroERotuloDoArquivamento)
{
    const QString junta = QStringLiteral("DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NA JUNTA");
    const QString cartorio = QStringLiteral("DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NO CARTÓRIO");
    // An empty linha means that no register line may appear. paisagemAbertura goes to TermoCaixa
    // as its landscape flag.
    struct Caso {
        QString nire, cartorioNumero;
        bool paisagemAbertura;
        QString linha, rotulo;
    };
    // A filled NIRE is printed; without one the registry-office number is, in capitals (77a
    // becomes 77A). A NIRE of 0 separates the two layouts: portrait prints NIRE: 0, landscape
    // passes over it to the office number, or to no line when that is empty. The filing label
    // names the office when its number is filled and the NIRE is empty or 0.
    const QList<Caso> casos{
        {QStringLiteral("42200012345"), {}, false, QStringLiteral("NIRE: 42200012345"), junta},
        {{}, QStringLiteral("77a"), false, QStringLiteral("Nº Reg. Cartório: 77A"), cartorio},
        {{}, {}, false, {}, junta},
        {QStringLiteral("0"), QStringLiteral("88"), false, QStringLiteral("NIRE: 0"), cartorio},
        {QStringLiteral("0"), QStringLiteral("88"), true, QStringLiteral("Nº Reg. Cartório: 88"),
         cartorio},
        {QStringLiteral("0"), {}, true, {}, junta},
    };
    for (const Caso& c : casos) {
        DadosTermo d = Dados();
        d.nire = c.nire;
        d.registroCartorio = c.cartorioNumero;
        const QString texto = Termo(d, TermoCaixa(true, c.paisagemAbertura)).join(u'\n');
        // The two numbers identify the case when a check inside the loop fails.
        SCOPED_TRACE((c.nire + u'/' + c.cartorioNumero).toStdString());
        // The line break before the prefix ties the search to the start of an item, so the same
        // words inside a longer text do not count. With an empty linha both prefixes are looked
        // for.
        for (const QString& prefixo : {QStringLiteral("NIRE: "), QStringLiteral("Nº Reg")}) {
            if (!c.linha.startsWith(prefixo)) {
                EXPECT_FALSE(texto.contains(u'\n' + prefixo));
            }
        }
        if (!c.linha.isEmpty()) {
            EXPECT_TRUE(texto.contains(c.linha));
        }
        EXPECT_TRUE(texto.contains(c.rotulo)) << texto.toStdString();
    }
    // No filing date: no block, the rest stays.
    DadosTermo sem = Dados();
    // DataSemRegistro() is the date that stands for no filing; with it the label goes as well, not
    // just the date.
    sem.dataRegistro = DataSemRegistro();
    EXPECT_FALSE(
        Termo(sem, TermoCaixa(true, false)).join(u'\n').contains(QStringLiteral("ARQUIVAMENTO")));
}

TEST_F(Termos, ClausulaDeInscricaoNoPlanoSemFins)
{
    struct Caso {
        bool semFins;
        QString cnpj, nire, cartorio, clausula, nome;
    };
    // With planoSemFins off the clause says CNPJ even for an empty number. With it on, the number
    // chooses the document: 11 digits are a CPF, 12 a CEI, and the punctuated one a CNPJ. An empty
    // cnpj falls to the NIRE, where 0 counts as filled, and then to the registry office, even with
    // no number to show.
    const QList<Caso> casos{
        {false,
         {},
         {},
         {},
         QStringLiteral(", inscrita no CNPJ sob número ,"),
         QStringLiteral("EMPRESA: ")},
        {true,
         QStringLiteral("12345678901"),
         {},
         {},
         QStringLiteral(", inscrita no CPF sob número 12345678901,"),
         QStringLiteral("NOME: ")},
        {true,
         QStringLiteral("123456789012"),
         {},
         {},
         QStringLiteral(", inscrita no CEI sob número 123456789012,"),
         QStringLiteral("NOME: ")},
        {true,
         QStringLiteral("12.345.678/0001-95"),
         {},
         {},
         QStringLiteral(", inscrita no CNPJ sob número 12.345.678/0001-95,"),
         QStringLiteral("NOME: ")},
        {true,
         {},
         QStringLiteral("0"),
         {},
         QStringLiteral(", inscrita no NIRE sob número 0,"),
         QStringLiteral("NOME: ")},
        {true,
         {},
         {},
         {},
         QStringLiteral(", inscrita no Nº Reg. Cartório sob número ,"),
         QStringLiteral("NOME: ")},
    };
    for (const Caso& c : casos) {
        DadosTermo d = Dados();
        d.planoSemFins = c.semFins;
        d.cnpj = c.cnpj;
        d.nire = c.nire;
        d.registroCartorio = c.cartorio;
        EXPECT_TRUE(ParagrafoTermo(d, TermoCaixa(true, false)).contains(c.clausula))
            << c.clausula.toStdString();
        // The page shows the name in capitals after its label, while the paragraph keeps it as
        // typed.
        EXPECT_TRUE(
            Termo(d, TermoCaixa(true, false)).join(u'\n').contains(c.nome + d.empresa.toUpper()));
    }
}

TEST_F(Termos, EncerramentoDeCaixaDoOrlumoTemOPeriodoNumaLinhaPropria)
{
    DefineProgramaAtual(Programa::Orlumo);
    CanvasRelatorio c;
    DesenhaTermo(c, Dados(), TermoCaixa(false, false));
    // The position checks run only inside the if, so without this flag the test would pass when no
    // item matches.
    bool achou = false;
    // The whole item is compared: a period joined to the rest of the paragraph would not match.
    for (const ItemDesenho& item : c.desenho())
        if (item.texto == QStringLiteral("referente ao período de 01/01/2024 a 31/12/2024.")) {
            achou = true;
            EXPECT_DOUBLE_EQ(item.y, 160);
            EXPECT_DOUBLE_EQ(item.x, 28);
        }
    EXPECT_TRUE(achou);
}

TEST_F(Termos, HistoricoCortadoAoLimiteDaColuna)
{
    CanvasRelatorio c;
    // Widths are measured in the canvas's current font, so it has to be set before the first cut.
    c.fonte(QStringLiteral("Tahoma"), 7);
    const QString curto = QStringLiteral("PAGAMENTO FORNECEDOR");
    // A text that fits comes back unchanged, with no dots.
    EXPECT_EQ(CortaTexto(c, curto, 68, 65), curto);
    const QString longo = QString(60, u'W');
    const QString cortado = CortaTexto(c, longo, 68, 65);
    EXPECT_TRUE(cortado.endsWith(QStringLiteral("...")));
    EXPECT_LE(c.largura(cortado), 65);
    // Shows that the cut keeps as much as it can: with the three dots taken off and one more W put
    // in before them, the text no longer fits in 65.
    EXPECT_GT(c.largura(cortado.chopped(3) + QStringLiteral("W...")), 65);
    const QString razao = CortaTexto(c, longo, 80, 80);
    EXPECT_LE(c.largura(razao), 80);
    EXPECT_GT(razao.size(), cortado.size());
}
