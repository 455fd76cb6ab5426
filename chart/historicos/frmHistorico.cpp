#include "frmHistorico.h"

#include "Historicos.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PapelCodigo = Qt::UserRole;

QPushButton* Botao(const QString& nome, const QString& texto, const QString& dica = {})
{
    auto* b = Nomeado(new QPushButton(texto), nome);
    b->setToolTip(dica);
    return b;
}

QLineEdit* Caixa(const QString& nome, int tamanho)
{
    auto* c = Nomeado(new QLineEdit, nome);
    c->setMaxLength(tamanho);
    AplicaMascaraTexto(c);
    return c;
}

void Aviso(const QString& texto)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

} // namespace

frmHistorico::frmHistorico(QWidget* parent)
    : Formulario(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                           QStringLiteral("Manutenção do histórico padrão"))),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Manutenção do histórico padrão do sistema"))),
      lvwHistorico(Nomeado(new QTreeWidget, QStringLiteral("lvwHistorico"))),
      lblAbreviacao(Rotulo(QStringLiteral("lblAbreviacao"), QStringLiteral("Abreviação"))),
      txtAbreviacao(Caixa(QStringLiteral("txtAbreviacao"), 20)),
      lblDescricao(
          Rotulo(QStringLiteral("lblDescricao"), QStringLiteral("Descrição do histórico"))),
      txtDescricao(Caixa(QStringLiteral("txtDescricao"), 200)),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("lblCodigo"))),
      cmdIncluir(Botao(QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"),
                       QStringLiteral("Cria novo histórico padronizado"))),
      cmdAlterar(Botao(QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"),
                       QStringLiteral("Altera dados do histórico padrão selecionado"))),
      cmdExcluir(Botao(QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"),
                       QStringLiteral("Exclui histórico padrão selecionado"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"),
                      QStringLiteral("Salva dados"))),
      cmdCancelar(Botao(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"),
                        QStringLiteral("Cancela a operação atual"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("I&mprimir"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmHistorico"));
    setWindowTitle(QStringLiteral("Varnel - Histórico padrão"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 3);
    lblTitulo->setFont(titulo);
    lblCodigo->setVisible(false);
    lvwHistorico->setHeaderLabels({QStringLiteral("Abreviação"), QStringLiteral("Descrição")});
    lvwHistorico->setRootIsDecorated(false);
    lvwHistorico->setColumnWidth(0, 120);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblSubTitulo);
    layout->addWidget(lblCodigo);
    layout->addWidget(lvwHistorico, 1);
    auto* campos = new QGridLayout;
    campos->addWidget(lblAbreviacao, 0, 0);
    campos->addWidget(lblDescricao, 0, 1);
    campos->addWidget(txtAbreviacao, 1, 0);
    campos->addWidget(txtDescricao, 1, 1);
    campos->setColumnStretch(1, 1);
    layout->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir, cmdSalvar, cmdCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton* b : {cmdManual, cmdImprimir, cmdFechar})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    resize(640, 480);

    connect(cmdIncluir, &QPushButton::clicked, this, &frmHistorico::incluir);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmHistorico::alterar);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmHistorico::salvar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmHistorico::cancelar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmHistorico::excluir);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdManual, &QPushButton::clicked, this,
            [this] { AbreAjudaVideo(QStringLiteral("Historico padrao"), this); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        QList<QStringList> linhas;
        for (int i = 0; i < lvwHistorico->topLevelItemCount(); ++i)
            linhas.append(
                {lvwHistorico->topLevelItem(i)->text(0), lvwHistorico->topLevelItem(i)->text(1)});
        AbreImpressao(QStringLiteral("frmRelHistorico"), this, linhas, false);
    });
}

void frmHistorico::aoCarregar()
{
    carrega();
}

// Coming back to the window shows what other windows and PCs stored meanwhile; a history being
// typed keeps its mode and its text.
void frmHistorico::aoAtivar()
{
    if (!cmdSalvar->isEnabled())
        carrega();
}

