#include "GeraSintegra.h"
#include "core/interface/mod_Formatacao.h"

#include "DadosSintegra.h"
#include "LeiauteSintegra.h"

#include "core/banco/LeituraInstantanea.h"
#include "core/numeros/Decimal15.h"
#include "core/numeros/Dinheiro.h"
#include "declarations/arquivo/Codificacao.h"
#include "declarations/comum/PeriodoMensal.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QLocale>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QStringList ModelosEntrada50 = {u"01"_s, u"04"_s, u"06"_s, u"21"_s, u"22"_s, u"55"_s};
const QStringList ModelosSaida50 = {u"01"_s, u"04"_s, u"55"_s};
const QStringList Modelos51 = {u"01"_s, u"55"_s};
const QStringList Modelos54 = {u"01"_s, u"04"_s, u"55"_s};
const QString ModeloConsumidor = u"02"_s;

DocumentoArquivo Identifica(const DocumentoSintegra& d)
{
    return {d.especie, d.serie, d.nrDoc, d.dtEmissao};
}

// The situation letter of records 50, 51 and 70; an unknown code is a failure.
std::optional<QString> SituacaoSintegra(const QString& codigo)
{
    static const QHash<QString, QString> letras = {
        {u"00"_s, u"N"_s}, {u"06"_s, u"N"_s}, {u"08"_s, u"N"_s},
        {u"01"_s, u"E"_s}, {u"07"_s, u"E"_s}, {u"02"_s, u"S"_s},
        {u"03"_s, u"X"_s}, {u"04"_s, u"2"_s}, {u"05"_s, u"4"_s},
    };
    const auto l = letras.constFind(codigo.trimmed());
    if (l == letras.cend())
        return std::nullopt;
    return *l;
}

// A cancelled, denied or voided number: its lines declare no amounts.
bool SemValores(const DocumentoSintegra& d)
{
    return DocumentoSemValores(d.situacao);
}

// One product code wherever the file names a product (54, 61R, 74 and 75).
QString CodigoProdutoSintegra(QString codigo)
{
    return codigo.remove(u'.').remove(u',').trimmed();
}

// An item's value before its discount, as its note states it: its tax row's value after the
// discount (VlFinalItem: an NF-e's vProd less vDesc, a typed item's quantity x price less its
// discount) plus the item's discount, as SPED Fiscal reads it; quantity x price where the row
// states none (empty, or 0 for an item worth more).
double ValorDoItemSintegra(const TributoSintegra& t, const ItemSintegra& i)
{
    const qint64 formado = CentavosDoProduto(i.quantidade, i.preco);
    if (!std::isfinite(t.valorFinal) || !std::isfinite(i.desconto))
        return double(formado) / 100.0;
    const qint64 final = CentavosDoDecimal(t.valorFinal),
                 valor = final + CentavosDoDecimal(i.desconto);
    return double(final != 0 || valor == formado ? valor : formado) / 100.0;
}

// A number of a text column (NrDoc) read as a number, for the numeric order of records 61.
qint64 NumeroDoDocumento(const QString& nrDoc)
{
    return SoDigitos(nrDoc).toLongLong();
}

class GeradorSintegra {
public:
    GeradorSintegra(const DadosSintegra& dados, const PedidoSintegra& pedido,
                    EscritorArquivo& escritor)
        : d_(dados), p_(pedido), e_(escritor)
    {
        for (const TributoSintegra& t : d_.tributos)
            tributos_[t.cdDoc] << &t;
    }

    using Familia = void (GeradorSintegra::*)();
    static const Familia Todas[9];
    static const Familia So50[2];
    // Each family is one step of the run.
    template <std::size_t N> void gera(const Familia (&familias)[N], const PassoArquivo& passo)
    {
        for (Familia familia : familias) {
            (this->*familia)();
            if (passo)
                passo();
        }
    }

private:
    const DadosSintegra& d_;
    const PedidoSintegra& p_;
    EscritorArquivo& e_;
    QHash<qint64, QList<const TributoSintegra*>> tributos_;
    QSet<QString> produtosDoArquivo_;

