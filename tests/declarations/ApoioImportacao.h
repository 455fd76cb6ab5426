#pragma once

#include <functional>

#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "invoices/janelas/frmLanNF.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"
#include "xmlimport/lote/ImportacaoLote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// The paths the month's notes take into the books: files of the XML batch and the invoice form.

// The file `nome` written with `texto` in `pasta`; its path.
inline QString ArquivoXML(const QString& pasta, const QString& nome, const QString& texto)
{
    QDir().mkpath(pasta);
    QFile f(pasta + u'/' + nome);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    return f.fileName();
}

// The complement dialog of an import completed as the user does: cash (1.1.1.1.1, code 5)
// against revenue (3.1.1.1.1, code 30), items of kind 00, and "Avançar".
inline void CompletaComplemento(QWidget* janela)
{
    auto* d = qobject_cast<frmXMLComplementoContabil*>(janela);
    ASSERT_NE(d, nullptr) << janela->objectName().toStdString();
    d->txtContaD->setText(QStringLiteral("1.1.1.1.1"));
    d->lblCodContaD->setText(QStringLiteral("5"));
    d->txtContaC->setText(QStringLiteral("3.1.1.1.1"));
    d->lblCodContaC->setText(QStringLiteral("30"));
    d->txtCodTipoItem->setText(QStringLiteral("00"));
    d->cmdAvancar->click();
}

// The complement's choices of the month's batches: cash (5) against revenue (30), items of kind
// 00, received notes under CFOP 1102 with the ICMS CST and base indicator given.
inline EscolhasComplemento ComplementoDoMes(const QString& cst, const QString& base)
{
    EscolhasComplemento e;
    e.debito = 5;
    e.credito = 30;
    e.tipoItem = QStringLiteral("00");
    e.cfop = QStringLiteral("1102");
    e.cst = cst;
    e.base = base;
    return e;
}

// One file through a batch of the program, with the complement's choices (accounts, item kind,
// and for received notes CFOP, CST and base); the batch imports it without an error.
inline void ImportaPeloLote(QSqlDatabase db, JanelaImportacao janela, Programa programa,
                            int empresa, const QString& arquivo, const EscolhasComplemento& e)
{
    ContextoImportacao c = ContextoDaEmpresa(db, Variante(janela, programa), empresa);
    c.codFilial = QStringLiteral("123456789");
    c.cnpjEmpresa = QStringLiteral("11222333000181");
    c.escolhas = e;
    QStringList erros;
    EventosLote ev;
    ev.aviso = [](const AvisoNota&) {};
    ev.erro = [&](const ArquivoLote& a, const QString& m) {
        erros << a.nome + QStringLiteral(": ") + m;
    };
    const ResumoLote r = ImportaLote(c, ArquivosDaSelecao({arquivo}), ev);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(r.importadas, 1) << arquivo.toStdString();
}

// The note opened in the invoice form of the registry and saved again, unchanged or with what
// muda types in its boxes.
inline void SalvaPeloFormulario(qint64 cdDoc, const std::function<void(frmLanNF*)>& muda = {})
{
    std::unique_ptr<QWidget> janela(CriaJanela(QStringLiteral("frmLanNF")));
    auto* j = qobject_cast<frmLanNF*>(janela.get());
    ASSERT_NE(j, nullptr);
    j->txtCodigo->setText(QString::number(cdDoc));
    j->show();
    QCoreApplication::processEvents();
    if (muda)
        muda(j);
    RoteiroMensagens roteiro;
    j->actSalvar->trigger();
    EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
              QStringLiteral("Registro atualizado com sucesso."))
        << roteiro.textos().join(u'\n').toStdString();
}
