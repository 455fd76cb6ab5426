/*
 * Drives the new-company wizard the way a user would, for test classes that derive from this
 * fixture. Construction fixes the running program and clears the current-company globals, abre
 * creates the window, and the filling helpers then find widgets by page number and object name and
 * put values in them. avanca presses the page's own button, and tests read the outcome through
 * paginaAtual, linhas and vistas. Since assistente is null until abre succeeds, abre has to come
 * before the helpers that touch a page.
 */
#pragma once

#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "company/cadastros/JanelasCadastros.h"
#include "company/comum/JanelasEmpresa.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/company/EmpresasTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

inline QString Pagina(int n)
{
    return QStringLiteral("frmNovaEmpresa%1").arg(n);
}

// The new-company wizard of a program on a fresh database, opened through the registry with the
// registers it opens at its end, with this PC's name set.
class AssistenteTeste : public FormularioTeste {
protected:
    AssistenteTeste(Motor motor, Programa programa) : FormularioTeste(motor)
    {
        DefineProgramaAtual(programa);
        RegistraJanelasEmpresa();
        RegistraJanelasCadastros();
        // The row that marks the company in use on a PC carries this name, so a fixed value lets a
        // test expect it on any machine.
        qputenv("QUILLON_NOME_PC", "PC-ESTE");
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
    }
    ~AssistenteTeste() override
    {
        // Runs before the base fixture's destructor, so the wizard goes while what that fixture
        // holds still exists. In a test that never opened it this deletes null, which does
        // nothing.
        delete assistente;
        qunsetenv("QUILLON_NOME_PC");
        DefineProgramaAtual(Programa::Quillon);
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
    }

    QSqlDatabase db() const { return banco.db(); }

    void abre(const QString& nome)
    {
        // The cast is unchecked, so nome must be a registry name that gives this wizard. The
        // assertion below returns only from this method; the caller goes on unless it checks for
        // the fatal failure.
        assistente = static_cast<AssistenteNovaEmpresa*>(CriaJanela(nome));
        ASSERT_NE(assistente, nullptr);
        assistente->show();
        ProcessaEventos();
    }
    QString paginaAtual() const { return assistente->paginaAtual()->objectName(); }
    template <class T = QLineEdit> T* campo(int pagina, const char* nome)
    {
        return Filho<T>(assistente->pagina(Pagina(pagina)), QString::fromLatin1(nome));
    }
    void texto(int pagina, const char* nome, const QString& valor)
    {
        campo(pagina, nome)->setText(valor);
    }
    void escolhe(int pagina, const char* nome, int posicao)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user;
        // emitting it by hand runs the handlers connected to that signal.
        auto* lista = campo<QComboBox>(pagina, nome);
        lista->setCurrentIndex(posicao);
        Q_EMIT lista->activated(posicao);
    }
    void escolheTexto(int pagina, const char* nome, const QString& texto)
    {
        auto* lista = campo<QComboBox>(pagina, nome);
        // findText gives -1 for a text the list lacks, and that index leaves the box with nothing
        // chosen.
        escolhe(pagina, nome, lista->findText(texto));
    }
    // The classification page: a limited company in the activity given, with its capital.
    void preencheClassificacao(int tipoAtividade = 1,
                               const QString& cnae = QStringLiteral("4711-3/02"))
    {
        texto(1, "txtEmpresa_CodNatJur", QStringLiteral("206-2"));
        texto(1, "txtEmpresa_NatJurExtV", QStringLiteral("SOCIEDADE EMPRESÁRIA LIMITADA"));
        texto(1, "txtEmpresa_CNAE", cnae);
        texto(1, "txtEmpresa_CNAEExtV", QStringLiteral("COMÉRCIO VAREJISTA"));
        escolhe(1, "cboTipoAtividade", tipoAtividade);
        texto(1, "txtCapital", QStringLiteral("10.000,00"));
    }
    // The identification page's name and an address in Blumenau, SC (choosing the city gives
    // its IBGE code).
    void preencheNomeEEndereco(const QString& nome, const QString& logradouro,
                               const QString& numero)
    {
        texto(2, "txtEmpresa_NomeEmpresa", nome);
        texto(2, "txtEmpresa_Logradouro", logradouro);
        texto(2, "txtEmpresa_Numero", numero);
        escolheTexto(2, "cboEmpresa_EstadoLoc", QStringLiteral("SC - Santa Catarina"));
        escolheTexto(2, "cboMunicipio", QStringLiteral("Blumenau"));
    }
    // Every required field of the representative's page.
    void preencheRepresentante(int pagina, const QString& nome, const QString& email)
    {
        texto(pagina, "txtRepresentante_Nome", nome);
        texto(pagina, "txtRepresentante_CPF", QStringLiteral("529.982.247-25"));
        campo<QComboBox>(pagina, "cboTratamento")->setCurrentIndex(0);
        texto(pagina, "txtRepresentante_DDD1", QStringLiteral("47"));
        texto(pagina, "txtRepresentante_Telefone1", QStringLiteral("33330000"));
        texto(pagina, "txtRepresentante_Email", email);
    }
    // Handlers connected directly have already run when click returns, so tests read the page
    // right after it. A disabled button ignores the click.
    void avanca(int pagina) { campo<QPushButton>(pagina, "cmdAvancar")->click(); }
    QStringList linhas(const char* sql) { return Linhas(db(), QString::fromUtf8(sql)); }
    QString vistas() const { return mensagens.textos().join(u'/'); }

    AssistenteNovaEmpresa* assistente = nullptr;
};
