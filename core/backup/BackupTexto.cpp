/*
 * Turns the database's rows into one text of records separated by "|", and puts such a text back
 * over the tables. On the way out, GeraBackupTexto builds the text in memory and GravaBackupTexto
 * writes it to disk. On the way back, RestauraBackupTexto takes the file's bytes through
 * TextoDoDump (checksum and encoding), LeitorDump (records), LinhasDoDump (typed values and
 * statements) and ContagemDoDump (row counts), all before the first row is deleted. The deletes
 * and inserts then run in one transaction, which is confirmed after the links between the tables
 * have been looked at. FormataValorBackup and ValorDoLiteral are the two halves of the value
 * syntax, so a change in one needs its match in the other.
 */
#include "BackupTexto.h"

#include "BackupBanco.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/NotasSemLinhasLivro.h"
#include "core/banco/Transacao.h"
#include "core/config/FalhaDoDisco.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

// Width of the name field that opens a record. The writer pads with blanks up to it and the reader
// demands exactly that: "empresas" (8 letters) is followed by 42 blanks. Another width would make
// the dumps already written unreadable.
constexpr int LarguraNome = 50;

// The name field of the last record of a dump: the number of rows written of each table, as
// "table=n" separated by ";", then "sha256=" and the SHA-256 of the file's bytes before this
// record. No table can bear the name.
const QString MarcaContagem = QStringLiteral("--CONTAGEM");
// Shares the "name=value" form of the table counts, so LeitorDump::contagem skips it by this name.
// ConfereSomaDump spells the same word inside its regular expression, and the two must agree.
const QString ItemSha256 = QStringLiteral("sha256");

// The name field of the first record of the dumps this program writes, and the record's text:
// the form of the file and its encoding. Dumps without it are of the older 8-bit form.
const QString MarcaFormato = QStringLiteral("--FORMATO");
// TextoDoDump compares this text whole, so a dump with any other text after the format marker is
// refused as an unknown format. Changing it shuts out the dumps that carry the present one.
const QString TextoFormato = QStringLiteral("formato=2;codificacao=UTF-8");

// Doubles the apostrophes inside the text, so the reader can tell them from the closing one:
// D'Avila is written 'D''Avila'. A "|" or a comma needs no escape, because LeitorDump::literal
// reads up to the closing apostrophe and pays no heed to what lies between.
QString EntreApostrofos(QString texto)
{
    texto.replace(u'\'', QStringLiteral("''"));
    return u'\'' + texto + u'\'';
}

