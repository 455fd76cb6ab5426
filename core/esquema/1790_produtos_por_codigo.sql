-- A company's products read by their codes (the declarations' items) through the index, not by
-- walking every product of the company.
CREATE INDEX cinproduto_empresa_codigo ON CInProduto (CodEmpresa, CdProduto);
