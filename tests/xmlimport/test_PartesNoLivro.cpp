#include "ApoioImportacao.h"
#include "core/backup/BackupTexto.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "entries/nucleo/Alteracao.h"
#include "entries/nucleo/Exclusao.h"
#include "fiscalbooks/issqn/LeituraISSQN.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "fiscalbooks/simplificado/LeituraRegSimplificado.h"
#include "invoices/gravacao/ExcluiNota.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/gravacao/LeNota.h"
#include "launcher/ScriptsBanco.h"
#include "tests/invoices/ApoioNotas.h"

#include <QSet>
#include <QSqlQuery>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The rows the server has fetched so far from each of the tables, by any scan (PostgreSQL).
QHash<QString, qint64> LidasDasTabelas(QSqlDatabase db, const QStringList& tabelas)
{
    ExecutaSQL(db, u"SELECT pg_stat_force_next_flush()"_s);
    QHash<QString, qint64> n;
    for (const QString& tabela : tabelas)
        n[tabela] = ValorSQL(db,
                             u"SELECT COALESCE(seq_tup_read, 0) + COALESCE(idx_tup_fetch, 0) "
                             "FROM pg_stat_user_tables WHERE relname = ?"_s,
                             {tabela})
                        .toLongLong();
    return n;
}

// Copies a company's persons, notes with their items and tax rows, and entries into another
// company, every code moved by `desloca` and every person's code given the company's suffix, as
// an office's server holds other companies beside it (PostgreSQL).
void CopiaEmpresa(QSqlDatabase db, int de, int para, qint64 desloca)
{
    const QString sufixo = u" || '-%1'"_s.arg(para), soma = u" + %1"_s.arg(desloca);
    const QHash<QString, QString> trocas{
        {u"codempresa"_s, QString::number(para)},       {u"cddoc"_s, u"cddoc"_s + soma},
        {u"codnotass_lp"_s, u"codnotass_lp"_s + soma},  {u"codigo"_s, u"codigo"_s + soma},
        {u"cdpessoa"_s, u"cdpessoa"_s + sufixo},        {u"emitente"_s, u"emitente"_s + sufixo},
        {u"destinatario"_s, u"destinatario"_s + sufixo}};
    for (const char* nome :
         {"cgepessoa", "clfnotasfiscais", "clfnfitens", "clfnfitenstrib", "lancamentos"}) {
        const QString tabela = QString::fromLatin1(nome);
        QStringList colunas, valores;
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT column_name FROM information_schema.columns WHERE "
                                 "table_name = ? ORDER BY ordinal_position"_s,
                                 {tabela});
        while (q.next()) {
            colunas << q.value(0).toString();
            valores << trocas.value(colunas.last(), colunas.last());
        }
        ExecutaSQL(db,
                   u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE codempresa = ?"_s.arg(
                       tabela, colunas.join(u", "_s), valores.join(u", "_s)),
                   {de});
    }
}

