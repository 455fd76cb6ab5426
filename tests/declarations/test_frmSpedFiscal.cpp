/*
 * Operates the window frmSpedFiscal through its boxes and buttons and checks the messages, the
 * focus, the proposed file name and the records written. The first fixture works on the data of
 * DeclaracoesTeste and covers generation, refusals, the municipality choice, date typing and
 * folder paths. The second uses SpedFiscalTeste, where notes and register rows are spoiled and
 * mended in turn until the file comes out. In both the clock is fixed and the program is set
 * before a window opens, and the objects that collect messages must be alive when the click
 * happens.
 */
#include "ApoioDeclaracoes.h"
#include "ApoioJanelasSped.h"
#include "ApoioSpedFiscal.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/sped/fiscal/LeiauteSpedFiscal.h"
#include "declarations/sped/fiscal/frmSpedFiscal.h"
#include "tests/apoio/JanelaModal.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class frmSpedFiscalTeste : public JanelaSpedTeste<DeclaracoesTeste> {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        // The clock appears as "05-04-2024 093000" in the proposed file name, and "LOJA/ANA" must
        // become "LOJA-ANA" there.
        preparaJanelas(QDateTime({2024, 4, 5}, {9, 30}), u"LOJA/ANA"_s);
        // With a municipality on record the window opens without its municipality box; the tests
        // about that box set the code to '0'.
        sql("UPDATE empresas SET codmuniibge = '4205407' WHERE codigo_empresa = ?", {Empresa});
    }
    std::unique_ptr<frmSpedFiscal> abre() const
    {
        // Qualified because this abre hides the base's template of the same name.
        return JanelaSpedTeste::abre<frmSpedFiscal>(u"frmSpedFiscal"_s);
    }
};

