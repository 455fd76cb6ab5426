/*
 * Builds the book handed to the print window, taking its rows and total from the reading
 * functions, and writes a period as text.
 */
#include "LivroRegSimplificado.h"

#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

QString TextoPeriodoReg(const QDate& inicio, const QDate& fim)
{
    return TextoDataLivro(inicio) + u" a "_s + TextoDataLivro(fim);
}

LivroRegSimplificado MontaLivroRegSimplificado(QSqlDatabase db, int empresa,
                                               const DefinicaoRegSimplificado& definicao,
                                               const QDate& inicio, const QDate& fim,
                                               const QString& uf, const EstabelecimentoReg& est,
                                               qint64 numero)
{
    LivroRegSimplificado livro;
    ConsultaRegSimplificado c;
    c.empresa = empresa;
    c.direcao = definicao.direcao;
    c.inicio = inicio;
    c.fim = fim;
    c.uf = uf;
    // The establishment filters the rows only in a register kept per establishment; its text and
    // number go into the book in either case, for the page heading and the terms.
    if (definicao.porEstabelecimento)
        c.estabelecimento = est.chave;
    livro.linhas = LeLinhasRegSimplificado(db, c);
    livro.inicio = inicio;
    livro.fim = fim;
    // Rows that end on 31/05/2023 date the annual terms from 01/01/2023.
    livro.inicioTermos = definicao.anual ? QDate(fim.year(), 1, 1) : inicio;
    livro.numero = numero;
    livro.estabelecimento = est.texto;
    livro.chaveEstabelecimento = est.chave;
    livro.total = TotalCentavos(livro.linhas);
    return livro;
}
