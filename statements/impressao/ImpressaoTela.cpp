/*
 * Draws the preview sheet by sheet from the caller's data, with a fixed frame and header and then
 * the slice of rows that belongs to the page. The page count and the slice both rest on
 * LinhasPorFolhaTela, so they have to change together.
 */
#include "ImpressaoTela.h"

#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

QString TituloTela(int tipo, const QString& periodo)
{
    switch (tipo) {
    case 1:
        return u"APURAÇÃO DO IMPOSTO DE RENDA"_s;
    case 2:
        return u"CÁLCULO DA CONTRIBUIÇÃO SOCIAL"_s;
    case 3:
        return u"PIS/COFINS"_s;
    case 4:
        return u"DEMONSTRATIVO DE LUCRO A DISTRIBUIR"_s;
    case 5:
        return u"DEMONSTRATIVO DE RESULTADOS DE "_s + periodo.toUpper();
    default:
        return {};
    }
}

ModeloTela::ModeloTela(DadosTela dados) : dados_(std::move(dados)) {}

int ModeloTela::totalPaginas() const
{
    // Rounds up: 38 rows give 75 / 38 = 1 sheet and 39 give 76 / 38 = 2. Without rows the division
    // gives 0, and the maximum still yields one sheet with its header.
    return std::max<int>(1, (dados_.linhas.size() + LinhasPorFolhaTela - 1) / LinhasPorFolhaTela);
}

QString ModeloTela::titulo() const
{
    return TituloTela(dados_.tipo, dados_.periodo);
}

void ModeloTela::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(15, 17, 195, 37);
    c.retangulo(15, 37, 195, 42);
    c.retangulo(15, 37, 195, 200);
    c.retangulo(151, 37, 151, 200);
    c.retangulo(181, 37, 181, 200);
    // Kind 4 has two amount columns, so a third rule at x 121 opens the extra one.
    if (dados_.tipo == 4)
        c.retangulo(121, 37, 121, 200);
    c.fonte(u"Tahoma"_s, 14);
    ImprimeAteMargem(c, 20, 17, dados_.empresa + u" - "_s + dados_.cnpj);
    c.tamanho(8);
    c.imprimeEm(20, 24, u"ENDEREÇO: "_s + dados_.endereco);
    c.imprimeEm(20, 28, titulo());
    c.imprimeDireita(192, 28, u"DATA DE EMISSÃO: "_s + TextoDataLivro(dados_.emissao));
    c.imprimeDireita(192, 28 + c.alturaLinha(), u"FOLHA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    c.imprimeEm(20, 38, u"DESCRIÇÃO"_s);
    if (dados_.tipo == 4) {
        c.imprimeEm(129, 38, u"PRESUMIDO(R$)"_s);
        c.imprimeEm(162, 38, u"CONTÁBIL(R$)"_s);
    } else {
        c.imprimeEm(162, 38, u"VALORES(R$)"_s);
    }
    c.fonte(u"Tahoma"_s, 7);
    // Page 2 starts at row 38. The last of 38 rows is drawn at y 45 + 37 * 4 = 193, inside the
    // frame that ends at 200.
    const int primeira = (pagina - 1) * LinhasPorFolhaTela;
    double y = 45;
    for (int i = primeira;
         i < std::min<qsizetype>(dados_.linhas.size(), primeira + LinhasPorFolhaTela);
         ++i, y += 4) {
        const LinhaTela& l = dados_.linhas[i];
        c.negrito(l.negrito);
        c.imprimeEm(20, y, l.legenda);
        if (dados_.tipo == 4) {
            // The presumed amount ends under its own column even on rows without a book amount.
            if (l.valor)
                c.imprimeDireita(150, y, TextoValor(*l.valor));
            if (l.segundo)
                c.imprimeDireita(180, y, TextoValor(*l.segundo));
        } else if (l.valor) {
            c.imprimeDireita(180, y, TextoValor(*l.valor));
        }
    }
    // The last row may have been bold; the canvas is left in normal weight.
    c.negrito(false);
}
