-- The fiscal books read a company's notes of one establishment by issue date; their items and
-- tax rows are found by CdDoc (clfnfitens_doc, clfnfitenstrib_doc).
CREATE INDEX clfnotasfiscais_livros ON CLFNotasFiscais (CodEmpresa, CdPessoa, DtEmissao);
-- Each tax row's paired item (the note's first item of its product) and the note's goods total.
CREATE INDEX clfnfitens_doc_produto ON CLFNFItens (CdDoc, CdProduto, Linha, QtProduto, VlPrVeProduto);
