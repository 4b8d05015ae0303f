// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "localenumbers.h"
#include "parseresistance.h"
#include "standardvalues.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The engine's answers as lists, for the tables.
QList<double> seriesList(int n, double lowest, double highest)
{
    const std::vector<double> values = seriesValues(n, lowest, highest);
    return QList<double>(values.begin(), values.end());
}

// Hands the stock on in the order given, repeats included, so the tests see how closestParallel
// itself deals with an untidy list.
QList<double> closest(double target, const QList<double> &stock, int count)
{
    const std::vector<double> values(stock.begin(), stock.end());
    const std::vector<double> chosen = closestParallel(target, values, count);
    return QList<double>(chosen.begin(), chosen.end());
}

// Works the resistance out again from the chosen values, so the tests do not rely on a figure
// reported by the search.
double parallel(const QList<double> &values)
{
    return parallelResistance(std::vector<double>(values.begin(), values.end()));
}

// The closest parallel value of count values of stock by trying every
// multiset: the answer the search must equal.
double exhaustiveClosest(double target, const QList<double> &stock, int count)
{
    // Starts at infinity so that the first multiset tried becomes the best so far. With an empty
    // stock nothing is tried and the result stays 0.0.
    double best = std::numeric_limits<double>::infinity();
    double bestValue = 0.0;
    // A lambda cannot call itself by name, so it receives itself as self. left counts the values
    // still to choose, and conductance sums 1/R of those already chosen.
    const auto walk = [&](auto &&self, int left, qsizetype first, double conductance) -> void {
        if (left == 0) {
            const double value = 1.0 / conductance;
            // Strictly less keeps the first of two equally close values. The search may keep the
            // other, which is why results are compared by distance with asClose.
            if (std::fabs(value - target) < best) {
                best = std::fabs(value - target);
                bestValue = value;
            }
            return;
        }
        // Starting at first, not at 0, lets a value repeat but reaches each multiset in one order
        // only: two values taken two at a time give 00, 01 and 11, not 10 as well.
        for (qsizetype i = first; i < stock.size(); ++i)
            self(self, left - 1, i, conductance + 1.0 / stock[i]);
    };
    walk(walk, count, 0, 0.0);
    return bestValue;
}

// As close to target, to the billionth of it that the search resolves.
bool asClose(double a, double b, double target)
{
    // Compares distances from the target, not the values: for 3000, both 2990 and 3010 are 10 away
    // and count as equal. The slack there is 3 µΩ.
    return std::fabs(std::fabs(a - target) - std::fabs(b - target)) <= 1e-9 * target;
}

} // namespace

// Covers the series, the search for the closest parallel value, the tolerances and the texts of
// values. The search is checked against exhaustiveClosest, which shares no code with it. Slots
// ending in _data fill the table for the slot of the same name.
class TestStandardValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void series_data();
    void series();
    void seriesTakeEveryOtherOfTheFiner();
    void seriesValuesAreTheDecimals();
    void closestEqualsExhaustive_data();
    void closestEqualsExhaustive();
    void closestFromAUsersStock();
    void closestRefusesWhatIsNoQuestion_data();
    void closestRefusesWhatIsNoQuestion();
    void tolerance_data();
    void tolerance();
    void text_data();
    void text();
    void everyValueReadsBackFromItsText();
};

