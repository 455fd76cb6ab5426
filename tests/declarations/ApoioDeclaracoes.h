/*
 * Seeds a database with the rows the declaration generators read and checks the text they produce.
 * SetUp lays down the company, its accountant, the people, the unit and the products. A test then
 * adds a document and hangs items and taxes on the same CdDoc. The document has to come before its
 * taxes, because the tax row copies the document's kind from the table. The free functions below
 * the class work on finished output, either against a golden copy or register by register.
 */
#pragma once

#include "declarations/arquivo/ConferenciaArquivo.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/entries/ApoioLancamentos.h"

#include <QFile>

// Fixtures of the declaration files: a small company of Santa Catarina with its establishment
// "E1", a supplier, a customer and a carrier, two products, their journal entries and fiscal
// documents, written row by row as the invoice form and the imports store them.
class DeclaracoesTeste : public LancamentosTeste {
protected:
    void SetUp() override
    {
        // The base fixture runs first: the UPDATE statements below change only rows that already
        // exist, and would silently do nothing on an empty table.
        LancamentosTeste::SetUp();
        // The name holds accented letters and an en dash, a character Latin-1 lacks, so the
        // encoding of the written file is put to the test.
        sql("UPDATE empresas SET cnpj = '11222333000181', inscricaoEst = '123.456.789', "
            "nome_empresa = ?, cidade = ?, uf_endereco = 'SC', ddd1 = '48', "
            "telefone1 = '3333-4444', logradouro = 'RUA A', numero = 'S/N', complemento = '', "
            "bairro = 'CENTRO', cep_endereco = '88000-000' WHERE codigo_empresa = ?",
            {QStringLiteral("COMÉRCIO ÇA – LTDA"), QStringLiteral("FLORIANÓPOLIS"), Empresa});
        sql("UPDATE contabilista SET nome = 'CONTADOR', telefone = '3222-1111', "
            "cpf = '123.456.789-01'");
        // Some tax numbers are stored punctuated and others as bare digits, as the two products do
        // with their fiscal class, so a generator meets both forms.
        pessoa("E1", "ESTA", "11222333000181", "123.456.789", "SC");
        pessoa("F1", "FORN", "11.222.333/0001-44", "0", "PR");
        pessoa("C1", "CLIE", "111.222.333-44", "123.456", "SC");
        pessoa("T1", "FORN", "22333444000155", "99887766", "RS");
        sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', "
            "'UNIDADE', ?)",
            {Empresa});
        produto("P1", "8471.30.12", "CADEIRA");
        produto("P2", "94036000", "MESA");
    }

    // Stores the numbers exactly as given, without normalising them. The name is built from the
    // code, so "F1" becomes "PESSOA F1".
    void pessoa(const char* codigo, const char* tipo, const char* cnpj, const char* ie,
                const char* uf, int empresa = EmpresaTeste) const
    {
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ, "
            "CdInscEstadual, CdUF, NUso) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            {QString::fromLatin1(codigo), QStringLiteral("PESSOA ") + codigo,
             QString::fromLatin1(tipo), empresa, QString::fromLatin1(cnpj), QString::fromLatin1(ie),
             QString::fromLatin1(uf)});
    }

    // The product is tied to the unit 'UN' that SetUp inserts, and always belongs to Empresa, with
    // fixed rates of 17 and 5.
    void produto(const char* codigo, const char* ncm, const char* descricao) const
    {
        sql("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CdClassFiscal, CodEmpresa, "
            "AliquotaICMS, AliquotaIPI, NUso) VALUES (?, ?, 'UN', ?, ?, 17, 5, 0)",
            {QString::fromLatin1(codigo), QString::fromLatin1(descricao), QString::fromLatin1(ncm),
             Empresa});
    }

    // An aggregate filled in order: the fields up to valor are what a test normally gives, the
    // rest have defaults. cfop and valor go only to the journal entry, so they have no effect when
    // lancamento is 0.
    struct Documento {
        int cdDoc;
        const char* es;
        const char* modelo;
        const char* serie;
        const char* numero;
        const char* emitente;
        const char* destinatario;
        QDate emissao, entrada;
        int lancamento; // 0: none
        const char* cfop;
        double valor;
        const char* situacao = "00";
        const char* respFrete = "";
        const char* nrDocFrete = "";
        double frete = 0;
        double vlAdm = 0;
        const char* estabelecimento = "E1";
        int empresa = EmpresaTeste;
    };

    void documento(const Documento& d) const
    {
        // The journal entry is written before the document that refers to it, dated by entrada
        // rather than emissao and flagged for both books. With lancamento 0 no entry is made and
        // the document's CodNotaSS_LP is bound as NULL.
        if (d.lancamento)
            sql("INSERT INTO lancamentos (codigo, codempresa, lancamento, cfop, valor, SS, LP) "
                "VALUES (?, ?, ?, ?, ?, TRUE, TRUE)",
                {d.lancamento, d.empresa, d.entrada, QString::fromLatin1(d.cfop), d.valor});
        sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, IndicadorES, EspecieDoc, "
            "Serie, NrDoc, Emitente, Destinatario, DtEmissao, DtEntrada, CodNotaSS_LP, "
            "SituacaoNotaICMS_IPI, RespFrete, NrDocFrete, VlFrete, VlSeguro, DespAcessorias, "
            "VlAdm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)",
            {d.cdDoc, d.empresa, QString::fromLatin1(d.estabelecimento), QString::fromLatin1(d.es),
             QString::fromLatin1(d.modelo), QString::fromLatin1(d.serie),
             QString::fromLatin1(d.numero), QString::fromLatin1(d.emitente),
             QString::fromLatin1(d.destinatario), d.emissao, d.entrada,
             d.lancamento ? QVariant(d.lancamento) : QVariant(), QString::fromLatin1(d.situacao),
             QString::fromLatin1(d.respFrete), QString::fromLatin1(d.nrDocFrete), d.frete,
             d.vlAdm});
    }

    // Quantity and price are stored as given and no total is worked out; freight, insurance, other
    // expenses and discount are zero. The row goes under Empresa.
    void item(int cdDoc, const char* produto, double quantidade, double preco) const
    {
        sql("INSERT INTO CLFNFItens (CdDoc, CdProduto, CodEmpresa, QtProduto, VlPrVeProduto, "
            "VlFreteItem, VlSeguroItem, DespAcessoriasItem, DescTotItem) "
            "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0)",
            {cdDoc, QString::fromLatin1(produto), Empresa, quantidade, preco});
    }

    // One tax of one item. Nothing is calculated from the rate: for a base of 100 at 17, the test
    // must itself give 17 as valor.
    struct Tributo {
        int cdDoc;
        const char* produto;
        const char* tributo;
        const char* indicador;
        double base, aliquota, valor;
        const char* cst = "000";
        const char* cfop = "5102";
        const char* icmsIpi = "";
        double reducao = 0;
        double valorFinal = 0;
    };

    void tributo(const Tributo& t) const
    {
        // The tax row repeats the document's EspecieDoc, read back here by CdDoc, so documento
        // must already have run for this number.
        const QVariant especie =
            ValorSQL(db(), QStringLiteral("SELECT EspecieDoc FROM CLFNotasFiscais WHERE CdDoc = ?"),
                     {t.cdDoc});
        sql("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CodEmpresa, CdTributo, CdIndicadorBase, "
            "VlBaseCalculo, VlAliquota, ValorTrib, CST, CdCFOP, ICMS_IPI, VlReduce, VlFinalItem, "
            "EspecieDoc, VlFreteItem, VlSeguroItem, DespAcessoriasItem, VlDescontoItem) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)",
            {t.cdDoc, QString::fromLatin1(t.produto), Empresa, QString::fromLatin1(t.tributo),
             QString::fromLatin1(t.indicador), t.base, t.aliquota, t.valor,
             QString::fromLatin1(t.cst), QString::fromLatin1(t.cfop),
             QString::fromLatin1(t.icmsIpi), t.reducao, t.valorFinal, especie});
    }

    // Without posse an invalid QVariant is bound, which leaves CodPosseMerc NULL.
    void inventario(int ano, const char* produto, double quantidade, double valor,
                    const QVariant& posse = {}) const
    {
        sql("INSERT INTO inventario (codempresa, ano, CodProduto, quantidade, valor, CodPosseMerc, "
            "unico) VALUES (?, ?, ?, ?, ?, ?, FALSE)",
            {Empresa, ano, QString::fromLatin1(produto), quantidade, valor, posse});
    }
};

