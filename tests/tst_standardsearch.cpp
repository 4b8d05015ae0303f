// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// 选配标准电阻 apart from its window: the series against IEC 60063, the
// fields read as typed into a request, and the rows that answer it.
#include "localenumbers.h"
#include "standardsearch.h"
#include "standardvalues.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Default-constructed conventions. The tests that use them type a point as the decimal mark and
// expect one back, as in 3.01k and +0.33%.
const NumberConventions kUs;

// IEC 60063's values of one decade, as the standard gives them: E3 … E12
// listed, E24 the rounded geometric series but for its eight historical
// values, E48 … E192 the rounded geometric series but for E192's 9.20.
QList<int> iec60063(int n)
{
    if (n == 3)
        return {10, 22, 47};
    if (n == 6)
        return {10, 15, 22, 33, 47, 68};
    if (n == 12)
        return {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    // Up to E24 the figures have two digits, above it three. seriesAreIec60063 divides by the same
    // scale, so the two must change together.
    const int scale = n <= 24 ? 10 : 100;
    QList<int> figures;
    // Value i lies i/n of a decade up: E48's second is 100 · 10^(1/48) = 104.9, rounded to 105.
    for (int i = 0; i < n; ++i)
        figures << int(std::lround(scale * std::pow(10.0, double(i) / n)));
    if (n == 24) {
        // The formula alone gives 26 at index 10 and 83 at index 22, where the standard keeps 27
        // and 82. The first element spells out std::pair so that the list's type can be deduced;
        // the plain braces after it convert to it.
        for (const auto &[at, historical] : {std::pair{10, 27},
                                             {11, 30},
                                             {12, 33},
                                             {13, 36},
                                             {14, 39},
                                             {15, 43},
                                             {16, 47},
                                             {22, 82}})
            figures[at] = historical;
    }
    // 100 · 10^(185/192) is 919.48 and would round to 919.
    if (n == 192)
        figures[185] = 920;
    return figures;
}

// Leaves lowest and highest at SearchFields' own defaults, the range the row tests search with;
// fieldsRead overwrites them where its table gives a range.
SearchFields fields(const QString &target, int series, const QString &stock = {})
{
    SearchFields asked;
    asked.target = target.toStdString();
    asked.series = series;
    asked.stock = stock.toStdString();
    return asked;
}

// The rows as "texts | deviation" lines.
QStringList shown(const std::vector<SetRow> &rows)
{
    QStringList lines;
    for (const SetRow &row : rows) {
        QStringList texts;
        for (const std::string &text : row.texts)
            texts << QString::fromStdString(text);
        lines << texts.join(u" // "_s) + u" | "_s + QString::fromStdString(row.deviation);
    }
    return lines;
}

} // namespace

// Qt Test pairs slots by name: X_data() fills a table and X() runs once for each of its rows,
// fetching the columns by name. The last two slots have no table and run once.
class TestStandardSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesAreIec60063_data();
    void seriesAreIec60063();
    void fieldsRead_data();
    void fieldsRead();
    void rows_data();
    void rows();
    void budgetEndsALargeStock();
    void hardestE192TargetsStayProven();
};

void TestStandardSearch::seriesAreIec60063_data()
{
    QTest::addColumn<int>("n");
    for (int n : {3, 6, 12, 24, 48, 96, 192})
        QTest::addRow("E%d", n) << n;
}

void TestStandardSearch::seriesAreIec60063()
{
    QFETCH(int, n);
    const QList<int> figures = iec60063(n);
    const double scale = n <= 24 ? 10.0 : 100.0;
    // The upper end stops short of 10, which begins the next decade, so exactly n values are due.
    const std::vector<double> values = seriesValues(n, 1.0, 9.999);
    // Must come before the loop: a failed QCOMPARE leaves the function, so a short answer is not
    // indexed past its end.
    QCOMPARE(int(values.size()), n);
    for (int i = 0; i < n; ++i) {
        // The double that reading the figure's decimal text gives.
        QCOMPARE(values[std::size_t(i)], figures[i] / scale);
    }
}

