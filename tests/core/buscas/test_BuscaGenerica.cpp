#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/ComoPrograma.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// Lists of any length: the row count and the rows are counted in 32 bits or more.
static_assert(sizeof(std::declval<Recordset&>().recordCount()) >= 4);
static_assert(sizeof(decltype(ListaBusca::linhas)::size_type) >= 4);

namespace {

class ComLocale {
public:
    explicit ComLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ComLocale() { QLocale::setDefault(anterior_); }

private:
    QLocale anterior_;
};

// "title/key/width" of each column.
QStringList Colunas(const ListaBusca& lista)
{
    QStringList colunas;
    for (const ColunaBusca& c : lista.colunas)
        colunas << c.titulo + u'/' + c.chave + u'/' + QString::number(c.largura);
    return colunas;
}

// "key|text|further columns..." of each row.
QStringList Linhas(const ListaBusca& lista)
{
    QStringList linhas;
    for (const LinhaBusca& l : lista.linhas)
        linhas << (QStringList{l.chave, l.texto} + l.subitens).join(u'|');
    return linhas;
}

// The reference rows that ship with the database are replaced by a few of the tests' own; the
// tables the kinds read that the schema does not hold yet are made here.
class BuscaGenerica : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco_ = std::make_unique<BancoTeste>(GetParam());
        for (const char* tabela : {"CGeDominio", "cfop", "municipios", "municipiosibge", "tipi"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        sql("CREATE TABLE IF NOT EXISTS CLFNotasFiscais (CdDoc INTEGER, CdPessoa VARCHAR(20), "
            "IndicadorES VARCHAR(1), NrDoc TEXT, VlAdm DOUBLE PRECISION, CodNotaSS_LP INTEGER, "
            "DtEmissao DATE, CodEmpresa INTEGER)");
        sql("CREATE TABLE IF NOT EXISTS socios (codigo_socio INTEGER, codigo_empresa INTEGER, "
            "nome TEXT)");
        // The kinds that no window opens read tables of their own.
        sql("CREATE TABLE codigos_teste (Codigo TEXT, Nome TEXT)");
        sql("CREATE TABLE periodos_teste (CdPeriodo INTEGER, CdTributo TEXT, SitPer TEXT)");
        sql("CREATE TABLE lancperiodo_teste (CdLancamento INTEGER, CdPeriodo INTEGER, "
            "CdPessoa VARCHAR(20), indicadorDC VARCHAR(1))");

        sql("INSERT INTO codigos_teste VALUES (?, ?)", {"0012", "DOZE"});
        pessoa("15", "FULANO", "CLIE", 5, "11222333000181");
        pessoa("16", "BELTRANO", "FORN", 5, "");
        pessoa("17", "SICRANO", "CLIE", 6, "");
        sql("INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha) VALUES "
            "(1, 'UF', 'RS', 'Rio Grande do Sul'), (2, 'UF', 'SC', NULL), "
            "(3, 'DOCFISCAL', '55', 'NOTA FISCAL ELETRONICA')");
        sql("INSERT INTO municipios (codigo, cidade, estado) VALUES "
            "(4314902, 'PORTO ALEGRE', 'RS'), (4205407, 'FLORIANÓPOLIS', 'SC')");
        sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa) VALUES ('7', 'PARAFUSO', "
            "5)");
        sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', 'UNIDADE', "
            "5)");
        sql("INSERT INTO periodos_teste VALUES (3, 'ICMS', 'ABERTO')");
        sql("INSERT INTO lancperiodo_teste VALUES (9, 3, '15', 'C'), (10, 3, '99', 'D'), "
            "(11, 3, '15', NULL)");
        sql("INSERT INTO cfop (codigo, descricao, NUso) VALUES (5102, 'VENDA', 0)");
        sql("INSERT INTO Compensacao (CodCompensacao, CodEmpresa, Descricao, Compensacao, "
            "DtEmissao, DtEntrada) VALUES (4, 5, 'ISS MARÇO', 12.5, ?, ?)",
            {QDate(2024, 3, 1), QDate(2024, 3, 1)});
        sql("INSERT INTO tipi (CodigoTipi, descricao, codigo) VALUES ('8471.30.12', 'NOTEBOOK', "
            "77)");
        sql("INSERT INTO empresas (codigo_empresa, nome_empresa) VALUES (31, 'ALFA')");
        sql("INSERT INTO socios (codigo_socio, codigo_empresa, nome) VALUES (2, 5, 'MARIA')");
    }

    void sql(const QString& texto, const QVariantList& valores = {})
    {
        ExecutaSQL(ConexaoBanco, texto, valores);
    }
    void sql(const char* texto, const QVariantList& valores = {})
    {
        sql(QString::fromUtf8(texto), valores);
    }
    void pessoa(const char* codigo, const char* nome, const char* tipo, int empresa,
                const char* cnpj)
    {
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ) "
            "VALUES (?, ?, ?, ?, ?)",
            {QString::fromUtf8(codigo), QString::fromUtf8(nome), QString::fromUtf8(tipo), empresa,
             QString::fromUtf8(cnpj)});
    }

    std::unique_ptr<BancoTeste> banco_;
};

