#include "ApoioImportacao.h"
#include "ApoioSpedFiscal.h"
#include "JanelasDoMes.h"
#include "SomasDosRegistros.h"
#include "TotaisSped.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmGray.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/frmImpressao.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/dime/GeraDime.h"
#include "declarations/dime/frmDime.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sintegra/frmSintegra.h"
#include "declarations/sped/contribuicoes/LeiauteSpedContribuicoes.h"
#include "declarations/sped/contribuicoes/frmSpedPisCofins.h"
#include "declarations/sped/ecf/GeraEcf.h"
#include "declarations/sped/ecf/LeiauteEcf.h"
#include "declarations/sped/ecf/frmSpedContFiscal.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "declarations/sped/fiscal/LeiauteSpedFiscal.h"
#include "declarations/sped/fiscal/frmSpedFiscal.h"
#include "entries/janelas/JanelasLancamentos.h"
#include "entries/janelas/frmAltLancamentos.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "entries/janelas/frmAltLancamentosNew.h"
#include "entries/janelas/frmExtraCaixa.h"
#include "entries/nucleo/Gravacao.h"
#include "fiscalbooks/antigo/ResumoCFOP.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "fiscalbooks/issqn/JanelasISSQN.h"
#include "fiscalbooks/issqn/frmRelParamISSQN.h"
#include "fiscalbooks/issqn/frmRelatoriosISSQN.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "fiscalbooks/resumo/JanelasResumo.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"
#include "fiscalbooks/resumo/frmRelatoriosResumo.h"
#include "fiscalbooks/simplificado/LeituraRegSimplificado.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/janelas/JanelasNotas.h"
#include "invoices/janelas/frmISSDados.h"
#include "invoices/janelas/frmLanNF.h"
#include "invoices/modelo/CalculosNota.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/presumido/CalculoCSLL.h"
#include "taxes/presumido/CalculoIRPJ.h"
#include "taxes/presumido/janelas/frmCalcLucPreDLD.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/LinhasSQL.h"
#include "tests/apoio/Teclado.h"
#include "tests/invoices/ApoioNotas.h"
#include "tests/taxes/JanelasApuracaoTeste.h"
#include "tests/xmlimport/GeradorNFSe.h"
#include "tests/xmlimport/GeradorNFe.h"
#include "xmlimport/JanelasImportacaoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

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

// The figures a month shows in every book, summary and file, worked by hand: accounting values,
// the ICMS columns of the registers and the assessment, the IPI of the entries.
struct FigurasDoMes {
    qint64 contabilEntradas = 0, baseEntradas = 0, ipiBaseEntradas = 0, ipiEntradas = 0;
    qint64 contabilSaidas = 0, baseSaidas = 0, isentasSaidas = 0;
    qint64 debitos = 0, creditos = 0;
    qint64 devido() const { return debitos - creditos; }
};

// A month written in the books of each program in turn, read through the registry's windows.
class MesDosProgramas : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        RegistraJanelasResumo();
        RegistraJanelasDeclaracoes();
        RegistraJanelasISSQN();
        anterior_ = ProgramaAtual();
        prepara();
    }
    void TearDown() override
    {
        fechaJanelaPrincipal();
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    virtual void prepara() = 0;
    virtual void gravaMes(const ProgramaDoMes& p) = 0;

    // Each program on a database of its own with the month in its books.
    void emCadaPrograma(const std::function<void(const ProgramaDoMes&)>& confere)
    {
        bool primeiro = true;
        for (const ProgramaDoMes& p : Programas) {
            SCOPED_TRACE(p.nome);
            if (!primeiro)
                recomeca();
            primeiro = false;
            noPrograma(p);
            confere(p);
        }
    }

    // A fresh database, the month's people and products in it.
    void recomeca()
    {
        fechaJanelaPrincipal();
        SpedFiscalTeste::TearDown();
        SpedFiscalTeste::SetUp();
        prepara();
    }

    // The program chosen on the company and the month in its books.
    void noPrograma(const ProgramaDoMes& p)
    {
        DefineProgramaAtual(p.programa);
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
        gravaMes(p);
    }

    // The fiscal books' parameter window of the registry on the month and the establishment
    // with the book and model chosen; the window a click on botao opens is handed to olha.
    template <class Janela>
    void livro(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
               QPushButton* frmRelParam::*botao, const std::function<void(Janela*)>& olha) const
    {
        const std::unique_ptr<frmRelParam> f =
            ParametrosDoMes(opcao, modelo, estabelecimento_, ano_);
        ASSERT_NE(f, nullptr);
        NaJanela<Janela>(f.get()->*botao, olha);
    }

    static void ConfereEstrutura(const EscritorArquivo& e)
    {
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    }

    // The current program's main window on the company, shown: the files' windows then open from
    // its menu.
    void abreJanelaPrincipal()
    {
        CodEmpresaAtual = Empresa;
        CNPJEmpresaAtual = u"11222333000181"_s;
        ConexaoBanco = db();
        principal_ = new mdiPrincipal;
        principal_->resize(1366, 740);
        principal_->show();
        principal_->activateWindow();
        teclado::Assenta();
    }
    void fechaJanelaPrincipal()
    {
        delete principal_.data();
        teclado::Assenta();
    }

    QWidget* janelaAtiva() const
    {
        QMdiSubWindow* sub = principal_->areaJanelas->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // A window of the main window's area closed as its frame's close button does, if it is
    // still open.
    static void FechaNoQuadro(QWidget* janela)
    {
        if (!janela)
            return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            sub->close();
        else
            janela->close();
    }

    void escolhe(const QString& nome) const { EscolheComoOUsuario(*principal_, nome); }

    // A file's window of the menu item, which comes up modally (behind the dark backdrop, or
    // straight), handed to gera once it is up; closed after.
    template <class Janela>
    void arquivoDoMenu(const QString& item, const std::function<void(Janela*)>& gera) const
    {
        bool vista = false;
        AtendeModais modais([&](QWidget* w) {
            if (qobject_cast<frmGray*>(w))
                return;
            if (auto* j = qobject_cast<Janela*>(w)) {
                vista = true;
                gera(j);
            } else {
                ADD_FAILURE() << item.toStdString() << " opened " << w->objectName().toStdString();
            }
            w->close();
        });
        escolhe(item);
        EXPECT_TRUE(vista) << item.toStdString() << " opened no window";
        teclado::Assenta();
    }

    // The visible item of the current program's menu that opens the window; empty when none
    // does.
    static QString ItemQueAbre(const QString& janela)
    {
        const Programa programa = ProgramaAtual();
        for (const ItemMenu& i : ItensMenu())
            if (Pertence(i.em, programa) && Pertence(i.mostrado, programa) &&
                Pertence(i.habilitado, programa) && i.comando.janela == janela &&
                (i.comando.acao == Acao::Janela || i.comando.acao == Acao::Fundo))
                return i.nome;
        return {};
    }

    // A file's window with the month typed, handed to usa: with the main window open, from the
    // menu item that opens it, by its keys; otherwise, or where no visible item opens it (DIME),
    // from the registry.
    template <class Janela>
    void naJanelaDoArquivo(const QString& nome, const std::function<void(Janela*)>& usa,
                           int mes = 3) const
    {
        const auto noMes = [&](Janela* j) {
            const QDate inicio(ano_, mes, 1);
            j->txtDataIni->setText(inicio.toString(u"dd/MM/yyyy"_s));
            j->txtDataFim->setText(inicio.addMonths(1).addDays(-1).toString(u"dd/MM/yyyy"_s));
            usa(j);
        };
        const QString item = principal_ ? ItemQueAbre(nome) : QString();
        if (!item.isEmpty()) {
            arquivoDoMenu<Janela>(item, noMes);
            return;
        }
        std::unique_ptr<Janela> janela(qobject_cast<Janela*>(CriaJanela(nome)));
        if (!janela) {
            ADD_FAILURE() << nome.toStdString();
            return;
        }
        janela->show();
        QCoreApplication::processEvents();
        noMes(janela.get());
    }

    // The month's file as its window writes it: the establishment and the month typed, the save
    // dialog answered with `nome` in the test's folder, `mensagem` the first message shown; its
    // lines.
    template <class Janela>
    QStringList ArquivoPelaJanela(const QString& nome, QPushButton* Janela::*gerar,
                                  const QString& mensagem) const
    {
        const QString destino = banco->arquivo(nome + u".txt"_s);
        naJanelaDoArquivo<Janela>(nome, [&](Janela* janela) {
            janela->txtEstabelecimento->setText(estabelecimento_);
            RoteiroDialogos dialogos;
            dialogos.responde(destino);
            RoteiroMensagens mensagens;
            (janela->*gerar)->click();
            EXPECT_TRUE(mensagens.textos().value(0).startsWith(mensagem))
                << mensagens.textos().join(u'\n').toStdString();
        });
        QStringList linhas;
        for (const QByteArray& l : Conteudo(destino).split('\n'))
            if (!l.trimmed().isEmpty())
                linhas << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
        return linhas;
    }

    // A SPED file as its window writes it, the month typed and the path given (preenche sets
    // what else the window asks); its content.
    template <class Janela>
    QByteArray ArquivoSpedPelaJanela(const QString& nome,
                                     const std::function<void(Janela*)>& preenche = {},
                                     int mes = 3) const
    {
        const QString destino = banco->arquivo(nome + u".txt"_s);
        naJanelaDoArquivo<Janela>(
            nome,
            [&](Janela* janela) {
                janela->txtCaminho->setText(destino);
                if (preenche)
                    preenche(janela);
                RoteiroMensagens mensagens;
                janela->cmdGerar->click();
                // Written, with no notice of a document left out.
                EXPECT_EQ(
                    mensagens.textos(),
                    QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
            },
            mes);
        return Conteudo(destino);
    }

    // The month's contributions file as its window writes it, passing its structure and its own
    // sums: its totals.
    TotaisSped contribuicoesDoMes(int mes = 3) const
    {
        const QByteArray arquivo =
            ArquivoSpedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s, {}, mes);
        EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes(QDate(ano_, mes, 1)), arquivo),
                  QStringList());
        TotaisSped totais(arquivo);
        EXPECT_EQ(totais.divergencias(), QStringList());
        return totais;
    }

    // DIME and Sintegra of the month as their windows write them, equal to the files written
    // directly, their structure (Sintegra's records' order included) checked; their lines.
    QStringList dimePelaJanela() const
    {
        const EscritorArquivo gerada =
            GeraDime(db(), {Empresa, estabelecimento_, QDate(ano_, 3, 1), QDate(ano_, 3, 31), {}});
        ConfereEstrutura(gerada);
        const QStringList dime =
            ArquivoPelaJanela<frmDime>(u"frmDime"_s, &frmDime::cmdGerar, u"Arquivo gerado."_s);
        EXPECT_EQ(dime, gerada.textoLinhas());
        return dime;
    }
    QStringList sintegraPelaJanela(const ProgramaDoMes& p) const
    {
        const EscritorArquivo gerada =
            GeraSintegra(db(), {Empresa, estabelecimento_, QDate(ano_, 3, 1), QDate(ano_, 3, 31),
                                PerfilSintegraDoPrograma(p.programa)});
        ConfereEstrutura(gerada);
        const QStringList sintegra = ArquivoPelaJanela<frmSintegra>(
            u"frmSintegra"_s, &frmSintegra::cmdGerarArquivo, u"Registros Gerados."_s);
        EXPECT_EQ(sintegra, gerada.textoLinhas());
        return sintegra;
    }

    // SPED Fiscal of the month as its window writes it, its structure and its totals checked.
    QByteArray spedFiscalPelaJanela() const
    {
        const QByteArray fiscal =
            ArquivoSpedPelaJanela<frmSpedFiscal>(u"frmSpedFiscal"_s, [&](frmSpedFiscal* j) {
                j->txtDtaRecolhimento->setText(u"10/04/%1"_s.arg(ano_));
                j->txtCodReceitaSEFAZ->setText(QStringLiteral("1490"));
            });
        EXPECT_EQ(ConfereArquivo(
                      LeiauteSpedFiscal(VersaoSpedFiscal(QDate(ano_, 3, 31), QDate::currentDate())),
                      fiscal),
                  QStringList());
        EXPECT_EQ(TotaisSped(fiscal).divergencias(), QStringList());
        return fiscal;
    }

    // The summary of P9 through its three windows: the month's debits, credits and tax due.
    void confereResumo(qint64 debitos, qint64 creditos, qint64 devido) const
    {
        const QString ano = QString::number(ano_);
        livro<frmRelParamResumo01>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdResumoIcms,
            [&](frmRelParamResumo01* debito) {
                NaJanela<frmRelParamResumo02>(debito->cmdProximo, [&](frmRelParamResumo02* c) {
                    NaJanela<frmRelParamResumosP9>(c->cmdProximo, [&](frmRelParamResumosP9* r) {
                        r->txtEstabelecimento->setText(estabelecimento_);
                        r->txtDataIni->setText(u"01/03/"_s + ano);
                        r->txtDataFim->setText(u"31/03/"_s + ano);
                        NaJanela<frmRelatoriosResumo>(r->cmdExibir, [&](frmRelatoriosResumo* j) {
                            const ResumoCalculado& s = j->resumo()->resumo();
                            EXPECT_EQ(s.l001, debitos);
                            EXPECT_EQ(s.l005, creditos);
                            EXPECT_EQ(s.l013, devido);
                        });
                    });
                });
            });
    }

    // An ISS book of the month through its window (the taxpayer's unless another option is
    // given), its print model handed to olha; no message shown.
    void livroISS(
        const std::function<void(const ModeloImpressao&)>& olha,
        QRadioButton* frmRelParamISSQN::*opcao = &frmRelParamISSQN::optRegISSQNContribuinte) const
    {
        RoteiroMensagens mensagens;
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
        auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
        ASSERT_TRUE(f);
        f->show();
        f->txtEstabelecimento->setText(estabelecimento_);
        f->txtDataIni->setText(u"01/03/%1"_s.arg(ano_));
        f->txtDataFim->setText(u"31/03/%1"_s.arg(ano_));
        (f->*opcao)->setChecked(true);
        std::unique_ptr<QWidget> iss(f->janelaEscolhida());
        auto* previa = qobject_cast<frmImpressao*>(iss.get());
        ASSERT_TRUE(previa);
        olha(*previa->modelo());
        EXPECT_EQ(mensagens.textos(), QStringList());
    }

    // The month's figures one and the same in P1, P2, P8, P9 and its summary, SPED Fiscal, DIME
    // and Sintegra, every book's lines adding to its totals on entries and on exits.
    void confereUmaFigura(const ProgramaDoMes& p, const FigurasDoMes& f) const;

    QString estabelecimento_ = QStringLiteral("E1");
    int ano_ = 2024;
    QPointer<mdiPrincipal> principal_;

private:
    Programa anterior_ = Programa::Tervano;
};

class MesDeUmaFigura : public MesDosProgramas {
protected:
    void prepara() override
    {
        sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
        produto("P3", "11062000", "FARINHA DE MANDIOCA");
        produto("P4", "15079011", "OLEO DE SOJA");
        pessoa("C2", "CLIE", "44555666000172", "9012345678", "PR");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4106902' WHERE CdPessoa = 'C2'");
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

    void gravaMes(const ProgramaDoMes& p) override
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
                if (t.tributo == u"IPI"_s)
                    continue;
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
    // A register without exempt and other columns totals a row of code 2 or 3 by its document
    // line's accounting value, shown once on the line's first row; P1 shows it under "BC/VO".
    const bool valoresPelaLinha =
        !m->partesEmLinhas &&
        std::none_of(m->colunas.cbegin(), m->colunas.cend(), [](const ColunaRegistro& c) {
            return c.fonte == FonteColuna::Isentas || c.fonte == FonteColuna::Outras;
        });
    qint64 valorDaLinha = 0;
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
                if (valoresPelaLinha && (codigoBase == u"2"_s || codigoBase == u"3"_s))
                    porTotal[codigoBase == u"2"_s ? (ipi ? IpiValor2 : IcmsValor2)
                                                  : (ipi ? IpiValor3 : IcmsValor3)] += valorDaLinha;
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
                if (!celula.trimmed().isEmpty())
                    valorDaLinha = v;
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
        // A P9 line's value is its base, exempt and other parts; a P8 line's holds its IPI too.
        EXPECT_EQ(t.valor, t.base + (livro.definicao->tributo == u"IPI"_s ? t.imposto : 0) +
                               t.isentas + t.outras);
    }
}

// A fixed-width field of a Sintegra line by its 1-based position, in cents.
qint64 Campo(const QString& linha, int inicio, int largura)
{
    return linha.mid(inicio - 1, largura).toLongLong();
}

void MesDosProgramas::confereUmaFigura(const ProgramaDoMes& p, const FigurasDoMes& f) const
{
    // The registers of entries and exits: their ICMS base, tax and exempt totals, the IPI's of
    // the entries (-1: not checked), the accounting value.
    struct Registro {
        QRadioButton* frmRelParam::*opcao;
        QString codigo;
        qint64 base, imposto, isentas, ipiBase, ipi, contabil;
    };
    for (const Registro& r :
         {Registro{&frmRelParam::optRegEntradas, u"P1"_s, f.baseEntradas, f.creditos, 0,
                   f.ipiBaseEntradas, f.ipiEntradas, f.contabilEntradas},
          Registro{&frmRelParam::optRegSaidas, u"P2"_s, f.baseSaidas, f.debitos, f.isentasSaidas,
                   -1, -1, f.contabilSaidas}})
        livro<frmRelatorios>(r.opcao, &frmRelParam::opt1, &frmRelParam::cmdExibir,
                             [&](frmRelatorios* j) {
                                 ASSERT_NE(j->registro(), nullptr);
                                 const TabelaRegistro& t = j->registro()->tabela();
                                 SCOPED_TRACE(r.codigo.toStdString());
                                 ConfereSomaDasLinhas(t, r.codigo);
                                 EXPECT_EQ(Total(t, r.codigo, IcmsBase1), r.base);
                                 EXPECT_EQ(Total(t, r.codigo, IcmsImposto1), r.imposto);
                                 EXPECT_EQ(Total(t, r.codigo, IcmsValor2), r.isentas);
                                 if (r.ipi >= 0) {
                                     EXPECT_EQ(Total(t, r.codigo, IpiBase1), r.ipiBase);
                                     EXPECT_EQ(Total(t, r.codigo, IpiImposto1), r.ipi);
                                 }
                                 EXPECT_EQ(t.totalContabil(), r.contabil);
                             });

    livro<frmRelatoriosApuracao>(&frmRelParam::optRegEntradasSaidasP8, nullptr,
                                 &frmRelParam::cmdExibir, [&](frmRelatoriosApuracao* r) {
                                     ASSERT_NE(r->apuracao(), nullptr);
                                     const ApuracaoLivro& p8 = r->apuracao()->livro();
                                     ConfereSomaDasLinhas(p8);
                                     EXPECT_EQ(p8.totais[TotalEntradas].base, f.ipiBaseEntradas);
                                     EXPECT_EQ(p8.totais[TotalEntradas].imposto, f.ipiEntradas);
                                     EXPECT_EQ(p8.totais[TotalSaidas].imposto, 0);
                                 });
    livro<frmRelatoriosApuracao>(
        &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdExibir,
        [&](frmRelatoriosApuracao* r) {
            ASSERT_NE(r->apuracao(), nullptr);
            const ApuracaoLivro& p9 = r->apuracao()->livro();
            ConfereSomaDasLinhas(p9);
            EXPECT_EQ(p9.totais[TotalEntradas].valor, f.contabilEntradas);
            EXPECT_EQ(p9.totais[TotalEntradas].base, f.baseEntradas);
            EXPECT_EQ(p9.totais[TotalEntradas].imposto, f.creditos);
            EXPECT_EQ(p9.totais[TotalSaidas].valor, f.contabilSaidas);
            EXPECT_EQ(p9.totais[TotalSaidas].imposto, f.debitos);
            EXPECT_EQ(p9.totais[TotalSaidas].base, f.baseSaidas);
            EXPECT_EQ(p9.totais[TotalSaidas].isentas, f.isentasSaidas);
            // The printed rows show what the book holds: over the book's pages their exempt
            // and other cells (ending at 248 and 276 mm, one millimetre a character) add to the
            // totals of entries (rows from 56 mm) and of exits (from 136 mm).
            const ImpressaoApuracao impressao(p9, {}, 1);
            std::array<qint64, 4> impressas{};
            for (int pagina = 1; pagina <= impressao.totalPaginas(); ++pagina)
                for (const ItemDesenho& i : DesenhaPagina(impressao, pagina, Destino::Papel)) {
                    const double fim = i.x + double(i.texto.size());
                    const int metade = i.y >= 56 && i.y < 96 ? 0 : i.y >= 136 && i.y < 176 ? 2 : -1;
                    if (metade >= 0 && (fim == 248 || fim == 276))
                        impressas[size_t(metade + (fim == 276 ? 1 : 0))] +=
                            CentavosDaCelula(i.texto);
                }
            EXPECT_EQ(impressas, (std::array<qint64, 4>{p9.totais[TotalEntradas].isentas,
                                                        p9.totais[TotalEntradas].outras,
                                                        p9.totais[TotalSaidas].isentas,
                                                        p9.totais[TotalSaidas].outras}));
        });
    confereResumo(f.debitos, f.creditos, f.devido());

    // SPED Fiscal through its window: E110 and E116.
    const TotaisSped t(spedFiscalPelaJanela());
    EXPECT_EQ(t.soma(u"E110"_s, 2), f.debitos);
    EXPECT_EQ(t.soma(u"E110"_s, 6), f.creditos);
    EXPECT_EQ(t.soma(u"E110"_s, 13), f.devido());
    EXPECT_EQ(t.soma(u"E116"_s, 3), f.devido());

    // DIME through its window: the same accounting values (quadro 03), debits, credits and due.
    const QStringList dime = dimePelaJanela();
    for (const auto& [item, centavos] : {std::pair{"2403010", f.contabilEntradas},
                                         {"2403060", f.contabilSaidas},
                                         {"2504990", f.debitos},
                                         {"2605990", f.creditos},
                                         {"3009998", f.devido()}}) {
        const QString linha =
            QString::fromLatin1(item) + QString::number(centavos).rightJustified(17, u'0');
        // The declaration writes no line of a total of zero.
        if (centavos == 0 && dime.filter(QRegularExpression(u"^"_s + item)).isEmpty())
            continue;
        EXPECT_TRUE(dime.contains(linha))
            << linha.toStdString() << "\n"
            << dime.filter(QRegularExpression(u"^(24|25|26|30)"_s)).join(u'\n').toStdString();
    }

    // Sintegra: records 50 (and 61, the slips), each line's total its base, exempt and other
    // amounts, on entries as on exits; the exits' ICMS less the entries' is the month's due.
    const QStringList sintegra = sintegraPelaJanela(p);
    qint64 debitos = 0, creditos = 0, contabilEntradas = 0;
    for (const QString& l : sintegra) {
        if (l.startsWith(u"50"_s)) {
            EXPECT_EQ(Campo(l, 57, 13), Campo(l, 70, 13) + Campo(l, 96, 13) + Campo(l, 109, 13))
                << l.toStdString();
            const bool saida = l.mid(51, 1) >= u"5"_s;
            (saida ? debitos : creditos) += Campo(l, 83, 13);
            if (!saida)
                contabilEntradas += Campo(l, 57, 13);
        } else if (l.startsWith(u"61"_s) && !l.startsWith(u"61R"_s)) {
            debitos += Campo(l, 84, 12);
        }
    }
    EXPECT_EQ(debitos, f.debitos);
    EXPECT_EQ(creditos, f.creditos);
    EXPECT_EQ(contabilEntradas, f.contabilEntradas);
}

// The month in each program: the books through the registry's windows, the files as their
// windows write them; the ICMS due one figure everywhere, every book's rows adding to its totals.
TEST_P(MesDeUmaFigura, OImpostoDoMesEUmaFiguraEmCadaLivroEArquivo)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        const qint64 isentas = 27766 + p.vendaIsenta, contabil = 64740 + p.vendaIsenta;
        FigurasDoMes f;
        f.contabilEntradas = 9553;
        f.baseEntradas = f.ipiBaseEntradas = 9136;
        f.ipiEntradas = 417;
        f.contabilSaidas = contabil;
        f.baseSaidas = 36974;
        f.isentasSaidas = isentas;
        f.debitos = Debitos;
        f.creditos = Creditos;
        ASSERT_EQ(f.devido(), Devido);
        confereUmaFigura(p, f);

        livro<frmRelatoriosApuracao>(&frmRelParam::optRegEntradasP9, nullptr,
                                     &frmRelParam::cmdExibir, [&](frmRelatoriosApuracao* r) {
                                         ASSERT_NE(r->apuracao(), nullptr);
                                         const ApuracaoLivro& p9 = r->apuracao()->livro();
                                         EXPECT_EQ(p9.totais[SaidasOutrosEstados].valor,
                                                   p.vendaIsenta);
                                         // The purchase's IPI, no ICMS credit, under "Outras".
                                         EXPECT_EQ(p9.totais[TotalEntradas].outras, 417);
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

        // SPED Fiscal: C190 with its reduced parts, E520 the purchase's IPI.
        PedidoSpedFiscal pedidoFiscal = pedido({2024, 3, 1}, {2024, 3, 31}, p.programa);
        pedidoFiscal.vencimento = {2024, 4, 10};
        pedidoFiscal.codigoReceita = QStringLiteral("1490");
        const TotaisSped t(GeraSpedFiscal(db(), pedidoFiscal).conteudo());
        EXPECT_EQ(t.soma(u"E520"_s, 4), 417);
        qint64 reduzidas = 0;
        // VL_RED_BC: field 10 of C190, 8 of C320 and C390.
        for (const auto& [registro, campo] :
             {std::pair{u"C190"_s, 10}, {u"C320"_s, 8}, {u"C390"_s, 8}})
            for (const QString& l : t.linhasDe(registro))
                reduzidas += CentavosDaCelula(l.section(u'|', campo, campo));
        EXPECT_EQ(reduzidas, 2086 + 1680 + 4000);

        // Sintegra's record 61: the slips 3001 to 3002 with the amounts of the first alone.
        const EscritorArquivo s = GeraSintegra(
            db(),
            {Empresa, u"E1"_s, {2024, 3, 1}, {2024, 3, 31}, PerfilSintegraDoPrograma(p.programa)});
        QString slips;
        for (const QString& l : s.textoLinhas())
            if (l.startsWith(u"61"_s) && !l.startsWith(u"61R"_s))
                slips = l;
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
        const TotaisSped c = contribuicoesDoMes();
        const bool isenta = p.vendaIsenta != 0;
        EXPECT_EQ(c.soma(u"M210"_s, 4), contabil);
        EXPECT_EQ(c.soma(u"M210"_s, 16), isenta ? 4178 : 421);
        EXPECT_EQ(c.soma(u"M610"_s, 4), contabil);
        EXPECT_EQ(c.soma(u"M610"_s, 16), isenta ? 19282 : 1942);
        // The purchase's item with the ICMS and IPI its note states.
        EXPECT_EQ(c.soma(u"C170"_s, 15), Creditos);
        EXPECT_EQ(c.soma(u"C170"_s, 24), 417);
    });
}

INSTANCIA_MOTORES(MesDeUmaFigura);

// March of this year in each program, every note brought in by the XML batch (the batches check
// the year), the deferred sale saved again through the invoice form. Hand computation:
//  1001 NF-e issued on 04/03, CFOP 5102:
//       D1 1.000,00, CST 51 fully deferred: vBC 1.000,00, pICMS 18, vICMS 0,00 (the tax the note
//          states: 0,00, not 180,00); PIS and COFINS CST 06 (zero rate)
//       D2 100,00, CST 00 at 18 %: 18,00; PIS and COFINS CST 04 (single phase)
//       total 1.100,00.
//  1002 NF-e issued on 06/03, three items of 33,33, 33,33 and 33,34 with freight of 0,04, 0,02
//       and 0,04 in their bases (33,37, 33,35, 33,38), 17 % -> 5,67 each (17,01): the note's
//       100,10 split by the goods is 33,3633, 33,3633 and 33,3733, rounded down, the cent left
//       over to the largest remainder (33,38), and the first a cent below its base takes the
//       cent the second holds above its own: 33,37 + 33,35 + 33,38 = 100,10, each at its base.
//  501  NF-e received on 05/03 from the supplier, CFOP 1102: F1 133,33, ICMS 12 % stated 15,99
//       (133,33 x 12 % is 16,00), IPI 10 % 13,33; total 146,66. The company pays IPI: every
//       program books it as a credit; in P9 and Sintegra it stands under "Outras": 146,66 =
//       133,33 + 13,33.
// ICMS: debits 18,00 + 17,01 = 35,01, credits 15,99, due 19,02. Accounting value: exits
// 1.100,00 + 100,10 = 1.200,10 (base 1.200,10), entries 146,66.
class MesImportado : public MesDosProgramas {
protected:
    void SetUp() override
    {
        // Last year: every month of it is past, as a typed entry's date must be.
        ano_ = QDate::currentDate().year() - 1;
        estabelecimento_ = u"900"_s;
        RegistraJanelasImportacaoXML();
        RegistraJanelasNotas();
        MesDosProgramas::SetUp();
    }
    void TearDown() override
    {
        // The import's dialogs live for the program's run: discarded with the test's database.
        delete &FormXMLComplementoContabil();
        DescarregaFormImpXMLErro();
        CodEstabelecimentoAtual = 0;
        MesDosProgramas::TearDown();
    }

    // The company with its establishment alone: the imports number the persons, units and
    // products they register.
    void prepara() override
    {
        soOEstabelecimento();
        sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
    }

    static ItemGerado Item(const char* codigo, const char* preco, const QString& frete,
                           const QString& icms, const QString& ipi, const QString& pisCofins)
    {
        ItemGerado i;
        i.cProd = QString::fromLatin1(codigo);
        i.xProd = u"PRODUTO "_s + i.cProd;
        i.qCom = u"1.0000"_s;
        i.vUnCom = QString::fromLatin1(preco);
        if (!frete.isEmpty())
            i.extra = u"<vFrete>%1</vFrete>"_s.arg(frete);
        i.icms = icms;
        i.ipi = ipi;
        i.pisCofins = pisCofins;
        return i;
    }
    static QString Icms00(const char* base, const char* aliquota, const char* imposto)
    {
        return u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC>"
               "<pICMS>%2</pICMS><vICMS>%3</vICMS></ICMS00>"_s.arg(QString::fromLatin1(base),
                                                                   QString::fromLatin1(aliquota),
                                                                   QString::fromLatin1(imposto));
    }
    // PIS and COFINS not taxed under a CST (04 single phase, 06 zero rate), or taxed (01) at
    // 0,65 % and 3 %.
    static QString SemContribuicoes(const char* cst)
    {
        return u"<PIS><PISNT><CST>%1</CST></PISNT></PIS><COFINS><COFINSNT><CST>%1</CST>"
               "</COFINSNT></COFINS>"_s.arg(QString::fromLatin1(cst));
    }
    static QString Contribuicoes(const char* base, const char* pis, const char* cofins)
    {
        return u"<PIS><PISAliq><CST>01</CST><vBC>%1</vBC><pPIS>0.6500</pPIS><vPIS>%2</vPIS>"
               "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>%1</vBC>"
               "<pCOFINS>3.0000</pCOFINS><vCOFINS>%3</vCOFINS></COFINSAliq></COFINS>"_s.arg(
                   QString::fromLatin1(base), QString::fromLatin1(pis),
                   QString::fromLatin1(cofins));
    }
    static QString Totais(const char* base, const char* icms, const char* frete, const char* ipi,
                          const char* pis, const char* cofins, const char* total)
    {
        return u"<ICMSTot><vBC>%1</vBC><vICMS>%2</vICMS><vProd>0.00</vProd><vFrete>%3</vFrete>"
               "<vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>%4</vIPI><vPIS>%5</vPIS>"
               "<vCOFINS>%6</vCOFINS><vOutro>0.00</vOutro><vNF>%7</vNF></ICMSTot>"_s.arg(
                   QString::fromLatin1(base), QString::fromLatin1(icms), QString::fromLatin1(frete),
                   QString::fromLatin1(ipi), QString::fromLatin1(pis), QString::fromLatin1(cofins),
                   QString::fromLatin1(total));
    }
    NFeGerada Nota(const char* numero, int dia, const char* total, int mes = 3) const
    {
        NFeGerada g;
        g.numero = QString::fromLatin1(numero);
        g.data = u"%1-%2-%3T10:00:00-03:00"_s.arg(ano_)
                     .arg(QString::number(mes).rightJustified(2, u'0'))
                     .arg(QString::number(dia).rightJustified(2, u'0'));
        g.pagamento =
            u"<detPag><tPag>01</tPag><vPag>%1</vPag></detPag>"_s.arg(QString::fromLatin1(total));
        return g;
    }

    // Note 1001: D1 fully deferred beside D2 at 18 %.
    NFeGerada NotaDiferida() const
    {
        NFeGerada diferida = Nota("1001", 4, "1100.00");
        diferida.itens = {
            Item("D1", "1000.00", {},
                 u"<ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC><vBC>1000.00</vBC>"
                 "<pICMS>18.0000</pICMS><vICMSOp>180.00</vICMSOp><pDif>100.0000</pDif>"
                 "<vICMSDif>180.00</vICMSDif><vICMS>0.00</vICMS></ICMS51>"_s,
                 {}, SemContribuicoes("06")),
            Item("D2", "100.00", {}, Icms00("100.00", "18.0000", "18.00"), {},
                 SemContribuicoes("04")),
        };
        diferida.totais = Totais("1100.00", "18.00", "0.00", "0.00", "0.00", "0.00", "1100.00");
        return diferida;
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        lote(p, JanelaImportacao::LoteSaida, NotaDiferida());

        NFeGerada repartida = Nota("1002", 6, "100.10");
        repartida.itens = {
            Item("E1", "33.33", u"0.04"_s, Icms00("33.37", "17.0000", "5.67"), {},
                 Contribuicoes("33.33", "0.22", "1.00")),
            Item("E2", "33.33", u"0.02"_s, Icms00("33.35", "17.0000", "5.67"), {},
                 Contribuicoes("33.33", "0.22", "1.00")),
            Item("E3", "33.34", u"0.04"_s, Icms00("33.38", "17.0000", "5.67"), {},
                 Contribuicoes("33.34", "0.22", "1.00")),
        };
        repartida.totais = Totais("100.10", "17.01", "0.10", "0.00", "0.66", "3.00", "100.10");
        lote(p, JanelaImportacao::LoteSaida, repartida);

        NFeGerada compra = Nota("501", 5, "146.66");
        compra.emitente = u"44555666000172"_s;
        compra.destinatario = u"11222333000181"_s;
        compra.destinatarioNome = u"EMPRESA"_s;
        compra.itens = {Item("F1", "133.33", {}, Icms00("133.33", "12.0000", "15.99"),
                             u"<IPITrib><CST>50</CST><vBC>133.33</vBC><pIPI>10.0000</pIPI>"
                             "<vIPI>13.33</vIPI></IPITrib>"_s,
                             {})};
        compra.totais = Totais("133.33", "15.99", "0.00", "13.33", "0.00", "0.00", "146.66");
        lote(p, JanelaImportacao::LoteEntrada, compra);

        // The deferred sale saved again through the invoice form keeps its stated 0,00.
        const qint64 cdDoc =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '1001'").toLongLong();
        ASSERT_GT(cdDoc, 0);
        SalvaPeloFormulario(cdDoc);
        // What the SPED participants and items need beyond the notes.
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }

    void lote(const ProgramaDoMes& p, JanelaImportacao janela, const NFeGerada& nota) const
    {
        const QString arquivo =
            ArquivoXML(banco->arquivo(u"xml"_s), u"nfe%1.xml"_s.arg(nota.numero), TextoNFe(nota));
        ImportaPeloLote(db(), janela, p.programa, Empresa, arquivo,
                        ComplementoDoMes(u"000"_s, u"1"_s));
    }
};

