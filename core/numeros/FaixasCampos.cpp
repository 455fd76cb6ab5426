#include "FaixasCampos.h"

#include "core/banco/ErroBanco.h"
#include "core/numeros/LargurasTextos.h"

#include <QLocale>
#include <QMutex>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using TabelaFaixas::MesmoNome;

// The name of a column the table holds, table's own row first; none when it holds none.
std::optional<QStringView> NomeNaTabela(QStringView tabela, QStringView coluna)
{
    if (const std::optional<TabelaFaixas::ColunaNomeada> c = TabelaFaixas::NaTabela(tabela, coluna))
        return c->nome;
    return std::nullopt;
}

// The tables the generic writers save, as the user knows them.
struct NomeTabela {
    QStringView tabela;
    QStringView onde;
};
constexpr NomeTabela NomesTabelas[] = {
    {u"Compensacao", u" da compensação de ISS"},
    {u"CInProduto", u" do cadastro de produtos"},
    {u"CInUnidades", u" do cadastro de unidades"},
    {u"CGePessoa", u" do cadastro de pessoas"},
    {u"filiais", u" do cadastro de estabelecimentos"},
    {u"selic", u" da tabela SELIC"},
    {u"empresas", u" da empresa"},
};

QString TextoLimite(double v, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimais);
}

} // namespace

FaixaCampo FaixaDaColuna(QStringView tabela, QStringView coluna, bool inteira)
{
    if (const std::optional<TabelaFaixas::ColunaNomeada> c = TabelaFaixas::NaTabela(tabela, coluna);
        c && c->faixa)
        return *c->faixa;
    return inteira ? TabelaFaixas::Inteiro : TabelaFaixas::Valor;
}

qsizetype LarguraDaColuna(QStringView tabela, QStringView coluna)
{
    const TabelaLarguras::ColunaDeTexto* c = TabelaLarguras::NaTabela(tabela, coluna);
    return c ? c->largura : TabelaLarguras::DaCaixa;
}

namespace {

// The ranges of a list of columns as any thread of the process resolved them: a thread's first
// rows of a kind (the save's threads start with none) take them without a look at the table for
// each name. The kinds of rows the program writes are few; past Maximo lists the others are
// resolved each time.
QList<FaixasDaColuna> FaixasDoProcesso(const QString& tabela, const QStringList& colunas)
{
    struct Lista {
        QString tabela;
        QStringList colunas;
        QList<FaixasDaColuna> faixas;
    };
    constexpr qsizetype Maximo = 256;
    static QMutex trava;
    static QList<Lista> listas;
    {
        const QMutexLocker travada(&trava);
        for (const Lista& l : std::as_const(listas))
            if (l.colunas == colunas && l.tabela == tabela)
                return l.faixas;
    }
    QList<FaixasDaColuna> faixas;
    faixas.reserve(colunas.size());
    for (const QString& c : colunas)
        faixas.append({FaixaDaColuna(tabela, c, true), FaixaDaColuna(tabela, c, false),
                       LarguraDaColuna(tabela, c)});
    const QMutexLocker travada(&trava);
    if (listas.size() < Maximo)
        listas.append({tabela, colunas, faixas});
    return faixas;
}

} // namespace

QList<FaixasDaColuna> FaixasResolvidas(const QString& tabela, const QStringList& colunas)
{
    struct Resolvidas {
        QString tabela;
        QStringList colunas; // held, so its storage is not another list's while it is kept
        QList<FaixasDaColuna> faixas;
    };
    // A batch writes rows of a few kinds; past that many lists the least recently used are let
    // go. The list found moves to the front, so a note's rows, which alternate among a few
    // kinds, find theirs among the first.
    constexpr qsizetype Maximo = 64;
    static thread_local QList<Resolvidas> resolvidas;
    const auto acha = [&](const auto& igual) -> const QList<FaixasDaColuna>* {
        for (qsizetype i = 0; i < resolvidas.size(); ++i)
            if (igual(resolvidas[i].colunas) && resolvidas[i].tabela == tabela) {
                resolvidas.move(i, 0);
                return &resolvidas.first().faixas;
            }
        return nullptr;
    };
    if (const auto* f = acha([&](const QStringList& c) {
            return c.constData() == colunas.constData() && c.size() == colunas.size();
        }))
        return *f;
    // The same names in other storage (a list shared by another thread's rows) take the ranges
    // found, and an entry of their own, so their next rows are found by their storage.
    QList<FaixasDaColuna> faixas;
    if (const auto* f = acha([&](const QStringList& c) { return c == colunas; }))
        faixas = *f;
    else
        faixas = FaixasDoProcesso(tabela, colunas);
    if (resolvidas.size() >= Maximo)
        resolvidas.removeLast();
    resolvidas.prepend({tabela, colunas, faixas});
    return faixas;
}

QString NomeDaColuna(QStringView tabela, QStringView coluna)
{
    if (const std::optional<QStringView> nome = NomeNaTabela(tabela, coluna))
        return nome->toString();
    return coluna.toString();
}

QString NomeDoCampo(const QString& campo)
{
    const QStringView nome = TabelaFaixas::Coluna(campo).nome;
    return nome.isEmpty() ? campo : nome.toString();
}

