#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One NF-e as its file gives it: plain values, read afresh for every note, so nothing of one note
// reaches the next. Amounts are the file's whole cents, read from their text; rates and
// quantities the file's decimals; texts are decoded (entities and character references
// resolved); documents are digits as written.

struct PessoaXML {
    bool presente = false;
    QString documento; // CNPJ or CPF
    QString nome, logradouro, numero, complemento, bairro, codMunicipio, municipio, uf, cep;
    QString inscricaoEstadual, fone, iest, cnae, crt, idEstrangeiro, indIEDest, isuf, email;
    QString inscricaoMunicipal;
};

struct IcmsXML {
    bool presente = false;
    bool temSituacao = false; // a CST or a CSOSN
    bool csosn = false;       // the situation is a CSOSN
    bool temBase = false;     // a vBC
    QString orig, situacao, modBC, modBCST, motDesICMS;
    double pRedBC = 0, vBC = 0, pICMS = 0, vICMS = 0, pCredSN = 0, vCredICMSSN = 0;
    double pMVAST = 0, pRedBCST = 0, vBCST = 0, pICMSST = 0, vICMSST = 0, vICMSDeson = 0;
    double vICMSOp = 0, pDif = 0, vICMSDif = 0, vBCSTRet = 0, vICMSSTRet = 0, pBCOp = 0,
           vBCSTDest = 0;
    double vICMSSTDest = 0;
};

struct IpiXML {
    bool presente = false;
    QString cst; // two digits, as in the file
    double vBC = 0, pIPI = 0, vIPI = 0;
};

// PIS or COFINS, and their substitution groups.
struct ContribuicaoXML {
    bool presente = false;
    bool temBase = false; // a vBC
    QString cst;
    QString aliquotaTexto; // the rate as the file writes it
    double vBC = 0, aliquota = 0, valor = 0, qBCProd = 0, vAliqProd = 0;
};

struct IssqnXML {
    bool presente = false;
    QString cMunFG, cListServ, indISS, cServico, cMun, cPais, nProcesso, indIncentivo;
    double vOutro = 0, vDescIncond = 0, vDescCond = 0, vISSRet = 0;
    // A service note's own tax: its base, rate in per cent, the ISS when the note states it and
    // whether the taker withheld it.
    double vBC = 0, aliquota = 0, vISS = 0;
    bool temISS = false, retido = false;
};

struct ItemXML {
    QString cProd, cEAN, xProd, ncm, nve, extipi, cfop, uCom, indTot, infAdProd;
    double qCom = 0, vUnCom = 0, vProd = 0, vFrete = 0, vSeg = 0, vDesc = 0, vOutro = 0;
    IcmsXML icms;
    IpiXML ipi;
    double vDespAdu = 0, vIOF = 0; // import tax group
    ContribuicaoXML pis, cofins, pisST, cofinsST;
    IssqnXML issqn;
    bool devolucao = false; // impostoDevol: goods returned
    double pDevol = 0, vIPIDevol = 0;
};

struct TotaisXML {
    bool presente = false;
    // ICMSTot
    double vBC = 0, vICMS = 0, vICMSDeson = 0, vBCST = 0, vST = 0, vProd = 0, vFrete = 0;
    double vSeg = 0, vDesc = 0, vII = 0, vIPI = 0, vPIS = 0, vCOFINS = 0, vOutro = 0, vNF = 0;
    double vTotTrib = 0;
    // ISSQNtot: a service note's contributions
    double vPISServ = 0, vCOFINSServ = 0;
    // retTrib
    double vRetPIS = 0, vRetCOFINS = 0, vRetCSLL = 0, vBCIRRF = 0, vIRRF = 0, vBCRetPrev = 0;
    double vRetPrev = 0;
};

struct TransporteXML {
    bool presente = false;
    QString modFrete;
    QString cnpj, cpf, xNome, ie, xEnder, xMun, uf;           // carrier
    double vServ = 0, vBCRet = 0, pICMSRet = 0, vICMSRet = 0; // retention on transport
    QString cfop, cMunFG;
    QString placa, ufPlaca, rntc;                 // vehicle
    QString placaReboque, ufReboque, rntcReboque; // the last trailer
    QString vagao, balsa;
    qint64 qVol = 0; // each volume field from the last group that states it
    double pesoL = 0, pesoB = 0;
    QString esp, marca, nVol, nLacre;
};

struct DuplicataXML {
    QString nDup;
    QDate dVenc; // invalid when the file gives none
    double vDup = 0;
};

struct CobrancaXML {
    bool presente = false;
    QString nFat;
    double vOrig = 0, vDesc = 0, vLiq = 0;
    QList<DuplicataXML> duplicatas;
};

// One payment of the note's payment group: its means, its amount and, paid by card, the card's
// data.
struct PagamentoXML {
    QString tPag, cnpjCredenciadora, bandeira, autorizacao;
    bool temValor = false; // a vPag
    double vPag = 0;
};

struct NotaXML {
    QString chave; // the 44 characters after "NFe" in infNFe's Id
    QString versao;
    // ide
    QString natOp, indPag, mod, serie, nNF, tpNF, cDV, tpAmb, finNFe, indFinal, indPres;
    QString procEmi, verProc, tpImp, tpEmis;
    QDate dEmi, dhCont;
    QDate dSaiEnt, dhSaiEnt; // the exit or entry date, by the older or the newer layout
    PessoaXML emit, dest;
    QList<ItemXML> itens;
    TotaisXML totais;
    TransporteXML transporte;
    CobrancaXML cobranca;
    QList<PagamentoXML> pagamentos; // every payment, in the file's order
    double troco = 0;               // vTroco: the change given back, paid in excess
    QString infCpl;
};

enum class SituacaoLeitura {
    Lida,
    Ilegivel,      // the file could not be read
    Grande,        // above the size cap
    NaoXML,        // not well-formed XML or a DOCTYPE
    Codificacao,   // text that is not in the encoding the file declares
    Controle,      // a control character, as a byte or a character reference
    NaoNFe,        // well-formed, but no NF-e (an event, another document)
    VariasNotas,   // more than one note in the file
    Cancelada,     // the note with its cancellation event
    Cancelamento,  // a cancellation event alone, of the note of nota.chave
    Inutilizacao,  // a notice of voided numbers
    ValorInvalido, // an element whose text is no number or date, or totals that disagree
};

struct LeituraNota {
    SituacaoLeitura situacao = SituacaoLeitura::Lida;
    QString mensagem; // the refusal's text, empty when read
    // Read, or the cancelled note (Cancelada, Cancelamento): its key and number at least.
    NotaXML nota;
    bool lida() const { return situacao == SituacaoLeitura::Lida; }
};
