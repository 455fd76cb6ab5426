#include "ApoioEcd.h"
#include "JanelasDoMes.h"
#include "MesCompleto.h"
#include "SomasDosRegistros.h"
#include "TotaisSped.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/frmImpressao.h"
#include "declarations/dime/GeraDime.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sped/contabil/GeraNcont.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"
#include "declarations/sped/ecf/GeraEcf.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/issqn/JanelasISSQN.h"
#include "fiscalbooks/issqn/frmRelParamISSQN.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/janelas/frmResultados.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/presumido/CalculoIRPJ.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/taxes/JanelasApuracaoTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The month of MesCompleto.h in each program: its books read through the windows of the
// registry and its files written as their windows write them, every total against the figures
// worked by hand below. The cancelled notes add nothing anywhere.
class MesCompleto : public MesCompletoTeste {
protected:
    void SetUp() override
    {
        MesCompletoTeste::SetUp();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        RegistraJanelasISSQN();
        anterior_ = ProgramaAtual();
    }
    void TearDown() override
    {
        DefineProgramaAtual(anterior_);
        MesCompletoTeste::TearDown();
    }

    // Each program on a database of its own, the month written in its books.
    void emCadaPrograma(const std::function<void(const ProgramaDoMes&)>& confere)
    {
        bool primeiro = true;
        for (const ProgramaDoMes& p : ProgramasDoMes) {
            SCOPED_TRACE(p.nome);
            if (!primeiro) {
                MesCompletoTeste::TearDown();
                MesCompletoTeste::SetUp();
            }
            primeiro = false;
            DefineProgramaAtual(p.programa);
            CodEmpresaAtual = Empresa;
            ConexaoBanco = db();
            gravaMes(p);
            confere(p);
        }
    }

    // The fiscal books' parameter window on the month and establishment E1, with the book and
    // model chosen; the window its button shows is handed to olha.
    template <class Janela>
    void livro(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
               const std::function<void(Janela*)>& olha) const
    {
        const std::unique_ptr<frmRelParam> f = ParametrosDoMes(opcao, modelo, u"E1"_s);
        ASSERT_NE(f, nullptr);
        RoteiroMensagens mensagens;
        bool visto = false;
        QuandoModal([&](QWidget* modal) {
            if (auto* j = qobject_cast<Janela*>(modal)) {
                visto = true;
                olha(j);
            } else {
                ADD_FAILURE() << modal->metaObject()->className() << " "
                              << modal->windowTitle().toStdString();
            }
            modal->close();
        });
        QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
        EXPECT_TRUE(visto);
    }

    // The texts of every page of an ISSQN book of the month.
    QStringList livroISSQN(QRadioButton* frmRelParamISSQN::*livro) const
    {
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
        auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
        if (!f) {
            ADD_FAILURE() << "frmRelParamISSQN";
            return {};
        }
        f->show();
        f->txtEstabelecimento->setText(u"E1"_s);
        f->txtDataIni->setText(u"01/03/2024"_s);
        f->txtDataFim->setText(u"31/03/2024"_s);
        (f->*livro)->setChecked(true);
        std::unique_ptr<QWidget> escolhida(f->janelaEscolhida());
        auto* previa = qobject_cast<frmImpressao*>(escolhida.get());
        if (!previa || !previa->modelo()) {
            ADD_FAILURE() << "no ISSQN book";
            return {};
        }
        return TextosDasPaginas(*previa->modelo());
    }

    static void ConfereEstrutura(const EscritorArquivo& e)
    {
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    }

    EscritorArquivo spedFiscal(Programa programa) const
    {
        PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31}, programa);
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = QStringLiteral("1490");
        EscritorArquivo e = GeraSpedFiscal(db(), p);
        ConfereEstrutura(e);
        EXPECT_EQ(TotaisSped(e.conteudo()).divergencias(), QStringList());
        return e;
    }

    // Field n (REG is 1) of a register summed over its lines, against the cents worked by hand.
    struct Soma {
        const char* registro;
        int campo;
        qint64 centavos;
    };
    static void ConfereSomas(const TotaisSped& t, std::initializer_list<Soma> somas)
    {
        for (const Soma& s : somas)
            EXPECT_EQ(t.soma(QString::fromLatin1(s.registro), s.campo), s.centavos)
                << s.registro << " " << s.campo;
    }

private:
    Programa anterior_ = Programa::Tervano;
};

