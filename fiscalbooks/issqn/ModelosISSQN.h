#pragma once

#include "LeituraISSQN.h"
#include "core/relatorio/ModeloImpressao.h"

// The header of the ISSQN pages: the establishment, its municipal registration, the period
// as typed and the first sheet (the last printed + 1).
struct CabecalhoISSQN {
    QString nome, inscricaoEstadual, cnpj, inscricaoMunicipal, periodo;
    int primeiraFolha = 1;
};

CabecalhoISSQN LeCabecalhoISSQN(QSqlDatabase db, int empresa, const QString& estabelecimento);

// 30 lines a page, A4 landscape; the period's totals on the page of the last line.
class ModeloLivroISSQN : public ModeloImpressao {
public:
    ModeloLivroISSQN(CabecalhoISSQN cabecalho, LivroISSQNLido livro, LivroISSQN tipo);
    static constexpr int LinhasPorPagina = 30;
    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override;

private:
    CabecalhoISSQN cab_;
    LivroISSQNLido livro_;
    LivroISSQN tipo_;
};

class ModeloQuadroAjusteISSQN : public ModeloImpressao {
public:
    ModeloQuadroAjusteISSQN(CabecalhoISSQN cabecalho, QuadroAjusteISSQN quadro);
    static constexpr int LinhasPorPagina = 30;
    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Quadro de Ajuste"); }
    const QuadroAjusteISSQN& quadro() const { return quadro_; }

private:
    CabecalhoISSQN cab_;
    QuadroAjusteISSQN quadro_;
};

// Pages de..ate of a model, numbered from 1 again: what a print from the page shown prints.
class PaginasDoModelo : public ModeloImpressao {
public:
    PaginasDoModelo(std::shared_ptr<const ModeloImpressao> modelo, int de, int ate)
        : modelo_(std::move(modelo)), de_(de), ate_(ate)
    {
    }
    int totalPaginas() const override { return ate_ >= de_ ? ate_ - de_ + 1 : 0; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override
    {
        modelo_->desenhaPagina(canvas, de_ + pagina - 1, destino);
    }
    QPageLayout::Orientation orientacao() const override { return modelo_->orientacao(); }
    QString titulo() const override { return modelo_->titulo(); }

private:
    std::shared_ptr<const ModeloImpressao> modelo_;
    int de_, ate_;
};
