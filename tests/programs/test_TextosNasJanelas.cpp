#include "ApoioPrincipal.h"
#include "JanelasDosMenus.h"
#include "PercursoComandos.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ConferenciaValor.h"
#include "core/manutencao/frmFixTool.h"
#include "launcher/frmConfigRede.h"
#include "launcher/frmFerramentaSeguranca.h"
#include "launcher/frmMnuQuillon.h"
#include "programs/principal/MenusPrograma.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

using namespace Qt::StringLiterals;

// Every window of the three programs' menus, opened by the menu's keys in the main window at
// 1366 x 740 (the new-company wizard page by page), the launcher's windows and its maintenance
// tool, on a company whose histories and account names are a real office's long ones: no list
// cuts a text without its whole text at hand (its tooltip), no heading is an identifier, no
// figure reads "-0,00" or "0" beside amounts, no text is English, and no title names another
// program's regime.

namespace {

QString Nome(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// A heading written as the code names a field: one word joining words by capitals or an
// underscore ("CodConta", "NumeroMes", "cod_conta").
bool Identificador(const QString& titulo)
{
    static const QRegularExpression forma(u"^\\w*([a-z][A-Z]|_)\\w*$"_s);
    return forma.match(titulo.trimmed()).hasMatch();
}

// The tooltip the list shows over the cell, as the user's pause there asks for it.
QString DicaDaCelula(QAbstractItemView* lista, const QRect& visivel)
{
    QToolTip::hideText();
    const QPoint centro = visivel.center();
    QHelpEvent pedido(QEvent::ToolTip, centro, lista->viewport()->mapToGlobal(centro));
    QCoreApplication::sendEvent(lista->viewport(), &pedido);
    const QString dica = QToolTip::text();
    QToolTip::hideText();
    return dica;
}

// What the lists of the window show wrong, one text per fault: a text its column cuts with no
// tooltip that gives it whole, a heading that is an identifier, "-0,00", a "0" among amounts.
QStringList FaltasDasListas(QWidget* janela)
{
    QStringList faltas;
    for (QAbstractItemView* lista : janela->findChildren<QAbstractItemView*>()) {
        QHeaderView* cabecalho = nullptr;
        if (auto* arvore = qobject_cast<QTreeView*>(lista))
            cabecalho = arvore->header();
        else if (auto* tabela = qobject_cast<QTableView*>(lista))
            cabecalho = tabela->horizontalHeader();
        const QAbstractItemModel* modelo = lista->model();
        if (!cabecalho || !modelo)
            continue;
        // A screen reader reads hidden columns' headings too.
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
            const QString titulo = modelo->headerData(coluna, Qt::Horizontal).toString();
            if (Identificador(titulo))
                faltas << u"%1: coluna \"%2\""_s.arg(Nome(lista), titulo);
        }
        if (!lista->isVisible())
            continue;
        const QRect vista = lista->viewport()->rect();
        QSet<int> cortadas;
        QList<QModelIndex> pais{QModelIndex()};
        for (int vistas = 0; !pais.isEmpty() && vistas < 400;) {
            const QModelIndex pai = pais.takeFirst();
            for (int linha = 0; linha < modelo->rowCount(pai) && vistas < 400; ++linha, ++vistas) {
                bool centavos = false;
                QStringList zeros;
                for (int coluna = 0; coluna < modelo->columnCount(pai); ++coluna) {
                    if (cabecalho->isSectionHidden(coluna))
                        continue;
                    const QModelIndex i = modelo->index(linha, coluna, pai);
                    const QString texto = i.data().toString();
                    centavos = centavos || texto.contains(QRegularExpression(u"\\d,\\d\\d$"_s));
                    if (texto.trimmed() == u"-0,00"_s)
                        faltas << u"%1: \"-0,00\""_s.arg(Nome(lista));
                    if (texto.trimmed() == u"0"_s &&
                        (modelo->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                         Qt::AlignRight))
                        zeros << modelo->headerData(coluna, Qt::Horizontal).toString();
                    const QRect visivel = lista->visualRect(i).intersected(vista);
                    if (texto.trimmed().isEmpty() || visivel.isEmpty() || cortadas.contains(coluna))
                        continue;
                    QFont fonte = lista->font();
                    if (const QVariant f = i.data(Qt::FontRole); f.canConvert<QFont>())
                        fonte = f.value<QFont>();
                    if (QFontMetrics(fonte).horizontalAdvance(texto) <= visivel.width())
                        continue;
                    cortadas << coluna;
                    if (DicaDaCelula(lista, visivel) != texto)
                        faltas << u"%1: \"%2\" cortado em %3 px, sem o texto inteiro"_s
                                      .arg(Nome(lista), texto)
                                      .arg(visivel.width());
                }
                if (centavos)
                    for (const QString& coluna : std::as_const(zeros))
                        faltas << u"%1: \"0\" na coluna \"%2\""_s.arg(Nome(lista), coluna);
                if (auto* arvore = qobject_cast<QTreeView*>(lista);
                    arvore && arvore->isExpanded(modelo->index(linha, 0, pai)))
                    pais << modelo->index(linha, 0, pai);
            }
        }
    }
    faltas.removeDuplicates();
    return faltas;
}

// English words a window of the suite never shows.
const QRegularExpression
    Ingles(u"\\b(Fix|Update|Cancel|Save|Close|Open|Browse|Error|Warning|Print|Delete)\\b"_s);

// The titles of the other programs and their regimes.
QStringList TitulosAlheios(Programa programa)
{
    switch (programa) {
    case Programa::Tervano:
        return {u"Brevant"_s, u"Orlumo"_s, u"Lucro Presumido"_s};
    case Programa::Brevant:
        return {u"Raziviv Nacional"_s, u"Tervano"_s, u"Orlumo"_s};
    case Programa::Orlumo:
        return {u"Raziviv Nacional"_s, u"Tervano"_s, u"Brevant"_s};
    case Programa::Quillon:
        break;
    }
    return {};
}

// What the window shows wrong: its lists' faults, an amount box out of the money format, English,
// a title of another program.
QStringList FaltasDaJanela(QWidget* janela, Programa programa)
{
    QStringList faltas = FaltasDasListas(janela);
    for (const QLineEdit* caixa : janela->findChildren<QLineEdit*>())
        if (const std::optional<int> decimais = DecimaisConferidos(caixa);
            decimais && caixa->isVisible() && !caixa->text().isEmpty() &&
            !QRegularExpression(u"^-?\\d{1,3}(\\.\\d{3})*,\\d{%1}$"_s.arg(*decimais))
                 .match(caixa->text())
                 .hasMatch())
            faltas << u"%1: \"%2\" fora da forma dos valores"_s.arg(Nome(caixa), caixa->text());
    for (const QString& texto : TextosDaJanela(janela))
        if (const auto m = Ingles.match(texto); m.hasMatch())
            faltas << u"em inglês: \"%1\""_s.arg(texto);
    for (const QString& alheio : TitulosAlheios(programa))
        if (janela->windowTitle().contains(alheio))
            faltas << u"título \"%1\""_s.arg(janela->windowTitle());
    return faltas;
}

class TextosNasJanelas : public MenusDoPrograma, public ::testing::WithParamInterface<Motor> {
protected:
    TextosNasJanelas() : MenusDoPrograma(GetParam()) {}

