#include "ApoioImportacao.h"
#include "ApoioSpedFiscal.h"
#include "TotaisSped.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "invoices/gravacao/LeNota.h"
#include "invoices/janelas/frmLanNF.h"
#include "invoices/modelo/CalculosNota.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/invoices/ApoioNotas.h"
#include "tests/xmlimport/GeradorNFe.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The invoice forms of the programs, as the openers show them on a note's code.
struct FormaNota {
    const char* nome;
    Programa programa;
    const char* janela;
    bool barra;        // the tool bar "Novo" ... "Pesquisar" is shown
    bool reLancaItens; // "Avançar" after a changed charge asks for the items again
};
const FormaNota Formas[] = {
    {"Brevant", Programa::Brevant, "frmLanNF", true, true},
    {"Orlumo", Programa::Orlumo, "frmLanNF", true, true},
    {"Tervano", Programa::Tervano, "frmLanNF", false, true},
    {"Brevant, atualização", Programa::Brevant, "frmLanNFAtualiza", true, false},
};

// The save paths of the form: the tool bar's "Salvar" clicked, the same button from the keys
// (it takes Tab; with the focus, Space presses it), and "Avançar" through the steps to
// "Registrar".
enum class Caminho { Barra, TeclasDaBarra, Avancar };
const char* NomeCaminho(Caminho c)
{
    return c == Caminho::Barra           ? "Salvar"
           : c == Caminho::TeclasDaBarra ? "Salvar pelas teclas"
                                         : "Avançar";
}

// A charge of the note: its box, its header amount and each item's part of it.
struct Encargo {
    const char* nome;
    QLineEdit* frmLanNF::*caixa;
    Centavos CabecalhoNota::*cabecalho;
    Centavos ItemNota::*item;
    Centavos TributoItem::*tributo;
};
const Encargo Frete{"frete", &frmLanNF::txtValorFrete, &CabecalhoNota::frete, &ItemNota::frete,
                    &TributoItem::frete};
const Encargo Seguro{"seguro", &frmLanNF::txtValorSeguro, &CabecalhoNota::seguro, &ItemNota::seguro,
                     &TributoItem::seguro};
const Encargo Despesas{"despesas", &frmLanNF::txtDespAcessorias, &CabecalhoNota::despAcessorias,
                       &ItemNota::despesas, &TributoItem::despesas};
const Encargo Desconto{"desconto", &frmLanNF::txtValorDescontos, &CabecalhoNota::desconto,
                       &ItemNota::desconto, &TributoItem::desconto};
const Encargo Encargos[] = {Frete, Seguro, Despesas, Desconto};

// A field of a SPED line in cents ("315,00" is 31500).
qint64 Cents(const QString& campo)
{
    return std::llround(QString(campo).replace(u',', u'.').toDouble() * 100);
}