// Each program writes, through the window, the file of a month without documents and the file of
// a February with the inventory of the year before; each passes the structural check, and 0005
// has the company's street with the type chosen in its registration.
TEST_P(frmSpedFiscalTeste, CadaProgramaGeraOMesVazioEFevereiroPelaJanela)
{
    // The company stores the code of the street type, looked up here from its text; the file must
    // join both parts as "AVENIDA BRASIL".
    sql("UPDATE empresas SET logradouro = 'BRASIL', tipologradouro = (SELECT codigo FROM "
        "logradouros WHERE tipo = 'Avenida') WHERE codigo_empresa = ?",
        {Empresa});
    struct Caso {
        Programa programa;
        // Expected number of lines in the file: February has ten more than March, 61 against 51,
        // once the two inventory items are stored.
        int marco, fevereiro;
        const char* perfil;
    };
    for (const Caso& c : {Caso{Programa::Brevant, 51, 61, "A"}, Caso{Programa::Orlumo, 51, 61, "A"},
                          Caso{Programa::Tervano, 51, 61, "C"}}) {
        DefineProgramaAtual(c.programa);
        // The February of the previous program left its inventory stored; unless it is removed,
        // the notice expected below would not come again.
        sql("DELETE FROM inventario");
        for (const int mes : {3, 2}) {
            std::unique_ptr<frmSpedFiscal> janela = abre();
            ASSERT_TRUE(janela);
            EXPECT_EQ(janela->cboPerfilArquivoFiscal->currentText().left(1),
                      QString::fromLatin1(c.perfil));
            EXPECT_FALSE(janela->cboPerfilArquivoFiscal->isVisible());
            EXPECT_FALSE(janela->cboMunicipio->isVisible());
            // The special situation is no field of this file: it opens with nothing chosen.
            EXPECT_EQ(janela->cboIndicadorSituacao->currentIndex(), -1);
            // The box counts months from 0, so March is index 2. The signal is emitted directly,
            // as if the user had made the choice.
            janela->cboMeses->activated(mes - 1);
            const QString destino = banco->arquivo(u"sped%1.txt"_s.arg(mes));
            // A fatal failure inside a helper ends just the helper; the macro is what stops the
            // test here, before it generates to a wrong path.
            ASSERT_NO_FATAL_FAILURE(escolheDestino(
                *janela, destino, u"SPED Fiscal - LOJA-ANA 05-04-2024 093000.txt"_s));
            EXPECT_EQ(janela->txtCaminho->text(), destino);
            RoteiroMensagens mensagens;
            // February is clicked twice in the same window: first without inventory, for the
            // notice and no file, then with the items of 2023 stored, for the file.
            if (mes == 2) {
                // The inventory window opens where an earlier test registered the program's
                // windows.
                if (JanelaRegistrada(u"frmInventario"_s))
                    QuandoModal([](QWidget* w) { EXPECT_EQ(w->objectName(), u"frmInventario"_s); });
                janela->cmdGerar->click();
                ASSERT_FALSE(mensagens.textos().isEmpty());
                EXPECT_TRUE(mensagens.textos().first().startsWith(
                    u"Para gerar o SPED Fiscal do mês de Fevereiro"_s));
                EXPECT_EQ(mensagens.mostradas().first().titulo, u"Aviso!"_s);
                EXPECT_FALSE(QFile::exists(destino));
                inventario(2023, "P1", 2, 50);
                inventario(2023, "P2", 1, 30);
            }
            RoteiroMensagens gerado;
            janela->cmdGerar->click();
            EXPECT_EQ(
                gerado.textos(),
                QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
            const QByteArray conteudo = Conteudo(destino);
            EXPECT_EQ(ConfereArquivo(LeiauteSpedFiscal(12), conteudo), QStringList());
            EXPECT_EQ(conteudo.count("\r\n"), mes == 3 ? c.marco : c.fevereiro);
            // Ties the end of the first record to the start of the next: for profile A the text
            // sought is "|A|1|", a line break and "|0001|0|".
            EXPECT_TRUE(conteudo.contains(QByteArray("|") + c.perfil + "|1|\r\n|0001|0|"));
            EXPECT_TRUE(conteudo.contains("|88000000|AVENIDA BRASIL|S/N|"));
            EXPECT_FALSE(janela->isVisible());
        }
    }
}

// The cases share one window, but the four boxes are filled again for each, so no value carries
// over from the case before.
TEST_P(frmSpedFiscalTeste, ConfereDatasValoresCaminhoEContabilistaNaOrdem)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSpedFiscal> janela = abre();
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* saldo;
        const char* caminho;
        const char* mensagem;
        QLineEdit* frmSpedFiscal::*foco;
    };
    // 31/02 does not exist, while 29/02/2024 does, in a leap year, and is refused for coming
    // before 01/03; both give the same message. "1,2,3" is not a number. The blank path comes
    // last, with the other boxes valid, and its null foco means that no box is expected.
    for (const Caso& c : {Caso{"", "31/03/2024", "0,00", "x", "Coloque a data inicial.",
                               &frmSpedFiscal::txtDataIni},
                          Caso{"01/03/2024", "31/02/2024", "0,00", "x", "Coloque a data final.",
                               &frmSpedFiscal::txtDataFim},
                          Caso{"01/03/2024", "29/02/2024", "0,00", "x", "Coloque a data final.",
                               &frmSpedFiscal::txtDataFim},
                          Caso{"01/03/2024", "31/03/2024", "1,2,3", "x",
                               "Coloque um valor em \"Saldo Credor Anterior\".",
                               &frmSpedFiscal::txt009SaldoCredorRes2},
                          Caso{"01/03/2024", "31/03/2024", "0,00", "",
                               "Escolha um caminho para salvar o arquivo", nullptr}}) {
        janela->txtDataIni->setText(QString::fromLatin1(c.inicio));
        janela->txtDataFim->setText(QString::fromLatin1(c.fim));
        janela->txt009SaldoCredorRes2->setText(QString::fromLatin1(c.saldo));
        janela->txtCaminho->setText(QString::fromLatin1(c.caminho));
        confereRecusa(*janela, QString::fromLatin1(c.mensagem),
                      c.foco ? janela.get()->*c.foco : nullptr);
    }
    // The boxes still hold the dates and the balance of the last case, which are valid, so the
    // check of the accountant can be reached.
    recusaSemContabilista(*janela, banco->arquivo(u"s.txt"_s));
    cancelaCaminho(*janela);
}

TEST_P(frmSpedFiscalTeste, MunicipioEscolhidoVaiParaAEmpresaESeuEstabelecimento)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE empresas SET codmuniibge = '0' WHERE codigo_empresa = ?", {Empresa});
    std::unique_ptr<frmSpedFiscal> janela = abre();
    ASSERT_TRUE(janela->cboMunicipio->isVisible());
    ASSERT_GT(janela->cboMunicipio->count(), 1);
    // Unlike the list in frmSPED, this one opens with a prompt at index 0, so the municipalities
    // begin at 1.
    EXPECT_EQ(janela->cboMunicipio->itemText(0), u"[Selecione]"_s);
    {
        RoteiroMensagens mensagens;
        // Setting the index emits no activated, so both calls are needed: one for the value shown,
        // the other for the window's reaction.
        janela->cboMunicipio->setCurrentIndex(0);
        janela->cboMunicipio->activated(0);
        EXPECT_EQ(mensagens.textos(), QStringList{u"Escolha um município"_s});
        EXPECT_EQ(mensagens.mostradas().value(0).titulo, u"Município"_s);
    }
    janela->cboMunicipio->setCurrentIndex(1);
    janela->cboMunicipio->activated(1);
    const QString codigo = janela->cboMunicipio->itemText(1).right(7);
    EXPECT_EQ(
        valor("SELECT codmuniibge FROM empresas WHERE codigo_empresa = ?", {Empresa}).toString(),
        codigo);
    // The choice must reach the row E1 as well as the company, while F1 stays without a code; a
    // null there reads as an empty text.
    EXPECT_EQ(valor("SELECT CodMuniIBGE FROM CGePessoa WHERE CdPessoa = 'E1'").toString(), codigo);
    EXPECT_TRUE(
        valor("SELECT CodMuniIBGE FROM CGePessoa WHERE CdPessoa = 'F1'").toString().isEmpty());
}

