/*
 * Builds the wizard page that collects a new company's identification, checks it and copies it
 * into the draft returned by rascunho(). The constructor creates and wires the boxes for both
 * kinds of wizard, and aoMostrar then adapts them to the activity kind held in the draft. While
 * the user types, the handlers run on entering or leaving a box warn early or lock boxes. The
 * binding decision is made in confere, which tests uniqueness in the database, runs the
 * presumed-profit checks, fills the draft and ends with confereDados. A false result from any of
 * these checks refuses the page.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "company/comum/CamposIdentificacao.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/Municipios.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/janelas/frmNotifica.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"
#include "core/programa/DocumentoFiscal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "frmNovaEmpresa2a.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// The state of the most recently registered company (the model company never counts).
QString UltimaUF()
{
    // The highest codigo_empresa counts as the latest registration; no date is consulted.
    return ValorSQL(ConexaoBanco,
                    QStringLiteral("SELECT uf_endereco FROM empresas WHERE codigo_empresa <> 30 "
                                   "ORDER BY codigo_empresa DESC LIMIT 1"))
        .toString();
}

// The comparison is an exact match on the stored text, so callers pass the number through
// SemPontuacao first. ErroBanco is not caught here: every caller has its own handler that shows
// the message.
bool EmpresaComCNPJ(const QString& digitos)
{
    return ValorSQL(ConexaoBanco, QStringLiteral("SELECT COUNT(*) FROM empresas WHERE cnpj = ?"),
                    {digitos})
               .toInt() > 0;
}

// Looks at the branches' reference to their head office, not at the companies table, so it can be
// true for a CNPJ under which EmpresaComCNPJ finds nothing. That combination is what locks the
// CNPJ box when it is entered.
bool EstabelecimentosDoCNPJ(const QString& digitos)
{
    return ValorSQL(ConexaoBanco,
                    QStringLiteral("SELECT COUNT(*) FROM filiais WHERE cnpj_matriz = ?"), {digitos})
               .toInt() > 0;
}

QString PerguntaContribuinte(const QString& pergunta)
{
    return QStringLiteral("É necessário selecionar uma resposta referente a questão abaixo:\r") +
           pergunta;
}

} // namespace

// Every box is created whatever the wizard, and the ones a wizard does not use are only hidden.
// The other methods therefore read and write them without asking first whether they exist.
frmNovaEmpresa2::frmNovaEmpresa2(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Identificacao)),
      CaixasEnderecoEmpresa(TelefoneSoDigitos(programa)),
      txtEmpresa_NomeEmpresa(CaixaTexto(QStringLiteral("txtEmpresa_NomeEmpresa"),
                                        int(LarguraDaColuna(u"empresas", u"nome_empresa")))),
      txtCNPJ(CaixaMascara(QStringLiteral("txtCNPJ"), 18, MascaraCNPJKeyPress)),
      txtIncricaoEstadual(Caixa(QStringLiteral("txtIncricaoEstadual"), 15)),
      txtIM(Caixa(QStringLiteral("txtIM"), 15)),
      cboEnquadramento(Lista(
          QStringLiteral("cboEnquadramento"),
          {QStringLiteral("ME - Microempresa"), QStringLiteral("EPP - Empresa de pequeno porte")})),
      txtInicioAtividade(
          CaixaMascara(QStringLiteral("txtInicioAtividade"), 10, MascaraDataKeyPress)),
      txtNIRE(Caixa(QStringLiteral("txtNIRE"), 30)),
      txtDataReg(CaixaMascara(QStringLiteral("txtDataReg"), 10, MascaraDataKeyPress)),
      txtNumeroRegCartorio(Caixa(QStringLiteral("txtNumeroRegCartorio"), 15)),
      txtRecBrutaAnoAnt(
          CaixaMascara(QStringLiteral("txtRecBrutaAnoAnt"), 18, MascaraValorKeyPress)),
      cmdCadFilial(
          Botao(QStringLiteral("cmdCadFilial"), QStringLiteral("Cadastrar estabelecimentos"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"),
                        int(BotaoAssistente::Retornar))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar))),
      programa_(programa)
{
    // True for the presumed-profit wizards and false for Tervano; the choices of layout and
    // behaviour below hang on it.
    const bool lucro = ProgramaLucroPresumido(programa);
    txtIncricaoEstadual->setText(QStringLiteral("0"));
    txtIM->setText(QStringLiteral("0"));
    txtRecBrutaAnoAnt->setText(QStringLiteral("0,00"));
    // The presumed-profit check refuses an empty district, so an acceptable value is offered from
    // the start.
    if (lucro)
        txtEmpresa_Bairro->setText(QStringLiteral("CENTRO"));
    PintaObrigatorio(txtRecBrutaAnoAnt, true);
    // These marks fit a company with an ordinary activity. aoMostrar takes some of them off once
    // the draft says the company is non-profit.
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtEmpresa_NomeEmpresa, txtEmpresa_Logradouro, txtEmpresa_Numero, txtCNPJ,
             txtInicioAtividade, txtDataReg, txtCodMuniIBGE, cboTipoLogradouro,
             cboEmpresa_EstadoLoc, cboMunicipio, cboEnquadramento})
        PintaObrigatorio(c, true);
    // A failed load is reported and the page still opens. If the list stays empty, findText below
    // gives -1, which leaves nothing selected, and the street type is later stored as 0.
    try {
        CarregaLogradouros(cboTipoLogradouro);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    // The street type proposed is "Rua".
    cboTipoLogradouro->setCurrentIndex(cboTipoLogradouro->findText(QStringLiteral("Rua")));

    QVBoxLayout* layout = LayoutIdentificacao(this, false);
    auto* campos = new QWidget;
    GradeCampos g(campos);
    // The labels are kept because aoMostrar hands them to RotulosSemFins to change their captions
    // for a non-profit company.
    rotulos_ = AdicionaIdentificacao(
        g, {txtEmpresa_NomeEmpresa, txtCNPJ, txtIncricaoEstadual, txtIM}, QStringLiteral("Label1"));
    // Caption and box are hidden separately, since hiding one does not hide the other. The object
    // name given to the caption matters: aoMostrar finds it by "lblEnquadramento" and uses the
    // result without a null test.
    g.campo(QStringLiteral("Enquadramento Fiscal"), cboEnquadramento,
            QStringLiteral("lblEnquadramento"))
        ->setVisible(!lucro);
    cboEnquadramento->setVisible(!lucro);
    g.campo(QStringLiteral("Início da atividade"), txtInicioAtividade);
    g.campo(QStringLiteral("NIRE ou ..."), txtNIRE);
    g.campo(QStringLiteral("Data de Registro"), txtDataReg, QStringLiteral("lblDataJunta"));
    // Placed in the grid for Tervano too, though hidden, because aoMostrar reveals it there for a
    // non-profit company. It looks the caption up as "Label2", so that name has to stay.
    g.campo(lucro ? QStringLiteral("Nº de Reg. no cartório de Tit. e Doc.")
                  : QStringLiteral("Nº de Registro no cartório de Tit. e Doc."),
            txtNumeroRegCartorio, QStringLiteral("Label2"))
        ->setVisible(lucro);
    txtNumeroRegCartorio->setVisible(lucro);
    if (lucro) {
        g.campo(QStringLiteral("Receita Bruta Ano Anterior"), txtRecBrutaAnoAnt,
                QStringLiteral("lblRecBrutaAnoAnt"));
        contribuinte.adiciona(g);
    } else {
        // In Tervano this box gets no place in the grid, yet saiInicioAtividade and
        // guardaIdentificacao still use it.
        txtRecBrutaAnoAnt->hide();
    }
    adicionaEnderecoEContato(layout, g, QStringLiteral("Município"), lucro);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdCadFilial, cmdRetornar, cmdAvancar}));
    // Hidden or shown once it stands on the page: a button shown before it has a parent opens
    // as a window of its own and takes the activation from the wizard.
    cmdCadFilial->setVisible(lucro);

    LigaEndereco(this, endereco());
    CliqueNoIbgeBusca(endereco());
    // Choosing the municipality gives its IBGE code at once; the lookup stays for another one.
    connect(cboMunicipio, &QComboBox::activated, this,
            [this] { PreencheCodigoIBGE(cboMunicipio, txtCodMuniIBGE); });
    // Leaving the box only gives an early warning; the page is refused for a duplicate in confere.
    Teclas(txtCNPJ).aoSair([this] { saiCNPJ(); });
    // Establishments held or stored under a typed CNPJ that no company holds lock the box (in
    // Tervano only for a company that needs a CNPJ); a CNPJ that a company holds, or an empty
    // box, leaves the box as it is.
    Teclas(txtCNPJ).aoEntrar([this, lucro] {
        if (!lucro && rascunho().semFins)
            return;
        // The error is shown here because Qt does not support exceptions passing out of event
        // handling into its event loop. As an example of the test, a CNPJ unknown to empresas with
        // one establishment in the draft disables the box; with none in the draft and none in
        // filiais it stays enabled.
        try {
            const QString cnpj = SemPontuacao(txtCNPJ->text());
            if (!cnpj.isEmpty() && !EmpresaComCNPJ(cnpj))
                txtCNPJ->setEnabled(rascunho().estabelecimentos.isEmpty() &&
                                    !EstabelecimentosDoCNPJ(cnpj));
        } catch (const ErroBanco& e) {
            Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        }
    });
    // Every text box selects its whole text when reached but the state registration and the
    // registry number; Brevant and Orlumo leave the IBGE code as it is too. The registration's
    // starting "0" is selected, so that the registration typed replaces it.
    for (QLineEdit* caixa : {txtIM, txtNIRE})
        Teclas(caixa).selecionaAoEntrar();
    Teclas(txtNumeroRegCartorio).naoSelecionaAoEntrar();
    // The zero timer postpones the selection until the current event has been handled, so that the
    // box's own focus handling cannot undo it. Passing the box as context cancels the call if the
    // box is destroyed in the meantime.
    Teclas(txtIncricaoEstadual).aoEntrar([caixa = txtIncricaoEstadual] {
        QTimer::singleShot(0, caixa, [caixa] {
            if (caixa->text() == QLatin1String("0"))
                caixa->selectAll();
            else
                caixa->deselect();
        });
    });
    if (lucro)
        Teclas(txtCodMuniIBGE).naoSelecionaAoEntrar();
    else
        Teclas(txtCodMuniIBGE).selecionaAoEntrar();
    connect(cmdCadFilial, &QPushButton::clicked, this, &frmNovaEmpresa2::cmdCadFilial_Click);
    // Ties the date to the revenue box: depending on the year typed, the previous year's revenue
    // is asked for or closed.
    Teclas(txtInicioAtividade).aoSair([this] { saiInicioAtividade(); });
    // Brevant and Orlumo empty a lone "0"; Tervano keeps it for the page check to refuse.
    if (lucro)
        Teclas(txtNIRE).aoSair([this] {
            if (txtNIRE->text() == QLatin1String("0"))
                txtNIRE->clear();
        });
    // Only full stops, plus signs and hyphens are dropped: "123.456-7" becomes "1234567", while a
    // slash or a letter stays.
    for (QLineEdit* caixa : {txtIncricaoEstadual, txtIM})
        Teclas(caixa).aoSair(
            [caixa] { caixa->setText(caixa->text().remove(u'.').remove(u'+').remove(u'-')); });
}

// Written to be run again each time the page comes back, so the lists are filled and the state is
// proposed only once, while the rules of the activity kind are applied anew.
void frmNovaEmpresa2::aoMostrar()
{
    // A disabled box cannot be entered, so the handler that decides on the lock would never run
    // again for it. An empty box has to be reopened here.
    if (txtCNPJ->text().isEmpty())
        txtCNPJ->setEnabled(true);
    // The count test keeps a second showing from adding the states twice or losing the choice
    // made. Index -1 leaves the list without a selection, so no state is taken by accident.
    for (QComboBox* estados : {cboEmpresa_EstadoCP, cboEmpresa_EstadoLoc})
        if (estados->count() == 0) {
            CarregaListaUF(estados);
            estados->setCurrentIndex(-1);
        }
    // The state of the last company is proposed once: coming back keeps the user's choice.
    if (primeiraVez_) {
        // Cleared before the query, so a database error is reported once and the proposal is not
        // tried again on the next showing.
        primeiraVez_ = false;
        try {
            const QString uf = UltimaUF();
            // The list shows more than the abbreviation may hold, so each item goes through
            // SiglaUF before it is compared. An empty state skips the loop, and a state without a
            // match leaves the list unselected.
            for (int i = 0; !uf.isEmpty() && i < cboEmpresa_EstadoLoc->count(); ++i)
                if (SiglaUF(cboEmpresa_EstadoLoc->itemText(i)) == uf)
                    cboEmpresa_EstadoLoc->setCurrentIndex(i);
        } catch (const ErroBanco& e) {
            Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        }
    }
    // The generic identification's captions, colours and boxes, once the activity kind asks
    // for them, stay when another kind is chosen later; only the CNPJ box's typing follows the
    // kind.
    const bool semFins = rascunho().semFins;
    const bool lucro = ProgramaLucroPresumido(programa_);
    // There is no opposite branch: going back to another activity kind does not restore these
    // captions and marks.
    if (semFins) {
        RotulosSemFins(this, rotulos_, QStringLiteral("CNPJ/CPF/CEI"));
        if (lucro) {
            // Brevant keeps the registration date's colour.
            PintaObrigatorio(txtCNPJ, false);
            PintaObrigatorio(txtRecBrutaAnoAnt, false);
            if (programa_ == Programa::Orlumo)
                PintaObrigatorio(txtDataReg, false);
        } else {
            // Tervano swaps two fields for a non-profit company: the registry number appears and
            // the tax classification disappears, each together with its caption.
            for (QWidget* c : std::initializer_list<QWidget*>{txtCNPJ, txtNIRE, txtDataReg})
                PintaObrigatorio(c, false);
            txtNumeroRegCartorio->setVisible(true);
            findChild<QLabel*>(QStringLiteral("Label2"))->setVisible(true);
            cboEnquadramento->setVisible(false);
            findChild<QLabel*>(QStringLiteral("lblEnquadramento"))->setVisible(false);
        }
    }
    if (lucro)
        return;
    // A punctuated CNPJ such as 12.345.678/0001-95 takes 18 characters, 14 digits and 4
    // separators. For a non-profit company only digits are typed, so 14 are enough for a CNPJ and
    // leave room for the shorter CPF.
    txtCNPJ->setMaxLength(semFins ? 14 : 18);
    // The filter is replaced on the mask object already attached to the box, so the box must keep
    // a MascaraCaixaTexto child: the result of findChild is used without a null test.
    txtCNPJ->findChild<MascaraCaixaTexto*>()->defineFiltro(
        semFins ? MascaraCaixaTexto::Filtro(DigitosKeyPress)
                : MascaraCaixaTexto::Filtro(MascaraCNPJKeyPress));
}

// An empty box is skipped without a query. The warning appears for non-profit companies too,
// although confere does not refuse them for a duplicate.
void frmNovaEmpresa2::saiCNPJ()
{
    try {
        if (!txtCNPJ->text().isEmpty() && EmpresaComCNPJ(SemPontuacao(txtCNPJ->text()))) {
            Mensagem(QStringLiteral("Já existe uma empresa cadastrada sob este CNPJ."),
                     BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
            // A disabled box cannot take the focus, so a locked one gets the message alone.
            if (txtCNPJ->isEnabled())
                txtCNPJ->setFocus();
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

// The start of activity this year or later leaves no revenue of the year before to tell.
void frmNovaEmpresa2::saiInicioAtividade()
{
    // An incomplete or invalid date leaves the revenue box as it was; confere deals with the date
    // itself.
    const QDate inicio = LeDataDigitada(txtInicioAtividade->text());
    if (!inicio.isValid())
        return;
    // With a current year of 2025, a start in 2025 gives 2025 > 2024, so the box is disabled,
    // unmarked and emptied. A start in 2024 gives 2024 > 2024, which is false, and the box stays
    // open and mandatory.
    const bool semReceita = inicio.year() > QDate::currentDate().year() - 1;
    txtRecBrutaAnoAnt->setEnabled(!semReceita);
    PintaObrigatorio(txtRecBrutaAnoAnt, !semReceita);
    if (semReceita)
        txtRecBrutaAnoAnt->clear();
}

// The order matters: the name may be altered first, then the CNPJ is tested, and only after that
// are the boxes copied into the draft, which thus receives the altered name.
bool frmNovaEmpresa2::confere()
{
    const bool semFins = rascunho().semFins;
    const bool lucro = ProgramaLucroPresumido(programa_);
    // A database error at any point of this block refuses the page, because uniqueness could not
    // be established. If "ACME" is taken, the box becomes "ACME." and the check goes on without
    // asking the user.
    try {
        // A name in use gets a full stop, once.
        if (ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT COUNT(*) FROM empresas WHERE nome_empresa = ?"),
                     {txtEmpresa_NomeEmpresa->text()})
                .toInt() > 0)
            txtEmpresa_NomeEmpresa->setText(txtEmpresa_NomeEmpresa->text() + u'.');
        // Tervano has no such test here; its document is judged later by
        // IdentificacaoEmpresaValida. For a locked box nullptr is passed, as it could not receive
        // the focus.
        if (lucro && !semFins && !DocumentoValido(txtCNPJ->text(), Documento::CNPJ))
            return RecusaCampo(QStringLiteral("Informe corretamente o CNPJ da empresa matriz."),
                               txtCNPJ->isEnabled() ? txtCNPJ : nullptr);
        if (!semFins && EmpresaComCNPJ(SemPontuacao(txtCNPJ->text()).trimmed())) {
            Mensagem(QStringLiteral("Já existe uma empresa ocupando o CNPJ informado.\r"
                                    "Por favor, verifique se digitou corretamente o CNPJ."),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
            // The box may be locked at this moment, so it is enabled before it is given the focus;
            // otherwise the user could not correct the number.
            txtCNPJ->clear();
            txtCNPJ->setEnabled(true);
            txtCNPJ->setFocus();
            return false;
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return false;
    }
    if (lucro && !confereLucroPresumido())
        return false;
    // The draft is filled before the last checks, so a page refused by confereDados has already
    // left its values there. The next attempt that gets this far overwrites them.
    guardaIdentificacao();
    return confereDados();
}

// The presumed-profit steps: the district SPED needs, the start of activity and the revenue of
// the year before against the regime's limit, which the user may pass over.
bool frmNovaEmpresa2::confereLucroPresumido()
{
    // The district is filled in but the page is still refused once, so that the user sees the
    // proposed value. Pressing on again passes this step.
    if (txtEmpresa_Bairro->text().isEmpty()) {
        Mensagem(QStringLiteral("Para fins de SPED Fiscal é obrigatório o preenchimento deste "
                                "campo. Em caso de dúvida, ou não existindo, coloque CENTRO"),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        txtEmpresa_Bairro->setText(QStringLiteral("CENTRO"));
        txtEmpresa_Bairro->setFocus();
        return false;
    }
    const QDate inicio = LeDataDigitada(txtInicioAtividade->text());
    if (!inicio.isValid())
        return RecusaCampo(QStringLiteral("É necessário informar a data de início de atividade."),
                           txtInicioAtividade);
    // With no months of activity in the previous year there is no revenue to compare. This exit
    // also has to cover the dates for which saiInicioAtividade disables and empties the revenue
    // box, or the next test would demand a value that cannot be typed.
    const int meses = MesesAtividadeAnoAnterior(inicio);
    if (rascunho().semFins || meses == 0)
        return true;
    if (txtRecBrutaAnoAnt->text().isEmpty())
        return RecusaCampo(QStringLiteral("É necessário informar a receita bruta do ano anterior."),
                           txtRecBrutaAnoAnt);
    QString receita = txtRecBrutaAnoAnt->text();
    // The question is asked only when the limit is exceeded, since the right side of && is not
    // evaluated otherwise. Any answer but Sim keeps the user on the page with the focus on the
    // revenue.
    if (ReceitaAcimaDoLimiteLP(Centavos(ConverteValor(receita, NomeDaCaixa(txtRecBrutaAnoAnt))),
                               meses) &&
        Mensagem(QStringLiteral("Devido a receita bruta do ano anterior ser maior do que R$ "
                                "4.000.000,00 por mês, \resta empresa não poderá ser enquadrada "
                                "na modalidade de Brevant!\rDeseja continuar mesmo assim?"),
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 QStringLiteral("Varnel")) != RespostaMensagem::Sim) {
        txtRecBrutaAnoAnt->setFocus();
        return false;
    }
    return true;
}

// Copies the boxes as they stand, without checking them. The registration date is left out on
// purpose of order: confereDados stores it after supplying a default where needed.
void frmNovaEmpresa2::guardaIdentificacao()
{
    IdentificacaoNovaEmpresa& i = rascunho().identificacao;
    i.nome = txtEmpresa_NomeEmpresa->text();
    // The number attached to the chosen item is stored, not its text; with nothing selected the
    // conversion gives 0. The municipality's code below follows the same rule.
    i.tipoLogradouro = cboTipoLogradouro->currentData().toInt();
    i.logradouro = txtEmpresa_Logradouro->text();
    i.numero = txtEmpresa_Numero->text();
    i.complemento = txtEmpresa_Complemento->text();
    i.bairro = txtEmpresa_Bairro->text();
    i.cep = txtEmpresa_Cep->text();
    // This is the text shown in the list, which aoMostrar passes through SiglaUF when it needs the
    // abbreviation.
    i.estado = cboEmpresa_EstadoLoc->currentText();
    i.cidade = cboMunicipio->currentText();
    i.codMunicipio = cboMunicipio->currentData().toInt();
    i.codMuniIbge = txtCodMuniIBGE->text();
    i.cnpj = txtCNPJ->text();
    i.inscricaoEstadual = txtIncricaoEstadual->text();
    i.inscricaoMunicipal = txtIM->text();
    i.enquadramento = cboEnquadramento->currentText();
    i.ddd1 = txtEmpresa_ddd1->text();
    i.telefone1 = txtEmpresa_Telefone1->text();
    i.ddd2 = txtEmpresa_ddd2->text();
    i.telefone2 = txtEmpresa_Telefone2->text();
    i.email = txtEmpresa_Email->text();
    i.caixaPostal = txtEmpresa_CxPostal->text();
    i.estadoContato = cboEmpresa_EstadoCP->currentText();
    i.cepContato = txtEmpresa_CepCP->text();
    i.site = txtEmpresa_Website->text();
    i.nire = txtNIRE->text();
    i.registroCartorio = txtNumeroRegCartorio->text();
    i.inicioAtividade = txtInicioAtividade->text();
    i.recBrutaAnoAnt = txtRecBrutaAnoAnt->text();
    // Only the "Sim" buttons are read, so an unanswered question is stored as false, just like a
    // "Não". That is why confereDados separately demands an answer in the presumed-profit wizards.
    i.ipi = contribuinte.optIPI_Sim->isChecked();
    i.icms = contribuinte.optICMS_Sim->isChecked();
    i.iss = contribuinte.optISS_Sim->isChecked();
}

// The identification's checks in order (the presumed-profit wizard tests the start of activity
// before the IBGE code, and asks the three contributor answers last).
bool frmNovaEmpresa2::confereDados()
{
    // Stops at the first failure, so the user gets one message at a time.
    const bool semFins = rascunho().semFins;
    const bool lucro = ProgramaLucroPresumido(programa_);
    if (!ConfereNomeEEndereco(
            txtEmpresa_NomeEmpresa, endereco(),
            {QStringLiteral("da empresa a ser cadastrada."), QStringLiteral(".")}))
        return false;
    // Worked out once because the two kinds of wizard test it at different points with the same
    // message. In the presumed-profit ones the second test below can no longer fail.
    const bool inicioValido = LeDataDigitada(txtInicioAtividade->text()).isValid();
    const QString mensagemInicio =
        QStringLiteral("É necessário informar a data do início da atividade da empresa.");
    if (lucro && !inicioValido)
        return RecusaCampo(mensagemInicio, txtInicioAtividade);
    if (!ConfereCodigoIBGE(endereco()))
        return false;
    if (!inicioValido)
        return RecusaCampo(mensagemInicio, txtInicioAtividade);
    if (!IdentificacaoEmpresaValida(txtCNPJ->text(), semFins))
        return RecusaCampo(MensagemIdentificacaoEmpresa(semFins), txtCNPJ);
    if (!ConfereNIRE(txtNIRE))
        return false;
    // A non-profit company may leave the date out (it then stands for 1 January 1930); a date
    // typed must be one, or the save could not keep it.
    if (semFins && txtDataReg->text().isEmpty())
        txtDataReg->setText(QStringLiteral("01/01/1930"));
    // Comes after the default date is put in, so an empty box passes for a non-profit company and
    // is refused for the others.
    if (!LeDataDigitada(txtDataReg->text()).isValid())
        return RecusaCampo(QStringLiteral("É necessário informar a data de registro."), txtDataReg);
    // Stored here since guardaIdentificacao ran before the default could be supplied; without this
    // line the date would not reach the draft from this page.
    rascunho().identificacao.dataRegistro = txtDataReg->text();
    if (!lucro)
        return true;
    const RespostasContribuinte& c = contribuinte;
    // The pairs and the questions below share an index, so both lists must keep the same order. If
    // IPI is answered and ICMS is not, the loop stops at n = 1, shows the ICMS question and passes
    // the ICMS "Sim" button as the field to correct.
    const std::pair<QRadioButton*, QRadioButton*> respostas[] = {
        {c.optIPI_Sim, c.optIPI_Nao}, {c.optICMS_Sim, c.optICMS_Nao}, {c.optISS_Sim, c.optISS_Nao}};
    const QString perguntas[] = {QStringLiteral("É contribuinte do IPI?"),
                                 QStringLiteral("É contribuinte do ICMS?"),
                                 QStringLiteral("É contribuinte do ISS?")};
    for (int n = 0; n < 3; ++n)
        if (!respostas[n].first->isChecked() && !respostas[n].second->isChecked())
            return RecusaCampo(PerguntaContribuinte(perguntas[n]), respostas[n].first);
    return true;
}

// The establishments of the company being created (Tervano does not show the button). The
// presumed-profit wizard checks the CNPJ only for a company without branches.
void frmNovaEmpresa2::cmdCadFilial_Click()
{
    const bool semFins = rascunho().semFins;
    const RespostaMensagem resposta =
        Mensagem(semFins ? QStringLiteral("Possui Filiais?")
                         : QStringLiteral("Essa empresa possui Filiais?"),
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta, QStringLiteral("Filiais"));
    // A non-profit company is never tested here. In a presumed-profit wizard, answering "Sim"
    // skips the test and "Não" requires a valid CNPJ; in the other wizard either answer requires
    // it.
    const bool confereCNPJ =
        !semFins && (!ProgramaLucroPresumido(programa_) || resposta == RespostaMensagem::Nao);
    if (confereCNPJ && !DocumentoValido(txtCNPJ->text(), Documento::CNPJ)) {
        Mensagem(QStringLiteral("Antes de cadastrar as filiais, informe corretamente o CNPJ da "
                                "empresa matriz."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        if (txtCNPJ->isEnabled())
            txtCNPJ->setFocus();
        return;
    }
    // The dialog works with this page's draft and lives only until the method ends. Its labels are
    // set before exec, which does not return until the dialog closes.
    frmNovaEmpresa2a estabelecimentos(rascunho(), *this, this);
    estabelecimentos.lblCNPJ->setText(SemPontuacao(txtCNPJ->text()));
    if (resposta == RespostaMensagem::Nao)
        estabelecimentos.lblMatriz->setText(QStringLiteral("Matriz"));
    estabelecimentos.exec();
}
