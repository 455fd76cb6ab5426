#include "ApoioImportacao.h"
#include "ApoioSpedFiscal.h"
#include "JanelasDoMes.h"
#include "SomasDosRegistros.h"
#include "TotaisSped.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/frmImpressao.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/sintegra/frmSintegra.h"
#include "declarations/sped/contribuicoes/LeiauteSpedContribuicoes.h"
#include "declarations/sped/contribuicoes/frmSpedPisCofins.h"
#include "declarations/sped/fiscal/LeiauteSpedFiscal.h"
#include "declarations/sped/fiscal/frmSpedFiscal.h"
#include "entries/nucleo/Gravacao.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/issqn/JanelasISSQN.h"
#include "fiscalbooks/issqn/frmRelParamISSQN.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "invoices/janelas/JanelasNotas.h"
#include "invoices/janelas/frmISSDados.h"
#include "invoices/janelas/frmLanNF.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/GeradorDocumentos.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/NFeDoDocumento.h"
#include "tests/invoices/ApoioNotas.h"
#include "xmlimport/JanelasImportacaoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A line of a file split on '|' (REG is field 1), and a field of it in cents.
using Campos = QStringList;
qint64 Cent(const Campos& l, int n)
{
    return TotaisSped::Centavos(l.value(n));
}
// A rate as the files write it ("17", "17,5", "0,6543") in ten-thousandths of a per cent.
qint64 Taxa(const QString& texto)
{
    const QStringList partes = texto.split(u',');
    return partes.value(0).toLongLong() * 10000 +
           (partes.value(1) + u"0000"_s).left(4).toLongLong();
}

// Each document of the file by its direction and number: its C100 and the detail lines after it.
struct DocumentoNoArquivo {
    Campos c100;
    QList<Campos> c170, c190;
};
QMap<QString, DocumentoNoArquivo> DocumentosDoArquivo(const QByteArray& conteudo)
{
    QMap<QString, DocumentoNoArquivo> documentos;
    DocumentoNoArquivo* atual = nullptr;
    for (const Campos& l : SomasDosRegistros::Linhas(conteudo)) {
        const QString registro = l.value(1);
        if (registro == u"C100"_s) {
            atual = &documentos[l.value(2) + u' ' + l.value(8)];
            atual->c100 = l;
        } else if (atual && registro == u"C170"_s) {
            atual->c170 << l;
        } else if (atual && registro == u"C190"_s) {
            atual->c190 << l;
        } else if (!registro.startsWith(u"C1"_s)) {
            atual = nullptr;
        }
    }
    return documentos;
}
QString ChaveNoArquivo(const DocumentoGerado& d)
{
    return (d.saida ? u"1 "_s : u"0 "_s) + d.numero;
}

// An amount of that many decimals as it is typed ("1234,5678").
QString ComVirgula(qint64 valor, int casas)
{
    qint64 um = 1;
    for (int k = 0; k < casas; ++k)
        um *= 10;
    return QString::number(valor / um) + u',' +
           QString::number(valor % um).rightJustified(casas, u'0');
}
// An amount in cents as the books print it ("1.234,56").
QString Impresso(qint64 centavos)
{
    QString reais = QString::number(centavos / 100);
    for (qsizetype k = reais.size() - 3; k > 0; k -= 3)
        reais.insert(k, u'.');
    return reais + u',' + QString::number(centavos % 100).rightJustified(2, u'0');
}

// A click on a row of a list, scrolled to it first as a user scrolls to a row out of sight.
void ClicaNaLista(QTreeView* lista, int linha)
{
    const QModelIndex indice = lista->model()->index(linha, 0);
    lista->scrollTo(indice);
    QCoreApplication::processEvents();
    ClicaLinha(lista, linha);
}

// The complement's choices for the received notes: CFOP 1102, CST 090 (for an item whose file
// states none: every generated item states its own) and the credit base.
constexpr const char16_t* CfopDasEntradas = u"1102";
constexpr const char16_t* CstDasEntradas = u"090";

