#pragma once

#include "LivroRegSimplificado.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/ModeloImpressao.h"

#include <QSqlDatabase>
#include <QVector>

// The simplified register as printed: the opening term, the list pages of up to 54 rows and
// the closing term. The month book pages its rows in order and prints the book's total on every
// list page; the annual book starts each month with rows on a new page, headed by the month's
// name, and prints the month's total on the month's last page.

inline constexpr int LinhasPorPaginaReg = 54;

// One list page: its rows [primeira, fim) and, in the annual book, its month.
struct PaginaReg {
    int mes = 0;
    int primeira = 0;
    int fim = 0;
    bool ultimaDoMes = false;
};

QVector<PaginaReg> PlanoRegSimplificado(const LinhasRegSimplificado& linhas, bool porMes);

// The terms' data of the book: the company, the first representative and accountant 1, the
// establishment's address (empty unless exactly one establishment has the book's number), the
// registration after "CGC/TE" (the company's state registration in the annual book, otherwise
// the establishment as listed, empty with the address), the period and the terms' dates.
DadosTermo DadosTermoRegSimplificado(QSqlDatabase db, int empresa,
                                     const DefinicaoRegSimplificado& definicao,
                                     const LivroRegSimplificado& livro);

class ModeloRegSimplificado : public ModeloImpressao {
public:
    // The terms' sheet count is set from the page plan.
    ModeloRegSimplificado(DefinicaoRegSimplificado definicao, LivroRegSimplificado livro,
                          DadosTermo termo);

    int totalPaginas() const override { return int(plano_.size()) + 2; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return definicao_.nomeLivro(); }

    const LivroRegSimplificado& livro() const { return livro_; }
    const DadosTermo& termo() const { return termo_; }
    const QVector<PaginaReg>& plano() const { return plano_; }

    // The frame of list page p without the total's cell and label (nor the annual month's
    // name), naming the establishment chosen. Nothing in the programs draws it.
    void BoxTotal(CanvasRelatorio& c, int pagina) const;

private:
    // The frame of a list page; without the total's cell, as BoxTotal draws it.
    void box(CanvasRelatorio& c, int pagina, const PaginaReg& p, bool comTotal = true) const;
    void emitir(CanvasRelatorio& c, const PaginaReg& p) const;

    DefinicaoRegSimplificado definicao_;
    LivroRegSimplificado livro_;
    DadosTermo termo_;
    QVector<PaginaReg> plano_;
    // Each month's total, by month (annual book).
    QVector<qint64> totaisMes_;
};
