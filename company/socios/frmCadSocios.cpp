/*
 * Moves one partner of the current company between the dialog's boxes and the database. The code
 * box drives the form: the lookup or "Novo" sets its text, textChanged runs carregaPorCodigo, and
 * that either empties the form, leaves a proposed code alone, or loads the partner and shows it.
 * Saving goes the other way, from the boxes through the checks into a DadosSocio and on to
 * GravaSocio. The flag novo_ decides between insert and update, so it must be set before the code
 * changes. Saving, deleting and cancelling end in voltaAoVazio.
 */
#include "frmCadSocios.h"

#include "BuscaSocio.h"
#include "Socios.h"
#include "company/cadastros/BuscaCadastro.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ListaSocios.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The CPF takes digits and Backspace only.
int SoDigitosCPF(QLineEdit*, int tecla)
{
    // The comparisons and || bind tighter than ?:, so the whole test chooses between the key and
    // 0; a letter, for instance, comes back as 0.
    const bool digito = tecla >= CodigoTecla::Digito0 && tecla <= CodigoTecla::Digito9;
    return digito || tecla == CodigoTecla::Backspace ? tecla : 0;
}

// Selects the first item whose first two characters equal the prefix, case included. An empty
// prefix or one without a match leaves nothing selected (-1), so an earlier partner's choice never
// stays behind.
void SelecionaPorPrefixo(QComboBox* lista, const QString& prefixo)
{
    int indice = -1;
    for (int i = 0; i < lista->count() && !prefixo.isEmpty(); ++i)
        if (lista->itemText(i).left(2) == prefixo) {
            indice = i;
            break;
        }
    lista->setCurrentIndex(indice);
}

// An invalid date becomes an empty box, which is how a partner who has not left shows no exit
// date; 5 March 2020 becomes "05/03/2020".
QString TextoData(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Turns the stored share into the amount text of the percentage box; salvaClicado makes the
// opposite conversion, so the two must change together.
QString TextoPercentual(double percentual)
{
    QString centavos = QString::number(Centavos(percentual));
    return FormataValor(centavos);
}

} // namespace

