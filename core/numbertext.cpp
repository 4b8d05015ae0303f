// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string fixedDecimals(double value, int decimals)
{
    // The exact decimal value first (a double's fraction ends within 1074
    // digits), then rounded half away from zero by hand: 523102.625 shows as
    // .63, where to_chars and printf round such ties to even.
    constexpr int kExact = 1074;
    std::string exact(330 + kExact, '\0');
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto written = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                       std::chars_format::fixed, kExact);
    exact.resize(std::size_t(written.ptr - exact.data()));
#else
    // printf's point follows LC_NUMERIC: put the C locale's back.
    const int length = std::snprintf(exact.data(), exact.size(), "%.*f", kExact, value);
    exact.resize(std::size_t(length > 0 ? length : 0));
    if (const std::size_t point = exact.find_first_not_of("-0123456789");
        point != std::string::npos)
        exact.replace(point, exact.size() - kExact - point, ".");
#endif
    const bool negative = exact.front() == '-';
    std::string digits = exact.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + std::size_t(decimals) + 1] >= '5';
    digits.resize(point + std::size_t(decimals) + (decimals > 0 ? 1 : 0));
    if (up) {
        // Carry from the last decimal, over the point.
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    return (negative ? "-" : "") + digits;
}

// The double nearest to a number in C notation; ±inf past the double range.
double cNumber(const std::string &c)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const char *first = c.data();
    const char *last = c.data() + c.size();
    const bool negative = *first == '-';
    if (*first == '+' || negative)
        ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc()) {
        // Too large or too small for a double (the syntax is checked before:
        // a library may call an exponent past its own integers invalid):
        // which, by where the first significant digit stands.
        long long exponent = 0;
        const std::string::size_type e = c.find('e');
        if (e != std::string::npos) {
            std::size_t i = e + 1;
            const bool below = i < c.size() && c[i] == '-';
            if (i < c.size() && (c[i] == '-' || c[i] == '+'))
                ++i;
            for (; i < c.size(); ++i)
                exponent = std::min(exponent * 10 + (c[i] - '0'), 1'000'000'000LL);
            if (below)
                exponent = -exponent;
        }
        const std::string mantissa = c.substr(0, e);
        const std::string::size_type point = mantissa.find('.');
        const std::string::size_type significant = mantissa.find_first_of("123456789");
        const auto whole
            = static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
        const auto at = static_cast<long long>(significant);
        const long long magnitude = exponent + (at < whole ? whole - at : whole - at + 1);
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    }
    (void)end;
    return negative ? -value : value;
#else
    // strtod follows LC_NUMERIC: write the number with its decimal point.
    std::string local = c;
    if (const std::string::size_type point = local.find('.'); point != std::string::npos)
        local.replace(point, 1, std::localeconv()->decimal_point);
    return std::strtod(local.c_str(), nullptr);
#endif
}

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
namespace {

// printf's scientific notation with the C locale's point, whatever LC_NUMERIC
// says: "4.7e+03".
std::string scientific(double value, int decimals)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", decimals, value);
    std::string text(buffer, std::size_t(length > 0 ? length : 0));
    if (const std::size_t point = text.find_first_not_of("-0123456789");
        point != std::string::npos && text[point] != 'e')
        text.replace(point, text.find('e') - point - std::size_t(decimals), ".");
    return text;
}

} // namespace
#endif

std::string shortestText(double value)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
#else
    // As to_chars writes it (a standard library without it for doubles,
    // such as Debian 12's emscripten): the fewest digits that read back as
    // the value, fixed or scientific, whichever is shorter (fixed on a tie).
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? (std::signbit(value) ? "-0" : "0") : std::to_string(value);
    std::string digits;
    for (int decimals = 0; decimals <= 17; ++decimals) {
        digits = scientific(value, decimals);
        if (cNumber(digits) == value)
            break;
    }
    // digits: [-]d[.ddd]e±XX
    const bool negative = digits.front() == '-';
    const std::size_t e = digits.find('e');
    std::string mantissa = digits.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int exponent = std::atoi(digits.c_str() + e + 1);
    std::string fixed;
    if (exponent >= int(mantissa.size()) - 1) {
        // A whole number: to_chars writes its exact digits.
        char whole[400];
        const int length = std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixed.assign(whole, std::size_t(length > 0 ? length : 0));
    } else if (exponent >= 0) {
        fixed = mantissa;
        fixed.insert(std::size_t(exponent + 1), ".");
    } else {
        fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + mantissa;
    }
    std::string science = mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        science += "." + mantissa.substr(1);
    char power[8];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    science += power;
    const std::string &shorter = science.size() < fixed.size() ? science : fixed;
    return (negative ? "-" : "") + shorter;
#endif
}

double roundedToSignificant(double value, int digits)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, digits - 1);
    return cNumber(std::string(buffer, written.ptr));
#else
    return cNumber(scientific(value, digits - 1));
#endif
}
