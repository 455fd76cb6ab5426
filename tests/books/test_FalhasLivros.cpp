/*
 * Checks what the user is left with when a book cannot be read or a print run is not finished. The
 * fixture opens real book windows on a working test database with one entry, and perdeLancamentos
 * then takes the entries table away under them. The messages shown and the answers to file dialogs
 * go through the test doubles of the base fixture. Every test runs once per database engine.
 */
#include "LivrosTeste.h"
#include "books/JanelasLivros.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/DocumentoImpressao.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// The book screens on a database that stops answering: the cash-book and ledger tables are gone.
class FalhasLivros : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    FalhasLivros() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        RegistraJanelasLivros();
        EmpresaDosLivros(banco.db());
        ContasDoCaixa(banco.db());
        Lanca(banco.db(), QDate(2024, 3, 4), 5, 90001, 100);
    }

    // The caller owns the window. Events are processed before it is returned, so that what showing
    // it sets off has already run.
    std::unique_ptr<QWidget> abre(const char* nome)
    {
        std::unique_ptr<QWidget> janela(CriaJanela(QString::fromLatin1(nome)));
        janela->show();
        ProcessaEventos();
        return janela;
    }
    void perdeLancamentos()
    {
        // Renaming the table makes later reads of it fail while the connection itself stays open.
        ExecutaSQL(banco.db(),
                   QStringLiteral("ALTER TABLE lancamentos RENAME TO lancamentos_perdidos"));
    }
    QLineEdit* caixa(QWidget* janela, const char* nome)
    {
        return Filho<QLineEdit>(janela, QString::fromLatin1(nome));
    }
};

TEST_P(FalhasLivros, LivroCaixaERazaoAvisamEmPortuguesEFicamAbertos)
{
    const std::unique_ptr<QWidget> livroCaixa = abre("frmLivroCaixa");
    caixa(livroCaixa.get(), "txtDataI")->setText(QStringLiteral("01/03/2024"));
    caixa(livroCaixa.get(), "txtDataF")->setText(QStringLiteral("31/03/2024"));
    const std::unique_ptr<QWidget> razao = abre("frmRazao");
    caixa(razao.get(), "txtNumOrdem")->setText(QStringLiteral("1"));
    caixa(razao.get(), "txtDataI")->setText(QStringLiteral("01/01/2024"));
    // The table goes only now, with both windows open and filled in except for the ledger's end
    // date, so the failures come from the two steps below and not from opening.
    perdeLancamentos();

    Filho<QPushButton>(livroCaixa.get(), QStringLiteral("cmdExibir"))->click();
    // No button is clicked on the ledger: completing its period is enough to make it read the
    // entries, and that gives the second message.
    caixa(razao.get(), "txtDataF")->setText(QStringLiteral("31/12/2024"));
    ASSERT_EQ(mensagens.textos().size(), 2) << mensagens.textos().join(u'/').toStdString();
    for (const MensagemMostrada& m : mensagens.mostradas()) {
        // What failed in Portuguese, then the engine's own text naming the missing table.
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Não foi possível ler a tabela ")))
            << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains(QStringLiteral("lancamentos"), Qt::CaseInsensitive))
            << m.texto.toStdString();
        EXPECT_EQ(m.icone, IconeMensagem::Critico);
    }
    EXPECT_TRUE(livroCaixa->isVisible());
    EXPECT_TRUE(razao->isVisible());
}

// A print run that stops before its end prints and saves nothing; the same run closed whole
// writes its file.
TEST_P(FalhasLivros, ImpressaoInterrompidaNaoDeixaArquivo)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("livro.pdf"));
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    CanvasRelatorio folha;
    folha.imprimeEm(20, 20, QStringLiteral("FOLHA: 2"));
    // The interrupted run must come first: after a complete one the file would already exist and
    // the check for its absence would fail.
    for (const bool inteira : {false, true}) {
        SCOPED_TRACE(inteira);
        dialogos.responde(pdf);
        {
            // The inner block destroys the document before the file is looked for. Both runs send
            // the same two pages and differ only in the call to fecha().
            DocumentoImpressao documento;
            ASSERT_TRUE(documento.abre(QPageLayout::Portrait, QStringLiteral("Livro Razão")));
            EXPECT_TRUE(documento.pagina(folha.desenho()));
            EXPECT_TRUE(documento.pagina(folha.desenho()));
            if (inteira) {
                EXPECT_TRUE(documento.fecha());
            }
        }
        EXPECT_EQ(QFileInfo::exists(pdf), inteira);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, FalhasLivros, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