TEST_P(MesImportado, ZeroDeclaradoIpiDaCompraELinhasQueSomamODocumento)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // The rows as the file states them: the deferred item's 0,00, the purchase's 15,99.
        EXPECT_DOUBLE_EQ(valor("SELECT t.ValorTrib FROM CLFNFItensTrib t JOIN CInProduto p ON "
                               "p.CdProduto = t.CdProduto WHERE p.DsProduto = 'PRODUTO D1'")
                             .toDouble(),
                         0);
        EXPECT_FALSE(valor("SELECT t.ValorTrib FROM CLFNFItensTrib t JOIN CInProduto p ON "
                           "p.CdProduto = t.CdProduto WHERE p.DsProduto = 'PRODUTO D1'")
                         .isNull());
        FigurasDoMes f;
        f.contabilEntradas = 14666;
        f.baseEntradas = 13333;
        // The company pays IPI and the complement books the purchase with credit: every
        // program credits its IPI.
        f.ipiBaseEntradas = 13333;
        f.ipiEntradas = 1333;
        f.contabilSaidas = 120010;
        f.baseSaidas = 120010;
        f.debitos = 3501;
        f.creditos = 1599;
        confereUmaFigura(p, f);

        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                const ApuracaoLivro& p9 = r->apuracao()->livro();
                QStringList linhas;
                for (const LinhaLivroApuracao& l : p9.linhas)
                    linhas << u"%1 %2 %3 %4 %5"_s.arg(l.indicadorES)
                                  .arg(l.valor)
                                  .arg(l.base)
                                  .arg(l.imposto)
                                  .arg(l.outras);
                linhas.sort();
                EXPECT_EQ(linhas,
                          (QStringList{u"E 14666 13333 1599 1333"_s, u"S 10000 10000 1800 0"_s,
                                       u"S 100000 100000 0 0"_s, u"S 3335 3335 567 0"_s,
                                       u"S 3337 3337 567 0"_s, u"S 3338 3338 567 0"_s}));
            });

        // SPED Fiscal: the documents' values in C100 and the ICMS of C190.
        PedidoSpedFiscal pedidoFiscal = pedido(QDate(ano_, 3, 1), QDate(ano_, 3, 31), p.programa);
        pedidoFiscal.hoje = QDate(ano_, 4, 10);
        pedidoFiscal.vencimento = QDate(ano_, 4, 10);
        pedidoFiscal.codigoReceita = QStringLiteral("1490");
        const TotaisSped t(GeraSpedFiscal(db(), pedidoFiscal).conteudo());
        qint64 c100 = 0, c190 = 0;
        for (const QString& l : t.linhasDe(u"C100"_s))
            c100 += CentavosDaCelula(l.section(u'|', 12, 12));
        for (const QString& l : t.linhasDe(u"C190"_s))
            c190 += CentavosDaCelula(l.section(u'|', 7, 7));
        EXPECT_EQ(c100, 120010 + 14666);
        EXPECT_EQ(c190, 3501 + 1599);

        if (!p.presumido)
            return;
        // Contribuições: the items sold, their goods without the freight (1.000,00 + 100,00 +
        // 100,00), and no purchase (none bears a credit).
        const TotaisSped c = contribuicoesDoMes();
        EXPECT_EQ(c.soma(u"C180"_s, 8), 120000);
        EXPECT_EQ(c.linhas(u"C100"_s), 0);
    });
}

INSTANCIA_MOTORES(MesImportado);

// One product on several items of a note, through the batch windows, Sintegra through its window
// from the main window's menu. By hand, March:
//  1301 NF-e sold on 10/03, CFOP 5102: R1 3 x 12,00 = 36,00 at 17 % (6,12); R2 80,00 at 17 %
//       (13,60); R1 2 x 40,00 = 80,00 less 5,00 at 12 % on 75,00 (9,00) with IPI 10 % 7,50;
//       R1 10 x 1,25 = 12,50 exempt (CST 40). Records 50: 5102 at 17 % 116,00 / 116,00 / 19,72,
//       at 12 % 82,50 / 75,00 / 9,00, at 0 % 12,50 exempt.
//  601  NF-e bought on 12/03, CFOP 1102: C1 4 x 25,00 = 100,00 at 12 % (12,00) without IPI; C1
//       300,00 at 12 % (36,00) with IPI 10 % 30,00; C1 5 x 20,00 = 100,00 less 10,00 at 18 % on
//       90,00 (16,20). Records 50: at 12 % 430,00 / 400,00 / 48,00, at 18 % 90,00 / 90,00 / 16,20.
//  1302 NF-e sold on 20/03 of 150 items of M1, M2 and M3 in turns: item k (1 to 150) k % 4 + 1 x
//       (1,00 + k x 0,10), at 17 % on odd k and 12 % on even k, each item's ICMS rounded.
// Each item its own record 54, numbered in the note's order, with its own quantity, value,
// discount, base, IPI and rate; each note's records 50 the sums of its records 54.
class MesDeUmProdutoEmVariosItens : public MesImportado {
protected:
    static constexpr int ItensDaNotaGrande = 150;

    static QString Reais(qint64 centavos)
    {
        return QString::number(double(centavos) / 100.0, 'f', 2);
    }
    static QString IcmsTributado(qint64 base, int aliquota)
    {
        return u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC>"
               "<pICMS>%2.0000</pICMS><vICMS>%3</vICMS></ICMS00>"_s.arg(Reais(base))
                   .arg(aliquota)
                   .arg(Reais((base * aliquota + 50) / 100));
    }
    static QString Ipi(qint64 base, qint64 imposto)
    {
        return u"<IPITrib><CST>50</CST><vBC>%1</vBC><pIPI>10.0000</pIPI><vIPI>%2</vIPI>"
               "</IPITrib>"_s.arg(Reais(base), Reais(imposto));
    }
    static ItemGerado Repetido(const char* codigo, const char* quantidade, const char* preco,
                               const QString& desconto, const QString& icms, const QString& ipi)
    {
        ItemGerado i = Item(codigo, preco, {}, icms, ipi, SemContribuicoes("06"));
        i.qCom = QString::fromLatin1(quantidade);
        if (!desconto.isEmpty())
            i.extra = u"<vDesc>%1</vDesc>"_s.arg(desconto);
        return i;
    }
    // Item k of note 1302: its quantity, price and value in cents, and its rate.
    struct ItemGrande {
        int quantidade;
        qint64 preco, valor;
        int aliquota;
    };
    static ItemGrande DaNotaGrande(int k)
    {
        const int quantidade = k % 4 + 1;
        const qint64 preco = 100 + 10 * k;
        return {quantidade, preco, quantidade * preco, k % 2 ? 17 : 12};
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        NFeGerada venda = Nota("1301", 10, "211.00");
        venda.itens = {
            Repetido("R1", "3.0000", "12.00", {}, IcmsTributado(3600, 17), {}),
            Repetido("R2", "1.0000", "80.00", {}, IcmsTributado(8000, 17), {}),
            Repetido("R1", "2.0000", "40.00", u"5.00"_s, IcmsTributado(7500, 12), Ipi(7500, 750)),
            Repetido("R1", "10.0000", "1.25", {}, u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s,
                     {}),
        };
        venda.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        lote(p, JanelaImportacao::LoteSaida, venda);

        NFeGerada compra = Nota("601", 12, "520.00");
        compra.emitente = u"44555666000172"_s;
        compra.destinatario = u"11222333000181"_s;
        compra.destinatarioNome = u"EMPRESA"_s;
        compra.itens = {
            Repetido("C1", "4.0000", "25.00", {}, IcmsTributado(10000, 12), {}),
            Repetido("C1", "1.0000", "300.00", {}, IcmsTributado(30000, 12), Ipi(30000, 3000)),
            Repetido("C1", "5.0000", "20.00", u"10.00"_s, IcmsTributado(9000, 18), {}),
        };
        compra.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        lote(p, JanelaImportacao::LoteEntrada, compra);

        qint64 total = 0;
        NFeGerada grande = Nota("1302", 20, "0.00");
        grande.itens.clear();
        for (int k = 1; k <= ItensDaNotaGrande; ++k) {
            const ItemGrande i = DaNotaGrande(k);
            total += i.valor;
            grande.itens << Repetido(k % 3 == 1 ? "M1" : (k % 3 == 2 ? "M2" : "M3"),
                                     QByteArray::number(i.quantidade) + ".0000",
                                     Reais(i.preco).toLatin1().constData(), {},
                                     IcmsTributado(i.valor, i.aliquota), {});
        }
        grande.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        grande.pagamento = u"<detPag><tPag>01</tPag><vPag>%1</vPag></detPag>"_s.arg(Reais(total));
        lote(p, JanelaImportacao::LoteSaida, grande);
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }
};

TEST_P(MesDeUmProdutoEmVariosItens, CadaItemSeuRegistro54EORegistro50ASomaDeles)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        abreJanelaPrincipal();
        const QStringList sintegra = sintegraPelaJanela(p);
        // Records 54 of goods by note: "CFOP CST item product quantity value discount base IPI
        // rate", each note's products named A, B, ... in the order they come.
        QMap<QString, QStringList> r54;
        QMap<QString, QMap<QString, QString>> produtos;
        // By note, CFOP and rate: value, base, ICMS of records 50; base of records 54.
        QMap<QString, QString> r50;
        QMap<QString, qint64> base54;
        for (const QString& l : sintegra) {
            if (l.startsWith(u"50"_s)) {
                const QString chave =
                    u"%1 %2 %3"_s.arg(l.mid(45, 6).toInt()).arg(l.mid(51, 4)).arg(l.mid(121, 4));
                EXPECT_FALSE(r50.contains(chave)) << chave.toStdString();
                r50[chave] =
                    u"%1 %2 %3"_s.arg(Campo(l, 57, 13)).arg(Campo(l, 70, 13)).arg(Campo(l, 83, 13));
            } else if (l.startsWith(u"54"_s) && l.mid(34, 3).toInt() < 991) {
                const QString nota = QString::number(l.mid(21, 6).toInt());
                QMap<QString, QString>& nomes = produtos[nota];
                const QString codigo = l.mid(37, 14);
                if (!nomes.contains(codigo))
                    nomes.insert(codigo, QString(QChar(char16_t(u'A' + nomes.size()))));
                r54[nota] << u"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10"_s
                                 .arg(l.mid(27, 4), l.mid(31, 3), l.mid(34, 3), nomes[codigo])
                                 .arg(Campo(l, 52, 11))
                                 .arg(Campo(l, 63, 12))
                                 .arg(Campo(l, 75, 12))
                                 .arg(Campo(l, 87, 12))
                                 .arg(Campo(l, 111, 12))
                                 .arg(l.mid(122, 4));
                base54[u"%1 %2 %3"_s.arg(nota, l.mid(27, 4), l.mid(122, 4))] += Campo(l, 87, 12);
            }
        }
        EXPECT_EQ(r54.value(u"1301"_s),
                  (QStringList{u"5102 000 001 A 3000 3600 0 3600 0 1700"_s,
                               u"5102 000 002 B 1000 8000 0 8000 0 1700"_s,
                               u"5102 000 003 A 2000 8000 500 7500 750 1200"_s,
                               u"5102 040 004 A 10000 1250 0 0 0 0000"_s}));
        EXPECT_EQ(r54.value(u"601"_s),
                  (QStringList{u"1102 000 001 A 4000 10000 0 10000 0 1200"_s,
                               u"1102 000 002 A 1000 30000 0 30000 3000 1200"_s,
                               u"1102 000 003 A 5000 10000 1000 9000 0 1800"_s}));
        QStringList grande;
        QMap<QString, QString> r50Grande;
        qint64 valor[2] = {0, 0}, imposto[2] = {0, 0};
        for (int k = 1; k <= ItensDaNotaGrande; ++k) {
            const ItemGrande i = DaNotaGrande(k);
            grande << u"5102 000 %1 %2 %3 %4 0 %4 0 %5"_s
                          .arg(QString::number(k).rightJustified(3, u'0'))
                          .arg(QChar(char16_t(u'A' + (k - 1) % 3)))
                          .arg(i.quantidade * 1000)
                          .arg(i.valor)
                          .arg(i.aliquota * 100);
            valor[k % 2] += i.valor;
            imposto[k % 2] += (i.valor * i.aliquota + 50) / 100;
        }
        EXPECT_EQ(r54.value(u"1302"_s), grande);
        EXPECT_EQ(r50, (QMap<QString, QString>{
                           {u"1301 5102 1700"_s, u"11600 11600 1972"_s},
                           {u"1301 5102 1200"_s, u"8250 7500 900"_s},
                           {u"1301 5102 0000"_s, u"1250 0 0"_s},
                           {u"601 1102 1200"_s, u"43000 40000 4800"_s},
                           {u"601 1102 1800"_s, u"9000 9000 1620"_s},
                           {u"1302 5102 1700"_s, u"%1 %1 %2"_s.arg(valor[1]).arg(imposto[1])},
                           {u"1302 5102 1200"_s, u"%1 %1 %2"_s.arg(valor[0]).arg(imposto[0])},
                       }));
        for (auto l = r50.cbegin(); l != r50.cend(); ++l)
            EXPECT_EQ(l->section(u' ', 1, 1).toLongLong(), base54.value(l.key()))
                << "records 54 of " << l.key().toStdString();
    });
}

INSTANCIA_MOTORES(MesDeUmProdutoEmVariosItens);

// The notes whose figures each record of the files adds from its lines, through the batch
// windows (the purchase 1201 saved again through the invoice form with its ICMS-ST typed). By
// hand, March:
//  1201 NF-e bought on 18/03, CFOP 1102: S1, S2 and S3 of 100,00, ICMS 17 % (17,00 each); the
//       header's ICMS-ST 10,00 on a base of 50,00 typed in the invoice form, which spreads them
//       over the three ICMS rows: 3,34 + 3,33 + 3,33 and 16,67 + 16,67 + 16,66, so C100's 10,00
//       and 50,00 are the sums of its C190 (one line, CST 000, 17 %).
//  602  NF-e bought on 07/03: G1 2 x 300,00 = 600,00 less 60,00 of discount, ICMS 12 % on
//       540,00 = 64,80: C170 VL_ITEM 600,00 and VL_DESC 60,00, C100 VL_MERC 600,00.
//  1203 NF-e sold on 20/03: H1 855,00 less 55,00, ICMS 17 % on 800,00 = 136,00: C100 VL_MERC
//       855,00 in SPED Fiscal, C181 VL_ITEM 855,00 and VL_DESC 55,00 in EFD Contribuições.
//  8601 NF-e sold on 22/03, PIS and COFINS by quantity (CST 03, no base stated): A1 100,00 with
//       10,00 of freight, B1 300,00 with 5,00 of insurance and 3,00 of other charges; bases
//       100,00 + 10,00 = 110,00 and 300,00 + 5,00 + 3,00 = 308,00, PIS 0,715 = 0,72 and 2,002 =
//       2,00, COFINS 3,30 and 9,24.
class MesDasSomas : public MesImportado {
protected:
    void SetUp() override
    {
        MesImportado::SetUp();
        RegistraJanelasDoSistema();
    }

    static QString PorQuantidade(const char* pis, const char* cofins)
    {
        return u"<PIS><PISQtde><CST>03</CST><qBCProd>1.0000</qBCProd><vAliqProd>%1</vAliqProd>"
               "<vPIS>%1</vPIS></PISQtde></PIS><COFINS><COFINSQtde><CST>03</CST>"
               "<qBCProd>1.0000</qBCProd><vAliqProd>%2</vAliqProd><vCOFINS>%2</vCOFINS>"
               "</COFINSQtde></COFINS>"_s.arg(QString::fromLatin1(pis),
                                              QString::fromLatin1(cofins));
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        NFeGerada st = Nota("1201", 18, "300.00");
        st.emitente = u"44555666000172"_s;
        st.destinatario = u"11222333000181"_s;
        st.destinatarioNome = u"EMPRESA"_s;
        st.itens.clear();
        for (const char* produto : {"S1", "S2", "S3"})
            st.itens << Item(produto, "100.00", {}, Icms00("100.00", "17.0000", "17.00"), {}, {});
        st.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        lote(p, JanelaImportacao::LoteEntrada, st);
        const qint64 cdDoc =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '1201'").toLongLong();
        ASSERT_GT(cdDoc, 0);
        // The ICMS-ST and its base typed in the form's header.
        SalvaPeloFormulario(cdDoc, [](frmLanNF* j) {
            for (const auto& [caixa, texto] :
                 {std::pair{j->txtBaseCalcICMSST, "50,00"}, std::pair{j->txtICMSST, "10,00"}}) {
                caixa->setFocus();
                caixa->selectAll();
                QTest::keyClicks(caixa, QString::fromLatin1(texto));
            }
        });

        NFeGerada compra = Nota("602", 7, "540.00");
        compra.emitente = u"44555666000172"_s;
        compra.destinatario = u"11222333000181"_s;
        compra.destinatarioNome = u"EMPRESA"_s;
        ItemGerado g = Item("G1", "300.00", {}, Icms00("540.00", "12.0000", "64.80"), {}, {});
        g.qCom = u"2.0000"_s;
        g.extra = u"<vDesc>60.00</vDesc>"_s;
        compra.itens = {g};
        compra.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        lote(p, JanelaImportacao::LoteEntrada, compra);

        NFeGerada desconto = Nota("1203", 20, "800.00");
        ItemGerado h = Item("H1", "855.00", {}, Icms00("800.00", "17.0000", "136.00"), {},
                            SemContribuicoes("06"));
        h.extra = u"<vDesc>55.00</vDesc>"_s;
        desconto.itens = {h};
        desconto.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        lote(p, JanelaImportacao::LoteSaida, desconto);

        NFeGerada encargos = Nota("8601", 22, "418.00");
        ItemGerado b = Item("B1", "300.00", {}, Icms00("308.00", "17.0000", "52.36"), {},
                            PorQuantidade("2.00", "9.24"));
        b.extra = u"<vSeg>5.00</vSeg><vOutro>3.00</vOutro>"_s;
        encargos.itens = {Item("A1", "100.00", u"10.00"_s, Icms00("110.00", "17.0000", "18.70"), {},
                               PorQuantidade("0.72", "3.30")),
                          b};
        encargos.totais = Totais("0.00", "0.00", "0.00", "0.00", "2.72", "12.54", "0.00");
        lote(p, JanelaImportacao::LoteSaida, encargos);
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }
};

// The files through their windows in each program, each opened from the main window's menu
// item by its keys (DIME, which no visible item opens, from the registry): every record's totals
// the sums of its own lines (SomasDosRegistros.h), and the notes' figures against the hand
// computation above.
TEST_P(MesDasSomas, CadaRegistroDoArquivoSomaAsSuasLinhas)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        abreJanelaPrincipal();
        // The items the files open from; DIME has none the user sees.
        EXPECT_EQ(ItemQueAbre(u"frmSpedFiscal"_s), u"mnuSpedFiscal"_s);
        EXPECT_EQ(ItemQueAbre(u"frmSintegra"_s), u"mnuSintegra"_s);
        EXPECT_EQ(ItemQueAbre(u"frmSpedPisCofins"_s),
                  p.presumido ? u"mnu_SPEDContribuicoes"_s : QString());
        EXPECT_EQ(ItemQueAbre(u"frmDime"_s), QString());
        const QByteArray fiscal = spedFiscalPelaJanela();
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(fiscal), QStringList());
        const TotaisSped t(fiscal);
        const auto c100 = [&t](const char* numero) {
            for (const QString& l : t.linhasDe(u"C100"_s))
                if (l.section(u'|', 8, 8) == QLatin1String(numero))
                    return l;
            return QString();
        };
        EXPECT_EQ(c100("1201").section(u'|', 23, 24), u"50,00|10,00"_s)
            << c100("1201").toStdString();
        EXPECT_EQ(t.linhasDe(u"C190"_s).filter(u"|000|1102|17|"_s).value(0).section(u'|', 8, 9),
                  u"50|10"_s);
        EXPECT_EQ(c100("602").section(u'|', 16, 16), u"600,00"_s) << c100("602").toStdString();
        EXPECT_EQ(c100("602").section(u'|', 14, 14), u"60,00"_s);
        // Tervano's profile writes no items of the entries.
        if (p.programa != Programa::Tervano) {
            EXPECT_EQ(t.linhasDe(u"C170"_s).filter(u"|PRODUTO G1|"_s).value(0).section(u'|', 7, 8),
                      u"600,00|60,00"_s);
        }
        EXPECT_EQ(c100("1203").section(u'|', 16, 16), u"855,00"_s) << c100("1203").toStdString();
        EXPECT_EQ(SomasDosRegistros::Sintegra(sintegraPelaJanela(p).join(u"\n"_s).toLatin1()),
                  QStringList());
        EXPECT_EQ(SomasDosRegistros::Dime(dimePelaJanela().join(u"\n"_s).toLatin1()),
                  QStringList());
        if (!p.presumido)
            return;
        const TotaisSped c = contribuicoesDoMes();
        QStringList c181;
        for (const QString& l : c.linhasDe(u"C181"_s))
            c181 << l.section(u'|', 2, 7);
        c181.sort();
        EXPECT_EQ(c181, (QStringList{u"01|5102|100|0|110|0,65"_s, u"01|5102|300|0|308|0,65"_s,
                                     u"06|5102|855|55|0|0,65"_s}));
    });
}

INSTANCIA_MOTORES(MesDasSomas);

// Notes whose files declare what each note states, through the batch windows and the invoice
// form. By hand, March:
//  5601 NF-e bought on 10/03 (CFOP 1102), "a prazo" (indPag 1) without instalments:
//       K1 3 x 33,3367 (100,0101) stated vProd 100,00, ICMS 12 % 12,00;
//       K2 2 x 250,00 = 500,00 less 50,00, CST 90: ICMS 12 % of 450,00 = 54,00 and ICMS-ST 17 %
//          of 630,00 (MVA 40 %) = 107,10 - 54,00 = 53,10;
//       VL_MERC 100,00 + 500,00 = 600,00, VL_DESC 50,00, VL_DOC 603,10, IND_PGTO 1, ICMS-ST
//       630,00 / 53,10 in C100, in K2's C190 (CST 090) and C170 (630,00 | 17 | 53,10), the
//       same after the note is saved again through the invoice form.
//  5701 NF-e sold on 12/03 (CFOP 5102) in two instalments of 525,00, saved again through the
//       invoice form: L1 3 x 33,3367 stated 100,00, ICMS 17 % 17,00, PIS 0,65 and COFINS 3,00;
//       L2 1.000,00 less 50,00, ICMS 17 % of 950,00 = 161,50, PIS 6,18 (6,175), COFINS 28,50;
//       VL_MERC 1.100,00, VL_DESC 50,00, VL_DOC 1.050,00, IND_PGTO 1; C180 of L1 100,00 = its
//       C181 = its C185 VL_ITEM; of L2 1.000,00 = 1.000,00 less 50,00.
//  5702 NF-e sold on 14/03, payment "outros" (indPag 2): M1 40,00, ICMS 17 % 6,80; IND_PGTO 2.
//  5703 NF-e sold on 16/03 "à vista" (indPag 0): M1 60,00, ICMS 17 % 10,20; IND_PGTO 0.
class MesComoANotaDeclara : public MesImportado {
protected:
    void SetUp() override
    {
        MesImportado::SetUp();
        RegistraJanelasDoSistema();
    }

    static QString Icms90ComSubstituicao()
    {
        return u"<ICMS90><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>450.00</vBC>"
               "<pICMS>12.0000</pICMS><vICMS>54.00</vICMS><modBCST>4</modBCST>"
               "<pMVAST>40.0000</pMVAST><vBCST>630.00</vBCST><pICMSST>17.0000</pICMSST>"
               "<vICMSST>53.10</vICMSST></ICMS90>"_s;
    }

    // An item whose stated vProd is a cent below its quantity x price, as the authority allows.
    static ItemGerado UmCentavoAbaixo(const char* codigo, const QString& icms,
                                      const QString& pisCofins)
    {
        ItemGerado i = Item(codigo, "33.3367", {}, icms, {}, pisCofins);
        i.qCom = u"3.0000"_s;
        return i;
    }
    static QString ComVProd(QString texto, const char* produto)
    {
        return texto
            .replace(u"<cProd>%1</cProd>"_s.arg(QLatin1String(produto)) +
                         u"<cEAN>SEM GTIN</cEAN><xProd>"_s,
                     u"<cProd>%1</cProd>"_s.arg(QLatin1String(produto)) +
                         u"<cEAN>SEM GTIN</cEAN><xProd>"_s)
            .replace(u"<qCom>3.0000</qCom><vUnCom>33.3367</vUnCom><vProd>100.01</vProd>"_s,
                     u"<qCom>3.0000</qCom><vUnCom>33.3367</vUnCom><vProd>100.00</vProd>"_s);
    }

    // The notes through the batch window of the registry, the complement completed (CFOP 1102
    // for a purchase).
    void pelaJanela(const QString& janela, const QList<std::pair<QString, QString>>& notas) const
    {
        QStringList arquivos;
        for (const auto& [numero, texto] : notas)
            arquivos << ArquivoXML(banco->arquivo(u"xml"_s), u"nfe%1.xml"_s.arg(numero), texto);
        std::unique_ptr<JanelaLoteXML> j(qobject_cast<JanelaLoteXML*>(CriaJanela(janela)));
        ASSERT_TRUE(j);
        j->show();
        j->defineArquivos(arquivos);
        RoteiroMensagens roteiro;
        for (int k = 0; k < 4; ++k)
            roteiro.responde(RespostaMensagem::Ok);
        AtendeModais modais([](QWidget* w) {
            if (auto* d = qobject_cast<frmXMLComplementoContabil*>(w); d && d->txtCfop->isEnabled())
                d->txtCfop->setText(u"1102"_s);
            CompletaComplemento(w);
        });
        j->cmdImportaXML->click();
        for (const auto& [numero, texto] : notas)
            EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = ?", {numero}), 1)
                << numero.toStdString() << roteiro.textos().join(u'\n').toStdString();
    }

    void gravaMes(const ProgramaDoMes&) override
    {
        NFeGerada compra = Nota("5601", 10, "603.10");
        compra.emitente = u"44555666000172"_s;
        compra.destinatario = u"11222333000181"_s;
        compra.destinatarioNome = u"EMPRESA"_s;
        ItemGerado k2 = Item("K2", "250.00", {}, Icms90ComSubstituicao(), {}, {});
        k2.qCom = u"2.0000"_s;
        k2.extra = u"<vDesc>50.00</vDesc>"_s;
        compra.itens = {UmCentavoAbaixo("K1", Icms00("100.00", "12.0000", "12.00"), {}), k2};
        compra.vProdTotal = u"600.00"_s;
        compra.totais = u"<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>630.00</vBCST>"
                        "<vST>0.00</vST><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
                        "<vDesc>0.00</vDesc><vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00"
                        "</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF></ICMSTot>"_s;
        compra.pagamento =
            u"<detPag><indPag>1</indPag><tPag>15</tPag><vPag>603.10</vPag></detPag>"_s;
        pelaJanela(u"frmLoteXMLEntrada"_s, {{u"5601"_s, ComVProd(TextoNFe(compra), "K1")}});
        // A purchase as the form saved it when each share of the header's 10,00 of discount was
        // rounded alone: 3,33 on each of its three items, their values after it 96,67.
        NFeGerada antiga = Nota("5604", 11, "290.00");
        antiga.emitente = u"44555666000172"_s;
        antiga.destinatario = u"11222333000181"_s;
        antiga.destinatarioNome = u"EMPRESA"_s;
        antiga.itens.clear();
        for (const char* codigo : {"N1", "N2", "N3"}) {
            const bool primeiro = codigo == std::string_view("N1");
            ItemGerado i = Item(codigo, "100.00", {},
                                Icms00(primeiro ? "96.66" : "96.67", "12.0000", "11.60"), {}, {});
            i.extra = primeiro ? u"<vDesc>3.34</vDesc>"_s : u"<vDesc>3.33</vDesc>"_s;
            antiga.itens << i;
        }
        antiga.vProdTotal = u"300.00"_s;
        antiga.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        antiga.pagamento = u"<detPag><tPag>01</tPag><vPag>290.00</vPag></detPag>"_s;
        pelaJanela(u"frmLoteXMLEntrada"_s, {{u"5604"_s, TextoNFe(antiga)}});
        const qint64 daAntiga =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '5604'").toLongLong();
        sql("UPDATE CLFNotasFiscais SET VlDesconto = 10 WHERE CdDoc = ?", {daAntiga});
        sql("UPDATE CLFNFItens SET DescTotItem = 3.33 WHERE CdDoc = ?", {daAntiga});
        sql("UPDATE CLFNFItensTrib SET VlDescontoItem = 3.33, VlFinalItem = 96.67, "
            "VlBaseCalculo = 96.67 WHERE CdDoc = ?",
            {daAntiga});

        // The purchase opened and saved again in the invoice form keeps its ICMS-ST on K2.
        const qint64 compraGravada =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '5601'").toLongLong();
        ASSERT_GT(compraGravada, 0);
        SalvaPeloFormulario(compraGravada);

        NFeGerada aPrazo = Nota("5701", 12, "1050.00");
        ItemGerado l2 = Item("L2", "1000.00", {}, Icms00("950.00", "17.0000", "161.50"), {},
                             Contribuicoes("950.00", "6.18", "28.50"));
        l2.extra = u"<vDesc>50.00</vDesc>"_s;
        aPrazo.itens = {UmCentavoAbaixo("L1", Icms00("100.00", "17.0000", "17.00"),
                                        Contribuicoes("100.00", "0.65", "3.00")),
                        l2};
        aPrazo.vProdTotal = u"1100.00"_s;
        aPrazo.totais = Totais("0.00", "0.00", "0.00", "0.00", "6.83", "31.50", "0.00");
        aPrazo.cobranca = u"<fat><nFat>5701</nFat><vOrig>1050.00</vOrig><vDesc>0.00</vDesc>"
                          "<vLiq>1050.00</vLiq></fat><dup><nDup>001</nDup><dVenc>%1-04-12</dVenc>"
                          "<vDup>525.00</vDup></dup><dup><nDup>002</nDup><dVenc>%1-05-12</dVenc>"
                          "<vDup>525.00</vDup></dup>"_s.arg(ano_);
        aPrazo.pagamento = u"<detPag><tPag>15</tPag><vPag>1050.00</vPag></detPag>"_s;

        NFeGerada outros = Nota("5702", 14, "40.00");
        outros.itens = {Item("M1", "40.00", {}, Icms00("40.00", "17.0000", "6.80"), {}, {})};
        outros.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        outros.antesDoIde = u"<indPag>2</indPag>"_s;
        outros.pagamento = u"<detPag><tPag>90</tPag><vPag>0.00</vPag></detPag>"_s;

        NFeGerada aVista = Nota("5703", 16, "60.00");
        aVista.itens = {Item("M1", "60.00", {}, Icms00("60.00", "17.0000", "10.20"), {}, {})};
        aVista.totais = Totais("0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00");
        aVista.pagamento =
            u"<detPag><indPag>0</indPag><tPag>01</tPag><vPag>60.00</vPag></detPag>"_s;
        pelaJanela(u"frmLoteXML"_s, {{u"5701"_s, ComVProd(TextoNFe(aPrazo), "L1")},
                                     {u"5702"_s, TextoNFe(outros)},
                                     {u"5703"_s, TextoNFe(aVista)}});

        // The sale opened and saved again in the invoice form keeps what its note states.
        const qint64 cdDoc =
            valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '5701'").toLongLong();
        ASSERT_GT(cdDoc, 0);
        SalvaPeloFormulario(cdDoc);
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }
};

// SPED Fiscal and EFD Contribuições through their windows from the main window's menu, in each
// program: every record as its lines add (C190 and C170 of the ICMS-ST too, C180 against its
// C181 and C185) and the notes' figures against the hand computation above.
TEST_P(MesComoANotaDeclara, ValorDoItemPagamentoESubstituicaoComoANotaDeclara)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // The purchase's ICMS-ST in its header and on its CST 90 row alone.
        EXPECT_EQ(
            valor("SELECT BaseCalculoIcmsST FROM CLFNotasFiscais WHERE NrDoc = '5601'").toDouble(),
            630.0);
        EXPECT_EQ(valor("SELECT ValorIcmsST FROM CLFNotasFiscais WHERE NrDoc = '5601'").toDouble(),
                  53.1);
        EXPECT_EQ(valor("SELECT SUM(t.vICMSST) FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON "
                        "n.CdDoc = t.CdDoc WHERE n.NrDoc = '5601' AND t.CST = '090'")
                      .toDouble(),
                  53.1);
        EXPECT_EQ(conta("CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc",
                        "n.NrDoc = '5601' AND t.CST <> '090' AND (t.vICMSST <> 0 OR "
                        "t.BaseCalculoIcmsST <> 0)"),
                  0);

        abreJanelaPrincipal();
        const QByteArray fiscal = spedFiscalPelaJanela();
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(fiscal), QStringList());
        const TotaisSped t(fiscal);
        const auto c100 = [&t](const char* numero) {
            for (const QString& l : t.linhasDe(u"C100"_s))
                if (l.section(u'|', 8, 8) == QLatin1String(numero))
                    return l;
            return QString();
        };
        // VL_DOC, IND_PGTO, VL_DESC, VL_ABAT_NT, VL_MERC; VL_BC_ICMS_ST, VL_ICMS_ST.
        EXPECT_EQ(c100("5601").section(u'|', 12, 16), u"603,10|1|50,00||600,00"_s)
            << c100("5601").toStdString();
        EXPECT_EQ(c100("5601").section(u'|', 23, 24), u"630,00|53,10"_s);
        EXPECT_EQ(c100("5701").section(u'|', 12, 16), u"1050,00|1|50,00||1100,00"_s)
            << c100("5701").toStdString();
        // The old purchase: the header's 10,00 shared again, 3,34 3,33 3,33, each item's value
        // before its discount as stored.
        EXPECT_EQ(c100("5604").section(u'|', 12, 16), u"290,00|0|10,00||300,00"_s)
            << c100("5604").toStdString();
        EXPECT_EQ(c100("5702").section(u'|', 12, 13), u"40,00|2"_s);
        EXPECT_EQ(c100("5703").section(u'|', 12, 13), u"60,00|0"_s);
        // K2's group (Tervano books the purchase without credit, its ICMS at rate 0).
        const QStringList st = t.linhasDe(u"C190"_s).filter(u"|C190|090|1102|"_s);
        ASSERT_EQ(st.size(), 1) << t.linhasDe(u"C190"_s).join(u'\n').toStdString();
        EXPECT_EQ(st.front().section(u'|', 8, 9), u"630|53,1"_s);
        // Tervano's profile writes no items of the entries.
        if (p.programa != Programa::Tervano) {
            const QStringList c170 = t.linhasDe(u"C170"_s);
            EXPECT_EQ(c170.filter(u"|PRODUTO K1|"_s).value(0).section(u'|', 7, 8), u"100,00|0"_s);
            EXPECT_EQ(c170.filter(u"|PRODUTO K2|"_s).value(0).section(u'|', 7, 8),
                      u"500,00|50,00"_s);
            EXPECT_EQ(c170.filter(u"|PRODUTO K2|"_s).value(0).section(u'|', 16, 18),
                      u"630,00|17|53,10"_s);
            EXPECT_EQ(c170.filter(u"|PRODUTO K1|"_s).value(0).section(u'|', 16, 18), u"||"_s);
            QStringList antiga;
            for (const char* item : {"N1", "N2", "N3"})
                antiga << c170.filter(u"|PRODUTO %1|"_s.arg(QLatin1String(item)))
                              .value(0)
                              .section(u'|', 7, 8);
            EXPECT_EQ(antiga, (QStringList{u"100,00|3,34"_s, u"100,00|3,33"_s, u"100,00|3,33"_s}));

            // A row whose part no longer adds to the header (53,09 stored): the file shares the
            // header's 53,10 again, and C170 and C190 read the same part.
            sql("UPDATE CLFNFItensTrib SET vICMSST = 53.09 WHERE CST = '090'");
            PedidoSpedFiscal pedidoFiscal =
                pedido(QDate(ano_, 3, 1), QDate(ano_, 3, 31), p.programa);
            pedidoFiscal.hoje = QDate(ano_, 4, 10);
            pedidoFiscal.vencimento = QDate(ano_, 4, 10);
            pedidoFiscal.codigoReceita = QStringLiteral("1490");
            const QByteArray antigo = GeraSpedFiscal(db(), pedidoFiscal).conteudo();
            EXPECT_EQ(SomasDosRegistros::SpedFiscal(antigo), QStringList());
            EXPECT_EQ(TotaisSped(antigo)
                          .linhasDe(u"C170"_s)
                          .filter(u"|PRODUTO K2|"_s)
                          .value(0)
                          .section(u'|', 16, 18),
                      u"630,00|17|53,10"_s);
        }
        if (!p.presumido)
            return;
        const TotaisSped c = contribuicoesDoMes();
        QStringList c18x;
        for (const char* registro : {"C180", "C181", "C185"})
            for (const QString& l : c.linhasDe(QString::fromLatin1(registro)))
                c18x << (registro == QByteArrayView("C180")
                             ? l.section(u'|', 1, 1) + u'|' + l.section(u'|', 8, 8)
                             : l.section(u'|', 1, 6));
        c18x.sort();
        // Each product's C180 the VL_ITEM of its C181 and its C185: L1 100,00, L2 1.000,00 less
        // 50,00; M1 40,00 + 60,00 (CST 07, no contribution stated).
        EXPECT_EQ(c18x, (QStringList{u"C180|100"_s, u"C180|100"_s, u"C180|1000"_s,
                                     u"C181|01|5102|1000|50|950"_s, u"C181|01|5102|100|0|100"_s,
                                     u"C181|07|5102|100|0|0"_s, u"C185|01|5102|1000|50|950"_s,
                                     u"C185|01|5102|100|0|100"_s, u"C185|07|5102|100|0|0"_s}));
        EXPECT_EQ(c.soma(u"C181"_s, 10), 65 + 618);
        EXPECT_EQ(c.soma(u"C185"_s, 10), 300 + 2850);
    });
}