frmCadSocios::frmCadSocios(QWidget* parent)
    : FormularioDialogo(parent),
      lblTitulo(Titulo(QStringLiteral("lblTitulo"),
                       QStringLiteral("Cadastramento dos sócios ou titulares da empresa"))),
      barra(this), fraDadosPessoais(new QGroupBox(QStringLiteral("Dados Pessoais"))),
      txtCodigo(Caixa(QStringLiteral("txtCodigo"))),
      cmdBuscaCodigo(Botao(QStringLiteral("cmdBuscaCodigo"), QStringLiteral("..."))),
      txtSocios_NomeCompleto(Caixa(QStringLiteral("txtSocios_NomeCompleto"), 80)),
      txtSocios_CPFSocio(CaixaMascara(QStringLiteral("txtSocios_CPFSocio"), 14, SoDigitosCPF)),
      txtSocios_DataNascimento(
          CaixaMascara(QStringLiteral("txtSocios_DataNascimento"), 10, MascaraDataKeyPress)),
      txtSocios_LocalNascimento(Caixa(QStringLiteral("txtSocios_LocalNascimento"), 50)),
      txtSocios_Logradouro(Caixa(QStringLiteral("txtSocios_Logradouro"), 50)),
      txtSocios_Numero(CaixaTexto(QStringLiteral("txtSocios_Numero"), 10)),
      txtSocios_Complemento(Caixa(QStringLiteral("txtSocios_Complemento"), 20)),
      txtSocios_Cep(Caixa(QStringLiteral("txtSocios_Cep"), 9)),
      txtSocios_Cidade(Caixa(QStringLiteral("txtSocios_Cidade"), 50)),
      cboSocios_Estado(Lista(QStringLiteral("cboSocios_Estado"))),
      cboSocios_FuncaoSociedade(Lista(QStringLiteral("cboSocios_FuncaoSociedade"), {}, true)),
      txtParticipacaoPercentual(Caixa(QStringLiteral("txtParticipacaoPercentual"), 14)),
      cboIndicadorQualificacaoSocio(
          Lista(QStringLiteral("cboIndicadorQualificacaoSocio"), IndicadoresQualificacaoSocio())),
      cboQualificacaoSocio(Lista(QStringLiteral("cboQualificacaoSocio"))),
      txtDtaInclusao(CaixaMascara(QStringLiteral("txtDtaInclusao"), 10, MascaraDataKeyPress)),
      txtDtaSaida(CaixaMascara(QStringLiteral("txtDtaSaida"), 10, MascaraDataKeyPress))
{
    setObjectName(QStringLiteral("frmCadSocios"));
    setWindowTitle(QStringLiteral("Cadastro de Sócios"));
    setModal(true);
    fraDadosPessoais->setObjectName(QStringLiteral("fraDadosPessoais"));
    // The code is never typed: it comes from the lookup or from "Novo". A read-only box still
    // emits textChanged when code sets its text, and the loading depends on that.
    txtCodigo->setReadOnly(true);
    // The percentage is typed as it is written ("100", "33,33"), not digit by digit into the
    // cents; leaving the box writes it as an amount.
    new ConferenciaValor(txtParticipacaoPercentual);
    // Text that does not read as an amount counts as 0 here, so the condition fails for it just as
    // it does for zero.
    Teclas(txtParticipacaoPercentual).enterAvanca([this] {
        return LeValorDigitado(txtParticipacaoPercentual->text()).value_or(0) > 0;
    });

    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(new QLabel(QStringLiteral("Código")));
    linhaCodigo->addWidget(txtCodigo);
    linhaCodigo->addWidget(cmdBuscaCodigo);
    linhaCodigo->addStretch();
    GradeCampos grade(fraDadosPessoais);
    grade.campo(QStringLiteral("Nome completo do sócio"), txtSocios_NomeCompleto);
    grade.campo(QStringLiteral("CPF"), txtSocios_CPFSocio);
    grade.campo(QStringLiteral("Data nascimento"), txtSocios_DataNascimento);
    grade.campo(QStringLiteral("Naturalidade"), txtSocios_LocalNascimento);
    grade.campo(QStringLiteral("Logradouro"), txtSocios_Logradouro);
    grade.campo(QStringLiteral("Número"), txtSocios_Numero);
    grade.campo(QStringLiteral("Complemento"), txtSocios_Complemento);
    grade.campo(QStringLiteral("CEP"), txtSocios_Cep);
    grade.campo(QStringLiteral("Cidade"), txtSocios_Cidade);
    grade.campo(QStringLiteral("Estado"), cboSocios_Estado);
    grade.campo(QStringLiteral("Função na sociedade"), cboSocios_FuncaoSociedade);
    grade.campo(QStringLiteral("Participação em percentual"), txtParticipacaoPercentual);
    grade.campo(QStringLiteral("Indicador de Qualificação do Sócio"),
                cboIndicadorQualificacaoSocio);
    grade.campo(QStringLiteral("Qualificação do Sócio"), cboQualificacaoSocio);
    grade.campo(QStringLiteral("Data de Inclusão na Sociedade"), txtDtaInclusao);
    grade.campo(QStringLiteral("Data de Saída da Sociedade"), txtDtaSaida);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(barra.tlbMenu);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(
        new QLabel(QStringLiteral("Dados de identificação e localização dos sócios da empresa")));
    coluna->addLayout(linhaCodigo);
    coluna->addWidget(fraDadosPessoais);

    // Setting the code is what loads a partner. The signal fires only when the text really
    // changes, so clearing an empty box does not reach carregaPorCodigo.
    connect(txtCodigo, &QLineEdit::textChanged, this, &frmCadSocios::carregaPorCodigo);
    // activated fires for the user's choice only, not for setCurrentIndex. Code that changes the
    // indicator must therefore call indicadorEscolhido itself, as aoAtivar, limpaCamposSocio and
    // mostraSocio do.
    connect(cboIndicadorQualificacaoSocio, &QComboBox::activated, this,
            &frmCadSocios::indicadorEscolhido);
    connect(barra.novo, &QAction::toggled, this, &frmCadSocios::novoClicado);
    connect(barra.salvar, &QAction::triggered, this, &frmCadSocios::salvaClicado);
    connect(barra.excluir, &QAction::triggered, this, &frmCadSocios::excluiClicado);
    barra.ligaCancelar(this, [this] { voltaAoVazio(); });
    // The lookup only places the code; loading follows from textChanged. An empty answer over an
    // empty box changes nothing and so triggers nothing.
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] {
        txtCodigo->setText(BuscaSocio());
        txtCodigo->setFocus();
    });
    // Comes last because it touches the toolbar, the lookup button and the boxes, which must exist
    // by then.
    voltaAoVazio();
}