// The books read a note's rows as the save kept them with the note, each with its part of the
// note's value; a note whose value or rows changed since (its entry edited or deleted, its CFOP
// changed, a note saved before the rows were kept, a kept text that does not read) is formed from
// its items. Every path that writes notes or their entries, and after each the books are what the
// items form.
class PartesNoLivro_ : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdUF, NUso) "
            "VALUES ('C1', 'CLIENTE C1', 'CLIE', ?, 'PR', 0)",
            {Empresa});
        for (const char* p : {"P1", "P2"})
            sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso) VALUES (?, ?, "
                "?, 0)",
                {QString::fromLatin1(p), QStringLiteral("PRODUTO ") + p, Empresa});
    }

    // A note as the invoice form saves it: three items (two of one product) with a discount,
    // freight, expenses and insurance, ICMS rows of codes 1 to 3 (a reduced base, a rate of four
    // decimals) and an IPI row; an exit of establishment 900 to C1, or an entry from C1.
    NotaFiscal nota(const QString& numero, const QString& direcao = u"S"_s) const
    {
        const bool saida = direcao == u"S"_s;
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = Empresa;
        c.estabelecimento = u"900"_s;
        c.indicadorES = direcao;
        c.nrDoc = numero;
        c.serie = u"1"_s;
        c.especie = u"55"_s;
        c.emitente = saida ? u"900"_s : u"C1"_s;
        c.destinatario = saida ? u"C1"_s : u"900"_s;
        c.dtEmissao = QDate(2024, 3, 10);
        c.dtEntrada = QDate(2024, 3, 12);
        c.totalNota = 31774;
        const auto item = [&n](const char* produto, double qt, double preco, Centavos desconto,
                               Centavos frete, Centavos despesas, Centavos seguro) {
            ItemNota& i = n.itens.emplaceBack();
            i.produto = QString::fromLatin1(produto);
            i.quantidade = qt;
            i.preco = preco;
            i.desconto = desconto;
            i.frete = frete;
            i.despesas = despesas;
            i.seguro = seguro;
        };
        item("P1", 3, 12.3456, 150, 200, 0, 0);
        item("P2", 1.5, 80, 0, 0, 75, 0);
        item("P1", 2, 5.5, 0, 0, 0, 30);
        const QString cfop = saida ? u"5102"_s : u"1102"_s;
        const auto tributo = [&](const char* produto, const char* imposto, const char* base,
                                 double aliquota, Centavos baseCalculo, Centavos reducao,
                                 Centavos valor) {
            TributoItem& t = n.tributos.emplaceBack();
            t.produto = QString::fromLatin1(produto);
            t.tributo = QString::fromLatin1(imposto);
            t.cfop = cfop;
            t.base = QString::fromLatin1(base);
            t.aliquota = aliquota;
            t.baseCalculo = baseCalculo;
            t.reducao = reducao;
            t.valor = valor;
            // An issued note's IPI under the exit code of its kind, a received one's the entry's.
            t.cst = saida && t.tributo == u"IPI"_s ? u"050"_s : u"000"_s;
        };
        tributo("P1", "ICMS", "1", 17.5, 3754, 0, 657);
        tributo("P2", "ICMS", "1", 12.3456, 12075, 3000, 1120);
        tributo("P2", "IPI", "1", 3.25, 12000, 0, 390);
        tributo("P1", "ICMS", "3", 0, 1130, 0, 0);
        return n;
    }

    // The book of every tax with every column, and P9's: every field of every row, and the
    // notes named incomplete or out of the book.
    QStringList livros() const
    {
        FiltroLivroFiscal todos;
        todos.empresa = Empresa;
        todos.estabelecimento = u"900"_s;
        todos.inicio = QDate(2024, 1, 1);
        todos.fim = QDate(2024, 12, 31);
        FiltroLivroFiscal icms = todos;
        icms.tributos = {u"ICMS"_s};
        icms.pessoas = icms.extras = icms.documento = false;
        QStringList texto;
        for (const FiltroLivroFiscal& f : {todos, icms}) {
            const LeituraFiscal r = LeLinhasFiscais(db(), f);
            for (const LinhaFiscal& l : r.linhas)
                texto << QStringList{QString::number(l.cdDoc),
                                     l.dtEntrada.toString(Qt::ISODate),
                                     l.dtEmissao.toString(Qt::ISODate),
                                     l.indicadorES,
                                     l.especie,
                                     QString::number(l.contabilNota),
                                     l.serie,
                                     l.nrDoc,
                                     l.emitente,
                                     l.emitenteNome,
                                     l.destinatarioUf,
                                     l.obs,
                                     l.produto,
                                     QString::number(l.linhaItem),
                                     QString::number(l.linhaTributo),
                                     l.tributo,
                                     l.cfop,
                                     l.indicadorBase,
                                     QString::number(l.baseCalculo),
                                     QString::number(l.reducao),
                                     QString::number(l.valorTributo),
                                     QString::number(l.baseLiquida, 'g', 17),
                                     QString::number(l.aliquota, 'g', 17),
                                     QString::number(l.despesas),
                                     QString::number(l.frete),
                                     QString::number(l.seguro),
                                     QString::number(l.desconto),
                                     QString::number(l.valorContabil)}
                             .join(u'|');
            for (const NotaIncompleta& n : r.incompletas)
                texto << u"incompleta %1 %2 %3"_s.arg(n.nrDoc, n.motivo).arg(n.foraDoLivro);
        }
        return texto;
    }

    // The same books with every note formed from its items: the values the save kept set aside
    // inside a transaction left unconfirmed.
    QStringList peloModoDosItens() const
    {
        const Transacao t(db());
        ExecutaComando(db(), u"UPDATE CLFNotasFiscais SET VlContabilRepartido = NULL"_s);
        return livros();
    }

    int guardadas() const { return conta("CLFNotasFiscais", "LinhasLivro IS NOT NULL"); }

    void confere(const char* passo) const
    {
        const QStringList lidos = livros();
        EXPECT_EQ(lidos, peloModoDosItens()) << passo;
        EXPECT_FALSE(lidos.isEmpty()) << passo;
    }

    qint64 lancamentoDe(qint64 cdDoc) const
    {
        return valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {cdDoc})
            .toLongLong();
    }
};

