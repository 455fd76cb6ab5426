/*
 * Lets the user enter the gross revenue of last year's months and saves them as one set. carrega
 * reads the start of activity, works out how many months are due, offers the year and lists what
 * is stored. adiciona and remove change the list alone; nothing reaches the database until salva
 * turns the rows back into records. The list is the only store of the amounts in between, so the
 * text of its columns must stay readable by salva.
 */
#include "frmEdFaturamento.h"

#include "HistoricoFaturamento.h"
#include "chart/apoio/JanelasApoio.h"
#include "company/assistente/GravaNovaEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "taxes/comum/TituloJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns void so that a step can refuse and leave in one statement, "return Recusa(...)". A null
// foco leaves the focus where it is.
void Recusa(const QString& texto, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    if (foco)
        foco->setFocus();
}

// The constructor of the item appends it to the list, which owns it from then on. Column 2 holds
// the amount and is right-aligned like its header.
void AcrescentaLinha(QTreeWidget* lista, const QString& mes, const QString& ano,
                     const QString& valor)
{
    auto* item = new QTreeWidgetItem(lista, {mes, ano, valor});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

frmEdFaturamento::frmEdFaturamento(QWidget* parent)
    : JanelaFaturamento(parent), txtRecBruta(Nomeado(new QLineEdit, QStringLiteral("txtRecBruta")))
{
    setWindowTitle(QStringLiteral("Varnel - Histórico de faturamento da empresa"));
    new MascaraCaixaTexto(txtRecBruta, MascaraValorKeyPress);
    txtRecBruta->setAlignment(Qt::AlignRight);
    lvwValores->setHeaderLabels(
        {QStringLiteral("Mês"), QStringLiteral("Ano"), QStringLiteral("Receita Bruta")});
    lvwValores->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);

    auto* dados = new QGridLayout;
    const QList<std::pair<QString, QLabel*>> rotulos{
        {QStringLiteral("Classificação da empresa:"), lblClassificacaoV},
        {QStringLiteral("Data de início da atividade da empresa:"), lblDataInicioV},
        {QStringLiteral("Número de meses em atividade:"), lblAtividadeV},
        {QStringLiteral("Período de faturamento a informar:"), lblFaixaV}};
    // Pair i fills grid row i, so the order of the list above is the order on screen.
    for (int i = 0; i < rotulos.size(); ++i) {
        dados->addWidget(new QLabel(rotulos[i].first), i, 0);
        dados->addWidget(rotulos[i].second, i, 1);
    }
    dados->setColumnStretch(1, 1);
    auto* entrada = new QGridLayout;
    entrada->addWidget(new QLabel(QStringLiteral("Ano")), 0, 0);
    entrada->addWidget(new QLabel(QStringLiteral("Mês")), 0, 1);
    entrada->addWidget(new QLabel(QStringLiteral("Receita Bruta")), 0, 2);
    entrada->addWidget(cboAno, 1, 0);
    entrada->addWidget(cboMes, 1, 1);
    entrada->addWidget(txtRecBruta, 1, 2);
    entrada->addWidget(cmdAdicionar, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloJanela(QStringLiteral("Histórico de faturamento da empresa")));
    layout->addWidget(new QLabel(QStringLiteral("Faturamentos totais")));
    layout->addLayout(dados);
    layout->addLayout(entrada);
    layout->addWidget(new QLabel(QStringLiteral("Tabela de faturamento anual")));
    layout->addWidget(lvwValores, 1);
    layout->addLayout(botoes());
    resize(560, 480);

    // Comes last because it centres the window, which needs the layout and the size set above.
    liga();
}

