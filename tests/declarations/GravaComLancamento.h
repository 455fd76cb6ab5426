#pragma once

#include "gravacao/GravaNota.h"

#include <gtest/gtest.h>

// A note and its journal entry in one save, as the invoice form writes them: the entry of the
// note's value on the date it is entered, between the two accounts, in the regime's books.
inline ResultadoNota GravaComLancamento(QSqlDatabase db, NotaFiscal& n, const QString& regime,
                                        int debito, int credito, double valor)
{
    Gravacao g;
    g.lancamento.empresa = n.cabecalho.empresa;
    g.lancamento.regime = regime;
    g.lancamento.debito = debito;
    g.lancamento.credito = credito;
    g.lancamento.lancamento = n.cabecalho.dtEntrada;
    g.lancamento.historico = n.cabecalho.indicadorES == QStringLiteral("S")
                                 ? QStringLiteral("VENDA")
                                 : QStringLiteral("COMPRA");
    g.lancamento.valor = valor;
    g.lancamento.noDoc = n.cabecalho.nrDoc;
    g.lancamento.cfop = n.tributos.value(0).cfop;
    const ResultadoNota r = GravaNota(db, n, {}, g);
    EXPECT_TRUE(r.gravada()) << n.cabecalho.nrDoc.toStdString() << ": " << r.mensagem.toStdString();
    return r;
}
