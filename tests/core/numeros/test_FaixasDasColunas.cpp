#include "core/banco/ColunasTabela.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/LargurasTextos.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ColunasNaMensagem.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ColunaNumerica {
    QString tabela;
    QString coluna;
    QString tipo; // as the engine declares it
    bool inteira = false;
};

// Every column of every table of the schema: table, column and declared type, in table order.
QSqlQuery ColunasDoEsquema(QSqlDatabase db)
{
    return MotorDe(db) == Motor::SQLite
               ? ExecutaSQL(db, u"SELECT m.name, c.name, c.type FROM sqlite_master m, "
                                "pragma_table_info(m.name) c WHERE m.type = 'table' AND m.name NOT "
                                "LIKE 'sqlite_%' ORDER BY 1, c.cid"_s)
               : ExecutaSQL(db, u"SELECT c.relname, a.attname, format_type(a.atttypid, "
                                "a.atttypmod) FROM pg_attribute a JOIN pg_class c ON c.oid = "
                                "a.attrelid WHERE c.relnamespace = current_schema()::regnamespace "
                                "AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped "
                                "ORDER BY 1, a.attnum"_s);
}

// Every numeric column of every table of the schema, with its declared type.
QList<ColunaNumerica> ColunasNumericas(QSqlDatabase db)
{
    QSqlQuery q = ColunasDoEsquema(db);
    QList<ColunaNumerica> colunas;
    while (q.next()) {
        const TipoCampo tipo = TipoCampoDeclarado(q.value(2).toString());
        if (tipo == TipoCampo::Inteiro || tipo == TipoCampo::Duplo)
            colunas.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            tipo == TipoCampo::Inteiro});
    }
    return colunas;
}

class FaixasDasColunas : public ::testing::TestWithParam<Motor> {
protected:
    BancoTeste banco{GetParam()};
};

// Each numeric column of the schema has the range the writers check it by, and the engine keeps
// both of its limits as they are: no column's range lets a value through that the column would
// refuse or change (a whole column has no decimals, and its limits fit the engine's type).
TEST_P(FaixasDasColunas, CadaColunaNumericaGuardaOsLimitesDaSuaFaixa)
{
    const QList<ColunaNumerica> colunas = ColunasNumericas(banco.db());
    ASSERT_GT(colunas.size(), 200);
    for (const ColunaNumerica& c : colunas) {
        SCOPED_TRACE((c.tabela + u'.' + c.coluna + u' ' + c.tipo).toStdString());
        const FaixaCampo f = FaixaDaColuna(c.tabela, c.coluna, c.inteira);
        EXPECT_LE(f.minimo, f.maximo);
        if (c.inteira) {
            EXPECT_EQ(f.decimais, 0);
        }
        try {
            QSqlQuery q =
                ExecutaSQL(banco.db(), u"SELECT CAST(? AS %1), CAST(? AS %1)"_s.arg(c.tipo),
                           {f.minimo, f.maximo});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toDouble(), f.minimo);
            EXPECT_EQ(q.value(1).toDouble(), f.maximo);
        } catch (const ErroBanco& e) {
            ADD_FAILURE() << e.descricao().toStdString();
        }
    }
}

// Each numeric column of the schema has its row in the one table of ranges and names, so a
// refusal names it as the user knows it: a name of the user's words, never the schema's own, and
// the row's range is the one the writers check it by.
TEST_P(FaixasDasColunas, CadaColunaNumericaTemNomeAoLadoDaFaixa)
{
    for (const ColunaNumerica& c : ColunasNumericas(banco.db())) {
        SCOPED_TRACE((c.tabela + u'.' + c.coluna).toStdString());
        const std::optional<TabelaFaixas::ColunaNomeada> linha =
            TabelaFaixas::NaTabela(c.tabela, c.coluna);
        if (!linha) {
            ADD_FAILURE() << "sem nome";
            continue;
        }
        const QString nome = NomeDaColuna(c.tabela, c.coluna);
        EXPECT_EQ(nome, linha->nome.toString());
        EXPECT_EQ(ColunasNaMensagem(banco.db(), nome), QStringList()) << nome.toStdString();
        if (linha->faixa) {
            EXPECT_EQ(FaixaDaColuna(c.tabela, c.coluna, c.inteira).maximo, linha->faixa->maximo);
        }
    }
    // The check reads any column the schema names, a plain one in its place and in any case.
    EXPECT_EQ(ColunasNaMensagem(banco.db(), u"Valor inválido no campo NParcela: -1."_s),
              QStringList{u"NParcela"_s});
    EXPECT_EQ(ColunasNaMensagem(banco.db(), u"Valor inválido no campo reducao: -1."_s),
              QStringList{u"reducao"_s});
    EXPECT_EQ(ColunasNaMensagem(banco.db(), u"Valor inválido no campo vOrigFat da nota"_s),
              QStringList{u"vOrigFat"_s});
    EXPECT_EQ(ColunasNaMensagem(banco.db(), u"Valor inválido no campo Nº da Parcela: -1."_s),
              QStringList());
}

