#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "fiscalbooks/inventario/impressao/ModeloInventario.h"
#include "fiscalbooks/inventario/janelas/frmInventario.h"
#include "fiscalbooks/inventario/janelas/frmInventario1.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "fiscalbooks/termos/frmImpAberturaEncerramento.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/books/LivrosTeste.h"
#include "tests/entries/ApoioLancamentos.h"
#include "tests/statements/ApoioJanelas.h"

#include "core/buscas/frmBuscaGenerica.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
    frmInventario* abre(const QString& nome = u"frmInventario"_s)
    {
        janela_.reset(CriaJanela(nome));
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
    EXPECT_EQ(mensagens.textos(), (QStringList{u"É necessário informar a descrição do item."_s,
                                               u"É necessário informar a quantidade do item."_s,
                                               u"É necessário informar o valor do item."_s,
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

    // A unit value of seven decimals stored by an earlier release: "Alterar" shows it to the
    // cent and keeps it, every decimal, while the box keeps that text; the total is its product
    // rounded once (4 × 1,2345678 = 4,94). A value typed over it is the one stored.
    sql("UPDATE inventario SET valor = 1.2345678 WHERE descricao = 'PORCA'");
    f = abre();
    for (const auto& [digitado, guardado, total] :
         {std::tuple{QString(), 1.2345678, u"4,94"_s}, std::tuple{u"2,50"_s, 2.5, u"10,00"_s}}) {
        f->lvwInventario->setCurrentItem(f->lvwInventario->topLevelItem(1));
        NoDialogo(f->cmdAlterar, [&](frmInventario1* d) {
            EXPECT_EQ(d->txtValor->text(), u"1,23"_s);
            d->txtQuantidade->setText(u"4"_s);
            if (!digitado.isEmpty())
                d->txtValor->setText(digitado);
            d->cmdSalvar->click();
        });
        EXPECT_DOUBLE_EQ(valor("SELECT valor FROM inventario WHERE descricao = 'PORCA'").toDouble(),
                         guardado);
        EXPECT_EQ(f->lvwInventario->topLevelItem(1)->text(4), total);
    }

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

// A year of a single value shows empty totals after a year of items; the terms count the
// sheets from the list's rows at every activation: 56 rows are 4 sheets, none 2.
TEST_P(JanelaInventario, AnoDeValorUnicoZeraTotaisETermosContamAsFolhas)
{
    for (int i = 0; i < 56; ++i)
        GravaItemInventario(db(), Empresa, ano, {0, u"ITEM %1"_s.arg(i), u"UND"_s, 1, 10.0});
    GravaValorUnicoInventario(db(), Empresa, ano - 1, 50000);
    frmInventario* f = abre();
    EXPECT_EQ(f->txtTQ->text(), u"000056"_s);
    EXPECT_EQ(f->txtTV->text(), u"560,00"_s);
    f->txtNOrdem->setText(u"9"_s);
    f->cmdAberturaEncerramento->click();
    auto* t =
        qobject_cast<frmImpAberturaEncerramento*>(JanelaAberta(u"frmImpAberturaEncerramentoInv"_s));
    ASSERT_TRUE(t);
    std::unique_ptr<QWidget> termos(t);
    const auto folhas = [&] {
        for (const ItemDesenho& i : t->picRelatorio->desenho())
            if (qAbs(i.x - 146) < 0.01 && qAbs(i.y - 86) < 0.01)
                return i.texto;
        return QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return folhas() == u"4"_s; }, 3000))
        << folhas().toStdString();

    f->cboAno->setCurrentIndex(f->cboAno->findText(QString::number(ano - 1)));
    EXPECT_EQ(f->txtValorEstoque->text(), u"500,00"_s);
    EXPECT_EQ(f->lvwInventario->topLevelItemCount(), 0);
    EXPECT_EQ(f->txtTQ->text(), u"000000"_s);
    EXPECT_EQ(f->txtTV->text(), u"0,00"_s);
    // Back from the printer choice the terms are activated again.
    QuandoModal([](QWidget* escolha) { escolha->close(); });
    QTest::mouseClick(t->cmdSelecionar, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return folhas() == u"2"_s; }, 3000))
        << folhas().toStdString();
}

