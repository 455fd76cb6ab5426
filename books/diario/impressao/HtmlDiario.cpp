#include "HtmlDiario.h"

#include "core/relatorio/HtmlLivro.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

QString HTMLDiario(const LinhasLivro& linhas, const QString& empresa, const QString& periodo)
{
    static const FormaHTMLLivro diario{
        u"LIVRO DIÁRIO"_s,
        u"Livro Diário"_s,
        {{u"Data"_s, u"<td width=\"05%\">"_s},
         {u"Débito"_s, u"<td width=\"5%\">"_s, false},
         {u"Crédito"_s, u"<td width=\"5%\">"_s},
         {u"Histórico"_s, u"<td width=\"20%\">"_s, true, u"right"_s, 16, true},
         {u"Nº"_s, u"<td width=\"5%\">"_s},
         {u"Valor"_s, u"<td width=\"5%\">"_s}},
        5};
    qint64 total = 0;
    for (const LinhaLivro& linha : linhas)
        total += linha.entrada;
    return HTMLLivro(diario, linhas, empresa, periodo, {TextoValor(total)});
}
