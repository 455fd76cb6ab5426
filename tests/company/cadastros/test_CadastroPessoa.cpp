/*
 * Drives the person registers' windows, and GravaPessoa directly, against each test engine,
 * checking the codes given, the rows left in CGePessoa, the messages shown and the globals handed
 * back. A table-driven test prepares the rows, the program and the queued answers for a case,
 * opens the window, acts on it and compares rows read as text with their columns joined by a
 * blank. The windows take their program and pending request from globals, so these must be set
 * before abre, and the scripts must exist before the click that opens a dialog.
 */
#include "ApoioCadastros.h"
#include "company/cadastros/CadastroPessoa.h"
#include "company/cadastros/Pessoas.h"
#include "core/buscas/BuscaGenerica.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <mutex>
#include <thread>

namespace {

class CadastroPessoas : public CadastrosTeste {
protected:
    // A new person typed into the open register.
    void preencheNovo(const QString& nome)
    {
        // "Novo" is a toggle: pressing it again would switch it off, as it would in
        // frmCadEstabelecimento, which opens with it already on.
        if (!botao("Novo")->isChecked())
            barra("Novo");
        // Typed after "Novo", which itself fills boxes such as the next code and the default
        // state.
        escreve("txtNome", nome);
        escreve("txtCNPJ", QStringLiteral("12345678909"));
        escreve("txtUF", QStringLiteral("SC"));
        escreve("txtCidade", QStringLiteral("BLUMENAU"));
        escreve("txtCEP", QStringLiteral("89010-000"));
        escreve("txtEndereco", QStringLiteral("RUA B"));
        escreve("txtNumero", QStringLiteral("5"));
        escreve("txtBairro", QStringLiteral("CENTRO"));
        escreve("txtCodMuniIBGE", QStringLiteral("4202404"));
    }
    QStringList pessoas()
    {
        // The code is stored as text, so it is ordered as a number: 2 comes before 10, where text
        // order would put 10 first.
        return linhas(QStringLiteral("SELECT CdPessoa, TipoRelCom, CodEmpresa, DsPessoa FROM "
                                     "CGePessoa ORDER BY CLng(CdPessoa)"));
    }
};

// The code shown is one above the highest number in the table, whatever the company: codes 9 and
// 10 of company 2 give 11 to company 1, where a text comparison would take 9 as the highest and
// give 10. An empty table gives 1.
TEST_P(CadastroPessoas, NovoMostraOProximoCodigoEOSalvoEOCodigoAlocadoNaGravacao)
{
    struct Caso {
        QStringList existentes;
        QString mostrado;
    };
    for (const Caso& c :
         {Caso{{}, QStringLiteral("1")},
          Caso{{QStringLiteral("9"), QStringLiteral("10")}, QStringLiteral("11")}}) {
        sql(QStringLiteral("DELETE FROM CGePessoa"));
        for (const QString& codigo : c.existentes)
            pessoa(codigo, QStringLiteral("FORN"), 2, QStringLiteral("OUTRA"));
        abre(QStringLiteral("frmCadPessoa"), QStringLiteral("CLIE"));
        // The apostrophe would end the literal if the name were joined into the SQL text, so it
        // must reach the row unchanged.
        preencheNovo(QStringLiteral("JOÃO D'ÁVILA"));
        EXPECT_EQ(caixa("txtCodigo")->text(), c.mostrado);
        barra("Salvar");
        EXPECT_FALSE(aberta());
        // The saved code comes back to the opener in this global. It equals the code shown because
        // nobody else saved in between.
        EXPECT_EQ(OrigemCadastroPessoa, c.mostrado.toLongLong());
        // The expected text is the name, establishment 1, NUso 0 and the active flag 1.
        EXPECT_EQ(linhas(QStringLiteral("SELECT DsPessoa, CodEstabelecimento, NUso, " ATIVA " "
                                        "FROM CGePessoa WHERE CdPessoa = ?"),
                         {c.mostrado}),
                  QStringList{QStringLiteral("JOÃO D'ÁVILA 1 0 1")});
    }
}

// The register is worked from the keys alone, as the entry windows open it: Tab reaches the tool
// bar's buttons, Enter presses "Novo", whose name box then takes the typing, and Space "Salvar".
TEST_P(CadastroPessoas, BarraDeFerramentasPeloTeclado)
{
    using namespace teclado;
    for (const QString& nome : {QStringLiteral("frmCadPessoa"), QStringLiteral("frmCadPessoaLF")}) {
        SCOPED_TRACE(nome.toStdString());
        sql(QStringLiteral("DELETE FROM CGePessoa"));
        abre(nome, QStringLiteral("CLIE"));
        TabAte(QStringLiteral("Novo"));
        Tecla(Qt::Key_Return);
        // Must stop here on failure: preencheNovo would press "Novo" by itself and hide that Enter
        // did not.
        ASSERT_TRUE(botao("Novo")->isChecked());
        EXPECT_EQ(NomeFoco(), QStringLiteral("txtNome"));
        Digita(QStringLiteral("MERCADO CENTRAL"));
        // Writes back the name just typed by keys and fills the other boxes; "Novo" is on, so it
        // is not pressed again.
        preencheNovo(caixa("txtNome")->text());
        TabAte(QStringLiteral("Salvar"));
        Tecla(Qt::Key_Space);
        EXPECT_EQ(linhas(QStringLiteral("SELECT DsPessoa, TipoRelCom FROM CGePessoa")),
                  QStringList{QStringLiteral("MERCADO CENTRAL CLIE")});
    }
}

// The code shown by "Novo" is a preview and reserves nothing; the real one is taken when saving.
// Here 1 is shown, the other PC saves under 1, and this window then stores its person under 2
// without overwriting the other row.
TEST_P(CadastroPessoas, OutroPCQueGravaAntesNaoTomaOCodigoNemORegistro)
{
    abre(QStringLiteral("frmCadPessoa"), QStringLiteral("CLIE"));
    preencheNovo(QStringLiteral("CLIENTE DESTE PC"));
    // Ticked, the save writes the person a second time as the other kind, with a code of its own:
    // a CLIE under 2 also gives a FORN under 3.
    Filho<QCheckBox>(janela.get(), QStringLiteral("chkIncluiMais"))->setChecked(true);
    ASSERT_EQ(caixa("txtCodigo")->text(), QStringLiteral("1"));
    // Another PC saves a customer of the same company under the code shown here.
    GravacaoPessoa outro;
    outro.pessoa.nome = QStringLiteral("CLIENTE DO OUTRO PC");
    outro.tipo = QStringLiteral("CLIE");
    outro.empresa = 1;
    // Saved through a second connection while the window is still open. Getting 1 shows that the
    // code on the screen was still free.
    EXPECT_EQ(GravaPessoa(banco.outraConexao(QStringLiteral("outroPC")), outro).codigo, 1);
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Registro salvo com sucesso.")});
    // The code handed back is that of the kind being registered, 2, not the 3 of the extra
    // supplier row.
    EXPECT_EQ(OrigemCadastroPessoa, 2);
    EXPECT_EQ(pessoas(), (QStringList{QStringLiteral("1 CLIE 1 CLIENTE DO OUTRO PC"),
                                      QStringLiteral("2 CLIE 1 CLIENTE DESTE PC"),
                                      QStringLiteral("3 FORN 1 CLIENTE DESTE PC")}));
}

// Two PCs save people of one company at the same moment: every person gets a code of its own and
// none is lost.
TEST_P(CadastroPessoas, DoisPCsAoMesmoTempoGravamCodigosDistintos)
{
    // Eight rounds by two PCs make 16 saves, the number the checks below expect.
    constexpr int Rodadas = 8;
    std::mutex guarda;
    QList<qint64> codigos;
    ThreadsDosPCs threads;
    const QStringList erros =
        EmThreadsAoMesmoTempo(banco, 2, Rodadas, [&](QSqlDatabase db, int pc, int rodada) {
            threads.anota(std::this_thread::get_id());
            GravacaoPessoa g;
            g.pessoa.nome = QStringLiteral("PC%1 R%2").arg(pc).arg(rodada);
            g.tipo = QStringLiteral("CLIE");
            g.empresa = 1;
            // Outside the lock on purpose: holding it here would make the saves take turns, and
            // the clash being tested could not happen. The lock only guards the list shared by the
            // threads.
            const qint64 codigo = GravaPessoa(db, g).codigo;
            const std::lock_guard trava(guarda);
            codigos << codigo;
        });
    // Checked first, since a failed save would also upset the counts below and hide its cause.
    ASSERT_EQ(erros, QStringList());
    // A set drops duplicates, so its size reaches 16 only if no code was given twice.
    EXPECT_EQ(QSet<qint64>(codigos.begin(), codigos.end()).size(), 2 * Rodadas);
    // If both PCs had run on one thread, their saves would have come one after the other and
    // distinct codes would prove nothing.
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    // A returned code does not show that its row stayed, so the table is counted too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CGePessoa WHERE DsPessoa LIKE 'PC%'")),
              QStringList{QString::number(2 * Rodadas)});
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'/').toStdString();
}