// A purchase's note, stored and then edited in the invoice form of each program: items P1
// 2 × 100,00 and P2 1 × 100,00, freight 10,00, insurance 6,00, expenses 4,00 and discount 5,00;
// the note 300,00 − 5,00 + 10,00 + 6,00 + 4,00 = 315,00, its journal entry too. Each ICMS row of
// 17 % on its item's value with its shares. Stored as the form splits the charges (freight
// 6,67 and 3,33 by price × quantity, insurance 4,00 and 2,00, expenses 2,67 and 1,33, discount
// 3,33 and 1,67 by value) or as an import keeps what its file states (7,00 3,00; 5,00 1,00;
// 3,00 1,00; 4,00 1,00).
class EncargosDaNotaEditada : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        RegistraJanelasDoSistema();
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        anterior_ = ProgramaAtual();
    }
    void TearDown() override
    {
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    qint64 compra(const FormaNota& f, bool importada)
    {
        NotaFiscal n = Nota(QString::number(++numero_), QDate(2024, 3, 10));
        CabecalhoNota& c = n.cabecalho;
        c.especie = u"01"_s;
        c.frete = 1000;
        c.seguro = 600;
        c.despAcessorias = 400;
        c.desconto = 500;
        c.totalNota = 31500;
        c.cfopLancamento = u"1102"_s;
        c.ss = f.programa == Programa::Tervano;
        c.lp = !c.ss;
        struct Parte {
            const char* produto;
            double quantidade;
            Centavos frete, seguro, despesas, desconto;
        };
        const QList<Parte> partes =
            importada ? QList<Parte>{{"P1", 2, 700, 500, 300, 400}, {"P2", 1, 300, 100, 100, 100}}
                      : QList<Parte>{{"P1", 2, 667, 400, 267, 333}, {"P2", 1, 333, 200, 133, 167}};
        for (const Parte& p : partes) {
            Item(n, QString::fromLatin1(p.produto), p.quantidade, 100);
            ItemNota& i = n.itens.last();
            i.frete = p.frete;
            i.seguro = p.seguro;
            i.despesas = p.despesas;
            i.desconto = p.desconto;
            const Centavos valor = Centavos(p.quantidade * 10000) - p.desconto;
            TributoItem& t =
                Tributo(n, i.produto, u"ICMS"_s, valor + p.frete + p.seguro + p.despesas, 0);
            t.aliquota = 17;
            t.valor = ValorDoTributo(t.baseCalculo, 0, 17);
            t.valorFinalItem = valor;
            t.frete = p.frete;
            t.seguro = p.seguro;
            t.despesas = p.despesas;
            t.desconto = p.desconto;
        }
        return grava(n, 315);
    }

    std::unique_ptr<frmLanNF> abre(const FormaNota& f, qint64 cdDoc)
    {
        DefineProgramaAtual(f.programa);
        std::unique_ptr<frmLanNF> j(
            qobject_cast<frmLanNF*>(CriaJanela(QString::fromLatin1(f.janela))));
        EXPECT_TRUE(j);
        j->txtCodigo->setText(QString::number(cdDoc));
        j->show();
        QCoreApplication::processEvents();
        return j;
    }

    // An amount typed over in its box, as the user types it: digits are cents.
    static void Digita(QLineEdit* caixa, Centavos valor)
    {
        caixa->setFocus();
        caixa->clear();
        QTest::keyClicks(caixa, QString::number(valor));
    }

    // The note saved by the path: the tool bar's button, or "Avançar" through the steps, the
    // items typed again when the form asks for them and their ICMS rows added again.
    static void Salva(frmLanNF& j, Caminho caminho)
    {
        if (caminho == Caminho::Barra) {
            j.actSalvar->trigger();
            return;
        }
        if (caminho == Caminho::TeclasDaBarra) {
            QWidget* botao = j.tlbMenu->widgetForAction(j.actSalvar);
            ASSERT_NE(botao, nullptr);
            ASSERT_EQ(botao->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
            botao->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(botao->hasFocus());
            QTest::keyClick(botao, Qt::Key_Space);
            return;
        }
        j.cmdAvancar1->click();
        ASSERT_TRUE(j.fraItens->isVisibleTo(&j));
        if (j.lvwItens->model()->rowCount() == 0)
            for (const auto& [produto, quantidade] :
                 {std::pair{u"P1"_s, u"2"_s}, {u"P2"_s, u"1"_s}}) {
                j.txtProduto->setText(produto);
                j.txtQuantidade->setText(quantidade);
                j.txtPreco->setText(u"100,00"_s);
                j.tlbMenuItens->actions().at(0)->trigger();
            }
        ASSERT_EQ(j.lvwItens->model()->rowCount(), 2);
        j.cmdAvancar2->click();
        const bool semTributos = j.lvwTribs->model()->rowCount() == 0;
        for (int i = 0; i < 2; ++i) {
            ClicaLinha(j.lvwTribsItens, i);
            if (!semTributos)
                continue;
            j.txtTributo->setText(u"ICMS"_s);
            j.txtCST->setText(u"000"_s);
            j.txtBase->setText(u"1"_s);
            j.txtCfop->setText(u"1102"_s);
            j.txtAliquota->setText(u"17,00"_s);
            j.tlbMenuTribs->actions().at(0)->trigger();
        }
        ASSERT_EQ(j.lvwTribs->model()->rowCount(), 2);
        ASSERT_TRUE(j.cmdSalvar->isEnabled());
        j.cmdSalvar->click();
    }

    // What must hold of a saved note whatever was typed over: each charge's parts over the items
    // and over the tax rows add to it, and the items and charges make the note's total.
    void confereGuardada(qint64 cdDoc, const QList<std::pair<Encargo, Centavos>>& esperados)
    {
        const std::optional<NotaFiscal> n = CarregaNota(db(), Empresa, cdDoc);
        ASSERT_TRUE(n);
        for (const Encargo& e : Encargos) {
            SCOPED_TRACE(e.nome);
            Centavos itens = 0, tributos = 0;
            for (const ItemNota& i : n->itens)
                itens += i.*e.item;
            for (const TributoItem& t : n->tributos)
                tributos += t.*e.tributo;
            EXPECT_EQ(itens, n->cabecalho.*e.cabecalho);
            EXPECT_EQ(tributos, n->cabecalho.*e.cabecalho);
        }
        for (const auto& [e, valor] : esperados)
            EXPECT_EQ(n->cabecalho.*e.cabecalho, valor) << e.nome;
        EXPECT_EQ(FaltaParaOTotal(*n), 0);
    }

    // The month's EFD ICMS/IPI of the program: every document's C100 adds (VL_DOC = VL_MERC −
    // VL_DESC + VL_FRT + VL_SEG + VL_OUT_DA + VL_ICMS_ST + VL_IPI), its C170 lines add to its
    // VL_MERC and VL_DESC, and its C190 lines to its VL_DOC; the notes' own charges as edited.
    void confereArquivo(Programa programa, const QHash<QString, CabecalhoNota>& notas)
    {
        DefineProgramaAtual(programa);
        const EscritorArquivo e =
            GeraSpedFiscal(db(), pedido({2024, 3, 1}, {2024, 3, 31}, programa));
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(TotaisSped(e.conteudo()).divergencias(), QStringList());
        struct Documento {
            QStringList c100;
            qint64 itens = 0, descontos = 0, operacoes = 0;
        };
        // Tervano's profile writes no C170.
        const bool comItens = PerfilSpedFiscalDoPrograma(programa).registros.contains(u"C170"_s);
        QHash<QString, Documento> lidos;
        Documento* atual = nullptr;
        for (const QByteArray& bruta : e.conteudo().split('\n')) {
            const QStringList l = QString::fromLatin1(bruta.trimmed()).split(u'|');
            const QString registro = l.value(1);
            if (registro == u"C100"_s) {
                atual = &lidos[l.value(8)];
                atual->c100 = l;
            } else if (registro == u"C170"_s && atual) {
                atual->itens += Cents(l.value(7));
                atual->descontos += Cents(l.value(8));
            } else if (registro == u"C190"_s && atual) {
                atual->operacoes += Cents(l.value(5));
            } else if (!registro.startsWith(u'C')) {
                atual = nullptr;
            }
        }
        for (auto n = notas.cbegin(); n != notas.cend(); ++n) {
            SCOPED_TRACE(lidos.value(n.key()).c100.join(u'|').toStdString());
            ASSERT_TRUE(lidos.contains(n.key()));
            const Documento& d = lidos[n.key()];
            const auto campo = [&d](int k) { return Cents(d.c100.value(k)); };
            EXPECT_EQ(campo(12), 31500);
            EXPECT_EQ(campo(12), campo(16) - campo(14) + campo(18) + campo(19) + campo(20) +
                                     campo(24) + campo(25));
            EXPECT_EQ(campo(14), n->desconto);
            EXPECT_EQ(campo(18), n->frete);
            EXPECT_EQ(campo(19), n->seguro);
            EXPECT_EQ(campo(20), n->despAcessorias);
            if (comItens) {
                EXPECT_EQ(d.itens, campo(16));
                EXPECT_EQ(d.descontos, campo(14));
            }
            EXPECT_EQ(d.operacoes, campo(12));
        }
    }

    Programa anterior_ = Programa::Quillon;
    int numero_ = 700;
};

const QString Recusa = u"Os itens e os encargos da nota somam 325,00, mas o total da nota é "
                       u"315,00. Deseja gravar a nota assim mesmo? Responda Não para voltar à "
                       u"nota e corrigir os valores."_s;

// A saved note's charge typed over (10,00 more) with the discount raised as much, so that the
// note keeps its total (the discount itself with the freight), in every program's form, by
// every save path, on a note the form split and on one an import kept: each charge shared again
// over the items as it is saved, the note read back adding to its total, and the month's SPED
// Fiscal declaring it so (C100 adds, its C170 and C190 lines add to it). Then the freight alone
// raised: the save tells that items and charges no longer make the total, "Não" saves nothing
// and leaves the note in the form, and the discount typed over then saves it.
TEST_P(EncargosDaNotaEditada, CadaEncargoMudadoEPartilhadoDeNovoEmCadaFormaECaminho)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo, Programa::Tervano}) {
        QHash<QString, CabecalhoNota> notas;
        for (const FormaNota& f : Formas) {
            if (f.programa != programa)
                continue;
            QList<Caminho> caminhos{Caminho::Avancar};
            if (f.barra)
                caminhos << Caminho::Barra << Caminho::TeclasDaBarra;
            for (const Caminho caminho : caminhos)
                for (const bool importada : {false, true}) {
                    for (const Encargo& e : Encargos) {
                        SCOPED_TRACE(std::string(f.nome) + ", " + NomeCaminho(caminho) + ", " +
                                     e.nome + (importada ? ", importada" : ""));
                        const qint64 cdDoc = compra(f, importada);
                        auto j = abre(f, cdDoc);
                        const Encargo& outro = &e == &Encargos[3] ? Frete : Desconto;
                        const Centavos novo = (CentavosDaCaixa(j.get()->*e.caixa)) + 1000;
                        const Centavos compensa = CentavosDaCaixa(j.get()->*outro.caixa) + 1000;
                        Digita(j.get()->*e.caixa, novo);
                        Digita(j.get()->*outro.caixa, compensa);
                        RoteiroMensagens roteiro;
                        Salva(*j, caminho);
                        EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                                  u"Registro atualizado com sucesso."_s)
                            << roteiro.textos().join(u'\n').toStdString();
                        EXPECT_FALSE(roteiro.textos().contains(Recusa));
                        j->close();
                        confereGuardada(cdDoc, {{e, novo}, {outro, compensa}});
                        notas.insert(QString::number(numero_),
                                     CarregaNota(db(), Empresa, cdDoc)->cabecalho);
                    }
                    // The freight alone: told before the save; corrected, saved.
                    SCOPED_TRACE(std::string(f.nome) + ", " + NomeCaminho(caminho) +
                                 ", frete sem acerto" + (importada ? ", importada" : ""));
                    const qint64 cdDoc = compra(f, importada);
                    auto j = abre(f, cdDoc);
                    Digita(j->txtValorFrete, 2000);
                    {
                        RoteiroMensagens roteiro(
                            caminho == Caminho::Avancar && f.reLancaItens
                                ? QList<RespostaMensagem>{RespostaMensagem::Sim,
                                                          RespostaMensagem::Nao}
                                : QList<RespostaMensagem>{RespostaMensagem::Nao});
                        Salva(*j, caminho);
                        EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1), Recusa)
                            << roteiro.textos().join(u'\n').toStdString();
                    }
                    EXPECT_EQ(valor("SELECT VlFrete FROM CLFNotasFiscais WHERE CdDoc = ?", {cdDoc})
                                  .toDouble(),
                              10.0);
                    EXPECT_EQ(j->txtCodigo->text(), QString::number(cdDoc));
                    if (caminho == Caminho::Avancar) {
                        j->cmdRetornar3->click();
                        j->cmdRetornar2->click();
                    }
                    Digita(j->txtValorDescontos, 1500);
                    RoteiroMensagens roteiro;
                    Salva(*j, caminho);
                    EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                              u"Registro atualizado com sucesso."_s)
                        << roteiro.textos().join(u'\n').toStdString();
                    j->close();
                    confereGuardada(cdDoc, {{Frete, 2000}, {Desconto, 1500}});
                    notas.insert(QString::number(numero_),
                                 CarregaNota(db(), Empresa, cdDoc)->cabecalho);
                }
        }
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        confereArquivo(programa, notas);
        sql("DELETE FROM CLFNFItensTrib");
        sql("DELETE FROM CLFNFItens");
        sql("DELETE FROM LancamentoFrete");
        sql("DELETE FROM CLFNotasFiscais");
    }
}

