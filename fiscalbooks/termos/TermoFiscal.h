#pragma once

#include "PedidoTermo.h"
#include "core/relatorio/ModeloImpressao.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// The opening and closing terms of the fiscal books (registers of entries and exits, assessment
// books P8 and P9, ISSQN register, inventory register): one landscape page per term, every text
// at a fixed place, the values drawn as stored. The books differ only in the members of the
// variant table below.

// How a book's term is told apart from the others.
struct VarianteTermoFiscal {
    const char16_t* modelo; // the model code of the request and of lblRelatorio
    const char16_t* janela; // the printer's registered name
    const char16_t* sufixo; // after "TERMO DE ABERTURA" / "TERMO DE ENCERRAMENTO"
    enum class Data { Inicio, Periodo, Ano } data;
    bool inscricaoMunicipal; // the ISSQN register: municipal registration under the state one
    bool inventario;         // the company's data, the inventory texts, a full closing term
};

// The variant of the model; nullptr for a code no term printer serves.
const VarianteTermoFiscal* VarianteDoModelo(const QString& modelo);
const QVector<VarianteTermoFiscal>& VariantesTermoFiscal();

// What the page draws. corpo holds the columns 0 to 14 of the term data: order number, sheets,
// first and last sheet, address, name, accountant, state, municipality, state registration,
// CNPJ, representative's CPF, accountant's CPF and CRC, municipal registration.
struct DadosTermoFiscal {
    QStringList corpo;
    QString nomeEstabelecimento;
    QString tratamentoRepresentante;
    // The page count the terms state; the opening term draws its values only when above 0.
    double tPaginas = 0;
};

// The name of the company's establishment (person of kind 'ESTA') of the code; null when the
// code names none of them.
QVariant NomeEstabelecimento(QSqlDatabase db, int empresa, const QString& codigo);

// Reads the term data for the request on db, for the company. The establishment is the
// company's person of kind 'ESTA' with the request's code; none gives the empty name and
// values and a page count of 0. The inventory register names the company. The first
// accountant and the company's representative by key give their values, empty when absent.
DadosTermoFiscal LeDadosTermoFiscal(QSqlDatabase db, int empresa, const PedidoTermo& pedido);

// Draws one term: lado exactly "E" the opening term, anything else the closing term.
void DesenhaTermoFiscal(CanvasRelatorio& canvas, const VarianteTermoFiscal& variante,
                        const DadosTermoFiscal& dados, const PedidoTermo& pedido,
                        const QString& lado);

// The two pages of a book's terms: page 1 the opening term, page 2 the closing term.
class ModeloTermoFiscal : public ModeloImpressao {
public:
    ModeloTermoFiscal(const VarianteTermoFiscal& variante, DadosTermoFiscal dados,
                      PedidoTermo pedido);

    int totalPaginas() const override { return 2; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override;

    const DadosTermoFiscal& dados() const { return dados_; }

private:
    const VarianteTermoFiscal& variante_;
    DadosTermoFiscal dados_;
    PedidoTermo pedido_;
};

// The side of a page of facing sides: "E" for an odd page, "D" for an even one.
QString LadoDaPagina(int pagina);

// The print documents of the terms, each a list of pages: on a printer each term is a document
// of its own, the opening term first; into PDF both go in one file.
QVector<QVector<DesenhoPagina>> DocumentosTermos(const ModeloTermoFiscal& modelo, bool pdf);

// Prints the terms as DocumentosTermos splits them; with no printer every document shows the
// no-printer message. True when something was printed.
bool ImprimeTermos(const ModeloTermoFiscal& modelo);