struct Caso {
    qint32 tipo;
    const char* tabela;
    const char* campos;
    const char* filtro;
    QVariantList valores;
    const char* ordem;
    QStringList colunas;
    QStringList linhas;
};

} // namespace

TEST_P(BuscaGenerica, CadaTipoMontaSuasColunasELinhas)
{
    ComoPrograma como(Programa::Brevant);
    const Caso casos[] = {
        {1,
         "codigos_teste",
         "Codigo, Nome",
         "",
         {},
         "",
         {"Código/Codigo/1000", "Descrição/Descricao/4500"},
         {"C 12|0012|DOZE"}},
        {2,
         "CGePessoa",
         "CdPessoa, DsPessoa",
         "TipoRelCom = ? AND CodEmpresa = ?",
         {"CLIE", 5},
         "DsPessoa",
         {"Código/Codigo/1000", "Nome/Nome/4500"},
         {"C 15|15|FULANO"}},
        {3,
         "CGeDominio",
         "CdEscolha, DsEscolha",
         "CdDominio = ?",
         {"UF"},
         "CdEscolha",
         {"Código/Codigo/0", "UF/UF/5500"},
         {"CRS|RS|RS - Rio Grande do Sul", "CSC|SC|SC - "}},
        {4,
         "municipios",
         "Codigo, Cidade",
         "estado = ?",
         {"RS"},
         "Cidade",
         {"Código/Codigo/0", "Cidade/Cidade/5500"},
         {"C4314902|4314902|PORTO ALEGRE"}},
        {5,
         "municipios",
         "Codigo, Estado, Cidade",
         "",
         {},
         "Cidade",
         {"Código/Codigo/0", "UF/UF/500", "Cidade/Cidade/5000"},
         {"C4205407|4205407|SC|FLORIANÓPOLIS", "C4314902|4314902|RS|PORTO ALEGRE"}},
        {6,
         "CInProduto",
         "CdProduto, DsProduto",
         "CodEmpresa = ?",
         {5},
         "DsProduto",
         {"Código/Codigo/0", "Produto/Produto/5500"},
         {"C7|7|PARAFUSO"}},
        {7,
         "CInUnidades",
         "CdUnidade, DsUnidade",
         "CodEmpresa = ?",
         {5},
         "CdUnidade",
         {"Código/Codigo/0", "Unidade/Unidade/5500"},
         {"CUN|UN|UNIDADE"}},
        {8,
         "periodos_teste",
         "CdPeriodo, CdTributo, SitPer",
         "",
         {},
         "",
         {"Código/Codigo/0", "Tributo/Tributo/1000", "Situação/Situacao/4500"},
         {"C3|3|ICMS|ABERTO"}},
        {9,
         "lancperiodo_teste",
         "CdLancamento, CdPeriodo, CdPessoa, indicadorDC",
         "",
         {},
         "CdLancamento",
         {"Código/Codigo/0", "Período/Periodo/1000", "Estabelecimento/Estabelecimento/3500",
          "Indicador/Indicador/1000"},
         {"C9|9|3|FULANO|Crédito", "C10|10|3||Débito", "C11|11|3|FULANO|Débito"}},
        {11,
         "CGeDominio",
         "SqDominio, CdEscolha, DsEscolha ",
         "CdDominio = ?",
         {"DOCFISCAL"},
         "SqDominio",
         {"Código/Codigo/0", "Descrição/Descricao/5500"},
         {"C55|55|55 - NOTA FISCAL ELETRONICA"}},
        {12,
         "cfop",
         "codigo, descricao, NUso",
         "",
         {},
         "NUso, codigo",
         {"Código/Codigo/0", "Descrição/Descricao/5500"},
         {"C5102|5102|5102 - VENDA"}},
        {13,
         "CGePessoa",
         "CdPessoa, DsPessoa, CdCNPJ",
         "CodEmpresa = ?",
         {5},
         "DsPessoa",
         {"Código/Codigo/1000", "Nome/Nome/4500", "CNPJ/CPF/CdCNPJ/1500"},
         {"C 16|16|BELTRANO|", "C 15|15|FULANO|11222333000181"}},
        {TipoBuscaEstabelecimentos,
         "CGePessoa",
         "CdPessoa, DsPessoa",
         "TipoRelCom = ? AND CodEmpresa = ?",
         {"CLIE", 5},
         "DsPessoa",
         {"Código/Codigo/1000", "Nome/Nome/4500"},
         {"C 15|15|FULANO"}},
        {TipoBuscaCompensacoes,
         "Compensacao",
         "CodCompensacao, Descricao , Compensacao, DtEntrada",
         "CodEmpresa = ?",
         {5},
         "DtEntrada",
         {"Código/Codigo/1000", "Descrição/Descricao/4500", "Valor/Compensacao/1500",
          "Data de Entrada/DtEntrada/1300"},
         {"C 4|4|ISS MARÇO|12,50|01/03/2024"}},
        {15,
         "tipi",
         "CodigoTipi, descricao, codigo",
         "",
         {},
         "Codigo",
         {"Código/Codigo/1000", "Descrição/descricao/1500"},
         {"C 77|8471.30.12|NOTEBOOK"}},
        {16,
         "empresas",
         "codigo_empresa, nome_empresa",
         "codigo_empresa <> ?",
         {30},
         "",
         {"Código/Codigo/1000", "Descrição/descricao/1500"},
         {"C 31|31|ALFA"}},
        {17,
         "socios",
         "codigo_socio, nome",
         "codigo_empresa = ?",
         {5},
         "nome",
         {"Código/Codigo/1000", "Nome/nome/1500"},
         {"C 2|2|MARIA"}},
    };
    ComLocale brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const Caso& c : casos) {
        const ListaBusca lista = LeListaBusca(
            ConexaoBanco, QString::fromUtf8(c.campos), QString::fromUtf8(c.filtro),
            QString::fromUtf8(c.ordem), QString::fromUtf8(c.tabela), c.tipo, c.valores);
        EXPECT_EQ(Colunas(lista), c.colunas) << "tipo " << c.tipo;
        EXPECT_EQ(Linhas(lista), c.linhas) << "tipo " << c.tipo;
    }
}

