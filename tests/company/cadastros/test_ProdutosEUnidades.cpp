#include "ApoioCadastros.h"

namespace {

class ProdutosEUnidades : public CadastrosTeste {
protected:
    void unidade(const QString& codigo, const QString& descricao, int empresa, bool ativa = true)
    {
        sql(QStringLiteral("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa, Situacao) "
                           "VALUES (?, ?, ?, ?)"),
            {codigo, descricao, empresa, ativa});
    }
    void produto(const QString& codigo, const QString& descricao, const QString& unidade,
                 int empresa, bool ativa = true)
    {
        sql(QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, "
                           "NUso, codtipoitem, AliquotaICMS, Situacao, EANProduto) VALUES (?, ?, "
                           "?, ?, -4, '00', 17, ?, '789')"),
            {codigo, descricao, unidade, empresa, ativa});
    }
};

TEST_P(ProdutosEUnidades, ProdutoNovoEAtualizado)
{
    unidade(QStringLiteral("3"), QStringLiteral("KG"), 1);
    produto(QStringLiteral("9"), QStringLiteral("ARROZ"), QStringLiteral("3"), 2);
    produto(QStringLiteral("10"), QStringLiteral("FEIJAO"), QStringLiteral("3"), 2);
    abre(QStringLiteral("frmCadProdutos"));
    barra("Novo");
    EXPECT_EQ(caixa("txtCodigo")->text(), QStringLiteral("11"));
    escreve("txtDescricao", QStringLiteral("AÇÚCAR D'OURO"));
    escreve("txtUnidade", QStringLiteral("3"));
    EXPECT_EQ(caixa("txtUnidade")->text(), QStringLiteral("KG"));
    escreve("txtCodTipoItem", QStringLiteral("00"));
    EXPECT_FALSE(caixa("txtTipoItemDescricao")->text().isEmpty());
    escreve("txtAliquotaICMS", QStringLiteral("17,00"));
    escreve("txtAliquotaIPI", QStringLiteral("234,5"));
    barra("Salvar");
    EXPECT_EQ(linhas(QStringLiteral("SELECT CdProduto, DsProduto, CdUnidade, CodEmpresa, NUso, "
                                    "AliquotaICMS, AliquotaIPI, " ATIVA " FROM CInProduto WHERE "
                                    "CodEmpresa = 1")),
              QStringList{QStringLiteral("11 AÇÚCAR D'OURO 3 1 0 17 234.5 1")});
    // Loaded again: the rates in the Brazilian form; saved: updated, one row.
    caixa("txtCodigo")->setText(QStringLiteral("11"));
    EXPECT_EQ(caixa("txtAliquotaIPI")->text(), QStringLiteral("234,5"));
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{QStringLiteral("Registro salvo com sucesso."),
                           QStringLiteral("Registro atualizado com sucesso.")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CInProduto")),
              QStringList{QStringLiteral("3")});
}

TEST_P(ProdutosEUnidades, ProdutoDesativadoSalvoFicaDesativadoEGuardaAsColunasImportadas)
{
    unidade(QStringLiteral("3"), QStringLiteral("KG"), 1);
    produto(QStringLiteral("5"), QStringLiteral("SAL"), QStringLiteral("3"), 1, false);
    abre(QStringLiteral("frmCadProdutos"), {}, QStringLiteral("5"));
    EXPECT_EQ(caixa("txtDescricao")->text(), QStringLiteral("SAL"));
    barra("Salvar");
    EXPECT_EQ(linhas(QStringLiteral("SELECT " ATIVA ", NUso, EANProduto FROM CInProduto")),
              QStringList{QStringLiteral("0 0 789")});
}

TEST_P(ProdutosEUnidades, ProdutoGenericoTravadoECodigoDaUnidadeLimpoComACaixa)
{
    unidade(QStringLiteral("1"), QStringLiteral("UND"), 1);
    unidade(QStringLiteral("2"), QStringLiteral("KG"), 1);
    produto(QStringLiteral("1"), QStringLiteral("Mercadorias"), QStringLiteral("1"), 1);
    abre(QStringLiteral("frmCadProdutos"), {}, QStringLiteral("1"));
    EXPECT_FALSE(caixa("txtDescricao")->isEnabled());
    EXPECT_FALSE(caixa("txtUnidade")->isEnabled());
    EXPECT_FALSE(Filho<QPushButton>(janela.get(), QStringLiteral("cmdBuscaUn"))->isEnabled());
    barra("Novo");
    EXPECT_TRUE(caixa("txtDescricao")->isEnabled());
    EXPECT_TRUE(caixa("txtUnidade")->isEnabled());
    // A unit code typed and then cleared leaves no unit behind: the save is refused.
    escreve("txtDescricao", QStringLiteral("CAFE"));
    escreve("txtCodTipoItem", QStringLiteral("00"));
    escreve("txtUnidade", QStringLiteral("2"));
    escreve("txtUnidade", QString());
    escreve("txtUnidade", QStringLiteral("quilo"));
    barra("Salvar");
    EXPECT_EQ(linhas(QStringLiteral("SELECT CdUnidade FROM CInProduto WHERE DsProduto = 'CAFE'")),
              QStringList{QStringLiteral("")});
}

