-- Migration 1331 looks each tax row's note up in BasesReduzidasCorrigidas; without an index on
-- the note every lookup read the whole list, a time that grew with the square of its rows. A
-- database that ran 1331 already only gains the index here.

CREATE INDEX IF NOT EXISTS basesreduzidascorrigidas_doc ON BasesReduzidasCorrigidas (CdDoc);
