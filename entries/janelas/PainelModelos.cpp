/*
 * Shows the stored templates of one kind of entry window and lets the user save, delete and pick
 * them. The list widget and modelos_ run in parallel: row n shows the template at index n, and
 * loading and saving both add through acrescenta, so a row's position is enough to find its
 * template. Saving asks the window for its fields through modeloDaJanela; picking goes the other
 * way, through the aplica signal.
 */
#include "PainelModelos.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Regime.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PainelModelos::PainelModelos(const QString& modalidade, QWidget* parent)
    : QGroupBox(u"Parametrização"_s, parent), modalidade_(modalidade)
{
    setObjectName(u"Frame1"_s);
    txtCodPessoalParam = Nomeado(new QLineEdit, u"txtCodPessoalParam"_s);
    cmdAdicionarParametroSegundo =
        Nomeado(new QPushButton(u"Gravar"_s), u"cmdAdicionarParametroSegundo"_s);
    cmdAdicionarParametroSegundo->setToolTip(u"Adiciona Parâmetro"_s);
    cmdExcluirParam = Nomeado(new QPushButton(u"Excluir"_s), u"cmdExcluirParam"_s);
    lvwParametros = new QTreeWidget;
    lvwParametros->setObjectName(u"lvwParametros"_s);
    lvwParametros->setRootIsDecorated(false);
    lvwParametros->setHeaderLabels(
        {u"Código"_s, u"Data real do Lançamento"_s, u"Data de Entrada/Saída"_s, u"Histórico"_s,
         u"Débito"_s, u"Crédito"_s, u"Série"_s, u"Sub-Série"_s, u"CFOP"_s, u"Fornecedor"_s,
         u"Cliente"_s, u"Código do emitente"_s, u"Código do destinatário"_s, u"Código interno"_s,
         u"Entrada/Saída"_s});
    // Positions in the header list above. These columns keep their place but are not shown: the
    // two dates, which a template leaves empty, the two person codes, the internal code and the
    // entry/exit mark.
    for (int c : {1, 2, 11, 12, 13, 14})
        lvwParametros->setColumnHidden(c, true);
    // A character typed in the list applies its current row; the list still takes the key.
    Teclas(lvwParametros).aoDigitar([this] { aplicaAtual(false); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(u"Digite seu código"_s));
    auto* h = new QHBoxLayout;
    h->addWidget(txtCodPessoalParam);
    h->addWidget(cmdAdicionarParametroSegundo);
    h->addWidget(cmdExcluirParam);
    v->addLayout(h);
    v->addWidget(lvwParametros);

    connect(cmdAdicionarParametroSegundo, &QPushButton::clicked, this, &PainelModelos::grava);
    connect(cmdExcluirParam, &QPushButton::clicked, this, [this] { exclui(); });
    connect(lvwParametros, &QTreeWidget::itemDoubleClicked, this, [this] { aplicaAtual(true); });
}

// Built at each call, so a change of company or regime is followed; the rows already listed stay
// until carrega runs again.
ChaveModelos PainelModelos::chave() const
{
    return {CodEmpresaAtual, RegimeLancamentos(), modalidade_};
}

bool PainelModelos::carrega()
{
    // Both are emptied together, or the row numbers would no longer match the indexes.
    lvwParametros->clear();
    modelos_.clear();
    for (const ModeloLancamento& m : LeModelos(ConexaoBanco, chave()))
        acrescenta(m);
    return !modelos_.isEmpty();
}

void PainelModelos::acrescenta(const ModeloLancamento& m)
{
    // Both additions go at the end, which keeps row and index equal as long as the list is not
    // sorted. The strings below must follow the order of the header labels.
    modelos_ << m;
    new QTreeWidgetItem(lvwParametros, {m.codigoPessoal,
                                        {},
                                        {},
                                        m.historico,
                                        m.debito,
                                        m.credito,
                                        m.serie,
                                        m.subserie,
                                        m.cfop,
                                        m.fornecedor,
                                        m.cliente,
                                        QString::number(m.codEmitente),
                                        QString::number(m.codDestinatario),
                                        QString::number(m.codigo),
                                        m.es});
}

void PainelModelos::grava()
{
    if (!modeloDaJanela)
        return;
    ModeloLancamento m = modeloDaJanela();
    // The personal code comes from this panel's box, whatever the window put in the template.
    m.codigoPessoal = txtCodPessoalParam->text();
    try {
        // The code returned is what exclui later deletes by. The row is added only after the
        // write, so a database error leaves the list as it was.
        m.codigo = GravaModelo(ConexaoBanco, chave(), m);
        acrescenta(m);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"O parâmetro não foi gravado."_s, e.descricao());
    }
}

void PainelModelos::exclui()
{
    QTreeWidgetItem* item = lvwParametros->currentItem();
    // Qt can keep a current row that is not selected; such a row is not taken as the user's
    // choice.
    if (!item || !item->isSelected()) {
        Mensagem(u"Selecione um parâmetro para excluir."_s);
        return;
    }
    const int linha = lvwParametros->indexOfTopLevelItem(item);
    try {
        // The database goes first: if it throws, neither modelos_ nor the list has changed.
        // Deleting the item also takes it out of the tree, so the rows below move up just as the
        // indexes do.
        ExcluiModelo(ConexaoBanco, CodEmpresaAtual, modelos_.at(linha).codigo);
        modelos_.removeAt(linha);
        delete item;
    } catch (const ErroBanco& e) {
        AvisaFalha(u"O parâmetro não foi excluído."_s, e.descricao());
    }
}

void PainelModelos::aplicaAtual(bool duploClique)
{
    QTreeWidgetItem* item = lvwParametros->currentItem();
    if (!item)
        return;
    // A copy, so it stays valid even if a receiver of the signal reloads the panel and empties
    // modelos_.
    const ModeloLancamento m = modelos_.at(lvwParametros->indexOfTopLevelItem(item));
    if (!duploClique)
        txtCodPessoalParam->setText(m.codigoPessoal);
    Q_EMIT aplica(m, duploClique);
}
