#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Every text the programs show the user (a caption, a message, a list heading, a printed line, a
// file name) is spelled right: the string literals of the product's sources go through the
// Portuguese dictionary of hunspell (Debian's hunspell-pt-br), with the project's own words
// (program names, acronyms, the layouts' field names) from PalavrasDoProjeto.txt beside this
// file. A word that neither knows fails the test, named with its file and line. What is not
// text (SQL, object names, record fields, settings' keys, styles, formats) is left out by its
// shape or by the function it is handed to.

namespace {

QString Raiz()
{
    return QDir(QStringLiteral(QUILLON_PASTA_TESTES "/../..")).canonicalPath();
}

// A string literal of the sources, with the call it is an argument of (through the literal's
// own wrappers such as QStringLiteral and through braces) and its place among the arguments.
struct Literal {
    QString arquivo;
    int linha = 0;
    QString texto;
    QString chamada;
    int argumento = 0;
    // Where the literal's quotes open and close in the source.
    qsizetype abre = 0;
    qsizetype fecha = 0;
    // Where the call's parenthesis opens.
    qsizetype abreChamada = -1;
};

// The literals of one source, comments and includes left out.
QList<Literal> LiteraisDe(const QString& arquivo, const QString& t)
{
    struct Aberto {
        QString nome;
        int virgulas = 0;
        bool chave = false;
        qsizetype posicao = 0;
    };
    static const QSet<QString> envoltorios{
        u"QStringLiteral"_s, u"QLatin1String"_s, u"QString"_s,    u"QLatin1StringView"_s, u"tr"_s,
        u"QT_TR_NOOP"_s,     u"QByteArray"_s,    u"QStringView"_s};
    static const QSet<QString> PalavrasDaLinguagem{
        u"namespace"_s, u"if"_s,   u"return"_s, u"while"_s, u"for"_s,
        u"switch"_s,    u"else"_s, u"case"_s,   u"const"_s, u"override"_s};
    QList<Literal> achados;
    QList<Aberto> pilha;
    int linha = 1;
    const qsizetype n = t.size();
    // The call a literal at this point belongs to: the innermost named one, through braces.
    auto chamada = [&]() -> std::tuple<QString, int, qsizetype> {
        for (qsizetype k = pilha.size() - 1; k >= 0; --k)
            if (!pilha[k].nome.isEmpty())
                return {pilha[k].nome, pilha[k].virgulas, pilha[k].posicao};
        return {QString(), 0, -1};
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = t[i];
        if (c == u'\n') {
            ++linha;
            ++i;
        } else if (t.mid(i, 2) == u"//") {
            const qsizetype fim = t.indexOf(u'\n', i);
            i = fim < 0 ? n : fim;
        } else if (t.mid(i, 2) == u"/*") {
            const qsizetype fim = t.indexOf(u"*/", i + 2);
            linha += t.mid(i, fim - i).count(u'\n');
            i = fim < 0 ? n : fim + 2;
        } else if (c == u'#' && (i == 0 || t[i - 1] == u'\n')) {
            const qsizetype fim = t.indexOf(u'\n', i);
            i = fim < 0 ? n : fim;
        } else if (c == u'\'') {
            // A digit separator (1'000, 0x7f'ff) or a character literal (u'4' among them: the
            // token before the quote is then a prefix, not a number).
            qsizetype p = i;
            while (p > 0 && t[p - 1].isLetterOrNumber())
                --p;
            if (p < i && t[p].isDigit() && i + 1 < n && t[i + 1].isLetterOrNumber()) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && t[j] != u'\'')
                j += t[j] == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            qsizetype k = i - 1;
            while (k >= 0 && (t[k] == u' ' || t[k] == u'\t'))
                --k;
            // A table's braces take the table's name ("Nomes[] = {").
            if (c == u'{' && k >= 0 && t[k] == u'=') {
                --k;
                while (k >= 0 && (t[k] == u' ' || t[k] == u'[' || t[k] == u']'))
                    --k;
            }
            const qsizetype fim = k;
            while (k >= 0 && (t[k].isLetterOrNumber() || t[k] == u'_' || t[k] == u':'))
                --k;
            QString nome = t.mid(k + 1, fim - k).section(u"::"_s, -1);
            if (envoltorios.contains(nome) || PalavrasDaLinguagem.contains(nome) || c == u'[')
                nome.clear();
            pilha.append({nome, 0, c != u'(', i});
            ++i;
        } else if (c == u')' || c == u'}' || c == u']') {
            if (!pilha.isEmpty())
                pilha.removeLast();
            ++i;
        } else if (c == u',') {
            if (!pilha.isEmpty())
                ++pilha.last().virgulas;
            ++i;
        } else if (c == u'"') {
            const auto [nome, argumento, abreChamada] = chamada();
            const int inicio = linha;
            const qsizetype aberto = i;
            QString texto;
            if (i > 0 && t[i - 1] == u'R') {
                const qsizetype abre = t.indexOf(u'(', i);
                const QString fecho = u')' + t.mid(i + 1, abre - i - 1) + u'"';
                const qsizetype fim = t.indexOf(fecho, abre);
                texto = t.mid(abre + 1, fim - abre - 1);
                linha += t.mid(i, fim - i).count(u'\n');
                i = fim + fecho.size();
            } else {
                qsizetype j = i + 1;
                while (j < n && t[j] != u'"' && t[j] != u'\n')
                    j += t[j] == u'\\' ? 2 : 1;
                texto = t.mid(i + 1, j - i - 1);
                i = j + 1;
            }
            achados.append({arquivo, inicio, texto, nome, argumento, aberto, i, abreChamada});
        } else {
            ++i;
        }
    }
    return achados;
}

