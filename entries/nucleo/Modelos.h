#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// An entry template of an entry window ("parâmetro"), kept per company, program ("SS", "LP")
// and window ("LanC" the cash form, "Lan" the general form).
struct ModeloLancamento {
    qint64 codigo = 0; // given by the database
    QString codigoPessoal;
    QString historico;
    QString debito; // an account code, "0", "5" or a marker, as the window held it
    QString credito;
    QString serie;
    QString subserie;
    QString cfop;
    QString fornecedor;
    QString cliente;
    int codEmitente = 0;
    int codDestinatario = 0;
    QString es;
};

struct ChaveModelos {
    int empresa = 0;
    QString regime;
    QString modalidade;
};

// The templates of the company, program and window, in the order stored.
QList<ModeloLancamento> LeModelos(QSqlDatabase db, const ChaveModelos& chave);

// The first template bearing the code (any letter case); codigo 0 when none does.
ModeloLancamento BuscaModelo(QSqlDatabase db, const ChaveModelos& chave,
                             const QString& codigoPessoal);

// Stores a template and answers the code the database gave it.
qint64 GravaModelo(QSqlDatabase db, const ChaveModelos& chave, const ModeloLancamento& m);

void ExcluiModelo(QSqlDatabase db, int empresa, qint64 codigo);

// The dotted code of a chart account visible to the company; empty when it has none.
QString CodigoContaPlano(QSqlDatabase db, int empresa, int conta, QString* descricao = nullptr);
