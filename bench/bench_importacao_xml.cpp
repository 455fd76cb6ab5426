// The NF-e batch import: 10,000 generated issued notes (three items with ICMS and IPI, a carrier,
// two instalments), each a file, imported through the batch driver, reading and parsing included;
// then 10,000 notes of a real seller's shape (4 to 12 items of 400 products, reduced bases,
// discounts, IPI, PIS and COFINS, a carrier with its vehicle, three instalments).
// Beside it the parse alone and the note save alone (GravaNotas of the same notes, mapped, each
// with its journal entry), so the ratio shows what the reading, the checks and the mapping add
// to the writes, and the import against its floor in alternating rounds: the files parsed by
// pugixml and every text taken in one walk on three threads, as the batch's readers, while the
// rows are written through the engine's C API (COPY on PostgreSQL), a transaction per block of
// notes as the import commits them, each block once its files are read. The goal is 1.5 times
// the floor (set QUILLON_TEST_PG=host:port to include PostgreSQL). Then the batch as its window
// runs it (the refusals before the complement, then the import) with and without notes under tax
// substitution, and the real-shaped notes imported into the 1st company of an empty database
// beside the same import into the 2nd, 5th and 20th company of a shared one (bench/
// EmpresasBench.h), goal 1.2 times. QUILLON_BENCH_SO_TURNOS=1 runs only the rounds in turns (the
// import against its floor, the window's batch), for a profile of them; =2 the import against its
// floor alone, the one goal a count of instructions reads. QUILLON_BENCH_MEMORIA=1 measures only
// the batch's peak memory at 2,000, 10,000 and 20,000 real-shaped notes, each batch in a process
// of its own (MedeMemoria).

#include "EmpresasBench.h"
#include "MemoriaBench.h"
#include "PisoBruto.h"
#include "PostgresBench.h"
#include "TurnosBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/LinhasNota.h"
#include "tests/xmlimport/GeradorNFe.h"
#include "xmlimport/leitura/LeitorNFe.h"
#include "xmlimport/lote/ImportacaoLote.h"
#include "xmlimport/lote/RecusasPrevias.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pugixml.hpp>
#include <thread>
#include <vector>

namespace {

// QUILLON_BENCH_NOTAS may ask for fewer (a quick profile).
const int Notas = qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS") > 0
                      ? qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS")
                      : 10000;
constexpr int Empresa = 901;

// QUILLON_BENCH_FORMA ("propria" or "real") may ask for one shape of notes alone, as
// QUILLON_BENCH_MOTOR for one engine (bench::Pedido).

// The i-th note's number (from primeiro) and its customer, one of 50; no items yet.
NFeGerada NotaDoCliente(int i, int primeiro)
{
    NFeGerada g;
    g.numero = QString::number(primeiro + i);
    g.destinatario = QStringLiteral("4455566600%1").arg(1000 + i % 50);
    g.destinatarioNome = QStringLiteral("CLIENTE %1").arg(i % 50);
    g.itens.clear();
    return g;
}

NFeGerada Nota(int i)
{
    NFeGerada g = NotaDoCliente(i, 1000);
    for (int k = 0; k < 3; ++k) {
        ItemGerado it;
        it.cProd = QStringLiteral("P%1").arg((i + k) % 100);
        it.xProd = QStringLiteral("PRODUTO %1").arg((i + k) % 100);
        it.icms =
            QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
                           "<vBC>20.00</vBC><pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00>");
        it.ipi = QStringLiteral("<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI>"
                                "<vIPI>2.00</vIPI></IPITrib>");
        g.itens << it;
    }
    g.totais = QStringLiteral("<ICMSTot><vBC>60.00</vBC><vICMS>10.80</vICMS><vProd>60.00</vProd>"
                              "<vIPI>6.00</vIPI><vNF>66.00</vNF></ICMSTot>");
    g.transporte = QStringLiteral("<modFrete>0</modFrete><transporta><CNPJ>12345678000195</CNPJ>"
                                  "<xNome>TRANSP</xNome></transporta><vol><qVol>3</qVol>"
                                  "<pesoL>10.000</pesoL><pesoB>11.000</pesoB></vol>");
    g.cobranca = QStringLiteral("<fat><nFat>1</nFat><vOrig>66.00</vOrig><vLiq>66.00</vLiq></fat>"
                                "<dup><nDup>001</nDup><dVenc>2024-04-05</dVenc><vDup>33.00</vDup>"
                                "</dup><dup><nDup>002</nDup><dVenc>2024-05-05</dVenc>"
                                "<vDup>33.00</vDup></dup>");
    return g;
}

