#pragma once

#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/ModeloImpressao.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "tests/apoio/JanelaModal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The fiscal books' parameters window, opened through the registry and shown, with March of
// the year (2024 unless given) typed and the book (and its model, when given) chosen; the
// establishment is the one it offers unless one is named.
inline std::unique_ptr<frmRelParam> ParametrosDoMes(QRadioButton* frmRelParam::*livro,
                                                    QRadioButton* frmRelParam::*modelo = nullptr,
                                                    const QString& estabelecimento = {},
                                                    int ano = 2024)
{
    std::unique_ptr<QWidget> janela(CriaJanela(QStringLiteral("frmRelParam")));
    auto* f = qobject_cast<frmRelParam*>(janela.get());
    if (!f) {
        ADD_FAILURE() << "frmRelParam";
        return nullptr;
    }
    janela.release();
    std::unique_ptr<frmRelParam> parametros(f);
    f->show();
    QCoreApplication::processEvents();
    if (!estabelecimento.isEmpty())
        f->txtEstabelecimento->setText(estabelecimento);
    f->txtDataIni->setText(QStringLiteral("01/03/") + QString::number(ano));
    f->txtDataFim->setText(QStringLiteral("31/03/") + QString::number(ano));
    (f->*livro)->setChecked(true);
    if (modelo)
        (f->*modelo)->setChecked(true);
    return parametros;
}

// The window a click opens, handed to em while it is up.
template <class Janela> void NaJanela(QPushButton* botao, const std::function<void(Janela*)>& em)
{
    bool vista = false;
    QuandoModal([&](QWidget* modal) {
        auto* j = qobject_cast<Janela*>(modal);
        ASSERT_NE(j, nullptr) << modal->metaObject()->className();
        vista = true;
        em(j);
    });
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_TRUE(vista);
}

// Every text the model's pages draw on paper, page after page.
inline QStringList TextosDasPaginas(const ModeloImpressao& modelo)
{
    QStringList textos;
    for (int pagina = 1; pagina <= modelo.totalPaginas(); ++pagina)
        for (const ItemDesenho& i : DesenhaPagina(modelo, pagina, Destino::Papel))
            textos << i.texto;
    return textos;
}
