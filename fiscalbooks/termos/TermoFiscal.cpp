/*
 * Reads the data of a fiscal book's opening and closing terms, draws them and prints them. The
 * variant table drives the whole path: a request's model code picks a row, LeDadosTermoFiscal
 * reads the establishment or the company according to it, and DesenhaTermoFiscal chooses texts,
 * places and dates from the same row. Between reading and drawing the values travel in corpo,
 * indexed by Coluna, so both ends must agree on its order. ModeloTermoFiscal holds row, data and
 * request together, and ImprimeTermos turns its two pages into one or two print documents.
 */
#include "TermoFiscal.h"

#include "core/banco/Recordset.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/DocumentoImpressao.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Data = VarianteTermoFiscal::Data;

// Positions in corpo. Colunas comes last so that its value, 15, is the size of the list; a new
// column goes before it.
enum Coluna {
    Ordem,
    Folhas,
    PrimeiraFolha,
    UltimaFolha,
    Endereco,
    Nome,
    Contador,
    UF,
    Municipio,
    InscEstadual,
    CNPJ,
    CpfRepresentante,
    CpfContador,
    CrcContador,
    InscMunicipal,
    Colunas
};

// "folhas numeradas, do nº:" with the blank runs the first and the last sheet are drawn in.
QString TextoFolhas()
{
    // The sheet numbers are drawn over this line at fixed places, x 120 and 162. Changing a run of
    // blanks or the font moves "ao nº:" and the final "e" but not the numbers, which could then
    // overlap the words.
    return u"folhas numeradas, do nº:"_s + QString(31, u' ') + u"ao nº:"_s + QString(18, u' ') +
           u"e"_s;
}

// The date line under the opening term (and, for the inventory, under the closing one).
QString LinhaData(const VarianteTermoFiscal& v, const PedidoTermo& p, bool abertura)
{
    switch (v.data) {
    case Data::Inicio:
        return p.dataInicial;
    case Data::Periodo:
        return p.dataInicial + u" - "_s + p.dataFinal;
    case Data::Ano:
        // For the year 2023 the opening term is dated 01/01/2023 and the closing one 31/12/2023.
        return (abertura ? u"01/01/"_s : u"31/12/"_s) + p.ano;
    }
    return {};
}

// The establishment's (or, for the inventory, the company's) columns of the term data; the
// company's street is read with its type (LogradouroEmpresa).
struct FonteIdentificacao {
    const char* sql;
    // In the order of the positions array in LeDadosTermoFiscal; nullptr marks a value the query
    // does not supply, and its place in corpo is then skipped.
    const char* colunas[7]; // address, name, state, municipality, state reg., CNPJ, municipal
};

const FonteIdentificacao Estabelecimento{
    "SELECT * FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ? AND TipoRelCom = 'ESTA' "
    "ORDER BY Codigo",
    {"CdEndereco", "DsPessoa", "CdUF", "DsMunicipio", "CdInscEstadual", "CdCNPJ", "inscMunicipal"}};
// The address is nullptr because LogradouroEmpresa supplies it afterwards.
const FonteIdentificacao Empresa{
    "SELECT * FROM empresas WHERE codigo_empresa = ?",
    {nullptr, "nome_empresa", "uf_endereco", "cidade", "inscricaoEst", "cnpj", nullptr}};

} // namespace

const QVector<VarianteTermoFiscal>& VariantesTermoFiscal()
{
    // Built once and kept until the program ends, so the pointers from VarianteDoModelo and the
    // reference in ModeloTermoFiscal stay valid. Model codes must be unique, since the search
    // stops at the first match; window names may repeat.
    static const QVector<VarianteTermoFiscal> variantes{
        {u"P1", u"frmImpAberturaEncerramento", u" - P1", Data::Inicio, false, false},
        {u"P1A", u"frmImpAberturaEncerramento", u" - P1A", Data::Inicio, false, false},
        {u"P2", u"frmImpAberturaEncerramento", u" - P2", Data::Inicio, false, false},
        {u"P2A", u"frmImpAberturaEncerramento", u" - P2A", Data::Inicio, false, false},
        {u"P8", u"frmImpAberturaEncerramentoP8", u" - P8", Data::Periodo, false, false},
        {u"P9", u"frmImpAberturaEncerramentoP9", u" - P9", Data::Periodo, false, false},
        {u"ISSQN", u"frmImpAberturaEncerramentoISSQN", u" - ISSQN", Data::Periodo, true, false},
        {u"Inv", u"frmImpAberturaEncerramentoInv", u"", Data::Ano, false, true},
    };
    return variantes;
}

const VarianteTermoFiscal* VarianteDoModelo(const QString& modelo)
{
    for (const VarianteTermoFiscal& v : VariantesTermoFiscal())
        if (modelo == QString::fromUtf16(v.modelo))
            return &v;
    return nullptr;
}

QString LadoDaPagina(int pagina)
{
    return pagina % 2 == 1 ? u"E"_s : u"D"_s;
}

