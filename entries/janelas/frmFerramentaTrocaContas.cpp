/*
 * Builds a small window whose button runs the account exchange for the current company and then
 * reports the outcome; no exchange runs until that button is clicked.
 */
#include "frmFerramentaTrocaContas.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/TrocaContas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmFerramentaTrocaContas::frmFerramentaTrocaContas(QWidget* parent) : Formulario(parent)
{
    setObjectName(u"frmFerramentaTrocaContas"_s);
    setWindowTitle(u"Troca contas"_s);
    txtAno = Nomeado(new QLineEdit, u"txtAno"_s);
    cmdExecutar = Nomeado(new QPushButton(u"Executar mudança >>"_s), u"cmdExecutar"_s);
    auto* h = new QHBoxLayout(this);
    h->addWidget(Rotulo(u"Label1"_s, u"Ano:"_s));
    h->addWidget(txtAno);
    h->addWidget(cmdExecutar);
    connect(cmdExecutar, &QPushButton::clicked, this, [this] {
        try {
            // A false result returns with the window still open and no success message, and a
            // database error shows its description and also leaves it open, so close() is reached
            // only after a completed exchange.
            if (!AvisaExercicio(TrocaContas(ConexaoBanco, CodEmpresaAtual)))
                return;
        } catch (const ErroBanco& e) {
            AvisaFalha(u"As contas não foram trocadas."_s, e.descricao());
            return;
        }
        Mensagem(u"Sucesso na alteração."_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
                 u"Confirmação"_s);
        close();
    });
}
