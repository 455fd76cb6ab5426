#include "HtmlBalancete.h"

#include "core/relatorio/ArquivoHTML.h"
#include "core/relatorio/TextoHTML.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

using namespace Qt::StringLiterals;

namespace {

// A white title cell under its <div>: the opening <td>, whether <font> wraps <strong> (the
// order each column has always had) and the text.
void Titulo(TextoHTML& h, const QString& abre, bool fonteFora, const QString& texto)
{
    const QString fonte = u"<font color=\"#FFFFFF\">"_s;
    h.linha(12, abre);
    h.linha(14, u"<div align=\"left\">"_s);
    h.linha(16, fonteFora ? fonte : u"<strong>"_s);
    h.linha(18, fonteFora ? u"<strong>"_s : fonte);
    h.linha(18, texto);
    h.linha(18, fonteFora ? u"</strong>"_s : u"</font>"_s);
    h.linha(16, fonteFora ? u"</font>"_s : u"</strong>"_s);
    h.linha(14, u"</div>"_s);
    h.linha(12, u"</td>"_s);
}

void Titulos(TextoHTML& h, bool completo, int anoAnterior)
{
    const QString largura = completo ? u"5%"_s : u"10%"_s;
    const QString anterior = u" 31/12/"_s + QString::number(anoAnterior);
    Titulo(h, u"<td width=\"05%\">"_s, true, u"Conta"_s);
    Titulo(h, u"<td width=\"25%\" align=\"left\">"_s, false, u"Descrição da conta"_s);
    // The debit titles have no <div>: their text stands two blanks further left.
    const auto debito = [&](const QString& texto) {
        h.linha(12, u"<td width=\""_s + largura + u"\">"_s);
        h.linha(14, u"<strong>"_s);
        h.linha(16, u"<font color=\"#FFFFFF\">"_s);
        h.linha(16, texto);
        h.linha(16, u"</font>"_s);
        h.linha(14, u"</strong>"_s);
        h.linha(12, u"</td>"_s);
    };
    debito(u"Débito"_s);
    Titulo(h, u"<td width=\""_s + largura + u"\">"_s, false, u"Crédito"_s);
    if (!completo)
        return;
    debito(u"Débito"_s + anterior);
    Titulo(h, u"<td width=\"5%\">"_s, false, u"Crédito"_s + anterior);
}

void Pagina(TextoHTML& h, const ProgramaDemonstracoes& programa, const Balancete& b,
            const QString& empresa, const QString& periodo, bool completo, int primeira, int fim,
            bool ultima)
{
    h.abertura(programa.primeiraLinhaHTML, u"TESTE"_s);
    h.quadroTitulo(u"100%"_s, {u"Balancete<br>"_s + EscapaHTML(empresa) + u" - "_s +
                                   EscapaHTML(periodo) + u"<br>"_s,
                               u"<br>"_s});
    h.linha(8, u"<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\">"_s);
    h.linha(10, u"<tr bgcolor=\"#666666\" class=\"tahoma11\">"_s);
    Titulos(h, completo, b.data.year() - 1);
    const QString direita = u"right"_s;
    for (int i = primeira; i < fim; ++i) {
        const LinhaBalancete& l = b.linhas[i];
        const QStringList cel = l.celulas();
        h.linha(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
        h.celula(direita, 16, l.conta);
        h.celula(u"left"_s, 16, TextoCortadoHTML(l.descricao));
        h.celula(direita, 18, cel[0]);
        h.celula(direita, 16, cel[1], 15);
        if (completo) {
            h.celula(direita, 18, cel[2]);
            h.celula(direita, 16, cel[3], 15);
        }
        h.linha(10, u"</tr>"_s);
    }
    h.linha(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
    h.linha(12, u"<td colspan=\"2\">"_s);
    h.linha(14, u"<div align=\"right\">"_s);
    h.linha(16, u"<font color=\"#000000\">"_s);
    h.linha(16, u"Totais:"_s);
    h.linha(16, u"</font>"_s);
    h.linha(14, u"</div>"_s);
    h.linha(12, u"</td>"_s);
    if (ultima) {
        QVector<qint64> totais{b.debito, b.credito};
        if (completo)
            totais << b.debitoAnterior << b.creditoAnterior;
        for (const qint64 total : totais)
            h.celula(direita, 16, TextoValorBalancete(total));
        h.linha(10, u"</tr>"_s);
    }
    h.linha(8, u"</table>"_s);
    h.fecho();
}

} // namespace

QString HtmlBalancete(const ProgramaDemonstracoes& programa, const Balancete& balancete,
                      const QString& empresa, const QString& periodo, bool completo,
                      const PlanoPaginas& plano, int paginas)
{
    TextoHTML h;
    for (int p = 1; p <= paginas; ++p)
        Pagina(h, programa, balancete, empresa, periodo, completo, plano.primeira(p), plano.fim(p),
               p == paginas);
    return h.texto();
}
