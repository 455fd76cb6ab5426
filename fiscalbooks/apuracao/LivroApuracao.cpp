#include "LivroApuracao.h"

using namespace Qt::StringLiterals;

namespace {

const DefinicaoLivroApuracao P8{u"P8"_s, u"IPI"_s,
                                u"LIVRO REGISTRO DE APURAÇÃO DO IPI - MODELO P8"_s,
                                u"IPI VALORES FISCAIS"_s, true};
const DefinicaoLivroApuracao P9{u"P9"_s, u"ICMS"_s,
                                u"LIVRO REGISTRO DE APURAÇÃO DO ICMS - RAICMS - MODELO P9"_s,
                                u"ICMS VALORES FISCAIS"_s, false};

LinhaLivroApuracao Linha(const LinhaFiscal& f)
{
    LinhaLivroApuracao l;
    l.indicadorES = f.indicadorES;
    l.indicadorBase = f.indicadorBase;
    if (!l.entrada() && !l.saida())
        return l;
    l.cfop = f.cfop;
    static_cast<ColunasFiscais&>(l) = ColunasDaLinha(f);
    return l;
}

void Acumula(TotalApuracao& t, const LinhaLivroApuracao& l)
{
    t.valor += l.valor;
    t.base += l.base;
    t.imposto += l.imposto;
    t.isentas += l.isentas;
    t.outras += l.outras;
}

} // namespace

const DefinicaoLivroApuracao* DefinicaoApuracaoPorModelo(const QString& modelo)
{
    if (modelo == P8.modelo)
        return &P8;
    if (modelo == P9.modelo)
        return &P9;
    return nullptr;
}

namespace {

// The book of its lines in their order: every total the sum of the cells in that order.
ApuracaoLivro Totaliza(const DefinicaoLivroApuracao& d, QList<LinhaLivroApuracao> linhas)
{
    ApuracaoLivro livro;
    livro.definicao = &d;
    std::array<TotalApuracao, GruposApuracao>& somas = livro.totais;
    for (const LinhaLivroApuracao& l : linhas) {
        if (!l.comValor)
            continue;
        const QChar origem = l.cfop.isEmpty() ? QChar() : l.cfop.front();
        if (l.entrada()) {
            Acumula(somas[TotalEntradas], l);
            if (origem == u'1')
                Acumula(somas[EntradasDoEstado], l);
            else if (origem == u'2')
                Acumula(somas[EntradasOutrosEstados], l);
        } else {
            Acumula(somas[TotalSaidas], l);
            if (origem == u'5')
                Acumula(somas[SaidasDoEstado], l);
            else if (origem == u'6')
                Acumula(somas[SaidasOutrosEstados], l);
        }
    }
    livro.linhas = std::move(linhas);
    return livro;
}

} // namespace

ApuracaoLivro MontaApuracao(const DefinicaoLivroApuracao& d, const QList<LinhaFiscal>& linhas)
{
    QList<LinhaLivroApuracao> livro;
    livro.reserve(linhas.size());
    for (const LinhaFiscal& f : linhas)
        livro.append(Linha(f));
    return Totaliza(d, std::move(livro));
}

LeituraApuracao LeApuracao(QSqlDatabase db, const DefinicaoLivroApuracao& d,
                           const ParametrosLivro& p, RegimeNotas regime)
{
    FiltroLivroFiscal f;
    f.empresa = p.empresa;
    f.estabelecimento = p.estabelecimento;
    f.inicio = p.inicio();
    f.fim = p.fim();
    f.regime = regime;
    f.tributos = {d.tributo};
    f.pessoas = false;
    f.extras = false;
    f.documento = false;
    if (d.cadaItem)
        f.cadaItemDe = d.tributo;
    // Each row is read into its line at once; the lines, not the wide rows, are put in order.
    QList<LinhaLivroApuracao> linhas;
    std::vector<ChaveLinhaFiscal> chaves;
    QList<NotaIncompleta> incompletas = PercorreLinhasFiscais(db, f, [&](const LinhaFiscal& l) {
        linhas.append(Linha(l));
        chaves.push_back(ChaveDaLinha(l));
    });
    return {Totaliza(d, NaOrdemDosLivros(std::move(linhas), chaves)), std::move(incompletas)};
}