// The registers of entries (P1) and exits (P2), the ICMS book (P9) and the ISSQN book.
// P1: ICMS base 456,79 + 180,00 = 636,79, ICMS 54,81 + 21,60 = 76,41; IPI base 456,79, IPI 22,84.
// P2 and P9's exits: ICMS base 360,00 + 480,00 + 240,00 (the reduced base) + 74,90 = 1 154,90,
// ICMS 61,20 + 81,60 + 40,80 + 12,73 = 196,33; IPI base 360,00, IPI 18,00; the cancelled note
// and the services add nothing. ISSQN, the taxpayer's book: value and base 2 000,00 + 600,00 =
// 2 600,00, ISS 40,25 + 12,08 = 52,33, the cancelled service's 500,00 listed without adding; the
// substitute's book: 300,00 and 15,00; the adjustment table: ISS of the period 52,33, no
// compensation, 12,08 withheld by the customer, 52,33 - 12,08 = 40,25 due.
TEST_P(MesCompleto, LivrosDoMesPelasContasAMao)
{
    emCadaPrograma([&](const ProgramaDoMes&) {
        livro<frmRelatorios>(&frmRelParam::optRegEntradas, &frmRelParam::opt1,
                             [](frmRelatorios* r) {
                                 ASSERT_NE(r->registro(), nullptr);
                                 const auto& t = r->registro()->tabela().totais();
                                 EXPECT_EQ(t[0], 63679); // ICMS base
                                 EXPECT_EQ(t[2], 7641);  // ICMS
                                 EXPECT_EQ(t[4], 45679); // IPI base
                                 EXPECT_EQ(t[6], 2284);  // IPI
                             });
        livro<frmRelatorios>(&frmRelParam::optRegSaidas, &frmRelParam::opt1, [](frmRelatorios* r) {
            ASSERT_NE(r->registro(), nullptr);
            const auto& t = r->registro()->tabela().totais();
            EXPECT_EQ(t[0], 115490);
            EXPECT_EQ(t[3], 19633);
            EXPECT_EQ(t[4], 36000);
            EXPECT_EQ(t[7], 1800);
        });
        livro<frmRelatoriosApuracao>(&frmRelParam::optRegEntradasP9, nullptr,
                                     [](frmRelatoriosApuracao* r) {
                                         ASSERT_NE(r->apuracao(), nullptr);
                                         const ApuracaoLivro& p9 = r->apuracao()->livro();
                                         EXPECT_EQ(p9.totais[TotalEntradas].base, 63679);
                                         EXPECT_EQ(p9.totais[TotalEntradas].imposto, 7641);
                                         EXPECT_EQ(p9.totais[TotalSaidas].base, 115490);
                                         EXPECT_EQ(p9.totais[TotalSaidas].imposto, 19633);
                                     });
        const QStringList contribuinte = livroISSQN(&frmRelParamISSQN::optRegISSQNContribuinte);
        EXPECT_TRUE(contribuinte.contains(u"52,33"_s)) << contribuinte.join(u' ').toStdString();
        EXPECT_GE(contribuinte.count(u"2.600,00"_s), 2) << "the value and base totals";
        EXPECT_TRUE(contribuinte.contains(u"Cancelada"_s));
        EXPECT_FALSE(contribuinte.contains(u"3.100,00"_s));
        EXPECT_FALSE(contribuinte.contains(u"62,39"_s)); // 52,33 + the cancelled 10,06
        const QStringList substituto = livroISSQN(&frmRelParamISSQN::optRegISSQNSubstituto);
        EXPECT_TRUE(substituto.contains(u"15,00"_s)) << substituto.join(u' ').toStdString();
        EXPECT_TRUE(substituto.contains(u"300,00"_s));
        const QStringList ajuste = livroISSQN(&frmRelParamISSQN::optQuadroAjuste);
        for (const QString& total : {u"52,33"_s, u"0,00"_s, u"12,08"_s, u"40,25"_s})
            EXPECT_TRUE(ajuste.contains(total))
                << total.toStdString() << ": " << ajuste.join(u' ').toStdString();
    });
}

// SPED Fiscal. E110: debits 196,33 (as P2), credits 54,81 + the CT-e's 21,60 = 76,41, to pay
// 196,33 - 76,41 = 119,92. E510: the sale's IPI item 360,00 + 18,00 = 378,00 on base 360,00,
// the purchase's 456,79 + 22,84 = 479,63 on base 456,79. E520: debits 18,00, credits 22,84, a
// credit balance of 4,84.
TEST_P(MesCompleto, SpedFiscalDoMesPelasContasAMao)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        const TotaisSped t(spedFiscal(p.programa).conteudo());
        ConfereSomas(t, {{"E110", 2, 19633},
                         {"E110", 6, 7641},
                         {"E110", 11, 11992},
                         {"E110", 13, 11992},
                         {"E116", 3, 11992},
                         {"D190", 7, 2160},
                         {"E520", 3, 1800},
                         {"E520", 4, 2284},
                         {"E520", 7, 484},
                         {"E520", 8, 0}});
        // The reduced-base sale: operation 400,00, base 240,00, ICMS 40,80, and the part of the
        // base the reduction leaves untaxed, 160,00.
        const QStringList reduzida = t.linhasDe(u"C190"_s).filter(u"|C190|020|"_s);
        ASSERT_EQ(reduzida.size(), 1);
        EXPECT_EQ(reduzida[0].section(u'|', 3, 10), u"5102|17|400,00|240,00|40,8|0|0|160,00"_s)
            << reduzida[0].toStdString();
        const QStringList e510 = t.linhasDe(u"E510"_s);
        EXPECT_TRUE(e510.contains(u"|E510|5102|50|378|360|18|"_s)) << e510.join(u' ').toStdString();
        EXPECT_TRUE(e510.contains(u"|E510|2102|00|479,63|456,79|22,84|"_s))
            << e510.join(u' ').toStdString();
    });
}