TEST_P(BuscaGenerica, NotasFiscaisComValoresDoLancamentoDaEmpresa)
{
    ComLocale brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const int empresaAnterior = CodEmpresaAtual;
    CodEmpresaAtual = 5;
    sql("INSERT INTO CLFNotasFiscais (CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, "
        "DtEmissao, CodEmpresa) VALUES (?, ?, ?, ?, ?, ?, ?, 5)",
        {1, "15", "E", "123", 1234.5, 50, QDate(2024, 3, 5)});
    sql("INSERT INTO CLFNotasFiscais (CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, "
        "DtEmissao, CodEmpresa) VALUES (2, '99', 'e', '124', 0, 51, NULL, 5), "
        "(3, '16', NULL, '125', -5, NULL, NULL, 5), (4, '17', 'S', '126', 9, 52, NULL, 6)");
    sql("INSERT INTO lancamentos (codigo, codempresa, valor) VALUES (50, 5, 2000), "
        "(51, 6, 10), (52, 6, 10)");

    const QStringList colunas = {"Código/Codigo/0",
                                 "Estabelecimento/Estabelecimento/2500",
                                 "E/S/ES/1000",
                                 "Nº Doc./NrDoc/900",
                                 "Valor Produtos/Serviços/VlAdm/1300",
                                 "Valor total da Nota/valor/1200",
                                 "Data de emissão/DtEmissao/1500"};
    const ListaBusca principal = LeListaBusca(
        ConexaoBanco, " TOP 50 CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, DtEmissao",
        "CodEmpresa = ?", "CdDoc", "CLFNotasFiscais", 10, {5});
    EXPECT_EQ(Colunas(principal), colunas);
    EXPECT_EQ(
        Linhas(principal),
        QStringList({"C1|1|FULANO|Entrada|123|1.234,50|2.000,00|05/03/2024",
                     "C2|2||Saída|124|A CONCLUIR||", "C3|3|BELTRANO|Saída|125|A CONCLUIR||"}));

    // The invoice form's own search selects fewer fields: their columns stay empty.
    const ListaBusca formulario = LeListaBusca(ConexaoBanco, "CdDoc, CdPessoa, IndicadorES, NrDoc",
                                               "CdDoc = ?", "", "CLFNotasFiscais", 10, {1});
    EXPECT_EQ(Linhas(formulario), QStringList({"C1|1|FULANO|Entrada|123|||"}));

    CodEmpresaAtual = empresaAnterior;
}

