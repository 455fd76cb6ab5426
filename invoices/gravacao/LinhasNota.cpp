/*
 * Turns a note into the rows of its four tables, as column names with their values. One template
 * per kind of row lists the columns, and it serves both LinhaTabela, which gathers variants, and
 * LinhaNoMotor, which writes into the engine's form, so the two cannot differ in columns or order.
 * A row goes through comeca, then poe for each own column, then poeOutros for the further columns
 * the note carries. The names are learned from the first row of a kind on each thread and shared
 * by the later ones.
 */
#include "LinhasNota.h"

#include "invoices/modelo/CalculosNota.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Once a first row has recorded the own names, a later row starts with the whole list already in
// place and only its values are still to come. This holds only if rows using the same
// ColunasProprias put the same columns in the same order: a poe made under a condition would set
// values against the wrong names.
void NomesDaLinha::comeca(ColunasProprias& proprias, qsizetype reserva)
{
    proprias_ = &proprias;
    if (proprias.prontas) {
        colunas = proprias.nomes;
    } else {
        colunas.clear();
        colunas.reserve(reserva);
    }
}

// The values are given room but not cleared, so a LinhaTabela serves for a single row; the
// functions below make a new one per call.
void LinhaTabela::comeca(ColunasProprias& proprias, qsizetype reserva)
{
    NomesDaLinha::comeca(proprias, reserva);
    valores.reserve(reserva);
}

void LinhaTabela::poe(const QString& coluna, QVariant valor)
{
    nomeia(coluna);
    valores.emplaceBack(std::move(valor));
}

// An absent number becomes a null that still has the type double, so the column's type is known
// even without a value.
void LinhaTabela::poe(const QString& coluna, std::optional<double> v)
{
    poe(coluna, v ? QVariant(*v) : QVariant(QMetaType::fromType<double>()));
}

void LinhaTabela::poe(const QString& coluna, std::optional<qint64> v)
{
    poe(coluna, v ? QVariant(qlonglong(*v)) : QVariant(QMetaType::fromType<qlonglong>()));
}

// Unlike LinhaTabela, this one restarts its written values as well, which lets one object be used
// for row after row.
void LinhaNoMotor::comeca(ColunasProprias& proprias, qsizetype reserva)
{
    NomesDaLinha::comeca(proprias, reserva);
    escrita.comeca();
}

namespace {

// The columns of a row of own columns and further ones, worked out once for each pair of name
// lists: the lists are held, so their storage identifies them while they are kept.
struct JuncaoColunas {
    QStringList proprias, outras;
    QStringList colunas;      // the row's, shared
    QList<qsizetype> tomadas; // the further columns written, by their place in `outras`
};

// Own columns win over further ones of the same name, whatever the case, and of two further
// columns with one name the first is taken. Own CdDoc, Linha with further linha, vBC gives the
// columns CdDoc, Linha, vBC and tomadas {1}: linha is dropped, and vBC is read from place 1.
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
        // lower_bound gives the first name not below this one; if this one is not below it either,
        // the two are equal and the column is already there.
        if (lugar != ordenadas.end() && !antes(nome, *lugar))
            continue;
        // Inserted at its sorted place, so the list stays fit for the next search and a repeat of
        // this name is found.
        ordenadas.insert(lugar, nome);
        j.colunas << nome;
        j.tomadas << k;
    }
    j.colunas = NomesCompartilhados(j.colunas);
    return j;
}

// The reference points into this thread's list and holds only until the next call, which may drop
// or move entries; callers use it at once. Being thread_local, the list needs no lock when rows
// are built on several threads.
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

// Ends the naming of a row, so every own column must have been put before it. The first row's
// names are recorded before the further ones are joined, otherwise those would pass for own
// columns in later rows. Returns which of the further values the caller must write, in the order
// of their names.
const QList<qsizetype>& NomesDaLinha::juntaOutros(const ColunasExtras& outros)
{
    if (proprias_ && !proprias_->prontas) {
        proprias_->nomes = colunas;
        proprias_->prontas = true;
    }
    const JuncaoColunas& j = JuncaoDe(colunas, outros.nomes());
    colunas = j.colunas;
    return j.tomadas;
}

void LinhaTabela::poeOutros(const ColunasExtras& outros)
{
    Q_ASSERT(colunas.size() == valores.size());
    for (const qsizetype k : juntaOutros(outros))
        valores << outros.valores()[k];
}