// The constructor gives the state and role lists no items; they are filled here. Without state
// items SelecionaPorPrefixo finds no match and validaCamposSocio refuses the save.
void frmCadSocios::aoAtivar()
{
    PreencheListasSocio(cboSocios_Estado, cboSocios_FuncaoSociedade);
    // A partner being typed or loaded keeps its indicator.
    if (!novo_ && txtCodigo->text().isEmpty()) {
        cboIndicadorQualificacaoSocio->setCurrentIndex(0);
        indicadorEscolhido();
    }
}

// The qualifications of the chosen indicator, in place of those of the previous one. A fund has
// no codes of its own: the list keeps those it holds, so that the fund can be saved with one.
void frmCadSocios::indicadorEscolhido()
{
    // Matched by the first two letters of the text shown, so the wording after them does not
    // matter here; with no indicator selected the text is empty.
    const QStringList qualificacoes =
        QualificacoesSocio(cboIndicadorQualificacaoSocio->currentText());
    if (qualificacoes.isEmpty())
        return;
    cboQualificacaoSocio->clear();
    cboQualificacaoSocio->addItems(qualificacoes);
    // Adding items to an empty list selects the first one. Undoing that makes the user choose,
    // since validaCamposSocio refuses an index of -1.
    cboQualificacaoSocio->setCurrentIndex(-1);
}

// Empties the partner's boxes but not txtCodigo. The code belongs to defineEstadoCampos, and
// carregaPorCodigo calls this method in answer to a change of that very box.
void frmCadSocios::limpaCamposSocio()
{
    for (QLineEdit* caixa :
         {txtSocios_NomeCompleto, txtSocios_CPFSocio, txtSocios_DataNascimento,
          txtSocios_LocalNascimento, txtSocios_Logradouro, txtSocios_Numero, txtSocios_Complemento,
          txtSocios_Cep, txtSocios_Cidade, txtParticipacaoPercentual, txtDtaInclusao, txtDtaSaida})
        caixa->clear();
    cboSocios_Estado->setCurrentIndex(-1);
    cboSocios_FuncaoSociedade->setCurrentIndex(-1);
    // This list is editable, so it can hold typed text with no item selected; the text is cleared
    // as well as the index.
    cboSocios_FuncaoSociedade->setEditText(QString());
    cboIndicadorQualificacaoSocio->setCurrentIndex(0);
    // Must follow the change of index, because it reads the indicator's current text to rebuild
    // the qualifications.
    indicadorEscolhido();
}

// Tests presence only; the CPF and the dates are checked in salvaClicado. Birthplace, complement,
// CEP and exit date may stay empty. The role is tested by its text because it may be typed without
// matching an item, the other lists by their index. The boxes tested here are the ones
// defineEstadoCampos highlights, so a field made mandatory belongs in both.
bool frmCadSocios::validaCamposSocio() const
{
    for (const QLineEdit* caixa :
         {txtCodigo, txtSocios_NomeCompleto, txtSocios_CPFSocio, txtSocios_DataNascimento,
          txtSocios_Logradouro, txtSocios_Numero, txtSocios_Cidade})
        if (caixa->text().isEmpty())
            return false;
    return cboSocios_Estado->currentIndex() >= 0 &&
           !cboSocios_FuncaoSociedade->currentText().isEmpty() &&
           cboIndicadorQualificacaoSocio->currentIndex() >= 0 &&
           cboQualificacaoSocio->currentIndex() >= 0 &&
           !txtParticipacaoPercentual->text().isEmpty() && !txtDtaInclusao->text().isEmpty();
}

