/*
 * Checks that CPF and CNPJ numbers are validated, first in the function itself and then in the
 * boxes where users type them. The fixture prepares a complete company, opens either a window or a
 * wizard page and fills what surrounds the document. The large test builds a table of cases, each
 * with one function that opens and fills and another that confirms, and runs the same loop over
 * them. Since a case leaves a single box wrong, the message it gets can be tied to that document.
 */
#include "company/cadastros/JanelasCadastros.h"
#include "company/socios/JanelasSocios.h"
#include "core/programa/DocumentoFiscal.h"
#include "tests/company/assistente/AssistenteTeste.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(DocumentoValido, DigitosVerificadoresTamanhoEDigitoRepetido)
{
    // Worked example: for 529.982.247 the weights 10 down to 2 sum to 295, remainder 9 by 11, so
    // the first digit is 11 - 9 = 2. With it, the weights 11 down to 2 sum to 347, remainder 6, so
    // the second is 5. Hence -25 passes and -26 fails, and 123.456.789 would need 09, not 00. The
    // number made of ones satisfies this arithmetic and is refused for its repeated digit. A
    // trailing space is refused, while the usual punctuation is accepted.
    const struct {
        const char* texto;
        Documento tipo;
        bool valido;
    } casos[] = {
        {"529.982.247-25", Documento::CPF, true},
        {"52998224725", Documento::CPF, true},
        {"529.982.247-26", Documento::CPF, false},
        {"123.456.789-00", Documento::CPF, false},
        {"111.111.111-11", Documento::CPF, false},
        {"000.000.000-00", Documento::CPF, false},
        {"5299822472", Documento::CPF, false},
        {"52998224725 ", Documento::CPF, false},
        {"5299822472a", Documento::CPF, false},
        {"", Documento::CPF, false},
        {"11.222.333/0001-81", Documento::CNPJ, true},
        {"11.222.333/0001-82", Documento::CNPJ, false},
        {"11.111.111/1111-11", Documento::CNPJ, false},
        {"00.000.000/0000-00", Documento::CNPJ, false},
        {"1122233300018", Documento::CNPJ, false},
        {"11.222.333/0001-81", Documento::CPF, false},
        {"529.982.247-25", Documento::CNPJ, false},
        {"529.982.247-25", Documento::CPFOuCNPJ, true},
        {"11222333000181", Documento::CPFOuCNPJ, true},
        {"112223330001", Documento::CPFOuCNPJ, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DocumentoValido(QString::fromLatin1(c.texto), c.tipo), c.valido) << c.texto;
}

// The SQL texts of the fixture repeat this 7 and the CNPJ of the company, so they have to change
// together.
const int Empresa = 7;

// Every box that takes a CPF or CNPJ, in the windows and wizard pages of the three programs,
// with the rest of its window filled right: the company 7 current for the editors and
// registers, the wizards on a database of their own companies.
class DocumentosDigitados : public AssistenteTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // The wizard fixture starts as Tervano; abreJanela and assistenteNaPagina2 switch the program
    // afterwards, case by case.
    DocumentosDigitados() : AssistenteTeste(GetParam(), Programa::Tervano)
    {
        RegistraJanelasCadastros();
        InsereEmpresa(db(),
                      {Empresa, "PADARIA SOL LTDA", "T", "F", "F", "CO", "SC", "11222333000181"});
        // Completes the row just inserted, so it has to come after InsereEmpresa. The capital of
        // 1000 is also what the partner's value of 500,00 at 50 % is based on.
        sql("UPDATE empresas SET capital = 1000, codigo_natjur = '206-2', codigo_cnae = "
            "'4711-3/02', enquadramento = 'ME - Microempresa', enquadramentoe = 'Nenhuma Delas', "
            "inicio_atividade = '2020-03-05', Anexo = 2, parcelamento = 'NADA', logradouro = "
            "'DAS FLORES', numero = '10', tipologradouro = 1, codmunicipio = 4348, cidade = "
            "'Blumenau', codmuniibge = '4202404', data_registro = '2020-03-01', "
            "inscricaoEst = '254000123' WHERE codigo_empresa = 7");
        // The head office is listed as an establishment of its own. It supplies the first line
        // that the establishments case selects and edits.
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, cnpj_cgcte) VALUES "
            "('11222333000181', '11222333000181', 'M', 'SC', '254000123')");
    }
    ~DocumentosDigitados() override
    {
        // The window goes first, while the database and the company globals are still in place.
        // The globals outlive the fixture, so they return to 0 and the next test starts without a
        // current company.
        janela.reset();
        CodEmpresaAtual = 0;
        CodEstabelecimentoAtual = 0;
    }

    void sql(const char* texto) { ExecutaSQL(db(), QString::fromUtf8(texto)); }
    // With no message yet the index is -1, for which value() gives an empty string where last()
    // would fail an assertion.
    QString ultima() const { return mensagens.textos().value(mensagens.textos().size() - 1); }

    // A window of the current company, in the program given.
    void abreJanela(Programa programa, const char* nome, const QString& tipo = {})
    {
        // CriaJanela receives only a name, so the program and the current company have to be in
        // the globals before the window is built.
        DefineProgramaAtual(programa);
        CodEmpresaAtual = Empresa;
        CodEstabelecimentoAtual = 1;
        NomeEmpresaAtual = QStringLiteral("PADARIA SOL LTDA");
        CNPJEmpresaAtual = QStringLiteral("11222333000181");
        PlanoSemFins = false;
        // The fixture takes ownership of the new window. The argument is evaluated first, so a
        // previous window would be deleted only after the new one exists.
        janela.reset(CriaJanela(QString::fromLatin1(nome)));
        // ASSERT macros return without a value and so need a void function;
        // assistenteNoResponsavel, which returns a page number, uses EXPECT instead.
        ASSERT_NE(janela, nullptr) << nome;
        // The kind of register is written into the label before show(), so it is already there
        // when the window appears.
        if (!tipo.isEmpty())
            Filho<QLabel>(janela.get(), QStringLiteral("lblCadastro"))->setText(tipo);
        janela->show();
        ProcessaEventos();
    }
    template <class T = QLineEdit> T* de(const char* nome)
    {
        return Filho<T>(janela.get(), QString::fromLatin1(nome));
    }
    void escreve(const char* nome, const QString& valor) { de(nome)->setText(valor); }
    void clica(const char* nome)
    {
        de<QAbstractButton>(nome)->click();
        ProcessaEventos();
    }
    void barra(const char* nome)
    {
        QAction* acao = janela->findChild<QAction*>(QString::fromLatin1(nome));
        // A checkable action is flipped, not set: calling this for "Novo" when it is already
        // pressed releases it. Callers that cannot be sure of its state look at isChecked first.
        if (acao->isCheckable())
            acao->toggle();
        else
            acao->trigger();
        ProcessaEventos();
    }
    void escolheNaJanela(const char* nome, const QString& inicio)
    {
        auto* lista = de<QComboBox>(nome);
        lista->setCurrentIndex(lista->findText(inicio, Qt::MatchStartsWith));
        // Emitted by hand because choosing by index does not send it; the window reacts here as to
        // a user's pick.
        Q_EMIT lista->activated(lista->currentIndex());
    }

    // The wizard of a program on its identification page, the classification passed.
    void assistenteNaPagina2(Programa programa, int tipoAtividade = 1)
    {
        // Only one wizard exists at a time. The pointer is cleared after the delete so that
        // nothing reaches the old wizard before abre makes the next.
        delete assistente;
        assistente = nullptr;
        DefineProgramaAtual(programa);
        // A wizard creates a company, so none is current, unlike in abreJanela.
        CodEmpresaAtual = 0;
        const bool tervano = programa == Programa::Tervano;
        abre(tervano ? QStringLiteral("AbreAssistenteNovaEmpresaTervano")
                     : QStringLiteral("AbreAssistenteNovaEmpresa"));
        preencheClassificacao(tipoAtividade);
        // Tervano also needs the annex on the first page before the wizard moves on.
        if (tervano)
            escolheTexto(1, "cboAnexo", QStringLiteral("Anexo II"));
        avanca(1);
        // Stops here if the first page was refused, with the messages seen as explanation; the
        // fields below belong to page 2.
        ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
        preencheNomeEEndereco(QStringLiteral("ATACADO LUA LTDA"), QStringLiteral("DAS PEDRAS"),
                              QStringLiteral("7"));
        texto(2, "txtInicioAtividade", QStringLiteral("10/03/2020"));
        texto(2, "txtDataReg", QStringLiteral("01/03/2020"));
        // A valid number other than company 7's, so that passing this page depends on the box
        // under test.
        texto(2, "txtCNPJ", QStringLiteral("11.444.777/0001-61"));
        // The second page differs by program: Tervano asks for the classification by size, the
        // others for last year's revenue and the taxes that apply.
        if (tervano) {
            escolhe(2, "cboEnquadramento", 0);
        } else {
            texto(2, "txtRecBrutaAnoAnt", QStringLiteral("100.000,00"));
            for (const char* opcao : {"optIPI_Sim", "optICMS_Nao", "optISS_Sim"})
                campo<QRadioButton>(2, opcao)->setChecked(true);
        }
    }
    // The wizard on its representative's page (Tervano's 5, Brevant's and Orlumo's 4).
    int assistenteNoResponsavel(Programa programa)
    {
        assistenteNaPagina2(programa);
        const int pagina = programa == Programa::Tervano ? 5 : 4;
        avanca(2);
        EXPECT_EQ(paginaAtual(), Pagina(pagina)) << vistas().toStdString();
        // Fills the page with acceptable data, so a case only has to replace the box it tests.
        preencheRepresentante(pagina, QStringLiteral("ANA LIMA"), QStringLiteral("ANA@LUA.COM"));
        return pagina;
    }

    // The representative editor's required boxes.
    void preencheRepresentanteNaJanela()
    {
        escreve("txtRepresentante_Nome", QStringLiteral("JOAO"));
        escreve("txtRepresentante_CPF", QStringLiteral("529.982.247-25"));
        de<QComboBox>("cboTratamento")->setCurrentIndex(4);
        escreve("txtRepresentante_DDD1", QStringLiteral("47"));
        escreve("txtRepresentante_Telefone1", QStringLiteral("3333"));
        escreve("txtRepresentante_Email", QStringLiteral("J@S.COM"));
        // Emptied so that no certificate number takes part when the CPF is the box under test; the
        // certificate case writes its own.
        escreve("txtCertDigital", QString());
    }
    // Every box of the accountant's window, the validity box by its program's name.
    void preencheContabilista(bool tervano)
    {
        // Leaves a valid CPF in place. The CNPJ case has to empty it afterwards.
        escreve("txtNome", QStringLiteral("CONTA CERTA"));
        escreve("txtCPF", QStringLiteral("529.982.247-25"));
        escolheNaJanela("cboEstadoCRC", QStringLiteral("SC - Santa Catarina"));
        for (const auto& [nome, valor] :
             {std::pair{"txtEmail", "C@C.COM"},
              {"txtDDD", "47"},
              {"txtTelefone", "3333"},
              {"txtBairro", "CENTRO"},
              {"txtEndereco", "RUA A"},
              {"txtNumero", "10"},
              {"txtCEP", "89010000"},
              {tervano ? "txtValidadeCRC" : "txtDataValidadeCRC", "31/12/2030"},
              {"txtCertRegCRC", "SC/2026/11111"}})
            escreve(nome, QString::fromLatin1(valor));
        de<QComboBox>("cboMunicipio")->setCurrentIndex(1);
        // The index alone would not tell the window that a municipality was picked.
        Q_EMIT de<QComboBox>("cboMunicipio")->activated(1);
        escreve("txtCertDigital", QString());
    }
    // Every required box of a partner in the partners' register.
    void preencheSocioDoCadastro()
    {
        // The CPF is left out on purpose, because it is the box that the case fills.
        escreve("txtSocios_NomeCompleto", QStringLiteral("ANA SOUZA"));
        escreve("txtSocios_DataNascimento", QStringLiteral("05/03/1970"));
        escreve("txtSocios_Logradouro", QStringLiteral("RUA XV"));
        escreve("txtSocios_Numero", QStringLiteral("10"));
        escreve("txtSocios_Cidade", QStringLiteral("BLUMENAU"));
        escolheNaJanela("cboSocios_Estado", QStringLiteral("SC"));
        de<QComboBox>("cboSocios_FuncaoSociedade")->setEditText(QStringLiteral("Gerente Geral"));
        escreve("txtParticipacaoPercentual", QStringLiteral("50,00"));
        // Position 2 exists in the list for individuals, the one loaded after "Novo".
        de<QComboBox>("cboQualificacaoSocio")->setCurrentIndex(2);
        escreve("txtDtaInclusao", QStringLiteral("01/02/2010"));
    }

    // Holds the window of an editor or register; wizard cases leave it null and work through the
    // base fixture's wizard.
    std::unique_ptr<QWidget> janela;
};

