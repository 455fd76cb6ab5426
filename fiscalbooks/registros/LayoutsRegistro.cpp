// The half-pages of the five register models, as layout data.

#include "PaginasRegistro.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using A = CampoLayout::Alinha;
using V = ValorCabecalho;

constexpr A Dir = A::Direita;
constexpr A Esq = A::Esquerda;

// The header of every register page: the full block on the left half, the sheet and period
// lines on the right half.
void Cabecalho(MeiaPaginaLayout& m, bool esquerda, const QString& subtitulo)
{
    m.textos << TextoLayout{90, 16, subtitulo};
    if (esquerda)
        m.textos << TextoLayout{9, 22, u"CONTRIBUINTE:"_s} << TextoLayout{9, 27, u"INSC. EST.:"_s}
                 << TextoLayout{81, 27, u"CNPJ:"_s};
    m.textos << TextoLayout{9, 32, u"FOLHA:"_s} << TextoLayout{81, 32, u"MÊS OU PERÍODO/ANO:"_s};
    if (esquerda)
        m.cabecalho << CabecalhoLayout{29, 22, V::Contribuinte}
                    << CabecalhoLayout{24, 27, V::InscricaoEstadual}
                    << CabecalhoLayout{89, 27, V::CNPJ};
    m.cabecalho << CabecalhoLayout{110, 32, V::Periodo} << CabecalhoLayout{19, 32, V::NumeroPagina};
}

QList<TextoLayout> Textos(std::initializer_list<TextoLayout> t)
{
    return QList<TextoLayout>(t);
}

// The left half of the registers of entries P1 and P1-A.
MeiaPaginaLayout EsquerdaEntradas()
{
    MeiaPaginaLayout m;
    m.faixa = {{8, 40, 280, 55}, {22, 45, 130, 45}, {122, 45, 280, 45}};
    Cabecalho(m, true, u"REGISTRO DE ENTRADAS"_s);
    m.textos << Textos({{47, 41, u"DOCUMENTOS FISCAIS"_s},
                        {245, 41, u"NÚMERO DE INSCRIÇÃO"_s},
                        {9, 48, u"DATA DE"_s},
                        {9, 52, u"ENTRADA"_s},
                        {23, 52, u"ESPÉCIE"_s},
                        {118, 48, u"SÉRIE"_s},
                        {116, 52, u"SUBSÉRIE"_s},
                        {140, 52, u"NÚMERO"_s},
                        {154, 48, u"DATA"_s},
                        {152, 52, u"DO DOC."_s},
                        {165, 48, u"CÓD."_s},
                        {165, 52, u"EMIT."_s},
                        {229, 48, u"UF"_s},
                        {228, 52, u"ORIG."_s},
                        {236, 52, u"CNPJ/CPF"_s},
                        {261, 52, u"ESTADUAL"_s}});
    m.campos = {{9, 0},
                {23, 1},
                {116, 2},
                {140, 3},
                {152, 4},
                {165, EmitenteDescricao},
                {229, 6},
                {236, EmitenteCnpj},
                {261, EmitenteInscricao}};
    m.regras = {{22, 40},  {115, 45}, {139, 45}, {151, 45},
                {164, 45}, {227, 45}, {235, 40}, {260, 45}};
    return m;
}

// The right half of the registers of entries P1 and P1-A: the band, the header
// and the headings of the accounting value, the codes and the first tax group; each model adds
// its legend, group headings, fields and rules.
MeiaPaginaLayout DireitaEntradas(double fimLegenda, double fimRegra45)
{
    MeiaPaginaLayout m;
    m.faixa = {
        {8, 40, 280, 55}, {fimLegenda, 20, 280, 20}, {32, 45, 125, 45}, {122, 45, fimRegra45, 45}};
    Cabecalho(m, false, u"REGISTRO DE ENTRADAS"_s);
    m.textos << Textos({{42, 41, u"CODIFICAÇÃO"_s},
                        {13, 52, u"VALOR CONT."_s},
                        {37, 52, u"CONT."_s},
                        {55, 52, u"FISCAL"_s},
                        {72, 48, u"COD"_s},
                        {73, 52, u"(a)"_s},
                        {89, 52, u"BC/VO"_s},
                        {112, 48, u"ALIQ"_s},
                        {114, 52, u"%"_s},
                        {135, 48, u"IMPOSTO"_s},
                        {133, 52, u"CREDITADO"_s}});
    m.caixas = {{50, 69}, {69, 158}, {158, 235}};
    m.totais = true;
    return m;
}

