// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "parseresistance.h"

#include "numbertext.h"
#include "unicodetext.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Text = std::u32string;
using TextView = std::u32string_view;

constexpr char32_t kNoSymbol = 0xFFFFFFFF;

// A symbol that is one character, or none: a number is read one character
// at a time, so a symbol of two never matches.
char32_t single(const std::string &symbol)
{
    const Text text = codePoints(symbol);
    return text.size() == 1 ? text.front() : kNoSymbol;
}

char32_t asciiLower(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

struct Symbols
{
    explicit Symbols(const NumberConventions &numbers)
        : decimal(single(numbers.decimalPoint))
        , group(single(numbers.groupSeparator))
        , minus(single(numbers.minusSign))
        , plus(single(numbers.plusSign))
        , exponent(single(numbers.exponential))
        , zero(numbers.zeroDigit)
        , least(numbers.groupLeast)
        , higher(numbers.groupHigher)
        , top(numbers.groupTop)
    {
    }

    // The digit c stands for, or -1: the locale's own digits and ASCII's.
    int digit(char32_t c) const
    {
        if (c >= zero && c - zero < 10)
            return int(c - zero);
        if (c >= U'0' && c <= U'9')
            return int(c - U'0');
        return -1;
    }

    char32_t decimal;
    char32_t group;
    char32_t minus;
    char32_t plus;
    char32_t exponent;
    char32_t zero;
    int least;
    int higher;
    int top;
};

// A character of a number as the C locale writes it: a digit, + - . e, ','
// for a group separator; an ASCII letter as itself, lower-case (so that the
// words a number is not are told apart); 0 for anything else.
struct Token
{
    char c = 0;
    bool exponent = false; // the locale's own exponent symbol
};

Token token(char32_t c, const Symbols &s)
{
    if (c == s.plus || c == U'+')
        return {'+'};
    if (c == s.minus || c == U'-' || c == U'\u2212')
        return {'-'};
    if (c == s.decimal)
        return {'.'};
    if (s.exponent != kNoSymbol && asciiLower(c) == asciiLower(s.exponent))
        return {'e', true};
    if (c == s.group)
        return {','};
    // Where the locale groups with a no-break space, people type a blank.
    if ((s.group == U'\u00A0' || s.group == U'\u202F') && c == U' ')
        return {','};
    if (const int d = s.digit(c); d >= 0)
        return {char('0' + d)};
    if (c < 0x80 && asciiLower(c) >= U'a' && asciiLower(c) <= U'z')
        return {char(asciiLower(c))};
    return {};
}

// Whether a grouped whole part ends as the locale groups one: the group by
// the point at its length, and enough digits for the locale to group them
// at all (Spain writes 1234, yet 12.345 and 1.234.567).
bool wellGrouped(int lastGroup, int wholeDigits, const Symbols &s)
{
    return lastGroup == s.least && wholeDigits >= s.least + s.top;
}

// The text in the C locale's notation, without its group separators, or
// nothing where a separator stands where the locale's grouping puts none.
std::optional<std::string> toCNotation(TextView text, const Symbols &s)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    std::string c;
    int digitsInGroup = 0;
    int wholeDigits = 0; // before the point and the exponent
    bool digitsStarted = false;
    bool decimalSeen = false;
    bool exponentSeen = false;
    bool separatorSeen = false; // since the digits started, or the last check
    bool endsInSeparator = false;
    for (const char32_t ch : text) {
        const Token t = token(ch, s);
        if (t.c == 0)
            return std::nullopt;
        endsInSeparator = false;
        if (t.c == '.') {
            if (decimalSeen || exponentSeen)
                return std::nullopt;
            decimalSeen = true;
        } else if (t.exponent) {
            exponentSeen = true;
        }
        const bool isDigit = t.c >= '0' && t.c <= '9';
        if (!digitsStarted && isDigit) {
            digitsStarted = true;
            ++digitsInGroup;
        } else if (t.c == ',') {
            if (decimalSeen || exponentSeen)
                return std::nullopt;
            if (!separatorSeen) {
                // The top group, from the first digit to here: no longer
                // than the groups above the one by the point (India's
                // 1,50,000, not 150,000).
                if (!digitsStarted || digitsInGroup > s.higher)
                    return std::nullopt;
            } else if (digitsInGroup != s.higher) {
                return std::nullopt;
            }
            separatorSeen = true;
            endsInSeparator = true;
            digitsInGroup = 0;
            continue;
        } else if (t.c == '.' || t.exponent) {
            if (separatorSeen && !wellGrouped(digitsInGroup, wholeDigits, s))
                return std::nullopt;
            separatorSeen = false;
        } else if (isDigit) {
            ++digitsInGroup;
        }
        if (isDigit && !decimalSeen && !exponentSeen)
            ++wholeDigits;
        c += t.c;
    }
    if (endsInSeparator || (separatorSeen && !wellGrouped(digitsInGroup, wholeDigits, s)))
        return std::nullopt;
    return c;
}

