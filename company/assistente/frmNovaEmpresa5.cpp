/*
 * Collects the legal representative and the digital certificate, and writes them to the draft only
 * once every check has passed. The same step renews the head office that the page derives from the
 * identification data. In the presumed-profit programs the forward button also stores the company;
 * in the others it just moves the wizard on. The certificate box is filled from the
 * representative's CPF or the company's CNPJ, depending on the option clicked.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The head office that the page keeps for the company: the identification page's address and
// registrations, under the CNPJ's digits.
EstabelecimentoNovaEmpresa Matriz(const IdentificacaoNovaEmpresa& i)
{
    EstabelecimentoNovaEmpresa e;
    e.tipo = u'M';
    e.cnpj = SemPontuacao(i.cnpj);
    // The state is kept as its abbreviation, the form in which frmNovaEmpresa2a compares it, as
    // with "RS".
    e.estado = SiglaUF(i.estado);
    e.codMunicipio = i.codMunicipio;
    e.endereco = i.logradouro;
    e.complemento = i.complemento;
    e.inscricaoMunicipal = i.inscricaoMunicipal;
    e.inscricaoEstadual = SemPontuacao(i.inscricaoEstadual);
    // When SemPontuacao leaves nothing, the registration is kept as "0", the same value that
    // frmNovaEmpresa2a puts in the box for a branch.
    if (e.inscricaoEstadual.isEmpty())
        e.inscricaoEstadual = QStringLiteral("0");
    return e;
}

} // namespace

frmNovaEmpresa5::frmNovaEmpresa5(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Responsavel)),
      CaixasRepresentante(ProgramaLucroPresumido(programa)),
      txtCertDigital(CaixaMascara(QStringLiteral("txtCertDigital"), 18, MascaraCPFKeyPress)),
      opteCPF(new QRadioButton(QStringLiteral("e-CPF"))),
      opteCNPJ(new QRadioButton(QStringLiteral("e-CNPJ"))),
      lblTipoDoc(Rotulo(QStringLiteral("lblTipoDoc"), QStringLiteral("CPF"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"),
                        ProgramaLucroPresumido(programa) ? QStringLiteral("Re&tornar")
                                                         : QStringLiteral("<< Re&tornar"),
                        int(BotaoAssistente::Retornar))),
      // The presumed-profit wizard stores the company from this page.
      cmdAvancar(ProgramaLucroPresumido(programa)
                     ? Botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Salvar"))
                     : botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                             int(BotaoAssistente::Avancar))),
      programa_(programa)
{
    if (ProgramaLucroPresumido(programa))
        connect(cmdAvancar, &QPushButton::clicked, this, [this] {
            // confere has to come first because it fills the draft before the company is stored.
            // If either step fails, the wizard stays on this page and the identification boxes
            // keep their text.
            if (!confere() || !assistente()->grava())
                return;
            // The identification page keeps the stored digits of the CNPJ and registration.
            if (auto* pagina2 = qobject_cast<frmNovaEmpresa2*>(
                    assistente()->pagina(QStringLiteral("frmNovaEmpresa2"))))
                for (QLineEdit* caixa : {pagina2->txtCNPJ, pagina2->txtIncricaoEstadual})
                    caixa->setText(SemPontuacao(caixa->text()));
            assistente()->vai(BotaoAssistente::Salvar);
        });
    opteCPF->setObjectName(QStringLiteral("opteCPF"));
    opteCNPJ->setObjectName(QStringLiteral("opteCNPJ"));
    cboTratamento->setEditText(QString());
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtRepresentante_Nome, txtRepresentante_CPF, txtRepresentante_DDD1,
             txtRepresentante_Telefone1, txtRepresentante_Email, cboTratamento})
        PintaObrigatorio(c, true);

    // The digital journal signs with the legal responsible and the certificate below.
    QVBoxLayout* layout =
        monta(this, QStringLiteral("lblEmpresa_TituloIdLoc"), Tratamento::AposOContato);
    auto* certificado = new QHBoxLayout;
    certificado->addWidget(
        new QLabel(QStringLiteral("Escolha o Certificado Digital que Represente a Empresa")));
    certificado->addWidget(opteCPF);
    certificado->addWidget(opteCNPJ);
    certificado->addWidget(lblTipoDoc);
    certificado->addWidget(txtCertDigital);
    layout->addLayout(certificado);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdRetornar, cmdAvancar}));

    // The mask is looked up as a child of the box, so it lives as long as the box and the two
    // handlers can keep the pointer.
    const auto mascara = txtCertDigital->findChild<MascaraCaixaTexto*>();
    // Label, text and filter change together, so the box accepts typing that suits the document
    // shown. The CPF comes from this page's own box, while the CNPJ below comes from the draft.
    connect(opteCPF, &QRadioButton::clicked, this, [this, mascara] {
        lblTipoDoc->setText(QStringLiteral("e-CPF"));
        txtCertDigital->setText(txtRepresentante_CPF->text());
        mascara->defineFiltro(MascaraCPFKeyPress);
    });
    connect(opteCNPJ, &QRadioButton::clicked, this, [this, mascara] {
        lblTipoDoc->setText(QStringLiteral("e-CNPJ"));
        txtCertDigital->setText(rascunho().identificacao.cnpj);
        mascara->defineFiltro(MascaraCNPJKeyPress);
    });
    // textChanged also fires when code sets the text, so the certificate follows the CPF however
    // it changes while e-CPF is chosen. With e-CNPJ chosen the certificate box is left alone.
    connect(txtRepresentante_CPF, &QLineEdit::textChanged, this, [this](const QString& cpf) {
        if (opteCPF->isChecked())
            txtCertDigital->setText(cpf);
    });
}

void frmNovaEmpresa5::aoMostrar()
{
    // click() emits clicked, which setChecked would not, so the handler runs and sets label, text
    // and filter. Each showing thus starts on e-CPF with the current CPF.
    opteCPF->click();
}

bool frmNovaEmpresa5::confere()
{
    // Each refusal leaves the focus in the box it asks for, not on the button pressed.
    const auto falha = [](const QString& texto, QWidget* caixa) {
        return RecusaCampo(texto, IconeMensagem::Informacao, caixa);
    };
    // The presumed-profit wizard takes the name, CPF and treatment as they stand. A missing
    // e-mail is asked in its own words in every program: the telephone's message would send the
    // user to boxes already filled.
    const bool lucro = ProgramaLucroPresumido(programa_);
    // The presumed-profit programs skip this check and those for an empty CPF and treatment; the
    // CPF check, telephone, e-mail and certificate are asked for in every program.
    if (!lucro && txtRepresentante_Nome->text().isEmpty())
        return falha(QStringLiteral("Por favor, informe o nome do responsável."),
                     txtRepresentante_Nome);
    if (!lucro && txtRepresentante_CPF->text().isEmpty())
        return falha(QStringLiteral("Por favor, informe o CPF do responsável."),
                     txtRepresentante_CPF);
    // A CPF typed is the one the representative editor would take.
    if (!confereCPF())
        return false;
    if (!lucro && cboTratamento->currentText().isEmpty())
        return falha(QStringLiteral("Por favor, informe a forma de tratamento."), cboTratamento);
    // telefoneQueFalta gives the box to go to, or null when no telephone is missing, so the
    // refusal puts the focus where the gap is.
    if (QWidget* telefone = telefoneQueFalta())
        return falha(QStringLiteral("Preencha ao menos um telefone para contato"), telefone);
    if (txtRepresentante_Email->text().isEmpty())
        return falha(QStringLiteral("Informe corretamente o email do responsável pela pessoa "
                                    "jurídica."),
                     txtRepresentante_Email);
    if (!ConfereCertificado(txtCertDigital))
        return false;

    // Reached only when nothing was refused, so a failed attempt leaves the representative and the
    // head office from an earlier pass as they were.
    RepresentanteNovaEmpresa& r = rascunho().representante;
    r.nome = txtRepresentante_Nome->text();
    r.cpf = txtRepresentante_CPF->text();
    r.ddd1 = txtRepresentante_DDD1->text();
    r.telefone1 = txtRepresentante_Telefone1->text();
    r.ramal1 = txtRepresentante_Ramal1->text();
    r.ddd2 = txtRepresentante_DDD2->text();
    r.telefone2 = txtRepresentante_Telefone2->text();
    r.ramal2 = txtRepresentante_Ramal2->text();
    r.email = txtRepresentante_Email->text();
    r.tratamento = cboTratamento->currentText().trimmed();
    r.certDigital = txtCertDigital->text();
    r.responsavelLegal = optResponsavelSim->isChecked();

    // The head office is kept once: passing this page again replaces it.
    QVector<EstabelecimentoNovaEmpresa>& estabelecimentos = rascunho().estabelecimentos;
    // Only rows flagged daPagina5 are dropped, so establishments entered in frmNovaEmpresa2a
    // survive. A draft of page row and branch becomes branch and new page row: positions can
    // shift, and codes taken from them earlier no longer hold.
    estabelecimentos.removeIf([](const EstabelecimentoNovaEmpresa& e) { return e.daPagina5; });
    EstabelecimentoNovaEmpresa matriz = Matriz(rascunho().identificacao);
    // The flag lets the next pass find this row, and keeps it out of the rows that
    // frmNovaEmpresa2a lists.
    matriz.daPagina5 = true;
    estabelecimentos.append(matriz);
    return true;
}