TEST_P(PartesNoLivro_, CadaCaminhoDasNotasEDosLancamentosDaOLivroDosItens)
{
    // The import of an NF-e, with its entry.
    ASSERT_EQ(int(importa(JanelaImportacao::LoteSaida, TextoNFe(NFeGerada())).desfecho),
              int(DesfechoNota::Importada));
    EXPECT_EQ(guardadas(), 1);
    confere("importação");

    // The invoice form's save with its entry, and the note saved again without a change.
    NotaFiscal formulario = nota(u"201"_s);
    ASSERT_TRUE(GravaNota(db(), formulario, {},
                          LancamentoDaNota(formulario.cabecalho, 317.74, u"5102"_s, u"VENDA"_s))
                    .gravada());
    const qint64 doFormulario = formulario.cabecalho.cdDoc;
    EXPECT_EQ(guardadas(), 2);
    confere("formulário");

    // A group's save: an entry with its entry written by the group (a value that is not the
    // note's total), and an exit without an entry, split of its own total.
    QList<NotaFiscal> grupo{nota(u"301"_s, u"E"_s), nota(u"302"_s)};
    const QList<std::optional<Gravacao>> lancamentos{
        LancamentoDaNota(grupo[0].cabecalho, 350.01, u"1102"_s, u"COMPRA"_s), std::nullopt};
    for (const ResultadoNota& r : GravaNotas(db(), grupo, {}, lancamentos))
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    EXPECT_EQ(guardadas(), 4);
    confere("grupo");

    // A note typed in the entries window, saved without items (out of the book), then
    // completed in the invoice form.
    NotaDoLancamento digitada;
    digitada.empresa = Empresa;
    digitada.numero = u"401"_s;
    digitada.cfop = u"5102"_s;
    digitada.estabelecimento = u"900"_s;
    digitada.emitente = u"900"_s;
    digitada.destinatario = u"C1"_s;
    digitada.data = QDate(2024, 3, 10);
    digitada.valor = 250.5;
    const qint64 daDigitada = GravaNotaDoLancamento(db(), digitada);
    EXPECT_EQ(guardadas(), 4);
    confere("digitada no lançamento");
    std::optional<NotaFiscal> carregada = CarregaNota(db(), Empresa, daDigitada);
    ASSERT_TRUE(carregada);
    NotaFiscal completada = *carregada;
    const NotaFiscal modelo = nota(u"401"_s);
    completada.itens = modelo.itens;
    completada.tributos = modelo.tributos;
    ASSERT_TRUE(GravaNota(db(), completada).gravada());
    EXPECT_EQ(guardadas(), 5);
    confere("completada no formulário");

    // The form's entry edited in the journal: first its CFOP alone, which its note's rows take,
    // then its value, no longer the one split.
    AlteracaoLancamento a;
    a.codigo = lancamentoDe(doFormulario);
    a.empresa = Empresa;
    a.debito = 5;
    a.credito = 30;
    a.data = QDate(2024, 3, 10);
    a.historico = u"VENDA"_s;
    a.valor = 317.74;
    a.noDoc = u"201"_s;
    a.serie = u"1"_s;
    a.situacao = u"00"_s;
    a.cfop = u"5101"_s;
    a.especie = u"55"_s;
    a.pessoaNota = u"C1"_s;
    a.estabelecimento = u"900"_s;
    GravaAlteracao(db(), a);
    EXPECT_EQ(guardadas(), 4);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNFItensTrib WHERE CdDoc = ? AND CdCFOP = '5101'",
                    {doFormulario})
                  .toInt(),
              4);
    // Its note listed, its rows kept again, with the new CFOP, by the next read.
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 1);
    confere("CFOP alterado no diário");
    EXPECT_EQ(guardadas(), 5);
    a.valor = 400.03;
    a.cfop = u"5102"_s;
    GravaAlteracao(db(), a);
    confere("valor alterado no diário");

    // The group's entry deleted, with its note.
    ASSERT_TRUE(ExcluiLancamento(db(), Empresa, lancamentoDe(grupo[0].cabecalho.cdDoc)));
    EXPECT_EQ(guardadas(), 4);
    confere("lançamento excluído");

    // A note deleted.
    ExcluiNota(db(), Empresa, grupo[1].cabecalho.cdDoc);
    EXPECT_EQ(guardadas(), 3);
    confere("nota excluída");

    // A database script that changes a note's tax rows, one that adds a row to another and one
    // that deletes it again: those notes lose their kept rows and are listed, formed from their
    // rows until the next read keeps them again.
    const qint64 importada =
        valor("SELECT CdDoc FROM CLFNotasFiscais WHERE LinhasLivro IS NOT NULL AND CdDoc <> ?",
              {completada.cabecalho.cdDoc})
            .toLongLong();
    const auto listada = [this](qint64 doc) {
        return valor("SELECT COUNT(*) FROM NotasSemLinhasLivro WHERE CdDoc = ?", {doc}).toInt();
    };
    ASSERT_EQ(launcher::AplicaScript(
                  db(), u"01/06/2024UPDATE CLFNFItensTrib SET VlAliquota = 12 WHERE CdDoc = %1 AND "
                        "CdTributo = 'ICMS'|"_s.arg(importada))
                  .falha,
              QString());
    EXPECT_EQ(guardadas(), 2);
    EXPECT_EQ(listada(importada), 1);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 1);
    confere("alíquota alterada por script");
    EXPECT_EQ(guardadas(), 3);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
    ASSERT_EQ(
        launcher::AplicaScript(
            db(), u"02/06/2024INSERT INTO CLFNFItensTrib (CdDoc, CodEmpresa, Linha, CdProduto, "
                  "CdTributo, CdCFOP, CdIndicadorBase, VlBaseCalculo, VlAliquota, ValorTrib) "
                  "VALUES (%1, %2, 9, 'P2', 'ICMS', '5102', '1', 50, 18, 9)|"_s
                      .arg(completada.cabecalho.cdDoc)
                      .arg(Empresa))
            .falha,
        QString());
    EXPECT_EQ(guardadas(), 2);
    EXPECT_EQ(listada(completada.cabecalho.cdDoc), 1);
    confere("linha incluída por script");
    EXPECT_EQ(guardadas(), 3);
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = ?, VlContabilRepartido = ? WHERE CdDoc = ?",
        {completada.cabecalho.linhasLivro, qlonglong(*completada.cabecalho.valorRepartido),
         completada.cabecalho.cdDoc});
    ASSERT_EQ(
        launcher::AplicaScript(
            db(), u"03/06/2024DELETE FROM CLFNFItensTrib WHERE CdDoc = %1 AND Linha = 9|"_s.arg(
                      completada.cabecalho.cdDoc))
            .falha,
        QString());
    EXPECT_EQ(guardadas(), 2);
    EXPECT_EQ(listada(completada.cabecalho.cdDoc), 1);
    confere("linha excluída por script");
    EXPECT_EQ(guardadas(), 3);
    EXPECT_EQ(valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?",
                    {completada.cabecalho.cdDoc})
                  .toString(),
              completada.cabecalho.linhasLivro);

    // A kept text cut short: its note is formed from its items.
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = SUBSTR(LinhasLivro, 1, 12) WHERE CdDoc = ?",
        {completada.cabecalho.cdDoc});
    EXPECT_EQ(guardadas(), 3);
    confere("linhas guardadas cortadas");

    // A backup restored over the database.
    const QStringList antes = livros();
    const QString caminho = banco->arquivo(u"copia.txt"_s);
    GravaBackupTexto(caminho, GeraBackupTexto(db()).texto);
    ASSERT_TRUE(
        RestauraBackupTexto(db(), caminho, {}, [](const QString&) { return true; }).restaurado);
    EXPECT_EQ(guardadas(), 3);
    EXPECT_EQ(livros(), antes);
    confere("cópia restaurada");

    // A dump of an older release, without the kept rows nor their list: the restore lists its
    // notes and the next read keeps their rows again.
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    sql("DELETE FROM NotasSemLinhasLivro");
    GravaBackupTexto(caminho, GeraBackupTexto(db()).texto);
    ASSERT_TRUE(
        RestauraBackupTexto(db(), caminho, {}, [](const QString&) { return true; }).restaurado);
    EXPECT_EQ(guardadas(), 0);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), conta("CLFNotasFiscais"));
    EXPECT_EQ(livros(), antes);
    EXPECT_EQ(guardadas(), 3);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
    confere("cópia antiga restaurada");
}

