-- The saved sets of the NF-e imports' accounting complement: one row per set of a company, a
-- program ('SS' or 'LP') and a direction ('Ent' or 'Sai'); the database numbers each set.
CREATE TABLE ParamNfe (
    CodigoDescricao {IDENTIDADE},
    CodigoPessoal TEXT,
    DtaSaiEnt TEXT,
    Debito TEXT,
    Credito TEXT,
    TipoItem TEXT,
    CFOP TEXT,
    CST TEXT,
    Regime VARCHAR(2),
    Modalidade VARCHAR(3),
    Complemento TEXT,
    Base VARCHAR(1),
    CodEmpresa INTEGER
);
CREATE INDEX paramnfe_empresa ON ParamNfe (CodEmpresa, Regime, Modalidade);
