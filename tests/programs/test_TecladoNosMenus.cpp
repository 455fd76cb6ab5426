#include "ApoioPrincipal.h"
#include "company/SelecionaEstab.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sped/fiscal/GeraSpedFiscal.h"
#include "entries/janelas/FormularioLancamento.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/LinhasSQL.h"
#include "tests/apoio/Teclado.h"
#include "tests/entries/ApoioLancamentos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeWidget>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

// The keyboard paths of windows that the three programs share, opened from each program's menus.

namespace {

const Programa Programas[] = {Programa::Tervano, Programa::Brevant, Programa::Orlumo};

class TecladoNosMenus : public MenusDoPrograma, public ::testing::WithParamInterface<Motor> {
protected:
    TecladoNosMenus() : MenusDoPrograma(GetParam()) {}

    void abreNaTela(Programa programa)
    {
        abre(programa);
        principal->resize(1366, 740);
        principal->show();
        principal->activateWindow();
        ProcessaEventos();
    }
    QWidget* janelaAtiva() const
    {
        QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    void fecha()
    {
        delete principal.data();
        ProcessaEventos();
    }
    QSqlDatabase db() const { return banco.db(); }
    // The test company as the program's own (its regime flags), with no entry, note or test
    // person left by the program before, opened on the screen as the user works in it.
    void abreSemLancamentos(Programa programa)
    {
        const bool lp = programa != Programa::Tervano;
        ExecutaSQL(db(), u"DELETE FROM lancamentos"_s);
        ExecutaSQL(db(), u"DELETE FROM CLFNotasFiscais"_s);
        ExecutaSQL(db(), u"DELETE FROM CGePessoa WHERE CdPessoa IN ('501', '502')"_s);
        ExecutaSQL(db(),
                   u"UPDATE empresas SET SS = ?, LP = ?, Orlumo = ? WHERE codigo_empresa = ?"_s,
                   {!lp, lp, programa == Programa::Orlumo, EmpresaTeste});
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        CNPJEmpresaAtual = u"11222333000181"_s;
    }
    // "Lançamentos" by F5 from the main window, the window handed to `lancamentos`: Brevant and
    // Orlumo show it modally (typed in while it runs), Tervano as a work window.
    void porF5(bool modal, const std::function<void(QWidget*)>& lancamentos)
    {
        if (modal) {
            teclado::NoModal(lancamentos);
            QTest::keyClick(principal.data(), Qt::Key_F5);
            return;
        }
        QTest::keyClick(principal.data(), Qt::Key_F5);
        ProcessaEventos();
        QWidget* janela = janelaAtiva();
        ASSERT_NE(janela, nullptr) << mensagens.textos().join(u'/').toStdString();
        lancamentos(janela);
    }
    // "Alteração/Exclusão de lançamentos" from the main window's menu, the list handed to `usa`:
    // Tervano shows it modally (used while it runs), Brevant and Orlumo as a work window.
    void pelaListaDeAlteracao(bool modal, const std::function<void(QWidget*)>& usa)
    {
        if (modal) {
            teclado::NoModal(usa);
            teclado::Menu(principal.data(), u"mnuAltExcLanc"_s);
            return;
        }
        teclado::Menu(principal.data(), u"mnuAltExcLanc"_s);
        QWidget* janela = subJanela(u"frmAltLancamentosNew"_s);
        ASSERT_NE(janela, nullptr);
        usa(janela);
    }
    // The work window of that name open in the main window.
    QWidget* subJanela(const QString& nome) const
    {
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == nome)
                return sub->widget();
        return nullptr;
    }
    // The menu of the menu bar whose letter no caption of the window shows, with its letter.
    std::pair<QAction*, Qt::Key> menuSemLetraNa(const QWidget* janela) const
    {
        QSet<QChar> usadas;
        for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (const qsizetype i = b->text().indexOf(u'&'); i >= 0 && i + 1 < b->text().size())
                usadas.insert(b->text().at(i + 1).toUpper());
        for (QAction* a : principal->menuBar()->actions()) {
            const qsizetype i = a->text().indexOf(u'&');
            if (!a->isVisible() || !a->menu() || i < 0 || i + 1 >= a->text().size())
                continue;
            const QChar letra = a->text().at(i + 1).toUpper();
            if (!usadas.contains(letra) && letra >= u'A' && letra <= u'Z')
                return {a, Qt::Key(Qt::Key_A + (letra.unicode() - u'A'))};
        }
        return {nullptr, Qt::Key_unknown};
    }
};

// A company each program takes as it stands (no regime question), with its representative.
void InsereEmpresaDoPrograma(QSqlDatabase db, Programa programa)
{
    const bool ss = programa == Programa::Tervano;
    const bool orlumo = programa == Programa::Orlumo;
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS, LP, Orlumo, "
                              "tipoatividade, uf_endereco, cnpj, enquadramento) VALUES (7, "
                              "'PADARIA SOL LTDA', ?, ?, ?, 'CO', 'SC', '11222333000181', ?)"),
               {ss, !ss, orlumo, ss ? QStringLiteral("ME - Microempresa") : QString()});
    ExecutaSQL(db, QStringLiteral("INSERT INTO representante (codigo_empresa, Tratamento) VALUES "
                                  "(7, 'Sr.')"));
}

// Enter on a row and Alt+S choose the company, in each program (Brevant's and Orlumo's "ISS"
// menu has the same letter).
TEST_P(TecladoNosMenus, SelecaoEscolhePorEnterEAltS)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        ExecutaSQL(db(), QStringLiteral("DELETE FROM representante WHERE codigo_empresa = 7"));
        ExecutaSQL(db(), QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = 7"));
        InsereEmpresaDoPrograma(db(), programa);
        for (const bool porEnter : {true, false}) {
            SCOPED_TRACE(porEnter ? "Enter" : "Alt+S");
            CodEmpresaAtual = 30;
            abreNaTela(programa);
            AtendeModais fechaModais([](QWidget* w) { w->close(); });
            Aciona(*principal, QStringLiteral("mnuCadastros_SelecionarEmpresa"));
            QWidget* selecao = janelaAtiva();
            ASSERT_NE(selecao, nullptr);
            ASSERT_EQ(selecao->objectName(), QStringLiteral("frmSelecao"));
            auto* lista = Filho<QTreeWidget>(selecao, QStringLiteral("lvwEmpresas"));
            lista->setFocus();
            const QList<QTreeWidgetItem*> linha =
                lista->findItems(QStringLiteral("PADARIA SOL LTDA"), Qt::MatchExactly);
            ASSERT_EQ(linha.size(), 1);
            lista->setCurrentItem(linha.front());
            if (porEnter)
                teclado::Tecla(Qt::Key_Return);
            else
                teclado::Tecla(Qt::Key_S, Qt::AltModifier);
            ProcessaEventos();
            EXPECT_EQ(CodEmpresaAtual, 7) << mensagens.textos().join(u'/').toStdString();
            fecha();
        }
    }
}

// Alt+S saves the accountant with the focus in the box just typed, in each program.
TEST_P(TecladoNosMenus, ContabilistaSalvaPorAltSDaCaixa)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        ExecutaSQL(db(), QStringLiteral("UPDATE contabilista SET nome = NULL, cpf = NULL"));
        abreNaTela(programa);
        Aciona(*principal, QStringLiteral("mnuContabilista"));
        QWidget* janela = janelaAtiva();
        ASSERT_NE(janela, nullptr);
        ASSERT_EQ(janela->objectName(), QStringLiteral("frmContabilista"));
        const auto caixa = [janela](const char* nome) {
            return Filho<QLineEdit>(janela, QString::fromLatin1(nome));
        };
        const char* validade =
            programa == Programa::Tervano ? "txtValidadeCRC" : "txtDataValidadeCRC";
        const std::pair<const char*, const char*> valores[] = {{"txtCPF", "529.982.247-25"},
                                                               {"txtEmail", "C@C.COM"},
                                                               {"txtDDD", "47"},
                                                               {"txtTelefone", "3333"},
                                                               {"txtBairro", "CENTRO"},
                                                               {"txtEndereco", "RUA A"},
                                                               {"txtNumero", "10"},
                                                               {"txtCEP", "89010000"},
                                                               {validade, "31/12/2030"},
                                                               {"txtCertRegCRC", "SC/2026/11111"}};
        for (const auto& [nome, valor] : valores)
            caixa(nome)->setText(QString::fromLatin1(valor));
        auto* uf = Filho<QComboBox>(janela, QStringLiteral("cboEstadoCRC"));
        uf->setCurrentIndex(uf->findText(QStringLiteral("SC - Santa Catarina")));
        Q_EMIT uf->activated(uf->currentIndex());
        Filho<QComboBox>(janela, QStringLiteral("cboMunicipio"))->setCurrentIndex(1);

        caixa("txtNome")->setFocus();
        ProcessaEventos();
        teclado::Digita(QStringLiteral("CONTA CERTA"));
        // Saved, the window closes; the name is what was typed, without an "s".
        teclado::Tecla(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(Linhas(db(), QStringLiteral("SELECT nome, cpf FROM contabilista")),
                  QStringList{QStringLiteral("CONTA CERTA 529.982.247-25")})
            << mensagens.textos().join(u'/').toStdString();
        fecha();
    }
}

// "Lançamentos" from the tool bar typed by keys only, from the date to the saved entry: the
// window opens with the focus in the date, which waits for Tab, the entry/exit date follows it,
// Enter in the history goes on to the account to debit, the two accounts are typed in their
// boxes and taken on Tab, and the entry is saved (the three programs).
TEST_P(TecladoNosMenus, LancamentoDaBarraDigitadoAteGravado)
{
    PreparaEmpresaEContas(db());
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET cnpj = '11222333000181' WHERE "
                              "codigo_empresa = ?"),
               {EmpresaTeste});
    ExecutaSQL(db(), QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, "
                                    "cnpj_cgcte) VALUES ('11222333000181', '11222333000181', 'M', "
                                    "'SC', '254000123')"));
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET LP = TRUE"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        ExecutaSQL(db(), QStringLiteral("DELETE FROM lancamentos"));
        ExecutaSQL(db(),
                   QStringLiteral("UPDATE empresas SET SS = ?, LP = ?, Orlumo = ? WHERE "
                                  "codigo_empresa = ?"),
                   {programa == Programa::Tervano, programa != Programa::Tervano,
                    programa == Programa::Orlumo, EmpresaTeste});
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        CNPJEmpresaAtual = QStringLiteral("11222333000181");
        Aciona(*principal, QStringLiteral("itcLancamentoCompetencia"));
        ProcessaEventos();
        QWidget* janela = janelaAtiva();
        ASSERT_NE(janela, nullptr) << mensagens.textos().join(u'/').toStdString();
        ASSERT_EQ(janela->objectName(), QStringLiteral("frmExtraCaixa"));
        ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));

        teclado::Digita(QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
        EXPECT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));
        teclado::Tecla(Qt::Key_Tab);
        EXPECT_EQ(teclado::NomeFoco(), QStringLiteral("txtDtaEntradaSaida"));
        EXPECT_EQ(Filho<QLineEdit>(janela, QStringLiteral("txtDtaEntradaSaida"))->text(), hoje);
        teclado::Tecla(Qt::Key_Return);
        ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("cboHistorico"));
        teclado::Digita(QStringLiteral("VENDA A VISTA"));
        teclado::Tecla(Qt::Key_Return);
        ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("txtContaD"));
        teclado::Digita(QStringLiteral("1.1.1.1.1"));
        teclado::Tecla(Qt::Key_Tab);
        EXPECT_EQ(Filho<QLabel>(janela, QStringLiteral("lblCodContaD"))->text(),
                  QStringLiteral("5"));
        teclado::TabAte(QStringLiteral("txtContaC"));
        teclado::Digita(QStringLiteral("3.1.1.1.1"));
        teclado::Tecla(Qt::Key_Tab);
        EXPECT_EQ(Filho<QLabel>(janela, QStringLiteral("lblCodContaC"))->text(),
                  QStringLiteral("30"));
        teclado::TabAte(QStringLiteral("txtValor"));
        teclado::Digita(QStringLiteral("15025"));
        teclado::TabAte(QStringLiteral("cmdAdicionar"));
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(ValorSQL(db(),
                           QStringLiteral("SELECT codcdebito || '/' || codccredito || '/' || "
                                          "TRIM(historico) || '/' || CAST(ROUND(valor * 100) AS "
                                          "INTEGER) FROM lancamentos WHERE codempresa = ?"),
                           {EmpresaTeste})
                      .toString(),
                  QStringLiteral("5/30/VENDA A VISTA/15025"))
            << mensagens.textos().join(u'/').toStdString();
        fecha();
    }
}

