/*
 * Edits the current company's identification, address and contact data in one window. The
 * constructor builds the boxes and connects the buttons, and aoCarregar fills them from the
 * empresas row whose key is CodEmpresaAtual. Saving runs the field checks first, then the
 * duplicate queries of semDuplicados, and only then grava, which reads the boxes again and writes
 * empresas, filiais and CGePessoa in one transaction. PlanoSemFins and the running program decide
 * which fields are required and how the CNPJ box behaves, both when loading and when saving. The
 * establishments window edits filiais separately and decides afterwards whether the CNPJ can still
 * be typed here.
 */
#include "frmEdLocEmpresa.h"

#include "FechaEditor.h"
#include "company/EmpresaAtual.h"
#include "company/comum/Ajuda.h"
#include "company/comum/Campos.h"
#include "company/comum/CamposEndereco.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TextoGuardado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "frmEdFiliais.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// Compares the code that SiglaUF takes from each item's text, not the whole text, since the row
// stores only the code. An empty or unknown uf leaves the selection as it was, so the caller must
// clear the list first; aoCarregar does so with index -1.
void EscolhePorSigla(QComboBox* lista, const QString& uf)
{
    for (int i = 0; !uf.isEmpty() && i < lista->count(); ++i)
        if (SiglaUF(lista->itemText(i)) == uf) {
            lista->setCurrentIndex(i);
            return;
        }
}

// Picks by the item's data rather than its text. findData gives -1 when no item carries the value,
// and the current choice then stays; passing that -1 on would clear it.
void EscolhePorDado(QComboBox* lista, const QVariant& dado)
{
    const int i = lista->findData(dado);
    if (i >= 0)
        lista->setCurrentIndex(i);
}

// Key filter for the CNPJ box of non-profit companies: it hands the key back unchanged, so letters
// and digits alike reach the box. It replaces MascaraCNPJKeyPress in aoCarregar.
int QualquerTecla(QLineEdit*, int tecla)
{
    return tecla;
}

} // namespace

