// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "buildformula.h"
#include "isolateddirection.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks two text functions without a window: buildFormula(), which joins the connected slots'
// texts into the formula line, and isolatedDirection(), which wraps text that could upset the
// reading direction around it. Each test is a table of rows and a short body that runs one row.
// The formula rows fix that texts are taken as typed and where a separator appears when a text is
// empty. The isolation rows fix which texts stay unchanged and how many marks the others get.
class TestBuildFormula : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formula_data();
    void formula();
    void isolation_data();
    void isolation();
};

// Each row gives five flags and five texts, one for each slot; the body indexes both lists by
// slot, so a shorter list would be read past its end.
void TestBuildFormula::formula_data()
{
    QTest::addColumn<QList<bool>>("connected");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("line");

    const QStringList defaults{u"10"_s, u"100"_s, u"2700"_s, u"3900"_s, u"150,000"_s};
    QTest::newRow("nothing connected") << QList<bool>{0, 0, 0, 0, 0} << defaults << QString();
    QTest::newRow("only R5, text as typed")
        << QList<bool>{0, 0, 0, 0, 1} << defaults << QStringLiteral("150,000");
    QTest::newRow("start-up slots rebuilt")
        << QList<bool>{1, 1, 0, 0, 0} << defaults << QStringLiteral("10// 100");
    QTest::newRow("all five") << QList<bool>{1, 1, 1, 1, 1} << defaults
                              << QStringLiteral("10// 100// 2700// 3900// 150,000");
    QTest::newRow("open slots add nothing")
        << QList<bool>{0, 1, 0, 1, 0} << QStringList{u"a"_s, u"100"_s, u"b"_s, u"3900"_s, u"c"_s}
        << QStringLiteral("100// 3900");
    // Nothing is trimmed or parsed: the separator's own blank and the text's leading one both
    // stay, hence two blanks before 4k7.
    QTest::newRow("letters as typed")
        << QList<bool>{1, 1, 0, 0, 0} << QStringList{u"abc"_s, u" 4k7 "_s, u""_s, u""_s, u""_s}
        << QStringLiteral("abc//  4k7 ");
    // A separator comes only once the line holds something, so an empty first text leaves no
    // trace.
    QTest::newRow("empty first text leaves no separator")
        << QList<bool>{1, 1, 0, 0, 0} << QStringList{u""_s, u"100"_s, u""_s, u""_s, u""_s}
        << QStringLiteral("100");
    // Here the line already holds "10", so the empty text still gets its separator, and "5" adds
    // another: "10", "// ", nothing, "// ", "5".
    QTest::newRow("empty text between two values doubles the separator")
        << QList<bool>{1, 1, 1, 0, 0} << QStringList{u"10"_s, u""_s, u"5"_s, u""_s, u""_s}
        << QStringLiteral("10// // 5");
    QTest::newRow("empty last text leaves a trailing separator")
        << QList<bool>{1, 1, 0, 0, 0} << QStringList{u"10"_s, u""_s, u""_s, u""_s, u""_s}
        << QStringLiteral("10// ");
}

// Turns the row's Qt types into the slots' standard strings and back. Both conversions use UTF-8,
// so texts outside ASCII would survive the round trip.
void TestBuildFormula::formula()
{
    QFETCH(QList<bool>, connected);
    QFETCH(QStringList, texts);
    QFETCH(QString, line);

    ResistorSlots slots;
    for (std::size_t i = 0; i < kSlotCount; ++i)
        slots[i] = {connected[qsizetype(i)], texts[qsizetype(i)].toStdString()};
    QCOMPARE(QString::fromStdString(buildFormula(slots)), line);
}

void TestBuildFormula::isolation_data()
{
    // FSI opens an isolate, PDI closes one: a text that needs one comes back
    // between as many of each as keep its own marks inside.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain digits unchanged") << u"150,000"_s << u"150,000"_s;
    QTest::newRow("Latin letters unchanged") << u"4k7 ohm"_s << u"4k7 ohm"_s;
    QTest::newRow("Chinese unit unchanged") << u"4.7千欧"_s << u"4.7千欧"_s;
    QTest::newRow("empty text unchanged") << QString() << QString();
    QTest::newRow("right-to-left override") << u"\u202E10"_s << u"\u2068\u202E10\u2069"_s;
    // The text opens an isolate and never closes it, so two ends follow: one for its own, one for
    // the wrapper.
    QTest::newRow("unclosed right-to-left isolate")
        << u"\u206710"_s << u"\u2068\u206710\u2069\u2069"_s;
    QTest::newRow("closed isolate needs one end")
        << u"\u20671\u20690"_s << u"\u2068\u20671\u20690\u2069"_s;
    // The stray end would close the wrapper at once and leave "10" outside. A second opening mark
    // in front gives it something else to close.
    QTest::newRow("stray isolate end") << u"\u206910"_s << u"\u2068\u2068\u206910\u2069"_s;
    QTest::newRow("stray end, then an override")
        << u"\u2069\u202E10"_s << u"\u2068\u2068\u2069\u202E10\u2069"_s;
    QTest::newRow("Hebrew letters") << u"\u05D0\u05D1"_s << u"\u2068\u05D0\u05D1\u2069"_s;
    QTest::newRow("Arabic letters")
        << u"\u0639\u0634\u0631\u0629"_s << u"\u2068\u0639\u0634\u0631\u0629\u2069"_s;
    QTest::newRow("Arabic-Indic digits") << u"\u0661\u0665"_s << u"\u2068\u0661\u0665\u2069"_s;
}

// Compares the exact string, invisible marks included, since two results may look alike on screen
// and still differ.
void TestBuildFormula::isolation()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(isolatedDirection(text), shown);
}

// Both functions work on plain strings, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestBuildFormula)
#include "tst_buildformula.moc"