LayoutLivro P1()
{
    LayoutLivro l;
    l.titulo = u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s;
    l.esquerda = EsquerdaEntradas();
    MeiaPaginaLayout& m = l.direita = DireitaEntradas(158, 235);
    m.textos << Textos({{170, 16, u"(a) CÓDIGOS DE VALORES FISCAIS"_s},
                        {160, 21, u"1. OPER. C/ CRÉDITO DO IMPOSTO"_s},
                        {160, 25, u"2. OPER. S/ CRÉDITO DO IMPOSTO"_s},
                        {200, 25, u"   -ISENTAS OU NÃO TRIBUTADAS"_s},
                        {160, 29, u"3. OPER. S/ CRÉDITO DO IMPOSTO"_s},
                        {200, 29, u"   -OUTRAS"_s},
                        {100, 41, u"ICMS VALORES FISCAIS"_s},
                        {185, 41, u"IPI VALORES FISCAIS"_s},
                        {162, 48, u"COD"_s},
                        {163, 52, u"(a)"_s},
                        {182, 52, u"BC/VO"_s},
                        {213, 48, u"IMPOSTO"_s},
                        {211, 52, u"CREDITADO"_s},
                        {237, 52, u"OBS."_s}});
    m.campos = {{29, 7, Dir, 18}, {37, 8},        {55, 9},        {74, 10},
                {99, 11},         {118, 12, Dir}, {155, 13, Dir}, {163, 14},
                {199, 15, Dir},   {233, 16, Dir}, {236, 17}};
    m.regras = {{32, 40},  {50, 45},  {69, 40},  {80, 45},  {106, 45}, {123, 45},
                {158, 45}, {171, 45}, {201, 45}, {235, 40}, {158, 15}};
    // The accounting values' total (the ninth) under its column.
    l.totais = {{0, u"TOTAIS"_s, 60},   {9, {}, 29, 0, true},  {0, u"1 - "_s, 74},
                {0, u"1 - "_s, 163},    {1, {}, 100, 0, true}, {3, {}, 154, 0, true},
                {5, {}, 198, 0, true},
                {7, {}, 230, 0, true},  {0, u"2 - "_s, 74, 4}, {0, u"2 - "_s, 163, 4},
                {4, {}, 100, 4, true},  {8, {}, 198, 4, true}, {0, u"3 - "_s, 74, 8},
                {0, u"3 - "_s, 163, 8}, {2, {}, 100, 8, true}, {6, {}, 190, 8}};
    return l;
}

