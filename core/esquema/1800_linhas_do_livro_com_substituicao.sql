-- The book lines a note kept before each item's part of the note's value held its own ICMS-ST
-- (its rows' vICMSST, shared again to the header's ValorIcmsST where they do not add to it): the
-- notes with an ICMS-ST are listed and their lines dropped, so that the books' next read of their
-- company keeps them again, formed by the rule of this release.
INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa)
SELECT n.CdDoc, n.CodEmpresa FROM CLFNotasFiscais n
WHERE n.LinhasLivro IS NOT NULL AND n.CodEmpresa IS NOT NULL
  AND (n.ValorIcmsST <> 0 OR n.CdDoc IN (SELECT t.CdDoc FROM CLFNFItensTrib t WHERE t.vICMSST <> 0))
  AND NOT EXISTS (SELECT 1 FROM NotasSemLinhasLivro s WHERE s.CdDoc = n.CdDoc);
UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL
WHERE LinhasLivro IS NOT NULL
  AND CdDoc IN (SELECT s.CdDoc FROM NotasSemLinhasLivro s);