// Notes an older release saved, without their kept rows: the upgrade lists them, the first read
// of their company keeps each one's rows as the save keeps them and the books stay what their
// items give; a note whose stored amounts are no whole cents, and a cancelled one, stay formed
// from their items and leave the list.
TEST_P(PartesNoLivro_, NotasDeVersaoAnteriorGuardamSuasLinhasNaPrimeiraLeitura)
{
    NotaFiscal formulario = nota(u"201"_s);
    ASSERT_TRUE(GravaNota(db(), formulario, {},
                          LancamentoDaNota(formulario.cabecalho, 317.74, u"5102"_s, u"VENDA"_s))
                    .gravada());
    QList<NotaFiscal> grupo{nota(u"301"_s, u"E"_s), nota(u"302"_s), nota(u"303"_s), nota(u"304"_s)};
    grupo[3].cabecalho.situacao = u"02"_s;
    const QList<std::optional<Gravacao>> lancamentos{
        LancamentoDaNota(grupo[0].cabecalho, 350.01, u"1102"_s, u"COMPRA"_s), std::nullopt,
        std::nullopt, std::nullopt};
    for (const ResultadoNota& r : GravaNotas(db(), grupo, {}, lancamentos))
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    sql("UPDATE CLFNFItensTrib SET VlBaseCalculo = 37.545 WHERE CdDoc = ? AND Linha = 1",
        {grupo[2].cabecalho.cdDoc});

    // The database as the older release left it, brought up to date.
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    sql("DROP TABLE NotasSemLinhasLivro");
    sql("DELETE FROM versoesesquema WHERE versao = 1750");
    AtualizaEsquema(db());
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 5);
    EXPECT_EQ(guardadas(), 0);

    const QStringList dosItens = peloModoDosItens();
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 5);
    EXPECT_EQ(livros(), dosItens);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
    EXPECT_EQ(guardadas(), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLFNotasFiscais WHERE LinhasLivro IS NULL AND CdDoc "
                    "IN (?, ?)",
                    {grupo[2].cabecalho.cdDoc, grupo[3].cabecalho.cdDoc})
                  .toInt(),
              2);
    // Kept as the save keeps them: the same note saved again keeps the same text.
    const QString guardado = valor("SELECT LinhasLivro FROM CLFNotasFiscais WHERE CdDoc = ?",
                                   {formulario.cabecalho.cdDoc})
                                 .toString();
    EXPECT_EQ(guardado, formulario.cabecalho.linhasLivro);
    confere("lidas de novo");
}

