// The SPED Fiscal files of a company-year of 100,000 invoice items, one file a month as the user
// generates them (their lines and bytes), against a plain loop that runs the same twelve months
// of the narrowest read of the rows C100, C170 and C190 write and writes those lines from it, the
// two in alternating rounds. Prints both medians and the median ratio with the
// machine's load; the goal is a ratio within 1.5. SQLite, and PostgreSQL when QUILLON_TEST_PG
// names a server.

#include "AnoNotasBench.h"
#include "PostgresBench.h"
#include "TurnosBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/Esquema.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/LeituraDireta.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "declarations/sped/fiscal/GeraSpedFiscal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The company of the notes with what the file's identification needs, its accountant, its 500
// products and the inventory its February file carries.
void PreparaEmpresa(QSqlDatabase db)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, "
                              "uf_endereco, inscricaoEst, codmuniibge, tipoatividade) VALUES "
                              "(?, 'EMPRESA DO ANO DE NOTAS', '11222333000181', 'RS', "
                              "'0960001234', 4314902, 'IN')"),
               {bench::EmpresaNotas});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) "
                              "VALUES ('UN', 'UNIDADE', ?)"),
               {bench::EmpresaNotas});
    Transacao t(db);
    for (int i = 0; i < 500; ++i)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, "
                                  "codtipoitem, CdClassFiscal, CodEmpresa, NUso) VALUES (?, ?, "
                                  "'UN', '00', '94036000', ?, 0)"),
                   {QStringLiteral("P%1").arg(i), QStringLiteral("PRODUTO %1").arg(i),
                    bench::EmpresaNotas});
    t.confirma();
    // The accountant that the file's 0100 names.
    ExecutaSQL(db, QStringLiteral("UPDATE contabilista SET nome = 'CONTADOR DA EMPRESA', cpf = "
                                  "'123.456.789-01', crc = 'RS-012345/O', cep = '90010-000', "
                                  "telefone = '3222-1111', codmuniibge = 4314902"));
    // February's file carries the inventory of the year before; the company declares it empty.
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, "
                              "quantidade, valor) VALUES (?, ?, TRUE, 'SEM ESTOQUE', '', 0, 0)"),
               {bench::EmpresaNotas, bench::AnoDasNotas - 1});
}

// The first and last days of each month of the notes' year.
QList<std::pair<QDate, QDate>> MesesDoAno()
{
    QList<std::pair<QDate, QDate>> meses;
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate inicio(bench::AnoDasNotas, mes, 1);
        meses.append({inicio, inicio.addMonths(1).addDays(-1)});
    }
    return meses;
}

// An amount as the file writes it: two decimals after a comma.
QByteArray Reais(double valor)
{
    return QByteArray::number(valor, 'f', 2).replace('.', ',');
}

