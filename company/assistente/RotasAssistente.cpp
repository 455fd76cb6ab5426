#include "RotasAssistente.h"

namespace {

QString Pagina(const char* numero)
{
    return QStringLiteral("frmNovaEmpresa") + QLatin1String(numero);
}

} // namespace

const QVector<RotaAssistente>& RotasAssistente(Programa programa)
{
    using B = BotaoAssistente;
    using C = CondicaoRota;
    // Tervano: 1, 2, 5, then 8 (9 directly for a company that needs no CNPJ), 9; page 0 only
    // back from page 1, page 6 only back from page 8; the partners and holdings pages lead to
    // each other and on, but no page leads to them.
    static const QVector<RotaAssistente> tervano = {
        {Pagina("0"), B::Avancar, C::Sempre, Pagina("1")},
        {Pagina("1"), B::Avancar, C::Sempre, Pagina("2")},
        {Pagina("1"), B::Retornar, C::Sempre, Pagina("0")},
        {Pagina("2"), B::Avancar, C::Sempre, Pagina("5")},
        {Pagina("2"), B::Retornar, C::Sempre, Pagina("1")},
        {Pagina("3"), B::Avancar, C::Sempre, Pagina("4")},
        {Pagina("3"), B::Retornar, C::Sempre, Pagina("2")},
        {Pagina("4"), B::Avancar, C::Sempre, Pagina("5")},
        {Pagina("4"), B::Retornar, C::Sempre, Pagina("3")},
        {Pagina("5"), B::Avancar, C::ComCNPJ, Pagina("8")},
        {Pagina("5"), B::Avancar, C::SemCNPJ, Pagina("9")},
        {Pagina("5"), B::Retornar, C::Sempre, Pagina("2")},
        {Pagina("6"), B::Avancar, C::Sempre, Pagina("8")},
        {Pagina("6"), B::Retornar, C::Sempre, Pagina("5")},
        {Pagina("8"), B::Retornar, C::Sempre, Pagina("6")},
        {Pagina("8"), B::Salvar, C::Sempre, Pagina("9")},
    };
    // Brevant and Orlumo: 0 (which passes on by itself), 1, 2, 4, whose "&Salvar" stores the
    // company, then 5; the partners page 3 leads on, but no page leads to it.
    static const QVector<RotaAssistente> lucroPresumido = {
        {Pagina("0"), B::Avancar, C::Sempre, Pagina("1")},
        {Pagina("1"), B::Avancar, C::Sempre, Pagina("2")},
        {Pagina("1"), B::Retornar, C::Sempre, Pagina("0")},
        {Pagina("2"), B::Avancar, C::Sempre, Pagina("4")},
        {Pagina("2"), B::Retornar, C::Sempre, Pagina("1")},
        {Pagina("3"), B::Avancar, C::Sempre, Pagina("4")},
        {Pagina("3"), B::Retornar, C::Sempre, Pagina("2")},
        {Pagina("4"), B::Salvar, C::Sempre, Pagina("5")},
        {Pagina("4"), B::Retornar, C::Sempre, Pagina("2")},
    };
    static const QVector<RotaAssistente> nenhuma;
    if (programa == Programa::Tervano)
        return tervano;
    return programa == Programa::Brevant || programa == Programa::Orlumo ? lucroPresumido : nenhuma;
}

QString PaginaInicialAssistente(Programa programa)
{
    return programa == Programa::Tervano ? Pagina("1") : Pagina("0");
}

QString ProximaPagina(Programa programa, const QString& de, BotaoAssistente botao, bool semCNPJ)
{
    for (const RotaAssistente& r : RotasAssistente(programa)) {
        const bool vale =
            r.condicao == CondicaoRota::Sempre || (r.condicao == CondicaoRota::SemCNPJ) == semCNPJ;
        if (r.de == de && r.botao == botao && vale)
            return r.para;
    }
    return {};
}
