#include "ModelosISSQN.h"

#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A text that ends at the edge: it starts one millimetre per character before it.
void NaBorda(CanvasRelatorio& c, double borda, double y, const QString& texto)
{
    c.imprimeEm(borda - texto.size(), y, texto);
}

// The fixed texts of a page, each at its place.
struct TextoFixo {
    double x, y;
    const char16_t* texto;
};

void Textos(CanvasRelatorio& c, std::initializer_list<TextoFixo> textos)
{
    for (const TextoFixo& t : textos)
        c.imprimeEm(t.x, t.y, QString::fromUtf16(t.texto));
}

int Paginas(qsizetype linhas, int porPagina)
{
    return int((linhas + porPagina - 1) / porPagina);
}

void Cabecalho(CanvasRelatorio& c, const CabecalhoISSQN& cab, const QString& titulo, int folha)
{
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(80, 9, titulo);
    c.fonte(u"Arial"_s, 7);
    c.imprimeEm(9, 22, u"CONTRIBUINTE:"_s);
    c.imprimeEm(9, 27, u"INSC. EST.:"_s);
    c.imprimeEm(45, 27, u"CMC:"_s);
    c.imprimeEm(81, 27, u"CNPJ:"_s);
    c.imprimeEm(9, 32, u"FOLHA:"_s);
    c.imprimeEm(81, 32, u"MÊS OU PERÍODO/ANO:"_s);
    c.imprimeEm(29, 22, cab.nome);
    c.imprimeEm(24, 27, cab.inscricaoEstadual);
    c.imprimeEm(52, 27, cab.inscricaoMunicipal);
    QString cnpj = cab.cnpj;
    c.imprimeEm(89, 27, FormataCNPJ(cnpj));
    c.imprimeEm(110, 32, cab.periodo);
    c.imprimeEm(19, 32, QString::number(folha));
}

QString Valor(qint64 centavos)
{
    return TextoValorCentavos(centavos);
}

} // namespace

CabecalhoISSQN LeCabecalhoISSQN(QSqlDatabase db, int empresa, const QString& estabelecimento)
{
    CabecalhoISSQN c;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT DsPessoa, CdInscEstadual, CdCNPJ FROM CGePessoa WHERE "
                             "CdPessoa = ? AND CodEmpresa = ? AND TipoRelCom = 'ESTA'"_s,
                             {estabelecimento, empresa});
    if (q.next()) {
        c.nome = q.value(0).toString();
        c.inscricaoEstadual = q.value(1).toString();
        c.cnpj = q.value(2).toString();
    }
    return c;
}

ModeloLivroISSQN::ModeloLivroISSQN(CabecalhoISSQN cabecalho, LivroISSQNLido livro, LivroISSQN tipo)
    : cab_(std::move(cabecalho)), livro_(std::move(livro)), tipo_(tipo)
{
}

int ModeloLivroISSQN::totalPaginas() const
{
    // A period without services still has its sheet: heading and folio.
    return std::max(1, Paginas(livro_.linhas.size(), LinhasPorPagina));
}

QString ModeloLivroISSQN::titulo() const
{
    return tipo_ == LivroISSQN::Substituto ? u"Livro ISS Substituto"_s
                                           : u"Livro ISS Contribuinte"_s;
}

