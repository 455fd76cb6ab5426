#include "ApoioApuracao.h"
#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/antigo/ResumoCFOP.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/issqn/frmRelParamISSQN.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/modelo/CalculosNota.h"
#include "tests/apoio/JanelaModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Rates of three and four decimals, as imported notes carry them, through every book that works
// a tax out of rate x base: each tax is the exact product rounded once, never the product of a
// rate cut to two decimals.
class AliquotasDosLivros : public JanelasApuracaoTeste {
protected:
    struct Caso {
        const char* tributo;
        const char* cfop;
        double base;      // the row's base in reais
        double aliquota;  // per cent
        QString imposto;  // by hand: base x rate, rounded once
        QString comCorte; // what the rate cut to two decimals gave
    };

    // A note of one item of 10.000,00 and one tax row per case, saved with its journal entry
    // through the invoice form's save.
    void grava(const QString& es, const QString& numero, const QList<Caso>& casos,
               const QString& situacaoISS = u"Ativa"_s)
    {
        const bool saida = es == u"S"_s;
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = Empresa;
        c.estabelecimento = u"7000"_s;
        c.indicadorES = es;
        c.nrDoc = numero;
        c.serie = u"1"_s;
        c.especie = u"55"_s;
        c.emitente = saida ? u"7000"_s : u"F1"_s;
        c.destinatario = saida ? u"C1"_s : u"7000"_s;
        c.emitenteUf = u"SC"_s;
        c.dtEmissao = c.dtEntrada = QDate(2024, 3, 12);
        c.totalNota = 1000000;
        n.itens.resize(1);
        n.itens[0].produto = u"P1"_s;
        n.itens[0].quantidade = 1;
        n.itens[0].preco = 10000;
        for (const Caso& k : casos) {
            TributoItem t;
            t.produto = u"P1"_s;
            t.tributo = QString::fromLatin1(k.tributo);
            t.cfop = QString::fromLatin1(k.cfop);
            t.base = u"1"_s;
            t.aliquota = k.aliquota;
            t.baseCalculo = qRound64(k.base * 100);
            t.valor =
                qRound64(QString(k.imposto).remove(u'.').replace(u',', u'.').toDouble() * 100);
            t.cst = t.tributo == u"ICMS"_s ? u"000"_s : t.tributo == u"IPI"_s ? u"00"_s : QString();
            n.tributos << t;
        }
        n.iss.situacao = situacaoISS;
        RepartePorLinha(n);
        const ResultadoNota r = GravaNota(
            db(), n, {},
            LancamentoDaNota(c, 10000, QString::fromLatin1(casos.first().cfop), u"NOTA"_s));
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    }

    // The book of the option, opened from the parameter window through the registry; `olha`
    // runs on the book's window.
    void abreLivro(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
                   const std::function<void(frmImpressao*)>& olha)
    {
        QWidget* janela = CriaJanela(u"frmRelParam"_s);
        guarda(janela);
        auto* f = qobject_cast<frmRelParam*>(janela);
        ASSERT_NE(f, nullptr);
        f->show();
        QCoreApplication::processEvents();
        f->txtDataIni->setText(u"01/03/2024"_s);
        f->txtDataFim->setText(u"31/03/2024"_s);
        (f->*opcao)->setChecked(true);
        if (modelo)
            (f->*modelo)->setChecked(true);
        bool visto = false;
        QuandoModal([&](QWidget* modal) {
            auto* r = qobject_cast<frmImpressao*>(modal);
            ASSERT_NE(r, nullptr);
            visto = true;
            olha(r);
            r->close();
        });
        QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
        EXPECT_TRUE(visto);
    }

    static bool Desenhado(const frmImpressao* r, const QString& texto)
    {
        for (const ItemDesenho& i : r->picRelatorio->desenho())
            if (i.texto == texto)
                return true;
        return false;
    }

    // Each case's tax and the total on the book's page shown (after `vira` page turns), never
    // the figure of the rate cut to two decimals.
    static void ConfereImpostos(frmImpressao* r, const QList<Caso>& casos, const QString& total,
                                int vira = 0)
    {
        for (int i = 0; i < vira; ++i)
            QTest::mouseClick(r->cmdAvancar, Qt::LeftButton);
        EXPECT_TRUE(Mostra(r, total)) << r->objectName().toStdString();
        for (const Caso& k : casos) {
            EXPECT_TRUE(Desenhado(r, k.imposto))
                << r->objectName().toStdString() << " " << k.imposto.toStdString();
            EXPECT_FALSE(Desenhado(r, k.comCorte))
                << r->objectName().toStdString() << " " << k.comCorte.toStdString();
        }
    }
};

