/*
 * Tests the import of a single NF-e file, from the checks on its path to the messages shown and
 * the rows written. Some tests call the import object through the fixture's verifica and importa,
 * which fix today's date and answer the complement from a callback. Others drive the real windows
 * and the complement dialog, with handlers armed before the click that opens a modal dialog. The
 * current program and CodEstabelecimentoAtual are globals, so a test sets them before it creates
 * the window or the import that depends on them.
 */
#include "ApoioArquivoUnico.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/arquivo/ImportacaoArquivoUnico.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The windows of one NF-e file, frmXML (issued) and frmXMLEntrada (received).
class JanelasArquivoXML : public ArquivoUnicoTeste {
protected:
    // The refusal of the path's checks, empty when the file may go on, and whether the path
    // stays.
    std::pair<QString, bool> verifica(JanelaImportacao janela, const QString& texto)
    {
        ImportacaoArquivoUnico imp(db(), Empresa, CodEstabelecimentoAtual,
                                   Variante(janela, Programa::Tervano));
        // Today is pinned to 1 June 2024 because the path checks compare a note's year with the
        // current one. The literal dates in the tables below hold only against this day: 2023 is
        // last year, 2022 is two years ago and 2025 is next year.
        imp.defineHoje(QDate(2024, 6, 1));
        const QString caminho = arquivo(texto);
        const std::optional<ResultadoArquivoUnico> r = imp.verificaCaminho(caminho);
        // No result at all means that the checks found nothing to say, which the tables write as
        // an empty message with the path kept.
        if (!r)
            return {QString(), true};
        // The file's path goes in together with the message, so that the tables can hold fixed
        // texts although the file is created by each call. The flag is inverted: limpaCaminho says
        // that the path goes, the returned bool that it stays.
        return {SemOArquivo(r->avisos.value(0).texto, caminho), !r->limpaCaminho};
    }

    // Imports through the window's import with the given choices; the messages.
    QString importa(JanelaImportacao janela, const QString& texto, bool* pediu = nullptr,
                    const EscolhasComplemento* escolhas = nullptr)
    {
        // A new import object for each call, built from the globals as they stand at that moment.
        // A test therefore changes the current establishment by assigning CodEstabelecimentoAtual
        // before it calls this method.
        ImportacaoArquivoUnico imp(db(), Empresa, CodEstabelecimentoAtual,
                                   Variante(janela, Programa::Tervano));
        imp.defineHoje(QDate(2024, 6, 1));
        // The choices are copied, so filling an empty history below never alters the caller's
        // object. A test that passes none gets the preset ones of the window's context.
        EscolhasComplemento e = escolhas ? *escolhas : contexto(janela).escolhas;
        if (e.historico.isEmpty())
            e.historico = u"COMPRA"_s;
        const QString caminho = arquivo(texto);
        // The callback stands in for the complement dialog and always returns choices, so the
        // import never sees a cancellation here. It runs only if the import gets as far as asking;
        // pediu is set at no other point, so the caller must start it as false.
        const ResultadoArquivoUnico r = imp.importa(caminho, [&](const PedidoComplemento&) {
            if (pediu)
                *pediu = true;
            return std::optional<EscolhasComplemento>(e);
        });
        // A success keeps its messages untouched, for comparison with Sucesso. Only a refusal goes
        // through SemOArquivo, as in verifica.
        return r.importada ? textos(r.avisos) : SemOArquivo(textos(r.avisos), caminho);
    }
};