// An older release's year of more notes than one statement writes: the first read keeps each
// note's own rows, the same text and value the save kept, each entry's value split over its note.
TEST_P(PartesNoLivro_, NotasDeVersaoAnteriorEmVariosComandosGuardamCadaUmaAsSuas)
{
    QList<NotaFiscal> ano;
    QList<std::optional<Gravacao>> lancamentos;
    for (int k = 0; k < 70; ++k) {
        ano << nota(QString::number(500 + k), k % 3 == 0 ? u"E"_s : u"S"_s);
        lancamentos << (k % 7 == 0 ? std::nullopt
                                   : std::optional(LancamentoDaNota(
                                         ano.last().cabecalho, 300 + k * 1.37,
                                         k % 3 == 0 ? u"1102"_s : u"5102"_s, u"NOTA"_s)));
    }
    for (const ResultadoNota& r : GravaNotas(db(), ano, {}, lancamentos))
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    const auto guardado = [this] {
        QStringList linhas;
        QSqlQuery q = sql("SELECT CdDoc, VlContabilRepartido, LinhasLivro FROM CLFNotasFiscais "
                          "ORDER BY CdDoc");
        while (q.next())
            linhas << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' +
                          q.value(2).toString();
        return linhas;
    };
    const QStringList antes = guardado();
    ASSERT_EQ(antes.size(), 70);
    ASSERT_EQ(QSet<QString>(antes.begin(), antes.end()).size(), 70);

    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    sql("DROP TABLE NotasSemLinhasLivro");
    sql("DELETE FROM versoesesquema WHERE versao = 1750");
    AtualizaEsquema(db());
    const QStringList dosItens = peloModoDosItens();
    EXPECT_EQ(livros(), dosItens);
    EXPECT_EQ(conta("NotasSemLinhasLivro"), 0);
    EXPECT_EQ(guardado(), antes);
    confere("lidas de novo");
}

