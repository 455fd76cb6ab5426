/*
 * Holds a few ISS values in its own controls, where the window that owns the dialog reads and
 * writes them directly. Confirming only hides the dialog, so the values outlive it being shown;
 * padroes() puts the defaults back at construction, on unloading and whenever an owner calls it.
 */
#include "frmISSDados.h"

#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmISSDados::frmISSDados(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmISSDados"_s);
    setWindowTitle(u"ISS - Dados Municipais"_s);
    cboSituacaoNota = Nomeado(new QComboBox, u"cboSituacaoNota"_s);
    cboSituacaoNota->addItems({u"Ativa"_s, u"Cancelada"_s});
    txtCSTISS = Nomeado(new QLineEdit, u"txtCSTISS"_s);
    txtCFPS = Nomeado(new QLineEdit, u"txtCFPS"_s);
    chkRetencaoFonte = Nomeado(new QCheckBox(u"Retido na fonte"_s), u"chkRetencaoFonte"_s);
    cmdSalvar = Nomeado(new QPushButton(u"Confirmar"_s), u"cmdSalvar"_s);
    auto* forma = new QFormLayout(this);
    forma->addRow(u"Situação da Nota"_s, cboSituacaoNota);
    forma->addRow(u"CST"_s, txtCSTISS);
    forma->addRow(u"CFPS"_s, txtCFPS);
    forma->addRow(chkRetencaoFonte);
    forma->addRow(cmdSalvar);
    // Only the two code boxes are watched; eventFilter() relies on this and treats any line edit
    // it sees alike.
    for (QLineEdit* c : {txtCSTISS, txtCFPS})
        c->installEventFilter(this);
    connect(cmdSalvar, &QPushButton::clicked, this, [this] {
        if (cboSituacaoNota->currentText().isEmpty()) {
            Mensagem(u"Informe a situação da nota"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
                     u"Aviso"_s);
            return;
        }
        hide();
    });
    padroes();
}

void frmISSDados::padroes()
{
    txtCSTISS->setText(u"0"_s);
    txtCFPS->setText(u"0"_s);
    cboSituacaoNota->setCurrentIndex(0);
    chkRetencaoFonte->setChecked(false);
}

// Answers true after the reset, whatever the boxes held.
bool frmISSDados::aoDescarregar()
{
    padroes();
    return true;
}

// A code box that reads "0" is emptied on entering it; left empty, it reads "0" again.
bool frmISSDados::eventFilter(QObject* objeto, QEvent* evento)
{
    // Null for an object that is no line edit, hence the tests of caixa below. A box reading "12"
    // is left alone both ways.
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa && evento->type() == QEvent::FocusIn && caixa->text() == u"0"_s)
        caixa->clear();
    if (caixa && evento->type() == QEvent::FocusOut && caixa->text().isEmpty())
        caixa->setText(u"0"_s);
    // The event is not swallowed, so the box still handles its own focus change.
    return FormularioDialogo::eventFilter(objeto, evento);
}
