/*
 * Loads the current company's representative into the boxes, checks what the user typed and writes
 * it back to the company's row of representante. The constructor lays out the inherited boxes
 * through monta and adds the certificate box and the buttons. aoCarregar reads the row into the
 * boxes, and cmdSalvar_Click runs its checks before it opens a transaction, so a refused field
 * leaves the table untouched. Both find the row through CodEmpresaAtual, which therefore has to
 * stay the same while the window is open.
 */
#include "frmEdResponsavel.h"

#include "FechaEditor.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A CPF in its mask; a longer document turns into the CNPJ mask.
int MascaraCertificado(QLineEdit* caixa, int tecla)
{
    // A complete CPF such as 000.000.000-00 takes 14 characters with its punctuation, so a text of
    // 14 still goes to the CPF handler and one of 15 goes to the CNPJ handler. The choice is made
    // again at each key press, from the text as it stands.
    return caixa->text().size() > 14 ? MascaraCNPJKeyPress(caixa, tecla)
                                     : MascaraCPFKeyPress(caixa, tecla);
}

} // namespace

frmEdResponsavel::frmEdResponsavel(QWidget* parent)
    : Formulario(parent),
      txtCertDigital(CaixaMascara(QStringLiteral("txtCertDigital"), 0, MascaraCertificado)),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmEdResponsavel"));
    setWindowTitle(QStringLiteral("Varnel - Cadastro do responsável pela pessoa jurídica"));
    QVBoxLayout* layout =
        monta(this, QStringLiteral("lblTitulo"), Tratamento::ComONome, txtCertDigital);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdSalvar, cmdFechar}));
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdResponsavel::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

void frmEdResponsavel::aoCarregar()
{
    CentralizaJanela(this);
    try {
        Recordset rs;
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT * FROM representante WHERE codigo_empresa = ?"),
                {CodEmpresaAtual});
        // Without a row the boxes keep their initial state and the window still serves to enter
        // the data, since cmdSalvar_Click inserts the row that is lacking.
        if (rs.eof())
            return;
        // Reads a column of the current row as text. It captures the recordset by reference, so it
        // may be used only while rs is in scope.
        const auto t = [&rs](const char* coluna) { return rs.text(QString::fromLatin1(coluna)); };
        txtRepresentante_Nome->setText(t("nome"));
        QString cpf = t("cpf");
        txtRepresentante_CPF->setText(FormataCPF(cpf));
        txtRepresentante_DDD1->setText(t("ddd1"));
        txtRepresentante_Telefone1->setText(t("telefone1"));
        txtRepresentante_Ramal1->setText(t("ramal1"));
        txtRepresentante_DDD2->setText(t("ddd2"));
        txtRepresentante_Telefone2->setText(t("telefone2"));
        txtRepresentante_Ramal2->setText(t("ramal2"));
        txtRepresentante_Email->setText(t("email"));
        cboTratamento->setEditText(t("Tratamento"));
        // The certificate number is shown as stored, which after a save means without punctuation.
        // For RespLegal just the text "0" selects the No option; another value, or an empty one,
        // selects Yes.
        txtCertDigital->setText(t("CertDigital"));
        (t("RespLegal") == QLatin1String("0") ? optResponsavelNao : optResponsavelSim)
            ->setChecked(true);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}

// Checks the boxes one after another and stops at the first that fails, so the user gets one
// message at a time. The window closes only after the transaction has been confirmed.
void frmEdResponsavel::cmdSalvar_Click()
{
    const auto exclamacao = IconeMensagem::Exclamacao;
    if (txtRepresentante_Nome->text().isEmpty()) {
        RecusaCampo(QStringLiteral("Informe o nome do responsável pela pessoa jurídica."),
                    exclamacao, txtRepresentante_Nome);
        return;
    }
    // A false result ends the save with no message from this method.
    if (!confereCPF())
        return;
    // Brevant and Orlumo save an empty treatment.
    if (ProgramaAtual() == Programa::Tervano && cboTratamento->currentText().isEmpty()) {
        RecusaCampo(QStringLiteral("Por favor, informe a forma de tratamento."),
                    IconeMensagem::Informacao, cboTratamento);
        return;
    }
    // telefoneQueFalta returns the box that needs attention, which RecusaCampo then receives, or
    // null when the telephones pass.
    if (QWidget* telefone = telefoneQueFalta()) {
        RecusaCampo(QStringLiteral("Informe corretamente o telefone do responsável pela pessoa "
                                   "jurídica."),
                    exclamacao, telefone);
        return;
    }
    if (txtRepresentante_Email->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Informe corretamente o email do responsável pela pessoa jurídica."),
            exclamacao, txtRepresentante_Email);
        return;
    }
    if (!ConfereCertificado(txtCertDigital))
        return;
    try {
        // The count, the possible INSERT and the UPDATE share one transaction, so a newly created
        // row is not confirmed without its data.
        Transacao t(ConexaoBanco);
        // The wizards create the row; a company that lacks it gets one.
        if (ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT COUNT(*) FROM representante WHERE codigo_empresa = ?"),
                     {CodEmpresaAtual})
                .toInt() == 0)
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("INSERT INTO representante (codigo_empresa) VALUES (?)"),
                       {CodEmpresaAtual});
        // The INSERT above fills in just the company code, so this UPDATE writes the data of new
        // and old rows alike. The values are bound by position: twelve columns in the order of the
        // SET list, then the company code for the WHERE. A new column needs its place in both
        // lists.
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE representante SET nome = ?, cpf = ?, ddd1 = ?, "
                                  "telefone1 = ?, ramal1 = ?, ddd2 = ?, telefone2 = ?, ramal2 = ?, "
                                  "email = ?, Tratamento = ?, CertDigital = ?, RespLegal = ? "
                                  "WHERE codigo_empresa = ?"),
                   {txtRepresentante_Nome->text(), SemPontuacao(txtRepresentante_CPF->text()),
                    txtRepresentante_DDD1->text(), txtRepresentante_Telefone1->text(),
                    txtRepresentante_Ramal1->text(), txtRepresentante_DDD2->text(),
                    txtRepresentante_Telefone2->text(), txtRepresentante_Ramal2->text(),
                    txtRepresentante_Email->text(), cboTratamento->currentText().trimmed(),
                    SemPontuacao(txtCertDigital->text()), optResponsavelSim->isChecked() ? 1 : 0,
                    CodEmpresaAtual});
        t.confirma();
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o responsável: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        // Leaves the window open after a failure, with the typed data still in the boxes for
        // another try.
        return;
    }
    FechaEditor(this);
}