// Every writer the range table covers refuses a value below each numeric column's range, before
// anything is written, naming the column by its name in the table and never by the schema's.
TEST_P(FaixasDasColunas, CadaEscritorRecusaCadaColunaPeloNomeDoUsuario)
{
    QSqlDatabase db = banco.db();
    struct Escritor {
        const char* nome;
        std::function<void(const ColunaNumerica&, const QString& texto, const QVariant& valor)>
            grava;
    };
    const Escritor escritores[] = {
        {"registro em texto",
         [&](const ColunaNumerica& c, const QString& texto, const QVariant&) {
             InsereRegistro(db, c.tabela, {c.coluna}, {texto},
                            {c.inteira ? u"long"_s : u"double"_s});
         }},
        {"registro com tipos",
         [&](const ColunaNumerica& c, const QString&, const QVariant& valor) {
             InsereRegistro(db, c.tabela, {c.coluna}, QVariantList{valor});
         }},
        {"alteração",
         [&](const ColunaNumerica& c, const QString& texto, const QVariant&) {
             AtualizaRegistro(db, c.tabela, u"1 = 0"_s, {c.coluna}, {texto},
                              {c.inteira ? u"long"_s : u"double"_s});
         }},
        {"linhas em bloco",
         [&](const ColunaNumerica& c, const QString&, const QVariant& valor) {
             InsereLinhas(db, c.tabela, {c.coluna}, {{valor}});
         }},
        {"linhas em bloco devolvendo códigos",
         [&](const ColunaNumerica& c, const QString&, const QVariant& valor) {
             InsereLinhasDevolvendo(db, c.tabela, {c.coluna}, {{valor}}, c.coluna);
         }},
        {"texto que não é número",
         [&](const ColunaNumerica& c, const QString&, const QVariant&) {
             InsereRegistro(db, c.tabela, {c.coluna}, {u"abc"_s},
                            {c.inteira ? u"long"_s : u"double"_s});
         }},
    };
    const QList<ColunaNumerica> colunas = ColunasNumericas(db);
    ASSERT_GT(colunas.size(), 200);
    for (const ColunaNumerica& c : colunas) {
        const FaixaCampo f = FaixaDaColuna(c.tabela, c.coluna, c.inteira);
        const double abaixo = f.minimo - 1;
        const QVariant valor = c.inteira ? QVariant(qint64(abaixo)) : QVariant(abaixo);
        const QString texto = QString::number(qint64(abaixo));
        const QString recusa = u"Valor inválido no campo "_s + NomeDaColuna(c.tabela, c.coluna);
        const QString contagem = u"SELECT COUNT(*) FROM "_s + c.tabela;
        const qint64 antes = ValorSQL(db, contagem).toLongLong();
        for (const Escritor& e : escritores) {
            SCOPED_TRACE((c.tabela + u'.' + c.coluna + u", "_s).toStdString() + e.nome);
            try {
                e.grava(c, texto, valor);
                ADD_FAILURE() << "gravado";
            } catch (const ErroBanco& erro) {
                EXPECT_TRUE(erro.descricao().startsWith(recusa)) << erro.descricao().toStdString();
                EXPECT_EQ(ColunasNaMensagem(db, erro.descricao()), QStringList())
                    << erro.descricao().toStdString();
            }
        }
        EXPECT_EQ(ValorSQL(db, contagem).toLongLong(), antes) << c.tabela.toStdString();
    }
}

