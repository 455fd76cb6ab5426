/*
 * Keeps one map from window name to factory, which every function here reaches through Registro().
 */
#include "RegistroJanelas.h"

#include <QMap>

namespace {
QMap<QString, FabricaJanela>& Registro()
{
    // Built on first use, so registering during static initialisation works in whatever order the
    // source files start.
    static QMap<QString, FabricaJanela> registro;
    return registro;
}
} // namespace

void RegistraJanela(const QString& nome, FabricaJanela fabrica)
{
    // A name registered again replaces its earlier factory.
    Registro().insert(nome, std::move(fabrica));
}

bool JanelaRegistrada(const QString& nome)
{
    return Registro().contains(nome);
}

QWidget* CriaJanela(const QString& nome, QWidget* pai)
{
    const auto it = Registro().constFind(nome);
    return it == Registro().constEnd() ? nullptr : it.value()(pai);
}

QStringList JanelasRegistradas()
{
    return Registro().keys();
}

void EsqueceJanelasRegistradas()
{
    Registro().clear();
}
