#include "modelos/BalancoPatrimonial.h"

#include "nucleo/Saldos.h"
#include "relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

const QString Seta = u"---->  "_s;

QVector<LinhaBalanco> Lado(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                           TipoPlano variante, int classe, const FotoSaldos& a, const FotoSaldos& b)
{
    QVector<LinhaBalanco> linhas;
    const QVector<ContaPlano> contas = LeContas(
        db,
        u"SELECT codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE N1 = ? AND "_s +
            programa.filtroPlano(variante) +
            u" AND (codempresa = 0 OR codempresa = ?) ORDER BY N1, N2, N3, N4, N5"_s,
        {classe, empresa});
    const QString cinco(5, u' ');
    const QString dez(10, u' ');
    for (const ContaPlano& c : contas) {
        if (c.n[4] != 0) {
            const qint64 va = a.saldoConta(c.codigo);
            if (va != 0)
                linhas.append(
                    LinhaBalanco{dez + u"  -------  "_s + c.descricao, Seta + TextoValor(va),
                                 Seta + TextoValor(b.saldoConta(c.codigo)), EstiloBalanco::Conta});
            continue;
        }
        int nivel = 4;
        if (c.n[1] == 0)
            nivel = 1;
        else if (c.n[2] == 0)
            nivel = 2;
        else if (c.n[3] == 0)
            nivel = 3;
        const QList<int> grupo = QList<int>{c.n[0], c.n[1], c.n[2], c.n[3]}.mid(0, nivel);
        qint64 g = a.saldoGrupo(grupo);
        qint64 h = b.saldoGrupo(grupo);
        if (nivel == 1) {
            linhas.append(
                {c.descricao, TextoValor(qAbs(g)), TextoValor(qAbs(h)), EstiloBalanco::Negrito});
        } else if (nivel == 2) {
            linhas.append(
                LinhaBalanco{c.descricao, TextoValor(g), TextoValor(h), EstiloBalanco::Negrito});
        } else if (nivel == 3) {
            if (g != 0 || h != 0)
                linhas.append(LinhaBalanco{cinco + c.descricao, TextoValor(g), TextoValor(h)});
        } else if (classe == 1) {
            if (g != 0)
                linhas.append(LinhaBalanco{dez + c.descricao, QString(), QString()});
        } else if (g != 0 || h != 0) {
            linhas.append(LinhaBalanco{cinco + c.descricao, TextoValor(g), TextoValor(h)});
        }
    }
    linhas.append(LinhaBalanco{});
    return linhas;
}

} // namespace

BalancoPatrimonial MontaBalanco(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                                TipoPlano variante, const QDate& data, const QDate& dataAnterior)
{
    const PlanoEmpresa plano = LePlanoEmpresa(db, empresa);
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(
        db, empresa, programa, {{DataZero(), data}, {DataZero(), dataAnterior}}, plano);
    return {Lado(db, empresa, programa, variante, 1, fotos[0], fotos[1]),
            Lado(db, empresa, programa, variante, 2, fotos[0], fotos[1])};
}