// A date or a date and time as the database hands it over (ISO text on SQLite).
QDateTime LeDataHora(const QVariant& valor)
{
    // A date alone gets midnight, so callers handle a single type. Text that is no date gives an
    // invalid QDateTime, which the callers test with isValid().
    if (valor.typeId() == QMetaType::QDate)
        return QDateTime(valor.toDate(), QTime(0, 0));
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime();
    const QString t = valor.toString().trimmed();
    // Ten characters are a date with no time, as in "2026-03-05"; anything longer is read as date
    // and time, with the blank in position 10 turned into the ISO "T".
    if (t.size() == 10)
        return QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    QString iso = t;
    if (iso.size() > 10 && iso[10] == u' ')
        iso[10] = u'T';
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

// Midnight counts as having no time. A date and time at 00:00:00 is therefore written as a date
// alone, and reading it back gives midnight again, so nothing is lost.
bool TemHora(const QTime& hora)
{
    return hora != QTime(0, 0);
}

// A time of day as written in the dump and stored: milliseconds only when there are some.
QString TextoHora(const QTime& hora)
{
    return hora.toString(hora.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

// Accepts the words in English or Portuguese, in any case, or a whole number, where anything but
// zero is true: "-1" and "1" both mean yes. An empty or other text gives nullopt, which the
// callers turn into an error instead of taking it as false.
std::optional<bool> LeSimNao(const QString& texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("verdadeiro"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("falso"))
        return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n != 0;
}

// Being noreturn, it lets FormataValorBackup go straight on after a failed check. GeraBackupTexto
// catches the error and adds the table, the row and the field.
[[noreturn]] void ValorInadequado(const QVariant& valor, const QString& tipo)
{
    throw ErroBackup(QStringLiteral("O valor \"%1\" não é %2.").arg(valor.toString(), tipo));
}

// ---- reading the dump ---------------------------------------------------------------------

// Older dumps are 8-bit Windows text: bytes 0x80-0x9F differ from Latin-1.
QString DecodificaWindows1252(const QByteArray& bytes)
{
    static constexpr char16_t Faixa80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString texto(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative there, and
        // the range test below would miss it.
        const auto b = static_cast<unsigned char>(bytes[i]);
        texto[i] = QChar(b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char16_t(b));
    }
    return texto;
}

// The dumps without the format record: UTF-8 when the whole file is, else Windows text.
QString DecodificaDumpSemMarca(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of being held
    // for a next call. Without it, a file ending in half a character would pass for UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? DecodificaWindows1252(bytes) : texto;
}

// A value as it is spelled in the dump, before its column is known: Texto came between
// apostrophes, Data between "#", and Simples is bare. ValorDoLiteral decides which spellings a
// column's type accepts.
struct Literal {
    enum Tipo { Nulo, Texto, Data, Simples } tipo = Simples;
    QString texto;
};

// One INSERT of the dump. campos and valores run in parallel; LeitorDump::le refuses a record
// where their sizes differ, so LinhasDoDump can index both with one counter.
struct Registro {
    qsizetype numero = 0;
    qsizetype inicio = 0; // position of the record in the text
    QString tabela;
    QStringList campos;
    QList<Literal> valores;
};

// The rows of one table in a dump.
struct ContagemTabela {
    QString tabela;
    qint64 linhas = 0;
};

// An absent contagem (no final record) is not the same as an empty list (a final record naming no
// table): RestauraBackupTexto calls a file without rows empty only in the first case.
struct DumpLido {
    QList<Registro> registros;
    std::optional<QList<ContagemTabela>> contagem; // the last record, when the dump has one
    qsizetype inicioContagem = -1;                 // its position in the text
};

// A hand-written parser that goes forward through the text with one position, p_, and throws
// ErroBackup at the first thing out of place. Neither p_ nor atual_ is reset by dump(), so a
// reader serves for one call.
class LeitorDump {
public:
    explicit LeitorDump(const QString& texto) : t_(texto) {}

    DumpLido dump()
    {
        DumpLido dump;
        qsizetype numero = 1;
        // The format record is no INSERT, so it is jumped over; p_ stays on its closing "|", which
        // the loop below consumes. A format record with no "|" after it leaves nothing to read.
        if (t_.startsWith(MarcaFormato.leftJustified(LarguraNome))) {
            p_ = t_.indexOf(u'|');
            if (p_ < 0)
                return dump;
            ++numero;
        }
        while (true) {
            for (; p_ < t_.size() && t_[p_] == u'|'; ++p_)
                ++numero; // an empty record
            // A line break or blanks after the last "|" end the dump quietly; without this test
            // they would be read as a record with a broken name field.
            if (restoEmBranco())
                return dump;
            // Clearing atual_ also clears its table name, so an error in the next name field is
            // not blamed on the table of the record before.
            atual_ = Registro{numero, p_, {}, {}, {}};
            // The whole padded field is compared. A table's record can't be taken for this one,
            // since Identificador refuses a name that starts with "-".
            if (t_.mid(p_, LarguraNome) == MarcaContagem.leftJustified(LarguraNome)) {
                dump.inicioContagem = p_;
                dump.contagem = contagem();
                return dump;
            }
            le();
            dump.registros.append(atual_);
            if (restoEmBranco())
                return dump;
            // le() stops right after the closing ")", and the "|" must come at once, with no blank
            // between. Reading t_[p_] is in range here, because restoEmBranco() has just found a
            // character that is not blank at p_ or later.
            if (t_[p_] != u'|')
                falha(QStringLiteral("esperado \"|\" após o registro"));
            ++p_;
            ++numero;
        }
    }

private:
    // The record of the counts, which ends the dump.
    QList<ContagemTabela> contagem()
    {
        const QString resto = t_.mid(p_ + LarguraNome).trimmed();
        // The counts must close the file. A "|" after them would mean more records that nobody
        // counted.
        if (resto.contains(u'|'))
            falha(QStringLiteral("a contagem final não é o último registro"));
        QList<ContagemTabela> lista;
        for (const QString& item : resto.split(u';', Qt::SkipEmptyParts)) {
            const QString tabela = item.section(u'=', 0, 0).trimmed();
            if (tabela == ItemSha256)
                continue; // checked on the file's bytes
            // An item such as "empresas=3" gives the table and 3. A missing, negative or
            // non-numeric count is refused here, while whether the table exists is left to
            // ContagemDoDump, which knows the database.
            bool ok = false;
            const qint64 linhas = item.section(u'=', 1).trimmed().toLongLong(&ok);
            if (!Identificador(tabela) || !item.contains(u'=') || !ok || linhas < 0)
                falha(QStringLiteral("contagem final ilegível"));
            lista.append({tabela, linhas});
        }
        return lista;
    }

    [[noreturn]] void falha(const QString& oque) const
    {
        const QString onde = atual_.tabela.isEmpty()
                                 ? QString::number(atual_.numero)
                                 : QStringLiteral("%1 (%2)").arg(atual_.numero).arg(atual_.tabela);
        throw ErroBackup(QStringLiteral("O arquivo de backup está danificado no registro %1: %2.")
                             .arg(onde, oque));
    }

    // Reads one record from its name field to the ")" that closes VALUES, and leaves p_ just after
    // it. The table's name stands twice, in the field and in the command, and both must agree,
    // ignoring case.
    void le()
    {
        const QString campo = t_.mid(p_, LarguraNome);
        const QString nome = campo.trimmed();
        // The field must be the name followed by blanks and nothing else. A leading blank, or a
        // text shorter than the field, means that the records have shifted.
        if (campo.size() < LarguraNome || !Identificador(nome) ||
            campo != nome.leftJustified(LarguraNome))
            falha(QStringLiteral("falta o nome da tabela em 50 caracteres"));
        atual_.tabela = nome;
        p_ += LarguraNome;
        palavra(QStringLiteral("INSERT"));
        palavra(QStringLiteral("INTO"));
        if (identificador().compare(nome, Qt::CaseInsensitive) != 0)
            falha(QStringLiteral("a tabela do comando não é a do registro"));
        simbolo(u'(');
        do
            atual_.campos << identificador();
        while (separador());
        palavra(QStringLiteral("VALUES"));
        simbolo(u'(');
        do
            atual_.valores << literal();
        while (separador());
        if (atual_.valores.size() != atual_.campos.size())
            falha(QStringLiteral("%1 campos e %2 valores")
                      .arg(atual_.campos.size())
                      .arg(atual_.valores.size()));
    }

    // Tests a name, while identificador() below, with a small first letter, reads one from the
    // text. The limit of 127 is needed because isLetterOrNumber() also accepts accented letters.
    static bool Identificador(const QString& s)
    {
        if (s.isEmpty() || s[0].isDigit())
            return false;
        for (const QChar c : s)
            if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 127)
                return false;
        return true;
    }

    bool restoEmBranco() const
    {
        for (qsizetype i = p_; i < t_.size(); ++i)
            if (!t_[i].isSpace())
                return false;
        return true;
    }

    void brancos()
    {
        while (p_ < t_.size() && t_[p_].isSpace())
            ++p_;
    }

    // Takes the longest run of name characters after any blanks. An empty run fails the test and
    // throws, so the caller gets a usable name or no return at all; palavra() reads the SQL
    // keywords through it as well.
    QString identificador()
    {
        brancos();
        const qsizetype inicio = p_;
        while (p_ < t_.size() && t_[p_].unicode() < 128 &&
               (t_[p_].isLetterOrNumber() || t_[p_] == u'_'))
            ++p_;
        const QString nome = t_.mid(inicio, p_ - inicio);
        if (!Identificador(nome))
            falha(QStringLiteral("nome de campo ou tabela esperado"));
        return nome;
    }

    void palavra(const QString& esperada)
    {
        if (identificador().compare(esperada, Qt::CaseInsensitive) != 0)
            falha(QStringLiteral("esperado %1").arg(esperada));
    }

    void simbolo(QChar c)
    {
        brancos();
        if (p_ >= t_.size() || t_[p_] != c)
            falha(QStringLiteral("esperado \"%1\"").arg(c));
        ++p_;
    }

    // After an item of a list: true at ",", false at the closing ")".
    bool separador()
    {
        brancos();
        if (p_ < t_.size() && t_[p_] == u',') {
            ++p_;
            return true;
        }
        simbolo(u')');
        return false;
    }

    // Reads one value and leaves p_ just after it, so that separador() finds the comma or the ")".
    // The first character decides the form: an apostrophe, a "#", or a bare word.
    Literal literal()
    {
        brancos();
        if (p_ >= t_.size())
            falha(QStringLiteral("o registro termina antes dos valores"));
        Literal l;
        if (t_[p_] == u'\'') {
            l.tipo = Literal::Texto;
            l.texto = QStringLiteral(""); // an empty text, not a null one
            // An apostrophe followed by another stands for one in the text, and a single one ends
            // it. In 'D''Avila' the pair adds one apostrophe and skips both characters, and the
            // last one returns with p_ past it.
            for (++p_;; ++p_) {
                if (p_ >= t_.size())
                    falha(QStringLiteral("texto sem o apóstrofo final"));
                if (t_[p_] != u'\'') {
                    l.texto += t_[p_];
                } else if (p_ + 1 < t_.size() && t_[p_ + 1] == u'\'') {
                    l.texto += u'\'';
                    ++p_;
                } else {
                    ++p_;
                    return l;
                }
            }
        }
        if (t_[p_] == u'#') {
            const qsizetype fim = t_.indexOf(u'#', p_ + 1);
            if (fim < 0)
                falha(QStringLiteral("data sem o \"#\" final"));
            l.tipo = Literal::Data;
            l.texto = t_.mid(p_ + 1, fim - p_ - 1);
            p_ = fim + 1;
            return l;
        }
        // A bare value ends at a comma, a ")" or a blank. A number with a decimal comma can't be
        // written bare for this reason: 1,5 would be read as the two values 1 and 5, so
        // FormataValorBackup puts it between apostrophes.
        const qsizetype inicio = p_;
        while (p_ < t_.size() && t_[p_] != u',' && t_[p_] != u')' && !t_[p_].isSpace())
            ++p_;
        l.texto = t_.mid(inicio, p_ - inicio);
        if (l.texto.isEmpty())
            falha(QStringLiteral("valor ausente"));
        if (l.texto.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
            l.tipo = Literal::Nulo;
        return l;
    }

    // A reference, not a copy: the string given to the constructor must live as long as the
    // reader.
    const QString& t_;
    qsizetype p_ = 0;
    Registro atual_;
};

QDateTime LeDataDump(const QString& texto)
{
    // The C locale reads English month names whatever the language of the PC, as
    // FormataValorBackup writes them: "05 Mar 2026 14:30:15". A text that fits none of the three
    // forms is tried as ISO, and the result is invalid when that fails too.
    for (const char* formato : {"d MMM yyyy HH:mm:ss.zzz", "d MMM yyyy HH:mm:ss", "d MMM yyyy"}) {
        const QDateTime dt = QLocale::c().toDateTime(texto.trimmed(), QLatin1String(formato));
        if (dt.isValid())
            return dt;
    }
    return LeDataHora(texto);
}

// The value of one literal for a column; an empty text says what is wrong.
QVariant ValorDoLiteral(const Literal& l, TipoCampo tipo, QString& erro)
{
    // Null passes for any type of column; whether the column accepts it is left to the database.
    // Failure is told by erro and not by the returned value, so the caller has to test erro.
    if (l.tipo == Literal::Nulo)
        return QVariant(QMetaType::fromType<QString>());
    // Numbers, yes/no values and texts may come quoted or bare, since the writer quotes some and
    // not others. A "#" literal in such a column is refused.
    const bool texto = l.tipo == Literal::Texto || l.tipo == Literal::Simples;
    bool ok = false;
    switch (tipo) {
    case TipoCampo::Inteiro: {
        const qlonglong n = l.texto.trimmed().toLongLong(&ok);
        if (texto && ok)
            return n;
        erro = QStringLiteral("número inteiro inválido");
        return {};
    }
    case TipoCampo::Duplo: {
        QString t = l.texto.trimmed();
        // Either decimal sign is taken, but no thousands separator: "1,5" becomes 1.5, while
        // "1.234,5" becomes "1.234.5" and is refused.
        t.replace(u',', u'.');
        const double d = QLocale::c().toDouble(t, &ok);
        if (texto && ok)
            return d;
        erro = QStringLiteral("número inválido");
        return {};
    }
    case TipoCampo::SimNao:
        if (const auto b = LeSimNao(l.texto); texto && b)
            return *b;
        erro = QStringLiteral("valor sim/não inválido");
        return {};
    case TipoCampo::Data:
    case TipoCampo::DataHora: {
        const QDateTime dt = l.tipo == Literal::Data ? LeDataDump(l.texto) : LeDataHora(l.texto);
        if (!dt.isValid()) {
            erro = QStringLiteral("data inválida");
            return {};
        }
        // A date column gets a plain date only when the time is midnight; a time found there is
        // kept, not dropped.
        if (tipo == TipoCampo::Data && !TemHora(dt.time()))
            return dt.date();
        return dt;
    }
    case TipoCampo::Binario: {
        const QByteArray hex = l.texto.toLatin1();
        const auto resultado = QByteArray::fromHex(hex);
        // fromHex() skips characters that are not hexadecimal, so the bytes are turned back into
        // text and compared. "4G" would otherwise pass as a shorter value. toLower() lets capital
        // digits through.
        if (l.tipo == Literal::Texto && hex.size() % 2 == 0 && resultado.toHex() == hex.toLower())
            return resultado;
        erro = QStringLiteral("dados binários inválidos");
        return {};
    }
    case TipoCampo::Texto:
        if (texto)
            return l.texto;
        erro = QStringLiteral("texto inválido");
        return {};
    }
    return {};
}

// Offset of the first byte that is not part of valid UTF-8, or -1.
qsizetype PrimeiroByteForaUtf8(QByteArrayView bytes)
{
    // Smallest code point allowed for each number of following bytes. A value below it was written
    // in more bytes than it needs, which UTF-8 forbids: the bytes C0 80 give 0, under the 0x80
    // that two bytes start at.
    static constexpr char32_t Minimo[] = {0, 0x80, 0x800, 0x10000};
    for (qsizetype i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int seguintes = 0;
        char32_t ponto = c;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
            seguintes = 1, ponto = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            seguintes = 2, ponto = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            seguintes = 3, ponto = c & 0x07;
        else
            return i;
        // The sequence runs past the end. With 10 bytes, a lead byte at 8 that asks for 2 more
        // would need byte 10, and 8 + 2 >= 10 refuses it before anything is read out of range.
        if (i + seguintes >= bytes.size())
            return i;
        for (int k = 1; k <= seguintes; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80)
                return i;
            ponto = (ponto << 6) | (d & 0x3F);
        }
        // Refuses the surrogate range and whatever lies above the last code point too. The
        // position returned is the start of the sequence, so the bytes before it are valid UTF-8,
        // which TextoDoDump counts on when it decodes them alone.
        if (ponto < Minimo[seguintes] || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            return i;
        i += seguintes + 1;
    }
    return -1;
}

// Gives the digits in lower case, the only form the regular expression in ConfereSomaDump accepts.
QByteArray Sha256Hex(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A dump with the format record ends with its record of counts, whose SHA-256 must be the one of
// every byte before that record.
void ConfereSomaDump(const QByteArray& bytes, const QString& caminho)
{
    const QByteArray marcaFim = '|' + MarcaContagem.leftJustified(LarguraNome).toLatin1();
    // The last occurrence is taken, since the marker could also stand inside a text value of some
    // row. The expression then wants the checksum at the very end, with nothing but white space
    // after it.
    const qsizetype fim = bytes.lastIndexOf(marcaFim);
    static const QRegularExpression soma(QStringLiteral(";sha256=([0-9a-f]{64})\\s*$"));
    const QRegularExpressionMatch m =
        fim < 0 ? QRegularExpressionMatch()
                : soma.match(QString::fromLatin1(bytes.mid(fim + marcaFim.size())));
    if (!m.hasMatch())
        throw ErroBackup(QStringLiteral("O arquivo de backup %1 está incompleto ou danificado: "
                                        "o seu registro final, com a soma de verificação, não "
                                        "está no fim do arquivo. Nada foi restaurado.")
                             .arg(caminho));
    // The sum covers fim + 1 bytes, so the "|" before the final record is included, just as
    // GeraBackupTexto hashes its body with the closing "|".
    if (Sha256Hex(QByteArrayView(bytes).first(fim + 1)) != m.captured(1).toLatin1())
        throw ErroBackup(QStringLiteral("O arquivo de backup %1 foi alterado ou está danificado: "
                                        "a soma de verificação (SHA-256) não confere. Nada foi "
                                        "restaurado.")
                             .arg(caminho));
}

// The record that holds the character at posicao, for the message about it.
QString RegistroNaPosicao(const QString& texto, qsizetype posicao)
{
    // Parses the text a second time, only to word an error. posicao counts characters, not bytes.
    // If the text does not parse, the reader's own error leaves in place of the answer.
    const DumpLido dump = LeitorDump(texto).dump();
    if (dump.inicioContagem >= 0 && posicao >= dump.inicioContagem)
        return QStringLiteral("final");
    QString onde = QStringLiteral("1");
    // Records come in the order of the text, so the last one that starts at or before posicao is
    // the one holding it. A position before the first record keeps the "1".
    for (const Registro& r : dump.registros)
        if (r.inicio <= posicao)
            onde = QStringLiteral("%1 (%2)").arg(r.numero).arg(r.tabela);
    return onde;
}

// The text of a dump file. The dumps this program writes start with the format record: their
// checksum is checked, then their encoding, record by record. Older dumps are read as before.
QString TextoDoDump(const QByteArray& bytes, const QString& caminho)
{
    const QByteArray marca = MarcaFormato.leftJustified(LarguraNome).toLatin1();
    if (!bytes.startsWith(marca))
        return DecodificaDumpSemMarca(bytes);
    const qsizetype fimFormato = bytes.indexOf('|');
    if (fimFormato < 0 ||
        bytes.mid(marca.size(), fimFormato - marca.size()).trimmed() != TextoFormato.toLatin1())
        throw ErroBackup(QStringLiteral("O arquivo de backup %1 é de um formato que este programa "
                                        "não conhece.")
                             .arg(caminho));
    // The checksum goes before the encoding, so a file changed after it was written is reported as
    // changed and not as badly encoded.
    ConfereSomaDump(bytes, caminho);
    // Bytes that are not UTF-8 become U+FFFD, which leaves the records where they are.
    const QString texto = QString::fromUtf8(bytes);
    const qsizetype invalido = PrimeiroByteForaUtf8(bytes);
    // The offset is in bytes and the records are placed in characters, hence the decoding of the
    // part before it. After "ção", 5 bytes, the bad byte is at character 3.
    if (invalido >= 0)
        throw ErroBackup(
            QStringLiteral("O arquivo de backup está danificado no registro %1: o texto não está "
                           "em UTF-8. Nada foi restaurado.")
                .arg(RegistroNaPosicao(texto, QString::fromUtf8(bytes.left(invalido)).size())));
    return texto;
}

// A value as stored: dates and times as text with their milliseconds, the rest as the layer
// converts it.
QVariant ValorParaGravar(const QVariant& valor, Motor motor)
{
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = valor.toDateTime();
        return dt.date().toString(Qt::ISODate) + u' ' + TextoHora(dt.time());
    }
    return ValorParaMotor(valor, motor == Motor::SQLite);
}

// A record ready to be run. valores and campos follow the order of the "?" marks in sql, and
// numero is kept for the messages.
struct Linha {
    qsizetype numero = 0;
    QString tabela;
    QString sql;
    QVariantList valores;
    QStringList campos; // the columns of the values, as the database names them
};

// Every record turned into a statement on the tables of the restore, before anything is written.
QList<Linha> LinhasDoDump(QSqlDatabase db, const QList<Registro>& registros)
{
    QHash<QString, QString> nomes; // lower case -> name in the database
    for (const QString& t : TabelasBackupTexto(db))
        nomes.insert(t.toLower(), t);
    // The columns are asked of the database once for each table, not once for each record.
    QHash<QString, QList<Coluna>> colunas;
    QList<Linha> linhas;
    const Motor motor = MotorDe(db);
    for (const Registro& r : registros) {
        const auto falha = [&](const QString& oque) {
            throw ErroBackup(
                QStringLiteral("O arquivo de backup está danificado no registro %1 (%2): %3.")
                    .arg(r.numero)
                    .arg(r.tabela, oque));
        };
        // The names are those of TabelasBackupTexto, so a record for a table that the text backup
        // leaves out, such as ControleEmpresaRede, is refused as unknown.
        const QString tabela = nomes.value(r.tabela.toLower());
        if (tabela.isEmpty())
            falha(QStringLiteral("tabela desconhecida"));
        if (!colunas.contains(tabela))
            colunas.insert(tabela, ColunasDaTabela(db, tabela));
        const QList<Coluna>& daTabela = colunas[tabela];
        QStringList campos, marcas;
        QSet<QString> vistos;
        Linha linha{r.numero, tabela, {}, {}, {}};
        for (qsizetype i = 0; i < r.campos.size(); ++i) {
            const auto coluna =
                std::find_if(daTabela.begin(), daTabela.end(), [&](const Coluna& c) {
                    return c.nome.compare(r.campos[i], Qt::CaseInsensitive) == 0;
                });
            if (coluna == daTabela.end())
                falha(QStringLiteral("campo desconhecido %1").arg(r.campos[i]));
            // Compared in lower case, so "Codigo" and "CODIGO" in one record count as the same
            // column given twice.
            if (vistos.contains(coluna->nome.toLower()))
                falha(QStringLiteral("campo repetido %1").arg(r.campos[i]));
            vistos.insert(coluna->nome.toLower());
            QString erro;
            const QVariant valor = ValorDoLiteral(r.valores[i], coluna->tipo, erro);
            if (!erro.isEmpty())
                falha(QStringLiteral("%1 no campo %2").arg(erro, coluna->nome));
            campos << coluna->nome;
            marcas << QStringLiteral("?");
            linha.valores << ValorParaGravar(valor, motor);
        }
        // Each text within its column's width, as the writers keep it, before anything is
        // written.
        try {
            const QList<FaixasDaColuna> larguras = FaixasResolvidas(tabela, campos);
            for (qsizetype i = 0; i < linha.valores.size(); ++i)
                if (linha.valores[i].typeId() == QMetaType::QString)
                    ExigeTextoNaColuna(tabela, campos, larguras, i,
                                       linha.valores[i].toString().size());
        } catch (const ErroBanco& e) {
            throw ErroBackup(QStringLiteral("O registro %1 (%2) do backup não pode ser restaurado: "
                                            "%3 Nada foi restaurado.")
                                 .arg(r.numero)
                                 .arg(tabela, e.descricao()));
        }
        // Records of one table with the same fields in the same order get identical text, which
        // RestauraBackupTexto uses as the key to prepare such a statement once.
        linha.sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, campos.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        linha.campos = campos;
        linhas.append(linha);
    }
    return linhas;
}

// Keeps each identity ahead of the codes just restored (PostgreSQL).
void AjustaIdentidades(QSqlDatabase db, const QStringList& tabelas)
{
    if (MotorDe(db) != Motor::PostgreSQL)
        return;
    QSet<QString> restauradas;
    // PostgreSQL folds unquoted names to lower case and its catalogue returns them so; the names
    // are lowered here to match.
    for (const QString& t : tabelas)
        restauradas.insert(t.toLower());
    QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT table_name, column_name FROM "
                                                "information_schema.columns WHERE table_schema = "
                                                "current_schema() AND is_identity = 'YES'"));
    QList<QPair<QString, QString>> identidades;
    while (q.next())
        if (restauradas.contains(q.value(0).toString()))
            identidades.append({q.value(0).toString(), q.value(1).toString()});
    for (const auto& [tabela, coluna] : identidades)
        AjustaSequencia(db, tabela, coluna);
}

// The rows of each table that the dump holds, checked against its last record when it has one
// (a dump cut short, or changed by hand, is refused). In the order of the counts, or of the rows.
QList<ContagemTabela> ContagemDoDump(QSqlDatabase db, const QList<Linha>& linhas,
                                     const std::optional<QList<ContagemTabela>>& contagem)
{
    QList<ContagemTabela> lista;
    QHash<QString, qsizetype> posicao; // lower case -> index in lista
    for (const Linha& l : linhas) {
        auto it = posicao.find(l.tabela.toLower());
        if (it == posicao.end()) {
            it = posicao.insert(l.tabela.toLower(), lista.size());
            lista.append({l.tabela, 0});
        }
        ++lista[*it].linhas;
    }
    // Without a final record there is nothing to check against, and the counts are simply those of
    // the rows read.
    if (!contagem)
        return lista;

    QHash<QString, QString> nomes; // lower case -> name in the database
    for (const QString& t : TabelasBackupTexto(db))
        nomes.insert(t.toLower(), t);
    QList<ContagemTabela> conferida;
    QSet<QString> contadas;
    for (const ContagemTabela& c : *contagem) {
        const QString tabela = nomes.value(c.tabela.toLower());
        if (tabela.isEmpty() || contadas.contains(tabela.toLower()))
            throw ErroBackup(
                QStringLiteral("O arquivo de backup está danificado: a contagem final cita a "
                               "tabela %1 indevidamente.")
                    .arg(c.tabela));
        contadas.insert(tabela.toLower());
        const auto it = posicao.constFind(tabela.toLower());
        // A table counted as 0 has no rows in the dump and still goes into the result, which makes
        // the restore empty it. If the final record says empresas=3 and 2 rows were read, the dump
        // is refused.
        const qint64 lidas = it == posicao.constEnd() ? 0 : lista[*it].linhas;
        if (lidas != c.linhas)
            throw ErroBackup(QStringLiteral("O arquivo de backup está incompleto: a tabela %1 "
                                            "tem %2 registros e a contagem final diz %3.")
                                 .arg(tabela)
                                 .arg(lidas)
                                 .arg(c.linhas));
        conferida.append({tabela, c.linhas});
    }
    // The check the other way round: rows of a table that the final record does not mention.
    for (const ContagemTabela& c : lista)
        if (!contadas.contains(c.tabela.toLower()))
            throw ErroBackup(QStringLiteral("O arquivo de backup está danificado: a tabela %1 "
                                            "não está na contagem final.")
                                 .arg(c.tabela));
    return conferida;
}

// A row of filha that hangs on a row of mae: campo holds mae's chave.
struct Vinculo {
    QString filha;
    QString campo;
    QString mae;
    QString chave;
    QString descricao; // what the rows without their row of mae are
};

// The links that both orphan checks go through; one added here is looked at before and after the
// rows are written. The names go into SQL as they stand, so they must be real tables and columns.
const QList<Vinculo>& Vinculos()
{
    static const QList<Vinculo> vinculos{
        {QStringLiteral("LancamentosParcelas"), QStringLiteral("CodLancamento"),
         QStringLiteral("lancamentos"), QStringLiteral("codigo"),
         QStringLiteral("parcelas sem o seu lançamento")},
        {QStringLiteral("CLFNFItens"), QStringLiteral("CdDoc"), QStringLiteral("CLFNotasFiscais"),
         QStringLiteral("CdDoc"), QStringLiteral("itens de nota fiscal sem a sua nota")},
        {QStringLiteral("CLFNFItensTrib"), QStringLiteral("CdDoc"),
         QStringLiteral("CLFNotasFiscais"), QStringLiteral("CdDoc"),
         QStringLiteral("tributos de itens sem a sua nota fiscal")},
        {QStringLiteral("lancamentos"), QStringLiteral("codempresa"), QStringLiteral("empresas"),
         QStringLiteral("codigo_empresa"), QStringLiteral("lançamentos sem a sua empresa")}};
    return vinculos;
}

// Rows left without the row they hang on, as a line naming the table, the count and the first
// missing codes (in order).
QString LinhaOrfaos(const Vinculo& v, qint64 linhas, const QStringList& codigos)
{
    // An empty text means no orphans, and the callers add nothing to their lists.
    if (linhas == 0)
        return {};
    return QStringLiteral("    %1: %2 %3 (%4 %5)")
        .arg(v.filha)
        .arg(linhas)
        .arg(v.descricao, v.campo, codigos.join(QStringLiteral(", ")));
}

QString OrfaosDoVinculo(QSqlDatabase db, const Vinculo& v)
{
    // A null link is no orphan. Every row is counted, but at most ten different codes are named:
    // rows with codes 7, 7 and 9 give a count of 3 and "7, 9".
    QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT f.%2 FROM %1 f WHERE f.%2 IS NOT NULL AND "
                                                "NOT EXISTS (SELECT 1 FROM %3 m WHERE m.%4 = "
                                                "f.%2) ORDER BY f.%2")
                                     .arg(v.filha, v.campo, v.mae, v.chave));
    qint64 linhas = 0;
    QStringList codigos;
    while (q.next()) {
        ++linhas;
        const QString codigo = q.value(0).toString();
        if (codigos.size() < 10 && !codigos.contains(codigo))
            codigos << codigo;
    }
    return LinhaOrfaos(v, linhas, codigos);
}

