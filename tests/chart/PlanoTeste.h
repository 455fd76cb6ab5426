#pragma once

#include "chart/plano/ContaPlano.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/LinhasSQL.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Fixtures of the chart tests: a fresh database of the engine with its shipped chart, a running
// program and a current company of a chart variant.
class PlanoTeste : public ::testing::TestWithParam<Motor> {
protected:
    PlanoTeste() : banco(GetParam()) { Seleciona(Programa::Tervano, 12, "IN"); }

    QSqlDatabase db() const { return banco.db(); }

    // A company row of the regime flags and activity type.
    void Empresa(int codigo, const char* tipo, bool ss = true, bool lp = true)
    {
        ExecutaSQL(
            db(),
            QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, "
                           "tipoatividade, SS, LP) VALUES (?, ?, ?, ?, ?)"),
            {codigo, QStringLiteral("EMPRESA %1").arg(codigo), QString::fromLatin1(tipo), ss, lp});
    }

    // The program and the selected company with the chart variant of its activity type.
    static void Seleciona(Programa programa, int empresa, const char* tipo)
    {
        DefineProgramaAtual(programa);
        CodEmpresaAtual = empresa;
        const QString t = QString::fromLatin1(tipo);
        PlanoServicos = t == QLatin1String("SE");
        PlanoSemFins = t == QLatin1String("SF") || t == QLatin1String("PF");
        AnexoEmpresaAtual = QStringLiteral("1");
    }

    // A row of planoLPSS; its Codigo comes from the database.
    int Conta(int empresa, const NiveisConta& n, const char* descricao,
              const QString& marcas = QStringLiteral("SS"))
    {
        QSqlQuery q = ExecutaSQL(
            db(),
            QStringLiteral("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, "
                           "NUso, %1) VALUES (?, ?, ?, ?, ?, ?, ?, -1, TRUE) RETURNING Codigo")
                .arg(marcas),
            {empresa, n[0], n[1], n[2], n[3], n[4], QString::fromUtf8(descricao)});
        q.next();
        return q.value(0).toInt();
    }

    void Lancamento(int empresa, int debito, int credito, bool lp = false)
    {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO lancamentos (codempresa, codcdebito, codccredito, "
                                  "valor, SS, LP) VALUES (?, ?, ?, 10, ?, ?)"),
                   {empresa, debito, credito, !lp, lp});
    }

    QVariant Valor(const QString& sql, const QVariantList& valores = {}) const
    {
        return ValorSQL(db(), sql, valores);
    }

    // The rows of a query, each row's columns joined by blanks.
    QStringList Linhas(const QString& sql, const QVariantList& valores = {}) const
    {
        return ::Linhas(db(), sql, valores);
    }

    BancoTeste banco;
};

#define INSTANCIA_MOTORES(classe)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, classe, ::testing::ValuesIn(MotoresDeTeste()),               \
                             [](const auto& info) { return NomeMotor(info.param).toStdString(); })
