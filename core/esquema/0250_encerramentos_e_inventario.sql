-- The register of closed years numbers its rows itself (the closing takes the code back with
-- RETURNING and links its entries to it), the closing entries carry the code of their closing,
-- and each company's yearly closing inventory has its table.
CREATE TABLE encerramentos_novo (
    codigo {IDENTIDADE},
    codempresa INTEGER,
    periodo DATE,
    data DATE,
    acpv BOOLEAN DEFAULT FALSE,
    ecr BOOLEAN DEFAULT FALSE,
    NotaExplicativa TEXT
);
INSERT INTO encerramentos_novo (codempresa, periodo, data, acpv, ecr, NotaExplicativa)
    SELECT codempresa, periodo, data, acpv, ecr, NotaExplicativa FROM encerramentos
    ORDER BY periodo;
DROP TABLE encerramentos;
ALTER TABLE encerramentos_novo RENAME TO encerramentos;
CREATE INDEX encerramentos_empresa ON encerramentos (codempresa, periodo);

ALTER TABLE lancamentos ADD COLUMN codencerramento INTEGER;
CREATE INDEX lancamentos_encerramento ON lancamentos (codencerramento);

CREATE TABLE inventario (
    codigo {IDENTIDADE},
    codempresa INTEGER,
    ano INTEGER,
    unico BOOLEAN DEFAULT FALSE,
    descricao TEXT,
    unidade TEXT,
    quantidade DOUBLE PRECISION DEFAULT 0,
    valor DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX inventario_empresa_ano ON inventario (codempresa, ano);
