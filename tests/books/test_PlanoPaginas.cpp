/*
 * Checks how a page plan splits a number of rows into pages. For each case the test builds a plan
 * from the row count, the rows per page and the flag for term pages, then walks the pages from 1
 * to total() and compares their kinds and row ranges with the expected figures.
 */
#include "core/relatorio/PlanoPaginas.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    int linhas, porPagina;
    bool termos;
    int total;
    // Zero-based, with the end exclusive: 56 rows at 55 per page leave 55 to 56 for the last page,
    // one row. Not read when linhas is 0.
    int ultimaPrimeira, ultimaFim; // rows of the last data page
};

class PlanoDePaginas : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST_P(PlanoDePaginas, CadaLinhaUmaVezEOsTermosNasPontas)
{
    const Caso c = GetParam();
    const PlanoPaginas plano{c.linhas, c.porPagina, c.termos};
    EXPECT_EQ(plano.total(), c.total);
    // The count alone would miss a gap cancelled by an overlap, so anterior also ties the first
    // row of a data page to the end of the one before.
    int vistas = 0;
    int anterior = 0;
    for (int p = 1; p <= plano.total(); ++p) {
        if (c.termos && p == 1) {
            EXPECT_EQ(plano.tipo(p), PlanoPaginas::Tipo::Abertura);
            continue;
        }
        if (c.termos && p == plano.total()) {
            EXPECT_EQ(plano.tipo(p), PlanoPaginas::Tipo::Encerramento);
            continue;
        }
        EXPECT_EQ(plano.tipo(p), PlanoPaginas::Tipo::Dados);
        EXPECT_EQ(plano.primeira(p), anterior) << "page " << p;
        EXPECT_GT(plano.fim(p), plano.primeira(p)) << "no empty data page";
        vistas += plano.fim(p) - plano.primeira(p);
        anterior = plano.fim(p);
    }
    EXPECT_EQ(vistas, c.linhas);
    // The closing term takes the final number: 111 rows at 55 give 5 pages with terms, and the
    // last data page is 4.
    const int ultima = plano.total() - (c.termos ? 1 : 0);
    if (c.linhas > 0) {
        EXPECT_EQ(plano.primeira(ultima), c.ultimaPrimeira);
        EXPECT_EQ(plano.fim(ultima), c.ultimaFim);
    }
    // A page beyond the book has no rows.
    EXPECT_EQ(plano.primeira(plano.total() + 1), plano.fim(plano.total() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanoDePaginas,
    ::testing::Values(Caso{0, 55, true, 2, 0, 0}, Caso{1, 55, true, 3, 0, 1},
                      Caso{55, 55, true, 3, 0, 55}, Caso{56, 55, true, 4, 55, 56},
                      Caso{110, 55, true, 4, 55, 110}, Caso{111, 55, true, 5, 110, 111},
                      Caso{0, 35, true, 2, 0, 0}, Caso{35, 35, true, 3, 0, 35},
                      Caso{36, 35, true, 4, 35, 36}, Caso{70, 35, true, 4, 35, 70},
                      Caso{0, 55, false, 0, 0, 0}, Caso{1, 55, false, 1, 0, 1},
                      Caso{55, 55, false, 1, 0, 55}, Caso{56, 55, false, 2, 55, 56},
                      Caso{110, 55, false, 2, 55, 110}));
