#pragma once

#include "tests/books/LivrosTeste.h"

#include <QSqlQuery>

// Fixtures of the simplified registers' tests, beside the books' (golden files, PDF text): a
// company under CNPJ 12.345.678/0001-95 with its establishments, persons, entries and the notes
// that link them.

inline constexpr int CodEmpresaReg = 901;
inline const QString CnpjMatrizReg = QStringLiteral("12345678000195");

inline void EmpresaRegistros(QSqlDatabase db, const QDate& inicioAtividade,
                             const QString& nire = QStringLiteral("42200012345"))
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = ?"),
               {CodEmpresaReg});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, nire, "
                              "data_registro, inicio_atividade, inscricaoEst, cidade, "
                              "uf_endereco) VALUES (?, 'Comércio Exemplo Ltda', "
                              "'12.345.678/0001-95', ?, ?, ?, '254123456', 'JOINVILLE', 'SC')"),
               {CodEmpresaReg, nire, QDate(2010, 3, 15), inicioAtividade});
    CodEmpresaAtual = CodEmpresaReg;
    NomeEmpresaAtual = QStringLiteral("Comércio Exemplo Ltda");
}

inline void Filial(QSqlDatabase db, const QString& numero, const QString& tipo,
                   const QString& endereco = QStringLiteral("RUA DAS FLORES, 100"),
                   const QString& matriz = CnpjMatrizReg)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo, endereco, "
                              "complemento, estado) VALUES (?, ?, ?, ?, '', 'SC')"),
               {matriz, numero, tipo, endereco});
}

inline void Pessoa(QSqlDatabase db, const QString& codigo, const QString& uf,
                   int empresa = CodEmpresaReg)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdUF, CodEmpresa) "
                              "VALUES (?, ?, ?, ?)"),
               {codigo, QStringLiteral("PESSOA ") + codigo, uf, empresa});
}

// An entry of the company; its code.
inline qint64 Lancamento(QSqlDatabase db, const QDate& data, const QString& cfop, double valor,
                         const QString& pessoa = QStringLiteral("FORNECEDOR A"),
                         const QString& filial = CnpjMatrizReg, int empresa = CodEmpresaReg)
{
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, valor, fornecedor, "
                       "no_doc, serie, cfop, codfilial, SS) VALUES (?, ?, ?, ?, '123', '1', ?, ?, "
                       "TRUE) RETURNING codigo"),
        {empresa, data, valor, pessoa, cfop, filial});
    q.next();
    return q.value(0).toLongLong();
}

// The note of an entry, issued by one person to another.
inline void Nota(QSqlDatabase db, int cdDoc, qint64 lancamento, const QString& emitente,
                 const QString& destinatario, int empresa = CodEmpresaReg)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, "
                              "Emitente, Destinatario, NrDoc) VALUES (?, ?, ?, ?, ?, ?)"),
               {cdDoc, empresa, lancamento, emitente, destinatario, QString::number(cdDoc)});
}

inline void RepresentanteEContadora(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM contabilista"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO contabilista (codigo, nome, cpf, crc) "
                                  "VALUES (1, 'MARIA CONTADORA', '11122233344', 'SC-1234')"));
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO representante (codigo_empresa, nome, cpf, "
                              "Tratamento) VALUES (?, 'JOÃO SÓCIO', '55566677788', "
                              "'Sócio Administrador')"),
               {CodEmpresaReg});
}
