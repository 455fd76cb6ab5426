-- A tax row's VlBaseCalculo is the full base and VlReduce what it was reduced by; the taxed base is
-- their difference. The XML imports stored the file's reduced base <vBC> in VlBaseCalculo beside
-- the reduction, and repeated the ICMS reduction in the IPI row, so every book and file took the
-- reduction off twice. This migration gives those rows the meaning of the others:
-- - an imported ICMS row with a reduction gets the full base (VlBaseCalculo + VlReduce), unless
--   its stored tax is the rate on the difference already (a note corrected by hand);
-- - an imported IPI row loses the ICMS reduction (VlReduce 0); one that copied the ICMS row's
--   base and reduction (received notes under the credit rules) gets that row's full base.
-- A row counts as imported when it carries the import's FormaImp "NFe", or, for an ICMS row with a
-- tax, when its note has an access key and the tax is the rate on VlBaseCalculo itself. Every row
-- changed is listed in BasesReduzidasCorrigidas, with its note and its values before and after.

CREATE TABLE BasesReduzidasCorrigidas (
    CdDoc INTEGER,
    CodEmpresa INTEGER,
    NrDoc TEXT,
    DtEmissao DATE,
    CdProduto TEXT,
    CdTributo TEXT,
    VlAliquota DOUBLE PRECISION,
    ValorTrib DOUBLE PRECISION,
    VlBaseCalculoAnterior DOUBLE PRECISION,
    VlReduceAnterior DOUBLE PRECISION,
    VlBaseCalculo DOUBLE PRECISION,
    VlReduce DOUBLE PRECISION
);

INSERT INTO BasesReduzidasCorrigidas
    (CdDoc, CodEmpresa, NrDoc, DtEmissao, CdProduto, CdTributo, VlAliquota, ValorTrib,
     VlBaseCalculoAnterior, VlReduceAnterior, VlBaseCalculo, VlReduce)
SELECT t.CdDoc, n.CodEmpresa, n.NrDoc, n.DtEmissao, t.CdProduto, t.CdTributo, t.VlAliquota,
       t.ValorTrib, t.VlBaseCalculo, t.VlReduce,
       CASE WHEN t.CdTributo = 'ICMS' OR EXISTS (
                SELECT 1 FROM CLFNFItensTrib i
                WHERE i.CdDoc = t.CdDoc AND i.CdProduto = t.CdProduto AND i.CdTributo = 'ICMS'
                  AND i.VlBaseCalculo = t.VlBaseCalculo AND i.VlReduce = t.VlReduce)
            THEN centavos(t.VlBaseCalculo + t.VlReduce) / 100.0
            ELSE t.VlBaseCalculo END,
       CASE WHEN t.CdTributo = 'ICMS' THEN t.VlReduce ELSE 0 END
FROM CLFNFItensTrib t
JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc
WHERE t.VlReduce > 0 AND (
    (t.CdTributo = 'IPI' AND t.FormaImp = 'NFe')
    OR (t.CdTributo = 'ICMS' AND (
        (t.VlAliquota > 0 AND t.ValorTrib > 0
         AND ABS(t.ValorTrib - t.VlBaseCalculo * t.VlAliquota / 100.0)
             < ABS(t.ValorTrib - (t.VlBaseCalculo - t.VlReduce) * t.VlAliquota / 100.0)
         AND (t.FormaImp = 'NFe' OR COALESCE(n.NrXML, '') <> ''))
        OR (NOT (t.VlAliquota > 0 AND t.ValorTrib > 0) AND t.FormaImp = 'NFe'))));

UPDATE CLFNFItensTrib SET
    VlBaseCalculo = (SELECT MAX(c.VlBaseCalculo) FROM BasesReduzidasCorrigidas c
                     WHERE c.CdDoc = CLFNFItensTrib.CdDoc
                       AND c.CdProduto = CLFNFItensTrib.CdProduto
                       AND c.CdTributo = CLFNFItensTrib.CdTributo
                       AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                       AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce),
    VlReduce = (SELECT MAX(c.VlReduce) FROM BasesReduzidasCorrigidas c
                WHERE c.CdDoc = CLFNFItensTrib.CdDoc
                  AND c.CdProduto = CLFNFItensTrib.CdProduto
                  AND c.CdTributo = CLFNFItensTrib.CdTributo
                  AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                  AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce)
WHERE EXISTS (SELECT 1 FROM BasesReduzidasCorrigidas c
              WHERE c.CdDoc = CLFNFItensTrib.CdDoc
                AND c.CdProduto = CLFNFItensTrib.CdProduto
                AND c.CdTributo = CLFNFItensTrib.CdTributo
                AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce);