// The value of a column in a line of the dump; null when the line does not give it.
QVariant ValorNaLinha(const Linha& l, const QString& campo)
{
    for (qsizetype i = 0; i < l.campos.size(); ++i)
        if (l.campos[i].compare(campo, Qt::CaseInsensitive) == 0)
            return l.valores[i];
    return {};
}

// What the dump itself holds that hangs on nothing, on the links whose two tables it restores:
// read from the dump, before anything in the database changes.
QStringList OrfaosDoDump(const QList<Linha>& linhas, const QStringList& restauradas)
{
    QStringList orfaos;
    for (const Vinculo& v : Vinculos()) {
        // With both tables in the dump, the file alone can answer. When it brings one side only,
        // the answer depends on the rows kept in the database, and OrfaosComDadosAtuais looks at
        // that later.
        if (!restauradas.contains(v.filha, Qt::CaseInsensitive) ||
            !restauradas.contains(v.mae, Qt::CaseInsensitive))
            continue;
        QSet<QString> chaves;
        for (const Linha& l : linhas)
            if (l.tabela.compare(v.mae, Qt::CaseInsensitive) == 0)
                if (const QVariant c = ValorNaLinha(l, v.chave); !c.isNull())
                    chaves.insert(c.toString());
        QList<QVariant> faltam;
        for (const Linha& l : linhas)
            if (l.tabela.compare(v.filha, Qt::CaseInsensitive) == 0)
                if (const QVariant c = ValorNaLinha(l, v.campo);
                    !c.isNull() && !chaves.contains(c.toString()))
                    faltam << c;
        // Sorts by value and not by text, so that the whole number 9 comes before 10 and the first
        // ten codes shown are the lowest.
        std::sort(faltam.begin(), faltam.end(), [](const QVariant& a, const QVariant& b) {
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        });
        QStringList codigos;
        for (const QVariant& c : faltam)
            if (codigos.size() < 10 && !codigos.contains(c.toString()))
                codigos << c.toString();
        const QString linha = LinhaOrfaos(v, faltam.size(), codigos);
        if (!linha.isEmpty())
            orfaos << linha;
    }
    return orfaos;
}

