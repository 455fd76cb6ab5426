-- A company lock always names the PC that holds it: rows without one are dropped. SQLite adds
-- NOT NULL only by building the table again.
ALTER TABLE ControleEmpresaRede RENAME TO ControleEmpresaRede_antiga;
CREATE TABLE ControleEmpresaRede (
    CodEmpresa INTEGER NOT NULL,
    NomePC TEXT NOT NULL,
    Sistema VARCHAR(2)
);
INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Sistema)
    SELECT CodEmpresa, NomePC, Sistema FROM ControleEmpresaRede_antiga
    WHERE NomePC IS NOT NULL AND TRIM(NomePC) <> '';
DROP TABLE ControleEmpresaRede_antiga;
CREATE UNIQUE INDEX controleempresarede_empresa ON ControleEmpresaRede (CodEmpresa);