void TestStandardValues::series_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("present");
    QTest::addColumn<QList<double>>("absent");

    // With both ends included, one decade has n + 1 values: 1.0, 2.2 and 4.7, then 10.0 from the
    // next decade.
    QTest::newRow("E3 one decade")
        << 3 << 1.0 << 10.0 << 4 << QList<double>{1.0, 2.2, 4.7, 10.0} << QList<double>{3.3};
    QTest::newRow("E6 one decade")
        << 6 << 1.0 << 10.0 << 7 << QList<double>{1.5, 3.3, 6.8} << QList<double>{8.2};
    QTest::newRow("E12: the historical 2.7, 3.3, 4.7, 8.2")
        << 12 << 1.0 << 10.0 << 13 << QList<double>{1.2, 2.7, 3.3, 4.7, 8.2}
        << QList<double>{2.6, 3.2, 4.6, 8.3};
    QTest::newRow("E24") << 24 << 1.0 << 10.0 << 25 << QList<double>{1.1, 1.3, 3.0, 9.1}
                         << QList<double>{1.4};
    QTest::newRow("E48") << 48 << 1.0 << 10.0 << 49 << QList<double>{1.05, 9.53}
                         << QList<double>{1.02};
    QTest::newRow("E96") << 96 << 1.0 << 10.0 << 97 << QList<double>{1.02, 9.76}
                         << QList<double>{1.01};
    QTest::newRow("E192: 9.20 with three digits")
        << 192 << 1.0 << 10.0 << 193 << QList<double>{1.01, 9.20, 9.88} << QList<double>{9.19};
    // Seven decades of 192 values and the closing 10 MΩ make 1345.
    QTest::newRow("E192, 1 Ω to 10 MΩ")
        << 192 << 1.0 << 1e7 << 7 * 192 + 1 << QList<double>{1.0, 137.0, 9.88e6, 1e7}
        << QList<double>{};
    QTest::newRow("E12 between two of its values")
        << 12 << 5000.0 << 9000.0 << 3 << QList<double>{5600.0, 6800.0, 8200.0}
        << QList<double>{4700.0, 10000.0};
    // A range of a single point still holds its value, so both comparisons with the ends must
    // include equality.
    QTest::newRow("ends included")
        << 24 << 4.7 << 4.7 << 1 << QList<double>{4.7} << QList<double>{};
    QTest::newRow("below one ohm")
        << 6 << 0.01 << 0.1 << 7 << QList<double>{0.015, 0.068, 0.1} << QList<double>{};
    // This row and the two after it expect an empty list, not an error, for a range or series that
    // makes no sense.
    QTest::newRow("upside down") << 12 << 10.0 << 1.0 << 0 << QList<double>{} << QList<double>{};
    // Going down decade by decade does not arrive at 0, so a range from 0 has no first value.
    QTest::newRow("zero") << 12 << 0.0 << 10.0 << 0 << QList<double>{} << QList<double>{};
    QTest::newRow("no such series") << 10 << 1.0 << 10.0 << 0 << QList<double>{} << QList<double>{};
}

void TestStandardValues::series()
{
    QFETCH(int, n);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, count);
    QFETCH(QList<double>, present);
    QFETCH(QList<double>, absent);

    const QList<double> values = seriesList(n, lowest, highest);
    QCOMPARE(values.size(), count);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // Finds repeats only because the list is already known to be sorted. A value produced by two
    // neighbouring decades, such as 10, would be caught here.
    QVERIFY(std::adjacent_find(values.begin(), values.end()) == values.end());
    // contains() compares doubles exactly, so a value one bit away from the literal fails.
    for (double value : present)
        QVERIFY2(values.contains(value), qPrintable(QString::number(value)));
    for (double value : absent)
        QVERIFY2(!values.contains(value), qPrintable(QString::number(value)));
}

void TestStandardValues::seriesTakeEveryOtherOfTheFiner()
{
    // 9.9 lies above E192's last value, 9.88, and leaves 10 out. With 10 included the sizes would
    // be 193 and 97, and the doubling below would not hold.
    const QList<double> e192 = seriesList(192, 1.0, 9.9);
    const QList<double> e96 = seriesList(96, 1.0, 9.9);
    const QList<double> e48 = seriesList(48, 1.0, 9.9);
    QCOMPARE(e96.size() * 2, e192.size());
    QCOMPARE(e48.size() * 4, e192.size());
    // E96's second value, 1.02, is E192's third. The special 9.20 sits at the odd index 185, so it
    // belongs to E192 alone.
    for (qsizetype i = 0; i < e96.size(); ++i)
        QCOMPARE(e96[i], e192[2 * i]);
    // Every fourth value: E48's second, 1.05, is at index 4 of E192.
    for (qsizetype i = 0; i < e48.size(); ++i)
        QCOMPARE(e48[i], e192[4 * i]);
    // Every series is coarser than the next; E24 holds E12, E6 and E3.
    const QList<double> e24 = seriesList(24, 1.0, 1e6);
    for (int n : {3, 6, 12}) {
        for (double value : seriesList(n, 1.0, 1e6))
            QVERIFY2(e24.contains(value), qPrintable(u"E%1 %2"_s.arg(n).arg(value)));
    }
}

void TestStandardValues::seriesValuesAreTheDecimals()
{
    // The doubles that reading "4.7", "4700" or "0.47" gives, so that a
    // value compares equal to what the user types.
    const QList<double> values = seriesList(12, 0.1, 1e7);
    for (double value : {0.47, 4.7, 47.0, 4700.0, 4.7e6, 0.82, 8.2e6, 0.12})
        QVERIFY2(values.contains(value), qPrintable(QString::number(value)));
}