// What hangs on nothing once the restore kept the current rows of one side of a link: the dump
// does not fit them.
QStringList OrfaosComDadosAtuais(QSqlDatabase db, const QStringList& restauradas)
{
    QStringList orfaos;
    for (const Vinculo& v : Vinculos()) {
        const bool filha = restauradas.contains(v.filha, Qt::CaseInsensitive);
        const bool mae = restauradas.contains(v.mae, Qt::CaseInsensitive);
        // Looks at links with just one side replaced, such as entries restored against the
        // companies already there. It queries the live tables, so it has to run after the inserts.
        if (filha == mae)
            continue;
        const QString linha = OrfaosDoVinculo(db, v);
        if (!linha.isEmpty())
            orfaos << linha;
    }
    return orfaos;
}

bool SaoOperadores(const QString& tabela)
{
    return tabela.compare(QLatin1String("operadores"), Qt::CaseInsensitive) == 0;
}

// The dump's path in canonical form, also for a file that does not exist yet.
QString CaminhoCanonico(const QString& arquivo)
{
    // The folder is resolved, and not the file, because canonicalFilePath() gives an empty text
    // for a file that does not exist.
    const QFileInfo info(arquivo);
    return info.absoluteDir().canonicalPath() + u'/' + info.fileName();
}

// Whether the path names the database in use or a file SQLite keeps beside it.
bool ArquivoDoBancoVivo(const QString& caminho)
{
    // The default database file is covered even when the connection is closed or on PostgreSQL; an
    // open SQLite file is added under its own path.
    QStringList bancos{CaminhoDados(QStringLiteral("quillon.db"))};
    if (ConexaoBanco.isOpen() && MotorDe(ConexaoBanco) == Motor::SQLite)
        bancos << ConexaoBanco.databaseName();
    const QString alvo = CaminhoCanonico(caminho);
    for (const QString& banco : bancos)
        for (const QString& sufixo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")})
            if (!banco.isEmpty() && alvo == CaminhoCanonico(banco + sufixo))
                return true;
    return false;
}

} // namespace

