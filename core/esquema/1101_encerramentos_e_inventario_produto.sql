-- The register of closed years rebuilt under its own name, so the system's table list stays the
-- same; the codes the closing entries point to are kept. Inventory item rows name their product.
DROP INDEX encerramentos_empresa;
ALTER TABLE encerramentos RENAME TO encerramentos_antigo;
CREATE TABLE encerramentos (
    codigo {IDENTIDADE},
    codempresa INTEGER,
    periodo DATE,
    data DATE,
    acpv BOOLEAN DEFAULT FALSE,
    ecr BOOLEAN DEFAULT FALSE,
    NotaExplicativa TEXT
);
INSERT INTO encerramentos (codigo, codempresa, periodo, data, acpv, ecr, NotaExplicativa)
    SELECT codigo, codempresa, periodo, data, acpv, ecr, NotaExplicativa FROM encerramentos_antigo
    ORDER BY codigo;
DROP TABLE encerramentos_antigo;
CREATE INDEX encerramentos_empresa ON encerramentos (codempresa, periodo);
-- sequencia: encerramentos codigo

-- sem coluna: inventario CodProduto
ALTER TABLE inventario ADD COLUMN CodProduto TEXT;
