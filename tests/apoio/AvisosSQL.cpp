/*
 * Turns Qt's SQL warnings into test failures through a message handler, unless a living
 * AvisoSQLEsperado matches them. Those objects form a linked list, newest first, guarded by one
 * mutex.
 */
#include "tests/apoio/AvisosSQL.h"

#include <QMutex>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

QMutex& Trava()
{
    static QMutex trava;
    return trava;
}

AvisoSQLEsperado*& Esperados()
{
    static AvisoSQLEsperado* esperados = nullptr;
    return esperados;
}

QtMessageHandler avisoAnterior = nullptr;

bool AvisoDoSQL(const QString& texto)
{
    static const char* const inicios[] = {"QSql", "QPSQL", "QSQLite", "QSQLITE"};
    for (const char* inicio : inicios)
        if (texto.startsWith(QLatin1String(inicio)))
            return true;
    return false;
}

void TrataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg && AvisoDoSQL(texto) && !AvisoFoiEsperado(texto))
        ADD_FAILURE() << "Aviso do SQL do Qt: " << texto.toStdString();
    // Passed on even when it was expected or failed the test, so the usual output is kept.
    if (avisoAnterior)
        avisoAnterior(tipo, contexto, texto);
}

} // namespace

bool AvisoFoiEsperado(const QString& texto)
{
    QMutexLocker trava(&Trava());
    for (AvisoSQLEsperado* e = Esperados(); e; e = e->anterior_)
        if (texto.startsWith(e->inicio_)) {
            // The search stops at the newest match, so nested expectations of the same prefix do
            // not both count.
            ++e->vistos_;
            return true;
        }
    return false;
}

void FalhaEmAvisosSQL()
{
    // Install once: a second call would make TrataMensagem its own predecessor and recurse without
    // end.
    avisoAnterior = qInstallMessageHandler(TrataMensagem);
}

AvisoSQLEsperado::AvisoSQLEsperado(const QString& inicio) : inicio_(inicio)
{
    QMutexLocker trava(&Trava());
    anterior_ = Esperados();
    Esperados() = this;
}

AvisoSQLEsperado::~AvisoSQLEsperado()
{
    QMutexLocker trava(&Trava());
    // Walks the links rather than the objects, so the head needs no special case and objects may
    // die in any order.
    for (AvisoSQLEsperado** e = &Esperados(); *e; e = &(*e)->anterior_)
        if (*e == this) {
            *e = anterior_;
            break;
        }
}
