/*
 * Keeps one settings record for each of three programs and returns the one that fits the running
 * program. The records are built by two functions, one of them shared by Brevant and Orlumo, and
 * callers get constant references to them.
 */
#include "ProgramaDiario.h"

using namespace Qt::StringLiterals;

const ProgramaDemonstracoes& ProgramaDiario::demonstracoes() const
{
    return DemonstracoesDoPrograma(programa);
}

namespace {

ProgramaDiario Tervano()
{
    ProgramaDiario d;
    d.programa = Programa::Tervano;
    d.legendaImprimir = u"&Imprimir"_s;
    d.rotuloNotas = u"Notas Explicativas"_s;
    d.tituloImpressao = u"Raziviv Nacional - Impressão - Relatório Livro Diário"_s;
    return d;
}

ProgramaDiario LucroPresumido(Programa programa)
{
    // The struct's defaults are Tervano's values, so each setting that differs has to be
    // overridden here.
    ProgramaDiario d;
    d.programa = programa;
    d.historicoComFornecedor = false;
    d.emailPeriodico = false;
    d.rotuloAno = u"Pelo ano"_s;
    d.legendaImprimir = u"Visualizar/&Imprimir"_s;
    d.rotuloNotas = u"Notas Explicativas (Limite de seis linhas)"_s;
    d.tituloImpressao = NomePrograma(programa) + u" - Impressão - Relatório Livro Diário"_s;
    d.colunasBalancoAteBase = programa == Programa::Brevant;
    d.notasDoBalanco = programa == Programa::Orlumo;
    return d;
}

} // namespace

const ProgramaDiario& DiarioDoPrograma(Programa programa)
{
    // Local statics are built once, on the first call, so the returned references stay valid
    // afterwards.
    static const ProgramaDiario tervano = Tervano();
    static const ProgramaDiario brevant = LucroPresumido(Programa::Brevant);
    static const ProgramaDiario orlumo = LucroPresumido(Programa::Orlumo);
    switch (programa) {
    case Programa::Brevant:
        return brevant;
    case Programa::Orlumo:
        return orlumo;
    // Quillon has no record of its own and shares Tervano's.
    case Programa::Tervano:
    case Programa::Quillon:
        break;
    }
    return tervano;
}

const ProgramaDiario& DiarioAtual()
{
    return DiarioDoPrograma(ProgramaAtual());
}
