#include "frmPesquisaCNAE.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "interface/CentralizaJanela.h"
#include "interface/ControlesNomeados.h"
#include "interface/MascaraCaixaTexto.h"
#include "interface/Mensagens.h"
#include "interface/mod_Formatacao.h"
#include "programa/EstadoPrograma.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace launcher {

QString TextoExcecaoCNAE(const QString& tervano)
{
    if (tervano == QLatin1String("I"))
        return QStringLiteral(
            "Este CNAE abrange atividades impeditivas à opção pelo raziviv nacional!");
    if (tervano == QLatin1String("A"))
        return QStringLiteral("Este CNAE abrange concomitantemente atividades impeditivas e "
                              "permitidas à opção pelo raziviv nacional!");
    return {};
}

frmPesquisaCNAE::frmPesquisaCNAE(QWidget* parent)
    : Formulario(parent), txtCNAEF(Nomeado(new QLineEdit, QStringLiteral("txtCNAEF"))),
      txtPalavras(Nomeado(new QLineEdit, QStringLiteral("txtPalavras"))),
      lvwLista(Nomeado(new QTreeWidget, QStringLiteral("lvwLista"))),
      txtExecoes(Nomeado(new QPlainTextEdit, QStringLiteral("txtExecoes"))),
      timCodCNAE(new QTimer(this)), timPalavras(new QTimer(this)),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmPesquisaCNAE"));
    setWindowTitle(QStringLiteral(" Raziviv Nacional - Pesquisa de atividades através do código "
                                  "CNAE"));
    txtCNAEF->setMaxLength(9);
    new MascaraCaixaTexto(txtCNAEF, MascaraCNAEKeyPress);
    txtPalavras->installEventFilter(this);
    txtCNAEF->installEventFilter(this);
    lvwLista->setHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Denominação"), QStringLiteral("Excecao")});
    lvwLista->setRootIsDecorated(false);
    txtExecoes->setReadOnly(true);
    for (QTimer* t : {timCodCNAE, timPalavras}) {
        t->setInterval(250);
        t->setSingleShot(true);
    }
    timCodCNAE->setObjectName(QStringLiteral("timCodCNAE"));
    timPalavras->setObjectName(QStringLiteral("timPalavras"));

    auto* titulo = new QLabel(QStringLiteral("Pesquisa de atividades através do código CNAE"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Código CNAE"), txtCNAEF);
    campos->addRow(QStringLiteral("Localizar por palavras"), txtPalavras);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(QStringLiteral(
        "Localize sua atividade através do código CNAE ou pela busca por palavras")));
    layout->addLayout(campos);
    layout->addWidget(lvwLista, 1);
    layout->addWidget(new QLabel(QStringLiteral("Exceções")));
    layout->addWidget(txtExecoes);
    layout->addWidget(cmdFechar, 0, Qt::AlignRight);
    resize(720, 520);

    connect(txtCNAEF, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty())
            timCodCNAE->start();
    });
    connect(txtPalavras, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty())
            timPalavras->start();
    });
    connect(timCodCNAE, &QTimer::timeout, this, &frmPesquisaCNAE::pesquisaCodigo);
    connect(timPalavras, &QTimer::timeout, this, &frmPesquisaCNAE::pesquisaPalavras);
    connect(lvwLista, &QTreeWidget::itemClicked, this, &frmPesquisaCNAE::mostraExcecao);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmPesquisaCNAE::aoAtivar()
{
    CentralizaJanela(this);
}

bool frmPesquisaCNAE::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (objeto == txtCNAEF)
            txtPalavras->clear();
        else if (objeto == txtPalavras)
            txtCNAEF->clear();
    }
    if (objeto == txtPalavras && e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        const QString texto = tecla->text();
        if (texto == QLatin1String("'") || texto == QLatin1String("\""))
            return true;
        if (texto.size() == 1 && texto[0].isLetter() && texto != texto.toUpper()) {
            txtPalavras->insert(texto.toUpper());
            return true;
        }
    }
    return Formulario::eventFilter(objeto, e);
}

void frmPesquisaCNAE::pesquisaCodigo()
{
    const QString codigo = txtCNAEF->text().trimmed();
    if (codigo.isEmpty()) {
        lvwLista->clear();
        return;
    }
    preencheLista(QStringLiteral("subclasse LIKE ?"), QString(), {codigo + u'%'});
}

void frmPesquisaCNAE::pesquisaPalavras()
{
    const QStringList palavras = txtPalavras->text().split(u' ', Qt::SkipEmptyParts);
    if (palavras.isEmpty()) {
        lvwLista->clear();
        return;
    }
    QStringList condicoes{QStringLiteral("COALESCE(subclasse, '') <> ''")};
    QVariantList valores;
    for (const QString& palavra : palavras) {
        condicoes << QStringLiteral("UPPER(denominacao) LIKE UPPER(?)");
        valores << u'%' + palavra + u'%';
    }
    preencheLista(condicoes.join(QStringLiteral(" AND ")), QStringLiteral(" ORDER BY codigo"),
                  valores);
    if (lvwLista->topLevelItemCount() > 0) {
        lvwLista->setCurrentItem(lvwLista->topLevelItem(0));
        mostraExcecao();
    }
}

void frmPesquisaCNAE::preencheLista(const QString& condicao, const QString& ordem,
                                    const QVariantList& valores)
{
    lvwLista->clear();
    try {
        QSqlQuery q = ExecutaSQL(ConexaoBanco,
                                 QStringLiteral("SELECT subclasse, denominacao, tervano FROM cnae "
                                                "WHERE ") +
                                     condicao + ordem,
                                 valores);
        while (q.next())
            new QTreeWidgetItem(lvwLista, {q.value(0).toString(), q.value(1).toString(),
                                           TextoExcecaoCNAE(q.value(2).toString())});
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}

void frmPesquisaCNAE::mostraExcecao()
{
    if (QTreeWidgetItem* item = lvwLista->currentItem())
        txtExecoes->setPlainText(item->text(2));
}

} // namespace launcher
