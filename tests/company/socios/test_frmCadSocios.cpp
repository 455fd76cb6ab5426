/*
 * Drives the partners' register through its boxes and toolbar, then compares the messages shown
 * and the rows stored. Tests seed rows, open the window, fill it with preenche, press a toolbar
 * action and read the table back through socios. They cover creation, update, refusal of bad
 * input, the lists that depend on each other, and deletion together with the partner's income. The
 * suite repeats for each database engine under test.
 */
#include "ApoioSocios.h"

#include <QTest>
#include <tuple>

namespace {

class CadSocios : public SociosTeste {
protected:
    // Every required field of a PF partner, with the optional exit date left empty.
    void preenche()
    {
        // The apostrophe shows that the name reaches the database intact; pasted unescaped into an
        // SQL text it would end the string early.
        escreve("txtSocios_NomeCompleto", QStringLiteral("ANA D'ÁVILA"));
        escreve("txtSocios_CPFSocio", QStringLiteral("12345678909"));
        escreve("txtSocios_DataNascimento", QStringLiteral("05/03/1970"));
        escreve("txtSocios_Logradouro", QStringLiteral("RUA XV"));
        escreve("txtSocios_Numero", QStringLiteral("S/N"));
        escreve("txtSocios_Cidade", QStringLiteral("BLUMENAU"));
        // The entry is found by its first letters. A state that is not in the list would give -1
        // and leave the box without a choice.
        lista("cboSocios_Estado")
            ->setCurrentIndex(
                lista("cboSocios_Estado")->findText(QStringLiteral("SC"), Qt::MatchStartsWith));
        lista("cboSocios_FuncaoSociedade")->setEditText(QStringLiteral("Gerente Geral"));
        escreve("txtParticipacaoPercentual", QStringLiteral("50,00"));
        // Index 2 is "09 - Titular" only while the individuals' list is loaded; the companies'
        // list has just two entries.
        lista("cboQualificacaoSocio")->setCurrentIndex(2);
        escreve("txtDtaInclusao", QStringLiteral("01/02/2010"));
    }
    QStringList socios()
    {
        // A null exit date reads as "-", so an open partnership still fills the last column. The
        // cast makes both arguments of COALESCE text.
        return linhas(QStringLiteral(
            "SELECT codigo_socio, codigo_empresa, nome, numero, uf, funcao, participacao, "
            "capital, IndQualificacao, Qualificacao, data_nascimento, DtInclusao, "
            "COALESCE(CAST(DtSaida AS TEXT), '-') FROM socios ORDER BY codigo_socio"));
    }
};

TEST_P(CadSocios, NovoGravaComOCodigoDoBancoEAtualizacaoGuardaOCapital)
{
    // The highest code is gone: "Novo" proposes 2, the database gives the row 3.
    socio(2, QStringLiteral("OUTRA EMPRESA"), 1000);
    // This partner takes code 2 and is deleted at once. Code 1, of the other company, is then the
    // highest left, hence the proposed 2, while the database does not hand out 2 again.
    const qint64 apagado = socio(1, QStringLiteral("SAIU"));
    sql(QStringLiteral("DELETE FROM socios WHERE codigo_socio = ?"), {apagado});
    abre(QStringLiteral("frmCadSocios"));
    barra("Novo");
    EXPECT_EQ(caixa("txtCodigo")->text(), QStringLiteral("2"));
    preenche();
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Registro salvo com sucesso.")});
    // A successful save empties the form and releases "Novo", so the next step starts from a blank
    // window.
    EXPECT_TRUE(caixa("txtCodigo")->text().isEmpty());
    EXPECT_FALSE(botao("Novo")->isChecked());
    const QStringList gravados = socios();
    ASSERT_EQ(gravados.size(), 2);
    // The dates typed as day/month/year are stored year first, 05/03/1970 as 1970-03-05. The 0
    // after the 50 is the capital, which the window does not ask for.
    EXPECT_EQ(gravados[1],
              QStringLiteral("3 1 ANA D'ÁVILA S/N SC Gerente Geral 50 0 PF - Pessoa Física 09 - "
                             "Titular 1970-03-05 2010-02-01 -"));

    // Chosen in the lookup (the company's partners only), changed and saved: the capital that
    // the wizard stored stays.
    sql(QStringLiteral("UPDATE socios SET capital = 700 WHERE codigo_socio = 3"));
    // The script has to exist before the click: it answers the lookup with code 3 and records the
    // title and the codes offered. Code 1 must be missing from them, since it belongs to company
    // 2.
    RoteiroBuscas buscas({QStringLiteral("3")});
    clica("cmdBuscaCodigo");
    ASSERT_EQ(buscas.vistas.size(), 1);
    EXPECT_EQ(buscas.vistas[0].titulo, QStringLiteral("Sócios"));
    EXPECT_EQ(buscas.vistas[0].codigos, QStringList{QStringLiteral("3")});
    EXPECT_EQ(caixa("txtParticipacaoPercentual")->text(), QStringLiteral("50,00"));
    EXPECT_EQ(lista("cboQualificacaoSocio")->currentText(), QStringLiteral("09 - Titular"));
    // While a chosen partner is being edited, the lookup stays disabled.
    EXPECT_FALSE(Filho<QPushButton>(janela.get(), QStringLiteral("cmdBuscaCodigo"))->isEnabled());
    escreve("txtDtaSaida", QStringLiteral("31/12/2020"));
    barra("Salvar");
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Registro atualizado com sucesso."));
    // Only the exit date differs from the first save, besides the 700 set directly in the table.
    // An update that wrote the capital as creation does would bring back 0.
    EXPECT_EQ(socios()[1], QStringLiteral("3 1 ANA D'ÁVILA S/N SC Gerente Geral 50 700 PF - "
                                          "Pessoa Física 09 - Titular 1970-03-05 2010-02-01 "
                                          "2020-12-31"));
}

// The percentage typed as it is written: "100" is 100 %, "33,5" is 33,50 %, shown so on leaving
// the box and stored so.
TEST_P(CadSocios, ParticipacaoDigitadaEOPercentualEscrito)
{
    abre(QStringLiteral("frmCadSocios"));
    for (const auto& [digitado, mostrado, gravado] :
         {std::tuple{"100", "100,00", "100"}, std::tuple{"33,5", "33,50", "33.5"}}) {
        SCOPED_TRACE(digitado);
        // Each round starts from an empty table, because the query at its end has no filter and
        // expects exactly one row.
        sql(QStringLiteral("DELETE FROM socios"));
        barra("Novo");
        preenche();
        QLineEdit* percentual = caixa("txtParticipacaoPercentual");
        // preenche left "50,00" in the box. It is cleared and typed with real key events, since
        // setText would bypass the handling of keys and of leaving the box.
        percentual->clear();
        percentual->setFocus();
        QTest::keyClicks(percentual, QString::fromLatin1(digitado));
        QTest::keyClick(percentual, Qt::Key_Return);
        ProcessaEventos();
        EXPECT_EQ(percentual->text(), QString::fromLatin1(mostrado));
        barra("Salvar");
        EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Registro salvo com sucesso."));
        EXPECT_EQ(linhas(QStringLiteral("SELECT participacao FROM socios")),
                  QStringList{QString::fromLatin1(gravado)});
    }
}

TEST_P(CadSocios, CamposObrigatoriosEDataInvalidaNadaGravam)
{
    abre(QStringLiteral("frmCadSocios"));
    barra("Novo");
    preenche();
    escreve("txtSocios_Cidade", QString());
    barra("Salvar");
    // Fills everything again, which restores the city, so the impossible date of 31 February is
    // the only error left for the second save.
    preenche();
    escreve("txtDtaInclusao", QStringLiteral("31/02/2010"));
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(), (QStringList{QStringLiteral("Os campos chave devem ser "
                                                              "informados."),
                                               QStringLiteral("Data inválida.")}));
    EXPECT_TRUE(socios().isEmpty());
    // "Novo" remains pressed after both refusals: the user corrects the entry instead of starting
    // again.
    EXPECT_TRUE(botao("Novo")->isChecked());
}