// Writes one value in the syntax that LeitorDump::literal reads and ValorDoLiteral converts back.
// A value that does not fit its column's type throws ErroBackup instead of being written as
// something else.
QString FormataValorBackup(TipoCampo tipo, const QVariant& valor)
{
    if (valor.isNull())
        return QStringLiteral("null");
    bool ok = false;
    switch (tipo) {
    case TipoCampo::Inteiro: {
        const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
        if (!ok)
            ValorInadequado(valor, QStringLiteral("um número inteiro"));
        return QString::number(n);
    }
    case TipoCampo::Duplo: {
        const double d = valor.toDouble(&ok);
        if (!ok)
            ValorInadequado(valor, QStringLiteral("um número"));
        // The shortest digits that read back as the same number, with a decimal comma: 1.5 becomes
        // '1,5'. The apostrophes keep that comma from ending the value.
        return EntreApostrofos(
            QString::number(d, 'g', QLocale::FloatingPointShortest).replace(u'.', u','));
    }
    case TipoCampo::SimNao: {
        const auto b = valor.typeId() == QMetaType::Bool ? std::optional<bool>(valor.toBool())
                                                         : LeSimNao(valor.toString());
        if (!b)
            ValorInadequado(valor, QStringLiteral("sim ou não"));
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    }
    case TipoCampo::Data:
    case TipoCampo::DataHora: {
        const QDateTime dt = LeDataHora(valor);
        if (!dt.isValid())
            ValorInadequado(valor, QStringLiteral("uma data"));
        // The C locale keeps the month in English on any PC, which LeDataDump relies on: #05 Mar
        // 2026 14:30:15#.
        QString texto = QLocale::c().toString(dt.date(), QStringLiteral("dd MMM yyyy"));
        if (TemHora(dt.time()))
            texto += u' ' + TextoHora(dt.time());
        return u'#' + texto + u'#';
    }
    case TipoCampo::Binario:
        return EntreApostrofos(QString::fromLatin1(valor.toByteArray().toHex()));
    case TipoCampo::Texto:
        return EntreApostrofos(valor.toString());
    }
    return EntreApostrofos(valor.toString());
}

