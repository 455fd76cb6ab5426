#include "LinhasFiscais.h"
#include "FormacaoAoLado.h"
#include "LinhasCompletadas.h"
#include "PessoasDaEmpresa.h"
#include "ValoresDosLancamentos.h"
#include "invoices/modelo/LinhasGuardadas.h"
#include "invoices/modelo/PartesDaNota.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/banco/LeituraPorCodigos.h"
#include "core/numeros/Dinheiro.h"
#include "core/programa/Programa.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <deque>

using namespace Qt::StringLiterals;

RegimeNotas RegimeDoPrograma()
{
    switch (ProgramaAtual()) {
    case Programa::Tervano:
        return RegimeNotas::SS;
    case Programa::Brevant:
    case Programa::Orlumo:
        return RegimeNotas::LP;
    default:
        return RegimeNotas::Nenhum;
    }
}

bool SemCreditoDeIpi(QSqlDatabase db, int empresa, RegimeNotas regime)
{
    return regime == RegimeNotas::LP &&
           !ValorSQL(db, u"SELECT ipi FROM empresas WHERE codigo_empresa = ?"_s, {empresa})
                .toBool();
}

qint64 CentavosDeReais(double reais)
{
    // The decimal of the stored value, so a stored 1,005 (1,00499999...) rounds as the 1,005 it is.
    // Most of an item's discounts, freights, expenses and insurances are zero: no search for them.
    return reais == 0 ? 0 : CentavosDoDecimal(reais);
}

