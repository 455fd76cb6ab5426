/*
 * Turns a month's fiscal rows into a grid of texts grouped by CFOP and prints that grid on
 * numbered landscape pages; a separate function draws the frame of a journal page. MontaGradeCFOP
 * does the reading, sorting and formatting, so ResumoCFOP only places finished texts and needs no
 * database. The two must agree on the layout: 18 columns whose order matches the x positions in
 * desenhaPagina, and a heading row 0 that the pages skip.
 */
#include "ResumoCFOP.h"

#include "core/banco/ExecutaSQL.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "statements/nucleo/Saldos.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An invalid date becomes empty text, and the page then skips the cell.
QString Data(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// The row's tax when its base code is the column's, 0,00 under the other two codes.
QString ImpostoDoCodigo(const LinhaFiscal& l, const QString& codigo, qint64 imposto)
{
    // With base code "2" and a tax of 1800 cents the three columns read 0,00, 18,00 and 0,00; with
    // a code outside 1 to 3 all three stay empty.
    if (l.indicadorBase != u"1"_s && l.indicadorBase != u"2"_s && l.indicadorBase != u"3"_s)
        return {};
    return TextoCentavos(l.indicadorBase == codigo ? imposto : 0);
}

} // namespace

GradeCFOP MontaGradeCFOP(QSqlDatabase db, int empresa, const QString& estabelecimento,
                         const QString& mesAno, const QString& entradaSaida)
{
    // "02/2024" gives 01/02/2024 to 29/02/2024. The month needs two digits: "3/2024" would read
    // "3/", which converts to month 0 and an invalid start date.
    const int mes = mesAno.left(2).toInt();
    const int ano = mesAno.right(4).toInt();
    FiltroLivroFiscal f;
    f.empresa = empresa;
    f.estabelecimento = estabelecimento;
    f.inicio = QDate(ano, mes, 1);
    f.fim = QDate(ano, mes, DiasDoMes(mes, ano));
    f.direcao = entradaSaida;
    QList<LinhaFiscal> linhas = LeLinhasFiscais(db, f).linhas;
    GradeCFOP g;
    // The one-cell row stands where the headings would, so totalPaginas counts no rows and still
    // gives one page.
    if (linhas.isEmpty()) {
        g.linhas = {{QString()}};
        return g;
    }
    // The loop below opens a group when the CFOP changes, so equal codes must be adjacent. The
    // stable sort keeps the order in which the rows were read within a CFOP.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaFiscal& a, const LinhaFiscal& b) { return a.cfop < b.cfop; });
    // Queries once per distinct CFOP; the map's size also serves below as the number of CFOPs.
    QHash<QString, QString> descricoes;
    for (const LinhaFiscal& l : linhas)
        if (!descricoes.contains(l.cfop))
            descricoes.insert(l.cfop, ValorSQL(db, u"SELECT descricao FROM cfop WHERE codigo = ?"_s,
                                               {l.cfop.toInt()})
                                          .toString());

    const QStringList vazia(18, QString());
    g.linhas << QStringList{u"CFOP"_s,           u"Descrição"_s, u"Data Ent."_s, u"Espécie"_s,
                            u"Série/SubSérie"_s, u"Número"_s,    u"Data Doc."_s, u"Cod. Emit."_s,
                            u"UF Orig."_s,       u"Val. Cont."_s} +
                    QStringList(8, QString());
    QString anterior;
    for (const LinhaFiscal& l : linhas) {
        if (l.cfop != anterior) {
            QStringList grupo = vazia;
            grupo[0] = l.cfop;
            grupo[1] = descricoes.value(l.cfop);
            g.linhas << grupo;
            anterior = l.cfop;
        }
        // The taxed base and the row's tax.
        const qint64 imposto = l.valorTributo;
        // Eighteen cells, in the order of Colunas. A base of 100000 cents with a reduction of
        // 20000 shows 800,00. The rate goes through cents to reuse the same text format: 18 shows
        // as 18,00.
        g.linhas << QStringList{l.cfop,
                                descricoes.value(l.cfop),
                                Data(l.dtEntrada),
                                l.especieDoc,
                                l.serie + u'/' + l.subSerie,
                                l.nrDoc,
                                Data(l.dtEmissao),
                                l.emitente,
                                l.emitenteUf,
                                TextoCentavos(l.contabilNota),
                                l.tributo,
                                TextoCentavos(l.baseCalculo - l.reducao),
                                TextoCentavos(CentavosDeReais(l.aliquota)),
                                ImpostoDoCodigo(l, u"1"_s, imposto),
                                ImpostoDoCodigo(l, u"2"_s, imposto),
                                ImpostoDoCodigo(l, u"3"_s, imposto),
                                QString(),
                                QString()};
    }
    // The grid keeps the room of a group row per CFOP it did not need.
    const qsizetype tamanho = 1 + linhas.size() + 2 * descricoes.size();
    // Two CFOPs with five rows give 1 + 5 + 4 = 10, while 1 + 2 + 5 = 8 are filled, so two empty
    // rows follow. They count in totalPaginas.
    while (g.linhas.size() < tamanho)
        g.linhas << vazia;
    return g;
}

