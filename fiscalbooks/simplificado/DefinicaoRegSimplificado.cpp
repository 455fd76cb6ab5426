/*
 * Derives the window names, captions and titles of the simplified registers from three properties:
 * direction, annual or monthly, and kept per establishment or not. DefinicaoDaJanela() goes the
 * other way, from a window name to a definition, so the names built here and the tests made there
 * must change together.
 */
#include "DefinicaoRegSimplificado.h"

#include "core/programa/Programa.h"

using namespace Qt::StringLiterals;

QString DefinicaoRegSimplificado::nomeJanela() const
{
    // The name doubles as the registration key, so each combination needs its own: annual exits
    // give "frmLivroRegSaidaSimplificadoAnoMes".
    return (saidas() ? u"frmLivroRegSaidaSimplificado"_s : u"frmLivroRegSimplificado"_s) +
           (anual ? u"AnoMes"_s : QString());
}

QString DefinicaoRegSimplificado::nomeImpressao() const
{
    return (saidas() ? u"frmLivroRegSaidaSimplificado1"_s : u"frmLivroRegSimplificado1"_s) +
           (anual ? u"AnoMes"_s : QString());
}

QString DefinicaoRegSimplificado::caption() const
{
    // Monthly exits without establishment take the title, "Livro Registro de Saídas Mensal";
    // entries keep one caption in every case.
    if (saidas())
        return anual || !porEstabelecimento ? titulo() : u"Livro Registro de Saídas"_s;
    return u"Livro Registro de Entradas"_s;
}

QString DefinicaoRegSimplificado::titulo() const
{
    const QString livro =
        saidas() ? u"Livro Registro de Saídas"_s : u"Livro Registro de Entradas"_s;
    if (porEstabelecimento)
        return livro;
    return livro + (anual ? u" Anual"_s : u" Mensal"_s);
}

QString DefinicaoRegSimplificado::captionImpressao() const
{
    return saidas() ? u"Varnel - ICMS - Registros de Saída"_s
                    : u"Varnel - ICMS - Registros de Entrada"_s;
}

QString DefinicaoRegSimplificado::nomeLivro() const
{
    return saidas() ? u"LIVRO REGISTRO DE SAÍDAS"_s : u"LIVRO REGISTRO DE ENTRADAS"_s;
}

QString DefinicaoRegSimplificado::pessoa() const
{
    return saidas() ? u"Cliente"_s : u"Fornecedor"_s;
}

DefinicaoRegSimplificado DefinicaoDaJanela(const QString& nome)
{
    DefinicaoRegSimplificado d;
    // Both tests are case-sensitive and rely on nomeJanela(). A name with neither "Saida" nor
    // "AnoMes" is read as monthly entries, with no error for an unknown one.
    d.direcao = nome.contains(u"Saida"_s) ? DirecaoRegistro::Saidas : DirecaoRegistro::Entradas;
    d.anual = nome.endsWith(u"AnoMes"_s);
    // This is not in the name: the same name gives another definition under another program, so
    // the running program must be known when this is called.
    d.porEstabelecimento = ProgramaAtual() != Programa::Tervano;
    return d;
}