// Follows NUso through a lookup and a save. In frmCadPessoa under Brevant, -2 becomes -3 when the
// person is loaded and 0 when saved; in frmCadPessoaLF under Tervano it stays at -2 on loading and
// becomes -1 on saving. The same person thus ends with another value depending on the window and
// the program.
TEST_P(CadastroPessoas, UsoGravadoPorJanelaEPrograma)
{
    struct Caso {
        const char* janela;
        Programa programa;
        qint64 aoCarregar;
        qint64 aoSalvar;
    };
    const Caso casos[] = {
        {"frmCadPessoa", Programa::Tervano, -3, -3},
        {"frmCadPessoa", Programa::Brevant, -3, 0},
        {"frmCadPessoaLF", Programa::Tervano, -2, -1},
        {"frmCadPessoaLF", Programa::Orlumo, -2, 0},
        {"frmCadPessoaExtraCaixa", Programa::Tervano, -3, -3},
        {"frmCadPessoaExtraCaixa", Programa::Brevant, -3, -3},
    };
    const QString uso = QStringLiteral("SELECT NUso FROM CGePessoa WHERE CdPessoa = '7'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        sql(QStringLiteral("DELETE FROM CGePessoa"));
        // Starting from -2 keeps the outcomes apart: a save that writes -1 or 0 cannot be mistaken
        // for a row left alone.
        pessoa(QStringLiteral("7"), QStringLiteral("CLIE"), 1, QStringLiteral("CLIENTE"), -2);
        DefineProgramaAtual(c.programa);
        RoteiroBuscas buscas({QStringLiteral("7")});
        abre(QString::fromLatin1(c.janela), QStringLiteral("CLIE"));
        clica("cmdBuscaCodigo");
        EXPECT_EQ(caixa("txtNome")->text(), QStringLiteral("CLIENTE"));
        // Read before "Salvar", because the lookup alone may already write to the row.
        EXPECT_EQ(linhas(uso), QStringList{QString::number(c.aoCarregar)});
        barra("Salvar");
        EXPECT_EQ(linhas(uso), QStringList{QString::number(c.aoSalvar)});
    }
    // A new person saved after another was loaded starts from 0.
    DefineProgramaAtual(Programa::Tervano);
    // Declared after the loop, whose scripts are gone by now; two alive at once would compete for
    // the same dialog. Person 7 is loaded first so that a count carried over from it would show in
    // the new row.
    RoteiroBuscas buscas({QStringLiteral("7")});
    abre(QStringLiteral("frmCadPessoa"), QStringLiteral("CLIE"));
    clica("cmdBuscaCodigo");
    preencheNovo(QStringLiteral("NOVO"));
    barra("Salvar");
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUso FROM CGePessoa WHERE DsPessoa = 'NOVO'")),
              QStringList{QStringLiteral("0")});
}

