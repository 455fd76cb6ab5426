/*
 * Reads register lists from the database and draws them as paged, ruled tables. The readers return
 * a table whose row 0 holds the titles, and a FormaListaCadastro says in which order and at which
 * x its four cells print. ModeloListaCadastro derives the page count and each page's rows from the
 * table's size, so row 0 must be there and is not counted as a record. Table and form have to
 * match, as the form's indices refer to the order of the cells in the reader.
 */
#include "ListasCadastro.h"

#include "core/banco/Recordset.h"

#include <QLocale>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

TabelaLista LeTabela(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                     const QStringList& titulos,
                     const std::function<QStringList(const Recordset&)>& linha)
{
    // The braces make a list of one row, the titles, so an empty result still gives a table of
    // size 1.
    TabelaLista t{titulos};
    Recordset rs;
    rs.open(db, sql, valores);
    for (; !rs.eof(); rs.moveNext())
        t << linha(rs);
    return t;
}

} // namespace

TabelaLista LeListaProdutos(QSqlDatabase db, int empresa)
{
    // Both joins are inner: a product appears only if its unit and its TIPOITEM entry exist.
    return LeTabela(db,
                    u"SELECT p.DsProduto, u.DsUnidade, p.CdProduto, d.DsEscolha FROM CInProduto p "
                    "JOIN CInUnidades u ON u.CdUnidade = p.CdUnidade "
                    "JOIN CGeDominio d ON d.CdEscolha = p.codtipoitem AND d.CdDominio = 'TIPOITEM' "
                    "WHERE p.CodEmpresa = ? ORDER BY p.DsProduto COLLATE portugues"_s,
                    {empresa},
                    {u"Descrição"_s, u"Unidade"_s, u"Código do Produto"_s, u"Tipo do Item"_s},
                    [](const Recordset& rs) {
                        return QStringList{rs.text(u"DsProduto"_s), rs.text(u"DsUnidade"_s),
                                           rs.text(u"CdProduto"_s), rs.text(u"DsEscolha"_s)};
                    });
}

TabelaLista LeListaPessoas(QSqlDatabase db, int empresa, const QString& tipo)
{
    return LeTabela(db,
                    u"SELECT DsPessoa, CdCNPJ, DsMunicipio, CdUF, CdPessoa FROM CGePessoa "
                    "WHERE CodEmpresa = ? AND TipoRelCom = ? ORDER BY DsPessoa COLLATE portugues"_s,
                    {empresa, tipo}, {u"Nome"_s, u"CPF/CNPJ"_s, u"Cidade-Estado"_s, u"Código"_s},
                    [](const Recordset& rs) {
                        return QStringList{rs.text(u"DsPessoa"_s), rs.text(u"CdCNPJ"_s),
                                           rs.text(u"DsMunicipio"_s) + u" - "_s +
                                               rs.text(u"CdUF"_s),
                                           rs.text(u"CdPessoa"_s)};
                    });
}

CabecalhoLista LeCabecalhoLista(QSqlDatabase db, int empresa, const QString& estabelecimento,
                                int ultimaPaginaImpressa)
{
    CabecalhoLista c;
    // Numbering goes on from the last printed page: 12 gives 13, and 0 gives 1.
    c.primeiraPagina = ultimaPaginaImpressa + 1;
    c.momento = QDateTime::currentDateTime();
    Recordset rs;
    rs.open(db,
            u"SELECT DsPessoa, CdInscEstadual, CdCNPJ FROM CGePessoa WHERE CdPessoa = ? AND "
            "CodEmpresa = ?"_s,
            {estabelecimento, empresa});
    if (!rs.eof()) {
        c.contribuinte = rs.text(u"DsPessoa"_s);
        c.inscricao = rs.text(u"CdInscEstadual"_s);
        c.cnpj = rs.text(u"CdCNPJ"_s);
    }
    return c;
}

FormaListaCadastro FormaProdutos()
{
    // The indices 0, 3, 1, 2 print description, item type, unit and code; each rule stands 2 to
    // the left of the column it precedes (188 before 190).
    return {u"LISTA DE PRODUTOS"_s, {0, 3, 1, 2}, {9, 190, 225, 255}, {188, 223, 253}};
}

FormaListaCadastro FormaPessoas(const QString& tipo)
{
    // A kind other than "CLIE" gets the suppliers' title.
    return {tipo == u"CLIE"_s ? u"LISTA DE CLIENTES"_s : u"LISTA DE FORNECEDORES"_s,
            {0, 3, 1, 2},
            {9, 140, 160, 202},
            {138, 158, 200}};
}

ModeloListaCadastro::ModeloListaCadastro(TabelaLista tabela, CabecalhoLista cabecalho,
                                         FormaListaCadastro forma)
    : tabela_(std::move(tabela)), cabecalho_(std::move(cabecalho)), forma_(std::move(forma))
{
}

int ModeloListaCadastro::totalPaginas() const
{
    // Row 0 is not a record. 35 records give 69 / 35 = 1 page, 36 give 70 / 35 = 2, none give 34 /
    // 35 = 0.
    const int n = int(tabela_.size()) - 1;
    return (n + LinhasPorPagina - 1) / LinhasPorPagina;
}

void ModeloListaCadastro::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(8, 40, 280, 40);
    c.retangulo(8, 45, 280, 45);
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(115, 9, forma_.titulo);
    c.tamanho(7);
    c.imprimeEm(9, 22, u"CONTRIBUINTE: "_s + cabecalho_.contribuinte);
    c.imprimeEm(9, 27, u"INSC. EST.: "_s + cabecalho_.inscricao);
    c.imprimeEm(9, 32, u"FOLHA:"_s);
    c.imprimeEm(19, 32, u"%1/%2"_s.arg(cabecalho_.primeiraPagina + pagina - 1).arg(totalPaginas()));
    c.imprimeEm(81, 27, u"CNPJ: "_s + cabecalho_.cnpj);
    c.imprimeEm(81, 33, u"Data: "_s + QLocale().toString(cabecalho_.momento, QLocale::ShortFormat));
    double y = 42;
    const auto linha = [&](const QStringList& celulas, double em) {
        for (int i = 0; i < 4; ++i)
            c.imprimeEm(forma_.colunas[i], em, celulas.value(forma_.ordem[i]));
    };
    if (totalPaginas() > 0) {
        linha(tabela_.front(), 42);
        y = 46;
        // Pages count from 1 and records start at row 1: page 2 draws rows 36 to 70, or up to the
        // last row if that comes first.
        const int primeira = (pagina - 1) * LinhasPorPagina + 1;
        const int ultima = std::min<int>(pagina * LinhasPorPagina, int(tabela_.size()) - 1);
        for (int r = primeira; r <= ultima; ++r, y += 4)
            linha(tabela_[r], y);
    }
    // The frame comes last because y now holds where the rows ended: 186 after a full page, 42
    // without records.
    c.retangulo(8, 15, 280, y);
    for (double x : forma_.regras)
        c.retangulo(x, 40, x, y);
}
