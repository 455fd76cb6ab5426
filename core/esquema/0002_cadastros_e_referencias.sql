-- Operators, companies, registers, journal entries, the company lock and the reference tables
-- that ship with a new database, with their rows.
-- Flags default to false, as the programs' inserts leave the other program's flags unwritten.

CREATE TABLE operadores (
    codigo {IDENTIDADE},
    identificacao VARCHAR(10) NOT NULL,
    nome VARCHAR(80),
    senha TEXT,
    bloqueado BOOLEAN DEFAULT FALSE
);
-- Login names are unique without regard to letter case.
CREATE UNIQUE INDEX operadores_identificacao ON operadores (UPPER(identificacao));

-- The administrator. His first password is an installation setting, applied at the first open.
INSERT INTO operadores (codigo, identificacao, nome, senha, bloqueado)
VALUES (1, 'admin', 'ADMIN', NULL, FALSE);

CREATE TABLE empresas (
    codigo_empresa {IDENTIDADE},
    nome_empresa TEXT,
    cnpj TEXT,
    inscricaoEst TEXT,
    inscricao TEXT,
    nire TEXT,
    NRegistroCartorio TEXT,
    data_registro DATE,
    inicio_atividade DATE,
    tipoatividade VARCHAR(2),
    codigo_cnae TEXT,
    codigo_natjur TEXT,
    contrato TEXT,
    tipologradouro INTEGER,
    logradouro TEXT,
    numero TEXT,
    complemento TEXT,
    bairro TEXT,
    cidade TEXT,
    codmunicipio INTEGER,
    codmuniibge TEXT,
    uf_endereco VARCHAR(2),
    cep_endereco TEXT,
    ddd1 TEXT,
    telefone1 TEXT,
    ddd2 TEXT,
    telefone2 TEXT,
    email TEXT,
    site TEXT,
    caixapostal TEXT,
    uf_contato VARCHAR(2),
    cep_contato TEXT,
    capital DOUBLE PRECISION,
    ativosext DOUBLE PRECISION,
    RecBrutAnoAnt DOUBLE PRECISION,
    parcelamento TEXT,
    Enquadramento TEXT,
    EnquadramentoE TEXT,
    Anexo INTEGER,
    CreditoIcms TEXT,
    CreditoIpi TEXT,
    AbreTela TEXT,
    SS BOOLEAN DEFAULT FALSE,
    LP BOOLEAN DEFAULT FALSE,
    Orlumo BOOLEAN DEFAULT FALSE,
    Vurozididavad BOOLEAN DEFAULT FALSE,
    EntidadeFinan BOOLEAN DEFAULT FALSE,
    LucExterior BOOLEAN DEFAULT FALSE,
    BenFiscais BOOLEAN DEFAULT FALSE,
    Factoring BOOLEAN DEFAULT FALSE,
    Imobiliaria BOOLEAN DEFAULT FALSE,
    ipi BOOLEAN DEFAULT FALSE,
    icms BOOLEAN DEFAULT FALSE,
    iss BOOLEAN DEFAULT FALSE
);

-- The model company: choosing it starts the new-company wizard. Both regime flags are set so
-- that every program lists it without asking to switch its regime; a limited-liability
-- retailer in the simplified regime's first annex.
INSERT INTO empresas (codigo_empresa, nome_empresa, tipoatividade, codigo_cnae, codigo_natjur,
    capital, ativosext, RecBrutAnoAnt, parcelamento, Enquadramento, EnquadramentoE, Anexo,
    CreditoIcms, CreditoIpi, AbreTela, SS, LP, Orlumo, Vurozididavad, icms, ipi, iss)
VALUES (30, 'EMPRESA MODELO LTDA', 'CO', '4789-0/99', '206-2',
    0, 0, 0, 'NADA', 'ME - Microempresa', 'Nenhuma Delas', 1,
    'Não', 'Não', 'Sim', TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE);

CREATE TABLE CGePessoa (
    Codigo INTEGER,
    CdPessoa VARCHAR(20),
    DsPessoa TEXT,
    CdEndereco TEXT,
    Numero TEXT,
    Complemento TEXT,
    Bairro TEXT,
    DsMunicipio TEXT,
    CdUF VARCHAR(2),
    CdCEP TEXT,
    CodMuniIBGE TEXT,
    CdCNPJ TEXT,
    CdInscEstadual TEXT,
    inscMunicipal TEXT,
    TipoRelCom VARCHAR(4),
    TipoPessoa TEXT,
    CodEmpresa INTEGER,
    CodEstabelecimento INTEGER,
    NUso INTEGER,
    Situacao BOOLEAN DEFAULT FALSE,
    DDD TEXT,
    Telefone TEXT,
    IEST TEXT,
    CNAE TEXT,
    CRT TEXT,
    idEstrangeiro TEXT,
    indIEDest TEXT,
    ISUF TEXT,
    Email TEXT
);
CREATE INDEX cgepessoa_cdpessoa ON CGePessoa (CdPessoa);
CREATE INDEX cgepessoa_empresa ON CGePessoa (CodEmpresa, TipoRelCom);

-- Codes are numbered over the whole table, so one code names one row.
CREATE TABLE CInUnidades (
    CdUnidade VARCHAR(20) PRIMARY KEY,
    DsUnidade TEXT,
    CodEmpresa INTEGER,
    Situacao BOOLEAN DEFAULT FALSE
);
CREATE INDEX cinunidades_empresa ON CInUnidades (CodEmpresa);

