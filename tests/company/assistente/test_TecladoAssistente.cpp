#include "AssistenteTeste.h"
#include "tests/apoio/Teclado.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <tuple>

using namespace teclado;

namespace {

// Page 1 of the new-company wizard typed by keys only, in Tervano and in Brevant, on each
// engine: Enter looks the codes up and moves on, an unknown legal nature is refused.
class TecladoAssistente : public AssistenteTeste,
                          public ::testing::WithParamInterface<std::tuple<Programa, Motor>> {
protected:
    TecladoAssistente() : AssistenteTeste(std::get<1>(GetParam()), std::get<0>(GetParam())) {}
    bool tervano() const { return std::get<0>(GetParam()) == Programa::Tervano; }
    void abre()
    {
        AssistenteTeste::abre(tervano() ? QStringLiteral("AbreAssistenteNovaEmpresaTervano")
                                        : QStringLiteral("AbreAssistenteNovaEmpresa"));
        assistente->activateWindow();
        Assenta();
    }
    QString texto(const char* nome) { return campo(1, nome)->text(); }
    // A box longer than it shows, its caret at the start: its first character shows.
    void mostraOInicio(const char* nome)
    {
        QLineEdit* caixa = campo(1, nome);
        EXPECT_GT(caixa->fontMetrics().horizontalAdvance(caixa->text()), caixa->width()) << nome;
        EXPECT_EQ(caixa->cursorPosition(), 0) << nome;
    }
};

TEST_P(TecladoAssistente, NaturezaJuridicaECNAEDigitadosComEnter)
{
    abre();
    ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CodNatJur"));

    // An unknown legal nature: the message, and the focus stays in the code.
    Digita(QStringLiteral("9999"));
    EXPECT_EQ(texto("txtEmpresa_CodNatJur"), QStringLiteral("999-9"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(vistas(), QStringLiteral("O código da natureza jurídica informado não é válido."));
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CodNatJur"));
    EXPECT_EQ(texto("txtEmpresa_NatJurExtV"), QString());

    // A known one: its description, which only shows, and the two Tabs pass over it to the
    // CNAE; leaving the code wrote the description again, without the blank of the Enter
    // lookup.
    for (int i = 0; i < 6; ++i)
        Tecla(Qt::Key_Backspace);
    Digita(QStringLiteral("2062"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
    EXPECT_EQ(texto("txtEmpresa_NatJurExtV"), QStringLiteral("Sociedade Empresária Limitada"));
    EXPECT_TRUE(campo(1, "txtEmpresa_NatJurExtV")->isReadOnly());
    EXPECT_EQ(campo(1, "txtEmpresa_NatJurExtV")->focusPolicy(), Qt::NoFocus);

    // The CNAE: its description, and the focus on the next field in every program, so the
    // next typed text does not overwrite the description.
    Digita(QStringLiteral("4711302"));
    EXPECT_EQ(texto("txtEmpresa_CNAE"), QStringLiteral("4711-3/02"));
    Tecla(Qt::Key_Return);
    const QString denominacao = QStringLiteral("Comércio varejista de mercadorias em geral, com "
                                               "predominância de produtos alimentícios - "
                                               "supermercados");
    EXPECT_EQ(texto("txtEmpresa_CNAEExtV"), denominacao);
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_Contrato"));
    mostraOInicio("txtEmpresa_CNAEExtV");
    Digita(QStringLiteral("CONTRATO"));
    EXPECT_EQ(texto("txtEmpresa_CNAEExtV"), denominacao);
    EXPECT_EQ(vistas(), QStringLiteral("O código da natureza jurídica informado não é válido."));
}

// The legal-nature picker opened by Down in the code, by keys: Enter on a section is refused and
// the picker stays; Shift+Enter on a legal nature takes it, as Enter and "&Selecionar" do.
TEST_P(TecladoAssistente, NaturezaJuridicaEscolhidaNaArvorePorTeclas)
{
    abre();
    QString titulo;
    bool ficouAberto = false;
    NoModal([&](QWidget* seletor) {
        titulo = seletor->windowTitle();
        Tecla(Qt::Key_Return);
        ficouAberto = seletor->isVisible();
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Return, Qt::ShiftModifier);
    });
    Tecla(Qt::Key_Down);
    EXPECT_EQ(titulo, tervano() ? QStringLiteral("Raziviv Nacional - Seleção da natureza jurídica")
                                : QStringLiteral("Varnel - Seleção da natureza jurídica"));
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(vistas(),
              QStringLiteral("Você deve selecionar a natureza jurídica no nível inferior."));
    EXPECT_FALSE(texto("txtEmpresa_CodNatJur").isEmpty());
    EXPECT_FALSE(texto("txtEmpresa_NatJurExtV").isEmpty());
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
}

// The CNAE left with Tab shows its description as Enter does, and an unknown code leaves none.
TEST_P(TecladoAssistente, CNAEDeixadoComTabMostraADescricao)
{
    abre();
    Digita(QStringLiteral("2062"));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
    Digita(QStringLiteral("4711302"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("txtEmpresa_CNAEExtV"),
              QStringLiteral("Comércio varejista de mercadorias em geral, com predominância de "
                             "produtos alimentícios - supermercados"));
    EXPECT_NE(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
}

// A legal-nature code the table lacks, left with Tab, has its description typed in the box,
// which then takes the focus; the code retyped as a known one brings its description back, shown
// only.
TEST_P(TecladoAssistente, NaturezaJuridicaNovaDigitadaEConhecidaDeVolta)
{
    abre();
    Digita(QStringLiteral("2992"));
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_NatJurExtV"));
    Digita(QStringLiteral("SOCIEDADE NOVA"));
    EXPECT_EQ(texto("txtEmpresa_NatJurExtV"), QStringLiteral("SOCIEDADE NOVA"));

    campo(1, "txtEmpresa_CodNatJur")->setFocus();
    Assenta();
    for (int i = 0; i < 6; ++i)
        Tecla(Qt::Key_Backspace);
    Digita(QStringLiteral("2062"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("txtEmpresa_NatJurExtV"), QStringLiteral("Sociedade Empresária Limitada"));
    EXPECT_NE(NomeFoco(), QStringLiteral("txtEmpresa_NatJurExtV"));
    EXPECT_TRUE(campo(1, "txtEmpresa_NatJurExtV")->isReadOnly());
}

// Choosing the municipality gives its IBGE code, so the page goes on without the lookup.
TEST_P(TecladoAssistente, MunicipioEscolhidoDaOCodigoIBGE)
{
    abre();
    preencheClassificacao();
    if (tervano())
        escolheTexto(1, "cboAnexo", QStringLiteral("Anexo II"));
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
    escolheTexto(2, "cboEmpresa_EstadoLoc", QStringLiteral("SC - Santa Catarina"));
    EXPECT_EQ(campo(2, "txtCodMuniIBGE")->text(), QString());
    escolheTexto(2, "cboMunicipio", QStringLiteral("Blumenau"));
    EXPECT_EQ(campo(2, "txtCodMuniIBGE")->text(), QStringLiteral("4202404"));
    escolhe(2, "cboMunicipio", 0);
    EXPECT_EQ(campo(2, "txtCodMuniIBGE")->text(), QString());

    // Typed without accents, the name finds the city as the list sorts it, and its IBGE code.
    auto* municipio = campo<QComboBox>(2, "cboMunicipio");
    municipio->setFocus();
    Assenta();
    Digita(QStringLiteral("sao joao"));
    EXPECT_TRUE(municipio->currentText().startsWith(QStringLiteral("São João")))
        << municipio->currentText().toStdString();
    EXPECT_FALSE(campo(2, "txtCodMuniIBGE")->text().isEmpty());
}

// The classification and identification pages typed through by keys: the codes by Enter and
// Tab, an activity text with blanks that opens no picker, the credits answered "S" and "N", the
// state registration typed over its starting "0", and in the presumed-profit programs the
// revenue and the yes/no questions answered by the arrows.
TEST_P(TecladoAssistente, PaginasDigitadasComSeNEAInscricaoComoDigitada)
{
    abre();
    Digita(QStringLiteral("2062"));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
    Digita(QStringLiteral("4711302"));
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_Contrato"));
    Digita(QStringLiteral("COMERCIO DE ALIMENTOS"));
    EXPECT_EQ(campo<QPlainTextEdit>(1, "txtEmpresa_Contrato")->toPlainText(),
              QStringLiteral("COMERCIO DE ALIMENTOS"));
    EXPECT_TRUE(texto("txtEmpresa_CNAEExtV").startsWith(QStringLiteral("Comércio varejista")))
        << texto("txtEmpresa_CNAEExtV").toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no picker opened by a blank";
    EXPECT_EQ(vistas(), QString());
    escolhe(1, "cboTipoAtividade", 1);
    if (tervano())
        escolheTexto(1, "cboAnexo", QStringLiteral("Anexo I"));
    TabAte(QStringLiteral("cboCreditoICMS"));
    Digita(QStringLiteral("S"));
    TabAte(QStringLiteral("cboCreditoIPI"));
    Digita(QStringLiteral("n"));
    EXPECT_EQ(campo<QComboBox>(1, "cboCreditoICMS")->currentText(), QStringLiteral("Sim"));
    EXPECT_EQ(campo<QComboBox>(1, "cboCreditoIPI")->currentText(), QStringLiteral("Não"));
    Tecla(Qt::Key_Tab);
    Digita(QStringLiteral("1000000"));
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtCapital"));
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();

    QLineEdit* inscricao = campo(2, "txtIncricaoEstadual");
    ASSERT_EQ(inscricao->text(), QStringLiteral("0"));
    TabAte(QStringLiteral("txtIncricaoEstadual"));
    Digita(QStringLiteral("250745615"));
    EXPECT_EQ(inscricao->text(), QStringLiteral("250745615"));
    // Reached again, a registration typed is not selected: the caret stays where the user puts it.
    TabAte(QStringLiteral("txtIM"));
    TabAte(QStringLiteral("txtIncricaoEstadual"));
    EXPECT_EQ(inscricao->selectedText(), QString());
    if (tervano())
        return;
    TabAte(QStringLiteral("txtRecBrutaAnoAnt"));
    // Its starting zero shows, selected, and the amount typed replaces it.
    EXPECT_EQ(campo(2, "txtRecBrutaAnoAnt")->selectedText(), QStringLiteral("0,00"));
    Digita(QStringLiteral("15000000"));
    EXPECT_EQ(campo(2, "txtRecBrutaAnoAnt")->text(), QStringLiteral("150.000,00"));
    TabAte(QStringLiteral("optIPI_Sim"));
    auto* ipiSim = campo<QRadioButton>(2, "optIPI_Sim");
    auto* ipiNao = campo<QRadioButton>(2, "optIPI_Nao");
    EXPECT_FALSE(ipiSim->isChecked() || ipiNao->isChecked());
    Tecla(Qt::Key_Right);
    EXPECT_TRUE(ipiNao->isChecked());
    EXPECT_EQ(NomeFoco(), QStringLiteral("optIPI_Nao"));
    Tecla(Qt::Key_Left);
    EXPECT_TRUE(ipiSim->isChecked());
    TabAte(QStringLiteral("optICMS_Sim"));
    Tecla(Qt::Key_Up);
    EXPECT_TRUE(campo<QRadioButton>(2, "optICMS_Sim")->isChecked());
}

// The responsible person's extensions take digits only.
TEST_P(TecladoAssistente, RamalSoComDigitos)
{
    abre();
    const int pagina = tervano() ? 5 : 4;
    assistente->mostra(Pagina(pagina));
    Assenta();
    for (const char* nome : {"txtRepresentante_Ramal1", "txtRepresentante_Ramal2"}) {
        QLineEdit* ramal = campo(pagina, nome);
        ramal->setFocus(Qt::TabFocusReason);
        Assenta();
        Digita(QStringLiteral("2a1-b3"));
        EXPECT_EQ(ramal->text(), QStringLiteral("213")) << nome;
    }
}

// A company that needs no CNPJ types any text of up to 20 characters into its establishments'
// CNPJ box; the presumed-profit box still selects its text when clicked, Tervano's does not.
TEST_P(TecladoAssistente, EstabelecimentoSemFinsTomaQualquerCNPJ)
{
    abre();
    escolhe(1, "cboTipoAtividade", 4); // the non-profit activity, last in both lists
    assistente->mostra(Pagina(2));
    QString selecionado, digitado, focoAposClique;
    NoModal([&](QWidget* estabelecimentos) {
        // The window's activation sets up its list and disables its boxes: include only once
        // the window is the active one and that set-up ran, as a click focuses a box of the
        // active window alone.
        QWidget* janela = estabelecimentos->window();
        janela->activateWindow();
        const bool ativa =
            QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; });
        Assenta();
        Filho<QPushButton>(estabelecimentos, QStringLiteral("cmdIncluir"))->click();
        auto* cnpj = Filho<QLineEdit>(estabelecimentos, QStringLiteral("txtCNPJ"));
        cnpj->setText(QStringLiteral("CEI"));
        if (ativa) {
            // Clicked past the text's end, so the caret lands after it whatever the box's width.
            QTest::mouseClick(cnpj, Qt::LeftButton, {},
                              QPoint(cnpj->width() - 4, cnpj->height() / 2));
            Assenta();
            focoAposClique = NomeFoco();
            selecionado = cnpj->selectedText();
            if (cnpj->hasFocus())
                Digita(QStringLiteral("cei 12.345/678-9 abcdef"));
            digitado = cnpj->text();
        }
        // The establishment typed and not saved is dropped when asked.
        mensagens.responde(RespostaMensagem::Nao);
        estabelecimentos->close();
    });
    mensagens.responde(RespostaMensagem::Sim);
    campo<QPushButton>(2, "cmdCadFilial")->click();
    ASSERT_EQ(focoAposClique, QStringLiteral("txtCNPJ"));
    EXPECT_EQ(selecionado, tervano() ? QString() : QStringLiteral("CEI"));
    EXPECT_EQ(digitado, tervano() ? QStringLiteral("CEIcei 12.345/678-9 ")
                                  : QStringLiteral("cei 12.345/678-9 abc"));
}

// The identification page selects the whole text of the boxes it reaches, but not of the state
// registration and the registry number; the IBGE code's only in Tervano.
TEST_P(TecladoAssistente, InscricaoERegistroNaoSelecionamAoEntrar)
{
    abre();
    assistente->mostra(Pagina(2));
    Assenta();
    const std::pair<const char*, bool> casos[] = {{"txtIncricaoEstadual", false},
                                                  {"txtNumeroRegCartorio", false},
                                                  {"txtIM", true},
                                                  {"txtCodMuniIBGE", tervano()}};
    int vistas = 0;
    for (const auto& [nome, seleciona] : casos) {
        QLineEdit* caixa = campo(2, nome);
        if (!caixa->isVisible() || !caixa->isEnabled())
            continue;
        ++vistas;
        caixa->setText(QStringLiteral("123"));
        campo(2, "txtEmpresa_NomeEmpresa")->setFocus(Qt::TabFocusReason);
        Assenta();
        caixa->setFocus(Qt::TabFocusReason);
        Assenta();
        EXPECT_EQ(caixa->selectedText(), seleciona ? QStringLiteral("123") : QString()) << nome;
    }
    EXPECT_GE(vistas, 2);
}

// Establishments stored under a CNPJ that no company holds lock the identification page's CNPJ
// box when it is reached; another CNPJ leaves it open.
TEST_P(TecladoAssistente, CNPJComEstabelecimentosSemEmpresaTravaAoEntrar)
{
    ExecutaSQL(db(), QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_filial, estado, "
                                    "tipo) VALUES ('11222333000181', '', 'SC', 'M')"));
    abre();
    assistente->mostra(Pagina(2));
    Assenta();
    auto* cnpj = campo(2, "txtCNPJ");
    for (const auto& [texto, trava] :
         {std::pair{"11.444.777/0001-61", false}, std::pair{"11.222.333/0001-81", true}}) {
        SCOPED_TRACE(texto);
        cnpj->setText(QString::fromLatin1(texto));
        campo(2, "txtEmpresa_NomeEmpresa")->setFocus();
        Assenta();
        cnpj->setFocus(Qt::TabFocusReason);
        Assenta();
        EXPECT_EQ(cnpj->isEnabled(), !trava);
    }
}

// The CNAE typed and left by Tab, Tab: a code the table has shows its description, read-only,
// and a code it lacks leaves its description to be typed; the activity "conforme o contrato"
// gets none of the code's digits either way.
TEST_P(TecladoAssistente, CNAEDeixadoComDoisTabsNaoVaiParaAAtividade)
{
    const struct {
        const char* digitado;
        const char* codigo;
        const char* descricao;
    } casos[] = {{"2062200", "2062-2/00", "Fabricação de produtos de limpeza e polimento"},
                 {"2062", "2062", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        abre();
        Digita(QStringLiteral("2062"));
        Tecla(Qt::Key_Return);
        ASSERT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
        Digita(QString::fromLatin1(caso.digitado));
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(texto("txtEmpresa_CNAE"), QString::fromLatin1(caso.codigo));
        EXPECT_EQ(texto("txtEmpresa_CNAEExtV"), QString::fromUtf8(caso.descricao));
        EXPECT_EQ(campo(1, "txtEmpresa_CNAEExtV")->isReadOnly(), *caso.descricao != 0);
        EXPECT_EQ(campo<QPlainTextEdit>(1, "txtEmpresa_Contrato")->toPlainText(), QString());
        EXPECT_EQ(vistas(), QString());
        delete assistente;
        assistente = nullptr;
    }
}

// The legal nature left by Tab: the focus stands in the CNAE, so the CNAE typed next goes into
// its own box and Tab shows its description, never putting its digits into the activity
// "conforme o contrato".
TEST_P(TecladoAssistente, NaturezaJuridicaDeixadaComTabLevaAoCNAE)
{
    abre();
    Digita(QStringLiteral("2062"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_CNAE"));
    EXPECT_EQ(texto("txtEmpresa_NatJurExtV"), QStringLiteral("Sociedade Empresária Limitada"));
    Digita(QStringLiteral("2062200"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("txtEmpresa_CNAE"), QStringLiteral("2062-2/00"));
    EXPECT_EQ(texto("txtEmpresa_CNAEExtV"),
              QStringLiteral("Fabricação de produtos de limpeza e polimento"));
    EXPECT_EQ(NomeFoco(), QStringLiteral("txtEmpresa_Contrato"));
    EXPECT_EQ(campo<QPlainTextEdit>(1, "txtEmpresa_Contrato")->toPlainText(), QString());
}

INSTANTIATE_TEST_SUITE_P(Programas, TecladoAssistente,
                         ::testing::Combine(::testing::Values(Programa::Tervano, Programa::Brevant,
                                                              Programa::Orlumo),
                                            ::testing::ValuesIn(MotoresDeTeste())),
                         [](const auto& i) {
                             return NomePrograma(std::get<0>(i.param)).toStdString() +
                                    NomeMotor(std::get<1>(i.param)).toStdString();
                         });

} // namespace
