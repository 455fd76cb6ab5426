-- The keys of the fiscal invoices. A "unico" line checks the stored rows before its index is
-- built and stops the migration with a message naming the repeated values, so nothing changes.

-- The transport row belongs to its note: CodLancamento keeps the entry's code (the key the entry
-- deletion uses), CdDoc and CodEmpresa name the note, found through the entry it belongs to.
UPDATE LancamentoFrete SET
    CdDoc = (SELECT MIN(n.CdDoc) FROM CLFNotasFiscais n
             WHERE n.CodNotaSS_LP = LancamentoFrete.CodLancamento AND n.CodNotaSS_LP > 0),
    CodEmpresa = (SELECT MIN(n.CodEmpresa) FROM CLFNotasFiscais n
                  WHERE n.CodNotaSS_LP = LancamentoFrete.CodLancamento AND n.CodNotaSS_LP > 0)
WHERE CdDoc IS NULL;

-- unico: LancamentoFrete CdDoc
CREATE UNIQUE INDEX lancamentofrete_nota ON LancamentoFrete (CdDoc);

CREATE INDEX clfnotasfiscais_empresa_doc ON CLFNotasFiscais (CodEmpresa, CdDoc);
CREATE INDEX clfnotasfiscais_empresa_lancamento ON CLFNotasFiscais (CodEmpresa, CodNotaSS_LP);
CREATE INDEX clfnfitens_empresa_doc ON CLFNFItens (CodEmpresa, CdDoc);
CREATE INDEX clfnfitenstrib_empresa_doc ON CLFNFItensTrib (CodEmpresa, CdDoc);

-- One note per establishment, kind, series, number and issuer of a company; a note without a
-- number ('' or '0') is not yet identified and may repeat.
-- unico: CLFNotasFiscais CodEmpresa,COALESCE(CdPessoa,''),COALESCE(EspecieDoc,''),COALESCE(Serie,''),NrDoc,COALESCE(Emitente,'') NrDoc <> '' AND NrDoc <> '0'
CREATE UNIQUE INDEX clfnotasfiscais_chave ON CLFNotasFiscais
    (CodEmpresa, COALESCE(CdPessoa, ''), COALESCE(EspecieDoc, ''), COALESCE(Serie, ''), NrDoc,
     COALESCE(Emitente, ''))
    WHERE NrDoc <> '' AND NrDoc <> '0';

-- An electronic invoice's access key is imported once per company.
-- unico: CLFNotasFiscais CodEmpresa,NrXML NrXML <> ''
CREATE UNIQUE INDEX clfnotasfiscais_chave_xml ON CLFNotasFiscais (CodEmpresa, NrXML)
    WHERE NrXML <> '';

-- The situation codes of the simplified regime's ICMS (CSOSN), beside the CST lists; the codes
-- and descriptions of the published table.
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '101', 'Tributada com permissão de crédito' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '102', 'Tributada sem permissão de crédito' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '103', 'Isento de icms para a faixa de receita bruta' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '201', 'Tributada com permissão de crédito e cobrança de ICMS por ST' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '202', 'Tributada sem permissão de crédito e cobrança de ICMS por ST' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '203', 'Isento de ICMS para a faixa de receita bruta e cobrança de ICMS por ST' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '300', 'Imune' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '400', 'Não tributada pelo SIMPLES' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '500', 'ICMS cobrado anteriormente por ST ou por antecipação' FROM CGeDominio;
INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha)
    SELECT MAX(SqDominio) + 1, 'CSOSN', '900', 'Outros' FROM CGeDominio;
