#pragma once

#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Each test ends as it began, whatever order the tests run in: no wait for a modal window left
// to act on the next test's (EsperasDeModal), no window of its own on the screen (one it left up, a
// modal above all, which the next test's waits for a dialog would take for their own, fails the
// test that left it and is closed), no window registered for the next (a registered window opens
// where the next test expects a message: each test registers what it opens), and the program's
// state (the program, the company, the user, the register's hand-over marks) as it was when the
// test began.
class FimDoTeste : public ::testing::EmptyTestEventListener {
    struct Estado {
        Programa programa = ProgramaAtual();
        int empresa = CodEmpresaAtual;
        QString nomeEmpresa = NomeEmpresaAtual, cnpjEmpresa = CNPJEmpresaAtual,
                enderecoEmpresa = EnderecoEmpresaAtual, anexoEmpresa = AnexoEmpresaAtual;
        int estabelecimento = CodEstabelecimentoAtual;
        qint32 ordemLivro = NumOrdemLivro, paginasLivro = NumPaginasLivro;
        bool servicos = PlanoServicos, semFins = PlanoSemFins;
        int usuario = CodUsuarioAtual;
        QString nomeUsuario = NomeUsuarioAtual;
        QString conexaoInternet = TipoConexaoInternet, proxy = ProxyURL, proxyPorta = ProxyPorta,
                proxyUsuario = ProxyUsuario, proxySenha = ProxySenha, site = EnderecoSite;
        bool enquadrada = EmpresaEnquadrada;
        QString baixado = TextoBaixado, selecionado = CodigoSelecionado;
        bool pendente = CadastroPessoaPendente, autoSalvar = CadastroPessoaAutoSalvar,
             semAviso = CadastroPessoaSemAviso;
        int novoCadastro = NovoCadastroPessoa;
        qint64 origem = OrigemCadastroPessoa, origem2 = OrigemCadastroPessoa2;
        int empresaCadastro = CodEmpresaCadastro;
        QString uf = UFPadrao;

        void restaura() const
        {
            DefineProgramaAtual(programa);
            CodEmpresaAtual = empresa;
            NomeEmpresaAtual = nomeEmpresa;
            CNPJEmpresaAtual = cnpjEmpresa;
            EnderecoEmpresaAtual = enderecoEmpresa;
            AnexoEmpresaAtual = anexoEmpresa;
            CodEstabelecimentoAtual = estabelecimento;
            NumOrdemLivro = ordemLivro;
            NumPaginasLivro = paginasLivro;
            PlanoServicos = servicos;
            PlanoSemFins = semFins;
            CodUsuarioAtual = usuario;
            NomeUsuarioAtual = nomeUsuario;
            TipoConexaoInternet = conexaoInternet;
            ProxyURL = proxy;
            ProxyPorta = proxyPorta;
            ProxyUsuario = proxyUsuario;
            ProxySenha = proxySenha;
            EnderecoSite = site;
            EmpresaEnquadrada = enquadrada;
            TextoBaixado = baixado;
            CodigoSelecionado = selecionado;
            CadastroPessoaPendente = pendente;
            CadastroPessoaAutoSalvar = autoSalvar;
            CadastroPessoaSemAviso = semAviso;
            NovoCadastroPessoa = novoCadastro;
            OrigemCadastroPessoa = origem;
            OrigemCadastroPessoa2 = origem2;
            CodEmpresaCadastro = empresaCadastro;
            UFPadrao = uf;
        }
    };

    Estado inicio_;

    void OnTestStart(const ::testing::TestInfo&) override { inicio_ = Estado(); }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        TerminaEsperasDeModal();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList deixadas;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::ToolTip)
                continue;
            const QString nome = w->objectName().isEmpty()
                                     ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
            deixadas << (w->isModal() ? nome + QStringLiteral(" (modal)") : nome);
        }
        // A modal first, so the windows under it close as well; then whatever is still up.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (!modal->close())
                modal->hide();
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip && !w->close())
                w->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!deixadas.isEmpty())
            ADD_FAILURE() << "windows left open by the test: "
                          << deixadas.join(QStringLiteral(", ")).toStdString();
        EsqueceJanelasRegistradas();
        inicio_.restaura();
    }
};
