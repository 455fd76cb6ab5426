/*
 * Shows the rates of the selic table for one year and rebuilds the table on request. Activation
 * and the refresh button both lead to carregaAnos, which fills the year box, picks a year and
 * calls escolheAno to list its months. The lists are cleared and read again from ConexaoBanco each
 * time, so the widgets hold no state to keep in step beyond the chosen year. Database errors are
 * caught inside each slot and shown as a message.
 */
#include "frmSELIC.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/atualizacao/AtualizacaoSelic.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "taxes/comum/TituloJanela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// Indexed by month less one, so month 3 takes entry 2, "Mar". Read with value(), which gives an
// empty text for a month outside 1 to 12 where operator[] would be out of range.
const QStringList Abreviaturas{QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                               QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                               QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                               QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};

} // namespace

frmSELIC::frmSELIC(QWidget* parent)
    : Formulario(parent), cboAno(Nomeado(new QComboBox, QStringLiteral("cboAno"))),
      lvwSelic(Nomeado(new QTreeWidget, QStringLiteral("lvwSelic"))),
      cmdAtualizar(
          Nomeado(new QPushButton(QStringLiteral("&Atualizar")), QStringLiteral("cmdAtualizar"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmSELIC"));
    setWindowTitle(QStringLiteral("VARNEL - Tabela SELIC"));
    lvwSelic->setRootIsDecorated(false);
    lvwSelic->setHeaderLabels({QStringLiteral("Mês / Ano"), QStringLiteral("Taxa")});
    lvwSelic->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);

    auto* ano = new QHBoxLayout;
    ano->addWidget(new QLabel(QStringLiteral("Selecione o ano")));
    ano->addWidget(cboAno, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdAtualizar);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloJanela(QStringLiteral("Tabela de taxa SELIC")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Tabela de taxa SELIC, visualização e atualização "
                                            "de índices")));
    layout->addLayout(ano);
    layout->addWidget(lvwSelic, 1);
    layout->addLayout(botoes);
    resize(360, 420);

    // activated fires when the user picks a year, not on setCurrentIndex, so filling the box does
    // not query the rates once per change; carregaAnos has to call escolheAno itself.
    connect(cboAno, &QComboBox::activated, this, &frmSELIC::escolheAno);
    connect(cmdAtualizar, &QPushButton::clicked, this, &frmSELIC::atualiza);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    CentralizaJanela(this);
}

void frmSELIC::aoAtivar()
{
    // Each return reads the table again, as another program's refresh may have rebuilt it;
    // the year the user chose stays chosen.
    carregaAnos(std::exchange(carregada_, true) ? cboAno->currentText() : QString());
}

void frmSELIC::carregaAnos(const QString& ano)
{
    cboAno->clear();
    lvwSelic->clear();
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT DISTINCT ano FROM selic ORDER BY ano"));
        for (; !rs.eof(); rs.moveNext())
            cboAno->addItem(rs.text(QStringLiteral("ano")));
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        return;
    }
    if (cboAno->count() > 0) {
        const int escolhido = cboAno->findText(ano);
        // The years come in ascending order, so the last index is the most recent. With 2022, 2023
        // and 2024 in the box, "2023" gives index 1, while an empty text or a year no longer in
        // the table gives -1 from findText and so index 2.
        cboAno->setCurrentIndex(escolhido >= 0 ? escolhido : cboAno->count() - 1);
        escolheAno();
    }
}

void frmSELIC::escolheAno()
{
    // Cleared before the query, so a failure cannot leave another year's rates under the chosen
    // year. Clearing also deletes the items, which the tree owns.
    lvwSelic->clear();
    static const QLocale regional(QLocale::Portuguese, QLocale::Brazil);
    try {
        Recordset rs;
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT codigo, mes, ano, taxa FROM selic WHERE ano = ? ORDER BY "
                               "mes"),
                {cboAno->currentText().toInt()});
        for (; !rs.eof(); rs.moveNext()) {
            const int mes = rs.field(QStringLiteral("mes")).toInt();
            // The locale is fixed, so the rate has a decimal comma whatever the system's settings:
            // month 3 of 2024 at 0.834 reads "Mar/2024" and "0,83".
            auto* item = new QTreeWidgetItem(
                lvwSelic, {Abreviaturas.value(mes - 1) + u'/' + rs.text(QStringLiteral("ano")),
                           regional.toString(rs.field(QStringLiteral("taxa")).toDouble(), 'f', 2)});
            item->setData(0, Qt::UserRole, QStringLiteral("C") + rs.text(QStringLiteral("codigo")));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
    }
}

void frmSELIC::atualiza()
{
    bool atualizada = false;
    try {
        // The && keeps the order: the table is touched only after the download reports success,
        // and TextoBaixado is not read before that.
        atualizada = BaixaAtualizaIni() && AtualizaTabelaSelic(ConexaoBanco, TextoBaixado);
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
        // A database error has already been shown, so this path reloads and returns before the
        // general message below. The reload passes no year, which moves the choice to the most
        // recent one.
        carregaAnos();
        return;
    } catch (const std::exception&) {
        atualizada = false;
    }
    if (!atualizada)
        Mensagem(QStringLiteral("Não foi possível atualizar a tabela SELIC; ela continua como "
                                "estava."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    carregaAnos();
}
