/*
 * Runs one window that registers customers, suppliers or the company's own establishments, with
 * the differences between windows and programs read from perfil_. The kind is the text of the
 * hidden label lblCadastro, which a caller may write before the window is shown. Boxes pass work
 * to each other by textChanged: a lookup writes a code into a box, and that box's handler loads
 * the record or swaps the code for a name. Loading waits for the first activation, when the kind
 * is settled. A save or a search request leaves its result in global variables that the calling
 * window reads.
 */
#include "CadastroPessoa.h"

#include "BuscaCadastro.h"
#include "company/SelecionaEstab.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/buscas/BuscasPorCodigo.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TextoGuardado.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/DocumentoFiscal.h"
#include "core/programa/EstadoPrograma.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");
// The fixed parts of two captions; legendasDoTipo starts from them at each activation, so the kind
// word does not pile up.
const QString DesenhoOutraPessoa = QStringLiteral("Copiar os dados de outro");
const QString DesenhoOutraPessoa2 = QStringLiteral("Selecione o ");

QLineEdit* Caixa(const QString& nome, bool somenteLeitura = false)
{
    auto* caixa = Nomeado(new QLineEdit, nome);
    caixa->setReadOnly(somenteLeitura);
    return caixa;
}

QPushButton* BotaoBusca(const QString& nome)
{
    auto* botao = Nomeado(new QPushButton(QStringLiteral("...")), nome);
    botao->setFixedWidth(28);
    return botao;
}

// The caption of the label: its design text followed once by the kind word.
void CompletaLegenda(QLabel* rotulo, const QString& desenho, const QString& sufixo)
{
    rotulo->setText(desenho + sufixo);
}

} // namespace