INSTANCIA_MOTORES(MesComoANotaDeclara);

// Tervano's purchase 502 of 05/03 through the batch window "NF-e Entrada", the complement as it
// opens for the company (its accounts, item type and CFOP 1102 filled in), beside the sale 1010
// of 2.000,00 at 17 % (340,00). By hand: F1 1.000,00, ICMS 12 % 120,00, IPI 10 % 100,00 (CST 50);
// F2 500,00, ICMS 12 % 60,00, no IPI; 1.600,00. Each line as its item states it: F1 1.100,00
// (its IPI), F2 500,00, whatever the credit.
//  - a company with ICMS credit that pays IPI: proposed CST 000 with credit; ICMS base
//    1.500,00 and credits 180,00 (due 160,00), IPI base 1.000,00 and credit 100,00;
//  - the same company not paying IPI: the IPI is no credit (code 3), its 100,00 in F1's line;
//  - a company without ICMS credit: proposed CST 090 without credit (code 3), nothing credited
//    (due 340,00).
class CompraDoTervanoPelaJanela : public MesImportado {
protected:
    void gravaMes(const ProgramaDoMes& p) override
    {
        NFeGerada venda = Nota("1010", 4, "2000.00");
        venda.itens = {Item("S1", "2000.00", {}, Icms00("2000.00", "17.0000", "340.00"), {},
                            SemContribuicoes("04"))};
        venda.totais = Totais("2000.00", "340.00", "0.00", "0.00", "0.00", "0.00", "2000.00");
        lote(p, JanelaImportacao::LoteSaida, venda);

        NFeGerada compra = Nota("502", 5, "1600.00");
        compra.emitente = u"44555666000172"_s;
        compra.destinatario = u"11222333000181"_s;
        compra.destinatarioNome = u"EMPRESA"_s;
        compra.itens = {Item("F1", "1000.00", {}, Icms00("1000.00", "12.0000", "120.00"),
                             u"<IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>10.0000</pIPI>"
                             "<vIPI>100.00</vIPI></IPITrib>"_s,
                             {}),
                        Item("F2", "500.00", {}, Icms00("500.00", "12.0000", "60.00"), {}, {})};
        compra.totais = Totais("1500.00", "180.00", "0.00", "100.00", "0.00", "0.00", "1600.00");
        const QString arquivo =
            ArquivoXML(banco->arquivo(u"xml"_s), u"nfe502.xml"_s, TextoNFe(compra));
        std::unique_ptr<JanelaLoteXML> j(
            qobject_cast<JanelaLoteXML*>(CriaJanela(u"frmLoteXMLEntrada"_s)));
        ASSERT_TRUE(j);
        j->show();
        j->defineArquivos({arquivo});
        RoteiroMensagens roteiro;
        for (int k = 0; k < 3; ++k)
            roteiro.responde(RespostaMensagem::Ok);
        AtendeModais modais([this](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr);
            proposta_ = {d->optSim->isChecked() ? u"Sim"_s : u"Não"_s, d->txtCST->text(),
                         d->cboBase->currentText().left(1)};
            d->txtCfop->setText(u"1102"_s);
            CompletaComplemento(d);
        });
        j->cmdImportaXML->click();
        EXPECT_EQ(modais.atendidas(), QStringList{u"frmXMLComplementoContabil"_s});
        EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = '502'"), 1)
            << roteiro.textos().join(u'\n').toStdString();
    }

    QStringList proposta_;
};

TEST_P(CompraDoTervanoPelaJanela, CadaLinhaComoSeuItemECreditoComoAEmpresa)
{
    const ProgramaDoMes& p = Programas[0];
    const struct {
        const char* creditoIcms;
        bool pagaIpi;
        QStringList proposta;
        // CST, base code, rate, base, tax of the IPI row: the supplier's exit code 50 booked as
        // the entry's, with credit 000, without 049.
        const char* ipi;
        FigurasDoMes f;
    } casos[] = {
        {"Sim",
         true,
         {u"Sim"_s, u"000"_s, u"1"_s},
         "000|1|10|1000|100",
         {160000, 150000, 100000, 10000, 200000, 200000, 0, 34000, 18000}},
        {"Sim",
         false,
         {u"Sim"_s, u"000"_s, u"1"_s},
         "049|3|10|1000|100",
         {160000, 150000, 0, 0, 200000, 200000, 0, 34000, 18000}},
        {"Não",
         true,
         {u"Não"_s, u"090"_s, u"3"_s},
         "049|3|10|1000|100",
         {160000, 0, 0, 0, 200000, 200000, 0, 34000, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(u"%1 %2"_s.arg(QString::fromUtf8(c.creditoIcms)).arg(c.pagaIpi).toStdString());
        recomeca();
        delete &FormXMLComplementoContabil(); // a new run of the program
        sql("UPDATE empresas SET CreditoIcms = ?, ipi = ? WHERE codigo_empresa = ?",
            {QString::fromUtf8(c.creditoIcms), c.pagaIpi, Empresa});
        noPrograma(p);
        EXPECT_EQ(proposta_, c.proposta);
        QStringList ipi;
        for (const char* sql :
             {"SELECT CST FROM CLFNFItensTrib WHERE CdTributo = 'IPI'",
              "SELECT CdIndicadorBase FROM CLFNFItensTrib WHERE CdTributo = 'IPI'",
              "SELECT VlAliquota FROM CLFNFItensTrib WHERE CdTributo = 'IPI'",
              "SELECT VlBaseCalculo FROM CLFNFItensTrib WHERE CdTributo = 'IPI'",
              "SELECT ValorTrib FROM CLFNFItensTrib WHERE CdTributo = 'IPI'"})
            ipi << valor(sql).toString();
        EXPECT_EQ(ipi.join(u'|'), QString::fromLatin1(c.ipi));
        // The lines of the read every book and file takes.
        FiltroLivroFiscal filtro;
        filtro.empresa = Empresa;
        filtro.estabelecimento = estabelecimento_;
        filtro.inicio = QDate(ano_, 3, 1);
        filtro.fim = QDate(ano_, 3, 31);
        filtro.direcao = u"E"_s;
        filtro.regime = RegimeNotas::SS;
        filtro.tributos = {u"ICMS"_s};
        QStringList partes;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), filtro).linhas)
            partes << QString::number(l.valorContabil);
        EXPECT_EQ(partes, (QStringList{u"110000"_s, u"50000"_s}));
        confereUmaFigura(p, c.f);
    }
}

INSTANCIA_MOTORES(CompraDoTervanoPelaJanela);

// A month of issued service notes brought in through the window "NF-e Serviço - Saída", each as
// its municipality's file states its tax. Hand computation (March of this year):
//  901 ABRASF 1.0: services 2.000,00, base 2.000,00, rate 0.03 (3 %), ISS 60,00, not withheld,
//      no PIS or COFINS withheld
//  902 ABRASF 2.0x: services 1.000,00, base 1.000,00, rate 2.00 (2 %), ISS 20,00 withheld by the
//      taker, PIS 6,50 and COFINS 30,00 withheld
// ISS book: base 3.000,00, ISS 80,00; adjustment table: 80,00 less 20,00 withheld, 60,00 due.
// Contributions (Brevant and Orlumo): both services taxed, CST 01 at 0,65 % and 3 %: PIS 13,00
// and 6,50, COFINS 60,00 and 30,00; A100's ISS 60,00 and 20,00.
class MesDeServico : public MesImportado {
protected:
    void gravaMes(const ProgramaDoMes&) override
    {
        CNPJEmpresaAtual = u"11222333000181"_s;
        NFSeGerada antiga;
        antiga.numero = u"901"_s;
        antiga.codigo = u"V901"_s;
        antiga.data = u"%1-03-10T10:00:00"_s.arg(ano_);
        antiga.valor = antiga.base = u"2000.00"_s;
        antiga.aliquota = u"0.03"_s;
        antiga.iss = u"60.00"_s;
        antiga.issRetido = u"2"_s;
        antiga.pis = antiga.cofins = u"0.00"_s;
        NFSeGerada nova = antiga;
        nova.versao2 = true;
        nova.numero = u"902"_s;
        nova.codigo = u"V902"_s;
        nova.valor = nova.base = u"1000.00"_s;
        nova.aliquota = u"2.00"_s;
        nova.iss = u"20.00"_s;
        nova.issRetido = u"1"_s;
        nova.pis = u"6.50"_s;
        nova.cofins = u"30.00"_s;
        importa({antiga, nova});
    }

    // The issued service notes through "NF-e Serviço - Saída", the company's own, one file each.
    void importa(QList<NFSeGerada> notas)
    {
        std::unique_ptr<JanelaLoteXML> j(
            qobject_cast<JanelaLoteXML*>(CriaJanela(u"frmXMLNFsMunSaida"_s)));
        ASSERT_TRUE(j);
        const QString pasta = banco->arquivo(u"xml"_s);
        QStringList arquivos;
        for (NFSeGerada& g : notas) {
            g.prestador = u"11222333000181"_s;
            g.prestadorNome = u"EMPRESA"_s;
            g.tomador = u"12345678000195"_s;
            g.tomadorNome = u"CLIENTE DE SERVICO"_s;
            arquivos << ArquivoXML(pasta, g.numero + u".xml"_s, TextoNFSe(g));
        }
        j->defineArquivos(arquivos);
        QuandoModal([](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr);
            d->txtContaD->setText(u"1.1.1.1.1"_s);
            d->lblCodContaD->setText(u"5"_s);
            d->txtContaC->setText(u"3.1.1.1.1"_s);
            d->lblCodContaC->setText(u"30"_s);
            d->cmdAvancar->click();
        });
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
        j->cmdImportaXML->click();
        ASSERT_EQ(
            valor("SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ?", {Empresa}).toInt(),
            notas.size())
            << roteiro.textos().join(u'\n').toStdString();
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CGePessoa SET inscMunicipal = '55501' WHERE CdPessoa = '900'");
    }

    // The ISS window of the registry on the month with `opcao` chosen: its first page's texts.
    QStringList paginaISS(QRadioButton* frmRelParamISSQN::*opcao) const
    {
        RoteiroMensagens mensagens;
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParamISSQN"_s));
        auto* f = qobject_cast<frmRelParamISSQN*>(janela.get());
        if (!f) {
            ADD_FAILURE() << "frmRelParamISSQN";
            return {};
        }
        f->show();
        f->txtEstabelecimento->setText(estabelecimento_);
        f->txtDataIni->setText(u"01/03/%1"_s.arg(ano_));
        f->txtDataFim->setText(u"31/03/%1"_s.arg(ano_));
        (f->*opcao)->setChecked(true);
        std::unique_ptr<QWidget> iss(f->janelaEscolhida());
        auto* previa = qobject_cast<frmImpressao*>(iss.get());
        if (!previa) {
            ADD_FAILURE() << "prévia do ISS";
            return {};
        }
        QStringList textos;
        for (const ItemDesenho& i : DesenhaPagina(*previa->modelo(), 1, Destino::Papel))
            textos << i.texto;
        EXPECT_EQ(mensagens.textos(), QStringList());
        return textos;
    }
};

TEST_P(MesDeServico, OIssDeCadaNotaComoOArquivoODeclaraNosLivrosENoArquivo)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // The tax rows keep the files' base, rate in per cent, ISS and ISS withheld.
        QSqlQuery q = ExecutaSQL(db(),
                                 u"SELECT VlBaseCalculo, VlAliquota, ValorTrib, vISSRet FROM "
                                 "CLFNFItensTrib WHERE CodEmpresa = ? ORDER BY CdDoc"_s,
                                 {Empresa});
        QList<QList<double>> tributos;
        while (q.next())
            tributos << QList<double>{q.value(0).toDouble(), q.value(1).toDouble(),
                                      q.value(2).toDouble(), q.value(3).toDouble()};
        EXPECT_EQ(tributos, (QList<QList<double>>{{2000, 3, 60, 0}, {1000, 2, 20, 20}}));
        const QStringList livro = paginaISS(&frmRelParamISSQN::optRegISSQNContribuinte);
        // Each line's value, base, rate and ISS; the totals of value, base and ISS.
        const QString textos = livro.join(u'|');
        EXPECT_TRUE(textos.contains(u"|901|Ativa|2.000,00|0|001|2000|3,00|60,00|"_s))
            << textos.toStdString();
        EXPECT_TRUE(textos.contains(u"|902|Ativa|1.000,00|0|001|1000|2,00|20,00|"_s))
            << textos.toStdString();
        EXPECT_TRUE(textos.endsWith(u"|3.000,00|3.000,00|80,00"_s)) << textos.toStdString();
        const QStringList quadro = paginaISS(&frmRelParamISSQN::optQuadroAjuste);
        EXPECT_TRUE(quadro.contains(u"80,00"_s)) << quadro.join(u'|').toStdString();
        EXPECT_TRUE(quadro.contains(u"60,00"_s)) << quadro.join(u'|').toStdString();
        EXPECT_TRUE(quadro.contains(u"20,00"_s)) << quadro.join(u'|').toStdString();

        if (!p.presumido)
            return;
        const TotaisSped c = contribuicoesDoMes();
        QStringList a100;
        for (const QString& l : c.linhasDe(u"A100"_s))
            a100 << l.section(u'|', 8, 8) + u' ' + l.section(u'|', 12, 12) + u' ' +
                        l.section(u'|', 15, 18) + u' ' + l.section(u'|', 21, 21);
        EXPECT_EQ(a100, (QStringList{u"901 2000 2000|13|2000|60 60"_s,
                                     u"902 1000 1000|6,5|1000|30 20"_s}));
        QStringList a170;
        for (const QString& l : c.linhasDe(u"A170"_s))
            a170 << l.section(u'|', 9, 9) + u' ' + l.section(u'|', 13, 13);
        EXPECT_EQ(a170, (QStringList{u"01 01"_s, u"01 01"_s}));
        EXPECT_EQ(c.linhas(u"M400"_s), 0);
    });
}

INSTANCIA_MOTORES(MesDeServico);

// A note of Rio de Janeiro's portal (ABRASF 1.0 without BaseCalculo): services 1.000,00 less an
// unconditional discount of 10,00 and a conditional one of 5,00, rate 0.05, ISS 49,50. By hand:
// base 1.000,00 - 10,00 = 990,00, ISS 990,00 x 5 % = 49,50 in the tax row, the ISS book and A100;
// the client owes 990,00 (the conditional discount waits on a later event): the entry, the
// book's accounting value and A100's VL_DOC.
class MesDeServicoSemBase : public MesDeServico {
protected:
    void gravaMes(const ProgramaDoMes&) override
    {
        CNPJEmpresaAtual = u"11222333000181"_s;
        NFSeGerada rio;
        rio.numero = u"903"_s;
        rio.codigo = u"V903"_s;
        rio.data = u"%1-03-15T09:00:00"_s.arg(ano_);
        rio.valor = u"1000.00"_s;
        rio.base = QString();
        rio.descontoIncondicionado = u"10.00"_s;
        rio.descontoCondicionado = u"5.00"_s;
        rio.aliquota = u"0.05"_s;
        rio.iss = u"49.50"_s;
        rio.issRetido = u"2"_s;
        rio.pis = rio.cofins = u"0.00"_s;
        importa({rio});
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CGePessoa SET inscMunicipal = '55501' WHERE CdPessoa = '900'");
    }
};

TEST_P(MesDeServicoSemBase, ServicosMenosODescontoNoLancamentoNoLivroENoArquivo)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // The entry debits the client what it owes.
        for (const char* consulta :
             {"SELECT MIN(valor) FROM lancamentos WHERE no_doc = '903' AND codempresa = ?",
              "SELECT MAX(valor) FROM lancamentos WHERE no_doc = '903' AND codempresa = ?"})
            EXPECT_DOUBLE_EQ(valor(consulta, {Empresa}).toDouble(), 990);
        QSqlQuery q = ExecutaSQL(
            db(), u"SELECT VlBaseCalculo, VlAliquota FROM CLFNFItensTrib WHERE CodEmpresa = ?"_s,
            {Empresa});
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 990);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 5);
        const QString livro = paginaISS(&frmRelParamISSQN::optRegISSQNContribuinte).join(u'|');
        EXPECT_TRUE(livro.contains(u"|903|Ativa|990,00|0|001|990|5,00|49,50|"_s))
            << livro.toStdString();
        EXPECT_TRUE(livro.endsWith(u"|990,00|990,00|49,50"_s)) << livro.toStdString();
        if (!p.presumido)
            return;
        const TotaisSped c = contribuicoesDoMes();
        QStringList a100;
        for (const QString& l : c.linhasDe(u"A100"_s))
            a100 << l.section(u'|', 8, 8) + u' ' + l.section(u'|', 12, 21);
        // VL_DOC, IND_PGTO, VL_DESC, the PIS and COFINS bases and values (990,00 at 0,65 % and
        // 3 %), the withheld, VL_ISS.
        EXPECT_EQ(a100, (QStringList{u"903 990|0|10|990|6,44|990|29,7|0|0|49,5"_s}));
        // A170: VL_ITEM before the discount, VL_DESC, the PIS base after it.
        EXPECT_EQ(c.linhasDe(u"A170"_s).value(0).section(u'|', 5, 6) + u'|' +
                      c.linhasDe(u"A170"_s).value(0).section(u'|', 10, 10),
                  u"1000|10|990"_s);
    });
}

INSTANCIA_MOTORES(MesDeServicoSemBase);

// Two months of taxed and zero-rated sales brought in by the XML batch, the revenue credited to
// the chart's sales account; Brevant and Orlumo. Each note states its items' PIS and COFINS
// base, freight and IPI outside it. Hand computation (this year):
//  2001 NF-e of 04/03: A 3 x 123,4567 = 370,37 taxed (CST 01: PIS 2,41, COFINS 11,11) with a
//       freight of 46,52, and Z 113,78 at zero rate (CST 06) with a freight of 6,12; total 536,79
//  2002 NF-e of 12/03: B 700,84 less a discount of 20,00 = 680,84 taxed (PIS 4,43, COFINS 20,43)
//  March's revenue in the books 536,79 + 680,84 = 1.217,63; the base is the taxed items'
//  370,37 + 680,84 = 1.051,21: PIS x 0,65 % = 6,832865 -> 6,83 and COFINS x 3 % = 31,5363 ->
//  31,54 (the books less the zero-rated items, 1.103,85, would give 7,18 and 33,12). The PIS of
//  6,83 is under R$ 10,00: no DARF, the amount goes on to April.
//  2003 NF-e of 10/04: C 1.000,00 taxed with IPI 100,00 (10 %) and a freight of 20,00, and
//       D 10,00 taxed; total 1.130,00
//  April's base 1.010,00: PIS 6,565 -> 6,57 (the exact half cent away from zero, as the file
//  rounds it) and COFINS 30,30; April's PIS DARF pays 6,57 + 6,83 = 13,40. The books' 1.130,00
//  would give 7,35 and 33,90. The distributable profit to April takes 13,40 and 61,84.
class MesSemContribuicao : public MesImportado {
protected:
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        MesImportado::SetUp();
    }
    // The establishment the entry window saves under.
    void prepara() override
    {
        MesImportado::prepara();
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES ('11222333000181', "
            "'123456789', 'M')");
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        if (!p.presumido)
            return;
        receita_ = valor("SELECT MIN(codigo) FROM planoLPSS WHERE N1 = 3 AND N2 = 1 AND N3 = 1 "
                         "AND N4 = 1 AND N5 <> 0 AND LP = TRUE")
                       .toInt();
        ASSERT_GT(receita_, 0);
        NFeGerada mista = Nota("2001", 4, "536.79");
        ItemGerado a = Item("A", "123.4567", u"46.52"_s, Icms00("416.89", "17.0000", "70.87"), {},
                            Contribuicoes("370.37", "2.41", "11.11"));
        a.qCom = u"3.0000"_s;
        mista.itens = {a, Item("Z", "113.78", u"6.12"_s, Icms00("119.90", "17.0000", "20.38"), {},
                               SemContribuicoes("06"))};
        mista.totais = Totais("536.79", "91.25", "52.64", "0.00", "2.41", "11.11", "536.79");
        lote(p, mista);

        NFeGerada comDesconto = Nota("2002", 12, "680.84");
        comDesconto.itens = {Item("B", "700.84", {}, Icms00("680.84", "17.0000", "115.74"), {},
                                  Contribuicoes("680.84", "4.43", "20.43"))};
        comDesconto.itens[0].extra = u"<vDesc>20.00</vDesc>"_s;
        comDesconto.totais =
            u"<ICMSTot><vBC>680.84</vBC><vICMS>115.74</vICMS><vProd>700.84</vProd>"
            "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>20.00</vDesc><vIPI>0.00</vIPI>"
            "<vPIS>4.43</vPIS><vCOFINS>20.43</vCOFINS><vOutro>0.00</vOutro><vNF>680.84</vNF>"
            "</ICMSTot>"_s;
        lote(p, comDesconto);

        NFeGerada comIpi = Nota("2003", 10, "1130.00", 4);
        comIpi.itens = {Item("C", "1000.00", u"20.00"_s, Icms00("1020.00", "17.0000", "173.40"),
                             u"<IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>10.0000</pIPI>"
                             "<vIPI>100.00</vIPI></IPITrib>"_s,
                             Contribuicoes("1000.00", "6.50", "30.00")),
                        Item("D", "10.00", {}, Icms00("10.00", "17.0000", "1.70"), {},
                             Contribuicoes("10.00", "0.07", "0.30"))};
        comIpi.totais = Totais("1030.00", "175.10", "20.00", "100.00", "6.57", "30.30", "1130.00");
        lote(p, comIpi);

        // May: an NF-e whose PIS and COFINS base leaves the ICMS out (415,00 of the item's
        // 500,00), and a sale of 1.234,56 typed in "Lançamentos" without a note.
        NFeGerada semIcms = Nota("2004", 8, "500.00", 5);
        semIcms.itens = {Item("E", "500.00", {}, Icms00("500.00", "17.0000", "85.00"), {},
                              Contribuicoes("415.00", "2.70", "12.45"))};
        semIcms.totais = Totais("500.00", "85.00", "0.00", "0.00", "2.70", "12.45", "500.00");
        lote(p, semIcms);
        vendaPeloLancamento(QDate(ano_, 5, 12), u"1.234,56"_s);
        // June: interest received (group 3.3, "JUROS ATIVOS"), nothing else.
        const int juros = valor("SELECT MIN(codigo) FROM planoLPSS WHERE N1 = 3 AND N2 = 3 AND "
                                "N3 = 1 AND N4 = 1 AND N5 = 1 AND LP = TRUE")
                              .toInt();
        ASSERT_GT(juros, 0);
        lancamentoSemNota(QDate(ano_, 6, 8), u"185,60"_s, juros, u"JUROS ATIVOS RECEBIDOS"_s);
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }

    void lote(const ProgramaDoMes& p, const NFeGerada& nota) const
    {
        const QString arquivo =
            ArquivoXML(banco->arquivo(u"xml"_s), u"nfe%1.xml"_s.arg(nota.numero), TextoNFe(nota));
        EscolhasComplemento e = ComplementoDoMes(u"000"_s, u"1"_s);
        e.credito = receita_;
        ImportaPeloLote(db(), JanelaImportacao::LoteSaida, p.programa, Empresa, arquivo, e);
    }

    // A sale typed in the general entry window with no document: cash debited, the revenue
    // credited.
    void vendaPeloLancamento(const QDate& data, const QString& quantia) const
    {
        lancamentoSemNota(data, quantia, receita_, u"VENDA A VISTA SEM NOTA"_s);
    }

    // An entry typed in the general entry window with no document: cash debited, the account
    // credited.
    void lancamentoSemNota(const QDate& data, const QString& quantia, int credito,
                           const QString& historico) const
    {
        std::unique_ptr<frmExtraCaixa> geral(
            qobject_cast<frmExtraCaixa*>(CriaJanela(u"frmExtraCaixa"_s)));
        ASSERT_TRUE(geral);
        geral->show();
        QCoreApplication::processEvents();
        const QString dia = data.toString(u"dd/MM/yyyy"_s);
        geral->txtData->setText(dia);
        geral->txtDtaEntradaSaida->setText(dia);
        geral->cboHistorico->setEditText(historico);
        geral->lblCodContaD->setText(u"5"_s);
        geral->lblCodContaC->setText(QString::number(credito));
        geral->txtValor->setText(quantia);
        geral->txtNoDoc->clear();
        geral->txtCfop->setText(u"0000"_s);
        RoteiroMensagens mensagens;
        geral->cmdAdicionar->click();
        EXPECT_EQ(
            valor("SELECT COUNT(*) FROM lancamentos WHERE historico = ? AND LP = TRUE", {historico})
                .toInt(),
            1)
            << mensagens.textos().join(u'\n').toStdString();
    }

    // The DARF the window issues for the tax chosen: the texts of its sheet.
    static QStringList DARF(JanelaApuracao& janela, QRadioButton* tributo)
    {
        tributo->setChecked(true);
        return TextosDoDARF(janela);
    }

    // The list of the PIS/COFINS window for the month, caption and amount of each row.
    std::unique_ptr<JanelaApuracao> janelaDoMes(int mes, QStringList& linhas) const
    {
        std::unique_ptr<JanelaApuracao> janela =
            AbreNoPeriodo(u"frmCalcLucPrePISCOFINS"_s, ano_, &JanelaApuracao::cboPeriodo, mes - 1);
        if (!janela)
            return janela;
        for (int i = 0; i < janela->lvwTabela->topLevelItemCount(); ++i)
            linhas << janela->lvwTabela->topLevelItem(i)->text(0).trimmed() + u' ' +
                          janela->lvwTabela->topLevelItem(i)->text(1);
        return janela;
    }

    // The distributable profit up to the month: its PIS and COFINS.
    QStringList lucroAte(int mes) const
    {
        const std::unique_ptr<frmCalcLucPreDLD> lucro =
            AbreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, &frmCalcLucPreDLD::cboMes, mes - 1);
        if (!lucro)
            return {};
        EXPECT_EQ(lucro->lvwTabela->topLevelItem(4)->text(0), u"PIS"_s);
        return {lucro->lvwTabela->topLevelItem(4)->text(1),
                lucro->lvwTabela->topLevelItem(5)->text(1)};
    }

    int receita_ = 0;
};

