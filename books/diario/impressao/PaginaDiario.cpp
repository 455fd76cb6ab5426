#include "PaginaDiario.h"

#include "books/diario/nucleo/LancamentosDiario.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

const QString Tahoma = u"Tahoma"_s;

// Where an account cell is printed, whole, in its column: its code or its name.
struct ColunaConta {
    ColunaTexto coluna;
    bool nome;
};

struct LayoutDiario {
    double direita, baseColunas;
    QList<double> divisoes; // column bounds after the date column
    bool divisoesEmLinha;   // landscape columns are closed by rules
    double folioX;
    QList<double> titulosX; // Data, Débito, Crédito, Histórico, Nº, Valor
    ColunaConta debito, credito;
    double historicoX, historicoLimite, historicoAlvo;
    double documentoX, valorX;
    double yTotal, totalX;
    int porPagina;
};

const LayoutDiario& Layout(FormatoDiario formato)
{
    static const LayoutDiario retrato{195,
                                      269,
                                      {58, 80, 148, 163, 195},
                                      false,
                                      192,
                                      {21, 41, 64, 108, 154, 176},
                                      {{33, 58, 40}, false},
                                      {{58, 80, 64}, false},
                                      81,
                                      68,
                                      65,
                                      162,
                                      194,
                                      270,
                                      194,
                                      55};
    // The numbered journal's account codes end at their column's right edge.
    static const LayoutDiario numerado = [] {
        LayoutDiario l = retrato;
        l.debito = {{33, 58, 56, true}, false};
        l.credito = {{58, 80, 78, true}, false};
        return l;
    }();
    static const LayoutDiario paisagem{280,
                                       195,
                                       {95, 184, 252, 263, 280},
                                       true,
                                       270,
                                       {21, 60, 140, 210, 258, 265},
                                       {{33, 95, 34}, true},
                                       {{95, 184, 95}, true},
                                       185,
                                       65,
                                       62,
                                       262,
                                       277,
                                       196,
                                       275,
                                       36};
    switch (formato) {
    case FormatoDiario::Paisagem:
        return paisagem;
    case FormatoDiario::Numerado:
        return numerado;
    case FormatoDiario::Retrato:
        break;
    }
    return retrato;
}

void Conta(CanvasRelatorio& c, const ColunaConta& conta, double y, const QString& celula)
{
    ImprimeNaColuna(c, conta.coluna, y, conta.nome ? NomeDaConta(celula) : CodigoDaConta(celula));
}

} // namespace

int LinhasPorPaginaDiario(FormatoDiario formato)
{
    return Layout(formato).porPagina;
}

void DesenhaMolduraDiario(CanvasRelatorio& c, FormatoDiario formato, const CabecalhoDiario& cab)
{
    const LayoutDiario& l = Layout(formato);
    c.retangulo(15, 17, l.direita, 37);
    c.retangulo(15, 37, l.direita, 42);
    c.retangulo(15, 37, 33, l.baseColunas);
    double esquerda = 33;
    for (double x : l.divisoes) {
        if (l.divisoesEmLinha)
            c.retangulo(x, 37, x, l.baseColunas);
        else
            c.retangulo(esquerda, 37, x, l.baseColunas);
        esquerda = x;
    }
    c.retangulo(15, l.baseColunas, 163, l.baseColunas + 5);
    c.retangulo(163, l.baseColunas, l.direita, l.baseColunas + 5);

    c.fonte(Tahoma, 14);
    c.negrito(false);
    ImprimeAteMargem(c, 20, 20, cab.empresa, l.direita);
    c.fonte(Tahoma, 8);
    c.imprimeEm(20, 28, u"LIVRO DIÁRIO"_s);
    c.defineX(20);
    c.imprime(u"PERÍODO: "_s + cab.periodo);
    c.imprimeDireita(l.folioX, 28, u"FOLHA: %1/%2"_s.arg(cab.pagina).arg(cab.total));
    const QStringList titulos{u"Data"_s,      u"Débito"_s, u"Crédito"_s,
                              u"Histórico"_s, u"Nº"_s,     u"Valor"_s};
    for (int i = 0; i < titulos.size(); ++i)
        c.imprimeEm(l.titulosX[i], 38, titulos[i]);
}

void DesenhaLinhasDiario(CanvasRelatorio& c, FormatoDiario formato, const LinhasLivro& linhas,
                         int primeira, int fim)
{
    const LayoutDiario& l = Layout(formato);
    c.fonte(Tahoma, 7);
    c.negrito(false);
    qint64 total = 0;
    for (int r = primeira, k = 0; r < fim && r < linhas.size(); ++r, ++k) {
        const QStringList& cel = linhas[r].celulas;
        const double y = 45 + 4 * k;
        c.imprimeDireita(32, y, cel[0]);
        Conta(c, l.debito, y, cel[1]);
        Conta(c, l.credito, y, cel[2]);
        c.imprimeEm(l.historicoX, y, CortaTexto(c, cel[3], l.historicoLimite, l.historicoAlvo));
        // A long document number (a service note's) shrinks within its column.
        ImprimeNaColuna(c, {l.divisoes[2], l.divisoes[3], l.documentoX, true}, y, cel[4]);
        c.imprimeDireita(l.valorX, y, cel[5]);
        total += linhas[r].entrada;
    }
    c.imprimeDireita(161, l.yTotal, u"TOTAL"_s);
    c.imprimeDireita(l.totalX, l.yTotal, TextoValor(total));
}