// Builds everything that doesn't depend on the stored row. What depends on the company, such as
// the non-profit labels and colours, waits for aoCarregar, which runs later and may undo the
// required marks set here.
frmEdLocEmpresa::frmEdLocEmpresa(QWidget* parent)
    : Formulario(parent),
      txtEmpresa_NomeEmpresa(CaixaTexto(QStringLiteral("txtEmpresa_NomeEmpresa"),
                                        int(LarguraDaColuna(u"empresas", u"nome_empresa")))),
      txtCNPJ(CaixaMascara(QStringLiteral("txtCNPJ"), 18, MascaraCNPJKeyPress)),
      txtInscricaoEstadual(Caixa(QStringLiteral("txtInscricaoEstadual"), 15)),
      txtIM(Caixa(QStringLiteral("txtIM"), 15)), txtNIRE(Caixa(QStringLiteral("txtNIRE"), 30)),
      txtDataReg(CaixaMascara(QStringLiteral("txtDataReg"), 10, MascaraDataKeyPress)),
      txtNRegCartorio(Caixa(QStringLiteral("txtNRegCartorio"), 15)),
      cboCreditoICMS(
          Lista(QStringLiteral("cboCreditoICMS"), {QStringLiteral("Sim"), QStringLiteral("Não")})),
      cboCreditoIPI(
          Lista(QStringLiteral("cboCreditoIPI"), {QStringLiteral("Sim"), QStringLiteral("Não")})),
      cmdFiliais(
          Botao(QStringLiteral("cmdFiliais"), QStringLiteral("Cadastro de estabelecimentos"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo")))
{
    setObjectName(QStringLiteral("frmEdLocEmpresa"));
    const Programa programa = ProgramaAtual();
    const bool lucro = ProgramaLucroPresumido(programa);
    setWindowTitle(lucro ? QStringLiteral("Varnel - Dados de identificação e localização da "
                                          "empresa")
                         : QStringLiteral("Dados da Empresa"));
    // The establishments window is reachable only in the presumed-profit programs. In the others
    // the button stays hidden, so cmdFiliais_Click never gets to change whether the CNPJ box is
    // enabled.
    cmdFiliais->setVisible(lucro);
    for (QLineEdit* caixa : {txtIM, txtNIRE})
        Teclas(caixa).selecionaAoEntrar();
    // The credit lists are only picked from: typing chooses nothing.
    for (QComboBox* lista : {cboCreditoICMS, cboCreditoIPI})
        Teclas(lista).descartaCaracteres();
    // Orlumo takes a CNPJ only once the establishments window closed with none listed.
    txtCNPJ->setEnabled(programa != Programa::Orlumo);
    // This only colours the boxes. The refusals themselves are in cmdSalvar_Click, so a field made
    // required or optional has to change in both places.
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtEmpresa_NomeEmpresa, txtEmpresa_Logradouro, txtEmpresa_Numero, txtCNPJ, txtDataReg,
             txtCodMuniIBGE, cboTipoLogradouro, cboEmpresa_EstadoLoc, cboCreditoICMS,
             cboCreditoIPI})
        PintaObrigatorio(c, true);
    // Item 1 is "Não" in both lists, so a company starts without either credit until aoCarregar
    // puts the stored answers.
    cboCreditoICMS->setCurrentIndex(1);
    cboCreditoIPI->setCurrentIndex(1);
    // The name and the CNPJ are read whole: a long company name, the CNPJ with its mask.
    LarguraPara(txtEmpresa_NomeEmpresa, QString(56, u'N'));
    LarguraPara(txtCNPJ, QStringLiteral("00.000.000/0000-00"));

    QVBoxLayout* layout = LayoutIdentificacao(this, true);
    auto* campos = new QWidget;
    GradeCampos g(campos);
    // The labels are kept because aoCarregar renames the CNPJ one through RotulosSemFins when the
    // plan is non-profit.
    rotulos_ =
        AdicionaIdentificacao(g, {txtEmpresa_NomeEmpresa, txtCNPJ, txtInscricaoEstadual, txtIM},
                              QStringLiteral("Label3"));
    g.campo(QStringLiteral("NIRE ou ..."), txtNIRE, QStringLiteral("Label1"));
    g.campo(QStringLiteral("Data de Registro"), txtDataReg, QStringLiteral("Label2"));
    g.campo(QStringLiteral("Nº Reg. Cartório"), txtNRegCartorio, QStringLiteral("lbl_N_Reg_Cart"));
    g.campo(QStringLiteral("Tem crédito de ICMS?"), cboCreditoICMS, QStringLiteral("Label5"));
    g.campo(QStringLiteral("Tem crédito de IPI?"), cboCreditoIPI, QStringLiteral("Label4"));
    adicionaEnderecoEContato(layout, g, QStringLiteral("Cidade"), true);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdFiliais, cmdImprimir, cmdManual, cmdSalvar, cmdFechar}));

    LigaEndereco(this, endereco());
    if (lucro)
        Teclas(txtNIRE).aoSair([this] {
            // A lone "0" counts as no NIRE in these programs: it is wiped on leaving the box,
            // before ConfereNIRE sees it at the save.
            if (txtNIRE->text() == QLatin1String("0"))
                txtNIRE->clear();
        });
    // This is an early warning only; leaving the box does not stop a later save, which makes its
    // own duplicate test in semDuplicados.
    Teclas(txtCNPJ).aoSair([this] { saiCNPJ(); });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdLocEmpresa::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
    connect(cmdFiliais, &QPushButton::clicked, this, &frmEdLocEmpresa::cmdFiliais_Click);
    connect(cmdImprimir, &QPushButton::clicked, this,
            [] { AbreJanelaDaEmpresa(QStringLiteral("frmRelEmpresa"), false); });
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjuda(QStringLiteral("Dados da empresa")); });
}

