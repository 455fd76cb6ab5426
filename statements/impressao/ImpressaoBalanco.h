#pragma once

#include "modelos/BalancoPatrimonial.h"
#include "relatorio/ModeloImpressao.h"

#include <QStringList>
#include <QVector>

// The balance-sheet print of a closed year or of a date: 30 rows a sheet (the first sheet may
// take a 31st asset row), the assets and then the liabilities, every row once; the signatures of
// the representative and the accountant on the first sheet and the explanatory notes after the
// rows, continued on further sheets when they do not fit.
struct AssinaturasBalanco {
    QString cnpj;
    QString representante, cpfRepresentante, tratamento;
    QString contador, cpfContador, crc;
};

// The company's CNPJ, first representative and the accountant, empty texts where a row is
// missing.
class QSqlDatabase;
AssinaturasBalanco LeAssinaturas(QSqlDatabase db, int empresa);

class ModeloBalancoImpresso : public ModeloImpressao {
public:
    ModeloBalancoImpresso(BalancoPatrimonial balanco, QString empresa, QString data,
                          QString anoAnterior, AssinaturasBalanco assinaturas, QString notas,
                          bool primeiraCom31Ativos = false);

    int totalPaginas() const override { return folhasLinhas_ + folhasNotas_; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

private:
    void cabecalho(CanvasRelatorio& c) const;

    BalancoPatrimonial balanco_;
    QString empresa_, data_, anoAnterior_;
    AssinaturasBalanco assinaturas_;
    QStringList linhasNotas_; // the notes cut into lines of 94 characters
    int primeiraFolha_ = 0;   // rows on the first sheet
    int folhasLinhas_ = 1;
    int folhasNotas_ = 0; // sheets after the rows that hold the rest of the notes
};
