-- The PIS and COFINS bases an item's NF-e states (vBC of its PIS and COFINS groups), kept on each
-- of the item's tax rows. NULL where the note states none (a note typed, imported before, or
-- taxed by quantity): its base is then the item's value after its discount.
ALTER TABLE CLFNFItensTrib ADD COLUMN vBCPIS DOUBLE PRECISION;
ALTER TABLE CLFNFItensTrib ADD COLUMN vBCCOFINS DOUBLE PRECISION;
