#include "LivroApuracao.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const DefinicaoLivroApuracao P8{u"P8"_s,
                                u"IPI"_s,
                                u"LIVRO REGISTRO DE APURAÇÃO DO IPI - MODELO P8"_s,
                                u"IPI VALORES FISCAIS"_s,
                                true,
                                true,
                                true};
const DefinicaoLivroApuracao P9{u"P9"_s,
                                u"ICMS"_s,
                                u"LIVRO REGISTRO DE APURAÇÃO DO ICMS - RAICMS - MODELO P9"_s,
                                u"ICMS VALORES FISCAIS"_s,
                                true,
                                false,
                                false};

LinhaLivroApuracao Linha(const DefinicaoLivroApuracao& d, const LinhaFiscal& f)
{
    LinhaLivroApuracao l;
    l.indicadorES = f.indicadorES;
    l.indicadorBase = f.indicadorBase;
    if (!l.entrada() && !l.saida())
        return l;
    l.cfop = f.cfop;
    // The base code, "1" to "3", or 0 for any other.
    const char16_t codigo = f.indicadorBase.size() == 1 ? f.indicadorBase.front().unicode() : 0;
    l.comValor = codigo == u'1' || codigo == u'2' || codigo == u'3';
    if (!l.comValor)
        return l;
    l.valor = f.valorContabil;
    if (codigo == u'1') {
        l.tributada = true;
        // A base without a reduction is the base already in cents.
        l.base = f.baseLiquida == f.baseReais ? f.baseCalculo : CentavosDeReais(f.baseLiquida);
        l.imposto = f.valorTributo;
        // The part a reduced base leaves untaxed.
        l.isentas = f.reducao;
        if (d.restanteEmOutras)
            l.outras = std::max<qint64>(0, l.valor - l.base - l.isentas -
                                               (d.impostoNoValor ? l.imposto : 0));
    } else if (codigo == u'2')
        l.isentas = l.valor;
    else
        l.outras = l.valor;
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
        livro.append(Linha(d, f));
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
        linhas.append(Linha(d, l));
        chaves.push_back(ChaveDaLinha(l));
    });
    return {Totaliza(d, NaOrdemDosLivros(std::move(linhas), chaves)), std::move(incompletas)};
}
