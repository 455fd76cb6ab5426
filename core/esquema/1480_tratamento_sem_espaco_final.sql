-- The forms of address offered by the representative's list carried a trailing blank
-- ("Administrador "), stored with the choice and printed inside the books' parentheses.
-- The list no longer has it; the stored choices lose it too.
UPDATE representante SET Tratamento = RTRIM(Tratamento) WHERE Tratamento LIKE '% ';
