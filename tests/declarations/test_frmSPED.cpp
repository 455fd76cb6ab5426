/*
 * Drives frmSPED and frmNCONT the way a user does, filling boxes and clicking buttons, and then
 * compares messages, database rows and the bytes written. The fixture lays a fixed clock and
 * company name over the data of EcdTeste. Message collectors, dialog scripts and modal handlers
 * must exist before the step that needs them, since the windows run their checks inside the
 * opening or the click. The current program and the registered windows are shared state: the
 * frmSPED tests set the program before opening, and one test restores the registrations.
 */
#include "ApoioEcd.h"
#include "ApoioJanelasSped.h"
#include "company/comum/JanelasEmpresa.h"
#include "company/editores/frmEdResponsavel.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/sped/contabil/GeraNcont.h"
#include "declarations/sped/contabil/LeiauteEcd.h"
#include "declarations/sped/contabil/frmNCONT.h"
#include "declarations/sped/contabil/frmSPED.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

class frmSPEDTeste : public JanelaSpedTeste<EcdTeste> {
protected:
    void SetUp() override
    {
        EcdTeste::SetUp();
        // The fixed moment decides two values checked below: 2024 is the previous year preset in
        // the dates, and 10/04/2025 09:07:02 becomes "10-04-2025 090702" in the proposed file
        // name. The slash in the company name must come out as a hyphen there.
        preparaJanelas(QDateTime({2025, 4, 10}, {9, 7, 2}), u"ALFA/BETA LTDA"_s);
    }
    // The qualified call is needed because this abre hides the template of the same name in the
    // base class.
    std::unique_ptr<frmSPED> abre() const { return JanelaSpedTeste::abre<frmSPED>(u"frmSPED"_s); }
};

// Brevant and Orlumo write the closed year through the window: the previous calendar year is
// preset, the save dialog offers the book's name, and the file is the writer's.
TEST_P(frmSPEDTeste, CadaProgramaGeraOAnoEncerradoPelaJanela)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        RoteiroMensagens abertura;
        std::unique_ptr<frmSPED> janela = abre();
        ASSERT_TRUE(janela);
        EXPECT_EQ(abertura.textos(), QStringList());
        EXPECT_EQ(janela->txtDataIni->text(), u"01/01/2024"_s);
        EXPECT_EQ(janela->txtDataFim->text(), u"31/12/2024"_s);
        EXPECT_FALSE(janela->txtNrReciboECF->isVisible());
        // Index 1 shows the receipt number box; the index returns to 0 before generating, so the
        // file compared is the one for the first choice.
        janela->cboFinalidadeArquivo->setCurrentIndex(1);
        EXPECT_TRUE(janela->txtNrReciboECF->isVisible());
        janela->cboFinalidadeArquivo->setCurrentIndex(0);
        janela->txtNumeroLivroOrdem->setText(u"12"_s);
        const QString destino = banco->arquivo(u"ecd.txt"_s);
        ASSERT_NO_FATAL_FAILURE(escolheDestino(
            *janela, destino, u"SPED Contábil - ALFA-BETA LTDA 12 10-04-2025 090702.txt"_s));
        RoteiroMensagens gerado;
        janela->cmdGerar->click();
        EXPECT_EQ(gerado.textos(),
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        // Both programs are held to the same expected file, so a difference between them shows up
        // here.
        ConfereComEsperado(LeiauteEcd(), Conteudo(destino), u"ecd_2024.txt"_s);
        EXPECT_FALSE(janela->isVisible());
    }
}

