#include "Ini.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ini, LeChaveSemDiferencaDeCaixa)
{
    QTemporaryDir d;
    const QString f = d.filePath("a.ini");
    ASSERT_TRUE(GravaIni("EMPRESA", "CodEmpresa", "12", f));
    EXPECT_EQ(LeIni("empresa", "codempresa", f), "12");
}
