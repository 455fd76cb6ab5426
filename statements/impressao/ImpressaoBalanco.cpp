#include "impressao/ImpressaoBalanco.h"

#include "banco/ExecutaSQL.h"
#include "impressao/AssinaturasImpressas.h"
#include "interface/mod_Formatacao.h"
#include "nucleo/ProgramaDemonstracoes.h"
#include "relatorio/TextoRelatorio.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int NotasNaUltimaFolha = 12; // lines from y 205 to 260, 5 mm apart
constexpr int NotasPorFolha = 40;      // a sheet of notes alone, from y 60
constexpr int ParagrafosNaData = 7;    // the print at a date takes the first 7 paragraphs only
constexpr int LarguraNotas = 94;       // characters of a printed line of the notes
// The titled page of notes: the first 31 paragraphs in lines of 104 characters, from y 95 down
// to the frame's bottom at 260.
constexpr int ParagrafosPaginaNotas = 31;
constexpr int LarguraPaginaNotas = 104;
constexpr int LinhasPaginaNotas = 34;

// Appends the fields of the first row, or empty texts when there is none.
void LePrimeira(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                const QStringList& campos, QStringList& saida)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    const bool achou = q.next();
    for (const QString& c : campos)
        saida << (achou ? q.value(c).toString().trimmed() : QString());
}

