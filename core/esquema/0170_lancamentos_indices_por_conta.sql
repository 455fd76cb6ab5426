-- The per-account indexes of the entries carry date, regime flags and value, so balances and the
-- ledger's account list are summed from the index alone, without reading each entry's row.
DROP INDEX lancamentos_empresa_debito;
DROP INDEX lancamentos_empresa_credito;
CREATE INDEX lancamentos_empresa_debito
    ON lancamentos (codempresa, codcdebito, lancamento, SS, LP, valor);
CREATE INDEX lancamentos_empresa_credito
    ON lancamentos (codempresa, codccredito, lancamento, SS, LP, valor, codcdebito);
