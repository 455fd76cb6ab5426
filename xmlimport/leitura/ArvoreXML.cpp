#include "ArvoreXML.h"

#include "core/numeros/NumeroDigitado.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <emmintrin.h>

using namespace Qt::StringLiterals;

QString NomeLocal(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strchr(nome, ':');
    return QString::fromUtf8(doisPontos ? doisPontos + 1 : nome);
}

bool TemNome(const pugi::xml_node& n, const char* nome)
{
    // The local name starts after the first colon; names are short, so both looks are done here
    // rather than by calls into the C library.
    const char* local = n.name();
    for (const char* c = local; *c; ++c)
        if (*c == ':') {
            local = c + 1;
            break;
        }
    while (*local && *local == *nome)
        ++local, ++nome;
    return *local == *nome;
}

pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    // A null node's type ends the walk: no test of the node of its own.
    for (pugi::xml_node n = pai.first_child();; n = n.next_sibling())
        if (const pugi::xml_node_type tipo = n.type(); tipo == pugi::node_null)
            return NoNulo;
        else if (tipo == pugi::node_element && TemNome(n, nome))
            return n;
}

namespace {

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

QList<pugi::xml_node> DescendentesFora(const pugi::xml_node& raiz, const char* nome,
                                       const char* fora)
{
    QList<pugi::xml_node> achados;
    Percorre(raiz, [&](const pugi::xml_node& n) {
        if (n.type() != pugi::node_element || TemNome(n, fora))
            return Passo::Salta;
        if (!TemNome(n, nome))
            return Passo::Desce;
        achados << n;
        return Passo::Salta;
    });
    return achados;
}

Filhos::Filhos(const pugi::xml_node& pai)
{
    // A null node's type ends the walk: no test of the node of its own.
    for (pugi::xml_node n = pai.first_child();; n = n.next_sibling())
        if (const pugi::xml_node_type tipo = n.type(); tipo == pugi::node_null)
            break;
        else if (tipo == pugi::node_element) {
            // The local name and its hash in one look over the name: the prefix's colon starts it
            // again.
            const char* const nome = n.name();
            const char* local = nome;
            quint32 hash = NomeXML::Hash({});
            const char* c = nome;
            for (; *c; ++c)
                if (*c == ':' && local == nome) {
                    local = c + 1;
                    hash = NomeXML::Hash({});
                } else {
                    hash = (hash ^ quint8(*c)) * 16777619u;
                }
            filhos_.append({hash, std::string_view(local, size_t(c - local)), n});
            hashes_ |= Bit(hash);
        }
}

namespace {

bool BrancoAscii(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An element's text (its first text child's, as text() reads it) without the ASCII blanks
// around it, in place.
std::string_view BytesAparados(const pugi::xml_node& n)
{
    const char* inicio = n.child_value();
    const char* fim = inicio + std::strlen(inicio);
    while (inicio < fim && BrancoAscii(*inicio))
        ++inicio;
    while (fim > inicio && BrancoAscii(fim[-1]))
        --fim;
    return {inicio, size_t(fim - inicio)};
}

// The texts of one or two printable ASCII characters (codes, states, flags), each kept once for
// the program's run: a reading takes them without allocating.
struct TextosCurtos {
    static constexpr int Primeiro = 0x20, Quantos = 0x7F - 0x20;
    char16_t caracteres[Quantos * Quantos * 2 + Quantos];
    constexpr TextosCurtos() : caracteres{}
    {
        for (int a = 0; a < Quantos; ++a) {
            caracteres[Quantos * Quantos * 2 + a] = char16_t(Primeiro + a);
            for (int b = 0; b < Quantos; ++b) {
                caracteres[(a * Quantos + b) * 2] = char16_t(Primeiro + a);
                caracteres[(a * Quantos + b) * 2 + 1] = char16_t(Primeiro + b);
            }
        }
    }
};
constexpr TextosCurtos Curtos;

bool Imprimivel(char c)
{
    return c >= TextosCurtos::Primeiro && c < TextosCurtos::Primeiro + TextosCurtos::Quantos;
}

// The texts a thread reads, decoded one after another into blocks they share: a text costs no
// allocation of its own, and a block is freed with the last text that holds it. Each text is
// followed by a NUL in its block, so its characters end as any string's do; a text changed
// later is copied out of the block first (a block is shared), as any shared string is.
class BlocosDeTextos {
public:
    // The text of ASCII or well-formed UTF-8 bytes; a long one gets an allocation of its own.
    QString texto(std::string_view bytes)
    {
        const qsizetype maximo = qsizetype(bytes.size()) + 1; // UTF-16 is never the longer
        if (maximo > Capacidade / 8)
            return QString::fromUtf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        if (!bloco_.d || usado_ + maximo > Capacidade) {
            bloco_ = QString::DataPointer(QTypedArrayData<char16_t>::allocate(Capacidade));
            usado_ = 0;
        }
        char16_t* const inicio = bloco_.data() + usado_;
        char16_t* fim = inicio;
        // ASCII is widened as it stands, eight bytes at a time while eight remain; at the first
        // byte beyond it the whole text is decoded.
        const char* b = bytes.data();
        const char* const ate = b + bytes.size();
        for (; ate - b >= 8; b += 8, fim += 8) {
            quint64 oito;
            std::memcpy(&oito, b, 8);
            if (oito & 0x8080808080808080u)
                break;
            const __m128i largos =
                _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(oito)), _mm_setzero_si128());
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fim), largos);
        }
        for (; b < ate; ++b) {
            if (uchar(*b) >= 0x80) {
                fim = nullptr;
                break;
            }
            *fim++ = char16_t(uchar(*b));
        }
        if (!fim)
            fim = reinterpret_cast<char16_t*>(
                utf8_.appendToBuffer(reinterpret_cast<QChar*>(inicio),
                                     QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
        *fim = u'\0';
        usado_ += (fim - inicio) + 1;
        bloco_.d->ref();
        return QString(QString::DataPointer(bloco_.d, inicio, fim - inicio));
    }

private:
    static constexpr qsizetype Capacidade = 1024; // characters; 2 KB a block
    QString::DataPointer bloco_;
    qsizetype usado_ = 0;
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace

QString TextoDoElemento(const pugi::xml_node& n)
{
    static const QString vazio = QString::fromUtf8(QByteArrayView(""));
    if (Nulo(n))
        return vazio;
    const std::string_view b = BytesAparados(n);
    if (b.empty())
        return vazio;
    // Blanks beyond ASCII (a no-break space) around the text are trimmed as QString does.
    if (uchar(b.front()) >= 0x80 || uchar(b.back()) >= 0x80)
        return QString::fromUtf8(n.text().get()).trimmed();
    constexpr int Q = TextosCurtos::Quantos;
    if (b.size() == 1 && Imprimivel(b[0]))
        return QString::fromRawData(
            reinterpret_cast<const QChar*>(&Curtos.caracteres[Q * Q * 2 + (b[0] - 0x20)]), 1);
    if (b.size() == 2 && Imprimivel(b[0]) && Imprimivel(b[1]))
        return QString::fromRawData(
            reinterpret_cast<const QChar*>(
                &Curtos.caracteres[((b[0] - 0x20) * Q + (b[1] - 0x20)) * 2]),
            2);
    thread_local BlocosDeTextos blocos;
    return blocos.texto(b);
}

QString Texto(const pugi::xml_node& pai, const char* nome)
{
    return TextoDoElemento(Filho(pai, nome));
}

bool Tem(const pugi::xml_node& pai, const char* nome)
{
    return !Nulo(Filho(pai, nome));
}

QString Texto(const Filhos& filhos, NomeXML nome)
{
    return TextoDoElemento(filhos(nome));
}

bool Tem(const Filhos& filhos, NomeXML nome)
{
    return !Nulo(filhos(nome));
}

// A decimal element's number. The usual text (ASCII digits, an optional sign and point, ASCII
// blanks around) is converted from its bytes; any other goes through the full check.
double NumeroDoElemento(const pugi::xml_node& n)
{
    if (Nulo(n))
        return 0;
    const std::string_view bytes = BytesAparados(n);
    const char* inicio = bytes.data();
    const char* fim = inicio + bytes.size();
    const char* p = inicio < fim && (*inicio == '-' || *inicio == '+') ? inicio + 1 : inicio;
    const char* digitos = p;
    int algarismos = 0, antesDoPonto = -1;
    // The digits as a whole number: taken only when they are 15 or fewer, so a longer text may
    // wrap it around.
    quint64 digitosDoNumero = 0;
    bool simples = true;
    for (; p < fim; ++p) {
        if (const unsigned d = unsigned(uchar(*p)) - '0'; d <= 9) {
            digitosDoNumero = digitosDoNumero * 10 + d;
            ++algarismos;
        } else if (*p == '.' && antesDoPonto < 0) {
            antesDoPonto = algarismos;
        } else {
            simples = false;
            break;
        }
    }
    const bool ponto = antesDoPonto >= 0;
    const int inteiros = ponto ? antesDoPonto : algarismos;
    const int decimais = algarismos - inteiros;
    if (simples && inteiros > 0 && inteiros <= DigitosInteirosMaximos && (!ponto || decimais > 0)) {
        double valor = 0;
        if (inteiros + decimais <= 15) {
            // Up to 15 digits the number's digits and its power of ten are exact doubles, and
            // their quotient is the double nearest the decimal, as the full conversion gives.
            static constexpr double Potencias[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            valor = double(digitosDoNumero) / Potencias[decimais];
            return *inicio == '-' ? -valor : valor;
        }
        if (std::from_chars(digitos, fim, valor).ec == std::errc())
            return *inicio == '-' ? -valor : valor;
    }
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const std::optional<double> valor = DecimalDoTexto(texto);
    if (!valor)
        throw ValorInvalido{NomeLocal(n), texto};
    return *valor;
}

double ValorDoElemento(const pugi::xml_node& n)
{
    if (Nulo(n))
        return 0;
    // The usual text (ASCII, ASCII blanks around) is read from its bytes in place: a byte beyond
    // ASCII is no sign, digit or point, so such a text is no amount there. An amount out of range
    // or any other text goes through the full reading, which names the refusal.
    const std::string_view bytes = BytesAparados(n);
    if (const std::optional<qint64> centavos =
            CentavosDoTexto(QLatin1StringView(bytes.data(), qsizetype(bytes.size())));
        centavos && *centavos >= 0 && *centavos <= MaiorValorCentavos)
        return double(*centavos) / 100.0;
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const std::optional<qint64> centavos = CentavosDoTexto(texto);
    if (!centavos)
        throw ValorInvalido{NomeLocal(n), texto};
    if (*centavos > MaiorValorCentavos)
        throw ValorInvalido{NomeLocal(n), texto, TextoValorCentavos(MaiorValorCentavos)};
    if (*centavos < 0)
        throw ValorInvalido{NomeLocal(n), texto, {}, true};
    return double(*centavos) / 100.0;
}

double NumeroNaFaixa(const pugi::xml_node& elemento, const FaixaCampo& f)
{
    if (Nulo(elemento))
        return 0;
    const double v = NumeroDoElemento(elemento);
    if (v >= f.minimo && v <= f.maximo)
        return v;
    const QString texto = QString::fromUtf8(elemento.text().get()).trimmed();
    if (v < 0)
        throw ValorInvalido{NomeLocal(elemento), texto, {}, true};
    throw ValorInvalido{
        NomeLocal(elemento), texto,
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f.maximo, 'f', f.decimais)};
}

double NumeroNaFaixa(const pugi::xml_node& pai, const char* nome, const CampoNumerico& campo)
{
    return NumeroNaFaixa(Filho(pai, nome), campo.faixa);
}

double NumeroNaFaixa(const Filhos& filhos, NomeXML nome, const CampoNumerico& campo)
{
    return NumeroNaFaixa(filhos(nome), campo.faixa);
}

double Valor(const Filhos& filhos, NomeXML nome)
{
    return ValorDoElemento(filhos(nome));
}

double Valor(const pugi::xml_node& pai, const char* nome)
{
    return ValorDoElemento(Filho(pai, nome));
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

// The date of text that starts (after ASCII blanks) with "yyyy-MM-dd" in ASCII digits and lies
// in the years the program takes; invalid otherwise, for the full reading to decide.
QDate DataIsoDireta(const char* p)
{
    while (BrancoAscii(*p))
        ++p;
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    for (int i = 0; i < 10; ++i)
        if (i == 4 || i == 7 ? p[i] != '-' : !digito(p[i]))
            return {};
    const int ano = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
    const int mes = (p[5] - '0') * 10 + (p[6] - '0');
    const int dia = (p[8] - '0') * 10 + (p[9] - '0');
    if (ano < 1900 || ano > 2100)
        return {};
    return QDate(ano, mes, dia);
}

QDate DataDoElemento(const pugi::xml_node& n)
{
    if (Nulo(n))
        return {};
    if (const QDate d = DataIsoDireta(n.text().get()); d.isValid())
        return d;
    const QString texto = QString::fromUtf8(n.text().get()).trimmed();
    const QDate d = QDate::fromString(texto.left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid() || d.year() < 1900 || d.year() > 2100)
        throw ValorInvalido{NomeLocal(n), texto};
    return d;
}

} // namespace

QDate Data(const pugi::xml_node& pai, const char* nome)
{
    return DataDoElemento(Filho(pai, nome));
}

QDate Data(const Filhos& filhos, NomeXML nome)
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

LeituraNota RecusaVariasNotas(const QString& modelo, const QStringList& numeros)
{
    return RecusaLeitura(SituacaoLeitura::VariasNotas,
                         u"O arquivo contém %1 %2 (números %3); importe cada nota de um arquivo "
                         "próprio."_s.arg(numeros.size())
                             .arg(modelo, numeros.join(u", "_s)));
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
    const QString elemento = u'<' + v.elemento + u'>' + v.onde;
    if (v.negativo)
        return RecusaLeitura(SituacaoLeitura::ValorInvalido,
                             u"O elemento %1 contém um valor negativo: \"%2\" (os valores de "
                             "uma nota nunca são negativos)."_s.arg(elemento, v.texto));
    if (!v.limite.isEmpty())
        return RecusaLeitura(SituacaoLeitura::ValorInvalido,
                             u"O elemento %1 contém um valor maior que o campo da nota guarda: "
                             "\"%2\" (aceito até %3)."_s.arg(elemento, v.texto, v.limite));
    return RecusaLeitura(
        SituacaoLeitura::ValorInvalido,
        u"O elemento %1 contém um valor inválido: \"%2\"."_s.arg(elemento, v.texto));
}

namespace {

// The encoding the declaration names, in lower case; empty without one. The declaration is
// sought in the file's first 256 bytes: blanks, "<?xml", then up to its first ">" the last
// encoding="..." (or '...') that stands there.
QString CodificacaoDeclarada(const QByteArray& conteudo)
{
    const std::string_view b(conteudo.constData(),
                             size_t(std::min<qsizetype>(conteudo.size(), 256)));
    const auto branco = [](char c) { return BrancoAscii(c); };
    size_t i = 0;
    while (i < b.size() && branco(b[i]))
        ++i;
    if (b.substr(i, 5) != "<?xml")
        return {};
    const size_t inicio = i + 5;
    const size_t limite = std::min(b.find('>', inicio), b.size());
    const auto aspa = [](char c) { return c == '"' || c == '\''; };
    for (size_t p = limite; p + 1 > inicio; --p) {
        if (b.substr(p, 8) != "encoding")
            continue;
        size_t j = p + 8;
        while (j < b.size() && branco(b[j]))
            ++j;
        if (j >= b.size() || b[j] != '=')
            continue;
        ++j;
        while (j < b.size() && branco(b[j]))
            ++j;
        if (j >= b.size() || !aspa(b[j]))
            continue;
        const size_t nome = ++j;
        while (j < b.size() && !aspa(b[j]))
            ++j;
        if (j >= b.size() || j == nome)
            continue;
        // The usual declaration is named without a conversion of its own.
        const std::string_view declarada = b.substr(nome, j - nome);
        if (declarada == "UTF-8" || declarada == "utf-8")
            return u"utf-8"_s;
        return QString::fromLatin1(declarada).trimmed().toLower();
    }
    return {};
}

// The encodings of one byte a character that the program reads.
enum class UmByte { Latin1, Windows1252, Latin9 };

std::optional<UmByte> CodificacaoDeUmByte(const QString& nome)
{
    static const QHash<QString, UmByte> nomes{{u"iso-8859-1"_s, UmByte::Latin1},
                                              {u"iso8859-1"_s, UmByte::Latin1},
                                              {u"iso_8859-1"_s, UmByte::Latin1},
                                              {u"latin1"_s, UmByte::Latin1},
                                              {u"latin-1"_s, UmByte::Latin1},
                                              {u"l1"_s, UmByte::Latin1},
                                              {u"windows-1252"_s, UmByte::Windows1252},
                                              {u"cp1252"_s, UmByte::Windows1252},
                                              {u"iso-8859-15"_s, UmByte::Latin9},
                                              {u"iso8859-15"_s, UmByte::Latin9},
                                              {u"iso_8859-15"_s, UmByte::Latin9},
                                              {u"latin-9"_s, UmByte::Latin9},
                                              {u"latin9"_s, UmByte::Latin9}};
    const auto it = nomes.constFind(nome);
    return it == nomes.cend() ? std::nullopt : std::optional(*it);
}

// The character of a byte. windows-1252 gives 0x80-0x9F its letters and signs; the five bytes it
// leaves undefined stay control characters, which the reading refuses. ISO-8859-15 differs from
// ISO-8859-1 in eight places (the euro sign, Š, š, Ž, ž, Œ, œ, Ÿ).
char16_t CaractereDoByte(uchar b, UmByte c)
{
    static constexpr char16_t windows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (c == UmByte::Windows1252 && b >= 0x80 && b <= 0x9F)
        return windows1252[b - 0x80];
    if (c == UmByte::Latin9)
        switch (b) {
        case 0xA4:
            return 0x20AC;
        case 0xA6:
            return 0x0160;
        case 0xA8:
            return 0x0161;
        case 0xB4:
            return 0x017D;
        case 0xB8:
            return 0x017E;
        case 0xBC:
            return 0x0152;
        case 0xBD:
            return 0x0153;
        case 0xBE:
            return 0x0178;
        }
    return b;
}

QByteArray Utf8DeUmByte(const QByteArray& conteudo, UmByte c)
{
    QString texto(conteudo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < conteudo.size(); ++i)
        texto[i] = QChar(CaractereDoByte(uchar(conteudo[i]), c));
    return texto.toUtf8();
}

// The length of the well-formed UTF-8 sequence that starts with the byte beyond ASCII at
// offset i (2 to 4); 0 for a sequence cut short, overlong, a surrogate or past U+10FFFF.
qsizetype SequenciaUtf8(const uchar* p, qsizetype n, qsizetype i)
{
    const uchar c = p[i];
    int seguintes;
    uint minimo;
    uint ponto;
    if ((c & 0xE0) == 0xC0) {
        seguintes = 1, minimo = 0x80, ponto = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        seguintes = 2, minimo = 0x800, ponto = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        seguintes = 3, minimo = 0x10000, ponto = c & 0x07;
    } else {
        return 0;
    }
    if (i + seguintes >= n)
        return 0;
    for (int k = 1; k <= seguintes; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        ponto = (ponto << 6) | (p[i + k] & 0x3F);
    }
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
        return 0;
    return seguintes + 1;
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
        const qsizetype tamanho = SequenciaUtf8(p, n, i);
        if (tamanho == 0)
            return i;
        i += tamanho;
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

bool EhControle(uint c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
}

struct Controle {
    qsizetype posicao = -1; // the byte's offset, or the reference's "&"
    uint codigo = 0;
};

// What one look over the text finds: the first byte that does not belong to a well-formed UTF-8
// sequence (when asked for; -1 without one) and the first control character (tab and line ends
// are none), as a byte or as a character reference ("&#1;", "&#x9F;").
struct ExameTexto {
    qsizetype invalido = -1;
    Controle controle;
};

// The control character whose reference starts at p[i] ("&#"), if it is one.
Controle ReferenciaDeControle(const uchar* p, qsizetype n, qsizetype i)
{
    if (i + 2 >= n || p[i + 1] != '#')
        return {};
    const bool hexadecimal = p[i + 2] == 'x';
    qsizetype j = i + (hexadecimal ? 3 : 2);
    uint codigo = 0;
    int digitos = 0;
    for (; j < n && digitos < 9; ++j, ++digitos) {
        const uchar d = p[j];
        if (d >= '0' && d <= '9')
            codigo = codigo * (hexadecimal ? 16 : 10) + (d - '0');
        else if (hexadecimal && ((d | 0x20) >= 'a' && (d | 0x20) <= 'f'))
            codigo = codigo * 16 + ((d | 0x20) - 'a' + 10);
        else
            break;
    }
    if (digitos > 0 && j < n && p[j] == ';' && EhControle(codigo))
        return {i, codigo};
    return {};
}

// The bits of the sixteen bytes at p that ask for a look of their own: beyond ASCII, below a
// blank, DEL, or the "&" of a reference (a byte beyond ASCII is below a blank as a signed one).
__m128i PedeOlhar(const uchar* p)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)),
                        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)),
                                     _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
}

