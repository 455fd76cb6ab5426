#include "ModelosRegistro.h"

#include "fiscalbooks/leitura/ColunasFiscais.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using F = FonteColuna;

const QStringList Icms{u"ICMS"_s};
const QStringList Ipi{u"IPI"_s};
const QStringList IcmsIpi{u"ICMS"_s, u"IPI"_s};

const QStringList NomesTotais{u"vlTotICMSBase1"_s, u"vlTotICMSBase2"_s, u"vlTotICMSBase3"_s,
                              u"vlTotICMSImp1"_s,  u"vlTotIPIBase1"_s,  u"vlTotIPIBase2"_s,
                              u"vlTotIPIBase3"_s,  u"vlTotIPIImp1"_s};

constexpr std::array<TotalRegistro, 8> OrdemDosNomes{
    IcmsBase1, IcmsValor2, IcmsValor3, IcmsImposto1, IpiBase1, IpiValor2, IpiValor3, IpiImposto1};

const QList<ColunaRegistro> DocumentoEntrada{{u"Data Ent."_s, F::DataEntrada},
                                             {u"Espécie"_s, F::Especie},
                                             {u"Série/SubSérie"_s, F::SerieSubSerie},
                                             {u"Número"_s, F::Numero},
                                             {u"Data Doc."_s, F::DataDocumento},
                                             {u"Cod. Emit."_s, F::Emitente},
                                             {u"UF Orig."_s, F::UfOrigem},
                                             {u"Val. Cont."_s, F::ValorContabil},
                                             {u"Cod. Cont."_s, F::Vazio},
                                             {u"Cod. Fiscal"_s, F::Cfop}};

QList<ColunaRegistro> DocumentoSaida(FonteColuna uf)
{
    return {{u"Espécie"_s, F::Especie},  {u"Série/SubSérie"_s, F::SerieSubSerie},
            {u"Número"_s, F::Numero},    {u"Dia"_s, F::Dia},
            {u"UF Dest."_s, uf},         {u"Valor Contábil"_s, F::ValorContabil},
            {u"Cod. Cont."_s, F::Vazio}, {u"Cod. Fiscal"_s, F::Cfop}};
}

QList<ModeloRegistro> Modelos()
{
    const QList<ColunaRegistro> valoresP2{
        {u"Base Cálculo"_s, F::Base},  {u"Aliq %"_s, F::Aliquota},
        {u"Imp. Cred."_s, F::Imposto}, {u"Isentas ou Não Tributadas"_s, F::Isentas},
        {u"Outras"_s, F::Outras},      {u"Obs"_s, F::Observacao}};
    ModeloRegistro p1{u"P1"_s,
                      u"E"_s,
                      {},
                      {u"ISSQN"_s},
                      DocumentoEntrada + QList<ColunaRegistro>{{u"Cod (a)"_s, F::CodigoBase, Icms},
                                                               {u"BC/VO"_s, F::Base, Icms},
                                                               {u"Aliq %"_s, F::Aliquota, Icms},
                                                               {u"Imp. Cred."_s, F::Imposto, Icms},
                                                               {u"Cod (a)"_s, F::CodigoBase, Ipi},
                                                               {u"BC/VO"_s, F::Base, Ipi},
                                                               {u"Imp. Cred."_s, F::Imposto, Ipi},
                                                               {u"Obs"_s, F::Observacao}},
                      true,
                      // The code-3 value before the tax, the code-2 value last, for each tax.
                      {IcmsBase1, IcmsValor3, IcmsImposto1, IcmsValor2, IpiBase1, IpiValor3,
                       IpiImposto1, IpiValor2}};
    p1.partesEmLinhas = true;
    ModeloRegistro p1a{u"P1A"_s,
                       u"E"_s,
                       {},
                       {u"ISSQN"_s},
                       DocumentoEntrada +
                           QList<ColunaRegistro>{{u"ICMS/IPI"_s, F::Tributo},
                                                 {u"Cod (a)"_s, F::CodigoBase},
                                                 {u"BC/VO"_s, F::Base, IcmsIpi},
                                                 {u"Aliq %"_s, F::Aliquota, IcmsIpi},
                                                 {u"Imp. Cred."_s, F::Imposto, IcmsIpi},
                                                 {u"Obs"_s, F::Observacao}},
                       false,
                       OrdemDosNomes};
    ModeloRegistro p2{u"P2"_s,
                      u"S"_s,
                      {},
                      {u"ISSQN"_s},
                      DocumentoSaida(F::UfDestino) +
                          QList<ColunaRegistro>{{u"ICMS/IPI"_s, F::Tributo}} + valoresP2,
                      false,
                      OrdemDosNomes};
    p2.restanteEmOutras = true;
    p2.cadaItemDe = u"IPI"_s;
    ModeloRegistro p1alt = p2;
    p1alt.codigo = u"P1Alt"_s;
    p1alt.direcao = u"E"_s;
    p1alt.cadaItemDe.clear();
    p1alt.colunas = DocumentoSaida(F::UfOrigem) +
                    QList<ColunaRegistro>{{u"ICMS/IPI"_s, F::Tributo}} + valoresP2;
    ModeloRegistro p2a = p2;
    p2a.codigo = u"P2A"_s;
    p2a.cadaItemDe.clear();
    p2a.tributos = Icms;
    p2a.excluiTributos.clear();
    p2a.colunas = DocumentoSaida(F::UfDestino) + valoresP2;
    return {p1, p1a, p1alt, p2, p2a};
}

