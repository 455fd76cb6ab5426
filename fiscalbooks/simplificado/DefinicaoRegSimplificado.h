#pragma once

#include <QString>

// The simplified registers of entries and exits. One selection window and one print window
// serve every register; what differs between them is a definition: the direction, month or
// year-by-month, and the program.

enum class DirecaoRegistro { Entradas, Saidas };

struct DefinicaoRegSimplificado {
    DirecaoRegistro direcao = DirecaoRegistro::Entradas;
    // Year-by-month (Tervano's "Por Anual"): one option, rows month by month, month totals.
    bool anual = false;
    // Brevant and Orlumo: the rows of the chosen establishment, no state box and no total box.
    bool porEstabelecimento = false;

    bool saidas() const { return direcao == DirecaoRegistro::Saidas; }
    // frmLivroRegSimplificado, frmLivroRegSaidaSimplificadoAnoMes, ...
    QString nomeJanela() const;
    // The print window: the selection window's name with "1" before "AnoMes".
    QString nomeImpressao() const;
    QString caption() const;
    QString titulo() const;
    QString captionImpressao() const;
    // "LIVRO REGISTRO DE ENTRADAS" / "LIVRO REGISTRO DE SAÍDAS".
    QString nomeLivro() const;
    // "Fornecedor" / "Cliente".
    QString pessoa() const;
    // The first characters of the CFOP that the register lists.
    QString digitosCfop() const { return saidas() ? QStringLiteral("567") : QStringLiteral("123"); }
    // The note's column naming the person whose state filters: the issuer of an incoming note,
    // the recipient of an outgoing one.
    QString colunaPessoaNota() const
    {
        return saidas() ? QStringLiteral("Destinatario") : QStringLiteral("Emitente");
    }
    // The opening term of the monthly exits of Tervano ends its paragraph with the period.
    bool periodoNoParagrafo() const { return saidas() && !anual && !porEstabelecimento; }
    // Tervano's exits and annual entries measure the closing term's address in Arial 10.
    bool enderecoEncerramento10() const { return !porEstabelecimento && (saidas() || anual); }
};

// The registers of the running program, by window name; porEstabelecimento follows the program.
DefinicaoRegSimplificado DefinicaoDaJanela(const QString& nome);
