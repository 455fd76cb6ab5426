-- The book lines a note kept before each tax row kept its item (LinhaDoItem, 1810): where a
-- note names one product on several items, a tax on some of them only may have been kept on
-- another item of the product. Those notes are listed and their lines dropped, so that the
-- books' next read of their company keeps them again, formed by the rule of this release.
INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa)
SELECT n.CdDoc, n.CodEmpresa FROM CLFNotasFiscais n
WHERE n.LinhasLivro IS NOT NULL AND n.CodEmpresa IS NOT NULL
  AND n.CdDoc IN (SELECT i.CdDoc FROM CLFNFItens i
                  GROUP BY i.CdDoc, i.CdProduto HAVING COUNT(*) > 1)
  AND NOT EXISTS (SELECT 1 FROM NotasSemLinhasLivro s WHERE s.CdDoc = n.CdDoc);
UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL
WHERE LinhasLivro IS NOT NULL
  AND CdDoc IN (SELECT s.CdDoc FROM NotasSemLinhasLivro s);
