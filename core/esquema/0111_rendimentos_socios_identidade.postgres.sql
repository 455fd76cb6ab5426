-- Keeps the identity ahead of codes that writers give (restores).
CREATE TRIGGER rendimentossocios_identidade AFTER INSERT ON RendimentosSocios
    FOR EACH ROW EXECUTE FUNCTION avanca_identidade_codigo();
