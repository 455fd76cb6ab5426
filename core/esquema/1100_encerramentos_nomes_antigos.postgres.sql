-- The closed-year register is rebuilt by the next migration: the key and the identity of the
-- table it replaces step aside, so the new table takes their names.
ALTER INDEX IF EXISTS encerramentos_pkey RENAME TO encerramentos_antigo_pkey;
ALTER SEQUENCE IF EXISTS encerramentos_codigo_seq RENAME TO encerramentos_antigo_codigo_seq;
