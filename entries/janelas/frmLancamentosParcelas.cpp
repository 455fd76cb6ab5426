/*
 * Collects the instalments of one entry, one at a time, into parcelas_. The total must be in the
 * hidden lblValorTotal before the first is registered. Each click on "Registrar" validates the
 * boxes, stores an instalment and either prepares the next number or, after the last, compares the
 * sum with the total: a match accepts the dialog, a mismatch starts again from the first.
 * Cancelling empties the list, so a partial set does not survive it.
 */
#include "frmLancamentosParcelas.h"

#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/Programa.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Verificacoes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmLancamentosParcelas::frmLancamentosParcelas(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmLancamentosParcelas"_s);
    setWindowTitle(u"Parcelas"_s);
    lblCodLan = Rotulo(u"lblCodLan"_s, u"CodLan"_s);
    lblTipoLancamento = Rotulo(u"lblTipoLancamento"_s, u"TipoLancamento"_s);
    lblValorTotal = Rotulo(u"lblValorTotal"_s, u"ValorTotal"_s);
    // Never shown: the total and the type are passed in through these labels and read back when an
    // instalment is registered.
    for (QLabel* l : {lblCodLan, lblTipoLancamento, lblValorTotal})
        l->hide();
    lblNParcela = Rotulo(u"lblNParcela"_s, u"1"_s);
    txtNParcelas = Nomeado(new QLineEdit, u"txtNParcelas"_s);
    // The validator limits what is typed, but an empty box is still possible, so ValidaParcela has
    // to read the count again.
    txtNParcelas->setValidator(new QIntValidator(1, 999, txtNParcelas));
    ConfereContagem(txtNParcelas, 1, 999);
    txtNParcela = Nomeado(new QLineEdit, u"txtNParcela"_s);
    txtNParcela->setValidator(new QIntValidator(1, 999, txtNParcela));
    ConfereContagem(txtNParcela, 1, 999);
    // The order and the two leading digits both matter: the digits are what is stored in the
    // instalment, and ValidaParcela recognises "99 - Outros" by its index, 4. An item inserted
    // before it would move the demand for a description to another kind.
    cboIndicadorCredito = Nomeado(new QComboBox, u"cboIndicadorCredito"_s);
    cboIndicadorCredito->addItems({u"00 - Duplicata"_s, u"01 - Cheque"_s, u"02 - Promissória"_s,
                                   u"03 - Recibo"_s, u"99 - Outros"_s});
    txtDescricaoComplementar = Nomeado(new QLineEdit, u"txtDescricaoComplementar"_s);
    txtCodCredito = Nomeado(new QLineEdit, u"txtCodCredito"_s);
    txtDtaVencimentoParcela = Nomeado(new QLineEdit, u"txtDtaVencimentoParcela"_s);
    Teclas(txtDtaVencimentoParcela)
        .filtro(MascaraDataKeyPress)
        .enterAvanca(DataValida(txtDtaVencimentoParcela));
    txtValorParcela = Nomeado(new QLineEdit, u"txtValorParcela"_s);
    cmdRegistrar = Nomeado(new QPushButton(u"&Registrar"_s), u"cmdRegistrar"_s);
    cmdCancelar = Nomeado(new QPushButton(u"&Cancelar"_s), u"cmdCancelar"_s);
    // Enter in the value, the instalment's last box, registers it once it holds an amount: the
    // focus goes to "Registrar" first, so the box's leaving check runs.
    Teclas(txtValorParcela)
        .filtro(MascaraValorKeyPress)
        .enter([this, temValor = ValorAcimaDeZero(txtValorParcela)] {
            if (!temValor())
                return;
            cmdRegistrar->setFocus(Qt::OtherFocusReason);
            // If the leaving check sends the focus back to the value, the button does not have it
            // and nothing is registered.
            if (cmdRegistrar->hasFocus())
                cmdRegistrar->click();
        });

    auto* v = new QVBoxLayout(this);
    // Brevant and Orlumo carry the dialog's name in a title band and a footer.
    const bool faixas = ProgramaAtual() != Programa::Tervano;
    if (faixas)
        v->addWidget(Rotulo(u"lblTitulo"_s, u"Parcelamento"_s));
    auto* f = new QFormLayout;
    v->addLayout(f);
    if (faixas)
        v->addWidget(Rotulo(u"lblRodape"_s, u"Parcelamento"_s));
    auto* parcela = new QHBoxLayout;
    parcela->addWidget(new QLabel(u"Parcela: "_s));
    parcela->addWidget(lblNParcela);
    parcela->addStretch();
    f->addRow(parcela);
    f->addRow(u"Nº de Parcelas"_s, txtNParcelas);
    f->addRow(u"Nº da Parcela"_s, txtNParcela);
    f->addRow(u"Indicador do título de crédito"_s, cboIndicadorCredito);
    f->addRow(u"Desc. complementar do título do créd."_s, txtDescricaoComplementar);
    f->addRow(u"Código identificador do crédito"_s, txtCodCredito);
    f->addRow(u"Data do vencimento da parcela"_s, txtDtaVencimentoParcela);
    f->addRow(u"Valor da Parcela"_s, txtValorParcela);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdRegistrar);
    botoes->addWidget(cmdCancelar);
    f->addRow(botoes);
    for (QLabel* l : {lblCodLan, lblTipoLancamento, lblValorTotal})
        f->addRow(l);

    connect(cmdRegistrar, &QPushButton::clicked, this, [this] { cmdRegistrar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLancamentosParcelas::reject);
    // The number of instalments can change only while the first is being typed, since each stored
    // instalment carries that total. "1" or an empty box keeps it enabled; "2" locks it.
    connect(txtNParcela, &QLineEdit::textChanged, this,
            [this](const QString& t) { txtNParcelas->setEnabled(t.toInt() <= 1); });
}

