-- Each tax row's own item: the line in the note of the item the row taxes (CLFNFItens.Linha), so
-- that the books and files pair a row with its item where a product stands on several items and
-- only some of them bear a tax. Rows saved before stay NULL and are paired as they were.
ALTER TABLE CLFNFItensTrib ADD COLUMN LinhaDoItem INTEGER;