namespace {

// The period's notes: the condition on CLFNotasFiscais n and its values.
QString CondicaoNotas(const FiltroLivroFiscal& f)
{
    QString notas = u"n.CodEmpresa = ? AND n.CdPessoa = ? AND n.DtEmissao >= ? AND "
                    u"n.DtEmissao <= ?"_s;
    if (!f.direcao.isEmpty())
        notas += u" AND n.IndicadorES = ?"_s;
    if (f.regime == RegimeNotas::SS)
        notas += u" AND n.SS = TRUE"_s;
    else if (f.regime == RegimeNotas::LP)
        notas += u" AND n.LP = TRUE"_s;
    return notas;
}

QVariantList ValoresNotas(const FiltroLivroFiscal& f)
{
    QVariantList valores{f.empresa, f.estabelecimento, f.inicio, f.fim};
    if (!f.direcao.isEmpty())
        valores << f.direcao;
    return valores;
}

// The notes of the period, one row each, from the notes' table alone: with the codes of their
// entry and persons, the value the save split over their rows and the rows it kept with it (not
// for the book of every item, which reads the items themselves); a column the book does not show
// is read as NULL, so the columns keep their places. Its only conditions are the company's and the
// period's, so every plan the server may choose goes through the company's notes alone; the
// entries and persons are read after it by their own keys (a join would let a planner that
// takes the company for empty walk all of the company's entries or persons for each note).
QString ConsultaNotas(const FiltroLivroFiscal& f)
{
    return u"SELECT n.CdDoc, n.DtEntrada, n.DtEmissao, n.IndicadorES, n.EspecieDoc, "_s +
           (f.documento ? u"n.Serie, n.SubSerie, "_s : u"NULL, NULL, "_s) + u"n.NrDoc, "_s +
           (f.documento ? u"n.Emitente, n.EmitenteUf, n.Obs, "_s : u"NULL, NULL, NULL, "_s) +
           u"n.ValorTotCont, n.CodNotaSS_LP, "_s +
           (f.pessoas ? u"n.Emitente, n.Destinatario, "_s : u"NULL, NULL, "_s) +
           (f.documento ? u"n.VlContabil, "_s : u"NULL, "_s) +
           u"n.SituacaoNotaICMS_IPI, n.CfopSS_LP, n.VlContabilRepartido, "_s +
           (f.cadaItemDe.isEmpty() ? u"n.LinhasLivro"_s : u"NULL"_s) +
           u", n.ValorIcmsST FROM CLFNotasFiscais n WHERE "_s + CondicaoNotas(f);
}

// How the notes' columns are copied: a column the book does not read (NULL in the read) is not
// looked at.
std::vector<TipoColuna> TiposNotas(const FiltroLivroFiscal& f)
{
    using enum TipoColuna;
    const TipoColuna documento = f.documento ? Texto : Nula, pessoa = f.pessoas ? Texto : Nula;
    return {Inteiro,       Data,      Data,          Texto,
            Texto,         documento, documento,     Texto,
            documento,     documento, documento,     Real,
            InteiroOuNulo, pessoa,    pessoa,        f.documento ? Real : Nula,
            Texto,         Texto,     InteiroOuNulo, f.cadaItemDe.isEmpty() ? Texto : Nula,
            RealOuNulo};
}

// The kinds of document with their descriptions ("55 - Nota Fiscal Eletrônica"), by the codes a
// note's EspecieDoc finds them with: its code, and the code without its leading zero ("1" finds
// "01"). A code that finds two rows finds both, in that order. Read once: a few dozen rows.
using EspeciesDocumento = QHash<QByteArray, QList<QString>>;
EspeciesDocumento LeEspeciesDocumento(QSqlDatabase db)
{
    EspeciesDocumento especies;
    std::vector<std::pair<QByteArray, QString>> semZero;
    PercorreLeitura(db,
                    u"SELECT CdEscolha, DsEscolha FROM CGeDominio WHERE CdDominio = 'DOCFISCAL'"_s,
                    {}, [&](const LinhaLida& q) {
                        const QByteArray codigo = q.bytes(0).toByteArray();
                        const QString texto = q.texto(0) + u" - "_s + q.texto(1);
                        especies[codigo].append(texto);
                        if (codigo.startsWith('0'))
                            semZero.emplace_back(codigo.mid(1), texto);
                    });
    for (auto& [codigo, texto] : semZero)
        especies[codigo].append(texto);
    return especies;
}

// The items of the period's notes: what pairs a tax row with its item, the goods total and what
// each item states of its value (its discount, freight, expenses and insurance).
QString ConsultaItens(const CodigosLidos& d, qsizetype k)
{
    return u"SELECT i.CdDoc, i.CdProduto, i.Linha, i.QtProduto, i.VlPrVeProduto, "
           u"i.DescTotItem, i.VlFreteItem, i.DespAcessoriasItem, i.VlSeguroItem FROM "_s +
           u"CLFNFItens i WHERE "_s + d.condicao(k, u"i.CdDoc"_s);
}

// Every tax row of the period's notes, of any tax, their own columns only: each gives the split
// its product's base and the IPI and ICMS-ST its item states (for the book of every item, the CFOP
// and row of an item without a row of the book's tax), and those of the book's taxes are its rows.
// The item's extras last, when the book shows them.
QString ConsultaTributos(const FiltroLivroFiscal& f, const CodigosLidos& d, qsizetype k)
{
    return u"SELECT t.CdDoc, t.CdProduto, t.CdTributo, t.CdCFOP, t.CdIndicadorBase, "
           u"t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.ValorTrib, COALESCE(t.Linha, 0), "
           u"t.vICMSST, t.VlFinalItem, t.LinhaDoItem"_s +
           (f.extras ? u", t.DespAcessoriasItem, t.VlFreteItem, t.VlSeguroItem, "
                       u"t.VlDescontoItem"_s
                     : QString()) +
           u" FROM CLFNFItensTrib t WHERE "_s + d.condicao(k, u"t.CdDoc"_s);
}

// Whether a note read kept its rows with the value it split over them, and has values: it takes
// those rows while the value split is still the note's (its entry's value, or its own total
// without an entry), which its entry's read tells. The book of every item reads the items
// themselves.
bool GuardouPartes(const FiltroLivroFiscal& f, const LinhaCopiada& q)
{
    return f.cadaItemDe.isEmpty() && !q.nula(18) && !q.nula(19) &&
           !DocumentoSemValores(QString::fromUtf8(q.bytes(16)));
}

// Whether a row of the tax `tributo` is one of the book's rows: as `CdTributo IN (...)` and
// `NOT IN (...)` take it, a row without a tax only in a book of every tax.
bool TributoDoLivro(const FiltroLivroFiscal& f, const QString& tributo)
{
    if (tributo.isNull())
        return f.tributos.isEmpty() && f.excluiTributos.isEmpty();
    return (f.tributos.isEmpty() || f.tributos.contains(tributo)) &&
           !f.excluiTributos.contains(tributo);
}

// A row of the book's taxes as read, kept until every row of the period has given its note's
// split what it needs.
struct TributoLido {
    qsizetype doc = -1; // its note's first row in the notes read
    QString produto, tributo, cfop, indicadorBase;
    double base = 0, reducao = 0, aliquota = 0;
    qint64 centavosBase = 0;
    qint64 imposto = 0; // ImpostoDoTributo
    int linha = 0;
    // The part the save kept and its item's line, for a note that takes them.
    std::optional<qint64> parte;
    int linhaItem = 0;
    qsizetype naNota = -1;          // its place among its note's rows in PartesDaNota
    std::array<qint64, 4> extras{}; // expenses, freight, insurance, discount
};

// A note of the period as its rows take it: its own fields already in a row, what forms the
// rows' accounting value, and why its kind of document has no description (or empty).
struct NotaLida {
    LinhaFiscal campos;
    double totalContabil = 0, valorLancamento = 0;
    std::optional<qint64> lancamento; // its entry's code (CodNotaSS_LP), when it names one
    qint64 repartido = 0;             // the value the save split over its kept rows
    QString emitente, destinatario;   // the persons' codes, for a book that shows them
    bool temLancamento = false, cancelada = false;
    bool listada = false;     // a tax row of the note reached the books
    bool guardada = false;    // its rows take the parts the save kept (GuardouPartes)
    bool comTributos = false; // a tax row of any tax was read for the note
    QString semDescricao;
    qsizetype outra = -1; // another row of the same note (a join that matched twice), or -1
    // Its items and the split of its value over them, kept on the note's first row.
    PartesDaNota itens;
};

// One walk over the rows of a book's period, in named steps: the notes read (leNotas), their
// entries and persons (leLancamentosEPessoas), the rows the notes kept still theirs or formed
// again from their items (confereGuardadas, leDosItens), each book row formed and handed on
// (formaLinhas, formaItensSemTributo, formaCanceladas), and the notes the books could not form
// whole named in the books' order (incompletasNaOrdem).
class PercursoFiscal {
public:
    PercursoFiscal(QSqlDatabase db, const FiltroLivroFiscal& f,
                   const std::function<void(const LinhaFiscal&)>& linha);
    QList<NotaIncompleta> percorre();

private:
    // Read.
    bool leNotas();
    void formaNota(const LinhaCopiada& q);
    void leGuardadas(QByteArrayView texto, qsizetype doc);
    void leLancamentosEPessoas();
    // Complete.
    void confereGuardadas();
    void leDosItens(std::vector<qint64> codigos);
    void formaItem(const LinhaCopiada& q);
    void formaTributo(const LinhaCopiada& q);
    void colunasDoTributo(const LinhaCopiada& q, TributoLido& r);
    void reparte(qsizetype doc);
    void marcaLancamentos();
    // Form.
    void formaValor(NotaLida& n, PartesDaNota& itens, const ItemPar* par);
    void formaLinhas();
    bool pagaIpi() const;
    void formaItensSemTributo();
    void formaCanceladas();
    // Check.
    void anota(const LinhaFiscal& l, const QString& motivo);
    QList<NotaIncompleta> incompletasNaOrdem();

