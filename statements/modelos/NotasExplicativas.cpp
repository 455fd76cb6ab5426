/*
 * Supplies the notes' default text, with its quotation marks and closing line break.
 */
#include "NotasExplicativas.h"

using namespace Qt::StringLiterals;

QString NotasPadrao()
{
    return u"\"Este Balanço Patrimonial está dentro das normas do IFRS e de acordo com a "
           "legislação vigente\".\r\n"_s;
}