LayoutLivro P1A()
{
    LayoutLivro l;
    l.titulo = u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1A"_s;
    l.esquerda = EsquerdaEntradas();
    MeiaPaginaLayout& m = l.direita = DireitaEntradas(171, 171);
    m.textos << Textos({{180, 16, u"(a) CÓDIGOS DE VALORES FISCAIS"_s},
                        {172, 21, u"1. OPER. C/ CRÉDITO DO IMPOSTO"_s},
                        {172, 25, u"2. OPER. S/ CRÉDITO DO IMPOSTO -ISENTAS OU NÃO TRIBUTADAS"_s},
                        {172, 29, u"3. OPER. S/ CRÉDITO DO IMPOSTO -OUTRAS"_s},
                        {100, 41, u"ICMS/IPI VALORES FISCAIS"_s},
                        {162, 48, u"IPI"_s},
                        {161, 52, u"ICMS"_s},
                        {180, 52, u"OBS."_s}});
    m.campos = {{29, 7, Dir, 18}, {38, 8},        {56, 9},   {161, 10}, {74, 11},
                {100, 12, Dir},   {117, 13, Dir}, {145, 14}, {173, 15}};
    m.regras = {{32, 40}, {50, 45}, {69, 40}, {80, 45}, {106, 45}, {123, 45}, {158, 45}, {171, 15}};
    l.totais = {{0, u"TOTAIS"_s, 60},   {9, {}, 29, 0, true},   {0, u"ICMS"_s, 74},
                {0, u"1 - "_s, 74, 4},
                {1, {}, 100, 4, true},  {4, {}, 154, 4, true},  {0, u"2 - "_s, 74, 8},
                {2, {}, 100, 8, true},  {0, u"3 - "_s, 74, 12}, {3, {}, 100, 12, true},
                {0, u"IPI "_s, 74, 16}, {0, u"1 - "_s, 74, 20}, {5, {}, 100, 20, true},
                {8, {}, 155, 20, true}, {0, u"2 - "_s, 74, 24}, {6, {}, 95, 24},
                {0, u"3 - "_s, 74, 28}, {7, {}, 100, 28, true}};
    // Eight lines of 4 mm from the line below the last one.
    l.alturaTotais = 32;
    return l;
}

// The registers in the layout of the register of exits: P2, and P1Alt with the wording of
// entries.
struct TextosSaida {
    QString subtitulo, titulo, comDebito, semDebito, debitado;
};

LayoutLivro P2(const TextosSaida& t)
{
    LayoutLivro l;
    l.titulo = t.titulo;
    MeiaPaginaLayout& e = l.esquerda;
    e.faixa = {{8, 35, 280, 55}, {8, 45, 170, 45}, {221, 45, 280, 45}};
    Cabecalho(e, true, t.subtitulo);
    e.textos << Textos({{80, 41, u"DOCUMENTOS FISCAIS"_s},
                        {241, 41, u"CODIFICAÇÃO"_s},
                        {9, 52, u"ESPÉCIE"_s},
                        {114, 48, u"SÉRIE"_s},
                        {112, 52, u"SUBSÉRIE"_s},
                        {135, 52, u"NÚMERO"_s},
                        {153, 52, u"DIA"_s},
                        {164, 48, u"UF"_s},
                        {162, 52, u"DEST"_s},
                        {191, 48, u"VALOR"_s},
                        {189, 52, u"CONTÁBIL"_s},
                        {231, 52, u"CONT."_s},
                        {260, 52, u"FISCAL"_s}});
    e.campos = {{9, 0},   {108, 1},          {131, 2}, {154, 3},
                {164, 4}, {217, 5, Dir, 18}, {233, 6}, {266, 7, Dir, 18}};
    e.regras = {{106, 45}, {130, 45}, {150, 45}, {160, 45}, {170, 35}, {221, 35}, {250, 45}};
    // The accounting values' total (the ninth) under its column.
    l.totaisEsquerda = {{0, u"TOTAIS"_s, 9}, {9, {}, 217, 0, true}};

    MeiaPaginaLayout& d = l.direita;
    d.faixa = {{8, 35, 280, 55}, {8, 45, 95, 45}, {94, 45, 199, 45}, {8, 40, 199, 40}};
    Cabecalho(d, false, t.subtitulo);
    d.textos << Textos({{90, 36, u"VALORES FISCAIS"_s},
                        {52, 41, t.comDebito},
                        {147, 41, t.semDebito},
                        {12, 52, u"ICMS/IPI"_s},
                        {39, 48, u"BASE DE"_s},
                        {39, 52, u"CÁLCULO"_s},
                        {74, 48, u"ALIQ"_s},
                        {76, 52, u"%"_s},
                        {106, 48, u"IMPOSTO"_s},
                        {105, 52, t.debitado},
                        {136, 48, u"ISENTAS OU"_s},
                        {135, 52, u"N/ TRIBUTADAS"_s},
                        {180, 52, u"OUTRAS"_s},
                        {205, 52, u"OBS."_s}});
    d.campos = {{16, 8},   {56, 9, Dir},   {80, 10}, {120, 11, Dir},
                {135, 12}, {195, 13, Dir}, {200, 14}};
    d.regras = {{26, 45}, {64, 45}, {90, 45}, {131, 40}, {171, 45}, {199, 35}};
    d.caixas = {{8, 26}, {26, 199}};
    d.totais = true;
    l.totais = {{0, u"TOTAIS"_s, 16},  {0, u"ICMS"_s, 28, 4}, {1, {}, 55, 4, true},
                {4, {}, 120, 4, true}, {2, {}, 143, 4, true}, {3, {}, 195, 4, true},
                {0, u"IPI "_s, 28, 8}, {5, {}, 55, 8, true},  {8, {}, 120, 8, true},
                {6, {}, 135, 8},       {7, {}, 195, 8, true}};
    return l;
}

