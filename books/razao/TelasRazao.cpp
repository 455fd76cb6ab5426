/*
 * Carries data between the ledger screens' controls and the ledger service. CarregaContasRazao
 * turns the date boxes into the account list, and ListaContaRazao turns the chosen account into
 * rows on the screen, which it also returns. Neither keeps state: company and connection come from
 * the program's globals.
 */
#include "TelasRazao.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

QHBoxLayout* LinhaPeriodoEConta(const ControlesRazao& c)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Período:")));
    linha->addWidget(c.periodoV, 1);
    linha->addWidget(new QLabel(QStringLiteral("Conta:")));
    linha->addWidget(c.contaV, 2);
    return linha;
}

std::optional<QVector<ContaRazao>> CarregaContasRazao(const ControlesRazao& c,
                                                      MovimentoRazao movimento)
{
    // Emptied before any check, so an early return leaves no accounts of an earlier period.
    // Clearing and filling can emit the combo's signals; a caller that reacts to them has to block
    // them.
    c.conta->clear();
    const QDate inicio = LeDataLivro(c.dataI->text());
    const QDate fim = LeDataLivro(c.dataF->text());
    // The list needs both dates: a text that is no date fills nothing.
    if (!inicio.isValid() || !fim.isValid() ||
        !TabelasDisponiveis(ConexaoBanco, {QStringLiteral("planoLPSS")}))
        return std::nullopt;
    const QVector<ContaRazao> contas =
        ContasDoRazao(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), FiltroContasAtual(),
                      inicio, fim, movimento);
    // Items follow the order of the returned vector, so a combo index is also an index into it.
    for (const ContaRazao& conta : contas)
        c.conta->addItem(conta.texto, conta.codigo);
    return contas;
}

LinhasLivro ListaContaRazao(const ControlesRazao& c, const ContaRazao& conta,
                            HistoricoEncerramento encerramento)
{
    // The label takes the combo's text and not the one in conta, so the combo must already show
    // that account.
    c.contaV->setText(c.conta->currentText());
    c.periodoV->setText(c.dataI->text() + QStringLiteral(" a ") + c.dataF->text());
    LinhasLivro linhas =
        LinhasRazao(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), conta,
                    LeDataLivro(c.dataI->text()), LeDataLivro(c.dataF->text()), encerramento);
    PreencheLista(c.lista, linhas);
    return linhas;
}
