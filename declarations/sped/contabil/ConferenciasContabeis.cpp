/*
 * Fills the period boxes of the declaration windows and runs the checks that stand between those
 * windows and a file. The functions work on the current company and on the controls handed to
 * them. A check shows its own message and returns false, so the caller has only to stop.
 * ConfereGeracao looks at the form first and asks the database about the closed year last.
 */
#include "ConferenciasContabeis.h"

#include "PlanoEcd.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/arquivo/Relogio.h"
#include "statements/encerramento/Encerramentos.h"

#include <QDialog>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void PeriodoDaSituacao(QLineEdit* inicio, QLineEdit* fim, bool normal)
{
    if (normal) {
        const QString ano = QString::number(AgoraDeclaracoes().date().year() - 1);
        inicio->setEnabled(true);
        fim->setEnabled(true);
        inicio->setText(u"01/01/"_s + ano);
        fim->setText(u"31/12/"_s + ano);
        return;
    }
    const QDate atividade =
        ValorSQL(ConexaoBanco, u"SELECT inicio_atividade FROM empresas WHERE codigo_empresa = ?"_s,
                 {CodEmpresaAtual})
            .toDate();
    // Returns before touching anything, so the boxes keep their enabled state as well as their
    // text.
    if (!atividade.isValid())
        return;
    inicio->setText(atividade.toString(u"dd/MM/yyyy"_s));
    fim->setText(u"31/12/"_s + QString::number(atividade.year()));
    inicio->setEnabled(false);
    fim->setEnabled(false);
}

bool ConfereContasReferenciadas(QWidget* origem)
{
    const QStringList semReferencia =
        PlanoEcd::Le(ConexaoBanco, CodEmpresaAtual, VarianteAtual()).semReferencia();
    if (semReferencia.isEmpty())
        return true;
    const RespostaMensagem r =
        Mensagem(u"Algumas contas não foram referenciadas, por favor, referencie as seguintes em "
                 u"seu Plano de Contas:\n"_s +
                     semReferencia.join(u'\n') +
                     u"\n\n\nDeseja imprimir um relatório com as contas não referenciadas?"_s,
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum, u"Referência"_s);
    if (r == RespostaMensagem::Sim) {
        // Each row holds a key and the full text: "123 - Caixa" gives "L123" followed by "123 -
        // Caixa".
        QList<QStringList> linhas;
        for (const QString& l : semReferencia)
            linhas.append({u"L"_s + l.section(u" - "_s, 0, 0), l});
        AbreImpressao(u"frmPlanoRefImpressao"_s, origem, linhas, true, u"Ref"_s);
    }
    // False whatever the answer: printing the report does not lift the refusal.
    return false;
}

bool ConfereGeracao(QDialog* janela, const QString& arquivo, QComboBox* finalidade,
                    const QLineEdit* caminho, QLineEdit* inicio, QLineEdit* fim)
{
    if (finalidade->currentText().isEmpty()) {
        AvisoDeclaracao(u"Escolha o tipo de arquivo!"_s, finalidade);
        return false;
    }
    if (caminho->text().isEmpty()) {
        AvisoDeclaracao(u"Escolha um caminho para salvar o arquivo"_s);
        return false;
    }
    const QDate de = DataDaCaixa(inicio), ate = DataDaCaixa(fim);
    if (!de.isValid()) {
        AvisoDeclaracao(u"Coloque uma data válida em \"Data Inicial\"."_s, inicio);
        return false;
    }
    // A period such as 01/03/2023 to 28/02/2024 is refused although shorter than a year, because
    // the closing checked below is that of the end date's year alone.
    if (!ate.isValid() || ate < de || ate.year() != de.year()) {
        AvisoDeclaracao(
            u"Coloque em \"Data final\" uma data do mesmo ano da data inicial, igual ou "
            u"posterior a ela."_s,
            fim);
        return false;
    }
    if (!ExercicioEncerrado(ConexaoBanco, CodEmpresaAtual, ate.year())) {
        Mensagem(u"O período informado não está encerrado.\r"_s +
                     SoAposEncerramento(arquivo, u"gerado"_s),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, RegimePrograma(ProgramaAtual()));
        // The other failures leave the window open for a correction; a year still open cannot be
        // mended in these boxes, so the dialog is rejected.
        janela->reject();
        return false;
    }
    return true;
}
