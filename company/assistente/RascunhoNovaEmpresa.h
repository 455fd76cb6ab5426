#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// What the pages of the new-company wizard have gathered, as the pages show it (masked texts,
// list texts), until the one save writes it. Nothing of it reaches the database before.

struct ClassificacaoNovaEmpresa {
    QString codNatJur;      // "206-2"
    QString natJur;         // its description
    QString cnae;           // "4711-3/02"
    QString descCnae;       // its description
    QString contrato;       // the activity as the articles word it
    int tipoAtividade = -1; // position: Industrial, Comercial, Serviços, Produtor Rural, Sem Fins
    QString anexo;          // "Anexo I" ... "Anexo VI"
    QString creditoIcms = QStringLiteral("Não");
    QString creditoIpi = QStringLiteral("Não");
    QString capital;                               // masked amount
    QString ativosExt;                             // masked amount
    QString parcelamento = QStringLiteral("NADA"); // "NADA", "PAES" or "REFIS"
};

struct IdentificacaoNovaEmpresa {
    QString nome;
    int tipoLogradouro = 0;
    QString logradouro, numero, complemento, bairro, cep;
    QString estado; // the state as listed: "SP - São Paulo"
    QString cidade; // the municipality's name as listed
    int codMunicipio = 0;
    QString codMuniIbge;
    QString inicioAtividade, dataRegistro; // dd/mm/yyyy
    QString cnpj;                          // as typed (masked, or bare digits of a CPF or CEI)
    QString inscricaoEstadual, inscricaoMunicipal;
    QString enquadramento; // "ME - Microempresa" or "EPP - Empresa de pequeno porte"
    QString ddd1, telefone1, ddd2, telefone2, email, caixaPostal;
    QString estadoContato, cepContato, site;
    QString nire, registroCartorio;
    // Presumed profit: the revenue of the year before (masked amount) and the three answers.
    QString recBrutaAnoAnt;
    bool ipi = false, icms = false, iss = false;
};

// One partner, as listed on the partners page.
struct SocioNovaEmpresa {
    QString nome, cpf, funcao, percentual, valor, localNascimento, dataNascimento;
    QString logradouro, numero, complemento, cep, cidade, estado, dependentes, contribuicao;
};

// One holding of a partner in another company.
struct ParticipacaoNovaEmpresa {
    QString empresa, socio, faturamento, percentual, cpfSocio, funcao;
    bool optanteSS = false;
};

struct RepresentanteNovaEmpresa {
    QString nome, cpf, ddd1, telefone1, ramal1, ddd2, telefone2, ramal2, email, tratamento;
    QString certDigital;
    bool responsavelLegal = true; // the legal responsible before the federal revenue service
};

// An establishment held for the new company's CNPJ: its head office ('M') or a branch ('F').
struct EstabelecimentoNovaEmpresa {
    QChar tipo = u'M';
    QString estado; // two letters
    int codMunicipio = 0;
    QString endereco, complemento, cnpj, inscricaoEstadual, inscricaoMunicipal; // digits
    bool daPagina5 = false; // the head office that the representative page keeps
};

// One month of revenue of the year before: month name, year, masked amount.
struct FaturamentoNovaEmpresa {
    QString mes, ano, valor;
};

struct RascunhoNovaEmpresa {
    ClassificacaoNovaEmpresa classificacao;
    IdentificacaoNovaEmpresa identificacao;
    QVector<SocioNovaEmpresa> socios;
    QVector<ParticipacaoNovaEmpresa> participacoes;
    RepresentanteNovaEmpresa representante;
    QVector<EstabelecimentoNovaEmpresa> estabelecimentos;
    QVector<FaturamentoNovaEmpresa> faturamento;
    // The kinds of activity that need no CNPJ (services, rural producer, non-profit): the
    // identification takes a CPF or CEI and the summary page is skipped.
    bool semFins = false;
};