// DIME of E1. Quadro 03: entries' value 479,63 + 180,00 = 659,63 (the purchase's IPI of 22,84
// under other), base 456,79 + 180,00 = 636,79, credit 76,41 (54,8148 + 21,60 = 76,4148); exits'
// value 858,00 + 400,00 + 74,90 = 1 332,90 (the sale's IPI of 18,00 under other), base
// 1 154,90, debit 196,33 (61,20 + 81,60 + 40,80 + 12,733 = 196,333). Quadros 04, 05 and 09 the
// same debit and credit, 196,333 - 76,4148 = 119,9182 due (items 120 and 998, the tax to pay).
TEST_P(MesCompleto, DimeDoMesPelasContasAMao)
{
    emCadaPrograma([&](const ProgramaDoMes&) {
        const EscritorArquivo e =
            GeraDime(db(), {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, {}});
        ConfereEstrutura(e);
        const QStringList linhas = e.textoLinhas();
        const std::pair<const char*, qint64> itens[] = {
            {"2403010", 65963},  {"2403020", 63679}, {"2403030", 7641},   {"2403050", 2284},
            {"2403060", 133290}, {"2403100", 1800},  {"2403070", 115490}, {"2403080", 19633},
            {"2504010", 19633},  {"2504990", 19633}, {"2605020", 7641},   {"2605990", 7641},
            {"3009010", 19633},  {"3009050", 7641},  {"3009120", 11992},  {"3009998", 11992},
        };
        for (const auto& [item, centavos] : itens) {
            const QString linha =
                QString::fromLatin1(item) + QString::number(centavos).rightJustified(17, u'0');
            EXPECT_TRUE(linhas.contains(linha)) << linha.toStdString();
        }
    });
}

// One record 50 of Sintegra read by its fields.
struct Registro50 {
    QString data, numero, cfop, aliquota, situacao;
    qint64 valor = 0, base = 0, icms = 0, isenta = 0, outras = 0;
    static Registro50 De(const QString& l)
    {
        const auto centavos = [&](int inicio) { return l.mid(inicio, 13).toLongLong(); };
        return {l.mid(30, 8), l.mid(45, 6), l.mid(51, 4), l.mid(121, 4), l.mid(125, 1),
                centavos(56), centavos(69), centavos(82), centavos(95),  centavos(108)};
    }
    QString texto() const
    {
        return u"%1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(data, numero, cfop)
            .arg(valor)
            .arg(base)
            .arg(icms)
            .arg(isenta + outras)
            .arg(aliquota, situacao);
    }
};

// Sintegra of E1, records 50 in date order: the sale 1001 of 858,00 on base 840,00 with ICMS
// 142,80, its IPI of 18,00 under other; the purchase of 479,63 on 456,79 with 54,81, its IPI of
// 22,84 under other; the sale 1002 of 400,00
// on its reduced base of 240,00 with 40,80, the reduced part of 160,00 exempt (240,00 + 160,00 =
// 400,00); the cancelled 1003 without amounts.
TEST_P(MesCompleto, SintegraDoMesPelasContasAMao)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        const EscritorArquivo e = GeraSintegra(
            db(),
            {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, PerfilSintegraDoPrograma(p.programa)});
        ConfereEstrutura(e);
        QStringList r50;
        for (const QString& l : e.textoLinhas())
            if (l.startsWith(u"50"_s))
                r50 << Registro50::De(l).texto();
        EXPECT_EQ(r50, (QStringList{u"20240304 001001 5102 85800 84000 14280 1800 1700 N"_s,
                                    u"20240305 008801 2102 47963 45679 5481 2284 1200 N"_s,
                                    u"20240306 001002 5102 40000 24000 4080 16000 1700 N"_s,
                                    u"20240307 001003 5102 0 0 0 0 1700 S"_s}));
    });
}