// Opening an inactive person by its code and saving it must update the row without turning it
// active again.
TEST_P(CadastroPessoas, PessoaDesativadaAbertaPeloCodigoESalvaContinuaDesativada)
{
    pessoa(QStringLiteral("7"), QStringLiteral("FORN"), 1, QStringLiteral("FORNECEDOR"), 0, false);
    // As the alerts window does: the code first, then the kind.
    abre(QStringLiteral("frmCadPessoaLF"), QStringLiteral("FORN"), {}, [this](QWidget* w) {
        // Runs before abre writes the kind, which gives the order wanted here; the empty code
        // passed to abre keeps it from overwriting this text.
        Filho<QLineEdit>(w, QStringLiteral("txtCodigo"))->setText(QStringLiteral("7"));
    });
    EXPECT_EQ(caixa("txtNome")->text(), QStringLiteral("FORNECEDOR"));
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Registro atualizado com sucesso.")});
    // Active is still 0, and NUso is -1 as in the Tervano case of this window above, though it
    // started from 0 here and not from -2.
    EXPECT_EQ(linhas(QStringLiteral("SELECT " ATIVA ", NUso FROM CGePessoa")),
              QStringList{QStringLiteral("0 -1")});
    // An update leaves the window open with its code box empty, unlike the new person saved in
    // frmCadPessoa, which closes it.
    EXPECT_TRUE(aberta());
    EXPECT_TRUE(caixa("txtCodigo")->text().isEmpty());
}