QString Decimal(qint64 centavos)
{
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

// A note of the shape real sellers issue: 4 to 12 items of varied products, quantities and prices,
// some with a discount or freight, ICMS with a reduced base (CST 20, rate 17.5 %) or full, IPI,
// PIS and COFINS on each; a carrier with its vehicle and volumes; three instalments. With
// substituicao its first item's ICMS is under tax substitution (ICMS10).
NFeGerada NotaDeVendedor(int i, bool substituicao)
{
    NFeGerada g = NotaDoCliente(i, 500000);
    const int itens = 4 + i % 9;
    qint64 vProd = 0, vBC = 0, vICMS = 0, vIPI = 0, vPIS = 0, vCOFINS = 0, vDesc = 0, vFrete = 0;
    for (int k = 0; k < itens; ++k) {
        ItemGerado it;
        const int produto = (i * 7 + k * 13) % 400;
        it.cProd = QStringLiteral("R%1").arg(produto);
        it.xProd = QStringLiteral("MERCADORIA %1").arg(produto);
        const int quantidade = 1 + (i + k) % 24;
        const qint64 preco = 137 + (produto * 391) % 90000; // centavos
        const qint64 total = quantidade * preco;
        it.qCom = QStringLiteral("%1.0000").arg(quantidade);
        it.vUnCom = Decimal(preco);
        const qint64 desconto = k % 3 == 0 ? total / 20 : 0;
        const qint64 frete = k % 4 == 1 ? 350 : 0;
        if (desconto)
            it.extra += QStringLiteral("<vDesc>%1</vDesc>").arg(Decimal(desconto));
        if (frete)
            it.extra += QStringLiteral("<vFrete>%1</vFrete>").arg(Decimal(frete));
        const qint64 valor = total - desconto + frete;
        const bool reduzida = (produto % 2) == 0;
        const qint64 base = reduzida ? valor * 6667 / 10000 : valor;
        const qint64 icms = (base * 175 + 500) / 1000;
        it.icms = reduzida ? QStringLiteral("<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC>"
                                            "<pRedBC>33.3300</pRedBC><vBC>%1</vBC><pICMS>17.5000"
                                            "</pICMS><vICMS>%2</vICMS></ICMS20>")
                                 .arg(Decimal(base), Decimal(icms))
                           : QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
                                            "<vBC>%1</vBC><pICMS>17.5000</pICMS><vICMS>%2</vICMS>"
                                            "</ICMS00>")
                                 .arg(Decimal(base), Decimal(icms));
        if (substituicao && k == 0)
            it.icms = QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC>"
                                     "<vBC>%1</vBC><pICMS>17.5000</pICMS><vICMS>%2</vICMS>"
                                     "<modBCST>4</modBCST><vBCST>%1</vBCST><pICMSST>17.5000"
                                     "</pICMSST><vICMSST>0.00</vICMSST></ICMS10>")
                          .arg(Decimal(base), Decimal(icms));
        const qint64 ipi = (valor * 5 + 50) / 100;
        it.ipi = QStringLiteral("<IPITrib><CST>50</CST><vBC>%1</vBC><pIPI>5.0000</pIPI>"
                                "<vIPI>%2</vIPI></IPITrib>")
                     .arg(Decimal(valor), Decimal(ipi));
        const qint64 pis = (valor * 165 + 5000) / 10000, cofins = (valor * 760 + 5000) / 10000;
        it.pisCofins = QStringLiteral("<PIS><PISAliq><CST>01</CST><vBC>%1</vBC><pPIS>1.6500"
                                      "</pPIS><vPIS>%2</vPIS></PISAliq></PIS><COFINS><COFINSAliq>"
                                      "<CST>01</CST><vBC>%1</vBC><pCOFINS>7.6000</pCOFINS>"
                                      "<vCOFINS>%3</vCOFINS></COFINSAliq></COFINS>")
                           .arg(Decimal(valor), Decimal(pis), Decimal(cofins));
        g.itens << it;
        vProd += total;
        vDesc += desconto;
        vFrete += frete;
        vBC += base;
        vICMS += icms;
        vIPI += ipi;
        vPIS += pis;
        vCOFINS += cofins;
    }
    const qint64 vNF = vProd - vDesc + vFrete + vIPI;
    g.totais =
        QStringLiteral("<ICMSTot><vBC>%1</vBC><vICMS>%2</vICMS><vProd>%3</vProd>"
                       "<vFrete>%4</vFrete><vDesc>%5</vDesc><vIPI>%6</vIPI><vPIS>%7"
                       "</vPIS><vCOFINS>%8</vCOFINS><vNF>%9</vNF></ICMSTot>")
            .arg(Decimal(vBC), Decimal(vICMS), Decimal(vProd), Decimal(vFrete), Decimal(vDesc),
                 Decimal(vIPI), Decimal(vPIS), Decimal(vCOFINS), Decimal(vNF));
    g.transporte = QStringLiteral("<modFrete>0</modFrete><transporta><CNPJ>12345678000195</CNPJ>"
                                  "<xNome>TRANSPORTES SUL LTDA</xNome><IE>0960012345</IE>"
                                  "<xEnder>RUA DAS CARGAS 100</xEnder><xMun>PORTO ALEGRE</xMun>"
                                  "<UF>RS</UF></transporta><veicTransp><placa>ABC1D23</placa>"
                                  "<UF>RS</UF></veicTransp><vol><qVol>%1</qVol><esp>CAIXA</esp>"
                                  "<pesoL>%2.500</pesoL><pesoB>%3.800</pesoB></vol>")
                       .arg(itens)
                       .arg(itens * 3)
                       .arg(itens * 3 + 1);
    const qint64 parcela = vNF / 3;
    g.cobranca = QStringLiteral("<fat><nFat>%1</nFat><vOrig>%2</vOrig><vLiq>%2</vLiq></fat>")
                     .arg(g.numero, Decimal(vNF));
    for (int p = 0; p < 3; ++p)
        g.cobranca += QStringLiteral("<dup><nDup>00%1</nDup><dVenc>2024-0%2-05</dVenc><vDup>%3"
                                     "</vDup></dup>")
                          .arg(p + 1)
                          .arg(4 + p)
                          .arg(Decimal(p < 2 ? parcela : vNF - 2 * parcela));
    return g;
}

NFeGerada NotaReal(int i)
{
    return NotaDeVendedor(i, false);
}

