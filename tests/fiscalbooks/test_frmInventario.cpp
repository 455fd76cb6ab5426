#include "../books/LivrosTeste.h"
#include "../entries/ApoioLancamentos.h"
#include "../statements/ApoioJanelas.h"
#include "JanelaModal.h"
#include "JanelasDoSistema.h"
#include "ServicoInventario.h"
#include "interface/Mensagens.h"
#include "interface/RegistroJanelas.h"
#include "inventario/impressao/ModeloInventario.h"
#include "inventario/janelas/frmInventario.h"
#include "inventario/janelas/frmInventario1.h"
#include "programa/EstadoPrograma.h"
#include "programa/Programa.h"
#include "termos/frmImpAberturaEncerramento.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The inventory form through the registry, on the company's current year.
class JanelaInventario : public LancamentosTeste {
protected:
    void SetUp() override
    {
        LancamentosTeste::SetUp();
        RegistraJanelasDoSistema();
        DefineProgramaAtual(Programa::Tervano);
        sql("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?",
            {QDate(ano - 3, 1, 1), Empresa});
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        PlanoServicos = PlanoSemFins = false;
    }
    void TearDown() override
    {
        janela_.reset();
        LancamentosTeste::TearDown();
    }
    frmInventario* abre()
    {
        janela_.reset(CriaJanela(u"frmInventario"_s));
        auto* f = qobject_cast<frmInventario*>(janela_.get());
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // The item dialog opened by a button of the form, filled and saved by preenche.
    static void NoDialogo(QPushButton* botao, const std::function<void(frmInventario1*)>& preenche)
    {
        QuandoModal([&](QWidget* w) { preenche(qobject_cast<frmInventario1*>(w)); });
        botao->click();
    }
    static void Digita(frmInventario1* d, const QString& descricao, const QString& quantidade,
                       const QString& valor)
    {
        d->txtDescricao->setText(descricao);
        d->txtQuantidade->setText(quantidade);
        d->txtValor->setText(valor);
    }

    const int ano = QDate::currentDate().year();
    RoteiroMensagens mensagens;
    std::unique_ptr<QWidget> janela_;
};

TEST_P(JanelaInventario, AnosEValorUnicoSalvo)
{
    frmInventario* f = abre();
    ASSERT_EQ(f->cboAno->count(), 4);
    EXPECT_EQ(f->cboAno->currentText(), QString::number(ano));
    EXPECT_EQ(f->lblValorEstoque->text(), u"Valor do estoque final em %1"_s.arg(ano));
    EXPECT_TRUE(f->txtInfo->isVisibleTo(f));
    // Empty box and empty list: the message, nothing written, the form stays.
    f->cmdFechar->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Você deve informar algum valor ou adicionar algum item."_s});
    EXPECT_TRUE(f->isVisible());
    // "0,00" adds a zero single value; saved again, it deletes it.
    f->txtValorEstoque->setText(u"0,00"_s);
    f->cmdFechar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(conta("inventario", "unico = TRUE AND valor = 0"), 1);
    f = abre();
    EXPECT_EQ(f->txtValorEstoque->text(), u"0,00"_s);
    EXPECT_TRUE(f->cmdIncluir->isEnabled());
    EXPECT_FALSE(f->cmdAlterar->isEnabled());
    f->cmdFechar->click();
    EXPECT_EQ(conta("inventario"), 0);
}

TEST_P(JanelaInventario, ItensDoDialogoNaListaENosTotais)
{
    GravaValorUnicoInventario(db(), Empresa, ano, 0);
    frmInventario* f = abre();
    NoDialogo(f->cmdIncluir, [&](frmInventario1* d) {
        EXPECT_EQ(d->cmdSalvar->text(), u"&Incluir"_s);
        // The checks in order: only the first failing one speaks.
        Digita(d, QString(), u"0"_s, QString());
        d->cmdSalvar->click();
        Digita(d, u"PARAFUSO"_s, u"2.5"_s, u"1,00"_s);
        d->cmdSalvar->click();
        Digita(d, u"PARAFUSO"_s, u"5"_s, QString());
        d->cmdSalvar->click();
        d->cboCodigoPosse->setEditText(u"4"_s);
        Digita(d, u"PARAFUSO"_s, u"5"_s, u"1.234,56"_s);
        d->cmdSalvar->click();
        EXPECT_EQ(conta("inventario", "unico = FALSE"), 0);
        d->cboCodigoPosse->setCurrentIndex(1);
        d->txtUnidade->setText(u"KG"_s);
        d->cmdSalvar->click();
        // Adding keeps the dialog open, emptied, with its possession choice.
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->txtDescricao->text().isEmpty());
        EXPECT_EQ(d->cboCodigoPosse->currentIndex(), 1);
        Digita(d, u"PORCA"_s, u"10"_s, u"1,00"_s);
        d->cmdSalvar->click();
    });
    EXPECT_EQ(mensagens.textos(), (QStringList{u"É necessário informar a descrição do ítem."_s,
                                               u"É necessário informar a quantidade do ítem."_s,
                                               u"É necessário informar o valor do ítem."_s,
                                               u"É necessário informar o código de posse da "
                                               "mercadoria."_s}));
    // The zero single value went with the first item.
    EXPECT_EQ(conta("inventario", "unico = TRUE"), 0);
    EXPECT_EQ(conta("inventario", "quantidade = 5 AND valor = 1234.56 AND CodPosseMerc = '2' AND "
                                  "unidade = 'KG'"),
              1);
    ASSERT_EQ(f->lvwInventario->topLevelItemCount(), 2);
    EXPECT_EQ(f->lvwInventario->topLevelItem(0)->text(1), u"000005"_s);
    EXPECT_EQ(f->lvwInventario->topLevelItem(0)->text(4), u"6.172,80"_s);
    EXPECT_EQ(f->txtTQ->text(), u"000015"_s);
    EXPECT_EQ(f->txtTV->text(), u"6.182,80"_s);
    EXPECT_FALSE(f->txtValorEstoque->isEnabled());