// A month drawn from a seed in Brevant's books, through the doors users take: the sales and the
// purchases each through their batch window with the complement typed, each sale the office
// cancels afterwards marked cancelled in the invoice form and its entry reversed; then the books
// through the fiscal books' window, SPED Fiscal, EFD Contribuições and Sintegra through theirs,
// and every figure of every note checked against the generator's own hand computation, read
// from the books and files by the test itself: C100 the note's figures and the sum of its C190,
// each C190 its items of one situation, CFOP and rate, C170 each item, the two SPED files the
// same figure for every note, the books' totals the file's and the notes', every record's sum.
class DocumentosGerados : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        RegistraJanelasImportacaoXML();
        RegistraJanelasNotas();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        RegistraJanelasISSQN();
        RegistraJanelasDeclaracoes();
        anterior_ = ProgramaAtual();
        nomeAnterior_ = NomeEmpresaAtual;
        DefineProgramaAtual(Programa::Brevant);
        prepara();
    }
    void TearDown() override
    {
        // The import's dialogs live for the program's run: discarded with the test's database.
        delete &FormXMLComplementoContabil();
        DescarregaFormImpXMLErro();
        CodEstabelecimentoAtual = 0;
        CodEmpresaAtual = 0;
        NomeEmpresaAtual = nomeAnterior_;
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    // The company with its establishment alone, paying IPI: the imports register the persons,
    // units and products of the notes.
    void prepara()
    {
        soOEstabelecimento();
        sql("UPDATE CGePessoa SET inscMunicipal = '4455'");
        sql("UPDATE empresas SET tipoatividade = 'IN', ipi = TRUE WHERE codigo_empresa = ?",
            {Empresa});
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        NomeEmpresaAtual = u"COMÉRCIO ÇA – LTDA"_s;
    }
    void recomeca()
    {
        TearDown();
        SetUp();
    }

    // Every seed of the test on a database of its own.
    void emCadaSemente(const std::function<void(quint64)>& corre)
    {
        bool primeira = true;
        for (const quint64 semente : SementesDoTeste({20240301, 7, 138, 4})) {
            SCOPED_TRACE(TextoSemente(semente));
            if (!primeira)
                recomeca();
            primeira = false;
            corre(semente);
        }
    }
    // The month the profile draws from each seed, imported, in every book and file.
    void confereMesDoPerfil(const PerfilGerador& perfil)
    {
        emCadaSemente([&](quint64 semente) {
            const MesGerado mes = GeraMes(semente, perfil);
            if (escreveMes(mes))
                confereMes(mes);
        });
    }

    // The batch window of the registry (as its menu item opens it) on the files, the complement
    // typed: cash against sales for the sales, costs against cash with CFOP, CST and the credit
    // base for the purchases.
    void lote(const QString& janela, const QList<DocumentoGerado>& documentos)
    {
        if (documentos.isEmpty())
            return;
        QStringList arquivos;
        for (const DocumentoGerado& d : documentos)
            arquivos << ArquivoXML(banco->arquivo(u"xml"_s),
                                   u"nfe%1_%2.xml"_s.arg(d.saida ? u"s"_s : u"e"_s, d.numero),
                                   TextoDoDocumento(d));
        std::unique_ptr<JanelaLoteXML> j(qobject_cast<JanelaLoteXML*>(CriaJanela(janela)));
        ASSERT_TRUE(j);
        j->show();
        j->defineArquivos(arquivos);
        const bool saida = documentos.front().saida;
        RoteiroMensagens roteiro(QList<RespostaMensagem>(4, RespostaMensagem::Ok));
        AtendeModais modais([saida](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            d->txtContaD->setText(saida ? u"1.1.1.1.1"_s : u"4.1.1.1.1"_s);
            d->lblCodContaD->setText(saida ? u"5"_s : u"40"_s);
            d->txtContaC->setText(saida ? u"3.1.1.1.1"_s : u"1.1.1.1.1"_s);
            d->lblCodContaC->setText(saida ? u"30"_s : u"5"_s);
            d->txtCodTipoItem->setText(u"00"_s);
            if (!saida) {
                d->txtCfop->setText(QString::fromUtf16(CfopDasEntradas));
                d->txtCST->setText(QString::fromUtf16(CstDasEntradas));
                d->cboBase->setCurrentIndex(0);
            }
            d->cmdAvancar->click();
        });
        j->cmdImportaXML->click();
        EXPECT_EQ(modais.atendidas(), QStringList{u"frmXMLComplementoContabil"_s})
            << roteiro.textos().join(u'\n').toStdString();
        for (const DocumentoGerado& d : documentos)
            if (conta("CLFNotasFiscais", "NrDoc = ? AND IndicadorES = ?",
                      {d.numero, d.saida ? u"S"_s : u"E"_s}) != 1) {
                ADD_FAILURE() << "nota " << d.numero.toStdString() << " (" << d.itens.size()
                              << " itens) não importada: "
                              << roteiro.textos().join(u'\n').toStdString();
                importadas_ = false;
            }
    }

    // A sale cancelled as the import's message tells: its note opened in the invoice form,
    // "02 - Documento cancelado" chosen and saved; its entry reversed through the entry save.
    void cancela(const DocumentoGerado& d) const
    {
        const qint64 cdDoc =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = ? AND IndicadorES = 'S'",
                  {d.numero})
                .toLongLong();
        ASSERT_GT(cdDoc, 0) << d.numero.toStdString();
        SalvaPeloFormulario(cdDoc, [](frmLanNF* j) {
            const int i = j->cboSituacaoNota->findText(u"02"_s, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            j->cboSituacaoNota->setCurrentIndex(i);
        });
        QSqlQuery q = ExecutaSQL(db(),
                                 u"SELECT l.lancamento, l.valor, l.codcdebito, l.codccredito FROM "
                                 "lancamentos l JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = "
                                 "l.codigo WHERE n.CdDoc = ?"_s,
                                 {cdDoc});
        ASSERT_TRUE(q.next()) << "the entry of the note " << d.numero.toStdString();
        Gravacao estorno;
        DadosLancamento& l = estorno.lancamento;
        l.empresa = Empresa;
        l.regime = u"LP"_s;
        l.lancamento = q.value(0).toDate();
        l.valor = q.value(1).toDouble();
        l.debito = q.value(3).toInt();
        l.credito = q.value(2).toInt();
        l.historico = u"ESTORNO DA NOTA CANCELADA "_s + d.numero;
        l.noDoc = d.numero;
        q.finish();
        GravaLancamento(db(), estorno);
    }

    // The month through the doors: both batches, then the cancellations; false when a note was
    // not imported (the books and files are then not checked).
    bool escreveMes(const MesGerado& mes)
    {
        importadas_ = true;
        lote(u"frmLoteXML"_s, mes.saidas);
        lote(u"frmLoteXMLEntrada"_s, mes.entradas);
        if (!importadas_)
            return false;
        for (const DocumentoGerado& d : mes.saidas)
            if (d.cancelada)
                cancela(d);
        // What the SPED participants and items need beyond the notes.
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        return true;
    }

    // A purchase typed as a bookkeeper types the supplier's note: its entry saved with the note
    // (the entry window's save), which the invoice form then completes: the header's discount,
    // freight, expenses and insurance, each item's product, quantity and price added, each
    // item's ICMS (situation, base code, CFOP, rate, reduction) added, and "Registrar".
    void digita(const DocumentoGerado& d) const
    {
        if (!conta("CInUnidades", "CdUnidade = 'UN'"))
            sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
                "'UNIDADE', ?)",
                {Empresa});
        if (!conta("CGePessoa", "CdPessoa = 'F9'"))
            pessoa("F9", "FORN", "44555666000172", "9012345678", "SC");
        for (const ItemDocumento& i : d.itens)
            if (!conta("CInProduto", "CdProduto = ?", {i.produto}))
                produto(i.produto.toLatin1().constData(), i.ncm.toLatin1().constData(),
                        i.descricao.toLatin1().constData());
        NotaDoLancamento n;
        n.empresa = Empresa;
        n.direcao = u"E"_s;
        n.numero = d.numero;
        n.cfop = u"1102"_s;
        n.estabelecimento = u"900"_s;
        n.emitente = u"F9"_s;
        n.destinatario = u"900"_s;
        n.tipo = u"FORN"_s;
        n.data = d.emissao;
        n.valor = double(d.total()) / 100;
        n.credito = 40;
        const qint64 cdDoc = GravaNotaDoLancamento(db(), n);
        ASSERT_GT(cdDoc, 0);
        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(u"frmLanNF"_s)));
        ASSERT_TRUE(j);
        j->txtCodigo->setText(QString::number(cdDoc));
        j->show();
        QCoreApplication::processEvents();
        RoteiroMensagens roteiro;
        for (const auto& [caixa, valor] : {std::pair{j->txtValorDescontos, d.descontos()},
                                           std::pair{j->txtValorFrete, d.fretes()},
                                           std::pair{j->txtDespAcessorias, d.outrasDespesas()},
                                           std::pair{j->txtValorSeguro, d.seguros()}})
            caixa->setText(ComVirgula(valor, 2));
        j->cmdAvancar1->click();
        for (const ItemDocumento& i : d.itens) {
            j->txtProduto->setText(i.produto);
            j->txtQuantidade->setText(ComVirgula(i.quantidade, 4));
            j->txtPreco->setText(ComVirgula(i.preco, 4));
            j->tlbMenuItens->actions().at(0)->trigger();
        }
        j->cmdAvancar2->click();
        for (int k = 0; k < d.itens.size(); ++k) {
            const ItemDocumento& i = d.itens[k];
            ClicaNaLista(j->lvwTribsItens, k);
            j->opt1->setChecked(true);
            j->txtTributo->setText(u"ICMS"_s);
            j->txtCST->setText(u"0"_s + i.situacao);
            j->txtBase->setText(i.icms ? u"1"_s : u"2"_s);
            j->txtCfop->setText(u"1102"_s);
            if (i.icms) {
                j->txtAliquota->setText(ComVirgula(i.aliquota, 4));
                if (i.reducao)
                    j->txtReducaoBase->setText(ComVirgula(i.reduzida(), 2));
                EXPECT_EQ(CentavosDoDecimal(LeNumero(j->txtBaseCalculo->text()).value_or(0)),
                          i.baseDoItem())
                    << "the base the form proposes, item " << k + 1;
            }
            j->tlbMenuTribs->actions().at(0)->trigger();
        }
        j->cmdSalvar->click();
        EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                  u"Registro atualizado com sucesso."_s)
            << roteiro.textos().join(u'\n').toStdString();
    }

    // Services typed in the invoice form on their entry's note: each item's product, quantity
    // 1 and price added, its ISSQN (base code 1, CFOP and rate) added with the ISS dialog
    // answered, and "Registrar".
    void digitaServico(const DocumentoGerado& d) const
    {
        if (!conta("CGePessoa", "CdPessoa = 'C9'"))
            pessoa("C9", "CLIE", "77888999000100", "ISENTO", "SC");
        for (const ItemDocumento& i : d.itens)
            if (!conta("CInProduto", "CdProduto = ?", {i.produto})) {
                produto(i.produto.toLatin1().constData(), i.ncm.toLatin1().constData(),
                        i.descricao.toLatin1().constData());
                sql("UPDATE CInProduto SET codtipoitem = '09' WHERE CdProduto = ?", {i.produto});
            }
        NotaDoLancamento n;
        n.empresa = Empresa;
        n.numero = d.numero;
        n.cfop = u"5933"_s;
        n.estabelecimento = u"900"_s;
        n.emitente = u"900"_s;
        n.destinatario = u"C9"_s;
        n.data = d.emissao;
        n.valor = double(d.total()) / 100;
        const qint64 cdDoc = GravaNotaDoLancamento(db(), n);
        ASSERT_GT(cdDoc, 0);
        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(u"frmLanNF"_s)));
        ASSERT_TRUE(j);
        j->txtCodigo->setText(QString::number(cdDoc));
        j->show();
        QCoreApplication::processEvents();
        RoteiroMensagens roteiro;
        j->txtValorDescontos->setText(ComVirgula(d.descontos(), 2));
        j->cmdAvancar1->click();
        for (const ItemDocumento& i : d.itens) {
            j->txtProduto->setText(i.produto);
            j->txtQuantidade->setText(u"1"_s);
            j->txtPreco->setText(ComVirgula(i.preco, 4));
            j->tlbMenuItens->actions().at(0)->trigger();
        }
        j->cmdAvancar2->click();
        // The ISS dialog, each time an item's ISSQN brings it up, saved as it stands.
        int salvos = 0;
        QTimer iss;
        QObject::connect(&iss, &QTimer::timeout, [&salvos] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dados = qobject_cast<frmISSDados*>(w); dados && dados->isVisible()) {
                    dados->cmdSalvar->click();
                    ++salvos;
                }
        });
        iss.start(5);
        for (int k = 0; k < d.itens.size(); ++k) {
            ClicaNaLista(j->lvwTribsItens, k);
            j->opt1->setChecked(true);
            j->txtTributo->setText(u"ISSQN"_s);
            j->txtBase->setText(u"1"_s);
            j->txtCfop->setText(u"5933"_s);
            j->txtAliquota->setText(ComVirgula(d.itens[k].aliquotaIss, 4));
            j->tlbMenuTribs->actions().at(0)->trigger();
        }
        iss.stop();
        EXPECT_GE(salvos, 1) << "the ISS dialog";
        j->cmdSalvar->click();
        EXPECT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                  u"Registro atualizado com sucesso."_s)
            << roteiro.textos().join(u'\n').toStdString();
    }

    // The texts of every page of the taxpayer's ISSQN book of the month, through its window.
    QStringList livroISSQN() const
    {
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
        auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
        if (!f) {
            ADD_FAILURE() << "frmRelParamISSQN";
            return {};
        }
        RoteiroMensagens mensagens;
        f->show();
        f->txtEstabelecimento->setText(u"900"_s);
        f->txtDataIni->setText(mesTexto(1));
        f->txtDataFim->setText(mesTexto(31));
        f->optRegISSQNContribuinte->setChecked(true);
        std::unique_ptr<QWidget> escolhida(f->janelaEscolhida());
        auto* previa = qobject_cast<frmImpressao*>(escolhida.get());
        if (!previa || !previa->modelo()) {
            ADD_FAILURE() << "no ISSQN book: " << mensagens.textos().join(u'\n').toStdString();
            return {};
        }
        return TextosDasPaginas(*previa->modelo());
    }

    QString mesTexto(int dia) const { return QDate(Ano, 3, dia).toString(u"dd/MM/yyyy"_s); }

    // A SPED file as its window of the registry writes it, the month and the path typed.
    template <class Janela>
    QByteArray spedPelaJanela(const QString& nome,
                              const std::function<void(Janela*)>& preenche = {}) const
    {
        const QString destino = banco->arquivo(nome + u".txt"_s);
        QFile::remove(destino);
        std::unique_ptr<Janela> j(qobject_cast<Janela*>(CriaJanela(nome)));
        if (!j) {
            ADD_FAILURE() << nome.toStdString();
            return {};
        }
        j->show();
        QCoreApplication::processEvents();
        j->txtDataIni->setText(mesTexto(1));
        j->txtDataFim->setText(mesTexto(31));
        j->txtCaminho->setText(destino);
        if (preenche)
            preenche(j.get());
        RoteiroMensagens mensagens;
        j->cmdGerar->click();
        EXPECT_EQ(mensagens.textos(),
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        return Conteudo(destino);
    }
    QByteArray spedFiscal() const
    {
        const QByteArray c =
            spedPelaJanela<frmSpedFiscal>(u"frmSpedFiscal"_s, [&](frmSpedFiscal* j) {
                j->txtDtaRecolhimento->setText(QDate(Ano, 4, 10).toString(u"dd/MM/yyyy"_s));
                j->txtCodReceitaSEFAZ->setText(u"1490"_s);
            });
        EXPECT_EQ(
            ConfereArquivo(
                LeiauteSpedFiscal(VersaoSpedFiscal(QDate(Ano, 3, 31), QDate::currentDate())), c),
            QStringList());
        EXPECT_EQ(TotaisSped(c).divergencias(), QStringList());
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(c), QStringList());
        return c;
    }
    QByteArray contribuicoes() const
    {
        const QByteArray c = spedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
        EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes(QDate(Ano, 3, 1)), c), QStringList());
        EXPECT_EQ(TotaisSped(c).divergencias(), QStringList());
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(c, true), QStringList());
        return c;
    }
    // Sintegra as its window writes it, the save dialog answered; its lines.
    QStringList sintegra() const
    {
        const QString destino = banco->arquivo(u"sintegra.txt"_s);
        QFile::remove(destino);
        std::unique_ptr<frmSintegra> j(qobject_cast<frmSintegra*>(CriaJanela(u"frmSintegra"_s)));
        if (!j) {
            ADD_FAILURE() << "frmSintegra";
            return {};
        }
        j->show();
        QCoreApplication::processEvents();
        j->txtEstabelecimento->setText(u"900"_s);
        j->txtDataIni->setText(mesTexto(1));
        j->txtDataFim->setText(mesTexto(31));
        RoteiroDialogos dialogos;
        dialogos.responde(destino);
        RoteiroMensagens mensagens;
        j->cmdGerarArquivo->click();
        EXPECT_TRUE(mensagens.textos().value(0).startsWith(u"Registros Gerados."_s))
            << mensagens.textos().join(u'\n').toStdString();
        const QByteArray c = Conteudo(destino);
        EXPECT_EQ(SomasDosRegistros::Sintegra(c), QStringList());
        QStringList linhas;
        for (const QByteArray& l : c.split('\n'))
            if (!l.trimmed().isEmpty())
                linhas << QString::fromLatin1(l.trimmed());
        return linhas;
    }

    // A book of the fiscal books' window on the month, handed to olha.
    template <class Janela>
    void livro(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
               const std::function<void(Janela*)>& olha) const
    {
        const std::unique_ptr<frmRelParam> f = ParametrosDoMes(opcao, modelo, u"900"_s, Ano);
        ASSERT_NE(f, nullptr);
        RoteiroMensagens mensagens;
        NaJanela<Janela>(f->cmdExibir, olha);
    }

    void confereMes(const MesGerado& mes) const;
    void confereNoArquivo(const DocumentoGerado& d, const DocumentoNoArquivo* fiscal) const;

    // Last year: every month of it is past, as a note's date must be.
    const int Ano = QDate::currentDate().year() - 1;

