-- The IPI table's codes for the inventory items: chapters, headings and subheadings (codes
-- shorter than ten characters, which an item cannot take) and the codes of the item level.
-- codigo orders the lookup, every level just before the codes under it.
CREATE TABLE tipi (
    codigo INTEGER PRIMARY KEY,
    CodigoTipi VARCHAR(10) NOT NULL,
    descricao TEXT
);

-- carga: tipi dados/tipi.csv
