#include "ApoioEcd.h"
#include "ApoioJanelasSped.h"
#include "SomasDosRegistros.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/sped/ecf/EmailEmpresa.h"
#include "declarations/sped/ecf/GeraEcf.h"
#include "declarations/sped/ecf/LeiauteEcf.h"
#include "declarations/sped/ecf/frmSpedContFiscal.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The closed year of the journal fixtures, with two partners (one with income of the year) and
// the quarters at 100.000,00 of revenue, 8 % and 12 %.
class EcfTeste : public EcdTeste {
protected:
    void SetUp() override
    {
        EcdTeste::SetUp();
        sql("UPDATE empresas SET codigo_natjur = '206-2', codigo_cnae = '4751-2/01', "
            "email = 'loja@empresa.com.br', ddd1 = '48', telefone1 = '33334444' "
            "WHERE codigo_empresa = ?",
            {Empresa});
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407' WHERE CodEmpresa = ? AND "
            "TipoRelCom = 'ESTA'",
            {Empresa});
        sql("UPDATE representante SET email = 'ana@empresa.com.br', ddd1 = '48', "
            "telefone1 = '99998888'");
        socio(1, "ANA SOCIA", "11122233344", 66.67, {2010, 1, 1});
        socio(2, "BRUNO SOCIO", "55566677788", 33.33, {2012, 5, 2});
        sql("INSERT INTO RendimentosSocios (CodSocio, CodEmpresa, Data, RemuneracaoTrabalho, "
            "LucrosDividendos, JurosCapital, DemaisRendimentos, IRRetidoFonte) "
            "VALUES (1, ?, ?, 1500, 1234.5, 0, 33.33, 0)",
            {Empresa, QDate(2024, 12, 31)});
    }

    void socio(int codigo, const char* nome, const char* cpf, double participacao,
               const QDate& inclusao) const
    {
        sql("INSERT INTO socios (codigo_socio, codigo_empresa, nome, cpf, participacao, "
            "DtInclusao, IndQualificacao, Qualificacao) VALUES (?, ?, ?, ?, ?, ?, "
            "'PF - Pessoa Física', '02 - Sócio Pessoa Física Domiciliado no Brasil')",
            {codigo, Empresa, QString::fromLatin1(nome), QString::fromLatin1(cpf), participacao,
             inclusao});
    }

    PedidoEcf pedidoEcf(QDate inicio = {2024, 1, 1}) const
    {
        PedidoEcf p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = {2024, 12, 31};
        p.situacaoEspecial = u"0"_s;
        for (TrimestreEcf& t : p.trimestres)
            t = {10000000, 10000000, 1, 0};
        return p;
    }
};

// Block 9 from what was written: the layout's empty blocks each add an opener, a closer and
// their two 9900 lines to the counts of the chart, quarters and partners.
TEST_P(EcfTeste, Bloco9ContaOQueFoiEscrito)
{
    struct Caso {
        QDate inicio;
        bool socios;
        const char* tributacao;
        int trimestres;
    };
    for (const Caso& c :
         {Caso{{2024, 1, 1}, true, "PPPP", 4}, Caso{{2024, 5, 1}, true, "0PPP", 3},
          Caso{{2024, 8, 1}, true, "00PP", 2}, Caso{{2024, 11, 1}, false, "000P", 1}}) {
        if (!c.socios)
            sql("DELETE FROM socios");
        const EscritorArquivo e = GeraEcf(db(), pedidoEcf(c.inicio));
        ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
        EXPECT_EQ(Linhas(e, u"0010"_s).value(0).section(u'|', 8, 8),
                  QString::fromLatin1(c.tributacao));
        for (const char* r : {"K030", "P030", "P200", "P300", "P400", "P500"})
            EXPECT_EQ(e.linhas(QString::fromLatin1(r)), c.trimestres) << r;
        const int j050 = e.linhas(u"J050"_s), j051 = e.linhas(u"J051"_s);
        const int socios = c.socios ? 2 : 0;
        // 29 registers of the example (28 without partners) and the 22 of the empty blocks.
        const int registros9900 = (c.socios ? 29 : 28) + 22;
        EXPECT_EQ(Linhas(e, u"9900"_s).filter(u"|9900|9900|"_s).value(0),
                  u"|9900|9900|%1|"_s.arg(registros9900));
        EXPECT_EQ(Linhas(e, u"9990"_s).value(0), u"|9990|%1|"_s.arg(registros9900 + 3));
        const int total = 20 + 22 + j050 + j051 + 6 * c.trimestres + socios + registros9900;
        EXPECT_EQ(Linhas(e, u"9999"_s).value(0), u"|9999|%1|"_s.arg(total));
        EXPECT_EQ(e.totalLinhas(), total);
    }
}