// Tab to each box in turn and type its text there (an account is taken on the Tab that leaves it).
void DigitaNasCaixas(std::initializer_list<std::pair<const char*, const char*>> caixas)
{
    for (const auto& [caixa, texto] : caixas) {
        teclado::TabAte(QString::fromLatin1(caixa));
        teclado::Digita(QString::fromUtf8(texto));
    }
}

// Today's NFC-e 4521 of 187,90 (CFOP 5102), typed from the date box of "Lançamentos", whose
// customer becomes the company's "Consumidor".
void DigitaVendaNfce()
{
    teclado::Digita(QDate::currentDate().toString(u"ddMMyyyy"_s));
    DigitaNasCaixas({{"cboHistorico", "VENDA NFC-E"},
                     {"txtContaD", "1.1.1.1.1"},
                     {"txtContaC", "3.1.1.1.1"},
                     {"txtValor", "18790"},
                     {"txtNoDoc", "4521"},
                     {"txtSerie", "1"},
                     {"txtCfop", "5102"},
                     {"txtEspecie", "65"}});
}

// A company with its establishment and the chart the three programs see.
void PreparaEmpresaComEstabelecimento(QSqlDatabase db)
{
    PreparaEmpresaEContas(db);
    ExecutaSQL(db,
               QStringLiteral("UPDATE empresas SET cnpj = '11222333000181' WHERE "
                              "codigo_empresa = ?"),
               {EmpresaTeste});
    ExecutaSQL(db, QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_filial, tipo, estado, "
                                  "cnpj_cgcte) VALUES ('11222333000181', '11222333000181', 'M', "
                                  "'SC', '254000123')"));
    ExecutaSQL(db, QStringLiteral("UPDATE planoLPSS SET LP = TRUE"));
}

// An NFC-e sale, then a bank fee typed and saved at once, in the window F5 opens ("Lançamentos"):
// the fee carries nothing of the sale (no document, CFOP "0000", kind "01", a regular note, no
// person), the save button never waits for the fiscal offer, and an Alt+letter that no caption
// shows neither saves nor empties anything.
TEST_P(TecladoNosMenus, DocumentoEDepoisLancamentoSimplesSemNadaLevado)
{
    PreparaEmpresaComEstabelecimento(db());
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        ExecutaSQL(db(), QStringLiteral("DELETE FROM lancamentos"));
        ExecutaSQL(db(), QStringLiteral("DELETE FROM CLFNotasFiscais"));
        ExecutaSQL(db(),
                   QStringLiteral("UPDATE empresas SET SS = ?, LP = ?, Orlumo = ? WHERE "
                                  "codigo_empresa = ?"),
                   {!lp, lp, programa == Programa::Orlumo, EmpresaTeste});
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        CNPJEmpresaAtual = QStringLiteral("11222333000181");
        const auto lancamentos = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), QStringLiteral("frmExtraCaixa"));
            ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));
            const auto caixa = [janela](const char* nome) {
                return Filho<QLineEdit>(janela, QString::fromLatin1(nome));
            };
            auto* cliente = Filho<QComboBox>(janela, lp ? QStringLiteral("cboCliente")
                                                        : QStringLiteral("cboFornecedorFORN"));
            auto* situacao = Filho<QComboBox>(janela, QStringLiteral("cboSituacaoNota"));
            auto* registrar = Filho<QPushButton>(janela, QStringLiteral("cmdAdicionar"));
            const auto conta = [](const QString& codigo) {
                teclado::Digita(codigo);
                teclado::Tecla(Qt::Key_Tab);
            };

            // The sale: an NFC-e of two items, its customer the company's "Consumidor".
            DigitaVendaNfce();
            EXPECT_EQ(cliente->currentText(), QStringLiteral("Consumidor"));
            // No caption of the window nor of the main window's menus shows this letter:
            // nothing is saved, no box is emptied.
            const Qt::Key semLegenda = [janela] {
                QSet<QChar> usadas;
                const auto marca = [&usadas](const QString& texto) {
                    if (const qsizetype i = texto.indexOf(u'&'); i >= 0 && i + 1 < texto.size())
                        usadas.insert(texto.at(i + 1).toUpper());
                };
                for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
                    marca(b->text());
                for (const QLabel* l : janela->findChildren<QLabel*>())
                    marca(l->text());
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* principal = qobject_cast<QMainWindow*>(w))
                        for (const QAction* a : principal->menuBar()->actions())
                            marca(a->text());
                for (int letra = 'Z'; letra >= 'A'; --letra)
                    if (!usadas.contains(QChar(letra)))
                        return Qt::Key(Qt::Key_A + (letra - 'A'));
                return Qt::Key_unknown;
            }();
            ASSERT_NE(semLegenda, Qt::Key_unknown);
            teclado::Tecla(semLegenda, Qt::AltModifier);
            EXPECT_EQ(caixa("txtData")->text(), hoje);
            EXPECT_EQ(caixa("txtDtaEntradaSaida")->text(), hoje);
            EXPECT_EQ(caixa("txtEspecie")->text(), QStringLiteral("65"));
            EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt(),
                      0);
            teclado::TabAte(QStringLiteral("cmdAdicionar"));
            teclado::Tecla(Qt::Key_Return);
            ASSERT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt(), 1)
                << mensagens.textos().join(u'/').toStdString();

            // The next entry starts as the first one; the date and the history stay the user's.
            EXPECT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));
            EXPECT_EQ(caixa("txtData")->text(), hoje);
            EXPECT_TRUE(caixa("txtNoDoc")->text().isEmpty());
            EXPECT_TRUE(caixa("txtSerie")->text().isEmpty());
            EXPECT_TRUE(caixa("txtValor")->text().isEmpty());
            EXPECT_EQ(caixa("txtCfop")->text(), QStringLiteral("0000"));
            EXPECT_EQ(caixa("txtEspecie")->text(), QStringLiteral("01"));
            EXPECT_EQ(situacao->currentText(), QStringLiteral("00 - Documento regular"));
            EXPECT_TRUE(cliente->currentText().isEmpty());
            // The fiscal offer comes beside the save button, which stays enabled.
            for (int i = 0;
                 i < 400 && !Filho<QWidget>(janela, QStringLiteral("prbProgresso"))->isVisible();
                 ++i)
                QTest::qWait(10);
            EXPECT_TRUE(Filho<QWidget>(janela, QStringLiteral("prbProgresso"))->isVisible());
            EXPECT_TRUE(registrar->isEnabled());

            // The bank fee, typed and saved at once.
            teclado::TabAte(QStringLiteral("cboHistorico"));
            teclado::Digita(QStringLiteral("TARIFA BANCARIA"));
            teclado::TabAte(QStringLiteral("txtContaD"));
            conta(QStringLiteral("1.1.2.1.2"));
            const QString tarifa = Filho<QLabel>(janela, QStringLiteral("lblCodContaD"))->text();
            teclado::TabAte(QStringLiteral("txtContaC"));
            conta(QStringLiteral("1.1.1.1.1"));
            teclado::TabAte(QStringLiteral("txtValor"));
            teclado::Digita(QStringLiteral("1250"));
            teclado::TabAte(QStringLiteral("cmdAdicionar"));
            teclado::Tecla(Qt::Key_Return);
            EXPECT_TRUE(mensagens.textos().isEmpty())
                << mensagens.textos().join(u'/').toStdString();
            QSqlQuery q = ExecutaSQL(
                db(), QStringLiteral("SELECT TRIM(historico), TRIM(fornecedor), no_doc, serie, "
                                     "cfop, SituacaoNota, CAST(ROUND(valor * 100) AS INTEGER), "
                                     "codcdebito, codccredito FROM lancamentos ORDER BY codigo"));
            QStringList linhas;
            while (q.next()) {
                QStringList campos;
                for (int c = 0; c < 9; ++c)
                    campos << q.value(c).toString();
                linhas << campos.join(u'|');
            }
            EXPECT_EQ(linhas, QStringList({QStringLiteral("VENDA NFC-E|Consumidor|4521|1|5102|00|"
                                                          "18790|5|30"),
                                           QStringLiteral("TARIFA BANCARIA||||0000|00|1250|") +
                                               tarifa + QStringLiteral("|5")}));
            EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM CLFNotasFiscais WHERE "
                                                    "NrDoc = '4521' AND EspecieDoc = '65'"))
                          .toInt(),
                      1);
            janela->close();
        };
        porF5(lp, lancamentos);
        fecha();
    }
}