// The three documents of the wizard's fault and their kin are refused in every box, each with
// its window's message and the focus back in the box; a right document passes that check.
TEST_P(DocumentosDigitados, CadaCaixaDeCPFOuCNPJRecusaODocumentoErrado)
{
    // One sample for each reason of refusal: a wrong last digit, wrong check digits, one repeated
    // digit, and only nine digits.
    const QStringList cpfsErrados{QStringLiteral("529.982.247-26"),
                                  QStringLiteral("123.456.789-00"),
                                  QStringLiteral("111.111.111-11"), QStringLiteral("529.982.247")};
    const QStringList cnpjsErrados{QStringLiteral("11.222.333/0001-82"),
                                   QStringLiteral("11.111.111/1111-11"),
                                   QStringLiteral("00.000.000/0000-00")};
    // One box in one program. abre and confirma are kept as functions because the windows are
    // created one at a time in the loop at the end, not while the table is built.
    struct Caso {
        QString nome;
        Documento tipo;
        // Opens the window with every other box right; answers the box under test.
        std::function<QLineEdit*()> abre;
        std::function<void()> confirma;
        QString mensagem;
        bool soDigitos = false;      // the box takes digits only
        bool outrosTamanhos = false; // a number of another length is taken as typed (a CEI)
    };
    // Makes a confirm function out of a button name. The pointer may be copied freely, as the
    // names passed are string literals, which last for the whole run.
    const auto clicando = [this](const char* botao) { return [this, botao] { clica(botao); }; };
    const QString responsavel =
        QStringLiteral("Informe corretamente o CPF do responsável pela pessoa jurídica.");
    const QString certificado =
        QStringLiteral("Informe corretamente o CPF ou o CNPJ do certificado digital.");
    std::vector<Caso> casos;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        const QString p = NomePrograma(programa) + u' ';
        const bool tervano = programa == Programa::Tervano;
        // These functions run after this loop has ended, so they capture the loop's variables by
        // value; references to them would be dangling by then.
        casos.push_back({p + u"frmEdResponsavel CPF"_s, Documento::CPF,
                         [=, this] {
                             abreJanela(programa, "frmEdResponsavel");
                             preencheRepresentanteNaJanela();
                             return de("txtRepresentante_CPF");
                         },
                         clicando("cmdSalvar"), responsavel});
        casos.push_back({p + u"frmEdResponsavel certificado"_s, Documento::CPFOuCNPJ,
                         [=, this] {
                             abreJanela(programa, "frmEdResponsavel");
                             preencheRepresentanteNaJanela();
                             return de("txtCertDigital");
                         },
                         clicando("cmdSalvar"), certificado});
        for (const char* caixa : {"txtCPF", "txtCNPJ", "txtCertDigital"}) {
            const QString caixaTexto = QString::fromLatin1(caixa);
            casos.push_back(
                {p + u"frmContabilista "_s + caixaTexto,
                 caixaTexto == u"txtCNPJ"_s  ? Documento::CNPJ
                 : caixaTexto == u"txtCPF"_s ? Documento::CPF
                                             : Documento::CPFOuCNPJ,
                 [=, this] {
                     abreJanela(programa, "frmContabilista");
                     preencheContabilista(tervano);
                     // The accountant is identified by one document or the other: with the CPF
                     // still filled, the CNPJ would not be the one on trial.
                     if (caixaTexto == u"txtCNPJ"_s)
                         escreve("txtCPF", QString());
                     return de(caixa);
                 },
                 clicando("cmdSalvar"),
                 caixaTexto == u"txtCNPJ"_s  ? u"O CNPJ informado foi digitado incorretamente."_s
                 : caixaTexto == u"txtCPF"_s ? u"O CPF informado foi digitado incorretamente."_s
                                             : certificado});
        }
        casos.push_back({p + u"frmEdLocEmpresa CNPJ"_s, Documento::CNPJ,
                         [=, this] {
                             abreJanela(programa, "frmEdLocEmpresa");
                             // Orlumo's box opens once the establishments window closed with
                             // none listed.
                             de("txtCNPJ")->setEnabled(true);
                             return de("txtCNPJ");
                         },
                         clicando("cmdSalvar"),
                         u"É necessário informar corretamente o CNPJ da empresa."_s});
        casos.push_back({p + u"frmEdFiliais CNPJ"_s, Documento::CNPJ,
                         [=, this] {
                             abreJanela(programa, "frmEdFiliais");
                             // Editing starts from the list: the line has to be current before
                             // "cmdAlterar" is clicked, and the address and CNPJ are written only
                             // after that.
                             auto* lista = de<QTreeWidget>("lvwEstabelecimentos");
                             lista->setCurrentItem(lista->topLevelItem(0));
                             clica("cmdAlterar");
                             escolheNaJanela("cboMunicipio", QStringLiteral("Blumenau"));
                             escreve("txtEndereco", QStringLiteral("RUA NOVA"));
                             return de("txtCNPJ");
                         },
                         clicando("cmdSalvar"),
                         u"Por favor, informe corretamente o CNPJ do estabelecimento."_s});
        casos.push_back(
            {p + u"frmEdSocios CPF"_s, Documento::CPF,
             [=, this] {
                 abreJanela(programa, "frmEdSocios");
                 escreve("txtSocios_NomeCompleto", QStringLiteral("BIA"));
                 de<QComboBox>("cboSocios_FuncaoSociedade")->setEditText(QStringLiteral("SOCIO"));
                 // The share and the value agree with each other: 50 % of the company's capital of
                 // 1000 is 500,00, so neither raises an objection ahead of the CPF.
                 escreve("txtSocios_PercentualEmpresa", QStringLiteral("50,00"));
                 escreve("txtSocios_ValorEmpresa", QStringLiteral("500,00"));
                 return de("txtSocios_CPFSocio");
             },
             clicando("cmdSocios_IncluirSocio"),
             u"Informe corretamente o CPF do sócio a ser incluído."_s});
        casos.push_back({p + u"frmCadPessoa CNPJ/CPF"_s, Documento::CPFOuCNPJ,
                         [=, this] {
                             abreJanela(programa, "frmCadPessoa", QStringLiteral("CLIE"));
                             // barra flips a checkable action, so an already pressed "Novo" would
                             // be released by a second call.
                             if (!janela->findChild<QAction*>(u"Novo"_s)->isChecked())
                                 barra("Novo");
                             for (const auto& [nome, valor] : {std::pair{"txtNome", "MERCADO AZUL"},
                                                               {"txtUF", "SC"},
                                                               {"txtCidade", "BLUMENAU"},
                                                               {"txtCEP", "89010-000"},
                                                               {"txtEndereco", "RUA B"},
                                                               {"txtNumero", "5"},
                                                               {"txtBairro", "CENTRO"},
                                                               {"txtCodMuniIBGE", "4202404"}})
                                 escreve(nome, QString::fromLatin1(valor));
                             return de("txtCNPJ");
                         },
                         [this] { barra("Salvar"); }, u"Digite corretamente o CPF ou CNPJ"_s,
                         true});
        // For these wizard cases the confirmation is the attempt to leave the page. A refused
        // document keeps the wizard on it, so the next wrong number can be tried in the same box.
        casos.push_back({p + u"página de identificação CNPJ"_s, Documento::CNPJ,
                         [=, this] {
                             assistenteNaPagina2(programa);
                             return campo(2, "txtCNPJ");
                         },
                         [this] { avanca(2); },
                         tervano ? u"É necessário informar corretamente o CNPJ da empresa."_s
                                 : u"Informe corretamente o CNPJ da empresa matriz."_s});
        casos.push_back({p + u"página do responsável CPF"_s, Documento::CPF,
                         [=, this] {
                             const int pagina = assistenteNoResponsavel(programa);
                             // A CPF that passes stops at the e-mail: the company is not saved.
                             texto(pagina, "txtRepresentante_Email", QString());
                             return campo(pagina, "txtRepresentante_CPF");
                         },
                         [=, this] { avanca(tervano ? 5 : 4); }, responsavel});
    }
    // With activity type 2 the same box also takes a CPF, hence the CPF samples typed into
    // txtCNPJ. Both flags are set: the samples go in without punctuation, and the nine-digit one
    // is left out.
    casos.push_back({u"Tervano página de identificação sem fins CPF"_s, Documento::CPF,
                     [this] {
                         assistenteNaPagina2(Programa::Tervano, 2);
                         return campo(2, "txtCNPJ");
                     },
                     [this] { avanca(2); },
                     u"É necessário informar corretamente o CNPJ ou o CPF da empresa."_s, true,
                     true});
    casos.push_back({u"Tervano página do responsável certificado"_s, Documento::CPFOuCNPJ,
                     [this] {
                         assistenteNoResponsavel(Programa::Tervano);
                         return campo(5, "txtCertDigital");
                     },
                     [this] { avanca(5); }, certificado});
    // The partners' page, which no page of the wizard leads to.
    casos.push_back({u"Tervano página dos sócios CPF"_s, Documento::CPF,
                     [this] {
                         assistenteNaPagina2(Programa::Tervano);
                         // Shown directly, since advancing from page 2 goes past it.
                         assistente->mostra(Pagina(3));
                         texto(3, "txtSocios_NomeCompleto", QStringLiteral("BIA"));
                         campo<QComboBox>(3, "cboSocios_FuncaoSociedade")
                             ->setEditText(QStringLiteral("GERENTE"));
                         texto(3, "txtSocios_PercentualEmpresa", QStringLiteral("50,00"));
                         texto(3, "txtSocios_ValorEmpresa", QStringLiteral("500,00"));
                         return campo(3, "txtSocios_CPFSocio");
                     },
                     [this] { campo<QPushButton>(3, "cmdSocios_IncluirSocio")->click(); },
                     u"Informe corretamente o CPF do sócio a ser incluído."_s});
    casos.push_back({u"Brevant frmCadSocios CPF"_s, Documento::CPF,
                     [this] {
                         // The constructor registers only the general windows. The partners' ones
                         // are added here, with Brevant already selected, the order that
                         // SociosTeste also follows.
                         DefineProgramaAtual(Programa::Brevant);
                         RegistraJanelasSocios();
                         abreJanela(Programa::Brevant, "frmCadSocios");
                         barra("Novo");
                         preencheSocioDoCadastro();
                         return de("txtSocios_CPFSocio");
                     },
                     [this] { barra("Salvar"); }, u"Informe corretamente o CPF do sócio."_s, true});

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        QStringList errados;
        // A box for either document gets both groups, seven samples in total; a box for one kind
        // gets only its own.
        if (c.tipo != Documento::CNPJ)
            errados += cpfsErrados;
        // Where a number of another length is accepted as typed, the nine-digit sample would not
        // be refused, so it is dropped.
        if (c.outrosTamanhos)
            errados.removeAll(u"529.982.247"_s);
        if (c.tipo != Documento::CPF)
            errados += cnpjsErrados;
        // Takes the text by value because remove changes it in place: for a digits-only box
        // 529.982.247-26 becomes 52998224726.
        const auto forma = [&c](QString documento) {
            return c.soDigitos ? documento.remove(u'.').remove(u'/').remove(u'-') : documento;
        };
        // Opened once for all the wrong samples, as a refusal leaves the window and its other
        // boxes as they were.
        QLineEdit* caixa = c.abre();
        ASSERT_TRUE(caixa);
        for (const QString& errado : errados) {
            caixa->setText(forma(errado));
            c.confirma();
            EXPECT_EQ(ultima(), c.mensagem) << errado.toStdString();
            // Asks the window for its focus widget instead of calling hasFocus, which would also
            // require the window to be the active one.
            EXPECT_EQ(caixa->window()->focusWidget(), caixa) << errado.toStdString();
        }
        // The company's own CNPJ, so that an editor's save leaves the company as it was.
        const qsizetype antes = mensagens.textos().size();
        caixa->setText(
            forma(c.tipo == Documento::CNPJ ? u"11.222.333/0001-81"_s : u"529.982.247-25"_s));
        c.confirma();
        EXPECT_FALSE(mensagens.textos().mid(antes).contains(c.mensagem)) << "a right document";
        // Each case opens either a window or a wizard. Both are cleared without asking which,
        // since resetting or deleting a null pointer does nothing.
        janela.reset();
        delete assistente;
        assistente = nullptr;
    }
}

// The whole table of cases runs again for each engine, with the engine's name as the suffix of the
// test.
INSTANTIATE_TEST_SUITE_P(Motores, DocumentosDigitados, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