private:
    Programa anterior_ = Programa::Brevant;
    QString nomeAnterior_;
    bool importadas_ = true;
};

// A purchase as the books take it, by the credit rules of the received notes: the ICMS of a
// situation with credit (CST 00, 20, and 90 with its base) as the note states it, an exempt one
// (CSOSN 102) without ICMS, one without credit (CSOSN 900) without amounts; a taxed IPI follows
// its item's ICMS, credited with it and otherwise kept out of the credit and its base (still in
// the operation's value). A sale as it stands.
DocumentoGerado NoLivro(DocumentoGerado d)
{
    if (d.saida)
        return d;
    for (ItemDocumento& i : d.itens) {
        const char base = i.situacao == u"102"_s ? '2' : i.situacao == u"900"_s ? '3' : '1';
        if (base == '3') {
            i.aliquota = i.baseIcms = i.icms = i.reducao = 0;
        }
        if (i.cstIpi == u"50"_s && base != '1') {
            i.ipiSemCredito = i.ipi;
            i.ipi = i.baseIpi = 0;
        }
    }
    return d;
}

// The IND_PGTO of a payment: 0 cash, 1 on term, 2 none (tPag 90).
QString IndicadorPagamento(const DocumentoGerado& d)
{
    return d.tPag == u"90"_s ? u"2"_s : QString::number(d.indPag);
}

