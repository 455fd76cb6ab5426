-- Migration 421 gave a transport row whose entry has several notes to the lowest of them. Such a
-- row cannot be told from the others' rows: the migration stops and names it, as migration 950
-- does for rows not yet given a note.

-- recusa: O transporte do lançamento %1 foi dado à nota fiscal CdDoc %2, a primeira das %3 notas fiscais do lançamento; deixe uma só nota nesse lançamento.
SELECT f.CodLancamento, f.CdDoc, COUNT(*)
FROM LancamentoFrete f
JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = f.CodLancamento AND n.CodNotaSS_LP > 0
WHERE f.CdDoc = (SELECT MIN(m.CdDoc) FROM CLFNotasFiscais m
                 WHERE m.CodNotaSS_LP = f.CodLancamento)
  AND NOT EXISTS (SELECT 1 FROM LancamentoFrete o
                  WHERE o.CodLancamento = f.CodLancamento AND o.CdDoc <> f.CdDoc)
GROUP BY f.CodLancamento, f.CdDoc
HAVING COUNT(*) > 1
ORDER BY f.CodLancamento;