// Every 20th note with its first item under tax substitution, which the issued notes' batch
// refuses before the complement.
NFeGerada NotaRealComSubstituicao(int i)
{
    return NotaDeVendedor(i, i % 20 == 0);
}

double PorSegundo(qint64 ms)
{
    return Notas * 1000.0 / std::max<qint64>(ms, 1);
}

// The floor of the import's rows: the same mapped notes with their entries and instalments (from
// the notes read, lidas) written through the engines' C APIs alone (bench/PisoBruto.h), a
// transaction per block of the import's size (on PostgreSQL one COPY per table and block), under
// the company empresa and codes from primeiroCodigo, with no check; antesDoGrupo as
// PisoBruto.h's. Milliseconds.
qint64 PisoDasLinhas(QSqlDatabase db, const QList<NotaXML>& lidas, QList<NotaFiscal> notas,
                     const QList<std::optional<Gravacao>>& lancamentos, int empresa,
                     qint64 primeiroCodigo, const bench::AntesDoGrupo& antesDoGrupo = {})
{
    using namespace Qt::StringLiterals;
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    QList<bench::TabelaBruta> tabelas{
        {u"lancamentos"_s, {}, {}},     {u"CLFNotasFiscais"_s, {}, {}},
        {u"CLFNFItens"_s, {}, {}},      {u"CLFNFItensTrib"_s, {}, {}},
        {u"LancamentoFrete"_s, {}, {}}, {u"LancamentosParcelas"_s, {}, {}}};
    const auto poe = [&](int tabela, const QStringList& colunas, const QVariantList& valores) {
        bench::TabelaBruta& t = tabelas[tabela];
        if (t.colunas.isEmpty())
            t.colunas = colunas;
        auto& linha = t.grupos.back().emplace_back();
        for (const QVariant& v : valores)
            linha.push_back(bench::ParaBruto(v, sqlite));
    };
    const QVariant inclusao = ValorParaMotor(QDateTime::currentDateTime(), sqlite);
    for (qsizetype i = 0; i < notas.size(); ++i) {
        if (i % NotasPorTransacao == 0)
            for (bench::TabelaBruta& t : tabelas)
                t.grupos.emplace_back();
        NotaFiscal& n = notas[i];
        n.cabecalho.empresa = empresa;
        n.cabecalho.cdDoc = primeiroCodigo + i;
        DadosLancamento l = lancamentos[i]->lancamento;
        l.empresa = n.cabecalho.empresa;
        poe(0, ColunasLancamento(l), ValoresLancamento(l, inclusao));
        const LinhaTabela c = LinhaCabecalhoNova(n);
        poe(1, c.colunas, c.valores);
        for (int k = 0; k < n.itens.size(); ++k) {
            const LinhaTabela item = LinhaItem(n, k);
            poe(2, item.colunas, item.valores);
        }
        for (int k = 0; k < n.tributos.size(); ++k) {
            const LinhaTabela tributo = LinhaTributo(n, k);
            poe(3, tributo.colunas, tributo.valores);
        }
        const LinhaTabela t = LinhaTransporte(n);
        poe(4, t.colunas, t.valores);
        // The instalments as the import writes them, each with its title's data.
        const CobrancaXML& cobranca = lidas[i].cobranca;
        for (int k = 0; k < cobranca.duplicatas.size(); ++k) {
            const DuplicataXML& d = cobranca.duplicatas[k];
            poe(5,
                {u"IndicadorCredito"_s, u"DescricaoComplementar"_s, u"CodCredito"_s,
                 u"TotalParcelas"_s, u"ValorTotCredito"_s, u"NParcela"_s, u"DtVencimentoParcela"_s,
                 u"ValorParcela"_s, u"CodLancamento"_s, u"nFat"_s, u"vOrigFat"_s, u"vDescFat"_s,
                 u"vLiqFat"_s, u"CredenciadoraCard"_s, u"BandeiraCard"_s, u"AutorizacaoCard"_s,
                 u"TipoLancamento"_s},
                {QString(), QString(), d.nDup, int(cobranca.duplicatas.size()), lidas[i].totais.vNF,
                 k + 1, d.dVenc, d.vDup, primeiroCodigo + i, cobranca.nFat, cobranca.vOrig,
                 cobranca.vDesc, cobranca.vLiq, QString(), QString(), QString(), u"S"_s});
        }
    }
    return sqlite ? bench::PisoSqlite(db, tabelas, false, antesDoGrupo)
                  : bench::PisoPostgreSQL(db, tabelas, false, antesDoGrupo);
}

// The floor's reading of one file: its bytes parsed by the same parser the reader uses, and every
// element's text taken in one walk of the tree (a number converted, a text measured).
double LeUmArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("não foi possível ler os arquivos");
    const QByteArray conteudo = f.readAll();
    pugi::xml_document doc;
    if (!doc.load_buffer(conteudo.constData(), size_t(conteudo.size())))
        throw std::runtime_error("arquivo não é XML");
    double soma = 0;
    for (pugi::xml_node n = doc.first_child(); n;) {
        if (n.type() == pugi::node_pcdata) {
            const char* texto = n.value();
            soma += (*texto >= '0' && *texto <= '9') ? std::strtod(texto, nullptr)
                                                     : double(std::strlen(texto));
        }
        if (pugi::xml_node filho = n.first_child()) {
            n = filho;
            continue;
        }
        while (n && !n.next_sibling())
            n = n.parent();
        if (n)
            n = n.next_sibling();
    }
    return soma;
}

