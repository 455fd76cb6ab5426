#include "frmFixBanco.h"

#include "ReparoDatas.h"
#include "Tela.h"

#include "core/banco/BancoDanificado.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher {

frmFixBanco::frmFixBanco(QWidget* parent)
    : FormularioDialogo(parent),
      cmdOperacao1(Nomeado(new QPushButton(QStringLiteral("Executar Operação")),
                           QStringLiteral("cmdOperacao1")))
{
    setObjectName(QStringLiteral("frmFixBanco"));
    setWindowTitle(QStringLiteral("Ferramenta de Acesso Exclusivo"));
    auto* externo = new QGroupBox;
    auto* operacao = new QGroupBox(QStringLiteral("1 - Operação 1"));
    (new QVBoxLayout(operacao))->addWidget(cmdOperacao1);
    (new QVBoxLayout(externo))->addWidget(operacao);
    (new QVBoxLayout(this))->addWidget(externo);
    connect(cmdOperacao1, &QPushButton::clicked, this, &frmFixBanco::cmdOperacao1_Click);
    CentralizaNaTela(this);
}

void frmFixBanco::cmdOperacao1_Click()
{
    ResultadoReparoDatas r;
    try {
        r = ReparaDatasLancamentos(ConexaoBanco, NomeComputador());
        const QList<EmpresaEmOutroPC>& emUso = r.emUso;
        if (!emUso.isEmpty()) {
            Mensagem(QStringLiteral("A empresa %1 está sendo usada no computador %2. Feche-a "
                                    "antes de executar a operação; nada foi alterado.")
                         .arg(emUso.first().codEmpresa)
                         .arg(emUso.first().nomePC),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
            return;
        }
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível corrigir as datas; nada foi alterado.\r\n") +
                     e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    Mensagem(r.indicesReconstruidos ? TextoIndicesReconstruidos(ConexaoBanco) +
                                          QStringLiteral("\r\nProcesso concluído!")
                                    : QStringLiteral("Processo concluído!"),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
}

} // namespace launcher