// The complete inventory keeps its title for service firms.
TEST_P(JanelaInventario, CompletoSemTextosDeServicos)
{
    PlanoServicos = true;
    frmInventario* f = abre(u"frmInventarioCompleto"_s);
    EXPECT_EQ(f->lblEmpresa_TituloIdLoc->text(), u"Registro de Inventário"_s);
    EXPECT_EQ(f->lblValorEstoque->text(), u"Valor do estoque final em %1"_s.arg(ano));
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

// Answers every lookup that opens with the next code of the list (empty: cancelled).
class RespostasBusca {
public:
    explicit RespostasBusca(QStringList codigos) : codigos_(std::move(codigos))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* b = qobject_cast<frmBuscaGenerica*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible() || codigos_.isEmpty())
                return;
            const QString codigo = codigos_.takeFirst();
            ++abertas;
            for (int i = 0; i < b->lvwBusca->topLevelItemCount(); ++i)
                if (b->lvwBusca->topLevelItem(i)->text(0) == codigo)
                    b->lvwBusca->setCurrentItem(b->lvwBusca->topLevelItem(i));
            if (codigo.isEmpty())
                b->cmdCancelar->click();
            else
                b->Command1->click();
        });
        timer_.start(10);
    }
    int abertas = 0;

private:
    QStringList codigos_;
    QTimer timer_;
};

// The choice window leads to the complete inventory, whose value is stored as it is typed:
// a positive value hides the items, erasing it brings them back.
TEST_P(JanelaInventario, CompletoGuardaOValorAoDigitar)
{
    ItemInventario item{0, u"PORCA"_s, u"Peça (P)"_s, 3, 2.0};
    item.tipi = u"7318.16.00"_s;
    item.comTipi = true;
    GravaItemInventario(db(), Empresa, ano, item);
    std::unique_ptr<QWidget> escolha(CriaJanela(u"frmEscolhaInventario"_s));
    escolha->show();
    qobject_cast<frmEscolhaInventario*>(escolha.get())->cmdCompleto->click();
    QCoreApplication::processEvents();
    auto* f = qobject_cast<frmInventario*>(JanelaAberta(u"frmInventarioCompleto"_s));
    ASSERT_TRUE(f);
    janela_.reset(f);
    EXPECT_FALSE(escolha->isVisible());
    EXPECT_EQ(f->windowTitle(), u"Quillon - Registro de Inventário"_s);
    EXPECT_EQ(f->cmdFechar->text(), u"&Fechar"_s);
    EXPECT_FALSE(f->cmdAberturaEncerramento->isVisibleTo(f));
    EXPECT_FALSE(f->txtNOrdem->isVisibleTo(f));
    ASSERT_EQ(f->lvwInventario->topLevelItemCount(), 1);
    EXPECT_EQ(f->lvwInventario->headerItem()->text(5), u"Tipi"_s);
    EXPECT_EQ(f->lvwInventario->topLevelItem(0)->text(5), u"7318.16.00"_s);
    EXPECT_TRUE(f->txtValorEstoque->isEnabled());

    f->txtValorEstoque->setFocus();
    QTest::keyClicks(f->txtValorEstoque, u"123"_s);
    EXPECT_EQ(f->txtValorEstoque->text(), u"1,23"_s);
    EXPECT_EQ(conta("inventario", "unico = TRUE AND valor = 1.23 AND descricao = 'Valor final do "
                                  "estoque' AND unidade = '-' AND quantidade = 1 AND tipi = '0' "
                                  "AND CodProduto IS NULL AND CodPosseMerc IS NULL"),
              1);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, ano), 123);
    EXPECT_EQ(f->lvwInventario->topLevelItemCount(), 0);
    EXPECT_FALSE(f->lvwInventario->isEnabled());
    EXPECT_FALSE(f->cmdIncluir->isEnabled());
    EXPECT_EQ(f->txtTQ->text(), u"000000"_s);
    EXPECT_EQ(f->txtTV->text(), u"0,00"_s);

    // Opened again, the year shows its value; erasing it deletes the row and lists the items.
    f = abre(u"frmInventarioCompleto"_s);
    EXPECT_EQ(f->txtValorEstoque->text(), u"1,23"_s);
    EXPECT_FALSE(f->lvwInventario->isEnabled());
    f->txtValorEstoque->clear();
    EXPECT_EQ(conta("inventario", "unico = TRUE"), 0);
    EXPECT_EQ(f->lvwInventario->topLevelItemCount(), 1);
    EXPECT_EQ(f->txtTV->text(), u"6,00"_s);
    EXPECT_TRUE(f->cmdIncluir->isEnabled());
    f->cmdFechar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(conta("inventario"), 1);
}

