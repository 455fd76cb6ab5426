#include "company/comum/JanelasEmpresa.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/company/EmpresasTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

const int Empresa = 7;

// Company 7 "PADARIA SOL LTDA" current, with its head office and own establishment.
class Editores : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    Editores() : FormularioTeste(GetParam())
    {
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasEmpresa();
        InsereEmpresa(db(),
                      {Empresa, "PADARIA SOL LTDA", "T", "F", "F", "CO", "SC", "11222333000181"});
        sql("UPDATE empresas SET capital = 1000, codigo_natjur = '206-2', codigo_cnae = "
            "'4711-3/02', enquadramento = 'ME - Microempresa', enquadramentoe = 'Nenhuma Delas', "
            "inicio_atividade = '2020-03-05', Anexo = 2, parcelamento = 'NADA', logradouro = "
            "'DAS FLORES', numero = '10', tipologradouro = 1, codmunicipio = 4348, cidade = "
            "'Blumenau', codmuniibge = '4202404', data_registro = '2020-03-01', "
            "inscricaoEst = '254000123' WHERE codigo_empresa = 7");
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, cnpj_cgcte) VALUES "
            "('11222333000181', '11222333000181', 'M', 'SC', '254000123')");
        CodEmpresaAtual = Empresa;
        NomeEmpresaAtual = QStringLiteral("PADARIA SOL LTDA");
        CNPJEmpresaAtual = QStringLiteral("11222333000181");
        PlanoSemFins = false;
    }
    ~Editores() override
    {
        delete janela;
        DefineProgramaAtual(Programa::Quillon);
        CodEmpresaAtual = 0;
    }

    QSqlDatabase db() const { return banco.db(); }
    void sql(const char* texto) { ExecutaSQL(db(), QString::fromUtf8(texto)); }
    QStringList linhas(const char* texto) { return Linhas(db(), QString::fromUtf8(texto)); }

    void abre(const char* nome)
    {
        janela = CriaJanela(QString::fromLatin1(nome));
        ASSERT_NE(janela, nullptr);
        janela->show();
        janela->activateWindow();
        ProcessaEventos();
    }
    template <class T = QLineEdit> T* campo(const char* nome)
    {
        return Filho<T>(janela.data(), QString::fromLatin1(nome));
    }
    void texto(const char* nome, const QString& valor) { campo(nome)->setText(valor); }
    void clica(const char* nome)
    {
        campo<QAbstractButton>(nome)->click();
        ProcessaEventos();
    }
    // The accountant's contact, address and CRC boxes; the validity box by its program's name.
    void preencheContabilista(const char* validade)
    {
        for (const auto& [nome, valor] : {std::pair{"txtEmail", "C@C.COM"},
                                          {"txtDDD", "47"},
                                          {"txtTelefone", "3333"},
                                          {"txtBairro", "CENTRO"},
                                          {"txtEndereco", "RUA A"},
                                          {"txtNumero", "10"},
                                          {"txtCEP", "89010000"},
                                          {validade, "31/12/2030"},
                                          {"txtCertRegCRC", "SC/2026/11111"}})
            texto(nome, QString::fromLatin1(valor));
    }
    QString ultima() const { return mensagens.textos().value(mensagens.textos().size() - 1); }

    QPointer<QWidget> janela;
};

