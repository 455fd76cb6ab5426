-- Keeps the chart's and the histories' sequences ahead of codes that writers give explicitly
-- (restores), so a code the database gives is never one already in use.
CREATE TRIGGER planolpss_identidade AFTER INSERT ON planoLPSS
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER historico_identidade AFTER INSERT ON historico
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