TEST_P(MesSemContribuicao, UmPisEUmaCofinsNaJanelaNoDarfENoArquivo)
{
    RegistraJanelasImpostos();
    emCadaPrograma([&](const ProgramaDoMes& p) {
        if (!p.presumido)
            return;
        constexpr qint64 Base = 37037 + 68084, SemContribuicao = 11378, BaseAbril = 101000;
        const auto pis = [](qint64 base) { return (base * 65 + 5000) / 10000; };
        const auto cofins = [](qint64 base) { return (base * 3 + 50) / 100; };
        ASSERT_EQ(pis(Base), 683);
        ASSERT_EQ(cofins(Base), 3154);
        ASSERT_EQ(pis(BaseAbril), 657) << "6,565: the half cent away from zero";
        ASSERT_EQ(cofins(BaseAbril), 3030);

        // March: the documents' base, the zero-rated items outside it, nothing booked without a
        // document; the PIS under R$ 10,00 issues no DARF.
        QStringList linhas;
        std::unique_ptr<JanelaApuracao> janela = janelaDoMes(3, linhas);
        ASSERT_TRUE(janela);
        EXPECT_EQ(linhas,
                  (QStringList{
                      u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DO PIS 1.051,21"_s,
                      u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DA COFINS 1.051,21"_s,
                      u"RECEITAS SEM DOCUMENTO FISCAL (LANÇAMENTOS) 0,00"_s,
                      u"BASE DO PIS 1.051,21"_s, u"BASE DA COFINS 1.051,21"_s,
                      u"RECEITAS SEM PIS (CST 04 A 09), FORA DA BASE 113,78"_s,
                      u"RECEITAS SEM COFINS (CST 04 A 09), FORA DA BASE 113,78"_s,
                      u"CÁLCULO DO PIS 6,83"_s, u" "_s, u"CÁLCULO DA COFINS 31,54"_s,
                      u"(+)PIS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                      u"PIS A SOMAR AO PRÓXIMO PERÍODO, SEM DARF (LEI 9.430/1996, ART. 68) 6,83"_s,
                      u"(+)COFINS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                      u"COFINS A RECOLHER NO DARF 31,54"_s}));
        {
            RoteiroMensagens mensagens;
            AtendeModais modais([](QWidget* w) { w->close(); });
            janela->optPis->setChecked(true);
            janela->cmdImprimir->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(modais.atendidas(), QStringList()) << "no slip";
            EXPECT_EQ(mensagens.textos(),
                      QStringList{u"O valor de PIS deste período é de R$ 6,83, menor que R$ "
                                  "10,00: nenhum DARF é emitido. Ele será somado ao valor de PIS "
                                  "do próximo período (Lei 9.430/1996, artigo 68)."_s});
        }
        EXPECT_EQ(DARF(*janela, janela->optCofins).count(u"31,54"_s), 4)
            << "principal and total, two copies";
        janela->close();
        EXPECT_EQ(lucroAte(3), (QStringList{u"6,83"_s, u"31,54"_s}));
        const TotaisSped marco = contribuicoesDoMes();
        EXPECT_EQ(marco.soma(u"M210"_s, 4), Base);
        EXPECT_EQ(marco.soma(u"M210"_s, 16), pis(Base));
        EXPECT_EQ(marco.soma(u"M610"_s, 4), Base);
        EXPECT_EQ(marco.soma(u"M610"_s, 16), cofins(Base));
        EXPECT_EQ(marco.soma(u"M400"_s, 3), SemContribuicao);
        EXPECT_EQ(marco.soma(u"M800"_s, 3), SemContribuicao);

        // April: IPI and freight outside the base, the half cent as the file rounds it, and
        // March's PIS carried into the slip.
        linhas.clear();
        janela = janelaDoMes(4, linhas);
        ASSERT_TRUE(janela);
        EXPECT_EQ(linhas.mid(3, 2),
                  (QStringList{u"BASE DO PIS 1.010,00"_s, u"BASE DA COFINS 1.010,00"_s}));
        EXPECT_EQ(linhas.mid(7),
                  (QStringList{u"CÁLCULO DO PIS 6,57"_s, u" "_s, u"CÁLCULO DA COFINS 30,30"_s,
                               u"(+)PIS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 6,83"_s,
                               u"PIS A RECOLHER NO DARF 13,40"_s,
                               u"(+)COFINS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                               u"COFINS A RECOLHER NO DARF 30,30"_s}));
        EXPECT_EQ(DARF(*janela, janela->optPis).count(u"13,40"_s), 4);
        EXPECT_EQ(DARF(*janela, janela->optCofins).count(u"30,30"_s), 4);
        janela->close();
        EXPECT_EQ(lucroAte(4), (QStringList{u"13,40"_s, u"61,84"_s}));
        const TotaisSped abril = contribuicoesDoMes(4);
        EXPECT_EQ(abril.soma(u"M210"_s, 4), BaseAbril);
        EXPECT_EQ(abril.soma(u"M210"_s, 16), pis(BaseAbril));
        EXPECT_EQ(abril.soma(u"M200"_s, 12), pis(BaseAbril));
        EXPECT_EQ(abril.soma(u"M610"_s, 16), cofins(BaseAbril));

        // May: the base the NF-e states and the sale typed without a note, each on its line,
        // in the window, both DARFs, the distributable profit and the file (C170's base, F100);
        // April paid what March carried.
        constexpr qint64 BaseMaio = 41500 + 123456;
        ASSERT_EQ(pis(BaseMaio), 1072);
        ASSERT_EQ(cofins(BaseMaio), 4949);
        linhas.clear();
        janela = janelaDoMes(5, linhas);
        ASSERT_TRUE(janela);
        EXPECT_EQ(linhas.mid(0, 5),
                  (QStringList{u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DO PIS 415,00"_s,
                               u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DA COFINS 415,00"_s,
                               u"RECEITAS SEM DOCUMENTO FISCAL (LANÇAMENTOS) 1.234,56"_s,
                               u"BASE DO PIS 1.649,56"_s, u"BASE DA COFINS 1.649,56"_s}));
        EXPECT_EQ(linhas.mid(7),
                  (QStringList{u"CÁLCULO DO PIS 10,72"_s, u" "_s, u"CÁLCULO DA COFINS 49,49"_s,
                               u"(+)PIS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                               u"PIS A RECOLHER NO DARF 10,72"_s,
                               u"(+)COFINS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                               u"COFINS A RECOLHER NO DARF 49,49"_s}));
        EXPECT_EQ(DARF(*janela, janela->optPis).count(u"10,72"_s), 4);
        EXPECT_EQ(DARF(*janela, janela->optCofins).count(u"49,49"_s), 4);
        janela->close();
        // 6,83 + 6,57 + 10,72 and 31,54 + 30,30 + 49,49.
        EXPECT_EQ(lucroAte(5), (QStringList{u"24,12"_s, u"111,33"_s}));
        const TotaisSped maio = contribuicoesDoMes(5);
        EXPECT_EQ(maio.soma(u"C181"_s, 4), 50000) << "VL_ITEM";
        EXPECT_EQ(maio.soma(u"C181"_s, 6), 41500) << "VL_BC_PIS";
        EXPECT_EQ(maio.soma(u"C185"_s, 6), 41500) << "VL_BC_COFINS";
        EXPECT_EQ(maio.linhas(u"F100"_s), 1);
        EXPECT_EQ(maio.soma(u"F100"_s, 6), 123456) << "VL_OPER";
        EXPECT_EQ(maio.soma(u"F100"_s, 8), 123456) << "VL_BC_PIS";
        EXPECT_EQ(maio.soma(u"M210"_s, 4), BaseMaio);
        EXPECT_EQ(maio.soma(u"M210"_s, 16), pis(BaseMaio));
        EXPECT_EQ(maio.soma(u"M200"_s, 12), pis(BaseMaio));
        EXPECT_EQ(maio.soma(u"M610"_s, 4), BaseMaio);
        EXPECT_EQ(maio.soma(u"M610"_s, 16), cofins(BaseMaio));
        EXPECT_EQ(maio.soma(u"M600"_s, 12), cofins(BaseMaio));

        // June: interest alone is financial income, outside the cumulative base: no PIS or
        // COFINS in the window, its slips or the file, and the distributable profit as May's.
        linhas.clear();
        janela = janelaDoMes(6, linhas);
        ASSERT_TRUE(janela);
        EXPECT_EQ(linhas.mid(2, 3),
                  (QStringList{u"RECEITAS SEM DOCUMENTO FISCAL (LANÇAMENTOS) 0,00"_s,
                               u"BASE DO PIS 0,00"_s, u"BASE DA COFINS 0,00"_s}));
        EXPECT_EQ(linhas.mid(7),
                  (QStringList{u"CÁLCULO DO PIS 0,00"_s, u" "_s, u"CÁLCULO DA COFINS 0,00"_s,
                               u"(+)PIS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                               u"PIS A RECOLHER NO DARF 0,00"_s,
                               u"(+)COFINS DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00 0,00"_s,
                               u"COFINS A RECOLHER NO DARF 0,00"_s}));
        janela->close();
        EXPECT_EQ(lucroAte(6), (QStringList{u"24,12"_s, u"111,33"_s}));
        const TotaisSped junho = contribuicoesDoMes(6);
        EXPECT_EQ(junho.linhas(u"F100"_s), 0);
        EXPECT_EQ(junho.soma(u"M210"_s, 4), 0);
        EXPECT_EQ(junho.soma(u"M200"_s, 12), 0);
        EXPECT_EQ(junho.soma(u"M600"_s, 12), 0);
    });
}

INSTANCIA_MOTORES(MesSemContribuicao);

// March of this year in each program, notes of several CFOPs in through the paths the user takes:
//  1101 NF-e sold through the XML batch on 04/03: V1 1.000,00 under CFOP 5101 and V2 600,00
//       under 5102, both at 17 % (170,00 and 102,00); total 1.600,00.
//  701  purchase typed in the invoice form on the entry of 1.600,00 of 05/03: G1 1.000,00 under
//       CFOP 1102, ICMS 12 % (120,00) and IPI 10 % (100,00); G2 500,00 under 1101, ICMS 12 %
//       (60,00); total 1.000,00 + 100,00 + 500,00 = 1.600,00.
//  1105 NF-e typed cancelled in "Lançamentos" on 07/03 with its access key.
// Every CFOP's line of DIME, Sintegra's records 50 and P9 take its items' parts of the note's
// value: the two CFOPs of a note add to its 1.600,00, one record 50 per note, CFOP and rate,
// with the CFOPs of its records 54; debits 272,00, credits 180,00.
class MesDeVariosCfops : public MesImportado {
protected:
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        MesImportado::SetUp();
    }
    void prepara() override
    {
        MesImportado::prepara();
        pessoa("7001", "FORN", "44.555.666/0001-72", "987654321", "SC");
        produto("G1", "84713012", "MOTOR");
        produto("G2", "84713019", "CHAVE");
        sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade) VALUES ('UN', 'UNIDADE')");
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES ('11222333000181', "
            "'123456789', 'M')");
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        NFeGerada venda = Nota("1101", 4, "1600.00");
        venda.itens = {Item("V1", "1000.00", {}, Icms00("1000.00", "17.0000", "170.00"), {},
                            Contribuicoes("1000.00", "6.50", "30.00")),
                       Item("V2", "600.00", {}, Icms00("600.00", "17.0000", "102.00"), {},
                            Contribuicoes("600.00", "3.90", "18.00"))};
        venda.itens[0].cfop = u"5101"_s;
        venda.totais = Totais("1600.00", "272.00", "0.00", "0.00", "10.40", "48.00", "1600.00");
        lote(p, JanelaImportacao::LoteSaida, venda);

        compraPeloFormulario(p);
        canceladaPeloLancamento();
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }

    // The purchase's entry as the entry windows save it, then its items and taxes typed in the
    // invoice form the entry offers, each tax row under the CFOP chosen for it.
    void compraPeloFormulario(const ProgramaDoMes& p) const
    {
        Gravacao g;
        DadosLancamento& l = g.lancamento;
        l.empresa = Empresa;
        l.regime = p.livrosSS ? u"SS"_s : u"LP"_s;
        l.debito = 30;
        l.credito = 5;
        l.lancamento = QDate(ano_, 3, 5);
        l.historico = u"COMPRA"_s;
        l.valor = 1600;
        l.noDoc = u"701"_s;
        l.serie = u"1"_s;
        l.situacaoNota = u"00"_s;
        l.cfop = u"1102"_s;
        l.tipo = u"FORN"_s;
        l.codPessoa = 7001;
        g.contasUsadas = {30};
        DadosNota n{u"7001"_s,         estabelecimento_,  estabelecimento_, u"E"_s,
                    QDate(ano_, 3, 5), QDate(ano_, 3, 5), u"55"_s};
        g.nota = n;
        const LancamentoGravado r = GravaLancamento(db(), g);
        ASSERT_GT(r.cdDoc, 0);

        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(u"frmLanNF"_s)));
        ASSERT_TRUE(j);
        j->txtCodigo->setText(QString::number(r.cdDoc));
        j->txtCfop->setText(u"1102"_s);
        j->lblCodLan->setText(QString::number(r.codigo));
        j->show();
        QCoreApplication::processEvents();
        RoteiroMensagens mensagens;
        j->cmdAvancar1->click();
        for (const auto& [produto, preco] :
             {std::pair{u"G1"_s, u"1000,00"_s}, {u"G2"_s, u"500,00"_s}}) {
            j->txtProduto->setText(produto);
            j->txtQuantidade->setText(u"1"_s);
            j->txtPreco->setText(preco);
            j->tlbMenuItens->actions().at(0)->trigger();
        }
        ASSERT_EQ(j->lvwItens->model()->rowCount(), 2)
            << mensagens.textos().join(u'\n').toStdString();
        j->cmdAvancar2->click();
        // G1's two taxes answer "2" to "Este item possui mais de um imposto?".
        const auto tributo = [&](int item, const QString& cfop, const QString& tributo,
                                 const QString& cst, const QString& aliquota) {
            const QRect linha =
                j->lvwTribsItens->visualRect(j->lvwTribsItens->model()->index(item, 1));
            QTest::mouseClick(j->lvwTribsItens->viewport(), Qt::LeftButton, {}, linha.center());
            j->txtCfop->setText(cfop);
            (item == 0 ? j->opt2 : j->opt1)->setChecked(true);
            j->txtTributo->setText(tributo);
            j->txtCST->setText(cst);
            j->txtBase->setText(u"1"_s);
            j->txtAliquota->setText(aliquota);
            j->tlbMenuTribs->actions().at(0)->trigger();
        };
        tributo(0, u"1102"_s, u"ICMS"_s, u"000"_s, u"12,00"_s);
        // The purchase's IPI under the entry code of a taxed entry with credit.
        tributo(0, u"1102"_s, u"IPI"_s, u"00"_s, u"10,00"_s);
        tributo(1, u"1101"_s, u"ICMS"_s, u"000"_s, u"12,00"_s);
        ASSERT_EQ(j->lvwTribs->model()->rowCount(), 3)
            << mensagens.textos().join(u'\n').toStdString();
        j->cmdSalvar->click();
        ASSERT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
                  u"Registro atualizado com sucesso."_s)
            << mensagens.textos().join(u'\n').toStdString();
    }

    // The NF-e 1105 typed cancelled in "Lançamentos": the key's box comes with the kind 55 and
    // the situation, refuses a key whose digit is wrong, and the note keeps the key typed.
    void canceladaPeloLancamento() const
    {
        std::unique_ptr<frmExtraCaixa> geral(
            qobject_cast<frmExtraCaixa*>(CriaJanela(u"frmExtraCaixa"_s)));
        ASSERT_TRUE(geral);
        geral->show();
        QCoreApplication::processEvents();
        const QString data = QDate(ano_, 3, 7).toString(u"dd/MM/yyyy"_s);
        geral->txtData->setText(data);
        geral->txtDtaEntradaSaida->setText(data);
        geral->cboHistorico->setEditText(u"VENDA CANCELADA"_s);
        geral->lblCodContaD->setText(u"5"_s);
        geral->lblCodContaC->setText(u"30"_s);
        geral->txtNoDoc->setText(u"1105"_s);
        geral->txtSerie->setText(u"1"_s);
        geral->txtCfop->setText(u"5102"_s);
        geral->txtEspecie->setText(u"55"_s);
        EXPECT_FALSE(geral->txtChaveAcesso->isVisible()) << "a regular note asks no key";
        geral->cboSituacaoNota->setCurrentIndex(1);
        Q_EMIT geral->cboSituacaoNota->activated(1);
        EXPECT_TRUE(geral->txtChaveAcesso->isVisible());
        const qint64 cliente =
            valor("SELECT Destinatario FROM CLFNotasFiscais WHERE NrDoc = '1101'").toLongLong();
        ASSERT_GT(cliente, 0);
        QTimer::singleShot(0, [cliente] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                NovoCadastroPessoa = 1;
                OrigemCadastroPessoa = cliente;
                d->reject();
            }
        });
        geral->cmdAdicionaCliente->click();
        RoteiroMensagens mensagens;
        const QString chave = ChaveCancelada();
        geral->txtChaveAcesso->setText(chave.left(43) +
                                       QString::number((chave.back().digitValue() + 1) % 10));
        geral->cmdAdicionar->click();
        EXPECT_EQ(mensagens.textos().value(0),
                  u"Informe a chave de acesso da NF-e cancelada: os 44 dígitos da nota, com o "
                  u"dígito verificador."_s);
        EXPECT_EQ(geral->focusWidget(), geral->txtChaveAcesso);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNotasFiscais WHERE NrDoc = '1105'").toInt(), 0);
        geral->txtChaveAcesso->setText(chave);
        geral->cmdAdicionar->click();
        EXPECT_EQ(valor("SELECT NrXML || '|' || SituacaoNotaICMS_IPI || '|' || EspecieDoc FROM "
                        "CLFNotasFiscais WHERE NrDoc = '1105'")
                      .toString(),
                  chave + u"|02|55"_s)
            << mensagens.textos().join(u'\n').toStdString();
        EXPECT_FALSE(geral->txtChaveAcesso->isVisible() &&
                     !geral->txtChaveAcesso->text().isEmpty());
    }

    QString ChaveCancelada() const
    {
        NFeGerada n;
        n.numero = u"1105"_s;
        n.data = u"%1-03-07T10:00:00-03:00"_s.arg(ano_);
        return ChaveGerada(n);
    }
};

// SPED Fiscal's C190 VL_OPR by CFOP, each C100's C190 lines checked to add to its VL_DOC.
QMap<QString, qint64> OperacaoPorCfop(const QByteArray& fiscal)
{
    QMap<QString, qint64> porCfop;
    QString nota;
    qint64 documento = 0, analitico = 0;
    bool temAnalitico = false;
    const auto fecha = [&] {
        if (temAnalitico) {
            EXPECT_EQ(analitico, documento) << "C190 of the C100 " << nota.toStdString();
        }
        analitico = 0;
        temAnalitico = false;
    };
    for (const QString& l : QString::fromLatin1(fiscal).split(u"\r\n"_s)) {
        if (l.startsWith(u"|C100|"_s)) {
            fecha();
            nota = l.section(u'|', 8, 8);
            documento = TotaisSped::Centavos(l.section(u'|', 12, 12));
        } else if (l.startsWith(u"|C190|"_s)) {
            const qint64 operacao = TotaisSped::Centavos(l.section(u'|', 5, 5));
            porCfop[l.section(u'|', 3, 3)] += operacao;
            analitico += operacao;
            temAnalitico = true;
        }
    }
    fecha();
    return porCfop;
}

// A register's five figures of one direction and CFOP: "value base tax exempt other".
QString Figuras(qint64 valor, qint64 base, qint64 imposto, qint64 isentas, qint64 outras)
{
    return u"%1 %2 %3 %4 %5"_s.arg(valor).arg(base).arg(imposto).arg(isentas).arg(outras);
}

TEST_P(MesDeVariosCfops, CadaCfopComAsPartesDosSeusItensEmCadaLivroEArquivo)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // P9 through its window: the lines of each direction and CFOP, which every file repeats.
        QMap<QString, QString> p9;
        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                QMap<QString, TotalApuracao> porCfop;
                for (const LinhaLivroApuracao& l : r->apuracao()->livro().linhas) {
                    TotalApuracao& t = porCfop[l.cfop];
                    t.valor += l.valor;
                    t.base += l.base;
                    t.imposto += l.imposto;
                    t.isentas += l.isentas;
                    t.outras += l.outras;
                }
                for (auto t = porCfop.cbegin(); t != porCfop.cend(); ++t)
                    p9[t.key()] = Figuras(t->valor, t->base, t->imposto, t->isentas, t->outras);
            });
        ASSERT_EQ(p9.keys(), (QStringList{u"1101"_s, u"1102"_s, u"5101"_s, u"5102"_s}));
        // By hand: each CFOP's base and tax; the sale's values are its items'; the purchase's two
        // values add to its 1.600,00 and what the taxed line holds beyond its base is "Outras".
        EXPECT_EQ(p9[u"5101"_s], Figuras(100000, 100000, 17000, 0, 0));
        EXPECT_EQ(p9[u"5102"_s], Figuras(60000, 60000, 10200, 0, 0));
        const QStringList g1 = p9[u"1102"_s].split(u' '), g2 = p9[u"1101"_s].split(u' ');
        EXPECT_EQ(g1.at(0).toLongLong() + g2.at(0).toLongLong(), 160000);
        EXPECT_EQ(g1.mid(1, 3), (QStringList{u"100000"_s, u"12000"_s, u"0"_s}));
        EXPECT_EQ(g2.mid(1, 3), (QStringList{u"50000"_s, u"6000"_s, u"0"_s}));
        EXPECT_EQ(g1.at(4).toLongLong(), g1.at(0).toLongLong() - 100000);
        EXPECT_EQ(g2.at(4).toLongLong(), g2.at(0).toLongLong() - 50000);

        // DIME through its window: one line per CFOP with P9's figures, the quadro 03 totals
        // 1.600,00 each way, debits 272,00 and credits 180,00.
        const QStringList dime = dimePelaJanela();
        QMap<QString, QString> dimePorCfop;
        for (const QString& l : dime)
            if (l.startsWith(u"22"_s) || l.startsWith(u"23"_s)) {
                qint64 v[5];
                for (int k = 0; k < 5; ++k)
                    v[k] = l.mid(9 + 17 * k, 17).toLongLong();
                dimePorCfop[l.mid(5, 4)] = Figuras(v[0], v[1], v[2], v[3], v[4]);
            }
        EXPECT_EQ(dimePorCfop, p9);
        for (const char* linha : {"240301000000000000160000", "240306000000000000160000",
                                  "250499000000000000027200", "260599000000000000018000"})
            EXPECT_TRUE(dime.contains(QString::fromLatin1(linha))) << linha;

        // Sintegra through its window, its structure and order checked: one record 50 per note,
        // CFOP and rate with P9's figures, the CFOPs of each note's records 54, the purchase's
        // record 51 with its IPI, the cancelled NF-e's line without amounts.
        const QStringList sintegra = sintegraPelaJanela(p);
        QMap<QString, QString> r50;
        QMap<QString, QSet<QString>> cfops50, cfops54;
        QMap<QString, qint64> porNota;
        QStringList r51;
        for (const QString& l : sintegra) {
            const QString nota = l.mid(45, 6);
            if (l.startsWith(u"50"_s)) {
                const QString cfop = l.mid(51, 4);
                EXPECT_FALSE(r50.contains(nota + cfop)) << "one line per note and CFOP";
                r50[nota + cfop] = Figuras(Campo(l, 57, 13), Campo(l, 70, 13), Campo(l, 83, 13),
                                           Campo(l, 96, 13), Campo(l, 109, 13));
                cfops50[nota] << cfop;
                porNota[nota] += Campo(l, 57, 13);
            } else if (l.startsWith(u"54"_s) && l.mid(34, 3).toInt() < 990) {
                cfops54[l.mid(21, 6)] << l.mid(27, 4);
            } else if (l.startsWith(u"51"_s)) {
                r51 << l.mid(43, 6) + u' ' + QString::number(Campo(l, 54, 13)) + u' ' +
                           QString::number(Campo(l, 67, 13));
            }
        }
        EXPECT_EQ(r50.value(u"000701"_s + u"1102"_s), p9[u"1102"_s]);
        EXPECT_EQ(r50.value(u"000701"_s + u"1101"_s), p9[u"1101"_s]);
        EXPECT_EQ(r50.value(u"001101"_s + u"5101"_s), p9[u"5101"_s]);
        EXPECT_EQ(r50.value(u"001101"_s + u"5102"_s), p9[u"5102"_s]);
        EXPECT_EQ(r50.value(u"001105"_s + u"5102"_s), Figuras(0, 0, 0, 0, 0));
        EXPECT_EQ(porNota.value(u"000701"_s), 160000);
        EXPECT_EQ(porNota.value(u"001101"_s), 160000);
        for (const QString& nota : {u"000701"_s, u"001101"_s})
            EXPECT_EQ(cfops54.value(nota), cfops50.value(nota)) << nota.toStdString();
        EXPECT_EQ(r51, QStringList{u"000701 160000 10000"_s});

        // SPED Fiscal through its window: the purchase's items numbered by their own numbers,
        // the cancelled NF-e's C100 with its key.
        const QByteArray fiscal = spedFiscalPelaJanela();
        const TotaisSped t(fiscal);
        // C190's value of operation is P9's accounting value of each CFOP: the purchase's
        // 1.100,00 and 500,00 as its items state them.
        QMap<QString, qint64> p9Valor;
        for (auto l = p9.cbegin(); l != p9.cend(); ++l)
            p9Valor[l.key()] = l->section(u' ', 0, 0).toLongLong();
        EXPECT_EQ(OperacaoPorCfop(fiscal), p9Valor);
        EXPECT_EQ(t.soma(u"E110"_s, 2), 27200);
        EXPECT_EQ(t.soma(u"E110"_s, 6), 18000);
        QStringList itensDaCompra, canceladas;
        bool naCompra = false;
        for (const QString& l : QString::fromLatin1(fiscal).split(u"\r\n"_s)) {
            if (l.startsWith(u"|C100|"_s)) {
                naCompra = l.section(u'|', 8, 8) == u"701"_s;
                if (l.section(u'|', 6, 6) == u"02"_s)
                    canceladas << l.section(u'|', 8, 9);
            } else if (naCompra && l.startsWith(u"|C170|"_s)) {
                itensDaCompra << l.section(u'|', 2, 3) + u'|' + l.section(u'|', 11, 11);
            }
        }
        // Tervano's profile writes no C170.
        if (!p.livrosSS) {
            EXPECT_EQ(itensDaCompra.size(), 2);
            EXPECT_TRUE(itensDaCompra.value(0).startsWith(u"1|"_s))
                << itensDaCompra.join(u' ').toStdString();
            EXPECT_TRUE(itensDaCompra.value(1).startsWith(u"2|"_s))
                << itensDaCompra.join(u' ').toStdString();
        }
        EXPECT_EQ(canceladas, QStringList{u"1105|"_s + ChaveCancelada()});

        if (!p.presumido)
            return;
        // Contribuições through its window passes its own check: each line rounded alone, the
        // lines within their roundings of M210/M610.
        const QByteArray contribuicoes =
            ArquivoSpedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
        EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes(QDate(ano_, 3, 31)), contribuicoes),
                  QStringList());
    });
}

INSTANCIA_MOTORES(MesDeVariosCfops);

// A sale whose entry value the user corrected in the journal after its import: item V1 900,00
// less 36,00 of discount = 864,00, ICMS 12 % 103,68, IPI 3,25 % 28,08; item V2 92,50, ICMS 40 and
// IPI not taxed (CST 53); 984,58, corrected to 994,58. By hand the 10,00 no item states splits
// by the goods 900 : 92,50 into 9,07 and 0,93: V1's line 864,00 + 28,08 + 9,07 = 901,15, V2's
// 92,50 + 0,93 = 93,43. P8 and P2 put the 9,07 under IPI "Outras" and the 93,43 under
// "Isentas", and record 51 declares the same: 994,58 / 28,08 / 93,43 / 9,07.
class MesDoValorCorrigido : public MesImportado {
protected:
    void SetUp() override
    {
        RegistraJanelasLancamentos();
        MesImportado::SetUp();
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        NFeGerada venda = Nota("202", 8, "984.58");
        ItemGerado v1 = Item("V1", "900.00", {}, Icms00("864.00", "12.0000", "103.68"),
                             u"<IPITrib><CST>50</CST><vBC>864.00</vBC><pIPI>3.2500</pIPI>"
                             "<vIPI>28.08</vIPI></IPITrib>"_s,
                             {});
        v1.extra = u"<vDesc>36.00</vDesc>"_s;
        venda.itens = {v1,
                       Item("V2", "92.50", {}, u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s,
                            u"<IPINT><CST>53</CST></IPINT>"_s, {})};
        venda.totais = Totais("864.00", "103.68", "0.00", "28.08", "0.00", "0.00", "984.58");
        lote(p, JanelaImportacao::LoteSaida, venda);
        corrigeValorPelaJanela(p, "202", u"994,58"_s);
        EXPECT_DOUBLE_EQ(valor("SELECT l.valor FROM lancamentos l JOIN CLFNotasFiscais n ON "
                               "n.CodNotaSS_LP = l.codigo WHERE n.NrDoc = '202'")
                             .toDouble(),
                         994.58);
    }

    // The entry of note `numero` corrected to `valor` through the journal's edit: March listed,
    // the entry chosen, "Alterar", the value typed and "Salvar", the invoice form the save opens
    // closed. Tervano's edit is modal, Brevant's and Orlumo's a window of the list.
    void corrigeValorPelaJanela(const ProgramaDoMes& p, const char* numero, const QString& valor)
    {
        const qint64 codigo =
            this->valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE NrDoc = ?",
                        {QString::fromLatin1(numero)})
                .toLongLong();
        RoteiroMensagens mensagens;
        std::unique_ptr<frmAltLancamentos> lista(
            qobject_cast<frmAltLancamentos*>(CriaJanela(u"frmAltLancamentos"_s)));
        ASSERT_TRUE(lista);
        lista->show();
        QCoreApplication::processEvents();
        // It opens on the last 60 days (with no entry, said so): March is typed.
        const qsizetype aoAbrir = mensagens.textos().size();
        lista->txtInicial->setText(u"01/03/%1"_s.arg(ano_));
        lista->txtFinal->setText(u"31/03/%1"_s.arg(ano_));
        lista->cmdLocalizar->click();
        for (int i = 0; i < lista->lvwLista->topLevelItemCount(); ++i)
            if (lista->lvwLista->topLevelItem(i)->data(0, Qt::UserRole) ==
                u"C"_s + QString::number(codigo))
                lista->lvwLista->setCurrentItem(lista->lvwLista->topLevelItem(i));
        ASSERT_NE(lista->lvwLista->currentItem(), nullptr);
        bool salvo = false;
        const auto edita = [&](frmAltLancamentos1* d) {
            ASSERT_NE(d, nullptr);
            d->txtValor->setText(valor);
            QuandoModal([](QWidget*) {}); // the invoice form the save opens, closed
            d->cmdSalvar->click();
            salvo = true;
        };
        if (!p.presumido) {
            QuandoModal([&](QWidget* w) { edita(qobject_cast<frmAltLancamentos1*>(w)); });
            lista->cmdAlterar->click();
        } else {
            lista->cmdAlterar->click();
            QCoreApplication::processEvents();
            edita(lista->findChild<frmAltLancamentos1*>());
        }
        EXPECT_TRUE(salvo);
        EXPECT_EQ(mensagens.textos().mid(aoAbrir), QStringList());
    }
};

TEST_P(MesDoValorCorrigido, OIpiDaNotaCorrigidaUmaFiguraNosLivrosENoRegistro51)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        // P8 through its window: "value base tax exempt other" of the exits.
        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasSaidasP8, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                const ApuracaoLivro& p8 = r->apuracao()->livro();
                ConfereSomaDasLinhas(p8);
                const TotalApuracao& t = p8.totais[TotalSaidas];
                EXPECT_EQ(Figuras(t.valor, t.base, t.imposto, t.isentas, t.outras),
                          Figuras(99458, 86400, 2808, 9343, 907));
            });
        // P2 through its window: the IPI columns' totals.
        livro<frmRelatorios>(&frmRelParam::optRegSaidas, &frmRelParam::opt1,
                             &frmRelParam::cmdExibir, [&](frmRelatorios* j) {
                                 ASSERT_NE(j->registro(), nullptr);
                                 const TabelaRegistro& t = j->registro()->tabela();
                                 EXPECT_EQ(t.totalContabil(), 99458);
                                 EXPECT_EQ(Total(t, u"P2"_s, IpiBase1), 86400);
                                 EXPECT_EQ(Total(t, u"P2"_s, IpiImposto1), 2808);
                                 EXPECT_EQ(Total(t, u"P2"_s, IpiValor2), 9343);
                                 EXPECT_EQ(Total(t, u"P2"_s, IpiValor3), 907);
                             });
        // Sintegra through its window: the note's record 51.
        QStringList r51;
        for (const QString& l : sintegraPelaJanela(p))
            if (l.startsWith(u"51"_s))
                r51 << u"%1 %2 %3 %4 %5"_s.arg(l.mid(43, 6))
                           .arg(Campo(l, 54, 13))
                           .arg(Campo(l, 67, 13))
                           .arg(Campo(l, 80, 13))
                           .arg(Campo(l, 93, 13));
        EXPECT_EQ(r51, QStringList{u"000202 99458 2808 9343 907"_s});
    });
}

INSTANCIA_MOTORES(MesDoValorCorrigido);

// March of this year in each program, every note in as the user brings it: the sales by the
// XML batch window, the purchase and the service through the invoice form on the entries the
// entry window saves. Orlumo's company is no IPI payer, Brevant's and Tervano's are. By hand:
//  1001 NF-e of 04/03, CFOP 5102: D1 1.000,00 CST 51 fully deferred (vICMS 0,00), D2 100,00
//       CST 00 at 18 %: 18,00; 1.100,00.
//  1003 NF-e of 06/03 of two CFOPs: S1 800,00 CFOP 5102, ICMS 18 % 144,00, IPI 10 % 80,00
//       (CST 50); S2 800,00 CFOP 5101, ICMS 144,00, IPI not taxed (CST 53, no IPI row);
//       1.680,00: S1's line 880,00 (its IPI under "Outras" in P9), S2's 800,00.
//  601  purchase typed in the invoice form, entry of 1.600,00 of 05/03: P1 1.000,00 CFOP 1102,
//       ICMS 12 % 120,00 and IPI 10 % 100,00 (the form works both out); P2 500,00 CFOP 1556,
//       ICMS code 3: lines of 1.100,00 and 500,00 as the items state them. In Orlumo the IPI is
//       no credit: code 3, its 1.100,00 among the other entries of P8.
//  701  service typed in the invoice form, entry of 300,00 of 07/03: SV 300,00, ISSQN 5 %
//       15,00, CFOP 5933.
// ICMS: debits 18,00 + 144,00 + 144,00 = 306,00, credits 120,00, due 186,00.
class MesItemAItem : public MesImportado {
protected:
    // The batch window of sales on the files, the complement completed, its questions answered.
    void loteDaJanela(const QList<NFeGerada>& notas) const
    {
        QStringList arquivos;
        for (const NFeGerada& n : notas)
            arquivos << ArquivoXML(banco->arquivo(u"xml"_s), u"nfe%1.xml"_s.arg(n.numero),
                                   TextoNFe(n));
        std::unique_ptr<JanelaLoteXML> j(qobject_cast<JanelaLoteXML*>(CriaJanela(u"frmLoteXML"_s)));
        ASSERT_TRUE(j);
        j->show();
        j->defineArquivos(arquivos);
        RoteiroMensagens roteiro;
        for (int k = 0; k < 4; ++k)
            roteiro.responde(RespostaMensagem::Ok);
        AtendeModais modais(CompletaComplemento);
        j->cmdImportaXML->click();
        EXPECT_EQ(modais.atendidas(), QStringList{u"frmXMLComplementoContabil"_s});
        for (const NFeGerada& n : notas)
            EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = ?", {n.numero}), 1)
                << n.numero.toStdString() << roteiro.textos().join(u'\n').toStdString();
    }

    struct TributoDigitado {
        QString tributo, cst, base, cfop, aliquota;
    };
    struct ItemDigitado {
        QString produto, preco;
        QList<TributoDigitado> tributos;
        QString desconto = {}; // the item's own, when it has one
    };

    // The note of an entry completed in the invoice form: its items, then each item's taxes
    // chosen, typed and added, the ISS dialog answered, and "Registrar".
    void completaNoFormulario(qint64 cdDoc, const QList<ItemDigitado>& itens) const
    {
        std::unique_ptr<frmLanNF> j(qobject_cast<frmLanNF*>(CriaJanela(u"frmLanNF"_s)));
        ASSERT_TRUE(j);
        j->txtCodigo->setText(QString::number(cdDoc));
        j->show();
        QCoreApplication::processEvents();
        digitaNota(j.get(), itens);
    }

    // The note typed in the open invoice form, from its header to "Registrar".
    static void digitaNota(frmLanNF* j, const QList<ItemDigitado>& itens)
    {
        RoteiroMensagens roteiro;
        j->cmdAvancar1->click();
        for (const ItemDigitado& i : itens) {
            j->txtProduto->setText(i.produto);
            j->txtQuantidade->setText(u"1"_s);
            j->txtPreco->setText(i.preco);
            if (!i.desconto.isEmpty())
                j->txtDescontoTotalItem->setText(i.desconto);
            j->tlbMenuItens->actions().at(0)->trigger();
        }
        j->cmdAvancar2->click();
        AtendeModais iss([](QWidget* w) {
            auto* d = qobject_cast<frmISSDados*>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            d->cmdSalvar->click();
        });
        for (int k = 0; k < itens.size(); ++k) {
            ClicaLinha(j->lvwTribsItens, k);
            (itens[k].tributos.size() > 1 ? j->opt2 : j->opt1)->setChecked(true);
            for (const TributoDigitado& t : itens[k].tributos) {
                j->txtTributo->setText(t.tributo);
                if (t.tributo == u"ISSQN"_s) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !iss.atendidas().isEmpty(); }, 5000))
                        << "the ISS dialog answered";
                }
                j->txtCST->setText(t.cst);
                j->txtBase->setText(t.base);
                j->txtCfop->setText(t.cfop);
                if (t.base == u"1"_s)
                    j->txtAliquota->setText(t.aliquota);
                j->tlbMenuTribs->actions().at(0)->trigger();
            }
        }
        j->cmdSalvar->click();
        ASSERT_EQ(roteiro.textos().value(roteiro.textos().size() - 1),
                  u"Registro atualizado com sucesso."_s)
            << roteiro.textos().join(u'\n').toStdString();
    }

    NotaDoLancamento lancamento(const ProgramaDoMes& p, const char* numero, int dia, double valor,
                                const char* cfop) const
    {
        NotaDoLancamento d;
        d.empresa = Empresa;
        d.regime = p.livrosSS ? u"SS"_s : u"LP"_s;
        d.numero = QString::fromLatin1(numero);
        d.cfop = QString::fromLatin1(cfop);
        d.estabelecimento = estabelecimento_;
        d.data = QDate(ano_, 3, dia);
        d.valor = valor;
        return d;
    }

    static QString Ipi(const char* cst, const char* base, const char* imposto)
    {
        return imposto
                   ? u"<IPITrib><CST>%1</CST><vBC>%2</vBC><pIPI>10.0000</pIPI><vIPI>%3"
                     "</vIPI></IPITrib>"_s.arg(QString::fromLatin1(cst), QString::fromLatin1(base),
                                               QString::fromLatin1(imposto))
                   : u"<IPINT><CST>%1</CST></IPINT>"_s.arg(QString::fromLatin1(cst));
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?",
            {p.programa != Programa::Orlumo, Empresa});
        NFeGerada duasCfops = Nota("1003", 6, "1680.00");
        duasCfops.itens = {
            Item("S1", "800.00", {}, Icms00("800.00", "18.0000", "144.00"),
                 Ipi("50", "800.00", "80.00"), SemContribuicoes("06")),
            Item("S2", "800.00", {}, Icms00("800.00", "18.0000", "144.00"), Ipi("53", {}, nullptr),
                 SemContribuicoes("06")),
        };
        duasCfops.itens[1].cfop = u"5101"_s;
        duasCfops.totais = Totais("1600.00", "288.00", "0.00", "80.00", "0.00", "0.00", "1680.00");
        loteDaJanela({NotaDiferida(), duasCfops});

        if (!valor("SELECT COUNT(*) FROM CInUnidades WHERE CdUnidade = 'UN'").toInt())
            sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
                "'UNIDADE', ?)",
                {Empresa});
        sql("UPDATE CGePessoa SET inscMunicipal = '4455' WHERE CdPessoa = ?", {estabelecimento_});
        pessoa("F9", "FORN", "44555666000172", "9012345678", "SC");
        pessoa("C9", "CLIE", "77888999000100", "ISENTO", "SC");
        produto("9001", "94036000", "MESA");
        produto("9002", "48201000", "CADERNO");
        produto("9003", "00000000", "MANUTENCAO");
        NotaDoLancamento compra = lancamento(p, "601", 5, 1600, "1102");
        compra.direcao = u"E"_s;
        compra.emitente = u"F9"_s;
        compra.destinatario = estabelecimento_;
        compra.tipo = u"FORN"_s;
        completaNoFormulario(
            GravaNotaDoLancamento(db(), compra),
            {{u"9001"_s,
              u"1000,00"_s,
              {{u"ICMS"_s, u"000"_s, u"1"_s, u"1102"_s, u"12,00"_s},
               {u"IPI"_s, u"00"_s, u"1"_s, u"1102"_s, u"10,00"_s}}},
             {u"9002"_s, u"500,00"_s, {{u"ICMS"_s, u"090"_s, u"3"_s, u"1556"_s, {}}}}});
        NotaDoLancamento servico = lancamento(p, "701", 7, 300, "5933");
        servico.emitente = estabelecimento_;
        servico.destinatario = u"C9"_s;
        completaNoFormulario(
            GravaNotaDoLancamento(db(), servico),
            {{u"9003"_s, u"300,00"_s, {{u"ISSQN"_s, {}, u"1"_s, u"5933"_s, u"5,00"_s}}}});
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }

    // A register's rows from the accounting value on: the cells joined by "|".
    static QStringList Linhas(const TabelaRegistro& t, int primeira, int ultima)
    {
        QStringList linhas;
        for (int i = 1; i <= t.n(); ++i) {
            QStringList celulas;
            for (int c = primeira; c <= ultima; ++c)
                celulas << t.celula(i, c);
            linhas << celulas.join(u'|');
        }
        return linhas;
    }
    static QStringList Linhas(const ApuracaoLivro& livro)
    {
        QStringList linhas;
        for (const LinhaLivroApuracao& l : livro.linhas)
            linhas << u"%1 %2 %3 %4 %5 %6 %7 %8"_s.arg(l.indicadorES, l.cfop, l.indicadorBase)
                          .arg(l.valor)
                          .arg(l.base)
                          .arg(l.imposto)
                          .arg(l.isentas)
                          .arg(l.outras);
        return linhas;
    }
};

