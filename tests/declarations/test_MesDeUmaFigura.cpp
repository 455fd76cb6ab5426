#include "ApoioSpedFiscal.h"
#include "JanelasDoMes.h"
#include "TotaisSped.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/CentavosExatos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/dime/GeraDime.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"
#include "fiscalbooks/antigo/ResumoCFOP.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "fiscalbooks/resumo/JanelasResumo.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"
#include "fiscalbooks/resumo/frmRelatoriosResumo.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/invoices/ApoioNotas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the month differs in from one program to the next: its books (Tervano keeps the notes
// and entries marked SS, Brevant and Orlumo those marked LP), whether it writes the
// contributions' file, and Brevant's exempt interstate sale of 5.780,00.
struct ProgramaDoMes {
    Programa programa;
    const char* nome;
    bool livrosSS;
    bool presumido;
    Centavos vendaIsenta;
};

const ProgramaDoMes Programas[] = {
    {Programa::Tervano, "Tervano", true, false, 0},
    {Programa::Brevant, "Brevant", false, true, 578000},
    {Programa::Orlumo, "Orlumo", false, true, 0},
};

// The hand computation of March 2024 of a food industry of Santa Catarina (establishment E1),
// every note saved through the note save with its journal entry, the entry of a note that adds
// nothing reversed through the entry save:
//  2001 NF-e to C1 of 04/03, CFOP 5102, four items:
//       P1 3 x 16,69 = 50,07, CST 020 reduced by 41,67 %: base 29,21, reduced part 20,86, the
//          note's ICMS 4,96 (29,21 x 17 % is 4,9657: the issuer's 4,96 is on the unrounded base)
//       P2 50,42, CST 020 reduced by 33,33 %: base 33,62, reduced part 16,80, ICMS 5,71 (5,7154)
//       P3 200,00, CST 040, ICMS-exempt, PIS and COFINS on its value all the same
//       P4 2 x 123,4567 = 246,91, CST 000, 17 % -> 41,97
//       total 547,40; the two reduced items 10,67 where their summed base x rate is 10,68.
//  2002 to 2005: sales of 200,00 (ICMS 34,00) cancelled, cancelled late, denied and voided.
//  3001 model-02 slip of 09/03: P2 100,00, CST 020 reduced by 40 %: base 60,00, reduced part
//       40,00, ICMS 10,20; 3002 of 50,00 (ICMS 8,50) cancelled.
//  8801 note of model 01 bought from F1 (PR) of 05/03, CFOP 2102: P1 2 x 45,6789 = 91,36, ICMS 12 %
//  the
//       note's 10,97 (10,9632), IPI at 4,5678 % 4,17 (4,1731); total 95,53.
//  Brevant: 2010 to C2 (PR) of 18/03, CFOP 6102, P2 5.780,00 exempt (CST 040).
// ICMS: debits 4,96 + 5,71 + 41,97 + 10,20 = 62,84, credits 10,97, due 51,87.
// Exits' taxed base 29,21 + 33,62 + 246,91 + 60,00 = 369,74, exempt 20,86 + 16,80 + 200,00 +
// 40,00 (+ 5.780,00) = 277,66 (6.057,66), accounting value 547,40 + 100,00 = 647,40 (6.427,40).
// The issued items carry PIS at 0,65 % and COFINS at 3 % of their value, row by row; the
// contributions' base is the items' value 647,40 (6.427,40): PIS 4,21 (41,78), COFINS 19,42
// (192,82).
constexpr qint64 Debitos = 6284, Creditos = 1097, Devido = 5187;

