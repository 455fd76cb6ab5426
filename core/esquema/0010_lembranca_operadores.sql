-- Hash of the secret that lets an operator be connected automatically on the PC that keeps
-- the secret in quillon.ini; empty when no PC remembers him.
ALTER TABLE operadores ADD COLUMN lembranca TEXT;
