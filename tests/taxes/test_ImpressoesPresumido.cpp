/*
 * Checks what the presumed-profit printouts contain: the DARF slip, the paged report of a
 * computation and its HTML form. Input is built in memory, laid out by the model classes and then
 * either compared field by field or handed to ComparaOuro under a reference name. MontaDARF works
 * out dates and charges first, and ModeloDARF only lays out the resulting fields.
 */
#include "core/programa/Programa.h"
#include "statements/impressao/ImpressaoTela.h"
#include "statements/janelas/frmCalcLucPreImpTela.h"
#include "taxes/presumido/janelas/frmRelDarfLP.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/books/LivrosTeste.h"

namespace {

class ImpressoesPresumido : public FormularioTeste {};

// Amounts grow by 1.000,50 a row, starting at zero, and even indexes are bold. Only type 4 has a
// second amount, which is negative so that the minus sign is printed as well.
DadosTela Tela(int tipo, int linhas)
{
    DadosTela d;
    d.tipo = tipo;
    d.empresa = QStringLiteral("COMERCIO PRESUMIDO LTDA");
    d.cnpj = QStringLiteral("11.222.333/0001-81");
    d.endereco = QStringLiteral("RUA DAS FLORES, 100");
    d.emissao = QDate(2025, 3, 10);
    for (int i = 0; i < linhas; ++i)
        d.linhas << LinhaTela{QStringLiteral("LINHA %1").arg(i + 1), qint64(i) * 100050,
                              tipo == 4 ? std::optional<qint64>(-qint64(i)) : std::nullopt,
                              i % 2 == 0};
    return d;
}

} // namespace

TEST(ImpressaoDARF, IRPJComEncargosDuasVias)
{
    // The due date is 31 July and payment is in August, so no whole month lies between them. The
    // rate of 0,87 therefore does not enter the interest, which is just the 1 % of the payment
    // month.
    const auto taxas = [](int, int) -> std::optional<double> { return 0.87; };
    DadosDARF dados{TributoDARF::IRPJ, 2, 2024, 100000, QDate(2024, 8, 15)};
    const SlipDARF slip =
        MontaDARF(dados,
                  {QStringLiteral("COMERCIO PRESUMIDO LTDA COM UM NOME MUITO LONGO DEMAIS"),
                   QStringLiteral("(48) 3333-4444"), QStringLiteral("11222333000181")},
                  taxas);
    ASSERT_TRUE(slip.erro.isEmpty());
    EXPECT_EQ(slip.campos.nome.size(), 40);
    EXPECT_EQ(slip.campos.periodo, QStringLiteral("30/06/2024"));
    EXPECT_EQ(slip.campos.vencimento, QStringLiteral("31/07/2024"));
    // Fifteen days late at 0,33 % a day is 4,95 % of 1.000,00.
    EXPECT_EQ(slip.campos.multa, QStringLiteral("49,50"));
    EXPECT_EQ(slip.campos.juros, QStringLiteral("10,00"));
    EXPECT_EQ(slip.campos.total, QStringLiteral("1.059,50"));
    ComparaOuro(QStringLiteral("darf_irpj_encargos"),
                TextoDoDesenho(DesenhaPagina(ModeloDARF(slip.campos), 1, Destino::Papel)));
}

TEST(ImpressaoDARF, SemEncargosValidadeVazia)
{
    // Without a payment date there are no charges, so an empty rate source is enough. February
    // 2024 also checks the period's end in a leap year.
    const SlipDARF slip = MontaDARF({TributoDARF::PIS, 2, 2024, 65, std::nullopt},
                                    {QStringLiteral("EMPRESA"), {}, {}}, {});
    EXPECT_EQ(slip.campos.periodo, QStringLiteral("29/02/2024"));
    EXPECT_EQ(slip.campos.vencimento, QStringLiteral("25/03/2024"));
    EXPECT_EQ(slip.campos.codigo, QStringLiteral("8109"));
    EXPECT_EQ(slip.campos.principal, QStringLiteral("0,65"));
    EXPECT_EQ(slip.campos.multa, QStringLiteral("0,00"));
    EXPECT_TRUE(slip.campos.validade.isEmpty());
}

TEST_F(ImpressoesPresumido, RelatorioDosCalculosPorFolha)
{
    // A sheet holds the rows its frame fits; one more starts a second sheet.
    EXPECT_EQ(ModeloTela(Tela(1, LinhasPorFolhaTela)).totalPaginas(), 1);
    const ModeloTela dois(Tela(4, LinhasPorFolhaTela + 1));
    ASSERT_EQ(dois.totalPaginas(), 2);
    // The second page is the one compared, since it carries the single row that did not fit on the
    // first.
    ComparaOuro(QStringLiteral("tela_lucro_distribuir_pagina2"),
                TextoDoDesenho(DesenhaPagina(dois, 2, Destino::Papel)));
}

TEST_F(ImpressoesPresumido, LucroDistribuirCadaValorNaSuaColuna)
{
    // Rows with one amount keep it under its own column: the taxes under "PRESUMIDO(R$)", the
    // earlier years' profits under "CONTÁBIL(R$)".
    DadosTela d = Tela(4, 0);
    d.linhas << LinhaTela{QStringLiteral("CSLL"), 111111, std::nullopt, false}
             << LinhaTela{QStringLiteral("SALDO"), std::nullopt, 222222, false};
    const DesenhoPagina desenho = DesenhaPagina(ModeloTela(d), 1, Destino::Papel);
    const auto inicio = [&desenho](const QString& texto) {
        for (const ItemDesenho& item : desenho)
            if (item.texto == texto)
                return item.x;
        // A text that was not drawn gives -1, which fails the lower bounds below. An upper bound
        // alone would let it through.
        return -1.0;
    };
    EXPECT_GT(inicio(QStringLiteral("1.111,11")), 121);
    EXPECT_LT(inicio(QStringLiteral("1.111,11")), 150);
    EXPECT_GT(inicio(QStringLiteral("2.222,22")), 151);
}

TEST_F(ImpressoesPresumido, HtmlDoCalculoComSeuTitulo)
{
    DefineProgramaAtual(Programa::Brevant);
    // The company's data reaches the window through these globals, as DadosTela from Tela() fills
    // only its own copy; they are set before the window is built.
    NomeEmpresaAtual = QStringLiteral("COMERCIO PRESUMIDO LTDA");
    CNPJEmpresaAtual = QStringLiteral("11.222.333/0001-81");
    EnderecoEmpresaAtual = QStringLiteral("RUA DAS FLORES, 100");
    DadosTela dados = Tela(1, 2);
    dados.periodo = QStringLiteral("2º trimestre de 2024");
    frmCalcLucPreImpTela tela(dados);
    // Splitting at the line ends makes the comparison go line by line.
    ComparaOuro(QStringLiteral("html_irpj_duas_linhas"), tela.html().split(QStringLiteral("\r\n")));
}