TEST_P(Editores, ResponsavelChecaEmOrdemECriaALinhaQueFalta)
{
    abre("frmEdResponsavel");
    struct Caso {
        const char* campo;
        QString valor;
        QString mensagem;
    };
    // Each refusal leaves the focus in the box it asks for.
    const auto foco = [this] {
        return janela->focusWidget() ? janela->focusWidget()->objectName() : QString();
    };
    for (const Caso& c :
         {Caso{"txtRepresentante_Nome", QStringLiteral("JOAO"),
               QStringLiteral("Informe corretamente o CPF do responsável pela pessoa jurídica.")},
          Caso{"txtRepresentante_CPF", QStringLiteral("529.982.247-25"),
               QStringLiteral("Por favor, informe a forma de tratamento.")}}) {
        texto(c.campo, c.valor);
        clica("cmdSalvar");
        EXPECT_EQ(ultima(), c.mensagem);
    }
    EXPECT_EQ(foco(), QStringLiteral("cboTratamento"));
    campo<QComboBox>("cboTratamento")->setCurrentIndex(4);
    texto("txtRepresentante_Telefone2", QStringLiteral("1234"));
    texto("txtRepresentante_DDD1", QStringLiteral("47"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Informe corretamente o telefone do responsável pela "
                                       "pessoa jurídica."));
    EXPECT_EQ(foco(), QStringLiteral("txtRepresentante_Telefone1"));
    texto("txtRepresentante_Telefone1", QStringLiteral("3333"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(),
              QStringLiteral("Informe corretamente o email do responsável pela pessoa jurídica."));
    EXPECT_EQ(foco(), QStringLiteral("txtRepresentante_Email"));
    texto("txtRepresentante_Email", QStringLiteral("J@S.COM"));
    campo<QRadioButton>("optResponsavelNao")->setChecked(true);
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT codigo_empresa, nome, cpf, Tratamento, RespLegal FROM representante"),
              QStringList{QStringLiteral("7 JOAO 52998224725 Procurador 0")});
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());

    // Reopened: the stored answer is shown.
    abre("frmEdResponsavel");
    EXPECT_TRUE(campo<QRadioButton>("optResponsavelNao")->isChecked());
    EXPECT_EQ(campo("txtRepresentante_CPF")->text(), QStringLiteral("529.982.247-25"));

    // Brevant saves an empty treatment.
    DefineProgramaAtual(Programa::Brevant);
    campo<QComboBox>("cboTratamento")->setEditText(QString());
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT Tratamento FROM representante"), QStringList{QString()});
}

TEST_P(Editores, TextoDigitadoSobreviveATrocaDeJanela)
{
    abre("frmEdResponsavel");
    texto("txtRepresentante_Nome", QStringLiteral("DIGITADO"));
    QWidget outra;
    outra.show();
    outra.activateWindow();
    ProcessaEventos();
    janela->activateWindow();
    ProcessaEventos();
    EXPECT_EQ(campo("txtRepresentante_Nome")->text(), QStringLiteral("DIGITADO"));
}

TEST_P(Editores, ContabilistaGravaALinhaUm)
{
    abre("frmContabilista");
    // Tervano's number takes "S/N".
    QTest::keyClicks(campo("txtNumero"), QStringLiteral("S/N"));
    EXPECT_EQ(campo("txtNumero")->text(), QStringLiteral("S/N"));
    texto("txtNumero", QString());
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Por favor, informe o nome do contabilista ou empresa de "
                                       "contabilidade."));
    texto("txtNome", QStringLiteral("CONTA CERTA"));
    texto("txtCPF", QStringLiteral("529.982.247-24"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("O CPF informado foi digitado incorretamente."));
    texto("txtCPF", QStringLiteral("529.982.247-25"));
    auto* uf = campo<QComboBox>("cboEstadoCRC");
    uf->setCurrentIndex(uf->findText(QStringLiteral("SC - Santa Catarina")));
    Q_EMIT uf->activated(uf->currentIndex());
    preencheContabilista("txtValidadeCRC");
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Por favor, informe o município do contabilista ou empresa "
                                       "de contabilidade."));
    campo<QComboBox>("cboMunicipio")->setCurrentIndex(1);
    const QString ibge = campo<QComboBox>("cboMunicipio")->currentText().right(7);
    texto("txtValidadeCRC", QString());
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Por favor, informe a data de validade do CRC."));
    texto("txtValidadeCRC", QStringLiteral("31/12/2030"));
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT nome, cpf, crcuf, cep, numero, municipioindex, RespLegal FROM "
                     "contabilista"),
              QStringList{QStringLiteral("CONTA CERTA 529.982.247-25 SC 89010000 10 1 0")});
    // Tervano keeps the municipality's IBGE code too: the SPED files' accountant needs it.
    EXPECT_EQ(linhas("SELECT codmuniibge FROM contabilista"), QStringList{ibge});
}

// The area code and the phone each sit beside their own label, in every program.
// An accountant stored without the CRC's certificate shows its box empty: none is made up.
TEST_P(Editores, ContabilistaSemCertificadoDoCRCMostraACaixaVazia)
{
    ExecutaSQL(db(), QStringLiteral("UPDATE contabilista SET nome = 'CONTA CERTA', crcuf = 'SC', "
                                    "CertRegularCRC = NULL WHERE codigo = 1"));
    abre("frmContabilista");
    EXPECT_EQ(campo("txtNome")->text(), QStringLiteral("CONTA CERTA"));
    EXPECT_EQ(campo("txtCertRegCRC")->text(), QString());
}

