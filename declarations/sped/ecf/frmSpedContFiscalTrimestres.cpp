/*
 * Builds and runs the dialog with the revenue and presumption rates of the four quarters, one tab
 * each, for IRPJ and CSLL. The caller first sets the number of quarters and passes the books'
 * figures, then runs the dialog and reads trimestres after it is accepted. A quarter that the
 * books fill swaps its typed boxes for read-only lists and is marked in doLivro_, which confirma
 * uses to let it pass. Arrays indexed 0 to 3 tie together the tab, the page, the controls and the
 * figures of a quarter.
 */
#include "frmSpedContFiscalTrimestres.h"

#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The entries keep the order of the rates, so the combo's index is also the index into TaxasIrpj
// or TaxasCsll that TrimestreEcf carries.
QComboBox* ListaTaxas(const QString& nome, const QList<TaxaPresuncao>& taxas)
{
    auto* lista = Nomeado(new QComboBox, nome);
    for (const TaxaPresuncao& t : taxas)
        lista->addItem(t.texto);
    // Adding the first entry can select it. Going back to -1 leaves the rate open, so that
    // confirma can tell a choice from an untouched list.
    lista->setCurrentIndex(-1);
    return lista;
}

// A quarter's revenue lines as the file writes them, hidden until the books fill the quarter.
QTreeWidget* ListaReceitas(const QString& nome)
{
    auto* lista = Nomeado(new QTreeWidget, nome);
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({u"Percentual"_s, u"Receita Bruta"_s});
    lista->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The list is for reading only and stays out of the Tab order.
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setVisible(false);
    return lista;
}

// Text that cannot be read counts as 0 here. Where unreadable and zero must be told apart, as in
// confirma, LeValorDigitado is called directly.
qint64 Centavos(const QLineEdit* caixa)
{
    return LeValorDigitado(caixa->text()).value_or(0);
}

} // namespace

frmSpedContFiscalTrimestres::frmSpedContFiscalTrimestres(QWidget* parent)
    : FormularioDialogo(parent)
{
    setObjectName(u"frmSpedContFiscalTrimestres"_s);
    setWindowTitle(u"Trimestres"_s);
    lblTitulo = Rotulo(u"lblTitulo"_s, u"Rendimentos por Trimestre"_s);
    Label17 =
        Rotulo(u"Label17"_s, u"Complete Todos os Trimestres, se for o caso, só então confirme."_s);
    tbsTrimestre = Nomeado(new QTabBar, u"tbsTrimestre"_s);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(Label17);
    coluna->addWidget(tbsTrimestre);
    // The quarters' frames share one place, as tall as the tallest: the dialog takes its size
    // when shown and keeps it from tab to tab.
    auto* paginas = new QStackedWidget;
    coluna->addWidget(paginas);
    // Tabs and pages are added in the same pass and so share their indexes; the connection of
    // currentChanged to setCurrentIndex further down relies on it.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const QString titulo = n + u"º Trimestre"_s;
        tbsTrimestre->addTab(titulo);
        fra[i] = Nomeado(new QGroupBox(titulo), u"fra"_s + n);
        txtReceitaBrutaImpRenda[i] =
            Nomeado(new QLineEdit(u"0,00"_s), u"txt%1ReceitaBrutaImpRenda"_s.arg(n));
        txtReceitaBrutaCSLL[i] =
            Nomeado(new QLineEdit(u"0,00"_s), u"txt%1ReceitaBrutaCSLL"_s.arg(n));
        cboPercentualImpRenda[i] = ListaTaxas(u"cbo%1PercentualImpRenda"_s.arg(n), TaxasIrpj());
        cboPercentualCSLL[i] = ListaTaxas(u"cbo%1PercentualCSLL"_s.arg(n), TaxasCsll());
        lvwReceitasImpRenda[i] = ListaReceitas(u"lvw%1ReceitasImpRenda"_s.arg(n));
        lvwReceitasCSLL[i] = ListaReceitas(u"lvw%1ReceitasCSLL"_s.arg(n));
        auto* renda = new QGroupBox(u"Imposto de renda"_s);
        auto* campos = new QFormLayout(renda);
        campos->addRow(u"Receita Bruta"_s, txtReceitaBrutaImpRenda[i]);
        campos->addRow(u"Percentual Aplicado Sobre a Receita Bruta"_s, cboPercentualImpRenda[i]);
        campos->addRow(lvwReceitasImpRenda[i]);
        auto* csll = new QGroupBox(u"CSLL"_s);
        auto* camposCsll = new QFormLayout(csll);
        camposCsll->addRow(u"Receita Bruta"_s, txtReceitaBrutaCSLL[i]);
        camposCsll->addRow(u"Percentual Aplicado Sobre a Receita Bruta"_s, cboPercentualCSLL[i]);
        camposCsll->addRow(lvwReceitasCSLL[i]);
        // Kept because mostraLivros hides whole rows through the form layout, which takes the
        // label away together with its box.
        camposImpRenda_[i] = campos;
        camposCSLL_[i] = camposCsll;
        auto* pagina = new QHBoxLayout(fra[i]);
        pagina->addWidget(renda);
        pagina->addWidget(csll);
        paginas->addWidget(fra[i]);
        // The CSLL revenue follows the IRPJ revenue as it is typed; Enter moves on only past a
        // positive amount.
        QLineEdit* ir = txtReceitaBrutaImpRenda[i];
        QLineEdit* cs = txtReceitaBrutaCSLL[i];
        for (QLineEdit* caixa : {ir, cs})
            Teclas(caixa).selecionaAoEntrar().filtro(MascaraValorKeyPress).enter([caixa] {
                if (Centavos(caixa) > 0)
                    caixa->nextInFocusChain()->setFocus();
            });
        // The copy goes one way. A CSLL amount may be typed over the copied one, but the next
        // change of the IRPJ box replaces it again.
        connect(ir, &QLineEdit::textChanged, cs, &QLineEdit::setText);
    }
    cmdConfirma = Nomeado(new QPushButton(u"Confirmar"_s), u"cmdConfirma"_s);
    cmdCancelarSped = Nomeado(new QPushButton(u"Cancelar SPED"_s), u"cmdCancelarSped"_s);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdCancelarSped);
    botoes->addWidget(cmdConfirma);
    coluna->addLayout(botoes);
    connect(tbsTrimestre, &QTabBar::currentChanged, paginas, &QStackedWidget::setCurrentIndex);
    connect(cmdConfirma, &QPushButton::clicked, this, &frmSpedContFiscalTrimestres::confirma);
    connect(cmdCancelarSped, &QPushButton::clicked, this, &QDialog::reject);
}

