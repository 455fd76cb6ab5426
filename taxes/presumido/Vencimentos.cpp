#include "Vencimentos.h"

#include "taxes/comum/Calendario.h"

int DiaDoVencimento(int& mes, int& ano, bool dia15, bool diaFixo, int dezena)
{
    if (mes > 12) {
        mes = 1;
        ++ano;
    }
    int dia = DiasDoMesSemBissexto(mes);
    if (dia15)
        dia = 15;
    else if (diaFixo)
        dia = dezena * 10 + 5;
    for (; dia > 1; --dia) {
        const QDate data(ano, mes, dia);
        if (data.isValid() && data.dayOfWeek() <= 5)
            return dia;
    }
    return 0;
}

bool Trimestral(TributoDARF tributo)
{
    return tributo == TributoDARF::IRPJ || tributo == TributoDARF::CSLL;
}

QString CodigoReceita(TributoDARF tributo)
{
    switch (tributo) {
    case TributoDARF::IRPJ:
        return QStringLiteral("2089");
    case TributoDARF::CSLL:
        return QStringLiteral("2372");
    case TributoDARF::PIS:
        return QStringLiteral("8109");
    case TributoDARF::COFINS:
        return QStringLiteral("2172");
    }
    return {};
}

QString NomeTributo(TributoDARF tributo)
{
    switch (tributo) {
    case TributoDARF::IRPJ:
        return QStringLiteral("IRPJ");
    case TributoDARF::CSLL:
        return QStringLiteral("CSLL");
    case TributoDARF::PIS:
        return QStringLiteral("PIS");
    case TributoDARF::COFINS:
        break;
    }
    return QStringLiteral("COFINS");
}

PrazoDARF PrazoDoTributo(TributoDARF tributo, int periodo, int ano)
{
    const int ultimoMes = Trimestral(tributo) ? 3 * periodo : periodo;
    PrazoDARF prazo;
    prazo.periodo = QDate(ano, ultimoMes, 1);
    prazo.periodo = prazo.periodo.addDays(prazo.periodo.daysInMonth() - 1);
    int mes = ultimoMes + 1, anoVencimento = ano;
    const int dia = Trimestral(tributo) ? DiaDoVencimento(mes, anoVencimento, false, false, 0)
                                        : DiaDoVencimento(mes, anoVencimento, false, true, 2);
    prazo.vencimento = QDate(anoVencimento, mes, dia);
    return prazo;
}
