#pragma once

#include "core/banco/ColunasTabela.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The text dump of the company tables: one file of records separated by "|", each the table's
// name in a field of 50 characters followed by "INSERT INTO table(fields) VALUES(values)". The
// restore reads such a file as data: every record must name a table of the schema and its
// columns, its values are bound to one INSERT per row, and the whole restore (emptying the
// tables included) is one transaction, so a damaged file restores nothing. Failures throw
// ErroBackup (BackupBanco.h) saying what is wrong; the database's own refusals throw ErroBanco.

// The literal of one value: null for a null value; whole numbers as they are; doubles between
// apostrophes in their shortest exact form with a decimal comma ('1234,56'); yes/no as True or
// False; dates as #16 Dec 2026# (with " HH:mm:ss[.zzz]" when there is a time of day); binary
// data as hexadecimal between apostrophes; anything else between apostrophes, each apostrophe
// doubled. Throws ErroBackup when the value does not fit its type.
QString FormataValorBackup(TipoCampo tipo, const QVariant& valor);

// A digest of a table's rows: each row's values written as the backup writes them (texts
// without trailing blanks), in the order of the columns' names, and the rows sorted, so two
// engines holding the same rows give the same digest.
QByteArray DigestoTabela(QSqlDatabase db, const QString& tabela);

// Whether a table is written to the dump (and emptied by the restore): compared in lower case,
// not the system's tables (msys*), the rates (aliquota*) nor the reference tables; the company
// locks are emptied by the restore but never written.
bool TabelaDoBackupTexto(const QString& tabela);
bool TabelaDaRestauracaoTexto(const QString& tabela);

// The tables of the schema present in the database that the dump covers, in the database's
// order; the restore's list adds ControleEmpresaRede.
QStringList TabelasBackupTexto(QSqlDatabase db);
QStringList TabelasRestauracaoTexto(QSqlDatabase db);

// What the progress window shows; any member may be empty.
struct AcompanhamentoBackupTexto {
    std::function<void(qint64 total)> inicio;
    std::function<void(const QString& tabela, qint64 linhas)> tabela;
    std::function<void(qint64 feitoGeral, qint64 feitoTabela)> passo;
};

struct ResultadoBackupTexto {
    QString texto; // the dump (empty after a restore)
    qint64 registros = 0;
    QTime inicio;
    QTime fim;
    bool restaurado = false; // a restore that ran (false when the user declined it)
};

// What a restore is about to write, for the user's confirmation: the rows of each table of the
// dump, whether the dump ends with its counts, whether it holds operators.
struct ResumoBackupTexto {
    QList<QPair<QString, qint64>> tabelas;
    bool temContagem = false;
    bool temOperadores = false;
};
QString ResumoRestauracaoTexto(const ResumoBackupTexto& resumo);

// The dump of the covered tables, rows in the database's order. Its first record gives its form
// and encoding ("--FORMATO" in the name field, then "formato=2;codificacao=UTF-8"); its last
// record the number of rows of each table and the SHA-256 of every byte before that record
// ("--CONTAGEM" in the name field, then "table=n;...;sha256=hex").
ResultadoBackupTexto GeraBackupTexto(QSqlDatabase db, const AcompanhamentoBackupTexto& acomp = {});

// The proposed file name of a dump made at that moment: "Backup_16122026_1418.txt".
QString NomeBackupTexto(const QDateTime& momento);

// Writes the dump as UTF-8 text readable by its user only, replacing the file in one step. The
// database in use (and the files SQLite keeps beside it) is refused.
void GravaBackupTexto(const QString& caminho, const QString& texto);

// Reads and checks the whole file, then, once confirma (when given) accepts the summary, empties
// the tables the dump holds and writes its rows, in one transaction. A dump with the format
// record must end with its last record and match its checksum, and be UTF-8 throughout (the
// message names the first record that is not); a dump without it is the older form, read as
// UTF-8 when the whole file is and else as Windows text. A dump that ends with its counts must
// hold exactly those rows; the operators stay when the dump holds none; an empty file is
// refused. Before the transaction commits, the links between entries, instalments, notes, their
// items and tax rows and companies are checked: rows left without their row because a table kept
// its current rows refuse the restore; rows the dump itself holds so are named to confirma,
// whose false rolls everything back. The restored database keeps no company lock but this
// program's company, taken again. Refused while another PC holds a company.
ResultadoBackupTexto RestauraBackupTexto(QSqlDatabase db, const QString& caminho,
                                         const AcompanhamentoBackupTexto& acomp = {},
                                         const std::function<bool(const QString&)>& confirma = {});

// The end notice of a dump or a restore.
QString AvisoBackupTexto(const ResultadoBackupTexto& r);