// The situation of an item as the books store it: the file's CST with its origin, or its CSOSN.
QString SituacaoNoLivro(const DocumentoGerado&, const ItemDocumento& i)
{
    return i.csosn() ? i.situacao : u"0"_s + i.situacao;
}
QString CfopNoLivro(const DocumentoGerado& d, const ItemDocumento& i)
{
    return d.saida ? i.cfop : QString::fromUtf16(CfopDasEntradas);
}

// One note in both SPED files against its hand computation.
void DocumentosGerados::confereNoArquivo(const DocumentoGerado& nota,
                                         const DocumentoNoArquivo* fiscal) const
{
    const DocumentoGerado d = NoLivro(nota);
    SCOPED_TRACE("nota " + d.numero.toStdString() + (d.saida ? " (saída, " : " (entrada, ") +
                 std::to_string(d.itens.size()) + " itens)");
    ASSERT_NE(fiscal, nullptr) << "SPED Fiscal has no C100";
    const Campos& c = fiscal->c100;
    if (d.cancelada) {
        EXPECT_EQ(c.value(6), u"02"_s) << c.join(u'|').toStdString();
        EXPECT_TRUE(fiscal->c190.isEmpty());
        return;
    }
    const QString linha = c.join(u'|');
    const struct {
        const char* campo;
        int n;
        qint64 esperado;
    } campos[] = {{"VL_DOC", 12, d.total()},
                  {"VL_DESC", 14, d.descontos()},
                  {"VL_MERC", 16, d.mercadorias()},
                  {"VL_FRT", 18, d.fretes()},
                  {"VL_SEG", 19, d.seguros()},
                  {"VL_OUT_DA", 20, d.outrasDespesas()},
                  {"VL_BC_ICMS", 21, d.baseIcms()},
                  {"VL_ICMS", 22, d.icms()},
                  {"VL_BC_ICMS_ST", 23, d.baseSt()},
                  {"VL_ICMS_ST", 24, d.st()},
                  {"VL_IPI", 25, d.ipi()}};
    for (const auto& f : campos)
        EXPECT_EQ(Cent(c, f.n), f.esperado) << "C100 " << f.campo << ": " << linha.toStdString();
    EXPECT_EQ(c.value(13), IndicadorPagamento(d)) << "C100 IND_PGTO: " << linha.toStdString();

    // Each C190 the items of its situation, CFOP and rate.
    QMap<ChaveGrupo, GrupoDocumento> grupos = GruposDoDocumento(
        d, [&d](const ItemDocumento& i) { return SituacaoNoLivro(d, i); },
        [&d](const ItemDocumento& i) { return CfopNoLivro(d, i); });
    QMap<ChaveGrupo, GrupoDocumento> lidos;
    for (const Campos& g : fiscal->c190) {
        GrupoDocumento& l = lidos[{g.value(2), g.value(3), Taxa(g.value(4))}];
        l.operacao += Cent(g, 5);
        l.base += Cent(g, 6);
        l.icms += Cent(g, 7);
        l.baseSt += Cent(g, 8);
        l.st += Cent(g, 9);
        l.reduzida += Cent(g, 10);
        l.ipi += Cent(g, 11);
    }
    const auto texto = [](const QMap<ChaveGrupo, GrupoDocumento>& m) {
        QStringList t;
        for (auto g = m.cbegin(); g != m.cend(); ++g)
            t << u"%1 %2 %3: OPR %4 BC %5 ICMS %6 BC_ST %7 ST %8 RED %9 IPI %10"_s
                     .arg(std::get<0>(g.key()), std::get<1>(g.key()))
                     .arg(std::get<2>(g.key()))
                     .arg(g->operacao)
                     .arg(g->base)
                     .arg(g->icms)
                     .arg(g->baseSt)
                     .arg(g->st)
                     .arg(g->reduzida)
                     .arg(g->ipi);
        return t;
    };
    // A purchase's IPI that no book credits is kept in the note's total alone (its rows keep no
    // amount), so the note's C190 groups share it by their values: their operation values are
    // checked together, every other figure group by group.
    if (std::any_of(d.itens.cbegin(), d.itens.cend(),
                    [](const ItemDocumento& i) { return i.ipiSemCredito > 0; })) {
        const auto juntaOperacoes = [](QMap<ChaveGrupo, GrupoDocumento>& m) {
            qint64 soma = 0;
            for (GrupoDocumento& g : m)
                soma += std::exchange(g.operacao, 0);
            return soma;
        };
        EXPECT_EQ(juntaOperacoes(lidos), juntaOperacoes(grupos)) << "C190 VL_OPR of the note";
    }
    EXPECT_EQ(texto(lidos), texto(grupos)) << "C190";

    // C170 (the received notes'): each item by its number.
    if (!d.saida) {
        ASSERT_EQ(fiscal->c170.size(), d.itens.size()) << "C170";
        for (const Campos& l : fiscal->c170) {
            const int n = l.value(2).toInt();
            ASSERT_GE(n, 1);
            ASSERT_LE(n, d.itens.size());
            const ItemDocumento& i = d.itens[n - 1];
            EXPECT_EQ(u"%1 %2 %3 %4 %5 %6 %7"_s.arg(Cent(l, 7))
                          .arg(Cent(l, 8))
                          .arg(Cent(l, 13))
                          .arg(Cent(l, 15))
                          .arg(Cent(l, 16))
                          .arg(Cent(l, 18))
                          .arg(Cent(l, 24)),
                      u"%1 %2 %3 %4 %5 %6 %7"_s.arg(i.valor)
                          .arg(i.desconto)
                          .arg(i.baseIcms)
                          .arg(i.icms)
                          .arg(i.baseSt)
                          .arg(i.st)
                          .arg(i.ipi))
                << "C170 " << n << ": " << l.join(u'|').toStdString();
        }
    }
}

