/*
 * Gathers the gross revenue of each month of the previous calendar year in which the company was
 * active. The start date in the draft decides how many months are due and which ones can be
 * chosen: aoMostrar works out the count, and escolheAno fills the months. Entries are held both in
 * the visible list and in the draft's faturamento, which have to agree because repeats are looked
 * for in the draft while confere counts the rows of the list.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The empty first entry lets a month number serve directly as the index: Meses[3] is "março". An
// invalid date has month 0 and so gives an empty name.
const QStringList Meses = {QString(),
                           QStringLiteral("janeiro"),
                           QStringLiteral("fevereiro"),
                           QStringLiteral("março"),
                           QStringLiteral("abril"),
                           QStringLiteral("maio"),
                           QStringLiteral("junho"),
                           QStringLiteral("julho"),
                           QStringLiteral("agosto"),
                           QStringLiteral("setembro"),
                           QStringLiteral("outubro"),
                           QStringLiteral("novembro"),
                           QStringLiteral("dezembro")};

// Read from the system clock at each call; during 2025 it gives 2024.
int AnoAnterior()
{
    return QDate::currentDate().year() - 1;
}

} // namespace

frmNovaEmpresa6::frmNovaEmpresa6()
    : PaginaAssistente(QStringLiteral("frmNovaEmpresa6"),
                       QStringLiteral("Raziviv Nacional - Assistente de criação de nova empresa - "
                                      "Etapa 6 - Tabela de faturamento anual")),
      lblClassificacaoV(Rotulo(QStringLiteral("lblClassificacaoV"))),
      lblDataInicioV(Rotulo(QStringLiteral("lblDataInicioV"))),
      lblAtividadeV(Rotulo(QStringLiteral("lblAtividadeV"))),
      lblFaixaV(Rotulo(QStringLiteral("lblFaixaV"))), cboAno(Lista(QStringLiteral("cboAno"))),
      cboMes(Lista(QStringLiteral("cboMes"))),
      txtRecBruta(CaixaMascara(QStringLiteral("txtRecBruta"), 20, MascaraValorKeyPress)),
      lvwValores(new QTreeWidget),
      cmdAdicionar(Botao(QStringLiteral("cmdAdicionar"), QStringLiteral("A&dicionar >>"))),
      cmdRemover(Botao(QStringLiteral("cmdRemover"), QStringLiteral("&Remover"))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< Re&tornar"),
                        int(BotaoAssistente::Retornar)))
{
    lvwValores->setObjectName(QStringLiteral("lvwValores"));
    lvwValores->setRootIsDecorated(false);
    lvwValores->setHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Ano"),
                                 QStringLiteral("Receita Bruta"), QStringLiteral("Nº do mês")});
    lvwValores->setColumnHidden(3, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Tabela de faturamento anual")));
    layout->addWidget(
        Rotulo(QStringLiteral("lblSubTitulo"), QStringLiteral("Faturamentos totais")));
    auto* dados = new QWidget;
    GradeCampos g(dados);
    g.campo(QStringLiteral("Classificação da empresa:"), lblClassificacaoV, {}, true);
    g.campo(QStringLiteral("Data de início da atividade da empresa:"), lblDataInicioV, {}, true);
    g.campo(QStringLiteral("Número de meses em atividade:"), lblAtividadeV, {}, true);
    g.campo(QStringLiteral("Período de faturamento a informar:"), lblFaixaV, {}, true);
    g.campo(QStringLiteral("Ano"), cboAno, {}, true);
    g.campo(QStringLiteral("Mês"), cboMes);
    g.campo(QStringLiteral("Receita Bruta"), txtRecBruta, {}, true);
    g.campo(QString(), cmdAdicionar);
    layout->addWidget(dados);
    layout->addWidget(lvwValores, 1);
    layout->addLayout(LinhaBotoes({cmdRemover, cmdRetornar, cmdAvancar}));

    // Listens to the index and not to the user's click, so the selection made by aoMostrar also
    // fills the months.
    connect(cboAno, &QComboBox::currentIndexChanged, this, &frmNovaEmpresa6::escolheAno);
    connect(cmdAdicionar, &QPushButton::clicked, this, &frmNovaEmpresa6::cmdAdicionar_Click);
    connect(cmdRemover, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = lvwValores->currentItem()) {
            // Deleting the item takes it out of the tree first, so the loop below sees only the
            // remaining rows. The draft is rebuilt from them, which frees the removed month to be
            // entered again.
            delete item;
            rascunho().faturamento.clear();
            for (int i = 0; i < lvwValores->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* l = lvwValores->topLevelItem(i);
                rascunho().faturamento.append({l->text(0), l->text(1), l->text(2)});
            }
        }
    });
}

QDate frmNovaEmpresa6::inicio() const
{
    return LeDataDigitada(rascunho().identificacao.inicioAtividade);
}

void frmNovaEmpresa6::aoMostrar()
{
    // Months already entered are kept when the user comes back to the page.
    if (lvwValores->topLevelItemCount() > 0)
        return;
    const QDate s = inicio();
    const int y1 = AnoAnterior();
    lblClassificacaoV->setText(rascunho().identificacao.enquadramento);
    lblDataInicioV->setText(
        QStringLiteral("%1 de %2 de %3").arg(s.day()).arg(Meses.value(s.month())).arg(s.year()));
    // Activity before the previous year counts only from its January, as the table covers that
    // year alone.
    const QDate b = s.year() < y1 ? QDate(y1, 1, 1) : s;
    // With 2024 as the previous year, a start in 2022 gives 0 + 12 - 1 + 1 = 12 months, and a
    // start in April 2024 gives 12 - 4 + 1 = 9. A start after that year gives zero or less, so
    // confere asks for no rows.
    lblAtividadeV->setText(QString::number((y1 - b.year()) * 12 + 12 - b.month() + 1));
    // Adding the first entry would select it and run escolheAno too early. With signals blocked
    // and the index put back to -1, the selection below is a real change and runs it exactly once.
    cboAno->blockSignals(true);
    cboAno->clear();
    // Yields the previous year alone, or nothing when activity began after it; the box then stays
    // empty and cmdAdicionar_Click refuses any entry.
    for (int ano = qMax(s.year(), y1); ano <= y1; ++ano)
        cboAno->addItem(QString::number(ano));
    cboAno->setCurrentIndex(-1);
    cboAno->blockSignals(false);
    if (cboAno->count() > 0)
        cboAno->setCurrentIndex(0);
    // escolheAno moves the focus to the month, so this has to come last for the page to open on
    // the year.
    cboAno->setFocus();
}

void frmNovaEmpresa6::escolheAno()
{
    if (cboAno->currentIndex() < 0)
        return;
    // The later of the two dates sets the first month. A start in April 2024, with 2024 as the
    // previous year, gives "abril a dezembro de 2024" and nine months to choose from, matching the
    // count in lblAtividadeV.
    const QDate f = qMax(QDate(AnoAnterior(), 1, 1), inicio());
    lblFaixaV->setText(Meses.value(f.month()) + QStringLiteral(" a dezembro de ") +
                       cboAno->currentText());
    cboMes->clear();
    for (int mes = f.month(); mes <= 12; ++mes)
        cboMes->addItem(Meses[mes], mes);
    // Filling the box selects its first month, so the choice is cleared and the user has to pick
    // one.
    cboMes->setCurrentIndex(-1);
    cboMes->setFocus();
}

void frmNovaEmpresa6::cmdAdicionar_Click()
{
    if (cboAno->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, selecione o ano a ser inserido."), cboAno);
        return;
    }
    if (cboMes->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, selecione o mês a ser inserido."), cboMes);
        return;
    }
    if (txtRecBruta->text().isEmpty()) {
        RecusaCampo(QStringLiteral("Por favor, informe a receita bruta."), txtRecBruta);
        return;
    }
    // Month name and year are compared as text, and both sides come from the same boxes, so equal
    // choices always match. A repeated month is refused, not overwritten; to correct a value, its
    // row is removed first.
    for (const FaturamentoNovaEmpresa& m : rascunho().faturamento)
        if (m.mes == cboMes->currentText() && m.ano == cboAno->currentText()) {
            RecusaCampo(
                QStringLiteral("O faturamento referente ao mês informado já foi preenchido!"),
                nullptr);
            return;
        }
    const FaturamentoNovaEmpresa m{cboMes->currentText(), cboAno->currentText(),
                                   txtRecBruta->text()};
    // Draft and list grow together, in the order of entry and not by month.
    rascunho().faturamento.append(m);
    new QTreeWidgetItem(lvwValores, {m.mes, m.ano, m.valor});
}

bool frmNovaEmpresa6::confere()
{
    // Only the number of rows is compared: with nine months due, eight rows are refused and nine
    // pass. Repeated months never reach the list, so each row counts for a different month.
    if (lblAtividadeV->text().toInt() > lvwValores->topLevelItemCount())
        return RecusaCampo(
            QStringLiteral("Antes de prosseguir é necessário informar o faturamento\r"
                           "dos meses anteriores da empresa a ser cadastrada."),
            cboMes);
    return true;
}
