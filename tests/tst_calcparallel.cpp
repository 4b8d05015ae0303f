// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "calcparallel.h"
#include "localenumbers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks calcParallel from text to text: rows of typed resistor values go in, and the formatted
// resistance or the error kind comes out. A row's list becomes ResistorSlots through slotsFrom,
// its QLocale becomes conventions through numberConventions, and both are handed to calcParallel.
// The expected texts pin the slot-by-slot float results, their rounding and the order in which
// errors are found, so a change to any of these shows up here. Tests build their own slots and
// share nothing mutable, so they can run singly.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Builds five slots from a list of texts, a null QString meaning "open".
ResistorSlots slotsFrom(const QStringList &texts)
{
    ResistorSlots slots;
    // Stops at whichever ends first, so a surplus text is ignored and a short list leaves the
    // later slots as ResistorSlots constructs them. Rows with one or two texts count on those
    // slots being open.
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(kSlotCount); ++i) {
        // Null and empty differ here: an empty but non-null text gives a connected slot with
        // nothing typed in it, which must fail rather than count as open.
        slots[i].connected = !texts[i].isNull();
        // An open slot gets text that is no number, so a calculation that read it by mistake would
        // fail with a type mismatch instead of passing unnoticed.
        slots[i].text = texts[i].isNull() ? "junk" : texts[i].toStdString();
    }
    return slots;
}

const QString kOpen; // null: the slot is not connected

} // namespace

// Qt Test fills a test's table by calling the slot with the same name plus _data, then runs the
// test once per row. Renaming one without the other breaks the pair.
class TestCalcParallel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void locales_data();
    void locales();
    void misplacedSeparatorIsNoNumber_data();
    void misplacedSeparatorIsNoNumber();
    void cLocaleReadsDefaults();
};

void TestCalcParallel::results_data()
{
    // QFETCH looks columns up by name and type, so these must match the variables fetched in
    // results().
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("display");

    const QString omega = QStringLiteral("Ω");
    QTest::newRow("start-up slots") << QStringList{u"10"_s, u"100"_s} << u"9.09"_s + omega;
    QTest::newRow("all five defaults")
        << QStringList{u"10"_s, u"100"_s, u"2700"_s, u"3900"_s, u"150,000"_s} << u"9.04"_s + omega;
    QTest::newRow("only R5 with its group separator")
        << QStringList{kOpen, kOpen, kOpen, kOpen, u"150,000"_s} << u"150,000.00"_s + omega;
    // 3900 * 150000 / 153900 = 3801.17.
    QTest::newRow("R4 and R5") << QStringList{kOpen, kOpen, kOpen, u"3900"_s, u"150,000"_s}
                               << u"3,801.17"_s + omega;
    QTest::newRow("R3 to R5") << QStringList{kOpen, kOpen, u"2700"_s, u"3900"_s, u"150,000"_s}
                              << u"1,578.66"_s + omega;
    // Folded one value at a time: 1 with 2 gives 0.667, with 3 gives 0.545, with 4 gives 0.48,
    // with 5 gives 0.438, shown as 0.44.
    QTest::newRow("one to five") << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}
                                 << u"0.44"_s + omega;
    QTest::newRow("equal pair halves") << QStringList{u"100"_s, u"100"_s} << u"50.00"_s + omega;
    QTest::newRow("three values") << QStringList{u"10"_s, u"100"_s, u"2700"_s} << u"9.06"_s + omega;
    // Counted from zero. The open slot between them must not break the pair: 100 * 100 / 200 = 50.
    QTest::newRow("packed: slots 1 and 3")
        << QStringList{kOpen, u"100"_s, kOpen, u"100"_s} << u"50.00"_s + omega;
    // 10 * -5 / (10 - 5) = -10: a negative value is calculated with, not rejected.
    QTest::newRow("negative takes part") << QStringList{u"10"_s, u"-5"_s} << u"-10.00"_s + omega;
    QTest::newRow("single negative") << QStringList{u"-5"_s} << u"-5.00"_s + omega;
    // The zero message depends on the value, not on the rounded text, so 0.0005 still shows as a
    // number.
    QTest::newRow("tiny positive is not zero") << QStringList{u"0.0005"_s} << u"0.00"_s + omega;
    QTest::newRow("negative pair halves") << QStringList{u"-10"_s, u"-10"_s} << u"-5.00"_s + omega;
    // 2700 * 3900 / 6600 = 1595.4545. Cut to seven digits first it would be 1595.455, and a second
    // rounding would give 1,595.46.
    QTest::newRow("exact float value is rounded, not its 7 digits")
        << QStringList{kOpen, kOpen, u"2700"_s, u"3900"_s} << u"1,595.45"_s + omega;
    // No connected slot is a successful result with its own text, since results() requires ok().
    QTest::newRow("nothing connected is an open circuit")
        << QStringList{kOpen, kOpen, kOpen, kOpen, kOpen} << QStringLiteral("无穷大（开路）");
    QTest::newRow("zero") << QStringList{u"0"_s} << QStringLiteral("电阻为零。");
    QTest::newRow("negative zero is zero")
        << QStringList{u"10"_s, u"-0"_s} << QStringLiteral("电阻为零。");
    // Taken in order, 10 and -10 would sum to zero and fail as a division by zero. The zero in the
    // third slot has to be noticed before that step.
    QTest::newRow("zero skips the 10 and -10 division")
        << QStringList{u"10"_s, u"-10"_s, u"0"_s} << QStringLiteral("电阻为零。");
    // 1e-50 is a valid double but lies below the smallest float, about 1.4e-45, so it becomes zero
    // and is not an error.
    QTest::newRow("too small for a float flushes to zero")
        << QStringList{u"100"_s, u"1e-50"_s} << QStringLiteral("电阻为零。");
    QTest::newRow("too small for a double flushes to zero")
        << QStringList{u"1e-400"_s} << QStringLiteral("电阻为零。");
    QTest::newRow("letters in an open slot are never read")
        << QStringList{u"10"_s, u"100"_s}
        << u"9.09"_s + omega; // slotsFrom puts u"junk"_s in the rest
    // Huge values show every digit of the float, never an exponent or "inf".
    QTest::newRow("near the largest float")
        << QStringList{u"3.4e38"_s}
        << u"339,999,995,214,436,424,907,732,413,799,364,296,704.00"_s + omega;
    // The product 9e76 and the sum 6e38 both exceed the largest float, about 3.4e38, while the
    // quotient 1.5e38 fits. Doing the step purely in float would lose this result.
    QTest::newRow("step result near the top of the range")
        << QStringList{u"3e38"_s, u"3e38"_s}
        << u"150,000,000,274,887,787,888,901,997,140,572,635,136.00"_s + omega;
}