// One window goes through the refusals: bad dates and a blank path leave it open for correction,
// whereas the year not closed, tried last, closes it.
TEST_P(frmSPEDTeste, RecusaCaminhoDatasEAnoNaoEncerrado)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSPED> janela = abre();
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* caminho;
        const char* mensagem;
        QLineEdit* frmSPED::*foco;
    };
    // Each case has one thing wrong: no path, then 31/02, a day that does not exist, then two
    // valid dates in order but in the years 2023 and 2024. The path "x" just has to be non-empty.
    // A null foco is for the path refusal, which expects no box.
    for (const Caso& c :
         {Caso{"01/01/2024", "31/12/2024", "", "Escolha um caminho para salvar o arquivo", nullptr},
          Caso{"31/02/2024", "31/12/2024", "x", "Coloque uma data válida em \"Data Inicial\".",
               &frmSPED::txtDataIni},
          Caso{"01/07/2023", "30/06/2024", "x",
               "Coloque em \"Data final\" uma data do mesmo ano da data inicial, igual ou "
               "posterior a ela.",
               &frmSPED::txtDataFim}}) {
        janela->txtDataIni->setText(QString::fromUtf8(c.inicio));
        janela->txtDataFim->setText(QString::fromUtf8(c.fim));
        janela->txtCaminho->setText(QString::fromUtf8(c.caminho));
        confereRecusa(*janela, QString::fromUtf8(c.mensagem),
                      c.foco ? janela.get()->*c.foco : nullptr);
        EXPECT_TRUE(janela->isVisible());
    }
    // J930 signs with the accountant's name: a blank one is completed first.
    sql("UPDATE contabilista SET nome = ' '");
    janela->txtDataIni->setText(u"01/01/2024"_s);
    janela->txtDataFim->setText(u"31/12/2024"_s);
    janela->txtCaminho->setText(banco->arquivo(u"sem_nome.txt"_s));
    {
        RoteiroMensagens mensagens;
        // The accountant's window opens where an earlier test registered the program's windows.
        if (JanelaRegistrada(u"frmContabilista"_s))
            QuandoModal([](QWidget* w) { EXPECT_EQ(w->objectName(), u"frmContabilista"_s); });
        janela->cmdGerar->click();
        // value(0) gives an empty string when no message came, so a missing message fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(mensagens.textos().value(0), u"Complete os dados do contabilista."_s);
        EXPECT_FALSE(QFile::exists(banco->arquivo(u"sem_nome.txt"_s)));
    }
    sql("UPDATE contabilista SET nome = 'CONTADOR'");
    // With the name restored, the closings are replaced by one for 2024 with the flags true and
    // false, which the window does not take as a closed year.
    sql("DELETE FROM encerramentos");
    encerra(2024, true, false);
    janela->txtDataIni->setText(u"01/01/2024"_s);
    janela->txtDataFim->setText(u"31/12/2024"_s);
    janela->txtCaminho->setText(banco->arquivo(u"nao.txt"_s));
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"O período informado não está encerrado.\rA ECD só pode ser "
                          u"gerada após o encerramento do exercício."_s});
    EXPECT_EQ(mensagens.mostradas().value(0).titulo, u"Lucro Presumido"_s);
    EXPECT_EQ(mensagens.mostradas().value(0).icone, IconeMensagem::Exclamacao);
    EXPECT_FALSE(QFile::exists(banco->arquivo(u"nao.txt"_s)));
    EXPECT_FALSE(janela->isVisible());
}

// The opening checks: a company without municipality chooses one, stored at once; an account
// without a link keeps the window from opening.
TEST_P(frmSPEDTeste, MunicipioEContasSemReferenciaNaAbertura)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE empresas SET codmuniibge = '0' WHERE codigo_empresa = ?", {Empresa});
    {
        std::unique_ptr<frmSPED> janela = abre();
        ASSERT_TRUE(janela->cboMunicipio->isVisible());
        ASSERT_GT(janela->cboMunicipio->count(), 1);
        janela->cboMunicipio->setCurrentIndex(0);
        // Changing the index from code does not emit activated, which Qt keeps for a user's
        // choice, so the test emits it by hand.
        janela->cboMunicipio->activated(0);
        // The item's text ends with the seven digits of the code, and that is what the company's
        // row must hold.
        EXPECT_EQ(valor("SELECT codmuniibge FROM empresas WHERE codigo_empresa = ?", {Empresa})
                      .toString(),
                  janela->cboMunicipio->itemText(0).right(7));
    }
    sql("DELETE FROM RefPlanos WHERE CodPlanoLPSS = ?", {Vendas});
    RoteiroMensagens mensagens({RespostaMensagem::Nao});
    std::unique_ptr<frmSPED> janela = abre();
    // Runs what the opening left in the event queue before the messages are counted and the
    // visibility is read.
    QApplication::processEvents();
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().contains(u"3.1.1.1.1 - VENDAS A VISTA\n"_s));
    EXPECT_EQ(mensagens.mostradas().first().titulo, u"Referência"_s);
    EXPECT_FALSE(janela->isVisible());
}