CadastroPessoa::CadastroPessoa(JanelaPessoa janela, QWidget* parent)
    : FormularioDialogo(parent),
      lblTitulo(Rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Cadastro de Clientes"))),
      lblCadastro(Rotulo(QStringLiteral("lblCadastro"))),
      imgTitulo(Rotulo(QStringLiteral("imgTitulo"))),
      imgTituloClie(Rotulo(QStringLiteral("imgTituloClie"))),
      imgTituloForn(Rotulo(QStringLiteral("imgTituloForn"))), barra(this),
      fraCliente(Nomeado(new QGroupBox, QStringLiteral("fraCliente"))),
      txtCodigo(Caixa(QStringLiteral("txtCodigo"), true)),
      cmdBuscaCodigo(BotaoBusca(QStringLiteral("cmdBuscaCodigo"))),
      txtNome(Caixa(QStringLiteral("txtNome"))), txtCNPJ(Caixa(QStringLiteral("txtCNPJ"))),
      txtInscEstadual(Caixa(QStringLiteral("txtInscEstadual"))),
      txtInscricaoMunicipal(Caixa(QStringLiteral("txtInscricaoMunicipal"))),
      txtUF(Caixa(QStringLiteral("txtUF"), true)),
      cmdBuscaUF(BotaoBusca(QStringLiteral("cmdBuscaUF"))),
      txtCidade(Caixa(QStringLiteral("txtCidade"), true)),
      cmdBuscaCidade(BotaoBusca(QStringLiteral("cmdBuscaCidade"))),
      txtCEP(Caixa(QStringLiteral("txtCEP"))), txtEndereco(Caixa(QStringLiteral("txtEndereco"))),
      txtNumero(Caixa(QStringLiteral("txtNumero"))),
      txtComplemento(Caixa(QStringLiteral("txtComplemento"))),
      txtBairro(Caixa(QStringLiteral("txtBairro"))),
      txtCodMuniIBGE(Caixa(QStringLiteral("txtCodMuniIBGE"), true)),
      cmdCodMuniIBGE(BotaoBusca(QStringLiteral("cmdCodMuniIBGE"))),
      lblEstabelecimento(
          Rotulo(QStringLiteral("lblEstabelecimento"), QStringLiteral("Estabelecimento"))),
      txtEstabelecimento(Caixa(QStringLiteral("txtEstabelecimento"), true)),
      cmdBuscaEstabelecimento(BotaoBusca(QStringLiteral("cmdBuscaEstabelecimento"))),
      lblOutraPessoa(Rotulo(QStringLiteral("lblOutraPessoa"), DesenhoOutraPessoa)),
      lblOutraPessoa2(Rotulo(QStringLiteral("lblOutraPessoa2"), DesenhoOutraPessoa2)),
      txtOutraPessoa(Caixa(QStringLiteral("txtOutraPessoa"), true)),
      cmdBuscaOutraPessoa(BotaoBusca(QStringLiteral("cmdBuscaOutraPessoa"))),
      chkIncluiMais(Nomeado(new QCheckBox, QStringLiteral("chkIncluiMais"))),
      cmdCadEstabelecimento(BotaoBusca(QStringLiteral("cmdCadEstabelecimento"))),
      lblIncEstab(Rotulo(QStringLiteral("lblIncEstab"), QStringLiteral("Incluir estabelecimento"))),
      cmdListaClieForn(Nomeado(new QPushButton(QStringLiteral("&Lista de ")),
                               QStringLiteral("cmdListaClieForn"))),
      cmdManual(
          Nomeado(new QPushButton(QStringLiteral("Ajuda/Vídeo")), QStringLiteral("cmdManual"))),
      perfil_(PerfilPessoa(janela, ProgramaAtual()))
{
    // The order matters: montaJanela gives the boxes their parent, ligaEventos ties their signals,
    // and voltaAoVazio then clears them with the handlers live. The clearing loads nothing,
    // because ativada_ is still false.
    setObjectName(perfil_.nome);
    setWindowTitle(perfil_.titulo);
    setModal(true);
    // This is the starting kind only; a caller can overwrite the label before showing the window,
    // as the new-company wizard does with "ESTA".
    lblCadastro->setText(perfil_.tipoInicial);
    montaJanela();
    ligaEventos();
    voltaAoVazio();
    barra.excluir->setEnabled(false);
}

void CadastroPessoa::montaJanela()
{
    lblCadastro->hide();
    for (QLabel* imagem : {imgTitulo, imgTituloClie, imgTituloForn})
        imagem->hide();
    txtNome->setMaxLength(int(LarguraDaColuna(u"CGePessoa", u"DsPessoa")));
    txtCNPJ->setMaxLength(perfil_.maximoCNPJ);
    // The pattern accepts digits or nothing, so typed dots, slashes and hyphens are refused in the
    // profiles that ask for it.
    if (perfil_.filtraCNPJ)
        txtCNPJ->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtCNPJ));
    txtCEP->setMaxLength(10);
    txtOutraPessoa->setEnabled(false);
    cmdCadEstabelecimento->setToolTip(
        QStringLiteral("Adicionar estabelecimento nos Livros Fiscais"));

    auto* grade = new QGridLayout(fraCliente);
    // Places one field as a caption above its box, so each logical row takes two grid rows:
    // linha(3, 1, "Número") puts the caption in grid row 6 and the box in row 7. With a button,
    // the box and the button share the cell through a layout without margins.
    const auto linha = [grade](int l, int c, const QString& rotulo, QWidget* caixa,
                               QWidget* botao = nullptr) {
        grade->addWidget(new QLabel(rotulo), l * 2, c);
        if (!botao) {
            grade->addWidget(caixa, l * 2 + 1, c);
            return;
        }
        auto* par = new QHBoxLayout;
        par->setContentsMargins(0, 0, 0, 0);
        par->addWidget(caixa);
        par->addWidget(botao);
        grade->addLayout(par, l * 2 + 1, c);
    };
    linha(0, 0, QStringLiteral("Código"), txtCodigo, cmdBuscaCodigo);
    linha(0, 1, QStringLiteral("Nome"), txtNome);
    linha(1, 0, QStringLiteral("CNPJ/CPF"), txtCNPJ);
    linha(1, 1, QStringLiteral("Inscrição Estadual"), txtInscEstadual);
    linha(1, 2, QStringLiteral("Inscrição Municipal"), txtInscricaoMunicipal);
    linha(2, 0, QStringLiteral("UF"), txtUF, cmdBuscaUF);
    linha(2, 1, QStringLiteral("Cidade"), txtCidade, cmdBuscaCidade);
    linha(2, 2, QStringLiteral("CEP"), txtCEP);
    linha(3, 0, QStringLiteral("Endereço"), txtEndereco);
    linha(3, 1, QStringLiteral("Número"), txtNumero);
    linha(3, 2, QStringLiteral("Complemento"), txtComplemento);
    linha(4, 0, QStringLiteral("Bairro"), txtBairro);
    linha(4, 1, QStringLiteral("Cód. Muni. IBGE"), txtCodMuniIBGE, cmdCodMuniIBGE);
    // Placed by hand in grid rows 8 and 9, where logical row 4 falls, because this caption is a
    // member that is shown and hidden with its box; the helper makes captions it keeps no pointer
    // to.
    grade->addWidget(lblEstabelecimento, 8, 2);
    auto* estabelecimento = new QHBoxLayout;
    estabelecimento->addWidget(txtEstabelecimento);
    estabelecimento->addWidget(cmdBuscaEstabelecimento);
    grade->addLayout(estabelecimento, 9, 2);

    auto* copia = new QHBoxLayout;
    copia->addWidget(lblOutraPessoa);
    copia->addWidget(txtOutraPessoa);
    copia->addWidget(cmdBuscaOutraPessoa);
    copia->addWidget(lblOutraPessoa2);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(chkIncluiMais);
    rodape->addWidget(cmdCadEstabelecimento);
    rodape->addWidget(lblIncEstab);
    rodape->addStretch();
    rodape->addWidget(cmdListaClieForn);
    rodape->addWidget(cmdManual);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(barra.tlbMenu);
    coluna->addWidget(lblTitulo);
    for (QLabel* imagem : {imgTitulo, imgTituloClie, imgTituloForn, lblCadastro})
        coluna->addWidget(imagem);
    coluna->addWidget(fraCliente);
    coluna->addLayout(copia);
    coluna->addLayout(rodape);

    // Hidden until something calls for them: legendasDoTipo shows the establishment box for
    // customers and suppliers, estabelecimentoMudou the button and text for including one.
    for (QWidget* w : QList<QWidget*>{lblEstabelecimento, txtEstabelecimento,
                                      cmdBuscaEstabelecimento, cmdCadEstabelecimento, lblIncEstab})
        w->hide();
    cmdBuscaCodigo->setVisible(perfil_.comBuscaCodigo);
    for (QWidget* w :
         QList<QWidget*>{lblOutraPessoa, lblOutraPessoa2, txtOutraPessoa, cmdBuscaOutraPessoa})
        w->setVisible(perfil_.comOutraPessoa);
    txtCodMuniIBGE->setVisible(perfil_.comIBGE);
    cmdCodMuniIBGE->setVisible(perfil_.comIBGE);
    cmdListaClieForn->setVisible(perfil_.comListaEAjuda);
    cmdManual->setVisible(perfil_.comListaEAjuda);
    chkIncluiMais->hide();

    // Must follow the layouts: findChild sees the boxes only after addWidget has made them
    // descendants of this window. A name in the profile has to match the objectName of one of its
    // boxes.
    for (const QString& nome : perfil_.aparadas)
        AparaAoSairDoFoco(findChild<QLineEdit*>(nome));
    if (perfil_.maiusculas)
        Teclas(txtNome).filtro([](QLineEdit* caixa, int tecla) {
            // A small letter is replaced as it is typed: for "ç" the filter inserts "Ç" and
            // returns 0, so that the original key is not typed as well. Codes above 0xFFFF do not
            // fit one QChar and pass unchanged, as do capitals, digits and control keys.
            const QChar letra(tecla);
            if (tecla > 0xFFFF || !letra.isLower())
                return tecla;
            caixa->insert(QString(letra.toUpper()));
            return 0;
        });
    if (perfil_.filtraCNPJ)
        // An empty box lets the focus go on: the document is asked for at the save.
        Teclas(txtCNPJ).aoSair([this] {
            // The visibility test keeps the message from appearing when the box loses the focus
            // because the window is going away.
            if (isVisible() && !txtCNPJ->text().trimmed().isEmpty())
                confereCNPJ();
        });
}

