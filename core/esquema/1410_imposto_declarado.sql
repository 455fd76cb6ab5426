-- ValorTrib holds the tax a row states, a stated 0 included (a deferred or zero-rated item with a
-- base); NULL is a row that states no tax, whose books take its rate on its taxed base. Until now
-- the books read a 0 beside a base and a rate as no tax stated. A stored 0 of that kind keeps
-- that meaning (becomes NULL) unless the row was imported, whose 0 is what its file stated: a
-- row carrying the import's FormaImp, or a row of a note with its access key.
UPDATE CLFNFItensTrib SET ValorTrib = NULL
WHERE ValorTrib = 0 AND VlAliquota > 0 AND VlBaseCalculo - COALESCE(VlReduce, 0) > 0
  AND COALESCE(FormaImp, '') NOT IN ('NFe', 'NFeSe')
  AND NOT EXISTS (SELECT 1 FROM CLFNotasFiscais n
                  WHERE n.CdDoc = CLFNFItensTrib.CdDoc AND COALESCE(n.NrXML, '') <> '');
