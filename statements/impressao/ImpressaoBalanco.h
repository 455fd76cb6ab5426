#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "statements/modelos/BalancoPatrimonial.h"

#include <QStringList>
#include <QVector>

class QDate;
struct ProgramaDemonstracoes;

// The balance-sheet print of a closed year or of a date: the assets and then the liabilities,
// every row once; the signatures of the representative and the accountant on the first sheet.
// At a date 30 rows a sheet and the explanatory notes in the band of the last one; of a closed
// year 40 rows a sheet and the notes on a page of their own after them.
struct AssinaturasBalanco {
    QString cnpj;
    QString representante, cpfRepresentante, tratamento;
    QString contador, cpfContador, crc;
};

// The company's CNPJ, first representative and the accountant, as the books' terms read them;
// empty texts where a row is missing.
class QSqlDatabase;
AssinaturasBalanco LeAssinaturas(QSqlDatabase db, int empresa);

class ModeloBalancoImpresso : public ModeloImpressao {
public:
    // The closed year's sheet, dated 31 December of the year, its notes on a page of their own
    // under the program's title (the first 31 paragraphs in lines of 104 characters, as far as
    // its frame goes).
    static ModeloBalancoImpresso DoAno(const ProgramaDemonstracoes& programa,
                                       BalancoPatrimonial balanco, QString empresa, int ano,
                                       AssinaturasBalanco assinaturas, const QString& notas);
    // The sheet at a date, its title and heading as the program's record says: the first sheet
    // takes up to 31 asset rows, and the band holds the first 7 paragraphs of the notes, as far
    // as its 12 lines go.
    static ModeloBalancoImpresso NaData(const ProgramaDemonstracoes& programa,
                                        BalancoPatrimonial balanco, QString empresa,
                                        const QDate& data, AssinaturasBalanco assinaturas,
                                        const QString& notas);

    int totalPaginas() const override { return folhasLinhas_ + (folha_.naData ? 0 : 1); }
    // A sheet not yet computed (printed before "Exibir") has no line.
    bool temLinhas() const override
    {
        return !balanco_.ativo.isEmpty() || !balanco_.passivo.isEmpty();
    }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

private:
    // The heading's texts and what sets the two prints apart.
    struct Folha {
        QString data;                   // after "BALANÇO PATRIMONIAL EM "
        QString coluna, colunaAnterior; // headings of the two amount columns
        double yEmReais = 32;           // height of "(Em reais)"
        bool naData = false;            // 30 rows a sheet, 31 asset rows on the first
        QString tituloNotas;            // of the closed year's page of notes
    };
    ModeloBalancoImpresso(BalancoPatrimonial balanco, QString empresa, Folha folha,
                          AssinaturasBalanco assinaturas, const QString& notas);
    void cabecalho(CanvasRelatorio& c) const;

    BalancoPatrimonial balanco_;
    QString empresa_;
    Folha folha_;
    AssinaturasBalanco assinaturas_;
    QStringList linhasNotas_; // the notes cut into printed lines
    int porFolha_ = 0;        // rows a sheet
    int primeiraFolha_ = 0;   // rows on the first sheet
    int folhasLinhas_ = 1;
};