// A stored note's price typed over in the items step of each program's form (P2 taken back
// with "Alterar" and added again at 90,00, its ICMS row added again): "Registrar" tells that
// items and charges make 305,00 where the note is 315,00, and "Não" saves nothing and leaves the
// note in the form; the price put back, the note saves without a word more.
TEST_P(EncargosDaNotaEditada, PrecoMudadoQueDesfazOTotalAvisadoAntesDeGravar)
{
    for (const FormaNota& f : Formas) {
        // The update twin tells it by its own check of the goods value.
        if (QLatin1String(f.janela) != QLatin1String("frmLanNF"))
            continue;
        SCOPED_TRACE(f.nome);
        const qint64 cdDoc = compra(f, false);
        auto j = abre(f, cdDoc);
        const auto registra = [&](const QString& preco) {
            j->cmdAvancar1->click();
            ClicaLinha(j->lvwItens, 1);
            j->tlbMenuItens->actions().at(1)->trigger();
            ASSERT_EQ(j->txtProduto->text(), u"P2"_s);
            j->txtPreco->setText(preco);
            j->tlbMenuItens->actions().at(0)->trigger();
            j->cmdAvancar2->click();
            ClicaLinha(j->lvwTribsItens, 1);
            j->txtTributo->setText(u"ICMS"_s);
            j->txtCST->setText(u"000"_s);
            j->txtBase->setText(u"1"_s);
            j->txtCfop->setText(u"1102"_s);
            j->txtAliquota->setText(u"17,00"_s);
            j->tlbMenuTribs->actions().at(0)->trigger();
            ASSERT_EQ(j->lvwTribs->model()->rowCount(), 2);
            j->cmdSalvar->click();
        };
        {
            RoteiroMensagens roteiro({RespostaMensagem::Nao});
            registra(u"90,00"_s);
            EXPECT_EQ(roteiro.textos(),
                      QStringList{u"Os itens e os encargos da nota somam 305,00, mas o total da "
                                  u"nota é 315,00. Deseja gravar a nota assim mesmo? Responda "
                                  u"Não para voltar à nota e corrigir os valores."_s});
        }
        EXPECT_EQ(valor("SELECT VlPrVeProduto FROM CLFNFItens WHERE CdDoc = ? AND CdProduto = "
                        "'P2'",
                        {cdDoc})
                      .toDouble(),
                  100.0);
        EXPECT_EQ(j->txtCodigo->text(), QString::number(cdDoc));
        j->cmdRetornar3->click();
        j->cmdRetornar2->click();
        RoteiroMensagens roteiro;
        registra(u"100,00"_s);
        EXPECT_EQ(roteiro.textos(), QStringList{u"Registro atualizado com sucesso."_s});
        confereGuardada(cdDoc, {});
    }
}