void DocumentosGerados::confereMes(const MesGerado& mes) const
{
    const QByteArray fiscal = spedFiscal();
    const QByteArray pisCofins = contribuicoes();
    const QMap<QString, DocumentoNoArquivo> noFiscal = DocumentosDoArquivo(fiscal);
    struct Somas {
        qint64 total = 0, base = 0, icms = 0, baseIpi = 0, ipi = 0, contribuicoes = 0;
    } entradas, saidas;
    for (const QList<DocumentoGerado>* lista : {&mes.saidas, &mes.entradas})
        for (const DocumentoGerado& nota : *lista) {
            const QString chave = ChaveNoArquivo(nota);
            const auto f = noFiscal.constFind(chave);
            confereNoArquivo(nota, f != noFiscal.cend() ? &*f : nullptr);
            if (nota.cancelada)
                continue;
            const DocumentoGerado d = NoLivro(nota);
            Somas& s = d.saida ? saidas : entradas;
            s.total += d.total();
            s.base += d.baseIcms();
            s.icms += d.icms();
            s.baseIpi += d.baseIpi();
            s.ipi += d.ipi();
            for (const ItemDocumento& i : d.itens)
                s.contribuicoes += i.baseContribuicoes;
        }
    // No C100 but the month's (the service notes' are not held to either way).
    QStringList doMes;
    for (const QList<DocumentoGerado>* lista : {&mes.saidas, &mes.entradas, &mes.servicos})
        for (const DocumentoGerado& d : *lista)
            doMes << ChaveNoArquivo(d);
    for (auto c = noFiscal.cbegin(); c != noFiscal.cend(); ++c)
        EXPECT_TRUE(doMes.contains(c.key())) << c->c100.join(u'|').toStdString();

    // EFD Contribuições consolidates the sales by product (C180) and CST and CFOP (C181 PIS,
    // C185 COFINS): each line the value, discount and base of the items it gathers.
    QMap<QString, QString> produtos; // the file's item code: the description the note gave
    QMap<QString, std::array<qint64, 4>> lidas, somadas; // by product and CFOP, PIS and COFINS
    QString produto;
    for (const Campos& l : SomasDosRegistros::Linhas(pisCofins)) {
        if (l.value(1) == u"0200"_s)
            produtos[l.value(2)] = l.value(3);
        else if (l.value(1) == u"C180"_s)
            produto = produtos.value(l.value(5));
        else if (l.value(1) == u"C181"_s || l.value(1) == u"C185"_s) {
            std::array<qint64, 4>& a = lidas[produto + u' ' + l.value(3) + u' ' + l.value(1)];
            a[0] += Cent(l, 4);
            a[1] += Cent(l, 5);
            a[2] += Cent(l, 6);
        }
    }
    for (const DocumentoGerado& d : mes.saidas)
        if (!d.cancelada)
            for (const ItemDocumento& i : d.itens)
                for (const QString& r : {u"C181"_s, u"C185"_s}) {
                    std::array<qint64, 4>& a = somadas[i.descricao + u' ' + i.cfop + u' ' + r];
                    a[0] += i.valor;
                    a[1] += i.desconto;
                    a[2] += i.baseContribuicoes;
                }
    const auto linhas = [](const QMap<QString, std::array<qint64, 4>>& m) {
        QStringList t;
        for (auto a = m.cbegin(); a != m.cend(); ++a)
            t << u"%1: %2 %3 %4"_s.arg(a.key()).arg((*a)[0]).arg((*a)[1]).arg((*a)[2]);
        return t;
    };
    EXPECT_EQ(linhas(lidas), linhas(somadas))
        << "EFD Contribuições C181 and C185 (value, discount, base)";

    // The contributions' base: the goods sold less their discounts, the cancelled out.
    const TotaisSped contrib(pisCofins);
    EXPECT_EQ(contrib.soma(u"M210"_s, 4), saidas.contribuicoes);
    EXPECT_EQ(contrib.soma(u"M610"_s, 4), saidas.contribuicoes);

    // The books: P1 and P2 (ICMS base and tax, IPI base and tax), P9 (ICMS) and P8 (IPI).
    livro<frmRelatorios>(&frmRelParam::optRegEntradas, &frmRelParam::opt1, [&](frmRelatorios* r) {
        ASSERT_NE(r->registro(), nullptr);
        const auto& t = r->registro()->tabela().totais();
        // (Its IPI base column holds the accounting values: P8 holds the IPI bases.)
        EXPECT_EQ((QList<qint64>{t[0], t[2], t[6]}),
                  (QList<qint64>{entradas.base, entradas.icms, entradas.ipi}))
            << "P1";
    });
    livro<frmRelatorios>(&frmRelParam::optRegSaidas, &frmRelParam::opt1, [&](frmRelatorios* r) {
        ASSERT_NE(r->registro(), nullptr);
        const auto& t = r->registro()->tabela().totais();
        EXPECT_EQ((QList<qint64>{t[0], t[3], t[4], t[7]}),
                  (QList<qint64>{saidas.base, saidas.icms, saidas.baseIpi, saidas.ipi}))
            << "P2";
    });
    const struct {
        QRadioButton* frmRelParam::*opcao;
        QList<qint64> esperado;
        const char* nome;
    } apuracoes[] = {
        {&frmRelParam::optRegEntradasP9,
         {entradas.base, entradas.icms, saidas.base, saidas.icms},
         "P9"},
        {&frmRelParam::optRegEntradasSaidasP8,
         {entradas.baseIpi, entradas.ipi, saidas.baseIpi, saidas.ipi},
         "P8"},
    };
    for (const auto& a : apuracoes)
        livro<frmRelatoriosApuracao>(a.opcao, nullptr, [&](frmRelatoriosApuracao* r) {
            ASSERT_NE(r->apuracao(), nullptr);
            const ApuracaoLivro& l = r->apuracao()->livro();
            EXPECT_EQ((QList<qint64>{l.totais[TotalEntradas].base, l.totais[TotalEntradas].imposto,
                                     l.totais[TotalSaidas].base, l.totais[TotalSaidas].imposto}),
                      a.esperado)
                << a.nome;
        });
    // E110 the books' debits and credits.
    const TotaisSped t(fiscal);
    EXPECT_EQ(t.soma(u"E110"_s, 2), saidas.icms);
    EXPECT_EQ(t.soma(u"E110"_s, 6), entradas.icms);

    // The services: the taxpayer's ISSQN book their value and ISS, EFD Contribuições each note
    // and item.
    if (!mes.servicos.isEmpty()) {
        // The accounting value less the discount, the ISS on the services' full value.
        qint64 valor = 0, base = 0, iss = 0;
        for (const DocumentoGerado& d : mes.servicos) {
            valor += d.total();
            base += d.mercadorias();
            iss += d.iss();
        }
        const QStringList livro = livroISSQN();
        for (const qint64 total : {valor, base, iss})
            EXPECT_TRUE(livro.contains(Impresso(total)))
                << Impresso(total).toStdString() << ": " << livro.join(u' ').toStdString();
        const QMap<QString, DocumentoNoArquivo> noPisCofins = DocumentosDoArquivo(pisCofins);
        for (const DocumentoGerado& d : mes.servicos) {
            const auto c = noPisCofins.constFind(ChaveNoArquivo(d));
            ASSERT_NE(c, noPisCofins.cend()) << "EFD Contribuições of " << d.numero.toStdString();
            EXPECT_EQ(Cent(c->c100, 12), d.total()) << c->c100.join(u'|').toStdString();
            QStringList itens, lidos;
            for (const ItemDocumento& i : d.itens)
                itens << u"%1 %2"_s.arg(i.valor).arg(i.desconto);
            for (const Campos& l : c->c170)
                lidos << u"%1 %2"_s.arg(Cent(l, 7)).arg(Cent(l, 8));
            EXPECT_EQ(lidos, itens) << "C170 of " << d.numero.toStdString();
        }
    }

    // Sintegra's records 50: each note's value, base and tax, the cancelled without amounts;
    // its records 54 of goods (items below 991): each note's items, their quantities, values,
    // discounts and ICMS bases.
    QMap<QString, std::array<qint64, 3>> r50;
    QMap<QString, QStringList> r54;
    for (const QString& l : sintegra())
        if (l.startsWith(u"50"_s)) {
            std::array<qint64, 3>& s = r50[QString::number(l.mid(45, 6).toInt())];
            s[0] += l.mid(56, 13).toLongLong();
            s[1] += l.mid(69, 13).toLongLong();
            s[2] += l.mid(82, 13).toLongLong();
        } else if (l.startsWith(u"54"_s) && l.mid(34, 3).toInt() < 991) {
            r54[QString::number(l.mid(21, 6).toInt())]
                << u"%1 %2 %3 %4"_s.arg(l.mid(51, 11).toLongLong())
                       .arg(l.mid(62, 12).toLongLong())
                       .arg(l.mid(74, 12).toLongLong())
                       .arg(l.mid(86, 12).toLongLong());
        }
    for (const QList<DocumentoGerado>* lista : {&mes.saidas, &mes.entradas})
        for (const DocumentoGerado& nota : *lista) {
            const DocumentoGerado d = NoLivro(nota);
            const std::array<qint64, 3> esperado =
                d.cancelada ? std::array<qint64, 3>{0, 0, 0}
                            : std::array<qint64, 3>{d.total(), d.baseIcms(), d.icms()};
            EXPECT_EQ(r50.value(d.numero), esperado) << "Sintegra 50 of " << d.numero.toStdString();
            if (d.cancelada)
                continue;
            // Quantities of three decimals.
            QStringList itens;
            for (const ItemDocumento& i : d.itens)
                itens << u"%1 %2 %3 %4"_s.arg(CentavosArredondados(i.quantidade, 10))
                             .arg(i.valor)
                             .arg(i.desconto)
                             .arg(i.baseIcms);
            QStringList lidos = r54.value(d.numero);
            std::sort(itens.begin(), itens.end());
            std::sort(lidos.begin(), lidos.end());
            EXPECT_EQ(lidos, itens) << "Sintegra 54 of " << d.numero.toStdString();
        }
}

