#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/frmImpressao.h"
#include "taxes/presumido/Encargos.h"
#include "taxes/presumido/Vencimentos.h"

#include <QDate>
#include <optional>

// What a computation window hands the slip: the tax, its period (quarter or month) and year,
// the principal in cents and, for a slip with charges, the payment date.
struct DadosDARF {
    TributoDARF tributo = TributoDARF::IRPJ;
    int periodo = 0;
    int ano = 0;
    qint64 principal = 0;
    std::optional<QDate> pagamento;
};

// The company's lines of the slip.
struct EmpresaDARF {
    QString nome;
    QString telefone;
    QString cnpj; // digits as stored
};

// The texts of the slip's boxes.
struct CamposDARF {
    QString nome, telefone;
    QString periodo, cnpj, codigo, referencia, vencimento;
    QString principal, multa, juros, total;
    QString validade;
};

// The slip's texts; with a payment date, the charges from the SELIC rates. erro names a
// missing rate, and then there is no slip.
struct SlipDARF {
    CamposDARF campos;
    QString erro;
};
SlipDARF MontaDARF(const DadosDARF& dados, const EmpresaDARF& empresa, const TaxaSelicDoMes& taxa);

// Two copies of the slip on one A4 sheet, the second 105 mm below the first, with a cut line
// between them.
class ModeloDARF : public ModeloImpressao {
public:
    explicit ModeloDARF(CamposDARF campos) : campos_(std::move(campos)) {}
    int totalPaginas() const override { return 1; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return QStringLiteral("DARF"); }

    // One copy at y (mm).
    void Emitir(CanvasRelatorio& canvas, double y) const;

private:
    CamposDARF campos_;
};

// The preview and print of a slip.
class frmRelDarfLP : public frmImpressao {
    Q_OBJECT
public:
    frmRelDarfLP(CamposDARF campos, QWidget* parent = nullptr);
};

// Reads the company and the rates, then shows the slip modally; a missing rate or a database
// failure is told and no slip is shown.
void AbreDARF(const DadosDARF& dados);