TEST_P(MesItemAItem, CadaLinhaComoSeuItemDeclaraEmCadaLivro)
{
    emCadaPrograma([&](const ProgramaDoMes& p) {
        const bool creditaIpi = p.programa != Programa::Orlumo;
        // P1: the purchase's lines as its items state them; the ICMS line's IPI on a code-3
        // row of its own, the code-3 line's value under "BC/VO".
        livro<frmRelatorios>(&frmRelParam::optRegEntradas, &frmRelParam::opt1,
                             &frmRelParam::cmdExibir, [&](frmRelatorios* j) {
                                 ASSERT_NE(j->registro(), nullptr);
                                 const TabelaRegistro& t = j->registro()->tabela();
                                 ConfereSomaDasLinhas(t, u"P1"_s);
                                 EXPECT_EQ(
                                     Linhas(t, 7, 16),
                                     (QStringList{u"1.100,00||1102|1|1.000,00|12,00|120,00|||"_s,
                                                  u"||1102|3|100,00|||||"_s,
                                                  creditaIpi ? u"||1102|||||1|1.000,00|100,00"_s
                                                             : u"||1102|||||3|1.100,00|"_s,
                                                  u"500,00||1556|3|500,00|||||"_s}));
                                 EXPECT_EQ(t.totalContabil(), 160000);
                             });
        // P2: the exits, the stated 0,00 of the deferred item, each CFOP's own line.
        livro<frmRelatorios>(
            &frmRelParam::optRegSaidas, &frmRelParam::opt1, &frmRelParam::cmdExibir,
            [&](frmRelatorios* j) {
                ASSERT_NE(j->registro(), nullptr);
                const TabelaRegistro& t = j->registro()->tabela();
                ConfereSomaDasLinhas(t, u"P2"_s);
                EXPECT_EQ(Linhas(t, 5, 13),
                          (QStringList{u"1.000,00||5102|ICMS|1.000,00|18,00|0,00||"_s,
                                       // An item without IPI, as P8 has it: not
                                       // taxed, its value exempt.
                                       u"||5102|IPI||||1.000,00|"_s,
                                       u"100,00||5102|ICMS|100,00|18,00|18,00||"_s,
                                       u"||5102|IPI||||100,00|"_s,
                                       // The IPI in the ICMS row's value, under
                                       // "Outras": 800,00 + 80,00 = 880,00.
                                       u"880,00||5102|ICMS|800,00|18,00|144,00||80,00"_s,
                                       u"||5102|IPI|800,00|10,00|80,00||"_s,
                                       u"800,00||5101|ICMS|800,00|18,00|144,00||"_s,
                                       u"||5101|IPI||||800,00|"_s}));
                EXPECT_EQ(t.totalContabil(), 278000);
                // So do IPI's, as P8's.
                EXPECT_EQ(Total(t, u"P2"_s, IpiBase1) + Total(t, u"P2"_s, IpiValor2) +
                              Total(t, u"P2"_s, IpiValor3) + Total(t, u"P2"_s, IpiImposto1),
                          278000);
                // ICMS's columns add to the value of the lines: base, exempt
                // and other.
                EXPECT_EQ(Total(t, u"P2"_s, IcmsBase1) + Total(t, u"P2"_s, IcmsValor2) +
                              Total(t, u"P2"_s, IcmsValor3),
                          278000);
            });
        // P8: every document line under its code, the columns adding to the value.
        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasSaidasP8, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                const ApuracaoLivro& p8 = r->apuracao()->livro();
                ConfereSomaDasLinhas(p8);
                EXPECT_EQ(Linhas(p8),
                          (QStringList{
                              u"S 5102 2 100000 0 0 100000 0"_s, u"S 5102 2 10000 0 0 10000 0"_s,
                              u"S 5102 1 88000 80000 8000 0 0"_s, u"S 5101 2 80000 0 0 80000 0"_s,
                              creditaIpi ? u"E 1102 1 110000 100000 10000 0 0"_s
                                         : u"E 1102 3 110000 0 0 0 110000"_s,
                              u"E 1556 3 50000 0 0 0 50000"_s}));
                EXPECT_EQ(p8.totais[TotalEntradas].valor, 160000);
                EXPECT_EQ(p8.totais[TotalSaidas].valor, 278000);
            });
        // P9 and its summary.
        QMap<QString, qint64> p9Valor;
        livro<frmRelatoriosApuracao>(
            &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdExibir,
            [&](frmRelatoriosApuracao* r) {
                ASSERT_NE(r->apuracao(), nullptr);
                const ApuracaoLivro& p9 = r->apuracao()->livro();
                ConfereSomaDasLinhas(p9);
                for (const LinhaLivroApuracao& l : p9.linhas)
                    p9Valor[l.cfop] += l.valor;
                // In the order of the entry dates: the sales of the 4th and 6th, then the
                // purchase entered on the 6th.
                EXPECT_EQ(Linhas(p9), (QStringList{u"S 5102 1 100000 100000 0 0 0"_s,
                                                   u"S 5102 1 10000 10000 1800 0 0"_s,
                                                   u"S 5102 1 88000 80000 14400 0 8000"_s,
                                                   u"S 5101 1 80000 80000 14400 0 0"_s,
                                                   u"E 1102 1 110000 100000 12000 0 10000"_s,
                                                   u"E 1556 3 50000 0 0 0 50000"_s}));
                EXPECT_EQ(p9.totais[TotalEntradas].valor, 160000);
                EXPECT_EQ(p9.totais[TotalSaidas].valor, 278000);
                EXPECT_EQ(p9.totais[TotalSaidas].imposto, 30600);
                EXPECT_EQ(p9.totais[TotalEntradas].imposto, 12000);
                // One sheet: two entries above, four exits below by CFOP (5101's line first,
                // D1's 1.000,00 next), the totals with their labels; the bases as every amount
                // ("1.000,00", ending at 175).
                ASSERT_EQ(r->apuracao()->totalPaginas(), 1);
                QStringList textos;
                for (const ItemDesenho& i : DesenhaPagina(*r->apuracao(), 1, Destino::Papel))
                    if (i.tipo == ItemDesenho::Tipo::Texto)
                        textos << u"%1 %2 %3"_s.arg(i.x).arg(i.y).arg(i.texto);
                for (const QString& t :
                     {u"167 56 1.000,00"_s, u"167 140 1.000,00"_s, u"30 114 TOTAIS:"_s,
                      u"30 184 TOTAIS:"_s, u"130 148 5102"_s, u"130 136 5101"_s})
                    EXPECT_TRUE(textos.contains(t)) << t.toStdString();
            });
        confereResumo(30600, 12000, 18600);

        // The ISS book of the taxpayer through its window: the service's 300,00 and 15,00.
        livroISS([](const ModeloImpressao& iss) {
            QStringList textos;
            for (const ItemDesenho& i : DesenhaPagina(iss, 1, Destino::Papel))
                textos << i.texto;
            EXPECT_EQ(textos.count(u"300,00"_s), 3)
                << "the line's value, the value and base totals";
            EXPECT_EQ(textos.count(u"15,00"_s), 2) << "the line's ISS and its total";
        });

        // SPED Fiscal through its window: the same ICMS.
        const QByteArray fiscal =
            ArquivoSpedPelaJanela<frmSpedFiscal>(u"frmSpedFiscal"_s, [&](frmSpedFiscal* j) {
                j->txtDtaRecolhimento->setText(u"10/04/%1"_s.arg(ano_));
                j->txtCodReceitaSEFAZ->setText(QStringLiteral("1490"));
            });
        const TotaisSped t(fiscal);
        // C190's value of operation is P9's of each CFOP (the service's ISSQN line aside), and
        // each note's C190 lines add to its C100.
        QMap<QString, qint64> operacao = OperacaoPorCfop(fiscal);
        EXPECT_EQ(operacao.take(u"5933"_s), 30000);
        EXPECT_EQ(operacao, p9Valor);
        EXPECT_EQ(t.soma(u"E110"_s, 2), 30600);
        EXPECT_EQ(t.soma(u"E110"_s, 6), 12000);
        EXPECT_EQ(t.soma(u"E110"_s, 13), 18600);
        // E510 has P8's lines: the purchase's IPI line 1.100,00; P2 of 1556 with no IPI row
        // among the other entries (49); S1's IPI line 880,00 (base 800,00, IPI 80,00); the
        // exits with no IPI row not taxed (53): S2's 800,00 in 5101, D1's and D2's 1.100,00 in
        // 5102. Together P8's 1.600,00 + 2.780,00.
        EXPECT_EQ(t.linhasDe(u"E510"_s),
                  (QStringList{u"|E510|1102|00|1100|1000|100|"_s, u"|E510|1556|49|500|0|0|"_s,
                               u"|E510|5101|53|800|0|0|"_s, u"|E510|5102|50|880|800|80|"_s,
                               u"|E510|5102|53|1100|0|0|"_s}));
        EXPECT_EQ(t.soma(u"E510"_s, 4), 160000 + 278000);
    });
}

INSTANCIA_MOTORES(MesItemAItem);

// What the month from the main window differs in from one program to the next: the item that
// opens the service notes' batch (Brevant's menu, the tool bar elsewhere), whether "Lançamentos"
// runs modally, whether the contributions' file exists and whether the purchases' ICMS and IPI
// are credited (the entry complement proposes no credit to a company of Raziviv Nacional).
struct ProgramaDoMenu {
    Programa programa;
    const char* nome;
    const char* servico;
    bool lancamentosModais;
    bool contribuicoes;
    bool creditaCompras;
};

const ProgramaDoMenu ProgramasDoMenu[] = {
    {Programa::Brevant, "Brevant", "mnuNfeSaida", true, true, true},
    {Programa::Orlumo, "Orlumo", "itcXMLServSai", true, true, true},
    {Programa::Tervano, "Tervano", "itcXMLServSai", false, false, false},
};

// The month from each program's main window, the company current, everything through the menu
// items by their keys: entries typed in "Lançamentos" (F5), the sales, purchases and the service
// note through their batch windows with the complement typed, every book and file from its menu
// item. The company pays IPI. By hand, March of this year, the establishment in SC:
//  1101 NF-e of 06/03 to a buyer of SC:
//       S1 5102 1.000,00, ICMS 18 % 180,00, IPI 10 % (CST 50) 100,00: line 1.100,00
//       S2 5101   500,00 + freight 50,00, ICMS 18 % on 550,00 = 99,00, IPI CST 53: line 550,00
//       D1 5102 1.000,00 deferred (CST 51), its stated ICMS 0,00, no IPI: line 1.000,00
//       the note 2.650,00.
//  1102 NF-e of 08/03, one product S3 on two items, CFOP 5102:
//       300,00, ICMS 18 % 54,00, IPI 10 % 30,00: line 330,00
//       200,00, ICMS 18 % 36,00, IPI 10 % 20,00: line 220,00; the note 550,00.
//  1100 NF-e of 15/12 of last year, S4 400,00 at 18 % (72,00), booked now: in December, not in
//       March.
//  601  NF-e of 05/03 from F1 (SC): F1 1.000,00, ICMS 17 % 170,00, IPI 10 % (CST 50) 100,00:
//       1.100,00, CFOP 1102 typed in the complement.
//  602  NF-e of 07/03 from F2 (PR): G1 500,00, ICMS 12 % 60,00, no IPI: 500,00, CFOP 2102.
//  901  NFS-e of 10/03: services 2.000,00, base 2.000,00, rate 0.03, ISS 60,00 not withheld.
// Exits 2.650,00 + 550,00 = 3.200,00; entries 1.100,00 + 500,00 = 1.600,00.
// ICMS: debits 180,00 + 99,00 + 0,00 + 54,00 + 36,00 = 369,00, credits 170,00 + 60,00 = 230,00,
// due 139,00. IPI: debits 100,00 + 30,00 + 20,00 = 150,00, credit 100,00.
// Contributions: the goods at zero rate (CST 06), the service taxed (CST 01): PIS 0,65 % of
// 2.000,00 = 13,00, COFINS 3 % = 60,00; with the cash sale typed in "Lançamentos", 150,25, the
// cumulative base 2.150,25.
class MesPeloMenu : public MesItemAItem {
protected:
    void SetUp() override
    {
        MesItemAItem::SetUp();
        RegistraJanelasDoSistema();
    }
    void gravaMes(const ProgramaDoMes&) override {}
    // The establishment the entries are typed under.
    void prepara() override
    {
        MesItemAItem::prepara();
        sql("INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES ('11222333000181', "
            "'123456789', 'M')");
    }

    // Each program from its main window on a database of its own, handed to confere.
    void emCadaProgramaDoMenu(const std::function<void(const ProgramaDoMenu&)>& confere)
    {
        bool primeiro = true;
        for (const ProgramaDoMenu& p : ProgramasDoMenu) {
            SCOPED_TRACE(p.nome);
            if (!primeiro)
                recomeca();
            primeiro = false;
            abrePrograma(p);
            confere(p);
        }
    }

    // The program's main window on the company.
    void abrePrograma(const ProgramaDoMenu& p)
    {
        DefineProgramaAtual(p.programa);
        // The company enrolled in the program, the cash, sales and costs accounts in its chart.
        EnquadraEmpresaNoRegime(db(), Empresa, p.programa);
        sql("UPDATE empresas SET ipi = TRUE WHERE codigo_empresa = ?", {Empresa});
        sql("UPDATE planoLPSS SET SS = TRUE, SSSERV = TRUE, SSSF = TRUE, LP = TRUE, LPSERV = "
            "TRUE, LPSF = TRUE WHERE Codigo IN (5, 30, 40)");
        abreJanelaPrincipal();
    }

    // An entry as typed; with a document, its number, CFOP and kind too.
    struct LancamentoDigitado {
        const char *diaEMes, *historico, *debito, *credito, *valor;
        const char *documento = nullptr, *cfop = nullptr, *especie = nullptr;
    };

    // The entries typed in the window F5 opens, each from the date to "Registrar" by the keys;
    // a modal window is typed in while it runs, and closed whatever the typing found.
    void lancamentosPorF5(const ProgramaDoMenu& p, const QList<LancamentoDigitado>& lancamentos)
    {
        bool digitados = false;
        const auto digitaTodos = [&](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), u"frmExtraCaixa"_s);
            for (const LancamentoDigitado& l : lancamentos) {
                SCOPED_TRACE(l.historico);
                // Each entry starts where the last one left the window: in the date.
                ASSERT_EQ(teclado::NomeFoco(), u"txtData"_s);
                teclado::Digita(QString::fromLatin1(l.diaEMes) + QString::number(ano_));
                teclado::TabAte(u"cboHistorico"_s);
                teclado::Digita(QString::fromLatin1(l.historico));
                for (const auto& [caixa, conta] :
                     {std::pair{u"txtContaD"_s, l.debito}, {u"txtContaC"_s, l.credito}}) {
                    teclado::TabAte(caixa);
                    teclado::Digita(QString::fromLatin1(conta));
                    teclado::Tecla(Qt::Key_Tab);
                }
                teclado::TabAte(u"txtValor"_s);
                teclado::Digita(QString::fromLatin1(l.valor));
                if (l.documento)
                    for (const auto& [caixa, texto] : {std::pair{u"txtNoDoc"_s, l.documento},
                                                       {u"txtCfop"_s, l.cfop},
                                                       {u"txtEspecie"_s, l.especie}}) {
                        teclado::TabAte(caixa);
                        teclado::Digita(QString::fromLatin1(texto));
                    }
                teclado::TabAte(u"cmdAdicionar"_s);
                teclado::Tecla(Qt::Key_Return);
            }
            digitados = true;
        };
        const auto digita = [&](QWidget* janela) {
            digitaTodos(janela);
            janela->close();
        };
        RoteiroMensagens mensagens;
        if (p.lancamentosModais) {
            teclado::NoModal(digita);
            QTest::keyClick(principal_.data(), Qt::Key_F5);
        } else {
            QTest::keyClick(principal_.data(), Qt::Key_F5);
            teclado::Assenta();
            ASSERT_NE(janelaAtiva(), nullptr) << "F5 opened no window";
            digita(janelaAtiva());
        }
        teclado::Assenta();
        EXPECT_TRUE(digitados) << "the window of F5 was not typed in";
        EXPECT_EQ(mensagens.textos(), QStringList());
    }

    // The complement typed as the user does: from its first box on, Enter from box to box, each
    // box named in textos typed over (its text selected first), and Enter on "Avançar" after the
    // last box; the credit account typed is the chart's codigoCredito.
    static void ComplementoPorTeclas(QWidget* w, const QList<std::pair<QString, QString>>& textos,
                                     const QString& codigoCredito = QStringLiteral("30"))
    {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        QStringList vistas;
        for (int k = 0; k < 20 && teclado::NomeFoco() != u"cmdAvancar"_s; ++k) {
            vistas << teclado::NomeFoco();
            for (const auto& [caixa, texto] : textos)
                if (caixa == vistas.last()) {
                    teclado::Tecla(Qt::Key_A, Qt::ControlModifier);
                    teclado::Digita(texto);
                }
            teclado::Tecla(Qt::Key_Return);
        }
        for (const auto& [caixa, texto] : textos)
            EXPECT_TRUE(vistas.contains(caixa))
                << caixa.toStdString() << ": " << vistas.join(u' ').toStdString();
        // The typed accounts taken from the chart.
        EXPECT_EQ(d->lblCodContaD->text(), u"5"_s);
        EXPECT_EQ(d->lblCodContaC->text(), codigoCredito);
        ASSERT_EQ(teclado::NomeFoco(), u"cmdAvancar"_s) << vistas.join(u' ').toStdString();
        teclado::Tecla(Qt::Key_Return);
    }
    static QList<std::pair<QString, QString>> Contas(QList<std::pair<QString, QString>> outros = {})
    {
        outros << std::pair{u"txtContaD"_s, u"1.1.1.1.1"_s}
               << std::pair{u"txtContaC"_s, u"3.1.1.1.1"_s};
        return outros;
    }

    // The files through the batch window of the menu item, their paths typed in the box (folder
    // and names), the complement answered by completa and the questions by respostas; every
    // file imported.
    void loteDoMenu(
        const QString& item, const QStringList& arquivos,
        const std::function<void(QWidget*)>& completa,
        const QList<RespostaMensagem>& respostas = QList<RespostaMensagem>(4, RespostaMensagem::Ok))
    {
        escolhe(item);
        auto* lote = qobject_cast<JanelaLoteXML*>(janelaAtiva());
        ASSERT_NE(lote, nullptr) << item.toStdString();
        principal_->activateWindow();
        lote->txtCaminho->setFocus();
        teclado::Assenta();
        ASSERT_EQ(teclado::NomeFoco(), u"txtCaminho"_s);
        QStringList nomes;
        for (const QString& a : arquivos)
            nomes << QFileInfo(a).fileName();
        teclado::Digita(arquivos.size() == 1
                            ? arquivos.front()
                            : QFileInfo(arquivos.front()).path() + u" "_s + nomes.join(u' '));
        RoteiroMensagens roteiro(respostas);
        // A complement the answer left open is closed, so the batch ends and the test fails.
        AtendeModais modais([&completa, &roteiro](QWidget* w) {
            completa(w);
            if (w->isVisible()) {
                ADD_FAILURE() << "the complement stayed open: "
                              << roteiro.textos().join(u'/').toStdString();
                w->close();
            }
        });
        lote->cmdImportaXML->setFocus();
        teclado::Assenta();
        teclado::Tecla(Qt::Key_Space);
        EXPECT_EQ(modais.atendidas(), QStringList{u"frmXMLComplementoContabil"_s})
            << roteiro.textos().join(u'/').toStdString();
        lote->close();
        teclado::Assenta();
    }

    // A book's window through the fiscal books' parameters of their menu item, on the month and
    // the establishment, the book (and its model) chosen; the window botao opens handed to olha.
    template <class Janela>
    void livroDoMenu(QRadioButton* frmRelParam::*opcao, QRadioButton* frmRelParam::*modelo,
                     QPushButton* frmRelParam::*botao, const std::function<void(Janela*)>& olha)
    {
        escolhe(u"mnuRelFiscal"_s);
        // The window may close itself once its book is shown.
        QPointer<frmRelParam> parametros = qobject_cast<frmRelParam*>(janelaAtiva());
        ASSERT_NE(parametros, nullptr);
        parametros->txtEstabelecimento->setText(estabelecimento_);
        parametros->txtDataIni->setText(u"01/03/%1"_s.arg(ano_));
        parametros->txtDataFim->setText(u"31/03/%1"_s.arg(ano_));
        (parametros->*opcao)->setChecked(true);
        if (modelo)
            (parametros->*modelo)->setChecked(true);
        NaJanela<Janela>(parametros.data()->*botao, olha);
        FechaNoQuadro(parametros);
        teclado::Assenta();
    }
    void apuracaoDoMenu(QRadioButton* frmRelParam::*opcao,
                        const std::function<void(const ApuracaoLivro&)>& olha)
    {
        livroDoMenu<frmRelatoriosApuracao>(opcao, nullptr, &frmRelParam::cmdExibir,
                                           [&](frmRelatoriosApuracao* r) {
                                               ASSERT_NE(r->apuracao(), nullptr);
                                               ConfereSomaDasLinhas(r->apuracao()->livro());
                                               olha(r->apuracao()->livro());
                                           });
    }
    void registroDoMenu(QRadioButton* frmRelParam::*opcao,
                        const std::function<void(const TabelaRegistro&)>& olha)
    {
        livroDoMenu<frmRelatorios>(opcao, &frmRelParam::opt1, &frmRelParam::cmdExibir,
                                   [&](frmRelatorios* j) {
                                       ASSERT_NE(j->registro(), nullptr);
                                       olha(j->registro()->tabela());
                                   });
    }

    // An ISS book of the month through the window of its menu item: the texts of its first page.
    QStringList issDoMenu(QRadioButton* frmRelParamISSQN::*opcao)
    {
        RoteiroMensagens mensagens;
        escolhe(u"mnuRelISSQN"_s);
        QPointer<frmRelParamISSQN> f = qobject_cast<frmRelParamISSQN*>(janelaAtiva());
        if (!f) {
            ADD_FAILURE() << "mnuRelISSQN opened no ISS window";
            return {};
        }
        f->txtEstabelecimento->setText(estabelecimento_);
        f->txtDataIni->setText(u"01/03/%1"_s.arg(ano_));
        f->txtDataFim->setText(u"31/03/%1"_s.arg(ano_));
        (f->*opcao)->setChecked(true);
        QStringList textos;
        NaJanela<frmRelatoriosISSQN>(f->cmdExibir, [&](frmRelatoriosISSQN* j) {
            for (const ItemDesenho& i : DesenhaPagina(*j->modelo(), 1, Destino::Papel))
                textos << i.texto;
        });
        FechaNoQuadro(f);
        teclado::Assenta();
        EXPECT_EQ(mensagens.textos(), QStringList());
        return textos;
    }

    NFeGerada venda() const
    {
        NFeGerada n = Nota("1101", 6, "2650.00");
        n.itens = {
            Item("S1", "1000.00", {}, Icms00("1000.00", "18.0000", "180.00"),
                 Ipi("50", "1000.00", "100.00"), SemContribuicoes("06")),
            Item("S2", "500.00", u"50.00"_s, Icms00("550.00", "18.0000", "99.00"),
                 Ipi("53", {}, nullptr), SemContribuicoes("06")),
            NotaDiferida().itens.front(),
        };
        n.itens[1].cfop = u"5101"_s;
        n.totais = Totais("1550.00", "279.00", "50.00", "100.00", "0.00", "0.00", "2650.00");
        return n;
    }
    NFeGerada vendaDeUmProduto() const
    {
        NFeGerada n = Nota("1102", 8, "550.00");
        n.itens = {Item("S3", "300.00", {}, Icms00("300.00", "18.0000", "54.00"),
                        Ipi("50", "300.00", "30.00"), SemContribuicoes("06")),
                   Item("S3", "200.00", {}, Icms00("200.00", "18.0000", "36.00"),
                        Ipi("50", "200.00", "20.00"), SemContribuicoes("06"))};
        n.totais = Totais("500.00", "90.00", "0.00", "50.00", "0.00", "0.00", "550.00");
        return n;
    }
    // A sale of 800,00 of 20/03 that is cancelled once imported.
    NFeGerada vendaCancelada() const
    {
        NFeGerada n = Nota("1103", 20, "800.00");
        n.itens = {Item("S3", "800.00", {}, Icms00("800.00", "18.0000", "144.00"), {},
                        SemContribuicoes("06"))};
        n.totais = Totais("800.00", "144.00", "0.00", "0.00", "0.00", "0.00", "800.00");
        return n;
    }
    // The note of the entry with that document cancelled as the user cancels it: in
    // "Alteração/Exclusão de lançamentos" from the menu, the entry changed to "02 - Documento
    // cancelado" with the note's access key and saved; the invoice form the save opens is closed.
    void cancelaPelaAlteracao(const QString& documento, const QString& chave)
    {
        escolhe(u"mnuAltExcLanc"_s);
        auto* lista = qobject_cast<frmAltLancamentosNew*>(janelaAtiva());
        ASSERT_NE(lista, nullptr);
        QTreeWidgetItem* linha = nullptr;
        for (int i = 0; i < lista->lvwLista->topLevelItemCount() && !linha; ++i)
            for (int c = 0; c < lista->lvwLista->columnCount(); ++c)
                if (lista->lvwLista->topLevelItem(i)->text(c).trimmed() == documento)
                    linha = lista->lvwLista->topLevelItem(i);
        ASSERT_NE(linha, nullptr) << documento.toStdString();
        lista->lvwLista->setCurrentItem(linha);
        principal_->activateWindow();
        lista->lvwLista->setFocus();
        teclado::Assenta();
        QStringList abertas;
        teclado::NoModal([&](QWidget* w) {
            abertas << w->objectName();
            auto* d = qobject_cast<frmAltLancamentos1*>(w);
            if (!d) {
                w->close();
                return;
            }
            d->cboSituacaoNota->setCurrentIndex(1);
            d->txtChaveAcesso->setText(chave);
            teclado::NoModal([&](QWidget* nota) {
                abertas << nota->objectName();
                nota->close();
            });
            d->cmdSalvar->click();
        });
        // Enter on the entry changes it.
        teclado::Tecla(Qt::Key_Return);
        teclado::Assenta();
        FechaNoQuadro(lista);
        teclado::Assenta();
        EXPECT_EQ(abertas, (QStringList{u"frmAltLancamentos1"_s, u"frmLanNF"_s}));
        EXPECT_EQ(
            valor("SELECT SituacaoNotaICMS_IPI FROM CLFNotasFiscais WHERE NrDoc = ?", {documento})
                .toString(),
            u"02"_s);
    }
    NFeGerada vendaDeDezembro() const
    {
        NFeGerada n = Nota("1100", 15, "400.00", 12);
        n.data = u"%1-12-15T10:00:00-03:00"_s.arg(ano_ - 1);
        n.itens = {Item("S4", "400.00", {}, Icms00("400.00", "18.0000", "72.00"), {},
                        SemContribuicoes("06"))};
        n.totais = Totais("400.00", "72.00", "0.00", "0.00", "0.00", "0.00", "400.00");
        return n;
    }
    QList<NFeGerada> notasDeCompra() const
    {
        NFeGerada sc = Nota("601", 5, "1100.00");
        sc.emitente = u"44555666000172"_s;
        sc.destinatario = u"11222333000181"_s;
        sc.destinatarioNome = u"EMPRESA"_s;
        sc.itens = {Item("F1", "1000.00", {}, Icms00("1000.00", "17.0000", "170.00"),
                         Ipi("50", "1000.00", "100.00"), {})};
        sc.totais = Totais("1000.00", "170.00", "0.00", "100.00", "0.00", "0.00", "1100.00");
        NFeGerada pr = Nota("602", 7, "500.00");
        pr.emitente = u"77888999000100"_s;
        pr.destinatario = sc.destinatario;
        pr.destinatarioNome = sc.destinatarioNome;
        pr.itens = {Item("G1", "500.00", {}, Icms00("500.00", "12.0000", "60.00"), {}, {})};
        pr.totais = Totais("500.00", "60.00", "0.00", "0.00", "0.00", "0.00", "500.00");
        return {sc, pr};
    }
    NFSeGerada servico() const
    {
        NFSeGerada s;
        s.numero = u"901"_s;
        s.codigo = u"V901"_s;
        s.data = u"%1-03-10T10:00:00"_s.arg(ano_);
        s.valor = s.base = u"2000.00"_s;
        s.aliquota = u"0.03"_s;
        s.iss = u"60.00"_s;
        s.issRetido = u"2"_s;
        s.pis = s.cofins = u"0.00"_s;
        s.prestador = u"11222333000181"_s;
        s.prestadorNome = u"EMPRESA"_s;
        s.tomador = u"12345678000195"_s;
        s.tomadorNome = u"CLIENTE DE SERVICO"_s;
        return s;
    }

    // The month's notes through the batch windows of the program's items.
    void notasDoMes(const ProgramaDoMenu& p)
    {
        const QString pasta = banco->arquivo(u"xml"_s);
        QStringList vendas;
        for (const NFeGerada& n : {venda(), vendaDeUmProduto(), vendaDeDezembro()})
            vendas << ArquivoXML(pasta, u"nfe%1.xml"_s.arg(n.numero), TextoNFe(n));
        loteDoMenu(u"mnu_XMLSaida"_s, vendas, [](QWidget* w) {
            ComplementoPorTeclas(w, Contas({{u"txtCodTipoItem"_s, u"00"_s}}));
        });
        for (const char* numero : {"1100", "1101", "1102"})
            EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = ?", {QString::fromLatin1(numero)}), 1)
                << numero;
        // December's sale booked in its own month.
        EXPECT_EQ(valor("SELECT lancamento FROM lancamentos WHERE no_doc = '1100'").toDate(),
                  QDate(ano_ - 1, 12, 15));

        // The purchases through "NF-e Entrada", the complement typed: CFOP 1102 and the
        // history; 601 from SC keeps 1102, 602 from PR becomes 2102.
        QStringList compras;
        for (const NFeGerada& c : notasDeCompra())
            compras << ArquivoXML(pasta, u"nfe%1.xml"_s.arg(c.numero),
                                  c.numero == u"602"_s
                                      ? TextoNFe(c).replace(u"<UF>SC</UF></enderEmit>"_s,
                                                            u"<UF>PR</UF></enderEmit>"_s)
                                      : TextoNFe(c));
        loteDoMenu(u"mnu_XMLEntrada"_s, compras, [](QWidget* w) {
            ComplementoPorTeclas(w, Contas({{u"txtCfop"_s, u"1102"_s},
                                            {u"txtCodTipoItem"_s, u"00"_s},
                                            {u"txtComplemento"_s, u"COMPRA DE MATERIAL"_s}}));
        });
        EXPECT_EQ(valor("SELECT MIN(t.CdCFOP) || MAX(t.CdCFOP) FROM CLFNFItensTrib t JOIN "
                        "CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE n.NrDoc = '601'")
                      .toString(),
                  u"11021102"_s);
        EXPECT_EQ(valor("SELECT MIN(t.CdCFOP) || MAX(t.CdCFOP) FROM CLFNFItensTrib t JOIN "
                        "CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE n.NrDoc = '602'")
                      .toString(),
                  u"21022102"_s);
        // What the user typed is the purchases' history.
        EXPECT_EQ(conta("lancamentos", "historico LIKE '%COMPRA DE MATERIAL%'"), 2);

        // The service note through its window, its accounts typed.
        loteDoMenu(QString::fromLatin1(p.servico),
                   {ArquivoXML(pasta, u"901.xml"_s, TextoNFSe(servico()))},
                   [](QWidget* w) { ComplementoPorTeclas(w, Contas()); },
                   {RespostaMensagem::Ok, RespostaMensagem::Nao});
        EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = '901'"), 1);
        // What the SPED participants and items need beyond the notes.
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CGePessoa SET inscMunicipal = '55501' WHERE CdPessoa = ?", {estabelecimento_});
    }

    // The month of the program from its main window, every figure against the hand computation.
    void confereMes(const ProgramaDoMenu& p);

    // The computation window of the menu item on the year and the period of the index (a quarter
    // or a month); from the registry where the menu that holds the item is not shown (Orlumo's
    // tax windows), kept in doRegistro_ until fechaJanela.
    QWidget* abreNoPeriodo(const QString& nome, int ano, int indice)
    {
        const QString item = ItemQueAbre(nome);
        const QAction* acao = principal_->findChild<QAction*>(item);
        const auto* menu = acao ? qobject_cast<QMenu*>(acao->parent()) : nullptr;
        QWidget* j = nullptr;
        if (!menu || !menu->menuAction()->isVisible()) {
            doRegistro_.reset(CriaJanela(nome));
            j = doRegistro_.get();
            if (j)
                j->show();
            QCoreApplication::processEvents();
        } else {
            escolhe(item);
            j = janelaAtiva();
        }
        if (!j || j->objectName() != nome) {
            ADD_FAILURE() << nome.toStdString() << " not opened";
            return nullptr;
        }
        QComboBox *anos = nullptr, *periodo = nullptr;
        if (auto* apuracao = qobject_cast<JanelaApuracao*>(j))
            std::tie(anos, periodo) = std::pair(apuracao->cboAno, apuracao->cboPeriodo);
        else if (auto* lucro = qobject_cast<frmCalcLucPreDLD*>(j))
            std::tie(anos, periodo) = std::pair(lucro->cboAno, lucro->cboMes);
        if (!anos || !periodo) {
            ADD_FAILURE() << nome.toStdString() << " has no period";
            return nullptr;
        }
        anos->setCurrentText(QString::number(ano));
        periodo->setCurrentIndex(indice);
        Q_EMIT periodo->activated(indice);
        return j;
    }
    void fechaJanela(QWidget* j)
    {
        if (j == doRegistro_.get())
            doRegistro_.reset();
        else
            FechaNoQuadro(j);
        teclado::Assenta();
    }
    // Each row of a list: its columns joined by "|".
    static QStringList LinhasDaLista(QTreeWidget* lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QStringList colunas;
            for (int c = 0; c < lista->columnCount(); ++c)
                colunas << lista->topLevelItem(i)->text(c).trimmed();
            linhas << colunas.join(u'|');
        }
        return linhas;
    }

    // The ECF of the year through its window from the menu, the quarters confirmed as they come,
    // passing its layout and its own sums; its records.
    // What the ECF needs beyond the month: the company's representative, account 40's reference.
    void preparaEcf()
    {
        sql("INSERT INTO representante (codigo_empresa, nome, CertDigital, RespLegal) VALUES "
            "(?, 'ANA SOCIA', '98765432100', 1)",
            {Empresa});
        sql("INSERT INTO RefPlanos (CodPlanoLPSS, NivelRef, CodEmpresa) VALUES (40, '9.99.40', "
            "0)");
    }
    // The ECF window as it comes up from the menu: the year, the file destino, the quarters
    // confirmed as they come; what it says on generating kept in avisos.
    std::function<void(QWidget*)> geraEcf(const QString& destino, QStringList& avisos) const
    {
        return [this, destino, &avisos](QWidget* w) {
            if (qobject_cast<frmGray*>(w))
                return;
            auto* j = qobject_cast<frmSpedContFiscal*>(w);
            if (!j) {
                ADD_FAILURE() << w->objectName().toStdString();
                w->close();
                return;
            }
            j->txtDataIni->setText(u"01/01/%1"_s.arg(ano_));
            j->txtDataFim->setText(u"31/12/%1"_s.arg(ano_));
            j->txtCaminho->setText(destino);
            QuandoModal([](QWidget* d) {
                auto* trimestres = qobject_cast<frmSpedContFiscalTrimestres*>(d);
                ASSERT_NE(trimestres, nullptr) << d->objectName().toStdString();
                trimestres->cmdConfirma->click();
            });
            RoteiroMensagens gerado;
            j->cmdGerar->click();
            avisos = gerado.textos();
            w->close();
        };
    }

    QStringList ecfDoMenu()
    {
        preparaEcf();
        const QString destino = banco->arquivo(u"ecf_%1.txt"_s.arg(ano_));
        QStringList avisos;
        const QString item = ItemQueAbre(u"frmSpedContFiscal"_s);
        EXPECT_FALSE(item.isEmpty());
        {
            // The company has no partner: the window says so as it opens, and the register is
            // not opened.
            RoteiroMensagens socios({RespostaMensagem::Nao});
            AtendeModais modais(geraEcf(destino, avisos));
            escolhe(item);
            EXPECT_TRUE(socios.textos().value(0).startsWith(
                u"É preciso ter cadastrado ao menos um sócio na empresa"_s))
                << socios.textos().join(u'\n').toStdString();
            EXPECT_TRUE(modais.atendidas().contains(u"frmSpedContFiscal"_s))
                << modais.atendidas().join(u' ').toStdString();
        }
        teclado::Assenta();
        EXPECT_EQ(avisos,
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        const QByteArray conteudo = Conteudo(destino);
        EXPECT_EQ(ConfereArquivo(LeiauteEcf(), conteudo), QStringList());
        EXPECT_EQ(SomasDosRegistros::Ecf(conteudo), QStringList());
        return QString::fromLatin1(conteudo).split(u"\r\n"_s);
    }

    std::unique_ptr<QWidget> doRegistro_;
};

