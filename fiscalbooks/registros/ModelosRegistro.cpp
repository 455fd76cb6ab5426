#include "registros/ModelosRegistro.h"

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
                      true,
                      // The code-3 value before the tax, the code-2 value last, for each tax.
                      {IcmsBase1, IcmsValor3, IcmsImposto1, IcmsValor2, IpiBase1, IpiValor3,
                       IpiImposto1, IpiValor2}};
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
                       true,
                       OrdemDosNomes};
    ModeloRegistro p2{u"P2"_s,
                      u"S"_s,
                      {},
                      {u"ISSQN"_s},
                      DocumentoSaida(F::UfDestino) +
                          QList<ColunaRegistro>{{u"ICMS/IPI"_s, F::Tributo}} + valoresP2,
                      false,
                      false,
                      OrdemDosNomes};
    ModeloRegistro p1alt = p2;
    p1alt.codigo = u"P1Alt"_s;
    p1alt.direcao = u"E"_s;
    p1alt.colunas = DocumentoSaida(F::UfOrigem) +
                    QList<ColunaRegistro>{{u"ICMS/IPI"_s, F::Tributo}} + valoresP2;
    ModeloRegistro p2a = p2;
    p2a.codigo = u"P2A"_s;
    p2a.tributos = Icms;
    p2a.excluiTributos.clear();
    p2a.colunas = DocumentoSaida(F::UfDestino) + valoresP2;
    return {p1, p1a, p1alt, p2, p2a};
}

QString Data(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// Rate x base, rounded half away from zero: the rate in hundredths of a per cent.
qint64 ImpostoCalculado(qint64 aliquota, qint64 base)
{
    const qint64 p = aliquota * base;
    return (p >= 0 ? p + 5000 : p - 5000) / 10000;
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
    return f;
}

TabelaRegistro MontaRegistro(const ModeloRegistro& m, const QList<LinhaFiscal>& linhas)
{
    TabelaRegistro t;
    if (linhas.isEmpty())
        return t;
    QStringList nomes;
    for (const ColunaRegistro& c : m.colunas)
        nomes << c.nome;
    for (TotalRegistro total : m.ordemTotais)
        nomes << NomesTotais[total];
    t.celulas = {nomes};
    std::array<qint64, 8> soma{};
    for (const LinhaFiscal& l : linhas) {
        const bool icms = l.tributo == u"ICMS"_s;
        const bool ipi = l.tributo == u"IPI"_s;
        const QString& codigo = l.indicadorBase;
        const qint64 base = ipi && m.ipiBaseComAcessorios ? l.baseCalculo + l.despesas + l.frete +
                                                                l.seguro + l.desconto - l.reducao
                                                          : l.baseCalculo - l.reducao;
        const qint64 imposto = ipi && m.ipiImpostoCalculado
                                   ? ImpostoCalculado(l.aliquota, l.baseCalculo - l.reducao)
                                   : l.valorTributo;
        QStringList linha;
        for (const ColunaRegistro& c : m.colunas) {
            QString texto;
            if (c.tributos.isEmpty() || c.tributos.contains(l.tributo))
                switch (c.fonte) {
                case F::DataEntrada:
                    texto = Data(l.dtEntrada);
                    break;
                case F::Especie:
                    texto = l.especie;
                    break;
                case F::SerieSubSerie:
                    texto = l.serie + u'-' + l.subSerie;
                    break;
                case F::Numero:
                    texto = l.nrDoc;
                    break;
                case F::DataDocumento:
                    texto = Data(l.dtEmissao);
                    break;
                case F::Dia:
                    texto = l.dtEmissao.isValid() ? l.dtEmissao.toString(u"dd"_s) : QString();
                    break;
                case F::Emitente:
                    texto = l.emitente;
                    break;
                case F::UfOrigem:
                    texto = l.emitenteUf;
                    break;
                case F::UfDestino:
                    texto = l.destinatarioUf;
                    break;
                case F::ValorContabil:
                    texto = TextoCentavos(l.valorContabil);
                    break;
                case F::Vazio:
                    break;
                case F::Cfop:
                    texto = l.cfop;
                    break;
                case F::Tributo:
                    texto = l.tributo;
                    break;
                case F::CodigoBase:
                    texto = codigo;
                    break;
                case F::Base:
                    if (codigo == u"1"_s)
                        texto = TextoCentavos(base);
                    break;
                case F::Aliquota:
                    if (codigo == u"1"_s)
                        texto = TextoCentavos(l.aliquota);
                    break;
                case F::Imposto:
                    if (codigo == u"1"_s)
                        texto = TextoCentavos(imposto);
                    break;
                case F::Isentas:
                    if (codigo == u"2"_s)
                        texto = TextoCentavos(l.valorContabil);
                    break;
                case F::Outras:
                    if (codigo == u"3"_s)
                        texto = TextoCentavos(l.valorContabil);
                    break;
                case F::Observacao:
                    texto = l.obs;
                    break;
                }
            linha << texto;
        }
        for (int i = 0; i < 8; ++i)
            linha << QString();
        t.celulas << linha;
        if (icms || ipi) {
            const int grupo = ipi ? IpiBase1 : IcmsBase1;
            if (codigo == u"1"_s) {
                soma[grupo + 0] += base;
                soma[grupo + 3] += imposto;
            } else if (codigo == u"2"_s)
                soma[grupo + 1] += l.valorContabil;
            else if (codigo == u"3"_s)
                soma[grupo + 2] += l.valorContabil;
        }
    }
    QStringList& ultima = t.celulas.last();
    const int primeira = int(m.colunas.size());
    for (int i = 0; i < 8; ++i) {
        t.totais[i] = soma[m.ordemTotais[i]];
        ultima[primeira + i] = TextoCentavos(t.totais[i]);
    }
    t.linhas = linhas;
    return t;
}