TEST_P(Editores, ContabilistaRotulaDDDETelefone)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        DefineProgramaAtual(programa);
        abre("frmContabilista");
        const auto rotulo = [this](const char* nome) {
            QWidget* caixa = campo(nome);
            auto* grade = qobject_cast<QGridLayout*>(caixa->parentWidget()->layout());
            if (!grade)
                return QString();
            int linha = 0, coluna = 0, l = 0, c = 0;
            grade->getItemPosition(grade->indexOf(caixa), &linha, &coluna, &l, &c);
            QLayoutItem* item = grade->itemAtPosition(linha, coluna - 1);
            auto* r = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            return r ? r->text() : QString();
        };
        EXPECT_EQ(rotulo("txtDDD"), QStringLiteral("DDD"));
        EXPECT_EQ(rotulo("txtTelefone"), QStringLiteral("Telefone"));
        delete janela;
    }
}

// Numbers of one repeated digit have check digits that work out but are never issued: the
// editors refuse them with their message for a wrong document. A company stored with a zero
// CNPJ is corrected at its next save.
TEST_P(Editores, DocumentoDeUmSoDigitoRepetidoEhRecusado)
{
    abre("frmEdResponsavel");
    texto("txtRepresentante_Nome", QStringLiteral("JOAO"));
    texto("txtRepresentante_CPF", QStringLiteral("111.111.111-11"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(),
              QStringLiteral("Informe corretamente o CPF do responsável pela pessoa jurídica."));
    delete janela;

    abre("frmContabilista");
    texto("txtNome", QStringLiteral("CONTA CERTA"));
    texto("txtCPF", QStringLiteral("000.000.000-00"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("O CPF informado foi digitado incorretamente."));
    texto("txtCPF", QString());
    texto("txtCNPJ", QStringLiteral("00.000.000/0000-00"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("O CNPJ informado foi digitado incorretamente."));
    delete janela;

    sql("UPDATE empresas SET cnpj = '00000000000000' WHERE codigo_empresa = 7");
    abre("frmEdLocEmpresa");
    texto("txtCNPJ", QStringLiteral("00.000.000/0000-00"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("É necessário informar corretamente o CNPJ da empresa."));
    EXPECT_EQ(linhas("SELECT cnpj FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("00000000000000")});
    delete janela;

    abre("frmEdFiliais");
    auto* lista = campo<QTreeWidget>("lvwEstabelecimentos");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    lista->setCurrentItem(lista->topLevelItem(0));
    clica("cmdAlterar");
    auto* municipio = campo<QComboBox>("cboMunicipio");
    municipio->setCurrentIndex(municipio->findText(QStringLiteral("Blumenau")));
    texto("txtEndereco", QStringLiteral("RUA NOVA"));
    texto("txtCNPJ", QStringLiteral("11.111.111/1111-11"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(),
              QStringLiteral("Por favor, informe corretamente o CNPJ do estabelecimento."));
}

// Brevant and Orlumo: the validity date asked right after the state, the chosen document
// following its box, and the municipality's IBGE code written by "&Salvar" alone.
TEST_P(Editores, ContabilistaDoLucroPresumido)
{
    DefineProgramaAtual(Programa::Orlumo);
    abre("frmContabilista");
    texto("txtNome", QStringLiteral("CONTA CERTA"));
    clica("opteCPF");
    texto("txtCPF", QStringLiteral("529.982.247-25"));
    EXPECT_EQ(campo("txtCertDigital")->text(), QStringLiteral("529.982.247-25"));
    auto* uf = campo<QComboBox>("cboEstadoCRC");
    uf->setCurrentIndex(uf->findText(QStringLiteral("SC - Santa Catarina")));
    Q_EMIT uf->activated(uf->currentIndex());
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Por favor, informe a data de validade do CRC."));
    preencheContabilista("txtDataValidadeCRC");
    auto* municipio = campo<QComboBox>("cboMunicipio");
    municipio->setCurrentIndex(1);
    Q_EMIT municipio->activated(1);
    EXPECT_EQ(linhas("SELECT COALESCE(codmuniibge, 0) FROM contabilista"),
              QStringList{QStringLiteral("0")})
        << "a click writes nothing";
    const QString ibge = municipio->currentText().right(7);
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT codmuniibge, numero, CertDigital FROM contabilista"),
              QStringList{ibge + QStringLiteral(" 10 52998224725")});
    // The CEP is typed and shown through the company's mask and stored as the company's is.
    campo("txtCEP")->clear();
    QTest::keyClicks(campo("txtCEP"), QStringLiteral("88010000"));
    EXPECT_EQ(campo("txtCEP")->text(), QStringLiteral("88010-000"));
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT cep FROM contabilista"), QStringList{QStringLiteral("88010000")});
    delete janela.data();
    abre("frmContabilista");
    EXPECT_EQ(campo("txtCEP")->text(), QStringLiteral("88010-000"));
}

TEST_P(Editores, SociosSomamEmCentavosERemoverGuardaOCodigo)
{
    sql("INSERT INTO socios (codigo_socio, codigo_empresa, nome, cpf, funcao, participacao, "
        "capital, uf) VALUES (50, 7, 'ANA', '52998224725', 'GERENTE', 100, 1000, 'SC')");
    abre("frmEdSocios");
    auto* lista = campo<QTreeWidget>("lvwSocios_Socios");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(3), QStringLiteral("100,00"));

    // Taken out for change and put back with new values: the same row is updated.
    lista->setCurrentItem(lista->topLevelItem(0));
    Q_EMIT lista->itemDoubleClicked(lista->topLevelItem(0), 0);
    EXPECT_EQ(campo<QLabel>("lblCodigo")->text(), QStringLiteral("50"));
    EXPECT_EQ(campo<QComboBox>("cboSocios_Estado")->currentText(),
              QStringLiteral("SC - Santa Catarina"));
    texto("txtSocios_PercentualEmpresa", QStringLiteral("33,33"));
    texto("txtSocios_ValorEmpresa", QStringLiteral("333,33"));
    clica("cmdSocios_IncluirSocio");
    const std::pair<const char*, const char*> outros[] = {{"BIA", "111.444.777-35"},
                                                          {"CAIO", "123.456.789-09"}};
    for (const auto& [nome, cpf] : outros) {
        texto("txtSocios_NomeCompleto", QString::fromLatin1(nome));
        texto("txtSocios_CPFSocio", QString::fromLatin1(cpf));
        campo<QComboBox>("cboSocios_FuncaoSociedade")->setEditText(QStringLiteral("SOCIO"));
        texto("txtSocios_PercentualEmpresa", QStringLiteral("33,33"));
        texto("txtSocios_ValorEmpresa", QStringLiteral("333,33"));
        clica("cmdSocios_IncluirSocio");
    }
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Verifique os porcentuais dos sócios.\rA soma das "
                                       "participações deve ser igual a 100%."))
        << "99,99";
    lista->setCurrentItem(lista->topLevelItem(2));
    Q_EMIT lista->itemDoubleClicked(lista->topLevelItem(2), 0);
    texto("txtSocios_PercentualEmpresa", QStringLiteral("33,34"));
    texto("txtSocios_ValorEmpresa", QStringLiteral("333,34"));
    clica("cmdSocios_IncluirSocio");
    clica("cmdSalvar");
    EXPECT_EQ(
        linhas("SELECT codigo_socio, nome, participacao, capital FROM socios ORDER BY nome"),
        (QStringList{QStringLiteral("50 ANA 33.33 333.33"), QStringLiteral("51 BIA 33.33 333.33"),
                     QStringLiteral("52 CAIO 33.34 333.34")}));
}

TEST_P(Editores, ParticipacoesSubstituidasPelaLista)
{
    sql("INSERT INTO socios (codigo_empresa, nome, cpf) VALUES (7, 'ANA', '52998224725')");
    sql("INSERT INTO participacoes (codempresa, cpf_socio, nome_empresa, faturamento_empresa, "
        "porcentual_empresa) VALUES (7, '52998224725', 'VELHA', 10.5, 5)");
    abre("frmEdParticipacoes");
    auto* lista = campo<QTreeWidget>("lvwParticipacoes_ListaEmpresaSocios");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), QStringLiteral("10,50"));
    EXPECT_EQ(lista->topLevelItem(0)->text(1), QStringLiteral("ANA"));
    clica("cmdParticipacoes_Incluir");
    EXPECT_EQ(ultima(), QStringLiteral("Por favor, selecione o sócio!"));
    campo<QComboBox>("cboParticipacoes_Socio")->setCurrentIndex(0);
    texto("txtParticipacoes_NomeOutraEmpresa", QStringLiteral("NOVA"));
    texto("txtParticipacoes_FaturamentoOutraEmpresa", QStringLiteral("1.000,00"));
    texto("txtParticipacoes_PorcentualOutraEmpresa", QStringLiteral("20,00"));
    clica("cmdParticipacoes_Incluir");
    lista->setCurrentItem(lista->topLevelItem(0));
    clica("cmdRemover");
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT nome_empresa, cpf_socio, faturamento_empresa, porcentual_empresa "
                     "FROM participacoes"),
              QStringList{QStringLiteral("NOVA 52998224725 1000 20")});
}