// The stored final value over the year's single-value rows: one row is replaced or deleted;
// otherwise only a positive value adds one; a closed year keeps what it has. (A negative value
// is refused: NumerosForaDaFaixaRecusadosEmCadaGravacao.)
TEST_P(JanelaInventario, ValorFinalSobreAsLinhasDoAno)
{
    struct Caso {
        int unicos;
        qint64 centavos;
        int depois;
        GravacaoValorUnico feito;
    };
    for (const Caso& c :
         {Caso{0, 123, 1, GravacaoValorUnico::Incluido}, Caso{0, 0, 0, GravacaoValorUnico::Nada},
          Caso{1, 500, 1, GravacaoValorUnico::Alterado},
          Caso{1, 0, 0, GravacaoValorUnico::Excluido},
          Caso{2, 700, 3, GravacaoValorUnico::Incluido}, Caso{2, 0, 2, GravacaoValorUnico::Nada}}) {
        sql("DELETE FROM inventario");
        for (int i = 0; i < c.unicos; ++i)
            sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
                "valor) VALUES (?, ?, TRUE, 'Mercadorias', 'UND', 1, 10)",
                {Empresa, ano});
        EXPECT_EQ(GravaValorFinalEstoque(db(), Empresa, ano, c.centavos), c.feito)
            << c.unicos << " " << c.centavos;
        EXPECT_EQ(conta("inventario", "unico = TRUE"), c.depois) << c.unicos << " " << c.centavos;
        if (c.unicos == 1 && c.depois == 1) {
            EXPECT_EQ(ValorInventarioAno(db(), Empresa, ano), c.centavos);
        }
    }
    encerra(ano, true, true);
    EXPECT_EQ(GravaValorFinalEstoque(db(), Empresa, ano, 0), GravacaoValorUnico::Nada);
    EXPECT_EQ(conta("inventario", "unico = TRUE"), 2);
}

// The shipped IPI table: every upper level just before the codes under it.
TEST_P(JanelaInventario, TabelaTipiComOsNiveisAntesDosCodigos)
{
    QSqlQuery q = ExecutaSQL(db(), u"SELECT CodigoTipi FROM tipi WHERE CodigoTipi IN ('01', "
                                   "'01.01', '0101.21.00', '01.02', '0102.21', '0102.21.10') "
                                   "ORDER BY codigo"_s);
    QStringList codigos;
    while (q.next())
        codigos << q.value(0).toString();
    EXPECT_EQ(codigos, (QStringList{u"01"_s, u"01.01"_s, u"0101.21.00"_s, u"01.02"_s, u"0102.21"_s,
                                    u"0102.21.10"_s}));
}