// The floor of the file: the narrowest read of the rows its C100, C170 and C190 write, three
// queries of only the columns those lines show (the notes with their entry's value, whether they
// have instalments and their freight type; the entries' items; the ICMS and IPI tax rows), each
// row taken column by column from the engine's library, and a plain loop that writes each note's
// C100, the C170 of its items when it is an entry and a C190 per CST, CFOP and rate of its ICMS
// rows, as text. Milliseconds.
qint64 PisoArquivo(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)
{
    struct Grupo {
        QByteArray chave;
        double operacao = 0, base = 0, icms = 0;
    };
    struct Nota {
        QByteArray c100;
        bool entrada = false;
        double ipi = 0;
        QList<QByteArray> c170;
        QList<Grupo> c190;
    };
    QElapsedTimer relogio;
    relogio.start();
    const QString periodo =
        QStringLiteral("n.CodEmpresa = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ?");
    const QVariantList valores{empresa, inicio, fim};
    std::vector<Nota> notas;
    QHash<qint64, int> indice;
    const auto texto = [](const LinhaLida& l, int i) { return l.texto(i).toUtf8(); };
    PercorreLeitura(
        db,
        QStringLiteral("SELECT n.CdDoc, n.EspecieDoc, n.SituacaoNotaICMS_IPI, n.IndicadorES, "
                       "n.Emitente, n.Serie, n.NrDoc, n.NrXML, n.DtEmissao, n.DtEntrada, l.valor, "
                       "CASE WHEN EXISTS (SELECT 1 FROM LancamentosParcelas p WHERE "
                       "p.CodLancamento = n.CodNotaSS_LP) THEN 1 ELSE 0 END, f.TipoFrete, "
                       "n.VlDesconto, n.VlAdm, n.VlFrete, n.VlSeguro, n.DespAcessorias, "
                       "n.BaseCalculoIcmsST, n.ValorIcmsST, n.ValorPis, n.ValorCofins, "
                       "n.ValorPisST, n.ValorCofinsST FROM CLFNotasFiscais n LEFT JOIN "
                       "lancamentos l ON l.codigo = n.CodNotaSS_LP AND l.codempresa = "
                       "n.CodEmpresa LEFT JOIN LancamentoFrete f ON f.CdDoc = n.CdDoc AND "
                       "f.CodEmpresa = n.CodEmpresa WHERE ") +
            periodo + QStringLiteral(" ORDER BY n.CdDoc"),
        valores, [&](const LinhaLida& l) {
            indice.insert(l.inteiro(0), int(notas.size()));
            Nota n;
            n.entrada = texto(l, 3) == "E";
            n.c100 = "|C100|" + QByteArray(n.entrada ? "0|1|" : "1|0|") + texto(l, 4) + '|' +
                     texto(l, 1) + '|' + texto(l, 2) + '|' + texto(l, 5) + '|' + texto(l, 6) + '|' +
                     texto(l, 7) + '|' + l.data(8).toString(u"ddMMyyyy").toUtf8() + '|' +
                     l.data(9).toString(u"ddMMyyyy").toUtf8() + '|' + Reais(l.real(10)) + '|' +
                     QByteArray::number(l.inteiro(11)) + '|' + texto(l, 12) + '|';
            for (int i = 13; i < 24; ++i)
                n.c100 += Reais(l.real(i)) + '|';
            notas.push_back(std::move(n));
        });
    PercorreLeitura(db,
                    QStringLiteral("SELECT i.CdDoc, i.Linha, i.CdProduto, i.QtProduto, "
                                   "i.VlPrVeProduto, i.DescTotItem FROM CLFNFItens i JOIN "
                                   "CLFNotasFiscais n ON n.CdDoc = i.CdDoc WHERE ") +
                        periodo + QStringLiteral(" AND n.IndicadorES = 'E'"),
                    valores, [&](const LinhaLida& l) {
                        Nota& n = notas[indice.value(l.inteiro(0))];
                        QByteArray linha = "|C170|" + QByteArray::number(l.inteiro(1)) + '|' +
                                           texto(l, 2) + '|' + QByteArray::number(l.real(3)) +
                                           "|UN|" + Reais(l.real(3) * l.real(4)) + '|' +
                                           Reais(l.real(5)) + "|0|";
                        linha += QByteArray(29, '|');
                        n.c170 << linha;
                    });
    PercorreLeitura(
        db,
        QStringLiteral("SELECT t.CdDoc, t.CdTributo, t.CST, t.CdCFOP, t.VlAliquota, "
                       "t.VlFinalItem, t.VlBaseCalculo, t.VlReduce, t.ValorTrib FROM "
                       "CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE ") +
            periodo + QStringLiteral(" AND t.CdTributo IN ('ICMS', 'IPI')"),
        valores, [&](const LinhaLida& l) {
            Nota& n = notas[indice.value(l.inteiro(0))];
            if (texto(l, 1) == "IPI") {
                n.ipi += l.real(8);
                return;
            }
            const QByteArray chave = texto(l, 2) + '|' + texto(l, 3) + '|' + Reais(l.real(4));
            auto g = std::find_if(n.c190.begin(), n.c190.end(),
                                  [&chave](const Grupo& g) { return g.chave == chave; });
            if (g == n.c190.end())
                g = n.c190.insert(n.c190.end(), Grupo{chave});
            g->operacao += l.real(5);
            g->base += l.real(6) - l.real(7);
            g->icms += l.real(8);
        });
    QByteArray arquivo;
    for (const Nota& n : notas) {
        arquivo += n.c100 + Reais(n.ipi) + "\r\n";
        for (const QByteArray& linha : n.c170)
            arquivo += linha + "\r\n";
        for (const Grupo& g : n.c190)
            arquivo += "|C190|" + g.chave + '|' + Reais(g.operacao) + '|' + Reais(g.base) + '|' +
                       Reais(g.icms) + "|0|0|0|0||\r\n";
    }
    if (arquivo.size() < 0)
        std::printf("?");
    return relogio.elapsed();
}

