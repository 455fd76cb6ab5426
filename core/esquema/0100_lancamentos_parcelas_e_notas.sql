-- The tables of the journal entries: instalments and templates of an entry; and the least form of
-- the tables the entry windows share with the year-end closing and the invoices (closed years,
-- the note of an entry with its items, item taxes and freight). The areas that own those tables
-- add their further columns.

CREATE TABLE LancamentosParcelas (
    CodLancamento INTEGER NOT NULL,
    NParcela INTEGER,
    TotalParcelas INTEGER,
    IndicadorCredito VARCHAR(2),
    DescricaoComplementar TEXT,
    CodCredito TEXT,
    ValorTotCredito DOUBLE PRECISION,
    DtVencimentoParcela DATE,
    ValorParcela DOUBLE PRECISION,
    TipoLancamento VARCHAR(1),
    nFat TEXT,
    vOrigFat DOUBLE PRECISION,
    vDescFat DOUBLE PRECISION,
    vLiqFat DOUBLE PRECISION,
    CredenciadoraCard TEXT,
    BandeiraCard TEXT,
    AutorizacaoCard TEXT
);
CREATE INDEX lancamentosparcelas_lancamento ON LancamentosParcelas (CodLancamento);

CREATE TABLE ParamLancamentos (
    Codigo {IDENTIDADE},
    CodigoPessoal TEXT,
    Historico TEXT,
    Debito TEXT,
    Credito TEXT,
    Serie TEXT,
    SubSerie TEXT,
    Cfop TEXT,
    Fornecedor TEXT,
    Cliente TEXT,
    CodEmitente INTEGER,
    CodDestinatario INTEGER,
    ES TEXT,
    CodEmpresa INTEGER,
    Regime VARCHAR(2),
    Modalidade TEXT
);
CREATE INDEX paramlancamentos_empresa ON ParamLancamentos (CodEmpresa, Regime, Modalidade);

CREATE TABLE encerramentos (
    codigo INTEGER,
    codempresa INTEGER,
    periodo DATE,
    data DATE,
    acpv BOOLEAN DEFAULT FALSE,
    ecr BOOLEAN DEFAULT FALSE,
    NotaExplicativa TEXT
);
CREATE INDEX encerramentos_empresa ON encerramentos (codempresa, periodo);

-- A note's code is counted over the whole table and never given twice.
CREATE TABLE CLFNotasFiscais (
    CdDoc INTEGER NOT NULL,
    Emitente VARCHAR(20),
    Destinatario VARCHAR(20),
    IndicadorES VARCHAR(1),
    DtEmissao DATE,
    DtEntrada DATE,
    NrDoc TEXT,
    Serie TEXT,
    SubSerie TEXT,
    CodEmpresa INTEGER,
    CdPessoa VARCHAR(20),
    EspecieDoc TEXT,
    SituacaoNota TEXT,
    VlDesconto DOUBLE PRECISION DEFAULT 0,
    VlFrete DOUBLE PRECISION DEFAULT 0,
    VlSeguro DOUBLE PRECISION DEFAULT 0,
    VlAdm DOUBLE PRECISION DEFAULT 0,
    VlImportacao DOUBLE PRECISION DEFAULT 0,
    VlContabil DOUBLE PRECISION DEFAULT 0,
    CodNotaSS_LP INTEGER,
    CfopSS_LP VARCHAR(4),
    SS BOOLEAN DEFAULT FALSE,
    LP BOOLEAN DEFAULT FALSE,
    ValorTotCont DOUBLE PRECISION DEFAULT 0,
    RespFrete TEXT,
    SituacaoNotaICMS_IPI VARCHAR(2),
    NrXML TEXT
);
CREATE UNIQUE INDEX clfnotasfiscais_cddoc ON CLFNotasFiscais (CdDoc);
CREATE INDEX clfnotasfiscais_lancamento ON CLFNotasFiscais (CodNotaSS_LP);
CREATE INDEX clfnotasfiscais_empresa ON CLFNotasFiscais (CodEmpresa);

CREATE TABLE CLFNFItens (
    CdDoc INTEGER,
    CdProduto TEXT,
    CodEmpresa INTEGER
);
CREATE INDEX clfnfitens_doc ON CLFNFItens (CdDoc);

CREATE TABLE CLFNFItensTrib (
    CdDoc INTEGER,
    CdProduto TEXT,
    CdTributo TEXT,
    CdCFOP TEXT,
    EspecieDoc TEXT,
    DtLancamento DATE,
    CodEmpresa INTEGER
);
CREATE INDEX clfnfitenstrib_doc ON CLFNFItensTrib (CdDoc);

CREATE TABLE LancamentoFrete (
    CodLancamento INTEGER
);
CREATE INDEX lancamentofrete_lancamento ON LancamentoFrete (CodLancamento);