// The reduced file to the path chosen: the period of the first quarter of the previous year,
// the ordinary chart, the accounts' balances of the period, the entries with "N" for those
// without a fiscal document.
// A company without a legal responsible: the opening message asks for a save, and the
// representative's window where it is made opens; saving it there with "Sim" gives the ECD its
// signatory.
TEST_P(frmSPEDTeste, SemResponsavelLegalAbreOCadastroDoRepresentante)
{
    // The company's windows stay registered for this test alone: later tests would find their
    // modal windows (the accountant's) open.
    RegistraJanelasEmpresa();
    // The guard also runs when a failed ASSERT returns early. The registrations are cleared first,
    // and then those of the declarations are put back.
    const auto esquece = qScopeGuard([] {
        EsqueceJanelasRegistradas();
        RegistraJanelasDeclaracoes();
    });
    DefineProgramaAtual(Programa::Orlumo);
    sql("UPDATE representante SET RespLegal = 0, cpf = '52998224725', ddd1 = '48', "
        "telefone1 = '99998888', email = 'ana@empresa.com.br'");
    QString aberta;
    // Set before abre, since the modal window appears during the opening. The ASSERT inside leaves
    // just the lambda, so aberta is filled before it and checked again outside.
    QuandoModal([&aberta](QWidget* w) {
        aberta = w->objectName();
        auto* responsavel = qobject_cast<frmEdResponsavel*>(w);
        ASSERT_TRUE(responsavel);
        EXPECT_TRUE(responsavel->optResponsavelNao->isChecked());
        responsavel->optResponsavelSim->click();
        responsavel->cmdSalvar->click();
    });
    RoteiroMensagens mensagens;
    std::unique_ptr<frmSPED> janela = abre();
    ASSERT_TRUE(janela);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().first().endsWith(u"clique em Salvar"_s));
    EXPECT_EQ(aberta, u"frmEdResponsavel"_s);
    EXPECT_EQ(
        valor("SELECT RespLegal FROM representante WHERE codigo_empresa = ?", {Empresa}).toInt(),
        1);
}

TEST_P(frmSPEDTeste, NcontEscreveOPeriodoNoCaminhoEscolhido)
{
    lancaLP({2024, 3, 31}, Caixa, Vendas, 10, "NOTA");
    // The entry given a cfop comes out with "F" below, where the one of 29/02 has "N". Its date,
    // the last day of the quarter, also shows that the end of the period is included.
    sql("UPDATE lancamentos SET cfop = '5102' WHERE lancamento = ?", {QDate(2024, 3, 31)});
    std::unique_ptr<frmNCONT> janela = JanelaSpedTeste::abre<frmNCONT>(u"frmNCONT"_s);
    ASSERT_TRUE(janela);
    janela->cboPeriodo->addItems({u"Ano"_s, u"1º trimestre"_s});
    janela->cboPeriodo->activated(1);
    EXPECT_EQ(janela->txtDataIni->text(), u"01/01/2024"_s);
    EXPECT_EQ(janela->txtDataFim->text(), u"31/03/2024"_s);
    const QString destino = banco->arquivo(u"ncont.txt"_s);
    RoteiroDialogos dialogos;
    // The answer is scripted first because here the click on cmdGerar itself asks for the path.
    dialogos.responde(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
    // Splitting at '\n' leaves the '\r' at the end of the lines, hence the "\r" in the texts
    // compared.
    const QList<QByteArray> linhas = Conteudo(destino).split('\n');
    EXPECT_TRUE(linhas.value(0).startsWith("|0000|01012024|31032024|"));
    EXPECT_TRUE(linhas.contains("|I050|10042025|04|A|31111|30||VENDAS A VISTA|\r"));
    EXPECT_TRUE(linhas.contains("|I150|01012024|31032024|\r"));
    EXPECT_TRUE(linhas.contains("|I200|3|29022024|200,50|N|\r"));
    EXPECT_TRUE(linhas.contains("|I200|7|31032024|10,00|F|\r"));
    // Gathered in file order, which the comparison checks too. In the cash line, 300,00 D plus
    // 2510,00 less 200,50 gives 2609,50 D.
    QList<QByteArray> saldos;
    for (const QByteArray& l : linhas)
        if (l.startsWith("|I155|"))
            saldos << l;
    // Cash opens with the capital of 2023; the quarter's entries move cash, sales and costs.
    EXPECT_EQ(saldos, (QList<QByteArray>{"|I155|5||300,00|D|2510,00|200,50|2609,50|D|\r",
                                         "|I155|70||300,00|C|0,00|0,00|300,00|C|\r",
                                         "|I155|30||0,00|D|0,00|1510,00|1510,00|C|\r",
                                         "|I155|40||0,00|D|200,50|0,00|200,50|D|\r"}));
    EXPECT_EQ(ConfereArquivo(LeiauteNcont(), Conteudo(destino)), QStringList());
}

// TEST_P bodies do not run until they are instantiated, so a new fixture needs a line like this
// one.
INSTANCIA_MOTORES(frmSPEDTeste);

} // namespace