// The files read in order of their numbers on three threads, as the batch's readers; esperaAte
// waits until every file below the one named is read. A file that fails is thrown there.
class LeituraDoPiso {
public:
    explicit LeituraDoPiso(const QStringList& arquivos)
        : arquivos_(arquivos), feitos_(size_t(arquivos.size()))
    {
        for (int k = 0; k < 3; ++k)
            threads_.emplace_back([this] { le(); });
    }
    ~LeituraDoPiso()
    {
        for (std::thread& t : threads_)
            t.join();
    }
    void esperaAte(int fim)
    {
        std::unique_lock trava(mutex_);
        pronto_.wait(trava, [&] { return prontos_ >= fim || erro_; });
        if (erro_)
            std::rethrow_exception(erro_);
    }
    double soma() const { return soma_; }

private:
    void le()
    {
        for (int i = proximo_++; i < arquivos_.size(); i = proximo_++) {
            double s = 0;
            std::exception_ptr erro;
            try {
                s = LeUmArquivo(arquivos_[i]);
            } catch (...) {
                erro = std::current_exception();
            }
            std::lock_guard trava(mutex_);
            soma_ += s;
            if (erro && !erro_)
                erro_ = erro;
            feitos_[size_t(i)] = true;
            while (prontos_ < arquivos_.size() && feitos_[size_t(prontos_)])
                ++prontos_;
            pronto_.notify_all();
        }
    }

    const QStringList& arquivos_;
    std::atomic<int> proximo_{0};
    std::mutex mutex_;
    std::condition_variable pronto_;
    std::vector<bool> feitos_;
    int prontos_ = 0;
    double soma_ = 0;
    std::exception_ptr erro_;
    std::vector<std::thread> threads_;
};

// The floor of the reading alone, on the same three threads. Milliseconds.
qint64 PisoDaLeitura(const QStringList& arquivos)
{
    QElapsedTimer relogio;
    relogio.start();
    LeituraDoPiso leitura(arquivos);
    leitura.esperaAte(int(arquivos.size()));
    if (leitura.soma() < 0)
        std::printf("?");
    return relogio.elapsed();
}

// The import's floor: the reading overlapped with the rows' writing as the batch overlaps them,
// each block written once its files are read (the first block's reading is waited for, as the
// import waits for it). Milliseconds.
qint64 PisoDaImportacao(QSqlDatabase db, const QStringList& arquivos, const QList<NotaXML>& lidas,
                        const QList<NotaFiscal>& notas,
                        const QList<std::optional<Gravacao>>& lancamentos, int empresa,
                        qint64 primeiroCodigo)
{
    std::optional<LeituraDoPiso> leitura;
    const qint64 ms =
        PisoDasLinhas(db, lidas, notas, lancamentos, empresa, primeiroCodigo, [&](size_t grupo) {
            if (!leitura)
                leitura.emplace(arquivos);
            leitura->esperaAte(
                std::min<int>(int(grupo + 1) * NotasPorTransacao, int(arquivos.size())));
        });
    if (leitura->soma() < 0)
        std::printf("?");
    return ms;
}

// A company of its own for a round of the import, with the establishment its notes name under
// the code estabelecimento (below the persons' highest code, so the import's new codes never
// take it), made the program's current one.
void CriaEmpresa(QSqlDatabase db, int empresa, int estabelecimento)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS) "
                              "VALUES (?, 'EMPRESA XML', TRUE)"),
               {empresa});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, "
                              "CodEmpresa, CdUF, Situacao, NUso) VALUES (?, 'ESTAB', "
                              "'11222333000181', 'ESTA', ?, 'SC', TRUE, 0)"),
               {QString::number(estabelecimento), empresa});
    CodEstabelecimentoAtual = estabelecimento;
}

// The writer's path alone for the notes already read and mapped (ImportaNotas: the checks, the
// registers, the note save and the instalments, a group per transaction), for a third company
// and its establishment: what the import adds beyond the note save without the reading.
qint64 MedeEscrita(QSqlDatabase db, const ContextoImportacao& base, const QList<NotaXML>& lidas)
{
    ContextoImportacao ctx = base;
    ctx.empresa = Empresa + 3;
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS) "
                              "VALUES (?, 'EMPRESA XML 3', TRUE)"),
               {ctx.empresa});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, "
                              "CodEmpresa, CdUF, Situacao, NUso) VALUES ('90000', 'ESTAB', "
                              "'11222333000181', 'ESTA', ?, 'SC', TRUE, 0)"),
               {ctx.empresa});
    std::vector<NotaPreparada> preparadas;
    for (const NotaXML& n : lidas)
        preparadas.push_back(PreparaNota(ctx, n));
    QList<NotaParaImportar> notas;
    for (int k = 0; k < lidas.size(); ++k)
        notas.append({&lidas[k], QStringLiteral("n%1.xml").arg(k), &preparadas[size_t(k)]});
    QElapsedTimer relogio;
    relogio.start();
    CadastrosLote cadastros(db, ctx.empresa, 90000);
    const QList<ResultadoImportacao> r = ImportaNotas(ctx, cadastros, notas);
    const qint64 ms = relogio.elapsed();
    if (std::any_of(r.begin(), r.end(), [](const ResultadoImportacao& i) {
            return i.desfecho != DesfechoNota::Importada;
        }))
        throw std::runtime_error("ImportaNotas recusou notas");
    return ms;
}