QVariant NomeEstabelecimento(QSqlDatabase db, int empresa, const QString& codigo)
{
    Recordset rs;
    rs.open(db,
            u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ? AND "
            "TipoRelCom = 'ESTA' ORDER BY Codigo"_s,
            {codigo, empresa});
    // An establishment found with an empty name still gives a valid QVariant, so a caller can use
    // isValid() to tell whether the code exists.
    return rs.eof() ? QVariant() : QVariant(rs.text(u"DsPessoa"_s));
}

DadosTermoFiscal LeDadosTermoFiscal(QSqlDatabase db, int empresa, const PedidoTermo& pedido)
{
    // An unknown code gives nullptr here and is then read as an establishment's book.
    const VarianteTermoFiscal* v = VarianteDoModelo(pedido.modelo);
    const bool inventario = v && v->inventario;
    DadosTermoFiscal d;
    // All 15 places exist from the start, so the assignments by index below are valid and whatever
    // is not found stays empty.
    d.corpo = QStringList(Colunas, QString());

    const FonteIdentificacao& fonte = inventario ? Empresa : Estabelecimento;
    Recordset rs;
    rs.open(db, QString::fromLatin1(fonte.sql),
            inventario ? QVariantList{empresa} : QVariantList{pedido.estabelecimento, empresa});
    const int encontrados = rs.recordCount();
    if (!rs.eof()) {
        const int colunas[] = {Endereco, Nome, UF, Municipio, InscEstadual, CNPJ, InscMunicipal};
        for (int i = 0; i < 7; ++i)
            if (fonte.colunas[i])
                d.corpo[colunas[i]] = rs.text(QString::fromLatin1(fonte.colunas[i]));
        d.nomeEstabelecimento = d.corpo[Nome];
    }
    rs.close();
    // The company's street carries its type.
    if (inventario && encontrados > 0)
        d.corpo[Endereco] = LogradouroEmpresa(db, empresa);

    // With 120 rows, 120 / 55 is 2.18, rounded up to 3, and the two terms make 5; an empty
    // inventory states 2. Dividing as double matters, as integer division would drop the last,
    // partly filled page.
    if (inventario) {
        // The inventory rows at 55 a page, and the two term sheets.
        d.tPaginas = std::ceil(double(pedido.linhasInventario) / 55.0) + 2;
        const QString folhas = QString::number(qint64(d.tPaginas));
        d.corpo[Folhas] = folhas;
        d.corpo[UltimaFolha] = folhas;
    } else {
        // One matching row gives 2 and none gives 0, which is how the drawing learns that the
        // establishment was not found. The printed sheet count comes from the request instead.
        d.tPaginas = 2 * std::ceil(double(encontrados) / 35.0);
        d.corpo[Folhas] = QString::number(pedido.folhas);
        d.corpo[UltimaFolha] = QString::number(pedido.folhas);
    }
    d.corpo[Ordem] = QString::number(pedido.numeroOrdem);
    d.corpo[PrimeiraFolha] = u"1"_s;

    // There is no company filter here: the accountant with the lowest codigo is used whatever the
    // company.
    rs.open(db, u"SELECT nome, cpf, crc FROM contabilista ORDER BY codigo"_s);
    if (!rs.eof()) {
        d.corpo[Contador] = rs.text(u"nome"_s);
        d.corpo[CpfContador] = rs.text(u"cpf"_s);
        d.corpo[CrcContador] = rs.text(u"crc"_s);
    }
    rs.close();
    rs.open(db, u"SELECT cpf, Tratamento FROM representante WHERE codigo_empresa = ?"_s, {empresa});
    if (!rs.eof()) {
        d.corpo[CpfRepresentante] = rs.text(u"cpf"_s);
        d.tratamentoRepresentante = rs.text(u"Tratamento"_s);
    }
    return d;
}