// Fills the window from the company's row. The order matters: lists first, then the selections
// cleared, then the row's values, and last the non-profit adjustments, which override colours set
// on the way.
void frmEdLocEmpresa::aoCarregar()
{
    CentralizaJanela(this);
    // The lists are filled only while empty, so showing the window again doesn't repeat their
    // items.
    if (cboEmpresa_EstadoCP->count() == 0)
        CarregaListaUF(cboEmpresa_EstadoCP);
    if (cboEmpresa_EstadoLoc->count() == 0)
        CarregaListaUF(cboEmpresa_EstadoLoc);
    // Without this, a company with no state stored would show whatever state the list had
    // selected, because EscolhePorSigla leaves the selection alone when the code is empty.
    cboEmpresa_EstadoCP->setCurrentIndex(-1);
    cboEmpresa_EstadoLoc->setCurrentIndex(-1);
    try {
        if (cboTipoLogradouro->count() == 0)
            CarregaLogradouros(cboTipoLogradouro);
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = ?"),
                {CodEmpresaAtual});
        // With no row for the current company the boxes keep what the constructor gave them, and
        // the steps after the try block are skipped too.
        if (rs.eof())
            return;
        const auto t = [&rs](const char* coluna) { return rs.text(QString::fromLatin1(coluna)); };
        // The municipal registration is marked as required only when the stored tipoatividade is
        // SE; a non-profit company in a presumed-profit program has the mark taken off again
        // further down.
        PintaObrigatorio(txtIM, t("tipoatividade") == QLatin1String("SE"));
        PoeTextoGuardado(txtEmpresa_NomeEmpresa, t("nome_empresa"),
                         LarguraDaColuna(u"empresas", u"nome_empresa"));
        txtEmpresa_Logradouro->setText(t("logradouro"));
        txtEmpresa_Numero->setText(t("numero"));
        txtEmpresa_Complemento->setText(t("complemento"));
        txtEmpresa_Bairro->setText(t("bairro"));
        QString cep = t("cep_endereco"), cepCP = t("cep_contato"), cnpj = t("cnpj");
        txtEmpresa_Cep->setText(FormataCEP(cep));
        txtEmpresa_ddd1->setText(t("ddd1"));
        txtEmpresa_Telefone1->setText(t("telefone1"));
        txtEmpresa_ddd2->setText(t("ddd2"));
        txtEmpresa_Telefone2->setText(t("telefone2"));
        txtEmpresa_CxPostal->setText(t("caixapostal"));
        txtEmpresa_CepCP->setText(FormataCEP(cepCP));
        txtEmpresa_Email->setText(t("email"));
        txtEmpresa_Website->setText(t("site"));
        // For a non-profit plan the box may hold a CEI or a CPF, so the stored text goes in
        // unformatted. Otherwise 12345678000195 is shown as 12.345.678/0001-95, and SemPontuacao
        // takes the marks off again before the value is compared or saved.
        txtCNPJ->setText(PlanoSemFins ? cnpj : FormataCNPJ(cnpj));
        txtIM->setText(t("inscricao"));
        txtNIRE->setText(t("nire"));
        // A company without registration carries the 1930 mark, shown empty; any other stored
        // date shows, so that a save keeps it.
        const QDate registro = rs.field(QStringLiteral("data_registro")).toDate();
        // The mark is hidden only under the non-profit plan. grava writes the same date when such
        // a company leaves the box empty, so loading and saving without changes keeps it; the two
        // places must agree on the date.
        const bool marca = PlanoSemFins && registro == QDate(1930, 1, 1);
        txtDataReg->setText(registro.isValid() && !marca
                                ? registro.toString(QStringLiteral("dd/MM/yyyy"))
                                : QString());
        txtInscricaoEstadual->setText(t("inscricaoEst"));
        txtNRegCartorio->setText(t("NRegistroCartorio"));
        cboCreditoICMS->setCurrentText(t("CreditoIcms"));
        cboCreditoIPI->setCurrentText(t("CreditoIpi"));
        EscolhePorDado(cboTipoLogradouro, rs.field(QStringLiteral("tipologradouro")).toInt());
        // The state is chosen before the municipality, because EscolhePorDado can only select an
        // item that is already in the list and this method doesn't fill cboMunicipio itself.
        EscolhePorSigla(cboEmpresa_EstadoLoc, t("uf_endereco"));
        EscolhePorDado(cboMunicipio, rs.field(QStringLiteral("codmunicipio")).toInt());
        EscolhePorSigla(cboEmpresa_EstadoCP, t("uf_contato"));
        // Set after the state and the municipality, so the stored code is the one left in the box
        // whatever happened while those lists changed.
        txtCodMuniIBGE->setText(t("codmuniibge"));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    txtEmpresa_NomeEmpresa->setFocus();
    // Runs after the row is loaded, and also after a database error, so the labels and colours fit
    // the plan even when the values could not be read.
    if (PlanoSemFins) {
        RotulosSemFins(this, rotulos_, QStringLiteral("CNPJ/CEI/CPF"));
        PintaObrigatorio(txtCNPJ, false);
        PintaObrigatorio(txtDataReg, false);
        findChild<QLabel*>(QStringLiteral("lblSubTitulo"))->hide();
        // The presumed-profit programs keep the CNPJ mask and check; their registration box
        // turns white too.
        if (ProgramaLucroPresumido(ProgramaAtual()))
            PintaObrigatorio(txtIM, false);
        else
            txtCNPJ->findChild<MascaraCaixaTexto*>()->defineFiltro(QualquerTecla);
    }
}

