#include "ApoioSpedFiscal.h"
#include "sped/fiscal/LeiauteSpedFiscal.h"

namespace {

const QString Chave55 = u"35240311111111000111550010000045671000045670"_s;
const QString Chave65 = u"35240311111111000111650010000000301000000300"_s;
const QString Chave55b = u"35240311111111000111550010000000151000000150"_s;
const QString Chave65b = u"35240311111111000111650010000000401000000400"_s;

// n empty fields, each closed by its bar.
QString Vazios(int n)
{
    return QString(n, u'|');
}

class SpedFiscalDocumentosTeste : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        produto("P3", "7208.10.00", "CHAPA");
        produto("P4", "9401.61.00", "BANCO");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
    }

    EscritorArquivo gera(Programa programa, QDate inicio = {2024, 3, 1},
                         QDate fim = {2024, 3, 31}) const
    {
        PedidoSpedFiscal p = pedido(inicio, fim, programa);
        p.vencimento = {2024, 4, 10};
        EscritorArquivo e = GeraSpedFiscal(db(), p);
        EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
        return e;
    }

    // The line of a register whose field at that place holds the text.
    static QString LinhaCom(const EscritorArquivo& e, const QString& registro, int campo,
                            const QString& valor)
    {
        for (const QString& l : Linhas(e, registro))
            if (l.split(u'|').value(campo) == valor)
                return l;
        return {};
    }
};