// The expected file of a test, kept beside the tests (golden/<nome>), as text with CR LF lines.
inline QByteArray ArquivoEsperado(const QString& nome)
{
    // QUILLON_PASTA_TESTES must be a string literal, since it is joined to the folder name at
    // compile time.
    return Conteudo(QStringLiteral(QUILLON_PASTA_TESTES "/golden/") + nome);
}

// Compares a file with its golden copy line by line, and runs the structural check over it.
inline void ConfereComEsperado(const Leiaute& leiaute, const QByteArray& conteudo,
                               const QString& golden)
{
    // The structural check comes before the recording branch, so content about to become a golden
    // copy is checked too. EXPECT lets the comparison go on after a failure here.
    EXPECT_EQ(ConfereArquivo(leiaute, conteudo), QStringList());
    const QByteArray esperado = ArquivoEsperado(golden);
    // With the variable set, whatever its value, the content replaces the golden copy and nothing
    // is compared.
    if (qEnvironmentVariableIsSet("QUILLON_GRAVA_GOLDEN")) {
        Escreve(QStringLiteral(QUILLON_PASTA_TESTES "/golden/") + golden, conteudo);
        return;
    }
    // Splitting at the line feed leaves the carriage return on each line, so a difference in line
    // endings shows up as a difference in text.
    const QList<QByteArray> a = conteudo.split('\n'), b = esperado.split('\n');
    // Runs to the longer of the two, and value() gives an empty array past the end: with 10 lines
    // against 12, the last two are compared with nothing and reported if they hold text. Latin-1
    // maps every byte to one character, so no byte difference is lost in the conversion.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        EXPECT_EQ(QString::fromLatin1(a.value(i)), QString::fromLatin1(b.value(i)))
            << golden.toStdString() << ", linha " << i + 1;
}

// The lines of a file's register, "|registro|..." in the file's order.
inline QStringList Linhas(const EscritorArquivo& e, const QString& registro)
{
    // The bar after the name matters as much as the one before it: without it, asking for "C10"
    // would also bring the lines of "C100".
    QStringList linhas;
    for (const QString& l : e.textoLinhas())
        if (l.startsWith(u'|' + registro + u'|'))
            linhas << l;
    return linhas;
}

// The first line of a file's register; empty when the file has none.
inline QString Linha(const EscritorArquivo& e, const QString& registro)
{
    // value(0) returns an empty string on an empty list, where at(0) would be out of range.
    return Linhas(e, registro).value(0);
}
