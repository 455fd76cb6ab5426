#pragma once

#include "NotaXML.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/FaixasCampos.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <type_traits>

// What the readers of the electronic notes share: elements found by their local names (any
// namespace prefix), values as the layouts write them, and the opening of a file as one XML tree.

// The largest file taken as one note; a bigger one is refused before it is parsed.
constexpr qint64 TamanhoMaximoXML = 16 * 1024 * 1024;

// An element whose text is not what the layout says (a number, a date), a number above what
// a note's column holds (limite, the largest it takes) or a negative number, which the layout's
// amounts and rates never are: the note is refused, naming the element, where it stands (onde:
// " do item 2", " dos totais da nota"; empty for a group of one occurrence) and its text as the
// file writes it.
struct ValorInvalido {
    QString elemento;
    QString texto;
    QString limite{};
    bool negativo = false;
    QString onde{};
};

// A node is a handle to the parser's node, null when it holds none: a null node and the test of
// one are made on the handle itself, without a call into the parser's library.
static_assert(std::is_trivially_copyable_v<pugi::xml_node> &&
              sizeof(pugi::xml_node) == sizeof(const void*));
inline const pugi::xml_node NoNulo{};
inline bool Nulo(const pugi::xml_node& n)
{
    return std::bit_cast<const void*>(n) == nullptr;
}
// Whether two handles name the same node.
inline bool Mesmo(const pugi::xml_node& a, const pugi::xml_node& b)
{
    return std::bit_cast<const void*>(a) == std::bit_cast<const void*>(b);
}

QString NomeLocal(const pugi::xml_node& n);
bool TemNome(const pugi::xml_node& n, const char* nome);
pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome);

// What a walk of the tree does after a node.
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

// The first element of that name below the node, in document order.
pugi::xml_node Descendente(const pugi::xml_node& raiz, const char* nome);
// Every element of that name below the node, in document order (none inside another).
QList<pugi::xml_node> Descendentes(const pugi::xml_node& raiz, const char* nome);
// The same, none searched inside an element named fora.
QList<pugi::xml_node> DescendentesFora(const pugi::xml_node& raiz, const char* nome,
                                       const char* fora);
// A local name of the layout with its hash, formed at compile time from the literal (or at run
// time from a name the code chooses, deTexto), so a lookup compares one number per element.
class NomeXML {
public:
    consteval NomeXML(const char* nome) : NomeXML(nome, 0) {}
    static constexpr NomeXML deTexto(const char* nome) { return NomeXML(nome, 0); }
    constexpr std::string_view texto() const { return texto_; }
    constexpr quint32 hash() const { return hash_; }
    // The hash of bytes, as a lookup computes it for an element's name.
    static constexpr quint32 Hash(std::string_view bytes)
    {
        quint32 h = 2166136261u;
        for (const char c : bytes)
            h = (h ^ quint8(c)) * 16777619u;
        return h;
    }

private:
    constexpr NomeXML(const char* nome, int) : texto_(nome), hash_(Hash(texto_)) {}
    std::string_view texto_;
    quint32 hash_;
};

// The element children of a node by their local names, found in one walk of the children, for
// a reader that takes many fields of one element.
class Filhos {
public:
    explicit Filhos(const pugi::xml_node& pai);
    // The first child of that name, or a null node.
    pugi::xml_node operator()(NomeXML nome) const
    {
        if (!(hashes_ & Bit(nome.hash())))
            return NoNulo;
        for (const Filho& f : filhos_)
            if (f.hash == nome.hash() && Iguais(f.nome, nome.texto()))
                return f.no;
        return NoNulo;
    }
    // The last child of that name, or a null node (a repeated group keeps its last occurrence).
    pugi::xml_node ultimo(NomeXML nome) const
    {
        if (!(hashes_ & Bit(nome.hash())))
            return NoNulo;
        for (qsizetype k = filhos_.size() - 1; k >= 0; --k)
            if (filhos_[k].hash == nome.hash() && Iguais(filhos_[k].nome, nome.texto()))
                return filhos_[k].no;
        return NoNulo;
    }
    // The first element child, or a null node.
    pugi::xml_node primeiro() const { return filhos_.isEmpty() ? NoNulo : filhos_[0].no; }
    // How many children have that name.
    qsizetype quantos(NomeXML nome) const
    {
        return std::count_if(filhos_.begin(), filhos_.end(), [&](const Filho& f) {
            return f.hash == nome.hash() && Iguais(f.nome, nome.texto());
        });
    }