// Brevant's "Lançamentos" (F5): a sale on credit whose instalments are cancelled. Escape asks
// whether to cancel the entry and "Não" goes back to the dialog; "Sim" writes nothing (no entry,
// no note, no instalment) and leaves the sale as typed, the focus on the payment choice, so the
// same sale is saved paid at once by keys, without retyping.
TEST_P(TecladoNosMenus, ParcelasCanceladasCancelamOLancamento)
{
    PreparaEmpresaComEstabelecimento(db());
    ExecutaSQL(db(),
               u"UPDATE empresas SET SS = FALSE, LP = TRUE, Orlumo = FALSE WHERE "
               "codigo_empresa = ?"_s,
               {EmpresaTeste});
    abreNaTela(Programa::Brevant);
    CodEmpresaAtual = EmpresaTeste;
    CNPJEmpresaAtual = u"11222333000181"_s;
    const QString pergunta = u"Esse procedimento levará a exclusão destas parcelas. Deseja "
                             "cancelar o lançamento?"_s;
    const auto conta = [this](const char* tabela) {
        return ValorSQL(db(), u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela)).toInt();
    };
    teclado::NoModal([&](QWidget* janela) {
        ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
        DigitaVendaNfce();
        Filho<QRadioButton>(janela, u"optAPrazo"_s)->click();
        QString depoisDoNao;
        teclado::NoModal([&](QWidget* parcelas) {
            ASSERT_EQ(parcelas->objectName(), u"frmLancamentosParcelas"_s);
            mensagens.responde(RespostaMensagem::Nao);
            teclado::Tecla(Qt::Key_Escape);
            depoisDoNao = parcelas->isVisible() ? u"aberto"_s : u"fechado"_s;
            mensagens.responde(RespostaMensagem::Sim);
            Filho<QPushButton>(parcelas, u"cmdCancelar"_s)->click();
        });
        teclado::TabAte(u"cmdAdicionar"_s);
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(depoisDoNao, u"aberto"_s);
        EXPECT_EQ(mensagens.textos().count(pergunta), 2);
        EXPECT_EQ(conta("lancamentos"), 0);
        EXPECT_EQ(conta("CLFNotasFiscais"), 0);
        EXPECT_EQ(conta("LancamentosParcelas"), 0);
        EXPECT_EQ(Filho<QLineEdit>(janela, u"txtValor"_s)->text(), u"187,90"_s);
        EXPECT_EQ(Filho<QLineEdit>(janela, u"txtNoDoc"_s)->text(), u"4521"_s);
        EXPECT_EQ(teclado::NomeFoco(), u"optAPrazo"_s);

        teclado::Tecla(Qt::Key_Left);
        EXPECT_TRUE(Filho<QRadioButton>(janela, u"optAVista"_s)->isChecked());
        teclado::TabAte(u"cmdAdicionar"_s);
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(conta("lancamentos"), 1) << mensagens.textos().join(u'/').toStdString();
        EXPECT_EQ(conta("CLFNotasFiscais"), 1);
        EXPECT_EQ(conta("LancamentosParcelas"), 0);
        janela->close();
    });
    QTest::keyClick(principal.data(), Qt::Key_F5);
    fecha();
}

// Tervano's "Enquadramento Fiscal", whose legal-nature code comes from its picker only: Tab
// reaches the code on every round, and the Down arrow or a letter typed there opens the picker;
// cancelled, the focus is back in the code.
TEST_P(TecladoNosMenus, NaturezaJuridicaDoTervanoEmCadaVoltaDoTab)
{
    abreNaTela(Programa::Tervano);
    teclado::Menu(principal.data(), u"mnuEnquadramento"_s);
    ProcessaEventos();
    QWidget* janela = subJanela(u"frmEdClasseEmpresa"_s);
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(janela->isAncestorOf(teclado::Foco()));
    int voltas = 0;
    for (int i = 0; i < 200 && voltas < 3; ++i) {
        teclado::Tecla(Qt::Key_Tab);
        if (teclado::NomeFoco() == u"txtEmpresa_CodNatJur"_s)
            ++voltas;
    }
    EXPECT_EQ(voltas, 3) << "Tab reaches the legal nature on each round";
    for (const auto& [tecla, nome] : {std::pair{Qt::Key_Down, "Down"}, std::pair{Qt::Key_J, "J"}}) {
        SCOPED_TRACE(nome);
        Filho<QLineEdit>(janela, u"txtEmpresa_CodNatJur"_s)->setFocus(Qt::TabFocusReason);
        QString aberta;
        teclado::NoModal([&](QWidget* seletor) {
            aberta = seletor->objectName();
            teclado::Tecla(Qt::Key_Escape);
            if (seletor->isVisible())
                seletor->close();
        });
        teclado::Tecla(tecla);
        ProcessaEventos();
        EXPECT_EQ(aberta, u"frmNovaEmpresaLNJ"_s);
        EXPECT_EQ(teclado::NomeFoco(), u"txtEmpresa_CodNatJur"_s);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'/').toStdString();
    }
    fecha();
}

// Brevant's "Lançamentos" (F5): a sale on credit in two instalments typed by keys alone. Enter in
// an instalment's value registers it (Alt+R too); each refusal leaves the focus in the box it
// names; the two instalments are written with the entry.
TEST_P(TecladoNosMenus, ParcelasRegistradasPorEnterNoValor)
{
    PreparaEmpresaComEstabelecimento(db());
    ExecutaSQL(db(),
               u"UPDATE empresas SET SS = FALSE, LP = TRUE, Orlumo = FALSE WHERE "
               "codigo_empresa = ?"_s,
               {EmpresaTeste});
    abreNaTela(Programa::Brevant);
    CodEmpresaAtual = EmpresaTeste;
    CNPJEmpresaAtual = u"11222333000181"_s;
    const QString vencimento = QDate::currentDate().addMonths(1).toString(u"ddMMyyyy"_s);
    const struct {
        const char* caixa; // where the keys are typed
        QString digitado;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificador;
        QString aviso;    // the refusal; empty: registered
        const char* foco; // the box the focus is in afterwards
    } casos[] = {
        {"txtValorParcela", u"10000"_s, Qt::Key_Return, Qt::NoModifier,
         u"Você deve informar a data de vencimento da parcela"_s, "txtDtaVencimentoParcela"},
        {"txtDtaVencimentoParcela", vencimento, Qt::Key_R, Qt::AltModifier,
         u"Você deve informar o número do crédito"_s, "txtCodCredito"},
        {"txtCodCredito", u"DUP-77"_s, Qt::Key_R, Qt::AltModifier, {}, "txtDtaVencimentoParcela"},
        {"txtDtaVencimentoParcela", vencimento, Qt::Key_Tab, Qt::NoModifier, {}, "txtValorParcela"},
        {"txtValorParcela", u"20000"_s, Qt::Key_Return, Qt::NoModifier,
         u"O valor da parcela não pode ser maior que o valor total da nota."_s, "txtValorParcela"},
        {"txtValorParcela", u"8790"_s, Qt::Key_Return, Qt::NoModifier, {}, nullptr},
    };
    QStringList falhas;
    teclado::NoModal([&](QWidget* janela) {
        ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
        DigitaVendaNfce();
        Filho<QRadioButton>(janela, u"optAPrazo"_s)->click();
        teclado::NoModal([&](QWidget* parcelas) {
            ASSERT_EQ(parcelas->objectName(), u"frmLancamentosParcelas"_s);
            for (const auto& caso : casos) {
                const qsizetype antes = mensagens.textos().size();
                Filho<QLineEdit>(parcelas, QString::fromLatin1(caso.caixa))
                    ->setFocus(Qt::TabFocusReason);
                teclado::Assenta();
                QTest::keyClick(teclado::Foco(), Qt::Key_A, Qt::ControlModifier);
                teclado::Digita(caso.digitado);
                teclado::Tecla(caso.tecla, caso.modificador);
                const QString aviso =
                    mensagens.textos().size() > antes ? mensagens.textos().last() : QString();
                const QString foco = parcelas->isVisible() ? teclado::NomeFoco() : QString();
                if (aviso != caso.aviso ||
                    foco != (caso.foco ? QString::fromLatin1(caso.foco) : QString()))
                    falhas << u"%1 \"%2\": aviso \"%3\", foco em %4"_s.arg(
                        QString::fromLatin1(caso.caixa), caso.digitado, aviso, foco);
            }
            if (parcelas->isVisible())
                parcelas->close();
        });
        teclado::TabAte(u"cmdAdicionar"_s);
        teclado::Tecla(Qt::Key_Return);
        janela->close();
    });
    QTest::keyClick(principal.data(), Qt::Key_F5);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(db(), u"SELECT NParcela, ValorParcela, CodCredito FROM LancamentosParcelas "
                           "ORDER BY NParcela"_s),
              (QStringList{u"1 100 DUP-77"_s, u"2 87.9 DUP-77"_s}));
    fecha();
}