// A pending request makes the register open its lookup while it is being opened, with no click. A
// person chosen is handed back and the window closes; on a cancel, frmCadPessoaExtraCaixa closes
// in Brevant but stays in Tervano.
TEST_P(CadastroPessoas, PedidoDeBuscaDeUmFormularioDeLancamento)
{
    struct Caso {
        const char* janela;
        Programa programa;
        QString escolha;
        // Whether the window is still open once abre returns.
        bool fica;
    };
    const Caso casos[] = {
        {"frmCadPessoaExtraCaixa", Programa::Brevant, QStringLiteral("7"), false},
        {"frmCadPessoaExtraCaixa", Programa::Brevant, QString(), false},
        {"frmCadPessoaExtraCaixa", Programa::Tervano, QString(), true},
        {"frmCadPessoa", Programa::Orlumo, QString(), true},
        {"frmCadPessoa", Programa::Tervano, QStringLiteral("7"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.escolha.toStdString());
        sql(QStringLiteral("DELETE FROM CGePessoa"));
        pessoa(QStringLiteral("7"), QStringLiteral("FORN"), 1, QStringLiteral("FORNECEDOR"));
        DefineProgramaAtual(c.programa);
        // Made anew for each case so that only its own messages count; there must be none, as the
        // request is served without a notice.
        RoteiroMensagens quietas;
        RoteiroBuscas buscas({c.escolha});
        QString devolvido;
        // An earlier case leaves 1 here. Both globals are set before abre because the request is
        // handled inside it.
        NovoCadastroPessoa = 0;
        CadastroPessoaPendente = true;
        // Connected before the window shows, as it may already be closed when abre returns. The
        // label is read at the moment the name changes, so the kind must be in place before the
        // name: "FORN:FORNECEDOR".
        abre(QString::fromLatin1(c.janela), QStringLiteral("FORN"), {}, [&](QWidget* w) {
            // What the window that opened the register reads there: its kind and its name.
            QObject::connect(w->findChild<QLineEdit*>(QStringLiteral("txtNome")),
                             &QLineEdit::textChanged, w, [&, w](const QString& nome) {
                                 devolvido =
                                     w->findChild<QLabel*>(QStringLiteral("lblCadastro"))->text() +
                                     QLatin1Char(':') + nome;
                             });
        });
        EXPECT_EQ(aberta(), c.fica);
        // Dropped whether a person was chosen or not, so the next register opened does not take
        // the request for its own.
        EXPECT_FALSE(CadastroPessoaPendente);
        EXPECT_TRUE(quietas.textos().isEmpty()) << quietas.textos().join(u'|').toStdString();
        if (!c.escolha.isEmpty()) {
            EXPECT_EQ(devolvido, QStringLiteral("FORN:FORNECEDOR"));
            EXPECT_EQ(NovoCadastroPessoa, 1);
            EXPECT_EQ(OrigemCadastroPessoa, 7);
            EXPECT_EQ(OrigemCadastroPessoa2, 1);
            continue;
        }
        // A cancelled request must switch these off as well, or a person loaded later by hand
        // would be saved and handed back without being asked.
        EXPECT_FALSE(CadastroPessoaAutoSalvar);
        EXPECT_FALSE(CadastroPessoaSemAviso);
        EXPECT_EQ(NovoCadastroPessoa, 0);
        if (c.fica) {
            // The next person loaded is not saved unasked.
            buscas.responde(QStringLiteral("7"));
            clica("cmdBuscaCodigo");
            EXPECT_TRUE(aberta());
            EXPECT_EQ(NovoCadastroPessoa, 0);
        }
    }
}

// What "Excluir" does depends on the program and on rows that point to the person. With a
// reference, Tervano keeps the row but turns it inactive ("7 0") after the question alone; Brevant
// and Orlumo refuse with a second message and leave it active ("7 1"). Without one, Brevant
// deletes it.
TEST_P(CadastroPessoas, ExcluirDosLivrosFiscaisPorPrograma)
{
    struct Caso {
        Programa programa;
        const char* referencia; // a row that points to person 7
        // Code and active flag of what is left in CGePessoa; empty when the row is gone.
        QStringList resta;
        QStringList avisos;
    };
    const QString emUso = QStringLiteral("Este registro está em uso e não pode ser excluído.");
    const QString pergunta = QStringLiteral("Tem certeza que deseja excluir o registro?");
    // Entries point to the person by the number 7 and notes by the text '7', so both forms have to
    // be recognised as use.
    const Caso casos[] = {
        {Programa::Tervano,
         "INSERT INTO lancamentos (codempresa, CodPessoa) VALUES (1, 7)",
         {QStringLiteral("7 0")},
         {pergunta}},
        {Programa::Brevant, "", {}, {pergunta}},
        {Programa::Brevant,
         "INSERT INTO lancamentos (codempresa, CodPessoa) VALUES (1, 7)",
         {QStringLiteral("7 1")},
         {pergunta, emUso}},
        {Programa::Orlumo,
         "INSERT INTO CLFNotasFiscais (CdDoc, CdPessoa, CodEmpresa) VALUES (1, '7', 1)",
         {QStringLiteral("7 1")},
         {pergunta, emUso}},
        // A note that names the person only as its issuer or its addressee.
        {Programa::Brevant,
         "INSERT INTO CLFNotasFiscais (CdDoc, CdPessoa, Emitente, CodEmpresa) VALUES (1, '3', "
         "'7', 1)",
         {QStringLiteral("7 1")},
         {pergunta, emUso}},
        {Programa::Orlumo,
         "INSERT INTO CLFNotasFiscais (CdDoc, CdPessoa, Destinatario, CodEmpresa) VALUES (1, "
         "'3', '7', 1)",
         {QStringLiteral("7 1")},
         {pergunta, emUso}},
    };
    for (const Caso& c : casos) {
        // The referring tables are emptied as well: an entry left by the case before would make
        // person 7 count as in use.
        sql(QStringLiteral("DELETE FROM CGePessoa"));
        sql(QStringLiteral("DELETE FROM lancamentos"));
        sql(QStringLiteral("DELETE FROM CLFNotasFiscais"));
        pessoa(QStringLiteral("7"), QStringLiteral("CLIE"), 1, QStringLiteral("CLIENTE"));
        // An empty text stands for no reference and is not run.
        if (*c.referencia)
            sql(QString::fromLatin1(c.referencia));
        DefineProgramaAtual(c.programa);
        RoteiroMensagens respostas({RespostaMensagem::Sim});
        RoteiroBuscas buscas({QStringLiteral("7")});
        abre(QStringLiteral("frmCadPessoaLF"), QStringLiteral("CLIE"));
        clica("cmdBuscaCodigo");
        barra("Excluir");
        EXPECT_EQ(respostas.textos(), c.avisos);
        EXPECT_EQ(linhas(QStringLiteral("SELECT CdPessoa, " ATIVA " FROM CGePessoa")), c.resta);
        EXPECT_TRUE(aberta());
    }
}

// Opened with the kind ESTA and no current establishment, the register saves the company's own
// establishment and closes by itself; opened again, it finds that row and adds none.
TEST_P(CadastroPessoas, EstabelecimentoDaEmpresaAbertoDuasVezesFicaUmaLinha)
{
    for (int vez = 0; vez < 2; ++vez) {
        RoteiroMensagens respostas;
        // Set to 0 each time, so the 1 found afterwards was put there by the register.
        CodEstabelecimentoAtual = 0;
        abre(QStringLiteral("frmCadPessoa"), QStringLiteral("ESTA"));
        EXPECT_FALSE(aberta());
        // Only the first opening saves, so only it shows a message.
        EXPECT_EQ(respostas.textos(),
                  vez == 0 ? QStringList{QStringLiteral("Registro salvo com sucesso.")}
                           : QStringList{});
        EXPECT_EQ(CodEstabelecimentoAtual, 1);
    }
    // The name and the CNPJ are those the fixture gave company 1; nothing was typed.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CdPessoa, DsPessoa, CdCNPJ FROM CGePessoa WHERE "
                                    "TipoRelCom = 'ESTA'")),
              QStringList{QStringLiteral("1 ALFA LTDA 11222333000181")});
}