CREATE TABLE CInProduto (
    CdProduto VARCHAR(20) PRIMARY KEY,
    DsProduto TEXT,
    CdUnidade VARCHAR(20),
    CdClassFiscal TEXT,
    CdNBM TEXT,
    ReduceBase DOUBLE PRECISION,
    CodEmpresa INTEGER,
    NUso INTEGER,
    codtipoitem VARCHAR(2),
    AliquotaICMS DOUBLE PRECISION,
    AliquotaIPI DOUBLE PRECISION,
    ReducaoBaseICMS DOUBLE PRECISION,
    ReducaoBaseIPI DOUBLE PRECISION,
    Situacao BOOLEAN DEFAULT FALSE,
    CodProdInt TEXT,
    EANProduto TEXT,
    NVE TEXT,
    EXTIPI TEXT
);
CREATE INDEX cinproduto_empresa ON CInProduto (CodEmpresa);

-- codigo is numbered by the database unless the writer gives it (the batch imports do).
CREATE TABLE lancamentos (
    codigo {IDENTIDADE},
    codempresa INTEGER,
    lancamento DATE,
    codcdebito INTEGER,
    codccredito INTEGER,
    valor DOUBLE PRECISION,
    historico TEXT,
    fornecedor TEXT,
    CodPessoa INTEGER,
    Tipo TEXT,
    no_doc TEXT,
    serie TEXT,
    subserie TEXT,
    cfop VARCHAR(4),
    SituacaoNota VARCHAR(2),
    dateEntrada DATE,
    dateSaida DATE,
    inclusao TIMESTAMP,
    codfilial TEXT,
    SS BOOLEAN DEFAULT FALSE,
    LP BOOLEAN DEFAULT FALSE,
    encerramento BOOLEAN DEFAULT FALSE,
    cgc_te TEXT,
    uf VARCHAR(2),
    Destinatario TEXT,
    cnpjcpf TEXT,
    codPais TEXT,
    reducao DOUBLE PRECISION,
    substituicao DOUBLE PRECISION,
    tipocompra TEXT,
    tiporeceita TEXT,
    FormaImp TEXT,
    tpNF TEXT,
    indPag TEXT
);
CREATE INDEX lancamentos_empresa_data ON lancamentos (codempresa, lancamento);
CREATE INDEX lancamentos_empresa_debito ON lancamentos (codempresa, codcdebito);
CREATE INDEX lancamentos_empresa_credito ON lancamentos (codempresa, codccredito);

-- One lock row per company: a second PC's insert for a company in use is refused.
CREATE TABLE ControleEmpresaRede (
    CodEmpresa INTEGER NOT NULL,
    NomePC TEXT,
    Sistema VARCHAR(2)
);
CREATE UNIQUE INDEX controleempresarede_empresa ON ControleEmpresaRede (CodEmpresa);

CREATE TABLE logradouros (
    codigo INTEGER PRIMARY KEY,
    sigla TEXT,
    tipo TEXT
);

CREATE TABLE municipios (
    codigo INTEGER PRIMARY KEY,
    cidade TEXT,
    estado VARCHAR(2)
);
CREATE INDEX municipios_estado ON municipios (estado, cidade);

CREATE TABLE municipiosibge (
    codigo INTEGER PRIMARY KEY,
    uf VARCHAR(2),
    cidade TEXT,
    codibge VARCHAR(7)
);
CREATE INDEX municipiosibge_uf ON municipiosibge (uf, cidade);

CREATE TABLE CGeDominio (
    SqDominio INTEGER PRIMARY KEY,
    CdDominio TEXT NOT NULL,
    CdEscolha TEXT NOT NULL,
    DsEscolha TEXT
);
CREATE UNIQUE INDEX cgedominio_escolha ON CGeDominio (CdDominio, CdEscolha);

-- codigo is the operation code as a number (0: an entry without fiscal side); comentario is
-- empty on the subgroup headings only.
CREATE TABLE cfop (
    codigo INTEGER PRIMARY KEY,
    descricao TEXT,
    comentario TEXT,
    NUso INTEGER DEFAULT 0
);

-- One row per node of the activity tree, in tree order by codigo; users add rows of section
-- 'MOD'. The flags of the simplified regime are not public data and start empty.
CREATE TABLE cnae (
    codigo {IDENTIDADE},
    secao TEXT,
    divisao TEXT,
    grupo TEXT,
    classe TEXT,
    subclasse TEXT,
    denominacao TEXT,
    subclasse1 TEXT,
    raziviv BOOLEAN DEFAULT FALSE,
    diferenciada BOOLEAN DEFAULT FALSE,
    excecao TEXT,
    tervano VARCHAR(1),
    exclusiva BOOLEAN DEFAULT FALSE
);
CREATE INDEX cnae_subclasse ON cnae (subclasse);
CREATE INDEX cnae_secao ON cnae (secao, codigo);

-- Legal natures; the first row of each section (its code is the section's digit) heads it.
CREATE TABLE cnj (
    secao TEXT,
    codigo TEXT,
    descricao TEXT
);
CREATE INDEX cnj_codigo ON cnj (codigo);

CREATE TABLE faturamento2006 (
    atividade INTEGER PRIMARY KEY,
    limite_me DOUBLE PRECISION,
    limite_epp DOUBLE PRECISION
);

-- carga: logradouros dados/logradouros.csv
-- carga: municipios dados/municipios.csv
-- carga: municipiosibge dados/municipiosibge.csv
-- carga: CGeDominio dados/CGeDominio.csv
-- carga: cfop dados/cfop.csv
-- carga: cnae dados/cnae.csv
-- carga: cnj dados/cnj.csv
-- carga: faturamento2006 dados/faturamento2006.csv
-- sequencia: operadores codigo
-- sequencia: empresas codigo_empresa
-- sequencia: cnae codigo