// Digest of a table's content that does not depend on the order of its columns or rows: columns
// are sorted by name and rows by their text. Equal rows stay in the list, so a duplicate changes
// the result.
QByteArray DigestoTabela(QSqlDatabase db, const QString& tabela)
{
    QList<Coluna> colunas = ColunasDaTabela(db, tabela);
    std::sort(colunas.begin(), colunas.end(), [](const Coluna& a, const Coluna& b) {
        return a.nome.compare(b.nome, Qt::CaseInsensitive) < 0;
    });
    QStringList nomes;
    for (const Coluna& c : colunas)
        nomes << c.nome;
    QSqlQuery q = ExecutaSQL(
        db, QStringLiteral("SELECT %1 FROM %2").arg(nomes.join(QStringLiteral(", ")), tabela));
    QStringList linhas;
    while (q.next()) {
        QStringList valores;
        for (int i = 0; i < colunas.size(); ++i) {
            QVariant v = q.value(i);
            if (colunas[i].tipo == TipoCampo::Texto && !v.isNull()) {
                QString t = v.toString();
                // Blanks at the end are dropped, so "ABC" and "ABC  " count as equal. This affects
                // the digest alone; the dump keeps the text as stored.
                while (t.endsWith(u' '))
                    t.chop(1);
                v = t;
            }
            valores << FormataValorBackup(colunas[i].tipo, v);
        }
        linhas << valores.join(u',');
    }
    linhas.sort();
    return Sha256Hex(linhas.join(u'\n').toUtf8());
}

