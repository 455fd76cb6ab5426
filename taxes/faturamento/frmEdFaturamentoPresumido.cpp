/*
 * Edits the revenue history of a presumed-profit company: sales, services and cancellations per
 * month, for every year from the start of activity up to last year. The list widget is the working
 * copy. mostraMes writes a month into a row, meses() reads all rows back, and both the totals and
 * the save go through meses(). Each step that changes the list must therefore call CalculaTotal
 * afterwards, and the columns used by mostraMes and meses() must stay in agreement. The database
 * is written only by salva, which replaces the whole history.
 */
#include "frmEdFaturamentoPresumido.h"

#include "books/telas/ControlesLivro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An amount box that passes its keystrokes through the amount mask; the text is still parsed when
// it is used.
QLineEdit* CaixaValor(const QString& nome)
{
    auto* caixa = Nomeado(new QLineEdit, nome);
    caixa->setAlignment(Qt::AlignRight);
    Teclas(caixa).filtro(MascaraValorKeyPress);
    return caixa;
}

// Read-only, since CalculaTotal is the one that fills these boxes.
QLineEdit* CaixaTotal(const QString& nome)
{
    auto* caixa = Nomeado(new QLineEdit, nome);
    caixa->setAlignment(Qt::AlignRight);
    caixa->setReadOnly(true);
    return caixa;
}

// Text that is no amount counts as zero, so a box left empty means nothing was sold, served or
// cancelled that month.
qint64 Centavos(const QString& texto)
{
    return LeValorDigitado(texto).value_or(0);
}

} // namespace

