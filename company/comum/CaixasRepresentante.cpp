#include "CaixasRepresentante.h"

#include "Campos.h"
#include "DadosEmpresa.h"
#include "RecusaCampo.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QLineEdit>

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
      cboTratamento(Lista(QStringLiteral("cboTratamento"), ListaTratamentos(), true))
{
}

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
    return ConfereDocumento(
        txtRepresentante_CPF, Documento::CPF,
        QStringLiteral("Informe corretamente o CPF do responsável pela pessoa jurídica."));
}