// The head office's establishment row follows the company; its branches keep their own data.
TEST_P(Editores, DadosDaEmpresaMudamOCNPJDosEstabelecimentos)
{
    sql("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, cnpj_cgcte) VALUES "
        "('11222333000181', '99888777000166', 'F', 'PR', '111')");
    sql("INSERT INTO CGePessoa (CdPessoa, CodEmpresa, TipoRelCom, DsPessoa, CdCNPJ, CdUF) VALUES "
        "('1', 7, 'ESTA', 'PADARIA SOL LTDA', '11222333000181', 'SC'), "
        "('2', 7, 'ESTA', 'FILIAL CURITIBA', '99888777000166', 'PR'), "
        "('3', 7, 'ESTA', 'FILIAL JOINVILLE', '11222333000262', 'SC')");
    InsereEmpresa(db(), {8, "OUTRA", "T", "F", "F", "CO", "SC", "22333444000155"});
    abre("frmEdLocEmpresa");
    EXPECT_EQ(campo("txtCNPJ")->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(campo<QComboBox>("cboMunicipio")->currentText(), QStringLiteral("Blumenau"));

    texto("txtEmpresa_NomeEmpresa", QStringLiteral("OUTRA"));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Já existe uma empresa ocupando o nome informado.\r"
                                       "Por favor, verifique o nome informado."));
    texto("txtEmpresa_NomeEmpresa", QStringLiteral("PADARIA NOVA"));
    campo<QComboBox>("cboMunicipio")->setCurrentIndex(0);
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("É necessário selecionar o município do endereço da "
                                       "empresa."))
        << "[Selecione] is no municipality";
    campo<QComboBox>("cboMunicipio")
        ->setCurrentIndex(campo<QComboBox>("cboMunicipio")->findText(QStringLiteral("Blumenau")));
    texto("txtCNPJ", QStringLiteral("11.444.777/0001-61"));
    clica("cmdSalvar");
    EXPECT_EQ(
        linhas("SELECT cnpj_matriz, tipo, COALESCE(codmunicipio, 0) FROM filiais ORDER BY tipo"),
        (QStringList{QStringLiteral("11444777000161 F 0"),
                     QStringLiteral("11444777000161 M 4348")}));
    EXPECT_EQ(linhas("SELECT nome_empresa, cnpj FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("PADARIA NOVA 11444777000161")});
    EXPECT_EQ(linhas("SELECT DsPessoa, CdCNPJ, CdUF FROM CGePessoa ORDER BY CdPessoa"),
              (QStringList{QStringLiteral("PADARIA NOVA 11444777000161 SC"),
                           QStringLiteral("FILIAL CURITIBA 99888777000166 PR"),
                           QStringLiteral("FILIAL JOINVILLE 11222333000262 SC")}));
    EXPECT_EQ(mensagens.textos().size(), 2);
}

// A non-profit company shows its stored registration date, so that a save keeps it; the 1930
// mark of a company without one shows empty. Orlumo opens with the CNPJ box disabled. Brevant
// and Orlumo let it take another company's name.
TEST_P(Editores, IdentificacaoSemFinsGuardaADataDeRegistro)
{
    PlanoSemFins = true;
    InsereEmpresa(db(), {8, "OUTRA", "T", "F", "F", "SF", "SC", "22333444000155"});
    struct Caso {
        Programa programa;
        const char* gravada;
        QString mostrada;
        bool cnpjLivre;
    };
    for (const Caso& c : {Caso{Programa::Brevant, "2020-03-01", QStringLiteral("01/03/2020"), true},
                          Caso{Programa::Orlumo, "1930-01-01", QString(), false}}) {
        SCOPED_TRACE(NomePrograma(c.programa).toStdString());
        DefineProgramaAtual(c.programa);
        ExecutaSQL(db(),
                   QStringLiteral("UPDATE empresas SET data_registro = ? WHERE codigo_empresa = 7"),
                   {QDate::fromString(QString::fromLatin1(c.gravada), Qt::ISODate)});
        abre("frmEdLocEmpresa");
        EXPECT_EQ(janela->windowTitle(),
                  QStringLiteral("Varnel - Dados de identificação e localização da empresa"));
        EXPECT_EQ(campo("txtDataReg")->text(), c.mostrada);
        EXPECT_EQ(campo("txtCNPJ")->isEnabled(), c.cnpjLivre);
        EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("lblIdentificacao"))->text(),
                  QStringLiteral("Identificação e localização"));
        texto("txtEmpresa_NomeEmpresa", QStringLiteral("OUTRA"));
        clica("cmdSalvar");
        EXPECT_EQ(
            linhas("SELECT Year(data_registro), Month(data_registro) FROM empresas WHERE "
                   "codigo_empresa = 7"),
            QStringList{c.mostrada.isEmpty() ? QStringLiteral("1930 1") : QStringLiteral("2020 3")})
            << mensagens.textos().join(u'/').toStdString();
        delete janela;
    }
    PlanoSemFins = false;
}

