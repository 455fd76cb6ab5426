#include "InicioLancador.h"

#include "AtualizacaoSuite.h"
#include "ConfiguracaoRede.h"
#include "frmMnuQuillon.h"

#include "atualizacao/frmAtualizacao.h"
#include "backup/frmRestaurarBackupMdb.h"
#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/mod_FuncsSQL.h"
#include "config/Configuracoes.h"
#include "config/ConfiguracoesServicos.h"
#include "interface/Mensagens.h"
#include "programa/EstadoPrograma.h"

#include <QApplication>
#include <QDate>

namespace launcher {

int ExecutaLancador(QApplication& app)
{
    EnderecoSite = LeServicoAtualizacao(Programa::Quillon).enderecoSite;
    LeConfiguracoes();
    DefineTrabalhoAtualizacao(
        [](frmAtualizacao& janela) { TrabalhoAtualizacaoLancador(janela, QDate::currentDate()); });
    DefineAposRestauracao(EsqueceAtualizacoes);
    auto* principal = new frmMnuQuillon;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    principal->show();
    if (!VerificaConfiguracaoRede(principal)) {
        principal->close();
        return 0;
    }
    StringConexao = MontaStringConexao(ParametrosConfigRede());
    try {
        AbreBancoDados();
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Quillon"));
    }
    if (ConexaoBanco.isOpen()) {
        auto* atualizacao = new frmAtualizacao;
        atualizacao->setAttribute(Qt::WA_DeleteOnClose);
        atualizacao->show();
    }
    return app.exec();
}

} // namespace launcher
