#include "LinhasNota.h"

#include "invoices/modelo/CalculosNota.h"

#include <algorithm>

using namespace Qt::StringLiterals;

LinhaTabela::LinhaTabela(ColunasProprias& proprias, qsizetype reserva) : proprias_(&proprias)
{
    if (proprias.prontas)
        colunas = proprias.nomes;
    else
        colunas.reserve(reserva);
    valores.reserve(reserva);
}

void LinhaTabela::poe(const QString& coluna, QVariant valor)
{
    if (!proprias_ || !proprias_->prontas)
        colunas << coluna;
    valores.emplaceBack(std::move(valor));
}

namespace {

// The columns of a row of own columns and further ones, worked out once for each pair of name
// lists: the lists are held, so their storage identifies them while they are kept.
struct JuncaoColunas {
    QStringList proprias, outras;
    QStringList colunas;      // the row's, shared
    QList<qsizetype> tomadas; // the further columns written, by their place in `outras`
};

JuncaoColunas Junta(const QStringList& proprias, const QStringList& outras)
{
    JuncaoColunas j{proprias, outras, proprias, {}};
    // The row's own columns sorted once, so each further column is looked up, not compared
    // with every column (an imported tax row brings some fifty).
    const auto antes = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    QStringList ordenadas = proprias;
    std::sort(ordenadas.begin(), ordenadas.end(), antes);
    for (qsizetype k = 0; k < outras.size(); ++k) {
        const QString& nome = outras[k];
        const auto lugar = std::lower_bound(ordenadas.begin(), ordenadas.end(), nome, antes);
        if (lugar != ordenadas.end() && !antes(nome, *lugar))
            continue;
        ordenadas.insert(lugar, nome);
        j.colunas << nome;
        j.tomadas << k;
    }
    j.colunas = NomesCompartilhados(j.colunas);
    return j;
}

const JuncaoColunas& JuncaoDe(const QStringList& proprias, const QStringList& outras)
{
    // A batch writes rows of a few kinds; past that many the oldest are let go.
    constexpr qsizetype Maximo = 32;
    static thread_local QList<JuncaoColunas> juncoes;
    for (const JuncaoColunas& j : std::as_const(juncoes))
        if (MesmosNomes(j.outras, outras) && MesmosNomes(j.proprias, proprias))
            return j;
    if (juncoes.size() >= Maximo)
        juncoes.removeFirst();
    juncoes << Junta(proprias, outras);
    return juncoes.last();
}

} // namespace

void LinhaTabela::poeOutros(const ColunasExtras& outros)
{
    if (proprias_ && !proprias_->prontas) {
        proprias_->nomes = colunas;
        proprias_->prontas = true;
    }
    Q_ASSERT(colunas.size() == valores.size());
    const JuncaoColunas& j = JuncaoDe(colunas, outros.nomes());
    colunas = j.colunas;
    for (const qsizetype k : j.tomadas)
        valores << outros.valores()[k];
}

QVariant ValorDinheiro(Centavos c)
{
    return double(c) / 100.0;
}