// Whether c is a whole number in the C locale's notation: a sign, digits
// with at most one point and at least one digit, an exponent with digits.
bool isCNumber(const std::string &c)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < c.size() && c[i] >= '0' && c[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < c.size() && (c[i] == '+' || c[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < c.size() && c[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < c.size() && c[i] == 'e') {
        ++i;
        if (i < c.size() && (c[i] == '+' || c[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == c.size();
}

struct Number
{
    CalcError error = CalcError::None;
    double value = 0.0;
};

// A number as the locale writes it, read as a whole: ok, or not with ±inf
// past the double range and 0 otherwise (a number too small for a double
// included).
struct LocaleNumber
{
    bool ok = false;
    double value = 0.0;
};

LocaleNumber readLocaleNumber(TextView text, const Symbols &s)
{
    const std::optional<std::string> c = toCNotation(text, s);
    if (!c || !isCNumber(*c))
        return {};
    const double value = cNumber(*c);
    if (!std::isfinite(value))
        return {false, value};
    // Zero from a number that is not zero: too small for a double.
    if (value == 0.0 && c->find_first_of("123456789") < c->find('e'))
        return {};
    return {true, value};
}

bool contains(TextView text, TextView part)
{
    return !part.empty() && text.find(part) != TextView::npos;
}

bool isAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool isAsciiSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r');
}

// Groups of three ASCII digits at the locale's group separator, as "150,000"
// is written in every locale that groups with a comma, Indian grouping
// included: the text without its separators, or nothing where they stand
// elsewhere.
std::optional<Text> withoutGroupsOfThree(TextView text, const Text &group, const Text &decimal)
{
    if (!contains(text, group))
        return std::nullopt;
    TextView inner = text;
    while (!inner.empty() && isAsciiSpace(inner.front()))
        inner.remove_prefix(1);
    while (!inner.empty() && isAsciiSpace(inner.back()))
        inner.remove_suffix(1);
    std::size_t i = 0;
    const auto digitsHere = [&] {
        std::size_t count = 0;
        while (i < inner.size() && isAsciiDigit(inner[i])) {
            ++i;
            ++count;
        }
        return count;
    };
    const auto at = [&](const Text &symbol) {
        return !symbol.empty() && inner.substr(i, symbol.size()) == symbol;
    };
    if (i < inner.size() && (inner[i] == U'+' || inner[i] == U'-'))
        ++i;
    const std::size_t lead = digitsHere();
    if (lead < 1 || lead > 3)
        return std::nullopt;
    int groups = 0;
    while (at(group)) {
        i += group.size();
        if (digitsHere() != 3)
            return std::nullopt;
        ++groups;
    }
    if (groups == 0)
        return std::nullopt;
    if (at(decimal)) {
        i += decimal.size();
        digitsHere();
    }
    if (i < inner.size() && (inner[i] == U'e' || inner[i] == U'E')) {
        ++i;
        if (i < inner.size() && (inner[i] == U'+' || inner[i] == U'-'))
            ++i;
        if (digitsHere() == 0)
            return std::nullopt;
    }
    if (i != inner.size())
        return std::nullopt;
    Text plain;
    for (std::size_t k = 0; k < text.size();) {
        if (text.substr(k, group.size()) == group) {
            k += group.size();
        } else {
            plain += text[k];
            ++k;
        }
    }
    return plain;
}

// A number too small for a double ("1e-400") reads as no number at all; it
// flushes to zero here, keeping the mantissa's sign.
std::optional<double> underflow(TextView text, const Symbols &s)
{
    text = trimmed(text);
    std::size_t end = text.size();
    while (end > 0 && isAsciiDigit(text[end - 1]))
        --end;
    if (end == text.size() || end < 3 || text[end - 1] != U'-'
        || (text[end - 2] != U'e' && text[end - 2] != U'E') || isAsciiSpace(text[end - 3]))
        return std::nullopt;
    const LocaleNumber mantissa = readLocaleNumber(text.substr(0, end - 2), s);
    if (!mantissa.ok)
        return std::nullopt;
    return std::signbit(mantissa.value) ? -0.0 : 0.0;
}

// A plain number in the locale's notation: digits, sign, the locale's
// decimal and group separators, an exponent.
Number parseLocaleNumber(TextView text, const NumberConventions &numbers, const Symbols &s)
{
    LocaleNumber read = readLocaleNumber(text, s);
    if (!read.ok) {
        if (const std::optional<Text> plain = withoutGroupsOfThree(
                text, codePoints(numbers.groupSeparator), codePoints(numbers.decimalPoint)))
            read = readLocaleNumber(*plain, s);
    }
    if (read.ok)
        return {CalcError::None, read.value};
    if (std::isinf(read.value)) // a number beyond double's range ("1e400")
        return {CalcError::Overflow};
    if (const std::optional<double> zero = underflow(text, s))
        return {CalcError::None, *zero};
    return {CalcError::TypeMismatch};
}

// SI prefixes, and the letters of the RKM code (IEC 60062) that stand for
// the decimal point with that scale: 4k7 = 4.7k, R47 = 0.47.
std::optional<double> prefixScale(char32_t c, bool rkm)
{
    switch (c) {
    case U'm':
        return 1e-3;
    case U'k':
    case U'K':
        return 1e3;
    case U'M':
        return 1e6;
    case U'G':
        return 1e9;
    case U'R':
    case U'r':
        if (rkm)
            return 1.0;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The RKM code (IEC 60062): optional sign, digits, the letter that stands for
// the decimal point and the scale, digits; at least one digit.
std::optional<double> parseRkm(TextView text)
{
    std::size_t i = 0;
    std::string plain;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-'))
        plain += char(text[i++]);
    plain += '0';
    const auto digits = [&] {
        std::size_t count = 0;
        for (; i < text.size() && text[i] >= U'0' && text[i] <= U'9'; ++i, ++count)
            plain += char(text[i]);
        return count;
    };
    const std::size_t before = digits();
    if (i >= text.size())
        return std::nullopt;
    const std::optional<double> scale = prefixScale(text[i++], true);
    if (!scale)
        return std::nullopt;
    plain += '.';
    const std::size_t after = digits();
    plain += '0';
    if (i != text.size() || before + after == 0)
        return std::nullopt;
    return cNumber(plain) * *scale;
}

// Units people type after a value, and the scale some of them carry.
struct Unit
{
    std::u32string_view suffix;
    double scale;
};
constexpr std::array<Unit, 6> kUnits{{
    {U"千欧", 1e3},
    {U"兆欧", 1e6},
    {U"欧姆", 1.0},
    {U"欧", 1.0},
    {U"Ω", 1.0}, // the ohm sign U+2126 is folded into this
    {U"ohm", 1.0},
}};

// Whether text ends with suffix, letters in either case (Ω and ω too).
bool endsWithUnit(TextView text, TextView suffix)
{
    if (text.size() < suffix.size())
        return false;
    const TextView tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char32_t c = tail[i];
        if (c == U'ω')
            c = U'Ω';
        if (asciiLower(c) != asciiLower(suffix[i]))
            return false;
    }
    return true;
}

// What Chinese input methods type: full-width ASCII, the ideographic space,
// and the ohm sign for Ω. Nothing else is folded, so "10²" or "①⓪" are no
// numbers.
Text foldInputForms(TextView text)
{
    Text folded(text);
    for (char32_t &c : folded) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            c -= 0xFEE0;
        else if (c == 0x3000)
            c = U' ';
        else if (c == 0x2126)
            c = U'Ω';
    }
    return folded;
}

Number parseScaled(std::string_view input, const NumberConventions &numbers)
{
    const Symbols s(numbers);
    const Text folded = foldInputForms(codePoints(input));
    TextView text = trimmed(folded);

    double unitScale = 1.0;
    for (const Unit &unit : kUnits) {
        if (endsWithUnit(text, unit.suffix)) {
            text = trimmed(text.substr(0, text.size() - unit.suffix.size()));
            unitScale = unit.scale;
            break;
        }
    }
    if (text.empty())
        return {CalcError::TypeMismatch};

    Number number = parseLocaleNumber(text, numbers, s);
    if (number.error == CalcError::None || unitScale != 1.0) {
        // 千欧 and 兆欧 carry their own prefix: "4k千欧" is no value.
        number.value *= unitScale;
        return number;
    }
    if (const std::optional<double> rkm = parseRkm(text))
        return {CalcError::None, *rkm};
    if (const std::optional<double> scale = prefixScale(text.back(), false)) {
        const TextView mantissa = text.substr(0, text.size() - 1);
        if (mantissa.empty())
            return {CalcError::TypeMismatch};
        Number scaled = parseLocaleNumber(mantissa, numbers, s);
        scaled.value *= *scale;
        return scaled;
    }
    return number;
}

} // namespace

ReadResistance readResistance(std::string_view text, const NumberConventions &numbers)
{
    const Number number = parseScaled(text, numbers);
    if (number.error != CalcError::None)
        return {number.error};
    if (std::isnan(number.value))
        return {CalcError::TypeMismatch};
    if (std::isinf(number.value))
        return {CalcError::Overflow};
    return {CalcError::None, number.value};
}

ParsedResistance parseResistance(std::string_view text, const NumberConventions &numbers)
{
    const ReadResistance read = readResistance(text, numbers);
    if (read.error != CalcError::None)
        return {read.error};
    if (std::fabs(read.value) > double(FLT_MAX))
        return {CalcError::Overflow};
    return {CalcError::None, static_cast<float>(read.value)};
}
