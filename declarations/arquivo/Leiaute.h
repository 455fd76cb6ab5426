#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>

class EscritorArquivo;

// How a field turns a value into its text.
enum class TipoCampo {
    Texto,       // text: blanks after it up to the width (fixed-width lines)
    Codigo,      // text right-aligned: zeros before it up to the width
    Digitos,     // the digits of the value alone, zeros before them up to the width
    Numero,      // an unsigned amount rounded at its decimals (half away from zero); fixed-width
                 // lines write its digits without separator, separated lines with a decimal comma
    Data,        // a date, "yyyymmdd" (fixed width) or "ddMMyyyy" (separated)
    NumeroCurto, // separated lines: an unsigned amount rounded at its decimals (half away from
                 // zero) and written without trailing zeros ("1234,5", "100", "0"); a value given
                 // as ValorComCasas keeps all its decimals ("0,00")
    Fixo         // a constant of the table, never a value of the writer
};

// What a text field does to its value before it is written.
enum class PreparoTexto {
    Nenhum,
    Apara,       // the blanks at both ends removed
    SemPontuacao // every "-", "/" and "." removed, then the blanks at both ends
};

// An amount of a NumeroCurto field written with all the field's decimals, where the register
// asks for that form in one case ("0,00" in place of "0").
struct ValorComCasas {
    double valor = 0;
};

// What a value longer than its field does.
enum class CorteCampo {
    Falha,  // a failure of the file: the value does not fit
    Inicio, // its first characters are kept
    Fim     // its last characters are kept (document numbers)
};

// One field of a register, as the layout describes it.
struct Campo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0; // width; in separated lines the longest text allowed, 0 for any
    int casas = 0;   // decimals of a Numero
    bool obrigatorio = false;
    CorteCampo corte = CorteCampo::Falha;
    QString fixo;                                // the text of a Fixo
    PreparoTexto preparo = PreparoTexto::Nenhum; // of a Texto
    // The layout versions that carry the field, both included; 0 leaves that side open.
    int desdeVersao = 0, ateVersao = 0;
};

// Table builders: a text is cut to its first characters unless told, a code or an amount that
// does not fit is a failure.
Campo CampoTexto(const QString& nome, int tamanho, CorteCampo corte = CorteCampo::Inicio);
Campo CampoCodigo(const QString& nome, int tamanho, CorteCampo corte = CorteCampo::Falha);
Campo CampoDigitos(const QString& nome, int tamanho, CorteCampo corte = CorteCampo::Falha);
Campo CampoNumero(const QString& nome, int tamanho, int casas);
Campo CampoData(const QString& nome);
// An amount in the short form (separated lines).
Campo CampoNumeroCurto(const QString& nome, int casas);
// A text trimmed, or cleaned of its punctuation, before it is written.
Campo CampoPreparado(const QString& nome, int tamanho, PreparoTexto preparo);
Campo CampoFixo(const QString& texto);
Campo CampoBrancos(int tamanho);
Campo Obrigatorio(Campo campo);
// The field only in the layout versions from desde to ate (0: no upper bound).
Campo NasVersoes(Campo campo, int desde, int ate = 0);

// One register: its code, its block (SPED) and its fields in order. The code opens each line
// and is not among the fields.
struct Registro {
    QString codigo;
    QList<Campo> campos;
    QString bloco = {};

    // The fields the writer gives values to, in order (every field but the constants).
    int camposComValor() const;
    // Characters of a fixed-width line: the code and every field.
    int largura() const;
};

// The registers as one layout version has them: the fields of other versions left out. A file
// of several versions keeps one table and takes each version's lists from it.
QList<Registro> RegistrosDaVersao(const QList<Registro>& registros, int versao);

enum class FormaLinha {
    LarguraFixa, // fields side by side, each of its width
    Separada     // each field followed by the separator
};

// A file layout: the line form and its registers. The closing registers are written from what
// the writer wrote (fecha), and the structural check recomputes them from the lines of a file
// (confereFechamento answers what disagrees, empty when all agrees).
struct Leiaute {
    QString nome;
    FormaLinha forma = FormaLinha::LarguraFixa;
    QChar separador = u'|';
    bool abreComSeparador = true; // the line begins with the separator ("|0000|...")
    bool escreveCodigo = true;    // the register's code is the line's first field
    int larguraLinha = 0;         // fixed-width layouts whose lines all have one width
    QList<Registro> registros;

    // The register of that code; throws std::out_of_range for an unknown one.
    const Registro& registro(const QString& codigo) const;

    struct LinhaLida {
        QString codigo;
        QStringList campos; // fixed-width lines: cut at the table's widths
        QString texto;
    };
    std::function<void(EscritorArquivo& escritor)> fecha;
    std::function<QStringList(const QList<LinhaLida>& linhas)> confereFechamento;
};

Q_DECLARE_METATYPE(ValorComCasas)