TEST_P(AliquotasDosLivros, ImpostoDaAliquotaComSuasCasasArredondadoUmaVez)
{
    DefineProgramaAtual(Programa::Brevant);
    // 1.234,56 x 17,125 % = 211,4184; 999,99 x 12,3456 % = 123,4548;
    // 8.300,83 x 0,6543 % = 54,3123; 1.000,00 x 3,125 % = 31,25.
    const QList<Caso> icms{{"ICMS", "1102", 1234.56, 17.125, u"211,42"_s, u"211,48"_s},
                           {"ICMS", "1102", 999.99, 12.3456, u"123,45"_s, u"123,50"_s}};
    const QList<Caso> ipi{{"IPI", "1102", 8300.83, 0.6543, u"54,31"_s, u"53,96"_s},
                          {"IPI", "1102", 1000, 3.125, u"31,25"_s, u"31,30"_s}};
    // 25.520,00 x 2,7654 % = 705,7301; 333,33 x 3,125 % = 10,4166.
    const QList<Caso> iss{{"ISSQN", "5933", 25520, 2.7654, u"705,73"_s, u"706,90"_s},
                          {"ISSQN", "5933", 333.33, 3.125, u"10,42"_s, u"10,43"_s}};
    grava(u"E"_s, u"1"_s, {icms[0], ipi[0]});
    grava(u"E"_s, u"2"_s, {icms[1], ipi[1]});
    grava(u"S"_s, u"3"_s, {iss[0]});
    grava(u"S"_s, u"4"_s, {iss[1]});
    // A cancelled service note is listed but adds nothing to the book's totals.
    grava(u"S"_s, u"5"_s, {{"ISSQN", "5933", 999, 5, u"49,95"_s, u"49,95"_s}}, u"Cancelada"_s);

    // The IPI credit of the registers of entries, on the right half-page: 54,31 + 31,25.
    abreLivro(&frmRelParam::optRegEntradas, &frmRelParam::opt1,
              [&](frmImpressao* r) { ConfereImpostos(r, ipi, u"85,56"_s, 1); });
    abreLivro(&frmRelParam::optRegEntradas, &frmRelParam::opt2,
              [&](frmImpressao* r) { ConfereImpostos(r, ipi, u"85,56"_s, 1); });
    // P8 works out the entries' IPI, P9 every ICMS: 211,42 + 123,45.
    abreLivro(&frmRelParam::optRegEntradasSaidasP8, nullptr,
              [&](frmImpressao* r) { ConfereImpostos(r, ipi, u"85,56"_s); });
    abreLivro(&frmRelParam::optRegEntradasP9, nullptr,
              [&](frmImpressao* r) { ConfereImpostos(r, icms, u"334,87"_s); });

    // The tax per CFOP: the lines of 1102, each tax in the column of its base code.
    const GradeCFOP grade = MontaGradeCFOP(db(), Empresa, u"7000"_s, u"03/2024"_s, u"E"_s);
    QStringList credito;
    for (const QStringList& linha : grade.linhas)
        if (linha.size() > 13 && !linha[10].isEmpty())
            credito << linha[13];
    credito.sort();
    EXPECT_EQ(credito, (QStringList{u"123,45"_s, u"211,42"_s, u"31,25"_s, u"54,31"_s}));

    // The ISSQN book of the taxpayer: 705,73 + 10,42, over the base 25.853,33, and the value of
    // the two active notes, 2 x 10.000,00.
    CodEmpresaAtual = Empresa;
    ConexaoBanco = db();
    sql("UPDATE CGePessoa SET inscMunicipal = '4455' WHERE CdPessoa = '7000'");
    std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
    auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
    ASSERT_NE(f, nullptr);
    f->show();
    f->txtEstabelecimento->setText(u"7000"_s);
    f->txtDataIni->setText(u"01/03/2024"_s);
    f->txtDataFim->setText(u"31/03/2024"_s);
    f->optRegISSQNContribuinte->setChecked(true);
    bool visto = false;
    QuandoModal([&](QWidget* modal) {
        auto* r = qobject_cast<frmImpressao*>(modal);
        ASSERT_NE(r, nullptr);
        visto = true;
        ConfereImpostos(r, iss, u"716,15"_s);
        EXPECT_TRUE(Desenhado(r, u"25.853,33"_s));
        EXPECT_TRUE(Desenhado(r, u"Cancelada"_s));
        EXPECT_FALSE(Desenhado(r, u"49,95"_s));
        EXPECT_TRUE(Desenhado(r, u"20.000,00"_s));
        EXPECT_FALSE(Desenhado(r, u"30.000,00"_s));
        r->close();
    });
    QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
    EXPECT_TRUE(visto);
}

INSTANCIA_MOTORES(AliquotasDosLivros);

} // namespace
