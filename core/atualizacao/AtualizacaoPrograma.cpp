/*
 * Brings an installed program and its reference tables up to date. AtualizaEXE goes from the
 * version page through the package to its signature, ends with false at the first step that fails,
 * and starts the updater last. AtualizaCNAE downloads a file of INSERT lines, which LeArquivoCNAE
 * parses through LeitorLinha into RegistroCNAE rows; these replace the table and then serve to
 * translate the company codes. The text downloads share TextoBaixado, so a text must be used
 * before the next BaixaTextoURL call.
 */
#include "AtualizacaoPrograma.h"

#include "AtualizacaoSelic.h"
#include "LeitorComandoSQL.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeitorCSV.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVersionNumber>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <optional>
#include <stdexcept>

namespace {

// ---- Self-update ----------------------------------------------------------------------------

// The program file on the update server and its expected size; its signature stands beside it.
const QString ArquivoPrograma = QStringLiteral("quillon.exe");
constexpr qint32 TamanhoArquivoPrograma = 4194304;
const QString SufixoAssinatura = QStringLiteral(".sig");

// An answer of the version page that the 1.0.100 release does not take as an update.
const QString VersaoSemAtualizacao = QStringLiteral("1.0.100");
// Compared whole, line ends included. By the general rule 1.0.991 would beat 1.0.100, as both the
// text and the revision are greater, so AtualizaEXE tests for this answer before calling
// VersaoMaisNova.
const QString RespostaSemAtualizacao = QStringLiteral("[VERSAO]\r\nexecutavel=1.0.991\r\n");

// Where BaixaAtualizacao leaves the package.
QString ArquivoPacote()
{
    return CaminhoDados(QStringLiteral("quillon_update.upd"));
}

// The updater, a program of its own beside the suite's programs.
QString CaminhoAtualizador()
{
#ifdef Q_OS_WIN
    return PastaPrograma() + QStringLiteral("/update.exe");
#else
    return PastaPrograma() + QStringLiteral("/update");
#endif
}

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Chave LeChavePublica(const QString& texto)
{
    static const QRegularExpression armadura(
        QStringLiteral("-----(BEGIN|END) PUBLIC KEY-----|\\s"));
    QString base64 = texto;
    base64.remove(armadura);
    // Strict decoding rejects a stray character, where the default decoding would skip it.
    const QByteArray::FromBase64Result lido =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!lido || lido.decoded.isEmpty())
        return {nullptr, EVP_PKEY_free};
    const auto* inicio = reinterpret_cast<const unsigned char*>(lido.decoded.constData());
    const unsigned char* p = inicio;
    Chave chave(d2i_PUBKEY(nullptr, &p, long(lido.decoded.size())), EVP_PKEY_free);
    // Bytes left after the key mean the setting holds something else.
    if (p != inicio + lido.decoded.size())
        chave.reset();
    return chave;
}

// ---- CNAE file ------------------------------------------------------------------------------

enum class TipoColuna { Texto, Inteiro, Logico };

// Names are in lower case, as LeitorLinha::palavra returns them. Those that pass this table are
// later joined into the INSERT text of AtualizaCNAE, so it also limits what can enter that
// statement.
const QHash<QString, TipoColuna>& ColunasCNAE()
{
    static const QHash<QString, TipoColuna> colunas = {
        {QStringLiteral("codigo"), TipoColuna::Inteiro},
        {QStringLiteral("secao"), TipoColuna::Texto},
        {QStringLiteral("divisao"), TipoColuna::Texto},
        {QStringLiteral("grupo"), TipoColuna::Texto},
        {QStringLiteral("classe"), TipoColuna::Texto},
        {QStringLiteral("subclasse"), TipoColuna::Texto},
        {QStringLiteral("denominacao"), TipoColuna::Texto},
        {QStringLiteral("subclasse1"), TipoColuna::Texto},
        {QStringLiteral("raziviv"), TipoColuna::Logico},
        {QStringLiteral("diferenciada"), TipoColuna::Logico},
        {QStringLiteral("excecao"), TipoColuna::Texto},
        {QStringLiteral("tervano"), TipoColuna::Texto},
        {QStringLiteral("exclusiva"), TipoColuna::Logico},
    };
    return colunas;
}