class MesDeUmaFigura : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        RegistraJanelasResumo();
        anterior_ = ProgramaAtual();
        prepara();
    }
    void TearDown() override
    {
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    void prepara() const
    {
        sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
        produto("P3", "11062000", "FARINHA DE MANDIOCA");
        produto("P4", "15079011", "OLEO DE SOJA");
        pessoa("C2", "CLIE", "44555666000172", "9012345678", "PR");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4106902' WHERE CdPessoa = 'C2'");
    }

    // Each program on a database of its own with the month in its books.
    void emCadaPrograma(const std::function<void(const ProgramaDoMes&)>& confere)
    {
        bool primeiro = true;
        for (const ProgramaDoMes& p : Programas) {
            SCOPED_TRACE(p.nome);
            if (!primeiro) {
                SpedFiscalTeste::TearDown();
                SpedFiscalTeste::SetUp();
                prepara();
            }
            primeiro = false;
            DefineProgramaAtual(p.programa);
            CodEmpresaAtual = Empresa;
            ConexaoBanco = db();
            gravaMes(p);
            confere(p);
        }
    }

    static TributoItem& Icms(NotaFiscal& n, const QString& produto, const QString& cfop,
                             const QString& cst, double aliquota, Centavos valorItem,
                             Centavos reducao, Centavos imposto)
    {
        TributoItem& t = Tributo(n, produto, u"ICMS"_s, valorItem, imposto, cfop);
        t.cst = cst;
        t.aliquota = aliquota;
        t.reducao = reducao;
        if (cst == u"040"_s) {
            t.base = u"2"_s;
            t.baseCalculo = 0;
        }
        return t;
    }

    void gravaMes(const ProgramaDoMes& p) const
    {
        NotaFiscal venda = Saida(Nota(u"2001"_s, {2024, 3, 4}));
        Item(venda, u"P1"_s, 3, 16.69);
        Item(venda, u"P2"_s, 1, 50.42);
        Item(venda, u"P3"_s, 1, 200);
        Item(venda, u"P4"_s, 2, 123.4567);
        Icms(venda, u"P1"_s, u"5102"_s, u"020"_s, 17, 5007, 2086, 496);
        Icms(venda, u"P2"_s, u"5102"_s, u"020"_s, 17, 5042, 1680, 571);
        Icms(venda, u"P3"_s, u"5102"_s, u"040"_s, 0, 20000, 0, 0);
        Icms(venda, u"P4"_s, u"5102"_s, u"000"_s, 17, 24691, 0, 4197);
        grava(p, venda, 54740);

        for (const QString& situacao : {u"02"_s, u"03"_s, u"04"_s, u"05"_s}) {
            NotaFiscal n = Saida(Nota(u"200"_s + situacao.right(1), {2024, 3, 6}));
            n.cabecalho.situacao = situacao;
            Item(n, u"P4"_s, 1, 200);
            Icms(n, u"P4"_s, u"5102"_s, u"000"_s, 17, 20000, 0, 3400);
            grava(p, n, 20000);
        }

        for (const auto& [numero, situacao] : {std::pair{"3001", "00"}, std::pair{"3002", "02"}}) {
            NotaFiscal slip = Saida(Nota(QString::fromLatin1(numero), {2024, 3, 9}));
            slip.cabecalho.especie = u"02"_s;
            slip.cabecalho.serie = u"D"_s;
            slip.cabecalho.destinatario = QString();
            slip.cabecalho.situacao = QString::fromLatin1(situacao);
            const bool ativa = slip.cabecalho.situacao == u"00"_s;
            Item(slip, u"P2"_s, 1, ativa ? 100 : 50);
            if (ativa)
                Icms(slip, u"P2"_s, u"5102"_s, u"020"_s, 17, 10000, 4000, 1020);
            else
                Icms(slip, u"P2"_s, u"5102"_s, u"000"_s, 17, 5000, 0, 850);
            grava(p, slip, ativa ? 10000 : 5000);
        }

        NotaFiscal compra = Nota(u"8801"_s, {2024, 3, 5});
        compra.cabecalho.especie = u"01"_s;
        Item(compra, u"P1"_s, 2, 45.6789);
        Icms(compra, u"P1"_s, u"2102"_s, u"000"_s, 12, 9136, 0, 1097).variosImpostos = true;
        TributoItem& ipi = Tributo(compra, u"P1"_s, u"IPI"_s, 9136, 417, u"2102"_s);
        ipi.aliquota = 4.5678;
        ipi.cst = u"00"_s;
        ipi.variosImpostos = true;
        grava(p, compra, 9553);

        if (p.vendaIsenta) {
            NotaFiscal isenta = Saida(Nota(u"2010"_s, {2024, 3, 18}));
            isenta.cabecalho.destinatario = u"C2"_s;
            Item(isenta, u"P2"_s, 1, double(p.vendaIsenta) / 100);
            Icms(isenta, u"P2"_s, u"6102"_s, u"040"_s, 0, p.vendaIsenta, 0, 0);
            grava(p, isenta, p.vendaIsenta);
        }
    }

    // The note in the program's books with its entry of the note's total, as the invoice form
    // saves them; an issued active note's PIS and COFINS at 0,65 % and 3 % of each item's value
    // on its row. A note that adds nothing has its entry reversed by the entry save.
    void grava(const ProgramaDoMes& p, NotaFiscal n, Centavos total) const
    {
        CabecalhoNota& c = n.cabecalho;
        const bool saida = c.indicadorES == u"S"_s;
        c.ss = p.livrosSS;
        c.lp = !p.livrosSS;
        c.totalNota = total;
        if (saida && c.situacao == u"00"_s)
            for (TributoItem& t : n.tributos) {
                t.pis = CentavosDoProduto(double(t.valorFinalItem) / 100.0, 0.0065);
                t.cofins = CentavosDoProduto(double(t.valorFinalItem) / 100.0, 0.03);
                c.totalPis += t.pis;
                c.totalCofins += t.cofins;
            }
        const double valor = double(total) / 100;
        Gravacao g =
            LancamentoDaNota(c, valor, n.tributos.value(0).cfop, saida ? u"VENDA"_s : u"COMPRA"_s);
        if (!saida)
            std::swap(g.lancamento.debito, g.lancamento.credito);
        const ResultadoNota r = GravaNota(db(), n, {}, g);
        ASSERT_TRUE(r.gravada()) << c.nrDoc.toStdString() << ": " << r.mensagem.toStdString();
        if (c.situacao == u"00"_s)
            return;
        Gravacao estorno;
        DadosLancamento& l = estorno.lancamento;
        l.empresa = Empresa;
        l.regime = g.lancamento.regime;
        l.debito = g.lancamento.credito;
        l.credito = g.lancamento.debito;
        l.lancamento = g.lancamento.lancamento;
        l.historico = u"ESTORNO DA NOTA "_s + c.nrDoc;
        l.valor = valor;
        l.noDoc = c.nrDoc;
        GravaLancamento(db(), estorno);
    }

    // The fiscal books' parameter window of the registry on the month and establishment E1 with
    // the book and model chosen; the window a click on botao opens is handed to olha.
    template <class Janela>
    void livro(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
               QPushButton* frmRelParam::*botao, const std::function<void(Janela*)>& olha) const
    {
        const std::unique_ptr<frmRelParam> f = ParametrosDoMes(opcao, modelo, u"E1"_s);
        ASSERT_NE(f, nullptr);
        NaJanela<Janela>(f.get()->*botao, olha);
    }

    static void ConfereEstrutura(const EscritorArquivo& e)
    {
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    }

private:
    Programa anterior_ = Programa::Tervano;
};