// Literals the source joins into one text: adjacent ones ("a" "b") and ones added together
// (u"a"_s + u"b"_s, QStringLiteral("a") + QStringLiteral("b")), read as the text they make.
QList<Literal> TextosJuntos(const QString& t, const QList<Literal>& literais)
{
    static const QRegularExpression entre(
        uR"(\A(?:\s|_s|\+|\)|\(|\b(?:QStringLiteral|QLatin1String|QString|u8R?|uR?|LR?|R)\b)*\z)"_s);
    QList<Literal> textos;
    for (const Literal& l : literais) {
        if (!textos.isEmpty() && l.abre > textos.last().fecha &&
            entre.match(t.mid(textos.last().fecha, l.abre - textos.last().fecha)).hasMatch()) {
            textos.last().texto += l.texto;
            textos.last().fecha = l.fecha;
            continue;
        }
        textos << l;
    }
    return textos;
}

// The product's sources, each with its text: every .h and .cpp outside the tests, the
// benchmarks, the build folders and hidden ones.
QList<std::pair<QString, QString>> FontesDoProduto()
{
    const QDir raiz(Raiz());
    QList<std::pair<QString, QString>> fontes;
    QDirIterator it(raiz.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = raiz.relativeFilePath(it.next());
        const QString topo = caminho.section(u'/', 0, 0);
        if (!caminho.contains(u'/') || topo == u"tests" || topo == u"bench" ||
            topo.startsWith(u"build") || topo.startsWith(u'.'))
            continue;
        QFile arquivo(it.filePath());
        if (arquivo.open(QIODevice::ReadOnly))
            fontes.append({caminho, QString::fromUtf8(arquivo.readAll())});
    }
    return fontes;
}

// The literals of the product's sources (FontesDoProduto), joined texts as one.
QList<Literal> LiteraisDoProduto()
{
    QList<Literal> todos;
    for (const auto& [caminho, fonte] : FontesDoProduto())
        todos += TextosJuntos(fonte, LiteraisDe(caminho, fonte));
    return todos;
}