// Typing the two dates: each full date waits in its box for the Tab that goes on.
TEST_P(frmSpedFiscalTeste, TabDepoisDaDataInicialCompletaFicaNaDataFinal)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSpedFiscal> janela = abre();
    janela->activateWindow();
    janela->txtDataIni->setFocus();
    // Just digits are typed, and the box puts in the slashes. The eighth digit must not move the
    // focus, or the Tab that follows would skip the final date.
    QTest::keyClicks(janela->txtDataIni, u"01032024"_s);
    EXPECT_EQ(janela->txtDataIni->text(), u"01/03/2024"_s);
    EXPECT_EQ(janela->focusWidget(), janela->txtDataIni);
    // The key goes to whichever box has the focus, as on a real keyboard, so an early jump would
    // show in the next check.
    QTest::keyClick(janela->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(janela->focusWidget(), janela->txtDataFim);
    QTest::keyClicks(janela->txtDataFim, u"31032024"_s);
    EXPECT_EQ(janela->txtDataFim->text(), u"31/03/2024"_s);
    EXPECT_EQ(janela->focusWidget(), janela->txtDataFim);
    QTest::keyClick(janela->txtDataFim, Qt::Key_Tab);
    EXPECT_NE(janela->focusWidget(), janela->txtDataFim);
}

// A folder typed or chosen as the path gets the proposed file name inside it, and the save
// dialog starts there with that name.
TEST_P(frmSpedFiscalTeste, PastaNoCaminhoRecebeONomeProposto)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSpedFiscal> janela = abre();
    const QString pasta = banco->arquivo(u"saida"_s);
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString nome = u"SPED Fiscal - LOJA-ANA 05-04-2024 093000.txt"_s;
    janela->txtCaminho->setText(pasta);
    {
        RoteiroDialogos dialogos;
        // Cancelling leaves the folder in the box, so the generation further down has to add the
        // file name by itself.
        dialogos.cancela();
        janela->cmdBuscaCaminho->click();
        ASSERT_EQ(dialogos.pedidos().size(), 1);
        EXPECT_EQ(dialogos.pedidos().first().pastaInicial, QDir(pasta).filePath(nome));
    }
    janela->cboMeses->activated(2);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    const QString arquivo = QDir(pasta).filePath(nome);
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + arquivo});
    EXPECT_EQ(ConfereArquivo(LeiauteSpedFiscal(12), Conteudo(arquivo)), QStringList());
}

TEST_P(frmSpedFiscalTeste, MunicipiosEmOrdemPortuguesa)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE empresas SET codmuniibge = '0' WHERE codigo_empresa = ?", {Empresa});
    std::unique_ptr<frmSpedFiscal> janela = abre();
    QStringList cidades;
    // Starts at 1 to leave out the prompt. The ten characters dropped are the seven-digit code and
    // the three before it, which leaves the name.
    for (int i = 1; i < janela->cboMunicipio->count(); ++i)
        cidades << janela->cboMunicipio->itemText(i).chopped(10);
    // On an empty or tiny list the order check below would prove nothing.
    ASSERT_GT(cidades.size(), 100);
    QStringList ordenadas = cidades;
    // A plain QString comparison goes by code unit and would put "Á" after "Z"; the collator
    // follows the order of the language.
    QCollator portugues{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    // Stable, so that names the collator finds equal keep the order of the list and do not fail
    // the comparison.
    std::stable_sort(ordenadas.begin(), ordenadas.end(), portugues);
    EXPECT_EQ(cidades, ordenadas);
    // "Águas Mornas" among the A's, not after "Zortéa".
    EXPECT_LT(cidades.indexOf(u"Águas Mornas"_s), cidades.indexOf(u"Blumenau"_s));
}

