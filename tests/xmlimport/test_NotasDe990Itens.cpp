#include "ApoioJanelasImportacao.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "core/numeros/LargurasTextos.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sped/fiscal/frmSpedFiscal.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "invoices/janelas/frmLanNF.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/declarations/JanelasDoMes.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QToolButton>

using namespace Qt::StringLiterals;

// A note of the NF-e's largest size, 990 items with the longest texts the layout allows (cProd
// of 60 characters, xProd of 120, infAdProd of 500, accents among them), several ICMS
// situations (taxed at 17 % and 12 %, reduced, exempt, not taxed, others), IPI, PIS and COFINS
// on some items, discounts, freight, insurance and other charges on others, taken by every door
// users open: the batches of issued and received notes and of consumer notes of the programs,
// the window of one file, the invoice form's save and its update twin; then the register of its
// direction and SPED Fiscal read every item of it.

namespace {

constexpr int Itens = 990;

QString Reais(qint64 centavos)
{
    return QString::number(centavos / 100) + u'.' +
           QString::number(centavos % 100).rightJustified(2, u'0');
}

qint64 Porcento(qint64 base, qint64 centesimos) // base × rate (in hundredths of a per cent)
{
    return (base * centesimos + 5000) / 10000;
}

// The note: issued by the company (or received from the supplier), or a consumer's note.
QString NotaGrande(const QString& numero, const QString& data, bool doFornecedor, bool consumidor)
{
    NFeGerada g;
    g.numero = numero;
    g.data = data;
    if (doFornecedor) {
        g.emitente = u"44555666000172"_s;
        g.destinatario = u"11222333000181"_s;
        g.destinatarioNome = u"EMPRESA"_s;
    } else {
        g.destinatario = u"55666777000191"_s;
        g.destinatarioNome = u"CLIENTE DAS NOVECENTAS E NOVENTA LINHAS LTDA"_s;
    }
    if (consumidor) {
        g.modelo = u"65"_s;
        g.comDestinatario = false;
        g.natOp = u"VENDA AO CONSUMIDOR"_s;
    }
    g.itens.clear();
    qint64 vProd = 0, vIPI = 0, vDesc = 0, vFrete = 0, vSeg = 0, vOutro = 0, vPIS = 0, vCOFINS = 0;
    for (int i = 0; i < Itens; ++i) {
        ItemGerado it;
        it.cProd = u"CÓD%1-"_s.arg(i + 1, 4, 10, QChar(u'0')).leftJustified(60, u'X');
        it.xProd = u"AÇÚCAR CRISTAL ORGÂNICO Nº %1 "_s.arg(i + 1, 4, 10, QChar(u'0'))
                       .leftJustified(120, u'Ç');
        it.uCom = u"UNIDAD"_s;
        const qint64 quantidade = 1 + i % 4;
        const qint64 preco = 1000 + (i % 50) * 37;
        const qint64 produtos = quantidade * preco;
        it.qCom = QString::number(quantidade) + u".0000"_s;
        it.vUnCom = Reais(preco);
        const qint64 desconto = i % 3 == 0 ? 50 + (i % 7) * 10 : 0;
        const qint64 frete = i % 2 == 0 ? 125 : 0;
        const qint64 seguro = i % 11 == 0 ? 40 : 0;
        const qint64 outras = i % 13 == 0 ? 75 : 0;
        for (const auto& [nome, valor] : {std::pair{u"vFrete"_s, frete},
                                          {u"vSeg"_s, seguro},
                                          {u"vDesc"_s, desconto},
                                          {u"vOutro"_s, outras}})
            if (valor)
                it.extra += u"<%1>%2</%1>"_s.arg(nome, Reais(valor));
        const qint64 valorItem = produtos + frete + seguro + outras - desconto;
        const auto icms = [&](const char* grupo, const char* cst, qint64 base, qint64 aliquota,
                              const QString& reducao = {}) {
            return u"<ICMS%1><orig>0</orig><CST>%2</CST><modBC>3</modBC>%3<vBC>%4</vBC>"
                   "<pICMS>%5</pICMS><vICMS>%6</vICMS></ICMS%1>"_s.arg(
                       QString::fromLatin1(grupo), QString::fromLatin1(cst), reducao, Reais(base),
                       Reais(aliquota) + u"00"_s, Reais(Porcento(base, aliquota)));
        };
        switch (i % 6) {
        case 0:
            it.icms = icms("00", "00", valorItem, 1700);
            break;
        case 1: // reduced by 33,33 %
            it.icms = icms("20", "20", (valorItem * 6667 + 5000) / 10000, 1700,
                           u"<pRedBC>33.3300</pRedBC>"_s);
            break;
        case 2:
            it.icms = u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s;
            break;
        case 3:
            it.icms = icms("90", "90", valorItem, 1200);
            break;
        case 4:
            it.icms = icms("00", "00", valorItem, 1200);
            break;
        default:
            it.icms = u"<ICMS40><orig>0</orig><CST>41</CST></ICMS40>"_s;
        }
        if (i % 6 == 4 && !consumidor) {
            const qint64 ipi = Porcento(produtos, 500);
            it.ipi = u"<IPITrib><CST>50</CST><vBC>%1</vBC><pIPI>5.0000</pIPI><vIPI>%2</vIPI>"
                     "</IPITrib>"_s.arg(Reais(produtos), Reais(ipi));
            vIPI += ipi;
        }
        if (i % 2 == 0) {
            const qint64 pis = Porcento(valorItem, 65), cofins = Porcento(valorItem, 300);
            it.pisCofins =
                u"<PIS><PISAliq><CST>01</CST><vBC>%1</vBC><pPIS>0.6500</pPIS>"
                "<vPIS>%2</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
                "<vBC>%1</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>%3</vCOFINS>"
                "</COFINSAliq></COFINS>"_s.arg(Reais(valorItem), Reais(pis), Reais(cofins));
            vPIS += pis;
            vCOFINS += cofins;
        }
        vProd += produtos;
        vDesc += desconto;
        vFrete += frete;
        vSeg += seguro;
        vOutro += outras;
        g.itens << it;
    }
    const qint64 vNF = vProd - vDesc + vFrete + vSeg + vOutro + vIPI;
    g.totais = u"<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vProd>0.00</vProd><vFrete>0.00"
               "</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vPIS>%1</vPIS>"
               "<vCOFINS>%2</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF></ICMSTot>"_s.arg(
                   Reais(vPIS), Reais(vCOFINS));
    g.transporte = u"<modFrete>0</modFrete>"_s;
    g.pagamento =
        u"<detPag><indPag>1</indPag><tPag>15</tPag><vPag>%1</vPag></detPag>"_s.arg(Reais(vNF));
    QString texto = TextoNFe(g);
    // Each item's additional information at the layout's 500 characters.
    const QString informacao = u"<infAdProd>"_s +
                               u"LOTE Nº 1 VALIDADE INDETERMINADA "_s.leftJustified(500, u'É') +
                               u"</infAdProd></det>"_s;
    texto.replace(u"</imposto></det>"_s, u"</imposto>"_s + informacao);
    return texto;
}

// A door users open: the program, the item of its menu (or side bar) that opens the window,
// the notes it takes in one go (a received note from the supplier, else the company's own, a
// consumer's or not) and the register they enter.
struct Porta {
    Programa programa;
    const char* item;
    bool doFornecedor, consumidor;
    bool entrada;
    bool esteAno; // the window of one file takes notes of this year only
    QStringList numeros;
};

class NotasDe990Itens : public JanelasImportacaoTeste {
protected:
    void SetUp() override
    {
        JanelasImportacaoTeste::SetUp();
        // What the register's header and SPED Fiscal read of the company and its persons.
        sql("UPDATE empresas SET cnpj = '11222333000181', inscricaoEst = '123456789', "
            "cidade = 'FLORIANOPOLIS', uf_endereco = 'SC', codmuniibge = '4205407', "
            "tipoatividade = 'CO', logradouro = 'RUA A', numero = '1', bairro = 'CENTRO', "
            "cep_endereco = '88000-000', ddd1 = '48', telefone1 = '33334444' WHERE "
            "codigo_empresa = ?",
            {Empresa});
        sql("UPDATE contabilista SET nome = 'CONTADOR', cpf = '123.456.789-01', "
            "crc = 'SC-012345/O', cnpj = '', cep = '88010-000', codmuniibge = 4205407, "
            "telefone = '32221111'");
        sql("UPDATE CGePessoa SET CdInscEstadual = '123456789', CodMuniIBGE = '4205407' WHERE "
            "CdPessoa = '900'");
        CodEmpresaAtual = Empresa;
        CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
        ConexaoBanco = db();
    }
    void TearDown() override
    {
        delete principal_.data();
        teclado::Assenta();
        CNPJEmpresaAtual.clear();
        JanelasImportacaoTeste::TearDown();
    }