// EFD Contribuições of Brevant and Orlumo: the PIS and COFINS base is the goods and services
// sold, 840,00 + 400,00 + 74,90 + 2 000,00 + 600,00 = 3 914,90, the cancelled notes and the
// purchases out; PIS 3 914,90 x 0,65 % = 25,44685 = 25,45, COFINS x 3 % = 117,447 = 117,45, by
// base x rate.
TEST_P(MesCompleto, ContribuicoesDoMesPelasContasAMao)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        if (!p.presumido)
            return;
        PedidoSpedContribuicoes pedido;
        pedido.empresa = Empresa;
        pedido.inicio = {2024, 3, 1};
        pedido.fim = {2024, 3, 31};
        const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido);
        ConfereEstrutura(e);
        const TotaisSped t(e.conteudo());
        EXPECT_EQ(t.divergencias(), QStringList());
        ConfereSomas(t, {{"M210", 4, 391490},
                         {"M210", 16, 2545},
                         {"M200", 13, 2545},
                         {"M610", 4, 391490},
                         {"M610", 16, 11745},
                         {"M600", 13, 11745}});
    });
}

INSTANCIA_MOTORES(MesCompleto);

// The year 2024 of the presumed-profit books holding only the month, closed by the closing
// (the purchases through the stock variation into the cost of goods sold, no stock at either
// end, then the result accounts into equity), and its ECD and ECF.
class AnoDoMesCompleto : public EcdTeste {
protected:
    static constexpr int Servicos = 1031, Compras = 374, CustoDasVendas = 378;

    void SetUp() override
    {
        EcdTeste::SetUp();
        RegistraJanelasDemonstracoes();
        RegistraJanelasImpostos();
        anterior_ = ProgramaAtual();
        contasLP({{1024, {4, 1, 0, 0, 0}, "CUSTOS"},
                  {1025, {4, 1, 1, 0, 0}, "CUSTO DAS MERCADORIAS"},
                  {1026, {4, 1, 1, 1, 0}, "CMV"},
                  {373, {4, 1, 1, 1, 1}, "ESTOQUE INICIAL"},
                  {Compras, {4, 1, 1, 1, 2}, "COMPRAS"},
                  {CustoDasVendas, {4, 1, 1, 1, 6}, "CUSTO DAS VENDAS"},
                  {379, {4, 1, 1, 1, 7}, "ESTOQUE FINAL"},
                  {1030, {3, 1, 1, 3, 0}, "SERVICOS"},
                  {Servicos, {3, 1, 1, 3, 1}, "SERVICOS PRESTADOS"}});
        sql("DELETE FROM lancamentos WHERE lancamento >= ?", {QDate(2024, 1, 1)});
        sql("DELETE FROM encerramentos");
        NotasDoMes::PreparaCadastros(db(), Empresa);
        sql("UPDATE empresas SET codigo_natjur = '206-2', codigo_cnae = '2539-0/01', "
            "email = 'fiscal@industria.com.br', ddd1 = '48', telefone1 = '33334444' "
            "WHERE codigo_empresa = ?",
            {Empresa});
        sql("UPDATE representante SET email = 'ana@industria.com.br', ddd1 = '48', "
            "telefone1 = '99998888'");
    }

    void TearDown() override
    {
        DefineProgramaAtual(anterior_);
        EcdTeste::TearDown();
    }

    // The year's profit as the income statement window of the registry shows it.
    QString lucroDoDemonstrativo() const
    {
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmResultados"_s));
        auto* dre = qobject_cast<frmResultados*>(janela.get());
        if (!dre) {
            ADD_FAILURE() << "frmResultados";
            return {};
        }
        dre->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dre->cboAno->currentText(), u"2024"_s);
        for (int i = 0; i < dre->lvwTabela->topLevelItemCount(); ++i)
            if (dre->lvwTabela->topLevelItem(i)->text(0) == u"LUCRO LÍQUIDO"_s)
                return dre->lvwTabela->topLevelItem(i)->text(1);
        return {};
    }

    // The month in the program's books (with the notes of the record sums, when asked) and the
    // year closed.
    void fechaAno(const ProgramaDoMes& p, bool comSomas = false) const
    {
        const NotasDoMes notas(db(), Empresa, p, {Caixa, Vendas, Servicos, Compras, Custos});
        notas.escreve();
        if (comSomas)
            notas.escreveSomas();
        PedidoEncerramento fecha;
        fecha.empresa = Empresa;
        fecha.programa = &DemonstracoesDoPrograma(p.programa);
        fecha.data = fecha.dataProposta = {2024, 12, 31};
        ASSERT_EQ(ExecutaEncerramento(db(), fecha, PlanejaEncerramento(db(), fecha), {2025, 1, 10})
                      .situacao,
                  SituacaoEncerramento::Encerrado);
    }

private:
    Programa anterior_ = Programa::Tervano;
};

