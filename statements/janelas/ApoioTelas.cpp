/*
 * Builds the widgets the statement screens have in common and fills their lists from prepared
 * rows. The income-statement list takes its amounts from TextoValorDemonstrativo, the same
 * function the printed page uses, so screen and paper show the same text. The layouts are returned
 * without a parent, and the caller has to add them to its own.
 */
#include "ApoioTelas.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ColunasLista.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Only ajuda and fechar are connected here; the caller connects acao itself.
QHBoxLayout* RodapeTela(QWidget* tela, QPushButton* ajuda, const QString& video,
                        QPushButton* fechar, QPushButton* acao)
{
    auto* botoes = new QHBoxLayout;
    if (ajuda) {
        botoes->addWidget(ajuda);
        // The video name is captured by value because the click comes long after this function has
        // returned. Using tela as context ends the connection when the screen is destroyed.
        QObject::connect(ajuda, &QPushButton::clicked, tela,
                         [tela, video] { AbreAjudaVideo(video, tela); });
    }
    botoes->addStretch();
    botoes->addWidget(fechar);
    botoes->addWidget(acao);
    QObject::connect(fechar, &QPushButton::clicked, tela, &QWidget::close);
    return botoes;
}

QHBoxLayout* LinhaRotulo(QWidget* rotulo, QWidget* controle)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(controle);
    linha->addStretch();
    return linha;
}

void AvisaFalhaBanco(const QString& oque, const ErroBanco& erro)
{
    Mensagem(oque + u"\n"_s + erro.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
             u"Aviso"_s);
}

QTreeWidget* ListaDemonstracao(const QString& nome, const QStringList& colunas, QWidget* pai)
{
    auto* lista = Nomeado(new QTreeWidget(pai), nome);
    lista->setRootIsDecorated(false);
    // Lets Qt take one row's height for all rows, so rows of differing height would not suit this
    // list.
    lista->setUniformRowHeights(true);
    lista->setHeaderLabels(colunas);
    // Starts at 1 because column 0 holds the description, which stays left-aligned.
    for (int i = 1; i < colunas.size(); ++i)
        lista->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    lista->setColumnWidth(0, 320);
    // The figures stay whole and in sight: the description gives up the width they need.
    MantemUltimaColunaVisivel(lista);
    return lista;
}

#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/mod_Inicializacao.h"
#include "statements/impressao/ImpressaoResultado.h"

#include <QLineEdit>
#include <cmath>

void PreencheDemonstrativo(QTreeWidget* lista, const QVector<LinhaDemonstrativo>& linhas)
{
    // clear() deletes the old items, so no pointer to a row may be kept across a refill.
    lista->clear();
    QList<QTreeWidgetItem*> itens;
    for (const LinhaDemonstrativo& l : linhas) {
        auto* item = new QTreeWidgetItem(QStringList{l.legenda, TextoValorDemonstrativo(l)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QFont f = item->font(0);
        f.setBold(l.negrito);
        item->setFont(0, f);
        item->setFont(1, f);
        itens << item;
    }
    // The items are built without a parent and handed over in one insertion; from here on the list
    // owns them.
    lista->addTopLevelItems(itens);
}

void PreencheBalanco(QTreeWidget* lista, const QVector<LinhaBalanco>& linhas)
{
    lista->clear();
    QList<QTreeWidgetItem*> itens;
    for (const LinhaBalanco& l : linhas) {
        // The amounts arrive as finished text in LinhaBalanco, so nothing is formatted here.
        auto* item = new QTreeWidgetItem(QStringList{l.conta, l.valor, l.valorAnterior});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The style touches only column 0; both amount columns keep the normal look, unlike the
        // income statement, where bold covers the amount too. A row of any other style is left as
        // it is.
        if (l.estilo == EstiloBalanco::Negrito) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        } else if (l.estilo == EstiloBalanco::Conta) {
            item->setForeground(0, QColor(0, 0, 255));
        }
        itens << item;
    }
    lista->addTopLevelItems(itens);
}

QLineEdit* CaixaValor(const QString& nome, QWidget* pai)
{
    auto* caixa = Nomeado(new QLineEdit(u"0"_s, pai), nome);
    caixa->setAlignment(Qt::AlignRight);
    new MascaraCaixaTexto(caixa, &MascaraValorKeyPress);
    return caixa;
}
