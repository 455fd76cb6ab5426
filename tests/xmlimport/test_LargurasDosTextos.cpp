#include "ApoioImportacao.h"
#include "company/assistente/GravaNovaEmpresa.h"
#include "core/backup/BackupBanco.h"
#include "core/backup/BackupTexto.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Pastas.h"
#include "core/numeros/FaixasCampos.h"
#include "tests/apoio/ColunasNaMensagem.h"

#include <QCryptographicHash>
#include <QFile>
#include <functional>

using namespace Qt::StringLiterals;

// Every path that writes a text (the generic writers, the bulk rows of the imports, a window's
// own statement, an import, a restore) passes the one door that keeps the texts within their
// columns' widths, as it keeps the numbers within their ranges: a longer text is refused naming
// the column as the user knows it and both lengths, and nothing is written.

namespace {

class LargurasDosTextos : public ImportacaoTeste {
protected:
    // The digests of the tables a path may write.
    QList<QByteArray> digestos() const
    {
        QList<QByteArray> d;
        for (const char* t : {"empresas", "CLFNotasFiscais", "CLFNFItens", "lancamentos"})
            d << DigestoTabela(db(), QString::fromLatin1(t));
        return d;
    }

    // A text dump of the database with the model company's name replaced by `nome` and its
    // checksum computed again, as one edited by hand would be.
    QString dumpComNome(const QString& nome) const
    {
        QString texto = GeraBackupTexto(db()).texto;
        const QString antes = u"'EMPRESA MODELO LTDA'"_s;
        EXPECT_EQ(texto.count(antes), 1);
        texto.replace(antes, u'\'' + nome + u'\'');
        const QString marca = u"--CONTAGEM"_s.leftJustified(50);
        const qsizetype fim = texto.lastIndexOf(u'|' + marca);
        const QByteArray corpo = texto.left(fim + 1).toUtf8();
        QString contagem = texto.mid(fim + 1 + marca.size());
        contagem.replace(
            QRegularExpression(u"sha256=[0-9a-f]{64}"_s),
            u"sha256="_s +
                QString::fromLatin1(
                    QCryptographicHash::hash(corpo, QCryptographicHash::Sha256).toHex()));
        const QString caminho = CaminhoDados(u"editado.txt"_s);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(corpo + (marca + contagem).toUtf8());
        return caminho;
    }
};

// A company name of 30 MB, and a note's additional data one character past the NF-e's 5.000.
const QString Nome30MB = QString(31'457'293, u'A');
const QString ObsLonga = QString(5001, u'B');

TEST_P(LargurasDosTextos, CadaCaminhoRecusaOTextoMaisLongoQueSuaColunaSemGravarNada)
{
    QSqlDatabase banco = db();
    struct Caminho {
        const char* nome;
        std::function<void()> grava;
        QString recusa; // how the refusal begins
    };
    const QString nome = u"Texto longo demais no campo Nome da empresa: 31.457.293 "
                         "caracteres, e o campo aceita até 150."_s;
    NFeGerada longa;
    longa.infCpl = ObsLonga;
    const Caminho caminhos[] = {
        {"registro em texto",
         [&] {
             InsereRegistro(banco, u"empresas"_s, {u"nome_empresa"_s}, {Nome30MB}, {u"string"_s});
         },
         nome},
        {"registro com tipos",
         [&] { InsereRegistro(banco, u"empresas"_s, {u"nome_empresa"_s}, QVariantList{Nome30MB}); },
         nome},
        {"alteração",
         [&] {
             AtualizaRegistro(banco, u"empresas"_s, u"codigo_empresa = 30"_s, {u"nome_empresa"_s},
                              {Nome30MB}, {u"string"_s});
         },
         nome},
        {"linhas em bloco",
         [&] { InsereLinhas(banco, u"empresas"_s, {u"nome_empresa"_s}, {{Nome30MB}}); }, nome},
        {"linhas em bloco devolvendo códigos",
         [&] {
             InsereLinhasDevolvendo(banco, u"empresas"_s, {u"nome_empresa"_s}, {{Nome30MB}},
                                    u"codigo_empresa"_s);
         },
         nome},
        {"gravação da janela em SQL próprio",
         [&] {
             ExecutaSQL(banco,
                        u"UPDATE empresas SET logradouro = ?, nome_empresa = ? WHERE "
                        "codigo_empresa = ?"_s,
                        {u"RUA"_s, Nome30MB, 30});
         },
         nome},
        {"assistente de nova empresa",
         [&] {
             RascunhoNovaEmpresa r;
             r.identificacao.nome = u"NOVA LTDA"_s;
             r.identificacao.logradouro = QString(81, u'R');
             r.classificacao.capital = u"1.000,00"_s;
             GravaNovaEmpresa(banco, r, Programa::Tervano);
         },
         u"Texto longo demais no campo Logradouro da empresa: 81 caracteres, e o campo aceita "
         "até 80."_s},
        {"importação de NF-e",
         [&] {
             const ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(longa));
             if (r.desfecho != DesfechoNota::Importada)
                 throw ErroBanco(r.linha);
         },
         u"Texto longo demais no campo Obs./Dados adicionais: 5.001 caracteres, e o campo "
         "aceita até 5.000."_s},
        {"lote de NF-e",
         [&] {
             const QStringList recusadas = lote(JanelaImportacao::LoteSaida, {TextoNFe(longa)});
             if (!recusadas.isEmpty())
                 throw ErroBanco(recusadas.first().section(u": "_s, 1)); // after the file's name
         },
         u"Texto longo demais no campo Obs./Dados adicionais: 5.001 caracteres, e o campo "
         "aceita até 5.000."_s},
        {"restauração de backup", [&] { RestauraBackupTexto(banco, dumpComNome(Nome30MB)); },
         u"O registro "_s},
    };
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.nome);
        const QList<QByteArray> antes = digestos();
        try {
            c.grava();
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().contains(c.recusa)) << e.descricao().left(300).toStdString();
            EXPECT_EQ(ColunasNaMensagem(banco, e.descricao()), QStringList());
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().startsWith(c.recusa)) << e.descricao().toStdString();
            EXPECT_TRUE(e.descricao().contains(nome)) << e.descricao().left(300).toStdString();
            EXPECT_TRUE(e.descricao().endsWith(u"Nada foi restaurado."_s));
        }
        EXPECT_EQ(digestos(), antes);
    }
    // At its width a text is written as it is, on both engines.
    ExecutaSQL(banco, u"UPDATE empresas SET logradouro = ? WHERE codigo_empresa = 30"_s,
               {QString(80, u'R')});
    EXPECT_EQ(valor("SELECT LENGTH(logradouro) FROM empresas WHERE codigo_empresa = 30").toInt(),
              80);
}