QVariant ValorData(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

namespace {

void PoeCabecalho(LinhaTabela& l, const NotaFiscal& nota)
{
    const CabecalhoNota& c = nota.cabecalho;
    const TotaisNota totais = TotaisDaNota(nota);
    const bool iss = nota.temISS();
    l.poe(u"CdPessoa"_s, c.estabelecimento);
    l.poe(u"IndicadorES"_s, c.indicadorES);
    l.poe(u"NrDoc"_s, c.nrDoc);
    l.poe(u"Serie"_s, c.serie);
    l.poe(u"SubSerie"_s, c.subSerie);
    l.poe(u"EspecieDoc"_s, c.especie);
    l.poe(u"ModeloDoc"_s, c.modelo);
    l.poe(u"Emitente"_s, c.emitente);
    l.poe(u"DtEmissao"_s, ValorData(c.dtEmissao));
    l.poe(u"Destinatario"_s, c.destinatario);
    l.poe(u"DtEntrada"_s, ValorData(c.dtEntrada));
    l.poe(u"DtEscrituracao"_s, ValorData({}));
    l.poe(u"DtCancel"_s, ValorData({}));
    l.poe(u"VlDesconto"_s, ValorDinheiro(c.desconto));
    l.poe(u"VlFrete"_s, ValorDinheiro(c.frete));
    l.poe(u"VlSeguro"_s, ValorDinheiro(c.seguro));
    l.poe(u"VlAdm"_s, ValorDinheiro(c.valorProdutos.value_or(totais.produtos)));
    l.poe(u"VlImportacao"_s, 0.0);
    l.poe(u"VlContabil"_s, ValorDinheiro(c.valorContabil.value_or(totais.contabil)));
    l.poe(u"EmitenteUf"_s, c.emitenteUf);
    l.poe(u"SituacaoNota"_s, iss ? nota.iss.situacao : u"Ativa"_s);
    l.poe(u"RetencaoFonte"_s, iss && nota.iss.retido);
    l.poe(u"SituacaoNotaICMS_IPI"_s, c.situacao.left(2));
    l.poe(u"CodNotaSS_LP"_s, c.codLancamento);
    l.poe(u"DespAcessorias"_s, ValorDinheiro(c.despAcessorias));
    l.poe(u"BaseCalculoIcmsST"_s, ValorDinheiro(c.baseIcmsST));
    l.poe(u"ValorIcmsST"_s, ValorDinheiro(c.icmsST));
    l.poe(u"ValorPisST"_s, ValorDinheiro(c.pisST));
    l.poe(u"ValorCofinsST"_s, ValorDinheiro(c.cofinsST));
    l.poe(u"ImpRendaRetFonte"_s, ValorDinheiro(c.irRetido));
    l.poe(u"PrevRetFonte"_s, ValorDinheiro(c.prevRetida));
    l.poe(u"BaseCalculoIRRF"_s, ValorDinheiro(c.baseIRRF));
    l.poe(u"BaseCalculoPrevRetFonte"_s, ValorDinheiro(c.basePrevRetida));
    l.poe(u"ValorPis"_s, ValorDinheiro(c.totalPis));
    l.poe(u"ValorCofins"_s, ValorDinheiro(c.totalCofins));
    l.poe(u"RespFrete"_s, c.respFrete);
    l.poe(u"NrDocFrete"_s, c.nrDocFrete);
    l.poe(u"Obs"_s, c.obs);
    l.poe(u"SS"_s, c.ss);
    l.poe(u"LP"_s, c.lp);
    l.poe(u"NrXML"_s, c.nrXML);
    l.poe(u"ValorTotCont"_s, ValorDinheiro(c.temTotal ? c.totalNota : 0));
    l.poeOutros(c.outros);
}

} // namespace

LinhaTabela LinhaCabecalho(const NotaFiscal& nota)
{
    static thread_local ColunasProprias proprias;
    LinhaTabela l(proprias, 48 + nota.cabecalho.outros.nomes().size());
    PoeCabecalho(l, nota);
    return l;
}

LinhaTabela LinhaCabecalhoNova(const NotaFiscal& nota)
{
    static thread_local ColunasProprias proprias;
    LinhaTabela l(proprias, 51 + nota.cabecalho.outros.nomes().size());
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"CfopSS_LP"_s, nota.cabecalho.cfopLancamento);
    PoeCabecalho(l, nota);
    return l;
}

LinhaTabela LinhaItem(const NotaFiscal& nota, int indice)
{
    const ItemNota& i = nota.itens[indice];
    static thread_local ColunasProprias proprias;
    LinhaTabela l(proprias, 12 + i.outros.nomes().size());
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    l.poe(u"Linha"_s, indice + 1);
    l.poe(u"CdProduto"_s, i.produto);
    l.poe(u"CdCST"_s, i.cst.isEmpty() ? u" "_s : i.cst);
    l.poe(u"VlPrVeProduto"_s, i.preco);
    l.poe(u"QtProduto"_s, i.quantidade);
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"DescTotItem"_s, ValorDinheiro(i.desconto));
    l.poe(u"VlFreteItem"_s, ValorDinheiro(i.frete));
    l.poe(u"DespAcessoriasItem"_s, ValorDinheiro(i.despesas));
    l.poe(u"VlSeguroItem"_s, ValorDinheiro(i.seguro));
    l.poeOutros(i.outros);
    return l;
}