// The rows differ so that each filter shows. Customer 5 is inactive and 6 belongs to another
// company, so the plain customer lookups leave both out, while the other-person lookup gives 6
// alone. Establishment 9 is inactive and is listed all the same.
TEST_P(CadastroPessoas, ListasDosBotoesDeBusca)
{
    pessoa(QStringLiteral("3"), QStringLiteral("CLIE"), 1, QStringLiteral("ZECA"), -5);
    pessoa(QStringLiteral("4"), QStringLiteral("CLIE"), 1, QStringLiteral("ANA"), 0);
    pessoa(QStringLiteral("5"), QStringLiteral("CLIE"), 1, QStringLiteral("INATIVO"), 0, false);
    pessoa(QStringLiteral("6"), QStringLiteral("CLIE"), 2, QStringLiteral("DE OUTRA"), 0);
    pessoa(QStringLiteral("8"), QStringLiteral("FORN"), 1, QStringLiteral("FORNECEDOR"), 0);
    pessoa(QStringLiteral("9"), QStringLiteral("ESTA"), 1, QStringLiteral("FILIAL"), 0, false);
    struct Caso {
        const char* janela;
        const char* botao;
        bool novo; // the button is at hand once "Novo" is pressed
        QString titulo;
        QStringList codigos;
    };
    // frmCadPessoa lists by name, ANA (4) before ZECA (3). frmCadPessoaLF puts 3 first, which name
    // order could not give.
    const Caso casos[] = {
        {"frmCadPessoa",
         "cmdBuscaCodigo",
         false,
         QStringLiteral("Clientes"),
         {QStringLiteral("4"), QStringLiteral("3")}},
        {"frmCadPessoaLF",
         "cmdBuscaCodigo",
         false,
         QStringLiteral("Clientes"),
         {QStringLiteral("3"), QStringLiteral("4")}},
        {"frmCadPessoaExtraCaixa",
         "cmdBuscaOutraPessoa",
         false,
         QStringLiteral("Clientes"),
         {QStringLiteral("6")}},
        {"frmCadPessoa",
         "cmdBuscaEstabelecimento",
         true,
         QStringLiteral("Estabelecimentos"),
         {QStringLiteral("9")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.botao);
        // No answers queued: the lookup is recorded and then cancelled, which is enough to read
        // its title and rows.
        RoteiroBuscas buscas;
        abre(QString::fromLatin1(c.janela), QStringLiteral("CLIE"));
        if (c.novo)
            barra("Novo");
        clica(c.botao);
        // Stops here if no lookup opened, since the first entry is read next.
        ASSERT_EQ(buscas.vistas.size(), 1);
        EXPECT_EQ(buscas.vistas[0].titulo, c.titulo);
        EXPECT_EQ(buscas.vistas[0].codigos, c.codigos);
    }
}

TEST_P(CadastroPessoas, EstadoCidadeECodigoIBGE)
{
    // Set before "Novo", which reads it and shows the state as initials and name.
    UFPadrao = QStringLiteral("RS");
    RoteiroBuscas buscas;
    abre(QStringLiteral("frmCadPessoaLF"), QStringLiteral("FORN"));
    barra("Novo");
    EXPECT_EQ(caixa("txtUF")->text(), QStringLiteral("RS - Rio Grande do Sul"));
    // The city lookup lists the state's cities; the city chosen sets its state and its name.
    const QString portoAlegre = linhas(QStringLiteral("SELECT codigo FROM municipios WHERE "
                                                      "cidade = 'Porto Alegre'"))
                                    .value(0);
    // Queued before the click, as the lookup is answered while the click is still running. The
    // code is read from the table, so the test does not depend on its numbering.
    buscas.responde(portoAlegre);
    clica("cmdBuscaCidade");
    EXPECT_EQ(buscas.vistas.last().titulo, QStringLiteral("Cidades"));
    EXPECT_EQ(caixa("txtCidade")->text(), QStringLiteral("Porto Alegre"));
    // The IBGE lookup: the state's cities sharing the first or last three letters.
    const QString codigoIBGE = linhas(QStringLiteral("SELECT codigo FROM municipiosibge WHERE "
                                                     "cidade = 'Porto Alegre'"))
                                   .value(0);
    // This code comes from another table than the city's, so the answer used above would not do.
    buscas.responde(codigoIBGE);
    clica("cmdCodMuniIBGE");
    const RoteiroBuscas::Vista ibge = buscas.vistas.last();
    EXPECT_TRUE(ibge.textos.contains(QStringLiteral("Porto Alegre")));
    // "Porto Alegre" gives "por" and "gre". A name holding either of them anywhere passes here, so
    // the check does not pin their position.
    for (const QString& cidade : ibge.textos)
        EXPECT_TRUE(cidade.contains(QStringLiteral("por"), Qt::CaseInsensitive) ||
                    cidade.contains(QStringLiteral("gre"), Qt::CaseInsensitive))
            << cidade.toStdString();
    EXPECT_EQ(caixa("txtCodMuniIBGE")->text(), QStringLiteral("4314902"));
    // The queued answers are used up, so the script cancels this lookup.
    clica("cmdCodMuniIBGE"); // cancelled: the code stays
    EXPECT_EQ(caixa("txtCodMuniIBGE")->text(), QStringLiteral("4314902"));
    // With no state, the city lookup refuses and keeps the city.
    escreve("txtUF", QString());
    clica("cmdBuscaCidade");
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Selecione um Estado"));
    EXPECT_EQ(caixa("txtCidade")->text(), QStringLiteral("Porto Alegre"));
}

// A key field left blank stops the save in each of these windows: one message, no row written, and
// the window stays open for the field to be filled.
TEST_P(CadastroPessoas, SalvarComCampoChaveVazioNaoGrava)
{
    struct Caso {
        const char* janela;
        Programa programa;
        const char* vazia;
    };
    const Caso casos[] = {
        {"frmCadPessoa", Programa::Tervano, "txtCidade"},
        {"frmCadPessoaLF", Programa::Tervano, "txtNumero"},
        {"frmCadPessoaLF", Programa::Brevant, "txtCEP"},
        {"frmCadPessoaExtraCaixa", Programa::Brevant, "txtBairro"},
        {"frmCadEstabelecimento", Programa::Brevant, "txtCNPJ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        DefineProgramaAtual(c.programa);
        RoteiroMensagens respostas;
        abre(QString::fromLatin1(c.janela), QStringLiteral("CLIE"));
        preencheNovo(QStringLiteral("ALGUEM"));
        // preencheNovo has just filled the required boxes, so the refusal can only be due to the
        // one blanked here.
        escreve(c.vazia, QString());
        barra("Salvar");
        EXPECT_EQ(respostas.textos(),
                  QStringList{QStringLiteral("Os campos chave devem ser informados.")});
        // The table is not emptied between cases, so this also shows that none of the earlier ones
        // wrote a row.
        EXPECT_TRUE(pessoas().isEmpty());
        EXPECT_TRUE(aberta());
    }
}

TEST_P(CadastroPessoas, RegistroDeEstabelecimentoInsereAtivoComCodigoProprio)
{
    DefineProgramaAtual(Programa::Brevant);
    abre(QStringLiteral("frmCadEstabelecimento"), QStringLiteral("ESTA"));
    // This window starts in "Novo", so the test types straight away; pressing the button would
    // switch it off.
    EXPECT_TRUE(botao("Novo")->isChecked());
    EXPECT_FALSE(caixa("txtEstabelecimento")->isVisible());
    // The required state and city can be looked up from the start.
    for (const char* busca : {"cmdBuscaUF", "cmdBuscaCidade"})
        EXPECT_TRUE(Filho<QPushButton>(janela.get(), QString::fromLatin1(busca))->isEnabled())
            << busca;
    // Name, CNPJ, state and city are enough here: the address, the CEP and the IBGE code stay
    // blank and the save still goes through, whereas frmCadPessoaLF refuses a blank CEP.
    escreve("txtNome", QStringLiteral("FILIAL NORTE"));
    escreve("txtCNPJ", QStringLiteral("11222333000262"));
    escreve("txtUF", QStringLiteral("SC"));
    escreve("txtCidade", QStringLiteral("JOINVILLE"));
    barra("Salvar");
    EXPECT_FALSE(aberta());
    // The table was empty, so the code is 1; the last value is the active flag.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CdPessoa, TipoRelCom, CodEmpresa, CdUF, " ATIVA " FROM "
                                    "CGePessoa")),
              QStringList{QStringLiteral("1 ESTA 1 SC 1")});
    EXPECT_EQ(OrigemCadastroPessoa, 1);
}

