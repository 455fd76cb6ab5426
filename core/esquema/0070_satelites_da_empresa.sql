-- The satellite records of a company: its establishments, partners, legal representative,
-- partners' holdings in other companies and revenue history; the installation's accountant;
-- and the legacy tables that only company deletion and the establishments editor touch.

-- Establishments name their company by its CNPJ's digits (cnpj_matriz), not by its code.
-- tipo: 'M' head office, 'F' branch, 'C' the central establishment of company selection.
CREATE TABLE filiais (
    codigo {IDENTIDADE},
    cnpj_matriz TEXT,
    cnpj_filial TEXT,
    estado VARCHAR(2),
    tipo VARCHAR(1),
    codmunicipio INTEGER,
    endereco TEXT,
    complemento TEXT,
    cnpj_cgcte TEXT,
    insc_municipal TEXT
);
CREATE INDEX filiais_matriz ON filiais (cnpj_matriz, tipo);
CREATE INDEX filiais_inscricao ON filiais (cnpj_cgcte);

CREATE TABLE socios (
    codigo_socio {IDENTIDADE},
    codigo_empresa INTEGER,
    nome TEXT,
    cpf TEXT,
    funcao TEXT,
    participacao DOUBLE PRECISION,
    capital DOUBLE PRECISION,
    local_nascimento TEXT,
    data_nascimento DATE,
    logradouro TEXT,
    numero TEXT,
    complemento TEXT,
    cep TEXT,
    cidade TEXT,
    uf VARCHAR(2),
    dependentes INTEGER,
    contribuicao DOUBLE PRECISION,
    IndQualificacao TEXT,
    Qualificacao TEXT,
    DtInclusao DATE,
    DtSaida DATE
);
CREATE INDEX socios_empresa ON socios (codigo_empresa);

-- One legal representative per company.
CREATE TABLE representante (
    codigo_empresa INTEGER NOT NULL,
    nome TEXT,
    cpf TEXT,
    ddd1 TEXT,
    telefone1 TEXT,
    ramal1 TEXT,
    ddd2 TEXT,
    telefone2 TEXT,
    ramal2 TEXT,
    email TEXT,
    Tratamento TEXT,
    CertDigital TEXT,
    RespLegal INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX representante_empresa ON representante (codigo_empresa);

CREATE TABLE participacoes (
    codigo_participacao {IDENTIDADE},
    codempresa INTEGER,
    cpf_socio TEXT,
    nome_empresa TEXT,
    faturamento_empresa DOUBLE PRECISION,
    porcentual_empresa DOUBLE PRECISION,
    FuncSociedade TEXT,
    OptSS BOOLEAN DEFAULT FALSE
);
CREATE INDEX participacoes_empresa ON participacoes (codempresa, cpf_socio);

-- The accountant of the whole installation: one row, code 1, that ships with the database and
-- is only updated.
CREATE TABLE contabilista (
    codigo INTEGER PRIMARY KEY,
    nome TEXT,
    cnpj TEXT,
    cpf TEXT,
    crc TEXT,
    crcuf VARCHAR(2),
    ValidadeCrc DATE,
    CertRegularCRC TEXT,
    ddd TEXT,
    telefone TEXT,
    email TEXT,
    endereco TEXT,
    numero TEXT,
    complemento TEXT,
    bairro TEXT,
    cep TEXT,
    municipio TEXT,
    municipioindex INTEGER,
    codmuniibge INTEGER,
    CertDigital TEXT,
    RespLegal INTEGER DEFAULT 0
);
INSERT INTO contabilista (codigo, RespLegal) VALUES (1, 0);

-- Monthly gross revenue before the company's bookkeeping (simplified regime), dated the last
-- day of its month.
CREATE TABLE HistFatSS (
    Codigo {IDENTIDADE},
    CodEmpresa INTEGER,
    Data DATE,
    RecBruta DOUBLE PRECISION
);
CREATE INDEX histfatss_empresa ON HistFatSS (CodEmpresa, Data);

-- Yearly revenue of the presumed-profit companies.
CREATE TABLE histfat (
    codigo {IDENTIDADE},
    codempresa INTEGER,
    data DATE,
    vendas DOUBLE PRECISION,
    servicos DOUBLE PRECISION,
    cancelamentos DOUBLE PRECISION
);
CREATE INDEX histfat_empresa ON histfat (codempresa, data);

-- Legacy tables: state registrations of establishments and per-company rows that nothing adds
-- any more; the establishments editor relabels them and company deletion removes them.
CREATE TABLE complementares (
    codempresa INTEGER,
    estabelecimento TEXT
);
CREATE TABLE complementares1 (
    cgcte TEXT
);
CREATE TABLE complementares2 (
    estabelecimento TEXT
);
CREATE TABLE complementares3 (
    codempresa INTEGER
);
CREATE TABLE retiradas (
    codempresa INTEGER
);
