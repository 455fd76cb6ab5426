#include "ApoioLivrosFiscais.h"
#include "core/banco/ErroBanco.h"
#include "fiscalbooks/leitura/FormacaoAoLado.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class FormacaoAoLado_ : public LivrosFiscaisTeste {};

// Forty thousand rows, more than the blocks waiting at most hold: every row reaches its forming
// function once, in the order read, with its numbers, texts and NULLs as copied.
TEST_P(FormacaoAoLado_, LinhasDeMuitosBlocosNaOrdemLida)
{
    constexpr int Linhas = 40000;
    const QString sql =
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        u"SELECT i AS ordem, CASE WHEN i % 7 = 0 THEN NULL ELSE i * 0.25 END, "
        u"CASE WHEN i % 5 = 0 THEN NULL ELSE 'T' || i END, CASE WHEN i % 3 = 0 THEN NULL "
        u"ELSE i END AS talvez FROM n ORDER BY n.i"_s.arg(Linhas);
    using enum TipoColuna;
    int formadas = 0, vistas = 0;
    bool certas = true;
    {
        FormacaoAoLado aoLado;
        aoLado.le(
            db(), sql, {}, {Inteiro, RealOuNulo, Texto, InteiroOuNulo},
            [&](const LinhaCopiada& q) {
                const qint64 i = ++formadas;
                certas = certas && q.inteiro(0) == i && q.nula(1) == (i % 7 == 0) &&
                         q.real(1) == (i % 7 ? double(i) * 0.25 : 0) &&
                         q.texto(2) == (i % 5 ? u"T"_s + QString::number(i) : QString()) &&
                         q.bytes(2).isNull() == (i % 5 == 0) && q.nula(3) == (i % 3 == 0) &&
                         q.inteiro(3) == (i % 3 ? i : 0);
            },
            [&](const LinhaCopiada& q) { vistas += q.inteiro(0) == vistas + 1; });
        aoLado.espera();
    }
    EXPECT_EQ(formadas, Linhas);
    EXPECT_EQ(vistas, Linhas);
    EXPECT_TRUE(certas);
}

// A read the database refuses throws on the calling thread, and the forming thread stops; what a
// forming function throws comes back from espera().
TEST_P(FormacaoAoLado_, RecusaDaLeituraEErroDaFormacaoChegamAQuemLe)
{
    using enum TipoColuna;
    const QString sql = u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        u"i < 3000) SELECT i FROM n"_s;
    {
        FormacaoAoLado aoLado;
        aoLado.le(db(), sql, {}, {Inteiro}, [](const LinhaCopiada&) {});
        EXPECT_THROW(aoLado.le(db(), u"SELECT coluna_que_nao_existe FROM CLFNFItens"_s, {},
                               {Inteiro}, [](const LinhaCopiada&) {}),
                     ErroBanco);
    }
    FormacaoAoLado aoLado;
    aoLado.le(db(), sql, {}, {Inteiro}, [](const LinhaCopiada& q) {
        if (q.inteiro(0) == 2000)
            throw std::runtime_error("linha 2000");
    });
    EXPECT_THROW(aoLado.espera(), std::runtime_error);
}

INSTANCIA_MOTORES(FormacaoAoLado_);

} // namespace
