-- The book lines a note kept before each item's part of the note's value started from its value
-- as its rows state it (VlFinalItem, which an NF-e's vProd may round otherwise than quantity x
-- price): the notes with an item whose quantity x price is no whole number of cents are listed
-- and their lines dropped, so that the books' next read of their company keeps them again,
-- formed by the rule of this release.
INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa)
SELECT n.CdDoc, n.CodEmpresa FROM CLFNotasFiscais n
WHERE n.LinhasLivro IS NOT NULL AND n.CodEmpresa IS NOT NULL
  AND n.CdDoc IN (SELECT i.CdDoc FROM CLFNFItens i
                  WHERE ROUND(i.QtProduto * i.VlPrVeProduto * 100)
                        <> i.QtProduto * i.VlPrVeProduto * 100)
  AND NOT EXISTS (SELECT 1 FROM NotasSemLinhasLivro s WHERE s.CdDoc = n.CdDoc);
UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL
WHERE LinhasLivro IS NOT NULL
  AND CdDoc IN (SELECT s.CdDoc FROM NotasSemLinhasLivro s);