    QList<const TributoSintegra*> tributos(qint64 cdDoc, const QString& tributo) const
    {
        QList<const TributoSintegra*> r;
        for (const TributoSintegra* t : tributos_.value(cdDoc))
            if (tributo.isEmpty() || t->tributo == tributo)
                r << t;
        return r;
    }

    QList<const DocumentoSintegra*> documentos(const QString& indicador,
                                               const QStringList& modelos) const
    {
        QList<const DocumentoSintegra*> r;
        for (const DocumentoSintegra& doc : d_.documentos)
            if ((indicador.isEmpty() || doc.indicadorES == indicador) &&
                modelos.contains(doc.especie))
                r << &doc;
        return r;
    }

    // The person a line names, or a failure when the company has no such person.
    const PessoaSintegra* pessoa(const QString& registro, const QString& codigo,
                                 const DocumentoSintegra& doc)
    {
        const auto p = d_.pessoas.constFind(codigo);
        if (p == d_.pessoas.cend()) {
            e_.falha(registro, u"Participante"_s, codigo, u"pessoa não cadastrada na empresa"_s,
                     Identifica(doc));
            return nullptr;
        }
        return &*p;
    }

    bool lancamento(const QString& registro, const DocumentoSintegra& doc)
    {
        if (!doc.temLancamento)
            e_.falha(registro, u"Lançamento"_s, {}, u"nota sem lançamento contábil"_s,
                     Identifica(doc));
        return doc.temLancamento;
    }

    std::optional<QString> situacao(const QString& registro, const DocumentoSintegra& doc)
    {
        const std::optional<QString> s = SituacaoSintegra(doc.situacao);
        if (!s)
            e_.falha(registro, u"Situação"_s, doc.situacao, u"situação desconhecida"_s,
                     Identifica(doc));
        return s;
    }

    const ItemSintegra* item(const QString& registro, const TributoSintegra& t,
                             const DocumentoSintegra& doc)
    {
        const ItemSintegra* i = t.item < 0 ? nullptr : &d_.itens[t.item];
        if (!i)
            e_.falha(registro, u"Item"_s, t.produto, u"tributo sem item na nota"_s,
                     Identifica(doc));
        return i;
    }

    void registros10e11()
    {
        if (!d_.empresa) {
            e_.falha(u"10"_s, u"Empresa"_s, QString::number(p_.empresa),
                     u"empresa não cadastrada"_s);
            return;
        }
        const EmpresaSintegra& em = *d_.empresa;
        const QString fax = SoDigitos(em.ddd).right(2).rightJustified(2, u'0') +
                            SoDigitos(em.telefone).right(8).rightJustified(8, u'0');
        e_.escreve(u"10"_s, {em.cnpj, InscricaoEmpresaSintegra(em.inscricao), em.nome, em.cidade,
                             em.uf, fax, p_.inicio, p_.fim});
        e_.escreve(u"11"_s, {em.logradouro, em.numero, em.complemento, em.bairro, em.cep,
                             em.contato, SoDigitos(em.telefoneContato).right(12)});
    }

