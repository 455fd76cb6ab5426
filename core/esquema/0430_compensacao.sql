-- The ISS compensation records of each company. Codes run over the whole table, so a code names
-- one record; the ISSQN adjustment table reads a company's records by issue date.
CREATE TABLE Compensacao (
    CodEmpresa INTEGER NOT NULL,
    CodCompensacao INTEGER NOT NULL,
    Descricao TEXT,
    Compensacao DOUBLE PRECISION DEFAULT 0,
    DtEmissao DATE NOT NULL,
    DtEntrada DATE NOT NULL,
    CST TEXT,
    CFPS TEXT,
    NumeroDoc TEXT,
    Serie TEXT,
    SubSerie TEXT
);
CREATE UNIQUE INDEX compensacao_codigo ON Compensacao (CodCompensacao);
CREATE INDEX compensacao_empresa_emissao ON Compensacao (CodEmpresa, DtEmissao);
