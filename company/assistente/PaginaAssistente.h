#pragma once

#include "IdentidadePaginas.h"
#include "RascunhoNovaEmpresa.h"

#include <QString>
#include <QWidget>

class AssistenteNovaEmpresa;
class QPushButton;

// A page of the new-company wizard. The window's caption is the page's; its buttons move the
// wizard. What a program's page says differently is data of the page.
class PaginaAssistente : public QWidget {
    Q_OBJECT
public:
    PaginaAssistente(const QString& nome, const QString& legenda);
    explicit PaginaAssistente(const IdentidadePagina& identidade)
        : PaginaAssistente(identidade.nome, identidade.legenda)
    {
    }

    QString legenda() const { return legenda_; }
    void defineAssistente(AssistenteNovaEmpresa* assistente) { assistente_ = assistente; }

    // Each time the page is shown.
    virtual void aoMostrar() {}
    // Before "Avançar" leaves the page: the checks, in order, and the values kept in the draft.
    virtual bool confere() { return true; }
    // The window's close box on this page: true lets the wizard close.
    virtual bool aoFecharJanela();

protected:
    AssistenteNovaEmpresa* assistente() const { return assistente_; }
    RascunhoNovaEmpresa& rascunho() const;
    // A navigation button that moves the wizard.
    QPushButton* botao(const QString& nome, const QString& texto, int botaoAssistente);

private:
    QString legenda_;
    AssistenteNovaEmpresa* assistente_ = nullptr;
};

// The question of the wizard's close box.
bool ConfirmaFechamentoAssistente();

// The identification page's telephone boxes take digits only in Brevant; the other programs'
// take capitals. The representative's take digits only in Brevant and Orlumo.
bool TelefoneSoDigitos(Programa programa);