    // One line per document, CFOP and rate; entries and exits in one ascending order of their
    // date, then entries first, by rate, document and CFOP.
    void registro50()
    {
        struct Grupo {
            double aliquota;
            QString cfop;
            const DocumentoSintegra* doc;
            bool entrada;
        };
        QList<Grupo> grupos;
        for (const auto& [indicador, modelos] :
             {std::pair{u"E"_s, ModelosEntrada50}, std::pair{u"S"_s, ModelosSaida50}})
            for (const DocumentoSintegra* doc : documentos(indicador, modelos)) {
                const bool entrada = indicador == u"E"_s;
                if (tributos_.value(doc->cdDoc).isEmpty()) {
                    // A cancelled number saved without items (the entry window saves the note
                    // alone) keeps its line at no rate, under its entry's CFOP; any other such
                    // note is named.
                    if (SemValores(*doc))
                        grupos << Grupo{0, SoDigitos(doc->cfop), doc, entrada};
                    else
                        e_.aviso(AvisoDocumentoSemItens(Identifica(*doc)));
                    continue;
                }
                QList<std::pair<QString, double>> chaves;
                for (const ParteSintegra& parte : d_.partes.value(doc->cdDoc))
                    if (const std::pair chave{SoDigitos(parte.cfop), parte.aliquota};
                        parte.tributo == u"ICMS"_s && !chaves.contains(chave))
                        chaves << chave;
                for (const auto& [cfop, aliquota] : std::as_const(chaves))
                    grupos << Grupo{aliquota, cfop, doc, entrada};
            }
        std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
            return std::tuple(a.doc->dtEntrada, !a.entrada, a.aliquota, a.doc->cdDoc, a.cfop) <
                   std::tuple(b.doc->dtEntrada, !b.entrada, b.aliquota, b.doc->cdDoc, b.cfop);
        });
        for (const Grupo& g : grupos)
            linha50(*g.doc, g.cfop, g.aliquota, g.entrada ? g.doc->emitente : g.doc->destinatario,
                    g.entrada ? u"T"_s : u"P"_s);
    }

    // The line of a document's rows of one CFOP and rate, its amounts the rows' as the fiscal
    // books read them: the value each row's part of the document's value (so the document's
    // lines add to it and agree with its records 54), and base, tax, exempt and other the rows'
    // fiscal columns as P9 shows them.
    void linha50(const DocumentoSintegra& doc, const QString& cfop, double aliquota,
                 const QString& codigoPessoa, const QString& emite)
    {
        const PessoaSintegra* p = pessoa(u"50"_s, codigoPessoa, doc);
        const bool temLancamento = lancamento(u"50"_s, doc);
        const std::optional<QString> s = situacao(u"50"_s, doc);
        bool itensOk = true;
        for (const TributoSintegra* t : tributos(doc.cdDoc, u"ICMS"_s))
            itensOk = item(u"50"_s, *t, doc) && itensOk;
        if (!p || !temLancamento || !s || !itensOk)
            return;
        qint64 valor = 0, base = 0, icms = 0, isentas = 0, outras = 0;
        // A cancelled, denied or voided number keeps its line and situation, no amounts.
        if (!SemValores(doc))
            for (const ParteSintegra& parte : d_.partes.value(doc.cdDoc)) {
                if (parte.tributo != u"ICMS"_s || SoDigitos(parte.cfop) != cfop ||
                    parte.aliquota != aliquota)
                    continue;
                valor += parte.contabil;
                base += parte.colunas.base;
                icms += parte.colunas.imposto;
                isentas += parte.colunas.isentas;
                outras += parte.colunas.outras;
            }
        const auto reais = [](qint64 centavos) { return double(centavos) / 100.0; };
        e_.escreve(u"50"_s,
                   {p->cnpj, InscricaoSintegra(p->inscricao), doc.dtEntrada, p->uf, doc.especie,
                    doc.serie, doc.nrDoc, cfop, emite, reais(valor), reais(base), reais(icms),
                    reais(isentas), reais(outras), aliquota, *s},
                   Identifica(doc));
    }

    // Entries and exits in one ascending order of their date, entries first, as record 50.
    void registro51()
    {
        QList<const DocumentoSintegra*> docs;
        for (const QString& indicador : {u"E"_s, u"S"_s})
            docs << documentos(indicador, Modelos51);
        std::stable_sort(docs.begin(), docs.end(), [](auto a, auto b) {
            return std::tuple(a->dtEntrada, a->indicadorES != u"E"_s, a->cdDoc) <
                   std::tuple(b->dtEntrada, b->indicadorES != u"E"_s, b->cdDoc);
        });
        for (const DocumentoSintegra* doc : std::as_const(docs)) {
            const QString& indicador = doc->indicadorES;
            const QList<const TributoSintegra*> ipi = tributos(doc->cdDoc, u"IPI"_s);
            if (ipi.isEmpty())
                continue;
            const PessoaSintegra* p =
                pessoa(u"51"_s, indicador == u"E"_s ? doc->emitente : doc->destinatario, *doc);
            const bool temLancamento = lancamento(u"51"_s, *doc);
            const std::optional<QString> s = situacao(u"51"_s, *doc);
            if (!p || !temLancamento || !s)
                continue;
            // IPI the taxed rows' stated tax; exempt and other the note's IPI lines as P8 shows
            // them (an item without IPI of a company that pays it among them).
            double valorIpi = 0;
            bool ok = true;
            // A cancelled, denied or voided number keeps its line, no amounts.
            const bool semValores = SemValores(*doc);
            for (const TributoSintegra* t : semValores ? QList<const TributoSintegra*>() : ipi) {
                if (t->indicadorBase == u"1"_s)
                    valorIpi += t->valor;
                else if (t->indicadorBase == u"2"_s || t->indicadorBase == u"3"_s)
                    ok = item(u"51"_s, *t, *doc) && ok;
            }
            if (!ok)
                continue;
            qint64 isentas = 0, outras = 0;
            if (!semValores)
                for (const ParteSintegra& parte : d_.partes.value(doc->cdDoc))
                    if (parte.tributo == u"IPI"_s) {
                        isentas += parte.colunas.isentas;
                        outras += parte.colunas.outras;
                    }
            e_.escreve(u"51"_s,
                       {p->cnpj, InscricaoSintegra(p->inscricao), doc->dtEntrada, p->uf, doc->serie,
                        doc->nrDoc, SoDigitos(doc->cfop), semValores ? 0.0 : doc->valor, valorIpi,
                        double(isentas) / 100.0, double(outras) / 100.0, *s},
                       Identifica(*doc));
        }
    }

    void registro54()
    {
        for (const QString& indicador : {u"E"_s, u"S"_s})
            for (const DocumentoSintegra* doc : documentos(indicador, Modelos54))
                if (!SemValores(*doc)) // a cancelled number has no items to declare
                    linhas54(*doc, indicador == u"E"_s ? doc->emitente : doc->destinatario);
    }

    void linhas54(const DocumentoSintegra& doc, const QString& codigoPessoa)
    {
        const QList<const TributoSintegra*> todos = tributos(doc.cdDoc, {});
        if (todos.isEmpty())
            return;
        const PessoaSintegra* p = pessoa(u"54"_s, codigoPessoa, doc);
        if (!p)
            return;
        // The item lines: the ICMS and IPI rows of an item marked "ICMSIPI" make one line,
        // every other tax row one line of its own; each row on its own item, so that a product
        // on several items of the note has a line for each.
        QList<QList<const TributoSintegra*>> linhas;
        QHash<qsizetype, int> parDoItem;
        for (const TributoSintegra* t : todos) {
            if (t->icmsIpi == u"ICMSIPI"_s && t->item >= 0) {
                const auto par = parDoItem.constFind(t->item);
                if (par != parDoItem.cend()) {
                    linhas[*par] << t;
                    continue;
                }
                parDoItem.insert(t->item, int(linhas.size()));
            }
            linhas << QList<const TributoSintegra*>{t};
        }
        // Numbered in the note's order of its items, then of its tax rows.
        const auto ordem = [](const QList<const TributoSintegra*>& linha) {
            const qsizetype item = linha.first()->item;
            return std::pair(item < 0 ? std::numeric_limits<qsizetype>::max() : item,
                             linha.first()->linha);
        };
        std::stable_sort(linhas.begin(), linhas.end(),
                         [&ordem](const auto& a, const auto& b) { return ordem(a) < ordem(b); });
        int numero = 0;
        QString cfop;
        double aliquota = 0;
        for (const QList<const TributoSintegra*>& linha : linhas) {
            const TributoSintegra* icms = nullptr;
            const TributoSintegra* ipi = nullptr;
            for (const TributoSintegra* t : linha) {
                if (t->tributo == u"ICMS"_s)
                    icms = icms ? icms : t;
                else
                    ipi = ipi ? ipi : t;
            }
            const TributoSintegra& principal = icms ? *icms : *linha.first();
            const ItemSintegra* i = item(u"54"_s, principal, doc);
            if (!i)
                continue;
            const bool par = linha.size() > 1;
            const double base =
                icms && (par || icms->indicadorBase == u"1"_s) ? icms->base - icms->reducao : 0;
            const double valorIpi = ipi && ipi->tributo == u"IPI"_s ? ipi->valor : 0;
            aliquota = icms ? icms->aliquota : 0;
            cfop = SoDigitos(principal.cfop);
            produtosDoArquivo_ << principal.produto;
            e_.escreve(u"54"_s,
                       {p->cnpj, doc.especie, doc.serie, doc.nrDoc, cfop, principal.cst, ++numero,
                        CodigoProdutoSintegra(principal.produto), i->quantidade,
                        ValorDoItemSintegra(principal, *i), i->desconto, base, 0.0, valorIpi,
                        aliquota},
                       Identifica(doc));
        }
        const QList<std::pair<int, double>> despesas = {
            {991, doc.frete}, {992, doc.seguro}, {999, doc.despesas}};
        for (const auto& [codigo, valor] : despesas)
            if (valor != 0)
                e_.escreve(u"54"_s,
                           {p->cnpj, doc.especie, doc.serie, doc.nrDoc, cfop, QString(), codigo,
                            QString(), 0.0, 0.0, valor, 0.0, 0.0, 0.0, aliquota},
                           Identifica(doc));
    }

    // The consumer invoices of model 02 issued in the period, by day, series and sub-series,
    // numbers in numeric order.
    void registros61()
    {
        QList<const DocumentoSintegra*> notas;
        for (const DocumentoSintegra* doc : documentos(u"S"_s, {ModeloConsumidor}))
            if (doc->dtEmissao >= p_.inicio && doc->dtEmissao <= p_.fim)
                notas << doc;
        std::stable_sort(notas.begin(), notas.end(), [](auto a, auto b) {
            return std::tuple(a->dtEmissao, a->serie, a->subSerie, NumeroDoDocumento(a->nrDoc)) <
                   std::tuple(b->dtEmissao, b->serie, b->subSerie, NumeroDoDocumento(b->nrDoc));
        });
        for (qsizetype i = 0; i < notas.size();) {
            qsizetype fim = i;
            while (fim < notas.size() && notas[fim]->dtEmissao == notas[i]->dtEmissao &&
                   notas[fim]->serie == notas[i]->serie &&
                   notas[fim]->subSerie == notas[i]->subSerie)
                ++fim;
            linha61(notas.mid(i, fim - i));
            i = fim;
        }
    }

    void linha61(const QList<const DocumentoSintegra*>& grupo)
    {
        double total = 0, base = 0, icms = 0, isenta = 0, outras = 0;
        std::optional<double> aliquota;
        bool ok = true;
        for (const DocumentoSintegra* doc : grupo) {
            if (SemValores(*doc))
                continue; // its number stays within the range
            ok = lancamento(u"61"_s, *doc) && ok;
            total += doc->valor;
            for (const TributoSintegra* t : tributos(doc->cdDoc, u"ICMS"_s)) {
                if (!aliquota)
                    aliquota = t->aliquota;
                base += t->base - t->reducao;
                icms += t->valor;
                // The part a reduction leaves untaxed is exempt, as in record 50.
                if (t->indicadorBase == u"1"_s)
                    isenta += t->reducao;
                if (t->indicadorBase == u"2"_s)
                    isenta += t->valorFinal + t->desconto;
                if (t->indicadorBase == u"3"_s)
                    outras += t->valorFinal + t->desconto;
            }
        }
        if (!ok)
            return;
        const DocumentoSintegra& primeiro = *grupo.first();
        e_.escreve(u"61"_s,
                   {primeiro.dtEmissao, primeiro.especie, primeiro.serie, primeiro.subSerie,
                    primeiro.nrDoc, grupo.last()->nrDoc, total, base, icms, isenta, outras,
                    aliquota.value_or(0)},
                   Identifica(primeiro));
    }

    // The products of the period's model 02 exits, each item counted once, from its ICMS rows
    // (each row on its own item, a product on several items counting each).
    void registro61R()
    {
        struct Resumo {
            double quantidade = 0, bruto = 0, base = 0, aliquota = 0;
            bool temAliquota = false;
        };
        QMap<QString, Resumo> resumos;
        for (const DocumentoSintegra* doc : documentos(u"S"_s, {ModeloConsumidor})) {
            if (doc->dtEmissao < p_.inicio || doc->dtEmissao > p_.fim || SemValores(*doc))
                continue;
            QSet<qsizetype> contados;
            for (const TributoSintegra* t : tributos(doc->cdDoc, u"ICMS"_s)) {
                Resumo& r = resumos[t->produto];
                r.base += t->base - t->reducao;
                if (!r.temAliquota) {
                    r.aliquota = t->aliquota;
                    r.temAliquota = true;
                }
                if (t->item >= 0 && contados.contains(t->item))
                    continue;
                contados << t->item;
                if (const ItemSintegra* i = item(u"61R"_s, *t, *doc)) {
                    r.quantidade += i->quantidade;
                    r.bruto += ValorDoItemSintegra(*t, *i);
                }
            }
        }
        for (auto r = resumos.cbegin(); r != resumos.cend(); ++r) {
            produtosDoArquivo_ << r.key();
            e_.escreve(u"61R"_s, {p_.inicio.toString(u"MMyyyy"_s), CodigoProdutoSintegra(r.key()),
                                  r->quantidade, r->bruto, r->base, r->aliquota});
        }
    }

    void registros70e71()
    {
        const QList<const DocumentoSintegra*> fretes = documentos({}, ModelosTransporteSintegra());
        QList<const DocumentoSintegra*> com71;
        for (const DocumentoSintegra* doc : fretes)
            if (linha70(*doc) && !SemValores(*doc))
                com71 << doc;
        for (const DocumentoSintegra* doc : com71)
            linha71(*doc);
    }

    // The taker and the other party of a transport document, by its freight choice.
    std::optional<std::pair<const PessoaSintegra*, const PessoaSintegra*>>
    partes(const QString& registro, const DocumentoSintegra& doc)
    {
        const QString modalidade = doc.respFrete.trimmed().left(1);
        if (modalidade != u"1"_s && modalidade != u"2"_s) {
            e_.falha(registro, u"Modalidade do frete"_s, doc.respFrete,
                     u"escolha CIF ou FOB na nota"_s, Identifica(doc));
            return std::nullopt;
        }
        const bool cif = modalidade == u"1"_s;
        const PessoaSintegra* tomador =
            pessoa(registro, cif ? doc.emitente : doc.destinatario, doc);
        const PessoaSintegra* outra = pessoa(registro, cif ? doc.destinatario : doc.emitente, doc);
        if (!tomador || !outra)
            return std::nullopt;
        return std::pair{tomador, outra};
    }

    bool linha70(const DocumentoSintegra& doc)
    {
        const auto p = partes(u"70"_s, doc);
        const bool temLancamento = lancamento(u"70"_s, doc);
        const std::optional<QString> s = situacao(u"70"_s, doc);
        if (!p || !temLancamento || !s)
            return false;
        double base = 0, icms = 0, isenta = 0, outras = 0;
        for (const TributoSintegra* t : tributos(doc.cdDoc, u"ICMS"_s)) {
            if (t->indicadorBase == u"1"_s)
                base += t->base + t->frete + t->seguro + t->despesas - t->reducao;
            icms += t->valor;
            if (t->indicadorBase == u"2"_s)
                isenta += t->valorFinal;
            if (t->indicadorBase == u"3"_s)
                outras += t->valorFinal;
        }
        const PessoaSintegra& tomador = *p->first;
        return e_.escreve(u"70"_s,
                          {tomador.cnpj, InscricaoSintegra(tomador.inscricao), doc.dtEntrada,
                           tomador.uf, doc.especie, doc.serie, doc.subSerie, doc.nrDoc,
                           SoDigitos(doc.cfop), doc.valor, base, icms, isenta, outras,
                           doc.respFrete.trimmed().left(1), *s},
                          Identifica(doc));
    }

    void linha71(const DocumentoSintegra& doc)
    {
        const auto p = partes(u"71"_s, doc);
        if (!p)
            return;
        const auto carga = d_.notasCarga.constFind(doc.nrDocFrete);
        if (doc.nrDocFrete.isEmpty() || carga == d_.notasCarga.cend()) {
            e_.falha(u"71"_s, u"Nota fiscal da carga"_s, doc.nrDocFrete,
                     u"nota da carga não encontrada na empresa"_s, Identifica(doc));
            return;
        }
        if (!carga->temLancamento) {
            e_.falha(u"71"_s, u"Lançamento da nota da carga"_s, carga->nrDoc,
                     u"nota sem lançamento contábil"_s, Identifica(doc));
            return;
        }
        const PessoaSintegra& tomador = *p->first;
        const PessoaSintegra& outra = *p->second;
        e_.escreve(u"71"_s,
                   {tomador.cnpj, InscricaoSintegra(tomador.inscricao), doc.dtEntrada, tomador.uf,
                    doc.especie, doc.serie, doc.subSerie, doc.nrDoc, outra.uf, outra.cnpj,
                    InscricaoSintegra(outra.inscricao), carga->dtEntrada, carga->especie,
                    carga->serie, carga->nrDoc, carga->valor},
                   Identifica(doc));
    }

    void registro74()
    {
        const std::optional<int> ano = AnoInventarioSintegra(p_.perfil, p_.inicio);
        if (!ano)
            return;
        for (const InventarioSintegra& i : d_.inventario) {
            // The year's single total row (the closing's "no stock" among them) names no
            // product, and record 74 declares goods product by product: it is left out.
            const QString codigo = CodigoProdutoSintegra(i.produto);
            if (codigo.isEmpty()) {
                const double total = i.valor * i.quantidade;
                e_.aviso(u"O inventário de %1 tem um valor único, sem produto (R$ %2), que o "
                         u"registro 74 não declara: o arquivo foi gerado sem ele. Para declarar o "
                         u"estoque, lance o inventário por produto."_s.arg(*ano)
                             .arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                      .toString(std::isnan(total) ? 0.0 : total, 'f', 2)));
                continue;
            }
            produtosDoArquivo_ << i.produto;
            // A row without a possession code holds the company's own goods in its hands.
            const QString posse = i.posse.trimmed().isEmpty() ? u"1"_s : i.posse.trimmed();
            e_.escreve(u"74"_s,
                       {QDate(*ano, 12, 31), codigo, i.quantidade, i.valor * i.quantidade, posse});
        }
    }

    // One record 75 for each product the file names, in the order of its code.
    void registro75()
    {
        QMap<QString, QString> codigos;
        for (const QString& produto : produtosDoArquivo_)
            if (!produto.trimmed().isEmpty())
                codigos.insert(CodigoProdutoSintegra(produto), produto);
        for (auto c = codigos.cbegin(); c != codigos.cend(); ++c) {
            const auto produto = d_.produtos.constFind(c.value());
            if (produto == d_.produtos.cend()) {
                e_.falha(u"75"_s, u"Código do produto"_s, c.value(),
                         u"produto não cadastrado na empresa"_s);
                continue;
            }
            e_.escreve(u"75"_s,
                       {p_.inicio, p_.fim, c.key(), SoDigitos(produto->ncm), produto->descricao,
                        produto->unidade, produto->ipi, produto->icms, produto->reducao, 0.0});
        }
    }
};

