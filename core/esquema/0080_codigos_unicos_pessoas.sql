-- A person's code names one row over the whole table, as product and unit codes do.
DROP INDEX cgepessoa_cdpessoa;
CREATE UNIQUE INDEX cgepessoa_cdpessoa ON CGePessoa (CdPessoa);