bool TabelaDaRestauracaoTexto(const QString& tabela)
{
    // The reference tables that ship with the database, and the schema's own record.
    static const QSet<QString> referencias{
        QStringLiteral("cnae"),          QStringLiteral("cfop"),
        QStringLiteral("atividades"),    QStringLiteral("impedidas"),
        QStringLiteral("logradouros"),   QStringLiteral("municipios"),
        QStringLiteral("naotributados"), QStringLiteral("paises"),
        QStringLiteral("selic"),         QStringLiteral("upf"),
        QStringLiteral("versoesesquema")};
    // The set above is spelled in lower case, so the name is lowered before the prefixes and the
    // set are tried.
    const QString t = tabela.toLower();
    return !t.startsWith(QLatin1String("msys")) && !t.startsWith(QLatin1String("aliquota")) &&
           !referencias.contains(t);
}

bool TabelaDoBackupTexto(const QString& tabela)
{
    return TabelaDaRestauracaoTexto(tabela) &&
           tabela.compare(QLatin1String("controleempresarede"), Qt::CaseInsensitive) != 0;
}

QStringList TabelasRestauracaoTexto(QSqlDatabase db)
{
    // Takes tables that the schema knows and the database really has, under the names the engine
    // gives; one that somebody added to the database by hand stays out.
    QSet<QString> esquema;
    for (const QString& t : TabelasDoEsquema(MotorDe(db)))
        esquema.insert(t.toLower());
    QStringList tabelas;
    for (const QString& t : db.tables(QSql::Tables))
        if (esquema.contains(t.toLower()) && TabelaDaRestauracaoTexto(t))
            tabelas << t;
    // The engine lists its tables in no fixed order; dumps follow one order on every engine.
    tabelas.sort(Qt::CaseInsensitive);
    return tabelas;
}

QStringList TabelasBackupTexto(QSqlDatabase db)
{
    QStringList tabelas = TabelasRestauracaoTexto(db);
    tabelas.removeIf([](const QString& t) { return !TabelaDoBackupTexto(t); });
    return tabelas;
}

// Builds the dump in memory: the format record, one record for each row, then the final record
// with counts and checksum. Nothing is written to disk here.
ResultadoBackupTexto GeraBackupTexto(QSqlDatabase db, const AcompanhamentoBackupTexto& acomp)
{
    ResultadoBackupTexto r;
    r.inicio = QTime::currentTime();
    const QStringList tabelas = TabelasBackupTexto(db);
    QHash<QString, qint64> linhas;
    qint64 total = 0;
    for (const QString& t : tabelas) {
        // These counts feed the progress display. The final record uses the rows actually read, so
        // a row added in between can't produce a dump whose own counts disagree with it.
        linhas[t] = ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ") + t).toLongLong();
        total += linhas[t];
    }
    if (acomp.inicio)
        acomp.inicio(total);
    QStringList registros{MarcaFormato.leftJustified(LarguraNome) + TextoFormato};
    QStringList contagem;
    for (const QString& tabela : tabelas) {
        // A name must leave at least one blank in its field, so 49 characters is the longest that
        // passes.
        if (tabela.size() >= LarguraNome)
            throw ErroBackup(QStringLiteral("O nome da tabela %1 é longo demais.").arg(tabela));
        if (acomp.tabela)
            acomp.tabela(tabela, linhas[tabela]);
        const QList<Coluna> colunas = ColunasDaTabela(db, tabela);
        QStringList nomes;
        for (const Coluna& c : colunas)
            nomes << c.nome;
        const QString inicio = tabela.leftJustified(LarguraNome) + QStringLiteral("INSERT INTO ") +
                               tabela + u'(' + nomes.join(QStringLiteral(", ")) +
                               QStringLiteral(") VALUES(");
        QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT * FROM ") + tabela);
        // Values are matched to columns by position, so a different number of them would put
        // values under the wrong names.
        if (q.record().count() != colunas.size())
            throw ErroBackup(
                QStringLiteral("As colunas da tabela %1 não puderam ser lidas.").arg(tabela));
        qint64 naTabela = 0;
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < colunas.size(); ++i) {
                try {
                    valores << FormataValorBackup(colunas[i].tipo, q.value(i));
                } catch (const ErroBackup& e) {
                    throw ErroBackup(QStringLiteral("Tabela %1, linha %2, campo %3: %4")
                                         .arg(tabela)
                                         .arg(naTabela + 1)
                                         .arg(colunas[i].nome, e.descricao()));
                }
            }
            registros << inicio + valores.join(QStringLiteral(", ")) + u')';
            ++r.registros;
            ++naTabela;
            if (acomp.passo)
                acomp.passo(r.registros, naTabela);
        }
        contagem << QStringLiteral("%1=%2").arg(tabela).arg(naTabela);
    }
    // The closing "|" is part of what is hashed, and ConfereSomaDump includes it too. The checksum
    // goes last among the items because its expression looks for it at the end of the file.
    const QString corpo = registros.join(u'|') + u'|';
    contagem << ItemSha256 + u'=' + QString::fromLatin1(Sha256Hex(corpo.toUtf8()));
    r.texto = corpo + MarcaContagem.leftJustified(LarguraNome) + contagem.join(u';');
    r.fim = QTime::currentTime();
    return r;
}

QString NomeBackupTexto(const QDateTime& momento)
{
    // 5 March 2026 at 14:30 gives "Backup_05032026_1430.txt"; two backups within the same minute
    // get the same name.
    return QStringLiteral("Backup_") + momento.toString(QStringLiteral("ddMMyyyy_HHmm")) +
           QStringLiteral(".txt");
}