LayoutLivro P2A()
{
    LayoutLivro l =
        P2({u"REGISTRO DE SAÍDAS"_s, u"LIVRO REGISTRO DE SAÍDAS - RS - MODELO P2A"_s, {}, {}, {}});
    // The number of the document moves to the heading's x.
    for (CampoLayout& c : l.esquerda.campos)
        if (c.campo == 2)
            c.x = 135;
    MeiaPaginaLayout d;
    d.faixa = {{8, 35, 280, 55}, {8, 45, 95, 45}, {94, 45, 179, 45}, {8, 40, 179, 40}};
    Cabecalho(d, false, u"REGISTRO DE SAÍDAS"_s);
    d.textos << Textos({{90, 36, u"ICMS VALORES FISCAIS"_s},
                        {52, 41, u"OPER. C/ DÉBITO DO IMPOSTO"_s},
                        {124, 41, u"OPER. S/ DÉBITO DO IMPOSTO"_s},
                        {24, 48, u"BASE DE"_s},
                        {24, 52, u"CÁLCULO"_s},
                        {59, 48, u"ALIQ"_s},
                        {61, 52, u"%"_s},
                        {85, 48, u"IMPOSTO"_s},
                        {84, 52, u"DEBITADO"_s},
                        {121, 48, u"ISENTAS OU"_s},
                        {120, 52, u"N/ TRIBUTADAS"_s},
                        {160, 52, u"OUTRAS"_s},
                        {205, 52, u"OBS."_s}});
    d.campos = {{44, 8, Dir, 18}, {69, 9, Dir, 18}, {102, 10, Dir},
                {145, 11, Dir},   {175, 12, Dir},   {180, 13}};
    d.regras = {{50, 45}, {73, 45}, {107, 40}, {151, 45}, {179, 35}};
    d.caixas = {{8, 18}, {18, 179}};
    d.totais = true;
    l.direita = d;
    l.totais = {{0, u"TOTAIS"_s, 9},
                {1, {}, 44, 0, true},
                {4, {}, 102, 0, true},
                {2, {}, 145, 0, true},
                {3, {}, 175, 0, true}};
    return l;
}

QHash<QString, LayoutLivro> Layouts()
{
    return {
        {u"P1"_s, P1()},
        {u"P1A"_s, P1A()},
        {u"P2"_s,
         P2({u"REGISTRO DE SAÍDAS"_s, u"LIVRO REGISTRO DE SAÍDAS - RS - MODELO P2"_s,
             u"OPER. C/ DÉBITO DO IMPOSTO"_s, u"OPER. S/ DÉBITO DO IMPOSTO"_s, u"DEBITADO"_s})},
        {u"P1Alt"_s,
         P2({u"REGISTRO DE ENTRADAS"_s, u"LIVRO REGISTRO DE ENTRADAS - RS - MODELO P1"_s,
             u"OPER. C/ CRÉDITO DO IMPOSTO"_s, u"OPER. S/ CRÉDITO DO IMPOSTO"_s, u"CREDITADO"_s})},
        {u"P2A"_s, P2A()}};
}

} // namespace

const LayoutLivro* LayoutRegistro(const QString& codigo)
{
    static const QHash<QString, LayoutLivro> layouts = Layouts();
    const auto it = layouts.constFind(codigo);
    return it == layouts.constEnd() ? nullptr : &*it;
}
