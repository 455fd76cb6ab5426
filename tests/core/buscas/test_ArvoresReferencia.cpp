#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"

#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A picker as the fillers see it: a window with the tree and the progress bar.
struct Seletor {
    QWidget janela;
    QTreeWidget* arvore = new QTreeWidget(&janela);
    QProgressBar* progresso = new QProgressBar(&janela);

    Seletor()
    {
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(arvore);
        layout->addWidget(progresso);
    }
};

QString Chave(const QTreeWidgetItem* no)
{
    return no->data(0, PapelChaveNo).toString();
}

// The tree as "key < parent key" lines in tree order, with the node's text.
QStringList Estrutura(const QTreeWidget* arvore)
{
    QStringList linhas;
    std::function<void(const QTreeWidgetItem*)> percorre = [&](const QTreeWidgetItem* no) {
        linhas << Chave(no) + QStringLiteral(" < ") +
                      (no->parent() ? Chave(no->parent()) : QString()) + QStringLiteral(" : ") +
                      no->text(0);
        for (int i = 0; i < no->childCount(); ++i)
            percorre(no->child(i));
    };
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        percorre(arvore->topLevelItem(i));
    return linhas;
}

const QTreeWidgetItem* No(const QTreeWidget* arvore, const QString& chave)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arvore)); *it; ++it)
        if (Chave(*it) == chave)
            return *it;
    return nullptr;
}

class ArvoresReferencia : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco_ = std::make_unique<BancoTeste>(GetParam());
        for (const char* tabela : {"cnae", "cnj", "cfop"})
            ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }

    void cnae(int codigo, const char* secao, const char* divisao, const char* grupo,
              const char* classe, const char* subclasse, const char* denominacao,
              const QVariant& subclasse1 = {})
    {
        const auto texto = [](const char* t) {
            return *t ? QVariant(QString::fromUtf8(t)) : QVariant();
        };
        ExecutaSQL(ConexaoBanco,
                   "INSERT INTO cnae (codigo, secao, divisao, grupo, classe, subclasse, "
                   "denominacao, subclasse1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {codigo, texto(secao), texto(divisao), texto(grupo), texto(classe),
                    texto(subclasse), texto(denominacao), subclasse1});
    }

    void cnaeExemplo()
    {
        cnae(1, "A", "", "", "", "", "AGRICULTURA");
        cnae(2, "A", "01", "", "", "", "LAVOURAS");
        cnae(3, "A", "", "01.1", "", "", "Temporárias");
        cnae(4, "A", "", "", "01.11-3", "", "Cereais");
        cnae(5, "A", "", "", "", "0111-3/01", "Arroz", QStringLiteral("0111-3/00"));
        cnae(6, "A", "", "", "", "0111-3/02", "Milho");
        // Typed by hand: sorts after section B although its code is lower.
        cnae(7, "MOD", "", "", "", "9999-9/99", "Atividade própria");
        cnae(8, "B", "05", "05.0", "", "", "CARVÃO");
        cnae(9, "B", "", "", "05.00-3", "", "Extração de carvão");
        cnae(10, "MOD", "", "", "", "0111-3/01", "Arroz de novo");
    }

    void cnj(const char* secao, const char* codigo, const char* descricao)
    {
        ExecutaSQL(
            ConexaoBanco, "INSERT INTO cnj (secao, codigo, descricao) VALUES (?, ?, ?)",
            {QString::fromUtf8(secao), QString::fromUtf8(codigo), QString::fromUtf8(descricao)});
    }

    void cfop(int codigo, const char* descricao, bool comComentario)
    {
        ExecutaSQL(ConexaoBanco,
                   "INSERT INTO cfop (codigo, descricao, comentario) VALUES (?, ?, ?)",
                   {codigo, QString::fromUtf8(descricao),
                    comComentario ? QVariant(QStringLiteral("comentário")) : QVariant()});
    }

    void cfopExemplo()
    {
        cfop(6101, "Venda interestadual", true);
        cfop(0, "Sem operação fiscal", true);
        cfop(5000, "SAÍDAS NO ESTADO", true);
        cfop(5100, "VENDAS", false);
        cfop(5102, "Venda de mercadoria", true);
        cfop(5101, "Venda de produção", true);
        cfop(6000, "SAÍDAS PARA OUTROS ESTADOS", true);
        cfop(6100, "VENDAS INTERESTADUAIS", false);
    }

    std::unique_ptr<BancoTeste> banco_;
    Seletor seletor_;
};

