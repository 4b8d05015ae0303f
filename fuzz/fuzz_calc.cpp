// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Feeds calcParallel, buildFormula and isolatedDirection with five slots made
// of arbitrary bytes and checks that what they produce could be shown: one of
// the three display forms, never "inf", "nan" or an empty number, and never a
// wrong value; an isolated value keeps its text and balances its isolates.
#include "buildformula.h"
#include "calcparallel.h"
#include "isolateddirection.h"
#include "localenumbers.h"
#include "parseresistance.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QLocale &localeFor(std::uint8_t selector)
{
    static const QLocale locales[] = {
        numberLocale(QLocale::c()),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return locales[selector % std::size(locales)];
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

// The digits of a display text as a number: ASCII digits and minus, the
// locale's separators.
double shownValue(const QString &display, const QLocale &locale)
{
    QString digits = display;
    digits.chop(1); // the Ω
    digits.remove(locale.groupSeparator()).replace(locale.decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    if (!ok)
        fail("display does not read back as a number", display);
    return value;
}

QRegularExpression numberPattern(const QLocale &locale)
{
    const QString group = QRegularExpression::escape(locale.groupSeparator());
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    return QRegularExpression(
        QStringLiteral("^-?[0-9]{1,3}(%1[0-9]{3})*%2[0-9][0-9]\u03A9$").arg(group, point));
}

// Digits that only look like digits: superscripts, subscripts, circled and
// other compatibility forms. No text holding one is a number.
bool hasLookAlikeDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x00B2 || u == 0x00B3 || u == 0x00B9 || (u >= 0x2070 && u <= 0x209F)
            || (u >= 0x2460 && u <= 0x24FF) || (u >= 0x2776 && u <= 0x2793)
            || (u >= 0x3251 && u <= 0x325F) || (u >= 0x32B1 && u <= 0x32BF);
    });
}

// The isolated text holds the text itself and, around it, only isolate
// marks, which close every isolate the text leaves open.
void checkIsolated(const QString &text)
{
    const QString isolated = isolatedDirection(text);
    if (isolated == text)
        return;
    // FSI ×a, the text, PDI ×b, with a and b at least one.
    const qsizetype marks = isolated.size() - text.size();
    bool framed = false;
    for (qsizetype a = 1; a < marks && isolated[a - 1] == QChar(0x2068) && !framed; ++a) {
        const QString after = isolated.mid(a + text.size());
        framed = isolated.mid(a, text.size()) == text && after.count(QChar(0x2069)) == after.size();
    }
    if (!framed)
        fail("isolated text is not its text between isolate marks", isolated);
    int depth = 0;
    for (const QChar c : isolated) {
        if (c == QChar(0x2066) || c == QChar(0x2067) || c == QChar(0x2068))
            ++depth;
        else if (c == QChar(0x2069) && --depth < 0)
            fail("isolated text closes more than it opens", isolated);
    }
    if (depth != 0)
        fail("isolated text leaves an isolate open", isolated);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t flags = data[0];
    const QLocale &locale = localeFor(data[1]);
    const NumberConventions numbers = numberConventions(locale);
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QList<QByteArray> parts = rest.split('\n');

    ResistorSlots slots;
    QStringList texts; // as the window holds them
    for (int i = 0; i < kSlotCount; ++i) {
        slots[i].connected = flags & (1u << i);
        const QString box = qsizetype(i) < parts.size()
            ? QString::fromUtf8(parts[qsizetype(i)]).left(12) // as a value box holds it
            : QString();
        slots[i].text = box.toStdString(); // a surrogate the cut split becomes U+FFFD
        texts << QString::fromStdString(slots[i].text);
    }

    // The formula holds every connected text, in slot order, and nothing but
    // them and at most one "// " between two of them.
    const QString formula = QString::fromStdString(buildFormula(slots));
    qsizetype at = 0;
    qsizetype textLength = 0;
    qsizetype connectedCount = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!slots[i].connected)
            continue;
        ++connectedCount;
        textLength += texts[i].size();
        const qsizetype found = formula.indexOf(texts[i], at);
        if (found < 0)
            fail("formula lacks a connected text", formula);
        at = found + texts[i].size();
    }
    if (formula.size() < textLength
        || formula.size() > textLength + 3 * qMax(0, connectedCount - 1))
        fail("formula has text of its own", formula);

    for (const QString &text : std::as_const(texts))
        checkIsolated(text);

    const CalcResult calculated = calcParallel(slots, numbers);
    const QString display = QString::fromStdString(calculated.display);
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i].connected && hasLookAlikeDigit(texts[i]) && calculated.ok())
            fail("a look-alike digit read as a number", texts[i]);
    }
    if (!calculated.ok()) {
        if (!display.isEmpty() || calculated.description().empty())
            fail("failure without its description", display);
        return 0;
    }
    static const QString open = QStringLiteral("无穷大（开路）");
    static const QString zero = QStringLiteral("电阻为零。");
    const bool anyConnected = std::any_of(slots.begin(), slots.end(),
                                          [](const ResistorSlot &s) { return s.connected; });
    if (display == open) {
        if (anyConnected)
            fail("open circuit with a connected slot", display);
        return 0;
    }
    if (display == zero)
        return 0;
    if (!numberPattern(locale).match(display).hasMatch())
        fail("display is not a number in the pattern", display);

    // With only positive values, the parallel resistance lies between zero
    // and the smallest of them.
    double smallest = 0;
    bool allPositive = true;
    for (const ResistorSlot &slot : slots) {
        if (!slot.connected)
            continue;
        const float value = parseResistance(slot.text, numbers).value;
        allPositive = allPositive && value > 0;
        smallest = smallest == 0 ? value : std::min(smallest, double(value));
    }
    if (allPositive) {
        const double shown = shownValue(display, locale);
        if (shown < 0 || shown > smallest * (1 + 1e-6) + 0.005)
            fail("parallel resistance out of bounds", display);
    }
    return 0;
}
