#include "ArvoreXML.h"

#include <QFile>
#include <QRegularExpression>
#include <charconv>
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

namespace {

enum class Passo { Desce, Salta, Para };

// Walks the nodes below raiz in document order without recursion, so that a file nested however
// deep cannot exhaust the stack; visita says whether to enter the node, pass over its children
// or stop.
template <typename F> void Percorre(const pugi::xml_node& raiz, F&& visita)
{
    pugi::xml_node n = raiz.first_child();
    while (n) {
        const Passo passo = visita(n);
        if (passo == Passo::Para)
            return;
        if (passo == Passo::Desce)
            if (pugi::xml_node f = n.first_child()) {
                n = f;
                continue;
            }
        while (!n.next_sibling()) {
            n = n.parent();
            if (!n || n == raiz)
                return;
        }
        n = n.next_sibling();
    }
}

// The elements of that name below raiz, in document order, none searched inside; stops when
// visita returns true.
template <typename F>
void PercorreElementos(const pugi::xml_node& raiz, const char* nome, F&& visita)
{
    Percorre(raiz, [&](const pugi::xml_node& n) {
        if (n.type() != pugi::node_element)
            return Passo::Salta;
        if (!TemNome(n, nome))
            return Passo::Desce;
        return visita(n) ? Passo::Para : Passo::Salta;
    });
}

} // namespace

pugi::xml_node Descendente(const pugi::xml_node& raiz, const char* nome)
{
    pugi::xml_node achado;
    PercorreElementos(raiz, nome, [&](const pugi::xml_node& n) {
        achado = n;
        return true;
    });
    return achado;
}

QList<pugi::xml_node> Descendentes(const pugi::xml_node& raiz, const char* nome)
{
    QList<pugi::xml_node> achados;
    PercorreElementos(raiz, nome, [&](const pugi::xml_node& n) {
        achados << n;
        return false;
    });
    return achados;
}

Filhos::Filhos(const pugi::xml_node& pai)
{
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) {
            const char* nome = n.name();
            const char* doisPontos = std::strchr(nome, ':');
            filhos_.append({std::string_view(doisPontos ? doisPontos + 1 : nome), n});
        }
}

pugi::xml_node Filhos::operator()(const char* nome) const
{
    const std::string_view procurado(nome);
    for (const Filho& f : filhos_)
        if (f.nome == procurado)
            return f.no;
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

QString Texto(const Filhos& filhos, const char* nome)
{
    return QString::fromUtf8(filhos(nome).text().get()).trimmed();
}

bool Tem(const Filhos& filhos, const char* nome)
{
    return bool(filhos(nome));
}

namespace {

// A decimal element's number. The usual text (ASCII digits, an optional sign and point, ASCII
// blanks around) is converted from its bytes; any other goes through the full check.
double NumeroDoElemento(const pugi::xml_node& n)
{
    if (!n)
        return 0;
    const char* inicio = n.text().get();
    const char* fim = inicio + std::strlen(inicio);
    const auto branco = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (inicio < fim && branco(*inicio))
        ++inicio;
    while (fim > inicio && branco(fim[-1]))
        --fim;
    const char* p = inicio < fim && (*inicio == '-' || *inicio == '+') ? inicio + 1 : inicio;
    const char* digitos = p;
    int inteiros = 0, decimais = 0;
    bool ponto = false, simples = true;
    for (; p < fim && simples; ++p) {
        if (*p == '.' && !ponto)
            ponto = true;
        else if (*p >= '0' && *p <= '9')
            ++(ponto ? decimais : inteiros);
        else
            simples = false;
    }
    if (simples && inteiros > 0 && inteiros <= DigitosInteirosMaximos && (!ponto || decimais > 0)) {
        double valor = 0;
        if (std::from_chars(digitos, fim, valor).ec == std::errc())
            return *inicio == '-' ? -valor : valor;
    }
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const std::optional<double> valor = DecimalDoTexto(texto);
    if (!valor)
        throw ValorInvalido{NomeLocal(n), texto};
    return *valor;
}

} // namespace

double Numero(const Filhos& filhos, const char* nome)
{
    return NumeroDoElemento(filhos(nome));
}

double Numero(const pugi::xml_node& pai, const char* nome)
{
    return NumeroDoElemento(Filho(pai, nome));
}

std::optional<double> DecimalDoTexto(const QString& texto)
{
    int i = 0;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        ++i;
    int inteiros = 0, decimais = 0;
    bool ponto = false;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c == u'.' && !ponto)
            ponto = true;
        else if (c >= u'0' && c <= u'9')
            ++(ponto ? decimais : inteiros);
        else
            return std::nullopt;
    }
    if (inteiros == 0 || inteiros > DigitosInteirosMaximos || (ponto && decimais == 0))
        return std::nullopt;
    return texto.toDouble();
}