// On a screen framed by a window manager, Brevant's "Lançamentos" (F5): a typed NFC-e sale to the
// consumer, then a telephone bill typed while the sale's fiscal offer stands. The bill's form is a
// plain entry's (no exit date caption, the first save caption, the offer withdrawn once the bill
// is being typed), and after each save the list holds every entry of the saved entry's month,
// in date order.
TEST_P(TecladoNosMenus, NotaDigitadaEDepoisLancamentoSimplesNaTela)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "typed as on the users' screen: run on an X screen (ctest's "
                        "lancamentos_na_tela, scripts/tela-x.sh)";
    PreparaEmpresaComEstabelecimento(db());
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET SS = FALSE, LP = TRUE, Orlumo = FALSE "
                              "WHERE codigo_empresa = ?"),
               {EmpresaTeste});
    const QDate hoje = QDate::currentDate();
    const QString dia = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    abreNaTela(Programa::Brevant);
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.data()));
    CodEmpresaAtual = EmpresaTeste;
    CNPJEmpresaAtual = QStringLiteral("11222333000181");
    const auto linhas = [](QTreeWidget* lista) {
        QStringList texto;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QStringList colunas;
            for (int c = 0; c < lista->columnCount(); ++c)
                colunas << lista->topLevelItem(i)->text(c).trimmed();
            texto << colunas.join(u'|');
        }
        return texto;
    };
    teclado::NoModal([&](QWidget* janela) {
        ASSERT_EQ(janela->objectName(), QStringLiteral("frmExtraCaixa"));
        const auto rotulo = [janela](const char* nome) {
            return Filho<QLabel>(janela, QString::fromLatin1(nome))->text();
        };
        const auto visivel = [janela](const char* nome) {
            return Filho<QWidget>(janela, QString::fromLatin1(nome))->isVisible();
        };
        auto* registrar = Filho<QPushButton>(janela, QStringLiteral("cmdAdicionar"));
        auto* lista = Filho<QTreeWidget>(janela, QStringLiteral("lvwLancamentos"));
        ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));

        // The sale: NFC-e 205, series 1, CFOP 5102, to the company's consumer.
        teclado::Digita(hoje.toString(QStringLiteral("ddMMyyyy")));
        DigitaNasCaixas({{"cboHistorico", "VENDA NFC-E 205"},
                         {"txtContaD", "1.1.2.1.1"},
                         {"txtContaC", "3.1.1.1.1"},
                         {"txtValor", "312000"},
                         {"txtNoDoc", "205"},
                         {"txtSerie", "1"},
                         {"txtCfop", "5102"},
                         {"txtEspecie", "65"}});
        EXPECT_EQ(rotulo("lblDtaEntradaSaida"), QStringLiteral("Data de Saída"));
        EXPECT_EQ(registrar->text(), QStringLiteral("&AVANÇAR >>"));
        teclado::TabAte(QStringLiteral("cmdAdicionar"));
        teclado::Tecla(Qt::Key_Return);
        ASSERT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM CLFNotasFiscais WHERE "
                                                "NrDoc = '205'"))
                      .toInt(),
                  1)
            << mensagens.textos().join(u'/').toStdString();
        EXPECT_EQ(
            linhas(lista),
            QStringList{dia +
                        QStringLiteral("|VENDA NFC-E 205 "
                                       "Consumidor|205|3.120,00|CLIENTES - DUPLICATAS A RECEBER")});

        // The next entry's form is a plain entry's; the sale's offer comes beside it.
        EXPECT_EQ(rotulo("lblDtaEntradaSaida"), QStringLiteral("Data de Entrada/Saída"));
        EXPECT_EQ(registrar->text(), QStringLiteral("&Registrar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return visivel("cmdConcluirFiscal"); }, 10000))
            << "the offer to complete the sale's invoice";
        EXPECT_TRUE(visivel("prbProgresso"));

        // The telephone bill, typed while the offer stands: typing it withdraws the offer.
        ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));
        teclado::Digita(hoje.toString(QStringLiteral("ddMMyyyy")));
        teclado::TabAte(QStringLiteral("cboHistorico"));
        EXPECT_FALSE(visivel("cmdConcluirFiscal"));
        EXPECT_FALSE(visivel("prbProgresso"));
        EXPECT_FALSE(visivel("lblOpcional"));
        DigitaNasCaixas({{"cboHistorico", "TELEFONE E INTERNET DEZEMBRO"},
                         {"txtContaD", "4.2.2.1.5"},
                         {"txtContaC", "1.1.1.1.1"},
                         {"txtValor", "41235"}});
        // The telephone account's earlier entries: one of the same day, one of the day before.
        for (const auto& [data, historico, valor] :
             {std::tuple{hoje, "INTERNET FIBRA", 189.9},
              std::tuple{hoje.addDays(-1), "TELEFONE FIXO", 97.35}})
            ExecutaSQL(db(),
                       QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, "
                                      "dateEntrada, dateSaida, codcdebito, codccredito, "
                                      "historico, fornecedor, no_doc, valor, cfop, LP) VALUES "
                                      "(?, ?, ?, ?, ?, 5, ?, '', '', ?, '0000', TRUE)"),
                       {EmpresaTeste, data, data, data, rotulo("lblCodContaD").toInt(),
                        QString::fromLatin1(historico), valor});
        EXPECT_EQ(rotulo("lblDtaEntradaSaida"), QStringLiteral("Data de Entrada/Saída"));
        EXPECT_EQ(registrar->text(), QStringLiteral("&Registrar"));
        EXPECT_FALSE(visivel("cmdConcluirFiscal"));
        teclado::TabAte(QStringLiteral("cmdAdicionar"));
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COALESCE(Tipo, '') || '|' || cfop || '|' "
                                                "|| no_doc || '|' || CAST(ROUND(valor * 100) AS "
                                                "INTEGER) FROM lancamentos WHERE historico LIKE "
                                                "'TELEFONE E INTERNET%'"))
                      .toString(),
                  QStringLiteral("|0000||41235"))
            << mensagens.textos().join(u'/').toStdString();
        // Every entry of the month, in date order: the day before's when it is of this month.
        QStringList doMes{
            dia + QStringLiteral("|VENDA NFC-E 205 "
                                 "Consumidor|205|3.120,00|CLIENTES - DUPLICATAS A RECEBER"),
            dia + QStringLiteral("|INTERNET FIBRA||189,90|TELEFONE E INTERNET"),
            dia + QStringLiteral("|TELEFONE E INTERNET DEZEMBRO||412,35|TELEFONE E INTERNET")};
        if (hoje.addDays(-1).month() == hoje.month())
            doMes.prepend(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral("|TELEFONE FIXO||97,35|TELEFONE E INTERNET"));
        EXPECT_EQ(linhas(lista), doMes);
        EXPECT_FALSE(visivel("prbProgresso"));
        EXPECT_FALSE(visivel("cmdConcluirFiscal"));
        janela->close();
    });
    QTest::keyClick(principal.data(), Qt::Key_F5);
    fecha();
}

// Tab from the ledger's order number goes through the two date boxes, and each date typed whole
// waits there for its Tab.
TEST_P(TecladoNosMenus, RazaoTabPelasDatas)
{
    PreparaEmpresaEContas(db());
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        Aciona(*principal, QStringLiteral("itcLivroRazao"));
        ProcessaEventos();
        QWidget* janela = janelaAtiva();
        ASSERT_NE(janela, nullptr);
        ASSERT_EQ(janela->objectName(), QStringLiteral("frmRazao"));
        Filho<QLineEdit>(janela, QStringLiteral("txtNumOrdem"))->setFocus();
        QStringList ordem;
        for (int i = 0; i < 3; ++i) {
            teclado::Tecla(Qt::Key_Tab);
            ordem << teclado::NomeFoco();
        }
        EXPECT_EQ(ordem, (QStringList{QStringLiteral("txtDataI"), QStringLiteral("txtDataF"),
                                      QStringLiteral("cboConta")}));
        Filho<QLineEdit>(janela, QStringLiteral("txtNumOrdem"))->setText(QStringLiteral("1"));
        Filho<QLineEdit>(janela, QStringLiteral("txtDataI"))->setFocus();
        teclado::Assenta();
        ordem.clear();
        for (const char* data : {"01012025", "31122025"}) {
            teclado::Digita(QString::fromLatin1(data));
            ordem << teclado::NomeFoco();
            teclado::Tecla(Qt::Key_Tab);
        }
        EXPECT_EQ(ordem, (QStringList{QStringLiteral("txtDataI"), QStringLiteral("txtDataF")}));
        EXPECT_EQ(Filho<QLineEdit>(janela, QStringLiteral("txtDataF"))->text(),
                  QStringLiteral("31/12/2025"));
        fecha();
    }
}

// Enter on the trial balance's "Exibir >>" shows it, as a click does: the date typed whole and
// Tab reach the button, as the user does.
TEST_P(TecladoNosMenus, BalanceteExibePorEnter)
{
    PreparaEmpresaEContas(db());
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        Aciona(*principal, QStringLiteral("mnuRelatorios_Balancete"));
        ProcessaEventos();
        QWidget* janela = janelaAtiva();
        ASSERT_NE(janela, nullptr);
        Filho<QLineEdit>(janela, QStringLiteral("txtData"))->setFocus();
        teclado::Assenta();
        teclado::Digita(QStringLiteral("29022024"));
        EXPECT_EQ(teclado::NomeFoco(), QStringLiteral("txtData"));
        teclado::Tecla(Qt::Key_Tab);
        EXPECT_EQ(teclado::NomeFoco(), QStringLiteral("cmdExibir"));
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(Filho<QLabel>(janela, QStringLiteral("lblBalancete"))->text(),
                  QStringLiteral("Balancete de 29/02/2024"))
            << mensagens.textos().join(u'/').toStdString();
        fecha();
    }
}

// F2 opens the new-company wizard over the work windows already open, with the focus in one of
// them, and the wizard is the window the user then types in.
TEST_P(TecladoNosMenus, F2AbreOAssistenteSobreOutrasJanelas)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        AtendeModais fechaModais([](QWidget* w) { w->close(); });
        Aciona(*principal, QStringLiteral("mnuContabilista"));
        ProcessaEventos();
        QWidget* aberta = janelaAtiva();
        ASSERT_NE(aberta, nullptr);
        ASSERT_TRUE(aberta->isAncestorOf(QApplication::focusWidget()));
        teclado::Tecla(Qt::Key_F2);
        ProcessaEventos();
        EXPECT_TRUE(fechaModais.atendidas().isEmpty());
        QWidget* assistente = janelaAtiva();
        ASSERT_NE(assistente, nullptr);
        EXPECT_TRUE(assistente->objectName().startsWith(u"AbreAssistenteNovaEmpresa"))
            << assistente->objectName().toStdString();
        EXPECT_TRUE(assistente->isAncestorOf(QApplication::focusWidget()));
        fecha();
    }
}

// Every menu of the menu bar has an access key of its own in each program, and Alt with it
// opens that menu; a menu the programs share has one letter in all of them.
TEST_P(TecladoNosMenus, BarraDeMenusComTeclasDeAcesso)
{
    // The keys' filter, as the program has it from its first window (the login) on.
    TeclasDeAcessoDosFormularios();
    // Each menu's letter in each program that shows it.
    QHash<QString, QMap<QString, QString>> letrasDoMenu;
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        QMenuBar* barra = principal->menuBar();
        QStringList letras;
        for (QAction* acao : barra->actions()) {
            if (!acao->isVisible() || !acao->menu())
                continue;
            const QString texto = acao->text();
            const qsizetype marca = texto.indexOf(u'&');
            ASSERT_GE(marca, 0) << texto.toStdString();
            const QString letra = ChaveDeProcura(texto.mid(marca + 1, 1));
            EXPECT_FALSE(letras.contains(letra)) << texto.toStdString();
            letras << letra;
            letrasDoMenu[QString(texto).remove(u'&')][NomePrograma(programa)] = letra;
            const int tecla = Qt::Key_A + (letra.at(0).unicode() - u'a');
            principal->activateWindow();
            teclado::Assenta();
            QTest::keyClick(principal.data(), Qt::Key(tecla), Qt::AltModifier);
            ASSERT_TRUE(
                Chega(QApplication::activePopupWidget, static_cast<QWidget*>(acao->menu()), 2000))
                << "the menu " << texto.toStdString() << " open by Alt+" << letra.toStdString();
            acao->menu()->close();
            ProcessaEventos();
        }
        EXPECT_GE(letras.size(), 6);
        fecha();
    }
    // The menus that differed: each stands in more than one program.
    for (const QString& menu : {u"Importação de NF-e"_s, u"Conexões"_s})
        EXPECT_GE(letrasDoMenu.value(menu).size(), 2) << menu.toStdString();
    for (auto m = letrasDoMenu.cbegin(); m != letrasDoMenu.cend(); ++m) {
        const QStringList letras = m.value().values();
        EXPECT_EQ(QSet<QString>(letras.cbegin(), letras.cend()).size(), 1)
            << m.key().toStdString() << ": "
            << QStringList(m.value().keys()).join(u", "_s).toStdString() << " -> "
            << letras.join(u", "_s).toStdString();
    }
}

// A window of its own that is not modal (the side bar's units register) hands Alt and a menu's
// letter that none of its captions takes to the main window: that menu opens, as it does from a
// work window inside the main window.
TEST_P(TecladoNosMenus, AltDeUmaJanelaSoltaAbreOMenuDaPrincipal)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        Aciona(*principal,
               programa == Programa::Tervano ? u"itcUnidades"_s : u"itcUnidadesMedida"_s);
        ProcessaEventos();
        // A window system activates the new window a moment later.
        for (int i = 0; i < 200 && (!QApplication::activeWindow() ||
                                    QApplication::activeWindow() == principal.data());
             ++i)
            QTest::qWait(10);
        QPointer<QWidget> janela = QApplication::activeWindow();
        ASSERT_NE(janela, nullptr);
        ASSERT_EQ(janela->objectName(), u"frmCadUnidades"_s);
        ASSERT_TRUE(janela->isAncestorOf(teclado::Foco()));
        const auto [menu, letra] = menuSemLetraNa(janela);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(teclado::Foco(), letra, Qt::AltModifier);
        ASSERT_TRUE(
            Chega(QApplication::activePopupWidget, static_cast<QWidget*>(menu->menu()), 2000))
            << "the menu " << menu->text().toStdString() << " open from frmCadUnidades";
        menu->menu()->close();
        ProcessaEventos();
        janela->activateWindow();
        ProcessaEventos();
        ASSERT_TRUE(janela->isAncestorOf(teclado::Foco()));
        janela->close();
        fecha();
    }
}

