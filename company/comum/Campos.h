#pragma once

#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"

#include <QString>
#include <QStringList>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Builders of the company windows' controls, each named as the forms name it.

// A text box; maxLength 0 leaves it unlimited.
QLineEdit* Caixa(const QString& nome, int maxLength = 0);
// A text box whose typed letters become capitals and that refuses the apostrophe.
QLineEdit* CaixaTexto(const QString& nome, int maxLength = 0);
// A text box with a key mask (MascaraCPFKeyPress, ...).
QLineEdit* CaixaMascara(const QString& nome, int maxLength, MascaraCaixaTexto::Filtro filtro);

// A telephone box: digits only when soDigitos, otherwise typed letters become capitals.
QLineEdit* CaixaTelefone(const QString& nome, bool soDigitos = false);

// A key filter that lets digits and Backspace through and drops every other key.
int DigitosKeyPress(QLineEdit* caixa, int tecla);

QComboBox* Lista(const QString& nome, const QStringList& itens = {}, bool editavel = false);
QPushButton* Botao(const QString& nome, const QString& texto);

// The button beside a code that opens its lookup: out of the Tab order, so that Tab goes from
// the code to the next box and a blank typed there never presses it. Its access key, a click and
// the code's own keys open the lookup.
QPushButton* BotaoDeBusca(const QString& nome, const QString& texto);

// A grid of label and control pairs, two pairs a row.
class GradeCampos {
public:
    explicit GradeCampos(QWidget* pai = nullptr);
    QGridLayout* layout() const { return grade_; }
    // Adds the pair; a new row begins after two pairs or when novaLinha is set.
    QLabel* campo(const QString& rotulo, QWidget* controle, const QString& nomeRotulo = {},
                  bool novaLinha = false);
    // A heading over the fields that follow, on a row of its own.
    QLabel* secao(const QString& texto);

private:
    QGridLayout* grade_;
    int linha_ = 0;
    int coluna_ = 0;
};

// The caption over the list of the partners' holdings in other companies.
QLabel* RotuloListaParticipacoes();

// Gives a record window's button its picture: the colour one while enabled and its grey form
// while disabled. chave is "incluir", "alterar", "excluir", "salvar" or "cancelar".
void PoeImagemBotao(QPushButton* botao, const QString& chave);

// A row of buttons aligned to the right.
QLayout* LinhaBotoes(std::initializer_list<QWidget*> botoes);

// A title and a subtitle.
QLabel* Titulo(const QString& nome, const QString& texto);
// The window's layout headed by its title and, under it, its subtitle "lblSubTitulo".
QVBoxLayout* LayoutComTitulo(QWidget* janela, const QString& nomeTitulo, const QString& titulo,
                             const QString& subtitulo);

// The lines over the requirements of the simplified regime: what the list shows and how to read
// it, the second in two lines broken where quebraAntes begins.
void AdicionaTextoRequisitos(QBoxLayout* layout, const QString& quebraAntes);

// The picture of a requirement of the simplified regime: "ok", or "no" in red.
void MarcaRequisito(QLabel* imagem, bool ok);