void GravaBackupTexto(const QString& caminho, const QString& texto)
{
    if (ArquivoDoBancoVivo(caminho))
        throw ErroBackup(QStringLiteral("O arquivo %1 é o banco de dados em uso. Escolha outro "
                                        "nome para o backup.")
                             .arg(caminho));
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves an earlier backup of that name as it was.
    QSaveFile arquivo(caminho);
    // The text goes out as UTF-8 with no line-end translation, the very bytes that were hashed;
    // opening it in text mode could change them and break the checksum. The permissions are set
    // before commit(), so the file takes its final name already limited to its owner.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 ||
        !arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !arquivo.commit())
        throw ErroBackup(
            QStringLiteral("Não foi possível gravar %1: %2.").arg(caminho, MotivoArquivo(arquivo)));
}

QString ResumoRestauracaoTexto(const ResumoBackupTexto& resumo)
{
    QString texto = QStringLiteral("O backup traz estes registros:\r\n");
    for (const auto& [tabela, linhas] : resumo.tabelas)
        texto += QStringLiteral("    %1: %2\r\n").arg(tabela).arg(linhas);
    if (!resumo.temContagem)
        texto += QStringLiteral("\r\nO arquivo não traz a contagem final dos registros: confira "
                                "se estão todos aí.\r\n");
    // Shown as well when the dump lists the operators with zero rows, since their current rows are
    // kept in that case too.
    if (!resumo.temOperadores)
        texto += QStringLiteral("\r\nO arquivo não traz usuários: os usuários atuais serão "
                                "mantidos.\r\n");
    return texto + QStringLiteral("\r\nOs dados atuais dessas tabelas serão substituídos. "
                                  "Deseja continuar?");
}

// Reads and checks the whole file, asks, and only then changes the database. A refusal by the user
// returns before the transaction with restaurado not set; other failures leave as exceptions. With
// no confirma there are no questions, and orphans within the dump are let through.
ResultadoBackupTexto RestauraBackupTexto(QSqlDatabase db, const QString& caminho,
                                         const AcompanhamentoBackupTexto& acomp,
                                         const std::function<bool(const QString&)>& confirma)
{
    ResultadoBackupTexto r;
    r.inicio = QTime::currentTime();
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroBackup(
            QStringLiteral("Não foi possível ler %1: %2.").arg(caminho, MotivoArquivo(arquivo)));
    const QString texto = TextoDoDump(arquivo.readAll(), caminho);
    const DumpLido dump = LeitorDump(texto).dump();
    if (dump.registros.isEmpty() && !dump.contagem)
        throw ErroBackup(QStringLiteral("O arquivo de backup %1 está vazio.").arg(caminho));
    const QList<Linha> linhas = LinhasDoDump(db, dump.registros);
    const QList<ContagemTabela> contagem = ContagemDoDump(db, linhas, dump.contagem);

    // Only the tables the dump holds are replaced; the operators only when it holds some, so
    // someone can still log in.
    ResumoBackupTexto resumo;
    resumo.temContagem = dump.contagem.has_value();
    QStringList tabelas;
    for (const ContagemTabela& c : contagem) {
        resumo.tabelas.append({c.tabela, c.linhas});
        if (SaoOperadores(c.tabela) && c.linhas > 0)
            resumo.temOperadores = true;
        if (!SaoOperadores(c.tabela) || c.linhas > 0)
            tabelas << c.tabela;
    }
    // Asked first so that the user is not questioned about a restore that can't go on. It is
    // repeated inside the transaction, because a company may have been opened while the question
    // waited.
    ExigeEmpresasLivres(db);
    if (confirma && !confirma(ResumoRestauracaoTexto(resumo)))
        return r;
    // Asked before the transaction: no box waits while the tables are deleted and locked.
    if (const QStringList orfaos = OrfaosDoDump(linhas, tabelas);
        !orfaos.isEmpty() && confirma &&
        !confirma(QStringLiteral("O backup traz registros sem o registro de que dependem:\r\n%1"
                                 "\r\n\r\nDeseja restaurá-lo assim mesmo?")
                      .arg(orfaos.join(QStringLiteral("\r\n")))))
        return r;
    if (acomp.inicio)
        acomp.inicio(linhas.size());

    const Motor motor = MotorDe(db);
    // Prepared statements outlive the transaction, so they are freed after its end.
    QHash<QString, QSqlQuery> comandos;
    // Declared after comandos and so destroyed before it, which is what keeps the order described
    // above when an exception leaves this block.
    Transacao t(db);
    // No other PC may take a company while its tables are replaced.
    if (motor == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("LOCK TABLE ControleEmpresaRede IN EXCLUSIVE MODE"));
    ExigeEmpresasLivres(db);
    for (const QString& tabela : tabelas)
        ExecutaSQL(db, QStringLiteral("DELETE FROM ") + tabela);
    for (const Linha& linha : linhas) {
        auto it = comandos.find(linha.sql);
        // One prepared statement serves the records that share its SQL, and just the bound values
        // change from one to the next.
        if (it == comandos.end()) {
            it = comandos.insert(linha.sql, QSqlQuery(db));
            if (!it->prepare(linha.sql))
                throw ErroBanco(it->lastError().text());
        }
        for (int i = 0; i < linha.valores.size(); ++i)
            it->bindValue(i, linha.valores[i]);
        if (!it->exec())
            throw ErroBackup(QStringLiteral("O registro %1 (%2) não pôde ser gravado: %3")
                                 .arg(linha.numero)
                                 .arg(linha.tabela, it->lastError().text()));
        ++r.registros;
        if (acomp.passo)
            acomp.passo(r.registros, 0);
    }
    // On the normal path the statements are released here, ahead of confirma(); the order of the
    // declarations covers the paths that throw.
    comandos.clear();
    // Has to come after the inserts, since it reads the mix of restored and kept rows, and before
    // confirma(), so that the exception leaves the changes unconfirmed.
    if (const QStringList misturas = OrfaosComDadosAtuais(db, tabelas); !misturas.isEmpty())
        throw ErroBackup(QStringLiteral("O backup não foi restaurado: com os dados atuais das "
                                        "tabelas que o arquivo não traz, ficariam registros sem "
                                        "o registro de que dependem:\r\n%1\r\nO arquivo pode "
                                        "estar incompleto. Nada foi alterado.")
                             .arg(misturas.join(QStringLiteral("\r\n"))));
    AjustaIdentidades(db, tabelas);
    // A dump of an older release brings notes without their kept lines: the books keep them
    // again.
    ListaNotasSemLinhasLivro(db);
    RecomecaTravasEmpresa(db, CodEmpresaAtual);
    t.confirma();
    // Runs once the data is confirmed, so the statistics are taken from the restored rows and stay
    // outside the transaction.
    AtualizaEstatisticas(db);
    r.restaurado = true;
    r.fim = QTime::currentTime();
    return r;
}

QString AvisoBackupTexto(const ResultadoBackupTexto& r)
{
    return QStringLiteral("Hora Inicial: ") + r.inicio.toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("    Hora Final: ") + r.fim.toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("\r\nArquivo Gerado com sucesso.\r\n") + QString::number(r.registros) +
           QStringLiteral(" Registros salvos.");
}