// textChanged also fires for text set from code, and that is what chains the steps: buscaCodigo
// writes a code and carregaPorCodigo loads it. Setting the text a box already has emits nothing,
// so choosing the code on show does not load it again.
void CadastroPessoa::ligaEventos()
{
    connect(txtCodigo, &QLineEdit::textChanged, this, &CadastroPessoa::carregaPorCodigo);
    connect(txtUF, &QLineEdit::textChanged, this, &CadastroPessoa::ufMudou);
    connect(txtCidade, &QLineEdit::textChanged, this, &CadastroPessoa::cidadeMudou);
    connect(txtOutraPessoa, &QLineEdit::textChanged, this, &CadastroPessoa::copiaOutraPessoa);
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            &CadastroPessoa::estabelecimentoMudou);
    barra.liga(this, &CadastroPessoa::novoClicado, &CadastroPessoa::salvaClicado,
               &CadastroPessoa::excluiClicado, &CadastroPessoa::cancelaClicado);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, &CadastroPessoa::buscaCodigo);
    connect(cmdBuscaUF, &QPushButton::clicked, this, &CadastroPessoa::buscaUF);
    connect(cmdBuscaCidade, &QPushButton::clicked, this, &CadastroPessoa::buscaCidade);
    connect(cmdCodMuniIBGE, &QPushButton::clicked, this, &CadastroPessoa::buscaIBGE);
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this,
            &CadastroPessoa::buscaEstabelecimento);
    connect(cmdBuscaOutraPessoa, &QPushButton::clicked, this, &CadastroPessoa::buscaOutraPessoa);
    connect(cmdCadEstabelecimento, &QPushButton::clicked, this,
            &CadastroPessoa::abreCadastroEstabelecimento);
    connect(cmdListaClieForn, &QPushButton::clicked, this, &CadastroPessoa::listaClieForn);
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjudaCadastro(QStringLiteral("Clientes e fornecedores")); });
}

// Read from the label at each call rather than kept in a field, so a kind written by the caller
// after construction takes effect.
QString CadastroPessoa::tipo() const
{
    return lblCadastro->text();
}

// True for customers and suppliers; false for establishments and for an empty or unknown kind,
// which keeps buscaOutraPessoa and listaClieForn from running.
bool CadastroPessoa::tipoPessoa() const
{
    return tipo() == QLatin1String("CLIE") || tipo() == QLatin1String("FORN");
}

// Activation: the first showing and each return from a window the register opened.
void CadastroPessoa::aoAtivar()
{
    // Taken anew at each activation, since the loads, the code lookup and the saves all use this
    // company number.
    CodEmpresaCadastro = CodEmpresaAtual;
    legendasDoTipo();
    if (tipoPessoa() && perfil_.abertura == AberturaEstabelecimento::CriaDaEmpresa)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
    // ativada_ opens the gate in carregaPorCodigo, so it must be true before txtCodigo is written
    // below; the old value is kept to tell the first activation apart.
    const bool primeira = !ativada_;
    ativada_ = true;
    if (tipo() == QLatin1String("ESTA")) {
        // The window closes itself in this mode, so nothing after it may run.
        if (perfil_.abertura == AberturaEstabelecimento::CriaDaEmpresa) {
            criaEstabelecimentoDaEmpresa();
            return;
        }
        if (perfil_.abertura == AberturaEstabelecimento::CarregaAtual) {
            barra.novo->setEnabled(false);
            barra.excluir->setEnabled(false);
            // Writing the code is enough to load the establishment, through textChanged.
            txtCodigo->setText(QString::number(CodEstabelecimentoAtual));
        }
    }
    // A code the caller wrote before the kind was known is loaded now.
    if (primeira && !txtCodigo->text().isEmpty())
        carregaPorCodigo();
    // "Novo" is shown pressed without running novoClicado, so the boxes keep what the caller wrote
    // in them; ajustaCampos(1) then proposes a code and marks the record as new.
    if (perfil_.novoAoAtivar) {
        barra.mostraNovo(true);
        barra.salvar->setEnabled(true);
        habilitaBuscas(true);
        ajustaCampos(1);
    }
    // Another window asked for a person through the global flag. It is cleared before the lookup
    // opens, because coming back from the lookup activates this window again and would start a
    // second search. The other two flags make the chosen person be saved at once, without the
    // message of an update.
    if (perfil_.atendePedidoBusca && CadastroPessoaPendente) {
        CadastroPessoaPendente = false;
        CadastroPessoaAutoSalvar = true;
        CadastroPessoaSemAviso = true;
        buscaCodigo();
    }
}