// A quarter with revenue in the books takes the books' computation (the first: the sale of
// 1.500,00 at 8 % and 12 %: 1.500,00 x 8 % x 15 % = 18,00 and 1.500,00 x 12 % x 9 % = 16,20);
// the others what the dialog typed, taxed exactly and rounded once (the fourth: 12,50 at 8 % x
// 15 % = 0,15 and at 12 % x 9 % = 0,135, half to the even cent 0,14). Every quarter's taxes add
// up from its revenue lines.
TEST_P(EcfTeste, QuartosPresumidosESocios)
{
    sql("UPDATE empresas SET logradouro = 'BRASIL', tipologradouro = (SELECT codigo FROM "
        "logradouros WHERE tipo = 'Avenida') WHERE codigo_empresa = ?",
        {Empresa});
    PedidoEcf p = pedidoEcf();
    p.trimestres[1] = {10000000, 10000000, 0, 1};
    p.trimestres[3] = {1250, 1250, 1, 0};
    const EscritorArquivo e = GeraEcf(db(), p);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    const QStringList t1{u"|P030|01012024|31032024|T01|"_s, u"|P200|4||1500,00|"_s,
                         u"|P300|3||18,00|"_s, u"|P400|2||1500,00|"_s, u"|P500|2||16,20|"_s};
    const QStringList& linhas = e.textoLinhas();
    const qsizetype i = linhas.indexOf(t1.first());
    ASSERT_GE(i, 0);
    EXPECT_EQ(linhas.mid(i, 5), t1);
    EXPECT_TRUE(linhas.contains(u"|P300|3||240,00|"_s));
    EXPECT_TRUE(linhas.contains(u"|P500|2||2880,00|"_s));
    EXPECT_TRUE(linhas.contains(u"|P300|3||1200,00|"_s));
    const qsizetype t4 = linhas.indexOf(u"|P030|01102024|31122024|T04|"_s);
    ASSERT_GE(t4, 0);
    EXPECT_EQ(linhas.mid(t4 + 1, 4), (QStringList{u"|P200|4||12,50|"_s, u"|P300|3||0,15|"_s,
                                                  u"|P400|2||12,50|"_s, u"|P500|2||0,14|"_s}));
    EXPECT_EQ(SomasDosRegistros::Ecf(e.conteudo()), QStringList());
    EXPECT_EQ(Linhas(e, u"Y600"_s),
              (QStringList{u"|Y600|01012010||105|PF|11122233344|ANA SOCIA|02|66,67|66,67|||1500|"
                           u"1234,5|0|33,33|0|"_s,
                           u"|Y600|02052012||105|PF|55566677788|BRUNO SOCIO|02|33,33|33,33|||0|0|"
                           u"0|0|0|"_s}));
    EXPECT_EQ(Linhas(e, u"0930"_s),
              (QStringList{u"|0930|CONTADOR|12345678901|900|SC012345|c@c.com|4832221111|"_s,
                           u"|0930|ANA SOCIA|98765432100|801||ana@empresa.com.br|4899998888|"_s}));
    // The company's street with the type chosen in its registration.
    EXPECT_TRUE(
        Linhas(e, u"0030"_s).value(0).startsWith(u"|0030|2062|4751201|AVENIDA BRASIL|S/N|"_s));
    EXPECT_EQ(Linhas(e, u"Y672"_s).value(0), u"|Y672"_s + QString(20, u'|'));
    EXPECT_EQ(Linhas(e, u"J051"_s).filter(u"2.03.04.01.90"_s),
              QStringList{u"|J051||2.03.04.01.90|"_s});
}