TEST_P(DocumentosGerados, CadaNotaDoMesAMaoEmCadaLivroEArquivo)
{
    emCadaSemente([&](quint64 semente) {
        PerfilGerador perfil;
        perfil.ano = Ano;
        MesGerado mes = GeraMes(semente, perfil);
        if (!escreveMes(mes))
            return;
        for (int k = 0; k < 2; ++k) {
            mes.entradas << GeraCompraDigitada(semente + k, QString::number(7001 + k),
                                               QDate(Ano, 3, 10 + 7 * k), u"44555666000172"_s,
                                               perfil.cnpjEmpresa);
            digita(mes.entradas.last());
        }
        mes.servicos << GeraServicoDigitado(semente, u"8001"_s, QDate(Ano, 3, 20), u"900"_s,
                                            u"C9"_s);
        digitaServico(mes.servicos.last());
        confereMes(mes);
    });
}

// The NF-e's largest note, 990 items, through the batch, in every book and file.
TEST_P(DocumentosGerados, NotaDe990ItensAMaoEmCadaLivroEArquivo)
{
    PerfilGerador perfil;
    perfil.ano = Ano;
    perfil.saidas = 0;
    perfil.entradas = 0;
    perfil.itensDeUmaNota = 990;
    confereMesDoPerfil(perfil);
}

// The benchmark-sized month, out of CI (--gtest_also_run_disabled_tests): 400 sales of up to
// 60 items and five of 990, 300 purchases, every invariant as above.
TEST_P(DocumentosGerados, DISABLED_MesDoTamanhoDeBancada)
{
    PerfilGerador perfil;
    perfil.ano = Ano;
    perfil.saidas = 400;
    perfil.entradas = 300;
    perfil.itensMaximos = 60;
    perfil.itensDeUmaNota = 990;
    perfil.notasGrandes = 5;
    confereMesDoPerfil(perfil);
}

INSTANCIA_MOTORES(DocumentosGerados);

} // namespace