void TestStandardValues::closestEqualsExhaustive_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("largestCount");
    QTest::addColumn<double>("target");

    struct Range
    {
        const char *name;
        int n;
        double lowest;
        double highest;
        // Keeps the number of multisets within reach. 43 values of E6 taken five at a time make
        // 1,533,939; 1345 values of E192 taken two at a time already make 905,185. Raising a count
        // or widening a range multiplies the work for each of the ten targets.
        int largestCount;
    };
    // As large as a test can try every multiset of.
    const Range ranges[] = {{"E6 1 Ω–10 MΩ", 6, 1.0, 1e7, 5},
                            {"E12 10 Ω–100 kΩ", 12, 10.0, 1e5, 5},
                            {"E24 100 Ω–10 kΩ", 24, 100.0, 1e4, 4},
                            {"E192 1 Ω–10 MΩ", 192, 1.0, 1e7, 2}};
    for (const Range &range : ranges) {
        // A parallel value is at most its smallest part, so above the range the best answer is
        // copies of the largest value. Below the range, copies of the smallest come closest as
        // long as they do not get under the target.
        const double targets[] = {3000.0,
                                  1370.0,
                                  150.0, // inside the range
                                  4700.0, // a standard value itself
                                  range.lowest / 10, // below the smallest the range gives
                                  range.highest * 10, // above the largest
                                  1.0,
                                  1e7,
                                  2345.678,
                                  99999.0}; // the default range's ends, odd ones
        for (double target : targets) {
            QTest::addRow("%s, %g Ω", range.name, target)
                << range.n << range.lowest << range.highest << range.largestCount << target;
        }
    }
}

void TestStandardValues::closestEqualsExhaustive()
{
    QFETCH(int, n);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, largestCount);
    QFETCH(double, target);

    const QList<double> stock = seriesList(n, lowest, highest);
    // Each count is a question of its own: the search must use exactly that many values, even
    // where fewer would come closer.
    for (int count = 1; count <= largestCount; ++count) {
        const QList<double> chosen = closest(target, stock, count);
        QCOMPARE(chosen.size(), count);
        // The chosen values come back in ascending order; the exact list compared in
        // closestFromAUsersStock has equal values and would not show a change of order.
        QVERIFY(std::is_sorted(chosen.begin(), chosen.end()));
        // The values must be those of the stock unchanged, since contains() allows no rounding.
        for (double value : chosen)
            QVERIFY(stock.contains(value));
        const double found = parallel(chosen);
        const double best = exhaustiveClosest(target, stock, count);
        // Both distances may differ by a billionth of the target, because the search and the
        // exhaustive walk can add up their conductances in a different order.
        QVERIFY2(asClose(found, best, target),
                 qPrintable(u"%1 values: %2 Ω, the best is %3 Ω"_s.arg(count)
                                .arg(found, 0, 'g', 17)
                                .arg(best, 0, 'g', 17)));
    }
}

void TestStandardValues::closestFromAUsersStock()
{
    // Values as a user has them, unsorted and repeated.
    const QList<double> stock = {4700.0, 10.0, 22.0, 10000.0, 47.0, 100.0, 4700.0};
    // 1e6 lies far above the largest value, 10 kΩ, and 0.5 below the 2 Ω that five times 10 Ω
    // gives, so both ends of the stock are tried as well as the middle.
    for (double target : {3000.0, 12.5, 1e6, 0.5}) {
        for (int count = 1; count <= 5; ++count) {
            const QList<double> chosen = closest(target, stock, count);
            QCOMPARE(chosen.size(), count);
            QVERIFY(asClose(parallel(chosen), exhaustiveClosest(target, stock, count), target));
        }
    }
    // One value only: it repeats.
    QCOMPARE(closest(100.0, {470.0}, 3), (QList<double>{470.0, 470.0, 470.0}));
    // Exact where the stock can be exact.
    QCOMPARE(parallel(closest(2350.0, stock, 2)), 2350.0);
}