TEST_P(Editores, ClassificacaoMostraEGravaOAnexoIIComo2)
{
    abre("frmEdClasseEmpresa");
    EXPECT_TRUE(campo("txtEmpresa_CodNatJur")->isReadOnly()) << "Tervano's comes from the picker";
    EXPECT_EQ(campo<QComboBox>("cboAnexo")->currentText(), QStringLiteral("Anexo II"));
    EXPECT_EQ(campo<QComboBox>("cboTipoAtividade")->currentIndex(), 1);
    campo<QComboBox>("cboEnquadramentoE")->setCurrentIndex(0);
    texto("txtInicioAtividade",
          QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("A data de início da atividade da empresa deve ser anterior "
                                       "à data atual."));
    EXPECT_EQ(linhas("SELECT enquadramentoe FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("Nenhuma Delas")})
        << "only Salvar writes it";
    texto("txtInicioAtividade", QStringLiteral("05/03/2020"));
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT Anexo, enquadramentoe, tipoatividade, parcelamento FROM empresas "
                     "WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("2 ME - Microempresa CO NADA")});
}

TEST_P(Editores, ClassificacaoDeEntidadeSemFinsMantemOTipo)
{
    sql("UPDATE empresas SET tipoatividade = 'SF' WHERE codigo_empresa = 7");
    abre("frmEdClasseEmpresa");
    EXPECT_EQ(campo<QComboBox>("cboTipoAtividade")->currentIndex(), -1);
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT tipoatividade FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("SF")});
}