// A purchase brought in by the batch of received NF-e, its items' charges as the file states
// them (B1 2 × 100,00 with freight 7,00, insurance 5,00, other charges 3,00 and discount 4,00; B2
// 1 × 100,00 with 3,00, 1,00, 1,00 and 1,00: the note 315,00), then opened in Brevant's invoice
// form, its freight made 20,00 and its discount 15,00, and saved by the tool bar's "Salvar",
// clicked and from the keys: each charge's parts add to it in the note read back, and the
// month's SPED Fiscal declares it adding.
class EncargosDaNotaImportada : public EncargosDaNotaEditada {
protected:
    void SetUp() override
    {
        EncargosDaNotaEditada::SetUp();
        soOEstabelecimento();
    }
    void TearDown() override
    {
        delete &FormXMLComplementoContabil();
        CodEstabelecimentoAtual = 0;
        EncargosDaNotaEditada::TearDown();
    }

    static ItemGerado Item(const char* codigo, const char* quantidade, const char* extra,
                           const char* base, const char* icms)
    {
        ItemGerado i;
        i.cProd = QString::fromLatin1(codigo);
        i.xProd = u"PRODUTO "_s + i.cProd;
        i.cfop = u"5102"_s;
        i.qCom = QString::fromLatin1(quantidade);
        i.vUnCom = u"100.00"_s;
        i.extra = QString::fromLatin1(extra);
        i.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC>"
                 "<pICMS>17.0000</pICMS><vICMS>%2</vICMS></ICMS00>"_s.arg(
                     QString::fromLatin1(base), QString::fromLatin1(icms));
        return i;
    }

