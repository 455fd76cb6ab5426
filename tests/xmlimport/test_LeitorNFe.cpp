/*
 * Checks LeNFe, LeArquivoNFe and CentavosDoTexto, mostly with notes that TextoNFe writes from an
 * NFeGerada and that a test then alters as text or as bytes. A reading comes back as a
 * LeituraNota: either lida() with a filled NotaXML, or a situation and a message that the refusal
 * tests compare word for word. The replacements search for literal fragments of the generated
 * text, so the generator's exact output matters here. The last test starts from a one-item sale of
 * known total and adds one amount at a time.
 */
#include "GeradorNFe.h"
#include "core/numeros/Dinheiro.h"
#include "xmlimport/leitura/ArvoreXML.h"
#include "xmlimport/leitura/LeitorNFe.h"

#include <QStringEncoder>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The values a test compares, in one line.
QString Resumo(const NotaXML& n)
{
    // Joining with '|' keeps the field borders visible, so a value that slipped into its
    // neighbour's place shows. A field that is not put in here is not compared by the test of the
    // note's forms.
    QStringList r{n.chave,
                  n.mod,
                  n.serie,
                  n.nNF,
                  n.dEmi.toString(Qt::ISODate),
                  n.indPag,
                  n.emit.documento,
                  n.dest.documento,
                  n.dest.nome,
                  n.dest.fone,
                  QString::number(n.itens.size()),
                  QString::number(n.totais.vNF),
                  n.transporte.modFrete,
                  n.infCpl};
    // Each item adds five entries, so a lost, repeated or reordered item changes the line too.
    for (const ItemXML& i : n.itens)
        r << i.cProd << i.xProd << i.icms.situacao << QString::number(i.qCom) << i.ipi.cst;
    return r.join(u'|');
}

NotaXML Le(const QString& texto)
{
    // EXPECT is used because a gtest ASSERT needs a function that returns void. After a refusal
    // the caller therefore still gets l.nota and goes on with it.
    const LeituraNota l = LeNFe(texto.toUtf8());
    EXPECT_TRUE(l.lida()) << l.mensagem.toStdString();
    return l.nota;
}

TEST(LeitorNFe, UmaNotaEmSeteFormasDaOMesmoRegistro)
{
    NFeGerada g;
    // The entity in infCpl and the IPI group below put values in the summary that would be lost if
    // a form were decoded or nested differently.
    g.infCpl = u"OBS D'AGUA &amp; CIA"_s;
    g.itens[0].ipi =
        u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI><vIPI>2.00</vIPI></IPITrib>"_s;
    const QString compacto = TextoNFe(g);
    const QString esperado = Resumo(Le(compacto));
    EXPECT_TRUE(esperado.contains(u"OBS D'AGUA & CIA"_s)) << esperado.toStdString();
    // In the summary's order indPag comes right before the issuer's document, so this finds indPag
    // 1 next to 11222333000181. Comparing the forms with each other alone would pass if they were
    // equally misread.
    EXPECT_TRUE(esperado.contains(u"|1|11222333000181|"_s)) << esperado.toStdString();

    QString prefixado = compacto;
    // Puts nfe: after the opening bracket, and after the slash of a closing tag; the lookahead
    // leaves the XML declaration alone. The namespace attribute must then become xmlns:nfe, or the
    // prefix would be bound to nothing.
    prefixado.replace(QRegularExpression(u"<(/?)(?!\\?)"_s), u"<\\1nfe:"_s);
    prefixado.replace(u"xmlns="_s, u"xmlns:nfe="_s);
    QString versaoPrimeiro = compacto;
    versaoPrimeiro.replace(u"<infNFe Id=\"NFe%1\" versao=\"4.00\">"_s.arg(ChaveGerada(g)),
                           u"<infNFe versao=\"4.00\" Id=\"NFe%1\">"_s.arg(ChaveGerada(g)));
    // If the generator wrote the attributes in another way, the replacement would match nothing
    // and the case would only repeat the compact form.
    ASSERT_NE(versaoPrimeiro, compacto);
    // With the compact text these six make the seven forms. The LF one is the indented text with
    // its double blanks removed, so the line ends stay and the indentation goes.
    const struct {
        const char* forma;
        QString texto;
    } formas[] = {
        {"CR LF", Indentado(compacto, u"\r\n"_s)},
        {"LF", QString(Indentado(compacto)).replace(u"  "_s, QString())},
        {"indentado", Indentado(compacto)},
        {"BOM", QChar(0xFEFF) + compacto},
        {"prefixos", prefixado},
        {"versao primeiro", versaoPrimeiro},
    };
    for (const auto& f : formas)
        EXPECT_EQ(Resumo(Le(f.texto)).toStdString(), esperado.toStdString()) << f.forma;
}