void frmLancamentosParcelas::aoCarregar()
{
    cboIndicadorCredito->setCurrentIndex(0);
    recomeca();
}

// Back to the first instalment; the title's kind, description and identifier keep their texts.
void frmLancamentosParcelas::recomeca()
{
    parcelas_.clear();
    txtNParcelas->setText(u"2"_s);
    txtNParcela->setText(u"1"_s);
    lblNParcela->setText(u"1"_s);
    // Enabled again explicitly, because an earlier instalment may have locked the count and,
    // outside Tervano, the identifier.
    for (QWidget* w : std::initializer_list<QWidget*>{txtNParcelas, cboIndicadorCredito,
                                                      txtDescricaoComplementar, txtCodCredito})
        w->setEnabled(true);
}

// Converted from the label at each call, so the limit for one instalment and the final sum are
// measured against the same text.
double frmLancamentosParcelas::valorTotal() const
{
    return ConverteValor(lblValorTotal->text(), QStringLiteral("Valor total"));
}

// Stops at the first box that fails, so the user sees one message at a time. It changes no data;
// registering goes on only when it returns true.
bool frmLancamentosParcelas::ValidaParcela()
{
    // A refusal puts the focus in the box it names.
    auto falha = [](const QString& m, QWidget* caixa) {
        Mensagem(m, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Atenção!"_s);
        // The count is disabled from the second instalment on, and a disabled box cannot take the
        // focus.
        if (caixa->isEnabled())
            caixa->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (!LeContagemDigitada(txtNParcelas->text(), 1, 999))
        return falha(u"Você deve informar o número de parcelas"_s, txtNParcelas);
    if (txtValorParcela->text().isEmpty())
        return falha(u"Você deve informar o valor da parcela"_s, txtValorParcela);
    if (!LeData(txtDtaVencimentoParcela->text()).isValid())
        return falha(u"Você deve informar a data de vencimento da parcela"_s,
                     txtDtaVencimentoParcela);
    if (cboIndicadorCredito->currentIndex() < 0)
        return falha(u"Você deve informar o tipo do crédito"_s, cboIndicadorCredito);
    if (cboIndicadorCredito->currentIndex() == 4 && txtDescricaoComplementar->text().isEmpty())
        return falha(u"Você deve descrever qual o crédito usado"_s, txtDescricaoComplementar);
    if (txtCodCredito->text().isEmpty())
        return falha(u"Você deve informar o número do crédito"_s, txtCodCredito);
    return true;
}

void frmLancamentosParcelas::cmdRegistrar_Click()
{
    if (!ValidaParcela())
        return;
    const double valor = ValorDaCaixa(txtValorParcela);
    // Refuses a single instalment above the total before it is stored: 350 against a total of 300
    // keeps the number and the date and returns to the value. Whether all of them add up is known
    // only after the last.
    if (ParcelaAcimaDoTotal(valor, valorTotal())) {
        Mensagem(u"O valor da parcela não pode ser maior que o valor total da nota."_s);
        txtValorParcela->setFocus(Qt::OtherFocusReason);
        return;
    }
    Parcela p;
    p.numero = int(ContagemDaCaixa(txtNParcela));
    p.total = int(ContagemDaCaixa(txtNParcelas));
    p.indicadorCredito = cboIndicadorCredito->currentText().left(2);
    p.descricaoComplementar = txtDescricaoComplementar->text();
    p.codCredito = txtCodCredito->text();
    // Each instalment carries the total of the whole title beside its own value in p.valor.
    p.valorTotalCredito = valorTotal();
    p.vencimento = LeData(txtDtaVencimentoParcela->text());
    p.valor = valor;
    // Only "E" and "S" are passed on; other text in the label, including its initial one, becomes
    // an empty type.
    p.tipoLancamento = lblTipoLancamento->text() == u"E"_s || lblTipoLancamento->text() == u"S"_s
                           ? lblTipoLancamento->text()
                           : QString();
    parcelas_ << p;
    txtValorParcela->clear();
    txtDtaVencimentoParcela->clear();
    // With 3 instalments, numbers 1 and 2 go on to the next and 3 leads to the sum check, which
    // already includes it because it was added above. The comparison also ends the series when the
    // number typed exceeds the count, such as 5 of 3.
    if (p.numero >= p.total) {
        if (!SomaDasParcelasConfere(parcelas_, valorTotal())) {
            Mensagem(u"A soma das parcelas não corresponde ao valor total da nota, faça "
                     "novamente o parcelamento!"_s,
                     BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso!"_s);
            // No single instalment can be corrected here, so the whole list is emptied and typing
            // restarts at number 1.
            recomeca();
            return;
        }
        accept();
        return;
    }
    const QString proxima = QString::number(p.numero + 1);
    // Besides showing the number, this runs the textChanged handler, which locks the count from
    // the second instalment on.
    txtNParcela->setText(proxima);
    lblNParcela->setText(proxima);
    // Tervano asks an identifier for every instalment; Brevant and Orlumo keep the first one's
    // for the whole title.
    if (ProgramaAtual() == Programa::Tervano)
        txtCodCredito->clear();
    else
        txtCodCredito->setEnabled(false);
    // The next instalment is typed from the first box it asks anew.
    (txtCodCredito->isEnabled() ? txtCodCredito : txtDtaVencimentoParcela)
        ->setFocus(Qt::OtherFocusReason);
}

// The Cancel button, Escape and the window's close button all come here.
void frmLancamentosParcelas::reject()
{
    if (Mensagem(u"Esse procedimento levará a exclusão destas parcelas. Deseja cancelar o "
                 "lançamento?"_s,
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 u"Livros Fiscais"_s) != RespostaMensagem::Sim)
        return;
    // Emptied only after a "Sim"; other answers keep the dialog open with its instalments. The
    // base class is named in the next call because a plain reject() would come back here and ask
    // again.
    parcelas_.clear();
    FormularioDialogo::reject();
}
