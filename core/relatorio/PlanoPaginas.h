#pragma once

// The pages of a list report: R rows to a data page and, in a book, an opening term on the
// first page and a closing term on the last. Rows are numbered from 0.
struct PlanoPaginas {
    enum class Tipo { Abertura, Dados, Encerramento };

    int linhas = 0;
    int porPagina = 55;
    bool termos = false;

    // Data pages: every row once, the last page holding the remainder.
    int paginasDados() const { return porPagina > 0 ? (linhas + porPagina - 1) / porPagina : 0; }
    // All pages, the terms included; a book with no rows has its two terms.
    int total() const { return paginasDados() + (termos ? 2 : 0); }

    // Kind of page p (from 1); pages outside 1..total() count as data pages without rows.
    Tipo tipo(int pagina) const;
    // The rows of page p: [primeira, fim).
    int primeira(int pagina) const;
    int fim(int pagina) const;
};
