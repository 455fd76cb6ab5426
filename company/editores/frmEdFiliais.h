#pragma once

#include "company/comum/JanelaEstabelecimentos.h"

#include <optional>

// The establishments of the current company, named by its CNPJ: saves check the registrations
// the company needs and refuse repeated ones and a second head office; changing a state
// registration relabels the company's entries and legacy rows with it, in the same transaction;
// an establishment that entries use cannot be deleted; the window closes only when the company
// has a head office.
class frmEdFiliais : public JanelaEstabelecimentos {
    Q_OBJECT
public:
    explicit frmEdFiliais(QWidget* parent = nullptr);

    // The company's CNPJ digits (the identification editor's box); the current company's when
    // the window opens on its own.
    QString cnpjEmpresa;

protected:
    void aoCarregar() override;
    QVector<LinhaEstabelecimento> linhas() const override;
    bool salva(const EstabelecimentoNovaEmpresa& dados, int codigo) override;
    bool exclui(int codigo) override;
    bool podeFechar() override;

private:
    // Why a save is refused, and the control that takes the focus.
    struct Recusa {
        QString texto;
        QWidget* controle = nullptr;
    };
    std::optional<Recusa> verifica(const EstabelecimentoNovaEmpresa& dados, int codigo) const;
    void grava(const EstabelecimentoNovaEmpresa& dados, int codigo);
};

// The establishments of a company by its CNPJ digits, with their municipality's name.
QVector<LinhaEstabelecimento> EstabelecimentosGravados(const QString& cnpjMatriz);

// How many other establishments of the company have the value in the column.
int OutrosEstabelecimentos(const QString& cnpjMatriz, const QString& coluna, const QVariant& valor,
                           int codigoProprio);