// The checks made when the path is set, on the parsed note, in each window.
TEST_P(JanelasArquivoXML, VerificacoesDoCaminho)
{
    struct Caso {
        const char* nome;
        JanelaImportacao janela;
        QString texto;
        QString mensagem; // empty: passes
        bool mantemCaminho;
    };
    const auto S = JanelaImportacao::ArquivoSaida;
    const auto E = JanelaImportacao::ArquivoEntrada;
    NFeGerada ja;
    ja.numero = u"900"_s;
    NFeGerada noutra;
    noutra.numero = u"901"_s;
    NFeGerada consumidor;
    consumidor.modelo = u"65"_s;
    NFeGerada modelo01;
    modelo01.modelo = u"01"_s;
    NFeGerada csosn202;
    csosn202.itens[0].icms =
        u"<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><vICMSST>1.00</vICMSST></ICMSSN202>"_s;
    NFeGerada referenciada;
    // The note itself keeps its own model and only the note it refers to is of model 01. It must
    // pass where modelo01 is refused, which would fail if the check took any mod element of the
    // file for the note's model.
    referenciada.depoisDoIde = u"<NFref><refNF><cUF>42</cUF><AAMM>2301</AAMM><CNPJ>"
                               "11222333000181</CNPJ><mod>01</mod><serie>1</serie><nNF>5</nNF>"
                               "</refNF></NFref>"_s;
    // Issued in 2022, this note is refused by itself but passes with an exit date of 2 January
    // 2023: the exit date, when there is one, decides the year instead of the emission. The
    // opposite cases take an acceptable note and have it refused by an exit date of 30 December
    // 2022.
    NFeGerada doisAnos;
    doisAnos.data = u"2022-03-05T10:00:00-03:00"_s;
    const QString recebidaAgora = TextoNFe(recebida());
    NFeGerada recebidaPassada = recebida();
    recebidaPassada.data = u"2023-12-28T10:00:00-03:00"_s;
    const Caso casos[] = {
        {"saida passa", S, TextoNFe(NFeGerada{}), {}, true},
        {"saida repetida", S, TextoNFe(ja), Repetida, false},
        {"saida inutilizacao", S, u"<retInutNFe><infInut/></retInutNFe>"_s, Inutilizacao, false},
        {"saida modelo 65", S, TextoNFe(consumidor),
         u"Esta é uma Nota Fiscal do Consumidor, deve ser importada em seu devido módulo."_s,
         false},
        {"saida modelo 01", S, TextoNFe(modelo01), u"Esta nota é uma NF-e."_s, false},
        {"saida NFref com mod 01", S, TextoNFe(referenciada), {}, true},
        {"saida ano passado por dSaiEnt",
         S,
         TextoNFe(ComSaida(doisAnos, u"dSaiEnt"_s, u"2023-01-02"_s)),
         {},
         true},
        {"saida dois anos por dSaiEnt", S,
         TextoNFe(ComSaida(NFeGerada{}, u"dSaiEnt"_s, u"2022-12-30"_s)), ForaDoAno, false},
        {"saida dois anos por dhSaiEnt", S,
         TextoNFe(ComSaida(NFeGerada{}, u"dhSaiEnt"_s, u"2022-12-30T10:00:00-03:00"_s)), ForaDoAno,
         false},
        {"saida dois anos pela emissao", S, TextoNFe(doisAnos), ForaDoAno, false},
        {"saida do ano seguinte",
         S,
         TextoNFe(ComSaida(NFeGerada{}, u"dSaiEnt"_s, u"2025-01-02"_s)),
         {},
         true},
        {"saida CSOSN 202", S, TextoNFe(csosn202), Substituicao, true},
        {"saida mesma chave noutra empresa", S, TextoNFe(noutra), {}, true},
        {"entrada passa", E, recebidaAgora, {}, true},
        {"entrada ano passado", E, TextoNFe(recebidaPassada), ForaDoAno, false},
        {"entrada ano passado por dhSaiEnt", E,
         TextoNFe(ComSaida(recebida(), u"dhSaiEnt"_s, u"2023-12-30T10:00:00-03:00"_s)), ForaDoAno,
         false},
        {"entrada inutilizacao", E, u"<retInutNFe><infInut/></retInutNFe>"_s, Inutilizacao, false},
        {"nao XML", E, u"quebrado"_s, u"O arquivo não é um XML válido."_s, false},
    };
    // Imported here, and imported for another company (the key is unique per company).
    ASSERT_EQ(importa(S, TextoNFe(ja)), Sucesso);
    // The import books for Empresa only, so the note of the other company is first imported here
    // and then its row is moved by the UPDATE, found by its access key. Without that move the case
    // would be refused as a repeated note, like number 900.
    ASSERT_EQ(importa(S, TextoNFe(noutra)), Sucesso);
    sql("UPDATE CLFNotasFiscais SET CodEmpresa = ? WHERE NrXML = ?",
        {OutraEmpresa, ChaveGerada(noutra)});
    // These cases run while 2023 is still open. The issued note with an exit date of 2 January
    // 2023 is expected to pass, so the year may be closed only after this loop.
    for (const Caso& c : casos) {
        const auto [mensagem, mantem] = verifica(c.janela, c.texto);
        EXPECT_EQ(mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(mantem, c.mantemCaminho) << c.nome;
    }
    // The exit date of a closed year, however written: refused, the path kept.
    encerra(2023, true, true);
    // Both elements receive the bare date 2023-12-30, without a time even in dhSaiEnt. Last year
    // is allowed in the issued window, so it is the closing of 2023 that refuses the note, and
    // unlike the refusals for the year this one keeps the path.
    for (const QString& elemento : {u"dSaiEnt"_s, u"dhSaiEnt"_s})
        EXPECT_EQ(verifica(S, TextoNFe(ComSaida(NFeGerada{}, elemento, u"2023-12-30"_s))),
                  std::pair(Encerrado, true))
            << elemento.toStdString();
}

// A refusal that keeps the path is made again at "Importar", before anything is asked.
TEST_P(JanelasArquivoXML, RecusaQueMantemOCaminhoRecusaAoImportar)
{
    NFeGerada csosn202;
    csosn202.itens[0].icms =
        u"<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><vICMSST>1.00</vICMSST></ICMSSN202>"_s;
    NFeGerada fechada = ComSaida(NFeGerada{}, u"dSaiEnt"_s, u"2023-12-30"_s);
    fechada.numero = u"55"_s;
    encerra(2023, true, true);
    // Two refusals of different origin: the first note is stopped by its item's CSOSN 202, the
    // second by its exit date in the year just closed. The distinct number gives the second a key
    // of its own.
    for (const NFeGerada& g : {csosn202, fechada}) {
        bool pediu = false;
        EXPECT_NE(importa(JanelaImportacao::ArquivoSaida, TextoNFe(g), &pediu), Sucesso);
        // The refusal alone would not be enough: a user must not fill in the whole complement for
        // a note that cannot go in.
        EXPECT_FALSE(pediu);
    }
    EXPECT_EQ(conta("lancamentos"), 0);
}

// A note the import refuses outright (an item under tax substitution) that the path's checks let
// pass is refused at "Importar" before the complement asks anything, naming the file; nothing is
// written. The same in the received window of the three programs.
TEST_P(JanelasArquivoXML, SubstituicaoRecusadaAntesDoComplemento)
{
    // The note is taken by value, so the caller's stays as it was. DesteAno dates it in the
    // current year because these cases go through the real windows, where the test sets no date
    // for today.
    const auto comSt = [](NFeGerada g, const QString& numero, const QString& icms) {
        g.numero = numero;
        g.itens[0].icms = icms;
        return TextoNFe(DesteAno(g));
    };
    const QString cst60 = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
    const QString csosn202 =
        u"<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><vICMSST>1.00</vICMSST></ICMSSN202>"_s;
    const QString saida =
        u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s;
    const QString entrada =
        u"Esta ferramenta não contempla, ainda, notas de entrada de substituto tributário."_s;
    // CSOSN 202 appears only with the received window: in the issued one the path's checks already
    // refuse it, as VerificacoesDoCaminho shows, and it would never reach the button in silence.
    // CST 60 passes those checks in both windows.
    const struct {
        Programa programa;
        const char* janela;
        QString texto;
        QString mensagem;
    } casos[] = {
        {Programa::Tervano, "frmXML", comSt(NFeGerada{}, u"401"_s, cst60), saida},
        {Programa::Tervano, "frmXMLEntrada", comSt(recebida(), u"402"_s, cst60), entrada},
        {Programa::Tervano, "frmXMLEntrada", comSt(recebida(), u"403"_s, csosn202), entrada},
        {Programa::Brevant, "frmXMLEntrada", comSt(recebida(), u"404"_s, cst60), entrada},
        {Programa::Orlumo, "frmXMLEntrada", comSt(recebida(), u"405"_s, cst60), entrada},
    };
    for (const auto& c : casos) {
        // The program is set before the window is created, so that the window is built for the
        // program of this case.
        DefineProgramaAtual(c.programa);
        const QString caminho = arquivo(c.texto);
        std::unique_ptr<JanelaArquivoXML> j(
            qobject_cast<JanelaArquivoXML*>(CriaJanela(QString::fromLatin1(c.janela))));
        ASSERT_TRUE(j) << c.janela;
        j->show();
        RoteiroMensagens roteiro;
        escolhe(*j, caminho);
        EXPECT_TRUE(roteiro.textos().isEmpty()) << c.janela;
        // A complement that opened by mistake would be closed and recorded by name, so the test
        // fails on the list below instead of waiting on a modal dialog.
        AtendeModais modais([](QWidget* w) { w->close(); });
        j->cmdImportaXML->click();
        EXPECT_EQ(modais.atendidas(), QStringList()) << c.janela;
        // The whole message is compared here, path included, because the text the user reads in
        // the window must tell which file to enter by hand.
        EXPECT_EQ(
            roteiro.textos(),
            QStringList{c.mensagem + u" Anote o Nome da Nota e lance manualmente - "_s + caminho})
            << c.janela;
    }
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    // Customers and suppliers are counted as well, since a refused note must not leave its other
    // party registered.
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom IN ('CLIE', 'FORN')"), 0);
}

// A note that would lie incomplete (no transport group) writes nothing, with the window's message.
TEST_P(JanelasArquivoXML, NotaIncompletaNaoGravaNada)
{
    for (const auto janela : {JanelaImportacao::ArquivoSaida, JanelaImportacao::ArquivoEntrada}) {
        const NFeGerada g = janela == JanelaImportacao::ArquivoSaida ? NFeGerada{} : recebida();
        // The removal depends on the generator writing the transport group exactly like this. If
        // that text changed, nothing would be removed, the note would be complete and the expected
        // message would not come.
        const QString texto = TextoNFe(g).remove(u"<transp><modFrete>9</modFrete></transp>"_s);
        EXPECT_EQ(importa(janela, texto),
                  u"Parece que a nota possui um erro de estrutura, por favor lance-a no "
                  "sistema manualmente"_s);
    }
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom IN ('CLIE', 'FORN')"), 0);
}

// Who issued the note, tested before the complement is asked.
TEST_P(JanelasArquivoXML, TitularDaNota)
{
    // The establishment is part of each case: 900 is the company's own, while 0 means none is
    // current. With 0 even the company's own note is refused as another's, and a received note
    // finds no registered CNPJ to compare its recipient with.
    struct Caso {
        const char* nome;
        JanelaImportacao janela;
        QString texto;
        int estabelecimento;
        QString mensagem; // empty: imported
    };
    const auto S = JanelaImportacao::ArquivoSaida;
    const auto E = JanelaImportacao::ArquivoEntrada;
    const QString inconsistencia =
        u"Existe uma inconsistência em sua nota fiscal, por favor cadastre-a manualmente"_s;
    NFeGerada daOutra;
    daOutra.emitente = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada deNinguem = recebida();
    // The letter replaces one digit, so the key keeps its length but no longer consists of 44
    // digits. Searching with the NFe prefix changes the key only where it follows that prefix, as
    // in the Id that the message names.
    QString chaveTorta = TextoNFe(NFeGerada{});
    QString torta = ChaveGerada(NFeGerada{});
    torta[10] = u'A';
    chaveTorta.replace(u"NFe"_s + ChaveGerada(NFeGerada{}), u"NFe"_s + torta);
    NFeGerada paraOutro = recebida();
    paraOutro.destinatario = QString::fromLatin1(CnpjOutraEmpresa);
    paraOutro.numero = u"2"_s;
    NFeGerada recebidaOk = recebida();
    recebidaOk.numero = u"3"_s;
    const Caso casos[] = {
        {"saida de outra empresa", S, TextoNFe(daOutra), 900,
         u"Não é possível importar esta nota por ela ser referente a empresa: OUTRA EMPRESA"_s},
        {"saida de ninguem", S, TextoNFe(deNinguem), 900,
         u"Esta ferramenta não contempla lançamentos de entrada"_s},
        {"saida chave nao numerica", S, chaveTorta, 900,
         inconsistencia +
             u". A chave de acesso (Id de <infNFe>) \"%1\" não tem 44 algarismos."_s.arg(torta)},
        {"saida sem estabelecimento", S, TextoNFe(NFeGerada{}), 0,
         u"Não é possível importar esta nota por ela ser referente a empresa: EMPRESA ESTAB"_s},
        {"entrada propria", E, TextoNFe(NFeGerada{}), 900,
         u"Não é possível importar esta nota por ela ser referente a empresa: EMPRESA ESTAB"_s},
        {"entrada para outro", E, TextoNFe(paraOutro), 900,
         inconsistencia + u". O destinatário da nota (<CNPJ> \"%1\") não é o estabelecimento "
                          "atual da empresa (%2)."_s.arg(QString::fromLatin1(CnpjOutraEmpresa),
                                                         QString::fromLatin1(CnpjEmpresa))},
        {"entrada sem estabelecimento", E, TextoNFe(recebidaOk), 0,
         inconsistencia + u". O destinatário da nota (<CNPJ> \"%1\") não é o estabelecimento "
                          "atual da empresa, que não tem CNPJ cadastrado."_s.arg(
                              QString::fromLatin1(CnpjEmpresa))},
        {"saida propria", S, TextoNFe(NFeGerada{}), 900, Sucesso},
        {"entrada ok", E, TextoNFe(recebidaOk), 900, Sucesso},
    };
    for (const Caso& c : casos) {
        // Must come before importa, which reads the global when it builds the import.
        CodEstabelecimentoAtual = c.estabelecimento;
        bool pediu = false;
        EXPECT_EQ(importa(c.janela, c.texto, &pediu), c.mensagem) << c.nome;
        // Ties the question to the result: it is asked in the two cases that succeed and in none
        // of the refused ones, so a refusal that came only after the complement would fail here.
        EXPECT_EQ(pediu, c.mensagem == Sucesso) << c.nome;
    }
    // A key whose digits do not give its check digit: refused, naming it, before the complement
    // is asked, in both windows.
    for (const auto& [janela, nota] : {std::pair{S, NFeGerada{}}, std::pair{E, recebida()}}) {
        CodEstabelecimentoAtual = 900;
        const QString chave = ChaveGerada(nota);
        // The last of the 44 characters is the check digit, and the next digit modulo 10 is always
        // a different one: 4 becomes 5 and 9 becomes 0. The other 43 stay, so the message must
        // give the altered digit as the key's ending and the original as the one computed.
        const QChar outro(u'0' + (chave[43].unicode() - u'0' + 1) % 10);
        bool pediu = false;
        const QString m =
            importa(janela, TextoNFe(nota).replace(chave, chave.left(43) + outro), &pediu);
        EXPECT_TRUE(m.startsWith(u"Existe uma inconsistência na nota "_s)) << m.toStdString();
        EXPECT_TRUE(m.endsWith(u"manualmente. A chave (Id de <infNFe>) termina em %1, e os seus "
                               "algarismos dão %2."_s.arg(outro, chave.right(1))))
            << m.toStdString();
        EXPECT_FALSE(pediu);
    }
    // Two notes in all, the successful cases of the table; none of the refusals and neither
    // altered key left a row.
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
}

// The received window's items: every item read afresh, the complement's CST and base for all,
// the amounts of a base "3" cleared, the IPI row after cEnq with its own CST and amounts.
TEST_P(JanelasArquivoXML, ItensDaNotaRecebida)
{
    NFeGerada g = recebida();
    // The amounts agree with each other: 2.5 x 40.00 = 100.00, reduced by 20% to a base of 80.00,
    // of which 17% is 13.60. The row expected below holds the unreduced 100 with the reduction of
    // 20 beside it, so neither the 80.00 of the file nor the freight and discount show in the
    // base.
    g.itens[0].qCom = u"2.5000"_s;
    g.itens[0].vUnCom = u"40.00"_s;
    g.itens[0].extra = u"<vFrete>1.50</vFrete><vDesc>0.50</vDesc>"_s;
    g.itens[0].icms = u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>20.00"
                      "</pRedBC><vBC>80.00</vBC><pICMS>17.00</pICMS><vICMS>13.60</vICMS>"
                      "</ICMS20>"_s;
    // The second item has no freight, reduction or discount of its own and is the only one with
    // IPI. A value carried over from the first would show, such as a freight of 1.5 where 0 is
    // expected.
    ItemGerado segundo;
    segundo.xProd = u"PORCA"_s;
    segundo.qCom = u"0.4000"_s;
    segundo.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>4.00</vBC>"
                   "<pICMS>18.00</pICMS><vICMS>0.72</vICMS></ICMS00>"_s;
    segundo.ipi =
        u"<IPITrib><CST>50</CST><vBC>4.00</vBC><pIPI>10.00</pIPI><vIPI>0.40</vIPI></IPITrib>"_s;
    g.itens << segundo;
    for (const char* base : {"1", "3"}) {
        EscolhasComplemento e = contexto(JanelaImportacao::ArquivoEntrada).escolhas;
        e.cst = u"020"_s;
        e.base = QString::fromLatin1(base);
        e.historico = u"COMPRA DE MERCADORIAS"_s;
        e.data = QDate(2024, 3, 8);
        // The base also serves as the note's number, which keeps the two rounds from being the
        // same note and lets the queries below find the round's entry.
        g.numero = QString::fromLatin1(base);
        ASSERT_EQ(importa(JanelaImportacao::ArquivoEntrada, TextoNFe(g), nullptr, &e), Sucesso);
        // The rows are reached step by step: the number gives the entry's codigo, the note points
        // to that entry through CodNotaSS_LP, and the note's CdDoc leads to its items and their
        // taxes.
        const QVariantList cod{
            valor("SELECT codigo FROM lancamentos WHERE no_doc = ?", {g.numero})};
        const QVariantList doc{
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE CodNotaSS_LP = ?", cod)};
        EXPECT_EQ(linhas("lancamentos", "historico, dateEntrada, cfop, Tipo", "codigo = ?",
                         "codigo", cod),
                  QStringList{u"COMPRA DE MERCADORIAS|2024-03-08|1102|FORN"_s})
            << base;
        EXPECT_EQ(
            linhas("CLFNFItens", "QtProduto, VlFreteItem", "CdDoc = ?", "QtProduto DESC", doc),
            (QStringList{u"2.5|1.5"_s, u"0.4|0"_s}))
            << base;
        // Each item keeps the CST its file states (020 and 000), not the complement's 020.
        const QStringList esperadas =
            QString::fromLatin1(base) == u"1"_s
                ? QStringList{u"ICMS|000|1|18|4|0.72|0"_s, u"ICMS|020|1|17|100|13.6|20"_s,
                              u"IPI|000|1|10|4|0.4|0"_s}
                : QStringList{u"ICMS|020|3|0|0|0|0"_s, u"ICMS|000|3|0|0|0|0"_s,
                              u"IPI|049|3|10|4|0.4|0"_s};
        // With base "1" the file's rates and amounts are kept. With base "3" both ICMS rows have
        // rate, base, tax and reduction at zero but keep their CST, while the IPI row keeps its
        // 10% of 4 = 0.4 and changes its CST from 000 to 049.
        EXPECT_EQ(linhas("CLFNFItensTrib",
                         "CdTributo, CST, CdIndicadorBase, VlAliquota, VlBaseCalculo, ValorTrib, "
                         "VlReduce",
                         "CdDoc = ?", "CdTributo, VlAliquota DESC", doc),
                  esperadas)
            << base;
    }
}

// Through the registry: one issued (compact) and one received (indented) note imported, each
// window closes, and the same file chosen again is refused at once.
TEST_P(JanelasArquivoXML, ImportaPelasJanelasERecusaOMesmoArquivo)
{
    // The windows are not given a fixed date here, so the notes and the expected values follow the
    // computer's current year.
    const QString ano = QString::number(QDate::currentDate().year());
    const struct {
        const char* janela;
        QString texto;
        bool dataHabilitada;
        QString cfop;
    } casos[] = {
        {"frmXML",
         TextoNFe(ComSaida(DesteAno(NFeGerada{}), u"dhSaiEnt"_s, ano + u"-03-06T08:00:00-03:00"_s)),
         false,
         {}},
        {"frmXMLEntrada", Indentado(TextoNFe(DesteAno(recebida()))), true, u"1102"_s},
    };
    for (const auto& c : casos) {
        // The handler runs while the complement is open and has to finish with Completa, which
        // fills in what is missing and advances. The checks come first, to see what the dialog
        // proposed and not what the test wrote.
        importaPelaJanela(QString::fromLatin1(c.janela), arquivo(c.texto), [&](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            EXPECT_EQ(d->txtDataEmissao->text(), u"05/03/"_s + ano) << c.janela;
            EXPECT_EQ(d->txtDtaSaiEnt->isEnabled(), c.dataHabilitada) << c.janela;
            if (!c.cfop.isEmpty()) {
                EXPECT_EQ(d->txtCfop->text(), c.cfop) << c.janela;
            }
            Completa(w);
        });
    }
    // The issued note is stored with the exit date of its file, the 6th, although it was emitted
    // on the 5th. The received note has no such date and keeps the proposed 5th.
    EXPECT_EQ(linhas("CLFNotasFiscais", "IndicadorES, DtEntrada", "1 = 1", "IndicadorES"),
              (QStringList{u"E|"_s + ano + u"-03-05"_s, u"S|"_s + ano + u"-03-06"_s}));
}

// The window of one file offers the saved sets of its direction: a set recorded with "Gravar",
// recalled by a click on its row and deleted with "Excluir", all in the dialog the user sees.
TEST_P(JanelasArquivoXML, ConjuntosGravadosNaJanelaDeUmArquivo)
{
    // A set for issued notes, recorded beforehand, must neither be listed in the received window
    // nor be touched when the other set is deleted.
    sql("INSERT INTO ParamNfe (CodigoPessoal, Regime, Modalidade, CodEmpresa) VALUES ('DE SAIDA', "
        "'SS', 'Sai', ?)",
        {Empresa});
    std::unique_ptr<JanelaArquivoXML> j(
        qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXMLEntrada"_s)));
    ASSERT_TRUE(j);
    j->show();
    RoteiroMensagens roteiro;
    escolhe(*j, arquivo(TextoNFe(DesteAno(recebida()))));
    QString gravado;
    // Armed before the click on "Importar", which does not return until the complement is closed.
    QuandoModal([&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        ASSERT_TRUE(d->Frame1->isVisible());
        EXPECT_EQ(d->lvwParametros->topLevelItemCount(), 0); // the issued notes' set is not listed
        d->lblCodContaD->setText(u"5"_s);
        d->lblCodContaC->setText(u"30"_s);
        QTest::keyClicks(d->txtCodPessoalParam, u"COMPRAS"_s);
        QTest::mouseClick(d->cmdAdicionarParametroSegundo, Qt::LeftButton);
        ASSERT_EQ(d->lvwParametros->topLevelItemCount(), 1);
        // Read while the dialog is open, since the set is deleted further down. Joined, the
        // columns give COMPRAS + Ent + SS + 5 + 30; a null in one of them would make the whole
        // value null and fail the comparison.
        gravado = valor("SELECT CodigoPessoal || Modalidade || Regime || Debito || Credito FROM "
                        "ParamNfe WHERE CodigoPessoal = 'COMPRAS'")
                      .toString();
        // Emptied first, so the classifications seen after the click can only come from the
        // recalled set: account 5 is 1.1.1.1.1 and account 30 is 3.1.1.1.1.
        d->txtContaD->clear();
        d->txtContaC->clear();
        ClicaLinha(d->lvwParametros, 0);
        EXPECT_EQ(d->txtContaD->text() + u' ' + d->txtContaC->text(), u"1.1.1.1.1 3.1.1.1.1"_s);
        QTest::mouseClick(d->cmdExcluirParam, Qt::LeftButton);
        EXPECT_EQ(d->lvwParametros->topLevelItemCount(), 0);
        Completa(w);
    });
    QTest::mouseClick(j->cmdImportaXML, Qt::LeftButton);
    EXPECT_EQ(gravado, u"COMPRASEntSS530"_s);
    EXPECT_EQ(conta("ParamNfe"), 1);
    EXPECT_EQ(roteiro.textos(), QStringList{Sucesso});
}

// The hidden "Importar" of the batch windows imports the path's file as one issued note; the
// special window's does nothing.
TEST_P(JanelasArquivoXML, BotaoEscondidoDosLotes)
{
    const char* janelas[] = {"frmLoteXML", "frmLoteXMLEntrada", "frmLoteXMLEntradaEspecial"};
    for (int k = 0; k < 3; ++k) {
        std::unique_ptr<QWidget> j(CriaJanela(QString::fromLatin1(janelas[k])));
        j->show();
        auto* botao = j->findChild<QPushButton*>(u"cmdImporta"_s);
        ASSERT_NE(botao, nullptr) << janelas[k];
        EXPECT_TRUE(botao->isHidden()) << janelas[k];
        NFeGerada g;
        g.numero = QString::number(400 + k);
        auto* caminho = j->findChild<QLineEdit*>(u"txtCaminho"_s);
        caminho->setText(arquivo(TextoNFe(g)));
        RoteiroMensagens roteiro;
        // Only the first two windows ask for the complement. For the special one no handler is
        // armed, as no dialog is expected there.
        if (k < 2)
            QuandoModal([](QWidget* w) { Completa(w); });
        botao->click();
        EXPECT_EQ(roteiro.textos(), k < 2 ? QStringList{Sucesso} : QStringList{}) << janelas[k];
        // An imported path is cleared from its box; the special window leaves it as it was.
        EXPECT_EQ(caminho->text().isEmpty(), k < 2) << janelas[k];
    }
    // Both notes are marked S, even the one from the received batch window, because the hidden
    // button treats the file as an issued note. Number 402, given to the special window, is
    // absent.
    EXPECT_EQ(linhas("CLFNotasFiscais", "NrDoc, IndicadorES", "1 = 1", "NrDoc"),
              (QStringList{u"400|S"_s, u"401|S"_s}));
}

// Closing the complement writes nothing and says so; the path stays for another try.
TEST_P(JanelasArquivoXML, ComplementoFechadoNaoGravaNada)
{
    auto* j = qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXMLEntrada"_s));
    ASSERT_NE(j, nullptr);
    RoteiroMensagens roteiro;
    j->txtCaminho->setText(arquivo(TextoNFe(DesteAno(recebida()))));
    // The user's way out of the complement without confirming: the dialog is closed with nothing
    // filled in.
    QuandoModal([](QWidget* w) { w->close(); });
    j->cmdImportaXML->click();
    EXPECT_EQ(roteiro.textos(),
              QStringList{u"A importação foi cancelada: nada da nota foi gravado."_s});
    EXPECT_FALSE(j->txtCaminho->text().isEmpty());
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom = 'FORN'"), 0);
    delete j;
}

// The older batch layout of the complement: sets of eight columns without history or base, the
// wide window when it has sets, a real date required, no history asked, pickers chained.
TEST_P(JanelasArquivoXML, ComplementoDoLoteAntigo)
{
    // The set is given a history and a base on purpose. This layout has no columns for them, so
    // HIST must not replace what the user typed when the set is applied.
    sql("INSERT INTO ParamNfe (CodigoPessoal, DtaSaiEnt, Debito, Credito, TipoItem, CFOP, CST, "
        "Regime, Modalidade, Complemento, Base, CodEmpresa) VALUES ('VENDAS', '05/03/2024', '5', "
        "'30', '00', '5102', '000', 'SS', 'Sai', 'HIST', '1', ?)",
        {Empresa});
    std::unique_ptr<frmXMLComplementoContabil> d(
        qobject_cast<frmXMLComplementoContabil*>(CriaJanela(u"frmLoteXMLComplementoContabil"_s)));
    ASSERT_TRUE(d);
    d->prepara(Variante(JanelaImportacao::LoteSaida, Programa::Tervano), u"x.xml"_s);
    // Called directly because the dialog is never shown in this test; the checks of columns, rows
    // and width depend on the sets having been read.
    d->BuscaParametro();
    EXPECT_EQ(d->lvwParametros->columnCount(), 8);
    EXPECT_EQ(d->lvwParametros->headerItem()->text(7), u"Codigo"_s);
    ASSERT_EQ(d->lvwParametros->topLevelItemCount(), 1);
    EXPECT_EQ(d->width(), TwipsEmPixels(14520, d.get()));
    // Applying the set leaves the history and the base alone.
    d->txtComplemento->setText(u"MEU"_s);
    d->lvwParametros->setCurrentItem(d->lvwParametros->topLevelItem(0));
    // The handler is called without a real click, so the row is made the current one first.
    d->lvwParametros_Click();
    EXPECT_EQ(d->txtComplemento->text() + u' ' + d->txtCfop->text() + u' ' + d->txtContaC->text(),
              u"MEU 5102 3.1.1.1.1"_s);
    d->txtCodPessoalParam->setText(u"OUTRO"_s);
    d->cmdAdicionarParametroSegundo->click();
    // The two fields are joined by a bar, so a bar alone means that both are empty: a set recorded
    // in this layout saves no history, although the box holds MEU at that moment.
    EXPECT_EQ(linhas("ParamNfe", "Complemento, Base", "CodigoPessoal = 'OUTRO'", "CodigoPessoal"),
              QStringList{u"|"_s});
    EXPECT_EQ(d->lvwParametros->topLevelItem(1)->columnCount(), 8);

    RoteiroMensagens roteiro;
    d->txtComplemento->clear();
    // A date of the right form that does not exist, refused by the first "Avançar". The second,
    // with 28/02/2024, adds no message even though the history is empty, so the single text
    // expected below covers both rules.
    d->txtDtaSaiEnt->setText(u"31/02/2024"_s);
    d->cmdAvancar_Click();
    d->txtDtaSaiEnt->setText(u"28/02/2024"_s);
    d->cmdAvancar_Click();
    EXPECT_EQ(roteiro.textos(), QStringList{u"Informe a data corretamente"_s});
    EXPECT_EQ(d->escolhas().data, QDate(2024, 2, 28));

    // With no account chosen, the credit picker leads to the debit picker.
    d->txtContaD->clear();
    d->txtContaC->clear();
    // The second handler is armed from within the first, since the debit picker opens only after
    // the credit one. The order of the names proves the chain.
    QStringList seletores;
    QuandoModal([&](QWidget* w) {
        seletores << w->objectName();
        QuandoModal([&](QWidget* w2) { seletores << w2->objectName(); });
    });
    d->imgMaisC_Click();
    EXPECT_EQ(seletores, (QStringList{u"frmXMLPlanoC"_s, u"frmXMLPlanoD"_s}));
}

// Gives the TEST_P bodies above their parameter; without an instantiation they would not run.
INSTANCIA_MOTORES(JanelasArquivoXML);

} // namespace