// Warns when another company already has the CNPJ. The current company's own row is left out by
// its code, otherwise an unchanged CNPJ would be reported as repeated.
void frmEdLocEmpresa::saiCNPJ()
{
    // Outside the presumed-profit programs a non-profit company may have something other than a
    // CNPJ in this box, so it is not looked up.
    if (PlanoSemFins && !ProgramaLucroPresumido(ProgramaAtual()))
        return;
    try {
        if (ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT COUNT(*) FROM empresas WHERE cnpj = ? AND "
                                    "codigo_empresa <> ?"),
                     {SemPontuacao(txtCNPJ->text()), CodEmpresaAtual})
                .toInt() > 0) {
            Mensagem(QStringLiteral("Já existe uma empresa cadastrada sob este CNPJ."),
                     BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
            txtCNPJ->setFocus();
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

// The checks go from those that need only the boxes to those that query the database, and the
// first refusal ends the save with the window open and nothing written.
void frmEdLocEmpresa::cmdSalvar_Click()
{
    if (!ConfereNomeEEndereco(txtEmpresa_NomeEmpresa, endereco(),
                              {QStringLiteral("da empresa."), QStringLiteral(" .")}) ||
        !ConfereCodigoIBGE(endereco()))
        return;
    if (!IdentificacaoEmpresaValida(txtCNPJ->text(), PlanoSemFins)) {
        RecusaCampo(MensagemIdentificacaoEmpresa(PlanoSemFins), txtCNPJ);
        return;
    }
    if (!ConfereNIRE(txtNIRE))
        return;
    // Only a non-profit company may leave the date out. For the others this makes sure that grava
    // gets a valid date and never falls back to the 1930 mark or to null.
    if (!PlanoSemFins && !LeDataDigitada(txtDataReg->text()).isValid()) {
        RecusaCampo(QStringLiteral("É necessário informar a data de registro."), txtDataReg);
        return;
    }
    try {
        if (!semDuplicados())
            return;
        grava();
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar os dados da empresa: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        // The window stays open after a database error, so what was typed is still there for
        // another try. FechaEditor is reached only when grava returned normally.
        return;
    }
    FechaEditor(this);
}

// The duplicate tests, answered before any write begins.
bool frmEdLocEmpresa::semDuplicados()
{
    // The company's own code is excluded in both queries, so saving without changing the name or
    // the CNPJ passes. RecusaCampo's result is returned directly as the refusal.
    const QString nome = txtEmpresa_NomeEmpresa->text();
    // Brevant and Orlumo let a non-profit company share another's name; Tervano does not.
    const bool testaNome = !PlanoSemFins || !ProgramaLucroPresumido(ProgramaAtual());
    if (testaNome &&
        ValorSQL(ConexaoBanco,
                 QStringLiteral("SELECT COUNT(*) FROM empresas WHERE nome_empresa = ? AND "
                                "codigo_empresa <> ?"),
                 {nome.trimmed(), CodEmpresaAtual})
                .toInt() > 0)
        return RecusaCampo(QStringLiteral("Já existe uma empresa ocupando o nome informado.\r"
                                          "Por favor, verifique o nome informado."),
                           txtEmpresa_NomeEmpresa);
    // Compared without punctuation, the same form in which grava stores it. The test is skipped
    // for non-profit companies, which may save without a CNPJ.
    const QString cnpj = SemPontuacao(txtCNPJ->text()).trimmed();
    if (!PlanoSemFins && ValorSQL(ConexaoBanco,
                                  QStringLiteral("SELECT COUNT(*) FROM empresas WHERE cnpj = ? AND "
                                                 "codigo_empresa <> ?"),
                                  {cnpj, CodEmpresaAtual})
                                 .toInt() > 0)
        return RecusaCampo(QStringLiteral("Já existe uma empresa ocupando o CNPJ informado.\r"
                                          "Por favor, verifique se digitou corretamente o CNPJ."),
                           txtCNPJ);
    return true;
}

// The three writes, in one transaction.
void frmEdLocEmpresa::grava()
{
    // If any statement throws, confirma is not reached and the writes do not stand alone: the
    // establishments can't end up under a CNPJ that the company's row doesn't have.
    Transacao t(ConexaoBanco);
    const QString nome = txtEmpresa_NomeEmpresa->text();
    const QString cnpj = SemPontuacao(txtCNPJ->text()).trimmed();
    const QString uf = SiglaUF(cboEmpresa_EstadoLoc->currentText());
    // The stored CNPJ must be read before the UPDATE of empresas below replaces it. It is needed
    // twice: to find the establishments to re-key and the rows of CGePessoa to update.
    const QString gravado =
        ValorSQL(ConexaoBanco, QStringLiteral("SELECT cnpj FROM empresas WHERE codigo_empresa = ?"),
                 {CodEmpresaAtual})
            .toString();
    const QString antigo = SemPontuacao(gravado);
    // The establishments follow the company's new CNPJ.
    if (!antigo.isEmpty() && antigo != cnpj)
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE filiais SET cnpj_matriz = ? WHERE cnpj_matriz = ?"),
                   {cnpj, antigo});
    // The values follow the column order shared by the UPDATE and the INSERT below, with the
    // company's CNPJ appended as the last parameter. A column added to one statement has to be
    // added to the other and to this list. The state registration goes to cnpj_cgcte, and both
    // registrations lose their dashes here, though not in empresas.
    const QVariantList matriz = {cnpj,
                                 txtEmpresa_Logradouro->text(),
                                 QString(txtInscricaoEstadual->text()).remove(u'-'),
                                 QString(txtIM->text()).remove(u'-'),
                                 uf,
                                 cboMunicipio->currentData().toInt()};
    // Without a CNPJ there is no key for a head office row, so filiais gets none. Otherwise the
    // existing row of type M is updated, and one is inserted only when the UPDATE touched no row.
    // This relies on the re-keying above having run first: after a change of CNPJ, the old head
    // office is already found under the new one.
    if (!cnpj.isEmpty()) {
        if (ExecutaComando(ConexaoBanco,
                           QStringLiteral("UPDATE filiais SET cnpj_filial = ?, endereco = ?, "
                                          "cnpj_cgcte = ?, insc_municipal = ?, estado = ?, "
                                          "codmunicipio = ? WHERE cnpj_matriz = ? AND tipo = 'M'"),
                           matriz + QVariantList{cnpj}) == 0)
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("INSERT INTO filiais (cnpj_filial, endereco, cnpj_cgcte, "
                                      "insc_municipal, estado, codmunicipio, cnpj_matriz, tipo) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, 'M')"),
                       matriz + QVariantList{cnpj});
    }
    const QDate registro = LeDataDigitada(txtDataReg->text());
    // There are three outcomes: a readable date is stored as typed; an empty box under the
    // non-profit plan stores 01/01/1930, which aoCarregar shows as empty; anything else stores a
    // typed null date.
    const QVariant dataRegistro = registro.isValid()
                                      ? QVariant(registro)
                                      : (PlanoSemFins && txtDataReg->text().isEmpty()
                                             ? QVariant(QDate(1930, 1, 1))
                                             : QVariant(QMetaType::fromType<QDate>()));
    // The values are bound by position, so their order must match the column list exactly. Note
    // that inscricao takes txtIM while inscricaoEst takes txtInscricaoEstadual. A list with no
    // selection has no data, and toInt then stores 0.
    ExecutaSQL(
        ConexaoBanco,
        QStringLiteral("UPDATE empresas SET nome_empresa = ?, tipologradouro = ?, logradouro = ?, "
                       "numero = ?, complemento = ?, bairro = ?, uf_endereco = ?, cidade = ?, "
                       "codmunicipio = ?, cep_endereco = ?, ddd1 = ?, telefone1 = ?, ddd2 = ?, "
                       "telefone2 = ?, caixapostal = ?, uf_contato = ?, cep_contato = ?, "
                       "email = ?, site = ?, cnpj = ?, inscricao = ?, nire = ?, "
                       "data_registro = ?, inscricaoEst = ?, NRegistroCartorio = ?, "
                       "CreditoIcms = ?, CreditoIpi = ?, codmuniibge = ? WHERE "
                       "codigo_empresa = ?"),
        {nome,
         cboTipoLogradouro->currentData().toInt(),
         txtEmpresa_Logradouro->text(),
         txtEmpresa_Numero->text(),
         txtEmpresa_Complemento->text(),
         txtEmpresa_Bairro->text(),
         uf,
         cboMunicipio->currentText(),
         cboMunicipio->currentData().toInt(),
         QString(txtEmpresa_Cep->text()).remove(u'-'),
         txtEmpresa_ddd1->text(),
         txtEmpresa_Telefone1->text(),
         txtEmpresa_ddd2->text(),
         txtEmpresa_Telefone2->text(),
         txtEmpresa_CxPostal->text(),
         SiglaUF(cboEmpresa_EstadoCP->currentText()),
         QString(txtEmpresa_CepCP->text()).remove(u'-'),
         txtEmpresa_Email->text(),
         txtEmpresa_Website->text(),
         cnpj,
         txtIM->text(),
         txtNIRE->text(),
         dataRegistro,
         txtInscricaoEstadual->text(),
         txtNRegCartorio->text(),
         cboCreditoICMS->currentText(),
         cboCreditoIPI->currentText(),
         txtCodMuniIBGE->text(),
         CodEmpresaAtual});
    // Finds the company's own entry by its previous CNPJ, since CdCNPJ is itself being changed
    // here. Two forms are tried: the bare digits and the first 14 characters of the text as
    // stored. A stored 12.345.678/0001-95 gives 12345678000195 and 12.345.678/000; a stored value
    // without punctuation gives the same text twice.
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("UPDATE CGePessoa SET DsPessoa = ?, CdEndereco = ?, DsMunicipio = ?, "
                              "CdCEP = ?, CdUF = ?, CdCNPJ = ?, CdInscEstadual = ?, "
                              "inscMunicipal = ?, Numero = ?, Complemento = ?, Bairro = ? WHERE "
                              "CodEmpresa = ? AND TipoRelCom = 'ESTA' AND CdCNPJ IN (?, ?)"),
               {nome, txtEmpresa_Logradouro->text(), cboMunicipio->currentText(),
                QString(txtEmpresa_Cep->text()).remove(u'-'), uf, cnpj,
                txtInscricaoEstadual->text(), txtIM->text(), txtEmpresa_Numero->text(),
                txtEmpresa_Complemento->text(), txtEmpresa_Bairro->text(), CodEmpresaAtual, antigo,
                gravado.left(14)});
    t.confirma();
}

void frmEdLocEmpresa::cmdFiliais_Click()
{
    frmEdFiliais filiais(this);
    // The window gets the digits now in the box, which may not be saved yet, and must get them
    // before exec opens it.
    filiais.cnpjEmpresa = SemPontuacao(txtCNPJ->text());
    filiais.exec();
    // The dialog has closed but the object still exists, so its list can be counted. Once an
    // establishment is listed the box is locked, in whichever program shows the button; with none
    // listed it opens, even where the constructor had disabled it.
    txtCNPJ->setEnabled(filiais.lvwEstabelecimentos->topLevelItemCount() == 0);
}