    // The note of that number through the batch; its code.
    qint64 importa(const QString& numero)
    {
        NFeGerada g;
        g.emitente = u"44555666000172"_s;
        g.destinatario = u"11222333000181"_s;
        g.destinatarioNome = u"EMPRESA"_s;
        g.numero = numero;
        g.data = u"2024-03-08T14:00:00-03:00"_s;
        g.itens = {Item("B1", "2.0000",
                        "<vFrete>7.00</vFrete><vSeg>5.00</vSeg><vDesc>4.00</vDesc>"
                        "<vOutro>3.00</vOutro>",
                        "211.00", "35.87"),
                   Item("B2", "1.0000",
                        "<vFrete>3.00</vFrete><vSeg>1.00</vSeg><vDesc>1.00</vDesc>"
                        "<vOutro>1.00</vOutro>",
                        "104.00", "17.68")};
        g.totais = u"<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vProd>300.00</vProd>"
                   "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>0.00</vIPI>"
                   "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
                   "<vNF>315.00</vNF></ICMSTot>"_s;
        g.pagamento = u"<detPag><tPag>15</tPag><vPag>315.00</vPag></detPag>"_s;
        ImportaPeloLote(
            db(), JanelaImportacao::LoteEntrada, Programa::Brevant, Empresa,
            ArquivoXML(banco->arquivo(u"xml"_s), u"nfe"_s + numero + u".xml"_s, TextoNFe(g)),
            ComplementoDoMes(u"000"_s, u"1"_s));
        return valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = ?", {numero}).toLongLong();
    }
};

