-- A note's tax rows as the books read them, with each row's part of the note's accounting value,
-- kept by the note save on the note as one text, so the books read a note's rows with the note
-- itself. NULL on notes saved before (the books form those from their items and tax rows). The
-- parts the save kept on each tax row give way to it.
ALTER TABLE CLFNotasFiscais ADD COLUMN LinhasLivro TEXT;
ALTER TABLE CLFNFItensTrib DROP COLUMN VlContabilParte;
ALTER TABLE CLFNFItensTrib DROP COLUMN LinhaItemParte;