// The summary chain of the fiscal books by keys: Enter goes from step to step and the period
// step opens in its first box, the deduction, not on the establishments' "..."; a lookup opened
// on purpose stays open on Escape and, closed, leaves the establishment box empty; Escape closes
// the period step back to the credit step.
TEST_P(TecladoNosMenus, ResumoPorEnterSemAbrirABusca)
{
    ExecutaSQL(db(), u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa) "
                     "VALUES (7001, 'MATRIZ CENTRO', 'ESTA', 30)"_s);
    CodEstabelecimentoAtual = 7001;
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        teclado::Menu(principal.data(), u"mnuRelFiscal"_s);
        QWidget* parametros = subJanela(u"frmRelParam"_s);
        ASSERT_NE(parametros, nullptr);
        Filho<QRadioButton>(parametros, u"optRegEntradasP9"_s)->click();
        Filho<QWidget>(parametros, u"cmdResumoIcms"_s)->setFocus();
        ProcessaEventos();
        QStringList passos, buscas;
        QString estabelecimento = u"(não aberto)"_s;
        QString depoisDoPeriodo;
        teclado::NoModal([&](QWidget* debito) {
            passos << debito->objectName() + u':' + teclado::NomeFoco();
            teclado::NoModal([&](QWidget* credito) {
                passos << credito->objectName() + u':' + teclado::NomeFoco();
                teclado::NoModal([&](QWidget* periodo) {
                    passos << periodo->objectName() + u':' + teclado::NomeFoco();
                    teclado::TabAte(u"cmdBuscaEstabelecimento"_s);
                    teclado::NoModal([&](QWidget* busca) {
                        teclado::Tecla(Qt::Key_Escape);
                        buscas << busca->objectName() +
                                      (busca->isVisible() ? u" aberta"_s : u" fechada"_s);
                        if (busca->isVisible())
                            busca->close();
                    });
                    teclado::Tecla(Qt::Key_Return);
                    estabelecimento = Filho<QLineEdit>(periodo, u"txtEstabelecimento"_s)->text();
                    teclado::Tecla(Qt::Key_Escape);
                    QWidget* modal = QApplication::activeModalWidget();
                    depoisDoPeriodo = modal ? modal->objectName() : QString();
                });
                teclado::Tecla(Qt::Key_Return);
                if (credito->isVisible())
                    credito->close();
            });
            teclado::Tecla(Qt::Key_Return);
            if (debito->isVisible())
                debito->close();
        });
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(passos, QStringList({u"frmRelParamResumo01:txtOutrosDebitos01Resumo01"_s,
                                       u"frmRelParamResumo02:txtOutrosCreditos01Resumo02"_s,
                                       u"frmRelParamResumosP9:txtDeducoes01"_s}));
        EXPECT_EQ(buscas, QStringList{u"frmBuscaGenerica aberta"_s});
        EXPECT_EQ(estabelecimento, QString());
        EXPECT_EQ(depoisDoPeriodo, u"frmRelParamResumo02"_s);
        fecha();
    }
    CodEstabelecimentoAtual = 0;
}

// The fiscal books' parameter windows opened from Brevant's menu by keys show the
// establishment's name in their read-only "Nome" box from its start, however narrow the box.
TEST_P(TecladoNosMenus, NomeDoEstabelecimentoDesdeOInicio)
{
    const QString nome = u"NOSSA INDUSTRIA E COMERCIO DE ARTEFATOS METALICOS LTDA"_s;
    ExecutaSQL(db(),
               u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, "
               "inscMunicipal) VALUES (7001, ?, 'ESTA', 30, '12345')"_s,
               {nome});
    CodEstabelecimentoAtual = 7001;
    for (const auto& [item, janela] : {std::pair{u"mnuRelISSQN"_s, u"frmRelParamISSQN"_s},
                                       std::pair{u"mnuRelFiscal"_s, u"frmRelParam"_s}}) {
        SCOPED_TRACE(janela.toStdString());
        abreNaTela(Programa::Brevant);
        teclado::Menu(principal.data(), item);
        QWidget* parametros = subJanela(janela);
        ASSERT_NE(parametros, nullptr);
        const auto* caixa = Filho<QLineEdit>(parametros, u"txtEstabelecimentoNome"_s);
        EXPECT_EQ(caixa->text(), nome);
        EXPECT_EQ(caixa->cursorPosition(), 0);
        fecha();
    }
    CodEstabelecimentoAtual = 0;
}

// The declaration windows open with the focus in "Data Inicial", the first box the user types
// in: Sintegra and SPED Fiscal in the three programs, SPED Contribuições in Brevant and Orlumo.
TEST_P(TecladoNosMenus, DeclaracoesAbremNaDataInicial)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        QStringList itens{u"mnuSintegra"_s, u"mnuSpedFiscal"_s};
        if (programa != Programa::Tervano)
            itens << u"mnu_SPEDContribuicoes"_s;
        for (const QString& item : itens) {
            SCOPED_TRACE(item.toStdString());
            abreNaTela(programa);
            QString foco;
            teclado::NoModal([&](QWidget* janela) {
                teclado::Assenta();
                foco = janela->objectName() + u':' + teclado::NomeFoco();
                janela->close();
            });
            teclado::Menu(principal.data(), item);
            EXPECT_TRUE(foco.endsWith(u":txtDataIni"_s)) << foco.toStdString();
            fecha();
        }
    }
}

// A client chosen in "Lançamentos" (F5) is taken back by the keys a user tries first: Backspace,
// and Delete after choosing it again, empty the box, and the receipt is saved as the plain entry
// the boxes then show (no person, no note), in the three programs.
TEST_P(TecladoNosMenus, ClienteEscolhidoETiradoGravaLancamentoSimples)
{
    PreparaEmpresaComEstabelecimento(db());
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        abreSemLancamentos(programa);
        ExecutaSQL(db(),
                   u"INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, CdCNPJ, CdUF, "
                   "DsMunicipio, CdEndereco, Numero, Bairro, CdCEP, CodMuniIBGE, TipoRelCom, "
                   "CodEmpresa, CodEstabelecimento, NUso, Situacao) VALUES (0, '501', 'CLAUDIA "
                   "MODAS', '11444777000161', 'SC', 'BLUMENAU', 'RUA A', '10', 'CENTRO', "
                   "'89010-000', '4202404', 'CLIE', ?, ?, 0, TRUE)"_s,
                   {EmpresaTeste, CodEstabelecimentoAtual});
        const auto lancamentos = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
            auto* cliente = Filho<QComboBox>(janela, lp ? u"cboCliente"_s : u"cboFornecedorFORN"_s);
            teclado::Digita(QDate::currentDate().toString(u"ddMMyyyy"_s));
            DigitaNasCaixas({{"cboHistorico", "RECEBIMENTO DE CLIENTE"},
                             {"txtContaD", "1.1.1.1.1"},
                             {"txtContaC", "1.1.2.1.1"},
                             {"txtValor", "45000"}});
            // The client chosen in the register's lookup, opened by its first letter.
            const auto escolhe = [&] {
                teclado::TabAte(cliente->objectName());
                std::function<void(QWidget*)> naBusca = [&](QWidget* modal) {
                    auto* lista = modal->findChild<QTreeWidget*>(u"lvwBusca"_s);
                    if (!lista || !lista->isVisible()) {
                        teclado::NoModal(naBusca);
                        return;
                    }
                    teclado::Tecla(Qt::Key_Return);
                };
                teclado::NoModal(naBusca);
                teclado::Tecla(Qt::Key_C, Qt::ShiftModifier);
                for (int i = 0; i < 200 && QApplication::activeModalWidget() &&
                                QApplication::activeModalWidget() != janela;
                     ++i)
                    QTest::qWait(10);
                cliente->setFocus();
                teclado::Assenta();
            };
            escolhe();
            ASSERT_EQ(cliente->currentText(), u"CLAUDIA MODAS"_s)
                << mensagens.textos().join(u'/').toStdString();
            teclado::Tecla(Qt::Key_Backspace);
            EXPECT_EQ(cliente->currentText(), QString());
            escolhe();
            ASSERT_EQ(cliente->currentText(), u"CLAUDIA MODAS"_s);
            teclado::Tecla(Qt::Key_Delete);
            EXPECT_EQ(cliente->currentText(), QString());
            EXPECT_EQ(Filho<QLabel>(janela, u"lblDtaEntradaSaida"_s)->text(),
                      u"Data de Entrada/Saída"_s);
            const qsizetype antes = mensagens.textos().size();
            teclado::TabAte(u"cmdAdicionar"_s);
            teclado::Tecla(Qt::Key_Return);
            EXPECT_EQ(mensagens.textos().mid(antes), QStringList())
                << mensagens.textos().join(u'/').toStdString();
            EXPECT_EQ(Linhas(db(), u"SELECT TRIM(historico), COALESCE(Tipo, ''), COALESCE("
                                   "fornecedor, ''), COALESCE(CodPessoa, 0), cfop, "
                                   "CAST(ROUND(valor * 100) AS INTEGER) FROM lancamentos"_s),
                      QStringList{u"RECEBIMENTO DE CLIENTE   0 0000 45000"_s});
            EXPECT_EQ(ValorSQL(db(), u"SELECT COUNT(*) FROM CLFNotasFiscais"_s).toInt(), 0);
            janela->close();
        };
        porF5(lp, lancamentos);
        fecha();
    }
}