// Rows that share one list of further values, such as an item's tax rows, have it converted once:
// the first row writes and records the stretch, and the next ones repeat it.
void LinhaNoMotor::poeOutros(const ColunasExtras& outros)
{
    const QList<qsizetype>& tomadas = juntaOutros(outros);
    const QVariantList& valores = outros.valores();
    if (tomadas.isEmpty())
        return;
    // Comparing addresses is enough because ultimos_ holds both lists: their storage cannot be
    // freed and reused, and a change made elsewhere detaches to new storage. The columns are
    // compared too, since they decide which values are written.
    const bool mesmos = valores.constData() == ultimos_.valores.constData() &&
                        valores.size() == ultimos_.valores.size() &&
                        colunas.constData() == ultimos_.colunas.constData() &&
                        colunas.size() == ultimos_.colunas.size();
    if (mesmos && escrita.repete(ultimos_.trecho))
        return;
    // Marked before the first value, so that guarda records exactly the further values and none of
    // the own ones.
    const LinhaMotor::Marca desde = escrita.marca();
    for (const qsizetype k : tomadas)
        escrita.valor(valores[k]);
    ultimos_.valores = valores;
    ultimos_.colunas = colunas;
    escrita.guarda(desde, ultimos_.trecho);
}

// An invalid date becomes a null of type QDate.
QVariant ValorData(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

namespace {

// The code without its spaces; most codes have none, and are put as they are.
template <typename L> void PoeSemEspacos(L& l, const QString& coluna, const QString& codigo)
{
    for (const QChar c : codigo)
        if (c == u' ') {
            l.poe(coluna, QString(codigo).remove(u' '));
            return;
        }
    l.poe(coluna, codigo);
}

// Puts the columns common to a new header and to LinhaCabecalho. Columns with a fixed value here,
// such as DtEscrituracao, DtCancel and VlImportacao, are own columns too, so a value for them
// among the further columns is not written.
template <typename L> void PoeCabecalho(L& l, const NotaFiscal& nota)
{
    const CabecalhoNota& c = nota.cabecalho;
    // The items' totals, worked out only for a note that lacks a stated one.
    const TotaisNota totais =
        c.valorProdutos && c.valorContabil ? TotaisNota{} : TotaisDaNota(nota);
    const bool iss = nota.temISS();
    l.poe(u"CdPessoa"_s, c.estabelecimento);
    l.poe(u"IndicadorES"_s, c.indicadorES);
    l.poe(u"NrDoc"_s, c.nrDoc);
    l.poe(u"Serie"_s, c.serie);
    l.poe(u"SubSerie"_s, c.subSerie);
    l.poe(u"EspecieDoc"_s, c.especie);
    l.poe(u"ModeloDoc"_s, c.modelo);
    l.poe(u"Emitente"_s, c.emitente);
    l.poe(u"DtEmissao"_s, c.dtEmissao);
    l.poe(u"Destinatario"_s, c.destinatario);
    l.poe(u"DtEntrada"_s, c.dtEntrada);
    l.poe(u"DtEscrituracao"_s, QDate());
    l.poe(u"DtCancel"_s, QDate());
    l.poe(u"VlDesconto"_s, EmReais(c.desconto));
    l.poe(u"VlFrete"_s, EmReais(c.frete));
    l.poe(u"VlSeguro"_s, EmReais(c.seguro));
    l.poe(u"VlAdm"_s, EmReais(c.valorProdutos.value_or(totais.produtos)));
    l.poe(u"VlImportacao"_s, 0.0);
    l.poe(u"VlContabil"_s, EmReais(c.valorContabil.value_or(totais.contabil)));
    l.poe(u"EmitenteUf"_s, c.emitenteUf);
    l.poe(u"SituacaoNota"_s, iss ? nota.iss.situacao : u"Ativa"_s);
    l.poe(u"RetencaoFonte"_s, iss && nota.iss.retido);
    l.poe(u"SituacaoNotaICMS_IPI"_s, c.situacao.left(2));
    l.poe(u"CodNotaSS_LP"_s, c.codLancamento);
    l.poe(u"DespAcessorias"_s, EmReais(c.despAcessorias));
    l.poe(u"BaseCalculoIcmsST"_s, EmReais(c.baseIcmsST));
    l.poe(u"ValorIcmsST"_s, EmReais(c.icmsST));
    l.poe(u"ValorPisST"_s, EmReais(c.pisST));
    l.poe(u"ValorCofinsST"_s, EmReais(c.cofinsST));
    l.poe(u"ImpRendaRetFonte"_s, EmReais(c.irRetido));
    l.poe(u"PrevRetFonte"_s, EmReais(c.prevRetida));
    l.poe(u"BaseCalculoIRRF"_s, EmReais(c.baseIRRF));
    l.poe(u"BaseCalculoPrevRetFonte"_s, EmReais(c.basePrevRetida));
    l.poe(u"ValorPis"_s, EmReais(c.totalPis));
    l.poe(u"ValorCofins"_s, EmReais(c.totalCofins));
    l.poe(u"RespFrete"_s, c.respFrete);
    l.poe(u"NrDocFrete"_s, c.nrDocFrete);
    l.poe(u"Obs"_s, c.obs);
    l.poe(u"SS"_s, c.ss);
    l.poe(u"LP"_s, c.lp);
    l.poe(u"NrXML"_s, c.nrXML);
    // Without temTotal a zero is stored, whatever totalNota holds.
    l.poe(u"ValorTotCont"_s, EmReais(c.temTotal ? c.totalNota : 0));
    l.poe(u"VlContabilRepartido"_s, c.valorRepartido);
    l.poe(u"LinhasLivro"_s, c.linhasLivro);
    l.poeOutros(c.outros);
}

// The three columns put first are the ones LinhaCabecalho leaves out, so the two forms need
// separate ColunasProprias.
template <typename L> void CabecalhoNovo(L& l, const NotaFiscal& nota)
{
    static thread_local ColunasProprias proprias;
    l.comeca(proprias, 51 + nota.cabecalho.outros.nomes().size());
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"CfopSS_LP"_s, nota.cabecalho.cfopLancamento);
    PoeCabecalho(l, nota);
}

template <typename L> void Item(L& l, const NotaFiscal& nota, int indice)
{
    const ItemNota& i = nota.itens[indice];
    static thread_local ColunasProprias proprias;
    l.comeca(proprias, 12 + i.outros.nomes().size());
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    // The line number is the item's place in the list, counted from 1, so reordering the items
    // renumbers them.
    l.poe(u"Linha"_s, indice + 1);
    l.poe(u"CdProduto"_s, i.produto);
    // An empty code is stored as one blank, not as an empty text.
    l.poe(u"CdCST"_s, i.cst.isEmpty() ? u" "_s : i.cst);
    l.poe(u"VlPrVeProduto"_s, i.preco);
    l.poe(u"QtProduto"_s, i.quantidade);
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"DescTotItem"_s, EmReais(i.desconto));
    l.poe(u"VlFreteItem"_s, EmReais(i.frete));
    l.poe(u"DespAcessoriasItem"_s, EmReais(i.despesas));
    l.poe(u"VlSeguroItem"_s, EmReais(i.seguro));
    l.poeOutros(i.outros);
}

