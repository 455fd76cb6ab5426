/*
 * Drives the declaration windows as a user would: each test creates a window by name through
 * CriaJanela, fills its fields, clicks, and then checks the messages, the path requests, the
 * written bytes and the database. The fixture fixes the current program and the clock, on which
 * the default year and the suggested file name depend, and undoes both afterwards. Answers to
 * dialogs are prepared before the click that opens them, because a modal window holds the click
 * until it closes. The whole set runs once for each database engine that MotoresDeTeste returns.
 */
#include "ApoioDeclaracoes.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/anuais/frmArquivosMagneticosDados.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/sintegra/LeiauteSintegra.h"
#include "declarations/sintegra/frmSintegra.h"
#include "invoices/janelas/JanelasNotas.h"
#include "invoices/janelas/frmInscEstadual.h"
#include "tests/apoio/JanelaModal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Adds to the declarations' database fixture the window registry and two pieces of global state,
// the current program and the clock, which would leak into later tests if they were not put back.
class JanelasDeclaracoesTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        RegistraJanelasDeclaracoes();
        RegistraJanelasNotas();
        // Read before the next line replaces it, since TearDown restores this value.
        programaAnterior_ = ProgramaAtual();
        DefineProgramaAtual(Programa::Tervano);
        // 5 April 2024 at 09:30 makes March the past month of the current year; the suggested name
        // ends in 05-04-2024093000 because of it.
        DefineRelogioDeclaracoes([] { return QDateTime({2024, 4, 5}, {9, 30}); });
    }
    void TearDown() override
    {
        // An empty function takes the fixed time away, so that later tests do not run in 2024.
        DefineRelogioDeclaracoes({});
        DefineProgramaAtual(programaAnterior_);
        DeclaracoesTeste::TearDown();
    }

private:
    Programa programaAnterior_ = Programa::Tervano;
};

TEST_P(JanelasDeclaracoesTeste, SintegraDoMesPelaJanelaConfirmaAInscricaoEGravaOArquivo)
{
    // The amounts agree with each other: 3 units at 100 make the 300 of the note and of the tax
    // base, and 12 % of 300 is the 36 of ICMS.
    documento({1, "E", "55", "1", "4521", "F1", "E1", {2024, 3, 1}, {2024, 3, 1}, 1, "1102", 300});
    item(1, "P1", 3, 100);
    tributo({1, "P1", "ICMS", "1", 300, 12, 36, "000", "1102"});
    // AbreTela set to 'Sim' makes the window ask for the state registration before it writes. The
    // street type is looked up by its name, so the test does not depend on the code the table gave
    // it.
    sql("UPDATE empresas SET AbreTela = 'Sim', logradouro = 'BRASIL', tipologradouro = (SELECT "
        "codigo FROM logradouros WHERE tipo = 'Avenida') WHERE codigo_empresa = ?",
        {Empresa});
    std::unique_ptr<frmSintegra> janela(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
    ASSERT_TRUE(janela);
    janela->show();
    // Setting the code is enough to bring the name; no search or key press is needed.
    janela->txtEstabelecimento->setText(u"E1"_s);
    EXPECT_EQ(janela->txtEstabelecimentoNome->text(), u"PESSOA E1"_s);
    // The signal is emitted directly because setCurrentIndex does not emit activated. Months count
    // from zero, so 2 is March, and the two dates take its first and last day.
    janela->cboMeses->activated(2);
    EXPECT_EQ(janela->txtDataIni->text(), u"01/03/2024"_s);
    EXPECT_EQ(janela->txtDataFim->text(), u"31/03/2024"_s);

    const QString destino = banco->arquivo(u"Sintegra.txt"_s);
    RoteiroDialogos dialogos;
    dialogos.responde(destino);
    RoteiroMensagens mensagens;
    // Must be set before the click: the confirmation runs inside it, and without this handler
    // nobody would close that window.
    QuandoModal([](QWidget* w) {
        auto* confirmacao = qobject_cast<frmInscEstadual*>(w);
        ASSERT_TRUE(confirmacao);
        confirmacao->cmdConfirmar->click();
    });
    janela->cmdGerarArquivo->click();

    ASSERT_EQ(dialogos.pedidos().size(), 1);
    // The suggested name carries the company's name without its spaces, then the date and time of
    // the fixed clock.
    EXPECT_TRUE(dialogos.pedidos().first().pastaInicial.endsWith(
        u"Sintegra-COMÉRCIOÇA–LTDA05-04-2024093000.txt"_s));
    // The order matters: the confirmation reports first, and only then is the file written and
    // announced.
    EXPECT_EQ(mensagens.textos(),
              (QStringList{u"Sucesso na confirmação."_s,
                           u"Registros Gerados. Esse arquivo está localizado em: "_s +
                               QDir::toNativeSeparators(destino)}));
    // Confirming the registration turns the question off in the company's row.
    EXPECT_EQ(valor("SELECT AbreTela FROM empresas WHERE codigo_empresa = ?", {Empresa}).toString(),
              u"Não"_s);
    const QByteArray conteudo = Conteudo(destino);
    EXPECT_EQ(ConfereArquivo(LeiauteSintegra(), conteudo), QStringList());
    // The note as record 50: the supplier's CNPJ, the registration ISENTO padded to 14, the date
    // with the year first, the state, 55, series 1, number 004521, CFOP 1102, T, and 300,00 as
    // 30000 cents in 13 digits.
    EXPECT_TRUE(conteudo.contains("5011222333000144ISENTO        20240301PR551  0045211102T"
                                  "0000000030000"));
    // Record 11: the company's street with its type.
    EXPECT_TRUE(conteudo.contains("\r\n11AVENIDA BRASIL                    00000"));
    // A successful run closes the window without deleting it; the test still owns it through the
    // unique_ptr.
    EXPECT_FALSE(janela->isVisible());
}

// February after a closing "without stock": the file is written and the final message tells
// that the year's single value was left out of record 74.
TEST_P(JanelasDeclaracoesTeste, SintegraDeFevereiroAvisaDoInventarioSemProduto)
{
    // The row has no product and a value of zero, yet the notice still appears: it depends on the
    // row being there, not on its amount.
    sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, valor) "
        "VALUES (?, 2023, TRUE, 'Valor final do estoque', '-', 1, 0)",
        {Empresa});
    std::unique_ptr<frmSintegra> janela(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
    ASSERT_TRUE(janela);
    janela->show();
    janela->txtEstabelecimento->setText(u"E1"_s);
    // Index 1 is February 2024, the month that declares the inventory closed in 2023.
    janela->cboMeses->activated(1);
    const QString destino = banco->arquivo(u"Sintegra.txt"_s);
    RoteiroDialogos dialogos;
    dialogos.responde(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerarArquivo->click();
    // The notice comes in the same message as the success, after a blank line, so the user sees a
    // single box.
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Registros Gerados. Esse arquivo está localizado em: "_s +
                          QDir::toNativeSeparators(destino) +
                          u"\n\nO inventário de 2023 tem um valor único, sem produto (R$ 0,00), "
                          u"que o registro 74 não declara: o arquivo foi gerado sem ele. Para "
                          u"declarar o estoque, lance o inventário por produto."_s});
    EXPECT_EQ(ConfereArquivo(LeiauteSintegra(), Conteudo(destino)), QStringList());
    EXPECT_FALSE(janela->isVisible());
}