// A field's name followed by where it stands, unless the name already says it ("Nome da
// empresa" is not written "Nome da empresa da empresa").
static QString CampoEOnde(const QString& campo, const QString& onde)
{
    return campo.endsWith(onde) ? campo : campo + onde;
}

QString OndeDaTabela(QStringView tabela)
{
    for (const NomeTabela& n : NomesTabelas)
        if (MesmoNome(n.tabela, tabela))
            return n.onde.toString();
    return {};
}

QString TextoNumeroDigitado(double valor)
{
    if (std::isnan(valor))
        return u"NaN"_s;
    if (std::isinf(valor))
        return valor > 0 ? u"infinito"_s : u"-infinito"_s;
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(valor, 'f', QLocale::FloatingPointShortest);
}

std::optional<QString> RecusaNumeroCampo(const QString& campo, double valor, const QString& onde)
{
    return RecusaNumeroNaFaixa(FaixaDoCampo(campo), campo, valor, onde);
}

std::optional<QString> RecusaNumeroNaFaixa(const FaixaCampo& f, const QString& campo, double valor,
                                           const QString& onde)
{
    if (f.contem(valor))
        return std::nullopt;
    // A value with more digits than the field holds (its whole digits and its decimals) is not
    // written out: its digits say nothing the user can read.
    const double limite = std::pow(
        10.0, std::floor(std::log10(std::max({std::fabs(f.maximo), std::fabs(f.minimo), 1.0}))) +
                  1 + f.decimais);
    const QString texto =
        std::isfinite(valor) && std::fabs(valor) >= limite
            ? (valor > 0 ? u"maior que o campo aceita"_s : u"menor que o campo aceita"_s)
            : TextoNumeroDigitado(valor);
    return u"Valor inválido no campo %1: %2 (aceito de %3 a %4)."_s.arg(
        CampoEOnde(NomeDoCampo(campo), onde), texto, TextoLimite(f.minimo, f.decimais),
        TextoLimite(f.maximo, f.decimais));
}

void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas)
{
    if (linhas.isEmpty())
        return;
    const QList<FaixasDaColuna> faixas = FaixasResolvidas(tabela, colunas);
    for (const QVariantList& linha : linhas)
        ExigeLinhaNasFaixas(tabela, colunas, faixas, linha);
}

void ExigeLinhaNasFaixas(const QString& tabela, const QStringList& colunas,
                         const QList<FaixasDaColuna>& faixas, const QVariantList& linha)
{
    for (qsizetype i = 0; i < linha.size() && i < colunas.size() && i < faixas.size(); ++i) {
        const QVariant& v = linha[i];
        // The number read as its type holds it (value<T> of the variant's own type reads
        // it in place, where toDouble converts).
        bool inteiro = true;
        double valor = 0;
        switch (v.typeId()) {
        case QMetaType::Int:
            valor = double(v.value<int>());
            break;
        case QMetaType::UInt:
            valor = double(v.value<uint>());
            break;
        case QMetaType::LongLong:
            valor = double(v.value<qlonglong>());
            break;
        case QMetaType::ULongLong:
            valor = double(v.value<qulonglong>());
            break;
        case QMetaType::Double:
            valor = v.value<double>();
            inteiro = false;
            break;
        case QMetaType::Float:
            valor = double(v.value<float>());
            inteiro = false;
            break;
        case QMetaType::QString:
            ExigeTextoNaColuna(tabela, colunas, faixas, i,
                               static_cast<const QString*>(v.constData())->size());
            continue;
        default:
            continue;
        }
        ExigeNumeroNaColuna(tabela, colunas, faixas, i, valor, inteiro);
    }
}

void RecusaNumeroNaColuna(const QString& tabela, const QString& coluna, const FaixaCampo& faixa,
                          double valor)
{
    throw ErroBanco(
        *RecusaNumeroNaFaixa(faixa, NomeDaColuna(tabela, coluna), valor, OndeDaTabela(tabela)));
}

QString RecusaTextoLongo(const QString& nome, qsizetype tamanho, qsizetype largura,
                         const QString& onde)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return u"Texto longo demais no campo %1: %2 caracteres, e o campo aceita até %3."_s.arg(
        CampoEOnde(NomeDoCampo(nome), onde), brasil.toString(qint64(tamanho)),
        brasil.toString(qint64(largura)));
}

QString NomeDoTexto(QStringView tabela, QStringView coluna)
{
    if (const TabelaLarguras::ColunaDeTexto* c = TabelaLarguras::NaTabela(tabela, coluna))
        return c->nome.toString();
    return NomeDaColuna(tabela, coluna);
}

void RecusaTextoLongoNaColuna(const QString& tabela, const QString& coluna, qsizetype largura,
                              qsizetype tamanho)
{
    throw ErroBanco(
        RecusaTextoLongo(NomeDoTexto(tabela, coluna), tamanho, largura, OndeDaTabela(tabela)));
}

QString RecusaTextoNaoNumero(const QString& nome, const QString& texto, const QString& onde)
{
    const QString citado = texto.size() > 40 ? texto.left(40) + u"..."_s : texto;
    return u"Valor inválido no campo %1: \"%2\" não é um número."_s.arg(
        CampoEOnde(NomeDoCampo(nome), onde), citado);
}

void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde)
{
    for (const auto& [campo, valor] : valores)
        if (std::optional<QString> m = RecusaNumeroCampo(campo, valor, onde))
            throw ErroBanco(*m);
}
