// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// The engine reads every locale's numbers as QLocale did: listed texts and
// random ones made of each locale's own symbols, in every locale Qt knows.
#include "calcparallel.h"
#include "localenumbers.h"
#include "parseresistance.h"
#include "qlocalereading.h"

#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QVersionNumber>

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

QString shown(const ParsedResistance &read)
{
    return u"%1 %2"_s.arg(int(read.error)).arg(double(read.value), 0, 'g', 9)
        + (std::signbit(read.value) ? u" (negative)"_s : QString());
}

bool same(const ParsedResistance &a, const ParsedResistance &b)
{
    return a.error == b.error
        && std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value);
}

// Texts people type, and the edges of the locale's notation.
QStringList listedTexts(const QLocale &locale)
{
    const QString d = locale.decimalPoint();
    const QString g = locale.groupSeparator();
    const QString z = locale.zeroDigit();
    const QString minus = locale.negativeSign();
    QStringList texts = {u"10"_s,
                         u"150,000"_s,
                         u"150.000"_s,
                         u"1,50,000"_s,
                         u"1,2,3"_s,
                         u"1500,000"_s,
                         u"150,00"_s,
                         u"-5"_s,
                         u"+5"_s,
                         u"\u22125"_s,
                         u"4.7e3"_s,
                         u"4.7E3"_s,
                         u"1e39"_s,
                         u"1e400"_s,
                         u"-1e400"_s,
                         u"1e-50"_s,
                         u"1e-400"_s,
                         u"-1e-400"_s,
                         u"inf"_s,
                         u"-inf"_s,
                         u"nan"_s,
                         u"0x10"_s,
                         u".5"_s,
                         u"5."_s,
                         u"1.e3"_s,
                         u"e5"_s,
                         u"1e"_s,
                         u"1e+"_s,
                         u" 1 "_s,
                         u"\t12\n"_s,
                         u"4k7"_s,
                         u"R47"_s,
                         u"4.7k"_s,
                         u"470m"_s,
                         u"2M"_s,
                         u"1G"_s,
                         u"100Ω"_s,
                         u"100ω"_s,
                         u"220 OHM"_s,
                         u"4.7千欧"_s,
                         u"１００"_s,
                         u"４ｋ７"_s,
                         u"－１５０，０００"_s,
                         u"10²"_s,
                         u""_s,
                         u" "_s,
                         u"k"_s,
                         u"4k7x"_s,
                         u"27KK"_s,
                         u"1.2.3"_s,
                         u"150 000"_s,
                         u"150\u00A0000"_s,
                         u"150\u202F000"_s,
                         u"1e-\u0663"_s,
                         u"0001,000"_s,
                         u"1,000e3"_s,
                         u"1,00e5"_s,
                         u"1e1,000"_s,
                         u"-0"_s,
                         u"3.4e38"_s,
                         u"3.5e38"_s,
                         u"1e-45"_s,
                         u"1e-46"_s,
                         u"4E8728200394"_s,
                         u"4e-8728200394"_s};
    texts << u"1"_s + d + u"5"_s << u"1"_s + g + u"234"_s + d + u"5"_s << u"12"_s + g + u"345"_s
          << u"1"_s + g + u"23"_s + g + u"456"_s << u"1"_s + g << g + u"100"_s
          << minus + u"1"_s + d + u"5k"_s << z + d + z + u"1"_s << u"4"_s + d + u"7 k"_s
          << u"1"_s + g + u"000"_s + locale.exponential() + u"3"_s;
    return texts;
}

// A random text of up to twelve pieces, each a digit or a symbol the
// locale or a value box knows.
QString randomText(const QLocale &locale, QRandomGenerator &random)
{
    const uint zero = locale.zeroDigit().toUcs4().value(0, u'0');
    const QStringList symbols = {locale.decimalPoint(),
                                 locale.groupSeparator(),
                                 locale.negativeSign(),
                                 locale.positiveSign(),
                                 locale.exponential(),
                                 u"."_s,
                                 u","_s,
                                 u"e"_s,
                                 u"E"_s,
                                 u"-"_s,
                                 u"+"_s,
                                 u"\u2212"_s,
                                 u" "_s,
                                 u"\u00A0"_s,
                                 u"\u202F"_s,
                                 u"k"_s,
                                 u"K"_s,
                                 u"m"_s,
                                 u"M"_s,
                                 u"G"_s,
                                 u"R"_s,
                                 u"r"_s,
                                 u"x"_s,
                                 u"Ω"_s,
                                 u"欧"_s,
                                 u"千欧"_s,
                                 u"ohm"_s,
                                 u"４"_s,
                                 u"，"_s,
                                 u"\u3000"_s,
                                 u"'"_s,
                                 u"\u2019"_s};
    QString text;
    const int pieces = random.bounded(1, 13);
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(4)) {
        case 0:
            text += QChar(char16_t(u'0' + random.bounded(10)));
            break;
        case 1: {
            const char32_t digit = zero + char32_t(random.bounded(10));
            text += QString::fromUcs4(&digit, 1);
            break;
        }
        case 2:
            text += QChar(char16_t(u'0' + random.bounded(3))); // more zeros and ones
            break;
        default:
            text += symbols[random.bounded(int(symbols.size()))];
            break;
        }
    }
    return text;
}

} // namespace

class TestLocaleReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsQLocale_data();
    void readsAsQLocale();
};

void TestLocaleReading::readsAsQLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QTest::newRow("C, read as en-US") << numberLocale(QLocale::c());
    QSet<QString> tags;
    for (const QLocale &locale : std::as_const(locales)) {
        const QString tag = QLocale::languageToCode(locale.language()) + u'-'
            + QLocale::scriptToCode(locale.script()) + u'-'
            + QLocale::territoryToCode(locale.territory());
        if (!tags.contains(tag)) // a language's default is listed twice
            QTest::newRow(qPrintable(tag)) << locale;
        tags.insert(tag);
    }
}

void TestLocaleReading::readsAsQLocale()
{
    QFETCH(QLocale, locale);
    const NumberConventions numbers = numberConventions(locale);
    QRandomGenerator random(quint32(qHash(locale.bcp47Name())));

    // Where Qt's readings differ from one version to the next, the engine
    // keeps one: ASCII's exponent "e" and "E" in every locale (Qt 6.4's data
    // give some locales a lower-case "e" for their list separator, and Qt
    // 6.8 reads neither where the locale writes its exponent otherwise), and
    // a locale's symbol only where it is one character (Qt 6.8 also reads
    // a minus that comes with a direction mark).
    QStringList unread;
    for (const QString &exponent : {u"e"_s, u"E"_s}) {
        bool ok = false;
        locale.toDouble(u"1"_s + exponent + u"0"_s, &ok);
        if (!ok)
            unread << exponent;
    }
    // Groups of three in the locale's own digits, which Qt 6.4 reads only
    // where the locale groups in threes: the engine reads them everywhere.
    const uint zero = locale.zeroDigit().toUcs4().value(0, u'0');
    bool ownDigitsGrouped = true;
    if (zero != u'0') {
        const char32_t digits[] = {zero + 1, zero + 2, zero + 3, zero + 4, zero + 5, zero + 6};
        locale.toDouble(QString::fromUcs4(digits, 3) + locale.groupSeparator()
                            + QString::fromUcs4(digits + 3, 3),
                        &ownDigitsGrouped);
    }
    const auto ownDigitInGroups = [&](const QString &text) {
        if (!text.contains(locale.groupSeparator()))
            return false;
        const QList<uint> points = text.toUcs4();
        return std::any_of(points.begin(), points.end(),
                           [zero](uint c) { return c >= zero && c < zero + 10; });
    };
    // Grouped numbers as the locale writes them: the engine reads them as
    // Qt 6.11 does. Before it (6.4 and 6.8 here; 6.9 and 6.10 not tried)
    // QLocale held a top group to the fewest digits that group at all, so
    // it read Latvia's 1234 567 and not the 1 234 567 it wrote, and 6.8
    // read India's 150,000. Where a locale groups otherwise than 3, 3, 1,
    // grouped texts are compared from 6.11 on.
    const bool groupingAsWritten = QLibraryInfo::version() >= QVersionNumber(6, 11)
        || (numbers.groupLeast == 3 && numbers.groupHigher == 3 && numbers.groupTop == 1);
    const QString separator = QString::fromStdString(numbers.groupSeparator);
    const bool blankGroups = separator == u"\u00A0"_s || separator == u"\u202F"_s;
    const auto grouped = [&](const QString &text) {
        const QString folded = text.normalized(QString::NormalizationForm_KC); // full width
        return (!separator.isEmpty() && folded.contains(separator))
            || (blankGroups && folded.contains(u' '));
    };
    for (const QString &symbol :
         {locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign(),
          locale.positiveSign(), locale.exponential()}) {
        if (symbol.toUcs4().size() > 1)
            unread << symbol;
    }

    QStringList texts = listedTexts(locale);
    for (int i = 0; i < 300; ++i)
        texts << randomText(locale, random);
    for (const QString &text : std::as_const(texts)) {
        if (std::any_of(unread.begin(), unread.end(),
                        [&](const QString &symbol) { return text.contains(symbol); })
            || (!ownDigitsGrouped && ownDigitInGroups(text))
            || (!groupingAsWritten && grouped(text)))
            continue;
        const ParsedResistance expected = reference::parseResistance(text, locale);
        const ParsedResistance read = parseResistance(text.toStdString(), numbers);
        QVERIFY2(same(read, expected),
                 qPrintable(u"\"%1\" read as %2, QLocale reads %3"_s.arg(text, shown(read),
                                                                         shown(expected))));
        if (read.error != CalcError::None)
            continue;
        // What the result box shows of it.
        ResistorSlots slots;
        slots[0] = {true, text.toStdString()};
        const CalcResult result = calcParallel(slots, numbers);
        if (read.value != 0.0f) {
            QCOMPARE(QString::fromStdString(result.display),
                     reference::formatResult(read.value, locale));
        }
    }
}

QTEST_APPLESS_MAIN(TestLocaleReading)
#include "tst_localereading.moc"