TEST_P(ArvoresReferencia, CnaeNiveisNaOrdemDeSecaoECodigo)
{
    cnaeExemplo();
    seletor_.janela.show();
    CarregaArvoreCNAE(ConexaoBanco, seletor_.arvore);

    EXPECT_EQ(Estrutura(seletor_.arvore),
              QStringList({
                  "N00001 <  : Código Nacional Natureza Econômica",
                  "N10002 < N00001 : LAVOURAS",
                  "N20003 < N10002 : Temporárias",
                  "N30004 < N20003 : Cereais",
                  "N40111-3/01 < N30004 : 0111-3/01 - Arroz",
                  "N40111-3/02 < N30004 : 0111-3/02 - Milho",
                  "N10008 < N00001 : CARVÃO",
                  "N20008 < N10008 : CARVÃO",
                  "N30009 < N20008 : Extração de carvão",
                  "N49999-9/99 < N30009 : 9999-9/99 - Atividade própria",
              }));
    EXPECT_TRUE(seletor_.arvore->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(seletor_.arvore->isHidden()) << "the picker shows the tree when activated";
    EXPECT_EQ(No(seletor_.arvore, "N10002")->data(0, PapelImagemNo).toString(), "pasta");
    EXPECT_EQ(No(seletor_.arvore, "N40111-3/01")->data(0, PapelImagemNo).toString(), "item");
    EXPECT_EQ(No(seletor_.arvore, "N40111-3/01")->data(0, PapelEtiquetaNo).toString(), "0111-3/00");
    EXPECT_EQ(No(seletor_.arvore, "N40111-3/02")->data(0, PapelEtiquetaNo), QVariant(QString()));

    // A second load replaces the first.
    CarregaArvoreCNAE(ConexaoBanco, seletor_.arvore);
    EXPECT_EQ(Estrutura(seletor_.arvore).size(), 10);
}

TEST_P(ArvoresReferencia, CnaeSemCodigoAnteriorNaoDaEtiqueta)
{
    cnaeExemplo();
    ExecutaSQL(ConexaoBanco, "ALTER TABLE cnae DROP COLUMN subclasse1");
    CarregaArvoreCNAE(ConexaoBanco, seletor_.arvore);
    const QTreeWidgetItem* no = No(seletor_.arvore, "N40111-3/01");
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->data(0, PapelEtiquetaNo).isValid());
}

TEST_P(ArvoresReferencia, CnaeVaziaSoRaiz)
{
    CarregaArvoreCNAE(ConexaoBanco, seletor_.arvore);
    EXPECT_EQ(Estrutura(seletor_.arvore),
              QStringList({"N00001 <  : Código Nacional Natureza Econômica"}));
}