// A register's amount cell in cents ("1.234,56"; empty is nothing).
qint64 CentavosDaCelula(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    return t.isEmpty() ? 0 : std::llround(t.toDouble() * 100);
}

// Each register's rows added by their columns, ICMS and IPI apart (a column of one tax, or the
// row's tax), a value under code 2 or 3 by its code, against its eight totals and its
// accounting-value total.
void ConfereSomaDasLinhas(const TabelaRegistro& t, const QString& codigo)
{
    const ModeloRegistro* m = ModeloRegistroPorCodigo(codigo);
    ASSERT_NE(m, nullptr);
    std::array<qint64, 8> porTotal{};
    qint64 contabil = 0;
    for (int i = 1; i <= t.n(); ++i) {
        QString tributoDaLinha, codigoBase;
        for (int k = 0; k < m->colunas.size(); ++k)
            if (m->colunas[k].fonte == FonteColuna::Tributo)
                tributoDaLinha = t.celula(i, k);
        for (int k = 0; k < m->colunas.size(); ++k) {
            const ColunaRegistro& coluna = m->colunas[k];
            const bool ipi =
                (coluna.tributos.size() == 1 ? coluna.tributos[0] : tributoDaLinha) == u"IPI"_s;
            const QString celula = t.celula(i, k);
            const qint64 v = CentavosDaCelula(celula);
            switch (coluna.fonte) {
            case FonteColuna::CodigoBase:
                codigoBase = celula.trimmed();
                break;
            case FonteColuna::Base:
                porTotal[codigoBase == u"2"_s   ? (ipi ? IpiValor2 : IcmsValor2)
                         : codigoBase == u"3"_s ? (ipi ? IpiValor3 : IcmsValor3)
                                                : (ipi ? IpiBase1 : IcmsBase1)] += v;
                break;
            case FonteColuna::Isentas:
                porTotal[ipi ? IpiValor2 : IcmsValor2] += v;
                break;
            case FonteColuna::Outras:
                porTotal[ipi ? IpiValor3 : IcmsValor3] += v;
                break;
            case FonteColuna::Imposto:
                porTotal[ipi ? IpiImposto1 : IcmsImposto1] += v;
                break;
            case FonteColuna::ValorContabil:
                contabil += v;
                break;
            default:
                break;
            }
        }
    }
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(t.totais()[j], porTotal[m->ordemTotais[j]]) << codigo.toStdString() << " " << j;
    EXPECT_EQ(t.totalContabil(), contabil) << codigo.toStdString();
}