// Revenue: sales 858,00 + 400,00 + 74,90 = 1 332,90 (the cancelled 300,00 reversed), services
// 2 000,00 + 600,00 = 2 600,00 (the cancelled 500,00 reversed); the cost of goods sold the
// purchases 479,63 + the freight 180,00 = 659,63; the service taken 300,00: a profit of
// 1 332,90 + 2 600,00 - 659,63 - 300,00 = 2 973,27, the same in I355, in J150 and in the income
// statement window. The ECF's first quarter comes from the IRPJ and CSLL computation, which takes
// the credits of the revenue accounts less their debits, the year's closing aside, leaves out the
// cancelled notes' entries and the entries that reverse them, and takes each note's revenue from
// its items, without the IPI: sales 1 332,90 - 18,00 (1001's IPI) =
// 1 314,90, services 2 600,00; IRPJ (1 314,90 x 8 % + 2 600,00 x 32 %) x 15 % = 937,192 x 15 % =
// 140,58; CSLL (1 314,90 x 12 % + 2 600,00 x 32 %) x 9 % = 989,788 x 9 % = 89,08.
TEST_P(AnoDoMesCompleto, EcdEEcfDoAnoFechado)
{
    bool primeiro = true;
    for (const ProgramaDoMes& p : ProgramasDoMes) {
        if (!p.presumido)
            continue;
        SCOPED_TRACE(p.nome);
        if (!primeiro) {
            TearDown();
            SetUp();
        }
        primeiro = false;
        DefineProgramaAtual(p.programa);
        fechaAno(p);

        const EscritorArquivo ecd = GeraEcd(db(), pedido());
        EXPECT_FALSE(ecd.temFalhas()) << TextoFalhasArquivo(ecd.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(ecd.leiaute(), ecd.conteudo()), QStringList());
        EXPECT_EQ(Linhas(ecd, u"I355"_s),
                  (QStringList{u"|I355|3.1.1.1.1||1332,90|C|"_s, u"|I355|3.1.1.3.1||2600,00|C|"_s,
                               u"|I355|4.1.1.1.6||659,63|D|"_s, u"|I355|4.2.1.1.1||300,00|D|"_s}));
        const QStringList j150 = Linhas(ecd, u"J150"_s);
        EXPECT_TRUE(j150.contains(u"|J150|3.1.1.1.1|5|VENDAS A VISTA|1332,90|R|||"_s))
            << j150.join(u'\n').toStdString();
        EXPECT_TRUE(j150.contains(u"|J150|3.1.1.3.1|5|SERVICOS PRESTADOS|2600,00|R|||"_s));
        EXPECT_TRUE(
            j150.contains(u"|J150|2.4.5.1.1|5|LUCROS OU PREJUIZOS ACUMULADOS|2973,27|P|||"_s));
        EXPECT_EQ(lucroDoDemonstrativo(), u"2.973,27"_s);

        PedidoEcf pedidoEcf;
        pedidoEcf.empresa = Empresa;
        pedidoEcf.inicio = {2024, 1, 1};
        pedidoEcf.fim = {2024, 12, 31};
        pedidoEcf.situacaoEspecial = u"0"_s;
        pedidoEcf.hoje = {2025, 4, 10};
        for (TrimestreEcf& t : pedidoEcf.trimestres)
            t = {0, 0, 1, 0};
        const EscritorArquivo ecf = GeraEcf(db(), pedidoEcf);
        EXPECT_FALSE(ecf.temFalhas()) << TextoFalhasArquivo(ecf.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(ecf.leiaute(), ecf.conteudo()), QStringList());
        const QStringList primeiroTrimestre{u"|P030|01012024|31032024|T01|"_s,
                                            u"|P200|4||1314,90|"_s,
                                            u"|P200|8||2600,00|"_s,
                                            u"|P300|3||140,58|"_s,
                                            u"|P400|2||1314,90|"_s,
                                            u"|P400|4||2600,00|"_s,
                                            u"|P500|2||89,08|"_s};
        const QStringList& linhas = ecf.textoLinhas();
        const qsizetype i = linhas.indexOf(primeiroTrimestre.first());
        ASSERT_GE(i, 0);
        EXPECT_EQ(linhas.mid(i, primeiroTrimestre.size()), primeiroTrimestre);
    }
}

// A file as its window delivers it: the bytes, the failures and the notices.
QString Resultado(const EscritorArquivo& e)
{
    return QString::fromLatin1(e.conteudo().toHex()) + u'\n' + TextoFalhasArquivo(e.falhas()) +
           u'\n' + e.avisos().join(u'\n');
}

// Every amount of the notes and entries multiplied by fator in one transaction: the notes,
// their items and tax rows and the entries always agree with each other.
void Multiplica(QSqlDatabase db, double fator)
{
    Transacao t(db);
    ExecutaSQL(db,
               u"UPDATE CLFNotasFiscais SET ValorTotCont = ValorTotCont * ?, VlContabil = "
               "VlContabil * ?"_s,
               {fator, fator});
    ExecutaSQL(db, u"UPDATE CLFNFItens SET VlPrVeProduto = VlPrVeProduto * ?"_s, {fator});
    ExecutaSQL(db,
               u"UPDATE CLFNFItensTrib SET VlBaseCalculo = VlBaseCalculo * ?, ValorTrib = "
               "ValorTrib * ?, VlFinalItem = VlFinalItem * ?"_s,
               {fator, fator, fator});
    ExecutaSQL(db, u"UPDATE lancamentos SET valor = valor * ?"_s, {fator});
    t.confirma();
}