// Sets the code box and the highlighting for a state. State 1 writes the proposed next code, which
// fires textChanged, so novo_ must already be true or carregaPorCodigo would look that code up.
// State 2 clears the box; if it held a code, carregaPorCodigo runs and calls this method again,
// but the second clear changes nothing and the recursion ends there. State 3 leaves the code as it
// is.
void frmCadSocios::defineEstadoCampos(int estado)
{
    if (estado == 1)
        txtCodigo->setText(
            ProximoCodigoCadastro(QStringLiteral("codigo_socio"), QStringLiteral("socios")));
    else if (estado == 2)
        txtCodigo->clear();
    const bool destacados = estado != 2;
    DestacaCaixas({txtCodigo, txtSocios_NomeCompleto, txtSocios_CPFSocio, txtSocios_DataNascimento,
                   txtSocios_Logradouro, txtSocios_Numero, txtSocios_Cidade,
                   txtParticipacaoPercentual, txtDtaInclusao},
                  destacados);
    DestacaListas({cboSocios_Estado, cboSocios_FuncaoSociedade, cboIndicadorQualificacaoSocio,
                   cboQualificacaoSocio},
                  destacados);
}

void frmCadSocios::carregaPorCodigo()
{
    const QString codigo = txtCodigo->text();
    // Comes before the test of novo_, so that an emptied code resets the form in either mode.
    if (codigo.isEmpty()) {
        limpaCamposSocio();
        defineEstadoCampos(2);
        return;
    }
    // The code "Novo" shows is a proposal: no partner stands behind it.
    if (novo_)
        return;
    std::optional<DadosSocio> socio;
    try {
        // The lookup takes the company as well as the code, so a code belonging to another company
        // finds nothing.
        socio = LeSocio(ConexaoBanco, codigo.toLongLong(), CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    if (!socio)
        return;
    mostraSocio(*socio);
    barra.excluir->setEnabled(true);
    barra.salvar->setEnabled(true);
    barra.cancelar->setEnabled(true);
    // With a partner loaded the lookup is closed, so another one cannot replace the edits under
    // way; saving, deleting or cancelling opens it again through voltaAoVazio.
    cmdBuscaCodigo->setEnabled(false);
    defineEstadoCampos(3);
}

// Fills the boxes from a partner read from the database. The code box is left untouched, since its
// change is what led here.
void frmCadSocios::mostraSocio(const DadosSocio& s)
{
    txtSocios_NomeCompleto->setText(s.nome);
    txtSocios_CPFSocio->setText(s.cpf);
    txtSocios_LocalNascimento->setText(s.localNascimento);
    txtSocios_Logradouro->setText(s.logradouro);
    txtSocios_Numero->setText(s.numero);
    txtSocios_Complemento->setText(s.complemento);
    txtSocios_Cep->setText(s.cep);
    txtSocios_Cidade->setText(s.cidade);
    txtSocios_DataNascimento->setText(TextoData(s.dataNascimento));
    txtDtaInclusao->setText(TextoData(s.dtInclusao));
    txtDtaSaida->setText(TextoData(s.dtSaida));
    txtParticipacaoPercentual->setText(TextoPercentual(s.participacao));
    // Written as text rather than selected, so a stored role that is not among the items is still
    // shown.
    cboSocios_FuncaoSociedade->setEditText(s.funcao);
    SelecionaPorPrefixo(cboSocios_Estado, s.uf);
    // An indicator that is not in the list gives -1 from findText and leaves nothing selected,
    // which validaCamposSocio then refuses.
    cboIndicadorQualificacaoSocio->setCurrentIndex(
        cboIndicadorQualificacaoSocio->findText(s.indQualificacao));
    // Has to stand between the two selections: it rebuilds the qualifications for the indicator
    // and clears the choice. For a partner stored as PJ, the PJ codes must be in the list before
    // findText can find the stored one, and a choice made earlier would be lost.
    indicadorEscolhido();
    cboQualificacaoSocio->setCurrentIndex(cboQualificacaoSocio->findText(s.qualificacao));
}

// Runs when "Novo" is pressed and when it is released. Pressed, it opens an empty form with a
// proposed code (state 1); released, it goes back to the empty form (state 2).
void frmCadSocios::novoClicado(bool pressionado)
{
    barra.salvar->setEnabled(pressionado);
    barra.cancelar->setEnabled(pressionado);
    cmdBuscaCodigo->setEnabled(!pressionado);
    // Set before defineEstadoCampos, whose change of the code runs carregaPorCodigo at once; that
    // method reads this flag to leave the proposed code alone.
    novo_ = pressionado;
    limpaCamposSocio();
    defineEstadoCampos(pressionado ? 1 : 2);
}

// Checks first, then writes: mandatory fields, CPF, dates. Any refusal or database error returns
// early with the typed data still in the boxes, so the user can correct it and save again.
void frmCadSocios::salvaClicado()
{
    if (!validaCamposSocio()) {
        AvisaCamposChave();
        return;
    }
    if (!ConfereDocumento(txtSocios_CPFSocio, Documento::CPF,
                          QStringLiteral("Informe corretamente o CPF do sócio.")))
        return;
    DadosSocio s;
    // Dates that are no dates are refused before anything is written.
    const std::pair<QLineEdit*, QDate*> datas[] = {{txtSocios_DataNascimento, &s.dataNascimento},
                                                   {txtDtaInclusao, &s.dtInclusao},
                                                   {txtDtaSaida, &s.dtSaida}};
    // Each pass writes straight into s through the pointer, then tests the result. An empty box is
    // accepted; only the exit date can be empty here, since validaCamposSocio has already refused
    // the other two.
    for (const auto& [caixa, data] : datas) {
        *data = LeDataDigitada(caixa->text());
        if (!caixa->text().isEmpty() && !data->isValid()) {
            Mensagem(QStringLiteral("Data inválida."), BotoesMensagem::Ok,
                     IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
            caixa->setFocus();
            return;
        }
    }
    s.nome = txtSocios_NomeCompleto->text();
    s.cpf = txtSocios_CPFSocio->text();
    s.localNascimento = txtSocios_LocalNascimento->text();
    s.logradouro = txtSocios_Logradouro->text();
    s.numero = txtSocios_Numero->text();
    s.complemento = txtSocios_Complemento->text();
    s.cep = txtSocios_Cep->text();
    s.cidade = txtSocios_Cidade->text();
    // Only the first two characters of the state item are stored, and SelecionaPorPrefixo finds
    // the item again by them.
    s.uf = cboSocios_Estado->currentText().left(2);
    s.funcao = cboSocios_FuncaoSociedade->currentText();
    // Text that does not read as an amount counts as 0. The division by 100 is the counterpart of
    // TextoPercentual.
    s.participacao = LeValorDigitado(txtParticipacaoPercentual->text()).value_or(0) / 100.0;
    s.indQualificacao = cboIndicadorQualificacaoSocio->currentText();
    s.qualificacao = cboQualificacaoSocio->currentText();
    RegistroGravado r;
    try {
        // For a new partner no code is passed: the one shown is a proposal, and the database gives
        // the real one. For a loaded partner the code in the box names the row to update.
        r = GravaSocio(ConexaoBanco,
                       novo_ ? std::nullopt : std::optional<qint64>(txtCodigo->text().toLongLong()),
                       CodEmpresaAtual, s);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    AvisaGravacao(r);
    voltaAoVazio();
}

// The button is enabled by carregaPorCodigo once a partner is loaded, so the code in the box is
// that partner's. After a database error the partner stays on screen.
void frmCadSocios::excluiClicado()
{
    if (!ConfirmaExclusao())
        return;
    try {
        ExcluiSocio(ConexaoBanco, txtCodigo->text().toLongLong(), CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    voltaAoVazio();
}

// Idle: no partner shown, "Novo" released, only the lookup at hand.
void frmCadSocios::voltaAoVazio()
{
    barra.mostraNovo(false);
    novo_ = false;
    barra.excluir->setEnabled(false);
    barra.salvar->setEnabled(false);
    barra.cancelar->setEnabled(false);
    cmdBuscaCodigo->setEnabled(true);
    // Called directly because the clear inside defineEstadoCampos(2) fires no textChanged when the
    // code is already empty, and then nothing else would empty the boxes.
    limpaCamposSocio();
    defineEstadoCampos(2);
}
