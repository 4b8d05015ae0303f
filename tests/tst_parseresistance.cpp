// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "calcparallel.h"
#include "localenumbers.h"
#include "parseresistance.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The notations a value box accepts beyond plain digits.
class TestParseResistance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void separatorsFollowTheLocale();
    void groupedAsTheLocaleWrites_data();
    void groupedAsTheLocaleWrites();
    void notationsInTheCalculation_data();
    void notationsInTheCalculation();
};

namespace {
// Pinned to one locale so that comma and point mean the same on every machine. It is built before
// main() and therefore without an application object.
const NumberConventions kUs = numberConventions(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The expected values are doubles for easy writing; accepted() narrows them to float, the type the
// parser returns.
void TestParseResistance::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ohms");

    QTest::newRow("plain") << "470" << 470.0;
    QTest::newRow("group separator") << "150,000" << 150000.0;
    QTest::newRow("exponent") << "4.7e3" << 4700.0;
    QTest::newRow("kilo") << "4.7k" << 4700.0;
    QTest::newRow("capital kilo") << "10K" << 10000.0;
    QTest::newRow("milli") << "470m" << 0.47;
    // Case matters for this letter only: m divides by a thousand and M multiplies by a million,
    // while k and K are the same.
    QTest::newRow("mega differs from milli") << "2M" << 2e6;
    QTest::newRow("giga") << "1G" << 1e9;
    QTest::newRow("blank before prefix") << "4.7 k" << 4700.0;
    // In RKM notation the letter stands where the decimal point would be. R multiplies by one, and
    // the digits before it may be missing, so R47 is 0.47.
    QTest::newRow("RKM R47") << "R47" << 0.47;
    QTest::newRow("RKM 4R7") << "4R7" << 4.7;
    QTest::newRow("RKM lower-case 4r7") << "4r7" << 4.7;
    QTest::newRow("RKM lower-case r47") << "r47" << 0.47;
    QTest::newRow("RKM 470R") << "470R" << 470.0;
    // Here the letter is point and multiplier at once: 4k7 is 4.7 × 1000.
    QTest::newRow("RKM 4k7") << "4k7" << 4700.0;
    QTest::newRow("RKM 4K7") << "4K7" << 4700.0;
    QTest::newRow("RKM 47K3") << "47K3" << 47300.0;
    QTest::newRow("RKM 1M0") << "1M0" << 1e6;
    QTest::newRow("RKM 2G2") << "2G2" << 2.2e9;
    // The sign covers the whole number, -(4.7 × 1000), not just the digits before the letter.
    // Negative values are valid input for the parser.
    QTest::newRow("RKM negative") << "-4k7" << -4700.0;
    QTest::newRow("omega") << QStringLiteral("100Ω") << 100.0;
    // Unicode has an ohm sign, U+2126, besides the Greek capital omega; both must be taken as the
    // unit.
    QTest::newRow("ohm sign") << QStringLiteral("100\u2126") << 100.0;
    QTest::newRow("kilo-ohm") << QStringLiteral("4.7kΩ") << 4700.0;
    QTest::newRow("RKM with unit") << QStringLiteral("4k7Ω") << 4700.0;
    QTest::newRow("ohm word") << "220 ohm" << 220.0;
    QTest::newRow("blank between prefix and unit word") << "4.7k ohm" << 4700.0;
    QTest::newRow("blank between RKM and unit") << QStringLiteral("4k7 Ω") << 4700.0;
    QTest::newRow("trailing blank after RKM") << "4k7 " << 4700.0;
    QTest::newRow("trailing blank after the unit") << QStringLiteral("100Ω ") << 100.0;
    QTest::newRow("Ohm word") << "220Ohm" << 220.0;
    QTest::newRow("欧") << QStringLiteral("330欧") << 330.0;
    QTest::newRow("欧姆") << QStringLiteral("330欧姆") << 330.0;
    QTest::newRow("千欧") << QStringLiteral("4.7千欧") << 4700.0;
    QTest::newRow("兆欧") << QStringLiteral("1兆欧") << 1e6;
    QTest::newRow("full-width digits") << QStringLiteral("１００") << 100.0;
    QTest::newRow("full-width RKM") << QStringLiteral("４ｋ７") << 4700.0;
    // Sign, digits and comma are all full-width here, so they must be folded to their plain forms
    // before the grouping is checked.
    QTest::newRow("full-width sign and comma") << QStringLiteral("－１５０，０００") << -150000.0;
    QTest::newRow("ideographic space before the unit") << QStringLiteral("１００\u3000欧") << 100.0;
}

void TestParseResistance::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, ohms);

    const ParsedResistance parsed = parseResistance(text.toStdString(), kUs);
    QCOMPARE(parsed.error, CalcError::None);
    // Compares floats, which QCOMPARE does with a small relative tolerance, so rounding in the
    // multiplication by the prefix does not matter.
    QCOMPARE(parsed.value, float(ohms));
}

