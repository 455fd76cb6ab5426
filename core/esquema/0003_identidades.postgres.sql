-- Keeps each identity's sequence ahead of the codes that writers give explicitly (batch
-- imports, restores), so a later insert without a code never takes a code already in use.
-- SQLite's AUTOINCREMENT does the same by itself.
CREATE OR REPLACE FUNCTION avanca_identidade(tabela text, coluna text, valor bigint)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    sequencia regclass := pg_get_serial_sequence(tabela, coluna)::regclass;
BEGIN
    IF valor > COALESCE(pg_sequence_last_value(sequencia), 0) THEN
        PERFORM setval(sequencia, valor);
    END IF;
END
$$;

CREATE OR REPLACE FUNCTION avanca_identidade_codigo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM avanca_identidade(quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME),
                              'codigo', NEW.codigo);
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION avanca_identidade_empresa() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM avanca_identidade(quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME),
                              'codigo_empresa', NEW.codigo_empresa);
    RETURN NULL;
END
$$;

CREATE TRIGGER operadores_identidade AFTER INSERT ON operadores
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER lancamentos_identidade AFTER INSERT ON lancamentos
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER cnae_identidade AFTER INSERT ON cnae
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER empresas_identidade AFTER INSERT ON empresas
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_empresa();