struct Escritor {
    const char* nome;
    std::function<EscritorArquivo(QSqlDatabase)> gera;
};

// Every declaration file of Brevant for the month or its year.
std::vector<Escritor> EscritoresDeBrevant(int empresa, const PedidoEcd& ecd)
{
    const QDate inicio(2024, 3, 1), fim(2024, 3, 31);
    PedidoSpedFiscal fiscal;
    fiscal.empresa = empresa;
    fiscal.inicio = inicio;
    fiscal.fim = fim;
    fiscal.perfil = PerfilSpedFiscalDoPrograma(Programa::Brevant);
    fiscal.hoje = {2024, 4, 10};
    fiscal.vencimento = {2024, 4, 10};
    fiscal.codigoReceita = QStringLiteral("1490");
    PedidoSpedContribuicoes contribuicoes;
    contribuicoes.empresa = empresa;
    contribuicoes.inicio = inicio;
    contribuicoes.fim = fim;
    PedidoEcf ecf;
    ecf.empresa = empresa;
    ecf.inicio = ecd.inicio;
    ecf.fim = ecd.fim;
    ecf.situacaoEspecial = u"0"_s;
    ecf.hoje = ecd.hoje;
    for (TrimestreEcf& t : ecf.trimestres)
        t = {0, 0, 1, 0};
    const PedidoNcont ncont{empresa, ecd.inicio, ecd.fim, {}, ecd.hoje};
    const PedidoSintegra sintegra{empresa, u"E1"_s, inicio, fim,
                                  PerfilSintegraDoPrograma(Programa::Brevant)};
    const PedidoDime dime{empresa, u"E1"_s, inicio, fim, {}};
    return {
        {"SPED Fiscal", [=](QSqlDatabase db) { return GeraSpedFiscal(db, fiscal); }},
        {"Sintegra", [=](QSqlDatabase db) { return GeraSintegra(db, sintegra); }},
        {"DIME", [=](QSqlDatabase db) { return GeraDime(db, dime); }},
        {"EFD Contribuições",
         [=](QSqlDatabase db) { return GeraSpedContribuicoes(db, contribuicoes); }},
        {"ECD", [=](QSqlDatabase db) { return GeraEcd(db, ecd); }},
        {"ECF", [=](QSqlDatabase db) { return GeraEcf(db, ecf); }},
        {"NCONT", [=](QSqlDatabase db) { return GeraNcont(db, ncont); }},
    };
}

