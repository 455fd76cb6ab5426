#include "ImpressaoBalanco.h"

#include "AssinaturasImpressas.h"
#include "NotasExplicativas.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int NotasNaFaixa = 12;     // lines from y 205 to 260, 5 mm apart
constexpr int ParagrafosNaFaixa = 7; // the print at a date takes the first 7 paragraphs only
constexpr int LarguraNaFaixa = 94;   // characters of a printed line of the band
constexpr int LinhasNaData = 30;     // rows a sheet at a date
constexpr int LinhasDoAno = 40;      // rows a sheet of the closed year
// The page of notes: the first 31 paragraphs in lines of 104 characters, from y 95 down to the
// frame's bottom at 260.
constexpr int ParagrafosPaginaNotas = 31;
constexpr int LarguraPaginaNotas = 104;
constexpr int LinhasPaginaNotas = 34;

} // namespace

AssinaturasBalanco LeAssinaturas(QSqlDatabase db, int empresa)
{
    const DadosTermo d = LeDadosTermo(db, empresa, false);
    return {d.cnpj.trimmed(),       d.responsavel.trimmed(), d.cpfResponsavel.trimmed(),
            d.tratamento.trimmed(), d.contador.trimmed(),    d.cpfContador.trimmed(),
            d.crcContador.trimmed()};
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
    f.data = f.coluna;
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
    // the rows after it continue 30 a sheet, the rest of the assets before the liabilities, and
    // the notes stand in the band of the last sheet. The closed year's sheets take 40 rows each
    // and its notes go on a page of their own after them.
    const int ativos = balanco_.ativo.size();
    const int linhas = ativos + balanco_.passivo.size();
    const int porFolha = porFolha_ = folha_.naData ? LinhasNaData : LinhasDoAno;
    primeiraFolha_ = folha_.naData && ativos >= porFolha ? std::min(ativos, porFolha + 1)
                                                         : std::min(linhas, porFolha);
    folhasLinhas_ = 1 + (linhas - primeiraFolha_ + porFolha - 1) / porFolha;
    if (folha_.naData)
        linhasNotas_ = LinhasNotas(notas, LarguraNaFaixa, ParagrafosNaFaixa).mid(0, NotasNaFaixa);
    else
        linhasNotas_ = LinhasNotas(notas, LarguraPaginaNotas, ParagrafosPaginaNotas);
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
    ImprimeCentroEntre(c, 210, 15, 195, 20, empresa_);
    c.tamanho(10);
    c.imprimeCentro(210, c.y(), u"CNPJ Nº "_s + assinaturas_.cnpj);
    c.imprimeCentro(210, c.y(), u"BALANÇO PATRIMONIAL EM "_s + folha_.data);
    c.imprimeCentro(210, folha_.yEmReais, u"(Em reais)"_s);
    c.imprimeEm(138, 36, folha_.coluna);
    c.imprimeEm(176, 36, folha_.colunaAnterior);
}

void ModeloBalancoImpresso::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    if (pagina < 1 || pagina > totalPaginas())
        return;
    if (pagina > folhasLinhas_) {
        DesenhaPaginaNotas(c, empresa_, folha_.tituloNotas, linhasNotas_, 0, LinhasPaginaNotas,
                           pagina, totalPaginas());
        return;
    }
    cabecalho(c);
    const bool faixa = folha_.naData; // the notes in a band under the rows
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
    const int primeira = pagina == 1 ? 0 : primeiraFolha_ + (pagina - 2) * porFolha_;
    const int quantas = pagina == 1 ? primeiraFolha_ : porFolha_;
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
        c.negrito(false);
        y = 205;
        for (const QString& linha : linhasNotas_) {
            c.imprimeEm(17, y, linha);
            y += 5;
        }
    }
}