void TestParseResistance::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CalcError>("error");

    // Strict: nothing is ever read in part.
    for (const char *text : {"4k7x", "27KK", "1.2.3", "k", "4k7k", "R", "4 k7", "4k.7", "0x10",
                             "infk", "Ω", "4k千欧", "kΩ", "1e+k", "1.2.3e-4", "4k7e-3"})
        QTest::newRow(text) << QString::fromUtf8(text) << CalcError::TypeMismatch;
    // Only the input methods' full-width forms fold: no other look-alike digits.
    QTest::newRow("superscript two") << QStringLiteral("10\u00B2") << CalcError::TypeMismatch;
    // General compatibility folding would turn the raised 3 into a plain one and read 4k73, that
    // is 4730, instead of refusing the text.
    QTest::newRow("superscript three after RKM")
        << QStringLiteral("4k7\u00B3") << CalcError::TypeMismatch;
    QTest::newRow("circled digits") << QStringLiteral("\u2460\u24EA") << CalcError::TypeMismatch;
    QTest::newRow("subscript digits") << QStringLiteral("\u2081\u2080") << CalcError::TypeMismatch;
    // 1e30 × 1e9 = 1e39 still fits a double but not a float, whose largest value is about 3.4e38.
    QTest::newRow("prefix pushes past the float range") << "1e30G" << CalcError::Overflow;
    // Here the product, 1e317, is too large even for a double. It must be reported as an overflow
    // as well, not as a type mismatch.
    QTest::newRow("prefix pushes past the double range") << "1e308G" << CalcError::Overflow;
    QTest::newRow("unit pushes past the float range")
        << QStringLiteral("1e36兆欧") << CalcError::Overflow;
}

void TestParseResistance::rejected()
{
    QFETCH(QString, text);
    QFETCH(CalcError, error);
    // Only the error is compared; nothing is asserted about the value that comes with it.
    QCOMPARE(parseResistance(text.toStdString(), kUs).error, error);
}

