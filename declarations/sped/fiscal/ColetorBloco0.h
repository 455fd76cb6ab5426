#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The codes the registers of the file use, gathered while the blocks are built, so that block 0
// lists each participant (0150), unit (0190), item (0200) and observation (0450) the file uses,
// once, and no other. The document blocks feed it as the inventory does.
class ColetorBloco0 {
public:
    void usaParticipante(const QString& codigo) { participantes_.insert(codigo); }
    void usaUnidade(const QString& codigo) { unidades_.insert(codigo); }
    void usaItem(const QString& codigo) { itens_.insert(codigo); }
    void usaObservacao(const QString& codigo, const QString& texto);

    // Each list in ascending order of its codes (numeric codes by their value).
    QStringList participantes() const { return Ordenados(participantes_); }
    QStringList unidades() const { return Ordenados(unidades_); }
    QStringList itens() const { return Ordenados(itens_); }
    QStringList observacoes() const { return Ordenados(observacoes_.keys()); }
    QString textoObservacao(const QString& codigo) const { return observacoes_.value(codigo); }

private:
    static QStringList Ordenados(const QSet<QString>& codigos);
    static QStringList Ordenados(QStringList codigos);

    QSet<QString> participantes_, unidades_, itens_;
    QHash<QString, QString> observacoes_;
};