    qsizetype primeira(qint64 cdDoc);
    QString repetido(const LinhaCopiada& q, int c) { return textos_(q.bytes(c), c); }
    qint64 valorDaNota(const NotaLida& n) const;
    qsizetype primeiraLinha(const NotaLida& n) const { return nota_.value(n.campos.cdDoc); }

    QSqlDatabase db_;
    const FiltroLivroFiscal& f_;
    const std::function<void(const LinhaFiscal&)>& linha_;
    QList<NotaIncompleta> incompletas_;
    QHash<qint64, int> incompleta_; // note -> its place in incompletas_
    TextosRepetidos textos_;
    // The notes, each read once; the tax rows take their fields from here. A deque: a year's
    // wide rows stay where they are as more are read, instead of moving at each growth.
    std::deque<NotaLida> notas_;
    QHash<qint64, qsizetype> nota_; // CdDoc -> its first row in notas_
    // A note's items and tax rows mostly come one after another: the last note found answers
    // without a search.
    qint64 ultimoDoc_ = 0;
    qsizetype ultimaNota_ = -1;
    const EspeciesDocumento especies_;
    // The kinds of document repeat from note to note: the last one looked up answers again.
    QByteArray ultimaEspecie_;
    bool procurada_ = false;
    const QList<QString>* descricoes_ = nullptr;
    std::vector<TributoLido> doLivro_;
    // What the next reads need of the notes: the codes of those whose rows are formed from their
    // items, their entries and the persons they name.
    std::vector<qint64> docs_;
    std::vector<qint64> lancamentos_;
    QSet<QString> pessoas_;
    // The notes whose kept rows' text does not read, sent to their items after the others.
    std::vector<qint64> ilegiveis_;
    QHash<qint64, double> valorDoLancamento_;
    // The tax rows' columns, the item's four extras as reals last.
    std::vector<TipoColuna> tiposTributo_;
    // The note whose tax rows are coming, and whether one of them is a row of the book.
    qsizetype anterior_ = -1;
    bool anteriorNoLivro_ = false;
    // The rows are formed on a second thread while the engine steps the next ones; declared
    // last, it stops before the rows it forms into go.
    FormacaoAoLado aoLado_;
};

PercursoFiscal::PercursoFiscal(QSqlDatabase db, const FiltroLivroFiscal& f,
                               const std::function<void(const LinhaFiscal&)>& linha)
    : db_(db), f_(f), linha_(linha), especies_(LeEspeciesDocumento(db))
{
    using enum TipoColuna;
    tiposTributo_ = {Inteiro, Texto,      Texto,   Texto, Texto,      Real,         Real,
                     Real,    RealOuNulo, Inteiro, Real,  RealOuNulo, InteiroOuNulo};
    if (f.extras)
        tiposTributo_.resize(tiposTributo_.size() + 4, Real);
}

QList<NotaIncompleta> PercursoFiscal::percorre()
{
    if (!leNotas())
        return incompletas_;
    leLancamentosEPessoas();
    aoLado_.espera();
    confereGuardadas();
    leDosItens(std::move(docs_));
    aoLado_.espera();
    // A note whose kept rows could not be read is formed from its items.
    if (!ilegiveis_.empty()) {
        leDosItens(std::move(ilegiveis_));
        aoLado_.espera();
    }
    marcaLancamentos();
    formaLinhas();
    formaItensSemTributo();
    formaCanceladas();
    return incompletasNaOrdem();
}

void PercursoFiscal::anota(const LinhaFiscal& l, const QString& motivo)
{
    auto it = incompleta_.find(l.cdDoc);
    if (it == incompleta_.end()) {
        incompleta_.insert(l.cdDoc, int(incompletas_.size()));
        incompletas_.append({l.cdDoc, l.nrDoc, l.dtEmissao, motivo});
        return;
    }
    QString& motivos = incompletas_[*it].motivo;
    if (!motivos.split(u"; "_s).contains(motivo))
        motivos += u"; "_s + motivo;
}

qsizetype PercursoFiscal::primeira(qint64 cdDoc)
{
    if (ultimaNota_ < 0 || cdDoc != ultimoDoc_) {
        ultimoDoc_ = cdDoc;
        ultimaNota_ = nota_.value(cdDoc, -1);
    }
    return ultimaNota_;
}

// The value a note splits over its rows: its entry's value, or its own total without an entry.
qint64 PercursoFiscal::valorDaNota(const NotaLida& n) const
{
    const auto it =
        n.lancamento ? valorDoLancamento_.constFind(*n.lancamento) : valorDoLancamento_.cend();
    return CentavosDeReais(it != valorDoLancamento_.cend() ? *it : n.totalContabil);
}

// The notes of the period, each formed on the forming thread as it comes; what the next reads
// need of them gathered on this one. False when the period has no note.
bool PercursoFiscal::leNotas()
{
    qsizetype lidas = 0;
    aoLado_.le(
        db_, ConsultaNotas(f_), ValoresNotas(f_), TiposNotas(f_),
        [this](const LinhaCopiada& q) { formaNota(q); },
        [&](const LinhaCopiada& q) {
            ++lidas;
            if (!GuardouPartes(f_, q))
                docs_.push_back(q.inteiro(0));
            if (!q.nula(12))
                lancamentos_.push_back(q.inteiro(12));
            if (f_.pessoas)
                for (const int c : {13, 14})
                    if (!q.nula(c))
                        pessoas_.insert(q.texto(c));
        });
    return lidas > 0;
}

void PercursoFiscal::formaNota(const LinhaCopiada& q)
{
    NotaLida& n = notas_.emplace_back();
    LinhaFiscal& l = n.campos;
    l.cdDoc = q.inteiro(0);
    l.dtEntrada = q.data(1);
    l.dtEmissao = q.data(2);
    l.indicadorES = repetido(q, 3);
    l.especieDoc = repetido(q, 4);
    l.serie = repetido(q, 5);
    l.subSerie = repetido(q, 6);
    l.nrDoc = q.texto(7);
    l.emitente = repetido(q, 8);
    l.emitenteUf = repetido(q, 9);
    l.obs = q.texto(10);
    n.totalContabil = q.real(11);
    if (!q.nula(12))
        n.lancamento = q.inteiro(12);
    n.emitente = repetido(q, 13);
    n.destinatario = repetido(q, 14);
    l.contabilNota = CentavosDeReais(q.real(15));
    // Cancelled, denied or voided: listed in the books with no amounts.
    n.cancelada = DocumentoSemValores(repetido(q, 16));
    // The note's own CFOP, which its tax rows replace with theirs.
    l.cfop = repetido(q, 17);
    if (n.cancelada)
        l.contabilNota = 0;
    // The note's ICMS-ST, which its rows' own are shared again to where they do not add to it.
    if (!q.nula(20))
        n.itens.substituicaoDoCabecalho(CentavosDeReais(q.real(20)));
    n.guardada = GuardouPartes(f_, q);
    n.repartido = q.inteiro(18);
    n.comTributos = n.guardada;
    const QByteArrayView codigo = q.bytes(4);
    if (!procurada_ || codigo != ultimaEspecie_ || codigo.isNull() != ultimaEspecie_.isNull()) {
        procurada_ = true;
        ultimaEspecie_ = codigo.toByteArray();
        const auto it = codigo.isNull() ? especies_.cend() : especies_.constFind(ultimaEspecie_);
        descricoes_ = it == especies_.cend() ? nullptr : &*it;
    }
    const QString especie = l.especieDoc.trimmed();
    if (especie.isEmpty() || especie == u"0"_s)
        l.especie.clear();
    else if (!descricoes_) {
        l.especie = especie;
        n.semDescricao = u"espécie de documento %1 sem descrição"_s.arg(especie);
    } else
        l.especie = descricoes_->front();
    // A code that finds two kinds of document gives the note once with each.
    const bool nova = !nota_.contains(l.cdDoc);
    const qsizetype vezes = descricoes_ ? descricoes_->size() : 1;
    for (qsizetype k = 0; k < vezes; ++k) {
        if (k > 0) {
            NotaLida& outra = notas_.emplace_back(notas_.back());
            if (!outra.campos.especie.isEmpty())
                outra.campos.especie = (*descricoes_)[k];
        }
        const qsizetype indice = qsizetype(notas_.size()) - 1;
        auto it = nota_.find(l.cdDoc);
        if (it == nota_.end())
            nota_.insert(l.cdDoc, indice);
        else {
            notas_[indice].outra = notas_[*it].outra;
            notas_[*it].outra = indice;
        }
    }
    if (nova && n.guardada)
        leGuardadas(q.bytes(19), nota_.value(l.cdDoc));
}

// The book's rows a note kept with it, each with its columns as its tax row holds them (the
// amounts in reais as the engine gives them back). A text that does not read sends its note
// to its items, read after the others.
void PercursoFiscal::leGuardadas(QByteArrayView texto, qsizetype doc)
{
    const size_t antes = doLivro_.size();
    LeitorLinhasGuardadas leitor(texto);
    LinhaGuardadaLida g;
    while (leitor.proxima(g)) {
        const QString tributo = textos_(g.tributo, 31);
        if (!TributoDoLivro(f_, tributo))
            continue;
        TributoLido& r = doLivro_.emplace_back();
        r.doc = doc;
        r.produto = textos_(g.produto, 30);
        r.tributo = tributo;
        r.cfop = textos_(g.cfop, 32);
        r.indicadorBase = textos_(g.indicadorBase, 33);
        // Whole cents read back as their reais give the same cents again.
        r.base = double(g.base) / 100.0;
        r.centavosBase = g.base;
        r.reducao = double(g.reducao) / 100.0;
        r.aliquota = g.aliquota;
        r.linha = int(g.linha);
        if (f_.extras)
            r.extras = {g.despesas, g.frete, g.seguro, g.desconto};
        r.imposto = ImpostoDoTributo(!g.imposto, g.imposto ? double(*g.imposto) / 100.0 : 0.0,
                                     r.aliquota, r.base - r.reducao);
        r.parte = g.parte;
        r.linhaItem = int(g.linhaItem);
    }
    if (leitor.valido() && !texto.isEmpty())
        return;
    doLivro_.erase(doLivro_.begin() + qsizetype(antes), doLivro_.end());
    notas_[size_t(doc)].guardada = notas_[size_t(doc)].comTributos = false;
    ilegiveis_.push_back(notas_[size_t(doc)].campos.cdDoc);
}

// The notes' entries by their codes through the entries' key alone, and the persons the notes
// name (name, CNPJ and IE, and the state), given to the notes once they are all formed.
void PercursoFiscal::leLancamentosEPessoas()
{
    valorDoLancamento_ = ValoresDosLancamentos(db_, std::move(lancamentos_), f_.empresa);
    if (!f_.pessoas)
        return;
    const QHash<QString, DadosPessoa> dasPessoas = PessoasDaEmpresa(db_, pessoas_, f_.empresa);
    aoLado_.espera();
    for (NotaLida& n : notas_) {
        const auto e = dasPessoas.constFind(n.emitente);
        if (e != dasPessoas.cend()) {
            n.campos.emitenteNome = (*e)[0];
            n.campos.emitenteCnpj = (*e)[1];
            n.campos.emitenteIE = (*e)[2];
        }
        const auto d = dasPessoas.constFind(n.destinatario);
        if (d != dasPessoas.cend())
            n.campos.destinatarioUf = (*d)[3];
    }
}

// A note's kept rows stand while the value split over them is still the note's: its entry's
// value, or its own total without an entry; otherwise the note is formed from its items.
void PercursoFiscal::confereGuardadas()
{
    bool desfeitas = false;
    for (qsizetype i = 0; i < qsizetype(notas_.size()); ++i) {
        NotaLida& n = notas_[size_t(i)];
        if (!n.guardada || primeiraLinha(n) != i || n.repartido == valorDaNota(n))
            continue;
        n.guardada = n.comTributos = false;
        docs_.push_back(n.campos.cdDoc);
        desfeitas = true;
    }
    // Every row read so far came from a kept text.
    if (desfeitas)
        std::erase_if(doLivro_,
                      [&](const TributoLido& r) { return !notas_[size_t(r.doc)].guardada; });
}

// The notes read with their items and tax rows: the items give each note's goods total and the
// items its rows pair with; the tax rows, of every tax, the split's bases and IPI as they come,
// the book's rows kept to be formed once every note's split is whole.
void PercursoFiscal::leDosItens(std::vector<qint64> codigos)
{
    using enum TipoColuna;
    anterior_ = -1;
    anteriorNoLivro_ = false;
    const CodigosLidos lidos(std::move(codigos));
    for (qsizetype k = 0; k < lidos.leituras(); ++k)
        aoLado_.le(db_, ConsultaItens(lidos, k), lidos.valores(k),
                   {Inteiro, Texto, InteiroOuNulo, RealOuNulo, RealOuNulo, Real, Real, Real, Real},
                   [this](const LinhaCopiada& q) { formaItem(q); });
    for (qsizetype k = 0; k < lidos.leituras(); ++k)
        aoLado_.le(db_, ConsultaTributos(f_, lidos, k), lidos.valores(k), tiposTributo_,
                   [this](const LinhaCopiada& q) { formaTributo(q); });
}

void PercursoFiscal::formaItem(const LinhaCopiada& q)
{
    const qsizetype i = primeira(q.inteiro(0));
    if (i < 0 || notas_[i].guardada)
        return;
    const auto medida = [&q](int c) {
        return q.nula(c) ? std::nullopt : std::optional<double>(q.real(c));
    };
    notas_[i].itens.item(q.nula(1) ? QString() : repetido(q, 1),
                         q.nula(2) ? std::nullopt : std::optional<qint64>(q.inteiro(2)), medida(3),
                         medida(4),
                         {CentavosDeReais(q.real(5)), CentavosDeReais(q.real(6)),
                          CentavosDeReais(q.real(7)), CentavosDeReais(q.real(8))});
}

// A note's tax rows mostly come together: once the next note's begin, a note with rows in the
// book has its value split here, on the forming thread. A row of it that comes later undoes the
// split, which its rows then form again.
void PercursoFiscal::formaTributo(const LinhaCopiada& q)
{
    const qsizetype doc = primeira(q.inteiro(0));
    if (doc < 0 || notas_[doc].guardada)
        return;
    notas_[doc].comTributos = true;
    if (doc != anterior_) {
        if (anteriorNoLivro_)
            reparte(anterior_);
        anterior_ = doc;
        anteriorNoLivro_ = false;
    }
    const QString produto = repetido(q, 1), tributo = repetido(q, 2);
    const bool linhaDoLivro = TributoDoLivro(f_, tributo), ipi = tributo == u"IPI"_s;
    const double base = q.real(5), reducao = q.real(6), aliquota = q.real(7);
    const qint64 centavosBase = CentavosDeReais(base);
    const qint64 imposto =
        linhaDoLivro || ipi ? ImpostoDoTributo(q.nula(8), q.real(8), aliquota, base - reducao) : 0;
    const qsizetype naNota = notas_[doc].itens.tributo(
        q.nula(1) ? QString() : produto, tributo, q.inteiro(9), centavosBase, ipi ? imposto : 0,
        f_.cadaItemDe.isEmpty() ? QString() : repetido(q, 3), CentavosDeReais(q.real(10)),
        q.nula(11) ? std::nullopt : std::optional<qint64>(CentavosDeReais(q.real(11))),
        q.nula(12) ? std::nullopt : std::optional<qint64>(q.inteiro(12)));
    if (!linhaDoLivro)
        return;
    anteriorNoLivro_ = true;
    TributoLido& r = doLivro_.emplace_back();
    r.doc = doc;
    r.produto = produto;
    r.tributo = tributo;
    colunasDoTributo(q, r);
    r.imposto = imposto;
    r.naNota = naNota;
}

// The columns of a tax row read.
void PercursoFiscal::colunasDoTributo(const LinhaCopiada& q, TributoLido& r)
{
    r.cfop = repetido(q, 3);
    r.indicadorBase = repetido(q, 4);
    r.base = q.real(5);
    r.centavosBase = CentavosDeReais(r.base);
    r.reducao = q.real(6);
    r.aliquota = q.real(7);
    r.linha = int(q.inteiro(9));
    if (f_.extras)
        r.extras = {CentavosDeReais(q.real(13)), CentavosDeReais(q.real(14)),
                    CentavosDeReais(q.real(15)), CentavosDeReais(q.real(16))};
}

void PercursoFiscal::reparte(qsizetype doc)
{
    NotaLida& n = notas_[size_t(doc)];
    if (n.cancelada || n.itens.totalItens() == 0 || n.itens.repartida())
        return;
    n.itens.partes(valorDaNota(n));
}

void PercursoFiscal::marcaLancamentos()
{
    for (NotaLida& n : notas_) {
        if (!n.lancamento)
            continue;
        const auto it = valorDoLancamento_.constFind(*n.lancamento);
        n.temLancamento = it != valorDoLancamento_.cend();
        if (n.temLancamento)
            n.valorLancamento = *it;
    }
}

// The row's accounting value: its paired item's part of the note's value (`itens` those of the
// note's first row, which holds the items); a cancelled note's row without amounts.
void PercursoFiscal::formaValor(NotaLida& n, PartesDaNota& itens, const ItemPar* par)
{
    LinhaFiscal& l = n.campos;
    l.valorContabil = 0;
    if (n.cancelada) {
        l.baseCalculo = l.reducao = l.valorTributo = 0;
        l.baseLiquida = l.baseReais = 0;
        l.despesas = l.frete = l.seguro = l.desconto = 0;
    } else if (!par) {
        anota(l, u"sem o item do produto %1"_s.arg(l.produto));
    } else if (itens.totalItens() == 0) {
        anota(l, u"total das mercadorias igual a zero"_s);
    } else {
        if (!n.temLancamento)
            anota(l, u"sem lançamento contábil (valor pela parte do total da nota)"_s);
        if (!itens.repartida())
            itens.partes(CentavosDeReais(n.temLancamento ? n.valorLancamento : n.totalContabil));
        l.valorContabil = itens.partes()[size_t(par->indice)];
    }
}

// Each row is formed in place in its note's fields, without a copy of them: the row's own
// fields are all set on every row. A company that is not an IPI payer credits no IPI: its
// purchases' IPI rows stand among the other entries, the IPI staying in the line's value.
void PercursoFiscal::formaLinhas()
{
    const bool semCreditoIpi = SemCreditoDeIpi(db_, f_.empresa, f_.regime);
    qsizetype atual = -1;
    for (const TributoLido& r : doLivro_) {
        const qsizetype doc = r.doc;
        for (qsizetype i = doc; i >= 0; i = notas_[i].outra) {
            NotaLida& n = notas_[i];
            LinhaFiscal& l = n.campos;
            n.listada = true;
            if (i != atual) {
                atual = i;
                if (!n.semDescricao.isEmpty())
                    anota(l, n.semDescricao);
            }
            l.produto = r.produto;
            l.tributo = r.tributo;
            l.cfop = r.cfop;
            l.indicadorBase = r.indicadorBase;
            l.baseCalculo = r.centavosBase;
            l.reducao = CentavosDeReais(r.reducao);
            l.baseLiquida = r.base - r.reducao;
            l.baseReais = r.base;
            l.aliquota = r.aliquota;
            l.valorTributo = r.imposto;
            l.linhaTributo = r.linha;
            l.despesas = r.extras[0];
            l.frete = r.extras[1];
            l.seguro = r.extras[2];
            l.desconto = r.extras[3];
            if (semCreditoIpi && l.tributo == u"IPI"_s && l.indicadorES == u"E"_s) {
                l.indicadorBase = u"3"_s;
                l.baseCalculo = l.reducao = l.valorTributo = 0;
                l.baseLiquida = l.baseReais = l.aliquota = 0;
            }
            if (r.parte) {
                // Formed as formaValor forms it: the note has values, items and its entry or not.
                l.linhaItem = r.linhaItem;
                l.valorContabil = *r.parte;
                if (!n.temLancamento)
                    anota(l, u"sem lançamento contábil (valor pela parte do total da nota)"_s);
            } else {
                const ItemPar* par = notas_[doc].itens.par(r.naNota);
                l.linhaItem = par ? int(par->linha) : 0;
                formaValor(n, notas_[doc].itens, par);
            }
            linha_(l);
        }
    }
}

// A company that pays no IPI (not registered as a payer, and no exit of the period states IPI)
// keeps no IPI book.
bool PercursoFiscal::pagaIpi() const
{
    for (const TributoLido& r : doLivro_)
        if (r.tributo == u"IPI"_s && notas_[r.doc].campos.indicadorES == u"S"_s)
            return true;
    return ValorSQL(db_, u"SELECT ipi FROM empresas WHERE codigo_empresa = ?"_s, {f_.empresa})
        .toBool();
}

// The book of every item: an item with an ICMS row and none of the book's tax, on the ICMS
// row's CFOP and place, without amounts, among the exempt or untaxed exits or the other
// entries; a company without an IPI book has its lines not repeated as IPI rows of nothing.
void PercursoFiscal::formaItensSemTributo()
{
    if (f_.cadaItemDe.isEmpty() || (f_.cadaItemDe == u"IPI"_s && !pagaIpi()))
        return;
    for (qsizetype i = 0; i < qsizetype(notas_.size()); ++i) {
        NotaLida& n = notas_[size_t(i)];
        if (primeiraLinha(n) != i)
            continue;
        for (const ItemSemTributo& t : n.itens.itensSem(f_.cadaItemDe)) {
            const ItemPar* par = &n.itens.itemNa(t.item);
            for (qsizetype k = i; k >= 0; k = notas_[k].outra) {
                NotaLida& m = notas_[k];
                m.listada = true;
                LinhaFiscal& l = m.campos;
                l.produto = n.itens.produtoNa(t.item);
                l.tributo = f_.cadaItemDe;
                l.cfop = t.cfopIcms;
                l.indicadorBase = l.indicadorES == u"S"_s ? u"2"_s : u"3"_s;
                l.semValores();
                l.linhaTributo = t.linhaIcms;
                l.linhaItem = int(par->linha);
                formaValor(m, n.itens, par);
                linha_(l);
            }
        }
    }
}

// A cancelled, denied or voided number saved without tax rows (the entry window saves the note
// alone) is still listed, on its own CFOP with no amounts.
void PercursoFiscal::formaCanceladas()
{
    if (!TributoDoLivro(f_, u"ICMS"_s))
        return;
    for (qsizetype i = 0; i < qsizetype(notas_.size()); ++i) {
        NotaLida& n = notas_[size_t(i)];
        if (!n.cancelada || n.listada || primeiraLinha(n) != i)
            continue;
        LinhaFiscal& l = n.campos;
        l.produto.clear();
        l.tributo = u"ICMS"_s;
        l.indicadorBase.clear();
        l.semValores();
        l.valorContabil = 0;
        l.linhaTributo = l.linhaItem = 0;
        linha_(l);
    }
}

// The rows came in the engine's order: the notes named are put in the books' order and each
// one's reasons in the order of their texts, so that every engine names them alike. A note
// without any tax row (an entry's note whose items were never given) has nothing the book can
// list: it is named after them, by its kind, CFOP and value, in the books' order.
QList<NotaIncompleta> PercursoFiscal::incompletasNaOrdem()
{
    for (NotaIncompleta& n : incompletas_) {
        QStringList motivos = n.motivo.split(u"; "_s);
        motivos.sort();
        n.motivo = motivos.join(u"; "_s);
    }
    const auto ordemDaNota = [&](const NotaIncompleta& n) {
        return std::pair(notas_[size_t(nota_.value(n.cdDoc))].campos.dtEntrada, n.cdDoc);
    };
    std::sort(incompletas_.begin(), incompletas_.end(),
              [&](const NotaIncompleta& a, const NotaIncompleta& b) {
                  return ordemDaNota(a) < ordemDaNota(b);
              });
    std::vector<std::pair<std::pair<QDate, qint64>, NotaIncompleta>> fora;
    for (qsizetype i = 0; i < qsizetype(notas_.size()); ++i) {
        const NotaLida& n = notas_[size_t(i)];
        const LinhaFiscal& l = n.campos;
        if (n.cancelada || n.comTributos || primeiraLinha(n) != i)
            continue;
        const QString especie = l.especieDoc.trimmed();
        const qint64 valor = CentavosDeReais(n.temLancamento ? n.valorLancamento : n.totalContabil);
        fora.push_back(
            {{l.dtEntrada, l.cdDoc},
             {l.cdDoc, l.nrDoc, l.dtEmissao,
              u"espécie %1, CFOP %2, valor contábil %3"_s.arg(
                  especie.isEmpty() ? u"-"_s : especie, l.cfop.trimmed(), TextoCentavos(valor)),
              true}});
    }
    std::sort(fora.begin(), fora.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [chave, n] : fora)
        incompletas_.append(std::move(n));
    return std::move(incompletas_);
}

} // namespace

