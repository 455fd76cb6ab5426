/*
 * Backs the form tests' fixture: its constructor empties the record of messages shown inside a
 * transaction, its destructor expects none, and the child lookup throws a described error instead
 * of returning null.
 */
#include "FormularioTeste.h"

#include "core/interface/MensagensEmTransacao.h"

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace {

QString Descricao(const QWidget* w)
{
    const QString nome = w->objectName();
    return nome.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nome;
}

} // namespace

FormularioTeste::FormularioTeste(Motor motor) : banco(motor)
{
    // The record outlives each fixture, so an earlier test's entries would otherwise fail this
    // one.
    EsqueceMensagensEmTransacao();
}

FormularioTeste::~FormularioTeste()
{
    EXPECT_EQ(MensagensEmTransacao(), QStringList()) << "shown inside a transaction";
}

void FormularioTeste::ProcessaEventos()
{
    // Sent explicitly because processEvents alone can leave deferred deletes pending outside an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget* FormularioTeste::FilhoDoTipo(const QWidget* raiz, const QString& nome,
                                      const QMetaObject& tipo)
{
    const QList<QWidget*> achados = raiz->findChildren<QWidget*>(nome);
    const QString onde = Descricao(raiz);
    // The search covers all descendants. A subclass of tipo passes, which keeps the static_cast in
    // Filho valid: asking for QWidget accepts a QLineEdit, not the reverse.
    if (achados.size() == 1 && achados.front()->metaObject()->inherits(&tipo))
        return achados.front();
    QString erro;
    if (achados.isEmpty())
        erro = QStringLiteral("%1 has no child widget named '%2'").arg(onde, nome);
    else if (achados.size() > 1)
        erro = QStringLiteral("%1 has %2 child widgets named '%3'")
                   .arg(onde, QString::number(achados.size()), nome);
    else
        erro = QStringLiteral("child widget '%1' of %2 is a %3, not a %4")
                   .arg(nome, onde, QString::fromLatin1(achados.front()->metaObject()->className()),
                        QString::fromLatin1(tipo.className()));
    throw std::runtime_error(erro.toStdString());
}
