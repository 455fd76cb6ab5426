-- The collation the lists of names sort by, as SQLite's connections register it.
CREATE COLLATION IF NOT EXISTS portugues (provider = icu, locale = 'pt-BR');
