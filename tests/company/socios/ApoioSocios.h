/*
 * Prepares the tests of the partners' windows: it selects the program, registers the windows,
 * writes rows straight into the database and works the combo boxes of the open window. The row
 * helpers need only the database, while the list helpers search under janela and so need a window
 * opened first.
 */
#pragma once

#include "company/socios/JanelasSocios.h"
#include "tests/company/cadastros/ApoioCadastros.h"

#include <QComboBox>
#include <QDate>

// Brevant with companies 1 (current) and 2 and the partners' windows registered.
class SociosTeste : public CadastrosTeste {
protected:
    SociosTeste()
    {
        DefineProgramaAtual(Programa::Brevant);
        RegistraJanelasSocios();
    }

    // A partner as other writers (the new-company wizard) leave it; answers its code.
    qint64 socio(int empresa, const QString& nome, double capital = 0)
    {
        QSqlQuery q = ExecutaSQL(db(),
                                 QStringLiteral("INSERT INTO socios (codigo_empresa, nome, cpf, "
                                                "capital, participacao) VALUES (?, ?, "
                                                "'12345678901', ?, 100) RETURNING codigo_socio"),
                                 {empresa, nome, capital});
        // The query starts before its first row, so next() has to reach the RETURNING row before
        // the code can be read.
        q.next();
        return q.value(0).toLongLong();
    }
    void rendimentos(qint64 codSocio, int empresa, int ano, double remuneracao)
    {
        sql(QStringLiteral("INSERT INTO RendimentosSocios (CodSocio, CodEmpresa, Data, "
                           "RemuneracaoTrabalho, LucrosDividendos, JurosCapital, "
                           "DemaisRendimentos, IRRetidoFonte) VALUES (?, ?, ?, ?, 0, 0, 0, 0)"),
            {codSocio, empresa, QDate(ano, 12, 31), remuneracao});
    }
    QComboBox* lista(const char* nome)
    {
        return Filho<QComboBox>(janela.get(), QString::fromLatin1(nome));
    }
    QStringList itens(const char* nome)
    {
        QStringList textos;
        for (int i = 0; i < lista(nome)->count(); ++i)
            textos << lista(nome)->itemText(i);
        return textos;
    }
    // The user picks the entry of a list.
    void escolhe(const char* nome, int indice)
    {
        lista(nome)->setCurrentIndex(indice);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so code tied to that
        // signal runs only because it is emitted here.
        Q_EMIT lista(nome)->activated(indice);
    }
};
