#pragma once

#include <QDebug>
#include <QTest>
#include <gtest/gtest.h>

// Waits, processing events, until valor() equals esperado or ms milliseconds pass; the result
// fails with the value last seen and the one awaited, as QDebug shows them. A gtest test waits
// for a value with
//   ASSERT_TRUE(Chega([&] { return ...; }, esperado, 5000)) << "what is awaited";
// and for a condition with ASSERT_TRUE(QTest::qWaitFor(...)) << "what is awaited": Qt's QTRY_
// macros and QVERIFY/QCOMPARE only leave the test body on a failure, which gtest never records.
template <typename Valor, typename Esperado>
[[nodiscard]] ::testing::AssertionResult Chega(Valor valor, const Esperado& esperado, int ms)
{
    if (QTest::qWaitFor([&] { return valor() == esperado; }, ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "still " << QDebug::toString(valor()).toStdString() << " after " << ms
           << " ms, awaited " << QDebug::toString(esperado).toStdString();
}