bool frmEdFaturamento::carrega()
{
    QVector<FaturamentoMes> guardados;
    try {
        Recordset rs;
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT enquadramento, inicio_atividade FROM empresas WHERE "
                               "codigo_empresa = ?"),
                {CodEmpresaAtual});
        // A company that is not found is treated like one without a start date: both leave an
        // invalid date and get the message below.
        inicio_ = rs.eof() ? QDate() : rs.field(QStringLiteral("inicio_atividade")).toDate();
        if (!inicio_.isValid()) {
            Mensagem(QStringLiteral("A data de início de atividade da empresa não está "
                                    "cadastrada; o faturamento anterior não pode ser informado."),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return false;
        }
        lblClassificacaoV->setText(rs.text(QStringLiteral("enquadramento")));
        guardados = LeFaturamentoAnterior(ConexaoBanco, CodEmpresaAtual);
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return true;
    }
    mostraInicio();
    const int atual = QDate::currentDate().year();
    // A company that started this year has no earlier months to report, so the window closes after
    // the message.
    if (inicio_.year() == atual) {
        Mensagem(QStringLiteral("Não há necessidade de preencher o faturamento anterior!"));
        return false;
    }
    // This is the number of rows salva will insist on.
    mesesAtividade_ = MesesAtividadeAnoAnterior(inicio_);
    lblAtividadeV->setText(QString::number(mesesAtividade_));
    cboAno->clear();
    // Offers last year alone: in 2025, a company started in 2015 or in 2024 gets just 2024. A
    // start date in a later year gives no item at all, hence the test on the count below.
    for (int a = inicio_.year() < atual - 1 ? atual - 1 : inicio_.year(); a <= atual - 1; ++a)
        cboAno->addItem(QString::number(a));
    if (cboAno->count() > 0) {
        cboAno->setCurrentIndex(0);
        // Setting the index in code does not trigger the year step, so the months are filled by
        // this call.
        escolheAno();
    }
    // Stored rows are listed whatever their year, and they count towards the number of rows salva
    // checks.
    for (const FaturamentoMes& m : guardados)
        AcrescentaLinha(lvwValores, Meses.value(m.mes - 1), QString::number(m.ano),
                        TextoValor(m.valor));
    cboAno->setFocus();
    return true;
}

void frmEdFaturamento::escolheAno()
{
    // Refilling the months also clears the month chosen before, so the focus goes there next.
    mesesDoAno();
    cboMes->setFocus();
}

// The checks follow the order of the fields, and each refusal puts the focus on the field at
// fault. A new row is added only when all of them pass; existing rows are never overwritten, so
// correcting a month means removing it first.
void frmEdFaturamento::adiciona()
{
    if (cboAno->currentIndex() < 0)
        return Recusa(QStringLiteral("Por favor, selecione o ano a ser inserido."), cboAno);
    if (cboMes->currentIndex() < 0)
        return Recusa(QStringLiteral("Por favor, selecione o mês a ser inserido."), cboMes);
    const auto valor = LeValorDigitado(txtRecBruta->text());
    if (!valor)
        return Recusa(QStringLiteral("Por favor, informe a receita bruta."), txtRecBruta);
    // A duplicate is the same month name and the same year, compared as displayed; março of two
    // different years can stand side by side.
    for (int i = 0; i < lvwValores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwValores->topLevelItem(i);
        if (item->text(0) == cboMes->currentText() && item->text(1) == cboAno->currentText())
            return Recusa(
                QStringLiteral("O faturamento referente ao mês informado já foi preenchido!"),
                nullptr);
    }
    // The row shows the amount as typed; a stored row shows it formatted when the list is read.
    AcrescentaLinha(lvwValores, cboMes->currentText(), cboAno->currentText(), txtRecBruta->text());
}

void frmEdFaturamento::remove()
{
    // Deleting the item also takes it out of the list. With no current row the button does
    // nothing.
    if (QTreeWidgetItem* item = lvwValores->currentItem())
        delete item;
}

void frmEdFaturamento::salva()
{
    // The count must match exactly: if ten months are due, nine rows or eleven are both refused.
    if (lvwValores->topLevelItemCount() != mesesAtividade_)
        return Recusa(QStringLiteral("Antes de prosseguir é necessário informar o faturamento\r"
                                     "dos meses anteriores da empresa a ser cadastrada."),
                      cboMes);
    QVector<FaturamentoMes> meses;
    QVector<qint64> valores;
    for (int i = 0; i < lvwValores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwValores->topLevelItem(i);
        // The month number is recovered from its name and the amount is parsed again from the
        // cell. A cell that cannot be read as an amount would be saved as zero.
        meses << FaturamentoMes{NumeroMes(item->text(0)), item->text(1).toInt(),
                                LeValorDigitado(item->text(2)).value_or(0)};
        valores << meses.last().valor;
    }
    // Being over the limit only brings up a warning; the months are saved all the same.
    if (!FaturamentoDentroDoLimite(valores))
        Mensagem(QStringLiteral("O faturamento dos 12 meses anteriores desta empresa excedeu o "
                                "limite de R$2.400.000,00!\rEla não poderá optar pelo Raziviv "
                                "Nacional!"),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    try {
        GravaFaturamentoAnterior(ConexaoBanco, CodEmpresaAtual, meses);
        // Runs only if the write did not throw, so work that failed to save is not marked as
        // saved.
        TrabalhoGravado(this);
    } catch (const ErroBanco& erro) {
        // The write is a single transaction confirmed at its end, which is what lets the message
        // say that nothing was changed.
        Mensagem(QStringLiteral("O faturamento não foi salvo; nada foi alterado.\r") +
                     erro.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico);
    }
}
