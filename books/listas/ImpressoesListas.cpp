#include "listas/ImpressoesListas.h"

#include "relatorio/TextoRelatorio.h"

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
const QString Arial = QStringLiteral("Arial");

QString Celula(const QStringList& celulas, int i)
{
    return celulas.value(i);
}

} // namespace

ModeloLista::ModeloLista(QList<QStringList> linhas, int porPagina) : linhas_(std::move(linhas))
{
    plano_ = {int(linhas_.size()), porPagina, false};
}

void ModeloLista::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const
{
    box(canvas, pagina, destino);
    for (int r = plano_.primeira(pagina), k = 0; r < plano_.fim(pagina); ++r, ++k)
        linha(canvas, k, linhas_[r]);
}

ModeloPlanoContas::ModeloPlanoContas(QList<QStringList> nos, QString empresa, QString cnpj)
    : ModeloLista(std::move(nos)), empresa_(std::move(empresa)), cnpj_(std::move(cnpj))
{
}

void ModeloPlanoContas::box(CanvasRelatorio& c, int pagina, Destino) const
{
    c.fonte(Tahoma, 14);
    c.imprimeEm(20, 20, empresa_);
    c.fonte(Tahoma, 8);
    if (pagina == 1)
        c.imprimeEm(20, 27, QStringLiteral("CNPJ - ") + cnpj_);
    c.imprimeEm(20, 32, QStringLiteral("PLANO DE CONTAS"));
    c.imprimeDireita(192, c.y(), QStringLiteral("PÁGINA: %1/%2").arg(pagina).arg(totalPaginas()));
}

void ModeloPlanoContas::linha(CanvasRelatorio& c, int k, const QStringList& celulas) const
{
    c.fonte(Tahoma, 7);
    const QString chave = Celula(celulas, 0);
    const bool raiz = chave == QStringLiteral("ROOT");
    const int nivel = raiz ? 0 : chave.mid(1, 1).toInt();
    const QString texto = Celula(celulas, 1);
    c.imprimeEm(17 + 10 * nivel, 45 + 4 * k, raiz ? texto.toUpper() : texto);
}

void ModeloContasInutilizadas::box(CanvasRelatorio& c, int pagina, Destino) const
{
    c.fonte(Tahoma, 8);
    c.imprimeEm(20, 32, QStringLiteral("PLANO DE CONTAS"));
    c.imprimeDireita(192, c.y(), QStringLiteral("PÁGINA: %1/%2").arg(pagina).arg(totalPaginas()));
}

void ModeloContasInutilizadas::linha(CanvasRelatorio& c, int k, const QStringList& celulas) const
{
    c.fonte(Tahoma, 7);
    c.imprimeEm(17, 45 + 4 * k, Celula(celulas, 0) + QStringLiteral(" - ") + Celula(celulas, 1));
}

ModeloHistoricos::ModeloHistoricos(QList<QStringList> historicos, QString empresaPrevia,
                                   QString empresaPapel)
    : ModeloLista(std::move(historicos)), empresaPrevia_(std::move(empresaPrevia)),
      empresaPapel_(std::move(empresaPapel))
{
}

void ModeloHistoricos::box(CanvasRelatorio& c, int pagina, Destino destino) const
{
    c.retangulo(15, 17, 195, 37);
    c.retangulo(15, 37, 195, 42);
    c.retangulo(15, 37, 33, 269);
    c.retangulo(15, 37, 195, 269);
    c.fonte(Tahoma, 14);
    c.imprimeEm(20, 20, destino == Destino::Previa ? empresaPrevia_ : empresaPapel_);
    c.fonte(Tahoma, 8);
    c.imprimeEm(20, 28, QStringLiteral("HISTÓRICO"));
    c.imprimeDireita(192, c.y(), QStringLiteral("FOLHA: %1/%2").arg(pagina).arg(totalPaginas()));
    c.imprimeEm(18, 38, QStringLiteral("Abreviação"));
    c.imprimeEm(100, 38, QStringLiteral("Histórico"));
}

void ModeloHistoricos::linha(CanvasRelatorio& c, int k, const QStringList& celulas) const
{
    c.fonte(Tahoma, 7);
    const double y = 45 + 4 * k;
    c.imprimeDireita(25, y, Celula(celulas, 0));
    c.imprimeEm(35, y, CortaTexto(c, Celula(celulas, 1), 68, 65));
}

ModeloReferencias::ModeloReferencias(QList<QStringList> linhas, QString empresa, QString cnpj)
    : ModeloLista(std::move(linhas)), empresa_(std::move(empresa)), cnpj_(std::move(cnpj))
{
}

void ModeloReferencias::box(CanvasRelatorio& c, int pagina, Destino) const
{
    c.fonte(Tahoma, 14);
    c.imprimeEm(45, 8, empresa_);
    c.fonte(Tahoma, 8);
    if (pagina == 1)
        c.imprimeEm(80, 14, QStringLiteral("CNPJ - ") + cnpj_);
    c.imprimeEm(85, 18, QStringLiteral("PLANO DE CONTAS"));
    c.imprimeDireita(190, c.y(), QStringLiteral("PÁGINA: %1/%2").arg(pagina).arg(totalPaginas()));
}

void ModeloReferencias::linha(CanvasRelatorio& c, int k, const QStringList& celulas) const
{
    c.fonte(Tahoma, 7);
    c.imprimeEm(5, 28 + 5 * k, Celula(celulas, 1));
}

ModeloPlaca::ModeloPlaca(QString empresa, QString cnpj, QString enquadramento)
    : empresa_(std::move(empresa)), cnpj_(std::move(cnpj)), enquadramento_(std::move(enquadramento))
{
}

void ModeloPlaca::desenhaPagina(CanvasRelatorio& c, int, Destino) const
{
    c.fonte(Arial, 48);
    c.negrito(true);
    c.sublinhado(true);
    c.imprimeEm(102, 17, QStringLiteral("RAZIVIV"));
    c.fonte(Arial, 18);
    c.negrito(false);
    c.sublinhado(false);
    c.imprimeEm(102, 37, QStringLiteral("Lei nº 9317 de 05.12.1996"));
    c.fonte(Arial, 28);
    c.negrito(true);
    c.imprimeCentro(287, 70, empresa_);
    c.imprimeCentro(287, c.y(), QStringLiteral("CNPJ nº.:") + cnpj_);
    c.tamanho(17);
    c.negrito(false);
    c.pulaLinha();
    c.defineX(20);
    c.imprime(QStringLiteral("Optou pelo RAZIVIV - Sistema Integrado de Pagamento de Impostos e "
                             "Contribuições, estando "));
    c.defineX(20);
    c.imprime(QStringLiteral("enquadrada, na forma do artigo 2º, na condição de: "));
    c.pulaLinha();
    c.pulaLinha();
    c.negrito(true);
    c.imprimeCentro(287, c.y(), enquadramento_.toUpper());
    c.negrito(false);
    c.pulaLinha();
    c.pulaLinha();
    c.pulaLinha();
    c.tamanho(14);
    for (const QString& texto :
         {QStringLiteral(
              "As empresas inscritas no RAZIVIV deverão manter em seus estabelecimentos, "
              "em local visível ao público, placa"),
          QStringLiteral("indicativa que esclarece tratar-se de Microempresa ou Empresa de Pequeno "
                         "Porte inscrita no RAZIVIV"),
          QStringLiteral("(artigo 8º. - §4º) - Penalidade (artigo 20).")}) {
        c.defineX(20);
        c.imprime(texto);
    }
    c.retangulo(10, 10, 287, 192);
}
