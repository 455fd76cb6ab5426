#pragma once

#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QTest>
#include <gtest/gtest.h>

// Fixtures of the books' tests: the chart, accountant and representative tables in the least
// form the books read (kept when their areas have created them), accounts and entries.

inline void CriaTabelasLivros(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS planoLPSS (codigo INTEGER, "
                                  "codempresa INTEGER, descricao TEXT, N1 INTEGER, N2 INTEGER, "
                                  "N3 INTEGER, N4 INTEGER, N5 INTEGER, "
                                  "SS BOOLEAN DEFAULT FALSE, LP BOOLEAN DEFAULT FALSE, "
                                  "SSSERV BOOLEAN DEFAULT FALSE, LPSERV BOOLEAN DEFAULT FALSE, "
                                  "SSSF BOOLEAN DEFAULT FALSE, LPSF BOOLEAN DEFAULT FALSE)"));
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS contabilista (codigo INTEGER, "
                                  "nome TEXT, cpf TEXT, crc TEXT)"));
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS representante (codigo_empresa "
                                  "INTEGER, nome TEXT, cpf TEXT, Tratamento TEXT)"));
}

// An analytic account visible in every chart variant, unless it exists already.
inline void Conta(QSqlDatabase db, int codigo, const QList<int>& niveis, const QString& descricao,
                  int empresa = 0)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM planoLPSS WHERE codigo = ?"), {codigo});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO planoLPSS (codigo, codempresa, descricao, N1, N2, N3, "
                              "N4, N5, SS, LP, SSSERV, LPSERV, SSSF, LPSF) VALUES "
                              "(?, ?, ?, ?, ?, ?, ?, ?, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE)"),
               {codigo, empresa, descricao, niveis[0], niveis[1], niveis[2], niveis[3], niveis[4]});
}

inline void Lanca(QSqlDatabase db, const QDate& data, int debito, int credito, double valor,
                  const QString& historico = QStringLiteral("HIST"), const QString& fornecedor = {},
                  const QString& documento = {}, const QString& regime = QStringLiteral("SS"),
                  int empresa = 901)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, fornecedor, no_doc, SS, LP) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {empresa, data, debito, credito, valor, historico, fornecedor, documento,
                regime == QStringLiteral("SS"), regime == QStringLiteral("LP")});
}

inline void Empresa(QSqlDatabase db, int codigo = 901)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = ?"), {codigo});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, nire, "
                              "data_registro, logradouro, numero, complemento, cidade, "
                              "uf_endereco, email) VALUES (?, 'COMERCIO EXEMPLO LTDA', "
                              "'12345678000195', '42200012345', '2010-03-15', 'RUA DAS FLORES', "
                              "'100', '', 'JOINVILLE', 'SC', 'contato@exemplo.com.br')"),
               {codigo});
    CodEmpresaAtual = codigo;
    NomeEmpresaAtual = QStringLiteral("COMERCIO EXEMPLO LTDA");
}

// The company of the books' tests in Tervano, on the least tables the books read.
inline void EmpresaDosLivros(QSqlDatabase db)
{
    DefineProgramaAtual(Programa::Tervano);
    CriaTabelasLivros(db);
    Empresa(db);
}

// The cash account and the sales account of the cash-book and journal tests.
inline void ContasDoCaixa(QSqlDatabase db)
{
    Conta(db, 5, {1, 1, 1, 1, 1}, QStringLiteral("CAIXA"));
    Conta(db, 90001, {3, 1, 1, 1, 2}, QStringLiteral("VENDAS"));
}

// The accountant whom the book terms name.
inline void Contadora(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM contabilista"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO contabilista (codigo, nome, cpf) "
                                  "VALUES (1, 'MARIA CONTADORA', '11122233344')"));
}

// What a print says before it asks for the PDF file on a PC without any printer.
inline const QString MensagemSemImpressora =
    QStringLiteral("Não há impressora instalada neste computador: a impressão será salva em um "
                   "arquivo PDF. Escolha onde salvá-lo.");

// The text pdftotext reads from a PDF file.
inline QString TextoPDF(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Compares lines with the golden file ouro/<nome>.txt beside this header; with
// QUILLON_ATUALIZA_OURO=1 the file is written instead.
inline void ComparaOuro(const QString& nome, const QStringList& linhas)
{
    // A relative __FILE__ is relative to the build folder, the parent of the executables'.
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

// Waits (up to 10 s) until the print window's sheet shows the text, and says whether it did.
template <class Janela> bool EsperaTexto(const Janela& janela, const QString& texto)
{
    return QTest::qWaitFor(
        [&] {
            for (const ItemDesenho& item : janela.picRelatorio->desenho())
                if (item.texto == texto)
                    return true;
            return false;
        },
        10000);
}

// Waits (up to 10 s) until the print window's pending redraw has run.
template <class Janela> bool EsperaRedesenho(const Janela& janela)
{
    return QTest::qWaitFor([&] { return !janela.timAtualiza->isActive(); }, 10000);
}

// The texts of a drawing, in drawing order.
inline QStringList Textos(const DesenhoPagina& desenho)
{
    QStringList textos;
    for (const ItemDesenho& item : desenho)
        if (item.tipo == ItemDesenho::Tipo::Texto)
            textos << item.texto;
    return textos;
}
