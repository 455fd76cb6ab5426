-- The rebuilt register of closed years keeps its identity ahead of codes that writers give.
CREATE TRIGGER encerramentos_identidade AFTER INSERT ON encerramentos
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