// A literal that does not suit its column leaves the switch and reaches the null test, then the
// throw; a date is thus refused for every column. The column must be known, since value() would
// treat any other name as Texto.
QVariant ValorColuna(const QString& coluna, const Literal& v)
{
    switch (ColunasCNAE().value(coluna)) {
    case TipoColuna::Texto:
        if (v.tipo == Literal::Texto || v.tipo == Literal::Numero)
            return v.texto;
        break;
    case TipoColuna::Inteiro: {
        bool ok = false;
        const int codigo = v.texto.toInt(&ok);
        // A number with decimals fails toInt, so 12 is taken for codigo and 12.5 is refused, as is
        // the quoted '12'.
        if (v.tipo == Literal::Numero && ok)
            return codigo;
        break;
    }
    case TipoColuna::Logico:
        if (v.tipo == Literal::Logico)
            return v.texto == QLatin1String("true");
        if (v.tipo == Literal::Numero)
            return v.texto.toDouble() != 0;
        break;
    }
    // codigo may not be null; in the other columns NULL becomes a null QVariant, whatever the
    // column's type.
    if (v.tipo == Literal::Nulo && coluna != QLatin1String("codigo"))
        return QVariant(QMetaType::fromType<QString>());
    throw ErroLinha(QStringLiteral("valor impróprio para a coluna %1").arg(coluna));
}

// The row of a line that adds a row to cnae; nothing for a line of another kind.
std::optional<RegistroCNAE> LeLinhaCNAE(const QString& linha)
{
    LeitorLinha l(linha);
    // Each palavra() call moves the reader on, so the chain reads the three words in order and
    // stops at the first that differs. Past this point the line counts as a row, and anything that
    // does not fit throws.
    if (l.palavra() != QLatin1String("insert") || l.palavra() != QLatin1String("into") ||
        l.palavra() != QLatin1String("cnae"))
        return std::nullopt;
    RegistroCNAE r;
    l.exige(u'(');
    do {
        const QString coluna = l.palavra();
        if (!ColunasCNAE().contains(coluna))
            throw ErroLinha(QStringLiteral("a tabela cnae não tem a coluna \"%1\"").arg(coluna));
        if (r.colunas.contains(coluna))
            throw ErroLinha(QStringLiteral("coluna %1 repetida").arg(coluna));
        r.colunas << coluna;
    } while (l.simbolo(u','));
    l.exige(u')');
    l.exigePalavra(QStringLiteral("values"));
    l.exige(u'(');
    do {
        // Checked before reading, since the count of values so far is the index of the next
        // value's column. With two columns, a third value would index past the list.
        if (r.valores.size() == r.colunas.size())
            throw ErroLinha(QStringLiteral("mais valores que colunas"));
        r.valores << ValorColuna(r.colunas[r.valores.size()], l.valor());
    } while (l.simbolo(u','));
    l.exige(u')');
    if (r.valores.size() != r.colunas.size())
        throw ErroLinha(QStringLiteral("menos valores que colunas"));
    l.simbolo(u';');
    if (!l.fim())
        throw ErroLinha(QStringLiteral("texto além do fim do comando"));
    return r;
}

// Decodes as UTF-8 and falls back to Latin-1, in which every byte is a character, when the bytes
// are not valid UTF-8.
QString LeTextoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo).toStdString());
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// ---- Progress -------------------------------------------------------------------------------

void Mostra(QLabel* rotulo, const QString& texto)
{
    if (rotulo)
        rotulo->setText(texto);
}

void MostraBarra(const ControlesAtualizacao& c, int minimo, int maximo, int valor)
{
    if (c.progresso.prbProgresso) {
        // The range comes before the value because QProgressBar ignores a value outside its
        // current range.
        c.progresso.prbProgresso->setRange(minimo, maximo);
        c.progresso.prbProgresso->setValue(valor);
    }
}

void ProcessaEventos()
{
    QCoreApplication::processEvents();
}