template <typename L> void Tributo(L& l, const NotaFiscal& nota, int indice)
{
    const TributoItem& t = nota.tributos[indice];
    const CabecalhoNota& c = nota.cabecalho;
    static thread_local ColunasProprias proprias;
    l.comeca(proprias, 41 + t.outros.nomes().size());
    l.poe(u"CdDoc"_s, c.cdDoc);
    // Counts the tax rows of the whole note, not those of one item; LinhaDoItem, put near the end,
    // ties the row to its item.
    l.poe(u"Linha"_s, indice + 1);
    l.poe(u"CdProduto"_s, t.produto);
    l.poe(u"CdTributo"_s, t.tributo);
    l.poe(u"CdCFOP"_s, t.cfop);
    l.poe(u"CdIndicadorBase"_s, t.base);
    l.poe(u"VlReduce"_s, EmReais(t.reducao));
    l.poe(u"VlAliquota"_s, t.aliquota);
    l.poe(u"VlBaseCalculo"_s, EmReais(t.baseCalculo));
    l.poe(u"CodEmpresa"_s, c.empresa);
    PoeSemEspacos(l, u"CSTISS"_s, t.cstISS);
    l.poe(u"CFPS"_s, t.cfps);
    PoeSemEspacos(l, u"CST"_s, t.cst);
    l.poe(u"DtLancamento"_s, c.dtEmissao);
    l.poe(u"VlDescontoItem"_s, EmReais(t.desconto));
    l.poe(u"VlFreteItem"_s, EmReais(t.frete));
    l.poe(u"VlSeguroItem"_s, EmReais(t.seguro));
    l.poe(u"DespAcessoriasItem"_s, EmReais(t.despesas));
    // An undeclared value is stored as null, which keeps it apart from a declared value of zero.
    l.poe(u"ValorTrib"_s, t.valorDeclarado ? std::optional(EmReais(t.valor)) : std::nullopt);
    l.poe(u"ICMS_IPI"_s, t.variosImpostos ? u"ICMSIPI"_s : t.tributo);
    l.poe(u"BaseCalculoIcmsST"_s, EmReais(t.baseIcmsST));
    l.poe(u"ValorIcmsST"_s, EmReais(t.icmsST));
    l.poe(u"ValorPisST"_s, EmReais(t.pisST));
    l.poe(u"ValorCofinsST"_s, EmReais(t.cofinsST));
    l.poe(u"ImpRendaRetFonte"_s, EmReais(t.irRetido));
    l.poe(u"PrevRetFonte"_s, EmReais(t.prevRetida));
    l.poe(u"BaseCalculoIRRF"_s, EmReais(t.baseIRRF));
    l.poe(u"BaseCalculoPrevRetFonte"_s, EmReais(t.basePrevRetida));
    // Every tax row repeats the header's kind of document and direction.
    l.poe(u"EspecieDoc"_s, c.especie);
    l.poe(u"VlFinalItem"_s, EmReais(t.valorFinalItem));
    l.poe(u"ValorPisTrib"_s, EmReais(t.pis));
    l.poe(u"ValorCofinsTrib"_s, EmReais(t.cofins));
    l.poe(u"IndicadorESTrib"_s, c.indicadorES);
    l.poe(u"vICMSST"_s, EmReais(t.vICMSST));
    l.poe(u"vPISST"_s, EmReais(t.vPISST));
    l.poe(u"vCOFINSST"_s, EmReais(t.vCOFINSST));
    l.poe(u"LinhaDoItem"_s, nota.linhaDoItem(t));
    l.poeOutros(t.outros);
}

