/*
 * Stores the annex picked in a small dialog, first in the current company's row of empresas and
 * then in AnexoEmpresaAtual, the program's copy in memory. The constructor builds the window and
 * ties its one button to cmdSalvar_Click, which checks, writes and closes. An empty choice or a
 * database error leaves the dialog open for another try.
 */
#include "frmAnexo.h"

#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAnexo::frmAnexo(QWidget* parent)
    : FormularioDialogo(parent),
      cboAnexo(Lista(QStringLiteral("cboAnexo"), ListaAnexos().mid(0, 5), true)),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar")))
{
    setObjectName(QStringLiteral("frmAnexo"));
    setWindowTitle(QStringLiteral("Anexo"));
    cmdSalvar->setToolTip(QStringLiteral("Salva dados"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Em que Anexo está a empresa?")));
    layout->addWidget(cboAnexo);
    layout->addLayout(LinhaBotoes({cmdSalvar}));
    connect(cmdSalvar, &QPushButton::clicked, this, &frmAnexo::cmdSalvar_Click);
}

void frmAnexo::cmdSalvar_Click()
{
    if (cboAnexo->currentText().isEmpty()) {
        Mensagem(QStringLiteral("Por favor, informe o seu anexo."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Aviso!"));
        return;
    }
    // The list's text becomes the number the Anexo column holds; an empty text has already been
    // turned away.
    const int anexo = NumeroAnexo(cboAnexo->currentText());
    try {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE empresas SET Anexo = ? WHERE codigo_empresa = ?"),
                   {anexo, CodEmpresaAtual});
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o anexo: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    // Set only after the UPDATE went through, so a failed write leaves the copy in memory as it
    // was.
    AnexoEmpresaAtual = QString::number(anexo);
    Mensagem(QStringLiteral("Registro atualizado com sucesso!"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
    accept();
}
