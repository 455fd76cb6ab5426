#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class EscritorArquivo;
class QWidget;

// A declaration window's run: the generation under a progress dialog of that many steps (gera
// is told each step and answers the complete file), then the delivery to the path. A database
// failure shows its message. Answers the file's notices when it was written.
std::optional<QStringList> GeraEEntregaDeclaracao(
    QWidget* janela, const QString& texto, int etapas,
    const std::function<EscritorArquivo(const std::function<void(int)>& etapa)>& gera,
    const QString& caminho);
