#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;

// The suite's small HTTP client of the update server (EnderecoSite), direct or through the
// proxy of [CONEXAO] (TipoConexaoInternet, ProxyURL, ProxyPorta, ProxyUsuario, ProxySenha).
// None of these shows a message; a failure is a false result.

// The progress controls of the update window that a download keeps up to date; any of them
// may be missing.
struct ControlesProgresso {
    QLabel* lblProgresso = nullptr;
    QLabel* lblProgresso1 = nullptr;
    QProgressBar* prbProgresso = nullptr;
};

// Time limits, in seconds, of a text request and of a file download.
inline constexpr int SegundosLimiteTexto = 15;
inline constexpr int SegundosLimiteDownload = 30;

// The value of chave in section secao of an INI text whose lines end in CR LF; "" when absent.
// Names match without regard to letter case; keys and values are taken as they stand (not
// trimmed). Throws std::invalid_argument for a section line without "]".
QString LeValorIniTexto(const QString& texto, const QString& secao, const QString& chave);

// Fetches url into TextoBaixado ("" when the request failed). True when a usable text arrived:
// not blank and not an HTML page.
bool BaixaTextoURL(const QString& url);

// Downloads EnderecoSite + "/" + caminho into quillon_update.upd of the data folder.
bool BaixaAtualizacao(const QString& caminho, qint32 tamanho,
                      const ControlesProgresso& progresso = {});

// Downloads EnderecoSite + "/" + nomeArquivo into the data folder under that name.
bool BaixaArquivo(const QString& nomeArquivo, qint32 tamanho,
                  const ControlesProgresso& progresso = {});
// The same into the file destino.
bool BaixaArquivo(const QString& nomeArquivo, const QString& destino, qint32 tamanho,
                  const ControlesProgresso& progresso = {});

// What a download's first bytes must be: "" when they are right, otherwise why not, in words.
using FormatoArquivo = std::function<QString(const QByteArray& inicio)>;

// The same, the file replacing destino only when its first bytes pass formato.
bool BaixaArquivo(const QString& nomeArquivo, const QString& destino, qint32 tamanho,
                  const ControlesProgresso& progresso, const FormatoArquivo& formato);

// A count in the "0,000" pattern of the progress texts: at least four digits, thousands grouped
// by the locale's separator (12 -> "0.012" under a Brazilian locale).
QString FormataMilhares(qint64 valor);
