/*
 * Maintains the operators: a list on top, an editing panel below and a bar of buttons. The window
 * alternates between two states: AtivaAcoes allows choosing a row and an action, AtivaGravacao
 * locks the list and opens the boxes until the user saves or cancels. The hidden label lblCodigo
 * carries the code being edited from alterar to salvar, with 0 standing for a new operator. After
 * a save or a delete, ativacao reloads the list from the database. Refusals and database errors
 * are shown as messages, and a failed save leaves the typed data in place.
 */
#include "frmOperador.h"
#include "core/interface/ControlesNomeados.h"

#include "Operadores.h"
#include "SenhaOperador.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item role, in column 0, under which each row keeps its key; codigoSelecionado reads the
// operator's code back from it.
constexpr int PapelChave = Qt::UserRole;

QLineEdit* Caixa(const QString& nome, int tamanho, bool senha = false)
{
    auto* caixa = Nomeado(new QLineEdit, nome);
    caixa->setMaxLength(tamanho);
    if (senha)
        caixa->setEchoMode(QLineEdit::Password);
    AplicaMascaraTexto(caixa);
    return caixa;
}

QPushButton* Botao(const QString& nome, const QString& texto, const QString& dica = {})
{
    auto* botao = Nomeado(new QPushButton(texto), nome);
    botao->setToolTip(dica);
    return botao;
}

// Pads the code with zeros to six digits: 42 gives "C000042", from which codigoSelecionado takes
// "000042" and gets 42 again. Since it reads just six characters, codes up to 999999 survive the
// round trip.
QString ChaveOperador(int codigo)
{
    return QStringLiteral("C%1").arg(codigo, 6, 10, QLatin1Char('0'));
}

void ErroDoBanco(const ErroBanco& e)
{
    Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}

void MensagemAdministrador()
{
    Mensagem(QStringLiteral("Não é possível remover o administrador do sistema.\r"),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Confirmação"));
}

} // namespace

