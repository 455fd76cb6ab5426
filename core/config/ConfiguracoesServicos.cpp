/*
 * Reads and writes the service settings one key at a time through Le and Grava, which fix the
 * section and the file. Nothing is cached: each read opens quillon.ini again and each write
 * replaces it under its lock. Passwords pass through GravaSenha on the way out and RecuperaSenha
 * on the way in, while ports and TLS flags have their own helpers that settle what an absent or
 * malformed value means.
 */
#include "ConfiguracoesServicos.h"

#include "Configuracoes.h"
#include "Ini.h"
#include "Pastas.h"
#include "SenhaProtegida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Secao = QStringLiteral("SERVICOS");

QString Le(const QString& chave)
{
    return LeIni(Secao, chave, ArquivoQuillonIni());
}

bool Grava(const QString& chave, const QString& valor)
{
    return GravaIni(Secao, chave, valor, ArquivoQuillonIni());
}

// Accepts 1 to 65535. An empty value, "587x", "0" or "70000" gives padrao instead.
int LePorta(const QString& chave, int padrao)
{
    bool ok = false;
    const int porta = Le(chave).toInt(&ok);
    return ok && porta > 0 && porta < 65536 ? porta : padrao;
}

// Only the exact text "1" allows a plain connection; a missing key or a value such as "true" keeps
// TLS required.
bool LeSemTLS(const QString& chave)
{
    return Le(chave) == QStringLiteral("1");
}

bool GravaSemTLS(const QString& chave, bool permite)
{
    return Grava(chave, permite ? QStringLiteral("1") : QStringLiteral("0"));
}

// The protected form must survive the 126-character read of a setting, or the password
// would come back wrong.
bool GravaSenha(const QString& chave, const QString& senha)
{
    // An empty password is stored as an empty value, which clears the old one and needs no key.
    if (senha.isEmpty())
        return Grava(chave, QString());
    const QString protegida = ProtegeSenha(senha);
    // The limit works out to 62 bytes of UTF-8: with 12 of nonce and 16 of tag they make 90 bytes,
    // 120 base64 characters, 124 with the prefix. One byte more gives 128 and is refused before
    // anything is written.
    return !protegida.isEmpty() && protegida.size() <= 126 && Grava(chave, protegida);
}

QString ChaveEndereco(Programa programa)
{
    return QStringLiteral("EnderecoSite_") + NomePrograma(programa);
}

} // namespace

ServicoAtualizacao LeServicoAtualizacao(Programa programa)
{
    ServicoAtualizacao s;
    s.enderecoSite = Le(ChaveEndereco(programa));
    // This flag is one key for every program, unlike the address, whose key carries the program's
    // name.
    s.permiteSemTLS = LeSemTLS(QStringLiteral("Atualizacao_SemTLS"));
    return s;
}

QString LeChavePublicaAtualizacao()
{
    // A key longer than a setting (an RSA key) stands in a file that the setting names.
    constexpr qint64 TamanhoMaximoArquivoChave = 64 * 1024;
    const QString valor = Le(QStringLiteral("Atualizacao_ChavePublica"));
    if (valor.isEmpty())
        return valor;
    const QString caminho = QDir::isAbsolutePath(valor) ? valor : CaminhoDados(valor);
    QFile arquivo(caminho);
    // A value that names no readable file is taken as the key itself, so inline keys and file
    // names share one setting. isFile keeps a folder's name from being opened.
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
        return valor;
    // The read is bounded, so a setting that names a huge file cannot fill the memory; bytes past
    // 64 KiB are dropped.
    return QString::fromLatin1(arquivo.read(TamanhoMaximoArquivoChave));
}

bool GravaChavePublicaAtualizacao(const QString& chave)
{
    // LeIni would cut a longer value in silence, so it is refused here.
    return chave.size() <= 126 && Grava(QStringLiteral("Atualizacao_ChavePublica"), chave);
}

ServicoSMTP LeServicoSMTP()
{
    ServicoSMTP s;
    s.servidor = Le(QStringLiteral("SMTP_Servidor"));
    // The fallback is the port the struct was built with, 587 here and 21 for FTP, so the defaults
    // live only in the header.
    s.porta = LePorta(QStringLiteral("SMTP_Porta"), s.porta);
    s.caixa = Le(QStringLiteral("SMTP_Caixa"));
    s.senha = RecuperaSenha(Le(QStringLiteral("SMTP_Senha")));
    s.permiteSemTLS = LeSemTLS(QStringLiteral("SMTP_SemTLS"));
    return s;
}

ServicoFTP LeServicoFTP()
{
    ServicoFTP s;
    s.servidor = Le(QStringLiteral("FTP_Servidor"));
    s.porta = LePorta(QStringLiteral("FTP_Porta"), s.porta);
    s.usuario = Le(QStringLiteral("FTP_Usuario"));
    s.senha = RecuperaSenha(Le(QStringLiteral("FTP_Senha")));
    s.pasta = Le(QStringLiteral("FTP_Pasta"));
    s.identificacao = Le(QStringLiteral("FTP_Identificacao"));
    s.permiteSemTLS = LeSemTLS(QStringLiteral("FTP_SemTLS"));
    return s;
}

bool GravaServicoAtualizacao(Programa programa, const ServicoAtualizacao& servico)
{
    // Each Grava is a separate replacement of the file, and && stops at the first failure: keys
    // written before it keep their new values. The same holds for the SMTP and FTP writers.
    return Grava(ChaveEndereco(programa), servico.enderecoSite) &&
           GravaSemTLS(QStringLiteral("Atualizacao_SemTLS"), servico.permiteSemTLS);
}

bool GravaServicoSMTP(const ServicoSMTP& servico)
{
    return Grava(QStringLiteral("SMTP_Servidor"), servico.servidor) &&
           Grava(QStringLiteral("SMTP_Porta"), QString::number(servico.porta)) &&
           Grava(QStringLiteral("SMTP_Caixa"), servico.caixa) &&
           GravaSenha(QStringLiteral("SMTP_Senha"), servico.senha) &&
           GravaSemTLS(QStringLiteral("SMTP_SemTLS"), servico.permiteSemTLS);
}

bool GravaServicoFTP(const ServicoFTP& servico)
{
    return Grava(QStringLiteral("FTP_Servidor"), servico.servidor) &&
           Grava(QStringLiteral("FTP_Porta"), QString::number(servico.porta)) &&
           Grava(QStringLiteral("FTP_Usuario"), servico.usuario) &&
           GravaSenha(QStringLiteral("FTP_Senha"), servico.senha) &&
           Grava(QStringLiteral("FTP_Pasta"), servico.pasta) &&
           Grava(QStringLiteral("FTP_Identificacao"), servico.identificacao) &&
           GravaSemTLS(QStringLiteral("FTP_SemTLS"), servico.permiteSemTLS);
}
