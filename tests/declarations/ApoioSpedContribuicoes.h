#pragma once

#include "ApoioDeclaracoes.h"

// The company of the declaration fixtures with its municipality, and a chart of six accounts:
// four shared ones of the presumed-profit chart, one of the services chart only and one of the
// company with a name of its own.
class ContribuicoesTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        sql("UPDATE empresas SET codmuniibge = '4205407', tipoatividade = 'CO', "
            "inscricao = '12345' WHERE codigo_empresa = ?",
            {Empresa});
        sql("UPDATE contabilista SET codmuniibge = 4205407");
        sql("DELETE FROM planoLPSS WHERE codempresa = 0 AND Codigo NOT IN (1, 4, 5, 30, 35, 40, "
            "216, 219, 223, 374, 445)");
        sql("UPDATE planoLPSS SET LP = TRUE WHERE Codigo = 5");
        sql("UPDATE planoLPSS SET LP = FALSE, LPSERV = TRUE WHERE Codigo = 223");
        sql("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
            "Modificado) VALUES (9001, ?, 2, 4, 1, 0, 0, 'CAPITAL SOCIAL', TRUE, TRUE)",
            {Empresa});
        sql("INSERT INTO PlanoLPSSDescricao (CodConta, CodEmpresa, NovaDescricao) VALUES (9001, "
            "?, 'CAPITAL DA LOJA')",
            {Empresa});
    }

    // The PIS and COFINS of a document: on its header and, at 0,65 % and 3 % of their bases,
    // on its tax rows, which also carry the document's direction and, where the row has none,
    // the item's value as the note save stores it (its base here).
    void contribuicoes(int cdDoc, double pis, double cofins) const
    {
        sql("UPDATE CLFNotasFiscais SET ValorPis = ?, ValorCofins = ? WHERE CdDoc = ?",
            {pis, cofins, cdDoc});
        sql("UPDATE CLFNFItensTrib SET VlFinalItem = VlBaseCalculo WHERE CdDoc = ? AND "
            "VlFinalItem = 0",
            {cdDoc});
        sql("UPDATE CLFNFItensTrib SET ValorPisTrib = CASE WHEN ? THEN VlBaseCalculo * 0.0065 "
            "ELSE 0 END, ValorCofinsTrib = CASE WHEN ? THEN VlBaseCalculo * 0.03 ELSE 0 END, "
            "IndicadorESTrib = (SELECT IndicadorES FROM CLFNotasFiscais n WHERE n.CdDoc = "
            "CLFNFItensTrib.CdDoc) WHERE CdDoc = ?",
            {pis != 0, cofins != 0, cdDoc});
    }

    // A month of every kind of document the file carries.
    void mesComDocumentos() const
    {
        produto("P3", "", "SERVICO");
        const QDate d{2024, 3, 5};
        // Goods issued: an item with ICMS and IPI rows (its PIS on both), an item with ICMS only.
        documento({1, "S", "01", "1", "101", "E1", "C1", d, d, 1, "5102", 1550});
        item(1, "P1", 2, 500);
        item(1, "P2", 1, 500);
        tributo({1, "P1", "ICMS", "1", 1000, 17, 170, "000", "5102", "ICMSIPI"});
        tributo({1, "P1", "IPI", "1", 1000, 5, 50, "050", "5102", "ICMSIPI"});
        tributo({1, "P2", "ICMS", "1", 500, 17, 85, "000", "5102"});
        contribuicoes(1, 9.75, 45);
        // Goods received, and an issued invoice cancelled.
        documento({2, "E", "01", "1", "77", "F1", "E1", d, d.addDays(1), 2, "1102", 300});
        item(2, "P2", 3, 100);
        tributo({2, "P2", "ICMS", "1", 300, 12, 36, "000", "1102"});
        contribuicoes(2, 1.95, 9);
        documento({3, "S", "01", "1  ", "103", "E1", "C1", d, d, 3, "5102", 80, "02"});
        item(3, "P2", 1, 80);
        tributo({3, "P2", "ICMS", "1", 80, 17, 13.6, "000", "5102"});
        // A service issued with three lines and a discount of 10.
        documento({4, "S", "00", "A", "9", "E1", "C1", d, d, 4, "5933", 290});
        for (int i = 0; i < 3; ++i) {
            item(4, "P3", 1, 100);
            tributo({4, "P3", "ISSQN", "1", 100, 5, 5, "", "5933"});
        }
        sql("UPDATE CLFNotasFiscais SET VlDesconto = 10 WHERE CdDoc = 4");
        contribuicoes(4, 1.95, 9);
        // Electronic invoices issued: one with both contributions, one with neither on another
        // CFOP, and a received one that stays out.
        documento({5, "S", "55", "1", "501", "E1", "C1", d, d, 5, "5102", 200});
        item(5, "P1", 1, 200);
        tributo({5, "P1", "ICMS", "1", 200, 17, 34, "000", "5102", "", 0, 200});
        contribuicoes(5, 1.3, 6);
        documento({6, "S", "55", "1", "502", "E1", "C1", d, d, 6, "6102", 100});
        item(6, "P1", 1, 100);
        tributo({6, "P1", "ICMS", "1", 100, 12, 12, "040", "6102", "", 0, 100});
        contribuicoes(6, 0, 0);
        documento({12, "E", "55", "1", "9", "F1", "E1", d, d, 12, "1102", 50});
        item(12, "P1", 1, 50);
        tributo({12, "P1", "ICMS", "1", 50, 12, 6, "000", "1102", "", 0, 50});
        contribuicoes(12, 0.33, 1.5);
        // Consumer notes issued, one cancelled.
        documento({7, "S", "02", "D", "201", "E1", "", d, d, 7, "5102", 100.5});
        item(7, "P2", 1, 100.5);
        tributo({7, "P2", "ICMS", "1", 100.5, 17, 17.09, "000", "5102"});
        contribuicoes(7, 0.65, 3.02);
        documento({8, "S", "02", "D", "202", "E1", "", d, d, 8, "5102", 20.25, "02"});
        // Transport notes: two issued on one day, one received the next day.
        const QDate dia{2024, 3, 10};
        documento({9, "S", "07", "1", "15", "E1", "T1", dia, dia, 9, "5353", 120});
        item(9, "P3", 1, 120);
        tributo({9, "P3", "ICMS", "1", 120, 12, 14.4, "000", "5353"});
        contribuicoes(9, 0.78, 3.6);
        documento({10, "S", "07", "1", "16", "E1", "T1", dia, dia, 10, "6353", 80});
        item(10, "P3", 1, 80);
        tributo({10, "P3", "ICMS", "1", 80, 12, 9.6, "000", "6353"});
        contribuicoes(10, 0.52, 2.4);
        documento(
            {11, "E", "07", "1", "5", "T1", "E1", dia.addDays(1), dia.addDays(1), 11, "1353", 70});
        item(11, "P3", 1, 70);
        tributo({11, "P3", "ICMS", "1", 70, 12, 8.4, "000", "1353"});
        contribuicoes(11, 0.46, 2.1);
    }
};
