#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class frmBuscaGenerica;
class QTreeWidget;

// The search lists of the generic lookup dialog. The caller names the query (field list, "?"
// condition with its values, order, table), the dialog's title and the list kind; the kind fixes
// the columns and how each record becomes a row. A row's text is the code the dialog hands back
// in CodigoSelecionado.

// A column of the list: heading, key, width in twips (0: the column is not shown).
struct ColunaBusca {
    QString titulo;
    QString chave;
    int largura = 0;
};

// A row: its key ("C" and the code), its text (the code) and the texts of the further columns.
struct LinhaBusca {
    QString chave;
    QString texto;
    QStringList subitens;
};

struct ListaBusca {
    QVector<ColunaBusca> colunas;
    QVector<LinhaBusca> linhas;
};

// The kind of the establishments (CdPessoa, DsPessoa of CGePessoa): the establishment register
// shows first, modally, and the list is read once it has closed.
inline constexpr qint32 TipoBuscaEstabelecimentos = 14;
// The compensation records (CodCompensacao, Descricao, Compensacao, DtEntrada), a kind of the
// suite's own beside the numbered ones.
inline constexpr qint32 TipoBuscaCompensacoes = 40;

// The establishment register, modal, for a new establishment of the company; returns when it
// has closed.
void MostraCadastroEstabelecimento();

// Whether the running program lists that kind: 1 to 17 in Brevant and Orlumo, 1 to 16 in
// Tervano, which has no partner list; the compensation records in all three.
bool TipoBuscaValido(qint32 tipo);

// Reads "SELECT campos FROM tabela [WHERE filtro] [ORDER BY ordem]" on conn, valores bound to the
// "?" of filtro in order, and builds the rows of the kind in the order of the query. A kind the
// program does not list gives no columns and no rows. Errors of the database, and a field the
// kind reads that the field list lacks, reach the caller as ErroBanco.
ListaBusca LeListaBusca(QSqlDatabase conn, const QString& campos, const QString& filtro,
                        const QString& ordem, const QString& tabela, qint32 tipo,
                        const QVariantList& valores = {});

// Empties CodigoSelecionado, reads the list, shows it in a new lookup dialog titled titulo with
// the row of the code procura selected (the first whose code begins with it) and returns once
// the dialog has closed: CodigoSelecionado then holds the chosen row's code, or the empty text.
// On an error nothing is shown.
void CarregaBuscaGenerica(QSqlDatabase conn, const QString& campos, const QString& filtro,
                          const QString& ordem, const QString& tabela, const QString& titulo,
                          qint32 tipo, const QVariantList& valores = {},
                          const QString& procura = {});

// The same list, added to the open dialog busca without showing it again (the dialog's sort
// options call it after clearing the list).
void CarregaBuscaGenericaComTipo(frmBuscaGenerica& busca, QSqlDatabase conn, const QString& campos,
                                 const QString& filtro, const QString& ordem, const QString& tabela,
                                 const QString& titulo, qint32 tipo,
                                 const QVariantList& valores = {});

// A condition with the values of its "?".
struct CondicaoBusca {
    QString filtro;
    QVariantList valores;
};

// Names searched as the lists' type-ahead finds them, without accents or letter case: the SQL
// expression of a text column in capitals without accents (the same text on both engines), to
// compare with a pattern below as "<expression> LIKE ? ESCAPE '!'".
QString NomeDeProcuraSQL(const QString& coluna);
// LIKE patterns of typed text, in capitals without accents: the text anywhere, or at the start;
// its own "%", "_" and "!" are taken literally.
QString PadraoContem(const QString& texto);
QString PadraoComeca(const QString& texto);

// The city search of municipiosibge: the cities of the state whose name holds the first or the
// last three characters of the typed name, without regard to accents or letter case, the typed
// characters taken literally.
CondicaoBusca CondicaoCidadesIBGE(const QString& uf, const QString& cidade);

// Adds the rows to a list view, each with its key in Qt::UserRole of column 0.
void AcrescentaLinhasBusca(QTreeWidget* lista, const QVector<LinhaBusca>& linhas);
