-- Mends the imported tax rows that migration 971 left with the file's reduced base:
-- - a row without a product code was listed by 971 but not changed (its product matched no row):
--   it gets the values its listing gives, and an IPI row of it that copied its ICMS row's base
--   and reduction gets that row's full base;
-- - an imported row whose tax the invoice form had recomputed on the base less the reduction
--   (so that 971 took it for a row corrected by hand): in an ICMS row, the stored base plus the
--   reduction is the item's value (goods less discount, with freight, insurance and charges),
--   the stored base alone is not, and the tax is the rate on their difference. It gets the full
--   base and the tax on the taxed base, the file's reduced base. An IPI row 971 changed whose tax
--   is still the rate on its old base less its old reduction gets the tax on its base. The
--   note's accounting value, which the form summed from its rows, is summed again.
-- Every row changed is listed in BasesReduzidasCorrigidas with the migration that changed it and
-- its tax before and after; Avisada tells whether the programs have shown the list.

ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN ValorTribAnterior DOUBLE PRECISION;
ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN Migracao INTEGER;
ALTER TABLE BasesReduzidasCorrigidas ADD COLUMN Avisada BOOLEAN DEFAULT FALSE;
UPDATE BasesReduzidasCorrigidas SET ValorTribAnterior = ValorTrib, Migracao = 971,
    Avisada = FALSE;

UPDATE BasesReduzidasCorrigidas SET
    VlBaseCalculo = centavos(VlBaseCalculoAnterior + VlReduceAnterior) / 100.0
WHERE CdTributo = 'IPI' AND CdProduto IS NULL AND EXISTS (
    SELECT 1 FROM CLFNFItensTrib i
    WHERE i.CdDoc = BasesReduzidasCorrigidas.CdDoc AND i.CdProduto IS NULL
      AND i.CdTributo = 'ICMS'
      AND i.VlBaseCalculo = BasesReduzidasCorrigidas.VlBaseCalculoAnterior
      AND i.VlReduce = BasesReduzidasCorrigidas.VlReduceAnterior);

UPDATE CLFNFItensTrib SET
    VlBaseCalculo = (SELECT MAX(c.VlBaseCalculo) FROM BasesReduzidasCorrigidas c
                     WHERE c.CdDoc = CLFNFItensTrib.CdDoc AND c.CdProduto IS NULL
                       AND c.CdTributo = CLFNFItensTrib.CdTributo
                       AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                       AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce),
    VlReduce = (SELECT MAX(c.VlReduce) FROM BasesReduzidasCorrigidas c
                WHERE c.CdDoc = CLFNFItensTrib.CdDoc AND c.CdProduto IS NULL
                  AND c.CdTributo = CLFNFItensTrib.CdTributo
                  AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                  AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce)
WHERE CdProduto IS NULL AND EXISTS (
    SELECT 1 FROM BasesReduzidasCorrigidas c
    WHERE c.CdDoc = CLFNFItensTrib.CdDoc AND c.CdProduto IS NULL
      AND c.CdTributo = CLFNFItensTrib.CdTributo
      AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
      AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce);

INSERT INTO BasesReduzidasCorrigidas
    (CdDoc, CodEmpresa, NrDoc, DtEmissao, CdProduto, CdTributo, VlAliquota, ValorTrib,
     VlBaseCalculoAnterior, VlReduceAnterior, VlBaseCalculo, VlReduce, ValorTribAnterior,
     Migracao, Avisada)
SELECT t.CdDoc, n.CodEmpresa, n.NrDoc, n.DtEmissao, t.CdProduto, t.CdTributo, t.VlAliquota,
       centavos(t.VlBaseCalculo * t.VlAliquota / 100.0) / 100.0, t.VlBaseCalculo, t.VlReduce,
       centavos(t.VlBaseCalculo + t.VlReduce) / 100.0, t.VlReduce, t.ValorTrib, 1331, FALSE
FROM CLFNFItensTrib t
JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc
WHERE t.CdTributo = 'ICMS' AND t.VlReduce > 0 AND t.VlAliquota > 0
  AND (t.FormaImp = 'NFe' OR COALESCE(n.NrXML, '') <> '')
  AND ABS(t.ValorTrib - (t.VlBaseCalculo - t.VlReduce) * t.VlAliquota / 100.0) <= 0.0051
  AND ABS(t.ValorTrib - (t.VlBaseCalculo - t.VlReduce) * t.VlAliquota / 100.0)
      < ABS(t.ValorTrib - t.VlBaseCalculo * t.VlAliquota / 100.0)
  AND ABS(t.VlBaseCalculo + t.VlReduce - (COALESCE(t.VlFinalItem, 0) + COALESCE(t.VlFreteItem, 0)
          + COALESCE(t.VlSeguroItem, 0) + COALESCE(t.DespAcessoriasItem, 0))) <= 0.015
  AND ABS(t.VlBaseCalculo - (COALESCE(t.VlFinalItem, 0) + COALESCE(t.VlFreteItem, 0)
          + COALESCE(t.VlSeguroItem, 0) + COALESCE(t.DespAcessoriasItem, 0))) > 0.015;