// Every file of the month and its year, each record's totals against its own detail records
// (SomasDosRegistros.h): the ST note of three items gives C100's 10,00 and 50,00 as its C190
// add them, the discounted services taken their 10,00 over three C170 lines (3,34 + 3,33 +
// 3,33), the reduced base of 1002 its C190; the ECF's first quarter the IRPJ of its revenue
// lines, the sales 1 314,90 + 1004's 300,00 (its ICMS-ST of 10,00 no revenue): (1 614,90 x 8 % +
// 2 600,00 x 32 %) x 15 % = 961,192 x 15 % = 144,18, no additional, as the IRPJ window of the
// quarter shows it, and the CSLL (1 614,90 x 12 % + 2 600,00 x 32 %) x 9 % = 1 025,788 x 9 % =
// 92,32. A cent planted in a detail line or a tax line is caught.
TEST_P(AnoDoMesCompleto, CadaRegistroSomaOsSeusDetalhes)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE contabilista SET cep = '88010-000', codmuniibge = 4205407");
    sql("UPDATE empresas SET codmuniibge = '4205407', inscricao = '12.34-5' WHERE "
        "codigo_empresa = ?",
        {Empresa});
    fechaAno(ProgramasDoMes[1], true);
    using Confere = std::function<QStringList(const QByteArray&)>;
    const std::map<std::string, Confere> conferencias{
        {"SPED Fiscal", [](const QByteArray& c) { return SomasDosRegistros::SpedFiscal(c); }},
        {"EFD Contribuições",
         [](const QByteArray& c) { return SomasDosRegistros::SpedFiscal(c, true); }},
        {"Sintegra", SomasDosRegistros::Sintegra},
        {"DIME", SomasDosRegistros::Dime},
        {"ECD", SomasDosRegistros::Ecd},
        {"ECF", SomasDosRegistros::Ecf}};
    std::map<std::string, QByteArray> arquivos;
    for (const Escritor& e : EscritoresDeBrevant(Empresa, pedido())) {
        SCOPED_TRACE(e.nome);
        const EscritorArquivo arquivo = e.gera(db());
        EXPECT_FALSE(arquivo.temFalhas()) << TextoFalhasArquivo(arquivo.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(arquivo.leiaute(), arquivo.conteudo()), QStringList());
        arquivos[e.nome] = arquivo.conteudo();
        const auto c = conferencias.find(e.nome);
        if (c != conferencias.end()) {
            EXPECT_EQ(c->second(arquivo.conteudo()), QStringList());
        }
    }
    const TotaisSped fiscal(arquivos["SPED Fiscal"]);
    const QString c100 = fiscal.linhasDe(u"C100"_s).filter(u"|1004|"_s).value(0);
    EXPECT_EQ(c100.section(u'|', 23, 24), u"50,00|10,00"_s) << c100.toStdString();
    EXPECT_EQ(fiscal.linhasDe(u"C190"_s).filter(u"|010|5401|"_s),
              QStringList{u"|C190|010|5401|17|310,00|300,00|51|50|10|0,00|0||"_s});
    const QByteArray& texto = arquivos["SPED Fiscal"];
    const qsizetype servicos = texto.indexOf("|91||19032024|");
    ASSERT_GE(servicos, 0);
    QStringList descontos;
    for (const QString& l :
         TotaisSped(texto.mid(servicos, texto.indexOf("|C190|", servicos) - servicos))
             .linhasDe(u"C170"_s))
        descontos << l.section(u'|', 8, 8);
    EXPECT_EQ(descontos, (QStringList{u"3,34"_s, u"3,33"_s, u"3,33"_s}));

    // The ECF's IRPJ of the first quarter is the IRPJ window's: the tax at 15 %, no additional.
    const qsizetype t01 = arquivos["ECF"].indexOf("|P030|01012024|");
    ASSERT_GE(t01, 0);
    const QStringList p300 =
        TotaisSped(arquivos["ECF"].mid(t01, arquivos["ECF"].indexOf("|P030|", t01 + 1) - t01))
            .linhasDe(u"P300"_s);
    EXPECT_EQ(p300, QStringList{u"|P300|3||144,18|"_s});
    {
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        const std::unique_ptr<JanelaApuracao> irpj =
            AbreNoPeriodo(u"frmCalcLucPreDIR"_s, 2024, &JanelaApuracao::cboPeriodo, 0);
        ASSERT_TRUE(irpj);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(LinhaIRPJAliquota)->text(1), u"144,18"_s);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(LinhaIRPJAdicional)->text(1), u"0,00"_s);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(LinhaIRPJAPagar)->text(1), u"144,18"_s);
    }

    // Note 1004 as a save before the split added up stored it, 3,33 and 16,67 on each row: the
    // file shares the header's figures again, its C190 still 50,00 and 10,00.
    sql("UPDATE CLFNFItensTrib SET ValorIcmsST = 3.33, vICMSST = 3.33, BaseCalculoIcmsST = 16.67 "
        "WHERE CdDoc = (SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '1004')");
    const EscritorArquivo antigo = EscritoresDeBrevant(Empresa, pedido()).front().gera(db());
    EXPECT_EQ(SomasDosRegistros::SpedFiscal(antigo.conteudo()), QStringList());
    EXPECT_EQ(TotaisSped(antigo.conteudo()).linhasDe(u"C190"_s).filter(u"|010|5401|"_s),
              QStringList{u"|C190|010|5401|17|310,00|300,00|51|50|10|0,00|0||"_s});

    // A cent planted in a detail line of each file fails the check: the tax of a CFOP of the
    // DIME's entries, an ST value of a C190, a service line's discount, an ECD entry's debit
    // line, the ECF's IRPJ and CSLL of the first quarter.
    QByteArray i250 = TotaisSped(arquivos["ECD"]).linhasDe(u"I250"_s).value(0).toLatin1();
    QList<QByteArray> campos = i250.split('|');
    ASSERT_GT(campos.size(), 5);
    const qint64 mais = TotaisSped::Centavos(QString::fromLatin1(campos[4])) + 1;
    campos[4] = QByteArray::number(mais / 100) + ',' +
                QByteArray::number(mais % 100).rightJustified(2, '0');
    const QByteArray dime = arquivos["DIME"];
    const qsizetype q01 = dime.indexOf("\n22") + 1;
    ASSERT_GT(q01, 0);
    const QByteArray linha01 = dime.mid(q01, dime.indexOf('\n', q01) - q01);
    QByteArray imposto01 = linha01;
    imposto01.replace(
        9 + 17 * 2, 17,
        QByteArray::number(linha01.mid(9 + 17 * 2, 17).toLongLong() + 1).rightJustified(17, '0'));
    const struct {
        const char* arquivo;
        QByteArray de, para;
    } plantados[] = {{"DIME", linha01, imposto01},
                     {"SPED Fiscal", "|C190|010|5401|17|310,00|300,00|51|50|10|",
                      "|C190|010|5401|17|310,00|300,00|51|50|9,99|"},
                     {"SPED Fiscal", "|3,34|0|041|1933|", "|3,33|0|041|1933|"},
                     {"ECD", i250, campos.join('|')},
                     {"ECF", "|P300|3||144,18|", "|P300|3||144,19|"},
                     {"ECF", "|P500|2||92,32|", "|P500|2||92,31|"}};
    for (const auto& p : plantados) {
        SCOPED_TRACE(p.de.toStdString());
        QByteArray conteudo = arquivos[p.arquivo];
        ASSERT_TRUE(conteudo.contains(p.de));
        conteudo.replace(p.de, p.para);
        EXPECT_NE(conferencias.at(p.arquivo)(conteudo), QStringList());
    }
}

