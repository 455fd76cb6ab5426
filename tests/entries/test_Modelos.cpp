/*
 * Checks that entry templates are kept apart by company, program and window, are found by their
 * personal code, and are deleted only for the company that owns them.
 */
#include "ApoioLancamentos.h"
#include "entries/nucleo/Modelos.h"

using namespace Qt::StringLiterals;

namespace {

class Modelos_ : public LancamentosTeste {};

TEST_P(Modelos_, GuardadosPorEmpresaProgramaEJanelaERecuperadosPeloCodigo)
{
    const ChaveModelos caixa{Empresa, u"SS"_s, u"LanC"_s};
    ModeloLancamento m;
    m.codigoPessoal = u"d'1"_s;
    m.historico = u"ALUGUEL"_s;
    m.debito = u"30"_s;
    m.credito = u"5"_s;
    m.es = u"S"_s;
    const qint64 codigo = GravaModelo(db(), caixa, m);
    // Each of these three copies differs from caixa in one part of the key, so a lookup that
    // ignored that part would list more than one template.
    GravaModelo(db(), {Empresa, u"SS"_s, u"Lan"_s}, m);
    GravaModelo(db(), {Empresa, u"LP"_s, u"LanC"_s}, m);
    GravaModelo(db(), {OutraEmpresa, u"SS"_s, u"LanC"_s}, m);

    const QList<ModeloLancamento> lista = LeModelos(db(), caixa);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].codigo, codigo);
    // The code matches whatever its case, apostrophe included, but a mere prefix finds nothing and
    // gives codigo 0.
    EXPECT_EQ(BuscaModelo(db(), caixa, u"D'1"_s).historico, u"ALUGUEL"_s);
    EXPECT_EQ(BuscaModelo(db(), caixa, u"d"_s).codigo, 0);

    ExcluiModelo(db(), OutraEmpresa, codigo);
    EXPECT_EQ(LeModelos(db(), caixa).size(), 1);
    ExcluiModelo(db(), Empresa, codigo);
    EXPECT_TRUE(LeModelos(db(), caixa).isEmpty());

    QString descricao;
    EXPECT_EQ(CodigoContaPlano(db(), Empresa, 30, &descricao), u"3.1.1.1.1"_s);
    EXPECT_EQ(descricao, u"VENDAS"_s);
    EXPECT_EQ(CodigoContaPlano(db(), Empresa, 999), QString());
}

INSTANCIA_MOTORES(Modelos_);

} // namespace