// The batch as its window runs it once the files are chosen: the notes refused before the
// complement is asked, then the import of the others.
void LoteDaJanela(ContextoImportacao ctx, const QStringList& arquivos, const EventosLote& eventos)
{
    const QList<ArquivoLote> todos = ArquivosDaSelecao(arquivos);
    std::optional<LeituraPrevia> previa = LeAntesDoComplemento(ctx, todos, {});
    ctx.canceladas = previa->canceladas;
    ImportaLote(ctx, SemAsRecusadas(todos, previa->recusas), eventos, std::move(previa->lidas));
}

// The import of the files into the 1st company of an empty database beside the same import into
// the 2nd, 5th and 20th company of a shared one, whose other companies hold the same notes
// written by the rows' floor.
void MedeEmpresas(const QString& nome, const QString& stringCompartilhado,
                  const QString& stringVazio, ContextoImportacao ctx, const EventosLote& eventos,
                  const QStringList& arquivos, const QList<NotaXML>& lidas,
                  const QList<NotaFiscal>& notas, const QList<std::optional<Gravacao>>& lancamentos)
{
    const QString conexao = QStringLiteral("bench_xml_empresas_") + nome;
    QSqlDatabase compartilhado = AbreConexao(stringCompartilhado, conexao);
    QSqlDatabase vazio = AbreConexao(stringVazio, conexao + QStringLiteral("_vazio"));
    constexpr int Primeira = 2000;
    bench::PassosEmpresas passos;
    passos.enche = [&](QSqlDatabase db, int empresa) {
        PisoDasLinhas(db, lidas, notas, lancamentos, empresa,
                      10000000LL * (empresa - Primeira + 1));
    };
    passos.medidas << std::pair{
        QStringLiteral("importação"), [&](QSqlDatabase db, int empresa) {
            ctx.db = db;
            ctx.empresa = empresa;
            CriaEmpresa(db, empresa,
                        int(ProximoCodigo(db, QStringLiteral("CdPessoa"),
                                          QStringLiteral("CGePessoa"), QString())));
            QElapsedTimer relogio;
            relogio.start();
            const ResumoLote r = ImportaLote(ctx, ArquivosDaSelecao(arquivos), eventos);
            const double ms = relogio.nsecsElapsed() / 1e6;
            if (r.importadas != arquivos.size())
                throw std::runtime_error("a importação recusou notas");
            return ms;
        }};
    passos.limpa = bench::RemoveNotasDaEmpresa;
    bench::MedeEmpresas(nome, compartilhado, vazio, Primeira, passos);
    compartilhado = vazio = ctx.db = QSqlDatabase();
    FechaConexao(conexao);
    FechaConexao(conexao + QStringLiteral("_vazio"));
}

