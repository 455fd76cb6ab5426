#include "ControlesLivro.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ColunasLista.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

QLineEdit* CaixaData(const QString& nome, QWidget* pai, const QString& rotulo)
{
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(nome);
    caixa->setMaxLength(10);
    Teclas(caixa).filtro(MascaraDataKeyPress).enterAvanca(DataValida(caixa)).data(rotulo);
    return caixa;
}

void AoCompletarData(QLineEdit* data, const std::function<void()>& passo)
{
    QObject::connect(data, &QLineEdit::textChanged, data, [passo](const QString& texto) {
        if (texto.size() == 10)
            passo();
    });
}

QComboBox* CaixaMeses(const QString& nome)
{
    auto* meses = new QComboBox;
    meses->setObjectName(nome);
    meses->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"),
                     QStringLiteral("Março"), QStringLiteral("Abril"), QStringLiteral("Maio"),
                     QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"),
                     QStringLiteral("Setembro"), QStringLiteral("Outubro"),
                     QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    meses->setPlaceholderText(QStringLiteral("Mês"));
    meses->setCurrentIndex(-1);
    // Enter goes on to the next control (the book's "Exibir"), as from the dates before it.
    Teclas(meses).descartaCaracteres().enterAvanca();
    return meses;
}

void PeriodoDoMes(int indice, QLineEdit* dataI, QLineEdit* dataF, int ano)
{
    if (indice < 0)
        return;
    const QDate primeiro(ano > 0 ? ano : QDate::currentDate().year(), indice + 1, 1);
    dataI->setText(TextoDataLivro(primeiro));
    dataF->setText(TextoDataLivro(primeiro.addMonths(1).addDays(-1)));
}

void CorrigeNumeroLivro(QLineEdit* numero)
{
    if (NumeroLivro(numero->text()) == 0)
        numero->setText(QStringLiteral("1"));
}

QTreeWidget* ListaLivro(const QString& nome, const QStringList& colunas, const QList<int>& esquerda,
                        QWidget* pai)
{
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(nome);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setAlternatingRowColors(true);
    lista->setColumnCount(int(colunas.size()));
    lista->setHeaderLabels(colunas);
    for (int i = 0; i < colunas.size(); ++i) {
        const bool aEsquerda = i < 2 || esquerda.contains(i);
        lista->headerItem()->setTextAlignment(i, aEsquerda ? Qt::AlignLeft : Qt::AlignRight);
    }
    lista->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The book's amounts end the row: a long history never pushes them out of sight.
    MantemUltimaColunaVisivel(lista);
    return lista;
}

void PreencheLista(QTreeWidget* lista, const LinhasLivro& linhas)
{
    lista->clear();
    const int colunas = lista->columnCount();
    QList<QTreeWidgetItem*> itens;
    itens.reserve(linhas.size());
    for (const LinhaLivro& linha : linhas) {
        auto* item = new QTreeWidgetItem(QStringList(linha.celulas.mid(0, colunas)));
        for (int i = 0; i < colunas; ++i)
            item->setTextAlignment(i, Qt::Alignment(lista->headerItem()->textAlignment(i)));
        itens << item;
    }
    lista->addTopLevelItems(itens);
}

QString MarcaPrograma()
{
    return ProgramaAtual() == Programa::Tervano ? QStringLiteral("Raziviv Nacional")
                                                : QStringLiteral("Varnel");
}

void LigaBotoesLivro(QWidget* tela, const BotoesLivro& botoes, const std::function<void()>& exibir,
                     const std::function<void()>& imprimir, const QString& video)
{
    QObject::connect(botoes.exibir, &QPushButton::clicked, tela,
                     [exibir] { SemFalhaBanco(exibir); });
    QObject::connect(botoes.imprimir, &QPushButton::clicked, tela,
                     [imprimir] { SemFalhaBanco(imprimir); });
    QObject::connect(botoes.manual, &QPushButton::clicked, tela,
                     [tela, video] { AbreAjudaVideo(video, tela); });
    QObject::connect(botoes.fechar, &QPushButton::clicked, tela, &QWidget::close);
}