void TestStandardSearch::fieldsRead_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("asked"); // 0: no request
    QTest::addColumn<QString>("choices"); // the first and the last, as they go into a box
    QTest::addColumn<QString>("errors"); // target | stock | range

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("E24 over the default range") << u"3k"_s << 24 << QString() << u"1"_s << u"10M"_s
                                                << us << 3000.0 << u"1 … 10M"_s << u" |  | "_s;
    QTest::newRow("a range's ends belong to it")
        << u"4.7"_s << 24 << QString() << u"1"_s << u"4.7"_s << us << 4.7 << u"1 … 4.7"_s
        << u" |  | "_s;
    QTest::newRow("a target with the locale's comma")
        << u"4,7k"_s << 24 << QString() << u"1"_s << u"10M"_s << de << 4700.0 << u"1 … 10M"_s
        << u" |  | "_s;
    // The stock rows pass null strings as the range, which tells fieldsRead to keep the defaults.
    // The choices come back ascending, whatever the order typed: 1.37k is typed last and stands
    // first.
    QTest::newRow("a stock as typed, apart by 、 and blanks")
        << u"3k"_s << kMyStock << u"4k7、10k  1.37k"_s << QString() << QString() << us << 3000.0
        << u"1.37k … 10k"_s << u" |  | "_s;
    // The text of a choice keeps all the digits typed, not a rounded form.
    QTest::newRow("a stock with many digits")
        << u"35.7143"_s << kMyStock << u"35.7143 2.55754"_s << QString() << QString() << us
        << 35.7143 << u"2.55754 … 35.7143"_s << u" |  | "_s;
    // A blank target gives neither a request nor a message, unlike the wrong text in the next row.
    QTest::newRow("no target yet: nothing to say")
        << u" "_s << 24 << QString() << u"1"_s << u"10M"_s << us << 0.0 << QString() << u" |  | "_s;
    QTest::newRow("a target that is no value")
        << u"abc"_s << 24 << QString() << u"1"_s << u"10M"_s << us << 0.0 << QString()
        << u"“abc”不是阻值 |  | "_s;
    // 1e39 is a valid double but lies above the largest float, about 3.4e38.
    QTest::newRow("a target too large for a value box")
        << u"1e39"_s << 24 << QString() << u"1"_s << u"10M"_s << us << 0.0 << QString()
        << u"“1e39”太大 |  | "_s;
    // One bad entry refuses the whole stock although 10 is a value, and the message quotes only
    // the bad one.
    QTest::newRow("a stock value that is no value")
        << u"3k"_s << kMyStock << u"10 x9"_s << QString() << QString() << us << 0.0 << QString()
        << u" | “x9”不是阻值 | "_s;
    QTest::newRow("an upside-down range") << u"3k"_s << 12 << QString() << u"10k"_s << u"1k"_s << us
                                          << 0.0 << QString() << u" |  | 下限大于上限"_s;
    // E3 has 4.7k and 10k around this range and nothing inside it.
    QTest::newRow("a range without a value of the series")
        << u"3k"_s << 3 << QString() << u"5k"_s << u"9k"_s << us << 0.0 << QString()
        << u" |  | 此范围内没有 E3 的阻值"_s;
}

void TestStandardSearch::fieldsRead()
{
    QFETCH(QString, target);
    QFETCH(int, series);
    QFETCH(QString, stock);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(QLocale, locale);
    QFETCH(double, asked);
    QFETCH(QString, choices);
    QFETCH(QString, errors);

    SearchFields typed = fields(target, series, stock);
    // Null, not empty, is the mark for no range given, so isNull() must not become isEmpty().
    if (!lowest.isNull()) {
        typed.lowest = lowest.toStdString();
        typed.highest = highest.toStdString();
    }
    const ReadFields read = readFields(typed, numberConventions(locale));
    // Three empty messages join to " |  | ", the text the accepted rows expect. Compared before
    // the request, so that a failing row shows its messages.
    QCOMPARE(QString::fromStdString(read.errors.target + " | " + read.errors.stock + " | "
                                    + read.errors.range),
             errors);
    QCOMPARE(read.request.has_value(), asked > 0);
    if (!read.request)
        return;
    QCOMPARE(read.request->target, asked);
    // front() and back() need at least one choice, so a request must not come with an empty list.
    const std::vector<Choice> &values = read.request->choices;
    QCOMPARE(QString::fromStdString(values.front().text + " … " + values.back().text), choices);
}