// The families of records in the order of the file.
const GeradorSintegra::Familia GeradorSintegra::Todas[9] = {
    &GeradorSintegra::registros10e11, &GeradorSintegra::registro50,  &GeradorSintegra::registro51,
    &GeradorSintegra::registro54,     &GeradorSintegra::registros61, &GeradorSintegra::registro61R,
    &GeradorSintegra::registros70e71, &GeradorSintegra::registro74,  &GeradorSintegra::registro75};
// The file of the documents' records 50 alone, with its heading records.
const GeradorSintegra::Familia GeradorSintegra::So50[2] = {&GeradorSintegra::registros10e11,
                                                           &GeradorSintegra::registro50};

} // namespace

PerfilSintegra PerfilSintegraDoPrograma(Programa programa)
{
    if (programa == Programa::Tervano)
        return {{{2, -1}}, true};
    return {{{1, -1}, {12, 0}}, false};
}

std::optional<int> AnoInventarioSintegra(const PerfilSintegra& perfil, const QDate& inicio)
{
    for (const auto& [mes, deslocamento] : perfil.mesesInventario)
        if (inicio.month() == mes)
            return inicio.year() + deslocamento;
    return std::nullopt;
}

int PassosSintegra()
{
    return LotesSintegra + int(std::size(GeradorSintegra::Todas));
}

