/*
 * Finds saved entries through optional conditions and lets the user change or delete the one
 * chosen. Loading the window, the Exibir button, buscaNoAno on a visible window and localiza all
 * go through cmdLocalizar_Click, which checks the conditions, and then CarregaLancamentos, which
 * builds a FiltrosBusca and fills the list. Changing and deleting work on the list's current row,
 * whether started by button or key. For a change, the row's code goes through lblCodigo to the
 * modal edit dialog.
 */
#include "frmAltLancamentosNew.h"

#include "ApoioJanelas.h"
#include "ExclusaoNaLista.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/Verificacoes.h"
#include "frmAltLancamentos1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmAltLancamentosNew::frmAltLancamentosNew(QWidget* parent) : ListaLancamentos(parent)
{
    setObjectName(u"frmAltLancamentosNew"_s);
    setWindowTitle(u"Alteração de lançamentos"_s);
    chkIntervalo = Nomeado(new QCheckBox(u"Por intervalo de datas:"_s), u"chkIntervalo"_s);
    txtDtaInicial = Nomeado(new QLineEdit, u"txtDtaInicial"_s);
    txtDtaFinal = Nomeado(new QLineEdit, u"txtDtaFinal"_s);
    chkNota = Nomeado(new QCheckBox(u"Por número da nota:"_s), u"chkNota"_s);
    txtNota = Nomeado(new QLineEdit, u"txtNota"_s);
    chkFornClie = Nomeado(new QCheckBox(u"Por nome de Forn/Clie:"_s), u"chkFornClie"_s);
    txtFornClie = Nomeado(new QLineEdit, u"txtFornClie"_s);
    chkCfop = Nomeado(new QCheckBox(u"Por CFOP:"_s), u"chkCfop"_s);
    txtCfop = Nomeado(new QLineEdit, u"txtCfop"_s);
    chkTipolancamento =
        Nomeado(new QCheckBox(u"Por tipo de lançamento:"_s), u"chkTipolancamento"_s);
    optContabil = Nomeado(new QRadioButton(u"Contábil"_s), u"optContabil"_s);
    optEntrada = Nomeado(new QRadioButton(u"Entrada"_s), u"optEntrada"_s);
    optSaida = Nomeado(new QRadioButton(u"Saída"_s), u"optSaida"_s);
    // The group lets one kind be chosen at a time. Once one is chosen a click cannot turn all
    // three off, so the kind condition is dropped by unticking chkTipolancamento.
    auto* tipos = new QButtonGroup(this);
    for (QRadioButton* o : {optContabil, optEntrada, optSaida})
        tipos->addButton(o);
    cmdLocalizar = Nomeado(new QPushButton(u"Exibir"_s), u"cmdLocalizar"_s);
    cmdAlterar = Nomeado(new QPushButton(u"&Alterar"_s), u"cmdAlterar"_s);
    cmdAlterar->setToolTip(u"Alterar lançamento"_s);
    cmdExcluir = Nomeado(new QPushButton(u"&Excluir"_s), u"cmdExcluir"_s);
    cmdFechar = Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s);
    lvwLista = CriaListaLancamentos(this);
    Teclas(lvwLista).tecla(Qt::Key_Delete, [this] { cmdExcluir_Click(); }).enter([this] {
        cmdAlterar_Click();
    });
    for (auto [data, nome] :
         {std::pair{txtDtaInicial, u"Data Inicial"_s}, std::pair{txtDtaFinal, u"Data Final"_s}}) {
        data->setMaxLength(10);
        Teclas(data).filtro(MascaraDataKeyPress).data(nome);
    }

    // The boxes tick their conditions as they are typed in; each condition's tick is a Tab stop
    // of its own before its box, so a condition is taken off from the keys as well.
    auto* filtros = new QGroupBox(u"Condições de Busca"_s);
    auto* g = new QGridLayout(filtros);
    g->addWidget(chkIntervalo, 0, 0);
    g->addWidget(txtDtaInicial, 0, 1);
    g->addWidget(txtDtaFinal, 0, 2);
    g->addWidget(chkNota, 1, 0);
    g->addWidget(txtNota, 1, 1);
    g->addWidget(chkFornClie, 2, 0);
    g->addWidget(txtFornClie, 2, 1, 1, 2);
    g->addWidget(chkCfop, 3, 0);
    g->addWidget(txtCfop, 3, 1);
    g->addWidget(chkTipolancamento, 4, 0);
    auto* t = new QHBoxLayout;
    for (QRadioButton* o : {optContabil, optEntrada, optSaida})
        t->addWidget(o);
    g->addLayout(t, 4, 1, 1, 2);
    g->addWidget(cmdLocalizar, 4, 3);

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(u"Alteração ou exclusão de lançamentos contábeis"_s));
    v->addWidget(new QLabel(u"Através da seleção de lançamentos pelos filtros ativos, localize o "
                            "lançamento desejado."_s));
    v->addWidget(Nomeado(new QLabel(u"Duplo-clique ou ENTER para alterar um lançamento. DELETE "
                                    "para excluir o lançamento."_s),
                         u"lblSubTitulo1"_s));
    v->addWidget(filtros);
    v->addWidget(lvwLista);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAlterar);
    b->addWidget(cmdExcluir);
    b->addStretch();
    b->addWidget(cmdFechar);
    v->addLayout(b);
    v->addWidget(lblCodigo);

    // Runs on each change of text, typed or set by code: "12" in the note box ticks its condition
    // and emptying the box unticks it. The date boxes are not in this list; aoCarregar and
    // buscaNoAno tick chkIntervalo instead.
    for (auto [caixa, marca] : {std::pair{txtNota, chkNota}, std::pair{txtFornClie, chkFornClie},
                                std::pair{txtCfop, chkCfop}})
        connect(caixa, &QLineEdit::textChanged, marca,
                [marca](const QString& texto) { marca->setChecked(!texto.isEmpty()); });
    connect(cmdLocalizar, &QPushButton::clicked, this, [this] { cmdLocalizar_Click(); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { cmdAlterar_Click(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { cmdExcluir_Click(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(lvwLista, &QTreeWidget::itemDoubleClicked, this, [this] { cmdAlterar_Click(); });
}

// The interval a caller set stands; otherwise the year being worked, and without entries the
// last two months.
void frmAltLancamentosNew::aoCarregar()
{
    chkIntervalo->setChecked(true);
    // Both boxes must be blank for the default to apply, so the dates left by buscaNoAno on a
    // window not yet shown are kept.
    if (txtDtaInicial->text().isEmpty() && txtDtaFinal->text().isEmpty()) {
        // ano stays empty after a failed read as well as when no year is found, so a failure is
        // reported and the window still gets an interval to search.
        std::optional<int> ano;
        try {
            ano = AnoEmTrabalho(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos());
        } catch (const ErroBanco& e) {
            AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
        }
        const QDate hoje = QDate::currentDate();
        // With 2023 as the year the boxes get 1 January and 31 December 2023. Without a year, on
        // 31 March 2024, they get 31 January 2024, 60 days back, and 31 March 2024.
        txtDtaInicial->setText(TextoData(ano ? QDate(*ano, 1, 1) : hoje.addDays(-60)));
        txtDtaFinal->setText(TextoData(ano ? QDate(*ano, 12, 31) : hoje));
    }
    cmdLocalizar_Click();
}

// On a window not yet shown only the dates and the tick are set, and the search is left to
// aoCarregar; on a visible one it runs at once.
void frmAltLancamentosNew::buscaNoAno(int ano)
{
    txtDtaInicial->setText(TextoData(QDate(ano, 1, 1)));
    txtDtaFinal->setText(TextoData(QDate(ano, 12, 31)));
    chkIntervalo->setChecked(true);
    if (isVisible())
        cmdLocalizar_Click();
}

void frmAltLancamentosNew::aoAtivar()
{
    // Orlumo starts each visit at the first date.
    if (ProgramaAtual() == Programa::Orlumo)
        txtDtaInicial->setFocus();
}

// Checks the conditions before the list is touched, so a refused search leaves the rows of the
// last one in place. The first refusal ends the method, and the user gets one message at a time.
void frmAltLancamentosNew::cmdLocalizar_Click()
{
    const auto recusa = [](const QString& m) {
        Mensagem(m, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso!"_s);
    };
    const QDate inicio = LeData(txtDtaInicial->text());
    const QDate fim = LeData(txtDtaFinal->text());
    // Text in either date box is enough to demand two valid dates, even with chkIntervalo
    // unticked; with the tick, blank boxes are refused too. The focus goes to the end date when
    // the start is valid, otherwise to the start.
    if ((chkIntervalo->isChecked() || !txtDtaInicial->text().isEmpty() ||
         !txtDtaFinal->text().isEmpty()) &&
        (!inicio.isValid() || !fim.isValid())) {
        recusa(u"É preciso preencher a data inicial e final para o intervalo."_s);
        (inicio.isValid() ? txtDtaFinal : txtDtaInicial)->setFocus();
        return;
    }
    if (chkNota->isChecked() && txtNota->text().isEmpty())
        return recusa(u"É preciso informar o número da nota."_s);
    if (chkFornClie->isChecked() && txtFornClie->text().isEmpty())
        return recusa(u"É preciso informar um cliente ou fornecedor."_s);
    if (chkCfop->isChecked() && txtCfop->text().isEmpty())
        return recusa(u"É preciso preencher o CFOP."_s);
    if (chkTipolancamento->isChecked() && !optContabil->isChecked() && !optEntrada->isChecked() &&
        !optSaida->isChecked())
        return recusa(u"É preciso selecionar pelo menos um tipo de "
                      "lançamento (Contábil/Entrada/Saída)."_s);
    CarregaLancamentos();
}

// Relies on cmdLocalizar_Click having checked the boxes. The list is emptied first, so a closed
// period, a search without results or a failed read leaves no old rows to act on.
void frmAltLancamentosNew::CarregaLancamentos()
{
    lvwLista->clear();
    const QDate inicio = LeData(txtDtaInicial->text());
    const QDate fim = LeData(txtDtaFinal->text());
    try {
        if (inicio.isValid() && fim.isValid() &&
            PeriodoComEncerramento(ConexaoBanco, CodEmpresaAtual, inicio, fim)) {
            Mensagem(u"Você não pode alterar ou excluir registros de períodos encerrados."_s,
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return;
        }
        // Conditions that are not ticked are left as FiltrosBusca starts them: with only the note
        // number ticked, documento is filled and the dates, person, CFOP and kind are not touched.
        FiltrosBusca f;
        if (chkIntervalo->isChecked()) {
            f.inicio = inicio;
            f.fim = fim;
        }
        if (chkNota->isChecked())
            f.documento = txtNota->text();
        if (chkFornClie->isChecked())
            f.pessoa = txtFornClie->text();
        if (chkCfop->isChecked())
            f.cfop = txtCfop->text();
        // Saida is what remains: cmdLocalizar_Click has already refused a ticked kind with no
        // option chosen, so when the first two are off the third is on.
        if (chkTipolancamento->isChecked())
            f.tipo = optContabil->isChecked()  ? FiltrosBusca::Tipo::Contabil
                     : optEntrada->isChecked() ? FiltrosBusca::Tipo::Entrada
                                               : FiltrosBusca::Tipo::Saida;
        const QList<LinhaLancamento> linhas =
            BuscaLancamentos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), f);
        if (linhas.isEmpty()) {
            // The interval searched is named, so a search of the wrong dates shows itself.
            const QString intervalo =
                chkIntervalo->isChecked()
                    ? u"\r\rIntervalo pesquisado: %1 a %2."_s.arg(TextoData(inicio), TextoData(fim))
                    : QString();
            Mensagem(u"Não foram localizados lançamentos na busca informada!"_s + intervalo,
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return;
        }
        PreencheListaLancamentos(lvwLista, linhas);
        cmdAlterar->setEnabled(true);
        cmdExcluir->setEnabled(true);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
    }
}

void frmAltLancamentosNew::cmdAlterar_Click()
{
    // A tree can have a current row that is not selected, so both are tested. Without a chosen row
    // the list gets the focus and no dialog opens.
    QTreeWidgetItem* item = lvwLista->currentItem();
    if (!item || !item->isSelected()) {
        lvwLista->setFocus();
        return;
    }
    // The dialog is given this list and no code, so the code kept in the row's first column under
    // Qt::UserRole is put in lblCodigo before the dialog is built.
    lblCodigo->setText(item->data(0, Qt::UserRole).toString());
    frmAltLancamentos1 dialogo(this, this);
    dialogo.exec();
}

void frmAltLancamentosNew::cmdExcluir_Click()
{
    // The buttons go off only when the deletion returns true and the list has no current row left;
    // otherwise they stay as they are.
    if (ExcluiLancamentoDaLista(lvwLista) && !lvwLista->currentItem()) {
        cmdAlterar->setEnabled(false);
        cmdExcluir->setEnabled(false);
    }
}

// Repeats the search for the base class through the button's handler, so the same checks run and
// the conditions count as they stand now.
void frmAltLancamentosNew::localiza()
{
    cmdLocalizar_Click();
}