// The names and the history take the width of the boxes that write them, not a line box's most:
// one past it is refused naming the field as its window calls it, and at it the text passes.
TEST_P(LargurasDosTextos, NomesEHistoricoTemALarguraDaSuaCaixa)
{
    struct Coluna {
        QString tabela, coluna;
        qsizetype largura;
        QString recusa;
    };
    const Coluna colunas[] = {
        {u"CGePessoa"_s, u"DsPessoa"_s, 150,
         u"Texto longo demais no campo Nome do cadastro de pessoas: 151 caracteres, e o campo "
         "aceita até 150."_s},
        {u"CInProduto"_s, u"DsProduto"_s, 255,
         u"Texto longo demais no campo Descrição do produto do cadastro de produtos: 256 "
         "caracteres, e o campo aceita até 255."_s},
        {u"lancamentos"_s, u"historico"_s, 120,
         u"Texto longo demais no campo Histórico: 121 caracteres, e o campo aceita até 120."_s},
        {u"empresas"_s, u"nome_empresa"_s, 150,
         u"Texto longo demais no campo Nome da empresa: 151 caracteres, e o campo aceita até "
         "150."_s},
    };
    QSqlDatabase banco = db();
    for (const Coluna& c : colunas) {
        SCOPED_TRACE(c.coluna.toStdString());
        const QString contagem = u"SELECT COUNT(*) FROM "_s + c.tabela;
        const qint64 antes = ValorSQL(banco, contagem).toLongLong();
        try {
            InsereRegistro(banco, c.tabela, {c.coluna}, {QString(c.largura + 1, u'Ç')},
                           {u"string"_s});
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.descricao(), c.recusa);
        }
        EXPECT_EQ(ValorSQL(banco, contagem).toLongLong(), antes);
        EXPECT_NO_THROW(ExecutaSQL(banco, u"UPDATE %1 SET %2 = ?"_s.arg(c.tabela, c.coluna),
                                   {QString(c.largura, u'Ç')}));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, LargurasDosTextos, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
