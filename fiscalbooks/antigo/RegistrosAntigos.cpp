#include "RegistrosAntigos.h"

#include "fiscalbooks/registros/PaginasRegistro.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QStringList Codigos{u"P1"_s, u"P1A"_s, u"P2"_s, u"P2A"_s};

ModeloRegistro Antigo(const QString& codigo)
{
    ModeloRegistro m = *ModeloRegistroPorCodigo(codigo);
    const bool entradas = m.direcao == u"E"_s;
    for (ColunaRegistro& c : m.colunas) {
        // The registers of entries write "BC/VO" as a plain number; the exits' state is the one
        // stored with the note.
        if (entradas && c.fonte == FonteColuna::Base)
            c.fonte = FonteColuna::BaseNumero;
        if (c.fonte == FonteColuna::UfDestino)
            c.fonte = FonteColuna::UfOrigem;
        // The older registers keep no remarks: their "Obs" stays empty.
        if (c.fonte == FonteColuna::Observacao)
            c.fonte = FonteColuna::Vazio;
    }
    m.ipiBaseComAcessorios = false;
    m.totalBaseContabil = entradas;
    m.formaAntiga = true;
    m.valoresPeloImposto = !entradas;
    m.partesEmLinhas = false;
    // Their rows are the stored tax rows alone.
    m.cadaItemDe.clear();
    return m;
}

// The register window's pages with the older form's places of the last right-hand fields.
LayoutLivro LayoutAntigo(const QString& codigo)
{
    LayoutLivro l = *LayoutRegistro(codigo);
    static const QHash<QString, CampoLayout> ultimo{
        {u"P1"_s, {237, 17}},
        {u"P1A"_s, {180, 15}},
        {u"P2"_s, {205, 14, CampoLayout::Alinha::Direita}},
        {u"P2A"_s, {205, 13, CampoLayout::Alinha::Direita}}};
    const CampoLayout novo = ultimo.value(codigo);
    for (CampoLayout& c : l.direita.campos)
        if (c.campo == novo.campo)
            c = novo;
    // Their fields are cut only to their column's length, never at the frame's edge.
    l.cortaNaMoldura = false;
    // The older P1A's totals boxes reach 33 mm below the last line, and its totals line holds
    // the eight tax totals alone, none under "VALOR CONT.".
    if (codigo == u"P1A"_s) {
        l.alturaTotais = l.alturaCaixas = 33;
        l.totais.removeIf([](const PosicaoTotal& p) { return p.total == 9; });
    }
    return l;
}

template <class T> QHash<QString, T> PorCodigo(T (*cria)(const QString&))
{
    QHash<QString, T> h;
    for (const QString& c : Codigos)
        h.insert(c, cria(c));
    return h;
}

} // namespace

const ModeloRegistro* ModeloRegistroAntigo(const QString& codigo)
{
    static const QHash<QString, ModeloRegistro> modelos = PorCodigo(&Antigo);
    const auto it = modelos.constFind(codigo);
    return it == modelos.constEnd() ? nullptr : &*it;
}

const LayoutLivro* LayoutRegistroAntigo(const QString& codigo)
{
    static const QHash<QString, LayoutLivro> layouts = PorCodigo(&LayoutAntigo);
    const auto it = layouts.constFind(codigo);
    return it == layouts.constEnd() ? nullptr : &*it;
}

TabelaRegistro MontaGradeAntiga(QSqlDatabase db, const ModeloRegistro& modelo,
                                const ParametrosLivro& p)
{
    LeituraFiscal leitura =
        LeLinhasFiscais(db, FiltroDoModelo(modelo, p.empresa, p.estabelecimento, p.inicio(),
                                           p.fim(), RegimeNotas::Nenhum));
    for (LinhaFiscal& l : leitura.linhas)
        l.valorContabil = l.baseCalculo;
    return MontaRegistro(modelo, std::move(leitura.linhas));
}

void MontaLinhaTotais(CanvasRelatorio& canvas, const QString& modelo, double y,
                      const QList<qint64>& totais)
{
    if (const LayoutLivro* l = LayoutRegistroAntigo(modelo))
        DesenhaTotaisLivro(canvas, l->totais, y, totais);
}