// comSubstituicao, when given, holds the same notes with some under tax substitution, for the
// batch as its window runs it; stringCompartilhado and stringVazio, when given, name the two
// databases of the import into many companies.
void Mede(const QString& nome, const QString& stringConexao, const QStringList& arquivos,
          const QStringList& comSubstituicao = {}, const QString& stringCompartilhado = {},
          const QString& stringVazio = {})
{
    const QString conexao = QStringLiteral("bench_xml_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    const bool sqlite = MotorDe(db) == Motor::SQLite;

    QElapsedTimer relogio;
    relogio.start();
    QList<NotaXML> lidas;
    for (const QString& a : arquivos)
        lidas << LeArquivoNFe(a).nota;
    const qint64 leitura = relogio.elapsed();

    // The note save alone, for the same notes of another company, its establishment and its
    // customer registered: the same rows the import writes through it, each note with its entry.
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS) "
                              "VALUES (?, 'EMPRESA XML 2', TRUE)"),
               {Empresa + 1});
    for (const auto& [codigo, tipo] : {std::pair{"9001", "ESTA"}, std::pair{"9002", "CLIE"}})
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, "
                                  "CodEmpresa, CdUF, Situacao, NUso) VALUES (?, 'PESSOA', "
                                  "'11222333000181', ?, ?, 'SC', TRUE, 0)"),
                   {QString::fromLatin1(codigo), QString::fromLatin1(tipo), Empresa + 1});
    const VarianteImportacao& v = Variante(JanelaImportacao::LoteSaida, Programa::Tervano);
    EscolhasComplemento escolhas;
    escolhas.debito = 5;
    escolhas.credito = 30;
    escolhas.tipoItem = QStringLiteral("00");
    QList<NotaFiscal> notas;
    QList<std::optional<Gravacao>> lancamentos;
    for (const NotaXML& n : lidas) {
        CodigosNota c;
        c.estabelecimento = c.emitente = QStringLiteral("9001");
        c.destinatario = QStringLiteral("9002");
        c.contraparte = QStringLiteral("PESSOA");
        for (qsizetype k = 0; k < n.itens.size(); ++k)
            c.produtos << QStringLiteral("P%1").arg(k + 1);
        notas << MontaNota(n, v, escolhas, c, Empresa + 1, 0);
        Gravacao g;
        g.lancamento = MontaLancamento(n, v, escolhas, c, Empresa + 1, QString());
        lancamentos << g;
    }
    relogio.restart();
    const QList<ResultadoNota> salvas = GravaNotas(db, notas, {}, lancamentos);
    const qint64 gravacao = relogio.elapsed();
    const auto recusada = std::find_if(salvas.begin(), salvas.end(),
                                       [](const ResultadoNota& r) { return !r.gravada(); });
    if (recusada != salvas.end())
        throw std::runtime_error("GravaNotas recusou notas: " + recusada->mensagem.toStdString());

    ContextoImportacao ctx;
    ctx.db = db;
    ctx.variante = &v;
    ctx.escolhas = escolhas;
    EventosLote eventos;
    int recusadas = 0, importadas = 0;
    QString primeira;
    eventos.aviso = [](const AvisoNota&) {};
    eventos.erro = [&](const ArquivoLote&, const QString& m) {
        if (!recusadas++)
            primeira = m;
    };
    // The import and its floor in alternating rounds, each round into a company of its own;
    // before them the floor's reading and rows alone.
    const qint64 pisoLeitura = PisoDaLeitura(arquivos);
    const qint64 pisoLinhas =
        PisoDasLinhas(db, lidas, notas, lancamentos, Empresa + 100, 10000000LL);
    int rodadaPiso = 0, rodadaImportacao = 0;
    // The largest peak of the batch's rounds above the memory the process held before it.
    bench::PicoDeMemoria memoria;
    const bench::Turnos t = bench::EmTurnos(
        [&] {
            ++rodadaPiso;
            return double(PisoDaImportacao(db, arquivos, lidas, notas, lancamentos,
                                           Empresa + 100 + rodadaPiso,
                                           10000000LL * (rodadaPiso + 1)));
        },
        [&] {
            ctx.empresa = Empresa + 200 + ++rodadaImportacao;
            CriaEmpresa(db, ctx.empresa, 8000 + rodadaImportacao);
            recusadas = 0;
            QElapsedTimer relogio;
            double ms = 0;
            const bench::PicoDeMemoria m = bench::MedePico([&] {
                relogio.start();
                const bench::CpuDoTrecho cpu;
                const ResumoLote r = ImportaLote(ctx, ArquivosDaSelecao(arquivos), eventos);
                ms = relogio.nsecsElapsed() / 1e6;
                cpu.fim();
                importadas = r.importadas;
            });
            if (!memoria.medido() || m.acima() > memoria.acima())
                memoria = m;
            return ms;
        },
        sqlite ? bench::CpuDoServidor() : [&] { return bench::CpuDoServidorMs(db); });
    const double importacao = t.medianaPrograma();
    std::printf("%-10s  importação %6.0f notas/s (%d importadas, %d recusadas%s%s)\n"
                "            leitura %6.0f notas/s  GravaNotas com lançamento %6.0f notas/s  razão "
                "importação/GravaNotas %.2f  piso da leitura sozinha %lld ms, das linhas sozinhas "
                "%lld ms\n",
                qPrintable(nome), Notas * 1000.0 / importacao, importadas, recusadas,
                primeira.isEmpty() ? "" : ": ", qPrintable(primeira), PorSegundo(leitura),
                PorSegundo(gravacao), importacao / double(std::max<qint64>(gravacao, 1)),
                pisoLeitura, pisoLinhas);
    if (memoria.medido())
        std::printf("            pico de memória do lote de %d notas %.0f MB: %.0f MB acima dos "
                    "%.0f MB que o processo tinha antes (a maior das rodadas; carga %s); a "
                    "memória anônima (sem as páginas mapeadas de arquivos) %.0f MB acima dos %.0f "
                    "MB de antes\n",
                    Notas, memoria.pico, memoria.acima(), memoria.antes,
                    bench::CargaDaMaquina().constData(), memoria.anonimaAcima(),
                    memoria.anonimaAntes);
    else
        std::printf(
            "            pico de memória do lote: ? (/proc/self/clear_refs indisponível)\n");
    bench::ImprimeTurnos(nome, "importação",
                         sqlite ? "piso (pugixml em 3 threads sobreposto à API C, um bloco por "
                                  "transação)"
                                : "piso (pugixml em 3 threads sobreposto ao COPY, um bloco por "
                                  "transação)",
                         t, "1,5");
    const int soTurnos = qEnvironmentVariableIntValue("QUILLON_BENCH_SO_TURNOS");
    if (soTurnos == 0) {
        // Per block of NotasPorTransacao notes: the writer's path beyond the note save, and what
        // the batch adds to that path (reading ahead, hand-over, results).
        const qint64 escrita = MedeEscrita(db, ctx, lidas);
        const double grupos = double(Notas) / NotasPorTransacao;
        std::printf(
            "            escrita da importação (notas já lidas) %6.0f notas/s; por bloco de %d: "
            "%.1f ms além de GravaNotas, %.1f ms da leitura adiantada e do lote\n",
            PorSegundo(escrita), NotasPorTransacao, (escrita - gravacao) / grupos,
            (importacao - double(escrita)) / grupos);
    }
    if (!comSubstituicao.isEmpty() && soTurnos < 2) {
        int rodadaLote = 0;
        // The window's batch keeps the notes its first look read for the import: its peak too.
        bench::PicoDeMemoria memoriaDoLote;
        const auto lote = [&](const QStringList& quais) {
            ctx.empresa = Empresa + 400 + ++rodadaLote;
            CriaEmpresa(db, ctx.empresa, 8500 + rodadaLote);
            QElapsedTimer relogio;
            double ms = 0;
            const bench::PicoDeMemoria m = bench::MedePico([&] {
                relogio.start();
                const bench::CpuDoTrecho cpu;
                LoteDaJanela(ctx, quais, eventos);
                ms = relogio.nsecsElapsed() / 1e6;
                cpu.fim();
            });
            if (!memoriaDoLote.medido() || m.acima() > memoriaDoLote.acima())
                memoriaDoLote = m;
            return ms;
        };
        const bench::Turnos l =
            bench::EmTurnos([&] { return lote(arquivos); }, [&] { return lote(comSubstituicao); });
        bench::ImprimeTurnos(nome, "lote da janela com 1 nota em 20 sob substituição",
                             "sem substituição", l, "-");
        if (memoriaDoLote.medido())
            std::printf("            pico de memória do lote da janela %.0f MB: %.0f MB acima dos "
                        "%.0f MB de antes (a maior das rodadas); a memória anônima %.0f MB acima\n",
                        memoriaDoLote.pico, memoriaDoLote.acima(), memoriaDoLote.antes,
                        memoriaDoLote.anonimaAcima());
    }
    if (!stringCompartilhado.isEmpty() && soTurnos == 0)
        MedeEmpresas(nome, stringCompartilhado, stringVazio, ctx, eventos, arquivos, lidas, notas,
                     lancamentos);
    ctx.db = db = QSqlDatabase();
    FechaConexao(conexao);
}