TEST_P(CadSocios, IndicadorTrocaAsQualificacoes)
{
    abre(QStringLiteral("frmCadSocios"));
    const QStringList pf{QStringLiteral("01 - Acionista Pessoa Física Domiciliado no Brasil"),
                         QStringLiteral("02 - Sócio Pessoa Física Domiciliado no Brasil"),
                         QStringLiteral("09 - Titular")};
    EXPECT_EQ(lista("cboIndicadorQualificacaoSocio")->currentText(),
              QStringLiteral("PF - Pessoa Física"));
    EXPECT_EQ(itens("cboQualificacaoSocio"), pf);
    escolhe("cboIndicadorQualificacaoSocio", 1);
    const QStringList pj{QStringLiteral("03 - Acionista Pessoa Jurídica Domiciliado no Brasil"),
                         QStringLiteral("04 - Sócio Pessoa Jurídica Domiciliado no Brasil")};
    EXPECT_EQ(itens("cboQualificacaoSocio"), pj);
    // A fund has no codes of its own: it keeps the list it finds and is saved with one of them.
    escolhe("cboIndicadorQualificacaoSocio", 2);
    EXPECT_EQ(itens("cboQualificacaoSocio"), pj);
    // The companies' list was still loaded here. "Novo" brings back the individuals' list, which
    // is why index 1 below is saved as "02 - Sócio Pessoa Física..." and not as code 04.
    barra("Novo");
    preenche();
    escolhe("cboIndicadorQualificacaoSocio", 2);
    lista("cboQualificacaoSocio")->setCurrentIndex(1);
    barra("Salvar");
    ASSERT_EQ(socios().size(), 1);
    EXPECT_TRUE(socios().at(0).contains(QStringLiteral("FI - Fundo de Investimento")))
        << socios().at(0).toStdString();
    EXPECT_TRUE(socios().at(0).contains(pf.at(1))) << socios().at(0).toStdString();
    escolhe("cboIndicadorQualificacaoSocio", 0);
    EXPECT_EQ(itens("cboQualificacaoSocio"), pf);
    // Reloading the list leaves no entry chosen, so a qualification picked under another indicator
    // is not carried over.
    EXPECT_EQ(lista("cboQualificacaoSocio")->currentIndex(), -1);
    // A cancelled lookup leaves the role list with each role once.
    RoteiroBuscas buscas;
    clica("cmdBuscaCodigo");
    EXPECT_EQ(itens("cboSocios_FuncaoSociedade").size(), 6);
    EXPECT_TRUE(caixa("txtCodigo")->text().isEmpty());
}