int BytesAOlhar(const uchar* p)
{
    return _mm_movemask_epi8(PedeOlhar(p));
}

// Whether any of the 64 bytes at p asks for a look.
bool AlgumAOlhar(const uchar* p)
{
    const __m128i pede = _mm_or_si128(_mm_or_si128(PedeOlhar(p), PedeOlhar(p + 16)),
                                      _mm_or_si128(PedeOlhar(p + 32), PedeOlhar(p + 48)));
    return _mm_movemask_epi8(pede) != 0;
}

// The text looked over once, sixteen ASCII bytes at a time where none asks for more; with
// validaUtf8 false (text this program decoded, whose sequences are well formed) only the control
// characters are sought.
ExameTexto ExaminaTexto(const QByteArray& texto, bool validaUtf8)
{
    const auto* p = reinterpret_cast<const uchar*>(texto.constData());
    const qsizetype n = texto.size();
    ExameTexto e;
    for (qsizetype i = 0; i < n;) {
        // Sixty-four bytes at a time while none asks for a look, then sixteen up to the first.
        if (i + 64 <= n && !AlgumAOlhar(p + i)) {
            i += 64;
            continue;
        }
        if (i + 16 <= n) {
            if (const int bits = BytesAOlhar(p + i); bits == 0) {
                i += 16;
                continue;
            } else if (const int antes = std::countr_zero(unsigned(bits)); antes > 0) {
                i += antes;
                continue;
            }
        }
        const uchar c = p[i];
        if (c < 0x80) {
            if (e.controle.posicao < 0) {
                if (EhControle(c))
                    e.controle = {i, c};
                else if (c == '&')
                    e.controle = ReferenciaDeControle(p, n, i);
                if (e.controle.posicao >= 0 && !validaUtf8)
                    return e;
            }
            ++i;
            continue;
        }
        if (e.controle.posicao < 0 && c == 0xC2 && i + 1 < n && p[i + 1] >= 0x80 &&
            p[i + 1] <= 0x9F) {
            e.controle = {i, p[i + 1]};
            if (!validaUtf8)
                return e;
        }
        if (!validaUtf8) {
            ++i;
            continue;
        }
        const qsizetype tamanho = SequenciaUtf8(p, n, i);
        if (tamanho == 0) {
            e.invalido = i;
            return e;
        }
        i += tamanho;
    }
    return e;
}