// The tests run once for each engine in MotoresDeTeste(), and the lambda puts the engine's name in
// the test's name, so a failure tells where it came from.
INSTANTIATE_TEST_SUITE_P(Motores, frmSpedFiscalTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace

namespace {

// What would make an invalid file is refused through the window, each with a message naming
// what to fix, and no file is written; once mended, the file is written.
class frmSpedFiscalRecusas : public JanelaSpedTeste<SpedFiscalTeste> {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        preparaJanelas(QDateTime({2024, 4, 5}, {9, 30}), u"LOJA"_s);
        DefineProgramaAtual(Programa::Brevant);
    }
    // Generate clicked: the first message shown, and no file at the path.
    QString recusa(frmSpedFiscal& janela, const QString& destino) const
    {
        // The collector lives for this one click, so a call sees just its own messages; with none,
        // value(0) returns an empty text and the caller's comparison fails.
        RoteiroMensagens mensagens;
        janela.cmdGerar->click();
        EXPECT_FALSE(QFile::exists(destino));
        return mensagens.textos().value(0);
    }
};

// The faults are met in the order in which the window reports them: period, accountant's
// municipality, note dates, then the fields of the records. Each is mended before the next is
// expected, since an earlier refusal would hide a later one. The same window is used throughout,
// so what was typed stays in its boxes.
TEST_P(frmSpedFiscalRecusas, DadosDeArquivoInvalidoSaoRecusadosAntesDoArquivo)
{
    // An entry of 2 chairs at 50,00 and an exit with ICMS to pay, through the note save.
    NotaFiscal entrada = Nota(u"10"_s, {2024, 3, 4});
    Item(entrada, u"P1"_s, 2, 50);
    // Tributo takes hundredths: 1700 is 17,00 on a base of 100,00, whereas Item and grava take 50
    // and 100 as whole amounts.
    Tributo(entrada, u"P1"_s, u"ICMS"_s, 10000, 1700);
    grava(entrada, 100);
    NotaFiscal saida = Saida(Nota(u"11"_s, {2024, 3, 12}));
    Item(saida, u"P1"_s, 1, 300);
    Tributo(saida, u"P1"_s, u"ICMS"_s, 30000, 5100, u"5102"_s);
    grava(saida, 300);
    // The note save refuses an exit dated before the issue.
    NotaFiscal atrasada = Saida(Nota(u"12"_s, {2024, 3, 20}));
    atrasada.cabecalho.dtEntrada = {2024, 3, 18};
    Item(atrasada, u"P2"_s, 1, 80);
    Tributo(atrasada, u"P2"_s, u"ICMS"_s, 8000, 1360, u"5102"_s);
    // The refusal comes back in the result both as a code and as a text, and the two are checked.
    const ResultadoNota r = GravaNota(db(), atrasada);
    EXPECT_EQ(r.recusa, RecusaNota::DataInvalida);
    EXPECT_EQ(r.mensagem, u"A data de entrada/saída da nota (18/03/2024) é anterior à "
                          u"data de emissão (20/03/2024)."_s);
    // ... and such a note stored before this check is refused by the window.
    documento({900, "S", "55", "1", "13", "E1", "C1", {2024, 3, 20}, {2024, 3, 18}, 0, "5102", 80});

    std::unique_ptr<frmSpedFiscal> janela = abre<frmSpedFiscal>(u"frmSpedFiscal"_s);
    const QString destino = banco->arquivo(u"recusa.txt"_s);
    janela->txtCaminho->setText(destino);
    janela->txtDataIni->setText(u"01/01/2024"_s);
    janela->txtDataFim->setText(u"31/03/2024"_s);
    // 01/01 and 31/03 are valid dates in the right order, but they span three months; the final
    // date is the box that gets the focus.
    EXPECT_EQ(recusa(*janela, destino), u"O período deve ficar dentro de um mês."_s);
    EXPECT_EQ(janela->focusWidget(), janela->txtDataFim);
    janela->txtDataIni->setText(u"01/03/2024"_s);

    sql("UPDATE contabilista SET codmuniibge = NULL");
    {
        RoteiroMensagens mensagens;
        EXPECT_EQ(recusa(*janela, destino), u"Complete o município do contabilista."_s);
    }
    // Put back so that the check of the note dates is reached.
    sql("UPDATE contabilista SET codmuniibge = 4205407");

    EXPECT_EQ(recusa(*janela, destino),
              u"A data de entrada/saída destas notas é anterior à emissão; corrija-as antes de "
              u"gerar o arquivo:\n55/1/13 (emissão 20/03/2024, entrada/saída 18/03/2024)"_s);
    // Equal dates are enough, as the rule is that the entry or exit does not come before the
    // issue.
    sql("UPDATE CLFNotasFiscais SET DtEntrada = DtEmissao WHERE CdDoc = 900");

    // A description stored before the register kept it within its width, written past the
    // writers' door.
    {
        QSqlQuery antiga(db());
        ASSERT_TRUE(
            antiga.prepare(u"UPDATE CInProduto SET DsProduto = ? WHERE CdProduto = 'P1'"_s));
        // 343 characters against the 255 the record accepts. The block ends the query before the
        // window reads the database again.
        antiga.addBindValue(QString(343, u'C'));
        ASSERT_TRUE(antiga.exec());
    }
    // This refusal gathers several faults in one message, a line for each under a headline, so the
    // lines are looked up one by one and their order is left unchecked.
    const QStringList falhas = recusa(*janela, destino).split(u'\n');
    EXPECT_EQ(falhas.value(0), u"O arquivo não foi gerado. Corrija os dados abaixo:"_s);
    EXPECT_TRUE(falhas.contains(
        u"Registro 0200, DESCR_ITEM \"P1\": a descrição do produto tem 343 caracteres, o arquivo "
        u"aceita até 255: encurte-a no cadastro do produto"_s))
        << falhas.join(u'\n').toStdString();
    // ICMS to pay without its due date and revenue code names the window's boxes; the first
    // takes the focus.
    EXPECT_TRUE(
        falhas.contains(u"\"Data de recolhimento\" (registro E116, DT_VCTO): obrigatório"_s))
        << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(
        falhas.contains(u"\"Código Receita SEFAZ\" (registro E116, COD_REC): obrigatório"_s))
        << falhas.join(u'\n').toStdString();
    EXPECT_EQ(janela->focusWidget(), janela->txtDtaRecolhimento);

    // The date alone: the revenue code the layout requires is still asked for, in its box.
    sql("UPDATE CInProduto SET DsProduto = 'CADEIRA' WHERE CdProduto = 'P1'");
    janela->txtDtaRecolhimento->setText(u"10/04/2024"_s);
    // The whole text is compared here, so any other fault left over would show: one line and a
    // total of 1.
    EXPECT_EQ(recusa(*janela, destino),
              u"O arquivo não foi gerado. Corrija os dados abaixo:\n\"Código Receita SEFAZ\" "
              "(registro E116, COD_REC): obrigatório\nTotal: 1 problema."_s);
    EXPECT_EQ(janela->focusWidget(), janela->txtCodReceitaSEFAZ);

    janela->txtCodReceitaSEFAZ->setText(u"1490"_s);
    RoteiroMensagens gerado;
    janela->cmdGerar->click();
    // The note 13 stored without items is left out of the file, and the message names it.
    ASSERT_EQ(
        gerado.textos(),
        QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino +
                    u"\n\nO documento 55/1/13 de 20/03/2024 não tem itens e ficou fora do "
                    u"arquivo; complete-o no lançamento de notas fiscais (ou exclua-o) e gere "
                    u"o arquivo de novo."_s});
    const QByteArray conteudo = Conteudo(destino);
    EXPECT_EQ(ConfereArquivo(LeiauteSpedFiscal(12), conteudo), QStringList());
    EXPECT_TRUE(conteudo.contains("|0100|CONTADOR|"));
    EXPECT_TRUE(conteudo.contains("|4205407|\r\n|0150|")) << "0100 ends with COD_MUN";
    // Each C100's DT_E_S is not before its DT_DOC.
    for (const QByteArray& linha : conteudo.split('\n'))
        if (linha.startsWith("|C100|")) {
            // The line begins with '|', so the split puts an empty piece at 0 and "C100" at 1;
            // pieces 10 and 11 are then DT_DOC and DT_E_S.
            const QList<QByteArray> f = linha.split('|');
            const QDate doc = QDate::fromString(QString::fromLatin1(f.value(10)), u"ddMMyyyy"_s);
            const QDate es = QDate::fromString(QString::fromLatin1(f.value(11)), u"ddMMyyyy"_s);
            // An absent DT_E_S parses to an invalid QDate, which sorts before the valid ones, so
            // it fails here as well.
            EXPECT_TRUE(doc.isValid() && es >= doc) << linha.toStdString();
        }
    // E116: the exit's 51,00 less the entry's 17,00, due on the typed date.
    EXPECT_TRUE(conteudo.contains("|E116|000|34|10042024|1490|")) << conteudo.toStdString();
}

// An instantiation belongs to one fixture, so this suite needs its own to run on the same engines
// as the one above.
INSTANTIATE_TEST_SUITE_P(Motores, frmSpedFiscalRecusas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