void TestCalcParallel::results()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, display);

    const CalcResult result = calcParallel(slotsFrom(texts), numberConventions(kUs));
    QVERIFY2(result.ok(), result.description().c_str());
    QCOMPARE(QString::fromStdString(result.display), display);
}

void TestCalcParallel::failures_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<CalcError>("error");
    QTest::addColumn<QString>("description"); // what the error box says, before its "."

    QTest::newRow("empty text") << QStringList{u"10"_s, u""_s} << CalcError::TypeMismatch
                                << u"类型不匹配"_s;
    // A zero does not end the reading: later connected texts must still be numbers.
    QTest::newRow("letters after a zero")
        << QStringList{u"0"_s, u"abc"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    QTest::newRow("inf is a word")
        << QStringList{u"inf"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    QTest::newRow("nan is a word")
        << QStringList{u"10"_s, u"nan"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    // The same text is a valid 150000 under en_IN in locales_data(), so acceptance depends on the
    // conventions passed in.
    QTest::newRow("Indian grouping")
        << QStringList{u"1,50,000"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    QTest::newRow("two decimal points")
        << QStringList{u"1.2.3"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    // The malformed text is reported, not the overflow its exponent would cause.
    QTest::newRow("blank before exponent")
        << QStringList{u"1 e400"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
    QTest::newRow("opposite values sum to zero")
        << QStringList{u"10"_s, u"-10"_s} << CalcError::DivisionByZero << u"除数为零"_s;
    // 10 with 10 gives 5, and 5 + -5 is zero only in the second step.
    QTest::newRow("zero sum in a later step")
        << QStringList{u"10"_s, u"10"_s, u"-5"_s} << CalcError::DivisionByZero << u"除数为零"_s;
    QTest::newRow("beyond the float range")
        << QStringList{u"1e39"_s} << CalcError::Overflow << u"溢出"_s;
    QTest::newRow("just beyond FLT_MAX")
        << QStringList{u"3.403e38"_s} << CalcError::Overflow << u"溢出"_s;
    QTest::newRow("negative beyond the float range")
        << QStringList{u"-1e39"_s} << CalcError::Overflow << u"溢出"_s;
    QTest::newRow("beyond the double range")
        << QStringList{u"-1e400"_s} << CalcError::Overflow << u"溢出"_s;
    // Both inputs fit a float, but -8.7e76 / 1e37 = -8.7e39 does not, so the result needs a range
    // check as well as the inputs.
    QTest::newRow("quotient beyond the float range")
        << QStringList{u"3e38"_s, u"-2.9e38"_s} << CalcError::Overflow << u"溢出"_s;
    // Slot order decides which error is reported when several texts are bad.
    QTest::newRow("first failure wins")
        << QStringList{u"x"_s, u"1e39"_s} << CalcError::TypeMismatch << u"类型不匹配"_s;
}

void TestCalcParallel::failures()
{
    QFETCH(QStringList, texts);
    QFETCH(CalcError, error);
    QFETCH(QString, description);

    const CalcResult result = calcParallel(slotsFrom(texts), numberConventions(kUs));
    QCOMPARE(result.error, error);
    QCOMPARE(QString::fromStdString(result.description()), description);
    // A failed calculation must leave no display text behind that could be taken for a result.
    QVERIFY(result.display.empty());
}

void TestCalcParallel::locales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("display");

    const QLocale de(QLocale::German, QLocale::Germany);
    // The text that means 150000 under en_US is 150 with three decimals here.
    QTest::newRow("de: comma is the decimal separator")
        << de << QStringList{u"150,000"_s} << QStringLiteral("150,00Ω");
    QTest::newRow("de: point groups thousands")
        << de << QStringList{u"150.000"_s} << QStringLiteral("150.000,00Ω");
    QTest::newRow("zh_CN groups like en_US")
        << QLocale(QLocale::Chinese, QLocale::China) << QStringList{u"10"_s, u"100"_s}
        << QStringLiteral("9.09Ω");

    // Indian grouping: "150,000" reads as written elsewhere, and shows in threes.
    const QLocale enIn(QLocale::English, QLocale::India);
    QTest::newRow("en_IN: groups of three")
        << enIn << QStringList{u"150,000"_s} << QStringLiteral("150,000.00Ω");
    QTest::newRow("en_IN: its own grouping")
        << enIn << QStringList{u"1,50,000"_s} << QStringLiteral("150,000.00Ω");
    QTest::newRow("hi_IN: groups of three")
        << QLocale(QLocale::Hindi, QLocale::India) << QStringList{u"150,000"_s}
        << QStringLiteral("150,000.00Ω");
    QTest::newRow("en_US: three groups of three")
        << kUs << QStringList{u"1,234,567.5"_s} << QStringLiteral("1,234,567.50Ω");

    // An ASCII minus and the digits 0-9 everywhere, with the locale's separators.
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("sv_SE: minus sign")
        << sv << QStringList{u"10"_s, u"-5"_s} << QStringLiteral("-10,00Ω");
    QTest::newRow("sv_SE: its own minus in")
        << sv << QStringList{QStringLiteral("\u22125")} << QStringLiteral("-5,00Ω");
    const QLocale fa(QLocale::Persian, QLocale::Iran);
    // Separators are taken from the QLocale rather than typed in, so the row follows Qt's own
    // locale data.
    QTest::newRow("fa_IR: Western digits out") << fa << QStringList{u"1500"_s}
                                               << QStringLiteral("1") + fa.groupSeparator()
            + QStringLiteral("500") + fa.decimalPoint() + QStringLiteral("00Ω");
    const QLocale ar(QLocale::Arabic, QLocale::Egypt);
    // U+0661 and U+0665 are the Arabic-Indic digits 1 and 5.
    QTest::newRow("ar_EG: its own digits in, Western digits out")
        << ar << QStringList{QStringLiteral("\u0661\u0665")}
        << QStringLiteral("15") + ar.decimalPoint() + QStringLiteral("00Ω");
}

void TestCalcParallel::locales()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    QFETCH(QString, display);

    // Only the display is compared. A failed reading would show as an empty text against the
    // expected one.
    QCOMPARE(
        QString::fromStdString(calcParallel(slotsFrom(texts), numberConventions(locale)).display),
        display);
}

void TestCalcParallel::misplacedSeparatorIsNoNumber_data()
{
    // Separators stand between groups of three digits, or the text is no
    // number: a type mismatch, as Qt has it.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale enIn(QLocale::English, QLocale::India);
    QTest::newRow("en_US: single digits") << kUs << u"1,2,3"_s;
    QTest::newRow("en_IN: single digits") << enIn << u"1,2,3"_s;
    QTest::newRow("en_US: four digits before a group") << kUs << u"1500,000"_s;
    QTest::newRow("en_IN: four digits before a group") << enIn << u"1500,000"_s;
    // Must not pass as 150.00: under en_US the comma is never a decimal separator.
    QTest::newRow("en_US: a group of two") << kUs << u"150,00"_s;
}

void TestCalcParallel::misplacedSeparatorIsNoNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(calcParallel(slotsFrom({text}), numberConventions(locale)).error,
             CalcError::TypeMismatch);
}

void TestCalcParallel::cLocaleReadsDefaults()
{
    // Servers and CI often run with LANG=C; the default texts must still work.
    const QLocale locale = numberLocale(QLocale::c());
    const ResistorSlots slots = slotsFrom({u"10"_s, u"100"_s, u"2700"_s, u"3900"_s, u"150,000"_s});
    // The same result as the en_US row for all five defaults, which relies on the comma in 150,000
    // being read as a group separator.
    QCOMPARE(calcParallel(slots, numberConventions(locale)).display, "9.04Ω");

    const QLocale de(QLocale::German, QLocale::Germany);
    // Only the C locale needs replacing; an ordinary one has to come back unchanged.
    QCOMPARE(numberLocale(de), de);
}

// Runs without creating an application object, so tests added here must not need one.
QTEST_APPLESS_MAIN(TestCalcParallel)
#include "tst_calcparallel.moc"