void MesPeloMenu::confereMes(const ProgramaDoMenu& p)
{
    abrePrograma(p);
    // Two entries typed: 150,25 of sales in cash, 25,00 of costs paid.
    lancamentosPorF5(p, {{"1203", "VENDA A VISTA", "1.1.1.1.1", "3.1.1.1.1", "15025"},
                         {"1303", "COMPRA A VISTA", "4.1.1.1.1", "1.1.1.1.1", "2500"}});
    QSqlQuery q = ExecutaSQL(db(), u"SELECT lancamento, TRIM(historico), no_doc, codcdebito, "
                                   "codccredito, CAST(ROUND(valor * 100) AS INTEGER) FROM "
                                   "lancamentos ORDER BY codigo"_s);
    QStringList digitados;
    while (q.next())
        digitados << u"%1|%2|%3|%4|%5|%6"_s.arg(
            q.value(0).toDate().toString(Qt::ISODate), q.value(1).toString(), q.value(2).toString(),
            q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
    EXPECT_EQ(digitados, (QStringList{u"%1-03-12|VENDA A VISTA||5|30|15025"_s.arg(ano_),
                                      u"%1-03-13|COMPRA A VISTA||40|5|2500"_s.arg(ano_)}));

    notasDoMes(p);
    // The purchases' credits: ICMS 170,00 + 60,00, IPI 100,00; none without credit, each
    // purchase's whole line then among the other entries (code 3).
    const bool credita = p.creditaCompras;
    const qint64 creditoIcms = credita ? 23000 : 0, creditoIpi = credita ? 10000 : 0;

    // P1: each purchase line as its item states it; 601's IPI credited on a line of its
    // own, the IPI in the ICMS line's value on a code-3 row: 1.100,00 = 1.000,00 + 100,00.
    registroDoMenu(&frmRelParam::optRegEntradas, [&](const TabelaRegistro& t) {
        ConfereSomaDasLinhas(t, u"P1"_s);
        EXPECT_EQ(
            Linhas(t, 7, 16),
            (credita ? QStringList{u"1.100,00||1102|1|1.000,00|17,00|170,00|||"_s,
                                   u"||1102|3|100,00|||||"_s, u"||1102|||||1|1.000,00|100,00"_s,
                                   u"500,00||2102|1|500,00|12,00|60,00|||"_s}
                     : QStringList{u"1.100,00||1102|3|1.100,00|||||"_s, u"||1102|||||3|1.100,00|"_s,
                                   u"500,00||2102|3|500,00|||||"_s}));
        EXPECT_EQ(t.totalContabil(), 160000);
        EXPECT_EQ(Total(t, u"P1"_s, IcmsBase1), credita ? 150000 : 0);
        EXPECT_EQ(Total(t, u"P1"_s, IcmsImposto1), creditoIcms);
        EXPECT_EQ(Total(t, u"P1"_s, IpiBase1), credita ? 100000 : 0);
        EXPECT_EQ(Total(t, u"P1"_s, IpiImposto1), creditoIpi);
    });
    // P2: the exits, the IPI beyond the base under "Outras", every item in the IPI columns.
    registroDoMenu(&frmRelParam::optRegSaidas, [&](const TabelaRegistro& t) {
        ConfereSomaDasLinhas(t, u"P2"_s);
        EXPECT_EQ(Linhas(t, 5, 13),
                  (QStringList{
                      u"1.100,00||5102|ICMS|1.000,00|18,00|180,00||100,00"_s,
                      u"||5102|IPI|1.000,00|10,00|100,00||"_s,
                      u"550,00||5101|ICMS|550,00|18,00|99,00||"_s, u"||5101|IPI||||550,00|"_s,
                      // The deferred item's stated 0,00, no IPI: not taxed.
                      u"1.000,00||5102|ICMS|1.000,00|18,00|0,00||"_s, u"||5102|IPI||||1.000,00|"_s,
                      // One product on two items, each on its own line.
                      u"330,00||5102|ICMS|300,00|18,00|54,00||30,00"_s,
                      u"||5102|IPI|300,00|10,00|30,00||"_s,
                      u"220,00||5102|ICMS|200,00|18,00|36,00||20,00"_s,
                      u"||5102|IPI|200,00|10,00|20,00||"_s}));
        EXPECT_EQ(t.totalContabil(), 320000);
        // ICMS: base 1.000,00 + 550,00 + 1.000,00 + 300,00 + 200,00, the IPI 150,00 other.
        EXPECT_EQ(Total(t, u"P2"_s, IcmsBase1), 305000);
        EXPECT_EQ(Total(t, u"P2"_s, IcmsImposto1), 36900);
        EXPECT_EQ(Total(t, u"P2"_s, IcmsValor3), 15000);
        // IPI: base 1.500,00, IPI 150,00; S2 and D1 not taxed, 1.550,00.
        EXPECT_EQ(Total(t, u"P2"_s, IpiBase1), 150000);
        EXPECT_EQ(Total(t, u"P2"_s, IpiImposto1), 15000);
        EXPECT_EQ(Total(t, u"P2"_s, IpiValor2) + Total(t, u"P2"_s, IpiValor3), 155000);
    });

    // P8 (IPI): S1 and the two items of S3 taxed, their lines 1.100,00, 330,00 and 220,00;
    // S2 and D1 exempt (550,00 and 1.000,00); 601 credited, 602 without IPI (code 3).
    QMap<QString, qint64> p8Valor;
    apuracaoDoMenu(&frmRelParam::optRegEntradasSaidasP8, [&](const ApuracaoLivro& p8) {
        QStringList linhas = Linhas(p8);
        linhas.sort();
        EXPECT_EQ(
            linhas,
            (QStringList{credita ? u"E 1102 1 110000 100000 10000 0 0"_s
                                 : u"E 1102 3 110000 0 0 0 110000"_s,
                         u"E 2102 3 50000 0 0 0 50000"_s, u"S 5101 2 55000 0 0 55000 0"_s,
                         u"S 5102 1 110000 100000 10000 0 0"_s, u"S 5102 1 22000 20000 2000 0 0"_s,
                         u"S 5102 1 33000 30000 3000 0 0"_s, u"S 5102 2 100000 0 0 100000 0"_s}));
        EXPECT_EQ(p8.totais[TotalSaidas].valor, 320000);
        EXPECT_EQ(p8.totais[TotalSaidas].imposto, 15000);
        EXPECT_EQ(p8.totais[TotalEntradas].valor, 160000);
        EXPECT_EQ(p8.totais[TotalEntradas].imposto, creditoIpi);
    });
    // P9 (ICMS): the IPI of a line under "Outras".
    QMap<QString, qint64> p9Valor;
    apuracaoDoMenu(&frmRelParam::optRegEntradasP9, [&](const ApuracaoLivro& p9) {
        QStringList linhas = Linhas(p9);
        linhas.sort();
        EXPECT_EQ(
            linhas,
            (QStringList{
                credita ? u"E 1102 1 110000 100000 17000 0 10000"_s
                        : u"E 1102 3 110000 0 0 0 110000"_s,
                credita ? u"E 2102 1 50000 50000 6000 0 0"_s : u"E 2102 3 50000 0 0 0 50000"_s,
                u"S 5101 1 55000 55000 9900 0 0"_s, u"S 5102 1 100000 100000 0 0 0"_s,
                u"S 5102 1 110000 100000 18000 0 10000"_s, u"S 5102 1 22000 20000 3600 0 2000"_s,
                u"S 5102 1 33000 30000 5400 0 3000"_s}));
        for (const LinhaLivroApuracao& l : p9.linhas)
            p9Valor[l.cfop] += l.valor;
        EXPECT_EQ(p9.totais[TotalSaidas].valor, 320000);
        EXPECT_EQ(p9.totais[TotalSaidas].imposto, 36900);
        EXPECT_EQ(p9.totais[TotalEntradas].valor, 160000);
        EXPECT_EQ(p9.totais[TotalEntradas].imposto, creditoIcms);
    });
    // P9's summary through its three windows: debits 369,00, credits 230,00, due 139,00.
    livroDoMenu<frmRelParamResumo01>(
        &frmRelParam::optRegEntradasP9, nullptr, &frmRelParam::cmdResumoIcms,
        [&](frmRelParamResumo01* debito) {
            NaJanela<frmRelParamResumo02>(debito->cmdProximo, [&](frmRelParamResumo02* c) {
                NaJanela<frmRelParamResumosP9>(c->cmdProximo, [&](frmRelParamResumosP9* r) {
                    r->txtEstabelecimento->setText(estabelecimento_);
                    r->txtDataIni->setText(u"01/03/%1"_s.arg(ano_));
                    r->txtDataFim->setText(u"31/03/%1"_s.arg(ano_));
                    NaJanela<frmRelatoriosResumo>(r->cmdExibir, [&](frmRelatoriosResumo* j) {
                        const ResumoCalculado& s = j->resumo()->resumo();
                        EXPECT_EQ(s.l001, 36900);
                        EXPECT_EQ(s.l005, creditoIcms);
                        EXPECT_EQ(s.l013, 36900 - creditoIcms);
                    });
                });
            });
        });

    // The ISS books: the service's line and totals, its 60,00 due in the adjustment table.
    const QString iss = issDoMenu(&frmRelParamISSQN::optRegISSQNContribuinte).join(u'|');
    EXPECT_TRUE(iss.contains(u"|901|Ativa|2.000,00|0|001|2000|3,00|60,00|"_s)) << iss.toStdString();
    EXPECT_TRUE(iss.endsWith(u"|2.000,00|2.000,00|60,00"_s)) << iss.toStdString();
    const QStringList quadro = issDoMenu(&frmRelParamISSQN::optQuadroAjuste);
    EXPECT_EQ(quadro.count(u"60,00"_s), 2) << quadro.join(u'|').toStdString();

    // Sintegra: each record 50 by note, CFOP and rate, its total its base, exempt and other
    // amounts; the ICMS of the exits and of the entries.
    QStringList registros50;
    qint64 debitos = 0, creditos = 0;
    for (const QString& l : ArquivoPelaJanela<frmSintegra>(
             u"frmSintegra"_s, &frmSintegra::cmdGerarArquivo, u"Registros Gerados."_s)) {
        if (!l.startsWith(u"50"_s))
            continue;
        EXPECT_EQ(Campo(l, 57, 13), Campo(l, 70, 13) + Campo(l, 96, 13) + Campo(l, 109, 13))
            << l.toStdString();
        (l.mid(51, 1) >= u"5"_s ? debitos : creditos) += Campo(l, 83, 13);
        registros50 << u"%1 %2 %3 %4 %5 %6"_s.arg(l.mid(51, 4))
                           .arg(Campo(l, 57, 13))
                           .arg(Campo(l, 70, 13))
                           .arg(Campo(l, 83, 13))
                           .arg(Campo(l, 96, 13))
                           .arg(Campo(l, 109, 13));
    }
    // 1101's 5102 at 18 %: S1 and D1, 1.100,00 + 1.000,00, base 2.000,00, ICMS 180,00, S1's
    // IPI other; its 5101 S2; 1102 the one product's two items.
    registros50.sort();
    EXPECT_EQ(registros50,
              (QStringList{credita ? u"1102 110000 100000 17000 0 10000"_s
                                   : u"1102 110000 0 0 0 110000"_s,
                           credita ? u"2102 50000 50000 6000 0 0"_s : u"2102 50000 0 0 0 50000"_s,
                           u"5101 55000 55000 9900 0 0"_s, u"5102 210000 200000 18000 0 10000"_s,
                           u"5102 55000 50000 9000 0 5000"_s}));
    EXPECT_EQ(debitos, 36900);
    EXPECT_EQ(creditos, creditoIcms);

    // SPED Fiscal: its structure and sums; C190 by CFOP is P9's, E110 its assessment, E510
    // P8's lines by CFOP and IPI CST, E520 the IPI's.
    const QByteArray fiscal =
        ArquivoSpedPelaJanela<frmSpedFiscal>(u"frmSpedFiscal"_s, [&](frmSpedFiscal* j) {
            j->txtDtaRecolhimento->setText(u"10/04/%1"_s.arg(ano_));
            // The revenue code E116 requires, left empty: no file, the message names its box,
            // which takes the focus.
            RoteiroMensagens recusa;
            j->cmdGerar->click();
            EXPECT_EQ(recusa.textos(),
                      QStringList{u"O arquivo não foi gerado. Corrija os dados abaixo:\n\"Código "
                                  "Receita SEFAZ\" (registro E116, COD_REC): obrigatório\nTotal: "
                                  "1 problema."_s});
            EXPECT_EQ(j->focusWidget(), j->txtCodReceitaSEFAZ);
            j->txtCodReceitaSEFAZ->setText(u"1490"_s);
        });
    EXPECT_EQ(
        ConfereArquivo(
            LeiauteSpedFiscal(VersaoSpedFiscal(QDate(ano_, 3, 31), QDate::currentDate())), fiscal),
        QStringList());
    const TotaisSped t(fiscal);
    EXPECT_EQ(t.divergencias(), QStringList());
    EXPECT_EQ(OperacaoPorCfop(fiscal), p9Valor);
    EXPECT_EQ(t.soma(u"E110"_s, 2), 36900);
    EXPECT_EQ(t.soma(u"E110"_s, 6), creditoIcms);
    EXPECT_EQ(t.soma(u"E110"_s, 13), 36900 - creditoIcms);
    // 601 credited (00, the entry's code of the supplier's 50; without credit among the other
    // entries, 49, its IPI in the value alone), 602 without IPI among the other entries (49);
    // S1 and S3's two items
    // taxed, 1.100,00 + 330,00 + 220,00; S2 and D1 without an IPI row not taxed (53).
    EXPECT_EQ(
        t.linhasDe(u"E510"_s),
        (QStringList{credita ? u"|E510|1102|00|1100|1000|100|"_s : u"|E510|1102|49|1100|0|0|"_s,
                     u"|E510|2102|49|500|0|0|"_s, u"|E510|5101|53|550|0|0|"_s,
                     u"|E510|5102|50|1650|1500|150|"_s, u"|E510|5102|53|1000|0|0|"_s}));
    EXPECT_EQ(t.soma(u"E510"_s, 4), 160000 + 320000);
    EXPECT_EQ(t.soma(u"E520"_s, 3), 15000);
    EXPECT_EQ(t.soma(u"E520"_s, 4), creditoIpi);
    // C190 by note, CST, CFOP and rate: 1101's S2, S1 with its IPI, the deferred D1 at its
    // stated 0,00; 1102's two items of one product together; the purchases as credited.
    EXPECT_EQ(t.linhasDe(u"C190"_s),
              (QStringList{u"|C190|000|5101|18|550,00|550,00|99|0|0|0,00|0||"_s,
                           u"|C190|000|5102|18|1100,00|1000,00|180|0|0|0,00|100||"_s,
                           u"|C190|051|5102|18|1000,00|1000,00|0|0|0|0,00|0||"_s,
                           u"|C190|000|5102|18|550,00|500,00|90|0|0|0,00|50||"_s,
                           credita ? u"|C190|000|1102|17|1100,00|1000,00|170|0|0|0,00|100||"_s
                                   : u"|C190|000|1102|0|1100,00|0,00|0|0|0|0,00|0||"_s,
                           credita ? u"|C190|000|2102|12|500,00|500,00|60|0|0|0,00|0||"_s
                                   : u"|C190|000|2102|0|500,00|0,00|0|0|0|0,00|0||"_s}));

    if (!p.contribuicoes)
        return;
    // EFD Contribuições: the service taxed at the company's rates (A100, A170 CST 01), the
    // goods at zero rate; PIS 13,00 and COFINS 60,00.
    const QByteArray arquivo = ArquivoSpedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
    EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes(QDate(ano_, 3, 1)), arquivo), QStringList());
    const TotaisSped c(arquivo);
    EXPECT_EQ(c.divergencias(), QStringList());
    QStringList a100;
    for (const QString& l : c.linhasDe(u"A100"_s))
        a100 << l.section(u'|', 8, 8) + u' ' + l.section(u'|', 12, 12) + u' ' +
                    l.section(u'|', 15, 18) + u' ' + l.section(u'|', 21, 21);
    EXPECT_EQ(a100, (QStringList{u"901 2000 2000|13|2000|60 60"_s}));
    QStringList a170;
    for (const QString& l : c.linhasDe(u"A170"_s))
        a170 << l.section(u'|', 9, 9) + u' ' + l.section(u'|', 13, 13);
    EXPECT_EQ(a170, (QStringList{u"01 01"_s}));
    // The goods' 3.000,00 at zero rate (M400, M800); the cumulative base the service's
    // 2.000,00 and the cash sale typed, 150,25: PIS 0,65 % 13,98 (13,976625), COFINS 3 %
    // 64,51 (64,5075).
    EXPECT_EQ(c.soma(u"M400"_s, 3), 300000);
    EXPECT_EQ(c.soma(u"M800"_s, 3), 300000);
    EXPECT_EQ(c.soma(u"M210"_s, 7), 215025);
    EXPECT_EQ(c.soma(u"M210"_s, 16), 1398);
    EXPECT_EQ(c.soma(u"M610"_s, 16), 6451);
}

// The invoice form reached by the menu's "Lançamentos Livros Fiscais - Concluir" by its keys, on
// a purchase's note to complete: the IPI row typed under the exit code 50 its issuer wrote is
// refused on "Adicionar", naming the row, the product and the code, and adds nothing; the entry
// code 49 is taken and the note saved with it.
TEST_P(MesPeloMenu, CstDoIpiDeSaidaNumaCompraRecusadoNoFormulario)
{
    abrePrograma(ProgramasDoMenu[0]);
    produto("9004", "84713012", "COMPUTADOR");
    pessoa("F9", "FORN", "77888999000100", "ISENTO", "SC");
    const qint64 cdDoc = GravaNotaDoLancamento(db(), {.empresa = Empresa,
                                                      .direcao = u"E"_s,
                                                      .numero = u"704"_s,
                                                      .cfop = u"1102"_s,
                                                      .estabelecimento = estabelecimento_,
                                                      .emitente = u"F9"_s,
                                                      .destinatario = estabelecimento_,
                                                      .tipo = u"FORN"_s,
                                                      .data = QDate(ano_, 3, 14),
                                                      .valor = 1000,
                                                      .credito = 40});
    QStringList ditas;
    int linhasRecusado = -1, linhasAceito = -1;
    AtendeModais modais([&](QWidget* w) {
        if (qobject_cast<frmBuscaGenerica*>(w)) {
            QTest::keyClick(w, Qt::Key_Return);
            return;
        }
        auto* j = qobject_cast<frmLanNF*>(w);
        ASSERT_NE(j, nullptr) << w->objectName().toStdString();
        RoteiroMensagens roteiro;
        j->cmdAvancar1->click();
        j->txtProduto->setText(u"9004"_s);
        j->txtQuantidade->setText(u"1"_s);
        j->txtPreco->setText(u"1.000,00"_s);
        j->tlbMenuItens->actions().at(0)->trigger();
        j->cmdAvancar2->click();
        ClicaLinha(j->lvwTribsItens, 0);
        j->opt1->setChecked(true);
        const auto adiciona = [&](const QString& cst) {
            j->txtTributo->setText(u"IPI"_s);
            j->txtCST->setText(cst);
            j->txtBase->setText(u"1"_s);
            j->txtCfop->setText(u"1102"_s);
            j->txtAliquota->setText(u"5,00"_s);
            j->tlbMenuTribs->actions().at(0)->trigger();
            return j->lvwTribs->model()->rowCount();
        };
        linhasRecusado = adiciona(u"50"_s);
        ditas = roteiro.textos();
        linhasAceito = adiciona(u"49"_s);
        j->cmdSalvar->click();
        ditas += roteiro.textos().mid(ditas.size());
        j->close();
    });
    escolhe(u"mnuLancamentosLF"_s);
    EXPECT_EQ(linhasRecusado, 0);
    EXPECT_EQ(linhasAceito, 1);
    ASSERT_FALSE(ditas.isEmpty());
    EXPECT_EQ(ditas.front(), u"Tributo 1 da nota (produto 9004): o CST do IPI \"50\" é de saída "
                             "(50 a 99), e a nota é de entrada; informe um CST do IPI de entrada "
                             "(00 a 49)."_s)
        << ditas.join(u'\n').toStdString();
    EXPECT_EQ(ditas.value(ditas.size() - 1), u"Registro atualizado com sucesso."_s)
        << ditas.join(u'\n').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNFItensTrib WHERE CdDoc = ? AND CdTributo = 'IPI' "
                    "AND CST IN ('49', '049')",
                    {cdDoc})
                  .toInt(),
              1);
}

TEST_P(MesPeloMenu, OMesDoBrevantPelasTeclasDosMenus)
{
    confereMes(ProgramasDoMenu[0]);
}

TEST_P(MesPeloMenu, OMesDoOrlumoPelasTeclasDosMenus)
{
    confereMes(ProgramasDoMenu[1]);
}

TEST_P(MesPeloMenu, OMesDoTervanoPelasTeclasDosMenus)
{
    confereMes(ProgramasDoMenu[2]);
}

// In each program, an account typed by its reduced code (its number in the chart) is taken as
// its classification is, in "Lançamentos" (F5) and in the complement of the batch of issued
// notes from the menu; the number of a group is refused there as a group.
TEST_P(MesPeloMenu, ContaPeloCodigoReduzidoNoLancamentoENoComplemento)
{
    emCadaProgramaDoMenu([&](const ProgramaDoMenu& p) {
        // 5 is the cash (1.1.1.1.1), 30 the sales (3.1.1.1.1).
        lancamentosPorF5(p, {{"1203", "VENDA A VISTA", "5", "30", "15025"}});
        EXPECT_EQ(::Linhas(db(), u"SELECT codcdebito, codccredito FROM lancamentos"_s),
                  QStringList{u"5 30"_s});

        const QString arquivo =
            ArquivoXML(banco->arquivo(u"xml"_s), u"nfe1102.xml"_s, TextoNFe(vendaDeUmProduto()));
        QStringList recusas;
        loteDoMenu(u"mnu_XMLSaida"_s, {arquivo}, [&recusas](QWidget* w) {
            // 4 is the group of the cash accounts (1.1.1.1.0): named a group, the focus kept.
            const QString primeira = teclado::NomeFoco();
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr);
            d->txtContaD->setFocus();
            teclado::Assenta();
            {
                RoteiroMensagens grupo;
                teclado::Tecla(Qt::Key_A, Qt::ControlModifier);
                teclado::Digita(u"4"_s);
                teclado::Tecla(Qt::Key_Tab);
                recusas = grupo.textos();
            }
            EXPECT_EQ(teclado::NomeFoco(), u"txtContaD"_s);
            d->findChild<QWidget*>(primeira)->setFocus();
            teclado::Assenta();
            ComplementoPorTeclas(w, {{u"txtCodTipoItem"_s, u"00"_s},
                                     {u"txtContaD"_s, u"5"_s},
                                     {u"txtContaC"_s, u"30"_s}});
            EXPECT_EQ(d->txtContaD->text(), u"1.1.1.1.1"_s);
            EXPECT_EQ(d->txtContaC->text(), u"3.1.1.1.1"_s);
        });
        EXPECT_EQ(recusas, QStringList{u"\"4\": este código pertence a um grupo de contas, e não "
                                       u"a uma conta.\rSelecione a conta adequada."_s});
        EXPECT_EQ(::Linhas(db(), u"SELECT codcdebito, codccredito FROM lancamentos WHERE no_doc = "
                                 u"'1102'"_s),
                  QStringList{u"5 30"_s});
    });
}

// In each program, a sale typed in "Lançamentos" (F5) with its document (number, CFOP and kind)
// and never given its items is left out of the register of exits, P8 and P9, which the files
// also leave it out of: each book, opened from the menu, names it by its kind, CFOP and value.
TEST_P(MesPeloMenu, NotaSemItensDoLancamentoNomeadaEmCadaLivro)
{
    emCadaProgramaDoMenu([&](const ProgramaDoMenu& p) {
        lancamentosPorF5(
            p, {{"1203", "VENDA NFC-E", "1.1.1.1.1", "3.1.1.1.1", "18790", "4521", "5102", "65"}});
        EXPECT_EQ(::Linhas(db(), u"SELECT IndicadorES, NrDoc, EspecieDoc, CfopSS_LP, CdPessoa FROM "
                                 u"CLFNotasFiscais"_s),
                  QStringList{u"S 4521 65 5102 "_s + estabelecimento_});
        const QString aviso =
            u"As notas abaixo não têm itens e ficaram fora do livro até serem completadas no "
            u"lançamento de notas fiscais:\nNota 4521 de 12/03/%1: espécie 65, CFOP 5102, valor "
            u"contábil 187,90"_s.arg(ano_);
        {
            RoteiroMensagens mensagens;
            registroDoMenu(&frmRelParam::optRegSaidas,
                           [](const TabelaRegistro& t) { EXPECT_EQ(t.n(), 0); });
            EXPECT_EQ(mensagens.textos(), QStringList{aviso}) << "P2";
        }
        for (QRadioButton* frmRelParam::*livro :
             {&frmRelParam::optRegEntradasSaidasP8, &frmRelParam::optRegEntradasP9}) {
            RoteiroMensagens mensagens;
            apuracaoDoMenu(livro, [](const ApuracaoLivro&) {});
            EXPECT_EQ(mensagens.textos(), QStringList{aviso})
                << (livro == &frmRelParam::optRegEntradasP9 ? "P9" : "P8");
        }
    });
}

// The IRPJ and CSLL of the first quarter of this year in Brevant and Orlumo, the notes in through
// the main window's menu by their keys: the sales 1101 and 1102 (notasDoMes' goods, IPI 100,00
// and 50,00 on their totals for the buyer to pay) through "NF-e Saída"; a service's entry of
// 14/03 with its document 702, 2.000,00 credited to the services account 3.1.1.3.1 (saved as the
// entry window saves it), its note completed in "Lançamentos Livros Fiscais - Concluir": the
// service 2.000,00 less its own unconditional discount of 100,00, ISS 5 %; and the NFS-e 903 of
// 15/03, services 1.000,00 less an unconditional
// discount of 10,00 (and a conditional one of 5,00, which waits on a later event), through the
// service notes' batch to the same account. The gross revenue is what was sold, without the IPI
// and less the unconditional discounts, whatever the entry's value holds. By hand:
//  goods at 8 % and 12 %: 1101 2.650,00 - 100,00 = 2.550,00 (S1 1.000,00, S2 500,00 + its
//       freight 50,00, D1 1.000,00), 1102 550,00 - 50,00 = 500,00: 3.050,00
//  services at 32 %: 702 2.000,00 - 100,00 = 1.900,00, 903 1.000,00 - 10,00 = 990,00: 2.890,00
//  IRPJ (3.050,00 x 8 % + 2.890,00 x 32 %) x 15 % = (244,00 + 924,80) x 15 % = 175,32
//  CSLL (3.050,00 x 12 % + 2.890,00 x 32 %) x 9 % = 1.290,80 x 9 % = 116,172 -> 116,17
// (the entries' 3.200,00 and 2.990,00 would give 181,92 and 120,67), the same in the windows,
// their DARFs, the distributable profit to March and the ECF. The sale 1103 of 800,00, imported
// with the others and then cancelled in "Alteração/Exclusão de lançamentos", sold nothing.
TEST_P(MesPeloMenu, IrpjECsllDaReceitaSemIpiEMenosODescontoNaJanelaNoDarfENaEcf)
{
    RegistraJanelasImpostos();
    bool primeiro = true;
    for (const ProgramaDoMenu& p : {ProgramasDoMenu[0], ProgramasDoMenu[1]}) {
        SCOPED_TRACE(p.nome);
        if (!primeiro)
            recomeca();
        primeiro = false;
        abrePrograma(p);
        const int servicos = valor("SELECT Codigo FROM planoLPSS WHERE N1 = 3 AND N2 = 1 AND "
                                   "N3 = 1 AND N4 = 3 AND N5 = 1 AND LP = TRUE")
                                 .toInt();
        ASSERT_GT(servicos, 0);
        if (!valor("SELECT COUNT(*) FROM CInUnidades WHERE CdUnidade = 'UN'").toInt())
            sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
                "'UNIDADE', ?)",
                {Empresa});
        produto("9003", "00000000", "MANUTENCAO");

        // The service's entry and its note to complete, as the entry window saves them.
        pessoa("C9", "CLIE", "77888999000100", "ISENTO", "SC");
        NotaDoLancamento prestacao;
        prestacao.empresa = Empresa;
        prestacao.numero = u"702"_s;
        prestacao.cfop = u"5933"_s;
        prestacao.estabelecimento = estabelecimento_;
        prestacao.data = QDate(ano_, 3, 14);
        prestacao.valor = 2000;
        prestacao.emitente = estabelecimento_;
        prestacao.destinatario = u"C9"_s;
        prestacao.credito = servicos;
        GravaNotaDoLancamento(db(), prestacao);
        {
            QStringList atendidas;
            AtendeModais modais([&](QWidget* w) {
                if (qobject_cast<frmBuscaGenerica*>(w)) {
                    atendidas << w->objectName();
                    QTest::keyClick(w, Qt::Key_Return);
                } else if (auto* nota = qobject_cast<frmLanNF*>(w)) {
                    atendidas << w->objectName();
                    digitaNota(nota, {{u"9003"_s,
                                       u"2.000,00"_s,
                                       {{u"ISSQN"_s, {}, u"1"_s, u"5933"_s, u"5,00"_s}},
                                       u"100,00"_s}});
                    nota->close();
                }
            });
            escolhe(u"mnuLancamentosLF"_s);
            EXPECT_EQ(atendidas, (QStringList{u"frmBuscaGenerica"_s, u"frmLanNF"_s}));
        }
        EXPECT_DOUBLE_EQ(
            valor("SELECT valor FROM lancamentos WHERE no_doc = '702' AND LP = TRUE").toDouble(),
            2000);

        const QString pasta = banco->arquivo(u"xml"_s);
        QStringList vendas;
        for (const NFeGerada& n : {venda(), vendaDeUmProduto(), vendaCancelada()})
            vendas << ArquivoXML(pasta, u"nfe%1.xml"_s.arg(n.numero), TextoNFe(n));
        loteDoMenu(u"mnu_XMLSaida"_s, vendas, [](QWidget* w) {
            ComplementoPorTeclas(w, Contas({{u"txtCodTipoItem"_s, u"00"_s}}));
        });
        cancelaPelaAlteracao(u"1103"_s, ChaveGerada(vendaCancelada()));

        NFSeGerada descontado = servico();
        descontado.numero = u"903"_s;
        descontado.codigo = u"V903"_s;
        descontado.data = u"%1-03-15T09:00:00"_s.arg(ano_);
        descontado.valor = u"1000.00"_s;
        descontado.base = QString();
        descontado.descontoIncondicionado = u"10.00"_s;
        descontado.descontoCondicionado = u"5.00"_s;
        descontado.aliquota = u"0.05"_s;
        descontado.iss = u"49.50"_s;
        const QString conta = QString::number(servicos);
        loteDoMenu(QString::fromLatin1(p.servico),
                   {ArquivoXML(pasta, u"903.xml"_s, TextoNFSe(descontado))},
                   [&conta](QWidget* w) {
                       ComplementoPorTeclas(
                           w, {{u"txtContaD"_s, u"1.1.1.1.1"_s}, {u"txtContaC"_s, u"3.1.1.3.1"_s}},
                           conta);
                   },
                   {RespostaMensagem::Ok, RespostaMensagem::Nao});
        EXPECT_DOUBLE_EQ(
            valor("SELECT valor FROM lancamentos WHERE no_doc = '903' AND LP = TRUE").toDouble(),
            990);

        // Each window on the first quarter of this year, from the menu item that opens it (in
        // Orlumo the menu that holds the items is not shown: from the registry there), and its
        // DARF.
        std::unique_ptr<JanelaApuracao> doRegistro;
        const auto primeiroTrimestre = [&](const QString& nome) -> JanelaApuracao* {
            const QString item = ItemQueAbre(nome);
            const QAction* acao = principal_->findChild<QAction*>(item);
            const auto* menu = acao ? qobject_cast<QMenu*>(acao->parent()) : nullptr;
            if (!menu || !menu->menuAction()->isVisible()) {
                doRegistro = AbreNoPeriodo(nome, ano_, &JanelaApuracao::cboPeriodo, 0);
                return doRegistro.get();
            }
            escolhe(item);
            auto* j = qobject_cast<JanelaApuracao*>(janelaAtiva());
            if (!j) {
                ADD_FAILURE() << item.toStdString() << " opened no computation window";
                return nullptr;
            }
            j->cboAno->setCurrentText(QString::number(ano_));
            j->cboPeriodo->setCurrentIndex(0);
            Q_EMIT j->cboPeriodo->activated(0);
            return j;
        };
        const auto fecha = [&](JanelaApuracao* j) {
            if (j == doRegistro.get())
                doRegistro.reset();
            else
                FechaNoQuadro(j);
            teclado::Assenta();
        };
        const auto linha = [](JanelaApuracao* j, int i) {
            return j->lvwTabela->topLevelItem(i)->text(0).trimmed() + u' ' +
                   j->lvwTabela->topLevelItem(i)->text(1);
        };
        JanelaApuracao* irpj = primeiroTrimestre(u"frmCalcLucPreDIR"_s);
        ASSERT_NE(irpj, nullptr);
        EXPECT_EQ(linha(irpj, 2), u"Receita Bruta Sujeita ao Percentual de 8% 3.050,00"_s);
        EXPECT_EQ(linha(irpj, 4), u"Receita Bruta Sujeita ao Percentual de 32% 2.890,00"_s);
        EXPECT_EQ(linha(irpj, 5),
                  u"RESULTADO DA APLICAÇÃO DOS PERCENTUAIS SOBRE A RECEITA BRUTA 1.168,80"_s);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(LinhaIRPJAdicional)->text(1), u"0,00"_s);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(LinhaIRPJAPagar)->text(1), u"175,32"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"175,32"_s), 4) << "principal and total, two copies";
        fecha(irpj);
        JanelaApuracao* csll = primeiroTrimestre(u"frmCalcLucPreCS"_s);
        ASSERT_NE(csll, nullptr);
        EXPECT_EQ(linha(csll, 1), u"Receita Bruta Sujeita ao Percentual de 12% 3.050,00"_s);
        EXPECT_EQ(linha(csll, 2), u"Receita Bruta Sujeita ao Percentual de 32% 2.890,00"_s);
        EXPECT_EQ(csll->lvwTabela->topLevelItem(LinhaCSLLApurada)->text(1), u"116,17"_s);
        EXPECT_EQ(csll->lvwTabela->topLevelItem(LinhaCSLLAPagar)->text(1), u"116,17"_s);
        EXPECT_EQ(TextosDoDARF(*csll).count(u"116,17"_s), 4);
        fecha(csll);
        // The distributable profit to March: the quarter's presumed profit and taxes.
        {
            const std::unique_ptr<frmCalcLucPreDLD> lucro =
                AbreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, &frmCalcLucPreDLD::cboMes, 2);
            ASSERT_TRUE(lucro);
            QStringList linhas;
            for (const int i : {0, 2, 3})
                linhas << lucro->lvwTabela->topLevelItem(i)->text(0) + u' ' +
                              lucro->lvwTabela->topLevelItem(i)->text(1);
            EXPECT_EQ(linhas, (QStringList{u"LUCRO ACUMULADO DO ANO 1.168,80"_s,
                                           u"IMPOSTO DE RENDA 175,32"_s, u"CSLL 116,17"_s}));
        }

        // The ECF's first quarter: its revenue lines, the IRPJ and the CSLL of the windows (the
        // company's legal representative and the costs' referential account as the file asks).
        sql("INSERT INTO representante (codigo_empresa, nome, CertDigital, RespLegal) VALUES "
            "(?, 'ANA SOCIA', '98765432100', 1)",
            {Empresa});
        sql("INSERT INTO RefPlanos (CodPlanoLPSS, NivelRef, CodEmpresa) VALUES (40, '9.99.40', "
            "0)");
        PedidoEcf ecf;
        ecf.empresa = Empresa;
        ecf.inicio = {ano_, 1, 1};
        ecf.fim = {ano_, 12, 31};
        ecf.situacaoEspecial = u"0"_s;
        ecf.hoje = QDate::currentDate();
        for (TrimestreEcf& t : ecf.trimestres)
            t = {0, 0, 1, 0};
        const EscritorArquivo arquivo = GeraEcf(db(), ecf);
        EXPECT_EQ(ConfereArquivo(arquivo.leiaute(), arquivo.conteudo()), QStringList());
        const QStringList& linhas = arquivo.textoLinhas();
        const qsizetype t01 = linhas.indexOf(u"|P030|0101%1|3103%1|T01|"_s.arg(ano_));
        ASSERT_GE(t01, 0) << TextoFalhasArquivo(arquivo.falhas()).toStdString()
                          << linhas.filter(u"|P"_s).join(u'\n').toStdString();
        EXPECT_EQ(
            linhas.mid(t01 + 1, 6),
            (QStringList{u"|P200|4||3050,00|"_s, u"|P200|8||2890,00|"_s, u"|P300|3||175,32|"_s,
                         u"|P400|2||3050,00|"_s, u"|P400|4||2890,00|"_s, u"|P500|2||116,17|"_s}));
    }
}

