-- The tables whose new codes are the highest code plus one: the highest is read through an index
-- on the code's number, at the same cost however many rows the table holds.
CREATE INDEX cgepessoa_codigonumerico ON CGePessoa (CODIGONUMERICO(CdPessoa));
CREATE INDEX cinunidades_codigonumerico ON CInUnidades (CODIGONUMERICO(CdUnidade));
CREATE INDEX cinproduto_codigonumerico ON CInProduto (CODIGONUMERICO(CdProduto));
CREATE INDEX compensacao_codigonumerico ON Compensacao (CODIGONUMERICO(CodCompensacao));
CREATE INDEX socios_codigonumerico ON socios (CODIGONUMERICO(codigo_socio));
