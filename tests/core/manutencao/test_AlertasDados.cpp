/*
 * Checks the data alerts at two levels: the lists that LeAlertas returns, and the window that
 * shows them. The first fixture fills a test database with good and faulty rows of two companies
 * and compares the lists as text, once per database engine. The second stores a faulty person and
 * product, registers a fake in place of the register windows that records how it was opened, and
 * drives the alerts window with clicks. The current company and program are global, so that
 * fixture sets them on entry and resets them at the end.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/interface/RegistroJanelas.h"
#include "core/manutencao/AlertasDados.h"
#include "core/manutencao/frmFerramentasAdm.h"
#include "core/manutencao/frmNotificacoesAlertas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/TabelasDeOutrasAreas.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int Empresa = 901;
constexpr int Outra = 902;
// The empty text (a null QString would be written as NULL).
const QString Vazio = QStringLiteral("");

// A person of a company; "N" stands for NULL.
void Pessoa(const QString& codigo, const QString& tipo, int empresa, const QString& bairro,
            const QString& numero, const QString& ibge, const QString& cnpj)
{
    // An invalid QVariant binds as NULL, while an empty text stays a text; the alerts treat the
    // two differently, so the rows must keep them apart.
    const auto valor = [](const QString& t) { return t == u"N" ? QVariant() : QVariant(t); };
    ExecutaSQL(
        ConexaoBanco,
        QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, "
                       "Bairro, Numero, CodMuniIBGE, CdCNPJ) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {codigo, QStringLiteral("PESSOA ") + codigo, tipo, empresa, valor(bairro), valor(numero),
         valor(ibge), valor(cnpj)});
}

// The rows in the order the list shows them: key, text and columns.
QStringList Linhas(const ListaBusca& lista)
{
    // Person 3 gives "C3|3|PESSOA 3||CLIE": the key, the code, the name, a blank document and the
    // kind. NULL and the empty text both come out as nothing between two bars.
    QStringList linhas;
    for (const LinhaBusca& l : lista.linhas)
        linhas.append((QStringList{l.chave, l.texto} + l.subitens).join(u'|'));
    return linhas;
}

QStringList Titulos(const ListaBusca& lista)
{
    QStringList titulos;
    for (const ColunaBusca& c : lista.colunas)
        titulos.append(c.titulo + u':' + QString::number(c.largura));
    return titulos;
}

// Holds the people shared by the query tests and runs them on the engine given as parameter.
// Pessoa writes through ConexaoBanco and Le reads through banco.db(), so both must lead to the
// same database.
class Alertas : public ::testing::TestWithParam<Motor> {
protected:
    Alertas()
    {
        // Complete address; Bairro NULL does not count; each gap; another company.
        Pessoa(QStringLiteral("1"), QStringLiteral("CLIE"), Empresa, QStringLiteral("CENTRO"),
               QStringLiteral("10"), QStringLiteral("4314902"), QStringLiteral("12345678901"));
        // Fourteen letters: the length rule accepts them, which shows that digits are not checked.
        Pessoa(QStringLiteral("2"), QStringLiteral("FORN"), Empresa, QStringLiteral("N"),
               QStringLiteral("10"), QStringLiteral("4314902"), QStringLiteral("ABCDEFGHIJKLMN"));
        Pessoa(QStringLiteral("3"), QStringLiteral("CLIE"), Empresa, Vazio, QStringLiteral("10"),
               QStringLiteral("4314902"), QStringLiteral("N"));
        // The punctuation makes this document 18 characters long, so it fails the length rule
        // although it has 14 digits.
        Pessoa(QStringLiteral("4"), QStringLiteral("ESTA"), Empresa, QStringLiteral("CENTRO"),
               Vazio, QStringLiteral("4314902"), QStringLiteral("12.345.678/0001-95"));
        Pessoa(QStringLiteral("5"), QStringLiteral("CLIE"), Empresa, QStringLiteral("CENTRO"),
               QStringLiteral("10"), QStringLiteral("0"), Vazio);
        // NULL in Numero and CodMuniIBGE is no gap either, so this person is absent from the
        // address list; the 12-character document puts it on the other one.
        Pessoa(QStringLiteral("6"), QStringLiteral("CLIE"), Empresa, QStringLiteral("CENTRO"),
               QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("123456789012"));
        // One firm as customer and as supplier: two rows, each with its own kind and code.
        Pessoa(QStringLiteral("7"), QStringLiteral("CLIE"), Empresa, Vazio, QStringLiteral("1"),
               QStringLiteral("1"), QStringLiteral("1234567890"));
        Pessoa(QStringLiteral("9"), QStringLiteral("FORN"), Empresa, Vazio, QStringLiteral("1"),
               QStringLiteral("1"), QStringLiteral("1234567890"));
        Pessoa(QStringLiteral("8"), QStringLiteral("CLIE"), Outra, Vazio, Vazio,
               QStringLiteral("0"), Vazio);
    }

    ListaBusca Le(TipoAlerta tipo, int ano = 2024)
    {
        return LeAlertas(banco.db(), tipo, Empresa, ano);
    }

    BancoTeste banco{GetParam()};
};

TEST_P(Alertas, PessoasComEnderecoIncompletoDaEmpresa)
{
    const ListaBusca lista = Le(TipoAlerta::ClientesFornecedores);
    EXPECT_EQ(Titulos(lista),
              (QStringList{QStringLiteral("Código:1000"), QStringLiteral("Nome:4500"),
                           QStringLiteral("CNPJ/CPF:1500"), QStringLiteral("Tipo:1500")}));
    // Persons 3, 7 and 9 have an empty Bairro, 4 an empty Numero and 5 a CodMuniIBGE of "0". Left
    // out are 1 (complete), 2 and 6 (NULL fields only) and 8 (other company).
    EXPECT_EQ(Linhas(lista), (QStringList{QStringLiteral("C3|3|PESSOA 3||CLIE"),
                                          QStringLiteral("C4|4|PESSOA 4|12.345.678/0001-95|ESTA"),
                                          QStringLiteral("C5|5|PESSOA 5||CLIE"),
                                          QStringLiteral("C7|7|PESSOA 7|1234567890|CLIE"),
                                          QStringLiteral("C9|9|PESSOA 9|1234567890|FORN")}));
}

TEST_P(Alertas, CnpjCpfForaDe11Ou14Caracteres)
{
    // Document lengths: 18 characters for person 4, none for 5, 12 for 6 and 10 for 7 and 9.
    // Person 3 has NULL and drops out.
    const ListaBusca lista = Le(TipoAlerta::CnpjCpf);
    EXPECT_EQ(lista.colunas.size(), 4);
    // 11 and 14 characters pass whatever they are; NULL is not listed; the empty text is.
    EXPECT_EQ(Linhas(lista), (QStringList{QStringLiteral("C4|4|PESSOA 4|12.345.678/0001-95|ESTA"),
                                          QStringLiteral("C5|5|PESSOA 5||CLIE"),
                                          QStringLiteral("C6|6|PESSOA 6|123456789012|CLIE"),
                                          QStringLiteral("C7|7|PESSOA 7|1234567890|CLIE"),
                                          QStringLiteral("C9|9|PESSOA 9|1234567890|FORN")}));
}

TEST_P(Alertas, ContabilistaSemEndereco)
{
    // The shipped row 1 makes way for the cases' rows.
    ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM contabilista"));
    struct Caso {
        int codigo;
        const char* coluna;
        QVariant valor;
    };
    const Caso casos[] = {
        {1, "bairro", Vazio}, // the empty text is not missing
        {2, "bairro", QVariant()},   {3, "numero", QVariant()},
        {4, "endereco", QVariant()}, {5, "cep", QVariant()},
    };
    for (const Caso& c : casos) {
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO contabilista (codigo, nome, cpf, cnpj, endereco, "
                                  "numero, bairro, cep) VALUES (?, ?, '12345678901', NULL, "
                                  "'RUA A', 10, 'CENTRO', '90000000')"),
                   {c.codigo, QStringLiteral("CONTADOR %1").arg(c.codigo)});
        // A placeholder cannot stand for a column name, so %1 puts it into the SQL text while the
        // value is bound. Only this column changes, so each listed accountant has one known
        // reason.
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE contabilista SET %1 = ? WHERE codigo = ?")
                       .arg(QString::fromLatin1(c.coluna)),
                   {c.valor, c.codigo});
    }
    const ListaBusca lista = Le(TipoAlerta::Contabilista);
    EXPECT_EQ(Titulos(lista),
              (QStringList{QStringLiteral("Código:1000"), QStringLiteral("Nome:4500"),
                           QStringLiteral("CPF:1500"), QStringLiteral("CNPJ:1500")}));
    // The CNPJ is NULL in these rows and ends each line as a blank. It is no reason for listing,
    // or accountant 1 would appear too.
    EXPECT_EQ(Linhas(lista), (QStringList{QStringLiteral("C2|2|CONTADOR 2|12345678901|"),
                                          QStringLiteral("C3|3|CONTADOR 3|12345678901|"),
                                          QStringLiteral("C4|4|CONTADOR 4|12345678901|"),
                                          QStringLiteral("C5|5|CONTADOR 5|12345678901|")}));
}

TEST_P(Alertas, ProdutosSemDadosFiscais)
{
    struct Caso {
        const char* codigo;
        int empresa;
        QVariant unidade, classe, tipoItem;
        bool listado;
    };
    const QVariant nulo;
    const QString un = QStringLiteral("UN"), ncm = QStringLiteral("12345678");
    // From P2 to P7 one field is spoilt at a time. A unit of "0" and an empty class count as
    // missing like NULL, and item type "0" is listed while "00" is valid.
    const Caso casos[] = {
        {"P1", Empresa, un, ncm, QStringLiteral("00"), false},
        {"P2", Empresa, QStringLiteral("0"), ncm, QStringLiteral("00"), true},
        {"P3", Empresa, nulo, ncm, QStringLiteral("00"), true},
        {"P4", Empresa, un, nulo, QStringLiteral("00"), true},
        {"P5", Empresa, un, Vazio, QStringLiteral("00"), true},
        {"P6", Empresa, un, ncm, QStringLiteral("0"), true},
        {"P7", Empresa, un, ncm, nulo, true},
        {"P8", Outra, nulo, nulo, nulo, false},
    };
    QStringList esperadas;
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        ExecutaSQL(
            banco.db(),
            QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, "
                           "CdUnidade, CdClassFiscal, codtipoitem) VALUES (?, ?, ?, ?, ?, ?)"),
            {codigo, QStringLiteral("PRODUTO ") + codigo, c.empresa, c.unidade, c.classe,
             c.tipoItem});
        // arg() fills every %1 at once: P2 gives "CP2|P2|PRODUTO P2". The lines keep the order of
        // the table above, which the list must match.
        if (c.listado)
            esperadas.append(QStringLiteral("C%1|%1|PRODUTO %1").arg(codigo));
    }
    const ListaBusca lista = Le(TipoAlerta::Produtos);
    EXPECT_EQ(Titulos(lista),
              (QStringList{QStringLiteral("Código:1000"), QStringLiteral("Nome:4500")}));
    EXPECT_EQ(Linhas(lista), esperadas);
}

TEST_P(Alertas, NotasDoAnoAConcluir)
{
    // Keeps the default locale so it can be put back at the end. Amounts are expected in Brazilian
    // form, 1234.5 as "1.234,50", so the test sets that locale itself.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    CriaTabelasNotas(banco.db());
    Pessoa(QStringLiteral("50"), QStringLiteral("FORN"), Empresa, QStringLiteral("X"),
           QStringLiteral("1"), QStringLiteral("1"), Vazio);
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO lancamentos (codigo, codempresa, valor) "
                              "VALUES (700, ?, 1234.5), (701, ?, 99)"),
               {Empresa, Outra});
    // The document number is ten times the code, so note 1 shows "10" and the two columns cannot
    // be confused.
    const auto nota = [&](int doc, int empresa, const char* es, double vlAdm, int lancamento,
                          const QDate& emissao) {
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, "
                                  "IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, DtEmissao) "
                                  "VALUES (?, ?, '50', ?, ?, ?, ?, ?)"),
                   {doc, empresa, QString::fromLatin1(es), QString::number(doc * 10), vlAdm,
                    lancamento, emissao});
    };
    // Notes 1 and 2 sit on the first and last day of 2024, so both ends of the year count; note 3
    // is one day too early.
    nota(1, Empresa, "E", 0, 700, QDate(2024, 1, 1));
    nota(2, Empresa, "S", 0, 701, QDate(2024, 12, 31)); // the entry is another company's
    nota(3, Empresa, "E", 0, 700, QDate(2023, 12, 31));
    // Dated inside the year, but a VlAdm of 10 instead of 0 keeps it off the list.
    nota(4, Empresa, "E", 10, 700, QDate(2024, 6, 1));
    nota(5, Outra, "E", 0, 701, QDate(2024, 6, 1));

    const ListaBusca lista = Le(TipoAlerta::NotasAConcluir, 2024);
    EXPECT_EQ(Titulos(lista),
              (QStringList{QStringLiteral("Código:0"), QStringLiteral("Estabelecimento:2500"),
                           QStringLiteral("E/S:1000"), QStringLiteral("Nº Doc.:900"),
                           QStringLiteral("Valor Produtos/Serviços:1300"),
                           QStringLiteral("Valor total da Nota:1200"),
                           QStringLiteral("Data de emissão:1500")}));
    // Note 2 stays in the list with a blank amount: an entry of another company costs it the
    // value, not the row.
    EXPECT_EQ(
        Linhas(lista),
        (QStringList{QStringLiteral("C1|1|PESSOA 50|Entrada|10|A CONCLUIR|1.234,50|01/01/2024"),
                     QStringLiteral("C2|2|PESSOA 50|Saída|20|A CONCLUIR||31/12/2024")}));
    QLocale::setDefault(anterior);
}

INSTANTIATE_TEST_SUITE_P(Motores, Alertas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// A register window of another area: its code box and kind label, and what they held when it
// was shown; it closes itself at once.
class CadastroFalso : public QWidget {
public:
    explicit CadastroFalso(QWidget* pai) : QWidget(pai)
    {
        auto* layout = new QVBoxLayout(this);
        // The window under test cannot know this class, so the fields carry object names by which
        // they can be found.
        txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
        lblCadastro->setObjectName(QStringLiteral("lblCadastro"));
        layout->addWidget(txtCodigo);
        layout->addWidget(lblCadastro);
    }
    // Static because the code under test creates the windows and they may be gone when a test
    // looks; the fixture must clear it.
    static inline QStringList abertos;
    static inline bool fechaSozinho = true;

protected:
    void showEvent(QShowEvent*) override
    {
        // If the active modal widget is another window, or there is none, the cast gives null and
        // the record says closed.
        const auto* alertas =
            qobject_cast<const frmNotificacoesAlertas*>(QApplication::activeModalWidget());
        // One line per showing: window, code, kind, modal or not, and the state of the alerts,
        // such as "frmCadPessoaLF:3:FORN:modal:alertas aberto".
        abertos << QStringList{objectName(), txtCodigo->text(), lblCadastro->text(),
                               isModal() ? QStringLiteral("modal") : QStringLiteral("solta"),
                               alertas && alertas->isVisible() ? QStringLiteral("alertas aberto")
                                                               : QStringLiteral("alertas fechado")}
                       .join(u':');
        // Closing waits for the event loop, so the show finishes first and a modal window then
        // returns control to its opener.
        if (fechaSozinho)
            QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    QLineEdit* txtCodigo = new QLineEdit;
    QLabel* lblCadastro = new QLabel;
};

void RegistraCadastro(const QString& nome)
{
    // Captures the name by value, because the factory runs after this call has returned.
    RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
        auto* janela = new CadastroFalso(pai);
        janela->setObjectName(nome);
        return janela;
    });
}

class JanelaAlertas : public FormularioTeste {
protected:
    JanelaAlertas()
    {
        DefineProgramaAtual(Programa::Tervano);
        CodEmpresaAtual = Empresa;
        Pessoa(QStringLiteral("3"), QStringLiteral("FORN"), Empresa, Vazio, QStringLiteral("10"),
               QStringLiteral("1"), QString());
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa) "
                                  "VALUES ('P9', 'PRODUTO P9', ?)"),
                   {Empresa});
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE contabilista SET nome = 'CONTADOR' WHERE codigo = 1"));
        for (const char* nome : {"frmCadPessoaLF", "frmCadProdutos", "frmContabilista"})
            RegistraCadastro(QString::fromLatin1(nome));
        CadastroFalso::abertos.clear();
        CadastroFalso::fechaSozinho = true;
        CodigoSelecionado.clear();
    }
    ~JanelaAlertas() override
    {
        CodEmpresaAtual = 0;
        DefineProgramaAtual(Programa::Quillon);
        // A register opened without mode can outlast the test that opened it. dynamic_cast is used
        // because the class has no Q_OBJECT, which qobject_cast needs.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<CadastroFalso*>(w))
                w->close();
        ProcessaEventos();
    }

    frmNotificacoesAlertas& abre()
    {
        // The new window is built first; the assignment then destroys the one from an earlier
        // call, so references to that one die here.
        form = std::make_unique<frmNotificacoesAlertas>();
        form->show();
        form->activateWindow();
        ProcessaEventos();
        return *form;
    }
    QTreeWidget* lista() { return Filho<QTreeWidget>(form.get(), QStringLiteral("lvwBusca")); }
    QStringList cabecalhos()
    {
        QStringList t;
        for (int i = 0; i < lista()->columnCount(); ++i)
            t << lista()->headerItem()->text(i);
        return t;
    }
    void escolhe(const char* opcao)
    {
        Filho<QRadioButton>(form.get(), QString::fromLatin1(opcao))->click();
    }
    void clicaLinha(int i)
    {
        QTreeWidgetItem* item = lista()->topLevelItem(i);
        ASSERT_TRUE(item);
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the tree itself.
        const QRect r = lista()->visualItemRect(item);
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
        ProcessaEventos();
    }

    std::unique_ptr<frmNotificacoesAlertas> form;
};

TEST_F(JanelaAlertas, AbreNaListaUmEMudaPorOpcao)
{
    abre();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Notificações e alertas de possíveis erros nos dados cadastrados"));
    EXPECT_TRUE(form->optCarenciaDadosClieForn->isChecked());
    EXPECT_TRUE(form->optConcluirFiscal->isHidden());
    EXPECT_EQ(cabecalhos(), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"),
                                         QStringLiteral("CNPJ/CPF"), QStringLiteral("Tipo")}));
    ASSERT_EQ(lista()->topLevelItemCount(), 1);
    EXPECT_EQ(lista()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("C3"));

    escolhe("optCarenciaDadosprodutos");
    EXPECT_EQ(cabecalhos(), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome")}));
    ASSERT_EQ(lista()->topLevelItemCount(), 1);
    EXPECT_EQ(lista()->topLevelItem(0)->text(1), QStringLiteral("PRODUTO P9"));
}

TEST_F(JanelaAlertas, IconeAbreFerramentasEAVoltaTrazListaUm)
{
    abre();
    escolhe("optCarenciaDadosprodutos");
    QString aberta;
    // Queued first, because the double click may not return until the tools window closes. If none
    // opens, the text stays empty and the title check fails.
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<frmFerramentasAdm*>(QApplication::activeModalWidget())) {
            aberta = f->windowTitle();
            f->activateWindow();
            ProcessaEventos();
            f->close();
        }
    });
    QTest::mouseDClick(form->Image1, Qt::LeftButton);
    // What the window manager does when the tools close.
    form->activateWindow();
    ProcessaEventos();
    EXPECT_EQ(aberta, QStringLiteral("Ferramentas Administrativas"));
    // The products option was chosen before, so the return must have gone back to the first list;
    // its four headings confirm it, as the products have two.
    EXPECT_TRUE(form->optCarenciaDadosClieForn->isChecked());
    EXPECT_EQ(cabecalhos().size(), 4);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(JanelaAlertas, IconeNaoFazNadaForaDoTervano)
{
    for (const Programa p : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(p);
        abre();
        bool abriu = false;
        // Closes whatever opens, so a wrong window is reported and cannot hold up the test.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != form.get()) {
                abriu = true;
                w->close();
            }
        });
        QTest::mouseDClick(form->Image1, Qt::LeftButton);
        // Gives the queued check its turn while abriu, which it holds by reference, still exists.
        ProcessaEventos();
        EXPECT_FALSE(abriu) << NomePrograma(p).toStdString();
    }
}

TEST_F(JanelaAlertas, LinhaAbreOCadastroComSeuTipoEFechaOsAlertas)
{
    abre();
    form->setModal(true);
    clicaLinha(0);
    EXPECT_EQ(CadastroFalso::abertos,
              QStringList{QStringLiteral("frmCadPessoaLF:3:FORN:modal:alertas aberto")});
    EXPECT_EQ(CodigoSelecionado, QStringLiteral("3"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);

    abre();
    escolhe("optCarenciaDadosprodutos");
    clicaLinha(0);
    // The record still holds the first opening, so this is entry 1; its kind is blank, as the
    // products list has no such column.
    EXPECT_EQ(CadastroFalso::abertos.value(1),
              QStringLiteral("frmCadProdutos:P9::modal:alertas aberto"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(JanelaAlertas, ContabilistaAbreSemModoDepoisDeFecharOsAlertas)
{
    ExecutaSQL(ConexaoBanco, QStringLiteral("UPDATE contabilista SET cep = NULL"));
    // Keeps the register open after it shows, since nothing waits for it here; the fixture's
    // destructor closes it.
    CadastroFalso::fechaSozinho = false;
    abre();
    escolhe("optCarenciaDadosContabilista");
    clicaLinha(0);
    // The code and kind stay blank, and the alerts are already closed when the register shows.
    EXPECT_EQ(CadastroFalso::abertos,
              QStringList{QStringLiteral("frmContabilista:::solta:alertas fechado")});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(JanelaAlertas, JanelaQueFaltaAvisaEFicaAberta)
{
    abre();
    // Registered under the same name after the fixture's fake, this factory takes its place and
    // returns no window.
    RegistraJanela(QStringLiteral("frmCadPessoaLF"), [](QWidget*) -> QWidget* { return nullptr; });
    clicaLinha(0);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Esta função não está disponível nesta versão.")});
    EXPECT_TRUE(form->isVisible());
}

TEST_F(JanelaAlertas, ListaDeTabelaQueFaltaEhIndisponivel)
{
    ExecutaSQL(ConexaoBanco, QStringLiteral("DROP TABLE contabilista"));
    abre();
    // With the table gone, choosing its option gives one message and an empty list, and the window
    // stays open.
    escolhe("optCarenciaDadosContabilista");
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Esta função não está disponível nesta versão.")});
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(form->isVisible());
}

} // namespace
