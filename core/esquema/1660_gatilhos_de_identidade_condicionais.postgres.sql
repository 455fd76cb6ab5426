-- An identity's trigger runs only for a row whose code passes the last one its sequence gave (a
-- code a writer gave itself: restores, batches written with their own codes); the rows the
-- sequence numbers, every entry typed or saved, no longer call it once each. The function keeps
-- its own check, so what it does is unchanged; the sequence is named by its identifier, fixed
-- when the trigger is made.
DO $$
DECLARE
    t record;
    coluna text;
BEGIN
    FOR t IN
        SELECT g.tgname, g.tgrelid::regclass AS tabela, p.proname
        FROM pg_trigger g JOIN pg_proc p ON p.oid = g.tgfoid
        WHERE NOT g.tgisinternal
          AND p.proname IN ('avanca_identidade_codigo', 'avanca_identidade_empresa',
                            'avanca_identidade_socio', 'avanca_identidade_participacao')
        ORDER BY g.tgname
    LOOP
        coluna := CASE t.proname
                      WHEN 'avanca_identidade_empresa' THEN 'codigo_empresa'
                      WHEN 'avanca_identidade_socio' THEN 'codigo_socio'
                      WHEN 'avanca_identidade_participacao' THEN 'codigo_participacao'
                      ELSE 'codigo'
                  END;
        EXECUTE format('DROP TRIGGER %I ON %s', t.tgname, t.tabela);
        EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON %s FOR EACH ROW WHEN (NEW.%I > '
                       'COALESCE(pg_sequence_last_value(%L::regclass), 0)) EXECUTE FUNCTION %I()',
                       t.tgname, t.tabela, coluna, pg_get_serial_sequence(t.tabela::text, coluna),
                       t.proname);
    END LOOP;
END
$$;