// The offset of the first byte of a character beyond ASCII in text whose every sequence is
// well-formed UTF-8; -1 for ASCII text or text that is not UTF-8.
qsizetype PrimeiroMultibyteUtf8(const QByteArray& conteudo)
{
    const auto* p = reinterpret_cast<const uchar*>(conteudo.constData());
    const auto fim = p + conteudo.size();
    const auto* alto = std::find_if(p, fim, [](uchar b) { return b >= 0x80; });
    if (alto == fim || PrimeiroByteInvalidoUtf8(conteudo) >= 0)
        return -1;
    return alto - p;
}

// The file's text as UTF-8: as it stands when it is UTF-8 (by its byte-order mark, its
// declaration or for want of either), else decoded from the encoding its mark or declaration
// names (decodificado); the refusal of text that is not in that encoding. A file that declares
// an encoding of one byte a character but whose text is UTF-8 (letters beyond ASCII written as
// UTF-8 sequences, which that encoding would turn into pairs of signs) is left as it stands,
// with the offset of its first such letter in utf8Divergente. declarada is the encoding the
// declaration names (empty with a byte-order mark).
std::optional<LeituraNota> TextoEmUtf8(const QByteArray& conteudo, QByteArray& utf8,
                                       bool& decodificado, qsizetype& utf8Divergente,
                                       QString& declarada)
{
    decodificado = true;
    utf8Divergente = -1;
    const std::optional<QStringConverter::Encoding> marca =
        QStringConverter::encodingForData(conteudo, u'<');
    if (marca && *marca != QStringConverter::Utf8) {
        QStringDecoder decodificador(*marca);
        const QString texto = decodificador(conteudo);
        if (decodificador.hasError())
            return RecusaLeitura(
                SituacaoLeitura::Codificacao,
                u"O texto do arquivo não está em %1, a codificação que ele "
                "indica."_s.arg(QString::fromLatin1(QStringConverter::nameForEncoding(*marca))));
        utf8 = texto.toUtf8();
        return std::nullopt;
    }
    declarada = marca ? QString() : CodificacaoDeclarada(conteudo);
    if (const std::optional<UmByte> umByte = CodificacaoDeUmByte(declarada)) {
        utf8Divergente = PrimeiroMultibyteUtf8(conteudo);
        utf8 = utf8Divergente >= 0 ? conteudo : Utf8DeUmByte(conteudo, *umByte);
        return std::nullopt;
    }
    utf8 = conteudo;
    decodificado = false;
    return std::nullopt;
}