TEST(LeitorNFe, CaminhosExplicitosEGruposApartados)
{
    // The changes put elements with known names in a second place of the file, and the
    // expectations show which place counts.
    NFeGerada g;
    // A referenced note inside ide carries a further model, series and number.
    g.depoisDoIde = u"<NFref><refNF><cUF>42</cUF><mod>01</mod><serie>9</serie><nNF>77</nNF>"
                    "</refNF></NFref>"_s;
    g.antesDoIde = u"<indPag>0</indPag>"_s; // layout 3.10 keeps it in ide
    // ISSQNtot repeats vBC, with 5.00, and holds a vPIS and a vCOFINS of its own. The vBC of the
    // ICMS totals must stay 0, while the service amounts go to vPISServ and vCOFINSServ.
    g.totais.replace(u"</ICMSTot>"_s, u"</ICMSTot><ISSQNtot><vServ>5.00</vServ><vBC>5.00</vBC>"
                                      "<vPIS>0.30</vPIS><vCOFINS>1.50</vCOFINS></ISSQNtot>"
                                      "<retTrib><vRetPIS>0.10</vRetPIS><vBCRetPrev>5.00"
                                      "</vBCRetPrev><vRetPrev>0.55</vRetPrev></retTrib>"_s);
    QString texto = TextoNFe(g);
    // The returned-goods group has an IPI element inside it. It must fill vIPIDevol and mark the
    // item as a return without making the item's own ipi present.
    texto.replace(u"</det>"_s, u"<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>1.25"
                               "</vIPIDevol></IPI></impostoDevol></det>"_s);
    // dEmi with a plain date takes the place of dhEmi with its time and offset; the day read must
    // be the same.
    texto.replace(u"<dhEmi>2024-03-05T10:00:00-03:00</dhEmi>"_s, u"<dEmi>2024-03-05</dEmi>"_s);
    const NotaXML n = Le(texto);
    // Model 55, series 1 and number 123, joined. Taking them from the referenced note would give
    // 01977.
    EXPECT_EQ(n.mod + n.serie + n.nNF, u"551123"_s);
    EXPECT_EQ(n.indPag, u"0"_s);
    EXPECT_EQ(n.dEmi, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(n.totais.vBC, 0);
    EXPECT_DOUBLE_EQ(n.totais.vPISServ, 0.30);
    EXPECT_DOUBLE_EQ(n.totais.vCOFINSServ, 1.50);
    EXPECT_DOUBLE_EQ(n.totais.vRetPrev, 0.55);
    EXPECT_DOUBLE_EQ(n.totais.vBCRetPrev, 5.00);
    ASSERT_EQ(n.itens.size(), 1);
    EXPECT_TRUE(n.itens[0].devolucao);
    EXPECT_DOUBLE_EQ(n.itens[0].vIPIDevol, 1.25);
    EXPECT_FALSE(n.itens[0].ipi.presente);
}

// A note's texts share the blocks their thread decodes them into: each stays as read while
// later notes fill the blocks, ends where its characters do, and a change to one leaves the
// others as they were.
TEST(LeitorNFe, TextosDaNotaIndependentesEntreSi)
{
    NFeGerada g;
    g.destinatarioNome = u"JOSÉ DAS COUVES AÇÃO"_s;
    g.itens[0].xProd = u"CAFÉ MOÍDO 500G"_s;
    g.natOp = u"VENDA DE MERCADORIA ADQUIRIDA"_s;
    g.infCpl = QString(300, u'X'); // longer than a block takes
    NotaXML primeira = Le(TextoNFe(g));
    // These copies are taken before the later notes are read and compared afterwards, so an
    // overwritten block would show in them as well as in primeira.
    const QString nome = primeira.dest.nome, produto = primeira.itens[0].xProd;
    // The notes are read on the same thread as the first, so they draw on the same blocks. Their
    // results are dropped; what matters is that the first note's texts outlive them.
    for (int k = 0; k < 200; ++k) {
        g.destinatarioNome = u"CLIENTE %1 DE OUTRA NOTA"_s.arg(k);
        Le(TextoNFe(g));
    }
    EXPECT_EQ(nome, u"JOSÉ DAS COUVES AÇÃO"_s);
    EXPECT_EQ(produto, u"CAFÉ MOÍDO 500G"_s);
    EXPECT_EQ(primeira.natOp, u"VENDA DE MERCADORIA ADQUIRIDA"_s);
    EXPECT_EQ(primeira.infCpl, QString(300, u'X'));
    // utf16() has to give a zero-terminated text. Counting to the first zero finds the text's size
    // only if the terminator stands right at its end; without it the count would run on into
    // whatever follows in the block.
    for (const QString& t : {nome, produto, primeira.natOp, primeira.emit.documento})
        EXPECT_EQ(std::char_traits<char16_t>::length(reinterpret_cast<const char16_t*>(t.utf16())),
                  size_t(t.size()))
            << t.toStdString();
    // Appending, prepending and writing one character are three ways to change a text that may be
    // shared. After the prepend, index 4 is the J of JOSÉ, so Z there gives "SR. ZOSÉ", while the
    // copy in nome must still say JOSÉ.
    primeira.natOp += u" E MAIS"_s;
    primeira.dest.nome.prepend(u"SR. "_s);
    primeira.dest.nome[4] = u'Z';
    EXPECT_EQ(primeira.natOp, u"VENDA DE MERCADORIA ADQUIRIDA E MAIS"_s);
    EXPECT_EQ(primeira.dest.nome, u"SR. ZOSÉ DAS COUVES AÇÃO"_s);
    EXPECT_EQ(nome, u"JOSÉ DAS COUVES AÇÃO"_s);
    EXPECT_EQ(produto, u"CAFÉ MOÍDO 500G"_s);
    EXPECT_EQ(primeira.itens[0].xProd, u"CAFÉ MOÍDO 500G"_s);
}

// One row holds the note's volumes: each field from the last group that states it; the trailer is
// the last one.
TEST(LeitorNFe, VolumesDoTransporteCampoACampo)
{
    NFeGerada g;
    // The second volume group has no marca and no lacres, so those stay as the first gave them,
    // ACME and L1, while the fields it states replace the first's. Nothing is added up: qVol is 5,
    // not 8, and pesoL 20.5, not 30.5.
    g.transporte = u"<modFrete>0</modFrete><transporta><UF>PR</UF></transporta>"
                   "<veicTransp><placa>ABC1234</placa><UF>SC</UF></veicTransp>"
                   "<reboque><placa>REB0001</placa><UF>RS</UF></reboque>"
                   "<reboque><placa>REB0002</placa><UF>SP</UF></reboque>"
                   "<vol><qVol>3</qVol><esp>CAIXA</esp><marca>ACME</marca><nVol>1</nVol>"
                   "<pesoL>10.000</pesoL><pesoB>11.000</pesoB>"
                   "<lacres><nLacre>L1</nLacre></lacres></vol>"
                   "<vol><qVol>5</qVol><esp>FARDO</esp><nVol>2</nVol><pesoL>20.500</pesoL>"
                   "<pesoB>21.000</pesoB></vol>"_s;
    const TransporteXML t = Le(TextoNFe(g)).transporte;
    EXPECT_EQ(t.qVol, 5);
    EXPECT_EQ(t.esp, u"FARDO"_s);
    EXPECT_EQ(t.nVol, u"2"_s);
    EXPECT_DOUBLE_EQ(t.pesoL, 20.5);
    EXPECT_DOUBLE_EQ(t.pesoB, 21.0);
    EXPECT_EQ(t.marca, u"ACME"_s);
    EXPECT_EQ(t.nLacre, u"L1"_s);
    // UF stands in several groups. Joined, these are PR of the carrier, SC of the vehicle and SP
    // of the last trailer, not RS of the first.
    EXPECT_EQ(t.uf + t.ufPlaca + t.ufReboque, u"PRSCSP"_s);
    EXPECT_EQ(t.placaReboque, u"REB0002"_s);
}

// The text of the file's encoding, as its declaration or byte-order mark names it, becomes the
// same characters whatever the encoding.
TEST(LeitorNFe, EncodingDaDeclaracaoEEntidades)
{
    NFeGerada g;
    // É travels as a raw byte, Ç as a character reference and the ampersand as an entity. The
    // first depends on the declared encoding, the other two do not.
    g.destinatarioNome = u"JOSÉ &#199;&amp;A"_s;
    QString texto = TextoNFe(g);
    texto.replace(u"encoding=\"UTF-8\""_s, u"encoding=\"ISO-8859-1\""_s);
    const LeituraNota l = LeNFe(texto.toLatin1());
    ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
    EXPECT_EQ(l.nota.dest.nome, u"JOSÉ Ç&A"_s);

    // The bytes of “AÇÚCAR” – 5€ œ in windows-1252, and of € Š š Ž ž Œ œ Ÿ in ISO-8859-15.
    g.destinatarioNome = u"@NOME@"_s;
    // The note is encoded to UTF-8 around an ASCII placeholder, and the raw bytes of the name go
    // in last. Set as a QString, the name would be encoded like the rest and would no longer match
    // the declared encoding.
    const auto com = [&](const char* codificacao, const QByteArray& nome) {
        QByteArray t = TextoNFe(g).toUtf8();
        t.replace("encoding=\"UTF-8\"", "encoding=\"" + QByteArray(codificacao) + '"');
        return t.replace("@NOME@", nome);
    };
    // The literals are split because a \x escape swallows the hex digits after it: \x93 followed
    // directly by A would be read as one escape, and so would \xDA followed by C.
    const QByteArray cp1252("\x93"
                            "A\xC7\xDA"
                            "CAR\x94 \x96 5\x80 \x9C");
    const QByteArray latin9("\xA4 \xA6 \xA8 \xB4 \xB8 \xBC \xBD \xBE");
    // WriteBom puts the byte-order mark in front of the first output only, as the encoder keeps
    // its state, so this object serves a single case.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The same byte means different characters by declaration: \xA4 is € in ISO-8859-15 but ¤ in
    // ISO-8859-1, and \xBD is œ or ½. A reader that treated the two as one would fail one of these
    // cases.
    const struct {
        const char* caso;
        QByteArray conteudo;
        QString nome;
    } casos[] = {
        {"windows-1252", com("windows-1252", cp1252), u"“AÇÚCAR” – 5€ œ"_s},
        {"cp1252", com("CP1252", cp1252), u"“AÇÚCAR” – 5€ œ"_s},
        {"ISO-8859-15", com("ISO-8859-15", latin9), u"€ Š š Ž ž Œ œ Ÿ"_s},
        {"ISO-8859-1", com("ISO-8859-1", "\xA4 \xBD"), u"¤ ½"_s},
        {"UTF-16", utf16(QString::fromUtf8(com("UTF-16", "AÇÚCAR"))), u"AÇÚCAR"_s},
    };
    for (const auto& c : casos) {
        const LeituraNota lida = LeNFe(c.conteudo);
        ASSERT_TRUE(lida.lida()) << c.caso << " " << lida.mensagem.toStdString();
        EXPECT_EQ(lida.nota.dest.nome, c.nome) << c.caso;
    }

    // The declaration's forms: blanks before it and around "=", either quote, other
    // attributes around it; an encoding named outside the declaration names none.
    const auto declarada = [&](const QByteArray& declaracao) {
        QByteArray t = TextoNFe(g).toUtf8();
        t.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", declaracao);
        // The bytes C7 C3 4F are ÇÃO in ISO-8859-1 and invalid in UTF-8, so the result tells which
        // encoding was chosen: a name that is read means Latin-1, a Codificacao refusal means
        // UTF-8.
        return t.replace("@NOME@", "\xC7\xC3O");
    };
    // With two encoding attributes the last one counts, here ISO-8859-1. An empty name, or one
    // that stands in a comment, leaves the file at UTF-8.
    const struct {
        const char* declaracao;
        bool latin1;
    } formas[] = {
        {"\r\n  <?xml version='1.0' encoding='iso-8859-1'?>", true},
        {"<?xml version=\"1.0\" encoding = \" ISO-8859-1 \" standalone=\"yes\"?>", true},
        {"<?xml version=\"1.0\"\tencoding=\"ISO-8859-1\"?>", true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"ISO-8859-1\"?>", true},
        {"<?xml version=\"1.0\"?><!-- encoding=\"ISO-8859-1\" -->", false},
        {"<?xml version=\"1.0\" encoding=\"\"?>", false},
    };
    for (const auto& f : formas) {
        const LeituraNota lida = LeNFe(declarada(f.declaracao));
        if (f.latin1) {
            ASSERT_TRUE(lida.lida()) << f.declaracao << " " << lida.mensagem.toStdString();
            EXPECT_EQ(lida.nota.dest.nome, u"ÇÃO"_s) << f.declaracao;
        } else {
            EXPECT_EQ(lida.situacao, SituacaoLeitura::Codificacao) << f.declaracao;
        }
    }
}

// Files that are no note, or no one note the import can take: refused naming why.
TEST(LeitorNFe, ArquivosRecusadosComSuaMensagem)
{
    const QString nota = TextoNFe(NFeGerada{});
    // The numbers 218 and 219 reappear in the expected messages, and the keys made from these two
    // notes tell whose cancellation an event is.
    NFeGerada a, b;
    a.numero = u"218"_s;
    b.numero = u"219"_s;
    const auto nfe = [](const NFeGerada& g) {
        const QString t = TextoNFe(g);
        const qsizetype de = t.indexOf(u"<NFe>"_s);
        // Cuts from the opening NFe tag through its closing one, whose six characters the 6 adds.
        // The declaration and the nfeProc stay out, so that two notes can stand inside one
        // enviNFe.
        return t.mid(de, t.indexOf(u"</NFe>"_s) + 6 - de);
    };
    const QString envi = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe versao=\"4.00\" "
                         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><idLote>1</idLote>"
                         "<indSinc>0</indSinc>"_s +
                         nfe(a) + nfe(b) + u"</enviNFe>"_s;
    // The authority's answer names the event by its request only (no tpEvento nor chNFe).
    const QString cancelamento =
        u"<procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"ID110111%1\"><chNFe>%1</chNFe>"
        "<tpEvento>110111</tpEvento><detEvento><descEvento>Cancelamento</descEvento>"
        "</detEvento></infEvento></evento><retEvento><infEvento><cStat>135</cStat>"
        "</infEvento></retEvento></procEventoNFe>"_s;
    // The arquivo element gives note and event a common root. Its opening tag goes right before
    // nfeProc, so it still follows the XML declaration, and its closing tag comes after the event.
    QString comCancelamento = TextoNFe(a);
    comCancelamento.replace(u"<nfeProc "_s, u"<arquivo><nfeProc "_s);
    comCancelamento += cancelamento.arg(ChaveGerada(a)) + u"</arquivo>"_s;
    // The same file, except that the event carries the key of note 219, so note 218 has to stay
    // readable.
    QString cancelaOutra = TextoNFe(a);
    cancelaOutra.replace(u"<nfeProc "_s, u"<arquivo><nfeProc "_s);
    cancelaOutra += cancelamento.arg(ChaveGerada(b)) + u"</arquivo>"_s;
    // The note's own cancellation inside its nfeProc, after the protocol, as the authorities
    // return it; and a cancellation event written after the note's file.
    const QString eventoRegistrado =
        u"<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110111%1"
        "%2\"><cOrgao>42</cOrgao><tpAmb>1</tpAmb><chNFe>%1</chNFe><tpEvento>110111</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><detEvento versao=\"1.00\"><descEvento>Cancelamento"
        "</descEvento><nProt>142240000000001</nProt><xJust>Erro na digitacao do pedido"
        "</xJust></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento>"
        "<tpAmb>1</tpAmb><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e"
        "</xMotivo><chNFe>%1</chNFe><tpEvento>110111</tpEvento></infEvento></retEvento>"
        "</procEventoNFe>"_s.arg(ChaveGerada(a), u"01"_s);
    // Here the event goes in ahead of the closing tag of nfeProc; in canceladaDepois it comes
    // after that tag, as a second root on a new line.
    const QString canceladaNoProc =
        QString(TextoNFe(a)).replace(u"</nfeProc>"_s, eventoRegistrado + u"</nfeProc>"_s);
    const QString canceladaDepois = TextoNFe(a) + u"\n"_s + eventoRegistrado;
    NFeGerada n903, n904;
    n903.numero = u"903"_s;
    n904.numero = u"904"_s;
    // The second text follows the first one's closed root, so this is two documents in one file.
    // It must be reported as two notes, not as broken XML.
    const QString concatenadas = TextoNFe(n903) + u"\r\n"_s + TextoNFe(n904);
    const QString controle = u"O texto do elemento <%1> contém um caractere de controle (U+%2), "
                             "que uma nota não pode conter."_s;
    // Works on a copy of a, so the number stays 218. The name goes in as bytes after the encoding,
    // because the control bytes must reach the reader untouched.
    const auto noNome = [&](const QByteArray& nome, const char* codificacao = "UTF-8") {
        NFeGerada c = a;
        c.destinatarioNome = u"@NOME@"_s;
        QByteArray t = TextoNFe(c).toUtf8();
        t.replace("encoding=\"UTF-8\"", "encoding=\"" + QByteArray(codificacao) + '"');
        return t.replace("@NOME@", nome);
    };
    const auto vNF = [&](const char* valor) {
        return QString(nota).replace(u"<vNF>20.00</vNF>"_s,
                                     u"<vNF>%1</vNF>"_s.arg(QString::fromLatin1(valor)));
    };
    const QString maior =
        u"O elemento <vNF> dos totais da nota contém um valor maior que o campo da nota guarda: "
        "\"%1\" (aceito até 9.999.999.999.999,99)."_s;
    // a gets its accented name only now: the cancellation texts above are already built from it,
    // and noNome sets a name of its own. From here on only the two Latin-1 contents depend on this
    // name.
    a.destinatarioNome = u"AÇÚCAR UNIÃO"_s;
    const QByteArray latin1 = TextoNFe(a).toLatin1(); // declared UTF-8
    // In both contents Ç is the lone byte C7, which is not UTF-8 because the next byte does not
    // continue it. The messages count bytes from 1: indexOf finds the A before it counting from 0,
    // so Ç is at that position plus 2.
    const QByteArray latin2 =
        QByteArray(latin1).replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-2\"");

    const struct {
        const char* caso;
        // Bytes rather than a QString, since several cases hold sequences that are not valid UTF-8
        // and must stay so.
        QByteArray conteudo;
        // The table also fixes which situation wins. Blanks one byte over the limit are Grande,
        // not NaoXML, and an event without a note is NaoNFe, not Cancelada. 2024-02-30 is refused
        // even though month and day each look possible, and a full-width 2 does not count as a
        // digit.
        SituacaoLeitura situacao;
        // A vNF of 123456789012345.67 can still be read in cents, so it gets the message about the
        // field's limit, whose largest value has 13 whole digits. 20,00 cannot be read at all and
        // gets the one about an invalid value.
        QString mensagem;
    } casos[] = {
        {"texto", "isto não é xml", SituacaoLeitura::NaoXML, u"O arquivo não é um XML válido."_s},
        {"truncado", nota.left(nota.size() / 2).toUtf8(), SituacaoLeitura::NaoXML,
         u"O arquivo não é um XML válido."_s},
        {"DOCTYPE",
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><NFe><infNFe/></NFe>",
         SituacaoLeitura::NaoXML,
         u"O arquivo traz uma declaração DOCTYPE, que uma nota fiscal eletrônica não tem: ele não "
         "é lido."_s},
        {"evento",
         "<procEventoNFe><evento><infEvento Id=\"ID110111\"><tpEvento>110111</tpEvento>"
         "</infEvento></evento></procEventoNFe>",
         SituacaoLeitura::NaoNFe, u"O arquivo não contém uma NF-e."_s},
        {"inutilizacao",
         "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeInutilizacao\">"
         "<infInut/></retInutNFe>",
         SituacaoLeitura::Inutilizacao,
         u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s},
        {"valor", QString(nota).replace(u"<vNF>20.00</vNF>"_s, u"<vNF>20,00</vNF>"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <vNF> dos totais da nota contém um valor inválido: \"20,00\"."_s},
        {"data", QString(nota).replace(u"2024-03-05T"_s, u"2024-13-05T"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <dhEmi> contém um valor inválido: \"2024-13-05T10:00:00-03:00\"."_s},
        {"dia que o mes nao tem",
         QString(nota).replace(u"2024-03-05T"_s, u"2024-02-30T"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <dhEmi> contém um valor inválido: \"2024-02-30T10:00:00-03:00\"."_s},
        {"ano antes de 1900", QString(nota).replace(u"2024-03-05T"_s, u"1899-03-05T"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <dhEmi> contém um valor inválido: \"1899-03-05T10:00:00-03:00\"."_s},
        {"valor com digito fora do ASCII",
         QString(nota).replace(u"<vNF>20.00</vNF>"_s, u"<vNF>２0.00</vNF>"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <vNF> dos totais da nota contém um valor inválido: \"２0.00\"."_s},
        {"controle C1 em UTF-8", noNome("AGUA MINERAL SEM GAS \xC2\x85"), SituacaoLeitura::Controle,
         controle.arg(u"xNome"_s, u"0085"_s)},
        {"duas notas", envi.toUtf8(), SituacaoLeitura::VariasNotas,
         u"O arquivo contém 2 NF-e (números 218, 219); importe cada nota de um arquivo próprio."_s},
        {"cancelada", comCancelamento.toUtf8(), SituacaoLeitura::Cancelada,
         u"O arquivo traz o cancelamento da nota 218: uma nota cancelada não é importada."_s},
        {"Latin-1 declarado UTF-8", latin1, SituacaoLeitura::Codificacao,
         u"O texto do elemento <xNome> não está em UTF-8, a codificação do arquivo (byte %1): "
         "salve o arquivo em UTF-8 ou declare nele a sua codificação."_s.arg(
             latin1.indexOf("A\xC7") + 2)},
        {"cancelada dentro do nfeProc", canceladaNoProc.toUtf8(), SituacaoLeitura::Cancelada,
         u"O arquivo traz o cancelamento da nota 218: uma nota cancelada não é importada."_s},
        {"cancelada depois do nfeProc", canceladaDepois.toUtf8(), SituacaoLeitura::Cancelada,
         u"O arquivo traz o cancelamento da nota 218: uma nota cancelada não é importada."_s},
        {"duas notas concatenadas", concatenadas.toUtf8(), SituacaoLeitura::VariasNotas,
         u"O arquivo contém 2 NF-e (números 903, 904); importe cada nota de um arquivo próprio."_s},
        {"referencia a controle", noNome("AGUA&#1;"), SituacaoLeitura::Controle,
         controle.arg(u"xNome"_s, u"0001"_s)},
        {"referencia a NUL", noNome("AGUA&#x0;FIM"), SituacaoLeitura::Controle,
         controle.arg(u"xNome"_s, u"0000"_s)},
        {"byte de controle", noNome("AGUA\x1F"), SituacaoLeitura::Controle,
         controle.arg(u"xNome"_s, u"001F"_s)},
        {"controle C1 em ISO-8859-1",
         noNome("\x93"
                "AGUA",
                "ISO-8859-1"),
         SituacaoLeitura::Controle, controle.arg(u"xNome"_s, u"0093"_s)},
        {"byte sem caractere em windows-1252", noNome("AGUA\x81", "windows-1252"),
         SituacaoLeitura::Controle, controle.arg(u"xNome"_s, u"0081"_s)},
        {"codificacao que o programa nao le", latin2, SituacaoLeitura::Codificacao,
         u"O texto do elemento <xNome> não está em UTF-8 (byte %1), e o arquivo declara a "
         "codificação \"iso-8859-2\", que o programa não lê: salve o arquivo em UTF-8."_s.arg(
             latin2.indexOf("A\xC7") + 2)},
        {"total de 15 digitos", vNF("123456789012345.67").toUtf8(), SituacaoLeitura::ValorInvalido,
         maior.arg(u"123456789012345.67"_s)},
        {"14 digitos inteiros", vNF("99999999999999.99").toUtf8(), SituacaoLeitura::ValorInvalido,
         maior.arg(u"99999999999999.99"_s)},
        {"acima do limite", QByteArray(TamanhoMaximoXML + 1, ' '), SituacaoLeitura::Grande,
         u"O arquivo tem mais de 16 MB, o maior tamanho aceito para uma nota."_s},
    };
    for (const auto& c : casos) {
        const LeituraNota l = LeNFe(c.conteudo);
        EXPECT_EQ(int(l.situacao), int(c.situacao)) << c.caso;
        EXPECT_EQ(l.mensagem, c.mensagem) << c.caso;
        // A refused reading must not hand back a name holding U+FFFD, the character a decoder puts
        // in place of bytes it cannot read.
        EXPECT_FALSE(l.nota.dest.nome.contains(QChar(0xFFFD))) << c.caso;
    }
    EXPECT_EQ(LeArquivoNFe(u"/nao/existe.xml"_s).mensagem, u"Não foi possível ler o arquivo."_s);
    // The cancellation of another note leaves this one active, inside its nfeProc too; a tab
    // and line ends are no control characters.
    EXPECT_TRUE(LeNFe(cancelaOutra.toUtf8()).lida());
    // The key is changed only where it stands before a closing chNFe tag, so the event's Id
    // attribute still holds the key of note 218. The note is read even so: chNFe, not the Id,
    // decides whose cancellation it is.
    EXPECT_TRUE(LeNFe(QString(canceladaNoProc)
                          .replace(ChaveGerada(a) + u"</chNFe>"_s, ChaveGerada(b) + u"</chNFe>"_s)
                          .toUtf8())
                    .lida());
    EXPECT_TRUE(LeNFe(noNome("A&#9;B&#10;C&#xD;")).lida());
    // Blanks around a date or an amount are no part of it.
    const LeituraNota comBrancos = LeNFe(
        vNF(" 20.00\n").replace(u"<dhEmi>2024-03-05T"_s, u"<dhEmi>\t 2024-03-05T"_s).toUtf8());
    ASSERT_TRUE(comBrancos.lida()) << qPrintable(comBrancos.mensagem);
    EXPECT_EQ(comBrancos.nota.dEmi, QDate(2024, 3, 5));
    EXPECT_EQ(comBrancos.nota.totais.vNF, 20.0);
    // An event the authority rejected (a duplicate, 573) or never answered cancels nothing.
    EXPECT_TRUE(LeNFe(QString(canceladaNoProc)
                          .replace(u"<cStat>135</cStat>"_s, u"<cStat>573</cStat>"_s)
                          .toUtf8())
                    .lida());
    // Cutting at retEvento keeps the request with its cancellation code and drops the authority's
    // answer. The closing tag of procEventoNFe is put back so that the XML stays well-formed.
    const qsizetype resposta = canceladaDepois.indexOf(u"<retEvento"_s);
    EXPECT_TRUE(LeNFe((canceladaDepois.left(resposta) + u"</procEventoNFe>"_s).toUtf8()).lida());
}

// Amounts are read from their text in whole cents: the largest a note's column takes stays
// exact, where a binary floating number would have moved a 15-digit total by two cents.
TEST(LeitorNFe, ValoresLidosEmCentavosDoTexto)
{
    // Half a cent rounds away from zero, on the digits themselves: 333.335 gives 33334, 333.3349
    // gives 33333 and -0.005 gives -1. Fifteen whole digits are taken and sixteen are not. A point
    // needs a digit on both sides, and an exponent, a comma or an empty text gives nullopt.
    const struct {
        const char* texto;
        std::optional<qint64> centavos;
    } casos[] = {
        {"20", 2000},
        {"0.1", 10},
        {"+3.10", 310},
        {"333.335", 33334},
        {"333.3349", 33333},
        {"-0.005", -1},
        {"123456789012345.67", 12345678901234567},
        {"999999999999999.99", 99999999999999999},
        {"1234567890123456", std::nullopt},
        {"1e5", std::nullopt},
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"12,5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CentavosDoTexto(QString::fromLatin1(c.texto)), c.centavos) << c.texto;

    // One unit at 9999999999999.99 makes the total the largest amount that the refusal message for
    // vNF accepts. Multiplying by 100 and rounding recovers whole cents, so a total one cent off
    // would fail.
    NFeGerada g;
    g.itens[0].qCom = u"1.0000"_s;
    g.itens[0].vUnCom = u"9999999999999.99"_s;
    const LeituraNota l = LeNFe(TextoNFe(g).toUtf8());
    ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
    EXPECT_EQ(std::llround(l.nota.totais.vNF * 100), 999999999999999);
}

// Every payment of the payment group, by detPag or, up to layout 3.10, by pag groups.
TEST(LeitorNFe, TodosOsPagamentos)
{
    NFeGerada g;
    g.pagamento = u"<detPag><tPag>01</tPag><vPag>5.00</vPag></detPag><detPag><tPag>03</tPag>"
                  "<vPag>15.00</vPag><card><tpIntegra>2</tpIntegra><CNPJ>01027058000191</CNPJ>"
                  "<tBand>02</tBand><cAut>AUT9</cAut></card></detPag>"_s;
    const QString quatro = TextoNFe(g);
    QString tresDez = quatro;
    // Turns one pag with two detPag into two pag groups: the first replacement drops the inner
    // opening tag, the second makes the border between the payments a border between pag groups,
    // and the third drops the inner closing tag.
    tresDez.replace(u"<pag><detPag>"_s, u"<pag>"_s)
        .replace(u"</detPag><detPag>"_s, u"</pag><pag>"_s)
        .replace(u"</detPag></pag>"_s, u"</pag>"_s);
    // Had the replacements matched nothing, both rounds below would read the same text.
    ASSERT_NE(tresDez, quatro);
    for (const QString& texto : {quatro, tresDez}) {
        const NotaXML n = Le(texto);
        QStringList p;
        // A payment without a card group leaves its last three fields empty, which is why the
        // first reads "01|5|||". Card data that spilled from one payment into the other would show
        // here.
        for (const PagamentoXML& i : n.pagamentos)
            p << i.tPag + u'|' + QString::number(i.vPag) + u'|' + i.cnpjCredenciadora + u'|' +
                     i.bandeira + u'|' + i.autorizacao;
        EXPECT_EQ(p, (QStringList{u"01|5|||"_s, u"03|15|01027058000191|02|AUT9"_s}));
    }
}

// Every number of a file is a finite decimal of the layouts' width: the note is refused naming
// the element and its text as the file writes it.
TEST(LeitorNFe, NumerosQueNaoSaoDecimaisRecusamANota)
{
    const QString nota = Indentado(TextoNFe(NFeGerada{}));
    const struct {
        const char* elemento;
        // de is the fragment to find and texto the value to plant there. 1e400 overflows a double
        // and 1e20 does not, yet both are refused, as an exponent is not taken. The vNF with a one
        // and a long row of zeros has more than fifteen whole digits, so it counts as invalid and
        // not as above the field's limit.
        QString de, texto;
        const char* onde;
    } casos[] = {
        {"pesoB", u"<modFrete>9</modFrete>"_s, u"NaN"_s, "do transporte"},
        {"pesoL", u"<modFrete>9</modFrete>"_s, u"inf"_s, "do transporte"},
        {"vNF", u"<vNF>20.00</vNF>"_s, u"1e400"_s, "dos totais da nota"},
        {"vNF", u"<vNF>20.00</vNF>"_s, u"1e20"_s, "dos totais da nota"},
        {"vNF", u"<vNF>20.00</vNF>"_s, u"100000000000000000.00"_s, "dos totais da nota"},
        {"vUnCom", u"<vUnCom>10.00</vUnCom>"_s, u"12,5,3"_s, "do item 1"},
        {"vDesc", u"<vDesc>0.00</vDesc>"_s, u"-"_s, "dos totais da nota"},
        {"vTotTrib", u"<vNF>20.00</vNF>"_s, u"0x10"_s, "dos totais da nota"},
    };
    for (const auto& c : casos) {
        const QString elemento = QString::fromLatin1(c.elemento);
        const QString tag = u"<%1>%2</%1>"_s.arg(elemento, c.texto);
        QString texto = nota;
        // Weights go into a volume group; vTotTrib after vNF; the others replace their element.
        if (elemento.startsWith(u"peso"_s))
            texto.replace(c.de, c.de + u"<vol>"_s + tag + u"</vol>"_s);
        else if (elemento == u"vTotTrib"_s)
            texto.replace(c.de, c.de + tag);
        else
            texto.replace(c.de, tag);
        // A fragment that was not found would leave the note valid, and the failure would then
        // point at the reader instead of at this table.
        ASSERT_NE(texto, nota) << c.elemento;
        const LeituraNota l = LeNFe(texto.toUtf8());
        EXPECT_EQ(int(l.situacao), int(SituacaoLeitura::ValorInvalido)) << c.elemento;
        EXPECT_EQ(l.mensagem, u"O elemento <%1> %2 contém um valor inválido: \"%3\"."_s.arg(
                                  elemento, QLatin1String(c.onde), c.texto))
            << c.elemento;
    }
    // Decimals as issuers write them stay numbers.
    for (const QString& valor : {u"125.000"_s, u"0"_s, u"  7.5 "_s, u"999999999999.999"_s, u"+4"_s,
                                 u"\n\t0.1\r\n"_s, u"\u00A03.25\u2003"_s}) {
        QString texto = nota;
        texto.replace(u"<modFrete>9</modFrete>"_s,
                      u"<modFrete>9</modFrete><vol><pesoB>%1</pesoB></vol>"_s.arg(valor));
        const LeituraNota l = LeNFe(texto.toUtf8());
        ASSERT_TRUE(l.lida()) << valor.toStdString() << l.mensagem.toStdString();
        // The expected number comes from the trimmed text. QString::trimmed also removes the
        // no-break space and the em space, so the reader has to drop those around 3.25 too.
        EXPECT_DOUBLE_EQ(l.nota.transporte.pesoB, valor.trimmed().toDouble());
    }
}

// Every rate of the items and the transport inside a rate's range, wherever it stands: in the
// groups the reader takes (ICMS, returned goods, retention), in groups it passes over (fuels,
// the destination's ICMS, a returned item's IPI, a second transport group), the first of the
// file's order named when two are out of range, and a note whose rates are all inside read.
TEST(LeitorNFe, AliquotasForaDaFaixaEmQualquerGrupo)
{
    NFeGerada g;
    // The second item keeps the generator's ICMSSN102 group while the first gets ICMS00 below, so
    // a search for the ICMSSN102 text lands in item 2.
    g.itens << ItemGerado{};
    g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                      "<pICMS>17.0000</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
    const QString nota = TextoNFe(g);
    const auto maior = [](const char* elemento, const char* onde, const char* texto) {
        return u"O elemento <%1> %2 contém um valor maior que o campo da nota guarda: \"%3\" "
               "(aceito até 999,9999): lance a nota manualmente."_s.arg(
                   QLatin1String(elemento), QLatin1String(onde), QLatin1String(texto));
    };
    // This text replaces the opening indTot tag and therefore ends with it, which puts the fuel
    // group just before indTot. The two templates below work alike: devolucao begins with the
    // closing imposto tag it replaces, and destino keeps the imposto and ICMS tags around its
    // group.
    const QString combustivel = u"<comb><cProdANP>210203001</cProdANP><pMixGN>%1</pMixGN>"
                                "<CIDE><qBCProd>1.0000</qBCProd><pCIDE>%2</pCIDE></CIDE></comb>"
                                "<indTot>"_s;
    const QString devolucao = u"</imposto><impostoDevol><pDevol>%1</pDevol><IPI><pIPIDevol>%2"
                              "</pIPIDevol><vIPIDevol>0.00</vIPIDevol></IPI></impostoDevol>"_s;
    const QString destino = u"<imposto><ICMSUFDest><vBCUFDest>20.00</vBCUFDest><pFCPUFDest>%1"
                            "</pFCPUFDest><pICMSUFDest>18.0000</pICMSUFDest></ICMSUFDest><ICMS>"_s;
    // Replaces one occurrence, counted from 0: with 1 it is the second indTot, that of item 2. k
    // starts at -1 so that the first search begins at 0 and the next one just past the last hit. A
    // fragment that is not found fails the test and gives back the note unchanged.
    const auto troca = [&nota](const QString& de, const QString& para, int ocorrencia = 0) {
        QString texto = nota;
        qsizetype k = -1;
        for (int n = 0; n <= ocorrencia; ++n)
            k = texto.indexOf(de, k + 1);
        EXPECT_GE(k, 0) << de.toStdString();
        return k < 0 ? texto : texto.replace(k, de.size(), para);
    };
    // Most values step just past the limit, 1000.0000 against 999,9999. Where two rates are out of
    // range, pFCPUFDest stands before pICMS in the file and is the one named, although the
    // 2000.0000 of pICMS is larger. The last case also uses QString's own replace, which puts the
    // fuel and returned-goods groups into both items at once.
    const struct {
        const char* caso;
        QString texto;
        QString mensagem; // empty: read
    } casos[] = {
        {"pICMS do item 2",
         troca(u"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"_s,
               u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC><pICMS>"
               "1000.0000</pICMS><vICMS>3.40</vICMS></ICMS00>"_s),
         maior("pICMS", "do item 2", "1000.0000")},
        {"pMixGN dos combustíveis",
         troca(u"<indTot>"_s, combustivel.arg(u"1000.0000"_s, u"5.0000"_s)),
         maior("pMixGN", "do item 1", "1000.0000")},
        {"pCIDE num grupo dentro dos combustíveis",
         troca(u"<indTot>"_s, combustivel.arg(u"50.0000"_s, u"1000.0000"_s), 1),
         maior("pCIDE", "do item 2", "1000.0000")},
        {"pDevol", troca(u"</imposto>"_s, devolucao.arg(u"1000.00"_s, u"5.0000"_s)),
         maior("pDevol", "do item 1", "1000.00")},
        {"pIPIDevol no IPI devolvido",
         troca(u"</imposto>"_s, devolucao.arg(u"100.00"_s, u"1000.0000"_s)),
         maior("pIPIDevol", "do item 1", "1000.0000")},
        {"pFCPUFDest que não é número", troca(u"<imposto><ICMS>"_s, destino.arg(u"dois"_s)),
         u"O elemento <pFCPUFDest> do item 1 contém um valor inválido: \"dois\": lance a nota "
         "manualmente."_s},
        {"pFCPUFDest antes do pICMS, ambos fora",
         troca(u"<imposto><ICMS>"_s, destino.arg(u"1000.0000"_s))
             .replace(u"<pICMS>17.0000</pICMS>"_s, u"<pICMS>2000.0000</pICMS>"_s),
         maior("pFCPUFDest", "do item 1", "1000.0000")},
        {"pICMSRet de um segundo transporte",
         troca(u"</transp>"_s, u"</transp><transp><retTransp><pICMSRet>5000.0000</pICMSRet>"
                               "</retTransp></transp>"_s),
         maior("pICMSRet", "do transporte", "5000.0000")},
        {"todas dentro da faixa",
         troca(u"<imposto><ICMS>"_s, destino.arg(u"2.0000"_s))
             .replace(u"<indTot>"_s, combustivel.arg(u"50.0000"_s, u"5.0000"_s))
             .replace(u"</imposto>"_s, devolucao.arg(u"100.00"_s, u"5.0000"_s)),
         QString()},
    };
    // Each text is read compact and indented, since blanks between tags must not change which
    // element or item is named.
    for (const auto& c : casos)
        for (const QString& forma : {c.texto, Indentado(c.texto)}) {
            const LeituraNota l = LeNFe(forma.toUtf8());
            if (c.mensagem.isEmpty()) {
                EXPECT_TRUE(l.lida()) << c.caso << ": " << l.mensagem.toStdString();
                // A note that is read has no message to compare.
                continue;
            }
            EXPECT_EQ(int(l.situacao), int(SituacaoLeitura::ValorInvalido)) << c.caso;
            EXPECT_EQ(l.mensagem, c.mensagem) << c.caso;
        }
}

// The goods total is the sum of the items' values as the file writes them (each the quantity ×
// price within a cent), to the cent: 3 × 32,7378 is 98,2134, written 98,21 three times.
TEST(LeitorNFe, TotalDosProdutosConfereComOsItens)
{
    NFeGerada g;
    g.itens = {ItemGerado{}, ItemGerado{}, ItemGerado{}};
    for (ItemGerado& i : g.itens) {
        // Summing before rounding would give 9 × 32.7378 = 294.6402, or 294.64, which is one of
        // the two totals refused below. Rounding each item first gives 3 × 98.21 = 294.63.
        i.qCom = u"3.0000"_s;
        i.vUnCom = u"32.7378"_s;
    }
    const struct {
        QString vProd;
        bool lida;
    } casos[] = {{u"294.63"_s, true}, {u"294.64"_s, false}, {u"294.62"_s, false}};
    for (const auto& c : casos) {
        // Sets the stated goods total apart from the items, which stay as they are, so the two
        // disagree by one cent or not at all.
        g.vProdTotal = c.vProd;
        const LeituraNota l = LeNFe(TextoNFe(g).toUtf8());
        EXPECT_EQ(l.lida(), c.lida) << c.vProd.toStdString() << l.mensagem.toStdString();
        if (c.lida)
            EXPECT_DOUBLE_EQ(l.nota.totais.vProd, c.vProd.toDouble());
        else
            EXPECT_EQ(l.mensagem, u"O total <vProd> \"%1\" da nota difere da soma de <vProd> dos "
                                  "itens (294,63): lance a nota manualmente."_s.arg(c.vProd));
    }
}

} // namespace

namespace {

// A sale of one item of 320,00 at 17 % of ICMS, its totals and vNF as the layout sums them.
NFeGerada VendaDeUmItem()
{
    NFeGerada g;
    g.itens[0].xProd = u"CIMENTO CP II 50KG"_s;
    g.itens[0].qCom = u"1.0000"_s;
    g.itens[0].vUnCom = u"320.00"_s;
    // 17 % of 320.00 is 54.40. This ICMS is not added to the total, so vNF is 320.00, the 32000
    // cents from which the last test counts.
    g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>320.00</vBC>"
                      "<pICMS>17.0000</pICMS><vICMS>54.40</vICMS></ICMS00>"_s;
    return g;
}

// The item's PIS and COFINS taxed at 1,65 % and 7,60 %, with PIS-ST and COFINS-ST whose
// indSoma... flags are as given.
QString ContribuicoesComST(const char* somaPis, const char* somaCofins)
{
    // 1,65 % of 320.00 is 5.28 and 7,60 % is 24.32. The ordinary contribution and its ST have
    // equal amounts, but only the ST can enter vNF, so a sum that took both would be 5.28 or 24.32
    // too high.
    return u"<PIS><PISAliq><CST>01</CST><vBC>320.00</vBC><pPIS>1.6500</pPIS><vPIS>5.28</vPIS>"
           "</PISAliq></PIS><PISST><vBC>320.00</vBC><pPIS>1.6500</pPIS><vPIS>5.28</vPIS>"
           "<indSomaPISST>%1</indSomaPISST></PISST><COFINS><COFINSAliq><CST>01</CST><vBC>320.00"
           "</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>24.32</vCOFINS></COFINSAliq></COFINS>"
           "<COFINSST><vBC>320.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>24.32</vCOFINS>"
           "<indSomaCOFINSST>%2</indSomaCOFINSST></COFINSST>"_s.arg(QLatin1String(somaPis),
                                                                    QLatin1String(somaCofins));
}

// The element of the totals written before vNF.
void NosTotais(NFeGerada& g, const QString& elemento)
{
    // Changes the totals in place and finds its spot by the opening vNF tag, so g.totais must
    // still hold one. The items are not touched: a case whose item states the amount too has to
    // set it there itself.
    g.totais.replace(u"<vNF>"_s, elemento + u"<vNF>"_s);
}

QString ComVNF(const QString& texto, qint64 centavos)
{
    // Works on a copy and changes nothing but vNF, so the total is the one difference between the
    // two readings of a case. 34176 cents are written as 341.76.
    return QString(texto).replace(
        QRegularExpression(u"<vNF>[^<]*</vNF>"_s),
        u"<vNF>%1</vNF>"_s.arg(QString::number(centavos / 100.0, 'f', 2)));
}

} // namespace

// vNF is what the layout adds: for each addend a note holding it, its vNF summed with it, is
// read; the same note with a vNF that leaves it out is refused naming vNF and the sum, but where
// the authority takes it so (the relieved ICMS, the ST of new vehicles sold directly). PIS-ST and
// COFINS-ST add only where their flag is 1: with the flag 0 a vNF that adds them is refused.
TEST(LeitorNFe, TotalDaNotaComoOLeiauteSoma)
{
    // The ST amount follows from the group: 320.00 plus 40 % is 448.00, 17 % of that is 76.16, and
    // less the 54.40 of the item's own ICMS it is 21.76.
    const QString icms10 =
        u"<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>320.00</vBC><pICMS>17.0000"
        "</pICMS><vICMS>54.40</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST><vBCST>448.00"
        "</vBCST><pICMSST>17.0000</pICMSST><vICMSST>21.76</vICMSST></ICMS10>"_s;
    const struct {
        const char* caso;
        // std::function gives the lambdas one type, with or without a capture. Those that capture
        // refer to icms10, which outlives the loop below.
        std::function<void(NFeGerada&)> monta;
        // Negative for what lowers the total. The discount of 10.00 is -1000: vNF is 31000 cents,
        // and the altered total, 31000 + 1000 = 32000, is the one that ignores the discount.
        qint64 parcela;             // in cents, as it enters vNF: a vNF less this leaves it out
        bool podeFaltar = false;    // the authority also takes the vNF without it
        bool deixadaDeFora = false; // its flag leaves it out: the vNF less parcela adds it
    } casos[] = {
        {"vDesc", [](NFeGerada& g) { g.itens[0].extra = u"<vDesc>10.00</vDesc>"_s; }, -1000},
        {"vICMSDeson",
         [](NFeGerada& g) {
             // The relieved 54.40 stands in the item and in the totals and brings vNF down to
             // 265.60; the full 320.00 has to be read as well.
             g.itens[0].icms = u"<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>54.40"
                               "</vICMSDeson><motDesICMS>9</motDesICMS></ICMS40>"_s;
             NosTotais(g, u"<vICMSDeson>54.40</vICMSDeson>"_s);
         },
         -5440, true},
        {"vST", [&](NFeGerada& g) { g.itens[0].icms = icms10; }, 2176},
        {"vST de veículo novo em venda direta",
         [&](NFeGerada& g) {
             // The ST is the one of the case before, which accepts 341.76 alone. With a veicProd
             // whose tpOp is 2, a vNF of 320.00 is read too.
             g.itens[0].icms = icms10;
             g.itens[0].extra = u"<veicProd><tpOp>2</tpOp><chassi>9BWZZZ377VT004251</chassi>"
                                "</veicProd>"_s;
         },
         2176, true},
        {"vFCPST", [](NFeGerada& g) { NosTotais(g, u"<vFCPST>6.40</vFCPST>"_s); }, 640},
        {"vICMSMonoReten",
         [](NFeGerada& g) {
             // vICMSMono and vICMSMonoReten are both 100.00, and only the second is added: vNF
             // must be 420.00, not 520.00.
             g.itens[0].icms = u"<ICMS15><orig>0</orig><CST>15</CST><qBCMono>100.0000</qBCMono>"
                               "<adRemICMS>1.0000</adRemICMS><vICMSMono>100.00</vICMSMono>"
                               "<qBCMonoReten>100.0000</qBCMonoReten><adRemICMSReten>1.0000"
                               "</adRemICMSReten><vICMSMonoReten>100.00</vICMSMonoReten>"
                               "</ICMS15>"_s;
             NosTotais(g, u"<vICMSMonoReten>100.00</vICMSMonoReten>"_s);
         },
         10000},
        {"vFrete", [](NFeGerada& g) { g.itens[0].extra = u"<vFrete>15.00</vFrete>"_s; }, 1500},
        {"vSeg", [](NFeGerada& g) { g.itens[0].extra = u"<vSeg>3.20</vSeg>"_s; }, 320},
        {"vOutro", [](NFeGerada& g) { g.itens[0].extra = u"<vOutro>7.00</vOutro>"_s; }, 700},
        {"vII", [](NFeGerada& g) { NosTotais(g, u"<vII>4.00</vII>"_s); }, 400},
        {"vIPI",
         [](NFeGerada& g) {
             // 10 % of 320.00 is 32.00, which takes vNF to 352.00.
             g.itens[0].ipi = u"<IPITrib><CST>50</CST><vBC>320.00</vBC><pIPI>10.0000</pIPI>"
                              "<vIPI>32.00</vIPI></IPITrib>"_s;
         },
         3200},
        {"vIPIDevol", [](NFeGerada& g) { NosTotais(g, u"<vIPIDevol>6.00</vIPIDevol>"_s); }, 600},
        {"vServ", [](NFeGerada& g) { g.totais += u"<ISSQNtot><vServ>50.00</vServ></ISSQNtot>"_s; },
         5000},
        {"PIS-ST com indSomaPISST 1",
         [](NFeGerada& g) { g.itens[0].pisCofins = ContribuicoesComST("1", "0"); }, 528},
        {"COFINS-ST com indSomaCOFINSST 1",
         [](NFeGerada& g) { g.itens[0].pisCofins = ContribuicoesComST("0", "1"); }, 2432},
        // Left out by their flags: a vNF that adds them is the one refused.
        {"PIS-ST com indSomaPISST 0",
         [](NFeGerada& g) { g.itens[0].pisCofins = ContribuicoesComST("0", "0"); }, -528, false,
         true},
        {"COFINS-ST com indSomaCOFINSST 0",
         [](NFeGerada& g) { g.itens[0].pisCofins = ContribuicoesComST("0", "0"); }, -2432, false,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new sale for each case, because monta changes it in place and the amounts would
        // otherwise pile up.
        NFeGerada g = VendaDeUmItem();
        c.monta(g);
        const QString texto = TextoNFe(g);
        const LeituraNota lida = LeNFe(texto.toUtf8());
        if (!lida.lida()) {
            // Reports the case and goes on to the next one, where an ASSERT would end the whole
            // table.
            ADD_FAILURE() << lida.mensagem.toStdString();
            continue;
        }
        // The flags at 0 leave the note at the item's value; every other addend is in it.
        const qint64 vNF = 32000 + (c.deixadaDeFora ? 0 : c.parcela);
        EXPECT_EQ(std::llround(lida.nota.totais.vNF * 100), vNF);
        const LeituraNota fora = LeNFe(ComVNF(texto, vNF - c.parcela).toUtf8());
        // Where both totals are taken, the altered note must be read too, and there is no message
        // to compare.
        if (c.podeFaltar) {
            EXPECT_TRUE(fora.lida()) << fora.mensagem.toStdString();
            continue;
        }
        // The refused total is quoted as ComVNF wrote it, followed by the sum that the reader
        // expected.
        EXPECT_EQ(fora.mensagem,
                  u"O total <vNF> \"%1\" da nota difere do que os seus totais somam (%2): lance "
                  "a nota manualmente."_s.arg(QString::number((vNF - c.parcela) / 100.0, 'f', 2),
                                              TextoValorCentavos(vNF)));
    }
}