// The files of the notes gera makes, n0.xml to n(quantas - 1).xml in the folder base; with
// reaproveita a file already there is kept.
QStringList EscreveArquivos(const QString& base, int quantas, NFeGerada (*gera)(int),
                            bool reaproveita)
{
    QDir().mkpath(base);
    QStringList arquivos;
    for (int i = 0; i < quantas; ++i) {
        const QString caminho = base + QStringLiteral("/n%1.xml").arg(i);
        arquivos << caminho;
        if (reaproveita && QFileInfo::exists(caminho))
            continue;
        QSaveFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(TextoNFe(gera(i)).toUtf8()) < 0 || !f.commit())
            throw std::runtime_error("não foi possível gravar os arquivos");
    }
    return arquivos;
}

// One batch's memory in this process, started by MedeMemoria: the first QUILLON_BENCH_NOTAS
// real-shaped files of the folder QUILLON_BENCH_MEMORIA_PASTA imported into a new database of
// the engine QUILLON_BENCH_MEMORIA_MOTOR, as the benchmark runs the batch or, with
// QUILLON_BENCH_MEMORIA_JANELA=1, as its window does; its peak printed (bench::LinhaDoPico).
void MemoriaNoProcesso()
{
    const QString pasta = qEnvironmentVariable("QUILLON_BENCH_MEMORIA_PASTA");
    QStringList arquivos;
    for (int i = 0; i < Notas; ++i)
        arquivos << pasta + QStringLiteral("/n%1.xml").arg(i);
    const bool janela = qEnvironmentVariableIntValue("QUILLON_BENCH_MEMORIA_JANELA") == 1;
    const auto mede = [&](const QString& stringConexao) {
        const QString conexao = QStringLiteral("bench_xml_memoria");
        QSqlDatabase db = AbreConexao(stringConexao, conexao);
        ContextoImportacao ctx;
        ctx.db = db;
        ctx.variante = &Variante(JanelaImportacao::LoteSaida, Programa::Tervano);
        ctx.escolhas.debito = 5;
        ctx.escolhas.credito = 30;
        ctx.escolhas.tipoItem = QStringLiteral("00");
        ctx.empresa = Empresa;
        CriaEmpresa(db, ctx.empresa, 8000);
        EventosLote eventos;
        int recusadas = 0, importadas = 0;
        eventos.aviso = [](const AvisoNota&) {};
        eventos.erro = [&](const ArquivoLote&, const QString&) { ++recusadas; };
        const bench::PicoDeMemoria m = bench::MedePico([&] {
            if (janela)
                LoteDaJanela(ctx, arquivos, eventos);
            else
                importadas = ImportaLote(ctx, ArquivosDaSelecao(arquivos), eventos).importadas;
        });
        if (recusadas || (!janela && importadas != Notas))
            throw std::runtime_error("a importação recusou notas");
        std::printf("%s", bench::LinhaDoPico(m).constData());
        ctx.db = db = QSqlDatabase();
        FechaConexao(conexao);
    };
    if (qEnvironmentVariable("QUILLON_BENCH_MEMORIA_MOTOR") == u"sqlite") {
        QTemporaryDir banco;
        mede(QStringLiteral("Mode=LOCAL;Dbq=") + banco.filePath(QStringLiteral("quillon.db")));
    } else
        bench::NoPostgreSQLDeTeste(QStringLiteral("quillon_bench_xml_memoria_"), mede);
}