    // Changing 10 into 4: the total drops by 6; the unit and the possession stay.
    f->lvwInventario->setCurrentItem(f->lvwInventario->topLevelItem(1));
    NoDialogo(f->cmdAlterar, [&](frmInventario1* d) {
        EXPECT_EQ(d->cmdSalvar->text(), u"&Alterar"_s);
        EXPECT_EQ(d->txtQuantidade->text(), u"10"_s);
        d->txtQuantidade->setText(u"4"_s);
        d->cmdSalvar->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(f->txtTQ->text(), u"000009"_s);
    EXPECT_EQ(conta("inventario", "descricao = 'PORCA' AND quantidade = 4 AND CodPosseMerc = '2'"),
              1);
    f->lvwInventario->setCurrentItem(f->lvwInventario->topLevelItem(0));
    NoDialogo(f->cmdAlterar, [&](frmInventario1* d) {
        EXPECT_EQ(d->txtUnidade->text(), u"KG"_s);
        EXPECT_EQ(d->cboCodigoPosse->currentIndex(), 1);
    });

    // The print shows the list as it stands, and closing it leaves the form as it was.
    QuandoModal([](QWidget* previa) {
        EXPECT_EQ(previa->objectName(), u"frmInventario2"_s);
        previa->close();
    });
    f->cmdImprimir->click();
    EXPECT_EQ(f->lvwInventario->topLevelItemCount(), 2);
    // Deleting, without a question, down to an empty list.
    f->cmdExcluir->click();
    f->cmdExcluir->click();
    EXPECT_EQ(conta("inventario"), 0);
    EXPECT_EQ(f->txtTQ->text(), u"000000"_s);
    EXPECT_EQ(f->txtTV->text(), u"0,00"_s);
    EXPECT_FALSE(f->cmdAlterar->isEnabled());
    EXPECT_TRUE(f->txtValorEstoque->isEnabled());
}

TEST_P(JanelaInventario, AnoFechadoSomenteLeitura)
{
    GravaItemInventario(db(), Empresa, ano, {0, u"X"_s, u"UND"_s, 2, 10.0, {}, u"1"_s});
    encerra(ano, true, true);
    frmInventario* f = abre();
    EXPECT_TRUE(f->lblInfo->isVisibleTo(f));
    EXPECT_EQ(f->lvwInventario->topLevelItemCount(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{f->cmdIncluir, f->cmdAlterar, f->cmdExcluir,
                                                      f->lvwInventario, f->txtValorEstoque})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f->cmdFechar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(conta("inventario"), 1);
}

TEST_P(JanelaInventario, TermosPedemONumeroDeOrdemEServicosTemSeusTextos)
{
    PlanoServicos = true;
    for (Programa programa : {Programa::Tervano, Programa::Brevant}) {
        DefineProgramaAtual(programa);
        frmInventario* f = abre();
        EXPECT_EQ(f->lblEmpresa_TituloIdLoc->text(), u"Registro de saldos de serviços"_s);
        EXPECT_EQ(f->lblValorEstoque->text(),
                  u"Saldo final dos serviços em andamento %1"_s.arg(ano));
        f->cmdAberturaEncerramento->click();
    }
    EXPECT_EQ(mensagens.textos(), QStringList(2, u"Informe o número de ordem"_s));
}

// The terms take the form's order number and year, in Tervano as in the other programs; a
// number the fiscal-books dialog stored earlier does not count.
TEST_P(JanelaInventario, TermosLevamONumeroDeOrdemEOAnoDoFormulario)
{
    NumOrdemLivro = 3;
    frmInventario* f = abre();
    f->txtNOrdem->setText(u"4321"_s);
    f->cmdAberturaEncerramento->click();
    auto* t =
        qobject_cast<frmImpAberturaEncerramento*>(JanelaAberta(u"frmImpAberturaEncerramentoInv"_s));
    ASSERT_TRUE(t);
    EXPECT_TRUE(EsperaTexto(*t, u"01/01/%1"_s.arg(ano)));
    EXPECT_TRUE(EsperaTexto(*t, u"4321"_s));
    t->close();
    delete t;
}

TEST_P(JanelaInventario, ProdutoEUnidadeDoDialogo)
{
    sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa, Situacao) VALUES ('3', 'KG', "
        "?, TRUE)",
        {Empresa});
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, Situacao) VALUES "
        "('P9', 'ARRUELA', '3', ?, TRUE)",
        {Empresa});
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, Situacao) VALUES "
        "('P8', 'ALHEIO', '3', ?, TRUE)",
        {OutraEmpresa});
    frmInventario* f = abre();
    frmInventario1 d(f);
    d.carrega();
    d.txtUnidade->setText(u"3"_s);
    EXPECT_EQ(d.txtUnidade->text(), u"KG"_s);
    d.txtUnidade->setText(u"99"_s);
    EXPECT_TRUE(d.txtUnidade->text().isEmpty());
    d.txtCodigo->setText(u"P9"_s);
    EXPECT_EQ(d.txtDescricao->text(), u"ARRUELA"_s);
    EXPECT_EQ(d.txtUnidade->text(), u"KG"_s);
    d.txtDescricao->clear();
    d.txtCodigo->setText(u"P8"_s); // another company's product is not looked up
    EXPECT_TRUE(d.txtDescricao->text().isEmpty());
    // A cancelled lookup empties the code and keeps the rest.
    QuandoModal([](QWidget* busca) { busca->close(); });
    d.cmdBuscaCodigo->click();
    EXPECT_TRUE(d.txtCodigo->text().isEmpty());
    EXPECT_EQ(d.txtUnidade->text(), u"KG"_s);
}

