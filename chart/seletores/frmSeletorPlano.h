#pragma once

#include "chart/seletores/CaixaConta.h"
#include "core/interface/Formulario.h"
#include "core/programa/Programa.h"

#include <QStringList>
#include <optional>

class QLabel;
class QTreeWidget;

// The account pickers of the entry forms and the dashboard: one window in several members
// (frmPlano1, frmPlano2, frmPlanoC, frmPlanoD, frmPlanoCAlt, frmPlanoDAlt, frmPlanoDash) that
// differ by title, size, the codes they refuse and whether they close or only hide after a choice.
// The window shows the company's chart and its most-used accounts; Enter, Tab or a double click
// chooses, Esc closes without a choice. The caller shows it modally and, when it returns, writes
// the choice into its own controls. A picker that only hides after a choice stays with its caller,
// its trees as the user left them, until Esc or the caller's closing unloads it.

struct ConfiguracaoSeletor {
    QString nome;
    QString titulo;
    QStringList recusadas;
    bool descarregaAposEscolha = false;
    bool redimensionavel = false;
    // Twips: the client area, the chart tree's and the most-used list's heights.
    int largura = 0, altura = 0, alturaArvore = 0, alturaLista = 0;
};

// The members of the running program, and one member by its name (empty when unknown).
QStringList NomesSeletoresPlano(Programa programa);
std::optional<ConfiguracaoSeletor> ConfiguracaoDoSeletor(const QString& nome, Programa programa);

class frmSeletorPlano : public FormularioDialogo {
    Q_OBJECT
public:
    frmSeletorPlano(const ConfiguracaoSeletor& configuracao, QWidget* parent = nullptr);

    QTreeWidget* trvPlanos;
    QLabel* Label1;
    QTreeWidget* trvPlanosTop;

    // The account chosen in this showing; empty after Esc or while none was chosen.
    const std::optional<ContaEscolhida>& escolha() const { return escolha_; }
    // Whether the picker closes after a choice; the others only hide, keeping their trees.
    bool descarregaAposEscolha() const { return configuracao_.descarregaAposEscolha; }

    // Enter, Tab or a double click on the list's selected line.
    void escolhe(QTreeWidget* lista);
    // The search of this showing: the chart's row of the code typed in the caller's box (the
    // account itself, else the first row whose code begins with it) becomes the selected row.
    void procura(const QString& codigo);

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;
    void showEvent(QShowEvent* e) override;

private:
    ConfiguracaoSeletor configuracao_;
    std::optional<ContaEscolhida> escolha_;
    QString procura_;
};
