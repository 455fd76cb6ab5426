/*
 * Gathers what the numbered journal prints into one LivroNumerado: the term data, the statements
 * of a closed year and, on request, the chart. The year of the screen's final date decides which
 * statements are read and also the opening date used when the period has no entries.
 * ResultadoDoAno stands apart because the periodic journal's print window calls it too.
 */
#include "LivroNumerado.h"

#include "LancamentosDiario.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "statements/nucleo/Saldos.h"

using namespace Qt::StringLiterals;

int ContaEncerramentosDoAno(QSqlDatabase db, int empresa, int ano)
{
    const QDate inicio(ano, ano == 2007 ? 7 : 1, 1);
    // A row counts only when both acpv and ecr are true.
    return ValorSQL(db,
                    u"SELECT COUNT(*) FROM encerramentos WHERE codempresa = ? AND acpv = TRUE "
                    "AND ecr = TRUE AND periodo >= ? AND periodo <= ?"_s,
                    {empresa, inicio, QDate(ano, 12, 31)})
        .toInt();
}

QVector<LinhaDemonstrativo> ResultadoDoAno(QSqlDatabase db, int empresa,
                                           const ProgramaDemonstracoes& programa,
                                           TipoPlano variante, int ano)
{
    // The request carries the address of programa, so the statement is built before this call
    // returns.
    const PedidoDemonstrativo pedido{empresa, &programa, variante,
                                     ValorInventario(db, empresa, ano)};
    return MontaDemonstrativoResultado(db, pedido, ano, 12).visiveis();
}

LivroNumerado LeLivroNumerado(QSqlDatabase db, int empresa, const ProgramaDiario& programa,
                              TipoPlano variante, TelaDiario tela)
{
    LivroNumerado livro;
    livro.termo = LeDadosTermo(db, empresa, variante == TipoPlano::SemFins);
    livro.termo.livro = tela.numero;
    livro.termo.periodoInicial = tela.textoInicio;
    livro.termo.periodoFinal = tela.textoFim;
    const QDate primeiro =
        PrimeiroLancamento(db, empresa, programa.demonstracoes().regime, tela.inicio, tela.fim);
    livro.termo.dataAbertura = primeiro.isValid() ? primeiro : QDate(tela.fim.year(), 1, 1);
    livro.termo.dataEncerramento = tela.dataEncerramentoTermo;
    livro.empresaPrevia = NomeEmpresaAtual;

    const int ano = tela.fim.year();
    if (ContaEncerramentosDoAno(db, empresa, ano) == 1) {
        const ProgramaDemonstracoes& d = programa.demonstracoes();
        DemonstracoesDiario demonstracoes;
        demonstracoes.ano = ano;
        // Both dates are year ends, even if the book stops earlier: a final date of 30/06/2010
        // gives 31/12/2010 against 31/12/2009.
        demonstracoes.balanco =
            MontaBalanco(db, empresa, d, variante, QDate(ano, 12, 31), QDate(ano - 1, 12, 31));
        demonstracoes.resultado = ResultadoDoAno(db, empresa, d, variante, ano);
        demonstracoes.notas = tela.notas;
        livro.demonstracoes = std::move(demonstracoes);
    }
    if (tela.comPlano)
        livro.plano = LePlanoDiario(db, empresa, programa.demonstracoes(), variante);
    // Moved last, because the dates, notes and flags of tela are read above.
    livro.tela = std::move(tela);
    return livro;
}