// Whether the connected operator may open the register. Both a refusal and a database error have
// already been shown to the user when this returns false, so the caller needs no message of its
// own.
bool PermiteCadastroOperadores()
{
    try {
        if (OperadorAdministrador(ConexaoBanco, CodUsuarioAtual))
            return true;
        Mensagem(QStringLiteral("Somente o administrador do sistema pode acessar o cadastro de "
                                "usuários."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    } catch (const ErroBanco& e) {
        ErroDoBanco(e);
    }
    return false;
}

frmOperador::frmOperador(QWidget* parent)
    : Formulario(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                           QStringLiteral("Cadastro de usuários do sistema"))),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Definição de acessos, senhas e identificações de "
                                         "usuários do sistema"))),
      lblLista(Rotulo(QStringLiteral("lblLista"),
                      QStringLiteral("Lista de usuários cadastrados no sistema"))),
      lvwLista(Nomeado(new QTreeWidget, QStringLiteral("lvwLista"))),
      lblPainel(Rotulo(QStringLiteral("lblPainel"),
                       QStringLiteral("Painel de manutenção do cadastro de usuários"))),
      lblNome(Rotulo(QStringLiteral("lblNome"), QStringLiteral("Nome do usuário"))),
      txtNome(Caixa(QStringLiteral("txtNome"), 80)),
      lblIdentidade(Rotulo(QStringLiteral("lblIdentidade"), QStringLiteral("Identidade"))),
      txtIdentidade(Caixa(QStringLiteral("txtIdentidade"), 10)),
      lblSenha(Rotulo(QStringLiteral("lblSenha"), QStringLiteral("Senha"))),
      txtSenha(Caixa(QStringLiteral("txtSenha"), 10, true)),
      lblSenha1(Rotulo(QStringLiteral("lblSenha1"), QStringLiteral("Confirmação"))),
      txtSenha1(Caixa(QStringLiteral("txtSenha1"), 10, true)),
      chkBloquear(Nomeado(new QCheckBox(QStringLiteral("Bloquear acesso do usuário")),
                          QStringLiteral("chkBloquear"))),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("0"))),
      cmdIncluir(Botao(QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"),
                       QStringLiteral("Inclui novo usuário"))),
      cmdAlterar(Botao(QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"),
                       QStringLiteral("Altera dados do usuário selecionado"))),
      cmdExcluir(Botao(QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"),
                       QStringLiteral("Exclui usuário selecionado"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"),
                      QStringLiteral("Salva os dados"))),
      cmdCancelar(Botao(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"),
                        QStringLiteral("Cancela a operação atual"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmOperador"));
    // The same window serves more than one program, so its title depends on the one running.
    setWindowTitle(ProgramaAtual() == Programa::Tervano
                       ? QStringLiteral("Raziviv Nacional - Cadastro de usuários do sistema")
                       : QStringLiteral("Varnel - Cadastro de usuários do sistema"));

    lvwLista->setColumnCount(3);
    lvwLista->setHeaderLabels({QStringLiteral("Nome do operador"), QStringLiteral("Identificação"),
                               QStringLiteral("Bloqueado")});
    lvwLista->setRootIsDecorated(false);
    lvwLista->setAllColumnsShowFocus(true);
    // Never shown to the user: the label serves as storage for the code of the operator being
    // edited.
    lblCodigo->hide();

    auto* shpTitulo = Nomeado(new QFrame, QStringLiteral("shpTitulo"));
    shpTitulo->setFrameShape(QFrame::StyledPanel);
    auto* titulo = new QVBoxLayout(shpTitulo);
    titulo->addWidget(lblTitulo);
    titulo->addWidget(lblSubTitulo);

    auto* shpPainel = Nomeado(new QFrame, QStringLiteral("shpPainel"));
    shpPainel->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QGridLayout(shpPainel);
    painel->addWidget(lblNome, 0, 0);
    // The name spans three columns, because the rows below it place four widgets side by side.
    painel->addWidget(txtNome, 0, 1, 1, 3);
    painel->addWidget(lblIdentidade, 1, 0);
    painel->addWidget(txtIdentidade, 1, 1);
    painel->addWidget(chkBloquear, 1, 2, 1, 2);
    painel->addWidget(lblSenha, 2, 0);
    painel->addWidget(txtSenha, 2, 1);
    painel->addWidget(lblSenha1, 2, 2);
    painel->addWidget(txtSenha1, 2, 3);
    painel->addWidget(lblCodigo, 3, 0);

    auto* shpBarra = Nomeado(new QFrame, QStringLiteral("shpBarra"));
    auto* barra = new QHBoxLayout(shpBarra);
    for (QPushButton* botao : {cmdIncluir, cmdAlterar, cmdExcluir, cmdSalvar, cmdCancelar})
        barra->addWidget(botao);
    auto* itcSeparador1 = Nomeado(new QFrame, QStringLiteral("itcSeparador1"));
    itcSeparador1->setFrameShape(QFrame::VLine);
    barra->addWidget(itcSeparador1);
    barra->addStretch();
    barra->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpTitulo);
    layout->addWidget(lblLista);
    layout->addWidget(lvwLista);
    layout->addWidget(lblPainel);
    layout->addWidget(shpPainel);
    layout->addWidget(shpBarra);

    // A double click works as the Alterar button. The list is disabled while a record is being
    // edited, so this cannot replace data that is being typed.
    connect(lvwLista, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (lvwLista->topLevelItemCount() > 0)
            alterar();
    });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmOperador::incluir);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmOperador::alterar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmOperador::excluir);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmOperador::salvar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmOperador::cancelar);
    connect(cmdFechar, &QPushButton::clicked, this, &frmOperador::close);
}

// Arms the flag that lets the next aoAtivar load the list, once for each time the window is
// loaded.
void frmOperador::aoCarregar()
{
    CentralizaJanela(this);
    primeiraAtivacao_ = true;
}

// The list is loaded when the window is shown, not each time it comes back to the front, so
// switching windows never throws away what is being typed.
void frmOperador::aoAtivar()
{
    if (!primeiraAtivacao_)
        return;
    // Cleared before the load, because ativacao can show an error message, and closing that box
    // may activate the window again.
    primeiraAtivacao_ = false;
    ativacao();
}

