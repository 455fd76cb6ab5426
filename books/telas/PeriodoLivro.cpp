/*
 * Turns two typed dates into a checked period, stopping at the first problem found. Equal dates
 * pass, so a period of a single day is valid.
 */
#include "PeriodoLivro.h"

#include "core/interface/Mensagens.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QLineEdit>

PeriodoDigitado LePeriodoLivro(QLineEdit* dataI, QLineEdit* dataF, const QString& livro)
{
    PeriodoDigitado periodo;
    // Works on the outer periodo by reference, so a refusal also returns the dates already read,
    // not just the box.
    const auto recusa = [&](const QString& texto, QLineEdit* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
        periodo.recusada = foco;
        return periodo;
    };
    periodo.inicio = LeDataLivro(dataI->text());
    if (!periodo.inicio.isValid())
        return recusa(QStringLiteral("Por favor, informe a data inicial do %1.").arg(livro), dataI);
    periodo.fim = LeDataLivro(dataF->text());
    if (!periodo.fim.isValid())
        return recusa(QStringLiteral("Por favor, informe a data final do %1.").arg(livro), dataF);
    if (periodo.fim < periodo.inicio)
        return recusa(QStringLiteral("A data inicial deve ser igual ou anterior à data final."),
                      dataI);
    return periodo;
}