// Calls whose literals are code, never text: SQL and its pieces, record fields, object and
// window names, settings' keys, properties, styles, fonts, patterns and comparisons, the XML
// readers' tag names. "Nome#1": only that argument (0-based).
const QSet<QString> ChamadasDeCodigo{
    u"ExecutaSQL"_s,
    u"ExecutaComando"_s,
    u"ValorSQL"_s,
    u"AbreRecordset"_s,
    u"open"_s,
    u"prepare"_s,
    u"exec"_s,
    u"PrimeiraLinha"_s,
    u"PrimeiroValor"_s,
    u"ExisteRegistro"_s,
    u"ExisteTabela"_s,
    u"ExisteColuna"_s,
    u"Pragma"_s,
    u"CentavosSQL"_s,
    u"addDatabase"_s,
    u"InsereRegistro"_s,
    u"InsereRegistroComCodigo"_s,
    u"ProximoCodigo"_s,
    u"ProximoCodigoInteiro"_s,
    u"ProximoCodigoCadastro"_s,
    u"BloqueiaTabelaParaCodigo"_s,
    u"setObjectName"_s,
    u"objectName"_s,
    u"findChild"_s,
    u"findChildren"_s,
    u"Nomeado"_s,
    u"Filho"_s,
    u"Controle"_s,
    u"CriaJanela"_s,
    u"RegistraJanela"_s,
    u"CriaJanelaDisponivel"_s,
    u"AbreJanelaDaEmpresa"_s,
    u"AbreAtrasDoFundo"_s,
    u"Campo"_s,
    u"field"_s,
    u"value"_s,
    u"text"_s,
    u"t"_s,
    u"setProperty"_s,
    u"property"_s,
    u"setStyleSheet"_s,
    u"LeIni"_s,
    u"GravaIni"_s,
    u"LeValorIniTexto"_s,
    u"QFont"_s,
    u"fonte"_s,
    u"setFamily"_s,
    u"QRegularExpression"_s,
    u"contains"_s,
    u"startsWith"_s,
    u"endsWith"_s,
    u"compare"_s,
    u"indexOf"_s,
    u"fromString"_s,
    u"toString"_s,
    u"curl_easy_setopt"_s,
    u"attribute"_s,
    u"child"_s,
    u"Descendente"_s,
    u"TemNome"_s,
    u"TextoEntre"_s,
    u"qWarning"_s,
    u"qDebug"_s,
    u"qFatal"_s,
    u"Coluna#1"_s,
    u"Numerico#1"_s,
    u"Oculto#1"_s,
    u"acrescenta#0"_s,
    u"acrescenta#2"_s,
    u"colunas"_s,
    u"referencias"_s,
    u"tabelas"_s,
    u"exigePalavra"_s,
    u"sqlite3_result_error"_s,
    u"sqlite3_backup_init"_s,
    u"load"_s,
    u"Imagem"_s,
    u"ImagemClicavel"_s,
    u"FiguraPainel"_s,
    u"setData"_s,
    u"Le"_s,
    u"Grava"_s,
    u"out_of_range"_s,
    u"logic_error"_s,
    u"ColunasExtras"_s,
    u"InsereLinhas"_s,
    u"GravaRegistro"_s,
    u"AtualizaRegistro"_s,
    u"GravaLogin"_s,
    u"Executavel"_s,
    u"faces"_s,
    u"Texto:"_s,
    u"CaminhoDados"_s,
    u"AtualizaEstatisticas"_s,
    u"Contem"_s,
    u"AbreAjudaVideo"_s,
    u"LigaBotoesLivro"_s,
    u"Assuntos"_s,
    u"ContextMenu:"_s,
    u"MostraAjuda"_s,
    u"MostraAjudaCadastro"_s,
    u"RodapeTela#2"_s,
};

// Calls that show their literals: a single capitalised word given to any other call is a key
// (a record's field, a settings' key), given to these a caption or a heading.
const QSet<QString> ChamadasDeTexto{
    u"setText"_s,        u"setWindowTitle"_s, u"setToolTip"_s,    u"setHeaderLabels"_s,
    u"setHeaderLabel"_s, u"setTitle"_s,       u"addItem"_s,       u"addItems"_s,
    u"addRow"_s,         u"QLabel"_s,         u"QPushButton"_s,   u"QGroupBox"_s,
    u"QCheckBox"_s,      u"QRadioButton"_s,   u"Rotulo"_s,        u"rotulo"_s,
    u"Botao"_s,          u"Opcao"_s,          u"Mensagem"_s,      u"Titulo"_s,
    u"TituloTela"_s,     u"Legenda"_s,        u"ListaLivro"_s,    u"ListaDemonstracao"_s,
    u"Coluna#0"_s,       u"imprimeEm"_s,      u"imprimeCentro"_s, u"imprimeDireita"_s,
    u"cabeca"_s,         u"QStringList"_s,
};

bool Chamada(const QSet<QString>& chamadas, const Literal& l)
{
    return chamadas.contains(l.chamada) ||
           chamadas.contains(l.chamada + u'#' + QString::number(l.argumento));
}

bool ChamadaDeCodigo(const Literal& l)
{
    static const QRegularExpression palavraSo(uR"(\A[A-Z][a-z]+\z)"_s);
    return Chamada(ChamadasDeCodigo, l) ||
           (palavraSo.match(l.texto).hasMatch() && !Chamada(ChamadasDeTexto, l));
}