// The establishments' lookup shows the establishment register first; the list read when the
// register has closed holds what was saved there, and the chosen code comes back.
TEST_P(CadastroPessoas, BuscaDeEstabelecimentosAbreOCadastroAntesDaLista)
{
    DefineProgramaAtual(Programa::Brevant);
    AtendeModais atende([&](QWidget* modal) {
        // The lookup is modal too and is left to the search script below.
        if (modal->objectName() != QLatin1String("frmCadEstabelecimento"))
            return;
        // Borrows the window so that escreve and barra act on it. Whoever opened it still owns it,
        // hence the release at the end: kept here, it would be destroyed a second time.
        janela.reset(modal);
        modal->activateWindow();
        ProcessaEventos();
        escreve("txtNome", QStringLiteral("FILIAL SUL"));
        escreve("txtCNPJ", QStringLiteral("11222333000262"));
        escreve("txtUF", QStringLiteral("SC"));
        escreve("txtCidade", QStringLiteral("JOINVILLE"));
        barra("Salvar");
        janela.release();
    });
    // The code can be queued in advance, as the first person saved in an empty table gets 1.
    RoteiroBuscas roteiro({QStringLiteral("1")});
    // Does not return until the register and then the list have been dealt with, so both scripts
    // must be in place by now.
    CarregaBuscaGenerica(ConexaoBanco, QStringLiteral("CdPessoa, DsPessoa"),
                         QStringLiteral("TipoRelCom = ? AND CodEmpresa = ?"),
                         QStringLiteral("DsPessoa"), QStringLiteral("CGePessoa"),
                         QStringLiteral("Estabelecimentos"), TipoBuscaEstabelecimentos,
                         {QStringLiteral("ESTA"), 1});
    // Guards the front() below, which needs at least one window.
    ASSERT_FALSE(atende.atendidas().isEmpty());
    EXPECT_EQ(atende.atendidas().front(), QStringLiteral("frmCadEstabelecimento"));
    ASSERT_EQ(roteiro.vistas.size(), 1);
    EXPECT_EQ(roteiro.vistas[0].titulo, QStringLiteral("Estabelecimentos"));
    // This name exists only because the register saved it during the call; a list read earlier
    // would have been empty.
    EXPECT_EQ(roteiro.vistas[0].textos, QStringList{QStringLiteral("FILIAL SUL")});
    EXPECT_EQ(CodigoSelecionado, QStringLiteral("1"));
}

// Runs each test once per engine, with the engine's name as the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Motores, CadastroPessoas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