TEST_P(ProdutosEUnidades, ExcluirPorProgramaComESemUso)
{
    struct Caso {
        const char* janela;
        Programa programa;
        bool emUso;
        QString resta; // Situacao of the row left, "" when deleted
    };
    const Caso casos[] = {
        {"frmCadProdutos", Programa::Tervano, true, QStringLiteral("0")},
        {"frmCadProdutos", Programa::Brevant, false, QString()},
        {"frmCadProdutos", Programa::Orlumo, true, QStringLiteral("1")},
        {"frmCadUnidades", Programa::Tervano, true, QStringLiteral("0")},
        {"frmCadUnidades", Programa::Brevant, false, QString()},
        {"frmCadUnidades", Programa::Brevant, true, QStringLiteral("1")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + (c.emUso ? " em uso" : ""));
        const bool produtos = QLatin1String(c.janela) == QLatin1String("frmCadProdutos");
        sql(QStringLiteral("DELETE FROM CInProduto"));
        sql(QStringLiteral("DELETE FROM CInUnidades"));
        sql(QStringLiteral("DELETE FROM CLFNFItens"));
        unidade(QStringLiteral("4"), QStringLiteral("CX"), 1);
        if (produtos)
            produto(QStringLiteral("4"), QStringLiteral("SABAO"), QStringLiteral("4"), 1);
        if (c.emUso && produtos)
            sql(QStringLiteral("INSERT INTO CLFNFItens (CdDoc, CdProduto) VALUES (1, '4')"));
        if (c.emUso && !produtos) // a product of another company names the unit
            produto(QStringLiteral("8"), QStringLiteral("SABAO"), QStringLiteral("4"), 2);
        DefineProgramaAtual(c.programa);
        RoteiroMensagens respostas({RespostaMensagem::Sim});
        RoteiroBuscas buscas({QStringLiteral("4")});
        abre(QString::fromLatin1(c.janela));
        clica("cmdBuscaCodigo");
        barra("Excluir");
        const QString tabela = produtos ? QStringLiteral("CInProduto WHERE CdProduto = '4'")
                                        : QStringLiteral("CInUnidades WHERE CdUnidade = '4'");
        EXPECT_EQ(linhas(QStringLiteral("SELECT " ATIVA " FROM ") + tabela),
                  c.resta.isNull() ? QStringList{} : QStringList{c.resta});
        EXPECT_EQ(respostas.textos().size(), c.emUso && c.programa != Programa::Tervano ? 2 : 1);
    }
}

TEST_P(ProdutosEUnidades, UnidadeNovaAtualizadaEListaDaEmpresa)
{
    unidade(QStringLiteral("7"), QStringLiteral("LT"), 2);
    unidade(QStringLiteral("2"), QStringLiteral("ZZ"), 1);
    unidade(QStringLiteral("3"), QStringLiteral("INATIVA"), 1, false);
    RoteiroBuscas buscas;
    abre(QStringLiteral("frmCadUnidades"));
    barra("Novo");
    EXPECT_EQ(caixa("txtCodigo")->text(), QStringLiteral("8"));
    escreve("txtDescricao", QStringLiteral("PC"));
    barra("Salvar");
    buscas.responde(QStringLiteral("8"));
    clica("cmdBuscaCodigo");
    EXPECT_EQ(buscas.vistas[0].titulo, QStringLiteral("Unidades"));
    EXPECT_EQ(buscas.vistas[0].codigos, (QStringList{QStringLiteral("8"), QStringLiteral("2")}));
    EXPECT_EQ(caixa("txtDescricao")->text(), QStringLiteral("PC"));
    escreve("txtDescricao", QStringLiteral("PECA"));
    barra("Salvar");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{QStringLiteral("Registro salvo com sucesso."),
                           QStringLiteral("Registro atualizado com sucesso.")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CdUnidade, DsUnidade, CodEmpresa, " ATIVA " FROM "
                                    "CInUnidades WHERE CodEmpresa = 1 ORDER BY CdUnidade")),
              (QStringList{QStringLiteral("2 ZZ 1 1"), QStringLiteral("3 INATIVA 1 0"),
                           QStringLiteral("8 PECA 1 1")}));
}

TEST_P(ProdutosEUnidades, ListasDoCadastroDeProdutos)
{
    unidade(QStringLiteral("5"), QStringLiteral("KG"), 1);
    unidade(QStringLiteral("4"), QStringLiteral("UN"), 1);
    unidade(QStringLiteral("6"), QStringLiteral("LT"), 2);
    produto(QStringLiteral("2"), QStringLiteral("ZINCO"), QStringLiteral("5"), 1);
    produto(QStringLiteral("3"), QStringLiteral("AÇO"), QStringLiteral("5"), 1);
    produto(QStringLiteral("4"), QStringLiteral("BRONZE"), QStringLiteral("5"), 1, false);
    RoteiroBuscas buscas({QString(), QString(), QString()});
    abre(QStringLiteral("frmCadProdutos"));
    clica("cmdBuscaCodigo");
    barra("Novo");
    clica("cmdBuscaUn");
    clica("cmdBuscaTipoItem");
    ASSERT_EQ(buscas.vistas.size(), 3);
    EXPECT_EQ(buscas.vistas[0].titulo, QStringLiteral("Produtos"));
    EXPECT_EQ(buscas.vistas[0].codigos, (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(buscas.vistas[1].titulo, QStringLiteral("Unidades"));
    EXPECT_EQ(buscas.vistas[1].codigos, (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(buscas.vistas[2].titulo, QStringLiteral("Tipo do item"));
    EXPECT_EQ(buscas.vistas[2].codigos.value(0), QStringLiteral("00"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProdutosEUnidades, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