void ModeloLivroISSQN::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(8, 15, 280, 195);
    c.retangulo(8, 40, 280, 55);
    c.retangulo(8, 45, 280, 45);
    c.retangulo(8, 175, 280, 175);
    const struct {
        double x, de, ate;
    } verticais[] = {{30, 45, 195},  {37, 45, 175},  {55, 45, 175},  {80, 45, 175},
                     {93, 40, 195},  {138, 40, 195}, {158, 40, 175}, {174, 45, 175},
                     {187, 40, 195}, {215, 45, 195}, {237, 45, 195}};
    for (const auto& v : verticais)
        c.retangulo(v.x, v.de, v.x, v.ate);
    Cabecalho(c, cab_,
              tipo_ == LivroISSQN::Substituto
                  ? u"LIVRO REGISTRO DE APURAÇÃO DO ISS – SUBSTITUTO TRIBUTÁRIO"_s
                  : u"LIVRO REGISTRO DE APURAÇÃO DO ISS – CONTRIBUINTE"_s,
              cab_.primeiraFolha + pagina - 1);
    Textos(c, {{38, 41, u"DOCUMENTOS FISCAIS"},
               {143, 41, u"CÓDIGO"},
               {162, 41, u"CÓDIGOS FISCAIS"},
               {215, 41, u"CÁLCULO DO IMPOSTO"},
               {15, 52, u"DATA"},
               {31, 52, u"ESP."},
               {42, 52, u"SÉRIE"},
               {62, 52, u"NÚMERO"},
               {83, 52, u"CANC."},
               {105, 52, u"VALOR CONTÁBIL"},
               {142, 52, u"CONTÁBIL"},
               {163, 52, u"CFPS"},
               {178, 52, u"CST"},
               {190, 52, u"BASE DE CÁLCULO"},
               {220, 52, u"ALÍQUOTA"},
               {249, 52, u"VALOR DO ISS"},
               {12, 176, u"TOTAL"}});
    if (livro_.linhas.isEmpty())
        return;
    const int inicio = (pagina - 1) * LinhasPorPagina;
    for (int i = inicio; i < inicio + LinhasPorPagina && i < livro_.linhas.size(); ++i) {
        const LinhaLivroISSQN& l = livro_.linhas[i];
        const double y = 56 + 4 * (i - inicio);
        c.imprimeEm(13, y, l.entrada.toString(u"dd/MM/yyyy"_s));
        c.imprimeEm(32, y, l.especie);
        c.imprimeEm(40, y, l.serie);
        c.imprimeEm(60, y, l.numero);
        c.imprimeEm(85, y, l.situacao);
        NaBorda(c, 130, y, Valor(l.contabil).left(18));
        c.imprimeEm(162, y, l.cfps);
        c.imprimeEm(177, y, l.cst);
        if (l.ativa) {
            NaBorda(c, 210, y, QString::number(l.base, 'g', 15).replace(u'.', u','));
            NaBorda(c, 233, y, Valor(CentavosDeReais(l.aliquota)));
            NaBorda(c, 275, y, Valor(l.iss));
        }
    }
    if (pagina == totalPaginas()) {
        NaBorda(c, 130, 176, Valor(livro_.totalContabil));
        NaBorda(c, 210, 176, Valor(livro_.totalBase));
        NaBorda(c, 275, 176, Valor(livro_.totalISS));
    }
}

ModeloQuadroAjusteISSQN::ModeloQuadroAjusteISSQN(CabecalhoISSQN cabecalho, QuadroAjusteISSQN quadro)
    : cab_(std::move(cabecalho)), quadro_(std::move(quadro))
{
}

int ModeloQuadroAjusteISSQN::totalPaginas() const
{
    return std::max(1, Paginas(quadro_.linhas.size(), LinhasPorPagina));
}

void ModeloQuadroAjusteISSQN::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(8, 15, 174, 187);
    c.retangulo(8, 35, 174, 35);
    c.retangulo(8, 40, 174, 55);
    c.retangulo(8, 45, 143, 45);
    c.retangulo(8, 50, 143, 50);
    c.retangulo(8, 175, 174, 175);
    c.retangulo(8, 181, 174, 181);
    for (double x : {18.0, 37.0, 72.0})
        c.retangulo(x, 50, x, 175);
    c.retangulo(55, 45, 55, 175);
    for (double x : {85.0, 143.0})
        c.retangulo(x, 40, x, 181);
    c.retangulo(110, 50, 110, 181);
    Cabecalho(c, cab_, u"QUADRO DE AJUSTE"_s, cab_.primeiraFolha + pagina - 1);
    Textos(c, {{10, 37, u"VALOR DO ISS - APURAÇÃO NO PERÍODO"},
               {10, 42, u"AJUSTES (-)"},
               {16, 47, u"DOCUMENTOS FISCAIS"},
               {59, 47, u"CÓDIGOS FISCAIS"},
               {95, 47, u"VALOR DO ISS A RECUPERAR"},
               {10, 52, u"ESP."},
               {23, 52, u"SÉRIE"},
               {41, 52, u"NÚMERO"},
               {60, 52, u"CFPS"},
               {76, 52, u"CST"},
               {88, 52, u"COMPENSAÇÃO"},
               {113, 52, u"RETENÇÃO NA FONTE"},
               {12, 178, u"TOTAL DOS AJUSTES"},
               {12, 184, u"TOTAL DO ISS DEVIDO"}});
    const int inicio = (pagina - 1) * LinhasPorPagina;
    for (int i = inicio; i < inicio + LinhasPorPagina && i < quadro_.linhas.size(); ++i) {
        const LinhaRetencaoISSQN& l = quadro_.linhas[i];
        const double y = 56 + 4 * (i - inicio);
        c.imprimeEm(10, y, l.especie);
        c.imprimeEm(22, y, l.serie);
        c.imprimeEm(40, y, l.numero);
        c.imprimeEm(59, y, l.cfps);
        c.imprimeEm(75, y, l.cst);
        if (l.retido)
            NaBorda(c, 135, y, Valor(*l.retido));
    }
    if (pagina == totalPaginas()) {
        NaBorda(c, 167, 37, Valor(quadro_.issPeriodo));
        NaBorda(c, 100, 178, Valor(quadro_.compensacoes));
        NaBorda(c, 135, 178, Valor(quadro_.retencoes));
        NaBorda(c, 167, 184, Valor(quadro_.devido));
    }
}
