#pragma once

#include "core/banco/Esquema.h"

#include <QString>

// The first open that applies migrations shows a window saying that the database is being made
// or brought up to date, that the program must not be closed meanwhile, and how far the work
// is (the migration running, its steps done of all, the time gone by), or that it waits for
// another program that brings the same database up to date. The migrations run on another
// thread, so the window keeps painting through a long statement; it cannot be closed.
void InstalaAvisoMigracoes();

// The window's text for a state of the work.
QString TextoAvisoMigracoes(const ProgressoEsquema& p, qint64 segundos);
