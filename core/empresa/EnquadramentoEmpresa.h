#pragma once

#include "core/programa/Programa.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// The checks that guard work on a company: the regime check run before the entry windows and
// the year-end closing open, and Tervano's eligibility and size tests of the framing-status
// window. Database errors reach the caller as ErroBanco.

// What the command that ran the regime check does next.
struct ResultadoEnquadramento {
    bool podeAbrir;    // open the window
    bool voltaSelecao; // show the company-selection window (not modal) instead
};

// Frames the company in the program's regime: sets its flag (SistemaPrograma: "SS" in Tervano,
// "LP" in the others) and the framing texts "Brevant" (Tervano: "ME - Microempresa") and
// "Nenhuma Delas". The other regime's flag is kept.
void EnquadraEmpresaNoRegime(QSqlDatabase db, int codEmpresa, Programa programa);

// The regime check. A company framed in the program's regime passes at once. Otherwise the user
// is asked whether to switch it: Yes frames it, shows the two notices on what to check next and
// lets the window open; No shows "Por favor selecione outra empresa!" and sends the user back to
// company selection. A company that is not registered is sent back with a message. Sets
// EmpresaEnquadrada to whether the window may open.
//
// A command calls it before it opens its window:
//     const ResultadoEnquadramento r = VerificaEnquadramentoEmpresa(
//         ConexaoBanco, CodEmpresaAtual, NomeEmpresaAtual, ProgramaAtual());
//     if (r.voltaSelecao) show the company selection, not modal;
//     if (!r.podeAbrir) return;
ResultadoEnquadramento VerificaEnquadramentoEmpresa(QSqlDatabase db, int codEmpresa,
                                                    const QString& nomeEmpresa, Programa programa);

// True unless the company's activity (its CNAE subclass) is marked "I", barred from the
// simplified regime. An activity that is not registered, or a company without one, passes.
bool VerificaCNAEPermitido(QSqlDatabase db, int codEmpresa);

// False when some partner holds more than 10 % of another company and the company's revenue of
// the year plus the revenues of all that partner's holdings exceeds the small-enterprise limit.
// True with no partners. receitaAno: the company's own revenue from 1 January to the end of
// the current month. Throws ErroBanco when the limits are not in the database.
bool VerificaParticipacoesSocios(QSqlDatabase db, int codEmpresa, double receitaAno);

// One holding of a partner in another company: the partner's share and the other company's
// revenue, in cents.
struct ParticipacaoSocio {
    QString cpf;
    qint64 porcentual = 0;
    qint64 faturamento = 0;
};

// The rule of VerificaParticipacoesSocios on given partners (by CPF) and holdings.
bool ParticipacoesDentroDoLimite(const QStringList& cpfsSocios,
                                 const QVector<ParticipacaoSocio>& participacoes,
                                 qint64 receitaCentavos, qint64 limiteEppCentavos);

// The small-enterprise revenue limit, in cents. Throws ErroBanco when it is not in the database.
qint64 LimiteEppCentavos(QSqlDatabase db);

// The size class of the company for its revenue of the year (as above): "OKME" or "UME" (over
// the limit) for a company registered as a micro-enterprise (framing text containing "ME -" in
// any letter case), "OKEPP" or "UEPP" otherwise. A revenue equal to the limit is within it.
// Throws ErroBanco when the limits are not in the database.
QString ClassificaPorteEmpresa(QSqlDatabase db, int codEmpresa, double receitaAno);
