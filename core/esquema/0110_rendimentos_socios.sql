-- The yearly income of each partner of a company, read by the ECF: one row per partner, company
-- and year, dated 31 December of that year. Amounts in reais with two decimals.
CREATE TABLE RendimentosSocios (
    Codigo {IDENTIDADE},
    CodSocio INTEGER NOT NULL,
    CodEmpresa INTEGER NOT NULL,
    Data DATE NOT NULL,
    RemuneracaoTrabalho DOUBLE PRECISION DEFAULT 0,
    LucrosDividendos DOUBLE PRECISION DEFAULT 0,
    JurosCapital DOUBLE PRECISION DEFAULT 0,
    DemaisRendimentos DOUBLE PRECISION DEFAULT 0,
    IRRetidoFonte DOUBLE PRECISION DEFAULT 0
);
CREATE UNIQUE INDEX rendimentossocios_socio_ano ON RendimentosSocios (CodSocio, CodEmpresa, Data);