TEST_P(CadSocios, ExclusaoLevaOsRendimentosDoSocioEmTodosOsAnos)
{
    const qint64 ana = socio(1, QStringLiteral("ANA"));
    const qint64 bia = socio(1, QStringLiteral("BIA"));
    rendimentos(ana, 1, 2023, 10);
    rendimentos(ana, 1, 2024, 20);
    rendimentos(bia, 1, 2024, 30);
    abre(QStringLiteral("frmCadSocios"), {}, QString::number(ana));
    // The "No" serves one question only: the first "Excluir" leaves the three income rows, the
    // second goes through.
    mensagens.responde(RespostaMensagem::Nao);
    barra("Excluir");
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RendimentosSocios")),
              QStringList{QStringLiteral("3")});
    barra("Excluir");
    EXPECT_EQ(linhas(QStringLiteral("SELECT nome FROM socios")),
              QStringList{QStringLiteral("BIA")});
    // Both of ANA's years are gone, 2023 and 2024, while BIA's row for 2024 remains. The deletion
    // goes by partner, not by year.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CodSocio FROM RendimentosSocios")),
              QStringList{QString::number(bia)});
    EXPECT_TRUE(caixa("txtCodigo")->text().isEmpty());
}

// The partner and its income go together: when the income cannot be deleted the partner stays.
TEST_P(CadSocios, ExclusaoQueFalhaGuardaOSocio)
{
    const qint64 ana = socio(1, QStringLiteral("ANA"));
    // Without its table the income cannot be deleted, which forces the failure in the middle of
    // the operation.
    sql(QStringLiteral("DROP TABLE RendimentosSocios"));
    abre(QStringLiteral("frmCadSocios"), {}, QString::number(ana));
    barra("Excluir");
    // The first message is the question that confirms the deletion, the second the database error.
    ASSERT_EQ(mensagens.textos().size(), 2);
    EXPECT_TRUE(mensagens.textos()[1].startsWith(
        QStringLiteral("Não foi possível concluir a operação no banco de dados")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT nome FROM socios")),
              QStringList{QStringLiteral("ANA")});
}

// Runs each test once per engine. The generator's names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Motores, CadSocios, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
