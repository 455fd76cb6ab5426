#pragma once

#include "company/assistente/RascunhoNovaEmpresa.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/LinhasSQL.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Fixtures of the company tests.

// A company row; flags are "T", "F" or "" (Null).
struct EmpresaTeste {
    int codigo;
    const char* nome;
    const char* ss;
    const char* lp;
    const char* orlumo;
    const char* tipoatividade = "IN";
    const char* uf = "SC";
    const char* cnpj = "";
};

inline QVariant MarcaTeste(const char* m)
{
    const QString t = QString::fromLatin1(m);
    return t.isEmpty() ? QVariant(QMetaType::fromType<bool>()) : QVariant(t == QLatin1String("T"));
}

inline void InsereEmpresa(QSqlDatabase db, const EmpresaTeste& e)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS, LP, Orlumo, "
                              "tipoatividade, uf_endereco, cnpj) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {e.codigo, QString::fromUtf8(e.nome), MarcaTeste(e.ss), MarcaTeste(e.lp),
                MarcaTeste(e.orlumo), QString::fromLatin1(e.tipoatividade),
                QString::fromLatin1(e.uf), QString::fromLatin1(e.cnpj)});
}

// The satellite tables that the schema does not have yet, with the columns the company
// windows use (kept when the schema has them).
inline void CriaTabelasSatelites(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS filiais (cnpj_matriz TEXT, "
                                  "cnpj_filial TEXT, estado TEXT, tipo TEXT, codmunicipio INTEGER, "
                                  "endereco TEXT, complemento TEXT, cnpj_cgcte TEXT, "
                                  "insc_municipal TEXT)"));
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS representante (codigo_empresa "
                                  "INTEGER, Tratamento TEXT)"));
}

// A Tervano company with its representative, its head office and an activity the shipped list
// lacks (the save adds it).
inline RascunhoNovaEmpresa RascunhoEmpresaTeste(const QString& nome, const QString& cnpj,
                                                const QString& cnae)
{
    RascunhoNovaEmpresa r;
    r.classificacao.codNatJur = QStringLiteral("206-2");
    r.classificacao.natJur = QStringLiteral("SOCIEDADE EMPRESÁRIA LIMITADA");
    r.classificacao.cnae = cnae;
    r.classificacao.descCnae = QStringLiteral("ATIVIDADE DE TESTE");
    r.classificacao.tipoAtividade = 1;
    r.classificacao.anexo = QStringLiteral("Anexo I");
    r.classificacao.capital = QStringLiteral("1.000,00");
    r.identificacao.nome = nome;
    r.identificacao.cnpj = cnpj;
    r.identificacao.estado = QStringLiteral("SC - Santa Catarina");
    r.representante.nome = QStringLiteral("RESPONSÁVEL DE ") + nome;
    r.representante.cpf = QStringLiteral("529.982.247-25");
    EstabelecimentoNovaEmpresa matriz;
    matriz.cnpj = cnpj;
    matriz.estado = QStringLiteral("SC");
    r.estabelecimentos = {matriz};
    return r;
}