frmEdFaturamentoPresumido::frmEdFaturamentoPresumido(QWidget* parent)
    : JanelaFaturamento(parent), txtVR(CaixaValor(u"txtVR"_s)), txtSR(CaixaValor(u"txtSR"_s)),
      txtDC(CaixaValor(u"txtDC"_s)), txtTVR(CaixaTotal(u"txtTVR"_s)),
      txtTSR(CaixaTotal(u"txtTSR"_s)), txtTDC(CaixaTotal(u"txtTDC"_s)),
      txtTG(CaixaTotal(u"txtTG"_s))
{
    setWindowTitle(MarcaPrograma() + u" - Histórico de faturamento da empresa"_s);
    lvwValores->setHeaderLabels({u"Mês"_s, u"Ano"_s, u"Vendas recebidas"_s, u"Serviços Recebidos"_s,
                                 u"Cancelamentos"_s, u"Total"_s, u"Nº do mês"_s});
    // Column 6 carries the month number for meses(), which spares parsing the month name back. It
    // is hidden from the user but must stay in the list.
    lvwValores->setColumnHidden(6, true);

    auto* titulo = Rotulo(u"lblEmpresa_TituloIdLoc"_s, u"Histórico de faturamento da empresa"_s);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* dados = new QGridLayout;
    const auto linha = [dados](int l, const QString& nome, const QString& texto, QLabel* valor) {
        dados->addWidget(Rotulo(nome, texto), l, 0);
        dados->addWidget(valor, l, 1);
    };
    linha(0, u"lblDataInicio"_s, u"Data de início da atividade da empresa:"_s, lblDataInicioV);
    linha(1, u"lblClassificacao"_s, u"Classificação da empresa:"_s, lblClassificacaoV);
    linha(2, u"lblFaixa"_s, u"Período de faturamento a informar:"_s, lblFaixaV);
    linha(3, u"lblAtividade"_s, u"Número de meses em atividade:"_s, lblAtividadeV);
    auto* entrada = new QGridLayout;
    const QStringList rotulos{u"Ano"_s, u"Mês"_s, u"Vendas recebidas"_s, u"Serviços recebidos"_s,
                              u"Cancelamentos"_s};
    const QStringList nomes{u"lblAno"_s, u"lblMes"_s, u"lblVR"_s, u"lblSR"_s, u"lvlDC"_s};
    const QList<QWidget*> campos{cboAno, cboMes, txtVR, txtSR, txtDC};
    // The three lists run in parallel: entry i gives the object name, the caption and the control
    // of grid column i. A new field needs an entry at the same position in each.
    for (int i = 0; i < campos.size(); ++i) {
        entrada->addWidget(Rotulo(nomes[i], rotulos[i]), 0, i);
        entrada->addWidget(campos[i], 1, i);
    }
    // The button takes the column after the last field, here column 5, and moves along when a
    // field is added.
    entrada->addWidget(cmdAdicionar, 1, int(campos.size()));
    auto* totais = new QGridLayout;
    totais->addWidget(Rotulo(u"lblTotais"_s, u"Totais"_s), 0, 0);
    const QStringList rotulosTotais{u"Vendas recebidas"_s, u"Serviços recebidos"_s,
                                    u"Devolução/Cancelamento"_s, u"Total Geral"_s};
    const QStringList nomesTotais{u"lblTVR"_s, u"lblTSR"_s, u"lblTDC"_s, u"lblTG"_s};
    const QList<QLineEdit*> caixasTotais{txtTVR, txtTSR, txtTDC, txtTG};
    // The bound is written out, so a fifth total needs this number changed as well as the three
    // lists.
    for (int i = 0; i < 4; ++i) {
        totais->addWidget(Rotulo(nomesTotais[i], rotulosTotais[i]), 1, i);
        totais->addWidget(caixasTotais[i], 2, i);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(
        Rotulo(u"lblSubTitulo"_s, u"Totais de vendas, serviços e cancelamentos de negócios"_s));
    layout->addWidget(Rotulo(u"lblQuestionario_Titulo"_s, u"Tabela de faturamento anual"_s));
    layout->addLayout(dados);
    layout->addLayout(entrada);
    layout->addWidget(lvwValores, 1);
    layout->addLayout(totais);
    layout->addLayout(botoes());
    resize(820, 560);

    liga();
}

bool frmEdFaturamentoPresumido::carrega()
{
    QString enquadramento;
    QVector<MesFaturamento> historico;
    // After a database failure the window stays open with empty lists. No month can be chosen
    // then, so adiciona refuses, and salva refuses an empty list, which leaves the stored history
    // as it was.
    if (!SemFalhaBanco([&] {
            QSqlQuery q = ExecutaSQL(ConexaoBanco,
                                     u"SELECT enquadramento, inicio_atividade FROM empresas "
                                     "WHERE codigo_empresa = ?"_s,
                                     {CodEmpresaAtual});
            if (q.next()) {
                enquadramento = q.value(0).toString();
                inicio_ = q.value(1).toDate();
            }
            historico = LeHistoricoPresumido(ConexaoBanco, CodEmpresaAtual);
        }))
        return true;
    // The last year that can be reported is the one before the current year. A company that is not
    // found leaves inicio_ invalid and gets the same message as a missing start date.
    const int ultimo = QDate::currentDate().year() - 1;
    if (!inicio_.isValid() || inicio_.year() > ultimo) {
        Mensagem(u"A empresa não tem ano de atividade anterior ao atual (verifique a data de "
                 "início da atividade); não há faturamento a informar."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
        return false;
    }
    lblClassificacaoV->setText(enquadramento);
    mostraInicio();
    // With a start in 2022 and the current year 2025, the list offers 2022, 2023 and 2024, and
    // 2024 is preselected.
    for (int a = inicio_.year(); a <= ultimo; ++a)
        cboAno->addItem(QString::number(a), a);
    cboAno->setCurrentIndex(cboAno->count() - 1);
    // Must run before the stored rows are added: with rows already in the list, escolheAno would
    // ask whether to keep them.
    escolheAno();
    // One item per stored row: the same month of two years stays two rows when saved again.
    for (const MesFaturamento& m : historico)
        mostraMes(m, new QTreeWidgetItem(lvwValores));
    // The total made inside escolheAno saw an empty list, so it is made again now that the rows
    // are in.
    CalculaTotal();
    cboAno->setFocus();
    return true;
}

// Refills the months for the chosen year and then settles what happens to the rows already listed.
// Answering no empties the list; answering yes keeps the rows whose month the new year also
// offers. Rows that stay keep the year they were entered with.
void frmEdFaturamentoPresumido::escolheAno()
{
    mesesDoAno();
    if (lvwValores->topLevelItemCount() > 0) {
        const bool mantem =
            Mensagem(u"Você selecionou um ano fiscal diferente do ano com o qual iniciou o "
                     "preenchimento desta tabela.\r\nDeseja manter os valores da lista para meses "
                     "comuns aos dois anos fiscais?"_s,
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     u"Confirmação"_s) == RespostaMensagem::Sim;
        // Goes backwards because taking a row out shifts the index of those after it. If activity
        // began in March 2022 and 2022 is chosen, the rows for janeiro and fevereiro go even when
        // the answer is yes. takeTopLevelItem gives up ownership of the item, hence the delete.
        for (int i = lvwValores->topLevelItemCount() - 1; i >= 0; --i)
            if (!mantem || cboMes->findText(lvwValores->topLevelItem(i)->text(0)) < 0)
                delete lvwValores->takeTopLevelItem(i);
    }
    CalculaTotal();
    cboMes->setFocus();
}

// Fills a new row or overwrites an old one in the same way. Column 5 is derived from the three
// amounts and is never read back.
void frmEdFaturamentoPresumido::mostraMes(const MesFaturamento& m, QTreeWidgetItem* item)
{
    item->setText(0, Meses.value(m.mes - 1));
    item->setText(1, QString::number(m.ano));
    item->setText(2, TextoValor(m.vendas));
    item->setText(3, TextoValor(m.servicos));
    item->setText(4, TextoValor(m.cancelamentos));
    item->setText(5, TextoValor(m.total()));
    item->setText(6, QString::number(m.mes));
    for (int c = 2; c <= 5; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void frmEdFaturamentoPresumido::adiciona()
{
    if (cboMes->currentIndex() < 0) {
        Mensagem(u"Por favor, selecione o mês a ser inserido."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        cboMes->setFocus();
        return;
    }
    // A month already listed is overwritten (its first item), with the year chosen now.
    const auto existentes = lvwValores->findItems(cboMes->currentText(), Qt::MatchExactly, 0);
    // The braces fill MesFaturamento by position: month, year, sales, services, cancellations.
    // Swapping two amounts would still compile and store them in the wrong fields.
    mostraMes({cboMes->currentData().toInt(), cboAno->currentText().toInt(),
               Centavos(txtVR->text()), Centavos(txtSR->text()), Centavos(txtDC->text())},
              existentes.isEmpty() ? new QTreeWidgetItem(lvwValores) : existentes[0]);
    CalculaTotal();
    txtDC->clear();
    txtSR->clear();
    txtVR->clear();
    // No month stays selected, so a second click on the button asks for one instead of overwriting
    // the row just entered with zeros.
    cboMes->setCurrentIndex(-1);
    cboMes->setFocus();
}

void frmEdFaturamentoPresumido::remove()
{
    // An empty list is passed over silently; the request to select a row appears only when there
    // is one to select.
    if (lvwValores->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* item = lvwValores->currentItem();
    if (!item) {
        Mensagem(u"Por favor, selecione o mês a ser removido."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        return;
    }
    // Deleted before the totals are made, since CalculaTotal sums the rows still in the list.
    delete item;
    CalculaTotal();
}

// Rebuilds the months from the cell texts, in list order. The amounts are therefore the formatted
// ones that mostraMes wrote, and the month comes from hidden column 6.
QVector<MesFaturamento> frmEdFaturamentoPresumido::meses() const
{
    QVector<MesFaturamento> lista;
    for (int i = 0; i < lvwValores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwValores->topLevelItem(i);
        lista << MesFaturamento{item->text(6).toInt(), item->text(1).toInt(),
                                Centavos(item->text(2)), Centavos(item->text(3)),
                                Centavos(item->text(4))};
    }
    return lista;
}

// Sums the whole list afresh on each call, so it needs no running state. Sales of 1.000,00,
// services of 500,00 and cancellations of 200,00 give a grand total of 1.300,00, the same rule as
// MesFaturamento::total().
void frmEdFaturamentoPresumido::CalculaTotal()
{
    qint64 vendas = 0, servicos = 0, cancelamentos = 0;
    for (const MesFaturamento& m : meses()) {
        vendas += m.vendas;
        servicos += m.servicos;
        cancelamentos += m.cancelamentos;
    }
    txtTVR->setText(TextoValor(vendas));
    txtTSR->setText(TextoValor(servicos));
    txtTDC->setText(TextoValor(cancelamentos));
    txtTG->setText(TextoValor(vendas + servicos - cancelamentos));
}

void frmEdFaturamentoPresumido::salva()
{
    const QVector<MesFaturamento> lista = meses();
    // Saving replaces everything stored, so an empty list would erase the company's history; it is
    // refused here.
    if (lista.isEmpty()) {
        Mensagem(u"Antes de prosseguir é necessário informar ao menos \rum mês relativo ao "
                 "faturamento da empresa."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
        cboMes->setFocus();
        return;
    }
    // Closes only after a successful save. On a database failure the window stays open with the
    // rows still listed, so the user can try again.
    if (SemFalhaBanco([&] { GravaHistoricoPresumido(ConexaoBanco, CodEmpresaAtual, lista); }))
        close();
}