ResumoCFOP::ResumoCFOP(GradeCFOP grade, CabecalhoPagina cabecalho, qint64 primeiraFolha)
    : grade_(std::move(grade)), cabecalho_(std::move(cabecalho)), primeira_(primeiraFolha)
{
}

int ResumoCFOP::totalPaginas() const
{
    // Row 0 holds the headings and is left out. The division rounds up: 34 rows take one page, 35
    // take two.
    const int linhas = int(grade_.linhas.size()) - 1;
    return std::max(1, (linhas + LinhasPorPagina - 1) / LinhasPorPagina);
}

void ResumoCFOP::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(8, 15, 285, 195);
    c.retangulo(8, 35, 285, 40);
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(75, 9, u"RESUMO DE OPERAÇÕES E PRESTAÇÕES POR CFOP NO PERÍODO"_s);
    c.fonte(u"Arial"_s, 7);
    c.imprimeEm(9, 20, u"CONTRIBUINTE:"_s);
    c.imprimeEm(9, 25, u"INSC. EST.:"_s);
    c.imprimeEm(9, 30, u"FOLHA:"_s);
    c.imprimeEm(81, 25, u"CNPJ:"_s);
    c.imprimeEm(81, 30, u"MÊS OU PERÍODO/ANO:"_s);
    c.imprimeEm(29, 20, cabecalho_.contribuinte);
    c.imprimeEm(24, 25, cabecalho_.inscricaoEstadual);
    c.imprimeEm(89, 25, cabecalho_.cnpj);
    c.imprimeEm(110, 30, cabecalho_.periodo);
    c.fonte(u"Arial"_s, 8);
    const QList<std::pair<double, QString>> titulos{{11, u"Código Fiscal"_s},
                                                    {51, u"Alíquota"_s},
                                                    {91, u"Valor Contábil"_s},
                                                    {131, u"Base de Cálculo"_s},
                                                    {171, u"Imposto Creditado"_s},
                                                    {211, u"Isentas ou não tributadas"_s},
                                                    {251, u"Outras"_s}};
    for (const auto& [x, t] : titulos)
        c.imprimeEm(x, 36, t);
    // pagina counts from 1: with a first sheet of 5, page 2 prints 6.
    c.imprimeEm(19, 30, u" "_s + QString::number(primeira_ + pagina - 1));

    // x of each column; a negative x ends the cell there, one millimetre per character.
    static constexpr double Colunas[18] = {9,   22,  35,  48,   61,   76,  91,  -118, 125,
                                           137, 151, 162, -184, -205, 214, 225, -260, 265};
    // Page 1 starts at row 1 and page 2 at row 35, so the heading row is not drawn.
    const int primeira = (pagina - 1) * LinhasPorPagina + 1;
    for (int r = primeira, k = 0; r < grade_.linhas.size() && k < LinhasPorPagina; ++r, ++k) {
        const QStringList& linha = grade_.linhas[r];
        // The last of the 34 rows lands at 56 + 4 x 33 = 188, inside the frame that ends at 195.
        const double y = 56 + 4 * k;
        for (int col = 0; col < 18 && col < linha.size(); ++col) {
            const QString& t = linha[col];
            if (t.isEmpty())
                continue;
            // Column 12 ends at 184, so "18,00" starts at 184 - 5 = 179.
            const double x = Colunas[col];
            if (x >= 0)
                c.imprimeEm(x, y, t);
            else
                c.imprimeEm(-x - t.size(), y, col == 7 ? t.left(18) : t);
        }
    }
}

void Box(CanvasRelatorio& c, const QString& empresa, const QString& periodo, int pagina,
         int totalPaginas)
{
    c.retangulo(15, 17, 195, 37);
    c.retangulo(15, 37, 195, 42);
    const double colunas[] = {15, 33, 58, 80, 148, 163, 195};
    for (int i = 0; i + 1 < 7; ++i)
        c.retangulo(colunas[i], 37, colunas[i + 1], 269);
    c.retangulo(15, 269, 163, 274);
    c.retangulo(163, 269, 195, 274);
    c.fonte(u"Tahoma"_s, 14);
    ImprimeAteMargem(c, 20, 20, empresa);
    c.fonte(u"Tahoma"_s, 8);
    c.imprimeEm(20, 28, u"LIVRO DIÁRIO"_s);
    c.defineX(20);
    // imprime takes no position, so the period goes where the print before it left off, with x set
    // back to 20; keep it right after the heading.
    c.imprime(u"PERÍODO: "_s + periodo);
    const QString emissao = u"DATA DE EMISSÃO: "_s + TextoDataLivro(QDate::currentDate());
    c.imprimeDireita(192, 28, emissao);
    const QString paginaTexto = u"PÁGINA: %1/%2"_s.arg(pagina).arg(totalPaginas);
    c.imprimeDireita(192, 28 + c.alturaLinha(), paginaTexto);
    const QList<std::pair<double, QString>> titulos{{21, u"Data"_s},    {41, u"Débito"_s},
                                                    {64, u"Crédito"_s}, {108, u"Histórico"_s},
                                                    {154, u"Nº"_s},     {176, u"Valor"_s}};
    for (const auto& [x, t] : titulos)
        c.imprimeEm(x, 38, t);
}