TEST_P(ArvoresReferencia, NaturezaJuridicaPrimeiraLinhaDeCadaSecaoEncabeca)
{
    cnj("2", "2", "Entidades Empresariais");
    cnj("1", "102-3", "Poder Executivo Estadual");
    cnj("2", "201-1", "Empresa Pública");
    cnj("1", "101-5", "Poder Executivo Federal");
    seletor_.janela.show();
    CarregaArvoreNaturezaJuridica(ConexaoBanco, seletor_.arvore);

    EXPECT_EQ(Estrutura(seletor_.arvore), QStringList({
                                              "P1 <  : Classificação de Natureza Jurídica",
                                              "R101-5 < P1 : 101-5 - Poder Executivo Federal",
                                              "C102-3 < R101-5 : 102-3 - Poder Executivo Estadual",
                                              "R2 < P1 : 2 - Entidades Empresariais",
                                              "C201-1 < R2 : 201-1 - Empresa Pública",
                                          }));
    EXPECT_TRUE(seletor_.arvore->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(seletor_.arvore->isHidden());
}

TEST_P(ArvoresReferencia, CfopGruposSubgruposECodigos)
{
    cfopExemplo();
    seletor_.janela.show();
    CarregaArvoreCFOP(ConexaoBanco, seletor_.arvore, seletor_.progresso, &seletor_.janela);

    EXPECT_EQ(Estrutura(seletor_.arvore), QStringList({
                                              "R0 <  : Códigos CFOP",
                                              "F0000 < R0 : Sem operação fiscal",
                                              "C5000 < R0 : SAÍDAS NO ESTADO",
                                              "C5100 < C5000 : 5100 - VENDAS",
                                              "F5101 < C5100 : 5101 - Venda de produção",
                                              "F5102 < C5100 : 5102 - Venda de mercadoria",
                                              "C6000 < R0 : SAÍDAS PARA OUTROS ESTADOS",
                                              "C6100 < C6000 : 6100 - VENDAS INTERESTADUAIS",
                                              "F6101 < C6100 : 6101 - Venda interestadual",
                                          }));
    EXPECT_TRUE(seletor_.arvore->topLevelItem(0)->isExpanded());
    EXPECT_EQ(seletor_.progresso->minimum(), 1);
    EXPECT_EQ(seletor_.progresso->maximum(), 8);
    EXPECT_EQ(seletor_.progresso->value(), 8);
}

TEST_P(ArvoresReferencia, CfopSubgrupoSemGrupoECodigoSemSubgrupoFicamNoTopo)
{
    cfop(5102, "Venda de mercadoria", true);
    cfop(5100, "VENDAS", false);
    seletor_.janela.show();
    CarregaArvoreCFOP(ConexaoBanco, seletor_.arvore, seletor_.progresso, &seletor_.janela);
    EXPECT_EQ(Estrutura(seletor_.arvore), QStringList({
                                              "R0 <  : Códigos CFOP",
                                              "C5100 <  : 5100 - VENDAS",
                                              "F5102 < C5100 : 5102 - Venda de mercadoria",
                                          }));
}

TEST_P(ArvoresReferencia, CfopSeletorFechadoDuranteACargaNaoRecebeMaisNos)
{
    cfopExemplo();
    seletor_.janela.show();
    // The user closes the picker when the bar reaches the subgroup 5100 (row 3).
    QObject::connect(seletor_.progresso, &QProgressBar::valueChanged, &seletor_.janela,
                     [this](int valor) {
                         if (valor == 3)
                             seletor_.janela.hide();
                     });
    CarregaArvoreCFOP(ConexaoBanco, seletor_.arvore, seletor_.progresso, &seletor_.janela);
    EXPECT_EQ(Estrutura(seletor_.arvore), QStringList({
                                              "R0 <  : Códigos CFOP",
                                              "F0000 < R0 : Sem operação fiscal",
                                              "C5000 < R0 : SAÍDAS NO ESTADO",
                                          }));
    EXPECT_EQ(seletor_.progresso->value(), 3);
}

TEST_P(ArvoresReferencia, CfopComSeletorOcultoNaoAdicionaNada)
{
    cfopExemplo();
    CarregaArvoreCFOP(ConexaoBanco, seletor_.arvore, seletor_.progresso, &seletor_.janela);
    EXPECT_EQ(seletor_.arvore->topLevelItemCount(), 0);
}

TEST_P(ArvoresReferencia, TabelasEntreguesMontamArvoresCompletas)
{
    // The shipped rows, loaded again into a fresh database.
    banco_.reset();
    banco_ = std::make_unique<BancoTeste>(GetParam());
    seletor_.janela.show();

    CarregaArvoreCNAE(ConexaoBanco, seletor_.arvore);
    const int subclasses = ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM cnae WHERE subclasse "
                                                  "IS NOT NULL")
                               .toInt();
    int folhas = 0;
    for (QTreeWidgetItemIterator it(seletor_.arvore); *it; ++it)
        folhas += Chave(*it).startsWith(QStringLiteral("N4")) && (*it)->parent() &&
                  Chave((*it)->parent()).startsWith(QStringLiteral("N3"));
    EXPECT_GT(subclasses, 1000);
    EXPECT_EQ(folhas, subclasses);

    CarregaArvoreCFOP(ConexaoBanco, seletor_.arvore, seletor_.progresso, &seletor_.janela);
    const int linhas = ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM cfop").toInt();
    EXPECT_EQ(Estrutura(seletor_.arvore).size(), linhas + 1);
    for (QTreeWidgetItemIterator it(seletor_.arvore); *it; ++it) {
        const QString chave = Chave(*it);
        if (chave.startsWith(QStringLiteral("F")) && chave != QStringLiteral("F0000")) {
            EXPECT_TRUE(Chave((*it)->parent()).startsWith(QStringLiteral("C")))
                << chave.toStdString();
        }
    }

    CarregaArvoreNaturezaJuridica(ConexaoBanco, seletor_.arvore);
    const int naturezas = ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM cnj").toInt();
    EXPECT_EQ(Estrutura(seletor_.arvore).size(), naturezas + 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, ArvoresReferencia, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
