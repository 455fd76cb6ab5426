#include "ApoioNotas.h"
#include "core/interface/RegistroJanelas.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/Programa.h"
#include "entries/nucleo/Gravacao.h"
#include "invoices/janelas/frmISSDados.h"
#include "invoices/janelas/frmLanNF.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The invoice window through the program's registry, as the entry windows open it.
class JanelaNota : public NotasTeste {
protected:
    void SetUp() override
    {
        NotasTeste::SetUp();
        DefineProgramaAtual(Programa::Brevant);
        RegistraJanelasDoSistema();
    }
    std::unique_ptr<frmLanNF> abre(qint64 cdDoc, const QString& cfop = QString(),
                                   const QString& nome = u"frmLanNF"_s)
    {
        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(nome)));
        EXPECT_TRUE(j);
        // In the openers' order: the code loads the note, then the entry's CFOP and code.
        j->txtCodigo->setText(QString::number(cdDoc));
        if (!cfop.isEmpty())
            j->txtCfop->setText(cfop);
        j->lblCodLan->setText(u"1"_s);
        j->show();
        QCoreApplication::processEvents();
        return j;
    }
    // An accrual entry with CFOP 5102 (1102 for entries) and the note it leaves to complete.
    qint64 notaACompletar(const QString& regime = u"LP"_s, const QString& direcao = u"S"_s)
    {
        NotaDoLancamento d;
        d.empresa = Empresa;
        d.regime = regime;
        d.direcao = direcao;
        d.numero = QString::number(321 + notas++);
        d.cfop = direcao == u"S"_s ? u"5102"_s : u"1102"_s;
        d.estabelecimento = d.emitente = u"E1"_s;
        d.destinatario = u"C1"_s;
        d.data = QDate(2024, 3, 10);
        d.valor = 20;
        const qint64 doc = GravaNotaDoLancamento(db(), d);
        entrada =
            valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toLongLong();
        return doc;
    }
    // What a list shows: its rows, and a row's text in one of the columns the user sees.
    static int linhas(const QTreeView* lista) { return lista->model()->rowCount(); }
    static QString texto(const QTreeView* lista, int linha, int coluna)
    {
        EXPECT_FALSE(lista->isColumnHidden(coluna))
            << lista->objectName().toStdString() << " " << coluna;
        return lista->model()->index(linha, coluna).data().toString();
    }
    static void clica(QTreeView* lista, int linha) { ClicaLinha(lista, linha); }
    static QStringList coluna(const QTreeView* lista, int c)
    {
        QStringList textos;
        for (int i = 0; i < linhas(lista); ++i)
            textos << texto(lista, i, c);
        return textos;
    }
    static void adicionaItem(frmLanNF& j, const QString& produto, const QString& quantidade,
                             const QString& preco)
    {
        j.txtProduto->setText(produto);
        j.txtQuantidade->setText(quantidade);
        j.txtPreco->setText(preco);
        j.tlbMenuItens->actions().at(0)->trigger();
    }
    static void adicionaTributo(frmLanNF& j, const QString& tributo, const QString& cst)
    {
        j.txtTributo->setText(tributo);
        j.txtCST->setText(cst);
        j.txtBase->setText(u"1"_s);
        j.txtAliquota->setText(u"18,00"_s);
        j.tlbMenuTribs->actions().at(0)->trigger();
    }

    // Step 3: ICMS with CST 000 for the items of the given rows (every row when none are
    // given), then "Registrar", which must succeed.
    void registraComICMS(frmLanNF& j, QList<int> itens = {})
    {
        j.cmdAvancar2->click();
        if (itens.isEmpty())
            for (int i = 0; i < linhas(j.lvwTribsItens); ++i)
                itens << i;
        for (int i : itens) {
            clica(j.lvwTribsItens, i);
            adicionaTributo(j, u"ICMS"_s, u"000"_s);
        }
        j.cmdSalvar->click();
        ASSERT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    }

    // Items P1 (2 × 10,00) and ICMS with CST 000, through the steps, and "Registrar".
    void completa(frmLanNF& j)
    {
        j.cmdAvancar1->click();
        j.txtProduto->setText(u"P1"_s);
        j.txtQuantidade->setText(u"2"_s);
        j.txtPreco->setText(u"10,00"_s);
        j.tlbMenuItens->actions().at(0)->trigger();
        j.cmdAvancar2->click();
        adicionaTributo(j, u"ICMS"_s, u"000"_s);
        j.cmdSalvar->click();
        EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    }

    RoteiroMensagens mensagens;
    qint64 entrada = 0;
    int notas = 0;
};

TEST_P(JanelaNota, CompletaReabreIgualEExcluiANotaDeUmLancamento)
{
    const qint64 doc = notaACompletar();
    {
        auto j = abre(doc, u"5102"_s);
        EXPECT_EQ(j->lblOperacao->text(), u"Concluir"_s);
        EXPECT_EQ(j->txtEstabelecimento->text(), u"E1"_s);
        EXPECT_EQ(j->txtDestinatarioNome->text(), u"PESSOA C1"_s);
        EXPECT_EQ(j->cboEntradaSaida->currentIndex(), 1);
        // Charges the note does not have read "0,00", as boxes left empty do.
        for (QLineEdit* c : {j->txtValorFrete, j->txtValorSeguro, j->txtImpRetidoFonte})
            EXPECT_EQ(c->text(), u"0,00"_s) << c->objectName().toStdString();
        j->txtPlaca->setText(u"ABC1234"_s);
        j->txtQtdVolumesTransportados->setText(u"3"_s);
        j->cmdAvancar1->click();
        EXPECT_TRUE(j->fraItens->isVisible());

        j->txtProduto->setText(u"P1"_s);
        j->txtQuantidade->setText(u"2"_s);
        j->txtPreco->setText(u"10,00"_s);
        EXPECT_EQ(j->txtValorMercadoria->text(), u"20,00"_s);
        j->tlbMenuItens->actions().at(0)->trigger();
        EXPECT_EQ(linhas(j->lvwItens), 1);
        j->cmdAvancar2->click();
        EXPECT_TRUE(j->fraTribs->isVisible());
        EXPECT_TRUE(j->cmdSalvar->isEnabled());
        adicionaTributo(*j, u"ICMS"_s, u"000"_s);
        EXPECT_EQ(linhas(j->lvwTribs), 1);
        EXPECT_EQ(texto(j->lvwTribs, 0, ColunaTributo::Valor), u"3,60"_s);
        j->opt2->setChecked(true);
        adicionaTributo(*j, u"IPI"_s, u"50"_s);
        EXPECT_EQ(linhas(j->lvwTribs), 2) << mensagens.textos().join(u"\n"_s).toStdString();
        j->cmdSalvar->click();
        // The entry's note existed already: completing it updates it.
        EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
        EXPECT_FALSE(j->isVisible());
    }
    EXPECT_DOUBLE_EQ(valor("SELECT VlAdm FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toDouble(),
                     20);
    EXPECT_EQ(valor("SELECT CfopSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toString(),
              u"5102"_s);
    EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ? AND CdCFOP = '5102'", {doc}), 2);
    const QStringList salvas = linhasDaNota(doc);

    // Reopened from the list of notes: the same note, and saved again unchanged.
    auto j = abre(doc);
    EXPECT_EQ(j->lblOperacao->text(), u"Alterar"_s);
    EXPECT_EQ(linhas(j->lvwItens), 1);
    EXPECT_EQ(linhas(j->lvwTribs), 2);
    EXPECT_EQ(j->txtPlaca->text(), u"ABC1234"_s);
    EXPECT_EQ(j->txtEstabelecimento->text(), u"E1"_s);
    j->actSalvar->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_EQ(linhasDaNota(doc), salvas);

    // Deleted: the note goes, its entry stays.
    j->txtCodigo->setText(QString::number(doc));
    mensagens.responde(RespostaMensagem::Sim);
    j->actExcluir->trigger();
    EXPECT_EQ(conta("CLFNotasFiscais", "CdDoc = ?", {doc}), 0);
    EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ?", {doc}), 0);
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {entrada}), 1);
    EXPECT_TRUE(j->txtCodigo->text().isEmpty());
}

