-- The tables of the monthly unified-tax computation of the simplified regime: the annex rate
-- tables (one revenue bracket per row, rates in percent), the state sublimits, the payroll
-- history and the list of products not taxed by IPI. Annex V ships empty: its federal shares
-- are loaded by a later migration once known.
CREATE TABLE Anexo1 (
    LimiteMin DOUBLE PRECISION NOT NULL,
    LimiteMax DOUBLE PRECISION NOT NULL,
    IRPJ DOUBLE PRECISION,
    CSLL DOUBLE PRECISION,
    COFINS DOUBLE PRECISION,
    PIS DOUBLE PRECISION,
    INSS DOUBLE PRECISION,
    IPI DOUBLE PRECISION,
    ICMS DOUBLE PRECISION,
    ISS DOUBLE PRECISION
);
CREATE TABLE Anexo2 (
    LimiteMin DOUBLE PRECISION NOT NULL,
    LimiteMax DOUBLE PRECISION NOT NULL,
    IRPJ DOUBLE PRECISION,
    CSLL DOUBLE PRECISION,
    COFINS DOUBLE PRECISION,
    PIS DOUBLE PRECISION,
    INSS DOUBLE PRECISION,
    IPI DOUBLE PRECISION,
    ICMS DOUBLE PRECISION,
    ISS DOUBLE PRECISION
);
CREATE TABLE Anexo3 (
    LimiteMin DOUBLE PRECISION NOT NULL,
    LimiteMax DOUBLE PRECISION NOT NULL,
    IRPJ DOUBLE PRECISION,
    CSLL DOUBLE PRECISION,
    COFINS DOUBLE PRECISION,
    PIS DOUBLE PRECISION,
    INSS DOUBLE PRECISION,
    IPI DOUBLE PRECISION,
    ICMS DOUBLE PRECISION,
    ISS DOUBLE PRECISION
);
CREATE TABLE Anexo4 (
    LimiteMin DOUBLE PRECISION NOT NULL,
    LimiteMax DOUBLE PRECISION NOT NULL,
    IRPJ DOUBLE PRECISION,
    CSLL DOUBLE PRECISION,
    COFINS DOUBLE PRECISION,
    PIS DOUBLE PRECISION,
    INSS DOUBLE PRECISION,
    IPI DOUBLE PRECISION,
    ICMS DOUBLE PRECISION,
    ISS DOUBLE PRECISION
);
CREATE TABLE Anexo5 (
    LimiteMin DOUBLE PRECISION NOT NULL,
    LimiteMax DOUBLE PRECISION NOT NULL,
    IRPJ DOUBLE PRECISION,
    CSLL DOUBLE PRECISION,
    COFINS DOUBLE PRECISION,
    PIS DOUBLE PRECISION,
    INSS DOUBLE PRECISION,
    IPI DOUBLE PRECISION,
    ICMS DOUBLE PRECISION,
    ISS DOUBLE PRECISION
);

-- The annual revenue sublimit of each state, in reais.
CREATE TABLE LimitesSS (
    UF VARCHAR(2) PRIMARY KEY,
    limite DOUBLE PRECISION
);

-- The total payroll of one month of a company, dated the last day of the month.
CREATE TABLE HistSalariosSS (
    Codigo {IDENTIDADE},
    CodEmpresa INTEGER NOT NULL,
    Data DATE NOT NULL,
    VlrTotal DOUBLE PRECISION
);
CREATE UNIQUE INDEX histsalariosss_empresa_data ON HistSalariosSS (CodEmpresa, Data);

-- NCM codes the IPI table marks not taxed; a code may repeat with its exception number.
CREATE TABLE naotributados (
    codigo_ncm TEXT NOT NULL,
    ex_tipi TEXT,
    descricao TEXT
);

-- carga: Anexo1 dados/Anexo1.csv
-- carga: Anexo2 dados/Anexo2.csv
-- carga: Anexo3 dados/Anexo3.csv
-- carga: Anexo4 dados/Anexo4.csv
-- carga: LimitesSS dados/LimitesSS.csv
-- carga: naotributados dados/naotributados.csv
