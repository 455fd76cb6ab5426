#include "InicioLancador.h"

#include "AtualizacaoSuite.h"
#include "ConfiguracaoRede.h"
#include "RecuperacaoLancador.h"
#include "frmMnuQuillon.h"

#include "core/atualizacao/frmAtualizacao.h"
#include "core/backup/frmRestaurarBackupMdb.h"
#include "core/banco/Conexao.h"
#include "core/config/Configuracoes.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/programa/EstadoPrograma.h"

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
    principal->aguardaFade();
    if (!VerificaConfiguracaoRede(principal)) {
        principal->close();
        return 0;
    }
    StringConexao = MontaStringConexao(ParametrosConfigRede());
    AbreBancoDoLancador();
    if (ConexaoBanco.isOpen()) {
        auto* atualizacao = new frmAtualizacao;
        atualizacao->setAttribute(Qt::WA_DeleteOnClose);
        atualizacao->show();
    }
    return app.exec();
}

} // namespace launcher
