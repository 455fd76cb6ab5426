/*
 * Creates the representative's controls in the constructor and arranges them later in monta, so
 * their owner can fill or read them through the pointers in between. The differences between
 * windows come in as arguments: the phone filter at construction, the place of the form of address
 * and the extra certificate box at layout. The controls have no parent until monta places them,
 * and each can sit in only one layout, so monta is meant to run once per object.
 */
#include "CaixasRepresentante.h"

#include "Campos.h"
#include "DadosEmpresa.h"
#include "RecusaCampo.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CaixasRepresentante::CaixasRepresentante(bool telefoneSoDigitos)
    : txtRepresentante_Nome(CaixaTexto(QStringLiteral("txtRepresentante_Nome"), 80)),
      txtRepresentante_CPF(
          CaixaMascara(QStringLiteral("txtRepresentante_CPF"), 14, MascaraCPFKeyPress)),
      txtRepresentante_DDD1(CaixaTexto(QStringLiteral("txtRepresentante_DDD1"), 2)),
      txtRepresentante_Telefone1(
          CaixaTelefone(QStringLiteral("txtRepresentante_Telefone1"), telefoneSoDigitos)),
      txtRepresentante_Ramal1(
          CaixaMascara(QStringLiteral("txtRepresentante_Ramal1"), 5, DigitosKeyPress)),
      txtRepresentante_DDD2(CaixaTexto(QStringLiteral("txtRepresentante_DDD2"), 2)),
      txtRepresentante_Telefone2(
          CaixaTelefone(QStringLiteral("txtRepresentante_Telefone2"), telefoneSoDigitos)),
      txtRepresentante_Ramal2(
          CaixaMascara(QStringLiteral("txtRepresentante_Ramal2"), 5, DigitosKeyPress)),
      txtRepresentante_Email(CaixaTexto(QStringLiteral("txtRepresentante_Email"), 80)),
      cboTratamento(Lista(QStringLiteral("cboTratamento"), ListaTratamentos(), true)),
      optResponsavelSim(new QRadioButton(QStringLiteral("Sim"))),
      optResponsavelNao(new QRadioButton(QStringLiteral("Não")))
{
    optResponsavelSim->setObjectName(QStringLiteral("optResponsavelSim"));
    optResponsavelNao->setObjectName(QStringLiteral("optResponsavelNao"));
    // The buttons have no parent yet, so they do not exclude each other here; that begins once
    // both sit in the same box in monta.
    optResponsavelSim->setChecked(true);
}

QVBoxLayout* CaixasRepresentante::monta(QWidget* janela, const QString& nomeTitulo,
                                        Tratamento tratamento, QLineEdit* certificado) const
{
    QVBoxLayout* layout = LayoutComTitulo(
        janela, nomeTitulo, QStringLiteral("Cadastro do responsável pela pessoa jurídica"),
        QStringLiteral("Dados de identificação e localização do responsável "
                       "pela pessoa jurídica"));
    auto* campos = new QWidget;
    // The grid's layout belongs to campos, so it outlives g, which is only the cursor used to fill
    // it.
    GradeCampos g(campos);
    // The same field goes in at one of two places. Each value of Tratamento matches just one of
    // the tests below, so the combo is added once.
    const auto campoTratamento = [&g, this] {
        g.campo(QStringLiteral("Forma de tratamento do responsável para fins legais (Livros "
                               "Fiscais etc.)"),
                cboTratamento, {}, true);
    };
    g.secao(QStringLiteral("Nome e CPF do responsável"));
    g.campo(QStringLiteral("Nome completo do responsável"), txtRepresentante_Nome);
    g.campo(QStringLiteral("CPF"), txtRepresentante_CPF);
    if (tratamento == Tratamento::ComONome)
        campoTratamento();
    g.secao(QStringLiteral("Dados de contato com o responsável pela pessoa jurídica"));
    g.campo(QStringLiteral("DDD"), txtRepresentante_DDD1);
    g.campo(QStringLiteral("Telefone"), txtRepresentante_Telefone1);
    g.campo(QStringLiteral("Ramal"), txtRepresentante_Ramal1, {}, true);
    // The forced row matters here: the first Ramal fills only half of its row, and without the
    // break the second DDD would land beside it. The rows come out as DDD and Telefone, Ramal, DDD
    // and Telefone, Ramal, E-mail.
    g.campo(QStringLiteral("DDD"), txtRepresentante_DDD2, {}, true);
    g.campo(QStringLiteral("Telefone"), txtRepresentante_Telefone2);
    g.campo(QStringLiteral("Ramal"), txtRepresentante_Ramal2, {}, true);
    g.campo(QStringLiteral("E-mail"), txtRepresentante_Email, {}, true);
    if (tratamento == Tratamento::AposOContato)
        campoTratamento();
    // Optional: a window that passes no certificate box gets the grid without this row.
    if (certificado)
        g.campo(QStringLiteral("Certificação Digital: e-CPF ou e-CNPJ"), certificado, {}, true);
    layout->addWidget(campos);
    auto* quadro = new QWidget;
    auto* resposta = new QHBoxLayout(quadro);
    resposta->setContentsMargins(0, 0, 0, 0);
    resposta->addWidget(
        new QLabel(QStringLiteral("É responsável legal perante a Receita Federal?")));
    resposta->addWidget(optResponsavelSim);
    resposta->addWidget(optResponsavelNao);
    // Takes the spare width, so the question and its two answers stay together on the left.
    resposta->addStretch();
    layout->addWidget(quadro);
    return layout;
}

// Looks at the first telephone only; the second and the extensions may stay empty. Returning the
// box lets the caller put the focus there: with DDD "11" and no number, it is the number's box.
QWidget* CaixasRepresentante::telefoneQueFalta() const
{
    if (txtRepresentante_DDD1->text().isEmpty())
        return txtRepresentante_DDD1;
    if (txtRepresentante_Telefone1->text().isEmpty())
        return txtRepresentante_Telefone1;
    return nullptr;
}

bool CaixasRepresentante::confereCPF() const
{
    // Passes the box and not its text, since a refusal has to move the focus to it.
    return ConfereDocumento(
        txtRepresentante_CPF, Documento::CPF,
        QStringLiteral("Informe corretamente o CPF do responsável pela pessoa jurídica."));
}
