-- The chart of accounts: standard rows (company 0) that ship with the database and the rows each
-- company adds; the company names of groups; the older four-level chart; the referential chart
-- with its links; the standard histories.

-- Codigo is numbered by the database, ahead of the shipped codes, and never reused: entries,
-- company names and referential links point to it, so a reused code would inherit them.
CREATE TABLE planoLPSS (
    Codigo {IDENTIDADE},
    codempresa INTEGER NOT NULL DEFAULT 0,
    N1 INTEGER NOT NULL DEFAULT 0,
    N2 INTEGER NOT NULL DEFAULT 0,
    N3 INTEGER NOT NULL DEFAULT 0,
    N4 INTEGER NOT NULL DEFAULT 0,
    N5 INTEGER NOT NULL DEFAULT 0,
    Descricao TEXT,
    Anexo TEXT,
    IRPJ BOOLEAN DEFAULT FALSE,
    CSSL BOOLEAN DEFAULT FALSE,
    COFINS BOOLEAN DEFAULT FALSE,
    PIS BOOLEAN DEFAULT FALSE,
    INSS BOOLEAN DEFAULT FALSE,
    ICMS BOOLEAN DEFAULT FALSE,
    IPI BOOLEAN DEFAULT FALSE,
    ISS BOOLEAN DEFAULT FALSE,
    SS BOOLEAN DEFAULT FALSE,
    SSSERV BOOLEAN DEFAULT FALSE,
    SSSF BOOLEAN DEFAULT FALSE,
    LP BOOLEAN DEFAULT FALSE,
    LPSERV BOOLEAN DEFAULT FALSE,
    LPSF BOOLEAN DEFAULT FALSE,
    NUso INTEGER NOT NULL DEFAULT 0,
    Modificado BOOLEAN DEFAULT FALSE
);
CREATE INDEX planolpss_niveis ON planoLPSS (N1, N2, N3, N4, N5);
CREATE INDEX planolpss_empresa ON planoLPSS (codempresa);
CREATE INDEX planolpss_nuso ON planoLPSS (NUso);

-- A company's own name for one of its groups; one per chart row and company.
CREATE TABLE PlanoLPSSDescricao (
    NovaDescricao TEXT,
    CodConta INTEGER NOT NULL,
    CodEmpresa INTEGER NOT NULL,
    Nivel1 INTEGER,
    Nivel2 INTEGER,
    Nivel3 INTEGER,
    Nivel4 INTEGER,
    Nivel5 INTEGER
);
CREATE UNIQUE INDEX planolpssdescricao_conta ON PlanoLPSSDescricao (CodConta, CodEmpresa);

-- The older four-level chart, read only.
CREATE TABLE plano (
    codigo INTEGER PRIMARY KEY,
    codempresa INTEGER NOT NULL DEFAULT 0,
    idnivel1 INTEGER,
    idnivel2 INTEGER,
    idnivel3 INTEGER,
    idnivel4 INTEGER,
    descricao TEXT
);
CREATE INDEX plano_niveis ON plano (idnivel1, idnivel2, idnivel3, idnivel4);

-- The referential chart of the accounting files, read only; Codigo is the row's place in it.
CREATE TABLE planoRef (
    Codigo INTEGER PRIMARY KEY,
    Nivel VARCHAR(30) NOT NULL,
    Descricao TEXT
);
CREATE UNIQUE INDEX planoref_nivel ON planoRef (Nivel);

-- Links of chart accounts to the referential chart; CodEmpresa 0 is a link for every company.
CREATE TABLE RefPlanos (
    CodRef INTEGER,
    CodPlanoLPSS INTEGER NOT NULL,
    NivelRef VARCHAR(30),
    Descricao TEXT,
    CodEmpresa INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX refplanos_conta ON RefPlanos (CodPlanoLPSS, CodEmpresa);
CREATE INDEX refplanos_empresa ON RefPlanos (CodEmpresa);

-- Standard histories of the whole installation: abbreviation and text are each unique without
-- regard to letter case, also when two PCs save at once.
CREATE TABLE historico (
    codigo {IDENTIDADE},
    identificacao VARCHAR(20) NOT NULL,
    descricao VARCHAR(200) NOT NULL
);
CREATE UNIQUE INDEX historico_identificacao ON historico (UPPER(identificacao));
CREATE UNIQUE INDEX historico_descricao ON historico (UPPER(descricao));

-- Deleting an account looks for its entries in every company.
CREATE INDEX lancamentos_debito ON lancamentos (codcdebito);
CREATE INDEX lancamentos_credito ON lancamentos (codccredito);

-- carga: planoLPSS dados/planoLPSS.csv
-- carga: plano dados/plano.csv
-- carga: planoRef dados/planoRef.csv
-- carga: RefPlanos dados/RefPlanos.csv
-- sequencia: planoLPSS Codigo