// The resting state: a row can be chosen and the boxes are locked. Alterar and Excluir depend on
// the number of rows, so call this after the list has been filled, as ativacao does.
void frmOperador::AtivaAcoes()
{
    const bool temLinhas = lvwLista->topLevelItemCount() > 0;
    cmdIncluir->setEnabled(true);
    cmdAlterar->setEnabled(temLinhas);
    cmdExcluir->setEnabled(temLinhas);
    cmdSalvar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    lvwLista->setEnabled(true);
    // The element type is spelled out because the list mixes QLineEdit and QCheckBox pointers,
    // from which the compiler could not deduce a common one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtNome, txtIdentidade, txtSenha, txtSenha1, chkBloquear})
        w->setEnabled(false);
}

// The editing state: saving or cancelling are the ways on, and the list is locked so that the
// selected row cannot change under the record being edited. It enables all the boxes; alterar
// locks some of them again for the administrator.
void frmOperador::AtivaGravacao()
{
    cmdIncluir->setEnabled(false);
    cmdAlterar->setEnabled(false);
    cmdExcluir->setEnabled(false);
    cmdSalvar->setEnabled(true);
    cmdCancelar->setEnabled(true);
    lvwLista->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtNome, txtIdentidade, txtSenha, txtSenha1, chkBloquear})
        w->setEnabled(true);
}

// Reloads the list and returns to the resting state, even when the load fails: carregaLista
// empties the list first, so after a failed query AtivaAcoes finds no rows and leaves Alterar and
// Excluir disabled. The focus comes last, since a list still disabled by AtivaGravacao could not
// take it.
void frmOperador::ativacao()
{
    try {
        carregaLista();
    } catch (const ErroBanco& e) {
        ErroDoBanco(e);
    }
    AtivaAcoes();
    lvwLista->setFocus();
}

void frmOperador::carregaLista()
{
    lvwLista->clear();
    for (const Operador& op : ListaOperadores(ConexaoBanco)) {
        auto* item =
            new QTreeWidgetItem({op.nome, op.identificacao,
                                 op.bloqueado ? QStringLiteral("Sim") : QStringLiteral("Não")});
        item->setData(0, PapelChave, ChaveOperador(op.codigo));
        lvwLista->addTopLevelItem(item);
    }
    // With no operators topLevelItem(0) is null, so no row is current and codigoSelecionado
    // returns 0.
    lvwLista->setCurrentItem(lvwLista->topLevelItem(0));
}

// Resetting the code to 0 matters as much as emptying the boxes: a code left over from an earlier
// edit would make salvar treat a new operator as that one.
void frmOperador::limpaCampos()
{
    lblCodigo->setText(QStringLiteral("0"));
    for (QLineEdit* caixa : {txtNome, txtIdentidade, txtSenha, txtSenha1})
        caixa->clear();
    chkBloquear->setChecked(false);
}

// The selected operator's code (the last six characters of the row's key), 0 for none.
int frmOperador::codigoSelecionado() const
{
    const QTreeWidgetItem* item = lvwLista->currentItem();
    return item ? item->data(0, PapelChave).toString().right(6).toInt() : 0;
}

// Starts a new record. limpaCampos leaves the code at 0, which salvar reads as an operator without
// a row yet, for whom a password is compulsory.
void frmOperador::incluir()
{
    AtivaGravacao();
    limpaCampos();
    txtNome->setFocus();
}

void frmOperador::alterar()
{
    // Reads the operator afresh from the database, as the row in the list may be older than the
    // last change made on another PC.
    const int codigo = codigoSelecionado();
    if (codigo == 0)
        return;
    try {
        const std::optional<Operador> op = LeOperador(ConexaoBanco, codigo);
        if (!op) {
            // Removed from another PC meanwhile: show the list as it is now.
            ativacao();
            return;
        }
        // Must come before the setEnabled calls below: it enables all the boxes, and run later it
        // would unlock the administrator's name, identification and blocking again.
        AtivaGravacao();
        txtIdentidade->setText(op->identificacao);
        txtNome->setText(op->nome);
        // The stored password is not shown; boxes left empty tell salvar to keep it.
        txtSenha->clear();
        txtSenha1->clear();
        lblCodigo->setText(QString::number(op->codigo));
        // The administrator is recognised here by his identification, not by his code. The
        // password is the one thing that can be changed for him, so the focus goes there.
        const bool administrador = EhAdministrador(op->identificacao);
        txtIdentidade->setEnabled(!administrador);
        txtNome->setEnabled(!administrador);
        chkBloquear->setEnabled(!administrador);
        chkBloquear->setChecked(op->bloqueado);
        (administrador ? txtSenha : txtNome)->setFocus();
    } catch (const ErroBanco& e) {
        ErroDoBanco(e);
    }
}