TEST_P(EcfTeste, FalhasDeCadastro)
{
    const std::function<void()> casos[] = {
        [this] { sql("UPDATE socios SET DtInclusao = NULL WHERE codigo_socio = 2"); },
        [this] { sql("DELETE FROM representante"); },
        [this] { sql("UPDATE representante SET CertDigital = '123'"); },
        [this] { sql("DELETE FROM contabilista"); },
        [this] {
            sql("UPDATE CGePessoa SET CodMuniIBGE = '0'");
            sql("UPDATE empresas SET codmuniibge = '0'");
        },
    };
    for (const auto& prepara : casos) {
        banco.reset();
        SetUp();
        prepara();
        const EscritorArquivo e = GeraEcf(db(), pedidoEcf());
        EXPECT_TRUE(e.temFalhas());
        EXPECT_EQ(e.totalLinhas(), 0);
    }
    banco.reset();
    SetUp();
    PedidoEcf p = pedidoEcf();
    p.trimestres[2].taxaCsll = -1;
    EXPECT_EQ(GeraEcf(db(), p).falhas().value(0).registro, u"P400"_s);
}

class frmSpedContFiscalTeste : public JanelaSpedTeste<EcfTeste> {
protected:
    void SetUp() override
    {
        EcfTeste::SetUp();
        preparaJanelas(QDateTime({2025, 3, 10}, {10, 0}), u"LOJA/ANA"_s);
    }
    void TearDown() override
    {
        DefineRespostaEmailEmpresa({});
        JanelaSpedTeste::TearDown();
    }
    std::unique_ptr<frmSpedContFiscal> abre() const
    {
        return JanelaSpedTeste::abre<frmSpedContFiscal>(u"frmSpedContFiscal"_s);
    }
    // Types the quarters when the dialog comes up: "Confirmar" first with the third quarter's
    // CSLL rate missing, then complete.
    static void PreencheTrimestres(QStringList* mensagens)
    {
        QuandoModal([mensagens](QWidget* w) {
            auto* d = qobject_cast<frmSpedContFiscalTrimestres*>(w);
            ASSERT_TRUE(d);
            for (int i = 0; i < 4; ++i) {
                d->txtReceitaBrutaImpRenda[i]->setText(u"100.000,00"_s);
                d->cboPercentualImpRenda[i]->setCurrentIndex(1);
                if (i != 2)
                    d->cboPercentualCSLL[i]->setCurrentIndex(0);
            }
            EXPECT_EQ(d->txtReceitaBrutaCSLL[0]->text(), u"100.000,00"_s);
            RoteiroMensagens falta;
            d->cmdConfirma->click();
            *mensagens = falta.textos();
            EXPECT_TRUE(d->isVisible());
            d->cboPercentualCSLL[2]->setCurrentIndex(0);
            d->cmdConfirma->click();
        });
    }
};

// Brevant and Orlumo write the closed year through the window, to the file chosen or into the
// folder typed; a company without e-mail is asked once and keeps the answer.
TEST_P(frmSpedContFiscalTeste, CadaProgramaGeraOAnoPelaJanela)
{
    sql("UPDATE empresas SET email = NULL WHERE codigo_empresa = ?", {Empresa});
    QStringList respostas{u"a|b@x.com"_s, u"fiscal@loja.com.br"_s};
    DefineRespostaEmailEmpresa([&respostas]() -> std::optional<QString> {
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    });
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        RoteiroMensagens abertura;
        std::unique_ptr<frmSpedContFiscal> janela = abre();
        ASSERT_TRUE(janela);
        EXPECT_EQ(abertura.textos(), QStringList());
        EXPECT_EQ(janela->txtDataIni->text(), u"01/01/2024"_s);
        EXPECT_EQ(janela->cboFinalidadeArquivo->currentText(), u"N - ECF original"_s);
        EXPECT_FALSE(janela->txtNrReciboECF->isVisible());
        EXPECT_TRUE(janela->optNenhum->isChecked());
        const QString nome = u"SPED Contabil e Fiscal - LOJA-ANA 10-03-2025.txt"_s;
        QString destino = banco->arquivo(u"ecf.txt"_s);
        ASSERT_NO_FATAL_FAILURE(escolheDestino(*janela, destino, nome));
        // Orlumo's path is a folder typed in the box: the file gets the proposed name there.
        if (programa == Programa::Orlumo) {
            const QString pasta = banco->arquivo(u"saida"_s);
            ASSERT_TRUE(QDir().mkpath(pasta));
            janela->txtCaminho->setText(pasta);
            destino = QDir(pasta).filePath(nome);
        }
        QStringList falta;
        PreencheTrimestres(&falta);
        RoteiroMensagens gerado;
        janela->cmdGerar->click();
        EXPECT_EQ(falta, QStringList{u"Informe a receita bruta e o percentual do imposto de renda "
                                     u"e da CSLL do 3º trimestre."_s});
        EXPECT_EQ(gerado.textos(),
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        const QByteArray conteudo = Conteudo(destino);
        EXPECT_EQ(ConfereArquivo(LeiauteEcf(), conteudo), QStringList());
        EXPECT_TRUE(conteudo.contains("|P300|3||1200,00|\r\n"));
        EXPECT_TRUE(conteudo.contains("|fiscal@loja.com.br|\r\n"));
        EXPECT_FALSE(janela->isVisible());
    }
    EXPECT_EQ(valor("SELECT email FROM empresas WHERE codigo_empresa = ?", {Empresa}).toString(),
              u"fiscal@loja.com.br"_s);
}

