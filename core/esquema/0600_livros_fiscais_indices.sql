-- The fiscal books read a company's notes of one establishment by issue date; their items and
-- tax rows are found by CdDoc (clfnfitens_doc, clfnfitenstrib_doc).
CREATE INDEX clfnotasfiscais_livros ON CLFNotasFiscais (CodEmpresa, CdPessoa, DtEmissao);