// Brevant and Orlumo: the code each program checks, the revenue of December's row against the
// limit in cents, the answer to the question, and the flags as the boxes show them.
TEST_P(Editores, ClassificacaoDoLucroPresumido)
{
    const int ano = QDate::currentDate().year() - 1;
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO histfat (codempresa, data, vendas) VALUES (7, ?, "
                              "12000000)"),
               {QDate(ano, 12, 31)});
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        sql("UPDATE empresas SET LP = TRUE, codigo_natjur = '206-2', codigo_cnae = '4711-3/02', "
            "Factoring = FALSE WHERE codigo_empresa = 7");
        abre("frmEdClasseEmpresa");
        EXPECT_FALSE(campo<QComboBox>("cboAnexo")->isVisibleTo(janela));
        EXPECT_EQ(campo("txtRecBrutaAnoAnt")->text(), QStringLiteral("12.000.000,00"));
        // The legal-nature code is typed here; emptied, it drops its description.
        auto* natureza = campo("txtEmpresa_CodNatJur");
        EXPECT_FALSE(natureza->isReadOnly());
        EXPECT_FALSE(campo<QLabel>("imgNJ")->toolTip().isEmpty());
        natureza->setFocus();
        natureza->selectAll();
        QTest::keyClick(natureza, Qt::Key_Backspace);
        campo("txtEmpresa_CNAE")->setFocus();
        ProcessaEventos();
        EXPECT_EQ(natureza->toolTip() + campo<QLabel>("imgNJ")->toolTip(), QString());
        const bool orlumo = programa == Programa::Orlumo;
        texto("txtEmpresa_CodNatJur", QStringLiteral("999-9"));
        texto("txtEmpresa_CNAE", QStringLiteral("9999-9/99"));
        clica("cmdSalvar");
        EXPECT_EQ(ultima(), orlumo ? QStringLiteral("O código nacional de atividade econômica "
                                                    "informado não é válido.")
                                   : QStringLiteral("O código de natureza jurídica informado não "
                                                    "é válido."));
        texto("txtEmpresa_CodNatJur", QStringLiteral("206-2"));
        texto("txtEmpresa_CNAE", QStringLiteral("4711-3/02"));
        texto("txtInicioAtividade", QStringLiteral("10/10/%1").arg(ano)); // 3 months
        texto("txtRecBrutaAnoAnt", QStringLiteral("12.000.000,03"));
        campo<QLabel>("lblFactoring")->setFocus();
        QMouseEvent clique(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo<QLabel>("lblFactoring"), &clique);
        mensagens.responde(RespostaMensagem::Nao);
        clica("cmdSalvar");
        EXPECT_EQ(mensagens.mostradas().last().titulo, QStringLiteral("Varnel"));
        EXPECT_EQ(linhas("SELECT CASE WHEN LP THEN 'T' ELSE 'F' END FROM empresas WHERE "
                         "codigo_empresa = 7"),
                  QStringList{QStringLiteral("T")})
            << "\"Não\" writes nothing";
        mensagens.responde(RespostaMensagem::Sim);
        clica("cmdSalvar");
        EXPECT_EQ(linhas("SELECT CASE WHEN LP THEN 'T' ELSE 'F' END, CASE WHEN Factoring THEN "
                         "'T' ELSE 'F' END, enquadramento, CLng(RecBrutAnoAnt * 100) FROM "
                         "empresas WHERE codigo_empresa = 7"),
                  QStringList{QStringLiteral("F T Brevant 1200000003")});
        EXPECT_TRUE(!janela || !janela->isVisible()) << "a save closes the window";
        delete janela;
    }
}