// A company without partners: the window says so and asks before it opens the partners'
// register; "Não" opens nothing.
TEST_P(frmSpedContFiscalTeste, SemSocioPerguntaAntesDeAbrirOCadastro)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("DELETE FROM socios");
    RoteiroMensagens roteiro({RespostaMensagem::Nao});
    const std::unique_ptr<frmSpedContFiscal> janela = abre();
    QCoreApplication::processEvents();
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    EXPECT_TRUE(roteiro.mostradas()[0].texto.contains(u"ao menos um sócio"_s));
    EXPECT_EQ(roteiro.mostradas()[0].botoes, BotoesMensagem::SimNao);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), u"frmCadSocios"_s);
}

// The P block takes the IRPJ and CSLL windows' computation of the books: the third quarter's
// entries, posted through the entry save, hold sales of 10.000,00, services of 5.000,00 and
// financial income of 200,00. By hand: IRPJ (10.000,00 x 8 % + 5.000,00 x 32 % + 200,00) x 15 %
// = 390,00; CSLL (10.000,00 x 12 % + 5.000,00 x 32 % + 200,00) x 9 % = 270,00.
TEST_P(frmSpedContFiscalTeste, TrimestreDosLivrosTemAApuracaoDasJanelas)
{
    DefineProgramaAtual(Programa::Brevant);
    contasLP({{1030, {3, 1, 1, 3, 0}, "SERVICOS"},
              {1031, {3, 1, 1, 3, 1}, "SERVICOS PRESTADOS"},
              {1032, {3, 3, 0, 0, 0}, "OUTRAS RECEITAS"},
              {1033, {3, 3, 1, 0, 0}, "RECEITAS FINANCEIRAS"},
              {1034, {3, 3, 1, 1, 0}, "RENDIMENTOS"},
              {1035, {3, 3, 1, 1, 6}, "RENDIMENTOS DE APLICACOES"}});
    sql("DELETE FROM encerramentos");
    gravaLP({2024, 7, 10}, Caixa, Vendas, 6000);
    gravaLP({2024, 8, 20}, Caixa, Vendas, 4000);
    gravaLP({2024, 9, 5}, Caixa, 1031, 5000);
    gravaLP({2024, 9, 30}, Caixa, 1035, 200);
    encerra(2024, true, true);

    std::unique_ptr<frmSpedContFiscal> janela = abre();
    const QString destino = banco->arquivo(u"ecf_livros.txt"_s);
    janela->txtCaminho->setText(destino);
    QuandoModal([](QWidget* w) {
        auto* d = qobject_cast<frmSpedContFiscalTrimestres*>(w);
        ASSERT_TRUE(d);
        // The third quarter shows the books' revenue by rate and the financial income, as the
        // file writes them, and takes no typing; the second and fourth, without books, are typed.
        QStringList linhas;
        for (int i = 0; i < d->lvwReceitasImpRenda[2]->topLevelItemCount(); ++i)
            linhas << d->lvwReceitasImpRenda[2]->topLevelItem(i)->text(0) + u' ' +
                          d->lvwReceitasImpRenda[2]->topLevelItem(i)->text(1);
        EXPECT_EQ(linhas, (QStringList{u"4 - 8% 10.000,00"_s, u"8 - 32% 5.000,00"_s,
                                       u"9 - RECEITAS FINANCEIRAS E DEMAIS RECEITAS 200,00"_s}));
        EXPECT_TRUE(d->txtReceitaBrutaImpRenda[2]->isReadOnly());
        EXPECT_FALSE(d->cboPercentualImpRenda[2]->isEnabled());
        // Every tab shows its own quarter in a dialog that keeps the size it was shown at: the
        // tabs stay where they were clicked.
        const QSize tamanho = d->size();
        const QRect abas = d->tbsTrimestre->geometry();
        for (const int aba : {1, 2, 3, 0}) {
            SCOPED_TRACE(aba);
            QTest::mouseClick(d->tbsTrimestre, Qt::LeftButton, {},
                              d->tbsTrimestre->tabRect(aba).center());
            QApplication::processEvents();
            EXPECT_EQ(d->tbsTrimestre->currentIndex(), aba);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(d->fra[i]->isVisible(), i == aba);
            EXPECT_EQ(d->size(), tamanho);
            EXPECT_EQ(d->tbsTrimestre->geometry(), abas);
        }
        for (const int i : {1, 3}) {
            d->txtReceitaBrutaImpRenda[i]->setText(u"1.000,00"_s);
            d->cboPercentualImpRenda[i]->setCurrentIndex(1);
            d->cboPercentualCSLL[i]->setCurrentIndex(0);
        }
        d->cmdConfirma->click();
    });
    RoteiroMensagens gerado;
    janela->cmdGerar->click();
    ASSERT_EQ(gerado.textos(),
              QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
    const QByteArray conteudo = Conteudo(destino);
    EXPECT_EQ(ConfereArquivo(LeiauteEcf(), conteudo), QStringList());
    // The financial income 200,00 reaches the base in full, in a line of its own.
    EXPECT_TRUE(conteudo.contains("|P030|01072024|30092024|T03|\r\n|P200|4||10000,00|\r\n"
                                  "|P200|8||5000,00|\r\n"
                                  "|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|200,00|\r\n"
                                  "|P300|3||390,00|\r\n"
                                  "|P400|2||10000,00|\r\n|P400|4||5000,00|\r\n"
                                  "|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|200,00|\r\n"
                                  "|P500|2||270,00|\r\n"))
        << conteudo.toStdString();
    // The typed quarters: 1.000,00 x 8 % x 15 % = 12,00.
    EXPECT_TRUE(conteudo.contains("|P030|01102024|31122024|T04|\r\n|P200|4||1000,00|\r\n"
                                  "|P300|3||12,00|\r\n"));
}

// Cancelling the e-mail box or the quarters writes nothing.
TEST_P(frmSpedContFiscalTeste, CancelarNaoEscreveNada)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE empresas SET email = '' WHERE codigo_empresa = ?", {Empresa});
    DefineRespostaEmailEmpresa([] { return std::nullopt; });
    const QString destino = banco->arquivo(u"nao.txt"_s);
    {
        std::unique_ptr<frmSpedContFiscal> janela = abre();
        janela->txtCaminho->setText(destino);
        QStringList falta;
        PreencheTrimestres(&falta);
        RoteiroMensagens mensagens;
        janela->cmdGerar->click();
        EXPECT_EQ(mensagens.textos(), QStringList());
        EXPECT_FALSE(QFile::exists(destino));
    }
    std::unique_ptr<frmSpedContFiscal> janela = abre();
    janela->txtCaminho->setText(destino);
    QuandoModal([](QWidget* w) {
        qobject_cast<frmSpedContFiscalTrimestres*>(w)->cmdCancelarSped->click();
    });
    janela->cmdGerar->click();
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(janela->isVisible());
}

INSTANCIA_MOTORES(EcfTeste);
INSTANCIA_MOTORES(frmSpedContFiscalTeste);

} // namespace
