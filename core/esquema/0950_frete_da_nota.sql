-- The transport row belongs to its note: CodLancamento keeps the entry's code (the key the entry
-- deletion uses), CdDoc and CodEmpresa name the note, found through the entry it belongs to. A row
-- whose entry has two notes cannot be given one: the migration stops and names it.

-- recusa: O transporte do lançamento %1 pertence a %2 notas fiscais (CdDoc %3 a %4); deixe uma só nota nesse lançamento.
SELECT f.CodLancamento, COUNT(*), MIN(n.CdDoc), MAX(n.CdDoc)
FROM LancamentoFrete f
JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = f.CodLancamento AND n.CodNotaSS_LP > 0
WHERE f.CdDoc IS NULL
GROUP BY f.CodLancamento
HAVING COUNT(*) > 1
ORDER BY f.CodLancamento;

DROP INDEX lancamentofrete_nota;

UPDATE LancamentoFrete SET
    CdDoc = (SELECT n.CdDoc FROM CLFNotasFiscais n
             WHERE n.CodNotaSS_LP = LancamentoFrete.CodLancamento AND n.CodNotaSS_LP > 0),
    CodEmpresa = (SELECT n.CodEmpresa FROM CLFNotasFiscais n
                  WHERE n.CodNotaSS_LP = LancamentoFrete.CodLancamento AND n.CodNotaSS_LP > 0)
WHERE CdDoc IS NULL;

-- unico: LancamentoFrete CdDoc CdDoc IS NOT NULL
CREATE UNIQUE INDEX lancamentofrete_nota ON LancamentoFrete (CdDoc);