// In "Lançamentos" (F5) each person box opens the lookup of its own people: the customer box from
// its drop-down button lists the customers only, the supplier box from the Down arrow the
// suppliers only (not the customer whose name an earlier entry carries). A purchase of that
// supplier, CFOP 1556, saved by the save button's access key, writes its entry and its note with
// the supplier as issuer and the establishment as its receiver: the entries' books and SPED Fiscal
// of the month read it (and name it until its items are typed); its progress ends in the offer,
// and the next entry starts with no person and writes no note.
TEST_P(TecladoNosMenus, CadaCaixaBuscaSuasPessoasECompraGravaSuaNota)
{
    PreparaEmpresaComEstabelecimento(db());
    const QDate hoje = QDate::currentDate();
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        abreSemLancamentos(programa);
        // The company's own establishment, as choosing the company takes it.
        const int estabelecimento = SelecionaEstab(db(), EmpresaTeste, CNPJEmpresaAtual);
        for (const auto& [codigo, nome, tipo] : {std::tuple{"501", "CLAUDIA MODAS", "CLIE"},
                                                 std::tuple{"502", "DISTRIBUIDORA NORTE", "FORN"}})
            ExecutaSQL(db(),
                       u"INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, CdCNPJ, CdUF, "
                       "DsMunicipio, CdEndereco, Numero, Bairro, CdCEP, CodMuniIBGE, TipoRelCom, "
                       "CodEmpresa, CodEstabelecimento, NUso, Situacao) VALUES (0, ?, ?, "
                       "'11444777000161', 'SC', 'BLUMENAU', 'RUA A', '10', 'CENTRO', "
                       "'89010-000', '4202404', ?, ?, ?, 0, TRUE)"_s,
                       {QString::fromLatin1(codigo), QString::fromLatin1(nome),
                        QString::fromLatin1(tipo), EmpresaTeste, estabelecimento});
        // An earlier sale to the customer: her name is among the entries' names.
        ExecutaSQL(db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, dateSaida, "
                   "codcdebito, codccredito, historico, fornecedor, no_doc, valor, cfop, Tipo, "
                   "CodPessoa, LP, SS) VALUES (?, ?, ?, ?, 5, 30, 'VENDA', 'CLAUDIA MODAS', '', "
                   "80, '0000', 'CLIE', 501, ?, ?)"_s,
                   {EmpresaTeste, hoje, hoje, hoje, lp, !lp});
        const auto lancamentos = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
            ASSERT_EQ(teclado::NomeFoco(), u"txtData"_s)
                << mensagens.textos().join(u'/').toStdString();
            auto* cliente = Filho<QComboBox>(janela, lp ? u"cboCliente"_s : u"cboFornecedorFORN"_s);
            auto* fornecedor = Filho<QComboBox>(janela, u"cboFornecedor"_s);
            auto* registrar = Filho<QPushButton>(janela, u"cmdAdicionar"_s);
            const auto visivel = [janela](const QString& nome) {
                return Filho<QWidget>(janela, nome)->isVisible();
            };
            teclado::Digita(hoje.toString(u"ddMMyyyy"_s));
            DigitaNasCaixas({{"cboHistorico", "COMPRA DE MATERIAL DE LIMPEZA"},
                             {"txtContaD", "1.1.2.1.2"},
                             {"txtContaC", "1.1.1.1.1"},
                             {"txtValor", "45037"},
                             {"txtNoDoc", "777"},
                             {"txtSerie", "1"},
                             {"txtCfop", "1556"}});
            // The register's lookup, opened by `abre`: the names it lists, the first chosen.
            const auto busca = [&](QComboBox* caixa, const std::function<void()>& abre) {
                QStringList listados;
                std::function<void(QWidget*)> naBusca = [&](QWidget* modal) {
                    auto* lista = modal->findChild<QTreeWidget*>(u"lvwBusca"_s);
                    if (!lista || !lista->isVisible()) {
                        teclado::NoModal(naBusca);
                        return;
                    }
                    for (int i = 0; i < lista->topLevelItemCount(); ++i)
                        listados << lista->topLevelItem(i)->text(1);
                    teclado::Tecla(Qt::Key_Return);
                };
                teclado::NoModal(naBusca);
                abre();
                for (int i = 0; i < 200 && QApplication::activeModalWidget() &&
                                QApplication::activeModalWidget() != janela;
                     ++i)
                    QTest::qWait(10);
                teclado::Reativa(janela);
                caixa->setFocus();
                teclado::Assenta();
                return listados;
            };
            teclado::TabAte(cliente->objectName());
            EXPECT_EQ(busca(cliente,
                            [cliente] {
                                QStyleOptionComboBox opcao;
                                opcao.initFrom(cliente);
                                opcao.editable = true;
                                const QRect seta = cliente->style()->subControlRect(
                                    QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, cliente);
                                QTest::mouseClick(cliente, Qt::LeftButton, {}, seta.center());
                            }),
                      QStringList{u"CLAUDIA MODAS"_s});
            EXPECT_EQ(cliente->currentText(), u"CLAUDIA MODAS"_s);
            teclado::TabAte(fornecedor->objectName());
            EXPECT_EQ(busca(fornecedor, [] { teclado::Tecla(Qt::Key_Down); }),
                      QStringList{u"DISTRIBUIDORA NORTE"_s});
            ASSERT_EQ(fornecedor->currentText(), u"DISTRIBUIDORA NORTE"_s);
            EXPECT_EQ(cliente->currentText(), QString()) << "a purchase has no customer";
            EXPECT_EQ(Filho<QLabel>(janela, u"lblDtaEntradaSaida"_s)->text(), u"Data de Entrada"_s);
            // Brevant and Orlumo caption the save "AVANÇAR >>" once a person is set.
            EXPECT_EQ(registrar->text(), lp ? u"&AVANÇAR >>"_s : u"&Registrar"_s);
            teclado::Tecla(lp ? Qt::Key_A : Qt::Key_R, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return ValorSQL(db(), u"SELECT COUNT(*) FROM CLFNotasFiscais"_s).toInt(); },
                2000))
                << mensagens.textos().join(u'/').toStdString();
            const QString compra = ValorSQL(db(), u"SELECT codigo FROM lancamentos WHERE "
                                                  "no_doc = '777'"_s)
                                       .toString();
            EXPECT_EQ(Linhas(db(), u"SELECT Tipo, TRIM(fornecedor), CodPessoa, cfop, "
                                   "CAST(ROUND(valor * 100) AS INTEGER), lancamento, dateEntrada "
                                   "FROM lancamentos WHERE no_doc = '777'"_s),
                      QStringList{u"FORN DISTRIBUIDORA NORTE 502 1556 45037 %1 %1"_s.arg(
                          hoje.toString(Qt::ISODate))});
            // The note as the books select it: the company's establishment, the period of its
            // issue, the program's regime.
            EXPECT_EQ(
                Linhas(db(),
                       u"SELECT Emitente, Destinatario, CdPessoa, IndicadorES, DtEmissao, "
                       "DtEntrada, NrDoc, Serie, CfopSS_LP, CodNotaSS_LP, CASE WHEN SS THEN 'SS' "
                       "ELSE '-' END, CASE WHEN LP THEN 'LP' ELSE '-' END, CAST(ROUND("
                       "ValorTotCont * 100) AS INTEGER), SituacaoNotaICMS_IPI FROM "
                       "CLFNotasFiscais WHERE CodEmpresa = ?"_s,
                       {EmpresaTeste}),
                QStringList{u"502 %1 %1 E %2 %2 777 1 1556 %3 %4 45037 00"_s.arg(
                    QString::number(estabelecimento), hoje.toString(Qt::ISODate), compra,
                    lp ? u"- LP"_s : u"SS -"_s)});
            // The entries' books (P1, P9) read the note of the month, and name it left out
            // until its items are typed; SPED Fiscal names it so too.
            FiltroLivroFiscal livro;
            livro.empresa = EmpresaTeste;
            livro.estabelecimento = QString::number(estabelecimento);
            livro.inicio = QDate(hoje.year(), hoje.month(), 1);
            livro.fim = hoje;
            livro.direcao = u"E"_s;
            livro.regime = RegimeDoPrograma();
            QStringList lidas;
            for (const NotaIncompleta& n : LeLinhasFiscais(db(), livro).incompletas)
                lidas << n.nrDoc + (n.foraDoLivro ? u" fora do livro"_s : QString());
            EXPECT_EQ(lidas, QStringList{u"777 fora do livro"_s});
            PedidoSpedFiscal sped;
            sped.empresa = EmpresaTeste;
            sped.inicio = livro.inicio;
            sped.fim = hoje;
            sped.perfil = PerfilSpedFiscalDoPrograma(programa);
            sped.hoje = hoje;
            EXPECT_EQ(GeraSpedFiscal(db(), sped)
                          .avisos()
                          .filter(u"O documento 01/1/777 de %1 não tem itens"_s.arg(
                              hoje.toString(u"dd/MM/yyyy"_s)))
                          .size(),
                      1);
            // The progress runs to the offer of this note.
            ASSERT_TRUE(QTest::qWaitFor([&] { return visivel(u"cmdConcluirFiscal"_s); }, 10000))
                << "the offer to complete the purchase's note";
            EXPECT_TRUE(QTest::qWaitFor(
                [janela] { return Filho<QProgressBar>(janela, u"prbProgresso"_s)->value() == 100; },
                3000));
            EXPECT_TRUE(registrar->isEnabled());

            // The next entry: no person of the purchase, the first caption, no note.
            EXPECT_EQ(teclado::NomeFoco(), u"txtData"_s);
            EXPECT_EQ(fornecedor->currentText(), QString());
            EXPECT_EQ(fornecedor->count(), 0) << "no names beside the register's";
            EXPECT_EQ(cliente->currentText(), QString());
            EXPECT_EQ(registrar->text(), u"&Registrar"_s);
            DigitaNasCaixas({{"cboHistorico", "TARIFA BANCARIA"}});
            EXPECT_FALSE(visivel(u"prbProgresso"_s));
            EXPECT_FALSE(visivel(u"cmdConcluirFiscal"_s));
            DigitaNasCaixas(
                {{"txtContaD", "1.1.2.1.2"}, {"txtContaC", "1.1.1.1.1"}, {"txtValor", "1250"}});
            teclado::TabAte(u"cmdAdicionar"_s);
            teclado::Tecla(Qt::Key_Return);
            EXPECT_EQ(Linhas(db(), u"SELECT COALESCE(Tipo, ''), COALESCE(fornecedor, ''), "
                                   "COALESCE(CodPessoa, 0), cfop FROM lancamentos WHERE "
                                   "historico LIKE 'TARIFA%'"_s),
                      QStringList{u"  0 0000"_s})
                << mensagens.textos().join(u'/').toStdString();
            EXPECT_EQ(ValorSQL(db(), u"SELECT COUNT(*) FROM CLFNotasFiscais"_s).toInt(), 1);
            EXPECT_FALSE(visivel(u"prbProgresso"_s));
            janela->close();
        };
        porF5(lp, lancamentos);
        fecha();
    }
}