INSERT INTO BasesReduzidasCorrigidas
    (CdDoc, CodEmpresa, NrDoc, DtEmissao, CdProduto, CdTributo, VlAliquota, ValorTrib,
     VlBaseCalculoAnterior, VlReduceAnterior, VlBaseCalculo, VlReduce, ValorTribAnterior,
     Migracao, Avisada)
SELECT t.CdDoc, n.CodEmpresa, n.NrDoc, n.DtEmissao, t.CdProduto, t.CdTributo, t.VlAliquota,
       centavos(t.VlBaseCalculo * t.VlAliquota / 100.0) / 100.0, t.VlBaseCalculo, t.VlReduce,
       t.VlBaseCalculo, t.VlReduce, t.ValorTrib, 1331, FALSE
FROM CLFNFItensTrib t
JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc
WHERE t.CdTributo = 'IPI' AND t.VlReduce = 0 AND t.VlAliquota > 0 AND EXISTS (
    SELECT 1 FROM BasesReduzidasCorrigidas c
    WHERE c.Migracao = 971 AND c.CdTributo = 'IPI' AND c.CdDoc = t.CdDoc
      AND COALESCE(c.CdProduto, '') = COALESCE(t.CdProduto, '')
      AND c.VlBaseCalculo = t.VlBaseCalculo AND c.VlReduceAnterior > 0
      AND ABS(t.ValorTrib - (c.VlBaseCalculoAnterior - c.VlReduceAnterior) * t.VlAliquota
              / 100.0) <= 0.0051
      AND ABS(t.ValorTrib - t.VlBaseCalculo * t.VlAliquota / 100.0) > 0.0051);

UPDATE CLFNFItensTrib SET
    VlBaseCalculo = (SELECT MAX(c.VlBaseCalculo) FROM BasesReduzidasCorrigidas c
                     WHERE c.Migracao = 1331 AND c.CdDoc = CLFNFItensTrib.CdDoc
                       AND COALESCE(c.CdProduto, '') = COALESCE(CLFNFItensTrib.CdProduto, '')
                       AND c.CdTributo = CLFNFItensTrib.CdTributo
                       AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                       AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce
                       AND c.ValorTribAnterior = CLFNFItensTrib.ValorTrib),
    ValorTrib = (SELECT MAX(c.ValorTrib) FROM BasesReduzidasCorrigidas c
                 WHERE c.Migracao = 1331 AND c.CdDoc = CLFNFItensTrib.CdDoc
                   AND COALESCE(c.CdProduto, '') = COALESCE(CLFNFItensTrib.CdProduto, '')
                   AND c.CdTributo = CLFNFItensTrib.CdTributo
                   AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                   AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce
                   AND c.ValorTribAnterior = CLFNFItensTrib.ValorTrib)
WHERE EXISTS (SELECT 1 FROM BasesReduzidasCorrigidas c
              WHERE c.Migracao = 1331 AND c.CdDoc = CLFNFItensTrib.CdDoc
                AND COALESCE(c.CdProduto, '') = COALESCE(CLFNFItensTrib.CdProduto, '')
                AND c.CdTributo = CLFNFItensTrib.CdTributo
                AND c.VlBaseCalculoAnterior = CLFNFItensTrib.VlBaseCalculo
                AND c.VlReduceAnterior = CLFNFItensTrib.VlReduce
                AND c.ValorTribAnterior = CLFNFItensTrib.ValorTrib);

-- The form gave the note the sum of its rows' taxed bases and taxes.
UPDATE CLFNotasFiscais SET VlContabil = (
    SELECT centavos(SUM(COALESCE(t.VlBaseCalculo, 0) - COALESCE(t.VlReduce, 0)
                        + COALESCE(t.ValorTrib, 0))) / 100.0
    FROM CLFNFItensTrib t WHERE t.CdDoc = CLFNotasFiscais.CdDoc)
WHERE CdDoc IN (SELECT CdDoc FROM BasesReduzidasCorrigidas WHERE Migracao = 1331);
