#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "tests/apoio/Teclado.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace teclado;

namespace {

// A window of four boxes, a, b, c and d in this tab order, the focus in a.
class TeclasControle : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&janela);
        for (const char* nome : {"a", "b", "c", "d"}) {
            auto* caixa = new QLineEdit(&janela);
            caixa->setObjectName(QString::fromLatin1(nome));
            layout->addWidget(caixa);
            caixas.push_back(caixa);
        }
        janela.show();
        janela.activateWindow();
        a()->setFocus();
        Assenta();
    }
    QLineEdit* a() const { return caixas[0]; }
    QLineEdit* b() const { return caixas[1]; }

    QWidget janela;
    std::vector<QLineEdit*> caixas;
    int vezes = 0;
};

TEST_F(TeclasControle, EnterAvancaSoComACondicaoENaoDigitaNada)
{
    bool pode = false;
    Teclas(a()).enterAvanca([&] { return pode; });
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), QStringLiteral("a"));
    pode = true;
    Tecla(Qt::Key_Enter);
    EXPECT_EQ(NomeFoco(), QStringLiteral("b"));

    Teclas(b()).enterVaiPara(caixas[3]);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), QStringLiteral("d"));
}

// Any key opens the lookup but those that leave the box; Delete and Backspace open nothing and
// take the choice back, emptying the box (a code box, a person's name box).
TEST_F(TeclasControle, TeclaAbreBuscaMenosAsQueSaemOuEsvaziamACaixa)
{
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        bool soCaracteres;
        int aberturas;
        QString texto; // the box's text afterwards, from "5102"
    };
    const QString escolhido = QStringLiteral("5102");
    for (const Caso& c : {Caso{Qt::Key_X, Qt::NoModifier, false, 1, escolhido},
                          Caso{Qt::Key_Delete, Qt::NoModifier, false, 0, QString()},
                          Caso{Qt::Key_Backspace, Qt::NoModifier, false, 0, QString()},
                          Caso{Qt::Key_Delete, Qt::NoModifier, true, 0, QString()},
                          Caso{Qt::Key_Backspace, Qt::NoModifier, true, 0, QString()},
                          Caso{Qt::Key_X, Qt::NoModifier, true, 1, escolhido},
                          Caso{Qt::Key_Return, Qt::NoModifier, false, 0, escolhido},
                          Caso{Qt::Key_Shift, Qt::ShiftModifier, false, 0, escolhido},
                          Caso{Qt::Key_Tab, Qt::NoModifier, false, 0, escolhido},
                          Caso{Qt::Key_Backtab, Qt::ShiftModifier, false, 0, escolhido}}) {
        SCOPED_TRACE(int(c.tecla));
        SCOPED_TRACE(c.soCaracteres);
        // A code box the lookup fills, and a person box whose name only the lookup writes.
        auto* caixa = new QLineEdit(escolhido, &janela);
        auto* pessoa = new QComboBox(&janela);
        pessoa->setEditable(true);
        pessoa->lineEdit()->setReadOnly(true);
        pessoa->setEditText(escolhido);
        for (QWidget* controle : std::initializer_list<QWidget*>{caixa, pessoa}) {
            controle->show();
            controle->setFocus();
            Assenta();
            vezes = 0;
            Teclas(controle).teclaAbre([this] { ++vezes; }, c.soCaracteres);
            Tecla(c.tecla, c.modificadores);
            EXPECT_EQ(vezes, c.aberturas) << controle->metaObject()->className();
            EXPECT_EQ(controle == caixa ? caixa->text() : pessoa->currentText(), c.texto)
                << "a key that opens types nothing";
        }
        delete caixa;
        delete pessoa;
    }
}

TEST_F(TeclasControle, OutraTeclaDescartaMasNaoAQueAbriuABusca)
{
    Teclas(a()).baixoAbre([] {}).outraTeclaDescarta([this] { ++vezes; });
    for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Shift})
        Tecla(tecla);
    EXPECT_EQ(vezes, 0);
    Tecla(Qt::Key_Left);
    Digita(QStringLiteral("1"));
    EXPECT_EQ(vezes, 2);
}

TEST_F(TeclasControle, AoDigitarAgeEACaixaAindaRecebeATecla)
{
    Teclas(a()).aoDigitar([this] { vezes += a()->text().size() + 1; });
    Digita(QStringLiteral("xy"));
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Return);
    // Each character ran the rule before the box took it: 0 + 1, then 1 + 1.
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(a()->text(), QStringLiteral("xy"));
}

TEST_F(TeclasControle, SaidaDaCaixaNaoContaOutraJanela)
{
    Teclas(a()).aoSair([this] { ++vezes; }).aoEntrar([this] { vezes += 10; });
    QWidget outra;
    outra.show();
    outra.activateWindow();
    Assenta();
    janela.activateWindow();
    Assenta();
    EXPECT_EQ(vezes, 0);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(vezes, 1);
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(vezes, 11);
}

TEST_F(TeclasControle, TabsEnviadosAndamDepoisDaSaidaDoCampo)
{
    // The leaving check of b sends one more Tab, which runs after the two of the Enter.
    Teclas(a()).enter([] { EnviaTab(2); });
    Teclas(b()).aoSair([] { EnviaTab(); });
    Tecla(Qt::Key_Return);
    Assenta();
    EXPECT_EQ(NomeFoco(), QStringLiteral("d"));
}

TEST_F(TeclasControle, FiltroChamaAMascaraESelecionaAoEntrar)
{
    Teclas(b()).filtro(MascaraValorKeyPress);
    b()->setText(QStringLiteral("1,00"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(b()->selectedText(), QStringLiteral("1,00"));
    Digita(QStringLiteral("x25"));
    EXPECT_EQ(b()->text(), QStringLiteral("0,25"));
}

} // namespace
