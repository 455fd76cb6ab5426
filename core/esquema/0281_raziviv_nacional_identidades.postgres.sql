-- Keeps the identity of the payroll history ahead of codes that writers give (restores).
CREATE TRIGGER histsalariosss_identidade AFTER INSERT ON HistSalariosSS
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