// A register's total by its kind, wherever the model writes it.
qint64 Total(const TabelaRegistro& t, const QString& codigo, TotalRegistro qual)
{
    const ModeloRegistro* m = ModeloRegistroPorCodigo(codigo);
    for (int j = 0; j < 8; ++j)
        if (m && m->ordemTotais[j] == qual)
            return t.totais()[j];
    ADD_FAILURE() << codigo.toStdString() << " has no total " << qual;
    return 0;
}

// A book's lines by direction against its entries' and exits' totals.
void ConfereSomaDasLinhas(const ApuracaoLivro& livro)
{
    for (const auto& [grupo, direcao] : {std::pair{TotalEntradas, u"E"_s}, {TotalSaidas, u"S"_s}}) {
        TotalApuracao soma;
        for (const LinhaLivroApuracao& l : livro.linhas)
            if (l.indicadorES == direcao) {
                soma.valor += l.valor;
                soma.base += l.base;
                soma.imposto += l.imposto;
                soma.isentas += l.isentas;
                soma.outras += l.outras;
            }
        const TotalApuracao& t = livro.totais[grupo];
        SCOPED_TRACE(direcao.toStdString());
        EXPECT_EQ(t.valor, soma.valor);
        EXPECT_EQ(t.base, soma.base);
        EXPECT_EQ(t.imposto, soma.imposto);
        EXPECT_EQ(t.isentas, soma.isentas);
        EXPECT_EQ(t.outras, soma.outras);
        if (direcao == u"S"_s) {
            EXPECT_EQ(t.valor, t.base + t.isentas + t.outras);
        }
    }
}

// A fixed-width field of a Sintegra line by its 1-based position, in cents.
qint64 Campo(const QString& linha, int inicio, int largura)
{
    return linha.mid(inicio - 1, largura).toLongLong();
}