// A literal whose shape is code: SQL, a key or identifier, a list of columns, a path, a
// format, markup, a command's option, a settings file's line, an e-mail's frame.
bool FormaDeCodigo(const QString& s)
{
    static const QList<QRegularExpression> formas{
        QRegularExpression(
            uR"(\b(SELECT|INSERT INTO|UPDATE|DELETE FROM|CREATE|ALTER TABLE|DROP|FROM|WHERE|)"
            uR"(JOIN|VALUES|ORDER BY|GROUP BY|COALESCE|CASE WHEN|THEN|UNION|RETURNING|PRAGMA|)"
            uR"(SAVEPOINT|COLLATE|IS NULL|IS NOT NULL|LIMIT|AND|OR|NOT NULL|INTEGER|COUNT|SUM|)"
            uR"(MAX|MIN|NULL|DESC|CAST|LIKE|ESCAPE|BEGIN|TRANSACTION|ON|TRUE|FALSE|UPPER|)"
            uR"(LOWER|COPY|UNIQUE|TABLE|REPLACE|DECLARE|FETCH|CLOSE|MONTH|YEAR)\b|\s[<>=]+\s\?|)"
            uR"(\b(trim|char|replace|upper|lower|coalesce|substr|length|round|ifnull)\()"_s),
        // One identifier, key or path.
        QRegularExpression(uR"(\A(?:[^\s]*[_.:/\\=<>@#{}|;$*%]+[^\s]*|[a-z0-9-]+|[A-Z0-9]+|)"
                           uR"([A-Za-z]\w*[A-Z]\w*)\z)"_s),
        // A pattern, a function of a style.
        QRegularExpression(uR"(\A\^|\A\w+\(\z)"_s),
        // Columns: identifiers separated by commas.
        QRegularExpression(uR"(\A[\s(,]*[A-Za-z_][\w.]*(?:\s+AS\s+\w+)?)"
                           uR"((?:\s*,\s*[A-Za-z_][\w.]*(?:\s+AS\s+\w+)?)+[\s,)]*\z)"_s),
        QRegularExpression(uR"(\b(dd|MM|yyyy|yy|HH|hh|mm|ss|zzz)\b)"_s),
        // Markup: a tag, an attribute, a style (a property with a function's value too).
        QRegularExpression(uR"(</?[a-zA-Z]+[\s>/]|\w+=\\"|[\w-]+\s*:\s*[^;]*;|\A[#.]?\w+\s*\{|)"
                           uR"(\A[\w-]+\s*:\s*[a-z]+\()"_s),
        QRegularExpression(uR"(\A-{1,2}[a-z])"_s),
        // A settings file: a section, a key's line.
        QRegularExpression(uR"(\A\[\w+\]|\A\s*\w+\s*=)"_s),
        QRegularExpression(uR"(\A(?:\\r\\n)*(?:From|Sender|To|Subject|Date|Message-ID|)"
                           uR"(MIME-Version|Content-[\w-]+):|multi-part message in MIME)"_s),
    };
    return std::any_of(formas.cbegin(), formas.cend(),
                       [&](const QRegularExpression& f) { return f.match(s).hasMatch(); });
}

// The words of a text: runs of letters, without markup, placeholders, escapes and access-key
// marks; a run joined to a digit or an underscore (a register, a code) or written with a
// capital inside (an identifier) is no word.
QStringList PalavrasDe(QString s)
{
    static const QRegularExpression marcas(uR"(<[^>]*>|&\w+;|%L?\d+|%[sdn]|\\[ntr0"\\])"_s);
    s.replace(marcas, u" "_s);
    s.replace(u"&&"_s, u" "_s);
    s.remove(u'&');
    QStringList palavras;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        if (!s[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && s[j].isLetter())
            ++j;
        const QString palavra = s.mid(i, j - i);
        const bool colada = (i > 0 && (s[i - 1].isDigit() || s[i - 1] == u'_')) ||
                            (j < n && (s[j].isDigit() || s[j] == u'_'));
        bool capitalDentro = false;
        for (qsizetype k = 1; k < palavra.size(); ++k)
            capitalDentro |= palavra[k - 1].isLower() && palavra[k].isUpper();
        if (palavra.size() > 1 && !colada && !capitalDentro)
            palavras << palavra;
        i = j;
    }
    return palavras;
}