// On a server whose statistics were taken before the company had any note (as they stay until
// autovacuum finds a tenth of a table changed), the books read no more than twice the notes and
// entries they need from the notes' and entries' tables, for a cursor planned for its first rows
// or for all of them, and so does the first read of notes an older release saved: no plan walks
// the company's entries (or every note) once per note.
TEST_P(PartesNoLivro_, LivrosComEstatisticasDeAntesDaEmpresaLeemSoSuasLinhas)
{
    if (MotorDe(db()) != Motor::PostgreSQL)
        GTEST_SKIP() << "o SQLite atualiza as estatísticas ao fechar a conexão";
    sql("ANALYZE");
    for (const char* tabela : {"CLFNotasFiscais", "lancamentos"})
        ASSERT_TRUE(QSqlQuery(db()).exec(
            u"ALTER TABLE %1 SET (autovacuum_enabled = false)"_s.arg(QLatin1StringView(tabela))));
    constexpr int Notas = 200;
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    for (int i = 0; i < Notas; ++i) {
        const bool saida = i % 2 == 0;
        notas << nota(QString::number(1000 + i), saida ? u"S"_s : u"E"_s);
        lancamentos << LancamentoDaNota(notas.last().cabecalho, 317.74,
                                        saida ? u"5102"_s : u"1102"_s, u"NOTA"_s);
    }
    for (const ResultadoNota& r : GravaNotas(db(), notas, {}, lancamentos))
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    ASSERT_EQ(guardadas(), Notas);
    // The rows the server has fetched from each table so far, by any scan.
    const auto lidas = [this] {
        sql("SELECT pg_stat_force_next_flush()");
        QHash<QString, qint64> n;
        for (const char* tabela : {"clfnotasfiscais", "lancamentos"})
            n[QString::fromLatin1(tabela)] =
                valor("SELECT COALESCE(seq_tup_read, 0) + COALESCE(idx_tup_fetch, 0) FROM "
                      "pg_stat_user_tables WHERE relname = ?",
                      {QString::fromLatin1(tabela)})
                    .toLongLong();
        return n;
    };
    const QStringList esperados = livros();
    for (const char* fracao : {"0.1", "1"}) {
        ASSERT_TRUE(QSqlQuery(db()).exec(
            u"SET cursor_tuple_fraction = %1"_s.arg(QLatin1StringView(fracao))));
        const QHash<QString, qint64> antes = lidas();
        // Two books: every column, and the ICMS rows alone.
        EXPECT_EQ(livros(), esperados) << fracao;
        const QHash<QString, qint64> depois = lidas();
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            EXPECT_LE(depois[it.key()] - *it, 2 * 2 * Notas)
                << it.key().toStdString() << " " << fracao;
    }
    QSqlQuery(db()).exec(u"RESET cursor_tuple_fraction"_s);

    // The same notes as an older release left them: the first read keeps their rows, reading
    // their entries no more than the books do.
    sql("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = NULL");
    sql("INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) SELECT CdDoc, CodEmpresa FROM "
        "CLFNotasFiscais");
    const QHash<QString, qint64> antes = lidas();
    EXPECT_EQ(livros(), esperados);
    EXPECT_EQ(guardadas(), Notas);
    EXPECT_LE(lidas()[u"lancamentos"_s] - antes[u"lancamentos"_s], 3 * Notas);
}

