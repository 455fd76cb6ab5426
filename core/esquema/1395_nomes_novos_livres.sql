-- A name that migration 1390 gave a repeated one ("ÉRICO-3") may be a name another row had
-- already ("érico-3"): the migration that makes the names unique would then stop. Each such
-- renamed row takes instead the first free "-2", "-3"... after its new name ("ÉRICO-3-2"), its
-- former name cut to the column's width: free of every stored name of its column, letter case
-- aside. Its line of nomesrepetidos names the final name and is shown again. A database that
-- already has the keys of that migration holds no such rows and is left as it is. The stored
-- names are read once into a table of their capitals, so each name tried is one look-up.

-- sem coluna: operadores chave_identificacao
CREATE TEMPORARY TABLE nomestomados AS
SELECT 'operadores' AS tabela, 'identificacao' AS coluna, codigo,
       UPPER(identificacao COLLATE portugues) AS chave
FROM operadores WHERE identificacao IS NOT NULL
UNION ALL
SELECT 'historico', 'identificacao', codigo, UPPER(identificacao COLLATE portugues)
FROM historico WHERE identificacao IS NOT NULL
UNION ALL
SELECT 'historico', 'descricao', codigo, UPPER(descricao COLLATE portugues)
FROM historico WHERE descricao IS NOT NULL;
CREATE INDEX nomestomados_chave ON nomestomados (tabela, coluna, chave);

-- The renamed rows that still bear the name given them while another row bears it too.
CREATE TEMPORARY TABLE colisoes AS
SELECT ROW_NUMBER() OVER (ORDER BY n.tabela, n.coluna, n.codigo) AS ordem, n.tabela, n.coluna,
       n.codigo, n.anterior, '-' || CAST(n.codigo AS VARCHAR(12)) AS sufixo,
       CASE WHEN n.tabela = 'operadores' THEN 10 WHEN n.coluna = 'identificacao' THEN 20
            ELSE 200 END AS largura
FROM nomesrepetidos n
WHERE EXISTS (SELECT 1 FROM nomestomados t
              WHERE t.tabela = n.tabela AND t.coluna = n.coluna
                AND t.chave = UPPER(n.novo COLLATE portugues) AND t.codigo = n.codigo)
  AND EXISTS (SELECT 1 FROM nomestomados t
              WHERE t.tabela = n.tabela AND t.coluna = n.coluna
                AND t.chave = UPPER(n.novo COLLATE portugues) AND t.codigo <> n.codigo);

-- For each, the numbers tried from 2 on while the name they make is taken; the last one is free.
-- The name keeps "-" and the row's code before the number, so two rows never make the same one.
CREATE TEMPORARY TABLE nomeslivres AS
WITH RECURSIVE tentativa (ordem, numero) AS (
    SELECT ordem, 2 FROM colisoes
    UNION ALL
    SELECT p.ordem, p.numero + 1
    FROM tentativa p JOIN colisoes c ON c.ordem = p.ordem
    WHERE EXISTS (
        SELECT 1 FROM nomestomados t
        WHERE t.tabela = c.tabela AND t.coluna = c.coluna
          AND t.chave = UPPER((SUBSTR(c.anterior, 1, c.largura - LENGTH(c.sufixo) - 1 -
                                                        LENGTH(CAST(p.numero AS VARCHAR(12)))) ||
                               c.sufixo || '-' || CAST(p.numero AS VARCHAR(12))) COLLATE portugues))
)
SELECT c.tabela, c.coluna, c.codigo,
       SUBSTR(c.anterior, 1, c.largura - LENGTH(c.sufixo) - 1 -
                                 LENGTH(CAST(MAX(p.numero) AS VARCHAR(12)))) ||
           c.sufixo || '-' || CAST(MAX(p.numero) AS VARCHAR(12)) AS novo
FROM tentativa p JOIN colisoes c ON c.ordem = p.ordem
GROUP BY c.ordem, c.tabela, c.coluna, c.codigo, c.anterior, c.sufixo, c.largura;

UPDATE nomesrepetidos SET avisado = FALSE, novo = (
    SELECT l.novo FROM nomeslivres l
    WHERE l.tabela = nomesrepetidos.tabela AND l.coluna = nomesrepetidos.coluna
      AND l.codigo = nomesrepetidos.codigo)
WHERE EXISTS (SELECT 1 FROM nomeslivres l
              WHERE l.tabela = nomesrepetidos.tabela AND l.coluna = nomesrepetidos.coluna
                AND l.codigo = nomesrepetidos.codigo);
UPDATE operadores SET identificacao = (
    SELECT l.novo FROM nomeslivres l
    WHERE l.tabela = 'operadores' AND l.coluna = 'identificacao' AND l.codigo = operadores.codigo)
WHERE codigo IN (SELECT codigo FROM nomeslivres
                 WHERE tabela = 'operadores' AND coluna = 'identificacao');
UPDATE historico SET identificacao = (
    SELECT l.novo FROM nomeslivres l
    WHERE l.tabela = 'historico' AND l.coluna = 'identificacao' AND l.codigo = historico.codigo)
WHERE codigo IN (SELECT codigo FROM nomeslivres
                 WHERE tabela = 'historico' AND coluna = 'identificacao');
UPDATE historico SET descricao = (
    SELECT l.novo FROM nomeslivres l
    WHERE l.tabela = 'historico' AND l.coluna = 'descricao' AND l.codigo = historico.codigo)
WHERE codigo IN (SELECT codigo FROM nomeslivres
                 WHERE tabela = 'historico' AND coluna = 'descricao');

DROP TABLE nomeslivres;
DROP TABLE colisoes;
DROP TABLE nomestomados;