// C100 of each kind of note in the three programs: the worked lines, cancelled notes, services
// only, model 65, an entry's PIS and COFINS, IPI of zero and of a fraction, the freight modes.
TEST_P(SpedFiscalDocumentosTeste, C100DeCadaNotaEmCadaPrograma)
{
    NotaFiscal bens = Saida(Nota(u"4567"_s, {2024, 3, 5}));
    bens.cabecalho.nrXML = Chave55;
    bens.cabecalho.totalPis = 1650;
    bens.cabecalho.totalCofins = 7600;
    bens.transporte.tipoFrete = u"1"_s;
    Item(bens, u"P1"_s, 1, 1000);
    Tributo(bens, u"P1"_s, u"ICMS"_s, 100000, 18000, u"5102"_s);
    grava(bens, 1180);

    NotaFiscal servico = Saida(Nota(u"15"_s, {2024, 3, 5}));
    servico.cabecalho.especie = u"01"_s;
    servico.cabecalho.nrXML = Chave55b; // a service line carries no key
    Item(servico, u"P2"_s, 1, 500);
    Tributo(servico, u"P2"_s, u"ISSQN"_s, 50000, 2500, u"5933"_s);
    const qint64 cdServico = grava(servico, 500);
    parcelas(cdServico, u"00"_s, {250, 250});
    sql("UPDATE LancamentoFrete SET TipoFrete = NULL WHERE CdDoc = ?", {cdServico});

    NotaFiscal entrada = Nota(u"4568"_s, {2024, 3, 3});
    entrada.cabecalho.dtEntrada = {2024, 3, 5};
    entrada.cabecalho.totalPis = 900; // an entry's PIS is not written
    Item(entrada, u"P1"_s, 1, 1500);
    Tributo(entrada, u"P1"_s, u"ICMS"_s, 150000, 18000);
    const qint64 cdEntrada = grava(entrada, 1500);
    sql("DELETE FROM LancamentoFrete WHERE CdDoc = ?", {cdEntrada});

    NotaFiscal entradaServico = Nota(u"20"_s, {2024, 3, 5});
    entradaServico.cabecalho.especie = u"01"_s;
    Item(entradaServico, u"P2"_s, 1, 300);
    Tributo(entradaServico, u"P2"_s, u"ISSQN"_s, 30000, 1500, u"1933"_s);
    grava(entradaServico, 300);

    NotaFiscal cancelada = Saida(Nota(u"30"_s, {2024, 3, 6}));
    cancelada.cabecalho.especie = u"65"_s;
    cancelada.cabecalho.nrXML = Chave65;
    cancelada.cabecalho.situacao = u"02"_s;
    cancelada.cabecalho.obs = u"Cancelada"_s;
    Item(cancelada, u"P1"_s, 1, 10);
    Tributo(cancelada, u"P1"_s, u"ICMS"_s, 1000, 180, u"5102"_s);
    grava(cancelada, 10);

    NotaFiscal canceladaEntrada = Nota(u"31"_s, {2024, 3, 6});
    canceladaEntrada.cabecalho.situacao = u"02"_s;
    Item(canceladaEntrada, u"P1"_s, 1, 10);
    Tributo(canceladaEntrada, u"P1"_s, u"ICMS"_s, 1000, 180);
    grava(canceladaEntrada, 10);

    NotaFiscal consumidor = Saida(Nota(u"40"_s, {2024, 3, 7}));
    consumidor.cabecalho.especie = u"65"_s;
    consumidor.cabecalho.nrXML = Chave65b;
    consumidor.cabecalho.destinatario = u""_s;
    consumidor.cabecalho.totalPis = 100;
    Item(consumidor, u"P1"_s, 1, 100);
    Tributo(consumidor, u"P1"_s, u"ICMS"_s, 10000, 1800, u"5102"_s);
    grava(consumidor, 100);

    NotaFiscal fracao = Saida(Nota(u"50"_s, {2024, 3, 8}));
    Item(fracao, u"P1"_s, 1, 100);
    Tributo(fracao, u"P1"_s, u"ICMS"_s, 10000, 1000, u"5102"_s).variosImpostos = true;
    Tributo(fracao, u"P1"_s, u"IPI"_s, 10000, 0, u"5102"_s).variosImpostos = true;
    const qint64 cdFracao = grava(fracao, 100);
    sql("UPDATE CLFNFItensTrib SET ValorTrib = 0.004 WHERE CdDoc = ? AND CdTributo = 'IPI'",
        {cdFracao});

    const QString cancelada65 = u"|C100|1|0||65|02|1|30|"_s + Chave65 + u"|"_s + Vazios(20);
    const QString canceladaE = u"|C100|0|1||55|02|1|31||"_s + Vazios(20);
    struct Caso {
        const char* numero;
        QString brevant, tervano;
    };
    const QList<Caso> casos = {
        {"4567",
         u"|C100|1|0|C1|55|00|1|4567|"_s + Chave55 +
             u"|05032024|05032024|1180,00|0|0,00||1000,00|1|0,00|0,00|0,00|1000|180|0,00|0,00||"
             u"16,5|76|0,00|0,00|"_s,
         {}},
        {"15",
         u"|C100|1|0|C1|01|00|1|15||05032024|05032024|500,00|1|0,00||500,00||0,00|0,00|0,00|0|0|"
         u"0,00|0,00||0|0|0,00|0,00|"_s,
         {}},
        {"4568",
         u"|C100|0|1|F1|55|00|1|4568||03032024|05032024|1500,00|0|0,00||1500,00|9|0,00|0,00|"
         u"0,00|1500|180|0,00|0,00||0|0|0,00|0,00|"_s,
         u"|C100|0|1|F1|55|00|1|4568||03032024|05032024|1500,00|0|0,00||1500,00|9|0,00|0,00|"
         u"0,00|1500|180|0,00|0,00||||0,00|0,00|"_s},
        {"20",
         u"|C100|0|1|F1|01|00|1|20||05032024|05032024|300,00|0|0,00||300,00|9|0,00|0,00|0,00|0|"
         u"0|0,00|0,00||||0,00|0,00|"_s,
         u"|C100|0|1|F1|01|00|1|20||05032024|05032024|300,00|0|0,00||300,00|9|0,00|0,00|0,00|0|"
         u"0|0,00|0,00||0|0|0,00|0,00|"_s},
        {"30", cancelada65, {}},
        {"31", canceladaE, {}},
        {"40",
         u"|C100|1|0||65|00|1|40|"_s + Chave65b +
             u"|07032024|07032024|100,00|0|0,00||100,00|9|0,00|0,00|0,00|100|18||||||||"_s,
         {}},
        {"50",
         u"|C100|1|0|C1|55|00|1|50||08032024|08032024|100,00|0|0,00||100,00|9|0,00|0,00|0,00|"
         u"100|10|0,00|0,00|0|0|0|0,00|0,00|"_s,
         {}},
    };
    for (Programa programa : {Programa::Brevant, Programa::Orlumo, Programa::Tervano}) {
        const EscritorArquivo e = gera(programa);
        EXPECT_EQ(e.linhas(u"C100"_s), casos.size());
        for (const Caso& c : casos) {
            const QString esperado =
                programa == Programa::Tervano && !c.tervano.isEmpty() ? c.tervano : c.brevant;
            EXPECT_EQ(LinhaCom(e, u"C100"_s, 8, QString::fromLatin1(c.numero)), esperado)
                << int(programa) << " " << c.numero;
        }
        // The cancelled notes have no children: 30 and 31 add no C190 and no C110.
        EXPECT_EQ(e.linhas(u"C190"_s), 6);
        EXPECT_EQ(e.linhas(u"C110"_s), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, SpedFiscalDocumentosTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