// The project's own words: one a line; "#" begins a remark.
QSet<QString> PalavrasDoProjeto()
{
    QFile arquivo(QStringLiteral(QUILLON_PASTA_TESTES "/fontes/PalavrasDoProjeto.txt"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << "PalavrasDoProjeto.txt not found";
    QSet<QString> palavras;
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        const QString palavra = linha.section(u'#', 0, 0).trimmed();
        if (!palavra.isEmpty())
            palavras << palavra;
    }
    return palavras;
}

// The words the Portuguese dictionary does not know, of those given.
QSet<QString> DesconhecidasDoDicionario(const QStringList& palavras)
{
    QProcess hunspell;
    hunspell.start(u"hunspell"_s, {u"-d"_s, u"pt_BR"_s, u"-i"_s, u"utf-8"_s, u"-l"_s});
    if (!hunspell.waitForStarted()) {
        ADD_FAILURE() << "hunspell did not start: install hunspell and hunspell-pt-br "
                         "(scripts/install-deps.sh)";
        return {};
    }
    hunspell.write(palavras.join(u'\n').toUtf8() + '\n');
    hunspell.closeWriteChannel();
    hunspell.waitForFinished(-1);
    const QString erro = QString::fromUtf8(hunspell.readAllStandardError());
    if (hunspell.exitCode() != 0 || erro.contains(u"Can't open"_s)) {
        ADD_FAILURE() << "hunspell without its pt_BR dictionary: " << erro.toStdString();
        return {};
    }
    QSet<QString> desconhecidas;
    for (const QString& p : QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n'))
        if (!p.trimmed().isEmpty())
            desconhecidas << p.trimmed();
    return desconhecidas;
}

TEST(Ortografia, CadaPalavraDosTextosDoProdutoEstaNoDicionarioOuNaListaDoProjeto)
{
    const QList<Literal> literais = LiteraisDoProduto();
    ASSERT_GT(literais.size(), 1000);
    const QSet<QString> doProjeto = PalavrasDoProjeto();
    QSet<QString> emCapitais;
    for (const QString& p : doProjeto)
        emCapitais << p.toUpper();
    QHash<QString, QList<const Literal*>> ondeEsta;
    for (const Literal& l : literais) {
        if (ChamadaDeCodigo(l) || FormaDeCodigo(l.texto))
            continue;
        for (const QString& p : PalavrasDe(l.texto))
            if (!doProjeto.contains(p) && !emCapitais.contains(p))
                ondeEsta[p] << &l;
    }
    const QSet<QString> desconhecidas = DesconhecidasDoDicionario(ondeEsta.keys());
    QStringList erros;
    for (const QString& palavra : desconhecidas)
        for (const Literal* l : ondeEsta.value(palavra))
            erros << u"%1:%2: \"%3\" in \"%4\" (%5)"_s.arg(l->arquivo)
                         .arg(l->linha)
                         .arg(palavra, l->texto, l->chamada);
    erros.sort();
    EXPECT_TRUE(erros.isEmpty())
        << erros.size()
        << " words neither the dictionary nor tests/core/fontes/PalavrasDoProjeto.txt knows "
           "(correct the text, or add a word of the project's own to the list):\n"
        << erros.join(u'\n').toStdString();
}

// The text a literal shows: escapes read, access-key marks dropped.
QString TextoMostrado(QString s)
{
    s.replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s).replace(u"\\\""_s, u"\""_s);
    s.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return s;
}

// What reads wrong in a text beyond its words: the blanks around punctuation, the crase, the
// verb after "deve" and "pode", "No." and "Nr Doc" for "Nº", "e etc.", a hyphen the spelling
// dropped, an article said twice, an adjective that does not agree, a pronoun for an object,
// English, a sentence said twice. Empty when nothing does.
QStringList ErrosDeGramatica(const QString& literal)
{
    constexpr auto U = QRegularExpression::UseUnicodePropertiesOption;
    constexpr auto I = QRegularExpression::CaseInsensitiveOption;
    static const QList<std::pair<QRegularExpression, const char*>> padroes{
        {QRegularExpression(uR"((?<=\S) {2}(?=\S))"_s), "a doubled blank"},
        {QRegularExpression(uR"(\p{L}\((?!(?:s|es|is|ns|m|ões|ães|r|ais)\)))"_s, U),
         "no blank before \"(\""},
        {QRegularExpression(uR"(\p{Ll}{2}\.\p{Lu})"_s, U), "no blank after \".\""},
        {QRegularExpression(uR"(\p{L},\p{L})"_s, U), "no blank after \",\""},
        // A dash that opens a text is a bullet (" -Suporte Contábil e Fiscal").
        {QRegularExpression(uR"((?<=\S\s)-\p{L})"_s, U), "no blank after a dash"},
        {QRegularExpression(uR"(\bà\s+\p{L}+(?:ar|er|ir|or)\b)"_s, U | I), "\"à\" before a verb"},
        {QRegularExpression(uR"(\bà\s+(?:o|os|um|uns|este|esse|seu|meu|\p{L}*[^ãõ\W]os?)\b)"_s,
                            U | I),
         "\"à\" before a masculine word"},
        // "á" is no word: alone it stands for "a" ("01/03/2024 a 31/03/2024") or "à".
        {QRegularExpression(uR"((?<=\s)á(?=\s))"_s, U), "\"á\" alone"},
        // The verb "está" never follows an infinitive: there the word is "esta" ("alterar esta").
        {QRegularExpression(uR"(\b\p{L}+(?:ar|er|ir)\s+está\b)"_s, U | I), "\"está\" for \"esta\""},
        // No crase before a demonstrative: "aplicáveis a essas atividades".
        {QRegularExpression(uR"(\bàs?\s+(?:essa|essas|esta|estas)\b)"_s, U | I),
         "\"à\" before a demonstrative"},
        // "Superior" and "inferior" take "a" with the article before a feminine word: "superior
        // à data atual" (not before a numeral, a possessive or a demonstrative).
        {QRegularExpression(
             uR"(\b(?:superior|inferior)(?:es)?\s+a\s+)"
             uR"((?!(?:uma|umas|sua|suas|esta|estas|essa|essas|cada|toda|qualquer)\b))"
             uR"(\p{L}*(?:a|as|ção|ções|dade|dades|gem|gens)\b)"_s,
             U | I),
         "no crase after \"superior\" or \"inferior\""},
        // The number sign is "Nº" ("Nº Doc."), not an English "No.".
        {QRegularExpression(uR"(\bNo\.(?=\s|$))"_s, U), "\"No.\" for \"Nº\""},
        {QRegularExpression(uR"(\be\s+etc\b)"_s, U | I), "\"e etc.\""},
        // "Contra" joins the next word without a hyphen but before "a" or "h" ("contrapartida",
        // "contra-ataque").
        {QRegularExpression(uR"(\bcontra-(?![ah])\p{L})"_s, U | I), "a hyphen after \"contra\""},
        // An article said twice ("a a"), or again before the participle of "a ser" ("a ser a
        // cadastrada").
        // Case counts: "de A a F" names a letter.
        {QRegularExpression(uR"(\b(a|o|as|os|um|uma)\s+\1\b)"_s, U), "an article said twice"},
        {QRegularExpression(uR"(\ba\s+ser\s+(?:a|o|as|os)\s+\p{L}+(?:ad|id)(?:a|o|as|os)\b)"_s,
                            U | I),
         "an article said twice in \"a ser\""},
        // "Responder" takes "a": "Responda às questões".
        {QRegularExpression(uR"(\brespond(?:a|am|er)\s+as\s)"_s, U | I),
         "no crase after \"responder\""},
        // The adjective agrees with its feminine subject: "é necessária a Inscrição".
        {QRegularExpression(uR"(\bé\s+necessário\s+a\s)"_s, U | I),
         "\"necessário\" before a feminine subject"},
        // The taxes named for a masculine word ("o PIS") take masculine adjectives.
        {QRegularExpression(uR"(\b(?:PIS|ICMS|IPI|ISS|IRPJ|IRRF|INSS)\s+)"
                            uR"((?:retida|devida|apurada|recolhida|paga|compensada)\b)"_s,
                            U | I),
         "a masculine tax with a feminine adjective"},
        // An object pronoun joins its verb: "cadastre-a manualmente", not "cadastre ela".
        {QRegularExpression(uR"(\b(?:cadastre|importe|informe|selecione|corrija|verifique|)"
                            uR"(exclua|altere|digite|lance)\s+(?:ele|ela|eles|elas)\b)"_s,
                            U | I),
         "a subject pronoun as an object"},
        {QRegularExpression(uR"(\bNr(?:\.\s*|\s+)Doc\b)"_s, U | I), "\"Nr Doc\" for \"Nº Doc.\""},
        // The suite speaks Portuguese: no English caption ("Fix", "Update").
        {QRegularExpression(uR"(\b(?:Fix|Update)\b)"_s, U), "an English word"},
    };
    const QString texto = TextoMostrado(literal);
    QStringList erros;
    for (const auto& [padrao, nome] : padroes)
        if (const auto achado = padrao.match(texto); achado.hasMatch())
            erros << u"%1 at \"%2\""_s.arg(QString::fromUtf8(nome), achado.captured());
    // After "deve", "pode" and their forms the verb is an infinitive: "deve selecionar".
    static const QRegularExpression modal(
        uR"(\b(?:deve|devem|deverá|deverão|pode|podem|poderá|poderão)\s+)"
        uR"((?:(?:se|não|nunca|mais|também|ainda|apenas|somente|agora|então|ao menos|ou não)\s+)*)"
        uR"((\p{L}+))"_s,
        U | I);
    for (auto it = modal.globalMatch(texto); it.hasNext();) {
        const auto achado = it.next();
        const QString verbo = achado.captured(1).toLower();
        if (!verbo.endsWith(u'r') && !verbo.endsWith(u"-se"))
            erros << u"no infinitive at \"%1\""_s.arg(achado.captured());
    }
    static const QRegularExpression fimDeFrase(uR"((?<=[.!?])\s+|\n+)"_s);
    QSet<QString> frases;
    for (const QString& frase : texto.split(fimDeFrase, Qt::SkipEmptyParts)) {
        const QString chave = frase.simplified().toCaseFolded();
        if (chave.count(u' ') < 2)
            continue;
        if (frases.contains(chave))
            erros << u"said twice: \"%1\""_s.arg(frase.simplified());
        frases << chave;
    }
    return erros;
}

// Every literal that is not code by its shape: the grammar's patterns are phrases, which the
// code's names, keys and columns never are, so a caption handed to any call or kept in any list
// ("QStringList colunas{...}" of a book's headings) is read too.
// The legends the official register models print letter for letter, and the base list that
// repeats one of them: their dash stands against the word after it.
const QSet<QString>& TextosDosModelos()
{
    static const QSet<QString> textos{
        u"2. OPER. S/ CRÉDITO DO IMPOSTO -ISENTAS OU NÃO TRIBUTADAS"_s,
        u"3. OPER. S/ CRÉDITO DO IMPOSTO -OUTRAS"_s,
        u"2 - OPER. S/CRÉDITO DO IMPOSTO -ISENTAS OU NÃO TRIB."_s,
    };
    return textos;
}

TEST(Ortografia, TextosDoProdutoSemErrosDeGramatica)
{
    QStringList erros;
    for (const Literal& l : LiteraisDoProduto()) {
        if (FormaDeCodigo(l.texto) || TextosDosModelos().contains(TextoMostrado(l.texto)))
            continue;
        for (const QString& erro : ErrosDeGramatica(l.texto))
            erros << u"%1:%2: %3 in \"%4\""_s.arg(l.arquivo).arg(l.linha).arg(erro, l.texto);
    }
    erros.sort();
    EXPECT_TRUE(erros.isEmpty()) << erros.size() << " texts that read wrong:\n"
                                 << erros.join(u'\n').toStdString();
}

// The window titles of a source that begin or end with a blank: a text handed to
// setWindowTitle whose literal opens the title (or one branch of a choice between titles) with
// a blank, or closes it with one.
QStringList TitulosComBranco(const QString& arquivo, const QString& fonte)
{
    static const QRegularExpression envoltorios(
        uR"(\b(?:QStringLiteral|QLatin1String|QString|tr|u8R?|uR?|LR?|R)\b|_s\b|[\s()])"_s);
    QStringList achados;
    for (const Literal& l : TextosJuntos(fonte, LiteraisDe(arquivo, fonte))) {
        if (l.chamada != u"setWindowTitle"_s || l.abreChamada < 0)
            continue;
        QString antes = fonte.mid(l.abreChamada + 1, l.abre - l.abreChamada - 1);
        antes.remove(envoltorios);
        QString depois = fonte.mid(l.fecha, 40);
        depois.remove(envoltorios);
        const bool abreTitulo = antes.isEmpty() || antes.endsWith(u'?') || antes.endsWith(u':');
        const bool fechaTitulo = depois.startsWith(u';') || depois.startsWith(u':');
        if ((abreTitulo && l.texto.startsWith(u' ')) || (fechaTitulo && l.texto.endsWith(u' ')))
            achados << u"%1:%2: \"%3\""_s.arg(l.arquivo).arg(l.linha).arg(l.texto);
    }
    return achados;
}

TEST(Ortografia, TitulosDasJanelasSemBrancoNasPontas)
{
    QStringList erros;
    for (const auto& [arquivo, fonte] : FontesDoProduto())
        erros += TitulosComBranco(arquivo, fonte);
    erros.sort();
    EXPECT_TRUE(erros.isEmpty()) << erros.size() << " window titles with a blank at an end:\n"
                                 << erros.join(u'\n').toStdString();

    // The shapes those titles take in the sources, and titles that read right beside them.
    const QString fonte = uR"(setWindowTitle(QStringLiteral(" Lançamentos"));
setWindowTitle(lp ? u"Lançamentos"_s : u" Extra caixa"_s);
setWindowTitle(u"Histórico "_s);
setWindowTitle(MarcaPrograma() + u" - Histórico de faturamento"_s);
setWindowTitle(u"Plano"_s + QStringLiteral(" de contas"));
)"_s;
    EXPECT_EQ(TitulosComBranco(u"x.cpp"_s, fonte).size(), 3)
        << TitulosComBranco(u"x.cpp"_s, fonte).join(u'\n').toStdString();
}

