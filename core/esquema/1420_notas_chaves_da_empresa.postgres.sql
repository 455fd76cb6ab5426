-- The note save looks its stored keys up by company and value. Every index led by CodEmpresa
-- answers "CodEmpresa = ?" as well, and while the statistics know nothing of a company (one just
-- created, filled by an import) the planner sees them all as one row and may walk the company's
-- notes for each value. A lookup by these expressions can be answered by these indexes alone.
CREATE INDEX clfnotasfiscais_empresa_numero_texto ON CLFNotasFiscais
    ((CAST(CodEmpresa AS TEXT) || '/' || NrDoc));
CREATE INDEX clfnotasfiscais_empresa_xml_texto ON CLFNotasFiscais
    ((CAST(CodEmpresa AS TEXT) || '/' || NrXML)) WHERE NrXML <> '';