TEST_P(EncargosDaNotaImportada, FreteEDescontoMudadosPartilhadosDeNovoAoSalvar)
{
    QHash<QString, CabecalhoNota> notas;
    for (const Caminho caminho : {Caminho::Barra, Caminho::TeclasDaBarra}) {
        SCOPED_TRACE(NomeCaminho(caminho));
        const QString numero = QString::number(++numero_);
        const qint64 cdDoc = importa(numero);
        ASSERT_GT(cdDoc, 0);
        auto j = abre(Formas[0], cdDoc);
        Digita(j->txtValorFrete, 2000);
        Digita(j->txtValorDescontos, 1500);
        RoteiroMensagens roteiro;
        Salva(*j, caminho);
        EXPECT_EQ(roteiro.textos(), QStringList{u"Registro atualizado com sucesso."_s});
        j->close();
        confereGuardada(cdDoc, {{Frete, 2000}, {Desconto, 1500}, {Seguro, 600}, {Despesas, 400}});
        notas.insert(numero, CarregaNota(db(), Empresa, cdDoc)->cabecalho);
    }
    sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
    sql("UPDATE CInProduto SET codtipoitem = '00'");
    confereArquivo(Programa::Brevant, notas);
}

INSTANTIATE_TEST_SUITE_P(Motores, EncargosDaNotaImportada, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

INSTANTIATE_TEST_SUITE_P(Motores, EncargosDaNotaEditada, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