    // Each child with its local name, in the file's order.
    struct Filho {
        quint32 hash;
        std::string_view nome;
        pugi::xml_node no;
    };
    const Filho* begin() const { return filhos_.begin(); }
    const Filho* end() const { return filhos_.end(); }

private:
    static constexpr quint64 Bit(quint32 hash) { return quint64(1) << (hash & 63); }
    // Names are short: compared here rather than by a call into the C library.
    static bool Iguais(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] != b[k])
                return false;
        return true;
    }
    QVarLengthArray<Filho, 32> filhos_;
    // A bit for each child's hash: most names a reader asks for are absent, and a name whose
    // bit is clear is known absent without a look over the children.
    quint64 hashes_ = 0;
};

QString Texto(const pugi::xml_node& pai, const char* nome);
bool Tem(const pugi::xml_node& pai, const char* nome);
// A child's number inside the range the range table gives the column that stores it (campo, as
// "QtProduto" or "PesoBruto"); 0 without the child; ValorInvalido, with the range's upper limit,
// when it is no number, is negative or is above it.
double NumeroNaFaixa(const pugi::xml_node& pai, const char* nome, const CampoNumerico& campo);
double NumeroNaFaixa(const Filhos& filhos, NomeXML nome, const CampoNumerico& campo);
// The same check of an element's own text against a range (0 for a null element).
double NumeroNaFaixa(const pugi::xml_node& elemento, const FaixaCampo& faixa);
// The readings of an element already found (0 for a null one): its decimal number ("." as
// separator; ValorInvalido when it is none) and its amount (Valor).
double NumeroDoElemento(const pugi::xml_node& elemento);
double ValorDoElemento(const pugi::xml_node& elemento);
// A child's amount, read from its text in whole cents (CentavosDoTexto); 0 without the child;
// ValorInvalido when the text is no amount, is negative, or is above the largest a note's column
// holds (whose cents a double keeps exactly).
double Valor(const pugi::xml_node& pai, const char* nome);
// The same readings of a child found among the children already walked.
QString Texto(const Filhos& filhos, NomeXML nome);
bool Tem(const Filhos& filhos, NomeXML nome);
double Valor(const Filhos& filhos, NomeXML nome);
// An element's text without the blanks around it (an absent element's is empty).
QString TextoDoElemento(const pugi::xml_node& n);
// A decimal as the layouts write it: an optional sign, digits and an optional "." with digits
// after it. Anything else ("NaN", "inf", "1e400", "12,5,3", "") is no number.
std::optional<double> DecimalDoTexto(const QString& texto);
// A date as the layouts write it: its first ten characters, year-month-day (time and offset
// dropped, the day never shifted), between the years a note's date columns take (1900 to 2100).
QDate Data(const pugi::xml_node& pai, const char* nome);
QDate Data(const Filhos& filhos, NomeXML nome);

LeituraNota RecusaLeitura(SituacaoLeitura s, const QString& mensagem);
LeituraNota NaoXML();
LeituraNota ElementoInvalido(const ValorInvalido& v);
// A file holding several notes of a model (NF-e, NFS-e) with their numbers: the imports take one
// note a file, and never import a part of one in silence.
LeituraNota RecusaVariasNotas(const QString& modelo, const QStringList& numeros);

// Parses the bytes of a file: the encoding its byte-order mark or declaration names (UTF-8,
// UTF-16, UTF-32, ISO-8859-1, ISO-8859-15, windows-1252; UTF-8 without either), entities decoded.
// The refusal of a file above the size cap, not well-formed, with a DOCTYPE, whose text is not in
// the encoding it is read as (never stored as replacement characters), or that holds a control
// character, as a byte or a character reference (naming its element).
std::optional<LeituraNota> AbreXML(const QByteArray& conteudo, pugi::xml_document& doc);

// The bytes of a file into conteudo, or the refusal of a file that cannot be read or is above the
// size cap.
std::optional<LeituraNota> ConteudoDoArquivo(const QString& caminho, QByteArray& conteudo);