QString Data(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

} // namespace

const ModeloRegistro* ModeloRegistroPorCodigo(const QString& codigo)
{
    static const QList<ModeloRegistro> modelos = Modelos();
    for (const ModeloRegistro& m : modelos)
        if (m.codigo == codigo)
            return &m;
    return nullptr;
}

FiltroLivroFiscal FiltroDoModelo(const ModeloRegistro& modelo, int empresa,
                                 const QString& estabelecimento, const QDate& inicio,
                                 const QDate& fim, RegimeNotas regime)
{
    FiltroLivroFiscal f;
    f.empresa = empresa;
    f.estabelecimento = estabelecimento;
    f.inicio = inicio;
    f.fim = fim;
    f.direcao = modelo.direcao;
    f.regime = regime;
    f.tributos = modelo.tributos;
    f.excluiTributos = modelo.excluiTributos;
    f.cadaItemDe = modelo.cadaItemDe;
    return f;
}

namespace {

// The taxed base a code-1 row shows for its model: its fiscal columns' (ColunasDaLinha), an IPI
// base of a model that adds the item's extras with them.
qint64 BaseDaLinha(const ModeloRegistro& m, const LinhaFiscal& l)
{
    if (l.tributo == u"IPI"_s && m.ipiBaseComAcessorios)
        return l.baseCalculo + l.despesas + l.frete + l.seguro + l.desconto - l.reducao;
    return ColunasDaLinha(l).base;
}

// The "Isentas ou Não Tributadas" of a row: a code-2 row's value (the older form: its rate on
// its base), a code-1 row's reduction of its base.
qint64 IsentasDaLinha(const ModeloRegistro& m, const LinhaFiscal& l)
{
    if (l.indicadorBase == u"1"_s)
        return l.reducao;
    return m.valoresPeloImposto ? ImpostoNaAliquota(l.aliquota, l.baseLiquida) : l.valorContabil;
}

qint64 OutrasDaLinha(const ModeloRegistro& m, const LinhaFiscal& l)
{
    return m.valoresPeloImposto ? ImpostoNaAliquota(l.aliquota, l.baseLiquida) : l.valorContabil;
}

// What a code-1 row of ICMS or IPI holds beyond its base, its reduction and, for IPI, its tax:
// the IPI in an ICMS row's value, freight and expenses outside the base (the row's fiscal
// columns' "Outras", less what the model's base holds beyond theirs).
qint64 RestanteDaLinha(const ModeloRegistro& m, const LinhaFiscal& l)
{
    if (l.indicadorBase != u"1"_s || (l.tributo != u"ICMS"_s && l.tributo != u"IPI"_s))
        return 0;
    const ColunasFiscais c = ColunasDaLinha(l);
    return std::max<qint64>(0, c.outras + c.base - BaseDaLinha(m, l));
}

// The columns of the document, left empty on a row that is a part of the row above it.
bool ColunaDoDocumento(FonteColuna f)
{
    switch (f) {
    case F::DataEntrada:
    case F::Especie:
    case F::SerieSubSerie:
    case F::Numero:
    case F::DataDocumento:
    case F::Dia:
    case F::Emitente:
    case F::UfOrigem:
    case F::UfDestino:
    case F::Observacao:
        return true;
    default:
        return false;
    }
}

// The parts of a code-1 row of ICMS or IPI that follow it in a register of partesEmLinhas: the
// reduction of its base (code 2) and what its value holds beyond its base, reduction and tax
// (code 3), each a row of that code whose accounting value is the part.
std::vector<LinhaFiscal> PartesDaLinha(const ModeloRegistro& m, const LinhaFiscal& l)
{
    std::vector<LinhaFiscal> partes;
    if (!m.partesEmLinhas || l.indicadorBase != u"1"_s ||
        (l.tributo != u"ICMS"_s && l.tributo != u"IPI"_s))
        return partes;
    const qint64 restante = RestanteDaLinha(m, l);
    for (const auto& [codigo, valor] : {std::pair{u"2"_s, l.reducao}, {u"3"_s, restante}}) {
        if (valor <= 0)
            continue;
        LinhaFiscal& p = partes.emplace_back(l);
        p.indicadorBase = codigo;
        p.valorContabil = valor;
        p.semValores();
    }
    return partes;
}

// valorDaLinha: the row is the first of its document line (note and item) in the register;
// parte: it is a part of the row above it.
QString TextoDaColuna(const ModeloRegistro& m, const ColunaRegistro& c, const LinhaFiscal& l,
                      bool valorDaLinha, bool parte)
{
    if (!c.tributos.isEmpty() && !c.tributos.contains(l.tributo))
        return {};
    if (parte && ColunaDoDocumento(c.fonte))
        return {};
    const QString& codigo = l.indicadorBase;
    switch (c.fonte) {
    case F::DataEntrada:
        return Data(l.dtEntrada);
    case F::Especie:
        return l.especie;
    case F::SerieSubSerie:
        return l.serie + u'-' + l.subSerie;
    case F::Numero:
        return l.nrDoc;
    case F::DataDocumento:
        return Data(l.dtEmissao);
    case F::Dia:
        return l.dtEmissao.isValid() ? l.dtEmissao.toString(u"dd"_s) : QString();
    case F::Emitente:
        return l.emitente;
    case F::UfOrigem:
        return l.emitenteUf;
    case F::UfDestino:
        return l.destinatarioUf;
    case F::ValorContabil:
        return valorDaLinha ? TextoCentavos(l.valorContabil) : QString();
    case F::Vazio:
        return {};
    case F::Cfop:
        return l.cfop;
    case F::Tributo:
        return l.tributo;
    case F::CodigoBase:
        return codigo;
    case F::Base:
        if (codigo == u"1"_s)
            return TextoCentavos(BaseDaLinha(m, l));
        return m.partesEmLinhas && (codigo == u"2"_s || codigo == u"3"_s)
                   ? TextoCentavos(l.valorContabil)
                   : QString();
    case F::BaseNumero:
        return codigo == u"1"_s
                   ? QString::number(double(BaseDaLinha(m, l)) / 100, 'g', 15).replace(u'.', u',')
                   : QString();
    case F::Aliquota:
        return codigo == u"1"_s ? TextoCentavos(CentavosDeReais(l.aliquota)) : QString();
    case F::Imposto:
        return codigo == u"1"_s ? TextoCentavos(l.valorTributo) : QString();
    case F::Isentas:
        return codigo == u"2"_s || (codigo == u"1"_s && l.reducao != 0 && !m.formaAntiga)
                   ? TextoCentavos(IsentasDaLinha(m, l))
                   : QString();
    case F::Outras:
        if (codigo == u"3"_s)
            return TextoCentavos(OutrasDaLinha(m, l));
        if (m.restanteEmOutras && RestanteDaLinha(m, l) > 0)
            return TextoCentavos(RestanteDaLinha(m, l));
        return {};
    case F::Observacao:
        return l.obs;
    }
    return {};
}

} // namespace