// The refusal of the bytes at offset p, which no UTF-8 sequence forms, naming their element; the
// file was read as UTF-8 because it declares it (or nothing), or declares an encoding the program
// does not read.
std::optional<LeituraNota> RecusaUtf8(qsizetype p, const pugi::xml_document& doc,
                                      const QString& declarada)
{
    const QString elemento = ElementoNaPosicao(doc, p);
    const bool desconhecida = !declarada.isEmpty() && declarada != u"utf-8"_s &&
                              declarada != u"utf8"_s && declarada != u"us-ascii"_s &&
                              declarada != u"ascii"_s;
    if (desconhecida)
        return RecusaLeitura(SituacaoLeitura::Codificacao,
                             u"O texto do elemento <%1> não está em UTF-8 (byte %2), e o arquivo "
                             "declara a codificação \"%3\", que o programa não lê: salve o "
                             "arquivo em UTF-8."_s.arg(elemento)
                                 .arg(p + 1)
                                 .arg(declarada));
    return RecusaLeitura(SituacaoLeitura::Codificacao,
                         u"O texto do elemento <%1> não está em UTF-8, a codificação do "
                         "arquivo (byte %2): salve o arquivo em UTF-8 ou declare nele a sua "
                         "codificação."_s.arg(elemento)
                             .arg(p + 1));
}

} // namespace

