/*
 * Gives the statement screens their shared reads of closed years and signatures, turning a
 * database failure into a message and a plain return value so that callers need no handler of
 * their own.
 */
#include "AnosEncerradosTela.h"

#include "ApoioTelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"

#include <QComboBox>
#include <QTimer>

using namespace Qt::StringLiterals;

bool PreencheAnosEncerrados(QComboBox* anos, QWidget* janela, const QString& demonstracao)
{
    if (anos->count() > 0)
        return false;
    try {
        // Adding the first item to an empty combo box selects it; with signals blocked, the
        // caller's handlers do not run while the list is still filling.
        const QSignalBlocker bloqueio(anos);
        for (int ano : AnosEncerrados(ConexaoBanco, CodEmpresaAtual))
            anos->addItem(QString::number(ano));
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível ler os exercícios encerrados."_s, e);
        return false;
    }
    if (anos->count() == 0) {
        AvisaSemExercicioEncerrado(demonstracao);
        // The close waits for the event loop, so the caller finishes its current work before the
        // window goes.
        QTimer::singleShot(0, janela, &QWidget::close);
        return false;
    }
    {
        const QSignalBlocker bloqueio(anos);
        anos->setCurrentIndex(0);
    }
    // Reached only when this call filled the list, so later calls do not repeat the warning.
    AvisaEncerramentosComSaldos();
    return true;
}

void AvisaEncerramentosComSaldos()
{
    QString aviso;
    try {
        aviso = AvisoEncerramentosComSaldos(
            EncerramentosComSaldos(ConexaoBanco, CodEmpresaAtual, DemonstracoesAtuais()));
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível conferir os exercícios encerrados."_s, e);
        return;
    }
    if (!aviso.isEmpty())
        Mensagem(aviso, BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
}

std::optional<AssinaturasBalanco> LeAssinaturasImpressao()
{
    try {
        return LeAssinaturas(ConexaoBanco, CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível ler os dados da empresa para a impressão."_s, e);
        return std::nullopt;
    }
}
