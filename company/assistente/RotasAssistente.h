#pragma once

#include "core/programa/Programa.h"

#include <QString>
#include <QVector>

// The road through the new-company wizard of each program: which page a page's button leads
// to. A program's wizard is its route table; its pages are the same classes.

enum class BotaoAssistente { Avancar, Retornar, Salvar };

// When a route applies: always, or only while the new company needs a CNPJ (or needs none).
enum class CondicaoRota { Sempre, ComCNPJ, SemCNPJ };

struct RotaAssistente {
    QString de;
    BotaoAssistente botao;
    CondicaoRota condicao;
    QString para;
};

const QVector<RotaAssistente>& RotasAssistente(Programa programa);

// The page the wizard opens on.
QString PaginaInicialAssistente(Programa programa);

// The page the button leads to from that page; empty when none.
QString ProximaPagina(Programa programa, const QString& de, BotaoAssistente botao, bool semCNPJ);