void CadastroPessoa::legendasDoTipo()
{
    // The index serves both the profile's titles and the pictures, so the two lists must keep the
    // order customer, supplier, establishment. An unknown kind leaves the captions untouched.
    const QString t = tipo();
    const int indice = t == QLatin1String("CLIE")   ? 0
                       : t == QLatin1String("FORN") ? 1
                       : t == QLatin1String("ESTA") ? 2
                                                    : -1;
    if (indice < 0)
        return;
    lblTitulo->setText(perfil_.titulos.value(indice));
    QLabel* imagens[] = {imgTituloClie, imgTituloForn, imgTitulo};
    imagens[indice]->show();
    // An establishment has no counterpart to copy from or to save as, so those controls go and the
    // captions below are skipped.
    if (indice == 2) {
        for (QWidget* w : QList<QWidget*>{lblOutraPessoa, lblOutraPessoa2, cmdBuscaOutraPessoa,
                                          txtOutraPessoa, chkIncluiMais, cmdListaClieForn})
            w->hide();
        if (perfil_.buscaCodigoDesabilitadaEmESTA)
            cmdBuscaCodigo->setEnabled(false);
        return;
    }
    const QString palavra = indice == 0 ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
    // Gives "Copiar os dados de outro Cliente:" for a customer.
    CompletaLegenda(lblOutraPessoa, DesenhoOutraPessoa,
                    QStringLiteral(" ") + palavra + QStringLiteral(":"));
    CompletaLegenda(lblOutraPessoa2, DesenhoOutraPessoa2, QStringLiteral(" ") + palavra);
    // The opposite kind, which salvaPessoa passes on when the user ticks the box to save the
    // person under both kinds.
    outroTipo_ = indice == 0 ? QStringLiteral("FORN") : QStringLiteral("CLIE");
    chkIncluiMais->setText(indice == 0 ? QStringLiteral("Salvar também como Fornecedor")
                                       : QStringLiteral("Salvar também como Cliente"));
    cmdListaClieForn->setText(indice == 0 ? QStringLiteral("&Lista de Clientes")
                                          : QStringLiteral("&Lista de Fornecedores"));
    if (perfil_.comEstabelecimento)
        for (QWidget* w :
             QList<QWidget*>{lblEstabelecimento, txtEstabelecimento, cmdBuscaEstabelecimento})
            w->show();
}

// Establishment mode of frmCadPessoa: the company's own establishment, found or created by the
// rule of the company selection, becomes the current one, and the window closes.
void CadastroPessoa::criaEstabelecimentoDaEmpresa()
{
    try {
        const QString contagem =
            QStringLiteral("SELECT COUNT(*) FROM CGePessoa WHERE TipoRelCom = 'ESTA' AND "
                           "CodEmpresa = ?");
        // A caller that made the company current itself (the new-company wizard) gives the
        // count from before, so that the row making it current created is told as saved here.
        const QVariant contados = property("estabelecimentosAntes");
        // The count from before decides the message. The wizard gives 0: if making the company
        // current wrote one establishment, the later count is 1 and the row is told as saved. With
        // no property and one row already there, the counts are 1 and 1 and nothing is said.
        const qint64 antes = contados.isValid()
                                 ? contados.toLongLong()
                                 : ValorSQL(ConexaoBanco, contagem, {CodEmpresaAtual}).toLongLong();
        const QString cnpj =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT cnpj FROM empresas WHERE codigo_empresa = ?"),
                     {CodEmpresaAtual})
                .toString();
        const int codigo = SelecionaEstab(ConexaoBanco, CodEmpresaAtual, cnpj);
        // The caller learns the outcome from these globals, not from the dialog result, since the
        // window ends with reject() on success and on failure alike.
        NovoCadastroPessoa = 1;
        OrigemCadastroPessoa = codigo;
        if (ValorSQL(ConexaoBanco, contagem, {CodEmpresaAtual}).toLongLong() > antes)
            Mensagem(QStringLiteral("Registro salvo com sucesso."), BotoesMensagem::Ok,
                     IconeMensagem::Informacao, Aviso);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
    }
    reject();
}

// "Incluir estabelecimento": the establishment register, over this window.
void CadastroPessoa::abreCadastroEstabelecimento()
{
    MostraCadastroEstabelecimento();
}