// Each fault the grammar check knows, in texts the programs showed, and the right forms beside
// them.
TEST(Ortografia, ErrosDeGramaticaRecusados)
{
    const QStringList errados{
        u"Você deve seleciona o código da atividade econômica no nível inferior."_s,
        u"Demonstrativo de Lucro à Distribuir"_s,
        u"SALDOS À DISTRIBUIR"_s,
        u"Adição de Créditos  de CSLL s/ Depreciação"_s,
        u"Outros Créditos  Obs2:"_s,
        u"Saldo anterior -Débitos do período"_s,
        u"Regular(início no primeiro dia do ano)."_s,
        u"A empresa não está cadastrada no sistema.Deseja cadastrá-la?"_s,
        u"Informe o CNPJ,a razão social e o endereço."_s,
        u"Pagamento à prazo"_s,
        u"01/03/2024 á 31/03/2024"_s,
        u"Lançamentos á concluir no Fiscal"_s,
        u"Não é possível alterar está conta!"_s,
        u"Assistente finalizado com sucesso. O cadastro foi gravado. Assistente finalizado com "
        "sucesso."_s,
        u"A data dos lançamentos não pode ser superior a data atual."_s,
        u"A data fornecida não deve ser inferior a data atual."_s,
        u"nos termos das normas aplicáveis à essas atividades."_s,
        u"No. Doc."_s,
        u"(Livros Fiscais e etc.)"_s,
        u"Contra-partida"_s,
        u"É necessário informar o nome da empresa a ser a cadastrada."_s,
        u"Informe a a data do encerramento."_s,
        u"Responda as questões abaixo antes de prosseguir."_s,
        u"Para imprimir este livro é necessário a Inscrição municipal."_s,
        u"PIS Retida na Fonte por Órgãos, Aut. e Fund. Fed.: "_s,
        u"Existe uma inconsistência na nota, cadastre ela manualmente."_s,
        u"Nr Doc"_s,
        u"Altera data do Update:"_s,
        u"Fix"_s,
    };
    for (const QString& texto : errados)
        EXPECT_FALSE(ErrosDeGramatica(texto).isEmpty()) << texto.toStdString();
    const QStringList certos{
        u"Você deve selecionar a natureza jurídica no nível inferior."_s,
        u"Demonstrativo de Lucro a Distribuir"_s,
        u"Nota(s) fiscal(is) de entrada (modelo 55)"_s,
        u"Pagamento à vista, à empresa e à tributação"_s,
        u"Esta empresa não pode ser excluída. Deseja continuar?"_s,
        u"Não é possível alterar esta conta! A nota está cancelada."_s,
        u"Varnel - Sistema Integrado      GERAL"_s,
        u"Valor: 1,50 (S.A.)"_s,
        u"01/03/2024 a 31/03/2024: já está lá"_s,
        u"Número do recibo (somente dígitos de A a F e de 0 a 9)"_s,
        u"A data dos lançamentos não pode ser superior à data atual."_s,
        u"O valor não pode ser superior a 100 nem inferior a zero, ou inferior a sua parcela."_s,
        u"nos termos das normas aplicáveis a essas atividades, à empresa."_s,
        u"Nº Doc. (Livros Fiscais etc.)"_s,
        u"Contrapartida, contra-ataque"_s,
        u"É necessário informar o nome da empresa a ser cadastrada. Não deve ser a entrada."_s,
        u"Responda às questões abaixo. É necessária a Inscrição municipal."_s,
        u"PIS Retido na Fonte, COFINS Retida na Fonte; cadastre-a manualmente."_s,
        u"Nº Doc. Altera a data da atualização: Corrigir datas"_s,
    };
    for (const QString& texto : certos)
        EXPECT_EQ(ErrosDeGramatica(texto), QStringList()) << texto.toStdString();
    // Joined literals are read as the text they make.
    const QString fonte = uR"(Aviso(u"Não encontrada no sistema."_s
      u"Deseja cadastrar?"_s + QStringLiteral(" Agora") + x + u"."_s);)"_s;
    const QList<Literal> textos = TextosJuntos(fonte, LiteraisDe(u"x.cpp"_s, fonte));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0].texto, u"Não encontrada no sistema.Deseja cadastrar? Agora"_s);
    EXPECT_FALSE(ErrosDeGramatica(textos[0].texto).isEmpty());
}