// A change handler whose read fails: the message, the window open with what it showed, and
// the next read works again.
TEST_P(JanelaNota, FalhaDoBancoNumaMudancaMostraAMensagemEAJanelaFica)
{
    auto j = abre(notaACompletar());
    j->txtProduto->setText(u"P1"_s);
    ASSERT_EQ(j->txtProdutoDescricao->text(), u"PRODUTO P1"_s);
    sql("ALTER TABLE CInProduto RENAME TO CInProduto_fora");
    j->txtProduto->setText(u"P2"_s);
    sql("ALTER TABLE CInProduto_fora RENAME TO CInProduto");
    ASSERT_FALSE(mensagens.mostradas().isEmpty());
    EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Critico);
    EXPECT_TRUE(mensagens.textos().last().contains(u"CInProduto"_s))
        << mensagens.textos().last().toStdString();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->txtProduto->text(), u"P2"_s);
    j->txtProduto->setText(u"P1"_s);
    EXPECT_EQ(j->txtProdutoDescricao->text(), u"PRODUTO P1"_s);
}

TEST_P(JanelaNota, RecusasDosPassosComSuasMensagens)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    // No total stored with charges to share: the item is refused.
    j->lblTotalNota->setText(QString());
    j->txtValorFrete->setText(u"10,00"_s);
    j->cmdAvancar1->click();
    j->txtProduto->setText(u"P1"_s);
    j->txtQuantidade->setText(u"1"_s);
    j->txtPreco->setText(u"10,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(linhas(j->lvwItens), 0);
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Não é possível repartir"_s));

    j->txtValorFrete->setText(u"0,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    ASSERT_EQ(linhas(j->lvwItens), 1);
    j->cmdAvancar2->click();
    // A CFOP of entries on an outgoing note is refused at "Adicionar", naming row and code.
    j->txtCfop->setText(u"1102"_s);
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    EXPECT_EQ(linhas(j->lvwTribs), 0);
    EXPECT_TRUE(mensagens.textos().last().contains(u"CFOP \"1102\""_s));
    j->txtCfop->setText(u"5102"_s);
    adicionaTributo(*j, u"ICMS"_s, u"999"_s);
    EXPECT_TRUE(mensagens.textos().last().contains(u"CST \"999\""_s));

    // A database failure is told in Portuguese and the window stays open.
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    ExecutaSQL(db(), u"DROP TABLE CLFNFItens"_s);
    j->cmdSalvar->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"A nota não foi gravada: "_s));
    EXPECT_TRUE(j->isVisible());
}

// On "Adicionar" of the taxes an IPI code of the other direction than the note's (an exit code
// on a received note, an entry code on an issued one) is refused naming the row, the product and
// the code, and adds no row; a code of the note's own direction is added.
TEST_P(JanelaNota, CstDoIpiDaOutraDirecaoRecusadoAoAdicionar)
{
    const struct {
        const char* direcao;
        const char* cfop;
        const char* recusado;
        const char* mensagem;
        const char* aceito;
    } casos[] = {{"E", "1102", "050",
                  "o CST do IPI \"050\" é de saída (50 a 99), e a nota é de entrada", "049"},
                 {"S", "5102", "000",
                  "o CST do IPI \"000\" é de entrada (00 a 49), e a nota é de saída", "050"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direcao);
        const QString cfop = QString::fromLatin1(c.cfop);
        auto j = abre(notaACompletar(u"LP"_s, QString::fromLatin1(c.direcao)), cfop);
        j->cmdAvancar1->click();
        adicionaItem(*j, u"P1"_s, u"1"_s, u"10,00"_s);
        ASSERT_EQ(linhas(j->lvwItens), 1) << mensagens.textos().join(u'/').toStdString();
        j->cmdAvancar2->click();
        j->txtCfop->setText(cfop);
        adicionaTributo(*j, u"IPI"_s, QString::fromLatin1(c.recusado));
        EXPECT_EQ(linhas(j->lvwTribs), 0);
        EXPECT_TRUE(mensagens.textos().last().startsWith(u"Tributo 1 da nota (produto P1): "_s) &&
                    mensagens.textos().last().contains(QString::fromUtf8(c.mensagem)))
            << mensagens.textos().last().toStdString();
        const qsizetype antes = mensagens.textos().size();
        adicionaTributo(*j, u"IPI"_s, QString::fromLatin1(c.aceito));
        EXPECT_EQ(linhas(j->lvwTribs), 1) << mensagens.textos().mid(antes).join(u'/').toStdString();
    }
}

TEST_P(JanelaNota, TeclasDosValoresEDatas)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    j->txtValorFrete->clear();
    QTest::keyClicks(j->txtValorFrete, u"12a34"_s);
    EXPECT_EQ(j->txtValorFrete->text(), u"12,34"_s);
    EXPECT_EQ(j->lblVlAlterado->text(), u"Sim"_s);
    // Enter alone marks the charges changed; in a weight box it leaves the step as it is.
    j->lblVlAlterado->setText(u"lblVlAlterado"_s);
    j->txtValorSeguro->setText(u"0,00"_s);
    QTest::keyClick(j->txtValorSeguro, Qt::Key_Return);
    EXPECT_EQ(j->lblVlAlterado->text(), u"Sim"_s);
    j->txtPesoBruto->setText(u"1,50"_s);
    QTest::keyClick(j->txtPesoBruto, Qt::Key_Return);
    EXPECT_EQ(j->txtPesoBruto->text(), u"1,50"_s);
    EXPECT_TRUE(j->fraNotaComplemento->isVisibleTo(j.get()));
    EXPECT_TRUE(j->isVisible());
    j->txtDtaEmissao->clear();
    QTest::keyClicks(j->txtDtaEmissao, u"01/022024"_s);
    EXPECT_EQ(j->txtDtaEmissao->text(), u"01/02/2024"_s);
    j->txtQtdVolumesTransportados->clear();
    QTest::keyClicks(j->txtQtdVolumesTransportados, u"1,5.0"_s);
    EXPECT_EQ(j->txtQtdVolumesTransportados->text(), u"15.0"_s);
    // Leaving the discount box with a discount disables the item discount.
    j->txtValorDescontos->setText(u"10,00"_s);
    Q_EMIT j->txtValorDescontos->editingFinished();
    EXPECT_FALSE(j->txtDescontoTotalItem->isEnabled());
    j->txtValorDescontos->clear();
    Q_EMIT j->txtValorDescontos->editingFinished();
    EXPECT_EQ(j->txtValorDescontos->text(), u"0,00"_s);
    EXPECT_TRUE(j->txtDescontoTotalItem->isEnabled());
}

