#include "ApoioLancamentos.h"
#include "entries/nucleo/Consumidor.h"
#include "entries/nucleo/Gravacao.h"

using namespace Qt::StringLiterals;

namespace {

class Consumidor_ : public LancamentosTeste {};

TEST_P(Consumidor_, CriadoUmaVezPorEmpresaComCodigoSobreTodasAsEmpresas)
{
    sql("UPDATE empresas SET codmuniibge = '4314902', cidade = 'PORTO ALEGRE', cep_endereco = "
        "'90000000', uf_endereco = 'RS' WHERE codigo_empresa = ?",
        {Empresa});
    sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa) VALUES ('41', "
        "'FORNECEDOR', 'FORN', ?)",
        {OutraEmpresa});
    const qint64 codigo = PessoaConsumidor(db(), Empresa, 3);
    EXPECT_EQ(codigo, 42);
    EXPECT_EQ(PessoaConsumidor(db(), Empresa, 3), codigo);
    EXPECT_EQ(valor("SELECT CdCNPJ || '|' || TipoRelCom || '|' || CdUF || '|' || DsMunicipio || "
                    "'|' || CodEstabelecimento FROM CGePessoa WHERE CdPessoa = '42'")
                  .toString(),
              u"00000000000|CLIE|RS|PORTO ALEGRE|3"_s);
    // Another company gets its own consumer.
    EXPECT_EQ(PessoaConsumidor(db(), OutraEmpresa, 1), 43);
    EXPECT_EQ(conta("CGePessoa", "DsPessoa = 'Consumidor'"), 2);
}

TEST_P(Consumidor_, ContadorDeUsoDoCfopParaNoPisoDe16Bits)
{
    sql("DELETE FROM cfop WHERE codigo IN (5102, 1102)");
    sql("INSERT INTO cfop (codigo, descricao, NUso) VALUES (5102, 'venda', -32767), (1102, "
        "'compra', NULL)");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ContaUso(db(), u"cfop"_s, 5102));
    EXPECT_TRUE(ContaUso(db(), u"cfop"_s, 1102));
    EXPECT_FALSE(ContaUso(db(), u"cfop"_s, 9999));
    EXPECT_EQ(valor("SELECT NUso FROM cfop WHERE codigo = 5102").toInt(), -32768);
    EXPECT_EQ(valor("SELECT NUso FROM cfop WHERE codigo = 1102").toInt(), -1);
}

INSTANCIA_MOTORES(Consumidor_);

} // namespace