// The shapes and calls that tell code from text, on lines such as the sources hold.
TEST(Ortografia, TextosSeparadosDoCodigo)
{
    const QList<Literal> l = LiteraisDe(u"x.cpp"_s, uR"(// "Comentario" in a remark
#include "core/interface/Formulario.h"
Mensagem(u"Está nota já foi lançada."_s, QStringLiteral("Atençao"));
rs.text(QStringLiteral("Descricao"));
lista->setHeaderLabels({QStringLiteral("Abreviacao"), u"Descrição"_s});
Coluna("Código", "codigo", 1000);
ExecutaSQL(db, u"SELECT Descricao FROM historico WHERE codigo = ?"_s, {u"Visualizar"_s});
const int n = 1'000;
if (c.startsWith(u'4')) Aviso(u"Escolha um munícipio"_s);
Botao(u"cmdExcluir"_s, u"&Exlcuir"_s);
)"_s);
    QStringList textos;
    for (const Literal& x : l)
        if (!ChamadaDeCodigo(x) && !FormaDeCodigo(x.texto))
            textos << PalavrasDe(x.texto).join(u' ');
    EXPECT_EQ(textos.join(u'|').toStdString(),
              "Está nota já foi lançada|Atençao|Abreviacao|Descrição|Código|Escolha um munícipio|"
              "Exlcuir");
    EXPECT_EQ(l.size(), 12);
}

} // namespace
