/*
 * Shows the CFOP codes as a tree and writes the chosen one into a box of the form that opened the
 * picker. The opener's number travels as text in the hidden label lblFormOrigem; escolhe() turns
 * it into a form name and that into the form's txtCfop. Each node is judged by its key: one that
 * starts with "F" is a code, held after the letter, and anything else counts as a group. The
 * window hides instead of closing, so the tree filled on the first activation serves the later
 * ones.
 */
#include "frmCFOP1.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Also the state of the details area: the click handler compares the button's text with this
// constant to decide between opening and closing, so the caption must not be written out
// elsewhere.
const QString Detalhes = u"&Detalhes >>"_s;

// The forms that open the picker, by origin number: Tervano knows three, the others two.
QString FormularioDaOrigem(int origem)
{
    // The order is the origin number less one: 1 is "frmLancamento". Number 3 gives a name only
    // where three are known; elsewhere it gives an empty name, as does the 0 that an empty label
    // reads as.
    const QStringList formularios{u"frmLancamento"_s, u"frmAltLancamentos1"_s, u"frmExtraCaixa"_s};
    const int conhecidas = ProgramaAtual() == Programa::Tervano ? 3 : 2;
    return origem >= 1 && origem <= conhecidas ? formularios[origem - 1] : QString();
}

// txtCfop of the open form of that name.
QLineEdit* CampoCfop(const QString& formulario)
{
    // Hidden forms are among these widgets too. A form of that name without the box is passed over
    // and the search goes on.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == formulario)
            if (auto* caixa = w->findChild<QLineEdit*>(u"txtCfop"_s))
                return caixa;
    return nullptr;
}

QString ChaveNo(const QTreeWidgetItem* no)
{
    // The tree reports a null node when nothing is current; its empty key is then handled as a
    // group.
    return no ? no->data(0, PapelChaveNo).toString() : QString();
}

} // namespace

frmCFOP1::frmCFOP1(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmCFOP1"_s);
    setWindowTitle(u"Localizando código CFOP"_s);
    setFont(QFont(u"Tahoma"_s));
    trvCFOP = Nomeado(new QTreeWidget, u"trvCFOP"_s);
    trvCFOP->setHeaderHidden(true);
    txtComentario = Nomeado(new QLineEdit, u"txtComentario"_s);
    txtComentario->setReadOnly(true);
    cmdDetalhes = Nomeado(new QPushButton(Detalhes), u"cmdDetalhes"_s);
    prbProgresso = Nomeado(new QProgressBar, u"prbProgresso"_s);
    lblProgresso = Rotulo(u"lblProgresso"_s, u"Obtendo listagem de Código Fiscal de Operações"_s);
    lblFormOrigem = Rotulo(u"lblFormOrigem"_s);
    lblFormOrigem->hide();
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblProgresso);
    coluna->addWidget(prbProgresso);
    coluna->addWidget(trvCFOP, 1);
    coluna->addWidget(cmdDetalhes, 0, Qt::AlignRight);
    auto* rotuloComentario = new QLabel(u"Comentários"_s);
    coluna->addWidget(rotuloComentario);
    coluna->addWidget(txtComentario);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloComentario, txtComentario})
        w->hide();
    resize(480, 401);

    connect(trvCFOP, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* no) { mostraComentario(no); });
    // Choosing writes the CFOP box of the form that asked, whose change rules read the database.
    connect(trvCFOP, &QTreeWidget::itemDoubleClicked, this, Protegido([this] { escolhe(); }));
    Teclas(trvCFOP).tecla(Qt::Key_Return, Protegido([this] { escolhe(); }));
    connect(cmdDetalhes, &QPushButton::clicked, this, [this, rotuloComentario] {
        const bool mostra = cmdDetalhes->text() == Detalhes;
        cmdDetalhes->setText(mostra ? u"<< &Detalhes"_s : Detalhes);
        rotuloComentario->setVisible(mostra);
        txtComentario->setVisible(mostra);
        resize(width(), mostra ? 506 : 401);
        trvCFOP->setFocus();
    });
}

void frmCFOP1::reject()
{
    hide();
}

// The tree is read on the first activation only; later ones keep it.
void frmCFOP1::aoAtivar()
{
    txtComentario->clear();
    // A read that failed before adding a node leaves the count at 0, so the next activation tries
    // again.
    if (trvCFOP->topLevelItemCount() == 0) {
        cmdDetalhes->hide();
        trvCFOP->hide();
        try {
            CarregaArvoreCFOP(ConexaoBanco, trvCFOP, prbProgresso, this);
        } catch (const ErroBanco& e) {
            Mensagem(u"Não foi possível ler os códigos CFOP:\n"_s + e.descricao(),
                     BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
        }
        cmdDetalhes->show();
    }
    trvCFOP->show();
    trvCFOP->setFocus();
}

void frmCFOP1::mostraComentario(QTreeWidgetItem* no)
{
    const QString chave = ChaveNo(no);
    if (!chave.startsWith(u'F')) {
        txtComentario->clear();
        return;
    }
    try {
        // The key "F5102" asks for the code 5102, bound as a number.
        txtComentario->setText(ValorSQL(ConexaoBanco,
                                        u"SELECT comentario FROM cfop WHERE codigo = ?"_s,
                                        {chave.mid(1).toLongLong()})
                                   .toString());
    } catch (const ErroBanco& e) {
        txtComentario->clear();
        Mensagem(u"Não foi possível ler o comentário do CFOP:\n"_s + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
    }
}

void frmCFOP1::escolhe()
{
    const QString chave = ChaveNo(trvCFOP->currentItem());
    if (!chave.startsWith(u'F')) {
        Mensagem(u"Você selecionou um grupo de códigos CFOP.\nSelecione o código CFOP no nível "
                 u"inferior."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
        return;
    }
    const QString formulario = FormularioDaOrigem(lblFormOrigem->text().toInt());
    // With an unknown origin, or when that form does not exist, nothing is written and the picker
    // still hides.
    if (QLineEdit* cfop = formulario.isEmpty() ? nullptr : CampoCfop(formulario))
        cfop->setText(chave.mid(1));
    hide();
}
