/*
 * Lists the current company's establishments and sets CodEstabelecimentoAtual, mostly without
 * waiting for the user. aoAtivar fills the list, ends it with a blank row that stands for a new
 * establishment, and then either takes the one with the company's own CNPJ or chooses the blank
 * row itself. Each row keeps a key in its Qt::UserRole data, "C" and six digits, from which
 * cmdSelecionar_Click gets the code back. The same method serves the button, the double click and
 * the automatic choice.
 */
#include "frmSelecaoEsta.h"

#include "FechaEditor.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Key of the blank row. It has the form of the other keys, so cmdSelecionar_Click can take the
// last six characters of it as well.
const QString NovoEstabelecimento = QStringLiteral("C100030");

} // namespace

frmSelecaoEsta::frmSelecaoEsta(QWidget* parent)
    : Formulario(parent), lvwEmpresas(new QTreeWidget),
      cmdSelecionar(Botao(QStringLiteral("cmdSelecionar"), QStringLiteral("&Selecionar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmSelecaoEsta"));
    setWindowTitle(ProgramaAtual() == Programa::Tervano
                       ? QStringLiteral("Quillon - Seleção de empresa")
                       : QStringLiteral("Varnel - Seleção de empresa"));
    lvwEmpresas->setObjectName(QStringLiteral("lvwEmpresas"));
    lvwEmpresas->setRootIsDecorated(false);
    lvwEmpresas->setHeaderLabels({QStringLiteral("Razão social"), QStringLiteral("CNPJ")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Seleção de estabelecimento ativo")));
    layout->addWidget(
        Rotulo(QStringLiteral("lblSubTitulo"),
               QStringLiteral("Defina o estabelecimento atualmente ativa no sistema")));
    layout->addWidget(Rotulo(QStringLiteral("lblLista"),
                             QStringLiteral("Lista de estabelecimentos cadastradas no sistema")));
    layout->addWidget(lvwEmpresas, 1);
    layout->addLayout(LinhaBotoes({cmdSelecionar, cmdFechar}));
    // The button and the double click share one slot, which works on the current row and needs no
    // argument.
    connect(cmdSelecionar, &QPushButton::clicked, this, &frmSelecaoEsta::cmdSelecionar_Click);
    connect(lvwEmpresas, &QTreeWidget::itemDoubleClicked, this,
            &frmSelecaoEsta::cmdSelecionar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

// Fills the list and decides at once what to do with it. Reading the establishments and rewriting
// punctuated CNPJs share one transaction; the choice comes after it is confirmed.
void frmSelecaoEsta::aoAtivar()
{
    try {
        Transacao t(ConexaoBanco);
        Recordset rs;
        // The "C" collation orders the codes by their bytes, so the order does not depend on the
        // locale of the database.
        rs.open(ConexaoBanco,
                QStringLiteral(
                    "SELECT CdPessoa, DsPessoa, CdCNPJ FROM CGePessoa WHERE "
                    "CodEmpresa = ? AND TipoRelCom = 'ESTA' ORDER BY CdPessoa COLLATE \"C\""),
                {CodEmpresaAtual});
        // Drops the rows of an earlier activation, which would otherwise appear twice.
        lvwEmpresas->clear();
        for (; !rs.eof(); rs.moveNext()) {
            QString cnpj = rs.text(QStringLiteral("CdCNPJ"));
            // A punctuated CNPJ is kept as its digits, each row its own.
            if (cnpj.contains(u'.') || cnpj.contains(u'-')) {
                // From here on the variable holds the digits alone, for the table and for
                // FormataCNPJ below: "12.345.678/0001-95" becomes "12345678000195".
                cnpj = SemPontuacao(cnpj);
                ExecutaSQL(ConexaoBanco,
                           QStringLiteral("UPDATE CGePessoa SET CdCNPJ = ? WHERE CdPessoa = ? AND "
                                          "CodEmpresa = ? AND TipoRelCom = 'ESTA'"),
                           {cnpj, rs.text(QStringLiteral("CdPessoa")), CodEmpresaAtual});
            }
            auto* item = new QTreeWidgetItem(
                lvwEmpresas, {rs.text(QStringLiteral("DsPessoa")), FormataCNPJ(cnpj)});
            // Pads the code to six digits so that right(6) recovers it: code 42 gives "C000042",
            // and "000042" reads back as 42.
            item->setData(0, Qt::UserRole,
                          QStringLiteral("C%1").arg(rs.text(QStringLiteral("CdPessoa")).toInt(), 6,
                                                    10, QLatin1Char('0')));
        }
        t.confirma();
        // The blank row is added whether or not there are establishments, so the list is never
        // empty at the test below.
        new QTreeWidgetItem(lvwEmpresas, {QString(), QString()});
        lvwEmpresas->topLevelItem(lvwEmpresas->topLevelItemCount() - 1)
            ->setData(0, Qt::UserRole, NovoEstabelecimento);
        // The blank row counts as one, so more than one row means that at least one establishment
        // exists.
        if (lvwEmpresas->topLevelItemCount() > 1) {
            // Compares digits with digits, which works because punctuated values were rewritten
            // above. If several establishments share the CNPJ, the first by code is taken. If none
            // has it, CodEstabelecimentoAtual keeps its value and the window closes all the same.
            const QVariant proprio =
                ValorSQL(ConexaoBanco,
                         QStringLiteral(
                             "SELECT CdPessoa FROM CGePessoa WHERE CodEmpresa = ? AND "
                             "TipoRelCom = 'ESTA' AND CdCNPJ = ? ORDER BY CdPessoa COLLATE \"C\""),
                         {CodEmpresaAtual, SemPontuacao(CNPJEmpresaAtual).left(14)});
            if (!proprio.isNull())
                CodEstabelecimentoAtual = proprio.toInt();
            FechaEditor(this);
        } else {
            // The blank row is the only one here; making it current lets cmdSelecionar_Click go
            // straight to the persons register.
            lvwEmpresas->setCurrentItem(lvwEmpresas->topLevelItem(0));
            cmdSelecionar_Click();
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    // Runs after a database error too, so the main window gets its bars back whatever happened
    // above. It uses nothing of this window, which may already have been closed.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual()) {
        quadro->clbSideIcon->setVisible(true);
        quadro->clbIcones->setVisible(true);
    }
}

void frmSelecaoEsta::cmdSelecionar_Click()
{
    const QTreeWidgetItem* item = lvwEmpresas->currentItem();
    if (!item)
        return;
    const QString chave = item->data(0, Qt::UserRole).toString();
    // Set before the test for the blank row, so for a new establishment the code in the key is
    // already current when the register opens.
    CodEstabelecimentoAtual = chave.right(6).toInt();
    if (chave == NovoEstabelecimento) {
        if (QWidget* cadastro =
                CriaJanela(QStringLiteral("frmCadPessoa"), QuadroPrincipal::atual())) {
            // The label is found by its object name and written through its Qt property, so this
            // file does not need the register's class. It is filled in before the window is shown;
            // a register without such a label opens as it is.
            if (QWidget* tipo = cadastro->findChild<QWidget*>(QStringLiteral("lblCadastro")))
                tipo->setProperty("text", QStringLiteral("ESTA"));
            MostraJanela(cadastro, true);
        } else {
            Mensagem(QStringLiteral("Esta função não está disponível nesta versão."),
                     BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
        }
    }
    // Reached in both cases, also when the register could not be created and the message was
    // shown.
    FechaEditor(this);
}
