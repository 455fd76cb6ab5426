#include "ApoioSpedFiscal.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"

using namespace Qt::StringLiterals;

namespace {

// What every caller of the monthly files gets from the writers themselves: the refusals of a
// bad period or accountant, the notes a file leaves out named, and Sintegra's contact and item
// numbers as the company and the notes hold them.
class ArquivosDoMes : public SpedFiscalTeste {
protected:
    EscritorArquivo sintegra(QDate inicio = {2024, 3, 1}, QDate fim = {2024, 3, 31}) const
    {
        return GeraSintegra(
            db(), {Empresa, u"E1"_s, inicio, fim, PerfilSintegraDoPrograma(Programa::Tervano)});
    }
    EscritorArquivo spedFiscal(QDate inicio = {2024, 3, 1}, QDate fim = {2024, 3, 31}) const
    {
        PedidoSpedFiscal p = pedido(inicio, fim, Programa::Tervano);
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = QStringLiteral("1490");
        return GeraSpedFiscal(db(), p);
    }
    EscritorArquivo contribuicoes(QDate inicio = {2024, 3, 1}, QDate fim = {2024, 3, 31}) const
    {
        PedidoSpedContribuicoes p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = fim;
        return GeraSpedContribuicoes(db(), p);
    }

    // The only failure of a file, as its message shows it.
    static QString Falha(const EscritorArquivo& e)
    {
        EXPECT_EQ(e.falhas().size(), 1) << TextoFalhasArquivo(e.falhas()).toStdString();
        return TextoFalhasArquivo(e.falhas()).section(u'\n', 1, 1);
    }
};

// A period of three months, one that ends before it starts and one of two months are refused
// by each writer, naming the period, before anything is written.
TEST_P(ArquivosDoMes, PeriodoDeMaisDeUmMesOuInvertidoRecusadoPorCadaEscritor)
{
    struct Caso {
        QDate inicio, fim;
        QString motivo;
    };
    const QString mes = u"o período deve ficar dentro de um mês"_s;
    for (const Caso& c :
         {Caso{{2024, 3, 1}, {2024, 5, 31}, mes},
          Caso{{2024, 3, 31}, {2024, 3, 1}, u"a data final é anterior à data inicial"_s},
          Caso{{2024, 3, 1}, {2024, 4, 30}, mes}}) {
        const QString periodo = u"\"%1\": período de %2 a %1: %3"_s.arg(
            c.fim.toString(u"dd/MM/yyyy"_s), c.inicio.toString(u"dd/MM/yyyy"_s), c.motivo);
        for (const auto& [arquivo, registro] :
             {std::pair{spedFiscal(c.inicio, c.fim), u"Registro 0000, DT_FIN "_s},
              std::pair{contribuicoes(c.inicio, c.fim), u"Registro 0000, DT_FIN "_s},
              std::pair{sintegra(c.inicio, c.fim), u"Registro 10, Data final "_s}}) {
            EXPECT_EQ(Falha(arquivo), registro + periodo);
            EXPECT_EQ(arquivo.totalLinhas(), 0);
        }
    }
}

// The accountant of 0100 without name or municipality: both EFD files refuse it, Tervano's
// included (its file carries 0100 like the others).
TEST_P(ArquivosDoMes, ContabilistaSemNomeOuMunicipioRecusadoNo0100)
{
    EXPECT_TRUE(Linha(spedFiscal(), u"0100"_s).startsWith(u"|0100|CONTADOR|"_s));
    sql("UPDATE contabilista SET codmuniibge = NULL");
    const QString semMunicipio = u"Registro 0100, COD_MUN \"CONTADOR\": contabilista sem "
                                 u"município: complete o município do contabilista"_s;
    EXPECT_EQ(Falha(spedFiscal()), semMunicipio);
    EXPECT_EQ(Falha(contribuicoes()), semMunicipio);
    sql("UPDATE contabilista SET nome = '  ', codmuniibge = 4205407");
    const QString semNome =
        u"Registro 0100, NOME: contabilista sem nome: complete os dados do contabilista"_s;
    EXPECT_EQ(Falha(spedFiscal()), semNome);
    EXPECT_EQ(Falha(contribuicoes()), semNome);
}

// An exit saved with its items in the order 10, 2, 1 (not the order of the codes' text), a
// note whose header was saved without items, and the company's responsible person. Record 11
// names the person and phone; record 54 numbers the items in the note's order; record 50's
// total is its base (7 + 3 + 2 = 12,00 at 17 % -> 2,04); the empty note is named in the notice
// of Sintegra, SPED Fiscal and Contribuições and has no line.
TEST_P(ArquivosDoMes, ItensNaOrdemDaNotaResponsavelENotaSemItensNomeada)
{
    produto("10", "", "CAFE");
    produto("2", "", "ACUCAR");
    produto("1", "", "SAL");
    NotaFiscal venda = Saida(Nota(u"701"_s, {2024, 3, 8}));
    for (const auto& [codigo, preco] : {std::pair{u"10"_s, 7.0}, {u"2"_s, 3.0}, {u"1"_s, 2.0}}) {
        Item(venda, codigo, 1, preco);
        Tributo(venda, codigo, u"ICMS"_s, Centavos(preco * 100), Centavos(preco * 17), u"5102"_s)
            .aliquota = 17;
    }
    grava(venda, 12);
    // The note save refuses a note without tax rows: the header stands as an older version or a
    // form left half done stored it.
    documento({900, "S", "55", "1", "702", "E1", "C1", {2024, 3, 9}, {2024, 3, 9}, 0, "5102", 0});
    sql("INSERT INTO representante (codigo_empresa, nome, ddd1, telefone1) "
        "VALUES (?, 'MARIA DA SILVA', '47', '3333-0000')",
        {Empresa});

    const EscritorArquivo s = sintegra();
    ASSERT_FALSE(s.temFalhas()) << TextoFalhasArquivo(s.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(s.leiaute(), s.conteudo()), QStringList());
    const QString aviso = u"O documento 55/1/702 de 09/03/2024 não tem itens e ficou fora do "
                          u"arquivo; complete-o no lançamento de notas fiscais (ou exclua-o) e "
                          u"gere o arquivo de novo."_s;
    EXPECT_EQ(s.avisos(), QStringList{aviso});
    QStringList r11, r50, r54;
    for (const QString& l : s.textoLinhas()) {
        if (l.startsWith(u"11"_s))
            r11 << l.mid(86, 28).trimmed() + u' ' + l.mid(114);
        if (l.startsWith(u"50"_s))
            r50 << l.mid(45, 6) + u' ' + l.mid(56, 65);
        if (l.startsWith(u"54"_s))
            r54 << l.mid(21, 6) + u' ' + l.mid(34, 3) + u' ' + l.mid(37, 14) + u' ' + l.mid(86, 12);
    }
    EXPECT_EQ(r11, QStringList{u"MARIA DA SILVA 004733330000"_s});
    EXPECT_EQ(r50, QStringList{u"000701 "_s + u"0000000001200"_s + u"0000000001200"_s +
                               u"0000000000204"_s + QString(26, u'0')});
    EXPECT_EQ(r54, (QStringList{u"000701 001 00000000000010 000000000700"_s,
                                u"000701 002 00000000000002 000000000300"_s,
                                u"000701 003 00000000000001 000000000200"_s}));

    const EscritorArquivo e = spedFiscal();
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(e.avisos(), QStringList{aviso});
    EXPECT_EQ(Linhas(e, u"C100"_s).size(), 1);
    EXPECT_EQ(Linha(e, u"E110"_s).section(u'|', 2, 2), u"2,04"_s);

    const EscritorArquivo c = contribuicoes();
    ASSERT_FALSE(c.temFalhas()) << TextoFalhasArquivo(c.falhas()).toStdString();
    EXPECT_EQ(c.avisos(), QStringList{aviso});
}

INSTANCIA_MOTORES(ArquivosDoMes);

} // namespace