// Quantity and price take amounts as the amount boxes do, with 4 and 6 decimals: any other text
// is refused with the message and the box gets back the value it had.
TEST_P(JanelaNota, QuantidadeEPrecoSoAceitamValores)
{
    auto j = abre(notaACompletar(), u"5102"_s);
    // Entering the box, typing, leaving it with Tab.
    const auto sai = [](QLineEdit* caixa, const QString& texto) {
        QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &entrada);
        caixa->setText(texto);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &saida);
        QCoreApplication::processEvents();
    };
    for (QLineEdit* caixa : {j->txtQuantidade, j->txtPreco}) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        sai(caixa, u"2"_s);
        const QString aceito = caixa->text();
        EXPECT_TRUE(aceito.startsWith(u"2,00"_s)) << aceito.toStdString();
        for (const QString& recusado :
             {u"1e20"_s, u"inf"_s, u"1e300"_s, u"999999999999999"_s, u"1.000,00,5"_s}) {
            const qsizetype antes = mensagens.mostradas().size();
            sai(caixa, recusado);
            EXPECT_EQ(caixa->text(), aceito) << recusado.toStdString();
            EXPECT_EQ(mensagens.mostradas().size(), antes + 1) << recusado.toStdString();
        }
    }
    EXPECT_EQ(mensagens.textos().last(),
              u"Valor inválido no campo Preço Unitário: \"1.000,00,5\" não é um número."_s);
    sai(j->txtQuantidade, u"1,2345"_s);
    EXPECT_EQ(j->txtQuantidade->text(), u"1,2345"_s);
    // A point with one reading only is the decimal sign.
    sai(j->txtQuantidade, u"12.5"_s);
    EXPECT_EQ(j->txtQuantidade->text(), u"12,5000"_s);
}

// Every amount box of the form, and the taxes step's "Valor Tributo", read the user's texts
// through the one reader however they came: pasted, dropped or typed. A refusal names the box
// as its label reads and the box keeps its value.
TEST_P(JanelaNota, CaixasDeValorLeemOColadoOSoltoEODigitado)
{
    auto j = abre(notaACompletar(), u"5102"_s);
    const struct {
        QLineEdit* caixa;
        QString nome;
    } caixas[] = {
        {j->txtValorFrete, u"Frete"_s},
        {j->txtValorSeguro, u"Seguro"_s},
        {j->txtDespAcessorias, u"Desp. Acessórias"_s},
        {j->txtValorDescontos, u"Descontos"_s},
        {j->txtValorTotalPis, u"Valor total do PIS"_s},
        {j->txtValorTotalCofins, u"Valor total do COFINS"_s},
        {j->txtBaseCalcICMSST, u"Base de cálculo do ICMS ST"_s},
        {j->txtICMSST, u"Valor do ICMS ST"_s},
        {j->txtPISST, u"Valor do PIS ST"_s},
        {j->txtCOFINSST, u"Valor COFINS ST"_s},
        {j->txtImpRetidoFonte, u"Imposto de Renda retido na fonte"_s},
        {j->txtPrevidenciaRetidaFonte, u"Previdência retida na fonte"_s},
        {j->txtBaseCalcIRRF, u"Base de cálculo do IRRF"_s},
        {j->txtBaseCalcPrevRetidoFonte, u"Base de cálculo da previdência retido na fonte"_s},
        {j->txtPisRetFonte, u"Valor total do PIS retido na fonte"_s},
        {j->txtCofinsRetFonte, u"Valor total da COFINS retido na fonte"_s},
        {j->txtValorMercadoriasServicos, u"Valor das Mercadorias/Serviços"_s},
        {j->txtValorTributo, u"Valor Tributo"_s},
    };
    const struct {
        QString texto;
        QString mostrado; // empty: refused, the box keeps "7,00"
    } textos[] = {
        {u"1.234,56"_s, u"1.234,56"_s},
        {u"1234.56"_s, u"1.234,56"_s},
        {u"5.50"_s, u"5,50"_s},
        {u"abc"_s, {}},
        {u"1e3"_s, {}},
        {u"999999999999999999"_s, {}},
        {u"-0"_s, u"0,00"_s},
        {u"  12,5  "_s, u"12,50"_s},
    };
    const auto cola = [](QLineEdit* caixa, const QString& texto) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    };
    const auto solta = [](QLineEdit* caixa, const QString& texto) {
        QMimeData dados;
        dados.setText(texto);
        QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caixa, &entra);
        QDropEvent soltura(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caixa, &soltura);
        QCoreApplication::processEvents();
    };
    for (const auto& [caixa, nome] : caixas) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        // The taxes step's box is on its page.
        if (caixa == j->txtValorTributo) {
            j->cmdAvancar1->click();
            adicionaItem(*j, u"P1"_s, u"2"_s, u"10,00"_s);
            j->cmdAvancar2->click();
        }
        // A box the program hides takes pastes still; only a box shown takes a drop.
        std::vector<std::function<void(QLineEdit*, const QString&)>> maneiras{cola};
        if (caixa->isVisible())
            maneiras.push_back(solta);
        for (const auto& poe : maneiras)
            for (const auto& [texto, mostrado] : textos) {
                SCOPED_TRACE(texto.toStdString());
                caixa->setText(u"7,00"_s);
                const qsizetype antes = mensagens.mostradas().size();
                poe(caixa, texto);
                EXPECT_EQ(caixa->text(), mostrado.isEmpty() ? u"7,00"_s : mostrado);
                ASSERT_EQ(mensagens.mostradas().size(), antes + (mostrado.isEmpty() ? 1 : 0));
                if (mostrado.isEmpty()) {
                    EXPECT_TRUE(mensagens.textos().last().startsWith(
                        u"Valor inválido no campo %1: "_s.arg(nome)))
                        << mensagens.textos().last().toStdString();
                }
            }
        // Typed through the mask, the box reads as the amount it shows.
        if (!caixa->isVisible())
            continue;
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClicks(caixa, u"1.234,5x6"_s);
        EXPECT_EQ(caixa->text(), u"1.234,56"_s);
    }
}