// Gives each company whose code is among the former codes of a cnae row the subclass of the
// first such row, by code. A company without a code keeps it.
void TraduzEmpresas(QSqlDatabase db, const ControlesAtualizacao& c)
{
    // Copied to a list once, as each company searches it from the start. AtualizaCNAE needs the
    // new rows here, so it calls this after inserting them and on the same connection.
    Recordset cnae;
    cnae.open(db, QStringLiteral("SELECT subclasse, subclasse1 FROM cnae ORDER BY codigo"));
    QList<std::pair<QString, QString>> linhas;
    for (; !cnae.eof(); cnae.moveNext())
        linhas.append(
            {cnae.text(QStringLiteral("subclasse")), cnae.text(QStringLiteral("subclasse1"))});

    Recordset empresas;
    empresas.open(db, QStringLiteral("SELECT codigo_empresa, codigo_cnae, nome_empresa FROM "
                                     "empresas ORDER BY codigo_empresa"));
    for (; !empresas.eof(); empresas.moveNext()) {
        Mostra(c.progresso.lblProgresso, QStringLiteral("Traduzindo CNAE 1.1 para CNAE 2.0..."));
        Mostra(c.lblEmpresa, empresas.text(QStringLiteral("nome_empresa")));
        MostraBarra(c, 1, qMax(1, int(linhas.size())), int(linhas.size()));
        ProcessaEventos();
        const QString codigo = empresas.text(QStringLiteral("codigo_cnae"));
        if (codigo.trimmed().isEmpty())
            continue;
        for (const auto& [subclasse, anteriores] : linhas) {
            // subclasse1 can hold several former codes in one text, hence the search inside it: a
            // company with 1111-1/01 matches a row whose subclasse1 is "1111-1/01 2222-2/02".
            if (anteriores.contains(codigo, Qt::CaseInsensitive)) {
                ExecutaSQL(
                    db,
                    QStringLiteral("UPDATE empresas SET codigo_cnae = ? WHERE codigo_empresa = ?"),
                    {subclasse, empresas.field(QStringLiteral("codigo_empresa"))});
                break;
            }
        }
    }
}

} // namespace

bool VersaoMaisNova(const QString& versaoServidor, const QString& versaoAtual)
{
    // Both tests must hold. Against a running 1.0.100, the server's 1.0.101 is newer, as 101 is
    // greater than 100; 1.1.050 is not, since 50 is below 100 although the text is greater.
    const int revisaoAtual = QVersionNumber::fromString(versaoAtual).microVersion();
    // The server's version ends in its three-digit revision; any other text is no newer one.
    bool revisao = false;
    const int revisaoServidor = versaoServidor.right(3).toInt(&revisao);
    return revisao && versaoServidor > versaoAtual && revisaoServidor > revisaoAtual;
}

bool AssinaturaValida(const QString& arquivo, const QByteArray& assinatura,
                      const QString& chavePublica)
{
    const Chave chave = LeChavePublica(chavePublica);
    QFile f(arquivo);
    if (!chave || assinatura.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    // Read whole because the one-shot EVP_DigestVerify below takes the message in a single piece,
    // as Edwards keys require.
    const QByteArray dados = f.readAll();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
    // Edwards keys sign the message itself; the others sign its SHA-256 digest.
    const bool edwards =
        EVP_PKEY_is_a(chave.get(), "ED25519") || EVP_PKEY_is_a(chave.get(), "ED448");
    if (!contexto || EVP_DigestVerifyInit(contexto.get(), nullptr, edwards ? nullptr : EVP_sha256(),
                                          nullptr, chave.get()) != 1)
        return false;
    // Only 1 means verified. A mismatch gives 0 and an error may give a negative number, so the
    // result must not be tested as a plain truth value.
    return EVP_DigestVerify(
               contexto.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
               size_t(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
               size_t(dados.size())) == 1;
}

bool AtualizaEXE(const QString& versaoAtual, const ControlesProgresso& progresso)
{
    if (!BaixaTextoURL(EnderecoSite + QStringLiteral("/versao.asp")))
        return false;
    if (versaoAtual == VersaoSemAtualizacao && TextoBaixado == RespostaSemAtualizacao)
        return false;
    QString versaoServidor;
    try {
        // Has to be read before the signature is fetched, which replaces TextoBaixado.
        versaoServidor =
            LeValorIniTexto(TextoBaixado, QStringLiteral("VERSAO"), QStringLiteral("executavel"));
    } catch (const std::invalid_argument&) {
        return false;
    }
    if (!VersaoMaisNova(versaoServidor, versaoAtual) ||
        !BaixaAtualizacao(ArquivoPrograma, TamanhoArquivoPrograma, progresso))
        return false;
    // Only a package signed by the maker's key is handed to the updater; another is removed.
    const bool assinado =
        BaixaTextoURL(EnderecoSite + u'/' + ArquivoPrograma + SufixoAssinatura) &&
        AssinaturaValida(ArquivoPacote(), QByteArray::fromBase64(TextoBaixado.trimmed().toLatin1()),
                         LeChavePublicaAtualizacao());
    if (!assinado) {
        QFile::remove(ArquivoPacote());
        return false;
    }
    // Detached, so the updater goes on after the caller ends the program. The answer tells whether
    // it was started, and the package stays for it to read.
    return QProcess::startDetached(CaminhoAtualizador(), {ArquivoPacote()}, PastaPrograma());
}

QList<RegistroCNAE> LeArquivoCNAE(const QString& texto)
{
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    QList<RegistroCNAE> registros;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i].trimmed().isEmpty())
            continue;
        try {
            if (std::optional<RegistroCNAE> r = LeLinhaCNAE(linhas[i]))
                registros.append(*r);
        } catch (const ErroLinha& e) {
            throw std::runtime_error(QStringLiteral("Arquivo cnae.sql danificado, linha %1: %2.")
                                         .arg(i + 1)
                                         .arg(QString::fromStdString(e.what()))
                                         .toStdString());
        }
    }
    // An empty list must not reach AtualizaCNAE, which deletes the table's rows before it inserts
    // the new ones.
    if (registros.isEmpty())
        throw std::runtime_error("Arquivo cnae.sql danificado: nenhuma linha da tabela cnae.");
    return registros;
}