namespace {

QDate DataDoElemento(const pugi::xml_node& n)
{
    if (!n)
        return {};
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const QDate d = QDate::fromString(texto.left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid())
        throw ValorInvalido{NomeLocal(n), texto};
    return d;
}

} // namespace

QDate Data(const pugi::xml_node& pai, const char* nome)
{
    return DataDoElemento(Filho(pai, nome));
}

QDate Data(const Filhos& filhos, const char* nome)
{
    return DataDoElemento(filhos(nome));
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

LeituraNota ArquivoGrande()
{
    return RecusaLeitura(
        SituacaoLeitura::Grande,
        u"O arquivo tem mais de %1 MB, o maior tamanho aceito para uma nota."_s.arg(
            TamanhoMaximoXML / (1024 * 1024)));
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

// Whether the parser takes the bytes as UTF-8 as they stand: no Latin-1 declaration and no
// byte-order mark or opening of UTF-16 or UTF-32.
bool LidoComoUtf8(const QByteArray& conteudo, pugi::xml_encoding declarada)
{
    if (declarada != pugi::encoding_auto)
        return false;
    if (conteudo.size() < 2)
        return true;
    const auto b0 = uchar(conteudo[0]), b1 = uchar(conteudo[1]);
    return b0 != 0 && b1 != 0 && !(b0 == 0xFE && b1 == 0xFF) && !(b0 == 0xFF && b1 == 0xFE);
}

// The offset of the first byte that does not belong to a well-formed UTF-8 sequence; -1 when
// every sequence is well formed.
qsizetype PrimeiroByteInvalidoUtf8(const QByteArray& conteudo)
{
    const auto* p = reinterpret_cast<const uchar*>(conteudo.constData());
    const qsizetype n = conteudo.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguintes;
        uint minimo;
        uint ponto;
        if ((c & 0xE0) == 0xC0) {
            seguintes = 1, minimo = 0x80, ponto = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            seguintes = 2, minimo = 0x800, ponto = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            seguintes = 3, minimo = 0x10000, ponto = c & 0x07;
        } else
            return i;
        if (i + seguintes >= n)
            return i;
        for (int k = 1; k <= seguintes; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
            ponto = (ponto << 6) | (p[i + k] & 0x3F);
        }
        if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            return i;
        i += seguintes + 1;
    }
    return -1;
}

// The element whose text or attributes hold the byte at that offset of the file.
QString ElementoNaPosicao(const pugi::xml_document& doc, qsizetype posicao)
{
    QString nome;
    Percorre(doc, [&](const pugi::xml_node& n) {
        if (n.offset_debug() > posicao)
            return Passo::Para;
        if (n.type() == pugi::node_element)
            nome = NomeLocal(n);
        return Passo::Desce;
    });
    return nome;
}

} // namespace

std::optional<LeituraNota> AbreXML(const QByteArray& conteudo, pugi::xml_document& doc)
{
    if (conteudo.size() > TamanhoMaximoXML)
        return ArquivoGrande();
    const unsigned opcoes = pugi::parse_default | pugi::parse_doctype;
    const pugi::xml_encoding codificacao = CodificacaoDeclarada(conteudo);
    if (!doc.load_buffer(conteudo.constData(), size_t(conteudo.size()), opcoes, codificacao))
        return NaoXML();
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype)
            return NaoXML();
    // Bytes of another encoding read as UTF-8 would be stored as replacement characters.
    if (LidoComoUtf8(conteudo, codificacao))
        if (const qsizetype p = PrimeiroByteInvalidoUtf8(conteudo); p >= 0)
            return RecusaLeitura(
                SituacaoLeitura::Codificacao,
                u"O texto do elemento <%1> não está em UTF-8, a codificação do "
                "arquivo (byte %2): salve o arquivo em UTF-8 ou declare nele a sua "
                "codificação."_s.arg(ElementoNaPosicao(doc, p))
                    .arg(p + 1));
    return std::nullopt;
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
        recusa = ArquivoGrande();
        return std::nullopt;
    }
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        recusa = ilegivel;
        return std::nullopt;
    }
    return conteudo;
}
