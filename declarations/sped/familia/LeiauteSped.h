#pragma once

#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/arquivo/Leiaute.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The SPED files: lines "|REG|f2|...|fn|", registers grouped in blocks, each block opened by
// X001 with its movement indicator and closed by X990 with its line count, and block 9 (9001,
// one 9900 per register written with its count, 9990, 9999) closing the file. Every count comes
// from the lines the writer kept.

// One line of a block before it is written: the register, the values of its fields and the
// document it belongs to.
struct LinhaSped {
    QString registro;
    QVariantList valores;
    DocumentoArquivo documento = {};
};
// Its members move as bytes: the lists of a file's lines grow without copying them one by one.
Q_DECLARE_TYPEINFO(LinhaSped, Q_RELOCATABLE_TYPE);

// A register that lists codes the other registers use (participants, units, items): its code
// field and the fields of the other registers that use those codes.
struct CadastroSped {
    QString registro, campo;
    QStringList usos;
};

// The opener and closer of each of the blocks (in the file's order) and the registers of block 9.
QList<Registro> RegistrosQuadroSped(const QStringList& blocos);

// A SPED layout of the registers (the frame's included). Its structural check recounts each
// X990, 9900, 9990 and 9999, checks each opener's indicator against its block, and checks that
// each code the registers use stands exactly once in its register, which lists no other code.
Leiaute LeiauteSped(const QString& nome, const QList<Registro>& registros,
                    const QList<CadastroSped>& cadastros);

// Writes a block: its opener, "0" when the block has data lines and "1" when it has none, the
// lines, and its closer with the block's lines (a line of the block written before the opener,
// such as 0000, among them).
void EscreveBlocoSped(EscritorArquivo& escritor, const QString& bloco,
                      const QList<LinhaSped>& linhas);
