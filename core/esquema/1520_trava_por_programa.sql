-- Each program holds its company with a row of its own (company, PC, program), so closing one
-- program of a PC releases only its own row and the PC's other programs keep the company. The
-- rows of older versions name no program.
DROP INDEX controleempresarede_empresa;
ALTER TABLE ControleEmpresaRede ADD COLUMN Programa VARCHAR(40) NOT NULL DEFAULT '';
CREATE UNIQUE INDEX controleempresarede_programa ON ControleEmpresaRede (CodEmpresa, NomePC, Programa);
