-- The possession of the goods of an inventory row (Sintegra record 74): "1" the company's own
-- goods held by it, "2" its goods held by others, "3" others' goods held by it.
ALTER TABLE inventario ADD COLUMN CodPosseMerc VARCHAR(1);