// What the form saves is what its boxes read: a pasted "5.50" is 5,50; a text the window set
// that is no amount stops the save naming the box, and nothing is written.
TEST_P(JanelaNota, RegistrarGravaOLidoERecusaOQueNaoEValor)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    QApplication::clipboard()->setText(u"5.50"_s);
    QTest::keyClick(j->txtValorFrete, Qt::Key_V, Qt::ControlModifier);
    j->txtValorSeguro->setText(u"abc"_s);
    j->txtQtdVolumesTransportados->setText(u"99999999999"_s);
    // The header's amounts are read as the user moves on: the step stays.
    j->cmdAvancar1->click();
    EXPECT_EQ(mensagens.textos().last(),
              u"Valor inválido no campo Seguro: \"abc\" não é um número."_s);
    EXPECT_FALSE(j->fraItens->isVisible());
    j->txtValorSeguro->setText(u"1,00"_s);
    j->cmdAvancar1->click();
    adicionaItem(*j, u"P1"_s, u"2"_s, u"10,00"_s);
    j->cmdAvancar2->click();
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    j->cmdSalvar->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        u"Valor inválido no campo Qtd. de volumes transportados: maior que o campo aceita"_s))
        << mensagens.textos().last().toStdString();
    j->txtQtdVolumesTransportados->setText(u"3"_s);
    j->cmdSalvar->click();
    ASSERT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_DOUBLE_EQ(valor("SELECT VlFrete FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toDouble(),
                     5.5);
    EXPECT_DOUBLE_EQ(
        valor("SELECT VlSeguro FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toDouble(), 1);
}

TEST_P(JanelaNota, AtualizacaoConfereAsMercadoriasAoCentavo)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s, u"frmLanNFAtualiza"_s);
    EXPECT_EQ(j->cmdSalvar->text(), u"Atualizar"_s);
    j->cmdAvancar1->click();
    j->txtProduto->setText(u"P1"_s);
    j->txtQuantidade->setText(u"3"_s);
    j->txtPreco->setText(u"3,33"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    j->cmdAvancar2->click();
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    for (const char* valor : {"10,00", "9,98"}) {
        j->txtValorMercadoriasServicos->setText(QString::fromLatin1(valor));
        j->cmdSalvar->click();
        EXPECT_EQ(mensagens.textos().last(),
                  u"A soma dos valores dos itens não é igual ao valor informado no campo "
                  "mercadorias (Etapa 1). "_s);
    }
    EXPECT_DOUBLE_EQ(valor("SELECT VlAdm FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toDouble(),
                     0);
    j->txtValorMercadoriasServicos->setText(u"9,99"_s);
    j->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_DOUBLE_EQ(valor("SELECT VlAdm FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toDouble(),
                     9.99);
}

// The invoice form as each program registers it.
TEST_P(JanelaNota, CargaPorProgramaEDirecao)
{
    const struct {
        Programa programa;
        const char* regime;
        const char* direcao;
        const char* base;
        bool aliquota;
        const char* rotuloBase1;
    } casos[] = {
        {Programa::Tervano, "SS", "E", "3", false, "C/Crédito de imposto"},
        {Programa::Tervano, "SS", "S", "3", true, "C/Débito de imposto"},
        {Programa::Brevant, "LP", "E", "3", false, "C/Crédito de imposto"},
        {Programa::Brevant, "LP", "S", "1", true, "C/Débito de imposto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.regime) + c.direcao);
        DefineProgramaAtual(c.programa);
        const qint64 doc =
            notaACompletar(QString::fromLatin1(c.regime), QString::fromLatin1(c.direcao));
        auto j = abre(doc);
        EXPECT_EQ(j->txtBase->text(), QString::fromLatin1(c.base));
        EXPECT_EQ(j->txtAliquota->isEnabled(), c.aliquota);
        EXPECT_EQ(j->txtReducaoBase->isEnabled(), c.aliquota);
        EXPECT_EQ(j->lblBase1->text(), QString::fromUtf8(c.rotuloBase1));
        EXPECT_EQ(j->cboEntradaSaida->currentIndex(), c.direcao[0] == 'E' ? 0 : 1);
    }
}

// Tervano passes an empty document kind to the items; Brevant asks for it.
TEST_P(JanelaNota, EspecieVaziaSoNosProgramasQueAExigem)
{
    for (const Programa p : {Programa::Tervano, Programa::Brevant}) {
        DefineProgramaAtual(p);
        auto j = abre(notaACompletar(p == Programa::Tervano ? u"SS"_s : u"LP"_s));
        j->txtEspecie->clear();
        j->cmdAvancar1->click();
        EXPECT_EQ(j->fraItens->isVisible(), p == Programa::Tervano);
        if (p == Programa::Brevant) {
            EXPECT_EQ(mensagens.textos().last(), u"O número da espécie deve ser informado"_s);
        }
    }
}

// The note chosen in the note lookup: Brevant and the update twin put "01" into its empty kind,
// Tervano leaves it as stored.
TEST_P(JanelaNota, BuscaDaNotaSoPoeEspecieNosProgramasQueAPoem)
{
    const struct {
        Programa programa;
        const char* janela;
        const char* especie;
    } casos[] = {{Programa::Tervano, "frmLanNF", ""},
                 {Programa::Brevant, "frmLanNF", "01"},
                 {Programa::Brevant, "frmLanNFAtualiza", "01"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + (c.programa == Programa::Tervano ? " T" : " B"));
        DefineProgramaAtual(c.programa);
        const qint64 doc = notaACompletar(c.programa == Programa::Tervano ? u"SS"_s : u"LP"_s);
        sql("UPDATE CLFNotasFiscais SET EspecieDoc = '' WHERE CdDoc = ?", {doc});
        auto j = abre(notaACompletar(), {}, QString::fromLatin1(c.janela));
        QuandoModal([doc](QWidget* busca) {
            auto* lista = busca->findChild<QTreeWidget*>(u"lvwBusca"_s);
            ASSERT_TRUE(lista);
            const auto achados = lista->findItems(QString::number(doc), Qt::MatchExactly, 0);
            ASSERT_EQ(achados.size(), 1);
            lista->setCurrentItem(achados.front());
            QTest::keyClick(lista, Qt::Key_Return);
        });
        j->cmdBuscaCodigo->setEnabled(true);
        j->cmdBuscaCodigo->click();
        ASSERT_EQ(j->txtCodigo->text(), QString::number(doc));
        EXPECT_EQ(j->txtEspecie->text(), QString::fromLatin1(c.especie));
        EXPECT_EQ(j->txtReducaoBase->text(), u"0"_s);
    }
}

// T 1.121,00, freight 100,00, expenses 21,00, discount 50,00: G = 1.050,00. An item of
// 10,00 × 21 (210,00) with its own discount beside one of 105,00 × 8: Tervano shares the
// expenses by price × quantity in both lists, Brevant by the item's value in the items list;
// each charge's parts add to the header's.
TEST_P(JanelaNota, PartilhaDosEncargosPorPrograma)
{
    const struct {
        Programa programa;
        const char* descontoProprio;
        const char* desconto;
        const char* valor;
        const char* despesasItens;
    } casos[] = {
        {Programa::Tervano, "0,00", "10,00", "200,00", "4,20"},
        {Programa::Tervano, "10,50", "9,60", "189,90", "4,20"},
        {Programa::Brevant, "10,50", "9,60", "189,90", "4,03"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descontoProprio));
        DefineProgramaAtual(c.programa);
        auto j = abre(notaACompletar(c.programa == Programa::Tervano ? u"SS"_s : u"LP"_s));
        j->lblTotalNota->setText(u"1121"_s);
        j->txtValorFrete->setText(u"100,00"_s);
        j->txtDespAcessorias->setText(u"21,00"_s);
        j->txtValorDescontos->setText(u"50,00"_s);
        j->cmdAvancar1->click();
        j->txtProduto->setText(u"P1"_s);
        j->txtQuantidade->setText(u"21"_s);
        j->txtDescontoTotalItem->setText(QString::fromLatin1(c.descontoProprio));
        j->txtPreco->setText(u"10,00"_s);
        j->tlbMenuItens->actions().at(0)->trigger();
        adicionaItem(*j, u"P2"_s, u"8"_s, u"105,00"_s);
        ASSERT_EQ(linhas(j->lvwItens), 2) << mensagens.textos().join(u"\n"_s).toStdString();
        using namespace ColunaItem;
        EXPECT_EQ(texto(j->lvwItens, 0, Valor), QString::fromLatin1(c.valor));
        EXPECT_EQ(texto(j->lvwItens, 0, Desconto), QString::fromLatin1(c.desconto));
        EXPECT_EQ(texto(j->lvwItens, 0, Frete), u"20,00"_s);
        EXPECT_EQ(texto(j->lvwItens, 0, Despesas), QString::fromLatin1(c.despesasItens));
        EXPECT_EQ(texto(j->lvwTribsItens, 0, FreteBase), u"20,00"_s);
        EXPECT_EQ(texto(j->lvwTribsItens, 0, DespesasBase), u"4,20"_s);
        EXPECT_EQ(texto(j->lvwTribsItens, 0, DescontoBase), QString::fromLatin1(c.desconto));
        for (const auto& [lista, coluna, total] : {std::tuple{j->lvwItens, int(Desconto), 5000},
                                                   {j->lvwItens, int(Frete), 10000},
                                                   {j->lvwItens, int(Despesas), 2100},
                                                   {j->lvwTribsItens, int(FreteBase), 10000},
                                                   {j->lvwTribsItens, int(DespesasBase), 2100},
                                                   {j->lvwTribsItens, int(DescontoBase), 5000}}) {
            SCOPED_TRACE(coluna);
            EXPECT_EQ(*LeValorDigitado(texto(lista, 0, coluna)) +
                          *LeValorDigitado(texto(lista, 1, coluna)),
                      total);
        }
    }
}

// Total 4,00 with freight 1,00 over three items of 1,00: 0,34 0,33 0,33. The third taken back
// leaves 0,50 0,50 and the first item's ICMS row follows its share (base 1,50, 0,27 at 18 %);
// added again, 0,34 0,33 0,33 and the row back at 1,34 and 0,24. Saved, the items' and the tax
// rows' freight add to 1,00.
TEST_P(JanelaNota, PartesDoFreteSomamAoAdicionarERetirarItens)
{
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES ('P3', "
        "'PRODUTO P3', ?, 0)",
        {Empresa});
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    j->lblTotalNota->setText(u"4"_s);
    j->txtValorFrete->setText(u"1,00"_s);
    j->cmdAvancar1->click();
    for (const QString& produto : {u"P1"_s, u"P2"_s, u"P3"_s})
        adicionaItem(*j, produto, u"1"_s, u"1,00"_s);
    using namespace ColunaItem;
    EXPECT_EQ(coluna(j->lvwItens, Frete), (QStringList{u"0,34"_s, u"0,33"_s, u"0,33"_s}));
    j->cmdAvancar2->click();
    clica(j->lvwTribsItens, 0);
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    const auto tributo = [&] {
        return texto(j->lvwTribs, 0, ColunaTributo::BaseCalculo) + u' ' +
               texto(j->lvwTribs, 0, ColunaTributo::Valor) + u' ' +
               texto(j->lvwTribs, 0, ColunaTributo::Frete);
    };
    EXPECT_EQ(tributo(), u"1,34 0,24 0,34"_s);

    j->cmdRetornar3->click();
    clica(j->lvwItens, 2);
    j->tlbMenuItens->actions().at(1)->trigger();
    EXPECT_EQ(coluna(j->lvwItens, Frete), (QStringList{u"0,50"_s, u"0,50"_s}));
    EXPECT_EQ(tributo(), u"1,50 0,27 0,50"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    ASSERT_EQ(linhas(j->lvwItens), 3) << mensagens.textos().join(u"\n"_s).toStdString();
    EXPECT_EQ(coluna(j->lvwItens, Frete), (QStringList{u"0,34"_s, u"0,33"_s, u"0,33"_s}));
    EXPECT_EQ(coluna(j->lvwTribsItens, FreteBase), (QStringList{u"0,34"_s, u"0,33"_s, u"0,33"_s}));
    EXPECT_EQ(tributo(), u"1,34 0,24 0,34"_s);
    registraComICMS(*j, {1, 2});
    EXPECT_DOUBLE_EQ(
        valor("SELECT SUM(VlFreteItem) FROM CLFNFItens WHERE CdDoc = ?", {doc}).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(
        valor("SELECT SUM(VlFreteItem) FROM CLFNFItensTrib WHERE CdDoc = ?", {doc}).toDouble(),
        1.0);
}

// Tervano completes the note of a cash entry: the header is the simplified regime's, and the
// note leaves the list of notes to complete.
TEST_P(JanelaNota, TervanoCompletaANotaNoRegimeSimplificado)
{
    DefineProgramaAtual(Programa::Tervano);
    const qint64 doc = notaACompletar(u"SS"_s);
    const char* aConcluir = "CodEmpresa = ? AND SS = TRUE AND VlAdm = 0";
    EXPECT_EQ(conta("CLFNotasFiscais", aConcluir, {Empresa}), 1);
    auto j = abre(doc, u"5102"_s);
    j->cmdAvancar1->click();
    j->txtProduto->setText(u"P1"_s);
    j->txtQuantidade->setText(u"2"_s);
    j->txtPreco->setText(u"10,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    j->cmdAvancar2->click();
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    j->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_EQ(valor("SELECT SS FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toBool(), true);
    EXPECT_EQ(valor("SELECT LP FROM CLFNotasFiscais WHERE CdDoc = ?", {doc}).toBool(), false);
    EXPECT_EQ(conta("CLFNotasFiscais", aConcluir, {Empresa}), 0);
}

// After a load the tax is ICMS (the direction's rule) and the CST box "000"; an item added
// without "Novo item" still carries no CST, stored as one blank.
TEST_P(JanelaNota, CargaPropoeICMSEOItemNaoLevaOCSTDaCaixa)
{
    for (const QString& janela : {u"frmLanNF"_s, u"frmLanNFAtualiza"_s}) {
        SCOPED_TRACE(janela.toStdString());
        auto j = abre(notaACompletar(), u"5102"_s, janela);
        EXPECT_EQ(j->txtTributo->text(), u"ICMS"_s);
        EXPECT_EQ(j->lblCST->text(), u"CST - ICMS"_s);
        EXPECT_EQ(j->txtCST->text(), u"000"_s);
    }
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    completa(*j);
    EXPECT_EQ(valor("SELECT CdCST FROM CLFNFItens WHERE CdDoc = ?", {doc}).toString(), u" "_s);
}

// A loaded note of a transport kind: Tervano shows "1- CIF", Brevant the stored responsibility.
TEST_P(JanelaNota, FreteDaNotaDeTransporteAoCarregar)
{
    for (const Programa p : {Programa::Tervano, Programa::Brevant}) {
        DefineProgramaAtual(p);
        const qint64 doc = notaACompletar(p == Programa::Tervano ? u"SS"_s : u"LP"_s);
        sql("UPDATE CLFNotasFiscais SET EspecieDoc = '57', RespFrete = '2 - FOB' WHERE CdDoc = ?",
            {doc});
        auto j = abre(doc);
        EXPECT_TRUE(j->cboCifFob->isVisibleTo(j.get()));
        EXPECT_EQ(j->cboCifFob->currentText(), p == Programa::Tervano ? u"1- CIF"_s : u"2 - FOB"_s);
    }
}

// A note without a transport row leaves the transport boxes as the form had them: empty on a
// form just opened, never "0" for volumes and weights nobody stated.
TEST_P(JanelaNota, NotaSemTransporteDeixaAsCaixasDoTransporte)
{
    // The note an accrual entry leaves to complete has none.
    const qint64 doc = notaACompletar();
    ASSERT_EQ(conta("LancamentoFrete", "CdDoc = ?", {doc}), 0);
    auto j = abre(doc);
    for (QLineEdit* c : {j->txtPlaca, j->txtQtdVolumesTransportados, j->txtPesoBruto,
                         j->txtPesoLiquido, j->txtSiglaUfPlaca})
        EXPECT_TRUE(c->text().isEmpty())
            << c->objectName().toStdString() << " " << c->text().toStdString();
}

// The toolbar in its order, and the taxes list under its headings.
TEST_P(JanelaNota, BarraETitulosDaListaDeTributos)
{
    auto j = abre(notaACompletar(), u"5102"_s);
    QStringList barra;
    for (const QAction* a : j->tlbMenu->actions())
        barra << (a->isSeparator() ? u"|"_s : a->text());
    EXPECT_EQ(barra, (QStringList{u"Novo"_s, u"Excluir"_s, u"|"_s, u"Salvar"_s, u"Cancelar"_s,
                                  u"|"_s, u"Pesquisar"_s}));
    QStringList titulos;
    const QAbstractItemModel* m = j->lvwTribs->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!j->lvwTribs->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              (QStringList{u"Produto"_s, u"Tributo"_s, u"CFOP"_s, u"Base"_s, u"Alíquota"_s,
                           u"Redução Base"_s, u"Base Cálculo"_s, u"Valor Tributo"_s, u"CST- ISS"_s,
                           u"CFPS"_s, u"CST - ICMS/IPI"_s, u"Valor do item com desconto"_s,
                           u"Valor do Frete"_s, u"Valor das despesas acessórias"_s,
                           u"Valor do seguro"_s, u"Valor do desconto"_s}));
}

// The update twin's items and taxes: value = quantity × price, boxes that read "0", the base
// amount from the chosen item, read-only tax boxes, its own CST and base-code rules, and a
// tax added empties tax, base code and rate.
TEST_P(JanelaNota, AtualizacaoItensETributosDaSuaForma)
{
    const qint64 doc = notaACompletar();
    sql("UPDATE CLFNotasFiscais SET VlAdm = 7.5 WHERE CdDoc = ?", {doc});
    auto j = abre(doc, u"5102"_s, u"frmLanNFAtualiza"_s);
    EXPECT_EQ(j->txtValorMercadoriasServicos->text(), u"7,5"_s);
    for (QLineEdit* c : {j->txtDespAcessorias, j->txtBaseCalcIRRF, j->txtPrevidenciaRetidaFonte})
        EXPECT_EQ(c->text(), u"0,00"_s) << c->objectName().toStdString();
    // A goods value never stored reads "0,00"; a stored 0 reads 0.
    for (const auto& [adm, texto] :
         {std::pair{QVariant(), u"0,00"_s}, std::pair{QVariant(0.0), u"0"_s}}) {
        sql("UPDATE CLFNotasFiscais SET VlAdm = ? WHERE CdDoc = ?", {adm, doc});
        auto k = abre(doc, u"5102"_s, u"frmLanNFAtualiza"_s);
        EXPECT_EQ(k->txtValorMercadoriasServicos->text(), texto);
    }
    sql("UPDATE CLFNotasFiscais SET VlAdm = 7.5 WHERE CdDoc = ?", {doc});
    // Its load leaves the design texts of the substituted and withheld taxes it does not read.
    for (QLineEdit* c : {j->txtICMSST, j->txtCOFINSST, j->txtPisRetFonte, j->txtCofinsRetFonte})
        EXPECT_EQ(c->text(), u"0"_s) << c->objectName().toStdString();
    EXPECT_EQ(j->lblBase1->text(), u"Base 1"_s); // no captions by the direction
    for (QLineEdit* c : {j->txtTributo, j->txtCfop, j->txtBase})
        EXPECT_TRUE(c->isReadOnly()) << c->objectName().toStdString();
    EXPECT_FALSE(j->txtBaseCalculo->isEnabled());

    j->cmdAvancar1->click();
    j->txtProduto->setText(u"P1"_s);
    j->txtQuantidade->setText(u"3"_s);
    j->txtPreco->setText(u"2,50"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), u"7,50"_s);
    j->txtQuantidade->setText(u"x"_s);
    EXPECT_EQ(j->txtQuantidade->text(), u"0"_s);
    // A zero price gives the value "0,00", which the twin refuses as no value.
    j->txtPreco->setText(u"0"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), u"0,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"O valor da mercadoria deve ser informado!"_s);
    EXPECT_EQ(linhas(j->lvwItens), 0);
    j->txtPreco->setText(u"2,50"_s);
    j->txtQuantidade->setText(u"3"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    ASSERT_EQ(linhas(j->lvwItens), 1);
    EXPECT_EQ(texto(j->lvwItens, 0, ColunaItem::Valor), u"7,50"_s);
    // The twin's lists end at the value: no discount or charge columns.
    for (const int c : {ColunaItem::Desconto, ColunaItem::Frete, ColunaItem::FreteBase,
                        ColunaItem::DescontoBase}) {
        EXPECT_TRUE(j->lvwItens->isColumnHidden(c)) << c;
        EXPECT_TRUE(j->lvwTribsItens->isColumnHidden(c)) << c;
    }
    EXPECT_TRUE(j->lvwTribs->isColumnHidden(ColunaTributo::ValorFinal));
    EXPECT_EQ(j->txtQuantidade->text(), u"0"_s);
    EXPECT_EQ(j->txtPreco->text(), u"0"_s);
    EXPECT_TRUE(j->txtValorMercadoria->text().isEmpty());

    j->cmdAvancar2->click(); // one item: chosen, its value the base amount
    EXPECT_EQ(j->txtBaseCalculo->text(), u"7,50"_s);
    ASSERT_EQ(j->txtTributo->text(), u"ICMS"_s);
    j->txtCST->setText(u"020"_s);
    EXPECT_EQ(j->txtBase->text(), u"1"_s);
    EXPECT_TRUE(j->txtReducaoBase->isEnabled());
    j->txtCST->setText(u"000"_s); // outside the reduced CSTs: empties the base code
    EXPECT_TRUE(j->txtBase->text().isEmpty());
    j->txtCST->setText(u"020"_s);
    j->txtAliquota->setText(u"10"_s);
    EXPECT_EQ(j->txtValorTributo->text(), u"0,75"_s);
    j->txtBase->setText(u"2"_s); // only the reduction
    EXPECT_EQ(j->txtReducaoBase->text(), u"0"_s);
    EXPECT_FALSE(j->txtReducaoBase->isEnabled());
    EXPECT_EQ(j->txtAliquota->text(), u"10"_s);
    EXPECT_EQ(j->txtBaseCalculo->text(), u"7,50"_s);
    j->tlbMenuTribs->actions().at(0)->trigger();
    ASSERT_EQ(linhas(j->lvwTribs), 1) << mensagens.textos().join(u"\n"_s).toStdString();
    EXPECT_TRUE(j->txtTributo->text().isEmpty());
    EXPECT_TRUE(j->txtBase->text().isEmpty());
    EXPECT_EQ(j->txtAliquota->text(), u"0"_s);
    EXPECT_EQ(j->txtBaseCalculo->text(), u"0,00"_s);
    EXPECT_EQ(j->txtCfop->text(), u"5102"_s);
    EXPECT_EQ(j->txtCST->text(), u"020"_s);
}

// The tax box states what the row states: 0,00 under a CST that defers, what the user types
// (the item chosen again included), and nothing where the user empties it; the list, the save and
// a second opening keep each.
TEST_P(JanelaNota, ImpostoDeclaradoZeroOuNenhumIdaEVolta)
{
    const qint64 doc = notaACompletar();
    {
        auto j = abre(doc, u"5102"_s);
        j->cmdAvancar1->click();
        adicionaItem(*j, u"P1"_s, u"1"_s, u"10,00"_s);
        adicionaItem(*j, u"P2"_s, u"1"_s, u"10,00"_s);
        j->cmdAvancar2->click();
        struct Caso {
            const char* cst;
            const char* digitado; // nullptr: as the box works it out; "": emptied
            const char* caixa;
        } casos[] = {{"051", nullptr, "0,00"}, {"000", "", ""}};
        for (int i = 0; i < 2; ++i) {
            const Caso& c = casos[i];
            clica(j->lvwTribsItens, i);
            j->txtTributo->setText(u"ICMS"_s);
            j->txtCST->setText(QString::fromLatin1(c.cst));
            j->txtBase->setText(u"1"_s);
            j->txtAliquota->setText(u"18,00"_s);
            EXPECT_EQ(j->txtValorTributo->text(), i == 0 ? u"0,00"_s : u"1,80"_s) << c.cst;
            if (c.digitado) {
                j->txtValorTributo->setFocus();
                j->txtValorTributo->selectAll();
                QTest::keyClick(j->txtValorTributo, Qt::Key_Backspace);
                QTest::keyClicks(j->txtValorTributo, QString::fromLatin1(c.digitado));
                // What the user typed stays when the rate changes, and when the item is
                // chosen again.
                j->txtAliquota->setText(u"17,00"_s);
                j->txtAliquota->setText(u"18,00"_s);
                clica(j->lvwTribsItens, i);
            }
            EXPECT_EQ(j->txtValorTributo->text(), QString::fromLatin1(c.caixa)) << c.cst;
            j->tlbMenuTribs->actions().at(0)->trigger();
        }
        ASSERT_EQ(linhas(j->lvwTribs), 2) << mensagens.textos().join(u"\n"_s).toStdString();
        EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Valor), (QStringList{u"0,00"_s, QString()}));
        j->cmdSalvar->click();
        ASSERT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    }
    QStringList gravados;
    QSqlQuery q = ExecutaSQL(db(),
                             u"SELECT CdProduto, ValorTrib FROM CLFNFItensTrib WHERE CdDoc = ? "
                             "ORDER BY Linha"_s,
                             {doc});
    while (q.next())
        gravados << q.value(0).toString() + u' ' +
                        (q.value(1).isNull() ? u"NULL"_s : TextoNumero(q.value(1).toDouble()));
    EXPECT_EQ(gravados, (QStringList{u"P1 0"_s, u"P2 NULL"_s}));

    auto j = abre(doc, u"5102"_s);
    j->cmdAvancar1->click();
    j->cmdAvancar2->click();
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Valor), (QStringList{u"0,00"_s, QString()}));
    // "Alterar" brings the row back into the boxes as stated, and "Adicionar" keeps it.
    clica(j->lvwTribsItens, 1);
    clica(j->lvwTribs, 1);
    j->tlbMenuTribs->actions().at(1)->trigger();
    EXPECT_TRUE(j->txtValorTributo->text().isEmpty());
    j->tlbMenuTribs->actions().at(0)->trigger();
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Valor), (QStringList{u"0,00"_s, QString()}));
}

// Three items with a tax each; the middle one taken back: both item lists, the tax list, the
// base proposed for the item chosen afterwards and the saved rows agree on the two left.
TEST_P(JanelaNota, ItemDoMeioRetiradoListasESalvaConcordam)
{
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES ('P3', "
        "'PRODUTO P3', ?, 0)",
        {Empresa});
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    j->cmdAvancar1->click();
    adicionaItem(*j, u"P1"_s, u"2"_s, u"10,00"_s);
    adicionaItem(*j, u"P2"_s, u"3"_s, u"5,00"_s);
    adicionaItem(*j, u"P3"_s, u"1"_s, u"40,00"_s);
    ASSERT_EQ(linhas(j->lvwItens), 3) << mensagens.textos().join(u"\n"_s).toStdString();
    j->cmdAvancar2->click();
    for (int i = 0; i < 3; ++i) {
        clica(j->lvwTribsItens, i);
        adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    }
    ASSERT_EQ(linhas(j->lvwTribs), 3) << mensagens.textos().join(u"\n"_s).toStdString();
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::BaseCalculo),
              (QStringList{u"20,00"_s, u"15,00"_s, u"40,00"_s}));

    j->cmdRetornar3->click();
    clica(j->lvwItens, 1);
    j->tlbMenuItens->actions().at(1)->trigger();
    EXPECT_EQ(j->txtProduto->text(), u"P2"_s);
    EXPECT_EQ(j->txtQuantidade->text(), u"3,0000"_s);
    const QStringList restantes{u"PRODUTO P1"_s, u"PRODUTO P3"_s};
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Descricao), restantes);
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Valor), (QStringList{u"20,00"_s, u"40,00"_s}));
    EXPECT_EQ(coluna(j->lvwTribsItens, ColunaItem::Descricao), restantes);
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Descricao), restantes);
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::BaseCalculo),
              (QStringList{u"20,00"_s, u"40,00"_s}));

    // The second row is now P3: its base is P3's value, and its new tax names P3.
    j->cmdAvancar2->click();
    clica(j->lvwTribsItens, 1);
    EXPECT_EQ(LeValorDigitado(j->txtBaseCalculo->text()), 4000)
        << j->txtBaseCalculo->text().toStdString();
    adicionaTributo(*j, u"IPI"_s, u"50"_s);
    ASSERT_EQ(linhas(j->lvwTribs), 3);
    EXPECT_EQ(texto(j->lvwTribs, 2, ColunaTributo::Descricao), u"PRODUTO P3"_s);
    EXPECT_EQ(texto(j->lvwTribs, 2, ColunaTributo::Tributo), u"IPI"_s);
    j->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);

    // Each stored row as "product tax base", read in one query.
    QStringList linhasGravadas;
    QSqlQuery q = ExecutaSQL(
        db(),
        u"SELECT i.CdProduto, t.CdTributo, t.VlBaseCalculo FROM CLFNFItens i LEFT JOIN "
        u"CLFNFItensTrib t ON t.CdDoc = i.CdDoc AND t.CdProduto = i.CdProduto WHERE i.CdDoc = ? "
        u"ORDER BY 1, 2"_s,
        {doc});
    while (q.next())
        linhasGravadas << u"%1 %2 %3"_s.arg(q.value(0).toString(), q.value(1).toString())
                              .arg(q.value(2).toDouble());
    EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ?", {doc}), 3);
    EXPECT_EQ(linhasGravadas, (QStringList{u"P1 ICMS 20"_s, u"P3 ICMS 40"_s, u"P3 IPI 40"_s}));
}

