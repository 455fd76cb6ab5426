-- Keeps the identities ahead of codes that writers give (restores).
CREATE TRIGGER encerramentos_identidade AFTER INSERT ON encerramentos
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
CREATE TRIGGER inventario_identidade AFTER INSERT ON inventario
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
