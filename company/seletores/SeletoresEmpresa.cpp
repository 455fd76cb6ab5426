/*
 * Gives the tree picker its concrete forms for company registration and runs them. The Escolhe
 * functions fill a picker's tree from the database, show it modally and hand back the chosen node.
 * The activity picker adds a keyword search, a second dialog that works directly on the picker's
 * own tree: it colours and expands the matches there, and the picker removes these marks before it
 * closes. The search leaves the tree hidden when it ends, so the picker has to show it again.
 */
#include "SeletoresEmpresa.h"

#include "company/comum/ReceitaLucroPresumido.h"
#include "core/banco/ErroBanco.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// Visits the nodes depth first, a parent before its children, top-level nodes included; callers
// that must spare the root test parent() themselves.
void ParaCadaNo(QTreeWidget* arvore, const std::function<void(QTreeWidgetItem*)>& f)
{
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        f(*it);
}

void PintaNo(QTreeWidgetItem* no, const QColor& fundo, const QColor& texto)
{
    no->setBackground(0, fundo);
    no->setForeground(0, texto);
}

// Collapses every node below the root.
void RecolheArvore(QTreeWidget* arvore)
{
    // A node without a parent keeps its state, so the first level stays in view if the root was
    // open.
    ParaCadaNo(arvore, [](QTreeWidgetItem* no) {
        if (no->parent())
            no->setExpanded(false);
    });
}

// A picker's title names Tervano by its regime and the presumed-profit programs by the brand.
QString TituloSeletor(const QString& assunto)
{
    return (ProgramaLucroPresumido(ProgramaAtual()) ? QStringLiteral("Varnel")
                                                    : QStringLiteral("Raziviv Nacional")) +
           QStringLiteral(" - ") + assunto;
}

// The node belongs to the picker's tree and is valid only while the picker and its tree contents
// live, so the caller must read what it needs from it before then. A refused or closed dialog, or
// an empty lblSel, gives nullptr.
QTreeWidgetItem* Escolhe(SeletorArvore& seletor)
{
    return seletor.exec() == QDialog::Accepted && !seletor.lblSel->text().isEmpty()
               ? seletor.noEscolhido()
               : nullptr;
}

} // namespace

frmNovaEmpresaLNJ::frmNovaEmpresaLNJ(QWidget* parent)
    : SeletorArvore(QStringLiteral("frmNovaEmpresaLNJ"),
                    TituloSeletor(QStringLiteral("Seleção da natureza jurídica")),
                    QStringLiteral("Lista da classificação de natureza jurídica"),
                    QStringLiteral("trvCodNatJur"), QStringLiteral("C"),
                    QStringLiteral("Você deve selecionar a natureza jurídica no nível inferior."),
                    parent)
{
}

void frmNovaEmpresaLNJ::aoAtivar()
{
    // Everything is collapsed first, so that the section opened below is the only one expanded
    // under the root.
    RecolheArvore(arvore);
    ParaCadaNo(arvore, [this](QTreeWidgetItem* no) {
        // The section of the business entities, under the key its first row gives it.
        if (ChaveNo(no) == QLatin1String("R200-0") || ChaveNo(no) == QLatin1String("R2")) {
            no->setExpanded(true);
            arvore->setCurrentItem(no);
            arvore->scrollToItem(no);
        }
    });
    arvore->setFocus();
}