void frmHistorico::carrega()
{
    const int selecionado = codigoSelecionado();
    lvwHistorico->clear();
    try {
        for (const Historico& h : LeHistoricos(ConexaoBanco)) {
            auto* item = new QTreeWidgetItem(QStringList{h.identificacao, h.descricao});
            item->setData(0, PapelCodigo, h.codigo);
            lvwHistorico->addTopLevelItem(item);
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
    // The history selected before stays selected while it exists.
    QTreeWidgetItem* atual = lvwHistorico->topLevelItem(0);
    for (int i = 0; i < lvwHistorico->topLevelItemCount(); ++i)
        if (lvwHistorico->topLevelItem(i)->data(0, PapelCodigo).toInt() == selecionado)
            atual = lvwHistorico->topLevelItem(i);
    if (atual)
        lvwHistorico->setCurrentItem(atual);
    editando(false);
    txtAbreviacao->setEnabled(false);
    txtDescricao->setEnabled(false);
    lvwHistorico->setFocus();
}

void frmHistorico::editando(bool sim)
{
    const bool vazio = lvwHistorico->topLevelItemCount() == 0;
    lvwHistorico->setEnabled(!sim);
    cmdIncluir->setEnabled(!sim);
    cmdAlterar->setEnabled(!sim && !vazio);
    cmdExcluir->setEnabled(!sim && !vazio);
    cmdSalvar->setEnabled(sim);
    cmdCancelar->setEnabled(sim);
}

int frmHistorico::codigoSelecionado() const
{
    const QTreeWidgetItem* item = lvwHistorico->currentItem();
    return item ? item->data(0, PapelCodigo).toInt() : 0;
}

void frmHistorico::incluir()
{
    editando(true);
    lblCodigo->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtAbreviacao, txtDescricao}) {
        c->setEnabled(true);
        c->clear();
    }
    txtAbreviacao->setFocus();
}

void frmHistorico::alterar()
{
    const QTreeWidgetItem* item = lvwHistorico->currentItem();
    if (!item)
        return;
    lblCodigo->setText(QString::number(codigoSelecionado()));
    txtAbreviacao->setText(item->text(0));
    txtDescricao->setText(item->text(1));
    txtAbreviacao->setEnabled(true);
    txtDescricao->setEnabled(true);
    editando(true);
    txtAbreviacao->setFocus();
}

void frmHistorico::salvar()
{
    if (txtAbreviacao->text().isEmpty()) {
        Aviso(QStringLiteral("Por favor, informe a abreviação do histórico que deseja incluir."));
        txtAbreviacao->setFocus();
        return;
    }
    if (txtDescricao->text().isEmpty()) {
        Aviso(QStringLiteral("Por favor, informe a descrição do histórico que deseja incluir."));
        txtDescricao->setFocus();
        return;
    }
    try {
        switch (GravaHistorico(ConexaoBanco, lblCodigo->text().toInt(), txtAbreviacao->text(),
                               txtDescricao->text())) {
        case ConflitoHistorico::Abreviacao:
            Aviso(QStringLiteral("A abreviação informada já está em utilização."));
            txtAbreviacao->setFocus();
            return;
        case ConflitoHistorico::Descricao:
            Aviso(QStringLiteral("A descrição informada já está em utilização."));
            txtAbreviacao->setFocus();
            return;
        case ConflitoHistorico::Nenhum:
            break;
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    txtAbreviacao->clear();
    txtDescricao->clear();
    carrega();
}

void frmHistorico::cancelar()
{
    editando(false);
    txtAbreviacao->clear();
    txtDescricao->clear();
    lvwHistorico->setFocus();
}

void frmHistorico::excluir()
{
    if (lvwHistorico->topLevelItemCount() == 0 || !lvwHistorico->currentItem())
        return;
    if (Mensagem(QStringLiteral("Confirma a exclusão deste item do histórico padrão?"),
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                 QStringLiteral("Confirmação")) != RespostaMensagem::Sim) {
        lvwHistorico->setFocus();
        return;
    }
    try {
        ExcluiHistorico(ConexaoBanco, codigoSelecionado());
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    carrega();
}
