/*
 * Splits the text in one pass, character by character, with one flag for being inside quotes and
 * another for the line having held anything. Blank lines give no row, and rows may differ in their
 * number of fields.
 */
#include "LeitorCSV.h"

QVector<QStringList> LeCSV(const QString& texto)
{
    QVector<QStringList> linhas;
    QStringList linha;
    QString campo;
    bool entreAspas = false;
    bool temConteudo = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreAspas) {
            if (c == u'"') {
                if (i + 1 < texto.size() && texto[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    entreAspas = false;
                }
            } else {
                campo += c;
            }
            continue;
        }
        if (c == u'"') {
            entreAspas = true;
            temConteudo = true;
        } else if (c == u',') {
            linha << campo;
            campo.clear();
            temConteudo = true;
        } else if (c == u'\n') {
            if (temConteudo || !campo.isEmpty()) {
                linha << campo;
                linhas << linha;
            }
            linha.clear();
            campo.clear();
            temConteudo = false;
        } else if (c != u'\r') {
            // Reached only outside quotes, where a CR is dropped; inside them CR and LF stay in
            // the field.
            campo += c;
            temConteudo = true;
        }
    }
    // Keeps a last row that has no line break after it.
    if (temConteudo || !campo.isEmpty()) {
        linha << campo;
        linhas << linha;
    }
    return linhas;
}
