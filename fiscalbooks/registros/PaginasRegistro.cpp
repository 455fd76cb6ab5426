#include "PaginasRegistro.h"

#include "core/interface/mod_Formatacao.h"

using namespace Qt::StringLiterals;

QString LinhasRegistro::campo(int linha, int campo) const
{
    if (linha < 0 || linha >= tabela_.n())
        return {};
    if (campo < EmitenteDescricao)
        return tabela_.celula(linha + 1, campo);
    const LinhaFiscal& l = tabela_.linha(linha + 1);
    if (tabela_.parte(linha + 1) || l.emitente.isEmpty() || l.emitente == u"0"_s)
        return {};
    switch (campo) {
    case EmitenteDescricao:
        return l.emitenteNome.isEmpty() ? l.emitente : l.emitente + u" - "_s + l.emitenteNome;
    case EmitenteCnpj: {
        QString cnpj = l.emitenteCnpj;
        return FormataCNPJ(cnpj);
    }
    case EmitenteInscricao:
        return l.emitenteIE;
    default:
        return {};
    }
}

ImpressaoRegistro::ImpressaoRegistro(const QString& modelo, TabelaRegistro tabela,
                                     CabecalhoPagina cabecalho, qint64 primeiraPagina,
                                     const LayoutLivro* layout)
    : modelo_(modelo), layout_(layout ? layout : LayoutRegistro(modelo)),
      linhas_(std::move(tabela)), cabecalho_(std::move(cabecalho)), primeira_(primeiraPagina)
{
}

int ImpressaoRegistro::totalPaginas() const
{
    return layout_ ? MeiasPaginasLivro(*layout_, linhas_.linhas()) : 0;
}

void ImpressaoRegistro::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    if (!layout_)
        return;
    const auto& t = linhas_.tabela().totais();
    QList<qint64> totais(t.begin(), t.end());
    totais << linhas_.tabela().totalContabil();
    DesenhaMeiaPagina(canvas, *layout_, linhas_, cabecalho_, totais, primeira_, pagina);
}

QString ImpressaoRegistro::titulo() const
{
    return u"Registro %1"_s.arg(modelo_);
}
