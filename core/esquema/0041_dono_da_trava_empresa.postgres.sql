-- A company lock always names the PC that holds it: rows without one are dropped.
DELETE FROM ControleEmpresaRede WHERE NomePC IS NULL OR TRIM(NomePC) = '';
ALTER TABLE ControleEmpresaRede ALTER COLUMN NomePC SET NOT NULL;
