-- The administered revenue of an item's tax row, which the contributions file's consolidation of
-- exempt revenue (F550) sums.
ALTER TABLE CLFNFItensTrib ADD COLUMN ValorAdm DOUBLE PRECISION DEFAULT 0;