TEST_P(Editores, EstabelecimentosRenomeiamLancamentosEmUmaTransacao)
{
    sql("INSERT INTO lancamentos (codempresa, codfilial, historico) VALUES (7, '254000123', "
        "'A'), (8, '254000123', 'B'), (7, '', 'C')");
    sql("INSERT INTO complementares1 (cgcte) VALUES ('254000123')");
    abre("frmEdFiliais");
    auto* lista = campo<QTreeWidget>("lvwEstabelecimentos");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    lista->setCurrentItem(lista->topLevelItem(0));
    clica("cmdExcluir");
    EXPECT_EQ(ultima(), QStringLiteral("Esta filial possui lançamentos vinculados a ela.\r"
                                       "Não é possível excluir os dados desta filial."));
    clica("cmdAlterar");
    auto* municipio = campo<QComboBox>("cboMunicipio");
    municipio->setCurrentIndex(municipio->findText(QStringLiteral("Blumenau")));
    texto("txtEndereco", QStringLiteral("RUA NOVA"));
    texto("txtIE", QStringLiteral("999"));
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT codempresa, codfilial FROM lancamentos ORDER BY historico"),
              (QStringList{QStringLiteral("7 999"), QStringLiteral("8 254000123"),
                           QStringLiteral("7 ")}));
    EXPECT_EQ(linhas("SELECT cgcte FROM complementares1"), QStringList{QStringLiteral("999")});

    // An establishment without a registration relabels nothing.
    sql("UPDATE filiais SET cnpj_cgcte = ''");
    lista->setCurrentItem(lista->topLevelItem(0));
    clica("cmdAlterar");
    municipio->setCurrentIndex(municipio->findText(QStringLiteral("Blumenau")));
    texto("txtEndereco", QStringLiteral("RUA NOVA"));
    texto("txtIE", QStringLiteral("555"));
    clica("cmdSalvar");
    EXPECT_EQ(linhas("SELECT codfilial FROM lancamentos WHERE historico = 'C'"),
              QStringList{QString()});
    lista->setCurrentItem(lista->topLevelItem(0));
    sql("DELETE FROM lancamentos");
    clica("cmdExcluir");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais"), QStringList{QStringLiteral("0")});
    clica("cmdFechar");
    EXPECT_EQ(ultima(),
              QStringLiteral("É necessário cadastrar ao menos um estabelecimento matriz."));
    DefineProgramaAtual(Programa::Brevant);
    clica("cmdFechar");
    EXPECT_EQ(ultima(), QStringLiteral("É necessário cadastrar ao menos um estabelecimento "
                                       "centralizador."));
}

