-- Login names and standard histories that differ only in letter case ("érico" and "ÉRICO"),
-- which an older release let in on a PostgreSQL server of locale C or after another SQLite
-- tool's REINDEX, would stop the migration that makes them unique without regard to case. Of
-- each such group the row of the lowest code keeps its text; every other one takes "-" and its
-- code at the end, cut to the column's width ("érico-7"), and is listed in nomesrepetidos, which
-- the programs show the administrator once. The former unique indexes on UPPER, which that
-- migration drops, stand meanwhile as plain ones on the text: a row whose index entry another
-- tool's UPPER computed could not be changed under them. A database that already has the keys
-- of that migration holds no such rows and is left as it is.

CREATE TABLE nomesrepetidos (
    tabela VARCHAR(30) NOT NULL,
    coluna VARCHAR(30) NOT NULL,
    codigo INTEGER NOT NULL,
    anterior VARCHAR(200) NOT NULL,
    novo VARCHAR(200) NOT NULL,
    avisado BOOLEAN DEFAULT FALSE NOT NULL,
    PRIMARY KEY (tabela, coluna, codigo)
);

-- sem coluna: operadores chave_identificacao
DROP INDEX operadores_identificacao;
CREATE INDEX operadores_identificacao ON operadores (identificacao);
INSERT INTO nomesrepetidos (tabela, coluna, codigo, anterior, novo)
SELECT 'operadores', 'identificacao', codigo, identificacao,
       SUBSTR(identificacao, 1, 10 - LENGTH(CAST(codigo AS VARCHAR(12))) - 1) || '-' ||
           CAST(codigo AS VARCHAR(12))
FROM (SELECT codigo, identificacao,
             ROW_NUMBER() OVER (PARTITION BY UPPER(identificacao COLLATE portugues)
                                ORDER BY codigo) AS ordem
      FROM operadores) r
WHERE ordem > 1;
UPDATE operadores SET identificacao = (
    SELECT n.novo FROM nomesrepetidos n
    WHERE n.tabela = 'operadores' AND n.coluna = 'identificacao' AND n.codigo = operadores.codigo)
WHERE codigo IN (SELECT codigo FROM nomesrepetidos
                 WHERE tabela = 'operadores' AND coluna = 'identificacao');

-- sem coluna: historico chave_identificacao
DROP INDEX historico_identificacao;
DROP INDEX historico_descricao;
CREATE INDEX historico_identificacao ON historico (identificacao);
CREATE INDEX historico_descricao ON historico (descricao);
INSERT INTO nomesrepetidos (tabela, coluna, codigo, anterior, novo)
SELECT 'historico', 'identificacao', codigo, identificacao,
       SUBSTR(identificacao, 1, 20 - LENGTH(CAST(codigo AS VARCHAR(12))) - 1) || '-' ||
           CAST(codigo AS VARCHAR(12))
FROM (SELECT codigo, identificacao,
             ROW_NUMBER() OVER (PARTITION BY UPPER(identificacao COLLATE portugues)
                                ORDER BY codigo) AS ordem
      FROM historico) r
WHERE ordem > 1;
UPDATE historico SET identificacao = (
    SELECT n.novo FROM nomesrepetidos n
    WHERE n.tabela = 'historico' AND n.coluna = 'identificacao' AND n.codigo = historico.codigo)
WHERE codigo IN (SELECT codigo FROM nomesrepetidos
                 WHERE tabela = 'historico' AND coluna = 'identificacao');

INSERT INTO nomesrepetidos (tabela, coluna, codigo, anterior, novo)
SELECT 'historico', 'descricao', codigo, descricao,
       SUBSTR(descricao, 1, 200 - LENGTH(CAST(codigo AS VARCHAR(12))) - 1) || '-' ||
           CAST(codigo AS VARCHAR(12))
FROM (SELECT codigo, descricao,
             ROW_NUMBER() OVER (PARTITION BY UPPER(descricao COLLATE portugues)
                                ORDER BY codigo) AS ordem
      FROM historico) r
WHERE ordem > 1;
UPDATE historico SET descricao = (
    SELECT n.novo FROM nomesrepetidos n
    WHERE n.tabela = 'historico' AND n.coluna = 'descricao' AND n.codigo = historico.codigo)
WHERE codigo IN (SELECT codigo FROM nomesrepetidos
                 WHERE tabela = 'historico' AND coluna = 'descricao');
