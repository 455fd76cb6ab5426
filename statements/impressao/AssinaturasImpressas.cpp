#include "AssinaturasImpressas.h"

#include "core/relatorio/CanvasRelatorio.h"

using namespace Qt::StringLiterals;

void ImprimeAssinaturas(CanvasRelatorio& c, const AssinaturasBalanco& a, const LugarAssinaturas& l,
                        const QString& legendaRepresentante)
{
    c.imprimeEm(l.xRepresentante, l.yLinha, QString(37, u'_'));
    c.imprimeEm(l.xRepresentante, l.yNome, a.representante);
    c.imprimeEm(l.xRepresentante, c.y(), u"CPF: "_s + a.cpfRepresentante);
    c.imprimeEm(l.xRepresentante, c.y(),
                legendaRepresentante.isEmpty() ? u"("_s + a.tratamento + u")"_s
                                               : legendaRepresentante);
    c.imprimeEm(l.xContador, l.yLinha, QString(37, u'_'));
    c.imprimeEm(l.xContador, l.yNome, a.contador);
    c.imprimeEm(l.xContador, c.y(), u"CPF: "_s + a.cpfContador + u" - CRC: "_s + a.crc);
    c.imprimeEm(l.xContador, c.y(), u"(Contador)"_s);
}