// Meant to be called before the dialog is shown. A quarter without books is skipped and keeps its
// boxes for typing, so one dialog can mix both kinds.
void frmSpedContFiscalTrimestres::mostraLivros(const std::array<ApuracaoTrimestreEcf, 4>& livros)
{
    // Each presumption rate with revenue on its line, then the income the base takes in full: the
    // lines the file writes. The typed box and rate give way to them.
    const auto mostra = [](QFormLayout* campos, QLineEdit* caixa, QComboBox* taxa,
                           QTreeWidget* lista, const QList<TaxaPresuncao>& taxas,
                           const auto& receitas, qint64 rendimentos) {
        // Adds one line to the list, which owns the item from its creation and deletes it on
        // clear.
        const auto linha = [lista](const QString& texto, qint64 valor) {
            QString numero = QString::number(std::abs(valor));
            auto* item = new QTreeWidgetItem(lista, {texto, FormataValor(numero)});
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        };
        // Emptied first, so that a second call does not repeat the lines.
        lista->clear();
        // The revenues are matched to the rates by position, so the array must have an entry for
        // each rate: four for IRPJ, two for CSLL. IRPJ revenues of {0, 500000, 0, 0} cents give a
        // single line, for the second rate, 8 %.
        for (int i = 0; i < taxas.size(); ++i)
            if (receitas[i] != 0)
                linha(taxas.at(i).texto, receitas[i]);
        if (rendimentos != 0)
            linha(QString(CodigoRendimentosEcf) + u" - "_s + TextoRendimentosEcf, rendimentos);
        // The box and the rate are locked as well as hidden; their content is not cleared.
        caixa->setReadOnly(true);
        taxa->setEnabled(false);
        campos->setRowVisible(caixa, false);
        campos->setRowVisible(taxa, false);
        lista->setVisible(true);
        lista->resizeColumnToContents(0);
    };
    for (int i = 0; i < 4; ++i) {
        // The mark is set for all four quarters, also those outside the period, which confirma
        // does not visit.
        doLivro_[i] = livros[i].temLivros();
        if (!doLivro_[i])
            continue;
        mostra(camposImpRenda_[i], txtReceitaBrutaImpRenda[i], cboPercentualImpRenda[i],
               lvwReceitasImpRenda[i], TaxasIrpj(), livros[i].receitasIrpj,
               livros[i].rendimentosIrpj);
        mostra(camposCSLL_[i], txtReceitaBrutaCSLL[i], cboPercentualCSLL[i], lvwReceitasCSLL[i],
               TaxasCsll(), livros[i].receitasCsll, livros[i].rendimentosCsll);
    }
}

// Returns all four quarters, whatever the period. One filled by the books or outside the period
// may still hold a rate of -1, so the index must be checked before it is used on a list.
std::array<TrimestreEcf, 4> frmSpedContFiscalTrimestres::trimestres() const
{
    std::array<TrimestreEcf, 4> t;
    // The values are assigned by position and must follow the member order of TrimestreEcf: the
    // IRPJ and CSLL revenues, then the two rates.
    for (int i = 0; i < 4; ++i)
        t[i] = {Centavos(txtReceitaBrutaImpRenda[i]), Centavos(txtReceitaBrutaCSLL[i]),
                cboPercentualImpRenda[i]->currentIndex(), cboPercentualCSLL[i]->currentIndex()};
    return t;
}

void frmSpedContFiscalTrimestres::confirma()
{
    // With trimestres_ at 4 the loop starts at i = 0 and covers the year; with 1 it starts at i =
    // 3 and looks at the fourth quarter alone.
    for (int i = 4 - trimestres_; i < 4; ++i) {
        // The test is whether an amount could be read, not how large it is: a revenue that reads
        // as zero passes, but its rate must still be chosen.
        if (doLivro_[i] || (LeValorDigitado(txtReceitaBrutaImpRenda[i]->text()) &&
                            LeValorDigitado(txtReceitaBrutaCSLL[i]->text()) &&
                            cboPercentualImpRenda[i]->currentIndex() >= 0 &&
                            cboPercentualCSLL[i]->currentIndex() >= 0))
            continue;
        // Brings the first incomplete quarter to the front before the message names it, i = 2 as
        // the third. The dialog stays open, and later quarters are checked on the next try.
        tbsTrimestre->setCurrentIndex(i);
        Mensagem(u"Informe a receita bruta e o percentual do imposto de renda e da CSLL do "
                 u"%1º trimestre."_s.arg(i + 1));
        return;
    }
    accept();
}
