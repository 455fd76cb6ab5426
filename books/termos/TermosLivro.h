#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class CanvasRelatorio;

// The opening and closing terms of the numbered books: one page that names the book and its
// number, identifies the company, states the number of sheets, the period (cash book) and ends
// with the place and date and the two signatures. Every book of the three programs draws its
// terms here; what differs between them is a member of the table below.

// What the terms say, gathered by the print window when it is activated. Missing rows give
// empty texts; a company without a filing date has 01/01/1930.
struct DadosTermo {
    qint64 livro = 0; // book number
    QString empresa;  // nome_empresa
    QString endereco; // one line: street, number / complement - city - state
    QString nire;
    QDate dataRegistro;       // filing of the articles; 01/01/1930 when there is none
    QString cnpj;             // formatted, or as stored on the non-profit chart
    QString registroCartorio; // NRegistroCartorio
    QString cidade;
    QDate inicioAtividade;
    QString contador, cpfContador, crcContador;
    QString responsavel, cpfResponsavel, tratamento;
    bool planoSemFins = false;
    // Sheets of the book, the terms included.
    int folhas = 0;
    // The period of the book, as typed on its screen.
    QString periodoInicial, periodoFinal;
    QDate dataAbertura, dataEncerramento;
    // The registration the simplified registers print after "CGC/TE".
    QString inscricao;
};

// The date that stands for "no filing date".
QDate DataSemRegistro();

// Reads the company's row, the first representative of the company and the accountant row 1
// into the term data (book, sheets, period and term dates are the caller's).
DadosTermo LeDadosTermo(QSqlDatabase db, int empresa, bool planoSemFins);

// The start of the cash book's opening term: the start of activity when it falls in the
// current year, otherwise the period's first day.
QDate DataAberturaCaixa(const DadosTermo& dados, const QDate& inicioPeriodo);

enum class LivroTermo { Caixa, Razao, Diario, RegistroEntradas, RegistroSaidas };

// One member of the family of terms.
struct VarianteTermo {
    LivroTermo livro = LivroTermo::Caixa;
    bool abertura = true;
    bool paisagem = false;
    // Landscape cash opening term: a NIRE or registry number of "0" gives no registration line.
    bool zeroSemRegistro = false;
    // The filing-date label is always the commercial registry's (Brevant's ledger closing term).
    bool sempreJuntaComercial = false;
    // The cash closing term writes its period on a line of its own at y 160 (Orlumo).
    bool periodoEmLinhaPropria = false;
    // The numbered journal of a period without entries says so under the book line.
    bool semMovimento = false;
    // The closing term measures and writes the address in Arial 10 (simplified registers).
    bool enderecoEncerramento10 = false;
};

// The members of the running program.
VarianteTermo TermoCaixa(bool abertura, bool paisagem);
VarianteTermo TermoRazao(bool abertura);
// The journal's terms (periodic and numbered, in the three programs).
VarianteTermo TermoDiario(bool abertura, bool paisagem, bool semMovimento = false);
// The simplified registers of entries and exits: the period on a line of its own under the
// paragraph, or closing the paragraph.
VarianteTermo TermoRegistroSimplificado(bool abertura, bool saidas, bool periodoNoParagrafo,
                                        bool enderecoEncerramento10);

// The paragraph of the term: sheets, book, company, registration clause and period.
QString ParagrafoTermo(const DadosTermo& dados, const VarianteTermo& variante);

// Draws the whole term page.
void DesenhaTermo(CanvasRelatorio& canvas, const DadosTermo& dados, const VarianteTermo& variante);

// The closing term the standard-history print carries (Brevant) and nothing draws: the cash
// book's closing term, whose period is the journal's (its screen's dates, as typed).
void DesenhaTermoEncerramentoHistorico(CanvasRelatorio& canvas, DadosTermo dados,
                                       const QString& inicioDiario, const QString& fimDiario);