void frmOperador::excluir()
{
    const QTreeWidgetItem* item = lvwLista->currentItem();
    if (!item)
        return;
    // Column 1 holds the identification. Testing it first spares the user a confirmation question
    // for a removal that would be refused.
    if (EhAdministrador(item->text(1))) {
        MensagemAdministrador();
        return;
    }
    if (Mensagem(QStringLiteral("Você solicitou a exclusão de um usuário.\rConfirma a remoção "
                                "deste usuário?"),
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                 QStringLiteral("Confirmação")) != RespostaMensagem::Sim)
        return;
    try {
        // A false result is reported as the administrator's case too, so the refusal does not rest
        // on the text of the list alone.
        if (!ExcluiOperador(ConexaoBanco, codigoSelecionado()))
            MensagemAdministrador();
    } catch (const ErroBanco& e) {
        ErroDoBanco(e);
    }
    // Reloads after a failure as well, so the list shows what the table holds now.
    ativacao();
}

// Checks the boxes from the cheapest test to the final write and stops at the first refusal. Until
// the write succeeds the window stays in the editing state with the typed data, so the user can
// correct it and save again.
void frmOperador::salvar()
{
    // Returns nothing, which lets the checks below show the message, set the focus and leave
    // salvar in one return statement.
    const auto recusa = [](const QString& texto, QLineEdit* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        foco->setFocus();
    };
    const QString emUso =
        QStringLiteral("A identidade de conexão informada já está em uso por outro usuário.");
    const int codigo = lblCodigo->text().toInt();
    try {
        if (txtNome->text().isEmpty())
            return recusa(QStringLiteral("Por favor, informe o nome completo do usuário."),
                          txtNome);
        if (txtIdentidade->text().isEmpty())
            return recusa(QStringLiteral("Por favor, informe a identidade do usuário."),
                          txtIdentidade);
        if (IdentificacaoEmUso(ConexaoBanco, txtIdentidade->text(), codigo))
            return recusa(emUso, txtIdentidade);
        // An existing operator keeps his password when both boxes are empty. With code 5 and just
        // the confirmation typed, this is false and RecusaSenha asks for the password; with code 0
        // and both boxes empty it is false too, so a new operator cannot be saved without one.
        const bool mantemSenha =
            codigo != 0 && txtSenha->text().isEmpty() && txtSenha1->text().isEmpty();
        if (!mantemSenha)
            if (const auto r = RecusaSenha(txtSenha->text(), txtSenha1->text()))
                return recusa(r->mensagem, r->caixa == CaixaSenha::Senha ? txtSenha : txtSenha1);
        // Disabled boxes still return their contents, so the administrator's locked name,
        // identification and blocking are written back as they were loaded.
        const Operador op{codigo, txtIdentidade->text(), txtNome->text(), chkBloquear->isChecked()};
        // Another PC may have taken the identification since the check above.
        if (GravaOperador(ConexaoBanco, op, mantemSenha ? QString() : txtSenha->text()) == 0)
            return recusa(emUso, txtIdentidade);
    } catch (const ErroBanco& e) {
        ErroDoBanco(e);
        return;
    }
    // Reached after a successful write. The boxes are emptied first so that no password or code
    // from this record remains when the next edit begins.
    limpaCampos();
    ativacao();
}

// Drops what was typed without reading the database, as nothing was written; the row that was
// selected stays selected. AtivaAcoes has to run before setFocus, because the list is disabled
// during editing.
void frmOperador::cancelar()
{
    limpaCampos();
    AtivaAcoes();
    lvwLista->setFocus();
}