// Loads the person whose code stands in txtCodigo, or empties the form when the code is gone. It
// runs on each change of that box, including those made by ajustaCampos and limpaCampos.
void CadastroPessoa::carregaPorCodigo()
{
    // Before the first activation the kind may still change, so a code written early waits for
    // aoAtivar.
    if (!ativada_)
        return;
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) {
        limpaCampos();
        ajustaCampos(2);
        return;
    }
    const std::optional<Pessoa> p =
        LeCadastro([&] { return LePessoa(ConexaoBanco, codigo, tipo(), CodEmpresaCadastro); });
    // Reached in normal work too: ajustaCampos(1) writes a proposed code into the box, and if no
    // person has it the read finds nothing. Leaving here keeps novo_ true and the boxes as they
    // are.
    if (!p)
        return;
    mostraPessoa(*p);
    // A person stored without an establishment takes the current one, in the profiles that offer
    // its inclusion.
    if (!p->estabelecimento.isEmpty())
        txtEstabelecimento->setText(p->estabelecimento);
    else if (perfil_.comCadEstabelecimento)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
    // From here on a save carries the code on show instead of an empty one.
    novo_ = false;
    // The count returned is kept for the save; if this statement fails, the person stays loaded
    // and uso_ keeps its earlier value.
    if (perfil_.contaUsoAoCarregar) {
        try {
            uso_ = RegistraUsoPessoa(ConexaoBanco, codigo, tipo(), CodEmpresaCadastro);
        } catch (const ErroBanco& e) {
            AvisaFalhaCadastro(e);
        }
    }
    ajustaCampos(3);
    // The flag goes down before the save, so one search request saves one person and the next one
    // loaded is left for the user.
    if (perfil_.atendePedidoBusca && CadastroPessoaAutoSalvar) {
        CadastroPessoaAutoSalvar = false;
        salvaClicado();
    }
}

// Fills the boxes from a record without touching txtCodigo or novo_, which lets both the loading
// and the copying use it.
void CadastroPessoa::mostraPessoa(const Pessoa& p)
{
    PoeTextoGuardado(txtNome, p.nome, LarguraDaColuna(u"CGePessoa", u"DsPessoa"));
    txtCNPJ->setText(p.cnpj);
    txtInscEstadual->setText(p.inscEstadual);
    txtInscricaoMunicipal->setText(p.inscMunicipal);
    // Set again after the text because setText runs ufMudou, which can clear the code or replace
    // it with the text shown. The state also comes before the city: a city stored as a number is
    // resolved by cidadeMudou with ufCodigo_.
    ufCodigo_ = p.uf;
    txtUF->setText(p.uf.isEmpty() ? QString() : BuscaEscolhaDominio(p.uf, QString()));
    ufCodigo_ = p.uf;
    cidadeCodigo_.clear();
    txtCidade->setText(p.cidade);
    txtEndereco->setText(p.endereco);
    txtCEP->setText(p.cep);
    txtBairro->setText(p.bairro);
    txtNumero->setText(p.numero);
    txtComplemento->setText(p.complemento);
    txtCodMuniIBGE->setText(p.codMuniIBGE);
    barra.habilitaRegistro(true);
    habilitaBuscas(true);
}

// Copies a person of another company into a new record of this one. Emptying the box clears the
// form.
void CadastroPessoa::copiaOutraPessoa()
{
    const QString codigo = txtOutraPessoa->text();
    if (codigo.isEmpty()) {
        limpaCampos();
        ajustaCampos(2);
        return;
    }
    const std::optional<Pessoa> p =
        LeCadastro([&] { return LePessoaDeOutraEmpresa(ConexaoBanco, codigo, CodEmpresaAtual); });
    if (!p)
        return;
    // Mode 1 comes first, to propose a code and set novo_. The final mode 3 changes only the
    // colours, so novo_ stays true and the copy is saved as a new person, not over the one it came
    // from.
    ajustaCampos(1);
    mostraPessoa(*p);
    ajustaCampos(3);
}

// Turns a state code into its display text and keeps the code in ufCodigo_, which the save and the
// city lookups use.
void CadastroPessoa::ufMudou()
{
    const QString texto = txtUF->text();
    if (texto.isEmpty()) {
        ufCodigo_.clear();
        return;
    }
    // A resolved text has a hyphen at index 3, as in "SP - São Paulo", and stops here. The bare
    // code "SP" goes on: it is kept, and the setText below calls this method again with the long
    // text, which ends the chain.
    if (texto.size() >= 4 && texto.at(3) == QLatin1Char('-'))
        return;
    ufCodigo_ = texto;
    txtUF->setText(BuscaEscolhaDominio(texto, QString()));
}

// A number in the box is a code chosen in buscaCidade; any other text is a name and is left alone,
// which is also how the second call, made by the last line, ends.
void CadastroPessoa::cidadeMudou()
{
    bool numero = false;
    const qint32 codigo = txtCidade->text().toInt(&numero);
    if (!numero)
        return;
    // The state goes first: its handler updates ufCodigo_, which the name lookup takes.
    txtUF->setText(BuscaUFMunicipio(codigo));
    cidadeCodigo_ = QString::number(codigo);
    txtCidade->setText(BuscaNomeMunicipio(codigo, ufCodigo_));
}

void CadastroPessoa::estabelecimentoMudou()
{
    if (!perfil_.comCadEstabelecimento)
        return;
    const QString estabelecimento = txtEstabelecimento->text();
    // Both an empty box and "0" mean no establishment, and either one brings up the button to
    // include it.
    const bool falta = estabelecimento.isEmpty() || estabelecimento == QLatin1String("0");
    cmdCadEstabelecimento->setVisible(falta);
    lblIncEstab->setVisible(falta);
}

