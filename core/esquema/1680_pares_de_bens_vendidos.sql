-- The pairs of a fixed asset sold (its entry crediting 3.4.1.1.1) and the entry writing off its
-- book value (a debit to 5.1.1.1.1), where the user chose one in the IRPJ or CSLL window over the
-- rule (the same document number; without one, the same day in the order of the entries). A
-- NULL write-off: the sale has none, and counts whole. One row per sale.
CREATE TABLE pares_baixa_bem (
    codempresa INTEGER NOT NULL,
    CodLancamentoVenda INTEGER NOT NULL,
    CodLancamentoBaixa INTEGER,
    PRIMARY KEY (codempresa, CodLancamentoVenda)
);