template <typename L> void Transporte(L& l, const NotaFiscal& nota)
{
    const TransporteNota& t = nota.transporte;
    static thread_local ColunasProprias proprias;
    l.comeca(proprias, 10 + t.outros.nomes().size());
    l.poe(u"Placa"_s, t.placa);
    l.poe(u"QuantidadeVolumes"_s, t.volumes);
    l.poe(u"PesoBruto"_s, t.pesoBruto);
    l.poe(u"PesoLiquido"_s, t.pesoLiquido);
    l.poe(u"SiglaUfPlaca"_s, t.ufPlaca);
    l.poe(u"CodLancamento"_s, nota.cabecalho.codLancamento);
    // Only the first character is stored, and a note with no kind of freight gets "9".
    l.poe(u"TipoFrete"_s, t.tipoFrete.isEmpty() ? u"9"_s : t.tipoFrete.left(1));
    l.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
    l.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
    l.poeOutros(t.outros);
}

} // namespace

LinhaTabela LinhaCabecalho(const NotaFiscal& nota)
{
    // Its own record of names: sharing the one in CabecalhoNovo would put these values three
    // columns out of place.
    static thread_local ColunasProprias proprias;
    LinhaTabela l;
    l.comeca(proprias, 48 + nota.cabecalho.outros.nomes().size());
    PoeCabecalho(l, nota);
    return l;
}

LinhaTabela LinhaCabecalhoNova(const NotaFiscal& nota)
{
    LinhaTabela l;
    CabecalhoNovo(l, nota);
    return l;
}

LinhaTabela LinhaItem(const NotaFiscal& nota, int indice)
{
    LinhaTabela l;
    Item(l, nota, indice);
    return l;
}

LinhaTabela LinhaTributo(const NotaFiscal& nota, int indice)
{
    LinhaTabela l;
    Tributo(l, nota, indice);
    return l;
}

LinhaTabela LinhaTransporte(const NotaFiscal& nota)
{
    LinhaTabela l;
    Transporte(l, nota);
    return l;
}

// The caller may pass the same writer for row after row, as the template restarts it; the row
// before must have been taken from it by then.
void PoeCabecalhoNovo(LinhaNoMotor& l, const NotaFiscal& nota)
{
    CabecalhoNovo(l, nota);
}

void PoeItem(LinhaNoMotor& l, const NotaFiscal& nota, int indice)
{
    Item(l, nota, indice);
}

void PoeTributo(LinhaNoMotor& l, const NotaFiscal& nota, int indice)
{
    Tributo(l, nota, indice);
}

void PoeTransporte(LinhaNoMotor& l, const NotaFiscal& nota)
{
    Transporte(l, nota);
}
