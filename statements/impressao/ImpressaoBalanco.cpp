#include "impressao/ImpressaoBalanco.h"

#include "banco/ExecutaSQL.h"
#include "interface/mod_Formatacao.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int LinhasPorFolha = 30;
constexpr int NotasNaUltimaFolha = 12; // lines from y 205 to 260, 5 mm apart
constexpr int NotasPorFolha = 40;      // a sheet of notes alone, from y 60

// Appends the fields of the first row, or empty texts when there is none.
void LePrimeira(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                const QStringList& campos, QStringList& saida)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    const bool achou = q.next();
    for (const QString& c : campos)
        saida << (achou ? q.value(c).toString().trimmed() : QString());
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

ModeloBalancoImpresso::ModeloBalancoImpresso(BalancoPatrimonial balanco, QString empresa,
                                             QString data, QString anoAnterior,
                                             AssinaturasBalanco assinaturas, QString notas,
                                             bool primeiraCom31Ativos)
    : balanco_(std::move(balanco)), empresa_(std::move(empresa)), data_(std::move(data)),
      anoAnterior_(std::move(anoAnterior)), assinaturas_(std::move(assinaturas))
{
    // The first sheet ends with the 31st asset row when the assets reach the 30th; the rows
    // after it continue 30 a sheet, the rest of the assets before the liabilities.
    const int ativos = balanco_.ativo.size();
    const int linhas = ativos + balanco_.passivo.size();
    primeiraFolha_ = primeiraCom31Ativos && ativos >= LinhasPorFolha
                         ? std::min(ativos, LinhasPorFolha + 1)
                         : std::min(linhas, LinhasPorFolha);
    folhasLinhas_ = 1 + (linhas - primeiraFolha_ + LinhasPorFolha - 1) / LinhasPorFolha;
    for (const QString& paragrafo : notas.split(u"\n"_s)) {
        const QString p = QString(paragrafo).remove(u'\r');
        if (p.isEmpty())
            linhasNotas_ << QString();
        for (int i = 0; i < p.size(); i += 94)
            linhasNotas_ << p.mid(i, 94);
    }
    while (!linhasNotas_.isEmpty() && linhasNotas_.last().isEmpty())
        linhasNotas_.removeLast();
    const int resto = std::max<qsizetype>(0, linhasNotas_.size() - NotasNaUltimaFolha);
    folhasNotas_ = (resto + NotasPorFolha - 1) / NotasPorFolha;
}

QString ModeloBalancoImpresso::titulo() const
{
    return u"Balanço Patrimonial"_s;
}

void ModeloBalancoImpresso::cabecalho(CanvasRelatorio& c) const
{
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    c.imprimeCentro(210, 20, empresa_);
    c.tamanho(10);
    c.imprimeCentro(210, c.y(), u"CNPJ Nº "_s + assinaturas_.cnpj);
    c.imprimeCentro(210, c.y(), u"BALANCO PATRIMONIAL EM "_s + data_);
    c.imprimeCentro(210, 32, u"(Em reais)"_s);
    c.imprimeEm(138, 36, data_);
    c.imprimeEm(176, 36, anoAnterior_);
    c.negrito(false);
    c.tamanho(8);
    c.imprimeEm(128, 4, u"Valores com seta (---->) correspondem a Contas Analíticas"_s);
}

void ModeloBalancoImpresso::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    if (pagina < 1 || pagina > totalPaginas())
        return;
    cabecalho(c);
    const auto notas = [&](int primeira, int quantas, double y) {
        c.fonte(u"Arial"_s, 10);
        c.negrito(false);
        for (int i = primeira; i < std::min<qsizetype>(linhasNotas_.size(), primeira + quantas);
             ++i, y += 5)
            c.imprimeEm(17, y, linhasNotas_[i]);
    };
    if (pagina > folhasLinhas_) {
        c.retangulo(15, 40, 200, 240 + 40);
        notas(NotasNaUltimaFolha + (pagina - folhasLinhas_ - 1) * NotasPorFolha, NotasPorFolha, 60);
        return;
    }
    c.retangulo(15, 40, 200, 240);
    c.retangulo(125, 40, 125, 195);
    c.retangulo(160, 40, 160, 195);
    c.retangulo(15, 195, 200, 200);
    if (pagina == 1) {
        c.fonte(u"Arial"_s, 10);
        c.imprimeEm(32, 250, QString(37, u'_'));
        c.imprimeEm(110, 250, QString(37, u'_'));
        c.imprimeEm(32, 260, assinaturas_.representante);
        c.imprimeEm(32, c.y(), u"CPF: "_s + assinaturas_.cpfRepresentante);
        c.imprimeEm(32, c.y(), u"("_s + assinaturas_.tratamento + u")"_s);
        c.imprimeEm(110, 260, assinaturas_.contador);
        c.imprimeEm(110, c.y(),
                    u"CPF: "_s + assinaturas_.cpfContador + u" - CRC: "_s + assinaturas_.crc);
        c.imprimeEm(110, c.y(), u"(Contador)"_s);
    }
    c.fonte(u"Tahoma"_s, 7);
    const int primeira = pagina == 1 ? 0 : primeiraFolha_ + (pagina - 2) * LinhasPorFolha;
    const int quantas = pagina == 1 ? primeiraFolha_ : LinhasPorFolha;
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
    if (pagina == folhasLinhas_) {
        c.fonte(u"Arial"_s, 10);
        c.negrito(true);
        c.imprimeEm(90, 196, u"Notas Explicativas"_s);
        notas(0, NotasNaUltimaFolha, 205);
    }
}
