#pragma once

#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/ModeloImpressao.h"
#include "taxes/presumido/janelas/JanelaApuracao.h"
#include "taxes/presumido/janelas/frmRelDarfLP.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/books/LivrosTeste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <memory>

// The presumed-profit computation windows as a user drives them.

// The registered window shown, the year and then the period (the index in the list `periodo`)
// chosen.
template <class Janela>
std::unique_ptr<Janela> AbreNoPeriodo(const QString& nome, int ano, QComboBox* Janela::*periodo,
                                      int indice)
{
    std::unique_ptr<Janela> janela(qobject_cast<Janela*>(CriaJanela(nome)));
    if (!janela)
        return janela;
    janela->show();
    QCoreApplication::processEvents();
    janela->cboAno->setCurrentText(QString::number(ano));
    QComboBox* lista = janela.get()->*periodo;
    lista->setCurrentIndex(indice);
    Q_EMIT lista->activated(indice);
    return janela;
}

// The texts of the DARF sheet the window issues ("Gerar DARF").
inline QStringList TextosDoDARF(JanelaApuracao& janela)
{
    QStringList textos;
    QuandoModal([&textos](QWidget* w) {
        auto* darf = qobject_cast<frmRelDarfLP*>(w);
        ASSERT_TRUE(darf);
        textos = Textos(DesenhaPagina(*darf->modelo(), 1, Destino::Papel));
    });
    janela.cmdImprimir->click();
    QCoreApplication::processEvents();
    return textos;
}