// The establishment lookup lists the company's establishments by code; the one chosen fills the
// code and the name, and a cancelled lookup empties both.
TEST_P(JanelasDeclaracoesTeste, SintegraListaOsEstabelecimentosPeloCodigo)
{
    // ALFA FILIAL comes before PESSOA E1 by name but after it by code, so the order E1, E2 proves
    // that the list is sorted by code.
    sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, NUso) "
        "VALUES ('E2', 'ALFA FILIAL', 'ESTA', ?, 0)",
        {Empresa});
    // E9 belongs to another company and must stay out of the list.
    pessoa("E9", "ESTA", "99888777000166", "0", "SC", Empresa + 1);
    std::unique_ptr<frmSintegra> janela(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
    ASSERT_TRUE(janela);
    janela->show();
    QStringList lista;
    // The rows are copied out while the lookup is open and compared after the click returns, when
    // the lookup has closed.
    QuandoModal([&lista](QWidget* w) {
        auto* busca = qobject_cast<frmBuscaGenerica*>(w);
        ASSERT_TRUE(busca);
        for (int i = 0; i < busca->lvwBusca->topLevelItemCount(); ++i)
            lista << busca->lvwBusca->topLevelItem(i)->text(0) + u'|' +
                         busca->lvwBusca->topLevelItem(i)->text(1);
        // Index 1 is E2, not the row that was already in the window, so the fields must really
        // change.
        busca->lvwBusca->setCurrentItem(busca->lvwBusca->topLevelItem(1));
        busca->Command1->click();
    });
    janela->cmdBuscaEstabelecimento->click();
    EXPECT_EQ(lista, (QStringList{u"E1|PESSOA E1"_s, u"E2|ALFA FILIAL"_s}));
    EXPECT_EQ(janela->txtEstabelecimento->text(), u"E2"_s);
    EXPECT_EQ(janela->txtEstabelecimentoNome->text(), u"ALFA FILIAL"_s);
    // Closing without a choice is the cancelled lookup; E2 is in the fields at this point, so the
    // empty texts show that they were cleared.
    QuandoModal([](QWidget* w) { w->close(); });
    janela->cmdBuscaEstabelecimento->click();
    EXPECT_TRUE(janela->txtEstabelecimento->text().isEmpty());
    EXPECT_TRUE(janela->txtEstabelecimentoNome->text().isEmpty());
}

