/*
 * Holds the controls and the common steps of the two revenue-history windows. The derived
 * constructor lays the controls out and then calls liga, which connects them to the virtual steps;
 * the first activation runs carrega, which fills the lists. The start date inicio_ is shared
 * state: carrega must set it before mostraInicio or mesesDoAno is called.
 */
#include "JanelaFaturamento.h"

#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Indexed by month number minus one.
const QStringList JanelaFaturamento::Meses{
    u"janeiro"_s, u"fevereiro"_s, u"março"_s,    u"abril"_s,   u"maio"_s,     u"junho"_s,
    u"julho"_s,   u"agosto"_s,    u"setembro"_s, u"outubro"_s, u"novembro"_s, u"dezembro"_s};

JanelaFaturamento::JanelaFaturamento(QWidget* parent)
    : Formulario(parent), lblClassificacaoV(Rotulo(u"lblClassificacaoV"_s)),
      lblDataInicioV(Rotulo(u"lblDataInicioV"_s)), lblAtividadeV(Rotulo(u"lblAtividadeV"_s)),
      lblFaixaV(Rotulo(u"lblFaixaV"_s)), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      cboMes(Nomeado(new QComboBox, u"cboMes"_s)),
      cmdAdicionar(Nomeado(new QPushButton(u"A&dicionar >>"_s), u"cmdAdicionar"_s)),
      lvwValores(Nomeado(new QTreeWidget, u"lvwValores"_s)),
      cmdRemover(Nomeado(new QPushButton(u"&Remover"_s), u"cmdRemover"_s)),
      cmdSalvar(Nomeado(new QPushButton(u"&Salvar"_s), u"cmdSalvar"_s)),
      cmdFechar(Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s))
{
    setObjectName(u"frmEdFaturamento"_s);
    lvwValores->setRootIsDecorated(false);
}

void JanelaFaturamento::aoAtivar()
{
    // The flag is raised before carrega runs, so another activation while carrega has a message
    // open does not load the data twice.
    if (carregada_)
        return;
    carregada_ = true;
    // The close is queued, so it happens once control is back in the event loop and not in the
    // middle of the window's own activation.
    if (!carrega())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

QHBoxLayout* JanelaFaturamento::botoes() const
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(cmdRemover);
    linha->addStretch();
    linha->addWidget(cmdSalvar);
    linha->addWidget(cmdFechar);
    return linha;
}

void JanelaFaturamento::liga()
{
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so carrega
    // has to call escolheAno itself after preselecting a year.
    connect(cboAno, &QComboBox::activated, this, [this] { escolheAno(); });
    connect(cmdAdicionar, &QPushButton::clicked, this, [this] { adiciona(); });
    connect(cmdRemover, &QPushButton::clicked, this, [this] { remove(); });
    connect(cmdSalvar, &QPushButton::clicked, this, [this] { salva(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    CentralizaJanela(this);
}

void JanelaFaturamento::mostraInicio()
{
    lblDataInicioV->setText(u"%1 de %2 de %3"_s.arg(inicio_.day())
                                .arg(Meses.value(inicio_.month() - 1))
                                .arg(inicio_.year()));
}

void JanelaFaturamento::mesesDoAno()
{
    const int ano = cboAno->currentText().toInt();
    // With a start in March 2022, the year 2022 offers março to dezembro and 2023 offers all
    // twelve months.
    const int primeiro = ano > inicio_.year() ? 1 : inicio_.month();
    lblFaixaV->setText(u"%1 a dezembro de %2"_s.arg(Meses.value(primeiro - 1)).arg(ano));
    cboMes->clear();
    for (int m = primeiro; m <= 12; ++m)
        cboMes->addItem(Meses[m - 1], m);
    // Filling an empty combo box selects its first item; this undoes it, so that adiciona can tell
    // that no month was chosen.
    cboMes->setCurrentIndex(-1);
}
