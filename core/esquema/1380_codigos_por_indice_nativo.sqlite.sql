-- The indexes that find a table's highest code, keyed on an expression of the engine's own
-- functions in place of the program's CODIGONUMERICO: any SQLite tool can then check the file and
-- write those tables. The expression is the one ProximoCodigo reads the highest code with (the
-- whole number a code holds, blanks around it allowed; NULL for any other value).
DROP INDEX cgepessoa_codigonumerico;
CREATE INDEX cgepessoa_codigonumerico ON CGePessoa (
  CASE WHEN typeof(CdPessoa) = 'integer' THEN CdPessoa WHEN typeof(CdPessoa) = 'text' AND
    length(trim(CdPessoa, char(32, 9, 10, 11, 12, 13))) BETWEEN 1 AND 18 AND
    trim(CdPessoa, char(32, 9, 10, 11, 12, 13)) NOT GLOB '*[^0-9]*' THEN CAST(trim(CdPessoa, char(32, 9, 10, 11, 12, 13)) AS INTEGER) END);
DROP INDEX cinunidades_codigonumerico;
CREATE INDEX cinunidades_codigonumerico ON CInUnidades (
  CASE WHEN typeof(CdUnidade) = 'integer' THEN CdUnidade WHEN typeof(CdUnidade) = 'text' AND
    length(trim(CdUnidade, char(32, 9, 10, 11, 12, 13))) BETWEEN 1 AND 18 AND
    trim(CdUnidade, char(32, 9, 10, 11, 12, 13)) NOT GLOB '*[^0-9]*' THEN CAST(trim(CdUnidade, char(32, 9, 10, 11, 12, 13)) AS INTEGER) END);
DROP INDEX cinproduto_codigonumerico;
CREATE INDEX cinproduto_codigonumerico ON CInProduto (
  CASE WHEN typeof(CdProduto) = 'integer' THEN CdProduto WHEN typeof(CdProduto) = 'text' AND
    length(trim(CdProduto, char(32, 9, 10, 11, 12, 13))) BETWEEN 1 AND 18 AND
    trim(CdProduto, char(32, 9, 10, 11, 12, 13)) NOT GLOB '*[^0-9]*' THEN CAST(trim(CdProduto, char(32, 9, 10, 11, 12, 13)) AS INTEGER) END);
DROP INDEX compensacao_codigonumerico;
CREATE INDEX compensacao_codigonumerico ON Compensacao (
  CASE WHEN typeof(CodCompensacao) = 'integer' THEN CodCompensacao WHEN typeof(CodCompensacao) = 'text' AND
    length(trim(CodCompensacao, char(32, 9, 10, 11, 12, 13))) BETWEEN 1 AND 18 AND
    trim(CodCompensacao, char(32, 9, 10, 11, 12, 13)) NOT GLOB '*[^0-9]*' THEN CAST(trim(CodCompensacao, char(32, 9, 10, 11, 12, 13)) AS INTEGER) END);
DROP INDEX socios_codigonumerico;
CREATE INDEX socios_codigonumerico ON socios (
  CASE WHEN typeof(codigo_socio) = 'integer' THEN codigo_socio WHEN typeof(codigo_socio) = 'text' AND
    length(trim(codigo_socio, char(32, 9, 10, 11, 12, 13))) BETWEEN 1 AND 18 AND
    trim(codigo_socio, char(32, 9, 10, 11, 12, 13)) NOT GLOB '*[^0-9]*' THEN CAST(trim(codigo_socio, char(32, 9, 10, 11, 12, 13)) AS INTEGER) END);