// In a company beside 19 others of the same notes, the P9 summary, the ISS books and their
// adjustment table and the simplified registers filtered by state read no more than twice the
// year's rows they need from each table, on a server whose statistics were taken on the empty
// tables and once they know every row, and read the same: no plan walks another company's rows,
// the company's other years, or its notes, entries or persons once per row.
TEST_P(PartesNoLivro_, LeiturasDosLivrosComEstatisticasVaziasOuAtuaisLeemSoAsLinhasDoAno)
{
    if (MotorDe(db()) != Motor::PostgreSQL)
        GTEST_SKIP() << "o SQLite atualiza as estatísticas ao fechar a conexão";
    sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdUF, NUso) "
        "VALUES ('C2', 'CLIENTE C2', 'CLIE', ?, 'RS', 0)",
        {Empresa});
    // The company's other persons, as an office's companies have hundreds.
    sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdUF, NUso) SELECT "
        "'F' || i, 'FORNECEDOR ' || i, 'FORN', ?, 'SP', 0 FROM generate_series(1, 200) i",
        {Empresa});
    const QStringList tabelas{u"clfnotasfiscais"_s, u"clfnfitenstrib"_s, u"lancamentos"_s,
                              u"cgepessoa"_s};
    sql("ANALYZE");
    for (const QString& tabela : tabelas)
        ASSERT_TRUE(
            QSqlQuery(db()).exec(u"ALTER TABLE %1 SET (autovacuum_enabled = false)"_s.arg(tabela)));
    // Exits and entries to C1 (PR) and C2 (RS), each with a service's ISS, half of them withheld:
    // 100 of 2024, the year read, and 400 of 2023.
    constexpr int DoAno = 100, Notas = 500, Outras = 19;
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    for (int i = 0; i < Notas; ++i) {
        const bool saida = i % 2 == 0;
        NotaFiscal n = nota(QString::number(1000 + i), saida ? u"S"_s : u"E"_s);
        if (i >= DoAno) {
            n.cabecalho.dtEmissao = QDate(2023, 3, 10);
            n.cabecalho.dtEntrada = QDate(2023, 3, 12);
        }
        if (i % 3 == 0)
            (saida ? n.cabecalho.destinatario : n.cabecalho.emitente) = u"C2"_s;
        TributoItem& iss = n.tributos.emplaceBack();
        iss.produto = u"P2"_s;
        iss.tributo = u"ISSQN"_s;
        iss.cfop = n.tributos.front().cfop;
        iss.base = u"1"_s;
        iss.aliquota = 2.5;
        iss.baseCalculo = 12000;
        iss.valor = 300;
        iss.cfps = u"1234"_s;
        n.iss.retido = i % 4 < 2;
        notas << n;
        lancamentos << LancamentoDaNota(notas.last().cabecalho, 317.74,
                                        saida ? u"5102"_s : u"1102"_s, u"NOTA"_s);
    }
    for (const ResultadoNota& r : GravaNotas(db(), notas, {}, lancamentos))
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    for (int k = 1; k <= Outras; ++k)
        CopiaEmpresa(db(), Empresa, 1000 + k, 1000000LL * k);

    const QDate inicio(2024, 1, 1), fim(2024, 12, 31);
    const auto registro = [&](DirecaoRegistro direcao, bool estados) {
        ConsultaRegSimplificado c{Empresa, direcao, inicio, fim, {}, u"PR"_s};
        if (estados)
            return EstadosRegSimplificado(db(), c);
        QStringList texto;
        for (const LinhaRegSimplificado& l : LeLinhasRegSimplificado(db(), c))
            texto << QStringList{QString::number(l.codigo),
                                 l.data.toString(Qt::ISODate),
                                 l.documento,
                                 l.serie,
                                 l.pessoa,
                                 l.cfop,
                                 QString::number(l.centavos)}
                         .join(u'|');
        return texto;
    };
    const PedidoISSQN pedido{Empresa, u"900"_s, inicio, fim};
    const auto livroISS = [&](LivroISSQN qual) {
        const LivroISSQNLido livro = LeLivroISSQN(db(), pedido, qual);
        QStringList texto;
        for (const LinhaLivroISSQN& l : livro.linhas)
            texto << QStringList{l.entrada.toString(Qt::ISODate),
                                 l.especie,
                                 l.serie,
                                 l.numero,
                                 l.cfps,
                                 l.situacao,
                                 l.cst,
                                 QString::number(l.contabil),
                                 QString::number(l.ativa),
                                 QString::number(l.base, 'g', 17),
                                 QString::number(l.aliquota, 'g', 17),
                                 QString::number(l.iss)}
                         .join(u'|');
        texto << u"%1 %2 %3"_s.arg(livro.totalContabil).arg(livro.totalBase).arg(livro.totalISS);
        return texto;
    };
    const std::vector<std::pair<const char*, std::function<QStringList()>>> leitores{
        {"resumo P9",
         [&] {
             ValoresResumo v;
             std::tie(v.empresa, v.estabelecimento, v.dataInicial, v.dataFinal) =
                 std::tuple(Empresa, u"900"_s, u"01/01/2024"_s, u"31/12/2024"_s);
             QStringList texto;
             for (const QString& tributo : {u"ICMS"_s, u"IPI"_s})
                 for (const ImpostoResumo& l : LeImpostosResumo(db(), v, tributo))
                     texto << tributo + l.indicadorES + QString::number(l.imposto);
             return texto;
         }},
        {"livro do ISSQN", [&] { return livroISS(LivroISSQN::Contribuinte); }},
        {"livro do ISSQN retido", [&] { return livroISS(LivroISSQN::Substituto); }},
        {"quadro de ajuste do ISSQN",
         [&] {
             const QuadroAjusteISSQN q = LeQuadroAjusteISSQN(db(), pedido);
             QStringList texto;
             for (const LinhaRetencaoISSQN& l : q.linhas)
                 texto << QStringList{l.especie, l.serie, l.numero,
                                      l.cfps,    l.cst,   QString::number(l.retido.value_or(-1))}
                              .join(u'|');
             texto << u"%1 %2 %3 %4"_s.arg(q.issPeriodo)
                          .arg(q.compensacoes)
                          .arg(q.retencoes)
                          .arg(q.devido);
             return texto;
         }},
        {"registro de saídas do PR", [&] { return registro(DirecaoRegistro::Saidas, false); }},
        {"registro de entradas do PR", [&] { return registro(DirecaoRegistro::Entradas, false); }},
        {"estados do registro de saídas", [&] { return registro(DirecaoRegistro::Saidas, true); }},
    };
    // The year's rows of the company in each table; its persons.
    const QString doAno = u"SELECT CdDoc FROM CLFNotasFiscais WHERE CodEmpresa = %1 AND DtEmissao "
                          "BETWEEN '2024-01-01' AND '2024-12-31'"_s.arg(Empresa);
    const QHash<QString, QString> contagens{
        {u"clfnotasfiscais"_s, u"SELECT COUNT(*) FROM ("_s + doAno + u") m"_s},
        {u"clfnfitenstrib"_s,
         u"SELECT COUNT(*) FROM CLFNFItensTrib WHERE CdDoc IN ("_s + doAno + u")"_s},
        {u"lancamentos"_s, u"SELECT COUNT(*) FROM lancamentos WHERE codempresa = %1 AND lancamento "
                           "BETWEEN '2024-01-01' AND '2024-12-31'"_s.arg(Empresa)},
        {u"cgepessoa"_s, u"SELECT COUNT(*) FROM CGePessoa WHERE CodEmpresa = %1"_s.arg(Empresa)}};
    QHash<QString, qint64> doAnoNaTabela;
    for (const QString& tabela : tabelas)
        doAnoNaTabela[tabela] = ValorSQL(db(), contagens[tabela]).toLongLong();
    ASSERT_EQ(doAnoNaTabela[u"clfnotasfiscais"_s], DoAno);
    QList<QStringList> lidos;
    for (const char* estatisticas : {"das tabelas vazias", "atuais"}) {
        if (lidos.size() == qsizetype(leitores.size()))
            sql("ANALYZE");
        for (size_t i = 0; i < leitores.size(); ++i) {
            const auto& [nome, le] = leitores[i];
            const QHash<QString, qint64> antes = LidasDasTabelas(db(), tabelas);
            const QStringList lido = le();
            const QHash<QString, qint64> depois = LidasDasTabelas(db(), tabelas);
            for (const QString& tabela : tabelas)
                EXPECT_LE(depois[tabela] - antes[tabela], 2 * 2 * doAnoNaTabela[tabela])
                    << nome << ", " << estatisticas << ": " << tabela.toStdString();
            if (lidos.size() < qsizetype(leitores.size())) {
                EXPECT_GE(lido.size(), 2) << nome;
                lidos << lido;
            } else
                EXPECT_EQ(lido, lidos[qsizetype(i)]) << nome;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, PartesNoLivro_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