std::optional<LeituraNota> AbreXML(const QByteArray& conteudo, pugi::xml_document& doc)
{
    if (conteudo.size() > TamanhoMaximoXML)
        return ArquivoGrande();
    QByteArray utf8;
    bool decodificado = false;
    qsizetype utf8Divergente = -1;
    QString declarada;
    if (std::optional<LeituraNota> recusa =
            TextoEmUtf8(conteudo, utf8, decodificado, utf8Divergente, declarada))
        return recusa;
    const unsigned opcoes = pugi::parse_default | pugi::parse_doctype;
    if (!doc.load_buffer(utf8.constData(), size_t(utf8.size()), opcoes, pugi::encoding_utf8))
        return NaoXML();
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype)
            return RecusaLeitura(SituacaoLeitura::NaoXML,
                                 u"O arquivo traz uma declaração DOCTYPE, que uma nota fiscal "
                                 "eletrônica não tem: ele não é lido."_s);
    if (utf8Divergente >= 0)
        return RecusaLeitura(SituacaoLeitura::Codificacao,
                             u"O arquivo declara a codificação \"%1\", mas o texto do elemento "
                             "<%2> está em UTF-8 (byte %3): corrija a declaração do arquivo para "
                             "UTF-8."_s.arg(declarada, ElementoNaPosicao(doc, utf8Divergente))
                                 .arg(utf8Divergente + 1));
    // Bytes of another encoding read as UTF-8 would be stored as replacement characters.
    const ExameTexto exame = ExaminaTexto(utf8, !decodificado);
    if (exame.invalido >= 0)
        return RecusaUtf8(exame.invalido, doc, declarada);
    if (const Controle c = exame.controle; c.posicao >= 0)
        return RecusaLeitura(
            SituacaoLeitura::Controle,
            u"O texto do elemento <%1> contém um caractere de controle (U+%2), que uma nota não "
            "pode conter."_s.arg(ElementoNaPosicao(doc, c.posicao))
                .arg(QString::number(c.codigo, 16).toUpper().rightJustified(4, u'0')));
    return std::nullopt;
}

std::optional<LeituraNota> ConteudoDoArquivo(const QString& caminho, QByteArray& conteudo)
{
    QFile arquivo(caminho);
    const auto ilegivel = [] {
        return RecusaLeitura(SituacaoLeitura::Ilegivel, u"Não foi possível ler o arquivo."_s);
    };
    if (!arquivo.open(QIODevice::ReadOnly))
        return ilegivel();
    if (arquivo.size() > TamanhoMaximoXML)
        return ArquivoGrande();
    conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        return ilegivel();
    return std::nullopt;
}
