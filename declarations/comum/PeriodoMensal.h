#pragma once

#include <QDate>
#include <QString>
#include <optional>

class EscritorArquivo;

// The monthly files (EFD ICMS/IPI, EFD Contribuições, Sintegra) declare one calendar month at
// most. The refusal of a period that ends before it starts or spans more than one month, or
// none when the period is good.
std::optional<QString> RecusaPeriodoMensal(const QDate& inicio, const QDate& fim);

// The same refusal as a failure of the file's register and field that carry the period's end.
// Whether the period is good.
bool ConferePeriodoMensal(const QDate& inicio, const QDate& fim, const QString& registro,
                          const QString& campo, EscritorArquivo& e);
