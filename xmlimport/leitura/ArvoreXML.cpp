#include "leitura/ArvoreXML.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

using namespace Qt::StringLiterals;

QString NomeLocal(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strchr(nome, ':');
    return QString::fromUtf8(doisPontos ? doisPontos + 1 : nome);
}

bool TemNome(const pugi::xml_node& n, const char* nome)
{
    const char* proprio = n.name();
    const char* doisPontos = std::strchr(proprio, ':');
    return std::strcmp(doisPontos ? doisPontos + 1 : proprio, nome) == 0;
}

pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && TemNome(n, nome))
            return n;
    return {};
}

pugi::xml_node UltimoFilho(const pugi::xml_node& pai, const char* nome)
{
    pugi::xml_node ultimo;
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && TemNome(n, nome))
            ultimo = n;
    return ultimo;
}

pugi::xml_node PrimeiroElemento(const pugi::xml_node& pai)
{
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            return n;
    return {};
}

pugi::xml_node Descendente(const pugi::xml_node& raiz, const char* nome)
{
    for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (TemNome(n, nome))
            return n;
        if (pugi::xml_node achado = Descendente(n, nome))
            return achado;
    }
    return {};
}

QString Texto(const pugi::xml_node& pai, const char* nome)
{
    return QString::fromUtf8(Filho(pai, nome).text().get()).trimmed();
}

bool Tem(const pugi::xml_node& pai, const char* nome)
{
    return bool(Filho(pai, nome));
}

double Numero(const pugi::xml_node& pai, const char* nome)
{
    const pugi::xml_node n = Filho(pai, nome);
    if (!n)
        return 0;
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok)
        throw ValorInvalido{NomeLocal(n), texto};
    return valor;
}

QDate Data(const pugi::xml_node& pai, const char* nome)
{
    const pugi::xml_node n = Filho(pai, nome);
    if (!n)
        return {};
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const QDate d = QDate::fromString(texto.left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid())
        throw ValorInvalido{NomeLocal(n), texto};
    return d;
}

LeituraNota RecusaLeitura(SituacaoLeitura s, const QString& mensagem)
{
    LeituraNota l;
    l.situacao = s;
    l.mensagem = mensagem;
    return l;
}

LeituraNota NaoXML()
{
    return RecusaLeitura(SituacaoLeitura::NaoXML, u"O arquivo não é um XML válido."_s);
}

LeituraNota ElementoInvalido(const ValorInvalido& v)
{
    return RecusaLeitura(
        SituacaoLeitura::ValorInvalido,
        u"O elemento <%1> contém um valor inválido: \"%2\"."_s.arg(v.elemento, v.texto));
}

namespace {

// The encoding the declaration names, where the parser does not detect it by itself.
pugi::xml_encoding CodificacaoDeclarada(const QByteArray& conteudo)
{
    static const QRegularExpression declaracao(
        uR"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
    const QRegularExpressionMatch m = declaracao.match(QString::fromLatin1(conteudo.left(256)));
    if (!m.hasMatch())
        return pugi::encoding_auto;
    const QString nome = m.captured(1).toLower();
    if (nome == u"iso-8859-1"_s || nome == u"latin1"_s || nome == u"iso8859-1"_s ||
        nome == u"windows-1252"_s || nome == u"cp1252"_s)
        return pugi::encoding_latin1;
    return pugi::encoding_auto;
}

} // namespace

bool AbreXML(const QByteArray& conteudo, pugi::xml_document& doc)
{
    if (conteudo.size() > TamanhoMaximoXML)
        return false;
    const unsigned opcoes = pugi::parse_default | pugi::parse_doctype;
    if (!doc.load_buffer(conteudo.constData(), size_t(conteudo.size()), opcoes,
                         CodificacaoDeclarada(conteudo)))
        return false;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype)
            return false;
    return true;
}

std::optional<QByteArray> ConteudoDoArquivo(const QString& caminho, LeituraNota& recusa)
{
    QFile arquivo(caminho);
    const LeituraNota ilegivel =
        RecusaLeitura(SituacaoLeitura::Ilegivel, u"Não foi possível ler o arquivo."_s);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        recusa = ilegivel;
        return std::nullopt;
    }
    if (arquivo.size() > TamanhoMaximoXML) {
        recusa = NaoXML();
        return std::nullopt;
    }
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        recusa = ilegivel;
        return std::nullopt;
    }
    return conteudo;
}