// QUILLON_BENCH_MEMORIA=1: the peak memory of the batch of real-shaped notes, each batch in a
// process of its own (so that nothing else the benchmark holds counts), at 2,000, 10,000 and
// 20,000 notes (QUILLON_BENCH_MEMORIA_NOTAS may name other sizes, separated by commas), as the
// benchmark runs it and as its window does, on each engine asked for. The goal: 150 MB above
// the memory before the batch at 10,000 notes, and no more at 20,000.
void MedeMemoria()
{
    QList<int> tamanhos;
    for (const QString& t :
         qEnvironmentVariable("QUILLON_BENCH_MEMORIA_NOTAS", QStringLiteral("2000,10000,20000"))
             .split(u','))
        if (t.toInt() > 0)
            tamanhos << t.toInt();
    if (tamanhos.isEmpty())
        throw std::runtime_error("QUILLON_BENCH_MEMORIA_NOTAS não dá tamanhos");
    const int maior = *std::max_element(tamanhos.begin(), tamanhos.end());
    QTemporaryDir temporaria;
    const QString guardados = qEnvironmentVariable("QUILLON_BENCH_ARQUIVOS");
    const QString pasta = guardados.isEmpty()
                              ? temporaria.filePath(QStringLiteral("real"))
                              : QDir(guardados).filePath(QStringLiteral("memoria-real"));
    EscreveArquivos(pasta, maior, NotaReal, !guardados.isEmpty());
    for (const char* motor : {"sqlite", "postgresql"}) {
        if (!bench::Pedido("QUILLON_BENCH_MOTOR", motor) ||
            (std::strcmp(motor, "postgresql") == 0 &&
             qEnvironmentVariableIsEmpty("QUILLON_TEST_PG")))
            continue;
        std::printf("%-10s  pico de memória do lote de notas da forma real, cada lote em um "
                    "processo próprio (MB acima da memória de antes; o pico; a memória anônima "
                    "acima), carga %s:\n",
                    std::strcmp(motor, "sqlite") == 0 ? "SQLite" : "PostgreSQL",
                    bench::CargaDaMaquina().constData());
        for (const int notas : tamanhos)
            for (const bool janela : {false, true}) {
                const bench::PicoDeMemoria m = bench::PicoEmProcessoProprio(
                    {{QStringLiteral("QUILLON_BENCH_MEMORIA_MOTOR"), QString::fromLatin1(motor)},
                     {QStringLiteral("QUILLON_BENCH_MEMORIA_PASTA"), pasta},
                     {QStringLiteral("QUILLON_BENCH_MEMORIA_JANELA"), QString::number(int(janela))},
                     {QStringLiteral("QUILLON_BENCH_NOTAS"), QString::number(notas)}});
                std::printf("            %6d notas, %-17s %4.0f MB acima (pico %4.0f MB, antes "
                            "%4.0f MB; anônima %4.0f MB acima)\n",
                            notas, janela ? "como a janela:" : "como o benchmark:", m.acima(),
                            m.pico, m.antes, m.anonimaAcima());
                std::fflush(stdout);
            }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    DefineProgramaAtual(Programa::Tervano);
    try {
        if (!qEnvironmentVariableIsEmpty("QUILLON_BENCH_MEMORIA_MOTOR")) {
            MemoriaNoProcesso();
            return 0;
        }
        if (qEnvironmentVariableIntValue("QUILLON_BENCH_MEMORIA") == 1) {
            MedeMemoria();
            return 0;
        }
        // The bench's own shape, then notes of a real seller's shape, each set in a database
        // of its own; with the real shape, the batch with notes under tax substitution and the
        // import into many companies.
        // QUILLON_BENCH_ARQUIVOS names a folder that keeps the notes' files between runs, each
        // written only where it is missing: a count under callgrind reads the files a native run
        // wrote (written under it, they take longer than the rounds). With
        // QUILLON_BENCH_SO_ARQUIVOS=1 the run writes them and measures nothing.
        const QString guardados = qEnvironmentVariable("QUILLON_BENCH_ARQUIVOS");
        const auto escreve = [&](QTemporaryDir& pasta, const QString& sub, const char* forma,
                                 NFeGerada (*gera)(int)) {
            const QString base =
                guardados.isEmpty()
                    ? pasta.filePath(sub)
                    : QDir(guardados).filePath(
                          QStringLiteral("%1-%2-%3").arg(sub, QLatin1String(forma)).arg(Notas));
            return EscreveArquivos(base, Notas, gera, !guardados.isEmpty());
        };
        for (const bool real : {false, true}) {
            if (!bench::Pedido("QUILLON_BENCH_FORMA", real ? "real" : "propria"))
                continue;
            QTemporaryDir pasta;
            const char* forma = real ? "real" : "propria";
            const QStringList arquivos =
                escreve(pasta, QStringLiteral("xml"), forma, real ? NotaReal : Nota);
            const QStringList substituicao =
                real ? escreve(pasta, QStringLiteral("st"), forma, NotaRealComSubstituicao)
                     : QStringList();
            if (qEnvironmentVariableIntValue("QUILLON_BENCH_SO_ARQUIVOS") == 1)
                continue;
            const QString sufixo = real ? QStringLiteral(" (forma real)") : QString();
            const auto local = [&](const char* arquivo) {
                return real ? QStringLiteral("Mode=LOCAL;Dbq=") +
                                  pasta.filePath(QString::fromLatin1(arquivo))
                            : QString();
            };
            if (bench::Pedido("QUILLON_BENCH_MOTOR", "sqlite"))
                Mede(QStringLiteral("SQLite") + sufixo,
                     QStringLiteral("Mode=LOCAL;Dbq=") +
                         pasta.filePath(QStringLiteral("quillon.db")),
                     arquivos, substituicao, local("compartilhado.db"), local("vazio.db"));
            if (!bench::Pedido("QUILLON_BENCH_MOTOR", "postgresql"))
                continue;
            bench::NoPostgreSQLDeTeste(
                QStringLiteral("quillon_bench_xml_"), [&](const QString& conexao) {
                    if (!real) {
                        Mede(QStringLiteral("PostgreSQL"), conexao, arquivos);
                        return;
                    }
                    bench::NoPostgreSQLDeTeste(
                        QStringLiteral("quillon_bench_xml_compartilhado_"),
                        [&](const QString& compartilhado) {
                            bench::NoPostgreSQLDeTeste(
                                QStringLiteral("quillon_bench_xml_vazio_"),
                                [&](const QString& vazio) {
                                    Mede(QStringLiteral("PostgreSQL") + sufixo, conexao, arquivos,
                                         substituicao, compartilhado, vazio);
                                });
                        });
                });
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