// A stored note loaded, an item and a tax taken back, then "Cancelar": the lists empty with the
// note, the database keeps the note, and loading it again shows its stored rows.
TEST_P(JanelaNota, NotaCarregadaAlteradaECanceladaVoltaComoGravada)
{
    const qint64 doc = notaACompletar();
    {
        auto j = abre(doc, u"5102"_s);
        j->cmdAvancar1->click();
        adicionaItem(*j, u"P1"_s, u"2"_s, u"10,00"_s);
        adicionaItem(*j, u"P2"_s, u"1"_s, u"5,00"_s);
        registraComICMS(*j);
    }
    const QStringList salvas = linhasDaNota(doc);

    auto j = abre(doc);
    ASSERT_EQ(linhas(j->lvwItens), 2);
    ASSERT_EQ(linhas(j->lvwTribs), 2);
    j->cmdAvancar1->click();
    clica(j->lvwItens, 0);
    j->tlbMenuItens->actions().at(1)->trigger();
    j->cmdAvancar2->click();
    clica(j->lvwTribs, 0);
    j->tlbMenuTribs->actions().at(1)->trigger();
    EXPECT_EQ(linhas(j->lvwItens), 1);
    EXPECT_EQ(linhas(j->lvwTribsItens), 1);
    EXPECT_EQ(linhas(j->lvwTribs), 0);

    j->actCancelar->trigger();
    EXPECT_TRUE(j->txtCodigo->text().isEmpty());
    EXPECT_EQ(linhas(j->lvwItens), 0);
    EXPECT_EQ(linhas(j->lvwTribsItens), 0);
    EXPECT_EQ(linhas(j->lvwTribs), 0);
    EXPECT_EQ(linhasDaNota(doc), salvas);

    j->txtCodigo->setText(QString::number(doc));
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Descricao),
              (QStringList{u"PRODUTO P1"_s, u"PRODUTO P2"_s}));
    EXPECT_EQ(coluna(j->lvwTribsItens, ColunaItem::Valor), (QStringList{u"20,00"_s, u"5,00"_s}));
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Descricao),
              (QStringList{u"PRODUTO P1"_s, u"PRODUTO P2"_s}));
    EXPECT_EQ(coluna(j->lvwTribs, ColunaTributo::Valor), (QStringList{u"3,60"_s, u"0,90"_s}));
    j->actSalvar->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_EQ(linhasDaNota(doc), salvas);
}