// Runs on both turns of the "Novo" button: pressed starts an empty record with a proposed code,
// released returns to the empty form with the code lookup enabled.
void CadastroPessoa::novoClicado(bool pressionado)
{
    barra.salvar->setEnabled(pressionado);
    barra.cancelar->setEnabled(pressionado);
    cmdBuscaCodigo->setEnabled(!pressionado);
    habilitaBuscas(pressionado);
    chkIncluiMais->setChecked(false);
    chkIncluiMais->setVisible(pressionado && perfil_.comIncluiMais);
    // Must come before ajustaCampos(1): clearing a filled code box runs carregaPorCodigo, which
    // ends in ajustaCampos(2) and would wipe the new code and novo_.
    limpaCampos();
    if (!pressionado) {
        ajustaCampos(2);
        return;
    }
    ajustaCampos(1);
    if (perfil_.comCadEstabelecimento)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
    // The default state goes through ufMudou like a chosen one, so ufCodigo_ is set along with the
    // text.
    if (perfil_.propoeUF)
        txtUF->setText(UFPadrao);
    // The new person is typed from its name on, whether "Novo" was pressed by a key or a click.
    txtNome->setFocus(Qt::OtherFocusReason);
}

void CadastroPessoa::habilitaBuscas(bool registro)
{
    for (QPushButton* b : {cmdBuscaUF, cmdBuscaCidade, cmdCodMuniIBGE, cmdBuscaEstabelecimento,
                           cmdCadEstabelecimento})
        b->setEnabled(registro);
    // The code lookup is turned off while a record is open, but false does not turn it on again:
    // novoClicado and voltaAoVazio do that themselves.
    if (registro)
        cmdBuscaCodigo->setEnabled(false);
}

// Clearing a box that held text runs its handler, so carregaPorCodigo and copiaOutraPessoa may
// call this method again from inside. The nesting ends because a box already empty emits no
// textChanged.
void CadastroPessoa::limpaCampos()
{
    for (QLineEdit* caixa : {txtCodigo, txtNome, txtCNPJ, txtInscEstadual, txtUF, txtCidade,
                             txtEndereco, txtCEP, txtInscricaoMunicipal})
        caixa->clear();
    ufCodigo_.clear();
    cidadeCodigo_ = QStringLiteral("0");
    if (perfil_.limpaOutraPessoa)
        txtOutraPessoa->clear();
}

// Sets the state of the form: 1 is a new record with a proposed code, 2 is empty, 3 is a record on
// show. Mode 3 leaves novo_ and the code alone, so a loaded person and a copied one can both end
// with it.
void CadastroPessoa::ajustaCampos(int modo)
{
    QList<QLineEdit*> destacadas;
    for (const QString& nome : perfil_.destacadas)
        destacadas << findChild<QLineEdit*>(nome);
    if (modo == 1) {
        // Set before the code is written, because that write runs carregaPorCodigo, which leaves
        // novo_ alone when no person has the code.
        novo_ = true;
        uso_ = 0;
        txtCodigo->setText(
            ProximoCodigoCadastro(QStringLiteral("CdPessoa"), QStringLiteral("CGePessoa")));
    } else if (modo == 2) {
        novo_ = false;
        txtCodigo->clear();
    }
    // Modes 1 and 3 paint the profile's boxes yellow; mode 2 takes the colour away.
    if (modo >= 1 && modo <= 3)
        DestacaCaixas(destacadas, modo != 2);
}

// Tells whether a save may go on; which boxes count depends on the profile and, for the
// establishment, on the kind.
bool CadastroPessoa::camposChavePreenchidos() const
{
    for (const QString& nome : perfil_.obrigatorias)
        if (findChild<QLineEdit*>(nome)->text().isEmpty())
            return false;
    if (perfil_.ibgeDiferenteDeZero && txtCodMuniIBGE->text() == QLatin1String("0"))
        return false;
    // Fails only when the kind is on the profile's list and the box is empty; for other kinds an
    // empty establishment passes.
    return !(perfil_.estabelecimentoObrigatorioPara.contains(tipo()) &&
             txtEstabelecimento->text().isEmpty());
}

void CadastroPessoa::salvaClicado()
{
    if (!camposChavePreenchidos()) {
        AvisaCamposChave();
        return;
    }
    // An empty document passes here; it is stopped above only if the profile lists it as required.
    // A refused one has already been reported by confereCNPJ.
    if (!txtCNPJ->text().isEmpty() && !confereCNPJ())
        return;
    salvaPessoa();
}

