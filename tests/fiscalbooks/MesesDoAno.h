#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>
#include <tuple>

// A window's month list fills its two date boxes with the month of the current year from its
// first to its last day, February's by the leap-year rule; tried on February, a month of 30 days
// and one of 31.
template <class Janela> void ConfereMesesDoAno(Janela& janela, int mes30, int mes31)
{
    using namespace Qt::StringLiterals;
    const int ano = QDate::currentDate().year();
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    for (const auto& [mes, ultimo] :
         {std::tuple{2, bissexto ? 29 : 28}, std::tuple{mes30, 30}, std::tuple{mes31, 31}}) {
        janela.cboMeses->setCurrentIndex(mes - 1);
        Q_EMIT janela.cboMeses->activated(mes - 1);
        const QString mm = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(janela.txtDataIni->text(), u"01/%1/%2"_s.arg(mm).arg(ano)) << mes;
        EXPECT_EQ(janela.txtDataFim->text(), u"%1/%2/%3"_s.arg(ultimo).arg(mm).arg(ano)) << mes;
    }
}