void DesenhaTermoFiscal(CanvasRelatorio& c, const VarianteTermoFiscal& v, const DadosTermoFiscal& d,
                        const PedidoTermo& p, const QString& lado)
{
    const bool abertura = lado == u"E"_s;
    const QString sufixo = QString::fromUtf16(v.sufixo);
    const auto valor = [&](int coluna) { return d.corpo.value(coluna); };
    // The register terms close on a short frame; the inventory's closing term is a whole page.
    const bool completo = abertura || v.inventario;

    c.retangulo(77, 45, 224, completo ? 135 : 115);
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(115, 55, (abertura ? u"TERMO DE ABERTURA"_s : u"TERMO DE ENCERRAMENTO"_s) + sufixo);
    c.fonte(u"Arial"_s, 10);
    c.imprimeEm(115, 68, u"Nº de ordem:"_s);
    c.imprimeEm(116, 86, u"Contém este livro:"_s);
    c.imprimeEm(79, 92, TextoFolhas());
    if (v.inventario)
        c.imprimeEm(79, 98,
                    (abertura ? u"servirá"_s : u"serviu"_s) +
                        u" para lançamentos do Livro de Registro de Inventário do "
                        "Estabelecimento "_s);
    else if (abertura)
        c.imprimeEm(79, 98,
                    u"servirá para lançamento das operações próprias do estabelecimento do "
                    "contribuinte abaixo"_s);
    else
        c.imprimeEm(79, 98,
                    u"serviu para lançamento das operações próprias do estabelecimento do "
                    "contribuinte."_s);

    // The short closing term shows only the order number and the sheets, and draws them whatever
    // tPaginas says.
    if (!completo) {
        c.imprimeEm(137, 68, valor(Ordem));
        c.imprimeEm(146, 86, valor(Folhas));
        c.imprimeEm(120, 92, valor(PrimeiraFolha));
        c.imprimeEm(162, 92, valor(UltimaFolha));
        return;
    }

    // The ISSQN register moves the state registration up and writes the municipal one under it.
    const double yEstadual = v.inscricaoMunicipal ? 125 : 126;
    // The CNPJ sits at the right of the lowest registration row: 130, level with the municipal
    // one, for the ISSQN register, and 126, level with the state one, otherwise. Label and value
    // use the same variable, so they move together.
    const double yCnpj = v.inscricaoMunicipal ? 130 : 126;
    const QString sublinhado(36, u'_');
    c.imprimeEm(79, 102, u"identificado:"_s);
    c.imprimeEm(79, 108, u"Nome:"_s);
    c.imprimeEm(79, 114, u"Endereço:"_s);
    c.imprimeEm(79, 120, u"UF:"_s);
    c.imprimeEm(147, 120, u"Município:"_s);
    c.imprimeEm(79, yEstadual, u"Inscrição Estadual:"_s);
    if (v.inscricaoMunicipal)
        c.imprimeEm(79, 130, u"Inscrição Municipal:"_s);
    c.imprimeEm(147, yCnpj, u"CNPJ:"_s);
    c.imprimeEm(77, 155, sublinhado);
    c.imprimeEm(78, 161, u"CPF:"_s);
    c.imprimeEm(78, 166, u"("_s + d.tratamentoRepresentante + u")"_s);
    c.imprimeEm(157, 155, sublinhado);
    c.imprimeEm(157, 166, u"CPF:"_s);
    c.imprimeEm(200, 166, u"CRC:"_s);
    c.imprimeEm(157, 171, u"(Contador)"_s);
    c.imprimeEm(90, 108, d.nomeEstabelecimento);
    c.imprimeEm(196, 138, LinhaData(v, p, abertura));

    // Labels, signature lines and date are already drawn; when no establishment was found the term
    // stays a form with its values blank.
    if (d.tPaginas <= 0)
        return;
    c.imprimeEm(137, 68, valor(Ordem));
    c.imprimeEm(146, 86, valor(Folhas));
    c.imprimeEm(120, 92, valor(PrimeiraFolha));
    c.imprimeEm(162, 92, valor(UltimaFolha));
    c.imprimeEm(97, 114, valor(Endereco));
    c.imprimeEm(86, 120, valor(UF));
    c.imprimeEm(163, 120, valor(Municipio));
    c.imprimeEm(110, yEstadual, valor(InscEstadual));
    if (v.inscricaoMunicipal)
        c.imprimeEm(110, 130, valor(InscMunicipal));
    c.imprimeEm(159, yCnpj, valor(CNPJ));
    c.imprimeEm(88, 161, valor(CpfRepresentante));
    c.imprimeEm(157, 161, valor(Contador));
    c.imprimeEm(166, 166, valor(CpfContador));
    c.imprimeEm(209, 166, valor(CrcContador));
}

ModeloTermoFiscal::ModeloTermoFiscal(const VarianteTermoFiscal& variante, DadosTermoFiscal dados,
                                     PedidoTermo pedido)
    : variante_(variante), dados_(std::move(dados)), pedido_(std::move(pedido))
{
}

void ModeloTermoFiscal::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    // Page 1 is odd and gives the opening term, page 2 the closing one. Screen and paper get the
    // same drawing, as the destination is not used.
    DesenhaTermoFiscal(canvas, variante_, dados_, pedido_, LadoDaPagina(pagina));
}

QString ModeloTermoFiscal::titulo() const
{
    return u"Termo de Abertura e Encerramento"_s + QString::fromUtf16(variante_.sufixo);
}

QVector<QVector<DesenhoPagina>> DocumentosTermos(const ModeloTermoFiscal& modelo, bool pdf)
{
    const DesenhoPagina abertura = DesenhaPagina(modelo, 1, Destino::Papel);
    const DesenhoPagina encerramento = DesenhaPagina(modelo, 2, Destino::Papel);
    if (pdf)
        return {{abertura, encerramento}};
    return {{abertura}, {encerramento}};
}

bool ImprimeTermos(const ModeloTermoFiscal& modelo)
{
    bool impresso = false;
    for (const QVector<DesenhoPagina>& paginas : DocumentosTermos(modelo, SaidaEmPDF())) {
        DocumentoImpressao documento;
        // A document that does not open is skipped and the next one is still tried.
        if (!documento.abre(modelo.orientacao(), modelo.titulo()))
            continue;
        for (const DesenhoPagina& p : paginas)
            documento.pagina(p);
        // fecha() stands on the left so that it runs for each opened document; placed after the
        // ||, it would be skipped for the second once the first had succeeded.
        impresso = documento.fecha() || impresso;
    }
    return impresso;
}