TEST_P(JanelasDeclaracoesTeste, SintegraSemDataOuComPeriodoInvertidoPedeAData)
{
    std::unique_ptr<frmSintegra> janela(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
    janela->show();
    janela->txtEstabelecimento->setText(u"E1"_s);
    // Three ways to have no usable period: no dates, an end before the start, and 31 February,
    // which does not exist. All of them end in the same message, and the one window serves the
    // three rounds because a refusal leaves it open.
    for (const auto& [inicio, fim] :
         {std::pair{u""_s, u""_s}, std::pair{u"31/03/2024"_s, u"01/03/2024"_s},
          std::pair{u"31/02/2024"_s, u"31/03/2024"_s}}) {
        janela->txtDataIni->setText(inicio);
        janela->txtDataFim->setText(fim);
        // Created anew in each round, so the lists checked below hold only what this click caused.
        RoteiroDialogos dialogos;
        RoteiroMensagens mensagens;
        janela->cmdGerarArquivo->click();
        EXPECT_EQ(mensagens.textos(), QStringList{u"Escolha uma data"_s});
        EXPECT_EQ(mensagens.mostradas().value(0).titulo, u"Data"_s);
        EXPECT_TRUE(dialogos.pedidos().isEmpty());
    }
    EXPECT_TRUE(janela->isVisible());
}

// A period of two months is refused before the path is asked, as the writer refuses it.
TEST_P(JanelasDeclaracoesTeste, SintegraDeDoisMesesRecusadoAntesDoCaminho)
{
    std::unique_ptr<frmSintegra> janela(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
    ASSERT_TRUE(janela);
    janela->show();
    janela->txtEstabelecimento->setText(u"E1"_s);
    janela->txtDataIni->setText(u"01/03/2024"_s);
    janela->txtDataFim->setText(u"30/04/2024"_s);
    RoteiroDialogos dialogos;
    RoteiroMensagens mensagens;
    janela->cmdGerarArquivo->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"O período deve ficar dentro de um mês."_s});
    EXPECT_TRUE(dialogos.pedidos().isEmpty());
    // focusWidget tells which child would receive the keys even if the window itself is not
    // active, so the check does not depend on the desktop.
    EXPECT_EQ(janela->focusWidget(), janela->txtDataFim);
    EXPECT_TRUE(janela->isVisible());
}

TEST_P(JanelasDeclaracoesTeste, LivroAnualPassaOAnoEONumeroEGeraOInventarioSemFechar)
{
    sql("UPDATE empresas SET inscricaoEst = '1234567890' WHERE codigo_empresa = ?", {Empresa});
    // 2 units at 10 make the 20 that the file shows as 20;00, the whole part and the cents in
    // separate fields.
    inventario(2023, "P1", 2, 10);
    std::unique_ptr<frmArquivosMagneticosDados> janela(
        qobject_cast<frmArquivosMagneticosDados*>(CriaJanela(u"frmArquivosMagneticosDados"_s)));
    ASSERT_TRUE(janela);
    // The label tells the window which book to write, and the same INV comes out in the file.
    janela->lblTipoArquivo->setText(u"INV"_s);
    janela->show();
    EXPECT_EQ(janela->txtAno->text(), u"2024"_s);
    // The book number starts at 1 and cannot go lower, so its minus button is disabled until the
    // number rises.
    EXPECT_FALSE(janela->cmdMenosUm->isEnabled());
    janela->cmdAnoMenosUm->click();
    EXPECT_EQ(janela->txtAno->text(), u"2023"_s);
    // One step back from the clock's year is the limit: at 2023 the button turns itself off.
    EXPECT_FALSE(janela->cmdAnoMenosUm->isEnabled());
    janela->cmdMaisUm->click();
    EXPECT_TRUE(janela->cmdMenosUm->isEnabled());
    // The number was 2 after the plus button; clearing the field brings back 1 instead of leaving
    // it empty, and 1 is what the file carries.
    janela->txtNLivro->clear();
    EXPECT_EQ(janela->txtNLivro->text(), u"1"_s);

    const QString destino = banco->arquivo(u"Inventario.txt"_s);
    RoteiroDialogos dialogos;
    dialogos.responde(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Arquivo gerado com sucesso!"_s});
    // Unlike the Sintegra name, this one keeps the spaces of the company's name and has no date.
    EXPECT_TRUE(dialogos.pedidos().value(0).pastaInicial.endsWith(
        u"InventárioSN - COMÉRCIO ÇA – LTDA.txt"_s));
    EXPECT_EQ(Conteudo(destino),
              ";1234567890;1;INV;01012023;31122023;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;"
              ";;;;;;31122023;20;00;;;;;;;\r\n");
    // This window stays open after a success, unlike the Sintegra one.
    EXPECT_TRUE(janela->isVisible());
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and needs them to be
// unique, so NomeMotor must give a different plain name to each engine.
INSTANTIATE_TEST_SUITE_P(Motores, JanelasDeclaracoesTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