void TestStandardValues::closestRefusesWhatIsNoQuestion_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<QList<double>>("stock");
    QTest::addColumn<int>("count");

    // A good stock for the rows that test a bad count or target, so that each of them has one
    // thing wrong.
    const QList<double> e12 = seriesList(12, 1.0, 1e7);
    QTest::newRow("no values") << 100.0 << QList<double>{} << 2;
    // Zero and negative values are no resistors to choose from, so this stock must count as empty.
    QTest::newRow("only zero and negative values") << 100.0 << QList<double>{0.0, -10.0} << 2;
    QTest::newRow("count 0") << 100.0 << e12 << 0;
    QTest::newRow("target 0") << 0.0 << e12 << 2;
    QTest::newRow("negative target") << -100.0 << e12 << 2;
    // Comparisons with NaN are false, so a check such as target <= 0 would let it through.
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << e12 << 2;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << e12 << 2;
}

void TestStandardValues::closestRefusesWhatIsNoQuestion()
{
    QFETCH(double, target);
    QFETCH(QList<double>, stock);
    QFETCH(int, count);
    // Refusal is an empty list. closestEqualsExhaustive relies on the opposite for good questions:
    // exactly count values.
    QVERIFY(closest(target, stock, count).isEmpty());
}

void TestStandardValues::tolerance_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("series");
    QTest::addColumn<double>("expected"); // 0: none

    // E3 is a series but has no tolerance. The last row also expects 0.0, and only the series
    // column tells the two apart.
    QTest::newRow("E3") << 3 << true << 0.0;
    QTest::newRow("E6") << 6 << true << 0.20;
    QTest::newRow("E12") << 12 << true << 0.10;
    QTest::newRow("E24") << 24 << true << 0.05;
    QTest::newRow("E48") << 48 << true << 0.02;
    QTest::newRow("E96") << 96 << true << 0.01;
    QTest::newRow("E192") << 192 << true << 0.005;
    QTest::newRow("no series") << 7 << false << 0.0;
}

void TestStandardValues::tolerance()
{
    QFETCH(int, n);
    QFETCH(bool, series);
    QFETCH(double, expected);
    QCOMPARE(isSeries(n), series);
    // Tolerances are fractions, 0.05 for 5%. value_or turns a missing one into the 0.0 that the
    // table uses for none.
    QCOMPARE(seriesTolerance(n).value_or(0.0), expected);
}

void TestStandardValues::text_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The letter stands after the number, without a unit sign: k from 1000, M for the millions,
    // and none below 1000, even for 0.47.
    QTest::newRow("4.7k") << 4700.0 << us << u"4.7k"_s;
    QTest::newRow("1.37k") << 1370.0 << us << u"1.37k"_s;
    QTest::newRow("470") << 470.0 << us << u"470"_s;
    // The first value that takes a k; 1000 must not come out as plain digits.
    QTest::newRow("1k") << 1000.0 << us << u"1k"_s;
    QTest::newRow("2.2M") << 2.2e6 << us << u"2.2M"_s;
    QTest::newRow("10M") << 1e7 << us << u"10M"_s;
    QTest::newRow("9.2") << 9.2 << us << u"9.2"_s;
    QTest::newRow("0.47") << 0.47 << us << u"0.47"_s;
    QTest::newRow("German decimal comma")
        << 4700.0 << QLocale(QLocale::German, QLocale::Germany) << u"4,7k"_s;
}

void TestStandardValues::text()
{
    QFETCH(double, ohms);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(resistanceText(ohms, numberConventions(locale))), text);
}

void TestStandardValues::everyValueReadsBackFromItsText()
{
    // What the dialog writes into a value box is read as that value.
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Chinese, QLocale::China)}) {
        // Eight decades of the finest series, 1537 values for each of the three locales.
        for (double value : seriesList(192, 0.1, 1e7)) {
            // Writing and reading must share the same conventions: the German text is 4,7k, with a
            // comma that only its own conventions are sure to take as the decimal mark.
            const NumberConventions numbers = numberConventions(locale);
            const std::string text = resistanceText(value, numbers);
            const ParsedResistance read = parseResistance(text, numbers);
            // Narrowed to float before the comparison, because the float and the double nearest to
            // 0.1 are not equal. The error is checked as well, so a text that was refused cannot
            // pass by its value.
            QVERIFY2(read.error == CalcError::None && read.value == float(value),
                     qPrintable(QString::fromStdString(text) + u" in "_s + locale.name()));
        }
    }
}

QTEST_APPLESS_MAIN(TestStandardValues)
#include "tst_standardvalues.moc"
