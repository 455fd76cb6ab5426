/*
 * Runs the dialog that lists a company's establishments and edits them one at a time. It
 * alternates between two states: navegacao() for browsing, with the fields empty and disabled, and
 * edicao() for entering data. Reading, saving, deleting and the permission to close go through
 * linhas(), salva(), exclui() and podeFechar(), whose database errors are caught here and shown as
 * messages. The rows last read stay in linhas_, and the hidden lblCodigo carries the code of the
 * one being edited, "0" for a new one. After a change, CarregaIndice() must run before
 * navegacao(), which enables buttons by the number of rows listed.
 */
#include "JanelaEstabelecimentos.h"

#include "Campos.h"
#include "DadosEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The state registration: in the layout of Rio Grande do Sul while that state is chosen.
int MascaraInscricao(QLineEdit* caixa, int tecla, const QComboBox* estado)
{
    // The whole list text is compared, not just the two letters. With another state, or none, the
    // limit is 20 and the key passes unchanged.
    const bool rs = estado->currentText() == QLatin1String("RS - Rio Grande do Sul");
    caixa->setMaxLength(rs ? 11 : 20);
    return rs ? MascaraInscricaoEstadualKeyPress(caixa, tecla) : tecla;
}

} // namespace

JanelaEstabelecimentos::JanelaEstabelecimentos(QWidget* parent)
    : FormularioDialogo(parent), lvwEstabelecimentos(new QTreeWidget),
      cboEstado(Lista(QStringLiteral("cboEstado"))),
      cboMunicipio(Lista(QStringLiteral("cboMunicipio"))),
      cboTipo(
          Lista(QStringLiteral("cboTipo"), {QStringLiteral("Matriz"), QStringLiteral("Filial")})),
      txtEndereco(Caixa(QStringLiteral("txtEndereco"), 50)),
      txtComplemento(Caixa(QStringLiteral("txtComplemento"), 20)),
      txtCNPJ(CaixaMascara(QStringLiteral("txtCNPJ"), 18, MascaraCNPJKeyPress)),
      txtIE(Caixa(QStringLiteral("txtIE"), 11)),
      txtInscMunicipal(Caixa(QStringLiteral("txtInscMunicipal"), 15)),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("0"))),
      cmdIncluir(Botao(QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"))),
      cmdAlterar(Botao(QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"))),
      cmdExcluir(Botao(QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdCancelar(Botao(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setWindowTitle(QStringLiteral("Cadastro de estabelecimento centralizador e filiais"));
    // The filter reads cboEstado at each key, so a state chosen later takes effect with the next
    // key typed.
    Teclas(txtIE).filtro(
        [this](QLineEdit* caixa, int tecla) { return MascaraInscricao(caixa, tecla, cboEstado); });
    lvwEstabelecimentos->setObjectName(QStringLiteral("lvwEstabelecimentos"));
    lvwEstabelecimentos->setRootIsDecorated(false);
    // CarregaIndice() gives each row five texts, in this order: type, state, city, state
    // registration, address.
    lvwEstabelecimentos->setColumnCount(5);
    // Never shown: the label just keeps the code that cmdSalvar_Click() passes to salva().
    lblCodigo->hide();
    cmdIncluir->setToolTip(QStringLiteral("Inclui estabelecimento"));
    cmdAlterar->setToolTip(QStringLiteral("Altera dados do estabelecimento selecionado"));
    cmdExcluir->setToolTip(QStringLiteral("Exclui estabelecimento selecionado"));
    cmdSalvar->setToolTip(QStringLiteral("Salva os dados"));
    cmdCancelar->setToolTip(QStringLiteral("Cancela a operação atual"));
    for (const auto& [botao, chave] :
         {std::pair{cmdIncluir, "incluir"}, std::pair{cmdAlterar, "alterar"},
          std::pair{cmdExcluir, "excluir"}, std::pair{cmdSalvar, "salvar"},
          std::pair{cmdCancelar, "cancelar"}})
        PoeImagemBotao(botao, QString::fromLatin1(chave));

    // The controls were created without a parent; adding them to a layout installed on the dialog
    // makes the dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"),
               QStringLiteral("Cadastro de estabelecimento centralizador e filiais")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Defina a lista de estabelecimentos e seus dados no "
                                            "quadro abaixo")));
    layout->addLayout(LinhaBotoes({cmdIncluir, cmdAlterar, cmdExcluir, cmdSalvar, cmdCancelar}));
    // The grid needs a widget of its own to sit between the buttons and the list.
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.campo(QStringLiteral("Estado"), cboEstado);
    g.campo(QStringLiteral("Município"), cboMunicipio);
    g.campo(QStringLiteral("Endereço"), txtEndereco);
    g.campo(QStringLiteral("Complemento"), txtComplemento);
    g.campo(QStringLiteral("Tipo"), cboTipo);
    g.campo(QStringLiteral("CNPJ"), txtCNPJ, QStringLiteral("lblCNPJ1"));
    g.campo(QStringLiteral("Inscrição estadual"), txtIE);
    g.campo(QStringLiteral("Inscrição municipal"), txtInscMunicipal);
    layout->addWidget(campos);
    // The stretch of 1 gives the list the spare height when the window grows.
    layout->addWidget(lvwEstabelecimentos, 1);
    layout->addWidget(lblCodigo);
    layout->addLayout(LinhaBotoes({cmdFechar}));
    resize(760, 520);

    Teclas(txtEndereco).selecionaAoEntrar().enterAvanca();
    Teclas(txtComplemento).selecionaAoEntrar().enterAvanca();
    // A municipality or a type chosen by the user moves on; a list refilled for a new state
    // does not.
    for (QComboBox* lista : {cboMunicipio, cboTipo})
        connect(lista, &QComboBox::activated, this, [lista] { AvancaFoco(lista); });
    // activated answers just the user. When cmdAlterar_Click() sets the state by code, nothing
    // fires, so it has to load the municipalities itself.
    connect(cboEstado, &QComboBox::activated, this, &JanelaEstabelecimentos::carregaMunicipios);
    connect(cmdIncluir, &QPushButton::clicked, this, &JanelaEstabelecimentos::cmdIncluir_Click);
    connect(cmdAlterar, &QPushButton::clicked, this, &JanelaEstabelecimentos::cmdAlterar_Click);
    connect(cmdExcluir, &QPushButton::clicked, this, &JanelaEstabelecimentos::cmdExcluir_Click);
    connect(cmdSalvar, &QPushButton::clicked, this, &JanelaEstabelecimentos::cmdSalvar_Click);
    // Cancelling just returns to browsing: nothing is written and the rows are not read again.
    connect(cmdCancelar, &QPushButton::clicked, this, &JanelaEstabelecimentos::navegacao);
    connect(cmdFechar, &QPushButton::clicked, this, &JanelaEstabelecimentos::cmdFechar_Click);
    CentralizaJanela(this);
}

// The list is filled first because navegacao() enables Alterar and Excluir by its row count.
void JanelaEstabelecimentos::aoAtivar()
{
    CarregaIndice();
    navegacao();
}

// The list shows the registration in the same form as the editing box, through the same function.
QString JanelaEstabelecimentos::inscricaoListada(const LinhaEstabelecimento& linha) const
{
    return InscricaoEstadualMostrada(linha.dados.inscricaoEstadual);
}

// Reads the rows again and rebuilds the list from them.
void JanelaEstabelecimentos::CarregaIndice()
{
    try {
        linhas_ = linhas();
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        // A failed read leaves no rows, so the list ends up empty instead of showing old data, and
        // the navegacao() that follows disables Alterar and Excluir.
        linhas_.clear();
    }
    lvwEstabelecimentos->clear();
    for (const LinhaEstabelecimento& l : linhas_) {
        // Built with the tree as parent, the item joins the list and belongs to it. A type other
        // than 'M' is shown as "Filial".
        auto* item = new QTreeWidgetItem(
            lvwEstabelecimentos,
            {l.dados.tipo == u'M' ? QStringLiteral("Matriz") : QStringLiteral("Filial"),
             l.dados.estado, l.cidade, inscricaoListada(l),
             l.dados.endereco + u' ' + l.dados.complemento});
        // The code travels with the row, so Alterar and Excluir identify the establishment without
        // relying on its position.
        item->setData(0, Qt::UserRole, l.codigo);
    }
    // While an existing establishment is being altered the list is disabled and could not take the
    // focus.
    if (lvwEstabelecimentos->isEnabled())
        lvwEstabelecimentos->setFocus();
}

// Returns the window to browsing and drops whatever the fields held. It is also the Cancelar
// button's handler.
void JanelaEstabelecimentos::navegacao()
{
    cmdIncluir->setEnabled(true);
    // Inside this method the local name hides the method linhas(); it tells whether there is
    // something to alter or exclude.
    const bool linhas = lvwEstabelecimentos->topLevelItemCount() > 0;
    cmdAlterar->setEnabled(linhas);
    cmdExcluir->setEnabled(linhas);
    cmdSalvar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    // The state list is emptied too; edicao() fills it again.
    cboEstado->clear();
    cboMunicipio->clear();
    cboTipo->setCurrentIndex(-1);
    for (QWidget* c : std::initializer_list<QWidget*>{cboEstado, cboMunicipio, cboTipo})
        c->setEnabled(false);
    for (QLineEdit* c : {txtEndereco, txtComplemento, txtCNPJ, txtIE, txtInscMunicipal}) {
        c->clear();
        c->setEnabled(false);
    }
    // Enabled before the focus call, since a disabled widget does not accept focus.
    lvwEstabelecimentos->setEnabled(true);
    lvwEstabelecimentos->setFocus();
}

// Opens the fields for entry. It leaves the state unchosen and does not touch the texts, so the
// caller fills or clears them afterwards.
void JanelaEstabelecimentos::edicao(bool incluindo)
{
    cmdIncluir->setEnabled(false);
    cmdAlterar->setEnabled(false);
    cmdExcluir->setEnabled(false);
    cmdSalvar->setEnabled(true);
    cmdCancelar->setEnabled(true);
    cboEstado->clear();
    CarregaListaUF(cboEstado);
    // The first item added to an empty list becomes the current one; resetting the index keeps
    // that from passing for the user's choice.
    cboEstado->setCurrentIndex(-1);
    for (QWidget* c :
         std::initializer_list<QWidget*>{cboEstado, cboMunicipio, cboTipo, txtEndereco,
                                         txtComplemento, txtCNPJ, txtIE, txtInscMunicipal})
        c->setEnabled(true);
    // When altering, the list is locked so that the selected row stays the one whose data is in
    // the fields. When including, it stays usable.
    lvwEstabelecimentos->setEnabled(incluindo);
}

void JanelaEstabelecimentos::carregaMunicipios()
{
    // Emptied before the query, so that even after a failed read no municipality of the former
    // state remains on offer.
    cboMunicipio->clear();
    try {
        Recordset rs;
        // The state is bound as a parameter by its two letters: "RS - Rio Grande do Sul" searches
        // for "RS".
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT codigo, cidade FROM municipios WHERE estado = ? "
                               "ORDER BY cidade COLLATE portugues"),
                {SiglaUF(cboEstado->currentText())});
        // Each item carries the municipality's code as its data; cmdAlterar_Click() searches by it
        // and dadosDosCampos() reads it back.
        for (; !rs.eof(); rs.moveNext())
            cboMunicipio->addItem(rs.text(QStringLiteral("cidade")),
                                  rs.field(QStringLiteral("codigo")).toInt());
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    // Without this the first city would stay selected, and cmdSalvar_Click() would accept it
    // although nobody chose it.
    cboMunicipio->setCurrentIndex(-1);
}

void JanelaEstabelecimentos::cmdIncluir_Click()
{
    edicao(true);
    // Zero tells salva() that the establishment is new; a code left from an earlier edit would
    // otherwise be passed on.
    lblCodigo->setText(QStringLiteral("0"));
    cboMunicipio->clear();
    for (QLineEdit* c : {txtEndereco, txtComplemento, txtCNPJ, txtIE, txtInscMunicipal})
        c->clear();
    cboTipo->setCurrentIndex(-1);
    cboEstado->setFocus();
}

void JanelaEstabelecimentos::cmdAlterar_Click()
{
    const QTreeWidgetItem* item = lvwEstabelecimentos->currentItem();
    // The button may be enabled while no row is current; then nothing happens.
    if (!item)
        return;
    const int codigo = item->data(0, Qt::UserRole).toInt();
    // The data comes from the rows already read, not from a new query.
    const auto l =
        std::find_if(linhas_.cbegin(), linhas_.cend(),
                     [codigo](const LinhaEstabelecimento& x) { return x.codigo == codigo; });
    if (l == linhas_.cend())
        return;
    // This must come before the fields are filled, because it reloads the state list and clears
    // its choice. It leaves linhas_ alone, so the iterator stays valid.
    edicao(false);
    lblCodigo->setText(QString::number(codigo));
    // The stored state has two letters and the list shows longer texts, so each item is reduced to
    // its letters before comparing.
    for (int i = 0; i < cboEstado->count(); ++i)
        if (SiglaUF(cboEstado->itemText(i)) == l->dados.estado) {
            cboEstado->setCurrentIndex(i);
            // The list has to be filled here, before the stored municipality can be searched for
            // below.
            carregaMunicipios();
            break;
        }
    // A code missing from the list gives -1, which leaves the municipality unchosen, and Salvar
    // will ask for it.
    cboMunicipio->setCurrentIndex(cboMunicipio->findData(l->dados.codMunicipio));
    txtEndereco->setText(l->dados.endereco);
    txtComplemento->setText(l->dados.complemento);
    cboTipo->setCurrentIndex(l->dados.tipo == u'M' ? 0 : 1);
    QString cnpj = l->dados.cnpj;
    txtIE->setText(InscricaoEstadualMostrada(l->dados.inscricaoEstadual));
    txtCNPJ->setText(FormataCNPJ(cnpj));
    txtInscMunicipal->setText(l->dados.inscricaoMunicipal);
    cboEstado->setFocus();
}

// Gathers the fields for salva(). It does not check them: an unchosen type would come out as 'F'
// and an unchosen municipality as 0, which is why cmdSalvar_Click() tests both first.
EstabelecimentoNovaEmpresa JanelaEstabelecimentos::dadosDosCampos() const
{
    EstabelecimentoNovaEmpresa e;
    e.tipo = cboTipo->currentIndex() == 0 ? u'M' : u'F';
    e.estado = SiglaUF(cboEstado->currentText());
    e.codMunicipio = cboMunicipio->currentData().toInt();
    e.endereco = txtEndereco->text();
    e.complemento = txtComplemento->text();
    // The CNPJ and the state registration lose their punctuation; the municipal registration is
    // kept as typed.
    e.cnpj = SemPontuacao(txtCNPJ->text());
    e.inscricaoEstadual = SemPontuacao(txtIE->text());
    e.inscricaoMunicipal = txtInscMunicipal->text();
    return e;
}

// Shows the warning, then moves the focus if a control is given. The constant false lets a check
// report and fail in a single return statement.
bool JanelaEstabelecimentos::falha(const QString& texto, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    if (foco)
        foco->setFocus();
    return false;
}

// Checks state, municipality, address and type in that order, stopping at the first one missing.
// The complement, the CNPJ and the registrations are not checked here but go to salva() as they
// are.
void JanelaEstabelecimentos::cmdSalvar_Click()
{
    if (cboEstado->currentIndex() < 0) {
        falha(QStringLiteral("Por favor, selecione o estado de sua filial."), cboEstado);
        return;
    }
    if (cboMunicipio->currentIndex() < 0) {
        falha(QStringLiteral("Por favor, selecione o município de sua filial."), cboMunicipio);
        return;
    }
    if (txtEndereco->text().isEmpty()) {
        falha(QStringLiteral("Por favor, informe o endereço de sua filial."), txtEndereco);
        return;
    }
    if (cboTipo->currentIndex() < 0) {
        falha(QStringLiteral("Por favor, selecione o tipo de sua filial."), cboTipo);
        return;
    }
    try {
        // When salva() returns false or throws, the window stays in editing with the fields
        // untouched, so the user can correct them and try again.
        if (!salva(dadosDosCampos(), lblCodigo->text().toInt()))
            return;
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o estabelecimento: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    // If the window is no longer visible after salva(), there is nothing to refresh.
    if (isVisible()) {
        CarregaIndice();
        navegacao();
    }
}

void JanelaEstabelecimentos::cmdExcluir_Click()
{
    const QTreeWidgetItem* item = lvwEstabelecimentos->currentItem();
    if (!item)
        return;
    try {
        // A false result ends the action with the list as it was; just a completed deletion reads
        // the rows again.
        if (!exclui(item->data(0, Qt::UserRole).toInt()))
            return;
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível excluir o estabelecimento: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    CarregaIndice();
    navegacao();
}

// The dialog is accepted just when podeFechar() agrees. A refusal or a database error keeps it
// open.
void JanelaEstabelecimentos::cmdFechar_Click()
{
    bool pode = false;
    try {
        pode = podeFechar();
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return;
    }
    if (!pode) {
        // During an alteration the list is disabled, so the focus stays where it is.
        if (lvwEstabelecimentos->isEnabled())
            lvwEstabelecimentos->setFocus();
        return;
    }
    accept();
}