// The complete inventory's items: a unit of the list, the IPI table code of the item level
// (an upper level is refused and the lookup opens again), no product and no possession code.
TEST_P(JanelaInventario, CompletoItemComTipiDoNivelDoItem)
{
    frmInventario* f = abre(u"frmInventarioCompleto"_s);
    NoDialogo(f->cmdIncluir, [&](frmInventario1* d) {
        EXPECT_EQ(d->objectName(), u"frmInventarioCompleto1"_s);
        EXPECT_EQ(d->cboUnidade->currentText(), u"Peça (P)"_s);
        EXPECT_FALSE(d->txtCodigo->isVisibleTo(d));
        {
            // One typed character, then a chapter from the lookup, then an item's code.
            RespostasBusca busca({u"01"_s, u"0101.21.00"_s});
            d->txtTipi->setText(u"0"_s);
            EXPECT_EQ(busca.abertas, 2);
        }
        EXPECT_EQ(d->txtTipi->text(), u"0101.21.00"_s);
        d->cboUnidade->setCurrentIndex(d->cboUnidade->count() - 1);
        Digita(d, u"CAVALO"_s, u"2"_s, u"1.000,00"_s);
        // The emptied code box asks for the next item's code: cancelled.
        RespostasBusca busca({QString()});
        d->cmdSalvar->click();
        EXPECT_EQ(busca.abertas, 1);
        EXPECT_TRUE(d->txtTipi->text().isEmpty());
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_EQ(mensagens.textos(), QStringList(3, u"Você não pode escolher esse nível"_s));
    EXPECT_EQ(conta("inventario",
                    "unico = FALSE AND tipi = '0101.21.00' AND unidade = ? AND quantidade = 2 "
                    "AND valor = 1000 AND CodProduto IS NULL AND CodPosseMerc IS NULL",
                    {u"Metro Cúbico (m³)"_s}),
              1);
    ASSERT_EQ(f->lvwInventario->topLevelItemCount(), 1);
    EXPECT_EQ(f->lvwInventario->topLevelItem(0)->text(5), u"0101.21.00"_s);
    EXPECT_EQ(f->txtTV->text(), u"2.000,00"_s);

    // A change hands the last unit of the list and the code to the dialog, and keeps the code.
    f->lvwInventario->setCurrentItem(f->lvwInventario->topLevelItem(0));
    NoDialogo(f->cmdAlterar, [&](frmInventario1* d) {
        EXPECT_EQ(d->cboUnidade->currentText(), u"Metro Cúbico (m³)"_s);
        EXPECT_EQ(d->txtTipi->text(), u"0101.21.00"_s);
        d->txtQuantidade->setText(u"5"_s);
        d->cmdSalvar->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(mensagens.textos().size(), 3);
    EXPECT_EQ(conta("inventario", "quantidade = 5 AND tipi = '0101.21.00'"), 1);
    EXPECT_EQ(f->txtTQ->text(), u"000005"_s);

    QuandoModal([](QWidget* previa) {
        EXPECT_EQ(previa->objectName(), u"frmInventarioCompleto2"_s);
        previa->close();
    });
    f->cmdImprimir->click();
}

INSTANTIATE_TEST_SUITE_P(Motores, JanelaInventario, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The print: 55 items a page, the page's own totals, long descriptions cut at 75 mm.
// A year without items prints nothing: "Imprimir" says so and leaves no empty preview open.
TEST_P(JanelaInventario, AnoSemItensDizQueNaoHaOQueImprimir)
{
    frmInventario* f = abre();
    ASSERT_EQ(f->lvwInventario->topLevelItemCount(), 0);
    f->cmdImprimir->click();
    QTest::qWait(20);
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Não há movimento no período escolhido: não há o que imprimir."_s});
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->objectName() == u"frmInventario2"_s);
}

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
    // Item 56, first of page 2: its 60 W cut to the most that fit in 75 mm with "...".
    QList<ItemDesenho> cortadas;
    for (const ItemDesenho& i : p2)
        if (i.texto.startsWith(u"W"_s))
            cortadas << i;
    ASSERT_EQ(cortadas.size(), 1);
    const ItemDesenho& cortada = cortadas[0];
    const qsizetype ws = cortada.texto.size() - 3;
    EXPECT_EQ(cortada.texto, QString(ws, u'W') + u"..."_s);
    ASSERT_GT(ws, 0);
    EXPECT_LT(ws, 60);
    CanvasRelatorio c;
    c.fonte(u"Tahoma"_s, 7);
    EXPECT_LE(c.largura(cortada.texto), 75.0);
    EXPECT_GT(c.largura(QString(ws + 1, u'W') + u"..."_s), 75.0);
    EXPECT_DOUBLE_EQ(cortada.y, 45);
}

// The complete inventory's print: the code column at 17 mm, the description at 35 mm, the
// page number in the header and no company identification.
TEST(ModeloInventario, CompletoComTipiEPaginas)
{
    QVector<ModeloInventario::Linha> linhas;
    for (int i = 1; i <= 56; ++i)
        linhas << ModeloInventario::Linha{
            u"ITEM %1"_s.arg(i), u"000001"_s, u"Peça (P)"_s,
            u"1,00"_s,           u"1,00"_s,   i == 56 ? u"0101.21.00"_s : QString()};
    ModeloInventario::Cabecalho cabecalho;
    cabecalho.ano = 2024;
    cabecalho.comTipi = true;
    const ModeloInventario modelo(cabecalho, linhas);
    const DesenhoPagina p2 = DesenhaPagina(modelo, 2, Destino::Papel);
    QStringList textos;
    for (const ItemDesenho& i : p2) {
        textos << i.texto;
        if (i.texto == u"0101.21.00"_s) {
            EXPECT_DOUBLE_EQ(i.x, 17);
        }
        if (i.texto == u"ITEM 56"_s) {
            EXPECT_DOUBLE_EQ(i.x, 35);
            EXPECT_DOUBLE_EQ(i.y, 45);
        }
    }
    EXPECT_TRUE(textos.contains(u"PÁGINA: 2/2"_s));
    EXPECT_TRUE(textos.contains(u"0101.21.00"_s));
    EXPECT_TRUE(textos.contains(u"ITEM 56"_s));
    EXPECT_FALSE(textos.contains(u"UF: "_s));
    EXPECT_TRUE(textos.contains(u"00001"_s));
    // An empty list still draws page 1, numbered 1/0.
    QStringList vazio;
    for (const ItemDesenho& i : DesenhaPagina(ModeloInventario(cabecalho, {}), 1, Destino::Papel))
        vazio << i.texto;
    EXPECT_TRUE(vazio.contains(u"PÁGINA: 1/0"_s));
}

} // namespace