// "Lançamentos" (F5) lists every entry of the month saved, in date order, after each of three
// saves of different accounts and dates typed out of order (an entry of another month left out);
// in Tervano, where the window stays open beside the menu, an entry deleted in the entry list
// ("Alteração ou Exclusão de Lançamentos") leaves it, and the question named that entry.
TEST_P(TecladoNosMenus, ListaDoPeriodoDepoisDeTresGravacoesEUmaExclusao)
{
    PreparaEmpresaComEstabelecimento(db());
    const QDate mes = QDate::currentDate().addMonths(-1);
    const auto dia = [&mes](int d) { return QDate(mes.year(), mes.month(), d); };
    const auto texto = [](const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); };
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        ExecutaSQL(db(), u"DELETE FROM lancamentos"_s);
        ExecutaSQL(db(),
                   u"UPDATE empresas SET SS = ?, LP = ?, Orlumo = ? WHERE codigo_empresa = ?"_s,
                   {!lp, lp, programa == Programa::Orlumo, EmpresaTeste});
        // The month before: not listed.
        const QDate antes = dia(1).addDays(-1);
        ExecutaSQL(db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, dateSaida, "
                   "codcdebito, codccredito, historico, fornecedor, no_doc, valor, cfop, LP, SS) "
                   "VALUES (?, ?, ?, ?, 5, 30, 'VENDA ANTERIOR', '', '', 99, '0000', ?, ?)"_s,
                   {EmpresaTeste, antes, antes, antes, lp, !lp});
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        CNPJEmpresaAtual = u"11222333000181"_s;
        QStringList depois;
        const auto lancamentos = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
            auto* lista = Filho<QTreeWidget>(janela, u"lvwLancamentos"_s);
            const auto linhas = [lista] {
                QStringList r;
                for (int i = 0; i < lista->topLevelItemCount(); ++i)
                    r << lista->topLevelItem(i)->text(0) + u' ' +
                             lista->topLevelItem(i)->text(1).trimmed() + u' ' +
                             lista->topLevelItem(i)->text(3);
                return r;
            };
            const std::tuple<int, const char*, const char*, const char*, const char*> entradas[] = {
                {10, "VENDA A VISTA", "1.1.1.1.1", "3.1.1.1.1", "150000"},
                {3, "TARIFA BANCARIA", "1.1.2.1.2", "1.1.1.1.1", "1250"},
                {20, "RECEBIMENTO", "1.1.1.1.1", "1.1.2.1.1", "30000"}};
            QList<QStringList> vistas;
            for (const auto& [d, historico, debito, credito, valor] : entradas) {
                teclado::Digita(dia(d).toString(u"ddMMyyyy"_s));
                DigitaNasCaixas({{"cboHistorico", historico},
                                 {"txtContaD", debito},
                                 {"txtContaC", credito},
                                 {"txtValor", valor}});
                teclado::TabAte(u"cmdAdicionar"_s);
                teclado::Tecla(Qt::Key_Return);
                vistas << linhas();
                ASSERT_EQ(teclado::NomeFoco(), u"txtData"_s)
                    << mensagens.textos().join(u'/').toStdString();
            }
            const QString venda = texto(dia(10)) + u" VENDA A VISTA 1.500,00"_s;
            const QString tarifa = texto(dia(3)) + u" TARIFA BANCARIA 12,50"_s;
            const QString recebimento = texto(dia(20)) + u" RECEBIMENTO 300,00"_s;
            EXPECT_EQ(vistas,
                      (QList<QStringList>{{venda}, {tarifa, venda}, {tarifa, venda, recebimento}}));
            if (lp) {
                janela->close();
                return;
            }
            // The entry list from the menu, beside the open window: the sale deleted.
            QString pergunta;
            teclado::NoModal([&](QWidget* busca) {
                ASSERT_EQ(busca->objectName(), u"frmAltLancamentosNew"_s);
                auto* achados = Filho<QTreeWidget>(busca, u"lvwLista"_s);
                for (int i = 0; i < achados->topLevelItemCount(); ++i)
                    if (achados->topLevelItem(i)->text(0) == texto(dia(10)))
                        achados->setCurrentItem(achados->topLevelItem(i));
                achados->setFocus();
                teclado::Assenta();
                mensagens.responde(RespostaMensagem::Sim);
                teclado::Tecla(Qt::Key_Delete);
                pergunta = mensagens.textos().value(mensagens.textos().size() - 1);
                busca->close();
            });
            teclado::Menu(principal.data(), u"mnuAltExcLanc"_s);
            teclado::Reativa(principal.data());
            ASSERT_TRUE(Chega(linhas, QStringList{tarifa, recebimento}, 5000))
                << "the sale gone from the entries";
            EXPECT_EQ(pergunta, u"Confirma a exclusão deste lançamento?\r\r%1, débito 1.1.1.1.1, "
                                "crédito 3.1.1.1.1, valor 1.500,00."_s.arg(texto(dia(10))));
            depois = linhas();
            janela->close();
        };
        porF5(lp, lancamentos);
        if (!lp) {
            EXPECT_EQ(depois.size(), 2);
        }
        EXPECT_EQ(ValorSQL(db(), u"SELECT COUNT(*) FROM lancamentos"_s).toInt(), lp ? 4 : 3);
        fecha();
    }
}

// The entry list from the menu ("Alteração/Exclusão de lançamentos"), in each program: an entry
// far down the list changed through Enter and the edit dialog's Alt+S stays the chosen row, in
// sight, after the list is searched again; Alt+F then presses the list's "&Fechar", not the menu
// bar's menu of that letter ("Livros &Fiscais"), also when no control of the work window holds
// the focus.
TEST_P(TecladoNosMenus, ListaGuardaALinhaAlteradaEAltFFechaALista)
{
    TeclasDeAcessoDosFormularios();
    PreparaEmpresaComEstabelecimento(db());
    const QDate dia = QDate::currentDate().addDays(-1);
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        ExecutaSQL(db(), u"DELETE FROM lancamentos"_s);
        ExecutaSQL(db(),
                   u"UPDATE empresas SET SS = ?, LP = ?, Orlumo = ? WHERE codigo_empresa = ?"_s,
                   {!lp, lp, programa == Programa::Orlumo, EmpresaTeste});
        for (int i = 1; i <= 60; ++i)
            ExecutaSQL(db(),
                       u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, dateSaida, "
                       "codcdebito, codccredito, historico, fornecedor, no_doc, valor, cfop, LP, "
                       "SS) VALUES (?, ?, ?, ?, 5, 30, ?, '', '', ?, '0000', ?, ?)"_s,
                       {EmpresaTeste, dia, dia, dia, u"VENDA %1"_s.arg(i, 2, 10, QChar(u'0')),
                        i * 10, lp, !lp});
        abreNaTela(programa);
        CodEmpresaAtual = EmpresaTeste;
        QString escolhida, depois, fora, aoFechar;
        bool selecionada = false, visivel = false;
        QPointer<QWidget> busca;
        const auto usa = [&](QWidget* janela) {
            busca = janela;
            ASSERT_EQ(janela->objectName(), u"frmAltLancamentosNew"_s);
            auto* lista = Filho<QTreeWidget>(janela, u"lvwLista"_s);
            ASSERT_EQ(lista->topLevelItemCount(), 60);
            QTreeWidgetItem* item = lista->topLevelItem(47);
            lista->setFocus();
            lista->setCurrentItem(item);
            lista->scrollToItem(item);
            escolhida = item->data(0, Qt::UserRole).toString();
            teclado::Assenta();
            teclado::NoModal([](QWidget* alteracao) {
                ASSERT_EQ(alteracao->objectName(), u"frmAltLancamentos1"_s);
                auto* historico = Filho<QComboBox>(alteracao, u"cboHistorico"_s);
                historico->setFocus();
                historico->setEditText(u"VENDA CORRIGIDA"_s);
                teclado::Assenta();
                teclado::Tecla(Qt::Key_S, Qt::AltModifier);
            });
            teclado::Tecla(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return teclado::Foco() && janela->isAncestorOf(teclado::Foco()); }, 5000))
                << "the focus back in the list, now on " << teclado::NomeFoco().toStdString();
            QTreeWidgetItem* atual = lista->currentItem();
            ASSERT_NE(atual, nullptr);
            depois = atual->data(0, Qt::UserRole).toString();
            selecionada = atual->isSelected();
            visivel = lista->viewport()->rect().contains(lista->visualItemRect(atual));
            fora = atual->text(3).trimmed();
            // Alt+F from where the focus stands; in a work window also with the focus on no
            // control, the key going to the main window (as a dialog closing may leave it).
            if (qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
                teclado::Foco()->clearFocus();
                teclado::Assenta();
                ASSERT_EQ(QApplication::focusWidget(), nullptr);
                QTest::keyClick(principal.data(), Qt::Key_F, Qt::AltModifier);
            } else {
                teclado::Tecla(Qt::Key_F, Qt::AltModifier);
            }
            teclado::Assenta();
            aoFechar = QApplication::activePopupWidget()
                           ? QApplication::activePopupWidget()->objectName()
                           : QString();
        };
        pelaListaDeAlteracao(!lp, usa);
        EXPECT_EQ(ValorSQL(db(), u"SELECT COUNT(*) FROM lancamentos WHERE historico = 'VENDA "
                                 "CORRIGIDA' AND valor = 480"_s)
                      .toInt(),
                  1)
            << mensagens.textos().join(u'/').toStdString();
        EXPECT_EQ(depois, escolhida) << "the row changed stays the chosen one";
        EXPECT_EQ(fora, u"VENDA CORRIGIDA"_s);
        EXPECT_TRUE(selecionada);
        EXPECT_TRUE(visivel);
        EXPECT_EQ(aoFechar, QString()) << "no menu opened by Alt+F";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !busca || !busca->isVisible(); }, 5000))
            << "Alt+F closes the list";
        fecha();
    }
}

// Home and End in an open menu of the menu bar go to its first and last item, as the arrows'
// ends do, in each program.
TEST_P(TecladoNosMenus, HomeEEndNoMenuVaoAoPrimeiroEAoUltimoItem)
{
    // The keys' filter, as the program has it from its first window (the login) on.
    TeclasDeAcessoDosFormularios();
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        for (QAction* acao : principal->menuBar()->actions()) {
            if (!acao->isVisible() || !acao->menu())
                continue;
            QMenu* menu = acao->menu();
            QList<QAction*> itens;
            for (QAction* item : menu->actions())
                if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                    itens << item;
            if (itens.size() < 2)
                continue;
            SCOPED_TRACE(acao->text().toStdString());
            const qsizetype marca = acao->text().indexOf(u'&');
            const QString letra = ChaveDeProcura(acao->text().mid(marca + 1, 1));
            principal->activateWindow();
            teclado::Assenta();
            QTest::keyClick(principal.data(), Qt::Key(Qt::Key_A + (letra.at(0).unicode() - u'a')),
                            Qt::AltModifier);
            ASSERT_TRUE(Chega(QApplication::activePopupWidget, static_cast<QWidget*>(menu), 5000))
                << "the menu " << acao->text().toStdString() << " open by Alt+"
                << letra.toStdString();
            // Each key goes where a real one goes, to the popup on top: a submenu's item reached
            // by End leaves its submenu shut, so Home still reaches this menu.
            const auto tecla = [](Qt::Key k) {
                ProcessaEventos();
                QTest::keyClick(QApplication::activePopupWidget(), k);
                ProcessaEventos();
            };
            tecla(Qt::Key_End);
            EXPECT_EQ(menu->activeAction(), itens.last());
            EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
            tecla(Qt::Key_Home);
            EXPECT_EQ(menu->activeAction(), itens.first());
            EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
            menu->close();
            ProcessaEventos();
        }
        fecha();
    }
}

