/*
 * Runs a generation and its delivery as one step for the window. An empty list means delivered
 * without notices, while nullopt covers both a delivery that answered false and a database
 * failure; other exceptions reach the caller.
 */
#include "GeracaoDeclaracao.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/Mensagens.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/EscritorArquivo.h"

#include <QApplication>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

std::optional<QStringList> GeraEEntregaDeclaracao(
    QWidget* janela, const QString& texto, int etapas,
    const std::function<EscritorArquivo(const std::function<void(int)>& etapa)>& gera,
    const QString& caminho)
{
    QProgressDialog progresso(texto, QString(), 0, etapas, janela);
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    try {
        const EscritorArquivo arquivo = gera([&progresso](int etapa) {
            progresso.setValue(etapa);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Reaching the maximum resets and hides the dialog, so it is gone before the delivery
        // starts.
        progresso.setValue(etapas);
        if (!EntregaDeclaracao(arquivo, caminho))
            return std::nullopt;
        return arquivo.avisos();
    } catch (const ErroBanco& e) {
        // A failure stops short of the maximum, so the dialog is closed here before the message.
        progresso.reset();
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
    }
    return std::nullopt;
}