INSTANTIATE_TEST_SUITE_P(Motores, JanelaInventario, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The print: 55 items a page, the page's own totals, long descriptions cut at 75 mm.
TEST(ModeloInventario, PaginasTotaisEDescricoesCortadas)
{
    QVector<ModeloInventario::Linha> linhas;
    for (int i = 1; i <= 120; ++i)
        linhas << ModeloInventario::Linha{i == 56 ? QString(60, u'W') : u"ITEM %1"_s.arg(i),
                                          u"000002"_s, u"UND"_s, u"1.000,25"_s, u"2.000,50"_s};
    ModeloInventario::Cabecalho cabecalho;
    cabecalho.ano = 2024;
    const ModeloInventario modelo(cabecalho, linhas);
    EXPECT_EQ(modelo.totalPaginas(), 3);
    EXPECT_EQ(ModeloInventario({}, linhas.mid(0, 55)).totalPaginas(), 1);
    EXPECT_EQ(ModeloInventario({}, linhas.mid(0, 56)).totalPaginas(), 2);
    const DesenhoPagina p2 = DesenhaPagina(modelo, 2, Destino::Papel);
    QStringList textos;
    for (const ItemDesenho& i : p2)
        textos << i.texto;
    EXPECT_TRUE(textos.contains(u"ITEM 110"_s));
    EXPECT_FALSE(textos.contains(u"ITEM 111"_s));
    EXPECT_FALSE(textos.contains(u"ITEM 55"_s));
    EXPECT_TRUE(textos.contains(u"00110"_s));      // 55 × 2
    EXPECT_TRUE(textos.contains(u"110.027,50"_s)); // 55 × 2 × 1.000,25
    for (const ItemDesenho& i : p2)
        if (i.texto.startsWith(u"WWW"_s)) {
            EXPECT_TRUE(i.texto.endsWith(u"..."_s));
            CanvasRelatorio c;
            c.fonte(u"Tahoma"_s, 7);
            EXPECT_LE(c.largura(i.texto), 75.0);
            EXPECT_DOUBLE_EQ(i.y, 45);
        }
}

} // namespace