// PC A multiplies the amounts of the closed year by 2 and back, the notes, items, tax rows and
// entries together in each transaction, while PC B writes every declaration file: each file is
// the file of one of the two states, never notes of one state with items or entries of the
// other.
TEST_P(AnoDoMesCompleto, DoisPCsArquivoLidoDeUmSoEstado)
{
    DefineProgramaAtual(Programa::Brevant);
    fechaAno(ProgramasDoMes[1]);
    sql("UPDATE contabilista SET codmuniibge = 4205407");
    const std::vector<Escritor> escritores = EscritoresDeBrevant(Empresa, pedido());
    std::vector<std::pair<QString, QString>> estados;
    for (const Escritor& e : escritores) {
        const EscritorArquivo arquivo = e.gera(db());
        EXPECT_FALSE(arquivo.temFalhas())
            << e.nome << TextoFalhasArquivo(arquivo.falhas()).toStdString();
        estados.emplace_back(Resultado(arquivo), QString());
    }
    Multiplica(db(), 2);
    for (size_t i = 0; i < escritores.size(); ++i) {
        estados[i].second = Resultado(escritores[i].gera(db()));
        EXPECT_NE(estados[i].first, estados[i].second) << escritores[i].nome;
    }
    Multiplica(db(), 0.5);

    constexpr int Vezes = 6;
    std::atomic<bool> escritos = false;
    std::vector<int> misturados(escritores.size(), 0);
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase conexao, int pc, int) {
            if (pc == 0) {
                for (int vez = 0; !escritos || vez % 2 == 1; ++vez)
                    Multiplica(conexao, vez % 2 == 0 ? 2 : 0.5);
                return;
            }
            for (int vez = 0; vez < Vezes; ++vez)
                for (size_t i = 0; i < escritores.size(); ++i) {
                    const QString r = Resultado(escritores[i].gera(conexao));
                    if (r != estados[i].first && r != estados[i].second)
                        ++misturados[i];
                }
            escritos = true;
        });
    ASSERT_EQ(erros, QStringList());
    for (size_t i = 0; i < escritores.size(); ++i)
        EXPECT_EQ(misturados[i], 0) << escritores[i].nome;
}

// The month's own twins: "VENDAS A VISTA" (30) beside the shipped 223 at 3.1.1.1.1 and
// "SERVICOS PRESTADOS" (1031) beside 231 at 3.1.1.3.1. The closing carries each row's own
// balance, so 2.4.5.1.1 takes the year's profit of 2 973,27 once (the closing by levels gave it
// 1 332,90 and 2 600,00 twice more, leaving 223 and 231 with debits) and every result account
// ends the year at 0.
TEST_P(AnoDoMesCompleto, OEncerramentoTomaCadaContaPeloSeuCodigo)
{
    DefineProgramaAtual(Programa::Brevant);
    fechaAno(ProgramasDoMes[1]);
    QSqlQuery q = sql(
        "SELECT p.Codigo, SUM(CASE WHEN l.codcdebito = p.Codigo THEN centavos(l.valor) ELSE 0 END) "
        "- SUM(CASE WHEN l.codccredito = p.Codigo THEN centavos(l.valor) ELSE 0 END) FROM "
        "planoLPSS p JOIN lancamentos l ON (l.codcdebito = p.Codigo OR l.codccredito = p.Codigo) "
        "AND l.codempresa = ? AND l.LP = TRUE AND l.lancamento <= ? GROUP BY p.Codigo, p.N1 "
        "HAVING p.N1 IN (3, 4, 5, 7) OR p.Codigo = 179 ORDER BY p.Codigo",
        {Empresa, QDate(2024, 12, 31)});
    QStringList saldos;
    while (q.next())
        if (q.value(1).toLongLong() != 0)
            saldos << u"%1 %2"_s.arg(q.value(0).toInt()).arg(q.value(1).toLongLong());
    EXPECT_EQ(saldos, QStringList{u"179 -297327"_s});
    EXPECT_EQ(lucroDoDemonstrativo(), u"2.973,27"_s);
}

INSTANCIA_MOTORES(AnoDoMesCompleto);

} // namespace
