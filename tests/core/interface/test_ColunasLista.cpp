#include "core/interface/ColunasLista.h"
#include "core/interface/Formulario.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A form whose list has a hidden code column, a column the window made wide and a column left at
// its default width; the rows come only when the form is active, as the suite's lists load.
class FormularioLista : public Formulario {
public:
    FormularioLista() : lista(new QTreeWidget)
    {
        lista->setHeaderLabels(
            {QStringLiteral("Código"), QStringLiteral("UF"), QStringLiteral("Descrição")});
        lista->setColumnHidden(0, true);
        lista->setColumnWidth(1, 300);
        lista->header()->setSectionResizeMode(2, QHeaderView::Stretch);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lista);
        resize(900, 300);
    }
    void acrescenta(const QString& descricao)
    {
        new QTreeWidgetItem(lista, {QStringLiteral("1"), QStringLiteral("SC"), descricao});
    }
    int largura(int coluna) const { return lista->header()->sectionSize(coluna); }
    int texto(const QString& t) const { return lista->fontMetrics().horizontalAdvance(t); }

    QTreeWidget* lista;

protected:
    void aoAtivar() override { acrescenta(QStringLiteral("CURTA")); }
};

} // namespace

TEST(ColunasLista, ColunasCrescemAoConteudoSemEncolherNemMostrarAOculta)
{
    FormularioLista f;
    f.show();
    f.activateWindow();
    Processa();
    const QString longa = QStringLiteral("MATERIAIS DE CONSTRUCAO E FERRAGENS DA SILVA LTDA");
    f.acrescenta(longa);
    Processa();

    EXPECT_TRUE(f.lista->header()->isSectionHidden(0)) << "the code column stays hidden";
    EXPECT_EQ(f.largura(1), 300) << "the window's width is kept when the contents are narrower";
    EXPECT_GE(f.largura(2), f.texto(longa));
    for (int coluna = 0; coluna < 3; ++coluna)
        EXPECT_EQ(f.lista->header()->sectionResizeMode(coluna), QHeaderView::Interactive);

    // The user drags a heading wider; rows that come later never take that back.
    QWidget* cabecalho = f.lista->header()->viewport();
    QTest::mousePress(cabecalho, Qt::LeftButton);
    f.lista->header()->resizeSection(2, 700);
    QTest::mouseRelease(cabecalho, Qt::LeftButton);
    f.acrescenta(QStringLiteral("OUTRA"));
    Processa();
    EXPECT_EQ(f.largura(2), 700);
}

// A list whose value must stay in sight, with contents wider together than the list: the widest
// column gives up the excess.
TEST(ColunasLista, UltimaColunaFicaVisivelQuandoOConteudoExcedeALista)
{
    Formulario f;
    auto* lista = new QTreeWidget(&f);
    lista->setHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Histórico"), QStringLiteral("Valor")});
    lista->resize(500, 200);
    MantemUltimaColunaVisivel(lista);
    f.show();
    Processa();
    new QTreeWidgetItem(
        lista, {QStringLiteral("01/02/2024"), QString(90, u'H'), QStringLiteral("1.234,56")});
    Processa();
    const QHeaderView* h = lista->header();
    EXPECT_LE(h->sectionViewportPosition(2) + h->sectionSize(2), lista->viewport()->width());
    EXPECT_GE(h->sectionSize(1), h->sectionSizeHint(1));
}

// Two wide columns that together push the last out of sight give up the excess together: the
// journal's debit and credit accounts stay equally readable, neither cut to its heading.
TEST(ColunasLista, ColunasLargasCedemOExcessoPorIgual)
{
    Formulario f;
    auto* lista = new QTreeWidget(&f);
    lista->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Débito"),
                            QStringLiteral("Crédito"), QStringLiteral("Valor")});
    lista->resize(520, 200);
    MantemUltimaColunaVisivel(lista);
    f.show();
    Processa();
    new QTreeWidgetItem(lista, {QStringLiteral("01/12/2026"),
                                QStringLiteral("1.1.4.1.1 - ESTOQUE DE MERCADORIAS PARA REVENDA"),
                                QStringLiteral("2.1.1.1.1 - FORNECEDORES NACIONAIS DE MATERIAIS"),
                                QStringLiteral("2.000,15")});
    Processa();
    const QHeaderView* h = lista->header();
    EXPECT_LE(h->sectionViewportPosition(3) + h->sectionSize(3), lista->viewport()->width());
    EXPECT_LE(std::abs(h->sectionSize(1) - h->sectionSize(2)), 1);
    EXPECT_GT(h->sectionSize(1), h->sectionSizeHint(1));
    EXPECT_TRUE(TextoCortadoNaLista(lista, lista->model()->index(0, 3)).isEmpty());
}

TEST(ColunasLista, TabelaDeUmFormularioTambemSeAjusta)
{
    Formulario f;
    auto* tabela = new QTableWidget(1, 2, &f);
    tabela->resize(600, 200);
    f.show();
    Processa();
    const QString longo = QStringLiteral("UMA DESCRICAO BEM MAIS LONGA QUE A COLUNA");
    tabela->setItem(0, 1, new QTableWidgetItem(longo));
    Processa();
    EXPECT_GE(
        tabela->horizontalHeader()->sectionSize(1),
        std::min(tabela->fontMetrics().horizontalAdvance(longo), tabela->viewport()->width()));
}

// A followed list destroyed with rows: its header goes before its model, whose clearing still
// reaches the list's observer (read under the sanitizer script: a freed header is never read).
TEST(ColunasLista, ListaDestruidaComLinhasNaoLeOCabecalhoLiberado)
{
    for (const bool mostrada : {false, true}) {
        auto* lista = new QTreeWidget;
        lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
        for (int i = 0; i < 3; ++i)
            new QTreeWidgetItem(lista, {QString::number(i), QStringLiteral("LINHA")});
        AcompanhaColunas(lista);
        if (mostrada)
            lista->show();
        Processa();
        delete lista;
        Processa();
    }
}
