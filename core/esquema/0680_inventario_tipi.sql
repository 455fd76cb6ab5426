-- The TIPI code of an item of the complete inventory ("0" in its single-value row).
ALTER TABLE inventario ADD COLUMN tipi TEXT;
