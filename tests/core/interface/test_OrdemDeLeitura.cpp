#include "core/interface/Formulario.h"
#include "core/interface/OrdemDeLeitura.h"
#include "tests/apoio/Teclado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A form made the way the windows are: controls made in one order, placed in another by layouts
// of rows and columns.
class FormaDeLinhas : public FormularioDialogo {
public:
    FormaDeLinhas()
    {
        const auto cria = [](auto* w, const QString& nome) {
            w->setObjectName(nome);
            return w;
        };
        // Made first, standing last: the bottom row.
        auto* rodape = new QHBoxLayout;
        rodape->addStretch();
        rodape->addWidget(cria(new QPushButton(u"Imprimir"_s), u"imprimir"_s));
        rodape->addWidget(cria(new QPushButton(u"Fechar"_s), u"fechar"_s));
        // A grid of boxes, each with its "..." at its right; a box added to the grid later.
        auto* grade = new QGridLayout;
        grade->addWidget(new QLabel(u"Conta"_s), 0, 0);
        grade->addWidget(cria(new QLineEdit, u"conta"_s), 0, 1);
        grade->addWidget(cria(new QPushButton(u"..."_s), u"buscaConta"_s), 0, 2);
        grade->addWidget(cria(new QLineEdit, u"cfop"_s), 2, 1);
        grade->addWidget(cria(new QPushButton(u"..."_s), u"buscaCfop"_s), 2, 2);
        grade->addWidget(cria(new QLineEdit, u"historico"_s), 1, 1, 1, 2);
        // Two options that exclude one another, the second chosen.
        auto* opcoes = new QHBoxLayout;
        auto* paisagem = cria(new QRadioButton(u"Paisagem"_s), u"paisagem"_s);
        opcoes->addWidget(cria(new QRadioButton(u"Retrato"_s), u"retrato"_s));
        opcoes->addWidget(paisagem);
        paisagem->setChecked(true);
        // A list on the left with a column of boxes at its right, built column by column.
        auto* colunaDireita = new QVBoxLayout;
        colunaDireita->addWidget(cria(new QLineEdit, u"inicio"_s));
        colunaDireita->addWidget(cria(new QLineEdit, u"fim"_s));
        colunaDireita->addWidget(cria(new QPlainTextEdit, u"notas"_s));
        auto* meio = new QHBoxLayout;
        meio->addWidget(cria(new QTreeWidget, u"lista"_s), 1);
        meio->addLayout(colunaDireita);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(meio);
        layout->addLayout(grade);
        layout->addLayout(opcoes);
        layout->addLayout(rodape);
        // A button shown only while something is chosen: out of the order while hidden.
        auto* excluir = cria(new QPushButton(u"Excluir"_s), u"excluir"_s);
        rodape->insertWidget(1, excluir);
        excluir->hide();
        resize(700, 500);
    }
};

QStringList Nomes(const QList<QWidget*>& controles)
{
    QStringList nomes;
    for (const QWidget* w : controles)
        nomes << w->objectName();
    return nomes;
}

// Tab walks the form as it reads, whatever order its controls were made in: the list where it
// stands, the boxes at its right top to bottom (each box's "..." out of the typing path), one
// stop for the options (the chosen one), the bottom row left to right; Shift+Tab walks back; a
// control shown later joins the order where it stands.
TEST(OrdemDeLeitura, TabSegueOLugarDosControlesNaJanela)
{
    FormaDeLinhas forma;
    forma.show();
    forma.activateWindow();
    teclado::Assenta();
    const QStringList esperada{u"lista"_s,    u"inicio"_s,    u"fim"_s,  u"notas"_s,
                               u"conta"_s,    u"historico"_s, u"cfop"_s, u"paisagem"_s,
                               u"imprimir"_s, u"fechar"_s};
    EXPECT_EQ(Nomes(OrdemDeLeitura(&forma)), esperada);
    // The window opens in its first control, and Tab walks round to it.
    ASSERT_EQ(teclado::NomeFoco(), u"lista"_s);
    QStringList percorrida{teclado::NomeFoco()};
    for (qsizetype i = 1; i < esperada.size(); ++i) {
        teclado::Tecla(Qt::Key_Tab);
        percorrida << teclado::NomeFoco();
    }
    EXPECT_EQ(percorrida, esperada);
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"lista"_s);
    teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(teclado::NomeFoco(), u"fechar"_s);

    forma.findChild<QPushButton*>(u"excluir"_s)->show();
    forma.findChild<QLineEdit*>(u"fim"_s)->setEnabled(false);
    teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(teclado::NomeFoco(), u"excluir"_s);
    forma.findChild<QLineEdit*>(u"inicio"_s)->setFocus();
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"notas"_s);
}

// A lookup button beside a box is no stop: F4 in its box presses it, as its tool tip says; an add
// button beside a box ("Incluir Hist.") is pressed by F2. F4 held with a modifier (Alt+F4) is not
// taken.
TEST(OrdemDeLeitura, BotaoAoLadoDaCaixaForaDoTabPressionadoPelaSuaTecla)
{
    FormaDeLinhas forma;
    forma.show();
    forma.activateWindow();
    teclado::Assenta();
    auto* busca = forma.findChild<QPushButton*>(u"buscaConta"_s);
    int buscas = 0;
    QObject::connect(busca, &QPushButton::clicked, [&] { ++buscas; });
    EXPECT_EQ(busca->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(busca->toolTip(), u"Localizar (F4)"_s);
    EXPECT_EQ(TeclaDoBotaoAoLado(busca), int(Qt::Key_F4));
    forma.findChild<QLineEdit*>(u"conta"_s)->setFocus();
    teclado::Assenta();
    teclado::Tecla(Qt::Key_F4);
    EXPECT_EQ(buscas, 1);
    teclado::Tecla(Qt::Key_F2);
    teclado::Tecla(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(teclado::NomeFoco(), u"conta"_s);
    // The other box's "..." is its own: F4 there presses that one only.
    forma.findChild<QLineEdit*>(u"cfop"_s)->setFocus();
    teclado::Assenta();
    teclado::Tecla(Qt::Key_F4);
    EXPECT_EQ(buscas, 1);
}

// A box of several lines hands Tab on, in every form, and takes Shift+Tab back; Ctrl+Tab types a
// tab where one belongs.
TEST(OrdemDeLeitura, CaixaDeVariasLinhasPassaOTabECtrlTabDigitaUm)
{
    FormaDeLinhas forma;
    forma.show();
    forma.activateWindow();
    teclado::Assenta();
    auto* notas = forma.findChild<QPlainTextEdit*>(u"notas"_s);
    notas->setFocus();
    teclado::Assenta();
    teclado::Digita(u"Nota"_s);
    teclado::Tecla(Qt::Key_Tab, Qt::ControlModifier);
    teclado::Digita(u"1"_s);
    EXPECT_EQ(notas->toPlainText(), u"Nota\t1"_s);
    EXPECT_EQ(teclado::NomeFoco(), u"notas"_s);
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(teclado::NomeFoco(), u"conta"_s);
    teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(teclado::NomeFoco(), u"notas"_s);
    EXPECT_EQ(notas->toPlainText(), u"Nota\t1"_s);
}

} // namespace