LinhaTabela LinhaTributo(const NotaFiscal& nota, int indice)
{
    const TributoItem& t = nota.tributos[indice];
    const CabecalhoNota& c = nota.cabecalho;
    static thread_local ColunasProprias proprias;
    LinhaTabela l(proprias, 40 + t.outros.nomes().size());
    l.poe(u"CdDoc"_s, c.cdDoc);
    l.poe(u"Linha"_s, indice + 1);
    l.poe(u"CdProduto"_s, t.produto);
    l.poe(u"CdTributo"_s, t.tributo);
    l.poe(u"CdCFOP"_s, t.cfop);
    l.poe(u"CdIndicadorBase"_s, t.base);
    l.poe(u"VlReduce"_s, ValorDinheiro(t.reducao));
    l.poe(u"VlAliquota"_s, t.aliquota);
    l.poe(u"VlBaseCalculo"_s, ValorDinheiro(t.baseCalculo));
    l.poe(u"CodEmpresa"_s, c.empresa);
    l.poe(u"CSTISS"_s, QString(t.cstISS).remove(u' '));
    l.poe(u"CFPS"_s, t.cfps);
    l.poe(u"CST"_s, QString(t.cst).remove(u' '));
    l.poe(u"DtLancamento"_s, ValorData(c.dtEmissao));
    l.poe(u"VlDescontoItem"_s, ValorDinheiro(t.desconto));
    l.poe(u"VlFreteItem"_s, ValorDinheiro(t.frete));
    l.poe(u"VlSeguroItem"_s, ValorDinheiro(t.seguro));
    l.poe(u"DespAcessoriasItem"_s, ValorDinheiro(t.despesas));
    l.poe(u"ValorTrib"_s,
          t.valorDeclarado ? ValorDinheiro(t.valor) : QVariant(QMetaType::fromType<double>()));
    l.poe(u"ICMS_IPI"_s, t.variosImpostos ? u"ICMSIPI"_s : t.tributo);
    l.poe(u"BaseCalculoIcmsST"_s, ValorDinheiro(t.baseIcmsST));
    l.poe(u"ValorIcmsST"_s, ValorDinheiro(t.icmsST));
    l.poe(u"ValorPisST"_s, ValorDinheiro(t.pisST));
    l.poe(u"ValorCofinsST"_s, ValorDinheiro(t.cofinsST));
    l.poe(u"ImpRendaRetFonte"_s, ValorDinheiro(t.irRetido));
    l.poe(u"PrevRetFonte"_s, ValorDinheiro(t.prevRetida));
    l.poe(u"BaseCalculoIRRF"_s, ValorDinheiro(t.baseIRRF));
    l.poe(u"BaseCalculoPrevRetFonte"_s, ValorDinheiro(t.basePrevRetida));
    // Every tax row repeats the header's kind of document and direction.
    l.poe(u"EspecieDoc"_s, c.especie);
    l.poe(u"VlFinalItem"_s, ValorDinheiro(t.valorFinalItem));
    l.poe(u"ValorPisTrib"_s, ValorDinheiro(t.pis));
    l.poe(u"ValorCofinsTrib"_s, ValorDinheiro(t.cofins));
    l.poe(u"IndicadorESTrib"_s, c.indicadorES);
    l.poe(u"vICMSST"_s, ValorDinheiro(t.vICMSST));
    l.poe(u"vPISST"_s, ValorDinheiro(t.vPISST));
    l.poe(u"vCOFINSST"_s, ValorDinheiro(t.vCOFINSST));
    l.poeOutros(t.outros);
    return l;
}

LinhaTabela LinhaTransporte(const NotaFiscal& nota)
{
    const TransporteNota& t = nota.transporte;
    static thread_local ColunasProprias proprias;
    LinhaTabela l(proprias, 10 + t.outros.nomes().size());
    l.poe(u"Placa"_s, t.placa);
    l.poe(u"QuantidadeVolumes"_s, t.volumes);
    l.poe(u"PesoBruto"_s, t.pesoBruto);
    l.poe(u"PesoLiquido"_s, t.pesoLiquido);
    l.poe(u"SiglaUfPlaca"_s, t.ufPlaca);
    l.poe(u"CodLancamento"_s, nota.cabecalho.codLancamento);
    l.poe(u"TipoFrete"_s, t.tipoFrete.isEmpty() ? u"9"_s : t.tipoFrete.left(1));
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    l.poeOutros(t.outros);
    return l;
}