// Two years of a services company in each presumed-profit program, every entry typed in
// "Lançamentos" (F5), each year closed by its closing, each window from the menu by its keys
// (Orlumo's tax windows from the registry: their menu is not shown). By hand:
//  last year: services of 50.000,00 (32 %) on 15/06, 5.000,00 of profit distributed on 10/09;
//       closed on 31/12: its result of 50.000,00 kept in 2.4.5.1.1, 45.000,00 left of it.
//  this year: services (32 %) of 150.000,00 on 10/01 and 100.000,00 on 20/02, the first quarter's
//       presumed profit 80.000,00; other income of 126,51 on 10/03 and its 0,03 reversed on
//       20/03: "Demais Receitas" 126,48 (126,51 counting the credit alone); 10.000,00 of earlier
//       years' profit distributed on 15/02; services of 1.000,00 in May, August and November.
//  IRPJ of the quarter: base 80.126,48, 15 % 12.018,972, additional 10 % of 20.126,48 2.012,648:
//       14.031,62 (month by month 16.018,97); CSLL 9 % of 80.126,48 = 7.211,38.
//  PIS 0,65 % and COFINS 3 % of the services: 975,00 + 650,00 and 4.500,00 + 3.000,00.
//  Distributable profit to March, 2.000,00 already distributed: presumed 80.000,00 less
//       14.031,62 + 7.211,38 + 1.625,00 + 7.500,00 = 49.632,00, 47.632,00 left; book
//       250.126,48 + 45.000,00 kept from last year - 10.000,00 distributed from it - 2.000,00 =
//       283.126,48. Last year to December: presumed 16.000,00 - (2.400,00 + 1.440,00 + 325,00 +
//       1.500,00) = 10.335,00; book 50.000,00, nothing kept from before it, 5.000,00
//       distributed: 45.000,00.
//  This year closed on 31/12 too: the fourth quarter's 1.000,00 still pays 15 % of 320,00 = 48,00
//       and March's statement is as before; the ECF's first quarter declares the window's figures.
TEST_P(MesPeloMenu, LucroADistribuirDoTrimestreComAdicionalDepoisDoAnoEncerrado)
{
    RegistraJanelasImpostos();
    bool primeiro = true;
    for (const ProgramaDoMenu& p : {ProgramasDoMenu[0], ProgramasDoMenu[1]}) {
        SCOPED_TRACE(p.nome);
        if (!primeiro)
            recomeca();
        primeiro = false;
        sql("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?",
            {QDate(ano_ - 1, 1, 1), Empresa});
        abrePrograma(p);
        const QByteArray anterior = QByteArray::number(ano_ - 1);
        const QByteArray este = QByteArray::number(ano_);
        const QByteArray venda = "1506" + anterior, distribuicao = "1009" + anterior;
        lancamentosPorF5(
            p, {{venda.constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "5000000"},
                {distribuicao.constData(), "LUCROS DISTRIBUIDOS", "2.4.5.1.2", "1.1.1.1.1",
                 "500000"}});
        PedidoEncerramento encerramento;
        encerramento.empresa = Empresa;
        encerramento.programa = &DemonstracoesDoPrograma(p.programa);
        encerramento.data = encerramento.dataProposta = {ano_ - 1, 12, 31};
        ASSERT_EQ(ExecutaEncerramento(db(), encerramento, PlanejaEncerramento(db(), encerramento),
                                      QDate::currentDate())
                      .situacao,
                  SituacaoEncerramento::Encerrado);
        principal_->activateWindow();
        teclado::Assenta();
        const QByteArray datas[] = {"1001" + este, "2002" + este, "1503" + este, "1003" + este,
                                    "2003" + este, "1005" + este, "1008" + este, "1011" + este};
        lancamentosPorF5(
            p,
            {{datas[0].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "15000000"},
             {datas[1].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "10000000"},
             {datas[2].constData(), "LUCROS DISTRIBUIDOS", "2.4.5.1.2", "1.1.1.1.1", "1000000"},
             {datas[3].constData(), "OUTRAS RECEITAS", "1.1.1.1.1", "3.3.1.1.11", "12651"},
             {datas[4].constData(), "ESTORNO DE OUTRAS RECEITAS", "3.3.1.1.11", "1.1.1.1.1", "3"},
             {datas[5].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"},
             {datas[6].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"},
             {datas[7].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"}});
        ASSERT_EQ(conta("lancamentos", "LP = TRUE AND encerramento = FALSE"), 10);

        const auto texto = [](QTreeWidget* lista, int linha, int coluna = 1) {
            return lista->topLevelItem(linha)->text(coluna);
        };

        // The first quarter's IRPJ and CSLL in their windows and on their DARFs.
        RoteiroMensagens avisos;
        auto* irpj = qobject_cast<JanelaApuracao*>(abreNoPeriodo(u"frmCalcLucPreDIR"_s, ano_, 0));
        ASSERT_NE(irpj, nullptr);
        EXPECT_EQ(texto(irpj->lvwTabela, 4), u"250.000,00"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, 5), u"80.000,00"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, 16, 0), u"Demais Receitas e Ganhos de Capital"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, 16), u"126,48"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, 21), u"80.126,48"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, LinhaIRPJAliquota), u"12.018,97"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, LinhaIRPJAdicional), u"2.012,65"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, LinhaIRPJAPagar), u"14.031,62"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"14.031,62"_s), 4)
            << "principal and total, two copies";
        fechaJanela(irpj);
        auto* csll = qobject_cast<JanelaApuracao*>(abreNoPeriodo(u"frmCalcLucPreCS"_s, ano_, 0));
        ASSERT_NE(csll, nullptr);
        EXPECT_EQ(texto(csll->lvwTabela, 2), u"250.000,00"_s);
        EXPECT_EQ(texto(csll->lvwTabela, 14), u"126,48"_s);
        EXPECT_EQ(texto(csll->lvwTabela, LinhaCSLLAPagar), u"7.211,38"_s);
        EXPECT_EQ(TextosDoDARF(*csll).count(u"7.211,38"_s), 4);
        fechaJanela(csll);

        // The distributable profit to March, the amount already distributed typed in its box.
        QStringList esperado{
            u"LUCRO ACUMULADO DO ANO|80.000,00|250.126,48"_s,
            u"||"_s,
            u"IMPOSTO DE RENDA|14.031,62|"_s,
            u"CSLL|7.211,38|"_s,
            u"PIS|1.625,00|"_s,
            u"COFINS|7.500,00|"_s,
            u"OUTROS IMPOSTOS|0,00|"_s,
            u"||"_s,
            u"A DISTRIBUIR|49.632,00|250.126,48"_s,
            u"JÁ DISTRIBUÍDO (por conta do lucro do ano em curso)|2.000,00|2.000,00"_s,
            u"||"_s,
            u"SALDO DE LUCROS ACUMULADOS (de exercícios anteriores)||45.000,00"_s,
            u"DISTRIBUÍDO NESTE ANO (por conta de exercícios anteriores)||-10.000,00"_s,
            u"||"_s,
            u"SALDOS A DISTRIBUIR|47.632,00|283.126,48"_s};
        const auto linhas = [&](QTreeWidget* lista) {
            QStringList l;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                l << texto(lista, i, 0) + u'|' + texto(lista, i, 1) + u'|' + texto(lista, i, 2);
            return l;
        };
        auto* lucro =
            qobject_cast<frmCalcLucPreDLD*>(abreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, 2));
        ASSERT_NE(lucro, nullptr);
        lucro->txtVlrJaDistribuido->setFocus();
        teclado::Assenta();
        teclado::Digita(u"200000"_s);
        EXPECT_EQ(linhas(lucro->lvwTabela), esperado);
        fechaJanela(lucro);
        // Last year, closed: its own result is the year's, nothing kept from before it.
        lucro = qobject_cast<frmCalcLucPreDLD*>(abreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_ - 1, 11));
        ASSERT_NE(lucro, nullptr);
        const QStringList passado = linhas(lucro->lvwTabela);
        EXPECT_EQ(passado.value(0), u"LUCRO ACUMULADO DO ANO|16.000,00|50.000,00"_s);
        EXPECT_EQ(passado.mid(2, 4),
                  (QStringList{u"IMPOSTO DE RENDA|2.400,00|"_s, u"CSLL|1.440,00|"_s,
                               u"PIS|325,00|"_s, u"COFINS|1.500,00|"_s}));
        EXPECT_EQ(passado.value(8), u"A DISTRIBUIR|10.335,00|50.000,00"_s);
        EXPECT_EQ(passado.mid(11, 2),
                  (QStringList{u"SALDO DE LUCROS ACUMULADOS (de exercícios anteriores)||0,00"_s,
                               u"DISTRIBUÍDO NESTE ANO (por conta de exercícios anteriores)||"
                               "-5.000,00"_s}));
        EXPECT_EQ(passado.value(14), u"SALDOS A DISTRIBUIR|10.335,00|45.000,00"_s);
        fechaJanela(lucro);

        // This year closed as well: its closing entries count in no revenue (the fourth quarter
        // keeps its 1.000,00) and its own result is not taken for an earlier year's.
        encerramento.data = encerramento.dataProposta = {ano_, 12, 31};
        ASSERT_EQ(ExecutaEncerramento(db(), encerramento, PlanejaEncerramento(db(), encerramento),
                                      QDate::currentDate())
                      .situacao,
                  SituacaoEncerramento::Encerrado);
        irpj = qobject_cast<JanelaApuracao*>(abreNoPeriodo(u"frmCalcLucPreDIR"_s, ano_, 3));
        ASSERT_NE(irpj, nullptr);
        EXPECT_EQ(texto(irpj->lvwTabela, 4), u"1.000,00"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, 16), u"0,00"_s);
        EXPECT_EQ(texto(irpj->lvwTabela, LinhaIRPJAPagar), u"48,00"_s);
        fechaJanela(irpj);
        lucro = qobject_cast<frmCalcLucPreDLD*>(abreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, 2));
        ASSERT_NE(lucro, nullptr);
        lucro->txtVlrJaDistribuido->setFocus();
        teclado::Assenta();
        teclado::Digita(u"200000"_s);
        EXPECT_EQ(linhas(lucro->lvwTabela), esperado);
        fechaJanela(lucro);

        // The ECF of the year through its window from the menu, the quarters confirmed as they
        // come: its first quarter takes the revenue net of the reversal and the windows' taxes.
        preparaEcf();
        const QString destino = banco->arquivo(u"ecf_%1.txt"_s.arg(ano_));
        QStringList avisosEcf;
        const QString itemEcf = ItemQueAbre(u"frmSpedContFiscal"_s);
        ASSERT_FALSE(itemEcf.isEmpty());
        {
            AtendeModais modais(geraEcf(destino, avisosEcf));
            escolhe(itemEcf);
            EXPECT_TRUE(modais.atendidas().contains(u"frmSpedContFiscal"_s))
                << modais.atendidas().join(u' ').toStdString();
        }
        teclado::Assenta();
        EXPECT_EQ(avisosEcf,
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        const QByteArray conteudo = Conteudo(destino);
        EXPECT_EQ(ConfereArquivo(LeiauteEcf(), conteudo), QStringList());
        const QStringList registros = QString::fromLatin1(conteudo).split(u"\r\n"_s);
        const qsizetype t01 = registros.indexOf(u"|P030|0101%1|3103%1|T01|"_s.arg(ano_));
        ASSERT_GE(t01, 0) << registros.filter(u"|P"_s).join(u'\n').toStdString();
        EXPECT_EQ(
            registros.mid(t01 + 1, 7),
            (QStringList{u"|P200|8||250000,00|"_s,
                         u"|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|126,48|"_s,
                         u"|P300|3||12018,97|"_s, u"|P300|4||2012,65|"_s, u"|P400|4||250000,00|"_s,
                         u"|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|126,48|"_s,
                         u"|P500|2||7211,38|"_s}));
    }
}

// A year of a services and goods company in each presumed-profit program: every entry typed in
// "Lançamentos" (F5), a sale through "NF-e Saída", each window from the menu by its keys (Orlumo's
// tax windows from the registry: their menu is not shown). By hand, this year:
//  10/01 services without a note 500.000,00 (3.1.1.3.1), 10.000,00 of them cancelled on 20/01 (the
//       revenue debited): January's revenue 490.000,00, PIS 0,65 % 3.185,00 and COFINS 3 %
//       14.700,00 (the credits alone would give 3.250,00 and 15.000,00).
//  10/02 other income of 800,00 (3.3.1.1.11).
//  06/03 NF-e 1201, P1 3 x 33,3367 stated 100,00 (zero rate, CST 06) to 3.1.1.1.1: 100,00 of
//       revenue at 8 % (IRPJ) and 12 % (CSLL), not the 100,01 the price would give.
//  Q1 IRPJ: 490.000,00 x 32 % + 100,00 x 8 % = 156.808,00, with the 800,00 a base of 157.608,00;
//       15 % 23.641,20 and 10 % of 97.608,00 = 9.760,80: 33.402,00. CSLL: 490.000,00 x 32 % +
//       100,00 x 12 % = 156.812,00, base 157.612,00, 9 % = 14.185,08.
//  05/04 other income of 300,00 and 10/04 February's 800,00 reversed: Q2's other income is 0,00
//       (never below it), the 500,00 told as an earlier quarter's correction; services of
//       1.000,00 on 15/05, 10/08 and 10/11: each quarter's IRPJ 15 % of 320,00 = 48,00 and CSLL
//       9 % of 320,00 = 28,80.
//  22/12 20.000,00 of earlier years' profit distributed (2.4.5.1.2): December's, not March's.
//  Distributable profit to March: 156.808,00 - (33.402,00 + 14.185,08 + 3.185,00 + 14.700,00) =
//       91.335,92.
TEST_P(MesPeloMenu, CadaFiguraDoPresumidoUmaEmCadaPortaComEstornosEValorDoItem)
{
    RegistraJanelasImpostos();
    // The hand computation: the contributions of January and the quarters' taxes.
    constexpr qint64 Janeiro = 50000000 - 1000000;
    const auto pis = [](qint64 base) { return (base * 65 + 5000) / 10000; };
    const auto cofins = [](qint64 base) { return (base * 3 + 50) / 100; };
    ASSERT_EQ(pis(Janeiro), 318500);
    ASSERT_EQ(cofins(Janeiro), 1470000);
    constexpr qint64 PresumidoT1 = Janeiro * 32 / 100 + 10000 * 8 / 100;
    constexpr qint64 BaseIrpjT1 = PresumidoT1 + 80000;
    ASSERT_EQ(BaseIrpjT1 * 15 / 100 + (BaseIrpjT1 - 6000000) / 10, 3340200);
    constexpr qint64 BaseCsllT1 = Janeiro * 32 / 100 + 10000 * 12 / 100 + 80000;
    ASSERT_EQ(BaseCsllT1 * 9 / 100, 1418508);
    ASSERT_EQ(PresumidoT1 - (3340200 + 1418508 + 318500 + 1470000), 9133592);

    bool primeiro = true;
    for (const ProgramaDoMenu& p : {ProgramasDoMenu[0], ProgramasDoMenu[1]}) {
        SCOPED_TRACE(p.nome);
        if (!primeiro)
            recomeca();
        primeiro = false;
        sql("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?",
            {QDate(ano_ - 1, 1, 1), Empresa});
        abrePrograma(p);
        const QByteArray ano = QByteArray::number(ano_);
        const QByteArray datas[] = {"1001" + ano, "2001" + ano, "1002" + ano,
                                    "0504" + ano, "1004" + ano, "1505" + ano,
                                    "1008" + ano, "1011" + ano, "2212" + ano};
        lancamentosPorF5(
            p,
            {{datas[0].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "50000000"},
             {datas[1].constData(), "CANCELAMENTO DE SERVICO", "3.1.1.3.1", "1.1.1.1.1", "1000000"},
             {datas[2].constData(), "OUTRAS RECEITAS", "1.1.1.1.1", "3.3.1.1.11", "80000"},
             {datas[3].constData(), "OUTRAS RECEITAS", "1.1.1.1.1", "3.3.1.1.11", "30000"},
             {datas[4].constData(), "ESTORNO DE OUTRAS RECEITAS DE FEVEREIRO", "3.3.1.1.11",
              "1.1.1.1.1", "80000"},
             {datas[5].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"},
             {datas[6].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"},
             {datas[7].constData(), "PRESTACAO DE SERVICOS", "1.1.1.1.1", "3.1.1.3.1", "100000"},
             {datas[8].constData(), "LUCROS DISTRIBUIDOS", "2.4.5.1.2", "1.1.1.1.1", "2000000"}});
        ASSERT_EQ(conta("lancamentos", "LP = TRUE"), 9);
        // The sale whose item's value the note states, not its quantity x price.
        NFeGerada nota = Nota("1201", 6, "100.00");
        nota.itens = {Item("P1", "33.3367", {}, Icms00("100.00", "18.0000", "18.00"), {},
                           SemContribuicoes("06"))};
        nota.itens[0].qCom = u"3.0000"_s;
        nota.totais = Totais("100.00", "18.00", "0.00", "0.00", "0.00", "0.00", "100.00");
        const QString xml = TextoNFe(nota)
                                .replace(u"<vProd>100.01</vProd>"_s, u"<vProd>100.00</vProd>"_s)
                                .replace(u"<vNF>100.01</vNF>"_s, u"<vNF>100.00</vNF>"_s);
        ASSERT_EQ(xml.count(u"<vProd>100.00</vProd>"_s), 2) << xml.toStdString();
        ASSERT_EQ(xml.count(u"<vNF>100.00</vNF>"_s), 1) << xml.toStdString();
        loteDoMenu(u"mnu_XMLSaida"_s, {ArquivoXML(banco->arquivo(u"xml"_s), u"nfe1201.xml"_s, xml)},
                   [](QWidget* w) {
                       ComplementoPorTeclas(w, Contas({{u"txtCodTipoItem"_s, u"00"_s}}));
                   });
        ASSERT_EQ(conta("CLFNotasFiscais", "NrDoc = '1201'"), 1);

        const auto texto = [](QTreeWidget* lista, int linha, int coluna = 1) {
            return lista->topLevelItem(linha)->text(coluna);
        };
        // The figures of each door, against the hand computation: the window's row, its DARF,
        // the file and the distributable profit.
        struct Figura {
            const char* nome;
            const char* janela;
            int periodo;   // the window's index: the month or the quarter
            int linha;     // the window's row of the figure
            QString valor; // by hand
            QRadioButton* JanelaApuracao::*darf;
        };
        const Figura figuras[] = {
            {"PIS de janeiro", "frmCalcLucPrePISCOFINS", 0, LinhaPisAPagar, u"3.185,00"_s,
             &JanelaApuracao::optPis},
            {"COFINS de janeiro", "frmCalcLucPrePISCOFINS", 0, LinhaCofinsAPagar, u"14.700,00"_s,
             &JanelaApuracao::optCofins},
            {"IRPJ do 1º trimestre", "frmCalcLucPreDIR", 0, LinhaIRPJAPagar, u"33.402,00"_s,
             nullptr},
            {"CSLL do 1º trimestre", "frmCalcLucPreCS", 0, LinhaCSLLAPagar, u"14.185,08"_s,
             nullptr},
            {"IRPJ do 2º trimestre", "frmCalcLucPreDIR", 1, LinhaIRPJAPagar, u"48,00"_s, nullptr},
            {"CSLL do 2º trimestre", "frmCalcLucPreCS", 1, LinhaCSLLAPagar, u"28,80"_s, nullptr},
        };
        for (const Figura& f : figuras) {
            SCOPED_TRACE(f.nome);
            auto* j = qobject_cast<JanelaApuracao*>(
                abreNoPeriodo(QString::fromLatin1(f.janela), ano_, f.periodo));
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(texto(j->lvwTabela, f.linha), f.valor);
            if (f.darf)
                (j->*f.darf)->setChecked(true);
            EXPECT_EQ(TextosDoDARF(*j).count(f.valor), 4) << "principal and total, two copies";
            const QStringList linhas = LinhasDaLista(j->lvwTabela);
            if (j->lblEstornos) {
                EXPECT_EQ(!j->lblEstornos->isHidden(), f.periodo == 1);
            }
            if (f.janela == "frmCalcLucPrePISCOFINS"_L1)
                EXPECT_EQ(
                    linhas.mid(2, 3),
                    (QStringList{u"RECEITAS SEM DOCUMENTO FISCAL (LANÇAMENTOS)|490.000,00"_s,
                                 u"BASE DO PIS|490.000,00"_s, u"BASE DA COFINS|490.000,00"_s}));
            else if (f.janela == "frmCalcLucPreDIR"_L1 && f.periodo == 0)
                EXPECT_EQ((QStringList{linhas.value(2), linhas.value(4), linhas.value(16),
                                       linhas.value(21)}),
                          (QStringList{u"Receita Bruta Sujeita ao Percentual de 8%|100,00"_s,
                                       u"Receita Bruta Sujeita ao Percentual de 32%|490.000,00"_s,
                                       u"Demais Receitas e Ganhos de Capital|800,00"_s,
                                       u"BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO|"
                                       "157.608,00"_s}));
            else if (f.janela == "frmCalcLucPreCS"_L1 && f.periodo == 0)
                EXPECT_EQ(linhas.value(1), u"Receita Bruta Sujeita ao Percentual de 12%|100,00"_s);
            else if (f.periodo == 1) {
                // The reversal of February's income beyond the quarter's own lowers nothing here.
                const int demais = f.janela == "frmCalcLucPreDIR"_L1 ? 16 : 14;
                EXPECT_EQ(linhas.value(demais), u"Demais Receitas e Ganhos de Capital|0,00"_s);
                EXPECT_TRUE(j->lblEstornos->text().startsWith(
                    u"Estornos de 500,00 além das receitas do período em: Demais Receitas e "
                    "Ganhos de Capital."_s))
                    << j->lblEstornos->text().toStdString();
            }
            fechaJanela(j);
        }

        // The distributable profit to March and to December: the windows' taxes, and the
        // distribution of 22/12 in December's alone.
        auto* lucro =
            qobject_cast<frmCalcLucPreDLD*>(abreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, 2));
        ASSERT_NE(lucro, nullptr);
        const QStringList marco = LinhasDaLista(lucro->lvwTabela);
        EXPECT_EQ(marco.value(0).section(u'|', 0, 1), u"LUCRO ACUMULADO DO ANO|156.808,00"_s);
        EXPECT_EQ(marco.mid(2, 4),
                  (QStringList{u"IMPOSTO DE RENDA|33.402,00|"_s, u"CSLL|14.185,08|"_s,
                               u"PIS|3.185,00|"_s, u"COFINS|14.700,00|"_s}));
        EXPECT_EQ(marco.value(8).section(u'|', 0, 1), u"A DISTRIBUIR|91.335,92"_s);
        EXPECT_EQ(marco.value(12),
                  u"DISTRIBUÍDO NESTE ANO (por conta de exercícios anteriores)||0,00"_s);
        fechaJanela(lucro);
        lucro = qobject_cast<frmCalcLucPreDLD*>(abreNoPeriodo(u"frmCalcLucPreDLD"_s, ano_, 11));
        ASSERT_NE(lucro, nullptr);
        const QStringList dezembro = LinhasDaLista(lucro->lvwTabela);
        EXPECT_EQ(dezembro.value(2), u"IMPOSTO DE RENDA|33.546,00|"_s) << "33.402,00 + 3 x 48,00";
        EXPECT_EQ(dezembro.value(12),
                  u"DISTRIBUÍDO NESTE ANO (por conta de exercícios anteriores)||-20.000,00"_s);
        fechaJanela(lucro);

        // January's EFD Contribuições through its window from the menu: one F100 of the revenue
        // net of the cancellation, and block M on it.
        const TotaisSped janeiro = contribuicoesDoMes(1);
        EXPECT_EQ(janeiro.linhas(u"F100"_s), 1);
        EXPECT_EQ(janeiro.soma(u"F100"_s, 6), Janeiro) << "VL_OPER";
        EXPECT_EQ(janeiro.soma(u"F100"_s, 8), Janeiro) << "VL_BC_PIS";
        EXPECT_EQ(janeiro.soma(u"F100"_s, 10), pis(Janeiro)) << "VL_PIS";
        EXPECT_EQ(janeiro.soma(u"F100"_s, 14), cofins(Janeiro)) << "VL_COFINS";
        EXPECT_EQ(janeiro.soma(u"M210"_s, 4), Janeiro);
        EXPECT_EQ(janeiro.soma(u"M210"_s, 16), pis(Janeiro));
        EXPECT_EQ(janeiro.soma(u"M200"_s, 12), pis(Janeiro));
        EXPECT_EQ(janeiro.soma(u"M610"_s, 16), cofins(Janeiro));
        EXPECT_EQ(janeiro.soma(u"M600"_s, 12), cofins(Janeiro));

        // The ECF of the year closed: each quarter's lines are the windows' figures, P300 and
        // P500 follow from them (its own sums checked), and the second quarter declares no
        // income below zero.
        PedidoEncerramento encerramento;
        encerramento.empresa = Empresa;
        encerramento.programa = &DemonstracoesDoPrograma(p.programa);
        encerramento.data = encerramento.dataProposta = {ano_, 12, 31};
        ASSERT_EQ(ExecutaEncerramento(db(), encerramento, PlanejaEncerramento(db(), encerramento),
                                      QDate::currentDate())
                      .situacao,
                  SituacaoEncerramento::Encerrado);
        principal_->activateWindow();
        teclado::Assenta();
        const QStringList registros = ecfDoMenu();
        const qsizetype t01 = registros.indexOf(u"|P030|0101%1|3103%1|T01|"_s.arg(ano_));
        ASSERT_GE(t01, 0) << registros.filter(u"|P"_s).join(u'\n').toStdString();
        EXPECT_EQ(registros.mid(t01 + 1, 9),
                  (QStringList{u"|P200|4||100,00|"_s, u"|P200|8||490000,00|"_s,
                               u"|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|800,00|"_s,
                               u"|P300|3||23641,20|"_s, u"|P300|4||9760,80|"_s,
                               u"|P400|2||100,00|"_s, u"|P400|4||490000,00|"_s,
                               u"|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|800,00|"_s,
                               u"|P500|2||14185,08|"_s}));
        const qsizetype t02 = registros.indexOf(u"|P030|0104%1|3006%1|T02|"_s.arg(ano_));
        ASSERT_GE(t02, 0) << registros.filter(u"|P"_s).join(u'\n').toStdString();
        EXPECT_EQ(registros.mid(t02 + 1, 5),
                  (QStringList{u"|P200|8||1000,00|"_s, u"|P300|3||48,00|"_s, u"|P400|4||1000,00|"_s,
                               u"|P500|2||28,80|"_s, u"|P030|0107%1|3009%1|T03|"_s.arg(ano_)}));
    }
}

// A note whose header shares its charges over its items, typed by the keys alone.
struct NotaPorTeclas {
    bool compra;
    const char* numero;
    int dia;
    double total;
    const char* encargo; // the digits typed in each of the four charge boxes
    QStringList produtos;
    const char* preco;
};

// A purchase and a sale typed as a bookkeeper types them, in each program: each entry's note
// opened from "Lançamentos Livros Fiscais - Concluir" by the menu's keys and Enter in its
// lookup, the header's discount, freight, expenses and insurance typed, every item's product
// found by its name in the lookup, its quantity and price typed and "Adicionar" pressed, each
// item chosen in the taxes step by the arrows and Enter, its ICMS typed and added, "Registrar"
// by Enter. By hand:
//  921 of 05/03 from F9, 320,00: three items of 100,00 with 10,00 of each charge: each charge
//      3,34 + 3,33 + 3,33 (rounded alone, 3,33 each: 9,99); values 96,66 96,67 96,67; ICMS 18 %
//      on 106,68 106,66 106,66 (19,20 each): base 320,00, ICMS 57,60.
//  922 of 06/03 to C9, 62,00: six items of 10,00 with 1,00 of each charge: 0,17 four times and
//      0,16 twice (rounded alone, 1,02); ICMS 18 % on 10,34 four times and 10,32 twice (1,86
//      each): base 62,00, ICMS 11,16.
// Each charge's parts add to the header's in the items list, in the stored items and tax rows,
// in SPED Fiscal's C100 and C170 and in EFD Contribuições' C100 and C170.
TEST_P(MesPeloMenu, EncargosDaNotaSomamOCabecalhoDoFormularioAosArquivos)
{
    const QList<NotaPorTeclas> vendas{
        {true, "921", 5, 320, "1000", {u"ARROZ"_s, u"BATATA"_s, u"CEBOLA"_s}, "100,00"},
        {false,
         "922",
         6,
         62,
         "100",
         {u"ERVILHA"_s, u"FUBA"_s, u"GOIABA"_s, u"INHAME"_s, u"JILO"_s, u"LENTILHA"_s},
         "10,00"}};
    const QList<std::vector<qint64>> partes{{334, 333, 333}, {17, 17, 17, 17, 16, 16}};
    emCadaProgramaDoMenu([&](const ProgramaDoMenu& p) {
        if (!valor("SELECT COUNT(*) FROM CInUnidades WHERE CdUnidade = 'UN'").toInt())
            sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
                "'UNIDADE', ?)",
                {Empresa});
        pessoa("C9", "CLIE", "77888999000100", "ISENTO", "SC");
        pessoa("F9", "FORN", "44555666000172", "9012345678", "SC");
        int codigo = 9101;
        for (const NotaPorTeclas& v : vendas)
            for (const QString& nome : v.produtos)
                produto(QByteArray::number(codigo++).constData(), "19059090",
                        nome.toLatin1().constData());
        for (qsizetype n = 0; n < vendas.size(); ++n) {
            const NotaPorTeclas& v = vendas[n];
            SCOPED_TRACE(v.numero);
            const qint64 cdDoc = GravaNotaDoLancamento(
                db(), {.empresa = Empresa,
                       .regime = p.programa == Programa::Tervano ? u"SS"_s : u"LP"_s,
                       .direcao = v.compra ? u"E"_s : u"S"_s,
                       .numero = QString::fromLatin1(v.numero),
                       .cfop = v.compra ? u"1102"_s : u"5102"_s,
                       .estabelecimento = estabelecimento_,
                       .emitente = v.compra ? u"F9"_s : estabelecimento_,
                       .destinatario = v.compra ? estabelecimento_ : u"C9"_s,
                       .tipo = v.compra ? u"FORN"_s : u"CLIE"_s,
                       .data = QDate(ano_, 3, v.dia),
                       .valor = v.total,
                       .credito = v.compra ? 40 : 30});
            QStringList listas;
            QStringList ditas;
            // Each product found in its lookup by its name, which Enter takes.
            const auto busca = [](const QString& produto) {
                teclado::NoModal([produto](QWidget*) {
                    teclado::Digita(produto);
                    teclado::Tecla(Qt::Key_Return);
                });
                teclado::Tecla(Qt::Key_Return);
            };
            const auto digita = [&](frmLanNF* j) {
                for (const char* caixa : {"txtValorDescontos", "txtValorFrete", "txtDespAcessorias",
                                          "txtValorSeguro"}) {
                    teclado::TabAte(QString::fromLatin1(caixa));
                    teclado::Tecla(Qt::Key_A, Qt::ControlModifier);
                    teclado::Digita(QString::fromLatin1(v.encargo));
                }
                teclado::TabAte(u"cmdAvancar1"_s);
                teclado::Tecla(Qt::Key_Return);
                for (const QString& produto : v.produtos) {
                    teclado::TabAte(u"cmdBuscaProduto"_s);
                    busca(produto);
                    ASSERT_EQ(teclado::NomeFoco(), u"txtQuantidade"_s) << produto.toStdString();
                    ASSERT_EQ(j->txtProdutoDescricao->text(), produto);
                    teclado::Digita(u"1"_s);
                    teclado::TabAte(u"txtPreco"_s);
                    teclado::Digita(QString::fromLatin1(v.preco));
                    teclado::TabAte(u"tlbMenuItens_Adicionar"_s);
                    teclado::Tecla(Qt::Key_Space);
                    // The next item starts at the product's lookup.
                    EXPECT_EQ(teclado::NomeFoco(), u"cmdBuscaProduto"_s);
                }
                // What the items list shows: each item's discount and freight.
                const QAbstractItemModel* m = j->lvwItens->model();
                for (int i = 0; i < m->rowCount(); ++i)
                    listas << m->index(i, ColunaItem::Desconto).data().toString() + u' ' +
                                  m->index(i, ColunaItem::Frete).data().toString();
                teclado::TabAte(u"cmdAvancar2"_s);
                teclado::Tecla(Qt::Key_Return);
                for (qsizetype i = 0; i < v.produtos.size(); ++i) {
                    teclado::TabAte(u"lvwTribsItens"_s);
                    teclado::Tecla(Qt::Key_Home);
                    for (qsizetype k = 0; k < i; ++k)
                        teclado::Tecla(Qt::Key_Down);
                    teclado::Tecla(Qt::Key_Return);
                    for (const auto& [caixa, texto] : {std::pair{u"txtTributo"_s, u"ICMS"_s},
                                                       {u"txtBase"_s, u"1"_s},
                                                       {u"txtAliquota"_s, u"1800"_s},
                                                       {u"txtCST"_s, u"000"_s}}) {
                        teclado::TabAte(caixa);
                        teclado::Tecla(Qt::Key_A, Qt::ControlModifier);
                        teclado::Digita(texto);
                    }
                    teclado::TabAte(u"tlbMenuTribs_Adicionar"_s);
                    teclado::Tecla(Qt::Key_Space);
                }
                teclado::TabAte(u"cmdSalvar"_s);
                teclado::Tecla(Qt::Key_Return);
            };
            AtendeModais modais([&](QWidget* w) {
                // The note's lookup: Enter takes its first row, the note to complete.
                if (qobject_cast<frmBuscaGenerica*>(w)) {
                    teclado::Tecla(Qt::Key_Return);
                    return;
                }
                auto* j = qobject_cast<frmLanNF*>(w);
                ASSERT_NE(j, nullptr) << w->objectName().toStdString();
                RoteiroMensagens roteiro;
                digita(j);
                ditas = roteiro.textos();
                if (j->isVisible())
                    j->close();
            });
            escolhe(u"mnuLancamentosLF"_s);
            EXPECT_EQ(modais.atendidas().value(1), u"frmLanNF"_s);
            ASSERT_EQ(ditas, QStringList{u"Registro atualizado com sucesso."_s});
            QStringList esperadas;
            for (const qint64 c : partes[n])
                esperadas << TextoCentavos(c) + u' ' + TextoCentavos(c);
            EXPECT_EQ(listas, esperadas);
            // Stored: the items' and the tax rows' parts, each charge adding to the header's;
            // the tax rows' bases to the note's value.
            const auto somas = [&](const QString& colunas, const char* tabela) {
                QList<qint64> s;
                QSqlQuery q = ExecutaSQL(db(),
                                         u"SELECT %1 FROM %2 WHERE CdDoc = ?"_s.arg(
                                             colunas, QString::fromLatin1(tabela)),
                                         {cdDoc});
                while (q.next()) {
                    s.resize(q.record().count());
                    for (int c = 0; c < q.record().count(); ++c)
                        s[c] += CentavosDoDecimal(q.value(c).toDouble());
                }
                return s;
            };
            const qint64 encargo = QByteArray(v.encargo).toLongLong();
            EXPECT_EQ(somas(u"DescTotItem, VlFreteItem, DespAcessoriasItem, VlSeguroItem"_s,
                            "CLFNFItens"),
                      QList<qint64>(4, encargo));
            EXPECT_EQ(
                somas(u"VlDescontoItem, VlFreteItem, DespAcessoriasItem, VlSeguroItem, "
                      u"VlBaseCalculo"_s,
                      "CLFNFItensTrib"),
                (QList<qint64>{encargo, encargo, encargo, encargo, CentavosDoDecimal(v.total)}));
        }

        // SPED Fiscal: VL_DESC, VL_FRT, VL_SEG, VL_OUT_DA, the ICMS base and tax of each C100,
        // and its C170's VL_DESC, the parts of the typed 10,00 and 1,00.
        const auto documentos = [](const TotaisSped& t) {
            QStringList c100, c170;
            for (const QString& l : t.linhasDe(u"C100"_s))
                c100 << l.section(u'|', 8, 8) + u' ' + l.section(u'|', 14, 14) + u' ' +
                            l.section(u'|', 18, 22);
            for (const QString& l : t.linhasDe(u"C170"_s))
                c170 << l.section(u'|', 8, 8);
            return std::pair{c100, c170};
        };
        // The purchase's ICMS credited; its C170 lines (Tervano's file writes none), the sale
        // issued by the company being declared without them.
        const QStringList descontosCompra{u"3,34"_s, u"3,33"_s, u"3,33"_s},
            descontosVenda{u"0,17"_s, u"0,17"_s, u"0,17"_s, u"0,17"_s, u"0,16"_s, u"0,16"_s};
        const auto [c100, c170] = documentos(TotaisSped(spedFiscalPelaJanela()));
        EXPECT_EQ(c100, (QStringList{u"921 10,00 10,00|10,00|10,00|320|57,6"_s,
                                     u"922 1,00 1,00|1,00|1,00|62|11,16"_s}));
        EXPECT_EQ(c170, p.programa == Programa::Tervano ? QStringList() : descontosCompra);
        if (!p.contribuicoes)
            return;
        // EFD Contribuições: both notes and all their items.
        const auto [c100Pc, c170Pc] = documentos(contribuicoesDoMes());
        QStringList descontos;
        for (const QString& l : c100Pc)
            descontos << l.section(u' ', 0, 1);
        EXPECT_EQ(descontos, (QStringList{u"921 10"_s, u"922 1"_s}));
        EXPECT_EQ(c170Pc, descontosCompra + descontosVenda);
    });
}

