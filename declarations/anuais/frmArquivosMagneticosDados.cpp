/*
 * Collects the year and the book number and passes them as typed to EntregaLivroAnual. The change
 * handlers of the two boxes refill an emptied box and switch the "down" arrows, so typing, arrows
 * and the first values set by the constructor all go through the same rules. The kind of book
 * comes from the text of lblTipoArquivo, which must be set before cmdGerar is clicked, since gera
 * does nothing without a known kind.
 */
#include "frmArquivosMagneticosDados.h"

#include "EntregaLivroAnual.h"
#include "LivrosAnuais.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/Relogio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString AnoAtual()
{
    return QString::number(AgoraDeclaracoes().date().year());
}

} // namespace

frmArquivosMagneticosDados::frmArquivosMagneticosDados(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmArquivosMagneticosDados"_s);
    setWindowTitle(u"Gerar Arquivo"_s);
    Frame1 = Nomeado(new QGroupBox(u"Ano/Número do Livro"_s), u"Frame1"_s);
    Label2 = Rotulo(u"Label2"_s, u"Ano"_s);
    txtAno = Nomeado(new QLineEdit, u"txtAno"_s);
    txtAno->setMaxLength(4);
    cmdAnoMenosUm = Nomeado(new QPushButton(u"<"_s), u"cmdAnoMenosUm"_s);
    cmdAnoMaisUm = Nomeado(new QPushButton(u">"_s), u"cmdAnoMaisUm"_s);
    Label1 = Rotulo(u"Label1"_s, u"Nº do Livro"_s);
    txtNLivro = Nomeado(new QLineEdit, u"txtNLivro"_s);
    cmdMenosUm = Nomeado(new QPushButton(u"<"_s), u"cmdMenosUm"_s);
    cmdMaisUm = Nomeado(new QPushButton(u">"_s), u"cmdMaisUm"_s);
    lblTipoArquivo = Rotulo(u"lblTipoArquivo"_s);
    // Kept out of sight because it carries data for gera, not text for the user.
    lblTipoArquivo->setVisible(false);
    cmdGerar = Nomeado(new QPushButton(u"Gerar"_s), u"cmdGerar"_s);
    cmdFechar = Nomeado(new QPushButton(u"Fechar"_s), u"cmdFechar"_s);

    auto* grade = new QGridLayout(Frame1);
    grade->addWidget(Label2, 0, 0);
    grade->addWidget(cmdAnoMenosUm, 0, 1);
    grade->addWidget(txtAno, 0, 2);
    grade->addWidget(cmdAnoMaisUm, 0, 3);
    grade->addWidget(Label1, 1, 0);
    grade->addWidget(cmdMenosUm, 1, 1);
    grade->addWidget(txtNLivro, 1, 2);
    grade->addWidget(cmdMaisUm, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGerar);
    botoes->addWidget(cmdFechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(Frame1);
    coluna->addWidget(lblTipoArquivo);
    coluna->addLayout(botoes);

    // Lets through the digits and code 8, the backspace; any other key becomes 0.
    new MascaraCaixaTexto(txtNLivro, [](QLineEdit*, int tecla) {
        return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
    });
    ConfereContagem(txtNLivro, 1);
    ConfereContagem(txtAno, 1900, 2100);
    connect(txtAno, &QLineEdit::textChanged, this, [this](const QString& ano) {
        if (ano.isEmpty()) {
            // setText fires this same handler again with the year filled in. That inner call sets
            // the arrow, so the outer one has nothing left to do.
            txtAno->setText(AnoAtual());
            return;
        }
        // A comparison of texts, which orders four-digit years as numbers would. If the current
        // year is 2024, the arrow works at "2024" and is disabled at "2023", so it steps back one
        // year at most from the current one.
        cmdAnoMenosUm->setEnabled(!(ano < AnoAtual()));
    });
    connect(txtNLivro, &QLineEdit::textChanged, this, [this](const QString& numero) {
        if (numero.isEmpty()) {
            txtNLivro->setText(u"1"_s);
            return;
        }
        // toLongLong answers 0 for a text that is no number, which disables the arrow too;
        // stepping down thus stops at 1.
        cmdMenosUm->setEnabled(numero.toLongLong() > 1);
    });
    // The arrows step a year or a book's number that the box holds; a box of no count is left.
    const auto passo = [](QLineEdit* caixa, int passo) {
        // The new number goes in through setText, so the handlers above update the arrows after
        // each step.
        if (const std::optional<qint64> n = LeContagemDigitada(caixa->text(), 0, 999'999'999))
            caixa->setText(QString::number(*n + passo));
    };
    // passo captures nothing and is copied into each slot, so the slots don't depend on this
    // constructor's locals.
    connect(cmdAnoMaisUm, &QPushButton::clicked, this, [this, passo] { passo(txtAno, 1); });
    connect(cmdAnoMenosUm, &QPushButton::clicked, this, [this, passo] { passo(txtAno, -1); });
    connect(cmdMaisUm, &QPushButton::clicked, this, [this, passo] { passo(txtNLivro, 1); });
    connect(cmdMenosUm, &QPushButton::clicked, this, [this, passo] { passo(txtNLivro, -1); });
    connect(cmdGerar, &QPushButton::clicked, this, &frmArquivosMagneticosDados::gera);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);

    // Set after the connections, so that the handlers run for the first values: "1" disables
    // cmdMenosUm from the start.
    txtNLivro->setText(u"1"_s);
    txtAno->setText(AnoAtual());
}

void frmArquivosMagneticosDados::gera()
{
    const std::optional<LivroAnual> livro = LivroDoTipo(lblTipoArquivo->text());
    // An unknown kind stops the test before EntregaLivroAnual is called. The dialog closes only
    // after a delivered Entradas or Saidas; it stays open after an inventory, and after a refusal
    // or a cancelled save, with the typed values still there.
    if (livro && EntregaLivroAnual(*livro, txtAno->text(), txtNLivro->text()) &&
        *livro != LivroAnual::Inventario)
        accept();
}