TEST_P(BuscaGenerica, TiposQueOProgramaNaoListaNaoTemColunasNemLinhas)
{
    const struct {
        Programa programa;
        qint32 tipo;
        bool lista;
    } casos[] = {
        {Programa::Brevant, 17, true},
        {Programa::Tervano, 17, false},
        {Programa::Orlumo, 17, true},
        {Programa::Tervano, 16, true},
        {Programa::Orlumo, 16, true},
        {Programa::Brevant, 0, false},
        {Programa::Brevant, 18, false},
        {Programa::Tervano, -1, false},
        {Programa::Tervano, TipoBuscaCompensacoes, true},
    };
    for (const auto& c : casos) {
        ComoPrograma como(c.programa);
        const ListaBusca lista =
            c.tipo == 16 ? LeListaBusca(ConexaoBanco, "codigo_empresa, nome_empresa",
                                        "codigo_empresa = ?", "", "empresas", c.tipo, {31})
            : c.tipo == TipoBuscaCompensacoes
                ? LeListaBusca(ConexaoBanco, "CodCompensacao, Descricao , Compensacao, DtEntrada",
                               "", "", "Compensacao", c.tipo)
                : LeListaBusca(ConexaoBanco, "codigo_socio, nome", "", "", "socios", c.tipo);
        const std::string caso =
            NomePrograma(c.programa).toStdString() + " tipo " + std::to_string(c.tipo);
        EXPECT_EQ(lista.colunas.isEmpty(), !c.lista) << caso;
        EXPECT_EQ(lista.linhas.size(), c.lista ? 1 : 0) << caso;
    }
}

TEST_P(BuscaGenerica, ValoresDoFiltroSaoLiteraisSemDiferencaDeCaixa)
{
    sql("INSERT INTO municipiosibge (codigo, uf, cidade) VALUES "
        "(1, 'SP', 'SANTA BARBARA D''OESTE'), (2, 'SP', 'VILA 100% FELIZ'), "
        "(3, 'SP', 'VILA 1000 FELIZ'), (4, 'RJ', 'VILA 100% FELIZ'), (5, 'SP', 'VILA_FELIZ'), "
        "(6, 'SP', 'São João da Boa Vista'), (7, 'SP', 'SÃO JOSÉ DOS CAMPOS')");
    const struct {
        const char* digitado;
        QStringList codigos;
    } casos[] = {
        {"d'oeste", {"1"}},
        {"0%", {"2"}},
        {"a_f", {"5"}},
        {"vila", {"2", "3", "5"}},
        // Without accents or letter case, as the type-ahead finds names.
        {"Sao Joao", {"6", "7"}},
        {"são josé", {"6", "7"}},
        {"CAMPOS", {"7"}},
    };
    for (const auto& c : casos) {
        const CondicaoBusca condicao = CondicaoCidadesIBGE("SP", QString::fromUtf8(c.digitado));
        const ListaBusca lista = LeListaBusca(ConexaoBanco, "codigo, cidade", condicao.filtro,
                                              "codigo", "municipiosibge", 4, condicao.valores);
        QStringList codigos;
        for (const LinhaBusca& l : lista.linhas)
            codigos << l.texto;
        EXPECT_EQ(codigos, c.codigos) << c.digitado;
    }

    // A name with an apostrophe and a percent sign, as a bound value of the caller's filter.
    pessoa("20", "D'AVILA 100% LTDA", "FORN", 5, "");
    pessoa("21", "D'AVILA 1000 LTDA", "FORN", 5, "");
    const ListaBusca pessoas =
        LeListaBusca(ConexaoBanco, "CdPessoa, DsPessoa", "UPPER(DsPessoa) = UPPER(?)", "",
                     "CGePessoa", 2, {"d'avila 100% ltda"});
    EXPECT_EQ(Linhas(pessoas), QStringList({"C 20|20|D'AVILA 100% LTDA"}));
}

TEST_P(BuscaGenerica, ErrosChegamAoChamador)
{
    EXPECT_THROW(LeListaBusca(ConexaoBanco, "CdPessoa", "", "", "CGePessoa", 2), ErroBanco);
    EXPECT_THROW(LeListaBusca(ConexaoBanco, "x", "", "", "tabela_que_nao_existe", 2), ErroBanco);
}

INSTANTIATE_TEST_SUITE_P(Motores, BuscaGenerica, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
