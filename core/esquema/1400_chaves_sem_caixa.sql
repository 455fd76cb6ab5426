-- The login names and the standard histories are unique without regard to letter case. Their
-- unique indexes were built on UPPER(...), which on SQLite is the program's own Unicode function:
-- any other SQLite tool computes its ASCII one, finds the index of every accented lowercase row
-- wrong, and a REINDEX there lets repeated names in. The keys are now columns the program writes
-- (the text in capitals, core/banco/ChaveSemCaixa.h), filled here from the stored rows, and the
-- unique indexes are built on those columns alone. On PostgreSQL the ICU collation gives the
-- capitals, whatever the database's own locale.

DROP INDEX operadores_identificacao;
ALTER TABLE operadores ADD COLUMN chave_identificacao TEXT;
UPDATE operadores SET chave_identificacao = UPPER(identificacao COLLATE portugues);

-- unico: operadores chave_identificacao
CREATE UNIQUE INDEX operadores_chave_identificacao ON operadores (chave_identificacao);

DROP INDEX historico_identificacao;
DROP INDEX historico_descricao;
ALTER TABLE historico ADD COLUMN chave_identificacao TEXT;
ALTER TABLE historico ADD COLUMN chave_descricao TEXT;
UPDATE historico SET chave_identificacao = UPPER(identificacao COLLATE portugues),
    chave_descricao = UPPER(descricao COLLATE portugues);

-- unico: historico chave_identificacao
CREATE UNIQUE INDEX historico_chave_identificacao ON historico (chave_identificacao);
-- unico: historico chave_descricao
CREATE UNIQUE INDEX historico_chave_descricao ON historico (chave_descricao);