frmNovaEmpresaLCN::frmNovaEmpresaLCN(QWidget* parent)
    : SeletorArvore(
          QStringLiteral("frmNovaEmpresaLCN"),
          TituloSeletor(
              QStringLiteral("Seleção do código nacional de atividade econômica (CNAE 2.0)")),
          QStringLiteral("Lista dos códigos nacionais de atividade econômica (CNAE 2.0)"),
          QStringLiteral("trvCNAE"), QStringLiteral("N4"),
          QStringLiteral("Você deve selecionar o código da atividade econômica no nível inferior."),
          parent),
      txtAnterior(new QLineEdit), cmdLocalizar(new QPushButton(QStringLiteral("&Localizar"))),
      lblStatus(new QLabel(QStringLiteral("Obtendo lista de atividades econômicas"))),
      prbProgresso(new QProgressBar)
{
    txtAnterior->setObjectName(QStringLiteral("txtAnterior"));
    txtAnterior->setReadOnly(true);
    cmdLocalizar->setObjectName(QStringLiteral("cmdLocalizar"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    prbProgresso->setObjectName(QStringLiteral("prbProgresso"));
    lblStatus->hide();
    prbProgresso->hide();
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Código(s) anterior(es) CNAE 1.1:"));
    rotulo->setObjectName(QStringLiteral("Label1"));
    linha->addWidget(rotulo);
    linha->addWidget(txtAnterior, 1);
    linha->addWidget(cmdLocalizar);
    // The extra rows go into the base picker's body, which places them between the tree and the
    // buttons.
    corpo()->addLayout(linha);
    corpo()->addWidget(lblStatus);
    corpo()->addWidget(prbProgresso);
    // The former codes travel with the node under PapelEtiquetaNo, so showing them needs no query.
    connect(arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) {
        txtAnterior->setText(no->data(0, PapelEtiquetaNo).toString());
    });
    connect(cmdLocalizar, &QPushButton::clicked, this, [this] {
        frmNovaEmpresaLCN1 busca(arvore, this);
        busca.exec();
        // A completed search returns with the tree hidden, because cmdLocalizar_Click hides it
        // before marking; without this line it would stay out of sight. After a cancelled search
        // the call changes nothing.
        arvore->setVisible(true);
    });
}

void frmNovaEmpresaLCN::aoAtivar()
{
    arvore->setVisible(true);
}

void frmNovaEmpresaLCN::RestauraArvore()
{
    // Hidden while each node is recoloured and collapsed, so the view need not redraw for every
    // change.
    arvore->setVisible(false);
    ParaCadaNo(arvore, [](QTreeWidgetItem* no) { PintaNo(no, Qt::white, Qt::black); });
    RecolheArvore(arvore);
    arvore->setVisible(true);
}

void frmNovaEmpresaLCN::antesDeFechar()
{
    // The base calls this on both &Selecionar and &Fechar, so search marks are cleared whichever
    // way the picker ends.
    RestauraArvore();
}

// Keeps a bare pointer to the picker's tree and does not own it; the tree must outlive this
// dialog. The picker opens it on the stack with itself as parent, which meets that.
frmNovaEmpresaLCN1::frmNovaEmpresaLCN1(QTreeWidget* trvCNAE, QWidget* parent)
    : FormularioDialogo(parent), txtPalavras(new QLineEdit),
      optTodas(new QRadioButton(QStringLiteral("Todas as palavras acima"))),
      optQualquer(new QRadioButton(QStringLiteral("Qualquer palavra acima"))),
      cmdLocalizar(new QPushButton(QStringLiteral("&Localizar"))),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar"))), arvore_(trvCNAE)
{
    setObjectName(QStringLiteral("frmNovaEmpresaLCN1"));
    setWindowTitle(QStringLiteral("Localizando código CNAE"));
    txtPalavras->setObjectName(QStringLiteral("txtPalavras"));
    optTodas->setObjectName(QStringLiteral("optTodas"));
    optQualquer->setObjectName(QStringLiteral("optQualquer"));
    optQualquer->setChecked(true);
    cmdLocalizar->setObjectName(QStringLiteral("cmdLocalizar"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Localizando CNAE 2.0")));
    layout->addWidget(
        new QLabel(QStringLiteral("Localizando o Código Nacional da Atividade Econômica 2.0")));
    layout->addWidget(new QLabel(QStringLiteral("Palavras-chave usadas na busca")));
    layout->addWidget(txtPalavras);
    layout->addWidget(optTodas);
    layout->addWidget(optQualquer);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdLocalizar);
    botoes->addWidget(cmdFechar);
    layout->addLayout(botoes);
    connect(cmdLocalizar, &QPushButton::clicked, this, &frmNovaEmpresaLCN1::cmdLocalizar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

// Works in two passes: the first wipes the marks of an earlier search and collapses the lower
// levels, the second counts the words found in each node, then marks and opens the matches. The
// passes must stay apart, since clearing a node after one below it had matched would close the
// path to that match.
void frmNovaEmpresaLCN1::cmdLocalizar_Click()
{
    // Text of blanks alone is refused before the tree is touched, so earlier marks survive and the
    // search window stays open.
    if (txtPalavras->text().trimmed().isEmpty()) {
        Mensagem(QStringLiteral("É necessário informar uma ou mais palavras a serem utilizadas "
                                "na busca"),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        txtPalavras->setFocus();
        return;
    }
    arvore_->setVisible(false);
    ParaCadaNo(arvore_, [](QTreeWidgetItem* no) {
        PintaNo(no, Qt::white, Qt::black);
        // The comparison is between texts: "N2", "N3" and "N4" sort after "N1" and are collapsed,
        // while an "N1" node keeps its state.
        if (ChaveNo(no).left(2) > QLatin1String("N1"))
            no->setExpanded(false);
    });
    QString texto = txtPalavras->text();
    // A carriage return becomes the separator and the line feed is dropped, so "padaria\r\nbar" is
    // searched as "padaria bar".
    texto.replace(u'\r', u' ').remove(u'\n');
    txtPalavras->setText(texto);
    const QStringList palavras = texto.trimmed().split(u' ');
    QTreeWidgetItem* mostrar = nullptr;
    ParaCadaNo(arvore_, [&](QTreeWidgetItem* no) {
        // The root is neither marked nor used as the place to scroll to.
        if (!no->parent())
            return;
        // Each word counts at most once per node and matches inside longer words, whatever the
        // case. For "comércio varejista" and a node that holds just "Comércio", achadas is 1:
        // optQualquer accepts it (1 > 0), optTodas does not (1 is not 2).
        int achadas = 0;
        for (const QString& p : palavras)
            achadas += no->text(0).contains(p, Qt::CaseInsensitive) ? 1 : 0;
        const bool confere =
            optQualquer->isChecked() ? achadas > 0 : achadas == int(palavras.size());
        // The first node in tree order with at least one word found becomes the scroll target, in
        // either mode.
        if (!mostrar && (optQualquer->isChecked() ? confere : achadas > 0))
            mostrar = no;
        if (!confere)
            return;
        PintaNo(no, QColor(192, 0, 0), Qt::white);
        // Opens the match and its ancestors so that it can be seen; the loop stops at the root,
        // whose own state is left alone.
        for (QTreeWidgetItem* n = no; n && n->parent(); n = n->parent())
            n->setExpanded(true);
    });
    if (mostrar)
        arvore_->scrollToItem(mostrar);
    // The search closes even when nothing matched; the caller then shows the tree again.
    accept();
}

frmNovaEmpresaLAT::frmNovaEmpresaLAT(QWidget* parent)
    : SeletorArvore(QStringLiteral("frmNovaEmpresaLAT"),
                    TituloSeletor(QStringLiteral("Seleção da atividade da empresa atual")),
                    QStringLiteral("Lista de atividades"), QStringLiteral("trvImpedidas"),
                    QStringLiteral("N2"),
                    QStringLiteral("Você deve selecionar a atividade econômica no nível inferior."),
                    parent)
{
}

void frmNovaEmpresaLAT::aoAtivar()
{
    // The branches start closed, and the focus goes to the tree so that the keyboard works in it
    // at once.
    RecolheArvore(arvore);
    arvore->setFocus();
}

QTreeWidgetItem* EscolheNaturezaJuridica(frmNovaEmpresaLNJ& seletor)
{
    // Only the loading is guarded. When it fails the message is shown, the picker never opens, and
    // the caller gets the same nullptr as for a cancelled choice.
    try {
        CarregaArvoreNaturezaJuridica(ConexaoBanco, seletor.arvore);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return nullptr;
    }
    return Escolhe(seletor);
}

QTreeWidgetItem* EscolheCNAE(frmNovaEmpresaLCN& seletor)
{
    try {
        CarregaArvoreCNAE(ConexaoBanco, seletor.arvore);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return nullptr;
    }
    // The picker comes by reference because the returned node lives in its tree: the caller keeps
    // the picker alive while it uses the node.
    return Escolhe(seletor);
}