namespace {

template <std::size_t N>
EscritorArquivo GeraFamilias(QSqlDatabase db, const PedidoSintegra& pedido,
                             const GeradorSintegra::Familia (&familias)[N],
                             std::optional<int> anoInventario, const PassoArquivo& passo)
{
    // A file of one month at most, refused before anything is read.
    if (EscritorArquivo recusado{LeiauteSintegra()};
        !ConferePeriodoMensal(pedido.inicio, pedido.fim, u"10"_s, u"Data final"_s, recusado))
        return recusado;
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    const DadosSintegra dados = LeDadosSintegra(db, pedido.empresa, pedido.estabelecimento,
                                                pedido.inicio, pedido.fim, anoInventario, passo);
    EscritorArquivo escritor(dados.empresa
                                 ? LeiauteSintegra(dados.empresa->cnpj, dados.empresa->inscricao)
                                 : LeiauteSintegra());
    GeradorSintegra(dados, pedido, escritor).gera(familias, passo);
    escritor.fecha();
    return escritor;
}

} // namespace

EscritorArquivo GeraSintegra(QSqlDatabase db, const PedidoSintegra& pedido,
                             const PassoArquivo& passo)
{
    return GeraFamilias(db, pedido, GeradorSintegra::Todas,
                        AnoInventarioSintegra(pedido.perfil, pedido.inicio), passo);
}

EscritorArquivo GeraSintegra50(QSqlDatabase db, const PedidoSintegra& pedido)
{
    return GeraFamilias(db, pedido, GeradorSintegra::So50, std::nullopt, {});
}

QString NomeArquivoSintegra50(const QString& nomeEmpresa)
{
    return u"Sintegra50 - "_s + nomeEmpresa + u".txt"_s;
}

QString NomeArquivoSintegra(const QString& nomeEmpresa, const QDateTime& agora,
                            const PerfilSintegra& perfil)
{
    QString nome =
        u"Sintegra - "_s + nomeEmpresa + u' ' + agora.toString(u"dd-MM-yyyy HHmmss"_s) + u".txt"_s;
    if (perfil.nomeSemBrancos)
        nome.remove(u' ');
    return nome.replace(u'/', u'-');
}