    void SetUp() override
    {
        MenusDoPrograma::SetUp();
        // A company in business since 2020, its 2023 closed, with sales in 2023 and today whose
        // history and accounts bear a real office's long names: the books and statements show
        // them in their lists.
        ExecutaSQL(banco.db(), u"UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE "
                               "codigo_empresa = 30"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) "
                               "VALUES (30, '2023-12-31', '2024-01-15', TRUE, TRUE)"_s);
        ExecutaSQL(banco.db(), u"UPDATE planoLPSS SET descricao = descricao || ' - MERCADORIAS "
                               "PARA REVENDA NO MERCADO INTERNO CONFORME CONTRATO' WHERE "
                               "codigo IN (5, 308)"_s);
        for (const QDate& data : {QDate(2023, 6, 1), QDate::currentDate()})
            ExecutaSQL(banco.db(),
                       u"INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, "
                       "valor, historico, SS, LP) VALUES (30, ?, 5, 308, 399383.35, ?, TRUE, "
                       "TRUE)"_s,
                       {data, u"VENDA DE MERCADORIAS CONFORME NOTA FISCAL DE SAIDA E BOLETO "
                              "BANCARIO DO MES DE REFERENCIA ANTERIOR AO DO PAGAMENTO"_s});
    }

    // Looks at the window as it opens and, where it has one, once "Exibir" showed its figures;
    // a wizard page by page.
    void examina(Programa programa, const QString& onde, QWidget* janela)
    {
        ++examinadas;
        const auto anota = [&](const QString& pagina) {
            for (const QString& f : FaltasDaJanela(janela, programa))
                falhas << u"%1 %2 (%3%4): %5"_s.arg(NomePrograma(programa), onde, Nome(janela),
                                                    pagina, f);
        };
        if (auto* assistente = qobject_cast<AssistenteNovaEmpresa*>(janela)) {
            for (PaginaAssistente* p : assistente->findChildren<PaginaAssistente*>()) {
                assistente->mostra(p->objectName());
                ProcessaEventos();
                anota(u" "_s + p->objectName());
            }
            return;
        }
        anota({});
        if (auto* exibir = janela->findChild<QPushButton*>(u"cmdExibir"_s);
            exibir && exibir->isVisible() && exibir->isEnabled()) {
            exibir->click();
            ProcessaEventos();
            anota(u" depois de Exibir"_s);
        }
    }

    int examinadas = 0;
    QStringList falhas;
};

TEST_P(TextosNasJanelas, ListasCabecalhosETitulosEmPalavrasEmCadaJanela)
{
    GuardaPercurso guarda(300);
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        const qsizetype desde = mensagens.mostradas().size();
        PercorreJanelasDosMenus(
            programa,
            [&] {
                abre(programa);
                return principal;
            },
            [&](const ItemMenu& item, QWidget* janela) {
                guarda.define(NomePrograma(programa) + u' ' + item.nome);
                examina(programa, item.nome, janela);
                guarda.define({});
            },
            falhas);
        // Titles of the boxes the windows showed.
        for (const MensagemMostrada& m : mensagens.mostradas().mid(desde))
            for (const QString& alheio : TitulosAlheios(programa))
                if (m.titulo.contains(alheio))
                    falhas << u"%1: caixa \"%2\" com o título \"%3\""_s.arg(
                        NomePrograma(programa), m.texto.section(u'\r', 0, 0), m.titulo);
    }
    // The launcher, its network set-up, its maintenance tool and the repair tool.
    DefineProgramaAtual(Programa::Quillon);
    for (QWidget* janela :
         std::initializer_list<QWidget*>{new launcher::frmMnuQuillon, new launcher::frmConfigRede,
                                         new launcher::frmFerramentaSeguranca, new frmFixTool}) {
        janela->show();
        ProcessaEventos();
        examina(Programa::Quillon, u"Quillon"_s, janela);
        janela->close();
        delete janela;
        ProcessaEventos();
    }
    EXPECT_GT(examinadas, 90);
    falhas.removeDuplicates();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, TextosNasJanelas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