int LinhasCNAEEmbarcadas()
{
    // Counted once, on the first call, and then reused. A CSV of one heading and 1300 rows gives
    // 1300; a resource that cannot be opened gives 0.
    static const int linhas = [] {
        QFile arquivo(QStringLiteral(":/dados/cnae.csv"));
        if (!arquivo.open(QIODevice::ReadOnly))
            return 0;
        // The first row names the columns.
        return int(LeCSV(QString::fromUtf8(arquivo.readAll())).size()) - 1;
    }();
    return linhas;
}

void AtualizaCNAE(QSqlDatabase db, const ControlesAtualizacao& c)
{
    const QString passo = QStringLiteral("Atualizando tabela CNAE...");
    Mostra(c.progresso.lblProgresso, passo);
    Mostra(c.lblEmpresa, QString());
    ProcessaEventos();
    ExecutaSQL(db, QStringLiteral("UPDATE cnae SET raziviv = TRUE "
                                  "WHERE subclasse = '2222-6/00' OR subclasse = '6311-9/00'"));
    if (ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM cnae")).toInt() == LinhasCNAEEmbarcadas())
        return;
    const QString nome = QStringLiteral("cnae.sql");
    if (!BaixaArquivo(nome, 583680, c.progresso))
        return;
    // The whole file is parsed before the transaction starts, so a damaged one throws while the
    // old rows are still untouched.
    const QList<RegistroCNAE> registros = LeArquivoCNAE(LeTextoArquivo(CaminhoDados(nome)));

    Transacao transacao(db);
    ExecutaSQL(db, QStringLiteral("DELETE FROM cnae"));
    // The percentage divides by this index: with 5 rows, i = 1 shows 25 and i = 4 shows 100. A
    // single row makes it 0, and 100 is then shown without dividing.
    const int ultimo = int(registros.size()) - 1;
    for (int i = 0; i <= ultimo; ++i) {
        const RegistroCNAE& r = registros[i];
        Mostra(c.progresso.lblProgresso, passo);
        Mostra(c.progresso.lblProgresso1,
               QStringLiteral("(") +
                   QLocale().toString(ultimo ? i * 100.0 / ultimo : 100.0, 'f', 2) +
                   QStringLiteral(" %)"));
        MostraBarra(c, 0, ultimo, i);
        ProcessaEventos();
        // One mark per named column. The values are bound, and only names already checked by
        // LeLinhaCNAE go into the text. Rows may name different columns, so the statement is built
        // anew for each.
        const QStringList marcas(r.colunas.size(), QStringLiteral("?"));
        ExecutaSQL(
            db,
            QStringLiteral("INSERT INTO cnae (%1) VALUES (%2)")
                .arg(r.colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            r.valores);
    }
    AjustaSequencia(db, QStringLiteral("cnae"), QStringLiteral("codigo"));
    TraduzEmpresas(db, c);
    transacao.confirma();
    // The activity picker builds its tree from the table each time it opens.
    Mostra(c.progresso.lblProgresso, QStringLiteral("Carregando CNAE 2.0..."));
}

void AtualizaUPF(QSqlDatabase db)
{
    // ON CONFLICT (ano) needs a unique constraint on that column; with it, a second run changes
    // nothing and a 2007 value already stored is kept.
    ExecutaSQL(db, QStringLiteral("INSERT INTO upf (ano, valor) VALUES (2007, 9.9901) "
                                  "ON CONFLICT (ano) DO NOTHING"));
}
