#include "ModeloInventario.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QSqlQuery>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

ModeloInventario::ModeloInventario(Cabecalho cabecalho, QVector<Linha> linhas)
    : cab_(std::move(cabecalho)), linhas_(std::move(linhas))
{
}

int ModeloInventario::totalPaginas() const
{
    return int((linhas_.size() + LinhasPorPagina - 1) / LinhasPorPagina);
}

QString ModeloInventario::titulo() const
{
    return u"Registro de Inventário %1"_s.arg(cab_.ano);
}

void ModeloInventario::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    const double colunas[] = {15, 98, 118, 138, 166, 195};
    c.retangulo(15, 17, 195, 37);
    c.retangulo(15, 37, 195, 42);
    if (cab_.comTipi)
        c.retangulo(33, 37, 98, 269);
    for (int i = 0; i < 5; ++i) {
        c.retangulo(colunas[i], 37, colunas[i + 1], 269);
        c.retangulo(colunas[i], 269, colunas[i + 1], 274);
    }
    const QString periodo = u"ESTOQUES EXISTENTES EM 31 DE DEZEMBRO DE %1"_s.arg(cab_.ano);
    const QString emissao = u"DATA DE EMISSÃO: "_s + cab_.emissao.toString(u"dd/MM/yyyy"_s);
    if (cab_.comTipi) {
        c.fonte(u"Tahoma"_s, 14);
        ImprimeAteMargem(c, 20, 20, cab_.empresa);
        c.fonte(u"Tahoma"_s, 8);
        c.imprimeEm(20, 28, u"REGISTRO DE INVENTÁRIO"_s);
        c.imprimeEm(20, 28 + c.alturaLinha(), periodo);
        c.imprimeDireita(192, 28, emissao);
        c.imprimeDireita(192, 28 + c.alturaLinha(),
                         u"PÁGINA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    } else {
        c.fonte(u"Tahoma"_s, cab_.nomeGrande ? 14 : 12);
        c.imprimeEm(20, cab_.nomeGrande ? 20 : 17, cab_.empresa);
        c.fonte(u"Tahoma"_s, 7);
        c.imprimeEm(18, 26, u"UF: "_s + cab_.uf);
        c.imprimeEm(74, 26, u"MUNICÍPIO: "_s + cab_.cidade);
        c.imprimeEm(18, 30, u"INSC.ESTADUAL: "_s + cab_.inscricao);
        c.imprimeEm(74, 30, u"CNPJ: "_s + cab_.cnpj);
        c.imprimeEm(160, 17, u"REGISTRO DE INVENTÁRIO"_s);
        c.imprimeEm(127, 17 + c.alturaLinha(), periodo);
        c.imprimeDireita(194, 34, emissao);
    }
    c.imprimeEm(cab_.comTipi ? 56 : 48, 38, u"Discriminação"_s);
    c.imprimeEm(101, 38, u"Quantidade"_s);
    c.imprimeEm(124, 38, u"Unidade"_s);
    c.imprimeEm(147, 38, u"Unitário"_s);
    c.imprimeEm(177, 38, u"Total"_s);

    // The totals are the page's own: quantities and quantity × unit value of its rows.
    c.fonte(u"Tahoma"_s, 7);
    qint64 quantidades = 0;
    qint64 centavos = 0;
    const int inicio = (pagina - 1) * LinhasPorPagina;
    const double descricao = cab_.comTipi ? 35 : 17;
    for (int i = inicio; i < inicio + LinhasPorPagina && i < linhas_.size(); ++i) {
        const Linha& l = linhas_[i];
        const double y = 45 + 4 * (i - inicio);
        if (cab_.comTipi)
            c.imprimeEm(17, y, l.value(5));
        c.imprimeEm(descricao, y, CortaTexto(c, l.value(0), 75, 75));
        c.imprimeDireita(117, y, l.value(1));
        c.imprimeDireita(137, y, l.value(2));
        c.imprimeDireita(164, y, l.value(3));
        c.imprimeDireita(194, y, l.value(4));
        const qint64 q = QuantidadeListada(l.value(1));
        quantidades += q;
        centavos += q * LeValorDigitado(l.value(3)).value_or(0);
    }
    c.imprimeDireita(58, 270, u"TOTAIS"_s);
    c.imprimeDireita(117, 270, u"%1"_s.arg(quantidades, 5, 10, QChar(u'0')));
    c.imprimeDireita(194, 270, TextoValorCentavos(centavos));
}

ModeloInventario::Cabecalho CabecalhoInventario(QSqlDatabase db, int empresa, int ano, bool comTipi)
{
    ModeloInventario::Cabecalho c;
    c.empresa = NomeEmpresaAtual;
    c.ano = ano;
    c.emissao = QDate::currentDate();
    c.nomeGrande = comTipi || ProgramaAtual() != Programa::Tervano;
    c.comTipi = comTipi;
    if (comTipi)
        return c;
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT uf_endereco, cidade, inscricaoEst, cnpj FROM empresas WHERE codigo_empresa = ?"_s,
        {empresa});
    if (q.next()) {
        c.uf = q.value(0).toString();
        c.cidade = q.value(1).toString();
        c.inscricao = q.value(2).toString();
        c.cnpj = q.value(3).toString();
    }
    return c;
}

qint64 QuantidadeListada(const QString& texto)
{
    if (const std::optional<qint64> q =
            LeContagemDigitada(texto, 0, std::numeric_limits<qint64>::max()))
        return *q;
    throw ErroBanco(RecusaTextoNaoNumero(QStringLiteral("Quantidade"), texto));
}
