-- The fiscal books read each item's pairing fields with what it states of its value (its
-- discount, freight, expenses and insurance): one index answers that read without the table,
-- and serves every read the index it replaces served.
CREATE INDEX IF NOT EXISTS clfnfitens_doc_valores
    ON CLFNFItens (CdDoc, CdProduto, Linha, QtProduto, VlPrVeProduto, DescTotItem, VlFreteItem,
                   DespAcessoriasItem, VlSeguroItem);
DROP INDEX IF EXISTS clfnfitens_doc_produto;