    void abrePrincipal(Programa programa)
    {
        delete principal_.data();
        DefineProgramaAtual(programa);
        principal_ = new mdiPrincipal;
        principal_->resize(1366, 740);
        principal_->show();
        principal_->activateWindow();
        teclado::Assenta();
    }

    QWidget* janelaAtiva() const
    {
        QMdiSubWindow* sub = principal_->areaJanelas->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    void escolhe(const QString& nome) { EscolheComoOUsuario(*principal_, nome); }

    // The note through the door: its window opened from the main window, the file chosen, the
    // complement completed (a received note's CFOP 1102) and the import confirmed.
    void importa(const Porta& p, const QStringList& caminhos)
    {
        abrePrincipal(p.programa);
        escolhe(QString::fromLatin1(p.item));
        QPointer<QWidget> janela = janelaAtiva();
        ASSERT_TRUE(janela) << p.item;
        RoteiroMensagens roteiro;
        for (int k = 0; k < 4; ++k)
            roteiro.responde(RespostaMensagem::Ok);
        AtendeModais modais([](QWidget* w) {
            if (auto* d = qobject_cast<frmXMLComplementoContabil*>(w); d && d->txtCfop->isEnabled())
                d->txtCfop->setText(u"1102"_s);
            Completa(w);
        });
        if (auto* lote = qobject_cast<JanelaLoteXML*>(janela.data())) {
            lote->defineArquivos(caminhos);
            lote->cmdImportaXML->click();
            EXPECT_TRUE(roteiro.textos().value(0).startsWith(
                u"Operação concluída!\rNotas importadas: %1.\rNotas não importadas: 0."_s.arg(
                    caminhos.size())))
                << roteiro.textos().join(u'\n').toStdString();
        } else if (auto* unico = qobject_cast<JanelaArquivoXML*>(janela.data())) {
            RoteiroDialogos dialogos;
            dialogos.responde(caminhos.value(0));
            unico->cmdBuscaXML->click();
            unico->cmdImportaXML->click();
            EXPECT_EQ(roteiro.textos(), QStringList{u"Nota importada com sucesso!"_s});
        } else {
            ADD_FAILURE() << p.item << " opened " << janela->metaObject()->className();
        }
        if (janela)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
                sub->close();
        teclado::Assenta();
    }

    // The note's items as the register of its direction and SPED Fiscal read them: the items
    // of the register's lines of the note, and the note's C170 lines (every item of a received
    // note where the program's profile writes them, Tervano's none; an issued NF-e or NFC-e
    // writes none), its C190 adding to its C100.
    void confereLivros(qint64 cdDoc, const QString& numero, bool entrada, const QDate& dia)
    {
        const std::unique_ptr<frmRelParam> f =
            ParametrosDoMes(entrada ? &frmRelParam::optRegEntradas : &frmRelParam::optRegSaidas,
                            nullptr, u"900"_s, dia.year());
        ASSERT_NE(f, nullptr);
        NaJanela<frmRelatorios>(f->cmdExibir, [&](frmRelatorios* r) {
            ASSERT_NE(r->registro(), nullptr);
            const TabelaRegistro& t = r->registro()->tabela();
            QSet<int> itens;
            for (int i = 1; i <= t.n(); ++i)
                if (t.linha(i).cdDoc == cdDoc)
                    itens.insert(t.linha(i).linhaItem);
            EXPECT_EQ(itens.size(), Itens);
        });

        std::unique_ptr<frmSpedFiscal> sped(
            qobject_cast<frmSpedFiscal*>(CriaJanela(u"frmSpedFiscal"_s)));
        ASSERT_TRUE(sped);
        sped->show();
        QCoreApplication::processEvents();
        const QString destino = banco->arquivo(u"sped%1.txt"_s.arg(numero));
        sped->txtDataIni->setText(u"01/03/%1"_s.arg(dia.year()));
        sped->txtDataFim->setText(u"31/03/%1"_s.arg(dia.year()));
        sped->txtCaminho->setText(destino);
        sped->txtDtaRecolhimento->setText(u"10/04/%1"_s.arg(dia.year()));
        sped->txtCodReceitaSEFAZ->setText(u"1490"_s);
        {
            RoteiroMensagens mensagens;
            for (int k = 0; k < 4; ++k)
                mensagens.responde(RespostaMensagem::Ok);
            sped->cmdGerar->click();
            EXPECT_TRUE(mensagens.textos().value(0).startsWith(u"Registro Gerado."_s))
                << mensagens.textos().join(u'\n').toStdString();
        }
        QFile arquivo(destino);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        int c170 = 0;
        qint64 documento = -1, operacoes = 0;
        bool naNota = false;
        for (const QByteArray& bruta : arquivo.readAll().split('\n')) {
            const QStringList campos = QString::fromLatin1(bruta.trimmed()).split(u'|');
            if (campos.size() < 3)
                continue;
            const QString registro = campos[1];
            if (registro == u"C100"_s) {
                naNota = campos.value(8) == numero;
                if (naNota)
                    documento = CentavosDoTexto(campos.value(12));
            } else if (naNota && registro == u"C170"_s)
                ++c170;
            else if (naNota && registro == u"C190"_s)
                operacoes += CentavosDoTexto(campos.value(5));
            else if (registro != u"C101"_s && registro != u"C110"_s &&
                     !registro.startsWith(u"C1"_s))
                naNota = false;
        }
        EXPECT_EQ(c170, entrada && ProgramaAtual() != Programa::Tervano ? Itens : 0);
        EXPECT_GT(documento, 0);
        EXPECT_EQ(operacoes, documento);
    }

    static qint64 CentavosDoTexto(const QString& texto)
    {
        const QString t = QString(texto).remove(u'.').replace(u',', u'.');
        return std::llround(t.toDouble() * 100);
    }

    // The note as the door stored it: its items, its tax rows and the book's lines kept with it.
    void confereNota(qint64 cdDoc, int linhasDoLivro) const
    {
        EXPECT_EQ(conta("CLFNFItens", "CdDoc = ?", {cdDoc}), Itens);
        EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ?", {cdDoc}), linhasDoLivro);
        EXPECT_GT(valor("SELECT LENGTH(LinhasLivro) FROM CLFNotasFiscais WHERE CdDoc = ?", {cdDoc})
                      .toLongLong(),
                  TabelaLarguras::DaCaixa);
    }

    QPointer<mdiPrincipal> principal_;
};

TEST_P(NotasDe990Itens, CadaPortaTomaANotaEOsLivrosLeemCadaItem)
{
    const int anterior = QDate::currentDate().year() - 1;
    const Porta portas[] = {
        {Programa::Tervano, "mnu_XMLSaida", false, false, false, false, {u"9001"_s}},
        {Programa::Tervano, "mnu_XMLEntrada", true, false, true, false, {u"9002"_s}},
        {Programa::Brevant, "mnu_XMLSaida", false, false, false, false, {u"9004"_s}},
        {Programa::Brevant, "mnu_XMLEntrada", true, false, true, false, {u"9005"_s}},
        {Programa::Brevant, "mnuNFCe", false, true, false, false, {u"9006"_s}},
        {Programa::Brevant, "itcNFeSaida", false, false, false, true, {u"9007"_s}},
        {Programa::Orlumo, "mnu_XMLSaida", false, false, false, false, {u"9008"_s, u"9009"_s}},
        {Programa::Orlumo, "mnu_XMLEntrada", true, false, true, false, {u"9010"_s}},
        {Programa::Orlumo, "mnuNFCe", false, true, false, false, {u"9011"_s}},
    };
    qint64 recebidaBrevant = 0;
    for (const Porta& p : portas) {
        SCOPED_TRACE(std::string(p.item) + ' ' + p.numeros.join(u' ').toStdString());
        const QDate dia(p.esteAno ? QDate::currentDate().year() : anterior, 3, 5);
        QStringList textos;
        for (const QString& numero : p.numeros)
            textos << NotaGrande(numero, dia.toString(u"yyyy-MM-dd"_s) + u"T10:00:00-03:00"_s,
                                 p.doFornecedor, p.consumidor);
        importa(p, arquivos(textos));
        for (const QString& numero : p.numeros) {
            const qint64 cdDoc =
                valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = ?", {numero}).toLongLong();
            ASSERT_GT(cdDoc, 0) << numero.toStdString();
            // Each item its ICMS row; the IPI of every sixth a row of its own.
            const int ipi = p.consumidor ? 0 : Itens / 6;
            confereNota(cdDoc, Itens + ipi);
            confereLivros(cdDoc, numero, p.entrada, dia);
            if (p.programa == Programa::Brevant && p.doFornecedor)
                recebidaBrevant = cdDoc;
        }
    }

    // The received note opened in the invoice form and its update twin, and saved by each.
    ASSERT_GT(recebidaBrevant, 0);
    abrePrincipal(Programa::Brevant);
    for (const char* nome : {"frmLanNF", "frmLanNFAtualiza"}) {
        SCOPED_TRACE(nome);
        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(QString::fromLatin1(nome))));
        ASSERT_TRUE(j);
        j->txtCodigo->setText(QString::number(recebidaBrevant));
        j->show();
        QCoreApplication::processEvents();
        // A note typed on the loaded one: its observations, by the keys.
        j->txtObs->setFocus();
        j->txtObs->selectAll();
        QTest::keyClicks(j->txtObs, u"CONFERIDA NO "_s + QString::fromLatin1(nome));
        RoteiroMensagens roteiro;
        j->cmdSalvar->click();
        EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                  u"Registro atualizado com sucesso."_s)
            << roteiro.textos().join(u'\n').toStdString();
        confereNota(recebidaBrevant, Itens + Itens / 6);
        EXPECT_EQ(valor("SELECT Obs FROM CLFNotasFiscais WHERE CdDoc = ?", {recebidaBrevant}),
                  u"CONFERIDA NO "_s + QString::fromLatin1(nome));
        confereLivros(recebidaBrevant, u"9005"_s, true, QDate(anterior, 3, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, NotasDe990Itens, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
