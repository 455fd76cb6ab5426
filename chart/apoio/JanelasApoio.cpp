#include "JanelasApoio.h"

#include "chart/plano/OperacoesPlano.h"
#include "core/banco/ErroBanco.h"
#include "core/config/VideosAjuda.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/AbreEndereco.h"

#include <QFile>
#include <QLabel>
#include <QVariant>

void AbreImpressao(const QString& nome, QWidget* origem, const QList<QStringList>& linhas,
                   bool modal, const QString& tipoImpressao)
{
    QWidget* janela = CriaJanela(nome, origem);
    if (!janela) {
        AvisaFuncaoIndisponivel();
        return;
    }
    janela->setProperty(PropriedadeLinhasImpressao, QVariant::fromValue(linhas));
    if (!tipoImpressao.isEmpty())
        if (auto* tipo = janela->findChild<QLabel*>(QStringLiteral("lblTipoImpressao")))
            tipo->setText(tipoImpressao);
    MostraJanela(janela, modal);
}

void AbreAjudaVideo(const QString& assunto, QWidget* origem, const QString& semVideo)
{
    if (!QFile::exists(PaginaLocalVideo(assunto))) {
        const QString video = EnderecoVideo(assunto);
        AbreEndereco(video.isEmpty() ? semVideo : video);
        return;
    }
    // The window shows the subject written in its lblNomeVideo.
    QWidget* janela = CriaJanela(QStringLiteral("frmManualVideo"), origem);
    auto* nome = janela ? janela->findChild<QLabel*>(QStringLiteral("lblNomeVideo")) : nullptr;
    if (!nome) {
        delete janela;
        AvisaFuncaoIndisponivel();
        return;
    }
    nome->setText(assunto);
    MostraJanela(janela, true);
}

void MensagemErroBanco(const ErroBanco& erro)
{
    // A new chart row refused for its levels is no failure of the database.
    if (dynamic_cast<const ContaDeMesmosNiveis*>(&erro)) {
        Mensagem(erro.descricao(), BotoesMensagem::Ok, IconeMensagem::Exclamacao,
                 QStringLiteral("Aviso"));
        return;
    }
    Mensagem(QStringLiteral("Erro no banco de dados: ") + erro.descricao(), BotoesMensagem::Ok,
             IconeMensagem::Critico, QStringLiteral("Aviso"));
}
