#pragma once

#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "FormularioTeste.h"
#include "banco/ExecutaSQL.h"
#include "programa/EstadoPrograma.h"
#include "programa/Programa.h"
#include "relatorio/CanvasRelatorio.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

// Fixtures of the simplified registers' tests: a company under CNPJ 12.345.678/0001-95 with its
// establishments, persons, entries and the notes that link them.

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

// The texts of a drawing, in drawing order.
inline QStringList TextosReg(const DesenhoPagina& desenho)
{
    QStringList textos;
    for (const ItemDesenho& item : desenho)
        if (item.tipo == ItemDesenho::Tipo::Texto)
            textos << item.texto;
    return textos;
}

// The text pdftotext reads from a PDF file.
inline QString TextoDoPDF(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Compares lines with the golden file ouro/<nome>.txt beside this header; with
// QUILLON_ATUALIZA_OURO=1 the file is written instead.
inline void ComparaOuroReg(const QString& nome, const QStringList& linhas)
{
    const QString fonte = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                              .filePath(QStringLiteral(__FILE__));
    const QString arquivo =
        QFileInfo(fonte).dir().filePath(QStringLiteral("ouro/") + nome + QStringLiteral(".txt"));
    const QByteArray atual = linhas.join(u'\n').toUtf8() + '\n';
    if (qEnvironmentVariableIntValue("QUILLON_ATUALIZA_OURO") == 1) {
        Escreve(arquivo, atual);
        return;
    }
    EXPECT_EQ(QString::fromUtf8(Conteudo(arquivo)), QString::fromUtf8(atual)) << nome.toStdString();
}