// The month in each program: the books through the registry's windows, the files as their
// windows write them; the ICMS due one figure everywhere, every book's rows adding to its totals.
TEST_P(MesDeUmaFigura, OImpostoDoMesEUmaFiguraEmCadaLivroEArquivo)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        const qint64 isentas = 27766 + p.vendaIsenta, contabil = 64740 + p.vendaIsenta;
        qint64 debitosP2 = -1;

        livro<frmRelatorios>(&frmRelParam::optRegEntradas, &frmRelParam::opt1,
                             &frmRelParam::cmdExibir, [](frmRelatorios* r) {
                                 ASSERT_NE(r->registro(), nullptr);
                                 const TabelaRegistro& t = r->registro()->tabela();
                                 ConfereSomaDasLinhas(t, u"P1"_s);
                                 EXPECT_EQ(Total(t, u"P1"_s, IcmsBase1), 9136);
                                 EXPECT_EQ(Total(t, u"P1"_s, IcmsImposto1), Creditos);
                                 EXPECT_EQ(Total(t, u"P1"_s, IpiBase1), 9136);
                                 EXPECT_EQ(Total(t, u"P1"_s, IpiImposto1), 417);
                                 EXPECT_EQ(t.totalContabil(), 9553);
                             });
        livro<frmRelatorios>(&frmRelParam::optRegSaidas, &frmRelParam::opt1,
                             &frmRelParam::cmdExibir, [&](frmRelatorios* r) {
                                 ASSERT_NE(r->registro(), nullptr);
                                 const TabelaRegistro& t = r->registro()->tabela();
                                 ConfereSomaDasLinhas(t, u"P2"_s);
                                 EXPECT_EQ(Total(t, u"P2"_s, IcmsBase1), 36974);
                                 EXPECT_EQ(Total(t, u"P2"_s, IcmsValor2), isentas);
                                 EXPECT_EQ(Total(t, u"P2"_s, IcmsValor3), 0);
                                 debitosP2 = Total(t, u"P2"_s, IcmsImposto1);
                                 EXPECT_EQ(t.totalContabil(), contabil);
                             });
        EXPECT_EQ(debitosP2 - Creditos, Devido);

        livro<frmRelatoriosApuracao>(&frmRelParam::optRegEntradasSaidasP8, nullptr,
                                     &frmRelParam::cmdExibir, [](frmRelatoriosApuracao* r) {
                                         ASSERT_NE(r->apuracao(), nullptr);
                                         const ApuracaoLivro& p8 = r->apuracao()->livro();
                                         ConfereSomaDasLinhas(p8);
                                         EXPECT_EQ(p8.totais[TotalEntradas].base, 9136);
                                         EXPECT_EQ(p8.totais[TotalEntradas].imposto, 417);
                                         EXPECT_EQ(p8.totais[TotalSaidas].imposto, 0);
                                     });
        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                const ApuracaoLivro& p9 = r->apuracao()->livro();
                ConfereSomaDasLinhas(p9);
                EXPECT_EQ(p9.totais[TotalEntradas].imposto, Creditos);
                EXPECT_EQ(p9.totais[TotalSaidas].imposto, Debitos);
                EXPECT_EQ(p9.totais[TotalSaidas].base, 36974);
                EXPECT_EQ(p9.totais[TotalSaidas].isentas, isentas);
                EXPECT_EQ(p9.totais[SaidasOutrosEstados].valor, p.vendaIsenta);
                EXPECT_EQ(p9.totais[TotalSaidas].imposto - p9.totais[TotalEntradas].imposto,
                          Devido);
            });
        livro<frmRelParamResumo01>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdResumoIcms,
            [](frmRelParamResumo01* debito) {
                NaJanela<frmRelParamResumo02>(debito->cmdProximo, [](frmRelParamResumo02* c) {
                    NaJanela<frmRelParamResumosP9>(c->cmdProximo, [](frmRelParamResumosP9* f) {
                        f->txtEstabelecimento->setText(u"E1"_s);
                        f->txtDataIni->setText(u"01/03/2024"_s);
                        f->txtDataFim->setText(u"31/03/2024"_s);
                        NaJanela<frmRelatoriosResumo>(f->cmdExibir, [](frmRelatoriosResumo* r) {
                            const ResumoCalculado& s = r->resumo()->resumo();
                            EXPECT_EQ(s.l001, Debitos);
                            EXPECT_EQ(s.l005, Creditos);
                            EXPECT_EQ(s.l013, Devido);
                        });
                    });
                });
            });

        // The CFOP summary: each row's taxed base and tax, the month's debits and credits.
        for (const auto& [direcao, imposto] : {std::pair{u"S"_s, Debitos}, {u"E"_s, Creditos}}) {
            const GradeCFOP g = MontaGradeCFOP(db(), Empresa, u"E1"_s, u"03/2024"_s, direcao);
            qint64 soma = 0;
            for (qsizetype i = 1; i < g.linhas.size(); ++i)
                if (g.linhas[i].size() > 13 && g.linhas[i][10] == u"ICMS"_s)
                    soma += CentavosDaCelula(g.linhas[i][13]);
            EXPECT_EQ(soma, imposto) << direcao.toStdString();
        }

        // SPED Fiscal: E110, C190 with its reduced parts, E520 the purchase's IPI.
        PedidoSpedFiscal pedidoFiscal = pedido({2024, 3, 1}, {2024, 3, 31}, p.programa);
        pedidoFiscal.vencimento = {2024, 4, 10};
        const EscritorArquivo fiscal = GeraSpedFiscal(db(), pedidoFiscal);
        ConfereEstrutura(fiscal);
        const TotaisSped t(fiscal.conteudo());
        EXPECT_EQ(t.divergencias(), QStringList());
        EXPECT_EQ(t.soma(u"E110"_s, 2), Debitos);
        EXPECT_EQ(t.soma(u"E110"_s, 6), Creditos);
        EXPECT_EQ(t.soma(u"E110"_s, 13), Devido);
        EXPECT_EQ(t.soma(u"E116"_s, 3), Devido);
        EXPECT_EQ(t.soma(u"E520"_s, 4), 417);
        qint64 reduzidas = 0;
        // VL_RED_BC: field 10 of C190, 8 of C320 and C390.
        for (const auto& [registro, campo] :
             {std::pair{u"C190"_s, 10}, {u"C320"_s, 8}, {u"C390"_s, 8}})
            for (const QString& l : t.linhasDe(registro))
                reduzidas += CentavosDaCelula(l.section(u'|', campo, campo));
        EXPECT_EQ(reduzidas, 2086 + 1680 + 4000);

        // DIME: the same debits, credits and due.
        const EscritorArquivo dime =
            GeraDime(db(), {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, {}});
        ConfereEstrutura(dime);
        for (const auto& [item, centavos] :
             {std::pair{"2504990", Debitos}, {"2605990", Creditos}, {"3009998", Devido}}) {
            const QString linha =
                QString::fromLatin1(item) + QString::number(centavos).rightJustified(17, u'0');
            EXPECT_TRUE(dime.textoLinhas().contains(linha))
                << linha.toStdString() << "\n"
                << dime.textoLinhas()
                       .filter(QRegularExpression(u"^(25|26|30)"_s))
                       .join(u'\n')
                       .toStdString();
        }

        // Sintegra: records 50 and 61, each exit's total its base, exempt and other amounts;
        // the exits' ICMS less the entries' is the month's due.
        const EscritorArquivo s = GeraSintegra(
            db(),
            {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, PerfilSintegraDoPrograma(p.programa)});
        ConfereEstrutura(s);
        qint64 debitos = 0, creditos = 0;
        QString slips;
        for (const QString& l : s.textoLinhas()) {
            if (l.startsWith(u"50"_s)) {
                // An entry's total holds its IPI besides the ICMS columns.
                if (l.mid(51, 1) >= u"5"_s) {
                    EXPECT_EQ(Campo(l, 57, 13),
                              Campo(l, 70, 13) + Campo(l, 96, 13) + Campo(l, 109, 13))
                        << l.toStdString();
                }
                (l.mid(51, 1) >= u"5"_s ? debitos : creditos) += Campo(l, 83, 13);
            } else if (l.startsWith(u"61"_s) && !l.startsWith(u"61R"_s)) {
                slips = l;
                debitos += Campo(l, 84, 12);
            }
        }
        EXPECT_EQ(debitos, Debitos);
        EXPECT_EQ(creditos, Creditos);
        EXPECT_EQ(debitos - creditos, Devido);
        // Numbers, total, base, ICMS, exempt (the reduced part) and other.
        EXPECT_EQ(slips.mid(45, 12) + u' ' +
                      u"%1 %2 %3 %4 %5"_s.arg(Campo(slips, 58, 13))
                          .arg(Campo(slips, 71, 13))
                          .arg(Campo(slips, 84, 12))
                          .arg(Campo(slips, 96, 13))
                          .arg(Campo(slips, 109, 13)),
                  u"003001003002 10000 6000 1020 4000 0"_s)
            << slips.toStdString();

        if (!p.presumido)
            return;
        PedidoSpedContribuicoes pc;
        pc.empresa = Empresa;
        pc.inicio = {2024, 3, 1};
        pc.fim = {2024, 3, 31};
        const EscritorArquivo contribuicoes = GeraSpedContribuicoes(db(), pc);
        ConfereEstrutura(contribuicoes);
        const TotaisSped c(contribuicoes.conteudo());
        EXPECT_EQ(c.divergencias(), QStringList());
        const bool isenta = p.vendaIsenta != 0;
        EXPECT_EQ(c.soma(u"M210"_s, 4), contabil);
        EXPECT_EQ(c.soma(u"M210"_s, 16), isenta ? 4178 : 421);
        EXPECT_EQ(c.soma(u"M610"_s, 4), contabil);
        EXPECT_EQ(c.soma(u"M610"_s, 16), isenta ? 19282 : 1942);
        // The purchase's item with the ICMS and IPI its note states.
        EXPECT_EQ(c.soma(u"C170"_s, 15), Creditos);
        EXPECT_EQ(c.soma(u"C170"_s, 24), 417);
        EXPECT_EQ(contribuicoes.avisos(), QStringList());
    });
}

INSTANCIA_MOTORES(MesDeUmaFigura);

} // namespace
