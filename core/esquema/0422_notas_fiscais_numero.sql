-- The repeated-note check of every save looks a note up by company and number; without this
-- index it walked all of the company's notes.
CREATE INDEX clfnotasfiscais_numero ON CLFNotasFiscais (CodEmpresa, NrDoc);
