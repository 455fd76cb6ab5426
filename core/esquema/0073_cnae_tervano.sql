-- Every other subclass stays empty: allowed.
UPDATE cnae SET tervano = (SELECT c.tervano FROM cnae_tervano_carga c
                           WHERE c.subclasse = cnae.subclasse)
WHERE subclasse IN (SELECT subclasse FROM cnae_tervano_carga);

DROP TABLE cnae_tervano_carga;
