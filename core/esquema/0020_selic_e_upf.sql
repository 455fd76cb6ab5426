-- Monthly SELIC rates (percent of the month), rebuilt whole from the update server's rate file.
CREATE TABLE selic (
    codigo {IDENTIDADE},
    mes INTEGER NOT NULL,
    ano INTEGER NOT NULL,
    taxa DOUBLE PRECISION
);
CREATE UNIQUE INDEX selic_ano_mes ON selic (ano, mes);

-- Yearly fiscal unit values, one row per year.
CREATE TABLE upf (
    ano INTEGER PRIMARY KEY,
    valor DOUBLE PRECISION
);

-- carga: selic dados/selic.csv
