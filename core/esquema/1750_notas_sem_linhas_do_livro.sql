-- The notes saved before the note save kept their book lines (LinhasLivro NULL): the books keep
-- each one's lines, formed from its items and tax rows, on their first read of its company, and
-- take it off this list, a block of notes at a time.
CREATE TABLE NotasSemLinhasLivro (
    CdDoc INTEGER NOT NULL PRIMARY KEY,
    CodEmpresa INTEGER NOT NULL
);
CREATE INDEX notassemlinhaslivro_empresa ON NotasSemLinhasLivro (CodEmpresa, CdDoc);
INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa)
SELECT CdDoc, CodEmpresa FROM CLFNotasFiscais WHERE LinhasLivro IS NULL;