void TestParseResistance::separatorsFollowTheLocale()
{
    const NumberConventions de = numberConventions(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(parseResistance("1,5k", de).value, 1500.0f);
    // The same text means 1.5 × 1000 in the US. In German the point separates groups, so it is
    // 1500 × 1000.
    QCOMPARE(parseResistance("1.500k", de).value, 1.5e6f);
    QCOMPARE(parseResistance("1,500k", kUs).value, 1.5e6f);
}

void TestParseResistance::groupedAsTheLocaleWrites_data()
{
    // Each locale's grouping as its numbers show it (least, higher, top),
    // given here, not taken from a Qt version's data.
    QTest::addColumn<int>("least");
    // least is the length of the lowest group, higher that of the groups above it, and top the
    // number of digits that must precede the separator while there is only one.
    QTest::addColumn<int>("higher");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ohms"); // 0: refused

    const auto add
        = [](const char *name, int least, int higher, int top, const char *text, double ohms) {
              QTest::newRow(name) << least << higher << top << QString::fromUtf8(text) << ohms;
          };
    add("US thousands", 3, 3, 1, "1,234", 1234);
    add("US millions", 3, 3, 1, "1,234,567", 1234567);
    // The first group may be shorter than three digits but not longer, so four digits before the
    // comma are refused.
    add("US top group of four", 3, 3, 1, "1234,567", 0);
    add("US short group", 3, 3, 1, "1,23", 0);
    // Spain, Poland, Latvia: 1234, 12.345, 1.234.567.
    add("top 2: five digits", 3, 3, 2, "12,345", 12345);
    // With a second separator the top group may have a single digit again, although 1,234 would
    // not be written that way in these locales.
    add("top 2: a million, as written", 3, 3, 2, "1,234,567", 1234567);
    add("top 2: top group of four", 3, 3, 2, "1234,567", 0);
    add("top 2: with a point", 3, 3, 2, "12,345.5", 12345.5);
    // Ewe: 12345, 123,456, 1,234,567.
    add("top 3: six digits", 3, 3, 3, "123,456", 123456);
    add("top 3: a million, as written", 3, 3, 3, "1,234,567", 1234567);
    add("top 3: top group of four", 3, 3, 3, "1234,567", 0);
    // India: 1,23,456 and 12,34,567; and 150,000, which every locale that
    // groups with a comma takes in groups of three.
    add("India: lakh", 3, 2, 1, "1,50,000", 150000);
    // 1,23,45,678 has three digits in the lowest group and two in each group above it.
    add("India: crore", 3, 2, 1, "1,23,45,678", 12345678);
    add("India: groups of three", 3, 2, 1, "150,000", 150000);
    // The lowest group has two digits, so the text fits neither the Indian pattern nor groups of
    // three.
    add("India: a group of three above", 3, 2, 1, "1,234,56", 0);
}

void TestParseResistance::groupedAsTheLocaleWrites()
{
    QFETCH(int, least);
    QFETCH(int, higher);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(double, ohms);
    // Only the group sizes are set. The separators keep their defaults, and the rows count on
    // these being a comma for groups and a point for decimals.
    NumberConventions numbers;
    numbers.groupLeast = least;
    numbers.groupHigher = higher;
    numbers.groupTop = top;
    const ParsedResistance read = parseResistance(text.toStdString(), numbers);
    // 0 marks a row that must be refused, so an accepted text with the value zero cannot be listed
    // in this table.
    if (ohms == 0) {
        QCOMPARE(read.error, CalcError::TypeMismatch);
    } else {
        QCOMPARE(read.error, CalcError::None);
        QCOMPARE(read.value, float(ohms));
    }
}

void TestParseResistance::notationsInTheCalculation_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("display");

    // Five equal resistors give a fifth of one: 4700 / 5 = 940.
    QTest::newRow("five of 4k7") << QStringList(5, QStringLiteral("4k7"))
                                 << QStringLiteral("940.00Ω");
    // 1/100 + 1/200 + 1/300 = 11/600, and 600/11 = 54.55.
    QTest::newRow("100, 200, 300")
        << QStringList{u"100"_s, u"200"_s, u"300"_s} << QStringLiteral("54.55Ω");
    QTest::newRow("1k and 1k") << QStringList{u"1k"_s, u"1k"_s} << QStringLiteral("500.00Ω");
    QTest::newRow("4k7 and 4.7k") << QStringList{u"4k7"_s, u"4.7k"_s}
                                  << QStringLiteral("2,350.00Ω");
}

void TestParseResistance::notationsInTheCalculation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, display);

    // Slots beyond the texts of a row stay default-constructed and must add nothing to the result.
    // A row must not have more texts than there are slots.
    ResistorSlots slots;
    for (qsizetype i = 0; i < texts.size(); ++i)
        slots[i] = {true, texts[i].toStdString()};
    QCOMPARE(QString::fromStdString(calcParallel(slots, kUs).display), display);
}

// Runs without an application object, so nothing called from these tests may depend on one.
QTEST_APPLESS_MAIN(TestParseResistance)
#include "tst_parseresistance.moc"
