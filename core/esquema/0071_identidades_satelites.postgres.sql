-- Keeps the identities of the satellite tables ahead of codes that writers give (restores).
CREATE OR REPLACE FUNCTION avanca_identidade_socio() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM avanca_identidade(quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME),
                              'codigo_socio', NEW.codigo_socio);
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION avanca_identidade_participacao() RETURNS trigger LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM avanca_identidade(quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME),
                              'codigo_participacao', NEW.codigo_participacao);
    RETURN NULL;
END
$$;

CREATE TRIGGER filiais_identidade AFTER INSERT ON filiais
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER histfatss_identidade AFTER INSERT ON HistFatSS
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER histfat_identidade AFTER INSERT ON histfat
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER socios_identidade AFTER INSERT ON socios
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_socio();
CREATE TRIGGER participacoes_identidade AFTER INSERT ON participacoes
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_participacao();