// The notes in printed lines of `largura` characters, an empty paragraph taking one line; of
// the first `paragrafos` paragraphs when given.
QStringList LinhasDasNotas(const QString& notas, int largura, int paragrafos = -1)
{
    QStringList linhas;
    for (QString p : notas.split(u'\n').mid(0, paragrafos)) {
        p.remove(u'\r');
        if (p.isEmpty())
            linhas << QString();
        for (int i = 0; i < p.size(); i += largura)
            linhas << p.mid(i, largura);
    }
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace

AssinaturasBalanco LeAssinaturas(QSqlDatabase db, int empresa)
{
    QStringList v;
    LePrimeira(db, u"SELECT cnpj FROM empresas WHERE codigo_empresa = ?"_s, {empresa}, {u"cnpj"_s},
               v);
    LePrimeira(db, u"SELECT nome, cpf, Tratamento FROM representante WHERE codigo_empresa = ?"_s,
               {empresa}, {u"nome"_s, u"cpf"_s, u"Tratamento"_s}, v);
    LePrimeira(db, u"SELECT nome, cpf, crc FROM contabilista WHERE codigo = ?"_s, {1},
               {u"nome"_s, u"cpf"_s, u"crc"_s}, v);
    AssinaturasBalanco a;
    a.cnpj = v[0].isEmpty() ? QString() : FormataCNPJ(v[0]);
    a.representante = v[1];
    a.cpfRepresentante = v[2].isEmpty() ? QString() : FormataCPF(v[2]);
    a.tratamento = v[3];
    a.contador = v[4];
    a.cpfContador = v[5];
    a.crc = v[6];
    return a;
}

ModeloBalancoImpresso ModeloBalancoImpresso::DoAno(const ProgramaDemonstracoes& programa,
                                                   BalancoPatrimonial balanco, QString empresa,
                                                   int ano, AssinaturasBalanco assinaturas,
                                                   const QString& notas)
{
    Folha f;
    f.data = u"31/12/"_s + QString::number(ano);
    f.coluna = QString::number(ano);
    f.colunaAnterior = QString::number(ano - 1);
    f.linhasPorFolha = programa.balancoAnoLinhasPorFolha;
    f.tituloNotas = programa.balancoAnoTituloNotas;
    return {std::move(balanco), std::move(empresa), f, std::move(assinaturas), notas};
}

ModeloBalancoImpresso ModeloBalancoImpresso::NaData(const ProgramaDemonstracoes& programa,
                                                    BalancoPatrimonial balanco, QString empresa,
                                                    const QDate& data,
                                                    AssinaturasBalanco assinaturas,
                                                    const QString& notas)
{
    Folha f;
    f.coluna = TextoDataLivro(data);
    f.data = programa.balancoNaDataTituloFimDoAno ? TextoDataLivro(QDate(data.year(), 12, 31))
                                                  : f.coluna;
    f.colunaAnterior = QString::number(data.year() - 1);
    f.yEmReais = programa.balancoNaDataYEmReais;
    f.naData = true;
    return {std::move(balanco), std::move(empresa), f, std::move(assinaturas), notas};
}

ModeloBalancoImpresso::ModeloBalancoImpresso(BalancoPatrimonial balanco, QString empresa,
                                             Folha folha, AssinaturasBalanco assinaturas,
                                             const QString& notas)
    : balanco_(std::move(balanco)), empresa_(std::move(empresa)), folha_(std::move(folha)),
      assinaturas_(std::move(assinaturas))
{
    // At a date the first sheet ends with the 31st asset row when the assets reach the 30th;
    // the rows after it continue 30 a sheet, the rest of the assets before the liabilities.
    const int ativos = balanco_.ativo.size();
    const int linhas = ativos + balanco_.passivo.size();
    const int porFolha = folha_.linhasPorFolha;
    primeiraFolha_ = folha_.naData && ativos >= porFolha ? std::min(ativos, porFolha + 1)
                                                         : std::min(linhas, porFolha);
    folhasLinhas_ = 1 + (linhas - primeiraFolha_ + porFolha - 1) / porFolha;
    if (folha_.naData) {
        linhasNotas_ =
            LinhasDasNotas(notas, LarguraNotas, ParagrafosNaData).mid(0, NotasNaUltimaFolha);
        return;
    }
    if (!folha_.tituloNotas.isEmpty()) {
        linhasNotas_ = LinhasDasNotas(notas, LarguraPaginaNotas, ParagrafosPaginaNotas)
                           .mid(0, LinhasPaginaNotas);
        folhasNotas_ = 1;
        return;
    }
    linhasNotas_ = LinhasDasNotas(notas, LarguraNotas);
    const int resto = std::max<qsizetype>(0, linhasNotas_.size() - NotasNaUltimaFolha);
    folhasNotas_ = (resto + NotasPorFolha - 1) / NotasPorFolha;
}

QString ModeloBalancoImpresso::titulo() const
{
    return u"Balanço Patrimonial"_s;
}

// Leaves the font bold: the signatures and the rows print bold.
void ModeloBalancoImpresso::cabecalho(CanvasRelatorio& c) const
{
    c.fonte(u"Arial"_s, 8);
    c.negrito(false);
    c.imprimeEm(128, 4, u"Valores com seta (---->) correspondem a Contas Analíticas"_s);
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    c.imprimeCentro(210, 20, empresa_);
    c.tamanho(10);
    c.imprimeCentro(210, c.y(), u"CNPJ Nº "_s + assinaturas_.cnpj);
    c.imprimeCentro(210, c.y(), u"BALANCO PATRIMONIAL EM "_s + folha_.data);
    c.imprimeCentro(210, folha_.yEmReais, u"(Em reais)"_s);
    c.imprimeEm(138, 36, folha_.coluna);
    c.imprimeEm(176, 36, folha_.colunaAnterior);
}

void ModeloBalancoImpresso::imprimeNotas(CanvasRelatorio& c, int primeira, int quantas,
                                         double y) const
{
    c.fonte(u"Arial"_s, 10);
    c.negrito(false);
    for (int i = primeira; i < std::min<qsizetype>(linhasNotas_.size(), primeira + quantas);
         ++i, y += 5)
        c.imprimeEm(17, y, linhasNotas_[i]);
}

// The notes alone under the company and their title, the sheet's number at the top right.
void ModeloBalancoImpresso::paginaNotas(CanvasRelatorio& c, int pagina) const
{
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    c.imprimeCentro(210, 50, empresa_);
    c.tamanho(10);
    c.imprimeCentro(210, 57, folha_.tituloNotas);
    c.negrito(false);
    c.imprimeDireita(192, 28, u"FOLHA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    imprimeNotas(c, 0, LinhasPaginaNotas, 95);
    c.retangulo(15, 92, 195, 260);
}

void ModeloBalancoImpresso::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    if (pagina < 1 || pagina > totalPaginas())
        return;
    const bool faixa = folha_.tituloNotas.isEmpty(); // the notes in a band under the rows
    if (pagina > folhasLinhas_ && !faixa) {
        paginaNotas(c, pagina);
        return;
    }
    cabecalho(c);
    if (pagina > folhasLinhas_) {
        c.retangulo(15, 40, 200, 240 + 40);
        imprimeNotas(c, NotasNaUltimaFolha + (pagina - folhasLinhas_ - 1) * NotasPorFolha,
                     NotasPorFolha, 60);
        return;
    }
    const double fimColunas = faixa ? 195 : 240;
    c.retangulo(15, 40, 200, 240);
    c.retangulo(125, 40, 125, fimColunas);
    c.retangulo(160, 40, 160, fimColunas);
    if (faixa)
        c.retangulo(15, 195, 200, 200);
    if (pagina == 1) {
        c.fonte(u"Arial"_s, 10);
        ImprimeAssinaturas(c, assinaturas_, {32, 110, 250, 260});
    }
    c.fonte(u"Tahoma"_s, 7);
    const int porFolha = folha_.linhasPorFolha;
    const int primeira = pagina == 1 ? 0 : primeiraFolha_ + (pagina - 2) * porFolha;
    const int quantas = pagina == 1 ? primeiraFolha_ : porFolha;
    const int total = balanco_.ativo.size() + balanco_.passivo.size();
    double y = 42;
    for (int i = primeira; i < std::min(total, primeira + quantas); ++i, y += 5) {
        const bool ativo = i < balanco_.ativo.size();
        const LinhaBalanco& l =
            ativo ? balanco_.ativo[i] : balanco_.passivo[i - balanco_.ativo.size()];
        c.imprimeEm(18, y, l.conta);
        c.imprimeEm(131, y, l.valor);
        c.imprimeEm(ativo ? 168 : 173, y, l.valorAnterior);
    }
    if (faixa && pagina == folhasLinhas_) {
        c.fonte(u"Arial"_s, 10);
        c.negrito(true);
        c.imprimeEm(90, 196, u"Notas Explicativas"_s);
        imprimeNotas(c, 0, NotasNaUltimaFolha, 205);
    }
}
