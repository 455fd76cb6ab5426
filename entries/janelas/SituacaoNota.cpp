/*
 * Builds the situation box and the access key's row, handing the new widgets back through the
 * reference parameters, and switches that row on and off.
 */
#include "SituacaoNota.h"

#include "ApoioJanelas.h"
#include "core/interface/ControlesNomeados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void CriaSituacaoNota(QComboBox*& situacao, QLabel*& rotuloChave, QLineEdit*& chave)
{
    situacao = Nomeado(new QComboBox, u"cboSituacaoNota"_s);
    situacao->addItems({u"00 - Documento regular"_s, u"02 - Documento cancelado"_s});
    rotuloChave = Rotulo(u"lblChaveAcesso"_s, u"Chave de Acesso da NF-e"_s);
    chave = Nomeado(new QLineEdit, u"txtChaveAcesso"_s);
    DeclaraCaixaChaveAcesso(chave);
    // Hidden explicitly, so that showing the parent later does not bring the row up.
    MostraChaveAcesso(rotuloChave, chave, false);
}

void MostraChaveAcesso(QLabel* rotulo, QLineEdit* chave, bool exige)
{
    rotulo->setVisible(exige);
    chave->setVisible(exige);
    // A key typed earlier must not linger unseen in the hidden box.
    if (!exige)
        chave->clear();
}