// The shapes of a month's purchases whose items differ from one another, each item with its own
// figures in every file and book, in each program from its main window: the NF-e through "NF-e
// Entrada" with the complement typed, the other notes saved by the note save, the files and the
// register of entries through their menu items. By hand, CFOP 1102:
//  7001 X1 300,00 CST 90, ICMS 12 % 36,00 and ST 35,40 on 420,00; X2 150,00 CST 90, 18,00 and ST
//       17,70 on 210,00; X3 50,00 CST 00, 6,00: 553,10. Each item's value is its own with its ST:
//       335,40, 167,70 and 50,00; C190 090 503,10 (ST base 630,00, ST 53,10), 000 50,00.
//  7002 Y1 400,00 CST 00, 48,00 and IPI 10 % 40,00; Y2 100,00 CST 40; paid "sem pagamento"
//       (tPag 90): IND_PGTO 2 (outros); 540,00: C190 000 440,00 (IPI 40,00), 040 100,00.
//  7003 a purchase of model 01 as an older release kept it: G1 100,00 and G2 50,00 at 12 %
//       (12,00 and 6,00) less a discount of 0,01 on the note alone: 149,99; the items share it
//       by their values (G1 0,01), C100's VL_DESC 0,01 in both files, its C170 lines adding to
//       it.
//  7004 services taken (model 01) S1 100,00 and S2 300,00 at ISS 5 % less 4,00 on the note,
//       shared by their values: 1,00 and 3,00 on their C170 lines in both files.
//  7005 the same services as an NFS-e (model 00) in EFD Contribuições' A170: 1,00 and 3,00.
//  7009 the services of 7004 as an older release kept them, the discount on the note alone:
//       the same lines, and C190's 396,00 the note's value.
//  7006 W1 3 x 33,3367 that its NF-e states as 100,00 (formed again, 100,01) and W2 1.000,00,
//       12 %: 1.100,00, each item its own value in every book and file (formed again, W1's cent
//       too many would leave W2 999,99); and the same item stated so on the slip 7007 (model 02)
//       and the transport document 7008 (07) sold: 100,00 in C170, C370, D110 and Sintegra's
//       record 54.
TEST_P(MesPeloMenu, CadaItemComOsSeusValoresEmCadaArquivoELivro)
{
    const auto icms90 = [](const char* base, const char* icms, const char* baseST, const char* st) {
        return u"<ICMS90><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>%1</vBC>"
               "<pICMS>12.0000</pICMS><vICMS>%2</vICMS><modBCST>4</modBCST><vBCST>%3</vBCST>"
               "<pICMSST>17.0000</pICMSST><vICMSST>%4</vICMSST></ICMS90>"_s.arg(
                   QString::fromLatin1(base), QString::fromLatin1(icms),
                   QString::fromLatin1(baseST), QString::fromLatin1(st));
    };
    const auto compra = [this](const char* numero, int dia, const char* total) {
        NFeGerada n = Nota(numero, dia, total);
        n.emitente = u"44555666000172"_s;
        n.destinatario = u"11222333000181"_s;
        n.destinatarioNome = u"EMPRESA"_s;
        return n;
    };
    NFeGerada st = compra("7001", 5, "553.10");
    st.itens = {Item("X1", "300.00", {}, icms90("300.00", "36.00", "420.00", "35.40"), {}, {}),
                Item("X2", "150.00", {}, icms90("150.00", "18.00", "210.00", "17.70"), {}, {}),
                Item("X3", "50.00", {}, Icms00("50.00", "12.0000", "6.00"), {}, {})};
    st.totais = u"<ICMSTot><vBC>500.00</vBC><vICMS>60.00</vICMS><vBCST>630.00</vBCST>"
                "<vST>53.10</vST><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
                "<vDesc>0.00</vDesc><vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
                "<vOutro>0.00</vOutro><vNF>553.10</vNF></ICMSTot>"_s;
    NFeGerada ipi = compra("7002", 6, "540.00");
    ipi.itens = {
        Item("Y1", "400.00", {}, Icms00("400.00", "12.0000", "48.00"), Ipi("50", "400.00", "40.00"),
             {}),
        Item("Y2", "100.00", {}, u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s, {}, {})};
    ipi.totais = Totais("400.00", "48.00", "0.00", "40.00", "0.00", "0.00", "540.00");
    ipi.pagamento = u"<detPag><indPag>0</indPag><tPag>90</tPag><vPag>0.00</vPag></detPag>"_s;
    NFeGerada declarado = compra("7006", 8, "1100.00");
    declarado.itens = {Item("W1", "33.3367", {}, Icms00("100.00", "12.0000", "12.00"), {}, {}),
                       Item("W2", "1000.00", {}, Icms00("1000.00", "12.0000", "120.00"), {}, {})};
    declarado.itens[0].qCom = u"3.0000"_s;
    declarado.totais = Totais("1100.00", "132.00", "0.00", "0.00", "0.00", "0.00", "1100.00");

    emCadaProgramaDoMenu([&](const ProgramaDoMenu& p) {
        const QString pasta = banco->arquivo(u"xml"_s);
        QStringList arquivos;
        for (const NFeGerada& n : {st, ipi})
            arquivos << ArquivoXML(pasta, u"nfe%1.xml"_s.arg(n.numero), TextoNFe(n));
        // As its issuer states it: the item's vProd 100,00, not 100,01 formed again.
        arquivos << ArquivoXML(pasta, u"nfe7006.xml"_s,
                               TextoNFe(declarado).replace(u"100.01"_s, u"100.00"_s));
        loteDoMenu(u"mnu_XMLEntrada"_s, arquivos, [](QWidget* w) {
            ComplementoPorTeclas(w, Contas({{u"txtCfop"_s, u"1102"_s},
                                            {u"txtCodTipoItem"_s, u"00"_s},
                                            {u"txtComplemento"_s, u"COMPRA"_s}}));
        });

        // The notes saved by the note save: the services' items holding the note's discount as
        // the invoice form shares it, the older purchase's items none of it.
        const QString fornecedor =
            valor("SELECT MIN(CdPessoa) FROM CGePessoa WHERE CodEmpresa = ? AND CdPessoa <> ?",
                  {Empresa, estabelecimento_})
                .toString();
        produto("S1", "00000000", "MANUTENCAO");
        produto("S2", "00000000", "MONTAGEM");
        produto("G1", "19059090", "BISCOITO");
        produto("G2", "19059090", "FARINHA");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        if (!valor("SELECT COUNT(*) FROM CInUnidades WHERE CdUnidade = 'UN'").toInt())
            sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
                "'UNIDADE', ?)",
                {Empresa});
        // An item: its value after its discount as the document states it (`valor`), else
        // quantity x price less the discount.
        struct ItemSalvo {
            QString produto;
            double preco;
            Centavos desconto;
            double quantidade = 1;
            std::optional<Centavos> valor = std::nullopt;
        };
        const auto salva = [&](const QString& numero, const QString& modelo, const QString& imposto,
                               const QString& cfop, const QList<ItemSalvo>& itens,
                               Centavos desconto, Centavos total) {
            NotaFiscal n;
            CabecalhoNota& c = n.cabecalho;
            const bool saida = cfop.startsWith(u'5');
            c.empresa = Empresa;
            c.estabelecimento = estabelecimento_;
            c.emitente = saida ? estabelecimento_ : fornecedor;
            c.destinatario = saida ? u"C7"_s : estabelecimento_;
            c.indicadorES = saida ? u"S"_s : u"E"_s;
            c.nrDoc = numero;
            c.serie = u"1"_s;
            c.especie = modelo;
            c.dtEmissao = c.dtEntrada = QDate(ano_, 3, 12);
            c.ss = p.programa == Programa::Tervano;
            c.lp = !c.ss;
            c.totalNota = total;
            c.desconto = desconto;
            const bool icms = imposto == u"ICMS"_s;
            for (const ItemSalvo& i : itens) {
                ItemNota item;
                item.produto = i.produto;
                item.quantidade = i.quantidade;
                item.preco = i.preco;
                item.desconto = i.desconto;
                n.itens << item;
                TributoItem t;
                t.produto = i.produto;
                t.tributo = imposto;
                t.cfop = cfop;
                t.cst = icms ? u"000"_s : QString();
                t.base = u"1"_s;
                t.aliquota = icms ? 12 : 5;
                t.desconto = i.desconto;
                t.valorFinalItem =
                    i.valor.value_or(ValorFinalItem(i.quantidade, i.preco, i.desconto));
                t.baseCalculo = icms ? t.valorFinalItem : ValorProdutos(i.quantidade, i.preco);
                t.valor = t.baseCalculo * (icms ? 12 : 5) / 100;
                n.tributos << t;
            }
            if (modelo == u"07"_s)
                n.transporte.tipoFrete = u"0"_s;
            RepartePorLinha(n);
            Gravacao g =
                LancamentoDaNota(c, double(total) / 100, cfop, saida ? u"VENDA"_s : u"COMPRA"_s);
            g.lancamento.debito = saida ? 5 : 40;
            g.lancamento.credito = saida ? 30 : 5;
            const ResultadoNota r = GravaNota(db(), n, {}, g);
            EXPECT_TRUE(r.gravada()) << numero.toStdString() << ": " << r.mensagem.toStdString();
        };
        salva(u"7003"_s, u"01"_s, u"ICMS"_s, u"1102"_s, {{u"G1"_s, 100, 0}, {u"G2"_s, 50, 0}}, 1,
              14999);
        for (const QString& modelo : {u"01"_s, u"00"_s})
            salva(modelo == u"01"_s ? u"7004"_s : u"7005"_s, modelo, u"ISSQN"_s, u"1933"_s,
                  {{u"S1"_s, 100, 100}, {u"S2"_s, 300, 300}}, 400, 39600);
        salva(u"7009"_s, u"01"_s, u"ISSQN"_s, u"1933"_s, {{u"S1"_s, 100, 0}, {u"S2"_s, 300, 0}},
              400, 39600);
        // A slip and a transport document sold, 3 x 33,3367 stated as 100,00.
        pessoa("C7", "CLIE", "12345678000195", "255123456", "SC");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        salva(u"7007"_s, u"02"_s, u"ICMS"_s, u"5102"_s, {{u"G1"_s, 33.3367, 0, 3, 10000}}, 0,
              10000);
        salva(u"7008"_s, u"07"_s, u"ICMS"_s, u"5353"_s, {{u"G2"_s, 33.3367, 0, 3, 10000}}, 0,
              10000);

        // SPED Fiscal: C100 with its C170 and C190 lines, each note's by its number.
        const QByteArray fiscal = spedFiscalPelaJanela();
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(fiscal), QStringList());
        QMap<QString, QStringList> porNota;
        QString nota;
        for (const QString& l : QString::fromLatin1(fiscal).split(u'\n')) {
            const QStringList f = l.trimmed().split(u'|');
            if (f.value(1) == u"C100"_s) {
                nota = f.value(8);
                porNota[nota] << u"C100 %1 %2 %3 %4"_s.arg(f.value(12), f.value(13), f.value(14),
                                                           f.value(16));
            } else if (f.value(1) == u"C190"_s)
                porNota[nota] << u"C190 %1 %2 %3 %4 "_s.arg(f.mid(2, 4).join(u' '), f.value(8),
                                                            f.value(9), f.value(11));
            else if (f.value(1) == u"C170"_s)
                porNota[nota] << u"C170 %1 %2 %3 %4 %5"_s.arg(f.value(2), f.value(7), f.value(8),
                                                              f.value(16), f.value(18));
            else if (f.value(1) == u"C350"_s || f.value(1) == u"D100"_s)
                nota = f.value(f.value(1) == u"C350"_s ? 4 : 9);
            else if (f.value(1) == u"C370"_s || f.value(1) == u"D110"_s)
                porNota[nota] << f.value(1) + u' ' + f.value(f.value(1) == u"C370"_s ? 6 : 4);
        }
        // Tervano's file has no C170; its imported purchases' rows keep no rate (no credit).
        const bool itens = p.programa != Programa::Tervano;
        const auto comItens = [itens](QStringList linhas, const QStringList& c170) {
            if (itens)
                linhas.insert(1, c170.join(u'\n'));
            return linhas.join(u'\n');
        };
        const auto a = [itens](const QString& linha) {
            return itens ? linha : QString(linha).replace(u" 12 "_s, u" 0 "_s);
        };
        EXPECT_EQ(porNota.value(u"7001"_s).join(u'\n'),
                  comItens({u"C100 553,10 0 0,00 500,00"_s, a(u"C190 000 1102 12 50,00 0 0 0 "_s),
                            a(u"C190 090 1102 12 503,10 630 53,1 0 "_s)},
                           {u"C170 1 300,00 0 420,00 35,40"_s, u"C170 2 150,00 0 210,00 17,70"_s,
                            u"C170 3 50,00 0  "_s}));
        EXPECT_EQ(porNota.value(u"7002"_s).join(u'\n'),
                  comItens({u"C100 540,00 2 0,00 500,00"_s,
                            itens ? u"C190 000 1102 12 440,00 0 0 40 "_s
                                  : u"C190 000 1102 0 440,00 0 0 0 "_s,
                            u"C190 040 1102 0 100,00 0 0 0 "_s},
                           {u"C170 1 400,00 0  "_s, u"C170 2 100,00 0  "_s}));
        EXPECT_EQ(porNota.value(u"7003"_s).join(u'\n'),
                  comItens({u"C100 149,99 0 0,01 150,00"_s, u"C190 000 1102 12 149,99 0 0 0 "_s},
                           {u"C170 1 100,00 0,01  "_s, u"C170 2 50,00 0  "_s}));
        // The items' values as their documents state them, not formed again: 100,00.
        EXPECT_EQ(
            porNota.value(u"7006"_s).join(u'\n'),
            comItens({u"C100 1100,00 0 0,00 1100,00"_s, a(u"C190 000 1102 12 1100,00 0 0 0 "_s)},
                     {u"C170 1 100,00 0  "_s, u"C170 2 1000,00 0  "_s}));
        EXPECT_EQ(porNota.value(u"7007"_s), itens ? QStringList{u"C370 100"_s} : QStringList());
        EXPECT_EQ(porNota.value(u"7008"_s), itens ? QStringList{u"D110 100,00"_s} : QStringList());
        QStringList registros54;
        for (const QString& l : ArquivoPelaJanela<frmSintegra>(
                 u"frmSintegra"_s, &frmSintegra::cmdGerarArquivo, u"Registros Gerados."_s))
            if (l.startsWith(u"54"_s) && l.mid(21, 6) == u"007006"_s)
                registros54 << l.mid(62, 12);
        EXPECT_EQ(registros54, (QStringList{u"000000010000"_s, u"000000100000"_s}));
        for (const QString& servicos : {u"7004"_s, u"7009"_s})
            EXPECT_EQ(porNota.value(servicos).join(u'\n'),
                      comItens({u"C100 396,00 0 4,00 400,00"_s, u"C190 041 1933 0 396,00 0 0 0 "_s},
                               {u"C170 1 100,00 1,00  "_s, u"C170 2 300,00 3,00  "_s}))
                << servicos.toStdString();

        // The register of entries: each goods item's accounting value, its own with its ST and
        // IPI, the rows adding to each note's value.
        registroDoMenu(&frmRelParam::optRegEntradas, [&](const TabelaRegistro& t) {
            QMap<QString, qint64> porItem;
            for (int i = 1; i <= t.n(); ++i) {
                const LinhaFiscal& l = t.linha(i);
                if (l.tributo == u"ICMS"_s && !t.parte(i))
                    porItem[l.nrDoc + u' ' + QString::number(l.linhaItem)] += l.valorContabil;
            }
            EXPECT_EQ(porItem, (QMap<QString, qint64>{{u"7001 1"_s, 33540},
                                                      {u"7001 2"_s, 16770},
                                                      {u"7001 3"_s, 5000},
                                                      {u"7002 1"_s, 44000},
                                                      {u"7002 2"_s, 10000},
                                                      {u"7003 1"_s, 9999},
                                                      {u"7003 2"_s, 5000},
                                                      {u"7006 1"_s, 10000},
                                                      {u"7006 2"_s, 100000}}));
        });
        if (!p.contribuicoes)
            return;

        // EFD Contribuições (which has no C100 for a received NF-e): the older purchase's and the
        // services' C100 payment and discount and their C170 lines' discounts; the NFS-e's A170.
        const QByteArray contribuicoes =
            ArquivoSpedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(contribuicoes, true), QStringList());
        QMap<QString, QStringList> doPisCofins;
        for (const QString& l : QString::fromLatin1(contribuicoes).split(u'\n')) {
            const QStringList f = l.trimmed().split(u'|');
            if (f.value(1) == u"C100"_s || f.value(1) == u"A100"_s) {
                nota = f.value(8);
                doPisCofins[nota] << f.value(1) + u' ' + f.value(13) + u' ' + f.value(14);
            } else if (f.value(1) == u"C170"_s)
                doPisCofins[nota] << u"C170 "_s + f.value(8);
            else if (f.value(1) == u"A170"_s)
                doPisCofins[nota] << u"A170 "_s + f.value(6);
        }
        EXPECT_EQ(doPisCofins.value(u"7003"_s),
                  (QStringList{u"C100 0 0,01"_s, u"C170 0,01"_s, u"C170 0"_s}));
        for (const QString& servicos : {u"7004"_s, u"7009"_s})
            EXPECT_EQ(doPisCofins.value(servicos),
                      (QStringList{u"C100 0 4"_s, u"C170 1"_s, u"C170 3"_s}))
                << servicos.toStdString();
        EXPECT_EQ(doPisCofins.value(u"7005"_s),
                  (QStringList{u"A100 0 4"_s, u"A170 1"_s, u"A170 3"_s}));
    });
}

INSTANCIA_MOTORES(MesPeloMenu);

// Every text a print model draws on paper, page by page, each with its place.
std::string Desenho(const ModeloImpressao& modelo)
{
    QStringList textos;
    for (int pagina = 1; pagina <= modelo.totalPaginas(); ++pagina)
        for (const ItemDesenho& i : DesenhaPagina(modelo, pagina, Destino::Papel))
            if (i.tipo == ItemDesenho::Tipo::Texto)
                textos << u"%1 %2 %3 %4"_s.arg(pagina).arg(i.x).arg(i.y).arg(i.texto);
    return textos.join(u'\n').toStdString();
}

// One month of Brevant's books on a fresh SQLite database and on a fresh PostgreSQL one, its
// notes' items out of their products' order (line 1 is never the first product), the part of
// each note's value no item states split over tied goods, so that only the document's line
// order says which item takes the cent:
//  2101 NF-e sold to C1 on 11/03: line 1 P4 100,00, CFOP 5101, ICMS 17 % 17,00; line 2 P2
//       100,00, CFOP 5102, CST 020, its base reduced by 40,00 to 60,00 (10,20); line 3 P1 100,00
//       less 10,00 of discount, CFOP 5102, ICMS 15,30 and IPI 5 % 4,50 (CST 50); the note 294,60:
//       its 0,10 over three tied goods, 0,04 on line 1 (5101), 0,03 on each of the others.
//  8802 NF-e bought from F1 (PR) on 12/03: lines P4, P3 and P1 of 50,00, ICMS 12 % 6,00, CFOPs
//       2102, 2102 and 2556; the note 150,02: a cent on lines 1 and 2.
//  71   services to C1 on 13/03, CFOP 5933: lines S9, S1 and S5 of 100,00, ISS 5 % 5,00 each; the
//       note 300,01: the cent on line 1.
class MesNosDoisMotores : public MesDeUmaFigura {
protected:
    Motor motorDoBanco() const override { return motor_; }

    void prepara() override
    {
        MesDeUmaFigura::prepara();
        for (const char* servico : {"S9", "S1", "S5"})
            produto(servico, "00000000", "MANUTENCAO");
        for (int j = 1; j <= ItensEmBloco; ++j) {
            produto(QByteArray("Q" + QByteArray::number(j)).constData(), "19053100", "BISCOITO");
            produto(QByteArray("T" + QByteArray::number(j)).constData(), "00000000", "MANUTENCAO");
        }
        sql("UPDATE CInProduto SET codtipoitem = '00'");
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407', inscMunicipal = '4455' WHERE CdPessoa "
            "= ?",
            {estabelecimento_});
    }

    void gravaMes(const ProgramaDoMes& p) override
    {
        NotaFiscal venda = Saida(Nota(u"2101"_s, {2024, 3, 11}));
        Item(venda, u"P4"_s, 1, 100);
        Item(venda, u"P2"_s, 1, 100);
        Item(venda, u"P1"_s, 1, 100);
        venda.itens.last().desconto = 1000;
        venda.cabecalho.desconto = 1000;
        Icms(venda, u"P4"_s, u"5101"_s, u"000"_s, 17, 10000, 0, 1700);
        Icms(venda, u"P2"_s, u"5102"_s, u"020"_s, 17, 10000, 4000, 1020);
        TributoItem& comIpi = Icms(venda, u"P1"_s, u"5102"_s, u"000"_s, 17, 9000, 0, 1530);
        comIpi.variosImpostos = true;
        comIpi.desconto = 1000;
        TributoItem& ipi = Tributo(venda, u"P1"_s, u"IPI"_s, 9000, 450, u"5102"_s);
        ipi.aliquota = 5;
        ipi.cst = u"50"_s;
        ipi.variosImpostos = true;
        ipi.desconto = 1000;
        grava(p, venda, 29460);

        NotaFiscal compra = Nota(u"8802"_s, {2024, 3, 12});
        for (const auto& [produto, cfop] :
             {std::pair{u"P4"_s, u"2102"_s}, {u"P3"_s, u"2102"_s}, {u"P1"_s, u"2556"_s}}) {
            Item(compra, produto, 1, 50);
            Icms(compra, produto, cfop, u"000"_s, 12, 5000, 0, 600);
        }
        grava(p, compra, 15002);

        NotaFiscal servicos = Saida(Nota(u"71"_s, {2024, 3, 13}));
        servicos.cabecalho.especie = u"01"_s;
        for (const QString& servico : {u"S9"_s, u"S1"_s, u"S5"_s}) {
            Item(servicos, servico, 1, 100);
            TributoItem& iss = Tributo(servicos, servico, u"ISSQN"_s, 10000, 500, u"5933"_s);
            iss.aliquota = 5;
            iss.cst = QString();
        }
        grava(p, servicos, 30001);

        // A purchase of an older file, on 14/03, its items and tax rows stored without line
        // numbers: P3 40,00 on CFOP 2102 and P4 60,00 on 2556, ICMS 12 % 4,80 and 7,20, whose
        // rows tie on the note and its lines and differ in what they hold.
        NotaFiscal antiga = Nota(u"8803"_s, {2024, 3, 14});
        Item(antiga, u"P4"_s, 1, 60);
        Item(antiga, u"P3"_s, 1, 40);
        Icms(antiga, u"P4"_s, u"2556"_s, u"000"_s, 12, 6000, 0, 720);
        Icms(antiga, u"P3"_s, u"2102"_s, u"000"_s, 12, 4000, 0, 480);
        grava(p, antiga, 10000);
        sql("UPDATE CLFNFItens SET Linha = NULL WHERE CdDoc IN (SELECT CdDoc FROM "
            "CLFNotasFiscais WHERE NrDoc = '8803')");
        sql("UPDATE CLFNFItensTrib SET Linha = NULL WHERE CdDoc IN (SELECT CdDoc FROM "
            "CLFNotasFiscais WHERE NrDoc = '8803')");

        // More rows than a block of the streamed reads, over the month's days: 120 sales, 120
        // purchases and 120 service notes of nine items each, 1.080 items and tax rows a kind.
        //  sales:     Q1..Q9 at 10,00..18,00, ICMS 17 %; Q9 CST 020 reduced by 40 % to 10,80
        //             (1,84): 8 x 17 % of 108,00 = 18,36 + 1,84 = 20,20 a note, 126,00 the note
        //  purchases: Q1..Q9 at 5,00..13,00 from F1 (PR), ICMS 12 % = 9,72 a note, Q1's IPI at
        //             4,5678 % 0,23 (0,22839), the note 81,23
        //  services:  T1..T9 at 30,00..38,00, ISS 5 % = 15,30 a note, the note 306,00
        for (int k = 0; k < NotasEmBloco; ++k) {
            const QDate dia(2024, 3, 1 + k % 28);
            NotaFiscal venda = Saida(Nota(QString::number(3000 + k), dia));
            NotaFiscal compra = Nota(QString::number(5000 + k), dia);
            NotaFiscal servico = Saida(Nota(QString::number(7000 + k), dia));
            servico.cabecalho.especie = u"01"_s;
            for (int j = 0; j < ItensEmBloco; ++j) {
                const QString q = u"Q%1"_s.arg(j + 1), t = u"T%1"_s.arg(j + 1);
                Item(venda, q, 1, 10 + j);
                if (j == ItensEmBloco - 1)
                    Icms(venda, q, u"5102"_s, u"020"_s, 17, 1800, 720, 184);
                else
                    Icms(venda, q, u"5102"_s, u"000"_s, 17, (10 + j) * 100, 0, (10 + j) * 17);
                Item(compra, q, 1, 5 + j);
                TributoItem& icms =
                    Icms(compra, q, u"2102"_s, u"000"_s, 12, (5 + j) * 100, 0, (5 + j) * 12);
                if (j == 0) {
                    icms.variosImpostos = true;
                    TributoItem& ipi = Tributo(compra, q, u"IPI"_s, 500, 23, u"2102"_s);
                    ipi.aliquota = 4.5678;
                    ipi.cst = u"00"_s;
                    ipi.variosImpostos = true;
                }
                Item(servico, t, 1, 30 + j);
                TributoItem& iss =
                    Tributo(servico, t, u"ISSQN"_s, (30 + j) * 100, (30 + j) * 5, u"5933"_s);
                iss.aliquota = 5;
                iss.cst = QString();
            }
            grava(p, venda, 12600);
            grava(p, compra, 8123);
            grava(p, servico, 30600);
        }
        // The year's inventory, item by item as its window saves them: 1.001 items, the
        // block's goods at their last sale price.
        for (int k = 0; k <= 1000; ++k) {
            ItemInventario item;
            item.descricao = u"BISCOITO %1"_s.arg(k % ItensEmBloco + 1);
            item.unidade = u"UN"_s;
            item.quantidade = 1 + k % 7;
            item.valor = 10.1234 + k % ItensEmBloco;
            item.codProduto = u"Q%1"_s.arg(k % ItensEmBloco + 1);
            GravaItemInventario(db(), Empresa, ano_, item);
        }
    }
    static constexpr int NotasEmBloco = 120, ItensEmBloco = 9;

    // The month's books as they print and its files as their windows write them, by name.
    std::map<std::string, std::string> livrosEArquivos(const ProgramaDoMes& p) const
    {
        std::map<std::string, std::string> saida;
        struct Registro {
            const char* nome;
            QRadioButton* frmRelParam::*opcao;
            QRadioButton* frmRelParam::*modelo;
        };
        for (const Registro& r :
             {Registro{"P1", &frmRelParam::optRegEntradas, &frmRelParam::opt1},
              {"P1A", &frmRelParam::optRegEntradas, &frmRelParam::opt2},
              {"P1 (Opcional)", &frmRelParam::optRegEntradas, &frmRelParam::optP1Alternativo},
              {"P2", &frmRelParam::optRegSaidas, &frmRelParam::opt1},
              {"P2A", &frmRelParam::optRegSaidas, &frmRelParam::opt2}})
            livro<frmRelatorios>(r.opcao, r.modelo, &frmRelParam::cmdExibir, [&](frmRelatorios* j) {
                ASSERT_NE(j->registro(), nullptr);
                saida[r.nome] = Desenho(*j->registro());
            });
        for (const auto& [nome, opcao] : {std::pair{"P8", &frmRelParam::optRegEntradasSaidasP8},
                                          {"P9", &frmRelParam::optRegEntradasP9}})
            livro<frmRelatoriosApuracao>(opcao, nullptr, &frmRelParam::cmdExibir,
                                         [&](frmRelatoriosApuracao* r) {
                                             ASSERT_NE(r->apuracao(), nullptr);
                                             saida[nome] = Desenho(*r->apuracao());
                                         });
        for (const auto& [nome, opcao] :
             {std::pair{"ISS", &frmRelParamISSQN::optRegISSQNContribuinte},
              {"ISS substituto", &frmRelParamISSQN::optRegISSQNSubstituto},
              {"ISS quadro de ajuste", &frmRelParamISSQN::optQuadroAjuste}})
            livroISS([&](const ModeloImpressao& iss) { saida[nome] = Desenho(iss); }, opcao);
        const auto arquivo = [&](const QString& nome) {
            return Conteudo(banco->arquivo(nome + u".txt"_s)).toStdString();
        };
        sintegraPelaJanela(p);
        saida["Sintegra"] = arquivo(u"frmSintegra"_s);
        dimePelaJanela();
        saida["DIME"] = arquivo(u"frmDime"_s);
        saida["SPED Fiscal"] = spedFiscalPelaJanela().toStdString();
        if (p.presumido)
            saida["SPED Contribuições"] =
                ArquivoSpedPelaJanela<frmSpedPisCofins>(u"frmSpedPisCofins"_s).toStdString();
        // The year's inventory as its window lists it and its value.
        std::string inventario;
        for (const ItemInventario& i : ItensInventario(db(), Empresa, ano_))
            inventario += QStringLiteral("%1|%2|%3|%4|%5\n")
                              .arg(i.descricao, i.unidade)
                              .arg(i.quantidade)
                              .arg(i.totalCentavos())
                              .arg(i.codProduto)
                              .toStdString();
        saida["Inventário"] = inventario + std::to_string(ValorInventarioAno(db(), Empresa, ano_));
        // Tervano's simplified registers of entries and exits, as their window reads them.
        if (p.livrosSS)
            for (const auto& [nome, direcao] :
                 {std::pair{"Registro de entradas", DirecaoRegistro::Entradas},
                  {"Registro de saídas", DirecaoRegistro::Saidas}}) {
                const LinhasRegSimplificado linhas = LeLinhasRegSimplificado(
                    db(), {Empresa, direcao, QDate(ano_, 3, 1), QDate(ano_, 3, 31), {}, {}});
                for (const LinhaRegSimplificado& l : linhas)
                    saida[nome] += (CelulasRegSimplificado(l).join(u'|') + u'\n').toStdString();
                saida[nome] += std::to_string(TotalCentavos(linhas));
            }
        // The journal of the month's entries, as its window reads them.
        std::string diario;
        for (const LinhaLivro& l :
             LeLancamentosDiario(db(), {Empresa, p.livrosSS ? u"SS"_s : u"LP"_s, true, true},
                                 QDate(ano_, 3, 1), QDate(ano_, 3, 31)))
            diario += (l.celulas.join(u'|') + u'\n').toStdString();
        saida["Diário"] = diario;
        // The summaries of the assessment, as their window computes them.
        for (const char* tributo : {"ICMS", "IPI"}) {
            ValoresResumo v;
            v.empresa = Empresa;
            v.estabelecimento = estabelecimento_;
            v.dataInicial = u"01/03/2024"_s;
            v.dataFinal = u"31/03/2024"_s;
            const ResumoCalculado r =
                CalculaResumo(v, LeImpostosResumo(db(), v, QString::fromLatin1(tributo)));
            saida[std::string("Resumo ") + tributo] = QStringLiteral("001 %1 005 %2 011 %3 014 %4")
                                                          .arg(r.l001)
                                                          .arg(r.l005)
                                                          .arg(r.l011)
                                                          .arg(r.l014)
                                                          .toStdString();
        }
        return saida;
    }

    // The program's month saved on a fresh database of each engine, SQLite handing the rows of
    // every read without an order of its own in reverse: its books and files on each, the
    // PostgreSQL ones returned. Each is the same on both, page for page and text for text, byte
    // for byte.
    std::map<std::string, std::string> igualNosDoisMotores(const ProgramaDoMes& p)
    {
        std::map<std::string, std::string> porMotor[2];
        for (const Motor m : {Motor::SQLite, Motor::PostgreSQL}) {
            SCOPED_TRACE(NomeMotor(m).toStdString());
            if (m != motor_) {
                motor_ = m;
                recomeca();
            }
            if (m == Motor::SQLite)
                sql("PRAGMA reverse_unordered_selects = ON");
            noPrograma(p);
            porMotor[m == Motor::PostgreSQL] = livrosEArquivos(p);
        }
        std::vector<std::string> nomes{"P1",
                                       "P1A",
                                       "P1 (Opcional)",
                                       "P2",
                                       "P2A",
                                       "P8",
                                       "P9",
                                       "ISS",
                                       "ISS substituto",
                                       "ISS quadro de ajuste",
                                       "Sintegra",
                                       "DIME",
                                       "SPED Fiscal",
                                       "Resumo ICMS",
                                       "Resumo IPI",
                                       "Diário",
                                       "Inventário"};
        if (p.presumido)
            nomes.push_back("SPED Contribuições");
        if (p.livrosSS)
            nomes.insert(nomes.end(), {"Registro de entradas", "Registro de saídas"});
        std::sort(nomes.begin(), nomes.end());
        for (const std::map<std::string, std::string>& livros : porMotor) {
            std::vector<std::string> vistos;
            for (const auto& [nome, texto] : livros)
                if (!texto.empty())
                    vistos.push_back(nome);
            EXPECT_EQ(vistos, nomes);
        }
        for (const std::string& nome : nomes) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(porMotor[0][nome], porMotor[1][nome]);
        }
        return porMotor[1];
    }

    Motor motor_ = Motor::SQLite;
};

TEST_F(MesNosDoisMotores, TervanoIgualNosDoisMotores)
{
    if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        GTEST_SKIP() << "QUILLON_TEST_PG não definido";
    igualNosDoisMotores(Programas[0]);
}

TEST_F(MesNosDoisMotores, OrlumoIgualNosDoisMotores)
{
    if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        GTEST_SKIP() << "QUILLON_TEST_PG não definido";
    igualNosDoisMotores(Programas[2]);
}

// Brevant's month, its cents on the items the document's lines say.
TEST_F(MesNosDoisMotores, BrevantIgualNosDoisMotores)
{
    if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        GTEST_SKIP() << "QUILLON_TEST_PG não definido";
    std::map<std::string, std::string> pg = igualNosDoisMotores(Programas[1]);
    // The cents by the document's lines: the sale's on line 1 (5101), the purchase's on lines 1
    // and 2 (2102), as Sintegra's records 50 add them by CFOP.
    QMap<QString, qint64> porCfop;
    for (const QString& l : QString::fromStdString(pg["Sintegra"]).split(u'\n'))
        if (l.startsWith(u"50"_s))
            porCfop[l.mid(51, 4)] += Campo(l, 57, 13);
    EXPECT_EQ(porCfop, (QMap<QString, qint64>{{u"5101"_s, 10004},
                                              {u"5102"_s, 19456 + NotasEmBloco * 12600},
                                              {u"2102"_s, 10002 + 4000 + NotasEmBloco * 8123},
                                              {u"2556"_s, 5000 + 6000}}));
    // Exits' ICMS: 17,00 + 10,20 + 15,30 and 120 x 20,20 = 2.466,50; entries 3 x 6,00 and
    // 120 x 9,72 = 1.184,40 and 4,80 + 7,20; the IPI's 4,50 of the first sale, 120 x 0,23 =
    // 27,60 on entries.
    EXPECT_EQ(pg["Resumo ICMS"], "001 246650 005 119640 011 127010 014 0");
    EXPECT_EQ(pg["Resumo IPI"], "001 450 005 2760 011 0 014 2310");
}

} // namespace
