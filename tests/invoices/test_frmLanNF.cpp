#include "ApoioNotas.h"
#include "JanelasDoSistema.h"
#include "interface/RegistroJanelas.h"
#include "janelas/frmISSDados.h"
#include "janelas/frmLanNF.h"
#include "nucleo/Gravacao.h"
#include "programa/Programa.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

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
        j->lblCodLan->setText(u"1"_s);
        j->txtCfop->setText(cfop);
        j->txtCodigo->setText(QString::number(cdDoc));
        j->show();
        QCoreApplication::processEvents();
        return j;
    }
    // An accrual entry of Brevant with CFOP 5102 and the note it leaves to complete.
    qint64 notaACompletar()
    {
        Gravacao g;
        g.lancamento.empresa = Empresa;
        g.lancamento.regime = u"LP"_s;
        g.lancamento.debito = 5;
        g.lancamento.credito = 30;
        g.lancamento.lancamento = QDate(2024, 3, 10);
        g.lancamento.historico = u"VENDA"_s;
        g.lancamento.valor = 20;
        g.lancamento.noDoc = u"321"_s;
        g.lancamento.serie = u"1"_s;
        g.lancamento.situacaoNota = u"00"_s;
        g.lancamento.cfop = u"5102"_s;
        g.lancamento.tipo = u"CLIE"_s;
        g.contasUsadas = {30};
        DadosNota n;
        n.emitente = u"E1"_s;
        n.destinatario = u"C1"_s;
        n.cdPessoa = u"E1"_s;
        n.indicadorES = u"S"_s;
        n.dtEmissao = QDate(2024, 3, 10);
        n.dtEntrada = QDate(2024, 3, 11);
        n.especie = u"01"_s;
        g.nota = n;
        entrada = GravaLancamento(db(), g).codigo;
        return valor("SELECT CdDoc FROM CLFNotasFiscais WHERE CodNotaSS_LP = ?", {entrada})
            .toLongLong();
    }
    static void adicionaTributo(frmLanNF& j, const QString& tributo, const QString& cst)
    {
        j.txtTributo->setText(tributo);
        j.txtCST->setText(cst);
        j.txtBase->setText(u"1"_s);
        j.txtAliquota->setText(u"18,00"_s);
        j.tlbMenuTribs->actions().at(0)->trigger();
    }

    RoteiroMensagens mensagens;
    qint64 entrada = 0;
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
        j->txtPlaca->setText(u"ABC1234"_s);
        j->txtQtdVolumesTransportados->setText(u"3"_s);
        j->cmdAvancar1->click();
        EXPECT_TRUE(j->fraItens->isVisible());

        j->txtProduto->setText(u"P1"_s);
        j->txtQuantidade->setText(u"2"_s);
        j->txtPreco->setText(u"10,00"_s);
        EXPECT_EQ(j->txtValorMercadoria->text(), u"20,00"_s);
        j->tlbMenuItens->actions().at(0)->trigger();
        EXPECT_EQ(j->lvwItens->topLevelItemCount(), 1);
        j->cmdAvancar2->click();
        EXPECT_TRUE(j->fraTribs->isVisible());
        EXPECT_TRUE(j->cmdSalvar->isEnabled());
        adicionaTributo(*j, u"ICMS"_s, u"000"_s);
        EXPECT_EQ(j->lvwTribs->topLevelItemCount(), 1);
        EXPECT_EQ(j->lvwTribs->topLevelItem(0)->text(9), u"3,60"_s);
        j->opt2->setChecked(true);
        adicionaTributo(*j, u"IPI"_s, u"50"_s);
        EXPECT_EQ(j->lvwTribs->topLevelItemCount(), 2)
            << mensagens.textos().join(u"\n"_s).toStdString();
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
    EXPECT_EQ(j->lvwItens->topLevelItemCount(), 1);
    EXPECT_EQ(j->lvwTribs->topLevelItemCount(), 2);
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
    EXPECT_EQ(j->lvwItens->topLevelItemCount(), 0);
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Não é possível repartir"_s));

    j->txtValorFrete->setText(u"0,00"_s);
    j->tlbMenuItens->actions().at(0)->trigger();
    ASSERT_EQ(j->lvwItens->topLevelItemCount(), 1);
    j->cmdAvancar2->click();
    // A CFOP of entries on an outgoing note is refused at "Adicionar", naming row and code.
    j->txtCfop->setText(u"1102"_s);
    adicionaTributo(*j, u"ICMS"_s, u"000"_s);
    EXPECT_EQ(j->lvwTribs->topLevelItemCount(), 0);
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

TEST_P(JanelaNota, TeclasDosValoresEDatas)
{
    const qint64 doc = notaACompletar();
    auto j = abre(doc, u"5102"_s);
    j->txtValorFrete->clear();
    QTest::keyClicks(j->txtValorFrete, u"12a34"_s);
    EXPECT_EQ(j->txtValorFrete->text(), u"12,34"_s);
    EXPECT_EQ(j->lblVlAlterado->text(), u"Sim"_s);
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

INSTANCIA_MOTORES(JanelaNota);

} // namespace