// Each text column of the schema has the width the writers check it by, and the engine keeps a
// text of that width whole: every text column has its row in the table of widths, with a name
// of the user's words; a column the schema declares of a width (VARCHAR) has that width there,
// and every row of that table names a text column of the schema.
TEST_P(FaixasDasColunas, CadaColunaDeTextoGuardaOTextoDaSuaLargura)
{
    QSqlDatabase db = banco.db();
    QSqlQuery q = ColunasDoEsquema(db);
    static const QRegularExpression declarada(u"^(?:VARCHAR|character varying)\\((\\d+)\\)$"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    QSet<QString> doEsquema;
    qsizetype textos = 0;
    while (q.next()) {
        const QString tabela = q.value(0).toString(), coluna = q.value(1).toString();
        const QString tipo = q.value(2).toString();
        if (TipoCampoDeclarado(tipo) != TipoCampo::Texto)
            continue;
        ++textos;
        SCOPED_TRACE((tabela + u'.' + coluna + u' ' + tipo).toStdString());
        doEsquema.insert((tabela + u'.' + coluna).toLower());
        const qsizetype largura = LarguraDaColuna(tabela, coluna);
        if (const QRegularExpressionMatch m = declarada.match(tipo); m.hasMatch()) {
            EXPECT_EQ(largura, m.captured(1).toLongLong());
        }
        const QString texto(largura, u'Ç');
        EXPECT_EQ(ValorSQL(db, u"SELECT LENGTH(CAST(? AS %1))"_s.arg(tipo), {texto}).toLongLong(),
                  largura);
        EXPECT_TRUE(TabelaLarguras::NaTabela(tabela, coluna)) << "no width nor name of its own";
        EXPECT_EQ(ColunasNaMensagem(db, NomeDoTexto(tabela, coluna)), QStringList());
    }
    EXPECT_GT(textos, 300);
    for (const TabelaLarguras::ColunaDeTexto& c : TabelaLarguras::Colunas)
        EXPECT_TRUE(
            doEsquema.contains((c.tabela.toString() + u'.' + c.coluna.toString()).toLower()))
            << c.tabela.toString().toStdString() << '.' << c.coluna.toString().toStdString();
}

// Every writer refuses a text one past each text column's width, before anything is written,
// naming the column by its name in the table of widths and never by the schema's.
TEST_P(FaixasDasColunas, CadaEscritorRecusaCadaTextoLongoPeloNomeDoUsuario)
{
    QSqlDatabase db = banco.db();
    struct Escritor {
        const char* nome;
        std::function<void(const QString& tabela, const QString& coluna, const QString& texto)>
            grava;
    };
    const Escritor escritores[] = {
        {"registro em texto",
         [&](const QString& t, const QString& c, const QString& texto) {
             InsereRegistro(db, t, {c}, {texto}, {u"string"_s});
         }},
        {"registro com tipos",
         [&](const QString& t, const QString& c, const QString& texto) {
             InsereRegistro(db, t, {c}, QVariantList{texto});
         }},
        {"alteração",
         [&](const QString& t, const QString& c, const QString& texto) {
             AtualizaRegistro(db, t, u"1 = 0"_s, {c}, {texto}, {u"string"_s});
         }},
        {"linhas em bloco", [&](const QString& t, const QString& c,
                                const QString& texto) { InsereLinhas(db, t, {c}, {{texto}}); }},
        {"gravação em SQL próprio",
         [&](const QString& t, const QString& c, const QString& texto) {
             ExecutaSQL(db, u"UPDATE %1 SET %2 = ? WHERE 1 = 0"_s.arg(t, c), {texto});
         }},
    };
    QSqlQuery q = ColunasDoEsquema(db);
    qsizetype textos = 0;
    while (q.next()) {
        const QString tabela = q.value(0).toString(), coluna = q.value(1).toString();
        if (TipoCampoDeclarado(q.value(2).toString()) != TipoCampo::Texto)
            continue;
        ++textos;
        const qsizetype largura = LarguraDaColuna(tabela, coluna);
        const QString texto(largura + 1, u'X');
        const QString recusa = u"Texto longo demais no campo "_s + NomeDoTexto(tabela, coluna);
        const QString contagem = u"SELECT COUNT(*) FROM "_s + tabela;
        const qint64 antes = ValorSQL(db, contagem).toLongLong();
        for (const Escritor& e : escritores) {
            SCOPED_TRACE((tabela + u'.' + coluna + u", "_s).toStdString() + e.nome);
            try {
                e.grava(tabela, coluna, texto);
                ADD_FAILURE() << "gravado";
            } catch (const ErroBanco& erro) {
                EXPECT_TRUE(erro.descricao().startsWith(recusa)) << erro.descricao().toStdString();
                EXPECT_EQ(ColunasNaMensagem(db, erro.descricao()), QStringList())
                    << erro.descricao().toStdString();
            }
        }
        EXPECT_EQ(ValorSQL(db, contagem).toLongLong(), antes) << tabela.toStdString();
    }
    EXPECT_GT(textos, 300);
}

// A list of columns is resolved once, but for each table it is written to: the same names take
// each table's own ranges, and a list of the same names in other storage the same ones.
TEST(FaixasResolvidas, UmaListaDeColunasTomaAsFaixasDeCadaTabela)
{
    const QStringList colunas{u"ano"_s, u"taxa"_s, u"VlAliquota"_s};
    const QList<FaixasDaColuna> selic = FaixasResolvidas(u"selic"_s, colunas);
    const QList<FaixasDaColuna> outra = FaixasResolvidas(u"lancamentos"_s, colunas);
    const QList<FaixasDaColuna> copia =
        FaixasResolvidas(u"selic"_s, {u"ano"_s, u"taxa"_s, u"VlAliquota"_s});
    ASSERT_EQ(selic.size(), 3);
    ASSERT_EQ(outra.size(), 3);
    ASSERT_EQ(copia.size(), 3);
    EXPECT_EQ(selic[0].inteira.minimo, 1900);
    EXPECT_EQ(selic[0].inteira.maximo, 2100);
    EXPECT_EQ(outra[0].inteira.maximo, 2'147'483'647);
    EXPECT_EQ(selic[1].decimal.maximo, 100);
    EXPECT_EQ(outra[1].decimal.maximo, 9'999'999'999'999.99);
    for (const QList<FaixasDaColuna>* f : {&selic, &outra, &copia})
        EXPECT_EQ((*f)[2].decimal.maximo, 999.9999);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(copia[i].inteira.maximo, selic[i].inteira.maximo);
        EXPECT_EQ(copia[i].decimal.maximo, selic[i].decimal.maximo);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, FaixasDasColunas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
