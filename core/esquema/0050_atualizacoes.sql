-- The dates of the database-script entries applied by the launcher (one row per date), and the
-- version notices of the update server.
CREATE TABLE Atualizacoes (
    Data_mod TIMESTAMP NOT NULL,
    Atualizado BOOLEAN NOT NULL,
    Descricao VARCHAR(100)
);
CREATE UNIQUE INDEX atualizacoes_data ON Atualizacoes (Data_mod);

CREATE TABLE logAtualizacoes (
    versao VARCHAR(14),
    flgExibido BOOLEAN DEFAULT FALSE,
    dtDisponibilizado DATE
);
