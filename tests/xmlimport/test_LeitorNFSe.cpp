/*
 * Feeds generated NFS-e texts to LeNFSe and compares the record, situation and message that come
 * back. A test fills an NFSeGerada, TextoNFSe turns it into XML, Indentado may reflow it, and Le
 * passes the UTF-8 bytes to the reader. The cases sit in local tables walked by a loop, so layouts
 * 1.0 and 2.0x meet the same expectations. Fields a test leaves alone keep the generator's
 * defaults, and expected values such as 1500.75 and number 321 rest on them.
 */
#include "GeradorNFSe.h"
#include "GeradorNFe.h"
#include "xmlimport/leitura/LeitorNFSe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

LeituraNota Le(const QString& texto)
{
    return LeNFSe(texto.toUtf8());
}

TEST(LeitorNFSe, AsFormasDeUmaNotaDaoOMesmoRegistro)
{
    NFSeGerada prefixada;
    prefixada.prefixo = u"tc:"_s;
    NFSeGerada versao2;
    versao2.versao2 = true;
    // The three texts differ in line breaks, tag prefix and layout but describe the same note, so
    // one set of expected values serves them.
    const struct {
        const char* caso;
        QString texto;
    } casos[] = {
        {"1.0 numa linha", TextoNFSe()},
        {"1.0 indentada com tc:", Indentado(TextoNFSe(prefixada), u"\r\n"_s)},
        {"2.0x", Indentado(TextoNFSe(versao2))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const LeituraNota l = Le(c.texto);
        // ASSERT ends the test at the first unread form, because the checks below index itens[0]
        // and a refused note may hold no item.
        ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
        const NotaXML& n = l.nota;
        EXPECT_EQ(n.nNF, u"321"_s);
        EXPECT_EQ(n.chave, u"ABCD-1234"_s);
        // The year is computed when the test runs, so the generated issue date has to follow the
        // clock as well; day and month are fixed.
        EXPECT_EQ(n.dEmi, QDate(QDate::currentDate().year(), 3, 12));
        ASSERT_EQ(n.itens.size(), 1);
        EXPECT_EQ(n.itens[0].xProd, u"CONSULTORIA CONTABIL"_s);
        EXPECT_DOUBLE_EQ(n.itens[0].vUnCom, 1500.75);
        EXPECT_DOUBLE_EQ(n.totais.vNF, 1500.75);
        EXPECT_DOUBLE_EQ(n.totais.vBC, 1500.75);
        EXPECT_DOUBLE_EQ(n.totais.vPISServ, 9.75);
        EXPECT_DOUBLE_EQ(n.totais.vCOFINSServ, 45.02);
        EXPECT_EQ(n.emit.documento, u"44555666000172"_s);
        EXPECT_EQ(n.emit.nome, u"ESCRITORIO PRESTADOR LTDA"_s);
        EXPECT_EQ(n.emit.logradouro, u"RUA DAS FLORES"_s);
        EXPECT_EQ(n.emit.numero, u"10"_s);
        EXPECT_EQ(n.emit.codMunicipio, u"4205407"_s);
        EXPECT_EQ(n.emit.uf, u"SC"_s);
        EXPECT_EQ(n.emit.inscricaoMunicipal, u"55501"_s);
        EXPECT_EQ(n.emit.fone, u"4833334444"_s);
        EXPECT_EQ(n.dest.documento, u"11222333000181"_s);
        EXPECT_EQ(n.dest.nome, u"EMPRESA"_s);
    }
}

// The note's ISS as each layout writes it: 1.0 a rate as a fraction and the amount withheld in
// the values, 2.0x a rate in per cent among the note's own values and IssRetido in the service.
TEST(LeitorNFSe, BaseAliquotaIssERetencaoDeCadaLeiaute)
{
    // Service value and base are both 2000.00, so the expected ISS is easy to follow: 60 at 3 %,
    // 55 at 2,75 %, 100 at 5 %. A nullptr becomes a null QString, which the cases use for an
    // element the note does not have.
    const auto nota = [](bool versao2, const QString& prefixo, const char* aliquota,
                         const char* iss, const char* retido, const char* valorRetido) {
        NFSeGerada g;
        g.versao2 = versao2;
        g.prefixo = prefixo;
        g.valor = g.base = u"2000.00"_s;
        g.aliquota = aliquota ? QString::fromLatin1(aliquota) : QString();
        g.iss = iss ? QString::fromLatin1(iss) : QString();
        g.issRetido = retido ? QString::fromLatin1(retido) : QString();
        g.valorIssRetido = valorRetido ? QString::fromLatin1(valorRetido) : QString();
        return TextoNFSe(g);
    };
    // The rate is expected in per cent whatever the layout writes: 0.0275 in 1.0 becomes 2,75,
    // while 3.00 in 2.0x stays 3. A written 1.00 could be 1 % or the fraction for 100 %; an ISS of
    // 20.00 on 2000 fits 1 %, since the fraction would give 2000.
    const struct {
        const char* caso;
        QString texto;
        double aliquota, iss, retido;
        // temISS tells a stated ISS from a derived one: in "sem o ISS" the amount is still 100,
        // from 2000 at 5 %, yet the flag stays false.
        bool temISS, foiRetido;
    } casos[] = {
        {"1.0, fração", nota(false, {}, "0.03", "60.00", "2", nullptr), 3, 60, 0, true, false},
        {"1.0 com tc:, retido", nota(false, u"tc:"_s, "0.0275", "55.00", "1", "55.00"), 2.75, 55,
         55, true, true},
        {"2.0x, por cento", nota(true, {}, "3.00", "60.00", "2", nullptr), 3, 60, 0, true, false},
        {"2.0x, retido sem o valor retido", nota(true, {}, "5", "100.00", "1", nullptr), 5, 100,
         100, true, true},
        // A rate of 1 that the ISS shows to be a per cent.
        {"2.0x, 1 por cento", nota(true, {}, "1.00", "20.00", nullptr, nullptr), 1, 20, 0, true,
         false},
        // A missing ISS is the base at the rate.
        {"sem o ISS", nota(false, {}, "0.05", nullptr, nullptr, nullptr), 5, 100, 0, false, false},
        {"sem nada", nota(true, {}, nullptr, nullptr, nullptr, nullptr), 0, 0, 0, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const LeituraNota l = Le(c.texto);
        ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
        // value(0) gives a default item when the list is empty, so a note read without items fails
        // the comparisons instead of indexing out of range.
        const IssqnXML& iss = l.nota.itens.value(0).issqn;
        EXPECT_DOUBLE_EQ(iss.vBC, 2000);
        // A fraction times 100 need not be exact in binary, hence the tolerance.
        EXPECT_NEAR(iss.aliquota, c.aliquota, 1e-9);
        EXPECT_DOUBLE_EQ(iss.vISS, c.iss);
        EXPECT_EQ(iss.temISS, c.temISS);
        EXPECT_EQ(iss.retido, c.foiRetido);
        // With the withheld flag at 1 and no withheld amount, the whole ISS counts as withheld,
        // 100 in the 2.0x case. With the flag at 2 or absent it is 0.
        EXPECT_DOUBLE_EQ(iss.vISSRet, c.retido);
    }
    // A rate that is negative, uses a comma or is no number refuses the note instead of being read
    // as zero.
    for (const char* ruim : {"-0.03", "3,00", "abc"}) {
        SCOPED_TRACE(ruim);
        const LeituraNota l = Le(nota(false, {}, ruim, "60.00", nullptr, nullptr));
        EXPECT_FALSE(l.lida());
        EXPECT_TRUE(l.mensagem.contains(u"Aliquota"_s)) << l.mensagem.toStdString();
    }
}

// A note that leaves its base out (ABRASF 1.0, as Rio de Janeiro's portal writes it) takes the
// services' value less the deductions and the unconditional discount: 1.000,00 - 10,00 =
// 990,00, whose 5 % is the file's 49,50; a missing ISS is the base at the rate. Stated figures
// that disagree beyond the cent refuse the file, naming the element and both values.
TEST(LeitorNFSe, BaseQueONotaDeixaDeFora)
{
    // The value stays at 1000.00 and the unconditional discount at 10.00; base, deductions and ISS
    // vary, with nullptr leaving the element out. The same 5 % is written as 5.00 or 0.05 to suit
    // the layout.
    const auto nota = [](bool versao2, const char* base, const char* deducoes, const char* iss) {
        NFSeGerada g;
        g.versao2 = versao2;
        g.valor = u"1000.00"_s;
        g.descontoIncondicionado = u"10.00"_s;
        g.base = base ? QString::fromLatin1(base) : QString();
        g.deducoes = deducoes ? QString::fromLatin1(deducoes) : QString();
        g.aliquota = versao2 ? u"5.00"_s : u"0.05"_s;
        g.iss = iss ? QString::fromLatin1(iss) : QString();
        return TextoNFSe(g);
    };
    // A stated base one cent off is accepted and kept: 990.01 stays 990.01, not the computed
    // 990.00, and its 5 % still rounds to 49.50. With deductions of 90.00 the base is 1000 - 90 -
    // 10 = 900 and the ISS 45.
    const struct {
        const char* caso;
        QString texto;
        double base, iss;
    } lidas[] = {
        {"1.0 sem a base", nota(false, nullptr, nullptr, "49.50"), 990, 49.50},
        {"2.0x sem a base", nota(true, nullptr, nullptr, "49.50"), 990, 49.50},
        {"sem a base nem o ISS", nota(false, nullptr, nullptr, nullptr), 990, 49.50},
        {"base dentro do centavo", nota(false, "990.01", nullptr, "49.50"), 990.01, 49.50},
        {"deduções", nota(false, nullptr, "90.00", "45.00"), 900, 45},
        {"deduções e a base", nota(false, "900.00", "90.00", nullptr), 900, 45},
    };
    for (const auto& c : lidas) {
        SCOPED_TRACE(c.caso);
        const LeituraNota l = Le(c.texto);
        ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
        const IssqnXML& iss = l.nota.itens.value(0).issqn;
        EXPECT_DOUBLE_EQ(iss.vBC, c.base);
        EXPECT_DOUBLE_EQ(l.nota.totais.vBC, c.base);
        EXPECT_NEAR(iss.aliquota, 5, 1e-9);
        EXPECT_DOUBLE_EQ(iss.vISS, c.iss);
    }
    // The first note forgets the discount, so its base is 10.00 too high. The second states no
    // base, and its ISS of 50.00 is held against 5 % of the derived 990.00. The messages quote the
    // file's figure as written, with a point, and the computed one with a comma.
    const struct {
        const char* caso;
        QString texto;
        QString mensagem;
    } recusadas[] = {
        {"a base sem o desconto", nota(false, "1000.00", nullptr, "50.00"),
         u"O elemento <BaseCalculo> da nota contém 1000.00, mas <ValorServicos> menos "
         "<ValorDeducoes> e <DescontoIncondicionado> dá 990,00: a nota não pode ser importada."_s},
        {"o ISS fora da base", nota(true, nullptr, nullptr, "50.00"),
         u"O elemento <ValorIss> da nota contém 50.00, mas <BaseCalculo> a <Aliquota> 5 % dá "
         "49,50: a nota não pode ser importada."_s},
    };
    for (const auto& c : recusadas) {
        SCOPED_TRACE(c.caso);
        const LeituraNota l = Le(c.texto);
        EXPECT_EQ(l.situacao, SituacaoLeitura::ValorInvalido);
        EXPECT_EQ(l.mensagem, c.mensagem);
    }
}

TEST(LeitorNFSe, DescricaoDescontoETelefone)
{
    NFSeGerada g;
    // A description over 100 characters is cut to 100 and gets "...", so 150 letters come back as
    // 103 characters; the second read below has exactly 100 and is left whole.
    g.descricao = QString(150, u'A');
    g.descontoIncondicionado = u"10.00"_s;
    g.descontoCondicionado = u"0.00"_s;
    // The base has to follow the discount, 1500.75 - 10.00 = 1490.75, or the note would be refused
    // before these fields could be checked.
    g.base = u"1490.75"_s;
    g.telefone = u"4833334444"_s;
    g.prestador = u"12345678909"_s;
    g.prestadorPorCpf = true;
    LeituraNota l = Le(TextoNFSe(g));
    ASSERT_TRUE(l.lida());
    EXPECT_EQ(l.nota.itens[0].xProd, QString(100, u'A') + u"..."_s);
    // A conditional discount of zero after it does not erase the unconditional one.
    EXPECT_DOUBLE_EQ(l.nota.itens[0].vDesc, 10.0);
    EXPECT_DOUBLE_EQ(l.nota.totais.vDesc, 10.0);
    // A phone without the country code keeps its first digits.
    EXPECT_EQ(l.nota.emit.fone, u"4833334444"_s);
    EXPECT_EQ(l.nota.emit.documento, u"12345678909"_s);

    g.descricao = QString(100, u'B');
    // Reduced to digits this is 5548999998888; the leading 55 goes as the country code and
    // 48999998888 remains.
    g.telefone = u"+55 (48) 99999-8888"_s;
    l = Le(TextoNFSe(g));
    EXPECT_EQ(l.nota.itens[0].xProd, QString(100, u'B'));
    EXPECT_EQ(l.nota.emit.fone, u"48999998888"_s);
}

TEST(LeitorNFSe, ArquivosSemUmaSoNotaAbrasfSaoRecusados)
{
    NFSeGerada segunda;
    segunda.numero = u"999"_s;
    segunda.codigo = u"OUTRA"_s;
    NFSeGerada versao2;
    versao2.versao2 = true;
    versao2.prefixo = u"tc:"_s;
    // Copied from versao2 so that both notes of the list share its layout and tc: prefix, then
    // given the second note's number and code.
    NFSeGerada segunda2 = versao2;
    segunda2.numero = segunda.numero;
    segunda2.codigo = segunda.codigo;
    // Well-formed XML of another model ends in NaoNFe, even a product invoice or an RPS batch that
    // has the same value elements; XML that breaks off ends in NaoXML. The first note of each list
    // keeps the default number 321, which the message names beside 999.
    const struct {
        const char* caso;
        QString texto;
        SituacaoLeitura situacao;
    } casos[] = {
        {"resposta sem nota",
         u"<ConsultarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo>"
         "<Mensagem>Nenhuma NFS-e encontrada</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
         "</ConsultarNfseResposta>"_s,
         SituacaoLeitura::NaoNFe},
        {"outro leiaute municipal",
         u"<nfse><nf><numero_nfse>12</numero_nfse><codigo_verificacao>X</codigo_verificacao>"
         "</nf></nfse>"_s,
         SituacaoLeitura::NaoNFe},
        {"lote de RPS",
         u"<EnviarLoteRpsEnvio><LoteRps><ListaRps><Rps><InfRps><IdentificacaoRps><Numero>1"
         "</Numero></IdentificacaoRps><Servico><Valores><ValorServicos>10.00</ValorServicos>"
         "</Valores></Servico></InfRps></Rps></ListaRps></LoteRps></EnviarLoteRpsEnvio>"_s,
         SituacaoLeitura::NaoNFe},
        {"uma NF-e", TextoNFe(NFeGerada{}), SituacaoLeitura::NaoNFe},
        {"não é XML", u"<Nfse><InfNfse>"_s, SituacaoLeitura::NaoXML},
        // A list of notes is no one note: refused whole, naming how many and which.
        {"duas notas 1.0", TextoNFSe(QList<NFSeGerada>{NFSeGerada{}, segunda}),
         SituacaoLeitura::VariasNotas},
        {"duas notas 2.0x com tc:", TextoNFSe(QList<NFSeGerada>{versao2, segunda2}),
         SituacaoLeitura::VariasNotas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const LeituraNota l = Le(c.texto);
        EXPECT_EQ(l.situacao, c.situacao);
        if (c.situacao == SituacaoLeitura::NaoNFe) {
            EXPECT_EQ(l.mensagem, u"O arquivo não contém uma NFS-e no modelo ABRASF."_s);
        }
        if (c.situacao == SituacaoLeitura::VariasNotas) {
            EXPECT_EQ(l.mensagem, u"O arquivo contém 2 NFS-e (números 321, 999); importe cada "
                                  "nota de um arquivo próprio."_s);
        }
    }
    NFSeGerada g;
    g.valor = u"1.500,75"_s;
    const LeituraNota l = Le(TextoNFSe(g));
    EXPECT_EQ(l.situacao, SituacaoLeitura::ValorInvalido);
    EXPECT_EQ(l.mensagem, u"O elemento <ValorServicos> contém um valor inválido: \"1.500,75\"."_s);
}

} // namespace
