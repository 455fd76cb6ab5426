#pragma once

#include "ModelosRegistro.h"
#include "core/relatorio/ModeloImpressao.h"
#include "fiscalbooks/layout/LayoutLivro.h"

#include <memory>

// The pages of the registers of entries and exits: each model's two half-pages as layout data,
// and the print model the register window previews and prints.

// Fields of a register line beyond its table's columns: the issuer's code and name, its CNPJ
// with its mask and its state registration.
enum CampoEmitente { EmitenteDescricao = 100, EmitenteCnpj, EmitenteInscricao };

// The layout of the model's pages, or nullptr for an unknown code.
const LayoutLivro* LayoutRegistro(const QString& codigo);

// The register's lines as its pages read them.
class LinhasRegistro : public FonteLinhasLivro {
public:
    explicit LinhasRegistro(TabelaRegistro tabela) : tabela_(std::move(tabela)) {}
    int linhas() const override { return tabela_.n(); }
    QString campo(int linha, int campo) const override;
    const TabelaRegistro& tabela() const { return tabela_; }

private:
    TabelaRegistro tabela_;
};

class ImpressaoRegistro : public ModeloImpressao {
public:
    // The pages of the model's register layout, or of the layout given.
    ImpressaoRegistro(const QString& modelo, TabelaRegistro tabela, CabecalhoPagina cabecalho,
                      qint64 primeiraPagina, const LayoutLivro* layout = nullptr);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override;

    // The last half-page the preview reaches: a register without lines shows one empty sheet.
    int ultimaPaginaPrevia() const { return std::max(2, totalPaginas()); }
    const TabelaRegistro& tabela() const { return linhas_.tabela(); }
    qint64 primeiraPagina() const { return primeira_; }

private:
    QString modelo_;
    const LayoutLivro* layout_;
    LinhasRegistro linhas_;
    CabecalhoPagina cabecalho_;
    qint64 primeira_;
};