TabelaRegistro::TabelaRegistro(const ModeloRegistro& m, QList<LinhaFiscal> linhas)
    : modelo_(&m), linhas_(std::move(linhas))
{
    if (m.partesEmLinhas) {
        QList<LinhaFiscal> comPartes;
        comPartes.reserve(linhas_.size());
        for (LinhaFiscal& l : linhas_) {
            std::vector<LinhaFiscal> partes = PartesDaLinha(m, l);
            comPartes.append(std::move(l));
            partes_.push_back(false);
            for (LinhaFiscal& p : partes) {
                comPartes.append(std::move(p));
                partes_.push_back(true);
            }
        }
        linhas_ = std::move(comPartes);
    } else {
        partes_.assign(size_t(linhas_.size()), false);
    }
    std::array<qint64, 8> soma{};
    primeiras_.reserve(linhas_.size());
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        const LinhaFiscal& l = linhas_[i];
        // One accounting value per document line: on its first tax row.
        const bool primeira =
            !partes_[size_t(i)] &&
            (m.formaAntiga || i == 0 || linhas_[i - 1].cdDoc != l.cdDoc ||
             linhas_[i - 1].linhaItem != l.linhaItem || linhas_[i - 1].produto != l.produto);
        primeiras_.push_back(primeira);
        if (primeira)
            totalContabil_ += l.valorContabil;
        const bool ipi = l.tributo == u"IPI"_s;
        if (!ipi && l.tributo != u"ICMS"_s)
            continue;
        const int grupo = ipi ? IpiBase1 : IcmsBase1;
        const QString& codigo = l.indicadorBase;
        if (codigo == u"1"_s) {
            soma[grupo + 0] += m.totalBaseContabil ? l.valorContabil : BaseDaLinha(m, l);
            // A reduction on a row of its own adds there.
            if (!m.formaAntiga && !m.partesEmLinhas)
                soma[grupo + 1] += l.reducao;
            if (m.restanteEmOutras)
                soma[grupo + 2] += RestanteDaLinha(m, l);
            soma[grupo + 3] += l.valorTributo;
        } else if (codigo == u"2"_s)
            soma[grupo + 1] += IsentasDaLinha(m, l);
        else if (codigo == u"3"_s)
            soma[grupo + 2] += OutrasDaLinha(m, l);
    }
    for (int i = 0; i < 8; ++i)
        totais_[i] = soma[m.ordemTotais[i]];
}