// The entry edit dialog, reached from the menu's "Alteração/Exclusão de lançamentos", in each
// program: its person box offers no name of the entries' own (an earlier entry's "NOME ANTIGO")
// and takes no typing; F4, Alt+Down and the Down arrow there open the register's lookup of the
// purchase's suppliers, and the supplier picked there is the note's issuer once the change is
// saved, its name the entry's.
TEST_P(TecladoNosMenus, AlteracaoTomaAPessoaDoCadastroComSeuCodigo)
{
    TeclasDeAcessoDosFormularios();
    PreparaEmpresaComEstabelecimento(db());
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        abreSemLancamentos(programa);
        const QDate hoje = QDate::currentDate();
        for (const auto& [codigo, nome] :
             {std::pair{"501", "ATACADO SUL"}, std::pair{"502", "DISTRIBUIDORA NORTE"}})
            ExecutaSQL(db(),
                       u"INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, CdCNPJ, CdUF, "
                       "TipoRelCom, CodEmpresa, CodEstabelecimento, NUso, Situacao) VALUES (0, ?, "
                       "?, '11444777000161', 'SC', 'FORN', ?, ?, 0, TRUE)"_s,
                       {QString::fromLatin1(codigo), QString::fromLatin1(nome), EmpresaTeste,
                        CodEstabelecimentoAtual});
        // A purchase of 80,00 from DISTRIBUIDORA NORTE with its note, and an entry of an earlier
        // name that no register holds.
        Gravacao compra = VendaComNota(EmpresaTeste, 40, 5);
        compra.lancamento.regime = lp ? u"LP"_s : u"SS"_s;
        compra.lancamento.lancamento = hoje;
        compra.lancamento.dateEntrada = hoje;
        compra.lancamento.historico = u"COMPRA"_s;
        compra.lancamento.fornecedor = u"DISTRIBUIDORA NORTE"_s;
        compra.lancamento.valor = 80;
        compra.lancamento.noDoc = u"777"_s;
        compra.lancamento.cfop = u"1102"_s;
        compra.lancamento.tipo = u"FORN"_s;
        compra.contasUsadas = {40};
        compra.nota->emitente = u"502"_s;
        compra.nota->cdPessoa = u"502"_s;
        compra.nota->destinatario = QString::number(CodEstabelecimentoAtual);
        compra.nota->indicadorES = u"E"_s;
        compra.nota->dtEmissao = hoje;
        compra.nota->dtEntrada = hoje;
        compra.nota->especie = u"01"_s;
        GravaLancamento(db(), compra);
        Gravacao antigo = compra;
        antigo.nota.reset();
        antigo.lancamento.historico = u"PAGAMENTO"_s;
        antigo.lancamento.fornecedor = u"NOME ANTIGO"_s;
        antigo.lancamento.noDoc.clear();
        antigo.lancamento.cfop = u"0000"_s;
        antigo.lancamento.tipo.clear();
        GravaLancamento(db(), antigo);

        const auto usa = [&](QWidget* janela) {
            auto* lista = Filho<QTreeWidget>(janela, u"lvwLista"_s);
            const QList<QTreeWidgetItem*> compras =
                lista->findItems(u"COMPRA"_s, Qt::MatchStartsWith, 3);
            ASSERT_EQ(compras.size(), 1) << mensagens.textos().join(u'/').toStdString();
            lista->setFocus();
            lista->setCurrentItem(compras.front());
            teclado::Assenta();
            teclado::NoModal([&](QWidget* alteracao) {
                ASSERT_EQ(alteracao->objectName(), u"frmAltLancamentos1"_s);
                auto* pessoa = Filho<QComboBox>(alteracao, u"cboFornecedor"_s);
                EXPECT_EQ(pessoa->count(), 0) << "no name of the entries' own";
                EXPECT_TRUE(pessoa->lineEdit()->isReadOnly());
                EXPECT_EQ(pessoa->currentText(), u"DISTRIBUIDORA NORTE"_s);
                const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {
                    {Qt::Key_F4, Qt::NoModifier},
                    {Qt::Key_Down, Qt::AltModifier},
                    {Qt::Key_Down, Qt::NoModifier}};
                for (const auto& [tecla, modificadores] : teclas) {
                    SCOPED_TRACE(QKeySequence(tecla | modificadores).toString().toStdString());
                    const bool escolhe = tecla == Qt::Key_Down && !modificadores;
                    pessoa->setFocus();
                    teclado::Assenta();
                    QStringList listados;
                    teclado::NoModal([&](QWidget* busca) {
                        auto* nomes = Filho<QTreeWidget>(busca, u"lvwBusca"_s);
                        for (int i = 0; i < nomes->topLevelItemCount(); ++i)
                            listados << nomes->topLevelItem(i)->text(1);
                        if (!escolhe) {
                            Filho<QPushButton>(busca, u"cmdCancelar"_s)->click();
                            return;
                        }
                        const QList<QTreeWidgetItem*> sul =
                            nomes->findItems(u"ATACADO SUL"_s, Qt::MatchExactly, 1);
                        ASSERT_EQ(sul.size(), 1);
                        nomes->setCurrentItem(sul.front());
                        teclado::Tecla(Qt::Key_Return);
                    });
                    teclado::Tecla(tecla, modificadores);
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] { return QApplication::activeModalWidget() == alteracao; }, 5000));
                    EXPECT_EQ(listados, (QStringList{u"ATACADO SUL"_s, u"DISTRIBUIDORA NORTE"_s}));
                }
                EXPECT_EQ(pessoa->currentText(), u"ATACADO SUL"_s);
                // Saving an entry with its note opens the note, closed as it stands.
                teclado::NoModal([](QWidget* nota) { nota->close(); });
                teclado::Tecla(Qt::Key_S, Qt::AltModifier);
            });
            teclado::Tecla(Qt::Key_A, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !QApplication::activeModalWidget() ||
                           QApplication::activeModalWidget() == janela;
                },
                5000));
            janela->close();
        };
        pelaListaDeAlteracao(!lp, usa);
        EXPECT_EQ(Linhas(db(), u"SELECT TRIM(historico), TRIM(fornecedor) FROM lancamentos "
                               "ORDER BY codigo"_s),
                  (QStringList{u"COMPRA ATACADO SUL"_s, u"PAGAMENTO NOME ANTIGO"_s}))
            << mensagens.textos().join(u'/').toStdString();
        EXPECT_EQ(Linhas(db(), u"SELECT Emitente, IndicadorES, NrDoc FROM CLFNotasFiscais"_s),
                  QStringList{u"501 E 777"_s});
        fecha();
    }
}

// In "Lançamentos" (F5) a code typed in a box and left by a click on another control is taken as
// Tab takes it: an account and a CFOP the tables hold stay with their codes; a code they lack is
// named, the focus comes back to its box and the control clicked does nothing (the save button
// saves nothing), in the three programs.
TEST_P(TecladoNosMenus, CodigoDigitadoTomadoAoSairPeloMouse)
{
    PreparaEmpresaComEstabelecimento(db());
    const struct {
        const char* caixa;
        const char* codigo;
        const char* clicado;
        const char* recusa; // the start of the message naming the code; none: taken
    } casos[] = {{"txtContaD", "1.1.1.1.1", "txtContaC", nullptr},
                 {"txtContaC", "9.9.9.9.9", "cmdAdicionar", "\"9.9.9.9.9\": "},
                 {"txtContaC", "3.1.1.1.1", "txtValor", nullptr},
                 {"txtCfop", "9999", "cmdAdicionar", "O CFOP \"9999\""},
                 {"txtCfop", "5102", "txtNoDoc", nullptr}};
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        const bool lp = programa != Programa::Tervano;
        abreSemLancamentos(programa);
        porF5(lp, [&](QWidget* janela) {
            teclado::Digita(QDate::currentDate().toString(u"ddMMyyyy"_s));
            for (const auto& c : casos) {
                SCOPED_TRACE(c.codigo);
                const QString caixa = QString::fromLatin1(c.caixa);
                teclado::TabAte(caixa);
                teclado::Digita(QString::fromLatin1(c.codigo));
                const qsizetype antes = mensagens.textos().size();
                QTest::mouseClick(Filho<QWidget>(janela, QString::fromLatin1(c.clicado)),
                                  Qt::LeftButton);
                teclado::Assenta();
                const QStringList ditas = mensagens.textos().mid(antes);
                if (c.recusa) {
                    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'/').toStdString();
                    EXPECT_TRUE(ditas.front().startsWith(QString::fromUtf8(c.recusa)))
                        << ditas.front().toStdString();
                    EXPECT_EQ(teclado::NomeFoco(), caixa);
                } else {
                    EXPECT_EQ(ditas, QStringList());
                    EXPECT_EQ(teclado::NomeFoco(), QString::fromLatin1(c.clicado));
                }
            }
            EXPECT_NE(Filho<QLabel>(janela, u"lblCodContaD"_s)->text().toInt(), 0);
            EXPECT_NE(Filho<QLabel>(janela, u"lblCodContaC"_s)->text().toInt(), 0);
            EXPECT_EQ(Filho<QLineEdit>(janela, u"txtContaC"_s)->text(), u"3.1.1.1.1"_s);
            EXPECT_EQ(Filho<QLineEdit>(janela, u"txtCfop"_s)->text(), u"5102"_s);
            EXPECT_EQ(ValorSQL(db(), u"SELECT COUNT(*) FROM lancamentos"_s).toInt(), 0);
            // The entry typed and not saved is dropped when asked.
            mensagens.responde(RespostaMensagem::Nao);
            janela->close();
        });
        fecha();
    }
}

// The offer of the fiscal part after a save comes at each entry window's own pace, opened by its
// key from the main window: the cash form (F4) checks every 3.5 seconds in the three programs,
// the general form (F5) every 4 seconds in Tervano and every 5 in Brevant and Orlumo.
TEST_P(TecladoNosMenus, OfertaDaParteFiscalNoRitmoDeCadaJanela)
{
    PreparaEmpresaComEstabelecimento(db());
    const struct {
        Programa programa;
        Qt::Key tecla;
        const char* janela;
        int intervalo;
    } casos[] = {{Programa::Tervano, Qt::Key_F4, "frmLancamento", 3500},
                 {Programa::Brevant, Qt::Key_F4, "frmLancamento", 3500},
                 {Programa::Orlumo, Qt::Key_F4, "frmLancamento", 3500},
                 {Programa::Tervano, Qt::Key_F5, "frmExtraCaixa", 4000},
                 {Programa::Brevant, Qt::Key_F5, "frmExtraCaixa", 5000},
                 {Programa::Orlumo, Qt::Key_F5, "frmExtraCaixa", 5000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(NomePrograma(c.programa).toStdString() + " " + c.janela);
        abreSemLancamentos(c.programa);
        int intervalo = 0;
        const auto mede = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), QString::fromLatin1(c.janela));
            auto* formulario = qobject_cast<FormularioLancamento*>(janela);
            ASSERT_NE(formulario, nullptr);
            intervalo = formulario->Timer1->interval();
            janela->close();
        };
        if (c.tecla == Qt::Key_F5) {
            porF5(c.programa != Programa::Tervano, mede);
        } else {
            QTest::keyClick(principal.data(), c.tecla);
            ProcessaEventos();
            QWidget* janela = janelaAtiva();
            ASSERT_NE(janela, nullptr) << mensagens.textos().join(u'/').toStdString();
            mede(janela);
        }
        EXPECT_EQ(intervalo, c.intervalo);
        fecha();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoNosMenus, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
