-- The accounting value of a note's rows kept by the note save, so the books read each row's part
-- without the note's items: on the note the value in cents the split was made of (its entry's
-- value, or its own accounting total without an entry), on each tax row its paired item's part
-- in cents and that item's line. NULL on notes saved before (and on a note the save cannot split
-- as the books do): the books then form their rows from the items.
ALTER TABLE CLFNotasFiscais ADD COLUMN VlContabilRepartido BIGINT;
ALTER TABLE CLFNFItensTrib ADD COLUMN VlContabilParte BIGINT;
ALTER TABLE CLFNFItensTrib ADD COLUMN LinhaItemParte INTEGER;
