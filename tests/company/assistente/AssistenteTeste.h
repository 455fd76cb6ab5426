#pragma once

#include "EmpresasTeste.h"
#include "FormularioTeste.h"
#include "assistente/AssistenteNovaEmpresa.h"
#include "assistente/PaginaAssistente.h"
#include "comum/JanelasEmpresa.h"
#include "interface/RegistroJanelas.h"
#include "programa/EstadoPrograma.h"
#include "programa/Programa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

inline QString Pagina(int n)
{
    return QStringLiteral("frmNovaEmpresa%1").arg(n);
}

// The new-company wizard of a program on a fresh database, opened through the registry, with
// this PC's name set.
class AssistenteTeste : public FormularioTeste {
protected:
    AssistenteTeste(Motor motor, Programa programa) : FormularioTeste(motor)
    {
        DefineProgramaAtual(programa);
        RegistraJanelasEmpresa();
        qputenv("QUILLON_NOME_PC", "PC-ESTE");
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
    }
    ~AssistenteTeste() override
    {
        delete assistente;
        qunsetenv("QUILLON_NOME_PC");
        DefineProgramaAtual(Programa::Quillon);
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
    }

    QSqlDatabase db() const { return banco.db(); }

    void abre(const QString& nome)
    {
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
        auto* lista = campo<QComboBox>(pagina, nome);
        lista->setCurrentIndex(posicao);
        Q_EMIT lista->activated(posicao);
    }
    void escolheTexto(int pagina, const char* nome, const QString& texto)
    {
        auto* lista = campo<QComboBox>(pagina, nome);
        escolhe(pagina, nome, lista->findText(texto));
    }
    void avanca(int pagina) { campo<QPushButton>(pagina, "cmdAvancar")->click(); }
    QStringList linhas(const char* sql) { return Linhas(db(), QString::fromUtf8(sql)); }
    QString vistas() const { return mensagens.textos().join(u'/'); }

    AssistenteNovaEmpresa* assistente = nullptr;
};