QList<NotaIncompleta> PercorreLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& f,
                                            const std::function<void(const LinhaFiscal&)>& linha)
{
    // The notes an older release saved keep their rows first, once.
    CompletaLinhasGuardadas(db, f.empresa);
    // The notes, the items and the tax rows of one state of the database.
    const LeituraInstantanea instantaneo(db);
    return PercursoFiscal(db, f, linha).percorre();
}

LeituraFiscal LeLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& f)
{
    // The books' order, sorted here: the engine's sort of these wide rows costs more than the
    // read itself.
    QList<LinhaFiscal> lidas;
    std::vector<ChaveLinhaFiscal> chaves;
    LeituraFiscal r;
    r.incompletas = PercorreLinhasFiscais(db, f, [&](const LinhaFiscal& l) {
        lidas.append(l);
        chaves.push_back(ChaveDaLinha(l));
    });
    r.linhas = NaOrdemDosLivros(std::move(lidas), chaves);
    return r;
}

QString MensagemNotasIncompletas(const QList<NotaIncompleta>& notas)
{
    QStringList incompletas, fora;
    for (const NotaIncompleta& n : notas)
        (n.foraDoLivro ? fora : incompletas)
            << u"Nota %1 de %2: %3"_s.arg(n.nrDoc, n.dtEmissao.toString(u"dd/MM/yyyy"_s), n.motivo);
    QStringList linhas;
    if (!incompletas.isEmpty())
        linhas << u"As notas abaixo estão no livro com dados incompletos (valor contábil pela "
                  u"parte do total da nota, ou 0,00):"_s
               << incompletas;
    if (!fora.isEmpty())
        linhas << u"As notas abaixo não têm itens e ficaram fora do livro até serem completadas "
                  u"no lançamento de notas fiscais:"_s
               << fora;
    return linhas.join(u'\n');
}
