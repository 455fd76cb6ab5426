-- A transaction that wrote a company's data commits only while its program still holds the
-- company: the program runs this in the commit's own round trip, just before COMMIT, for each
-- company it holds. The program's row is locked until the commit, so a take or a release that
-- would remove it (another PC taking the company over, the launcher freeing what no program
-- holds) waits for the commit; a row already gone fails with SQLSTATE QR001 and the transaction
-- rolls back, nothing of it kept.
CREATE OR REPLACE FUNCTION quillon_exige_reserva(empresa_exigida INTEGER, pc_exigido TEXT,
                                                 programa_exigido TEXT)
RETURNS VOID LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM ControleEmpresaRede c
    WHERE c.CodEmpresa = empresa_exigida AND c.NomePC = pc_exigido
      AND c.Programa = programa_exigido
    FOR SHARE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'A empresa % não está mais reservada para este programa.', empresa_exigida
            USING ERRCODE = 'QR001';
    END IF;
END
$$;
