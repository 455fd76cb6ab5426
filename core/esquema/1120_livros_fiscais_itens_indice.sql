-- Each tax row's paired item (the note's first item of its product) and the note's goods total,
-- read by the fiscal books through one index.
CREATE INDEX IF NOT EXISTS clfnfitens_doc_produto
    ON CLFNFItens (CdDoc, CdProduto, Linha, QtProduto, VlPrVeProduto);