// "Alterar" brings back the item's stored quantity and price, never the list's text: 2,5 × 0,415
// (1,04) added again unchanged is still 1,04, and an imported price of four decimals stays.
TEST_P(JanelaNota, AlterarDevolveQuantidadeEPrecoComoGuardados)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    j->cmdAvancar1->click();
    adicionaItem(*j, u"P1"_s, u"2,5"_s, u"0,415"_s);
    adicionaItem(*j, u"P2"_s, u"3"_s, u"1,2345"_s);
    ASSERT_EQ(linhas(j->lvwItens), 2) << mensagens.textos().join(u"\n"_s).toStdString();
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Quantidade), (QStringList{u"2,50"_s, u"3,00"_s}));
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Preco), (QStringList{u"0,415"_s, u"1,2345"_s}));
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Valor), (QStringList{u"1,04"_s, u"3,70"_s}));
    // P1 taken back twice: from the first row, then from the end it went to.
    for (const int linha : {0, 1}) {
        clica(j->lvwItens, linha);
        j->tlbMenuItens->actions().at(1)->trigger();
        EXPECT_EQ(LeNumero(j->txtQuantidade->text()), 2.5)
            << j->txtQuantidade->text().toStdString();
        EXPECT_EQ(LeNumero(j->txtPreco->text()), 0.415) << j->txtPreco->text().toStdString();
        EXPECT_EQ(j->txtValorMercadoria->text(), u"1,04"_s);
        j->tlbMenuItens->actions().at(0)->trigger();
    }
    EXPECT_EQ(coluna(j->lvwItens, ColunaItem::Valor), (QStringList{u"3,70"_s, u"1,04"_s}));
    registraComICMS(*j);

    // Loaded again (a note as an import stores it, the price of seven decimals the layout
    // allows), taken back and saved unchanged: the figures stay, every decimal; a price the user
    // types over the box's is the one saved.
    for (const auto& [guardado, digitado, salvo] :
         {std::tuple{0.4152, QString(), 0.4152}, std::tuple{0.1234567, QString(), 0.1234567},
          std::tuple{0.1234567, u"0,5"_s, 0.5}}) {
        sql("UPDATE CLFNFItens SET VlPrVeProduto = ? WHERE CdDoc = ? AND CdProduto = 'P1'",
            {guardado, doc});
        auto k = abre(doc);
        ASSERT_EQ(linhas(k->lvwItens), 2);
        k->cmdAvancar1->click();
        clica(k->lvwItens, 1);
        k->tlbMenuItens->actions().at(1)->trigger();
        if (!digitado.isEmpty())
            k->txtPreco->setText(digitado);
        k->tlbMenuItens->actions().at(0)->trigger();
        registraComICMS(*k, {1});
        EXPECT_DOUBLE_EQ(valor("SELECT VlPrVeProduto FROM CLFNFItens WHERE CdDoc = ? AND "
                               "CdProduto = 'P1'",
                               {doc})
                             .toDouble(),
                         salvo)
            << guardado;
        EXPECT_DOUBLE_EQ(
            valor("SELECT QtProduto FROM CLFNFItens WHERE CdDoc = ? AND CdProduto = 'P1'", {doc})
                .toDouble(),
            2.5);
    }
}

// The item's value follows only amounts: a price with an exponent or beyond the largest amount
// never shows a wrapped figure, and a negative price is refused with its own message.
TEST_P(JanelaNota, ValorDoItemSoDeValoresEPrecoNegativoComSuaMensagem)
{
    auto j = abre(notaACompletar(), u"5102"_s);
    j->cmdAvancar1->click();
    j->txtProduto->setText(u"P1"_s);
    j->txtQuantidade->setText(u"2"_s);
    j->txtPreco->setText(u"3"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), u"6,00"_s);
    j->txtPreco->setText(u"1e20"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), u"6,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"O preço da mercadoria não é um valor válido!"_s);
    j->txtPreco->setText(u"5.000.000.000.000"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), QString());
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"O valor da mercadoria deve ser informado!"_s);
    j->txtPreco->setText(u"-5"_s);
    EXPECT_EQ(j->txtValorMercadoria->text(), u"-10,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"O preço da mercadoria não pode ser negativo!"_s);
    j->txtPreco->clear();
    j->tlbMenuItens->actions().at(0)->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"O preço da mercadoria deve ser informado!"_s);
    EXPECT_EQ(linhas(j->lvwItens), 0);
}

INSTANCIA_MOTORES(JanelaNota);

} // namespace
