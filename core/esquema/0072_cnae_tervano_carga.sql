-- The subclasses barred from the simplified regime ('I') and those that cover barred and
-- allowed activities alike ('A'), staged here and written into cnae.tervano by the next step.
CREATE TABLE cnae_tervano_carga (
    subclasse TEXT,
    tervano VARCHAR(1)
);

-- carga: cnae_tervano_carga dados/cnae_tervano.csv
