#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The SELIC rate table (selic) and its refresh from the rate file of the update server,
// atualiza.ini. Its section [SELIC] holds datai and dataf, the first and the last month as
// "mm/yyyy", and one key per month: the month with two digits, "/", and the year less 2000 with
// two digits ("01/09" is January 2009), holding the month's rate with a decimal comma or point.

struct TaxaSelic {
    int mes = 0;
    int ano = 0;
    double taxa = 0;
};

// The data folder's copy of the last rate file that refreshed the table.
QString ArquivoAtualizaIni();

// A month's rate as the rate file writes it: a number in the plain form, a point or a comma
// before its decimals ("1.05", "0,66", "1e2"), blanks around it ignored; 0 for a month the file
// leaves blank (not yet published); nothing for any other text ("abc", "0 ,3 8%"), never 0. The
// table's range is checked when the rates are stored.
std::optional<double> TaxaDoArquivo(const QString& texto);

// The months of a rate file from datai to dataf, in calendar order, read with the rules of the
// INI reader. Nothing when the text is no complete rate file: datai or dataf missing or not a
// month of the years 2000 to 2099, dataf before datai, no key for the last month (a file cut
// short), or a month whose text is no rate (TaxaDoArquivo). A month whose key is missing or
// blank has the rate 0.
std::optional<QList<TaxaSelic>> LeTaxasSelic(const QString& texto);

// Fetches EnderecoSite + "/atualiza.ini" into TextoBaixado; true when a usable text arrived (not
// blank, not an HTML page). Writes nothing: the file is kept only once the table is rebuilt.
bool BaixaAtualizaIni();

// Replaces every row of selic by the months of texto in one transaction and keeps texto, with a
// line end, as atualiza.ini. False, with nothing changed, when texto is no complete rate file.
// A rate outside the table's range (0 to 100 %) throws ErroBanco naming its month, a database
// failure throws ErroBanco and a file that cannot be written std::runtime_error; all leave selic
// and atualiza.ini as they were.
bool AtualizaTabelaSelic(QSqlDatabase db, const QString& texto);
