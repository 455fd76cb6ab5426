/*
 * Checks, on the engines MotoresDeTeste gives, the query for accounts without entries against rows
 * written straight to the database, and steps the example window through its pages by clicking its
 * buttons.
 */
#include "PlanoTeste.h"
#include "chart/consultas/ContasSemLancamentos.h"
#include "chart/consultas/frmExemploPlano.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ConsultasPlano : public PlanoTeste {};

TEST_P(ConsultasPlano, ContasSemLancamentosDeTodasAsEmpresas)
{
    const int alheia = Conta(7, {1, 1, 1, 1, 9}, "DE OUTRA EMPRESA");
    QVector<ContaSemLancamentos> contas = LeContasSemLancamentos(db());
    const int todas = Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE N5 <> 0")).toInt();
    ASSERT_EQ(contas.size(), todas);
    EXPECT_EQ(contas.first().posicao, 1);
    EXPECT_EQ(contas.last().codigo, alheia);
    const int segunda = contas[1].codigo;
    Lancamento(9, 1001, segunda); // credit of another company's entry
    Lancamento(9, contas[0].codigo, 1001);
    contas = LeContasSemLancamentos(db());
    // The two entries touch three different accounts: 1001 in both, plus the second and the first
    // of the list. An entry of company 9 is enough to take an account out.
    EXPECT_EQ(contas.size(), todas - 3);
    // Places keep their gaps: the first unused account after them is at place 3.
    EXPECT_EQ(contas.first().posicao, 3);
    for (const ContaSemLancamentos& c : contas)
        EXPECT_NE(c.codigo, segunda);
}

TEST_P(ConsultasPlano, ExemploPercorreNovePaginas)
{
    frmExemploPlano exemplo;
    exemplo.carrega();
    EXPECT_FALSE(exemplo.cmdVoltar->isEnabled());
    // Pages count from 0, so eight clicks reach the ninth, index 8.
    for (int i = 0; i < 8; ++i)
        exemplo.cmdAvancar->click();
    EXPECT_EQ(exemplo.txtIndex->text(), QStringLiteral("8"));
    EXPECT_FALSE(exemplo.cmdAvancar->isEnabled());
    exemplo.cmdVoltar->click();
    EXPECT_EQ(exemplo.txtIndex->text(), QStringLiteral("7"));
    EXPECT_TRUE(exemplo.cmdAvancar->isEnabled());
    EXPECT_FALSE(exemplo.img[8]->text().isEmpty());
}

INSTANCIA_MOTORES(ConsultasPlano);

} // namespace