int TabelaRegistro::colunas() const
{
    return linhas_.isEmpty() ? 1 : int(modelo_->colunas.size()) + 8;
}

QString TabelaRegistro::celula(int linha, int coluna) const
{
    if (linhas_.isEmpty() || linha < 0 || linha > n() || coluna < 0 || coluna >= colunas())
        return {};
    const int primeiroTotal = int(modelo_->colunas.size());
    if (linha == 0)
        return coluna < primeiroTotal ? modelo_->colunas[coluna].nome
                                      : NomesTotais[modelo_->ordemTotais[coluna - primeiroTotal]];
    if (coluna >= primeiroTotal)
        return linha == n() ? TextoCentavos(totais_[coluna - primeiroTotal]) : QString();
    return TextoDaColuna(*modelo_, modelo_->colunas[coluna], linhas_[linha - 1],
                         primeiras_[linha - 1], partes_[size_t(linha - 1)]);
}

QList<QStringList> TabelaRegistro::celulas() const
{
    QList<QStringList> t;
    for (int i = 0; i <= n(); ++i) {
        QStringList linha;
        for (int c = 0; c < colunas(); ++c)
            linha << celula(i, c);
        t << linha;
    }
    return t;
}

TabelaRegistro MontaRegistro(const ModeloRegistro& modelo, QList<LinhaFiscal> linhas)
{
    return linhas.isEmpty() ? TabelaRegistro() : TabelaRegistro(modelo, std::move(linhas));
}