void Mede(const QString& nome, const QString& stringConexao)
{
    const QString conexao = QStringLiteral("bench_sped_fiscal_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    AtualizaEsquema(db);
    PreparaEmpresa(db);
    const bench::AnoNotas ano = bench::GeraAnoNotas(db, QStringLiteral("LP"));
    // The shares of the analytic lines divide by the items' final values; the rows carry their
    // note's direction, as the note save writes it, so the entries' items get their C170.
    ExecutaSQL(db,
               QStringLiteral("UPDATE CLFNFItensTrib SET VlFinalItem = VlBaseCalculo, "
                              "IndicadorESTrib = (SELECT n.IndicadorES FROM CLFNotasFiscais n "
                              "WHERE n.CdDoc = CLFNFItensTrib.CdDoc) WHERE CodEmpresa = ?"),
               {bench::EmpresaNotas});
    AtualizaEstatisticas(db);
    const QList<std::pair<QDate, QDate>> meses = MesesDoAno();
    PedidoSpedFiscal p;
    p.empresa = bench::EmpresaNotas;
    p.perfil = PerfilSpedFiscalDoPrograma(Programa::Brevant);
    p.hoje = QDate(bench::AnoDasNotas + 1, 2, 1);
    p.vencimento = QDate(bench::AnoDasNotas + 1, 1, 10);
    // The revenue code of the ICMS to pay, which a month with a balance to pay must carry (E116).
    p.codigoReceita = QStringLiteral("1015");

    // The twelve files and their floor in alternating rounds.
    const auto piso = [&] {
        qint64 ms = 0;
        for (const auto& [inicio, fim] : meses)
            ms += PisoArquivo(db, bench::EmpresaNotas, inicio, fim);
        return double(ms);
    };
    int linhas = 0, falhas = 0;
    bool primeira = true;
    const bench::Turnos t = bench::EmTurnos(piso, [&] {
        double ms = 0;
        linhas = falhas = 0;
        for (const auto& [inicio, fim] : meses) {
            p.inicio = inicio;
            p.fim = fim;
            QElapsedTimer relogio;
            relogio.start();
            const EscritorArquivo e = GeraSpedFiscal(db, p);
            const QByteArray bytes = e.conteudo();
            ms += relogio.nsecsElapsed() / 1e6;
            if (e.temFalhas() && primeira)
                std::printf("%s\n", qPrintable(TextoFalhasArquivo(e.falhas().mid(0, 3))));
            linhas += e.totalLinhas();
            falhas += int(e.falhas().size());
        }
        primeira = false;
        return ms;
    });
    std::printf("%-10s  %d notas, %d itens, %d tributos\n", qPrintable(nome), ano.notas, ano.itens,
                ano.tributos);
    const QByteArray medida = QStringLiteral("12 arquivos mensais, %1 linhas (%2 falhas)")
                                  .arg(linhas)
                                  .arg(falhas)
                                  .toUtf8();
    bench::ImprimeTurnos(nome, medida.constData(),
                         "laço simples (leitura mais estreita de C100/C170/C190)", t, "1,5");
    // Of the files, the documents' reads alone, as the file reads them, against the same floor.
    const bench::Turnos leituras = bench::EmTurnos(piso, [&] {
        qint64 documentos = 0;
        for (const auto& [inicio, fim] : meses)
            documentos += LeDocumentosSped(db, {bench::EmpresaNotas,
                                                inicio,
                                                fim,
                                                {},
                                                QStringList{QStringLiteral("01")},
                                                false})
                              .documentos.size();
        return documentos < 0 ? 0.0 : -1.0;
    });
    bench::ImprimeTurnos(nome, "  deles, a leitura dos documentos (LeDocumentosSped)",
                         "laço simples", leituras, "-");
    db = QSqlDatabase();
    FechaConexao(conexao);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "sqlite"))
            Mede(QStringLiteral("SQLite"),
                 QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath(QStringLiteral("quillon.db")));
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "postgresql"))
            bench::NoPostgreSQLDeTeste(
                QStringLiteral("quillon_bench_sped_fiscal_"),
                [](const QString& conexao) { Mede(QStringLiteral("PostgreSQL"), conexao); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