void TestStandardSearch::rows_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QStringList>("rows");

    // 3.36k · 28k / 31.36k is exactly 3k, so the answer ends at two values.
    QTest::newRow("E192: two make 3k exactly, and no more rows")
        << u"3k"_s << 192 << QString()
        << QStringList{u"3.01k | +0.33%"_s, u"3.36k // 28k | 0%，已精确"_s};
    QTest::newRow("a standard value is exact alone")
        << u"4.7"_s << 24 << QString() << QStringList{u"4.7 | 0%，已精确"_s};
    // In ohms 10 is 5 away from 15 and 22 is 7 away; by conductance 22 would win. Three and four
    // values come no closer than 22 // 47, so the next row has five.
    QTest::newRow("E3: the closer value in ohms")
        << u"15"_s << 3 << QString()
        << QStringList{u"10 | -33.33%"_s, u"22 // 47 | -0.097%"_s,
                       u"22 // 100 // 100 // 1k // 4.7k | -0.00097%"_s};
    // A third value would only pull the result down: 4k7 // 10k // 10k is about 2423 Ω, 19% too
    // low.
    QTest::newRow("more values only where they come closer")
        << u"3k"_s << kMyStock << u"10 22 47 100 4k7 10k"_s
        << QStringList{u"4k7 | +56.67%"_s, u"4k7 // 10k | +6.58%"_s};
    // Offered once does not mean used once: the single 4k7 still appears twice in a set.
    QTest::newRow("a value typed twice is offered once, as first typed")
        << u"2.35k"_s << kMyStock << u"4k7 4.7k"_s
        << QStringList{u"4k7 | +100.00%"_s, u"4k7 // 4k7 | 0%，已精确"_s};
}

void TestStandardSearch::rows()
{
    QFETCH(QString, target);
    QFETCH(int, series);
    QFETCH(QString, stock);
    QFETCH(QStringList, rows);

    const ReadFields read = readFields(fields(target, series, stock), kUs);
    QVERIFY(read.request);
    QCOMPARE(shown(answer(*read.request, kUs)), rows);
}

void TestStandardSearch::budgetEndsALargeStock()
{
    // 400 values of 1 kΩ / k and a target near the smallest: the searches
    // for four and five would take 270 million steps.
    QString stock;
    // Conductances here are k mS, so the sum of any set is a whole number of mS. The target needs
    // 992.36 mS, so no set is exact. 17 digits bring each double back unchanged from its text.
    for (int k = 1; k <= 400; ++k)
        stock += QString::number(1000.0 / k, 'g', 17) + u' ';
    const ReadFields read = readFields(fields(u"1.0077"_s, kMyStock, stock), kUs);
    QVERIFY(read.request);
    // The third argument limits the steps; the other tests leave it at its default.
    const std::vector<SetRow> rows = answer(*read.request, kUs, 2'000'000);
    QVERIFY(!rows.empty());
    QVERIFY(!rows.back().proven);
    QVERIFY2(QString::fromStdString(rows.back().deviation).endsWith(u"（尚未证明最优）"_s),
             rows.back().deviation.c_str());
    // The mark belongs to a row, not to the whole answer: the row with the fewest values is still
    // proven within the budget.
    QVERIFY(rows.front().proven);
}

void TestStandardSearch::hardestE192TargetsStayProven()
{
    // The targets of 20,000 tried that took the most steps.
    for (const QString &target : {u"465693.3"_s, u"635430.7"_s, u"365651"_s}) {
        const ReadFields read = readFields(fields(target, 192), kUs);
        QVERIFY(read.request);
        // Runs on the default budget. A search that needs more steps, or a smaller default, shows
        // up here as a row that is not proven.
        for (const SetRow &row : answer(*read.request, kUs))
            QVERIFY2(row.proven, qPrintable(target));
    }
}

// Gives the program a main() without an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestStandardSearch)
#include "tst_standardsearch.moc"