// A second head office is refused after the save's transaction was rolled back: the box never
// waits while the database is locked (the fixture checks it), and nothing is written.
TEST_P(Editores, SegundaMatrizRecusadaSemTransacaoAberta)
{
    sql("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, cnpj_cgcte) VALUES "
        "('11222333000181', '11444777000161', 'F', 'SC', '777')");
    DefineProgramaAtual(Programa::Tervano);
    abre("frmEdFiliais");
    auto* lista = campo<QTreeWidget>("lvwEstabelecimentos");
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    lista->setCurrentItem(lista->topLevelItem(1));
    clica("cmdAlterar");
    auto* municipio = campo<QComboBox>("cboMunicipio");
    municipio->setCurrentIndex(municipio->findText(QStringLiteral("Blumenau")));
    texto("txtEndereco", QStringLiteral("RUA NOVA"));
    campo<QComboBox>("cboTipo")->setCurrentIndex(0);
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Só pode haver um estabelecimento centralizador."));
    EXPECT_EQ(linhas("SELECT tipo FROM filiais ORDER BY codigo"),
              (QStringList{QStringLiteral("M"), QStringLiteral("F")}));
}

// The record buttons show their colour picture while enabled and a grey one while disabled:
// "Salvar" is disabled until an operation is chosen, "Incluir" enabled.
TEST_P(Editores, EstabelecimentosMostramAImagemCinzaDoBotaoDesabilitado)
{
    DefineProgramaAtual(Programa::Tervano);
    abre("frmEdFiliais");
    const auto colorida = [](const QIcon& icone, QIcon::Mode modo) {
        const QImage imagem = icone.pixmap(QSize(16, 16), modo).toImage();
        bool visivel = false;
        bool cor = false;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QRgb p = imagem.pixel(x, y);
                visivel = visivel || qAlpha(p) > 0;
                cor = cor || (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)));
            }
        EXPECT_TRUE(visivel);
        return cor;
    };
    for (const char* nome :
         {"cmdIncluir", "cmdAlterar", "cmdExcluir", "cmdSalvar", "cmdCancelar"}) {
        SCOPED_TRACE(nome);
        const QIcon icone = campo<QPushButton>(nome)->icon();
        EXPECT_TRUE(colorida(icone, QIcon::Normal));
        EXPECT_FALSE(colorida(icone, QIcon::Disabled));
    }
    EXPECT_FALSE(campo<QPushButton>("cmdSalvar")->isEnabled());
    EXPECT_TRUE(campo<QPushButton>("cmdIncluir")->isEnabled());
}

TEST_P(Editores, EnquadramentoEAnexo)
{
    for (int mes = 1; mes <= 12; ++mes)
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES "
                                  "(7, ?, 250000)"),
                   {QDate(2023, mes, 28)});
    abre("frmEdEnquadramento");
    EXPECT_EQ(campo<QLabel>("imgFat")->text(), QStringLiteral("no"));
    EXPECT_EQ(campo<QLabel>("imgAtividade")->text(), QStringLiteral("ok"));
    EXPECT_EQ(campo<QLabel>("lblLimiteME_EPP")->text(),
              QStringLiteral("Sua empresa foi cadastrada como Microempresa (ME), e permanece "
                             "dentro do faturamento limite."));
    EXPECT_EQ(campo<QLabel>("imgRAZIVIV")->text(), QStringLiteral("no"));
    delete janela;

    abre("frmAnexo");
    campo<QComboBox>("cboAnexo")->setCurrentIndex(1);
    clica("cmdSalvar");
    EXPECT_EQ(AnexoEmpresaAtual, QStringLiteral("2"));
    EXPECT_EQ(linhas("SELECT Anexo FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("2")});
}

// A name stored longer than its box takes (before the box had a width) shows whole, never cut
// by the box; the save refuses it naming the field, and the stored name stays as it was.
TEST_P(Editores, NomeGuardadoMaisLongoQueACaixaApareceInteiroESalvarORecusa)
{
    const QString longo(160, u'P');
    {
        QSqlQuery antigo(db());
        ASSERT_TRUE(antigo.prepare(
            QStringLiteral("UPDATE empresas SET nome_empresa = ? WHERE codigo_empresa = 7")));
        antigo.addBindValue(longo);
        ASSERT_TRUE(antigo.exec());
    }
    abre("frmEdLocEmpresa");
    EXPECT_EQ(campo("txtEmpresa_NomeEmpresa")->text(), longo);
    clica("cmdSalvar");
    EXPECT_EQ(ultima(), QStringLiteral("Não foi possível gravar os dados da empresa: Texto longo "
                                       "demais no campo Nome da empresa: 160 caracteres, e o "
                                       "campo aceita até 150."));
    EXPECT_EQ(linhas("SELECT LENGTH(nome_empresa) FROM empresas WHERE codigo_empresa = 7"),
              QStringList{QStringLiteral("160")});
}

INSTANTIATE_TEST_SUITE_P(Motores, Editores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