// Gathers the form, stores it and leaves the result for the caller. It expects the checks of
// salvaClicado to have passed.
void CadastroPessoa::salvaPessoa()
{
    const bool estabelecimento = tipo() == QLatin1String("ESTA");
    GravacaoPessoa g;
    // A new record goes without a code, as the number on show is a proposal and the save allocates
    // its own.
    g.pessoa.codigo = novo_ ? QString() : txtCodigo->text();
    g.pessoa.nome = txtNome->text();
    g.pessoa.cnpj = txtCNPJ->text();
    g.pessoa.inscEstadual = txtInscEstadual->text();
    g.pessoa.inscMunicipal = txtInscricaoMunicipal->text();
    // The code is stored, not the display text: "SP", where the box shows "SP - São Paulo".
    g.pessoa.uf = ufCodigo_;
    g.pessoa.cidade = txtCidade->text();
    g.pessoa.endereco = txtEndereco->text();
    g.pessoa.numero = txtNumero->text();
    g.pessoa.complemento = txtComplemento->text();
    g.pessoa.bairro = txtBairro->text();
    g.pessoa.cep = txtCEP->text();
    g.pessoa.codMuniIBGE = txtCodMuniIBGE->text();
    g.tipo = tipo();
    g.empresa = CodEmpresaCadastro;
    // An establishment gets 0 here when the profile says so; otherwise the current establishment
    // is recorded, not the one in txtEstabelecimento.
    if (perfil_.gravaEstabelecimento)
        g.estabelecimento =
            estabelecimento && perfil_.estabelecimentoZeroParaESTA ? 0 : CodEstabelecimentoAtual;
    if (perfil_.uso == UsoGravado::Contador)
        g.nUso = uso_;
    else if (perfil_.uso == UsoGravado::Fixo)
        g.nUso = perfil_.usoFixo;
    g.gravaIBGE = perfil_.gravaIBGE;
    // A hidden box does not count even if ticked, so the second kind is written only when the user
    // could see the choice.
    if (chkIncluiMais->isChecked() && chkIncluiMais->isVisible())
        g.outroTipo = outroTipo_;

    PessoaGravada gravada;
    try {
        gravada = GravaPessoa(ConexaoBanco, g);
    } catch (const ErroBanco& e) {
        // Leaving here keeps the typed data on the form for another try.
        AvisaFalhaCadastro(e);
        return;
    }
    // The calling window reads these to pick up the person just saved; for a customer or supplier
    // it gets the establishment as well.
    NovoCadastroPessoa = 1;
    OrigemCadastroPessoa = gravada.codigo;
    if (!estabelecimento)
        OrigemCadastroPessoa2 = perfil_.comEstabelecimento ? txtEstabelecimento->text().toLongLong()
                                                           : CodEstabelecimentoAtual;
    // Read before the flag is cleared. It silences the message of an update alone: a person newly
    // created is still announced.
    const bool semAviso = perfil_.atendePedidoBusca && CadastroPessoaSemAviso;
    if (perfil_.atendePedidoBusca)
        CadastroPessoaSemAviso = false;
    if (!gravada.atualizada)
        Mensagem(QStringLiteral("Registro salvo com sucesso."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso);
    else if (!semAviso)
        Mensagem(QStringLiteral("Registro atualizado com sucesso."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso);
    // Some profiles close after a save and give an accepted result; the others stay open and ready
    // for the next record.
    if (perfil_.salvarFecha) {
        accept();
        return;
    }
    voltaAoVazio();
}

// Empty and idle: nothing shown, only "Novo" and the code lookup at hand.
void CadastroPessoa::voltaAoVazio()
{
    // Released without its signal, so novoClicado does not run in the middle of this reset.
    barra.mostraNovo(false);
    barra.habilitaRegistro(false);
    habilitaBuscas(false);
    // Needed because habilitaBuscas(false) does not turn the lookup on; it stays off for
    // establishments where the profile blocks it.
    cmdBuscaCodigo->setEnabled(
        !(tipo() == QLatin1String("ESTA") && perfil_.buscaCodigoDesabilitadaEmESTA));
    chkIncluiMais->setChecked(false);
    chkIncluiMais->hide();
    limpaCampos();
    ajustaCampos(2);
}

void CadastroPessoa::excluiClicado()
{
    if (perfil_.excluir == AcaoExcluir::Nada)
        return;
    // Code and kind are copied before the question, and both lambdas use these copies.
    const QString codigo = txtCodigo->text();
    const QString kind = tipo();
    // The form is emptied only after a removal that went through; a refusal or a failure leaves
    // the record on show.
    if (RemoveCadastro([&] { DesativaPessoa(ConexaoBanco, codigo, kind, CodEmpresaAtual); },
                       [&] { return ExcluiPessoa(ConexaoBanco, codigo, kind, CodEmpresaAtual); }))
        voltaAoVazio();
}

void CadastroPessoa::cancelaClicado()
{
    // An establishment window closes on "Cancelar" whatever the profile says; the others close or
    // return to empty as it tells.
    if (perfil_.cancelarFecha || tipo() == QLatin1String("ESTA")) {
        barra.mostraNovo(false);
        limpaCampos();
        reject();
        return;
    }
    voltaAoVazio();
}

// True when the document may stand. On false the user has been told and the focus is back in the
// box. An empty document is not handled here: both callers skip the check for it.
bool CadastroPessoa::confereCNPJ()
{
    // The company's "Consumidor" stands under eleven zeros.
    const QString documento = txtCNPJ->text();
    // The eleven zeros are compared first, so they pass without being put to the CPF and CNPJ
    // check.
    if (documento == QLatin1String("00000000000") ||
        DocumentoValido(documento, Documento::CPFOuCNPJ))
        return true;
    Mensagem(QStringLiteral("Digite corretamente o CPF ou CNPJ"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, Aviso);
    txtCNPJ->setFocus();
    return false;
}

void CadastroPessoa::buscaCodigo()
{
    // The two lists run in parallel, so the index of the kind picks the title; an unknown kind
    // opens no lookup.
    const QStringList tipos{QStringLiteral("CLIE"), QStringLiteral("FORN"), QStringLiteral("ESTA")};
    const QStringList titulos{QStringLiteral("Clientes"), QStringLiteral("Fornecedores"),
                              QStringLiteral("Estabelecimentos")};
    const qsizetype indice = tipos.indexOf(tipo());
    if (indice < 0)
        return;
    // Persons with Situacao false are left out of the search.
    const QString codigo =
        BuscaCadastro(QStringLiteral("CdPessoa, DsPessoa, CdCNPJ"),
                      QStringLiteral("TipoRelCom = ? AND CodEmpresa = ? AND Situacao = TRUE"),
                      {tipo(), CodEmpresaCadastro}, perfil_.ordemBuscaCodigo,
                      QStringLiteral("CGePessoa"), titulos.at(indice), 13);
    if (codigo.isEmpty()) {
        // A search request given up: the next person loaded is not saved unasked.
        CadastroPessoaAutoSalvar = false;
        CadastroPessoaSemAviso = false;
    }
    // This write does the loading: when setText returns, the person has been read and, for a
    // search request, the save has been tried. An empty code clears a record that was on show.
    txtCodigo->setText(codigo);
    txtCodigo->setFocus();
    if (codigo.isEmpty() && perfil_.buscaDesistidaFecha)
        reject();
}

void CadastroPessoa::buscaUF()
{
    // The code goes into the box and ufMudou replaces it with the full text. Giving up the lookup
    // writes an empty text, which clears the state.
    txtUF->setText(BuscaCadastro(QStringLiteral("CdEscolha, DsEscolha"),
                                 QStringLiteral("CdDominio = 'UF'"), {},
                                 QStringLiteral("DsEscolha COLLATE portugues"),
                                 QStringLiteral("CGeDominio"), QStringLiteral("UF"), 3));
    txtUF->setFocus();
}

void CadastroPessoa::buscaCidade()
{
    if (txtUF->text().isEmpty()) {
        Mensagem(QStringLiteral("Selecione um Estado"), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso);
    } else {
        // The lookup is limited to the state by ufCodigo_ and returns the city's number, which
        // cidadeMudou turns into its name. Giving it up empties the city.
        txtCidade->setText(
            BuscaCadastro(QStringLiteral("Codigo, Cidade"), QStringLiteral("estado = ?"),
                          {ufCodigo_}, QStringLiteral("Cidade COLLATE portugues"),
                          QStringLiteral("municipios"), QStringLiteral("Cidades"), 4));
    }
    txtCidade->setFocus();
}

void CadastroPessoa::buscaIBGE()
{
    if (txtUF->text().isEmpty()) {
        Mensagem(QStringLiteral("Selecione um Estado e uma Cidade."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso);
        return;
    }
    if (txtCidade->text().isEmpty())
        return;
    // The search uses the state code and the city name on the form, and yields the row's key in
    // municipiosibge. The IBGE code itself is another column, read below with that key.
    const CondicaoBusca condicao = CondicaoCidadesIBGE(ufCodigo_, txtCidade->text());
    const QString codigo =
        BuscaCadastro(QStringLiteral("codigo, cidade"), condicao.filtro, condicao.valores,
                      QStringLiteral("Cidade COLLATE portugues"), QStringLiteral("municipiosibge"),
                      QStringLiteral("Cidades"), 4);
    // Giving up keeps the IBGE code already on the form, unlike the state and city lookups, which
    // empty their boxes.
    if (codigo.isEmpty())
        return;
    try {
        txtCodMuniIBGE->setText(
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT codibge FROM municipiosibge WHERE codigo = ?"),
                     {codigo.toLongLong()})
                .toString());
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
    }
}

void CadastroPessoa::buscaEstabelecimento()
{
    // An empty result also reaches estabelecimentoMudou, which then offers to include an
    // establishment if the profile has that option.
    txtEstabelecimento->setText(
        BuscaCadastro(QStringLiteral("CdPessoa, DsPessoa"),
                      QStringLiteral("TipoRelCom = 'ESTA' AND CodEmpresa = ?"), {CodEmpresaAtual},
                      QStringLiteral("DsPessoa COLLATE portugues"), QStringLiteral("CGePessoa"),
                      QStringLiteral("Estabelecimentos"), 2));
}

void CadastroPessoa::buscaOutraPessoa()
{
    if (!tipoPessoa())
        return;
    // The filter takes the same kind from the other companies. The code written here starts
    // copiaOutraPessoa, so giving up after an earlier copy clears the form.
    txtOutraPessoa->setText(BuscaCadastro(
        QStringLiteral("CdPessoa, DsPessoa, CdCNPJ"),
        QStringLiteral("TipoRelCom = ? AND CodEmpresa <> ? AND Situacao = TRUE"),
        {tipo(), CodEmpresaAtual}, QStringLiteral("NUso, DsPessoa"), QStringLiteral("CGePessoa"),
        tipo() == QLatin1String("CLIE") ? QStringLiteral("Clientes")
                                        : QStringLiteral("Fornecedores"),
        13));
}

void CadastroPessoa::listaClieForn()
{
    if (!tipoPessoa())
        return;
    QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmRelClieForn"));
    if (!janela)
        return;
    // The list learns which kind to show from this label, so it is written before the window
    // appears.
    if (auto* rotulo = janela->findChild<QLabel*>(QStringLiteral("lblRelatorio")))
        rotulo->setText(tipo());
    MostraJanela(janela, true);
}
